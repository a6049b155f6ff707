#pragma once
// One shared invisible layer over every screen that swallows touches while it is up. Shows and
// hides are counted like the loading cursor's: the layer stays until every show has been matched by
// a hide. BlockInput(duration) shows it and hides it again once `duration` seconds of game time
// have passed; a second BlockInput before the first ends replaces the time left but adds a second
// show, so the layer then stays (count 1) until other code hides it.
//
// The instance is made on first use from the built-in template "PfUiInputBlocker", at the scene
// root, and kept across scene loads. Subclasses hook in through Init, PreInvokeBlockInput and
// ShowInputBlocker. Main thread only.
#include "engine/core/Object.h"
#include "framework/ioc/ComponentBases.h"

namespace VantrelGames {

class UiInputBlocker : public BaseBehaviour {
public:
  static void Show(bool inShow);
  static void BlockInput(float duration);
  // An instance exists and its count is above 0.
  static bool IsVisible();

  static UiInputBlocker* pInstance() { return mInstance.Get(); }
  int pRefCount() const { return mRefCount; }
  float pDuration() const { return mDuration; }
  bool pTimerRunning() const { return mTimerRunning; }
  // Tests: forget the instance.
  static void Reset() { mInstance.Reset(); }

  virtual void Init() {}
  // Called by BlockInput, before it shows, when an instance already exists.
  virtual void PreInvokeBlockInput(float /*duration*/) {}
  // Called on every show and hide.
  virtual void ShowInputBlocker(bool /*inShow*/) {}

  void OnCreate() override;
  void OnUpdate() override;

private:
  static UiInputBlocker* Instance();

  int mRefCount = 0;
  float mDuration = 0.0f;
  bool mTimerRunning = false;
  static inline engine::Handle<UiInputBlocker> mInstance;
};

}  // namespace VantrelGames
