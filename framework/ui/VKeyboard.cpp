/*
 * Turns presses on an on-screen keyboard into key events for a bound text field, and slides the
 * keyboard in and out. A click on a key raises an event on the keyboard, which broadcasts the
 * key's map to the listening keys and then types into the field. The bound field is shared state:
 * showing the keyboard sets it, hiding clears it, and without one a press types nothing. Keys and
 * fields find the keyboard through the static instance that its creation fills in.
 */
#include "framework/ui/VKeyboard.h"

#include "engine/core/Application.h"
#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/KeyEvent.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Utf8.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

using engine::KeyCode;

void VKeyboard::OnCreate() { sInstance = this; }

void VKeyboard::OnEnable() {
  keyPressedEvent.Add(engine::Event<VKeyboardKey*>::Handler(this, &VKeyboard::OnKeyPressed, "OnKeyPressed"));
}

// Clear drops every handler of the event, not just the keyboard's own; OnEnable adds that one
// back.
void VKeyboard::OnDisable() { keyPressedEvent.Clear(); }

void VKeyboard::OnKeyPressed(VKeyboardKey* key) {
  if (!key) return;
  const KeyMap map = key->keyMap;
  // Read before the broadcasts, because a caps lock broadcast flips the key's own flag.
  const bool capital = key->capsLock;
  broadcastKeyPressedEvent.Raise(map);
  // Must come before the closing caps lock broadcast: with caps lock on, pressing "a" types "A"
  // here, and only then are the keys flipped back to small letters.
  if (vKeyboardInputField) ConvertKeyboardEventToText(key);
  if (map.keyCode == KeyCode::Numlock) {
    // The second section is chosen only if it exists and is hidden; if it is showing, or the panel
    // has fewer than two children, section 0 is chosen.
    const engine::GameObject* second = panel && panel->gameObject()->ChildCount() > 1 ? panel->gameObject()->GetChild(1) : nullptr;
    ToggleKeyboardSections(second && !second->activeSelf() ? 1 : 0);
  }
  // Typing a capital turns caps lock off on every key.
  if (capital && map.keyCode != KeyCode::CapsLock) broadcastKeyPressedEvent.Raise(KeyMap{KeyCode::CapsLock, {}});
}

void VKeyboard::ToggleKeyboardSections(int32_t sectionIndex) {
  engine::GameObject* node = panel ? panel->gameObject() : nullptr;
  if (!node) return;
  // Exactly one child stays active; an index outside the children would hide them all.
  for (size_t k = 0; k < node->ChildCount(); ++k) node->GetChild(k)->SetActive(int32_t(k) == sectionIndex);
}

void VKeyboard::ConvertKeyboardEventToText(VKeyboardKey* key) {
  VKeyboardInputField* bound = vKeyboardInputField.Get();
  VInputField* field = bound ? bound->currentInputField.Get() : nullptr;
  if (!key || !field) return;
  const KeyCode code = key->keyMap.keyCode;
  engine::KeyEvent e;
  // Numlock and caps lock carry no text: their event stays as constructed, but the field is still
  // activated again below.
  if (code != KeyCode::Numlock && code != KeyCode::CapsLock) {
    e.type = engine::KeyEvent::Type::KeyDown;
    e.keyCode = code;
    if (code == KeyCode::Return) {
      e.functionKey = true;
      e.character = U'\n';
    } else if (code == KeyCode::Backspace) {
      e.functionKey = true;
    } else {
      const std::string typed = key->capsLock ? engine::AsciiText::ToUpper(key->keyMap.keyCharacter)
                                              : engine::AsciiText::ToLower(key->keyMap.keyCharacter);
      // Counts code points, not bytes: "é" takes two bytes in UTF-8 but is one point and passes,
      // while an empty string or "ab" is logged and nothing reaches the field.
      const std::u32string points = engine::Utf8::Decode(typed);
      if (points.size() != 1) {
        VDebug::LogError("VKeyboardKey " + key->gameObject()->GetName() + " has no single character: \"" + typed + "\"",
                         Mask::UI);
        return;
      }
      e.character = points[0];
    }
  }
  field->ProcessEvent(e);
  field->ActivateInputField();
  // Hiding comes last because it releases the field's selection and drops the binding, so the
  // field has handled the Return by then.
  if (code == KeyCode::Return && field->lineType != engine::InputField::LineType::MultiLineNewline) HideKeyboard();
}

void VKeyboard::KillSlides() {
  // A hide still sliding must neither finish nor deactivate the keyboard afterwards.
  mFade.Kill();
  mSlide.Kill();
}

void VKeyboard::ShowKeyboard(VKeyboardInputField* field) {
  VKeyboardInputField* previous = vKeyboardInputField.Get();
  // When the keyboard moves to another field, the old one gives up its selection and caret;
  // pressing the same field again leaves them alone.
  if (previous && previous != field)
    if (VInputField* old = previous->currentInputField.Get()) {
      old->ReleaseSelection();
      old->HideCaret();
    }
  vKeyboardInputField = field;
  KillSlides();
  gameObject()->SetActive(true);
  // Taken before the flag is set below. HideKeyboard clears the flag as its slide starts, so a
  // keyboard shown again in mid-slide counts as not visible.
  const bool wasVisible = isKeyboardVisible;
  StartTask(Layout(wasVisible));
  isKeyboardVisible = true;
}

engine::Task VKeyboard::Layout(bool wasVisible) {
  // The wait lets the panel's width be read at the end of the frame; a portrait screen outside the
  // editor, or a keyboard already up, goes straight on.
  if (!wasVisible && (engine::Screen::orientation() != engine::ScreenOrientation::Portrait || engine::Application::IsEditor()))
    co_await engine::EndOfFrame();
  engine::RectTransform* rect = panel.Get();
  if (!rect) co_return;
  // For a panel 800 wide, the right-hand layout sets the left offset to 400 and the left-hand one
  // sets the right offset to -400; other orientations keep their offsets.
  const float halfWidth = rect->rect().width / 2;
  if (keyboardOrientation == KeyboardOrientation::LandscapeRight)
    rect->SetOffsetMin({halfWidth, rect->offsetMin().y});
  else if (keyboardOrientation == KeyboardOrientation::LandscapeLeft)
    rect->SetOffsetMax({-halfWidth, rect->offsetMax().y});
  // Needed again after the wait: two shows in one frame start two of these tasks, and the later
  // one must drop the earlier one's tweens before making its own.
  KillSlides();
  if (engine::CanvasGroup* group = canvasGroup.Get())
    mFade = engine::Tween::Fade(engine::Delegate<float()>::Bind(group, [group] { return group->alpha(); }),
                                engine::Delegate<void(float)>::Bind(group, [group](float a) { group->SetAlpha(a); }), 1,
                                animationTime)
                .SetEase(engine::Ease::Linear);
  // Starts from the current height, so a show that interrupts a hide carries on from there without
  // a jump.
  mSlide = engine::Tween::To(engine::Delegate<float()>::Bind(rect, [rect] { return rect->anchoredPosition().y; }),
                             engine::Delegate<void(float)>::Bind(
                                 rect, [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }),
                             0, animationTime)
               .SetEase(engine::Ease::InOutSine);
}

void VKeyboard::HideKeyboard() {
  if (VKeyboardInputField* bound = vKeyboardInputField.Get())
    if (VInputField* field = bound->currentInputField.Get()) {
      field->ReleaseSelection();
      field->HideCaret();
    }
  isKeyboardVisible = false;
  KillSlides();
  if (engine::CanvasGroup* group = canvasGroup.Get())
    mFade = engine::Tween::Fade(engine::Delegate<float()>::Bind(group, [group] { return group->alpha(); }),
                                engine::Delegate<void(float)>::Bind(group, [group](float a) { group->SetAlpha(a); }), 0,
                                animationTime)
                .SetEase(engine::Ease::Linear);
  // Unbound before the slide ends, so keys pressed while the keyboard is leaving type nothing.
  vKeyboardInputField = nullptr;
  engine::RectTransform* rect = panel.Get();
  // With no panel there is no slide whose end could deactivate the keyboard, so it happens at
  // once.
  if (!rect) {
    gameObject()->SetActive(false);
    return;
  }
  // The target is one panel height below the resting position of 0: a panel 300 high ends at -300.
  mSlide = engine::Tween::To(engine::Delegate<float()>::Bind(rect, [rect] { return rect->anchoredPosition().y; }),
                             engine::Delegate<void(float)>::Bind(
                                 rect, [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }),
                             -rect->rect().height, animationTime)
               .SetEase(engine::Ease::InOutSine)
               .OnComplete(engine::Delegate<void()>::Bind(this, [this, rect] {
                 // Undoes a half-width layout once the slide is over, so the next Layout measures
                 // the full width again.
                 rect->SetOffsetMin({0, rect->offsetMin().y});
                 rect->SetOffsetMax({0, rect->offsetMax().y});
                 gameObject()->SetActive(false);
               }));
}

void VKeyboardKey::OnEnable() {
  if (engine::Button* button = keyButton.Get())
    button->onClick.Add(engine::Event<>::Handler(this, &VKeyboardKey::OnKeyPressed, "OnKeyPressed"));
  // Falls back to the keyboard above the key in the hierarchy when no instance is registered yet.
  mKeyboard = VKeyboard::instace() ? VKeyboard::instace() : gameObject()->GetComponentInParent<VKeyboard>();
  if (VKeyboard* keyboard = mKeyboard.Get())
    keyboard->broadcastKeyPressedEvent.Add(
        engine::Event<const KeyMap&>::Handler(this, &VKeyboardKey::OnBroadcastKeyMap, "OnBroadcastKeyMap"));
}

void VKeyboardKey::OnDisable() {
  if (engine::Button* button = keyButton.Get())
    button->onClick.Remove(engine::Event<>::Handler(this, &VKeyboardKey::OnKeyPressed, "OnKeyPressed"));
  // Unsubscribes from the keyboard remembered in OnEnable, which need not be the current instance.
  if (VKeyboard* keyboard = mKeyboard.Get())
    keyboard->broadcastKeyPressedEvent.Remove(
        engine::Event<const KeyMap&>::Handler(this, &VKeyboardKey::OnBroadcastKeyMap, "OnBroadcastKeyMap"));
  mKeyboard = nullptr;
}

void VKeyboardKey::OnKeyPressed() {
  if (VKeyboard* keyboard = VKeyboard::instace()) keyboard->keyPressedEvent.Raise(this);
}

void VKeyboardKey::OnBroadcastKeyMap(const KeyMap& map) {
  // The broadcast carries no on or off state; it flips the key's flag, so two in a row leave it as
  // it was.
  if (map.keyCode == KeyCode::CapsLock) capsLock = !capsLock;
  UpdateKey();
}

void VKeyboardKey::UpdateKey() {
  if (engine::Text* label = keyText.Get()) {
    // Only the label changes case; the key map keeps its character, and typing works out the case
    // again from the flag.
    label->SetText(capsLock ? engine::AsciiText::ToUpper(keyMap.keyCharacter) : engine::AsciiText::ToLower(keyMap.keyCharacter));
  } else if (engine::GameObject* marker = keyObject.Get()) {
    marker->SetActive(capsLock);
  }
}

void VKeyboardInputField::OnCreate() {
  BaseBehaviour::OnCreate();
  SetupInputField();
}

void VKeyboardInputField::SetupInputField() {
  // A field assigned beforehand is kept; otherwise the one on the same object is used.
  if (!currentInputField) currentInputField = gameObject()->GetComponent<VInputField>();
  VInputField* field = currentInputField.Get();
  if (!field) {
    VDebug::LogError("VKeyboardInputField on " + gameObject()->GetName() + " has no VInputField", Mask::UI);
    return;
  }
  // Typed markup shows as markup; the text handed on stays exactly as typed.
  field->richText = true;
  field->shouldHideMobileInput = true;
  field->onFocusSelectAll = false;
  field->restoreOriginalTextOnEscape = false;
  field->readOnly = false;
}

void VKeyboardInputField::OnPointerDown(engine::PointerEventData&) {
  if (VKeyboard* keyboard = VKeyboard::instace()) {
    keyboard->ShowKeyboard(this);
    return;
  }
  if (keyboardLoadInitiated || !mSigLoadAssetFromBundle) return;
  // Set before the dispatch, so further presses on this field while the load runs do not request
  // it again.
  keyboardLoadInitiated = true;
  mSigLoadAssetFromBundle->Dispatch(assetBundlePath, engine::Handle<engine::GameObject>(), false, 0,
                                    engine::Delegate<void(engine::GameObject*)>(
                                        this, &VKeyboardInputField::OnKeyboardLoaded, "OnKeyboardLoaded"));
}

void VKeyboardInputField::OnKeyboardLoaded(engine::GameObject* loaded) {
  // A failed load and a loaded object without a keyboard in it end in the same error.
  VKeyboard* keyboard = loaded ? loaded->GetComponentInChildren<VKeyboard>(true) : nullptr;
  if (!keyboard) {
    VDebug::LogError("The keyboard at " + assetBundlePath + " did not load", Mask::UI);
    return;
  }
  // Completes the press that started the load, binding the field that asked for it.
  keyboard->ShowKeyboard(this);
}

void VKeyboardInputField::OnDisable() {
  if (VKeyboard* keyboard = VKeyboard::instace()) keyboard->HideKeyboard();
}

void VKeyboardFocusController::OnPointerDown(engine::PointerEventData&) {
  // With the flag off, or before a keyboard exists, the press has no effect here.
  if (hideKeyboard)
    if (VKeyboard* keyboard = VKeyboard::instace()) keyboard->HideKeyboard();
}

}  // namespace VantrelGames
