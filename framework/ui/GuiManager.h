#pragma once
// The one global click block: every accepted click sets it and clears it again after the widget's
// delay of real time; while it is set, clicks are ignored everywhere. Reading the block creates
// the "GuiManager" node when there is none (it is not kept across scene loads). Main thread only.
#include "engine/core/Component.h"

namespace VantrelGames {

class GuiManager : public engine::Component {
public:
  static GuiManager* pInstance();
  static bool pBlockClickEvents();
  // Needs an existing instance; without one the write is dropped.
  static void SetBlockClickEvents(bool block);

  // Sets the block now and clears it after `delay` seconds of real (unscaled) time.
  void WaitAndEnable(float delay);

  bool mBlockClickEvents = false;

  void OnCreate() override;

private:
  static inline engine::Handle<GuiManager> sInstance;
};

}  // namespace VantrelGames
