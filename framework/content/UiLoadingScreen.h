#pragma once
// The loading screen and the loading cursor, as far as content loading needs them: show, hide and
// a balanced count. The UI toolkit builds the full screens later on the same calls.
//
//   UiLoadingScreen  on a copy of the built-in template "PfUiLoadingScreen". Kept across scene
//                    loads; its progress runs by itself up to _MaxAutoProgress (0.9) until
//                    DestroySelf hurries it to 1; at 1 it runs _OnLoadingComplete once, logs
//                    "Destroying Loading Screen" and destroys its whole object.
//   UiLoadingCursor  one instance, made on the first Show (by CreateFunc, else from the built-in
//                    template "PfUiLoadingCursor"); Show(true) adds one to its count and shows it,
//                    Show(false) takes one off (never below 0) and hides it at 0.
//
// Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace VantrelGames::AssetLoading {

class UiLoadingScreen : public engine::Component {
public:
  float _Progress = 0.0f;
  float _MaxAutoProgress = 0.9f;
  float _AutoProgressInterval = 0.1f;  // seconds between steps
  float _AutoProgressStep = 0.02f;
  std::vector<engine::Delegate<void()>> _OnLoadingComplete;

  void DestroySelf();

  void OnCreate() override;
  void OnUpdate() override;

private:
  double mSinceStep = 0.0;
  bool mEnded = false;
};

class UiLoadingCursor : public engine::Component {
public:
  static void Show(bool show);
  // Makes the cursor in place of the built-in template; none: the template is used.
  static inline std::function<UiLoadingCursor*()> CreateFunc;
  static UiLoadingCursor* pInstance();
  static int ShowCount();
  // Tests: forget the instance and the count.
  static void Reset();
};

// Registers the loading screen and cursor as component types that templates may name (once).
void RegisterLoadingComponents();

}  // namespace VantrelGames::AssetLoading
