#pragma once
// The signal-driven on-screen keyboard, for text fields that should not use the device's own.
// A field that wants it is a `PGInputField` with a `UiPGInputFieldItem` on its node; selecting the
// field dispatches SigShowKeyboard, and the keyboard screen `PGKeyboard` (one per scene) shows the
// panel asked for and remembers the field (`mlastSelected`): every key (PGKeyboardKeys.h) types
// into that field. Showing again for another field moves the typing there, tells the old field
// (`OnFocusRemove`) and, 0.5 s later, checks whether the new field lies under the keys
// (`OnPGInputFieldOverlapped`, for screens that move it out of the way). Destroying the field being
// typed into hides the keyboard. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/PGKeyboardSignals.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"

namespace VantrelGames {

// A text field typed into by the on-screen keyboard (or, with UseDeviceKeyboard, by the device's).
class PGInputField : public engine::RichTextInputField {
public:
  PGInputField();

  std::shared_ptr<SigShowKeyboard> pSigShowKeyboard;  // handed over by the field's item
  std::shared_ptr<SigHideKeyboard> pSigHideKeyboard;
  KeyboardType mkeyboardType = KeyboardType::Standard;
  engine::TextAnchor mkeyboardpos = engine::TextAnchor::LowerCenter;
  bool UseDeviceKeyboard = false;
  engine::Event<> OnPGInputFieldOverlapped;
  engine::Event<> OnFocusRemove;

  // Raises OnPGInputFieldOverlapped when this field, still the one typed into, lies under the keys.
  void CheckifOverlap();
  // The overlap check, 0.5 s from now.
  void OnFocusthisField();
  void OnFocusRemoveFromthisField() { OnFocusRemove.Raise(); }

  void OnStart() override;
  void OnSelect() override;
  void OnDestroy() override;
};

// Wires a PGInputField on the same node to the keyboard's signals and sets its panel and alignment.
class UiPGInputFieldItem : public UiItem {
public:
  KeyboardType _keyboardType = KeyboardType::Standard;
  engine::TextAnchor _keyboardpos = engine::TextAnchor::LowerCenter;
  bool UseDeviceKeyboard = false;

  IOC::InjectSignal<SigHideKeyboard> mSigHideKeyboard{this};
  IOC::InjectSignal<SigShowKeyboard> mSigShowKeyboard{this};

  PGInputField* pPGInputField() const { return mPGInputField.Get(); }
  void OnStart() override;

private:
  engine::Handle<PGInputField> mPGInputField;
};

class PGKeyboard : public UiMenu {
public:
  // Panels by KeyboardType; each holds a grid of keys whose first child is the panel's key area.
  std::vector<engine::Handle<engine::GameObject>> mKeyboardPanel;

  IOC::InjectSignal<SigShowKeyboard> mSigShowKeyboard{this};
  IOC::InjectSignal<SigHideKeyboard> mSigHideKeyboard{this};
  IOC::InjectSignal<SigOnShowKeyboard> mSigOnShowKeyboard{this};

  static PGKeyboard* pInstance() { return sInstance.Get(); }
  // The field being typed into, or null.
  static PGInputField* mlastSelected() { return sLastSelected.Get(); }
  static bool _IsKeyboardOpen() { return sIsOpen; }
  // The key area of the shown panel (the first child of its grid), or null.
  static engine::RectTransform* KeyboardRect();

  void ShowKeyboard(engine::Handle<PGInputField> field, KeyboardType type, engine::TextAnchor anchor);
  void Hidekeyboard();
  void SetCurrentInputField(PGInputField* field);
  void HideAllKeyboard();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

private:
  static inline engine::Handle<PGKeyboard> sInstance;
  static inline engine::Handle<PGInputField> sLastSelected;
  static inline bool sIsOpen = false;
  engine::Handle<engine::GameObject> mActiveKeyboard;
};

}  // namespace VantrelGames
