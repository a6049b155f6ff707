#pragma once
// An overlay a table screen loads by name and places under itself ("waitingscreen",
// "gamecountdown", "scoremenu"): a screen that serves one table, given its id through Init. The
// overlays' own flows come with their screens; the table only needs this much of them, and works
// on without an overlay whose template is missing. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"

namespace PelorinGames::Rummy {

class TableOverlay : public VantrelGames::UiBase {
public:
  virtual void Init(int64_t tableId) { mTableId = tableId; }
  int64_t TableId() const { return mTableId; }

protected:
  int64_t mTableId = 0;
};

// The waiting screen shown while the table waits for players.
class UiWaitingScreen : public TableOverlay {
public:
  // The message the screen shows (its text widget, when the template gives one).
  engine::Handle<VantrelGames::UiItem> mText;
  void SetMessage(const std::string& message) {
    mMessage = message;
    if (mText) mText->SetText(message);
  }
  const std::string& Message() const { return mMessage; }

private:
  std::string mMessage;
};

// The score menu, loaded when the table shows the score indicator.
class UiScoreMenu : public TableOverlay {};

}  // namespace PelorinGames::Rummy
