#pragma once
// A panel the top bar opens over its table (the game information, the rules, the leaderboard):
// loaded by name, given the table through Init, and watched until it hides. Main thread only.
#include <cstdint>

#include "framework/ui/UiBase.h"

namespace PelorinGames::Rummy {

class UiTablePanel : public VantrelGames::UiBase {
public:
  virtual void Init(int64_t tableId) { mTableId = tableId; }
  int64_t TableId() const { return mTableId; }

private:
  int64_t mTableId = 0;
};

}  // namespace PelorinGames::Rummy
