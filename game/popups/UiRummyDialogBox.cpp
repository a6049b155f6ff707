#include "game/popups/UiRummyDialogBox.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/popups/ContentTemplates.h"

namespace PelorinGames::Rummy {

using VantrelGames::DialogBoxType;
using VantrelGames::UiItem;

UiRummyDialogBox::UiRummyDialogBox() { _DestroyOnHide = true; }

UiRummyDialogBox* UiRummyDialogBox::Create(const std::string& message, const std::string& header) {
  engine::GameObject* instance = ContentTemplates::Instantiate(kAssetId);
  UiRummyDialogBox* box = instance ? instance->GetComponentInChildren<UiRummyDialogBox>(true) : nullptr;
  if (!box) {
    engine::Log::Error("Failed to show DialogBox for message: " + message + " header: " + header);
    if (instance) engine::Engine::Current().Destroy(instance);
    return nullptr;
  }
  box->_DestroyOnHide = true;
  return box;
}

template <class Fill>
UiRummyDialogBox* UiRummyDialogBox::Make(const std::string& message, const std::string& header,
                                         RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style, Fill fill) {
  UiRummyDialogBox* box = Create(message, header);
  if (!box) return nullptr;
  box->mStyle = style;
  fill(*box);
  box->ApplyRummyType(dialogType);
  return box;
}

UiRummyDialogBox* UiRummyDialogBox::Show(const std::string& message, const std::string& header,
                                         RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style) {
  return Make(message, header, dialogType, style,
              [&](UiRummyDialogBox& box) { box.ShowDB(message, header, DialogBoxType::NONE); });
}

UiRummyDialogBox* UiRummyDialogBox::Show(const std::string& message, DialogBoxHeaderType headerType,
                                         RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style) {
  return Make(message, "", dialogType, style, [&](UiRummyDialogBox& box) {
    if (!box.ShowDB(message, headerType, DialogBoxType::NONE)) box.ShowDB(message, "", DialogBoxType::NONE);
  });
}

UiRummyDialogBox* UiRummyDialogBox::ShowKey(const std::string& messageKey, const std::string& headerKey,
                                            RummyDialogBoxType dialogType, Rummy::DialogBoxStyle style) {
  return Make(messageKey, headerKey, dialogType, style,
              [&](UiRummyDialogBox& box) { box.ShowDBKey(messageKey, headerKey, DialogBoxType::NONE); });
}

void UiRummyDialogBox::ApplyRummyType(RummyDialogBoxType type) {
  const bool confirm = type == RummyDialogBoxType::CONFIRM_CANCEL;
  ApplyType(confirm ? DialogBoxType::OK_CANCEL : DialogBoxType(int32_t(type)));
  if (UiItem* button = mBtnConfirm.Get()) button->SetVisibility(confirm);
}

void UiRummyDialogBox::StartTimer(const std::string& text, int32_t seconds, bool showText) {
  StopTask(mTimer);
  mTimer = StartTask(RunTimer(text, seconds, showText));
}

engine::Task UiRummyDialogBox::RunTimer(std::string text, int32_t seconds, bool showText) {
  if (VantrelGames::UiProgressBar* bar = mTimerBar.Get()) bar->SetProgress(1, 0, float(std::max(seconds, 0)));
  for (int32_t left = seconds; left > 0; --left) {
    ShowTimerText(text, left, showText);
    co_await engine::WaitSeconds(1);
  }
  ShowTimerText(text, 0, showText);
  if (OnTimerUp) OnTimerUp();
  Hide();
}

void UiRummyDialogBox::ShowTimerText(const std::string& text, int32_t secondsLeft, bool showText) {
  UiItem* label = mTxtTimer.Get();
  if (!label) return;
  label->SetText(showText ? VantrelGames::PlaceholderText::Format(text, {std::to_string(secondsLeft)}) : text);
}

void UiRummyDialogBox::SetBackButton(bool shown) {
  if (UiItem* back = _BackBtn.Get()) back->SetVisibility(shown);
}

void UiRummyDialogBox::Hide() {
  if (mIsHiding) return;
  mIsHiding = true;
  UiDialogBox::Hide();
}

void UiRummyDialogBox::OnConfirmClicked(UiItem* item) {
  if (!item || item != mBtnConfirm.Get()) return;
  if (OnOk) OnOk();
  if (_AutoHide) Hide();
}

void UiRummyDialogBox::OnCreate() {
  UiDialogBox::OnCreate();
  if (UiItem* confirm = mBtnConfirm.Get()) {
    const VantrelGames::CGClickEvent::Handler handler{this, &UiRummyDialogBox::OnConfirmClicked};
    confirm->_OnClick.Remove(handler);
    confirm->_OnClick.Add(handler);
  }
}

void UiRummyDialogBox::OnDestroy() {
  if (UiItem* confirm = mBtnConfirm.Get())
    confirm->_OnClick.Remove(VantrelGames::CGClickEvent::Handler{this, &UiRummyDialogBox::OnConfirmClicked});
  if (OnDestroyDialogBox && OnDestroyDialogBox.IsTargetAlive()) OnDestroyDialogBox(pID);
  UiDialogBox::OnDestroy();
}

}  // namespace PelorinGames::Rummy
