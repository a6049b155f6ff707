#pragma once
// The keys of the signal-driven keyboard (PGKeyboard.h). Every key is a widget; a press types
// into the keyboard's current field (`PGKeyboard::mlastSelected`) through one key event, as if the
// key had been typed, then tells the other keys (SigOnKeyPress, 0.01 s later). The typing runs on
// every press, also while the global click block holds the widget's own click step back.
//   Key                  types its label's character (upper case while shift or caps lock is on)
//   MagicCharKey         the same for characters that mark modifiers in key descriptions
//   SpecialKey           the key named by its node's name ("backspace", "return", …)
//   ShiftKey             off → once → caps lock → off; held 0.5 s: caps lock; on the number
//                        panel it switches the special characters ("#!." / "123")
//   NumKey               letters ↔ numbers ("123" / "ABC")
//   NumSpecialCharHolder shows the key set of the current panel
//   DoneKey              hides the keyboard
// A freshly shown keyboard starts with a capital (shift once). Main thread only.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyEvent.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/PGKeyboardSignals.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

class KeyBase : public UiItem {
public:
  KeyBase();

  bool capitalized = true;
  IOC::InjectSignal<SigOnShiftKeyPress> mSigOnShiftKeyPress{this};
  IOC::InjectSignal<SigOnShowKeyboard> mSigOnShowKeyboard{this};
  IOC::InjectSignal<SigOnKeyPress> mSigOnKeyPress{this};

  virtual void ToggleShiftEvent(bool shiftOn) { capitalized = shiftOn; }
  virtual void Reset() { capitalized = true; }

  void OnClicked() override;
  void OnStart() override;
  void OnDestroy() override;

protected:
  // What a press does after the common steps.
  virtual void Type() {}
  // The current field processes the event and shows its text again; nothing without a field.
  static void Send(const engine::KeyEvent& e);
};

class Key : public KeyBase {
public:
  std::string mChildText;

  void ToggleShiftEvent(bool shiftOn) override;
  void Reset() override;
  void OnStart() override;

protected:
  void Type() override;
  void Relabel();
};

class MagicCharKey : public KeyBase {
public:
  std::string mChildText;

  void OnStart() override;

protected:
  void Type() override;
};

class SpecialKey : public KeyBase {
protected:
  void Type() override;
};

class ShiftKey : public UiItem {
public:
  static constexpr float longPressTime = 0.5f;

  bool mIsNumOn = false;
  bool mIsSpecialCharOn = false;
  int32_t mclickcount = 1;  // 0 off, 1 shift for one key, 2 caps lock
  float mHoldbuttonTime = 0;
  std::array<std::shared_ptr<engine::Sprite>, 3> mShiftSprites;
  engine::Handle<engine::Text> mText;
  engine::Handle<engine::Image> mImage;

  IOC::InjectSignal<SigOnShiftKeyPress> mSigOnShiftKeyPress{this};
  IOC::InjectSignal<SigOnShowKeyboard> mSigOnShowKeyboard{this};
  IOC::InjectSignal<SigOnSpecialKeyPress> mSigOnSpecialKeyPress{this};
  IOC::InjectSignal<SigOnNumKeyPress> mSigOnNumKeyPress{this};
  IOC::InjectSignal<SigOnKeyPress> mSigOnKeyPress{this};

  void Reset();
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnStart() override;
  void OnDestroy() override;

private:
  void OnNumKey(bool on);
  void OnAnyKey();
  void KeyClick();
  void Refresh();
};

class NumKey : public UiItem {
public:
  bool isNumOn = false;
  IOC::InjectSignal<SigOnNumKeyPress> mSigOnNumKeyPress{this};
  IOC::InjectSignal<SigOnShowKeyboard> mSigOnShowKeyboard{this};

  void Press();
  void OnStart() override;
  void OnDestroy() override;

private:
  void NumbersOff();
  void Refresh();
};

class NumSpecialCharHolder : public UiItem {
public:
  engine::Handle<engine::GameObject> AlphabetContainer;
  engine::Handle<engine::GameObject> NumContainer;
  engine::Handle<engine::GameObject> SpecialCharContainer;  // optional
  IOC::InjectSignal<SigOnNumKeyPress> mSigOnNumKeyPress{this};
  IOC::InjectSignal<SigOnShowKeyboard> mSigOnShowKeyboard{this};
  IOC::InjectSignal<SigOnSpecialKeyPress> mSigOnSpecialKeyPress{this};

  void OnStart() override;
  void OnDestroy() override;

private:
  void NumbersOff() { Numbers(false); }
  void Numbers(bool on);
  void Special(bool on);
};

class DoneKey : public UiItem {
public:
  IOC::InjectSignal<SigHideKeyboard> mSigHideKeyboard{this};
  void OnClicked() override;
};

}  // namespace VantrelGames
