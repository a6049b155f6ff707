#pragma once
// The loading screen and the loading cursor. Both sit below the UI toolkit because the content
// manager makes and dismisses the screen and every kind of wait (bundle loads, socket connects)
// shows the cursor; their looks are templates in the built-in resources, drawn by the renderer.
//
//   UiLoadingScreen  on a copy of the built-in template "PfUiLoadingScreen". Kept across scene
//                    loads. Its progress creeps by _AutoProgressStep every _AutoProgressTime
//                    seconds without a report, up to _MaxAutoProgress (0.9); SetProgress jumps to
//                    a reported value (never back). DestroySelf hurries it to 1; at 1 it runs
//                    _OnLoadingComplete once, logs "Destroying Loading Screen" and destroys its
//                    whole object. The bar is a fill image with a "45%" label.
//   UiLoadingCursor  one instance, made on the first Show (by LoadingFunction, else from the
//                    built-in template "PfUiLoadingCursor"), kept across scene loads. Shows and
//                    hides are counted: Show(true) adds one and shows it, Show(false) takes one
//                    off and hides it at 0, the count never below 0, so overlapping waits keep it
//                    up until the last one ends. An optional percentage bar.
//
// Main thread only; all timing uses the frame's game time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "framework/ioc/ComponentBases.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace VantrelGames::AssetLoading {

// A progress bar as the two overlays draw it: a filled image and a "{0}%" label, both optional.
struct LoadingBar {
  engine::Handle<engine::Image> fill;
  engine::Handle<engine::Text> label;
  // Makes the fill image a horizontal fill from the left.
  void Prepare() const;
  // Fill to `progress`, label to the progress times 100 truncated, followed by "%".
  void Show(float progress) const;
};

class UiLoadingScreen : public BaseBehaviour {
public:
  // Set in the template: the bar's node (moved on devices with a cut-out), its fill and label.
  engine::Handle<engine::RectTransform> _ProgressBar;
  engine::Handle<engine::Image> _ProgressFill;
  engine::Handle<engine::Text> _ProgressText;
  std::vector<engine::Delegate<void()>> _OnLoadingComplete;
  float _AutoProgressTime = 0.5f;
  float _MaxAutoProgress = 0.9f;
  float _AutoProgressStep = 0.01f;
  std::vector<std::string> _NotchDevices;
  engine::Vector3 _NotchDevicesOffset{0, 76, 0};

  float pProgress() const { return mProgress; }

  // Ignores a value below the current progress; at 1 or more the screen ends.
  void SetProgress(float inProgress);
  // Finishes fast: up to 1, four times as often, 25 times the step.
  void DestroySelf();
  // Stops or restarts the screen's per-frame step (the creeping).
  void PauseAutoUpdate(bool isPaused);

  void OnCreate() override;
  void OnUpdate() override;

private:
  float mProgress = 0.0f;
  float mElapsedTime = 0.0f;
  bool mEnded = false;
};

class UiLoadingCursor : public BaseBehaviour {
public:
  // Set in the template: the optional percentage bar (its node, fill and label).
  engine::Handle<engine::GameObject> _ProgressBar;
  engine::Handle<engine::Image> _ProgressFill;
  engine::Handle<engine::Text> _ProgressText;

  // Makes the cursor in place of the built-in template; unset: the template is used.
  static inline std::function<UiLoadingCursor*()> LoadingFunction;

  static void Show(bool inShow);
  // An instance exists and its count is above 0.
  static bool IsActive();
  // With an instance and a bar: the bar's fill and "{0}%" label.
  static void SetProgress(float progress);
  // With an instance and a bar: shows or hides the bar, its label reset to "0%".
  static void ShowProgress(bool show);
  // Destroys the instance's node.
  static void Destroy();

  static UiLoadingCursor* pInstance();
  // Makes `cursor` the instance that Show drives (its node shown while the count is above 0); the
  // previous instance's node is destroyed. Null forgets the instance, and the next Show makes one.
  static void SetInstance(UiLoadingCursor* cursor);
  static int ShowCount();
  // Tests: forget the instance and the count.
  static void Reset();

  void OnCreate() override;

private:
  static inline engine::Handle<UiLoadingCursor> mInstance;
  static inline int mRefCount = 0;
};

// Registers the loading screen and cursor as component types that templates may name (once).
void RegisterLoadingComponents();

}  // namespace VantrelGames::AssetLoading
