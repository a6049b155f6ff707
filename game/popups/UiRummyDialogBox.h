#pragma once
// The game's dialog box: the framework's message box made from the content template "DialogBox",
// with a confirm-and-cancel button set (the OK button restyled), two styles (Default and Layered),
// buttons recoloured in three themes, a timer bar with a left caption that closes the box when it
// runs out, a check box with a callback, a transparent mode that lets touches reach the table, and
// an id given by the table's pop-up manager with a notice to whoever holds that id when the box goes.
//
// The timer counts real time over a duration in seconds (fractions allowed): its text is "{0}"
// filled with the duration when it starts, then with the whole seconds left cut toward zero (a
// 10 s timer reads 10, then 9 as soon as any time has passed, and 0 in its last second), rewritten
// only when that number changes. When the bar has emptied, OnTimerUp runs and then the box hides.
// The first Hide starts the hide; later ones do nothing. A hidden box is destroyed. Texts put into
// the box are used as they are given: callers escape names they format into them. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"
#include "framework/ui/UiDialogBox.h"
#include "game/popups/DialogBoxParameters.h"

namespace engine {
class Image;
class Sprite;
class Toggle;
}  // namespace engine

namespace VantrelGames {
class UiProgressBar;
class UiProgressBarBase;
}  // namespace VantrelGames

namespace PelorinGames::Rummy {

// Names one button of the box: NO the No button, OK and CONFIRM the OK button, CANCEL the Cancel
// button, OKAY the Okay button, YES and any other value the Yes button.
enum class RummyDialogBoxButtonType : int32_t { YES = 0, NO = 1, OK = 2, CANCEL = 3, OKAY = 4, CONFIRM = 5 };
// Button colours: GREY the grey pair, BLUE the blue pair, any other value the green pair.
enum class RummyDialogBoxButtonTheme : int32_t { GREY = 0, GREEN = 1, BLUE = 2 };

class UiRummyDialogBox : public VantrelGames::UiDialogBox {
public:
  static constexpr const char* kAssetId = "DialogBox";
  using DestroyNotice = engine::Delegate<void(const std::string&)>;

  // Set in the template.
  engine::Handle<VantrelGames::UiItem> mHeaderParent;  // the header row; hidden in the Layered style
  engine::Handle<VantrelGames::UiItem> mBGContainer;   // the box's background
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;  // the timer bar; its text shows the timer message
  engine::Handle<VantrelGames::UiItem> mUiProgressBarLeftText;  // a caption at the left of the timer bar
  engine::Handle<engine::Image> mUiPanel;               // the full-size panel that catches touches
  engine::Handle<engine::GameObject> mBtnParentBg;       // the backdrop behind the buttons (may be absent)
  std::shared_ptr<engine::Sprite> mTransparentBG;        // the background in transparent mode
  engine::Handle<VantrelGames::UiItem> mCheckBoxParent;  // the check-box row with its caption (may be absent)
  engine::Handle<engine::Toggle> mCheckBoxToggle;        // the check box (may be absent)
  engine::Handle<VantrelGames::UiItem> mProgressBarParent;  // the timer bar's frame
  engine::Color mLayeredStyleBGColor{0.12f, 0.12f, 0.16f, 0.92f};
  engine::Color mLayeredStyleTxtColor{1, 1, 1, 1};
  engine::Color mDefaultStyleBGColor{0.95f, 0.95f, 0.95f, 1};
  engine::Color mDefaultStyleTxtColor{0.1f, 0.1f, 0.1f, 1};
  // Element 0 the button image's colour, element 1 its outline's (drawn as the caption's colour).
  std::vector<engine::Color> mGreyThemeBttn{{0.55f, 0.55f, 0.55f, 1}, {1, 1, 1, 1}};
  std::vector<engine::Color> mBlueThemeBttn{{0.2f, 0.4f, 0.85f, 1}, {1, 1, 1, 1}};
  std::vector<engine::Color> mGreenThemeBttn{{0.2f, 0.65f, 0.3f, 1}, {1, 1, 1, 1}};

  // Format of the timer text; {0} takes the seconds left.
  std::string mTimermsg;
  // While set, the per-frame update rewrites the timer text.
  bool mShowTimer = false;
  // Receives every change of the check box.
  std::function<void(bool)> mToggleCallback;
  // Runs when the timer bar has emptied, before the box hides.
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
  // Message and title looked up by localisation key (a missing key shows the key).
  static UiRummyDialogBox* ShowKey(const std::string& messageKey, const std::string& headerKey,
                                   RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style);
  // The framework's button set of a box type: CONFIRM_CANCEL is OK_CANCEL, the others pass through.
  static VantrelGames::DialogBoxType GetType(RummyDialogBoxType type);
  // Style, confirm button and button backdrop of the type; nothing for no box.
  static void SetRummyDialogBox(UiRummyDialogBox* box, Rummy::DialogBoxStyle style, RummyDialogBoxType type);

  // Shows the buttons of the type (CONFIRM_CANCEL: OK and CANCEL with the OK button as confirm).
  void ApplyRummyType(RummyDialogBoxType type);
  void SetStyle(Rummy::DialogBoxStyle style);
  // The OK button in the grey theme with the caption of "confirm_bttn".
  void SetConfirmBtn();
  void ChangeButtonColor(VantrelGames::UiItem* button, RummyDialogBoxButtonTheme theme);
  VantrelGames::UiItem* GetButtonFromButtonType(RummyDialogBoxButtonType buttonType) const;
  // Draws that button in front of its siblings.
  void SetAsLastSibilingBttn(RummyDialogBoxButtonType buttonType);
  // Recolours the button in the theme; a non-empty text (a localisation key) becomes its caption.
  void SetCustomButtonStyle(RummyDialogBoxButtonType buttonType, RummyDialogBoxButtonTheme theme,
                            const std::string& text);
  // Shows or hides the back (close) button; a hidden one also ignores the back key.
  void SetBackButton(bool shown);
  void SetMessageText(const std::string& text);
  void AlignText(engine::TextAnchor alignment);
  // Shows the timer area and its left caption with `msg` (not localised).
  void SetProgreessBarLeftText(const std::string& msg);
  // A countdown over `duration` seconds: the bar drains, its text shows `msg` with "{0}" filled with
  // the seconds left when `showMsg`, and at the end OnTimerUp runs and the box hides.
  void StartTimer(const std::string& msg, float duration, bool showMsg);
  // The bar part of StartTimer alone.
  void StartCountDown(float duration, bool showMsg);
  // The timer bar's remaining seconds (slightly below zero once it has ended); 0 without a bar.
  float GetRemainingTimeOfPopUp() const;
  void SetProgressBarColor(engine::Color color);
  // Touches outside the box reach the table behind it.
  void SetRayCastTargetFalse();
  // Without the button backdrop, a transparent background (only when the box has a backdrop).
  void SetAsTransParentDialogBox();
  // Shows the check box unticked with caption `msg` (none for an empty one).
  void ShowCheckBox(const std::string& msg);
  void OnToggleValueChange(bool isOn);
  void SetSelected(bool noBtnKey, bool yesBtnKey) override;

  // Hides once; a second call while hiding does nothing.
  void Hide() override;
  bool IsHiding() const { return isHiding; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

private:
  static UiRummyDialogBox* Create(const std::string& message, const std::string& header);
  void OnTimerEnds(VantrelGames::UiProgressBarBase* bar);
  void WriteTimerText(int32_t seconds);

  bool isHiding = false;
  bool mToggleListening = false;
  // The seconds now in the timer text; -1 when none is written yet.
  int32_t mShownSeconds = -1;
};

// Registers the dialog box's component and its template fields (once).
void RegisterDialogBoxComponents();

}  // namespace PelorinGames::Rummy
