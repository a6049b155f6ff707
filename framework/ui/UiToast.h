#pragma once
// A short message at the bottom of the screen, shown for a time chosen by its length (Short 2 s,
// Medium 3 s, Long 5 s of game time) and then hidden. SigShowToast(message, localise, length) shows
// one (the message looked up as a localisation key when asked); a new toast while one shows
// replaces its text and starts its time again. SigHideToast hides it at once.
//
// It lives with its template ("PfUiToast", made by the first scene and kept across scene loads),
// starts hidden, listens to its signals while hidden, and never counts in the screens' sort-order
// table. Its per-frame step runs only while a toast shows. Main thread only.
#include <string>

#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"

namespace VantrelGames {

class UiToast : public UiBase {
public:
  float _HoldTime = 3.0f;
  float _Short = 2.0f;
  float _Medium = 3.0f;
  float _Long = 5.0f;
  engine::Handle<UiItem> _Text;

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void Hide() override;

  float pElapsedTime() const { return mElapsedTime; }

private:
  void OnShowToast(std::string message, bool localize, UI::ToastLength length);
  void OnHideToast() { Hide(); }

  float mElapsedTime = 0.0f;
  IOC::InjectSignal<UI::SigShowToast> mSigShowToast{this};
  IOC::InjectSignal<UI::SigHideToast> mSigHideToast{this};
};

const char* ToString(UI::ToastLength length);

// Registers the toolkit's overlays (toast, input blocker, circular loader) as component types that
// templates may name (once).
void RegisterOverlayComponents();

}  // namespace VantrelGames
