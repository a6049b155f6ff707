#pragma once
// The scoreboard of a pool or deals table as far as the table uses it: made once from the
// "scoreboard" template, given the table, the starting score and the seated players' names, fed the
// server's deal scores, and shown from the top bar's button. This board keeps what it was given so
// far; the full board with its rows comes with the results screens. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/UiBase.h"
#include "game/protocol/records/ResultRecords.h"

namespace PelorinGames::Rummy {

class PfUiScoreBoardBase : public VantrelGames::UiBase {
public:
  struct InitCall {
    int64_t tableId = 0;
    int32_t initialScore = 0;
    std::vector<std::string> playerNames;
  };

  // Starts the board empty for these players.
  virtual void Init(int64_t tableId, int32_t initialScore, std::vector<std::string> playerNames) {
    mTableId = tableId;
    mInits.push_back({tableId, initialScore, std::move(playerNames)});
    mResults.clear();
  }
  virtual void OnUpdateScoreBoard(const SM_SCOREBOARD_RESULT& record) { mResults.push_back(record); }
  void Show() override {
    ++mShown;
    UiBase::Show();
  }

  int64_t TableId() const { return mTableId; }
  const std::vector<InitCall>& Inits() const { return mInits; }
  const std::vector<SM_SCOREBOARD_RESULT>& Results() const { return mResults; }
  int32_t ShownCount() const { return mShown; }

private:
  int64_t mTableId = 0;
  std::vector<InitCall> mInits;
  std::vector<SM_SCOREBOARD_RESULT> mResults;
  int32_t mShown = 0;
};

}  // namespace PelorinGames::Rummy
