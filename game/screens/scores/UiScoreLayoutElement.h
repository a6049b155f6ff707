#pragma once
// One row of the pool and deals scoreboard: a deal-number cell and one cell per player, copied from
// the row's cell template, in the board's column order. The row owns its cells and destroys them
// with itself. The initial-score row is the same kind of row without a deal-number cell. Main thread
// only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/InsertionOrderedMap.h"
#include "framework/ui/UiItem.h"

namespace PelorinGames::Rummy {

class UiScoreLayoutElement : public VantrelGames::UiItem {
public:
  // The cell every new cell copies; it sits inside the row and stays inactive.
  engine::Handle<VantrelGames::UiItem> mCellTemplate;
  // The cell that shows the deal number; absent until SetUserNames makes it.
  engine::Handle<VantrelGames::UiItem> mScoreNumber;

  // The players' cells by name, in the order they were made.
  const VantrelGames::InsertionOrderedMap<std::string, engine::Handle<VantrelGames::UiItem>>& UserNames() const {
    return mUserNames;
  }
  // The player's cell, or null.
  VantrelGames::UiItem* CellOf(const std::string& userName) const;

  // The deal-number cell (made once) showing `dealNumber`, then an empty cell for every name not
  // in the row yet; cells already there are kept.
  void SetUserNames(int32_t dealNumber, const std::vector<std::string>& names);
  // Every cell made anew, each showing the score.
  void SetInitialScore(int32_t score, const std::vector<std::string>& names);
  // The last cell's "VerticalLine" child off: no line after the last column.
  void DisableLastLine();
  // Every cell destroyed, then the row.
  void Destroy();

private:
  VantrelGames::UiItem* NewCell();
  void DestroyCells();

  VantrelGames::InsertionOrderedMap<std::string, engine::Handle<VantrelGames::UiItem>> mUserNames;
};

}  // namespace PelorinGames::Rummy
