/*
 * Joins text fields to one on-screen keyboard by signals. A selected field that does not use the
 * device keyboard asks for a panel by type; ShowKeyboard swaps the panels and makes the field the
 * last selected one, which in turn starts its delayed overlap check. Hiding turns the panel off
 * and leaves no field selected. The item beside a field hands it the signals in its OnStart, and
 * until they are set the field asks for nothing.
 */
#include "framework/ui/PGKeyboard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/VDebug.h"
#include "framework/ui/RectTransformExtensions.h"

namespace VantrelGames {

PGInputField::PGInputField() {
  // The name must match the one given to Invoke in OnFocusthisField.
  RegisterOperation("CheckifOverlap", std::function<void()>([this] { CheckifOverlap(); }));
}

void PGInputField::OnStart() {
  engine::RichTextInputField::OnStart();
  if (const auto* item = gameObject()->GetComponent<UiPGInputFieldItem>()) {
    mkeyboardType = item->_keyboardType;
    mkeyboardpos = item->_keyboardpos;
    UseDeviceKeyboard = item->UseDeviceKeyboard;
  }
}

void PGInputField::OnSelect() {
  engine::RichTextInputField::OnSelect();
  if (UseDeviceKeyboard) {
    // The typing comes from the window's text input.
    shouldHideMobileInput = false;
    return;
  }
  shouldHideMobileInput = true;
  // Selecting the field that already has the open keyboard sends nothing; another field sends, so
  // that the keyboard passes to it.
  if ((!PGKeyboard::_IsKeyboardOpen() || PGKeyboard::mlastSelected() != this) && pSigShowKeyboard)
    pSigShowKeyboard->Dispatch(engine::Handle<PGInputField>(this), mkeyboardType, mkeyboardpos);
}

void PGInputField::OnDestroy() {
  // Another field may be using the keyboard by now, so only the last selected one closes it.
  if (PGKeyboard::mlastSelected() == this && pSigHideKeyboard) pSigHideKeyboard->Dispatch();
  engine::RichTextInputField::OnDestroy();
}

void PGInputField::OnFocusthisField() { Invoke("CheckifOverlap", 0.5); }

void PGInputField::CheckifOverlap() {
  // The check runs half a second after the focus came, and by then another field may have taken it
  // or the keyboard may have closed.
  if (PGKeyboard::mlastSelected() != this) return;
  engine::Log::Info("check overlapping");
  const engine::RectTransform* keys = PGKeyboard::KeyboardRect();
  const auto* own = engine::RectTransform::Of(gameObject());
  if (keys && own && RectTransformExtensions::Overlaps(own, keys)) OnPGInputFieldOverlapped.Raise();
}

void UiPGInputFieldItem::OnStart() {
  UiItem::OnStart();
  mPGInputField = gameObject()->GetComponent<PGInputField>();
  if (PGInputField* field = mPGInputField.Get()) {
    field->pSigShowKeyboard = mSigShowKeyboard.Shared();
    field->pSigHideKeyboard = mSigHideKeyboard.Shared();
  } else {
    VDebug::LogError("UiPGInputFieldItem on " + gameObject()->GetName() + " has no PGInputField beside it", Mask::UI);
  }
}

engine::RectTransform* PGKeyboard::KeyboardRect() {
  const PGKeyboard* keyboard = pInstance();
  const engine::GameObject* panel = keyboard ? keyboard->mActiveKeyboard.Get() : nullptr;
  if (!panel || panel->ChildCount() == 0) return nullptr;
  return engine::RectTransform::Of(panel->GetChild(0));
}

void PGKeyboard::OnCreate() {
  UiMenu::OnCreate();
  sInstance = this;
}

void PGKeyboard::OnStart() {
  UiMenu::OnStart();
  HideAllKeyboard();
  if (mSigShowKeyboard) mSigShowKeyboard->AddListener(SigShowKeyboard::Listener(this, &PGKeyboard::ShowKeyboard, "ShowKeyboard"));
  if (mSigHideKeyboard) mSigHideKeyboard->AddListener(SigHideKeyboard::Listener(this, &PGKeyboard::Hidekeyboard, "Hidekeyboard"));
  Hide();
}

void PGKeyboard::OnDestroy() {
  if (mSigShowKeyboard)
    mSigShowKeyboard->RemoveListener(SigShowKeyboard::Listener(this, &PGKeyboard::ShowKeyboard, "ShowKeyboard"));
  if (mSigHideKeyboard)
    mSigHideKeyboard->RemoveListener(SigHideKeyboard::Listener(this, &PGKeyboard::Hidekeyboard, "Hidekeyboard"));
  UiMenu::OnDestroy();
}

void PGKeyboard::HideAllKeyboard() {
  for (const auto& panel : mKeyboardPanel)
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
  sIsOpen = false;
  mActiveKeyboard = nullptr;
}

void PGKeyboard::ShowKeyboard(engine::Handle<PGInputField> field, KeyboardType type, engine::TextAnchor anchor) {
  // A type past the list gives no panel, and a negative one would turn into a huge index that
  // fails the same test; the call then ends before the shown panel is touched.
  const auto index = size_t(type);
  engine::GameObject* panel = index < mKeyboardPanel.size() ? mKeyboardPanel[index].Get() : nullptr;
  if (!panel) {
    VDebug::LogError("PGKeyboard has no panel " + std::to_string(int(type)), Mask::UI);
    return;
  }
  Show();
  // Must come before the lines below, as it clears sIsOpen and mActiveKeyboard, which are then set
  // for the new panel.
  HideAllKeyboard();
  panel->SetActive(true);
  if (auto* grid = panel->GetComponentInChildren<engine::LayoutGroup>(true)) grid->SetChildAlignment(anchor);
  if (mSigOnShowKeyboard) mSigOnShowKeyboard->Dispatch();
  sIsOpen = true;
  mActiveKeyboard = panel;
  SetCurrentInputField(field.Get());
}

void PGKeyboard::SetCurrentInputField(PGInputField* field) {
  PGInputField* last = sLastSelected.Get();
  if (!field) {
    if (last) last->OnFocusRemoveFromthisField();
    sLastSelected = nullptr;
    return;
  }
  // The field already selected gets no focus calls and no new overlap check.
  if (field == last) return;
  if (last) last->OnFocusRemoveFromthisField();
  sLastSelected = field;
  field->OnFocusthisField();
}

void PGKeyboard::Hidekeyboard() {
  // Clearing the last selected field also silences an overlap check still waiting for it.
  SetCurrentInputField(nullptr);
  if (engine::GameObject* panel = mActiveKeyboard.Get()) panel->SetActive(false);
  sIsOpen = false;
  mActiveKeyboard = nullptr;
  Hide();
}

}  // namespace VantrelGames
