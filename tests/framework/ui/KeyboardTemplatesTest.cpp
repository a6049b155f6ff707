// The shipped key-map keyboard: loaded from its bundle through the framework's bindings on the
// first press on a field, then typed into by clicking its keys as a player would, and drawn open.
#include <cstdlib>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/ContentFixture.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/UiAnimLibrary.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiToolkitContent.h"
#include "framework/ui/PGKeyboard.h"
#include "framework/ui/PGKeyboardKeys.h"
#include "framework/ui/VKeyboard.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using namespace VantrelGames;

// The framework's bindings with the keyboard signals the game's bindings add.
class BindingsWithKeyboard : public IOC::FrameworkBindings {
protected:
  // The base call keeps the framework's own bindings; leaving it out would leave the tests without
  // the signals it binds, and the bundle-loading signal is one they fetch later.
  void SetBindings() override {
    IOC::FrameworkBindings::SetBindings();
    BindSignal<SigShowKeyboard>();
    BindSignal<SigHideKeyboard>();
    BindSignal<SigOnShiftKeyPress>();
    BindSignal<SigOnNumKeyPress>();
    BindSignal<SigOnShowKeyboard>();
    BindSignal<SigOnSpecialKeyPress>();
    BindSignal<SigOnKeyPress>();
  }
};

class KeyboardTemplates : public contenttest::ContentFixture {
protected:
  KeyboardTemplates() {
    // The animation library, the shared UI state, the input and the screen are static and outlive
    // a fixture, so they are cleared here and again in the destructor. Content and bindings go in
    // before StartReady, which comes last so that the start finds them in place.
    RegisterUiToolkitContent();
    UI::Animations::UiAnimLibrary::Reset();
    UiBase::ResetShared();
    // The click points and field positions below are pixels of this resolution; changing it means
    // working them out again.
    engine::Screen::SetResolution(1280, 720);
    Input::Reset();
    E().CreateObject("FrameworkBindings")->AddComponent<BindingsWithKeyboard>();
    E().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    StartReady();
  }
  // The template source is taken out before the library is reset, so that the next fixture does
  // not inherit a source belonging to this one.
  ~KeyboardTemplates() override {
    UiBase::ResetShared();
    Input::Reset();
    engine::Screen::Reset();
    UI::Animations::UiAnimLibrary::SetTemplateSource(nullptr);
    UI::Animations::UiAnimLibrary::Reset();
  }

  // A form with one name field near the top of the screen.
  template <class Field = VInputField>
  Field* MakeForm() {
    // Builds the form by hand rather than from a bundle. The root needs both the canvas and the
    // raycaster, since a click reaches the field by a raycast at the mouse position.
    GameObject* root = GameObject::Create("Form");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1280, 720});
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    root->AddComponent<engine::Image>()->SetColor({0.93f, 0.95f, 0.97f, 1});
    GameObject* node = GameObject::Create("Name", root);
    auto* at = node->AddComponent<engine::RectTransform>();
    // With anchors and pivot at the bottom left corner, position and size read as plain pixels:
    // the field covers x 440 to 840 and y 560 to 620. The tests click (600, 590), which lies
    // inside it.
    at->SetAnchorMin({0, 0});
    at->SetAnchorMax({0, 0});
    at->SetPivot({0, 0});
    at->SetAnchoredPosition({440, 560});
    at->SetSizeDelta({400, 60});
    node->AddComponent<engine::Image>()->SetColor({1, 1, 1, 1});
    auto* field = node->AddComponent<Field>();
    GameObject* label = GameObject::Create("Text", node);
    auto* labelRect = label->AddComponent<engine::RectTransform>();
    labelRect->SetSizeDelta({380, 60});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(30);
    text->SetColor({0.1f, 0.1f, 0.1f, 1});
    field->SetTextComponent(text);
    // The field type picks the component that ties the field to its keyboard: VInputField gets the
    // one for VKeyboard, and another type, here PGInputField, gets the one for PGKeyboard. The
    // choice is made at compile time.
    if constexpr (std::is_same_v<Field, VInputField>)
      node->AddComponent<VKeyboardInputField>();
    else
      node->AddComponent<UiPGInputFieldItem>();
    // Gives the new components a frame before the test starts to click on them.
    Step();
    return field;
  }
  // Press and release fall in separate frames. In one frame the event system could not see the
  // button go down and come up again, so there would be no click.
  void ClickAt(Vector2 at) {
    Input::SetMousePosition(at);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  // Clicks the centre of the active key whose node is named `name` under `keyboard`.
  template <class KeyType = VKeyboardKey>
  void ClickKey(const std::string& name, GameObject* keyboard = nullptr) {
    // Without an argument the search runs under the current VKeyboard. The signal-driven keyboard
    // is not a VKeyboard, so its test passes its root object. A failed assertion here ends only
    // this helper and the test runs on.
    if (!keyboard && VKeyboard::instace()) keyboard = VKeyboard::instace()->gameObject();
    ASSERT_NE(keyboard, nullptr);
    // The first key of type KeyType with the right name wins, so both the type and the name have
    // to fit. Keys on a hidden page are not considered, which is why a page must be switched to
    // before its keys are clicked.
    for (KeyType* key : keyboard->GetComponentsInChildren<KeyType>())
      if (key->gameObject()->GetName() == name) {
        // Corners 0 and 2 are diagonal opposites, so their average is the middle whatever the size
        // of the key.
        const auto corners = engine::RectTransform::Of(key->gameObject())->GetWorldCorners();
        ClickAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        return;
      }
    // Reached only when the loop found no key. The failure is recorded and the test goes on, so a
    // later text comparison may fail as well.
    ADD_FAILURE() << "no key " << name;
  }
};

TEST_F(KeyboardTemplates, TheShippedKeyboardLoadsOnTheFirstPressAndTypesWhatIsClicked) {
  VInputField* field = MakeForm();
  // No keyboard exists before the press, so the one found afterwards was loaded because of it.
  EXPECT_EQ(VKeyboard::instace(), nullptr);
  ClickAt({600, 590});
  // The bundle arrives over several frames, so the test waits for the instance and then lets half
  // a second pass for the panel to come to rest at y 0.
  ASSERT_TRUE(RunUntil([] { return VKeyboard::instace() != nullptr; }));
  RunFor(0.5);
  VKeyboard* keyboard = VKeyboard::instace();
  EXPECT_TRUE(keyboard->isKeyboardVisible);
  EXPECT_EQ(keyboard->panel->anchoredPosition().y, 0);
  // The argument true counts inactive keys too, so the keys of pages not on show are part of the
  // 60.
  EXPECT_GE(keyboard->gameObject()->GetComponentsInChildren<VKeyboardKey>(true).size(), 60u);
  EXPECT_FALSE(mLogs.Contains("Unknown component"));
  // Caps lock makes the h a capital and is then spent, so i stays small: the four clicks give H, i
  // and a space.
  for (const char* key : {"⇪", "h", "i", "␣"}) ClickKey(key);
  EXPECT_EQ(field->text(), "Hi ") << "the capital turned caps lock off";
  // This key changes the page; only then is the digit 1 active and within reach of ClickKey.
  ClickKey("123");
  ClickKey("1");
  EXPECT_EQ(field->text(), "Hi 1");

  // The picture goes to the fixture's directory on each run. The environment variable names a
  // second place for it, for looking at the result by eye.
  engine::UiRenderer renderer;
  renderer.Render({0.2f, 0.2f, 0.25f, 1});
  EXPECT_TRUE(renderer.SavePng(mDir.Path() / "keyboard.png"));
  if (const char* keep = std::getenv("KEYBOARD_SCREENSHOT")) renderer.SavePng(keep);

  ClickKey("↵");
  RunFor(0.5);
  EXPECT_FALSE(keyboard->gameObject()->activeSelf()) << "Return on a single-line field hides the keyboard";
}

TEST_F(KeyboardTemplates, TheShippedSignalDrivenKeyboardTypesWhatIsClicked) {
  auto load = contenttest::Bound<SigLoadAssetFromBundle>();
  // The delegate writes to this local by reference, so the local has to outlive the load; the wait
  // below holds the test until the object has arrived.
  GameObject* made = nullptr;
  load->Dispatch("pgkeyboard/PfUiPGKeyboard", engine::Handle<GameObject>(), false, 0,
                 engine::Delegate<void(GameObject*)>::Bind(receiver, [&made](GameObject* g) { made = g; }));
  ASSERT_TRUE(RunUntil([&] { return made != nullptr; }));
  ASSERT_NE(PGKeyboard::pInstance(), nullptr);
  Step();
  // Unlike the other keyboard, this one is loaded ahead of the press and has to stay closed until
  // a field is clicked.
  EXPECT_FALSE(PGKeyboard::_IsKeyboardOpen());
  EXPECT_FALSE(mLogs.Contains("Unknown component"));
  PGInputField* field = MakeForm<PGInputField>();
  ClickAt({600, 590});
  ASSERT_TRUE(PGKeyboard::_IsKeyboardOpen());
  // No shift key is clicked here, yet the text below begins with a capital: this keyboard starts a
  // text in upper case by itself and drops back after one letter.
  for (const char* key : {"h", "i"}) {
    ClickKey<KeyBase>(key, made);
    Step();
  }
  ClickKey<KeyBase>("space", made);
  Step();
  EXPECT_EQ(field->text(), "Hi ");
  // The switch to digits is looked up as a NumKey and the digit itself as a KeyBase, since
  // ClickKey searches by component type before it compares names.
  ClickKey<NumKey>("NumKey", made);
  ClickKey<KeyBase>("7", made);
  Step();
  EXPECT_EQ(field->text(), "Hi 7");

  engine::UiRenderer renderer;
  renderer.Render({0.2f, 0.2f, 0.25f, 1});
  EXPECT_TRUE(renderer.SavePng(mDir.Path() / "pgkeyboard.png"));
  if (const char* keep = std::getenv("PGKEYBOARD_SCREENSHOT")) renderer.SavePng(keep);

  ClickKey<DoneKey>("Done", made);
  EXPECT_FALSE(PGKeyboard::_IsKeyboardOpen());
}

}  // namespace
