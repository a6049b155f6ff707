#pragma once
// The table's small timed note: a localised message anchored at a point of the table (top centre,
// the point's offsets truncated to whole units), shown for `mHoldTime` seconds while its bar empties.
// A hide-all of its table's notices, or enabling it again, resets it. It listens only while enabled.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

class UiSquareCard : public VantrelGames::UiItem {
public:
  float mHoldTime = 3.0f;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Handle<VantrelGames::UiItem> mContainer;
  VantrelGames::IOC::InjectSignal<SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectSignal<SigShowSquareCardMsg> mSigShowSquareCardMsg{this};

  void Init(int64_t tableId) { mTableID = tableId; }
  int64_t TableId() const { return mTableID; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the localised `key` at `position` for its table.
  void ShowUI(const std::string& key, engine::Vector2 position, int64_t tableId);
  // The note hidden and its bar stopped.
  void Reset();

private:
  void OnSigHideAllNotificationofTable(int64_t tableId);
  void OnBarEmpty(VantrelGames::UiProgressBarBase*) { Reset(); }
  int64_t mTableID = 0;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
