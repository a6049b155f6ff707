/*
 * Draws and times the two waiting overlays, which share LoadingBar for their fill and percentage.
 * The loading screen funnels both reported and automatic progress through SetProgress, the one
 * place where it redraws, restarts the idle timer and ends. Dismissal only speeds up the automatic
 * steps, so ending still depends on OnUpdate running. The cursor is driven by static functions
 * over one shared instance and one count, and the count outlives any particular instance.
 */
#include "framework/content/UiLoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::AssetLoading {

// Each type is looked up first, so repeated calls register nothing twice. The strings are the
// names by which templates refer to the types and fields.
void RegisterLoadingComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (!registry.Find("UiLoadingScreen"))
    registry.Register<UiLoadingScreen>("UiLoadingScreen",
                                       {engine::Field("_ProgressBar", &UiLoadingScreen::_ProgressBar),
                                        engine::Field("_ProgressFill", &UiLoadingScreen::_ProgressFill),
                                        engine::Field("_ProgressText", &UiLoadingScreen::_ProgressText),
                                        engine::Field("_AutoProgressTime", &UiLoadingScreen::_AutoProgressTime),
                                        engine::Field("_MaxAutoProgress", &UiLoadingScreen::_MaxAutoProgress),
                                        engine::Field("_AutoProgressStep", &UiLoadingScreen::_AutoProgressStep),
                                        engine::Field("_NotchDevices", &UiLoadingScreen::_NotchDevices)});
  if (!registry.Find("UiLoadingCursor"))
    registry.Register<UiLoadingCursor>("UiLoadingCursor",
                                       {engine::Field("_ProgressBar", &UiLoadingCursor::_ProgressBar),
                                        engine::Field("_ProgressFill", &UiLoadingCursor::_ProgressFill),
                                        engine::Field("_ProgressText", &UiLoadingCursor::_ProgressText)});
}

// Show only sets an amount; the image must already be of the filled kind set here, so this runs
// first.
void LoadingBar::Prepare() const {
  if (engine::Image* image = fill.Get()) {
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillOrigin(0);
  }
}

// The value is not clamped here. A progress of 0.456 gives 45.6, shown as "45%".
void LoadingBar::Show(float progress) const {
  if (engine::Image* image = fill.Get()) image->SetFillAmount(progress);
  // In single precision, as the value is kept: 0.95 shows as 95.
  if (engine::Text* text = label.Get()) text->SetText(std::to_string(int(std::floor(progress * 100.0f))) + "%");
}

// ---- Loading screen ----

void UiLoadingScreen::OnCreate() {
  BaseBehaviour::OnCreate();
  // The bar moves only when the device model matches a listed name exactly.
  if (engine::RectTransform* bar = _ProgressBar.Get();
      bar && std::find(_NotchDevices.begin(), _NotchDevices.end(), engine::DeviceInfo::deviceModel()) != _NotchDevices.end())
    bar->SetLocalPosition(bar->localPosition() + _NotchDevicesOffset);
  // The root is kept, not just this object, because the end of the screen destroys the root as
  // well.
  gameObject()->Root()->DontDestroyOnLoad();
  const LoadingBar bar{_ProgressFill, _ProgressText};
  bar.Prepare();
  bar.Show(mProgress);
}

// With the defaults, each half second without a report adds 0.01, so reaching 0.9 from 0 takes 90
// steps, or at least 45 seconds. The minimum keeps a step from passing the limit, and SetProgress
// restarts the timer.
void UiLoadingScreen::OnUpdate() {
  mElapsedTime += engine::Time::deltaTime();
  if (mElapsedTime >= _AutoProgressTime && mProgress < _MaxAutoProgress)
    SetProgress(std::min(_MaxAutoProgress, mProgress + _AutoProgressStep));
}

void UiLoadingScreen::SetProgress(float inProgress) {
  // An equal value is accepted: it redraws the bar and puts off the next automatic step.
  if (mEnded || inProgress < mProgress) return;
  mProgress = inProgress;
  mElapsedTime = 0.0f;
  LoadingBar{_ProgressFill, _ProgressText}.Show(mProgress);
  if (mProgress < 1.0f) return;
  // Set before the callbacks run, so that one of them calling SetProgress cannot start the ending
  // again.
  mEnded = true;
  std::vector<engine::Delegate<void()>> callbacks;
  // The list is moved out first, so a callback that adds to _OnLoadingComplete does not disturb
  // the loop; what it adds is not run.
  callbacks.swap(_OnLoadingComplete);
  // Callbacks whose target object has gone are skipped, while those without a target still run.
  for (const auto& callback : callbacks)
    if (callback && (!callback.HasTarget() || callback.IsTargetAlive())) callback();
  VDebug::Log("Destroying Loading Screen", Mask::Resources);
  engine::Engine::Current().Destroy(gameObject()->Root());
}

// Nothing is destroyed here. With the defaults the step becomes 0.25 every 0.125 seconds, so from
// 0.5 the screen ends after two steps, at 0.75 and 1. Each further call multiplies the rates
// again.
void UiLoadingScreen::DestroySelf() {
  _MaxAutoProgress = 1.0f;
  _AutoProgressTime /= 4.0f;
  _AutoProgressStep *= 25.0f;
}

// The elapsed time is kept during a pause, so the wait resumes where it stopped. A paused screen
// does not creep to its end after DestroySelf either.
void UiLoadingScreen::PauseAutoUpdate(bool isPaused) { SetEnabled(!isPaused); }

// ---- Loading cursor ----

void UiLoadingCursor::OnCreate() {
  BaseBehaviour::OnCreate();
  LoadingBar{_ProgressFill, _ProgressText}.Prepare();
  gameObject()->Root()->DontDestroyOnLoad();
}

// An instance is made even when the first call is a hide. Two shows and one hide leave the count
// at 1 and the cursor visible; a surplus hide is clamped to 0, so the next show still works.
void UiLoadingCursor::Show(bool inShow) {
  VDebug::Log(std::string("Show loading cursor:") + (inShow ? "True" : "False"), Mask::Game);
  if (!mInstance) {
    UiLoadingCursor* made = nullptr;
    if (LoadingFunction) {
      made = LoadingFunction();
    } else if (auto shape = ResourceManager::LoadFromResources<engine::Template>("PfUiLoadingCursor")) {
      if (engine::GameObject* object = shape->Instantiate()) {
        made = object->GetComponentInChildren<UiLoadingCursor>(true);
      }
    }
    // This may be null when nothing could be made. The count is still kept, and the next call
    // tries again.
    mInstance = made;
    ShowProgress(false);
  }
  if (inShow) {
    ++mRefCount;
  } else if (--mRefCount <= 0) {
    mRefCount = 0;
  }
  if (UiLoadingCursor* cursor = mInstance.Get()) cursor->gameObject()->SetActive(mRefCount > 0);
}

bool UiLoadingCursor::IsActive() { return mInstance && mRefCount > 0; }

void UiLoadingCursor::SetProgress(float progress) {
  UiLoadingCursor* cursor = mInstance.Get();
  if (!cursor || !cursor->_ProgressBar) return;
  LoadingBar{cursor->_ProgressFill, cursor->_ProgressText}.Show(progress);
}

void UiLoadingCursor::ShowProgress(bool show) {
  UiLoadingCursor* cursor = mInstance.Get();
  if (!cursor || !cursor->_ProgressBar) return;
  cursor->_ProgressBar->SetActive(show);
  if (engine::Text* text = cursor->_ProgressText.Get()) text->SetText("0%");
}

// The count is left alone, so a cursor made later takes up the waits still open.
void UiLoadingCursor::Destroy() {
  if (UiLoadingCursor* cursor = mInstance.Get()) engine::Engine::Current().Destroy(cursor->gameObject());
}

UiLoadingCursor* UiLoadingCursor::pInstance() { return mInstance.Get(); }
void UiLoadingCursor::SetInstance(UiLoadingCursor* cursor) {
  UiLoadingCursor* previous = mInstance.Get();
  // Setting the current instance again must stop here, or the lines below would destroy the very
  // cursor being set.
  if (previous == cursor) return;
  if (previous != nullptr) engine::Engine::Current().Destroy(previous->gameObject());
  mInstance = cursor;
  if (cursor != nullptr) cursor->gameObject()->SetActive(mRefCount > 0);
}
int UiLoadingCursor::ShowCount() { return mRefCount; }
// Only the handle is dropped; the cursor's node is not destroyed.
void UiLoadingCursor::Reset() {
  mInstance.Reset();
  mRefCount = 0;
}

}  // namespace VantrelGames::AssetLoading
