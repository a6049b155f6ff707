#pragma once
// An overlay a table screen loads by name and places under itself ("waitingscreen",
// "gamecountdown", "scoremenu"): a screen that serves one table, given its id through Init. The
// overlays' own flows come with their screens (UiWaitingScreen.h, UiGameCountdown.h); the table only
// needs this much of them, and works on without an overlay whose template is missing. Main thread only.
#include <cstdint>
#include <string>

#include "framework/ui/UiBase.h"

namespace PelorinGames::Rummy {

class TableOverlay : public VantrelGames::UiBase {
public:
  virtual void Init(int64_t tableId) { mTableId = tableId; }
  int64_t TableId() const { return mTableId; }

protected:
  int64_t mTableId = 0;
};

// The score menu, loaded when the table shows the score indicator.
class UiScoreMenu : public TableOverlay {};

}  // namespace PelorinGames::Rummy
