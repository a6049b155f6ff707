#pragma once
// The game's dialog box: the framework's message box made from the content template "DialogBox",
// with a confirm button (CONFIRM_CANCEL), a countdown that answers for the player when it runs out,
// an id given by the table's pop-up manager and a notice to whoever holds that id when the box goes.
// A hidden box is destroyed. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/ui/UiDialogBox.h"
#include "game/popups/DialogBoxParameters.h"

namespace VantrelGames {
class UiProgressBar;
}

namespace PelorinGames::Rummy {

class UiRummyDialogBox : public VantrelGames::UiDialogBox {
public:
  static constexpr const char* kAssetId = "DialogBox";
  using DestroyNotice = engine::Delegate<void(const std::string&)>;

  // Template fields besides the framework box's.
  engine::Handle<VantrelGames::UiItem> mBtnConfirm;
  engine::Handle<VantrelGames::UiProgressBar> mTimerBar;
  engine::Handle<VantrelGames::UiItem> mTxtTimer;

  std::function<void()> OnTimerUp;
  // The id the pop-up manager gave the box ("1", "2", ...).
  std::string pID;
  // Called with pID when the box is destroyed.
  DestroyNotice OnDestroyDialogBox;
  Rummy::DialogBoxStyle mStyle = Rummy::DialogBoxStyle::Default;

  UiRummyDialogBox();

  // A new box with these texts; none, logged ("Failed to show DialogBox for message: "), when the
  // template cannot be made.
  static UiRummyDialogBox* Show(const std::string& message, const std::string& header, RummyDialogBoxType dialogType,
                                Rummy::DialogBoxStyle style);
  // The title is the box's own error, warning or information title.
  static UiRummyDialogBox* Show(const std::string& message, DialogBoxHeaderType headerType,
                                RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style);
  // Message and title looked up by localisation key.
  static UiRummyDialogBox* ShowKey(const std::string& messageKey, const std::string& headerKey,
                                   RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style);

  // Shows the buttons of the type (CONFIRM_CANCEL: OK and CANCEL with the confirm button).
  void ApplyRummyType(RummyDialogBoxType type);
  // A countdown over whole seconds: the bar drains, the label shows `text` with "{0}" filled with
  // the seconds left when `showText`, and at the end OnTimerUp runs and the box hides.
  void StartTimer(const std::string& text, int32_t seconds, bool showText);
  // Shows or hides the back (close) button; a hidden one also ignores the back key.
  void SetBackButton(bool shown);
  // Hides once; a second call while hiding does nothing.
  void Hide() override;
  bool IsHiding() const { return mIsHiding; }

  void OnCreate() override;
  void OnDestroy() override;

private:
  static UiRummyDialogBox* Create(const std::string& message, const std::string& header);
  // A new box, its texts filled by `fill`, then the buttons of the type.
  template <class Fill>
  static UiRummyDialogBox* Make(const std::string& message, const std::string& header, RummyDialogBoxType dialogType,
                                Rummy::DialogBoxStyle style, Fill fill);
  engine::Task RunTimer(std::string text, int32_t seconds, bool showText);
  void ShowTimerText(const std::string& text, int32_t secondsLeft, bool showText);
  void OnConfirmClicked(VantrelGames::UiItem* item);

  bool mIsHiding = false;
  engine::TaskHandle mTimer;
};

}  // namespace PelorinGames::Rummy
