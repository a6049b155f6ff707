/*
 * Builds dialog boxes from a content template and adds looks, a check box and a countdown to the
 * base dialog. The static Show functions create an instance, let the base ShowDB fill it, and
 * apply style and type; they return null if no box could be made. A countdown goes from StartTimer
 * to StartCountDown, is rewritten by OnUpdate as whole seconds pass, and ends in OnTimerEnds,
 * which calls OnTimerUp and hides the box. The flags mShowTimer, isHiding and mToggleListening
 * keep those steps from repeating.
 */
#include "game/popups/UiRummyDialogBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/popups/ContentTemplates.h"

namespace PelorinGames::Rummy {

using VantrelGames::DialogBoxType;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::UiItem;
using VantrelGames::UiProgressBar;
using VantrelGames::VDebug;

namespace {

void SetActive(UiItem* item, bool active) {
  if (item) item->gameObject()->SetActive(active);
}

// Prefers the text the item names itself and searches its children only when that is unset.
// Callers must expect null, since an item may have no text at all.
engine::Text* LabelOf(UiItem* item) {
  if (!item) return nullptr;
  if (engine::Text* label = item->_TextItem.Get()) return label;
  return item->gameObject()->GetComponentInChildren<engine::Text>(true);
}

}  // namespace

UiRummyDialogBox::UiRummyDialogBox() { _DestroyOnHide = true; }

// --- Making ---------------------------------------------------------------------------------------

UiRummyDialogBox* UiRummyDialogBox::Create(const std::string& message, const std::string& header) {
  engine::GameObject* instance = ContentTemplates::Instantiate(kAssetId);
  UiRummyDialogBox* box = instance ? instance->GetComponentInChildren<UiRummyDialogBox>(true) : nullptr;
  if (!box) {
    VDebug::LogError(std::string("Could not find : ") + kAssetId + " under resources.", Mask::None, Priority::High);
    VDebug::LogException("Failed to show DialogBox for message: " + message + ", header:" + header, Priority::High);
    // An instance that lacks the dialog component is of no use to the caller, so it is destroyed
    // here instead of staying behind in the scene.
    if (instance) engine::Engine::Current().Destroy(instance);
    return nullptr;
  }
  box->_DestroyOnHide = true;
  return box;
}

// CONFIRM_CANCEL has no counterpart in the base enum and becomes OK_CANCEL; SetConfirmBtn supplies
// the difference. The other values are cast by number, so both enums must keep the same numbering
// for them.
DialogBoxType UiRummyDialogBox::GetType(RummyDialogBoxType type) {
  return type == RummyDialogBoxType::CONFIRM_CANCEL ? DialogBoxType::OK_CANCEL : DialogBoxType(int32_t(type));
}

void UiRummyDialogBox::SetRummyDialogBox(UiRummyDialogBox* box, Rummy::DialogBoxStyle style, RummyDialogBoxType type) {
  if (!box) return;
  box->SetStyle(style);
  if (type == RummyDialogBoxType::CONFIRM_CANCEL) box->SetConfirmBtn();
  // The backdrop is only switched on here, never off. For NONE and CLOSE it keeps whatever state
  // it already has.
  if (engine::GameObject* backdrop = box->mBtnParentBg.Get())
    if (type != RummyDialogBoxType::NONE && type != RummyDialogBoxType::CLOSE) backdrop->SetActive(true);
}

UiRummyDialogBox* UiRummyDialogBox::Show(const std::string& message, const std::string& header,
                                         RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style) {
  UiRummyDialogBox* box = Create(message, header);
  if (!box) return nullptr;
  box->ShowDB(message, header, GetType(dialogType));
  SetRummyDialogBox(box, style, dialogType);
  return box;
}

UiRummyDialogBox* UiRummyDialogBox::Show(const std::string& message, DialogBoxHeaderType headerType,
                                         RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style) {
  UiRummyDialogBox* box = Create(message, "");
  if (!box) return nullptr;
  SetRummyDialogBox(box, style, dialogType);
  // ShowDB reports whether it could show the box with this header type. If not, the message is
  // shown again with an empty header, so the caller still gets a visible box.
  if (!box->ShowDB(message, headerType, GetType(dialogType))) box->ShowDB(message, "", GetType(dialogType));
  return box;
}

UiRummyDialogBox* UiRummyDialogBox::ShowKey(const std::string& messageKey, const std::string& headerKey,
                                            RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style) {
  using VantrelGames::Locale::Localization;
  return Show(Localization::Get(messageKey), Localization::Get(headerKey), dialogType, style);
}

void UiRummyDialogBox::ApplyRummyType(RummyDialogBoxType type) {
  // The base type is applied first and the confirm look is laid over the OK button afterwards.
  ApplyType(GetType(type));
  if (type == RummyDialogBoxType::CONFIRM_CANCEL) SetConfirmBtn();
}

// --- Looks ----------------------------------------------------------------------------------------

void UiRummyDialogBox::SetStyle(Rummy::DialogBoxStyle style) {
  mStyle = style;
  const bool layered = style == Rummy::DialogBoxStyle::Layered;
  if (UiItem* background = mBGContainer.Get())
    if (engine::Image* image = background->_Image.Get())
      image->SetColor(layered ? mLayeredStyleBGColor : mDefaultStyleBGColor);
  if (engine::Text* message = LabelOf(mTxtMessage.Get()))
    message->SetColor(layered ? mLayeredStyleTxtColor : mDefaultStyleTxtColor);
  // The header belongs to the default style only: Layered hides it, and going back to the default
  // shows it again.
  SetActive(mHeaderParent.Get(), !layered);
  // Only the default style touches the back button. Layered leaves it as it was, so a caller that
  // wants it gone must use SetBackButton.
  if (!layered) SetBackButton(true);
}

void UiRummyDialogBox::SetConfirmBtn() {
  UiItem* ok = mBtnOk.Get();
  if (!ok) return;
  ChangeButtonColor(ok, RummyDialogBoxButtonTheme::GREY);
  ok->SetLocaleText("confirm_bttn");
}

void UiRummyDialogBox::ChangeButtonColor(UiItem* button, RummyDialogBoxButtonTheme theme) {
  if (!button) return;
  // Grey and blue have their own lists, and every other theme falls to green. Entry 0 colours the
  // button's image and entry 1 its caption. A list with one colour leaves the caption unchanged,
  // and an empty list changes nothing.
  const std::vector<engine::Color>& pair = theme == RummyDialogBoxButtonTheme::GREY   ? mGreyThemeBttn
                                           : theme == RummyDialogBoxButtonTheme::BLUE ? mBlueThemeBttn
                                                                                      : mGreenThemeBttn;
  if (pair.size() > 0)
    if (engine::Image* image = button->_Image.Get()) image->SetColor(pair[0]);
  if (pair.size() > 1)
    if (engine::Text* caption = LabelOf(button)) caption->SetColor(pair[1]);
}

// OK and CONFIRM share one button, since confirming is a relabelled OK. Unlisted types fall back
// to the yes button, and the result is null when the template does not set that button.
UiItem* UiRummyDialogBox::GetButtonFromButtonType(RummyDialogBoxButtonType buttonType) const {
  switch (buttonType) {
    case RummyDialogBoxButtonType::NO: return mBtnNo.Get();
    case RummyDialogBoxButtonType::OK:
    case RummyDialogBoxButtonType::CONFIRM: return mBtnOk.Get();
    case RummyDialogBoxButtonType::CANCEL: return mBtnCancel.Get();
    case RummyDialogBoxButtonType::OKAY: return mBtnOkay.Get();
    default: return mBtnYes.Get();
  }
}

void UiRummyDialogBox::SetAsLastSibilingBttn(RummyDialogBoxButtonType buttonType) {
  UiItem* button = GetButtonFromButtonType(buttonType);
  engine::GameObject* parent = button ? button->gameObject()->GetParent() : nullptr;
  // The last valid index is one below the child count: among three children the button moves to
  // index 2. A button without a parent stays where it is.
  if (parent) button->gameObject()->SetSiblingIndex(int(parent->ChildCount()) - 1);
}

void UiRummyDialogBox::SetCustomButtonStyle(RummyDialogBoxButtonType buttonType, RummyDialogBoxButtonTheme theme,
                                            const std::string& text) {
  UiItem* button = GetButtonFromButtonType(buttonType);
  if (!button) return;
  ChangeButtonColor(button, theme);
  // The text goes to SetLocaleText, as the confirm caption does, so pass a key and not finished
  // wording. An empty string keeps the present caption.
  if (!text.empty()) button->SetLocaleText(text);
}

void UiRummyDialogBox::SetBackButton(bool shown) {
  if (UiItem* back = _BackBtn.Get()) back->SetVisibility(shown);
}

void UiRummyDialogBox::SetMessageText(const std::string& text) {
  if (UiItem* message = mTxtMessage.Get()) message->SetText(text);
}

void UiRummyDialogBox::AlignText(engine::TextAnchor alignment) {
  if (engine::Text* message = LabelOf(mTxtMessage.Get())) message->SetAlignment(alignment);
}

void UiRummyDialogBox::SetProgressBarColor(engine::Color color) {
  // The bar's own fill image is coloured if it is set; otherwise the image of the item itself is.
  if (UiProgressBar* bar = mUiProgressBar.Get())
    if (engine::Image* image = bar->_Bar ? bar->_Bar.Get() : bar->_Image.Get()) image->SetColor(color);
}

void UiRummyDialogBox::SetRayCastTargetFalse() {
  if (engine::Image* panel = mUiPanel.Get()) panel->SetRaycastTarget(false);
}

void UiRummyDialogBox::SetAsTransParentDialogBox() {
  engine::GameObject* backdrop = mBtnParentBg.Get();
  if (!backdrop) return;
  // Only the image is disabled, not the object, so the buttons under the backdrop stay active.
  if (auto* image = backdrop->GetComponent<engine::Image>()) image->SetEnabled(false);
  UiItem* background = mBGContainer.Get();
  engine::Image* image = background ? background->_Image.Get() : nullptr;
  if (!image) return;
  if (mTransparentBG)
    image->SetSprite(mTransparentBG);
  else
    image->SetEnabled(false);
  // White removes the tint that SetStyle put on this image, so the transparent sprite is drawn in
  // its own colours. A later SetStyle call would tint it again.
  image->SetColor(engine::Color::White());
}

// --- Check box ------------------------------------------------------------------------------------

void UiRummyDialogBox::ShowCheckBox(const std::string& msg) {
  UiItem* row = mCheckBoxParent.Get();
  if (row) {
    row->gameObject()->SetActive(true);
    if (engine::Text* caption = LabelOf(row)) {
      caption->SetText(msg);
      caption->gameObject()->SetActive(!msg.empty());
    }
  }
  engine::Toggle* toggle = mCheckBoxToggle.Get();
  if (!toggle) return;
  // The box starts unticked each time it is shown, and the reset does not run mToggleCallback as
  // if the user had clicked.
  toggle->SetIsOnWithoutNotify(false);
  // A second call may change the caption but must not add the handler again, or one click would
  // call mToggleCallback twice.
  if (mToggleListening) return;
  mToggleListening = true;
  toggle->onValueChanged.Add(engine::Event<bool>::Handler(this, &UiRummyDialogBox::OnToggleValueChange));
}

void UiRummyDialogBox::OnToggleValueChange(bool isOn) {
  if (mToggleCallback) mToggleCallback(isOn);
}

void UiRummyDialogBox::SetSelected(bool noBtnKey, bool yesBtnKey) {
  UiDialogBox::SetSelected(noBtnKey, yesBtnKey);
  // The no button wins when both arguments are true. With neither set, the order of the buttons is
  // left alone.
  if (noBtnKey)
    SetAsLastSibilingBttn(RummyDialogBoxButtonType::NO);
  else if (yesBtnKey)
    SetAsLastSibilingBttn(RummyDialogBoxButtonType::YES);
}

// --- Timer ----------------------------------------------------------------------------------------

void UiRummyDialogBox::SetProgreessBarLeftText(const std::string& msg) {
  UiProgressBar* bar = mUiProgressBar.Get();
  if (engine::GameObject* area = bar ? bar->gameObject()->GetParent() : nullptr) area->SetActive(true);
  if (UiItem* caption = mUiProgressBarLeftText.Get()) {
    caption->gameObject()->SetActive(true);
    caption->SetText(msg);
  }
}

// Switches on the bar, its parent and its frame before the countdown begins. With showMsg false
// the bar still runs and still closes the box, but the frame image and the text are disabled and
// no seconds are written.
void UiRummyDialogBox::StartTimer(const std::string& msg, float duration, bool showMsg) {
  UiProgressBar* bar = mUiProgressBar.Get();
  if (bar) {
    if (engine::GameObject* area = bar->gameObject()->GetParent()) area->SetActive(true);
    bar->gameObject()->SetActive(true);
  }
  if (UiItem* frame = mProgressBarParent.Get()) {
    // The bar runs only inside an active frame: the table's box keeps its timer area off until now.
    frame->gameObject()->SetActive(true);
    if (engine::Image* image = frame->_Image.Get()) image->SetEnabled(showMsg);
  }
  if (engine::Text* text = bar ? LabelOf(bar) : nullptr) text->SetEnabled(showMsg);
  if (showMsg) {
    mTimermsg = msg;
    if (bar) bar->SetText(VantrelGames::PlaceholderText::Format(msg, {VantrelGames::NumberFormat::ToText(duration)}));
    // The start text shows the duration itself; the frames rewrite it once the whole seconds drop.
    const float whole = std::trunc(std::max(duration, 0.0f));
    // Remembers the second already on screen. A duration of 10 stores 10, so nothing is rewritten
    // until the time drops below it; 2.5 stores -1, which matches no remaining time, so the next
    // frame replaces the text with 2.
    mShownSeconds = whole == duration ? int32_t(whole) : -1;
  }
  StartCountDown(duration, showMsg);
}

void UiRummyDialogBox::StartCountDown(float duration, bool showMsg) {
  mShowTimer = showMsg;
  UiProgressBar* bar = mUiProgressBar.Get();
  if (!bar) return;
  // The end callback is set before the bar starts. Without a bar this line is not reached, so
  // neither OnTimerUp nor the automatic hide will happen.
  bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiRummyDialogBox::OnTimerEnds);
  bar->SetProgress(1.0f, 0.0f, duration);
}

float UiRummyDialogBox::GetRemainingTimeOfPopUp() const {
  const UiProgressBar* bar = mUiProgressBar.Get();
  return bar ? bar->GetRemainingSecondsNow() : 0.0f;
}

void UiRummyDialogBox::WriteTimerText(int32_t seconds) {
  // OnUpdate calls this each frame, but the text is formatted and set only when the whole second
  // changes.
  if (seconds == mShownSeconds) return;
  mShownSeconds = seconds;
  if (UiProgressBar* bar = mUiProgressBar.Get())
    bar->SetText(VantrelGames::PlaceholderText::Format(mTimermsg, {std::to_string(seconds)}));
}

void UiRummyDialogBox::OnUpdate() {
  UiDialogBox::OnUpdate();
  if (!mShowTimer) return;
  const float left = GetRemainingTimeOfPopUp();
  // Fractions are cut, so 9.7 seconds left shows 9. The upper limit of 1e9 keeps the value within
  // int32_t, where a larger float would make the cast undefined; zero and below show 0.
  WriteTimerText(left > 0 ? int32_t(std::trunc(std::min(left, 1e9f))) : 0);
}

void UiRummyDialogBox::OnTimerEnds(VantrelGames::UiProgressBarBase*) {
  if (mShowTimer) WriteTimerText(0);
  // Stops OnUpdate from writing the timer text again after the final 0.
  mShowTimer = false;
  // The caller's handler runs before Hide, so it still finds the box on screen.
  if (OnTimerUp) OnTimerUp();
  Hide();
}

// --- Closing --------------------------------------------------------------------------------------

void UiRummyDialogBox::Hide() {
  if (VDebug::CanLog(Mask::Game, Priority::Low))
    VDebug::Log("UiRummyDialogBox Hide pID: " + pID + ", isHiding: " + (isHiding ? "True" : "False"), Mask::Game,
                Priority::Low);
  // A timer end and a button press can both ask to hide. While isHiding is set, further calls are
  // logged and go no further, so the base hide is not started twice.
  if (isHiding) return;
  isHiding = true;
  UiDialogBox::Hide();
}

void UiRummyDialogBox::OnCreate() { UiDialogBox::OnCreate(); }

void UiRummyDialogBox::OnDestroy() {
  if (VDebug::CanLog(Mask::Game, Priority::Low))
    VDebug::Log("UiRummyDialogBox OnDestroy pID: " + pID, Mask::Game, Priority::Low);
  // The handler is removed only if ShowCheckBox added it, using the same object and method.
  if (engine::Toggle* toggle = mCheckBoxToggle.Get(); toggle && mToggleListening)
    toggle->onValueChanged.Remove(engine::Event<bool>::Handler(this, &UiRummyDialogBox::OnToggleValueChange));
  // A callback without a target can be called directly; one bound to an object runs only while
  // that object is alive. It receives pID before the base class tears the box down.
  if (OnDestroyDialogBox && (!OnDestroyDialogBox.HasTarget() || OnDestroyDialogBox.IsTargetAlive()))
    OnDestroyDialogBox(pID);
  UiDialogBox::OnDestroy();
}

// --- Template fields ------------------------------------------------------------------------------

void RegisterDialogBoxComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // A name that is already registered ends the call, so calling this again does no harm.
  if (registry.Find("UiRummyDialogBox")) return;
  using B = UiRummyDialogBox;
  // The shared screen fields come first and the dialog's own are appended. The strings name the
  // fields separately from the members, so renaming a member does not rename its field.
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFields();
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field("mBtnClose", &B::mBtnClose), engine::Field("mBtnYes", &B::mBtnYes),
           engine::Field("mBtnNo", &B::mBtnNo), engine::Field("_AutoHide", &B::_AutoHide),
           engine::Field("mBtnOk", &B::mBtnOk), engine::Field("mBtnOkay", &B::mBtnOkay),
           engine::Field("mBtnCancel", &B::mBtnCancel), engine::Field("mTxtMessage", &B::mTxtMessage),
           engine::Field("mTxtHeader", &B::mTxtHeader), engine::Field("_WarningMessage", &B::_WarningMessage),
           engine::Field("_ErrorMessage", &B::_ErrorMessage), engine::Field("_InfoMessage", &B::_InfoMessage),
           engine::Field("mHeaderParent", &B::mHeaderParent), engine::Field("mBGContainer", &B::mBGContainer),
           engine::Field("mUiProgressBar", &B::mUiProgressBar),
           engine::Field("mUiProgressBarLeftText", &B::mUiProgressBarLeftText), engine::Field("mUiPanel", &B::mUiPanel),
           engine::Field("mBtnParentBg", &B::mBtnParentBg), engine::Field("mCheckBoxParent", &B::mCheckBoxParent),
           engine::Field("mCheckBoxToggle", &B::mCheckBoxToggle),
           engine::Field("mProgressBarParent", &B::mProgressBarParent),
           engine::Field("mLayeredStyleBGColor", &B::mLayeredStyleBGColor),
           engine::Field("mLayeredStyleTxtColor", &B::mLayeredStyleTxtColor),
           engine::Field("mDefaultStyleBGColor", &B::mDefaultStyleBGColor),
           engine::Field("mDefaultStyleTxtColor", &B::mDefaultStyleTxtColor),
           engine::Field("mGreyThemeBttn", &B::mGreyThemeBttn), engine::Field("mBlueThemeBttn", &B::mBlueThemeBttn),
           engine::Field("mGreenThemeBttn", &B::mGreenThemeBttn)})
    fields.push_back(std::move(field));
  registry.Register<UiRummyDialogBox>("UiRummyDialogBox", std::move(fields));
}

}  // namespace PelorinGames::Rummy
