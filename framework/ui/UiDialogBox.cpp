/*
 * Builds message boxes from a template, fills in their texts and buttons, and turns a button click
 * into the matching action. The static forms call Create and then a ShowDB form; these all go
 * through the version with a header string, which sets the labels, applies the type, joins the
 * exclusive stack and plays the animation. OnCreate connects the buttons to OnItemClicked and
 * OnDestroy disconnects them. A caller sets the actions on the returned dialog, after checking it
 * for null.
 */
#include "framework/ui/UiDialogBox.h"

#include "engine/content/BuiltinResources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

namespace {
void Call(const std::function<void()>& action) {
  if (action) action();
}
}  // namespace

UiDialogBox* UiDialogBox::Create() {
  auto shape = engine::BuiltinResources::Load<engine::Template>(kTemplateName);
  if (!shape) {
    engine::Log::Error(std::string("Could not find : ") + kTemplateName + " under resources.");
    return nullptr;
  }
  engine::GameObject* instance = shape->Instantiate();
  // The search includes inactive nodes, so a template saved with its dialog switched off still
  // yields it.
  UiDialogBox* dialog = instance ? instance->GetComponentInChildren<UiDialogBox>(true) : nullptr;
  if (!dialog) engine::Log::Error(std::string(kTemplateName) + " has no UiDialogBox.");
  return dialog;
}

UiDialogBox* UiDialogBox::Show(const std::string& inMessage, const std::string& inHeader, DialogBoxType inType) {
  UiDialogBox* dialog = Create();
  if (dialog) dialog->ShowDB(inMessage, inHeader, inType);
  return dialog;
}

UiDialogBox* UiDialogBox::ShowKey(const std::string& messageKey, const std::string& headerKey, DialogBoxType inType) {
  UiDialogBox* dialog = Create();
  if (dialog) dialog->ShowDBKey(messageKey, headerKey, inType);
  return dialog;
}

UiDialogBox* UiDialogBox::Show(const std::string& inMessage, DialogBoxHeaderType inHeaderType, DialogBoxType inType) {
  UiDialogBox* dialog = Create();
  if (dialog) dialog->ShowDB(inMessage, inHeaderType, inType);
  return dialog;
}

void UiDialogBox::ShowDB(const std::string& inMessage, const std::string& inHeader, DialogBoxType inType) {
  if (UiItem* header = mTxtHeader.Get()) header->SetText(inHeader);
  if (UiItem* message = mTxtMessage.Get())
    message->SetText(inMessage);
  else
    engine::Log::Error("UiDialogBox " + gameObject()->GetName() + " has no message label");
  ApplyType(inType);
  UiBase::SetExclusive(this);
  PlayAnim(_InAnimation);
}

void UiDialogBox::ShowDBKey(const std::string& messageKey, const std::string& headerKey, DialogBoxType inType) {
  ShowDB(messageKey, headerKey, inType);
  // The labels localise their keys (the keys stay until a localiser is set).
  if (UiItem* header = mTxtHeader.Get()) header->SetLocaleText(headerKey);
  if (UiItem* message = mTxtMessage.Get()) message->SetLocaleText(messageKey);
}

bool UiDialogBox::ShowDB(const std::string& inMessage, DialogBoxHeaderType inHeaderType, DialogBoxType inType) {
  const std::string* header = nullptr;
  switch (inHeaderType) {
    case DialogBoxHeaderType::INFO: header = &_InfoMessage; break;
    case DialogBoxHeaderType::WARNING: header = &_WarningMessage; break;
    case DialogBoxHeaderType::ERROR: header = &_ErrorMessage; break;
  }
  if (!header) return false;
  ShowDB(inMessage, *header, inType);
  return true;
}

void UiDialogBox::SetButtonSprite(UiItem* button, std::shared_ptr<engine::Sprite> sprite) {
  if (button) button->SetSprite(std::move(sprite), true);
}

void UiDialogBox::SetButtonTextColor(UiItem* button, engine::Color textColor) {
  if (!button) return;
  if (engine::Text* label = button->_TextItem.Get()) label->SetColor(textColor);
}

// The two flags are independent: both, one or neither of the buttons can get the selected sprite.
void UiDialogBox::SetSelected(bool noBtnKey, bool yesBtnKey) {
  SetButtonSprite(mBtnNo.Get(), noBtnKey ? _SelectedSprite : _UnselectedSprite);
  SetButtonSprite(mBtnYes.Get(), yesBtnKey ? _SelectedSprite : _UnselectedSprite);
}

void UiDialogBox::SetButtonText(const std::string& noBtnKey, const std::string& yesBtnKey,
                                const std::string& closeBtnKey, const std::string& okayBtnKey) {
  const std::pair<UiItem*, const std::string*> buttons[] = {
      {mBtnNo.Get(), &noBtnKey}, {mBtnYes.Get(), &yesBtnKey}, {mBtnClose.Get(), &closeBtnKey}, {mBtnOkay.Get(), &okayBtnKey}};
  for (const auto& [button, key] : buttons)
    if (button && !key->empty()) button->SetLocaleText(*key);
}

void UiDialogBox::ApplyType(DialogBoxType inType) {
  // Each type's shown buttons; the others are hidden first.
  const engine::Handle<UiItem>* shown[2] = {nullptr, nullptr};
  // NONE leaves both slots null, so the loops below hide every button, while an unknown value
  // returns before anything is touched. YES_NO fills the slots with No and Yes, and the other four
  // buttons are hidden.
  switch (inType) {
    case DialogBoxType::NONE: break;
    case DialogBoxType::YES_NO: shown[0] = &mBtnNo, shown[1] = &mBtnYes; break;
    case DialogBoxType::OK_CANCEL: shown[0] = &mBtnCancel, shown[1] = &mBtnOk; break;
    case DialogBoxType::CLOSE: shown[0] = &mBtnClose; break;
    case DialogBoxType::OKAY: shown[0] = &mBtnOkay; break;
    default: return;
  }
  const engine::Handle<UiItem>* all[] = {&mBtnNo, &mBtnYes, &mBtnCancel, &mBtnOk, &mBtnClose, &mBtnOkay};
  // Buttons are compared by the address of the handle field, not by widget. Hiding runs before
  // showing, so a widget assigned to two fields, such as Ok and Okay, still ends up visible when
  // one of them belongs to the type.
  for (const engine::Handle<UiItem>* button : all)
    if (button != shown[0] && button != shown[1] && button->Get()) (*button)->SetVisibility(false);
  for (const engine::Handle<UiItem>* button : shown)
    if (button && button->Get()) (*button)->SetVisibility(true);
}

engine::Task UiDialogBox::SetDBType(DialogBoxType inType, float waitTime) {
  co_await engine::WaitSeconds(waitTime);
  ApplyType(inType);
}

void UiDialogBox::OnItemClicked(UiItem* inItem) {
  // Stored before the action runs, so that the action can read which widget was clicked.
  mSelectedItem = inItem;
  // A back press may have taken the dialog off the stack.
  UiBase::SetExclusive(this);
  const std::pair<UiItem*, const std::function<void()>*> actions[] = {
      {mBtnYes.Get(), &OnYes},       {mBtnNo.Get(), &OnNo},       {mBtnOk.Get(), &OnOk},
      {mBtnCancel.Get(), &OnCancel}, {mBtnClose.Get(), &OnClose}, {mBtnOkay.Get(), &OnOkay}};
  // A missing button reads as null, so without the test on inItem a null item would match it. The
  // first match ends the search: a widget used for both Ok and Okay runs OnOk only.
  for (const auto& [button, action] : actions)
    if (inItem && button == inItem) {
      Call(*action);
      break;
    }
  // Comes after the action, and also applies to a click that matched no button.
  if (_AutoHide) Hide();
}

// The base hide leaves the stack only when _CanSetExclusive is set; the second removal does it for
// the other dialogs and finds nothing for those already removed.
void UiDialogBox::Hide() {
  UiBase::Hide();
  UiBase::RemoveExclusive(this);
}

void UiDialogBox::OnCreate() {
  UiBase::OnCreate();
  const CGClickEvent::Handler handler{this, &UiDialogBox::OnItemClicked};
  for (const engine::Handle<UiItem>* button : {&mBtnYes, &mBtnNo, &mBtnOk, &mBtnCancel, &mBtnClose, &mBtnOkay})
    if (UiItem* item = button->Get()) {
      // Removing an equal handler first keeps a single subscription; a second one would run the
      // action twice per click.
      item->_OnClick.Remove(handler);
      item->_OnClick.Add(handler);
    }
}

void UiDialogBox::OnDestroy() {
  const CGClickEvent::Handler handler{this, &UiDialogBox::OnItemClicked};
  // A button that is already destroyed reads as null through its handle and is skipped.
  for (const engine::Handle<UiItem>* button : {&mBtnYes, &mBtnNo, &mBtnOk, &mBtnCancel, &mBtnClose, &mBtnOkay})
    if (UiItem* item = button->Get()) item->_OnClick.Remove(handler);
  UiBase::OnDestroy();
}

}  // namespace VantrelGames
