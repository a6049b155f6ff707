#pragma once
// An overlay a table screen loads by name and places under itself ("waitingscreen",
// "gamecountdown", "scoremenu"; the pool and deals tables' "scoreboard"): a screen that serves one
// table, given its id through Init. The overlays' own flows come with their screens
// (UiWaitingScreen.h, UiGameCountdown.h); the table only needs this much of them, and works on
// without an overlay whose template is missing. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"
#include "game/protocol/records/ResultRecords.h"

namespace PelorinGames::Rummy {

class TableOverlay : public VantrelGames::UiBase {
public:
  virtual void Init(int64_t tableId) { mTableId = tableId; }
  int64_t TableId() const { return mTableId; }

protected:
  int64_t mTableId = 0;
};

class UiGroupElements;

// The score menu as the table reaches it: loaded when the table shows the score indicator, handed
// the hand's groups whenever they are laid out or validated again, and reset at each new deal. The
// menu itself (UiScoreMenu) is one of the screens around the table; the table needs this much.
class ScoreMenuOverlay : public TableOverlay {
public:
  virtual void UpdateData(const std::vector<engine::Handle<UiGroupElements>>& groups) = 0;
  virtual void Reset() = 0;
};

// The pool and deals scoreboard as the table reaches it: made once from the "scoreboard" template,
// initialised with the table's starting score and players at each new game, fed the server's
// scoreboard records, and shown from the top bar. The board itself (PfUiScoreBoardBase) is one of
// the screens around the table; the table needs this much.
class ScoreBoardView : public VantrelGames::UiMenu {
public:
  virtual void Init(int64_t tableId, int32_t initialScore, const std::vector<std::string>& names) = 0;
  virtual void OnUpdateScoreBoard(const SM_SCOREBOARD_RESULT& record) = 0;
};

}  // namespace PelorinGames::Rummy
