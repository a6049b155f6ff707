#include "framework/ui/PGKeyboardKeys.h"

#include <functional>

#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Utf8.h"
#include "framework/ui/PGKeyboard.h"

namespace VantrelGames {

using engine::AsciiText::ToLower;
using engine::AsciiText::ToUpper;

KeyBase::KeyBase() {
  RegisterOperation("SendKeyPress", std::function<void()>([this] {
                      if (mSigOnKeyPress) mSigOnKeyPress->Dispatch();
                    }));
}

void KeyBase::OnStart() {
  UiItem::OnStart();
  Reset();
  if (mSigOnShowKeyboard) mSigOnShowKeyboard->AddListener(SigOnShowKeyboard::Listener(this, &KeyBase::Reset, "Reset"));
  if (mSigOnShiftKeyPress)
    mSigOnShiftKeyPress->AddListener(SigOnShiftKeyPress::Listener(this, &KeyBase::ToggleShiftEvent, "ToggleShiftEvent"));
}

void KeyBase::OnDestroy() {
  if (mSigOnShowKeyboard) mSigOnShowKeyboard->RemoveListener(SigOnShowKeyboard::Listener(this, &KeyBase::Reset, "Reset"));
  if (mSigOnShiftKeyPress)
    mSigOnShiftKeyPress->RemoveListener(SigOnShiftKeyPress::Listener(this, &KeyBase::ToggleShiftEvent, "ToggleShiftEvent"));
  UiItem::OnDestroy();
}

void KeyBase::OnClicked() {
  UiItem::OnClicked();
  // The press took the selection: the field edits on, the caret at the end of its text.
  if (PGInputField* field = PGKeyboard::mlastSelected()) {
    field->ActivateInputField();
    field->MoveTextEnd(false);
  }
  Invoke("SendKeyPress", 0.01);
  Type();
}

void KeyBase::Send(const engine::KeyEvent& e) {
  if (PGInputField* field = PGKeyboard::mlastSelected()) field->ProcessEvent(e);
}

void Key::OnStart() {
  mChildText = _TextItem ? _TextItem->text() : std::string();
  KeyBase::OnStart();
}

void Key::Relabel() {
  if (!_TextItem) return;
  mChildText = _TextItem->text();
  _TextItem->SetText(capitalized ? ToUpper(mChildText) : ToLower(mChildText));
}

void Key::Reset() {
  KeyBase::Reset();
  Relabel();
}

void Key::ToggleShiftEvent(bool shiftOn) {
  KeyBase::ToggleShiftEvent(shiftOn);
  Relabel();
}

void Key::Type() { Send(engine::KeyEvent::FromDescription(capitalized ? ToUpper(mChildText) : ToLower(mChildText))); }

void MagicCharKey::OnStart() {
  mChildText = _TextItem ? _TextItem->text() : std::string();
  KeyBase::OnStart();
}

void MagicCharKey::Type() {
  if (mChildText == "&" || mChildText == "^" || mChildText == "%" || mChildText == "#") {
    // These mark modifiers in key descriptions: the key of a plain letter, carrying the character.
    engine::KeyEvent e = engine::KeyEvent::FromDescription("a");
    e.keyCode = engine::KeyCode(int(mChildText[0]));
    e.character = char32_t(mChildText[0]);
    Send(e);
    return;
  }
  if (engine::Utf8::Decode(mChildText).size() != 1) {
    engine::Log::Error("Ignoring spurious multi-character key value: " + mChildText);
    return;
  }
  Send(engine::KeyEvent::FromDescription(capitalized ? ToUpper(mChildText) : ToLower(mChildText)));
}

void SpecialKey::Type() {
  const engine::KeyEvent e = engine::KeyEvent::FromDescription(gameObject()->GetName());
  engine::Log::Info(e.ToString());
  Send(e);
}

void ShiftKey::OnStart() {
  UiItem::OnStart();
  Reset();
  if (mSigOnShowKeyboard) mSigOnShowKeyboard->AddListener(SigOnShowKeyboard::Listener(this, &ShiftKey::Reset, "Reset"));
  if (mSigOnNumKeyPress) mSigOnNumKeyPress->AddListener(SigOnNumKeyPress::Listener(this, &ShiftKey::OnNumKey, "OnNumKey"));
  if (mSigOnKeyPress) mSigOnKeyPress->AddListener(SigOnKeyPress::Listener(this, &ShiftKey::OnAnyKey, "OnAnyKey"));
}

void ShiftKey::OnDestroy() {
  if (mSigOnShowKeyboard) mSigOnShowKeyboard->RemoveListener(SigOnShowKeyboard::Listener(this, &ShiftKey::Reset, "Reset"));
  if (mSigOnNumKeyPress)
    mSigOnNumKeyPress->RemoveListener(SigOnNumKeyPress::Listener(this, &ShiftKey::OnNumKey, "OnNumKey"));
  if (mSigOnKeyPress) mSigOnKeyPress->RemoveListener(SigOnKeyPress::Listener(this, &ShiftKey::OnAnyKey, "OnAnyKey"));
  UiItem::OnDestroy();
}

void ShiftKey::Reset() {
  mIsNumOn = false;
  mIsSpecialCharOn = false;
  mclickcount = 1;
  Refresh();
}

void ShiftKey::OnNumKey(bool on) {
  mIsNumOn = on;
  Refresh();
}

void ShiftKey::OnPointerDown(engine::PointerEventData& e) {
  UiItem::OnPointerDown(e);
  mHoldbuttonTime = float(engine::Time::unscaledTime());
  engine::Log::Info("OnPointerDown");
}

void ShiftKey::OnPointerUp(engine::PointerEventData& e) {
  UiItem::OnPointerUp(e);
  engine::Log::Info("OnPointerUp");
  const float held = float(engine::Time::unscaledTime()) - mHoldbuttonTime;
  mHoldbuttonTime = 0;
  if (held >= longPressTime && mclickcount != 2) {
    mclickcount = 2;
    engine::Log::Info("long press detected");
  } else {
    engine::Log::Info("click");
    mclickcount = mclickcount == 2 ? 0 : mclickcount + 1;
  }
  KeyClick();
}

void ShiftKey::KeyClick() {
  if (mIsNumOn) {
    mIsSpecialCharOn = !mIsSpecialCharOn;
    if (mSigOnSpecialKeyPress) mSigOnSpecialKeyPress->Dispatch(mIsSpecialCharOn);
  } else if (mSigOnShiftKeyPress) {
    mSigOnShiftKeyPress->Dispatch(mclickcount != 0);
  }
  Refresh();
}

void ShiftKey::OnAnyKey() {
  if (mclickcount != 1 || mIsNumOn) return;
  mclickcount = 0;
  KeyClick();
}

void ShiftKey::Refresh() {
  if (engine::Text* label = mText.Get()) {
    label->gameObject()->SetActive(mIsNumOn);
    if (mIsNumOn) label->SetText(mIsSpecialCharOn ? "123" : "#!.");
  }
  if (engine::Image* picture = mImage.Get()) {
    picture->gameObject()->SetActive(!mIsNumOn);
    if (!mIsNumOn) picture->SetSprite(mShiftSprites[size_t(mclickcount)]);
  }
}

void NumKey::OnStart() {
  UiItem::OnStart();
  NumbersOff();
  if (mSigOnShowKeyboard) mSigOnShowKeyboard->AddListener(SigOnShowKeyboard::Listener(this, &NumKey::NumbersOff, "NumbersOff"));
  if (engine::Button* button = _Button.Get()) button->onClick.Add(engine::Event<>::Handler(this, &NumKey::Press, "Press"));
}

void NumKey::OnDestroy() {
  if (mSigOnShowKeyboard)
    mSigOnShowKeyboard->RemoveListener(SigOnShowKeyboard::Listener(this, &NumKey::NumbersOff, "NumbersOff"));
  if (engine::Button* button = _Button.Get()) button->onClick.Remove(engine::Event<>::Handler(this, &NumKey::Press, "Press"));
  UiItem::OnDestroy();
}

void NumKey::NumbersOff() {
  isNumOn = false;
  Refresh();
}

void NumKey::Press() {
  isNumOn = !isNumOn;
  if (mSigOnNumKeyPress) mSigOnNumKeyPress->Dispatch(isNumOn);
  Refresh();
}

void NumKey::Refresh() { SetText(isNumOn ? "ABC" : "123"); }

void NumSpecialCharHolder::OnStart() {
  UiItem::OnStart();
  Numbers(false);
  if (mSigOnShowKeyboard)
    mSigOnShowKeyboard->AddListener(SigOnShowKeyboard::Listener(this, &NumSpecialCharHolder::NumbersOff, "NumbersOff"));
  if (mSigOnNumKeyPress)
    mSigOnNumKeyPress->AddListener(SigOnNumKeyPress::Listener(this, &NumSpecialCharHolder::Numbers, "Numbers"));
  if (mSigOnSpecialKeyPress)
    mSigOnSpecialKeyPress->AddListener(SigOnSpecialKeyPress::Listener(this, &NumSpecialCharHolder::Special, "Special"));
}

void NumSpecialCharHolder::OnDestroy() {
  if (mSigOnShowKeyboard)
    mSigOnShowKeyboard->RemoveListener(SigOnShowKeyboard::Listener(this, &NumSpecialCharHolder::NumbersOff, "NumbersOff"));
  if (mSigOnNumKeyPress)
    mSigOnNumKeyPress->RemoveListener(SigOnNumKeyPress::Listener(this, &NumSpecialCharHolder::Numbers, "Numbers"));
  if (mSigOnSpecialKeyPress)
    mSigOnSpecialKeyPress->RemoveListener(SigOnSpecialKeyPress::Listener(this, &NumSpecialCharHolder::Special, "Special"));
  UiItem::OnDestroy();
}

void NumSpecialCharHolder::Numbers(bool on) {
  if (engine::GameObject* letters = AlphabetContainer.Get()) letters->SetActive(!on);
  if (engine::GameObject* numbers = NumContainer.Get()) numbers->SetActive(on);
  if (engine::GameObject* special = SpecialCharContainer.Get()) special->SetActive(false);
}

void NumSpecialCharHolder::Special(bool on) {
  engine::GameObject* special = SpecialCharContainer.Get();
  if (!special) return;
  if (engine::GameObject* letters = AlphabetContainer.Get()) letters->SetActive(false);
  if (engine::GameObject* numbers = NumContainer.Get()) numbers->SetActive(!on);
  special->SetActive(on);
}

void DoneKey::OnClicked() {
  UiItem::OnClicked();
  if (mSigHideKeyboard) mSigHideKeyboard->Dispatch();
}

}  // namespace VantrelGames
