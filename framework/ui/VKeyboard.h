#pragma once
// The key-map on-screen keyboard, independent of the signal-driven one (PGKeyboard.h). Each key
// carries its entry of the key map (key code and character); a press raises `keyPressedEvent` on
// the keyboard, which types the key into the bound field (`VKeyboardInputField`) as one key event
// and broadcasts the key's map to every key, so that caps lock relabels them all (typing a capital
// turns caps lock off everywhere). Numlock (300) switches the key sections (the panel's children);
// Return hides the keyboard for single-line and submit fields. The keyboard is a content template
// loaded on the first press on such a field ("vkeyboard/VKeybaord"; a failed load is not tried
// again), slides up from the bottom with a linear fade and, for landscape-left or -right layouts,
// takes only the left or right half. Showing it during the hide slide stops the hide. Text fields
// that use it carry a `VKeyboardInputField` next to a `VInputField`. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"

namespace VantrelGames {

// The keys of one language (carried for the template; the keyboard reads the keys' own maps).
struct VKeyboardMap {
  struct KeyMap {
    engine::KeyCode keyCode = engine::KeyCode::None;
    std::string keyCharacter;  // one character for character keys
  };
  std::string languageCode;
  std::vector<KeyMap> keyMap;
};
using KeyMap = VKeyboardMap::KeyMap;

enum class KeyboardOrientation : int32_t { Auto = 0, Portrait = 1, Landscape = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// The input field typed into by the key-map keyboard; `ID` names it for its screen.
class VInputField : public engine::RichTextInputField {
public:
  std::string _ID;
  const std::string& ID() const { return _ID; }
  void UpdateID(const std::string& id) { _ID = id; }
};

class VKeyboardInputField;
class VKeyboardKey;

class VKeyboard : public engine::Component {
public:
  // The keyboard once loaded, or null.
  static VKeyboard* instace() { return sInstance.Get(); }

  bool isKeyboardVisible = false;
  float animationTime = 0.25f;
  engine::Handle<engine::RectTransform> panel;  // child 0: the letters, child 1: the second section
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<VKeyboardInputField> vKeyboardInputField;
  VKeyboardMap keyboardMap;
  KeyboardOrientation keyboardOrientation = KeyboardOrientation::Auto;
  engine::Event<const KeyMap&> broadcastKeyPressedEvent;
  engine::Event<VKeyboardKey*> keyPressedEvent;

  void ShowKeyboard(VKeyboardInputField* field);
  void HideKeyboard();
  void OnKeyPressed(VKeyboardKey* vKeyboardKey);
  void ConvertKeyboardEventToText(VKeyboardKey* vKeyboardKey);
  void ToggleKeyboardSections(int32_t sectionIndex);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Task Layout(bool wasVisible);
  void KillSlides();
  static inline engine::Handle<VKeyboard> sInstance;
  engine::Tween mFade, mSlide;
};

class VKeyboardKey : public engine::Component {
public:
  KeyMap keyMap;
  engine::Handle<engine::Text> keyText;             // optional
  engine::Handle<engine::GameObject> keyObject;     // shown during caps lock when there is no label
  bool capsLock = false;
  engine::Handle<engine::Button> keyButton;
  int32_t keyMapIndex = 0;

  void OnKeyPressed();
  void OnBroadcastKeyMap(const KeyMap& map);
  void UpdateKey();

  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Handle<VKeyboard> mKeyboard;  // the one listened to
};

// Binds its field to the keyboard on a press, loading the keyboard the first time.
class VKeyboardInputField : public BaseBehaviour, public engine::IPointerDownHandler {
public:
  std::string assetBundlePath = "vkeyboard/VKeybaord";
  engine::Handle<VInputField> currentInputField;
  IOC::InjectSignal<SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  bool keyboardLoadInitiated = false;

  void SetupInputField();
  void OnPointerDown(engine::PointerEventData& e) override;

  void OnCreate() override;
  void OnDisable() override;

private:
  void OnKeyboardLoaded(engine::GameObject* loaded);
};

// On the background around text fields: a press there hides the keyboard.
class VKeyboardFocusController : public engine::Component, public engine::IPointerDownHandler {
public:
  bool hideKeyboard = true;
  void OnPointerDown(engine::PointerEventData& e) override;
};

}  // namespace VantrelGames
