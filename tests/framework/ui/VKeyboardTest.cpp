// The key-map keyboard, built as its template is and typed into by clicking its keys through the
// event system on the manual clock: caps lock kept in step on every key, Return by line type, the
// sections, the landscape halves, moving between fields, showing during the hide slide, and the
// first load of the keyboard (which is not tried again after a failure).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ui/VKeyboard.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using namespace VantrelGames;
using LineType = engine::InputField::LineType;

// Plays the user's part against the keyboard: a click on a field opens it, clicks at key slots
// type, and stepped time carries the slides. MakeKeyboard builds the hidden panel with its two
// sections, and AddField places the fields that can summon it. Click turns a position into a mouse
// press and release, which Press and Open build on, while Labels and Shown read the state back.
// The last test makes no keyboard up front but answers the load signal itself, and so needs the
// binding declared here.
class LoadBindings : public IOC::BindingManager {
protected:
  // Puts the signal into the bindings map, where the first-load test finds it by type with at(),
  // which throws if the entry is absent.
  void SetBindings() override { BindSignal<SigLoadAssetFromBundle>(); }
};

class VKeyboardTest : public uitest::UiFixture {
protected:
  VKeyboardTest() {
    bindings = GameObject::Create("Bindings")->AddComponent<LoadBindings>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    mScreen = RootCanvas("Screen", 0);
    // Gives the new components a frame before a test starts clicking.
    Step();
  }

  // The keyboard: a 300-high panel along the bottom, the letters in section 0, digits in 1.
  VKeyboard* MakeKeyboard() {
    engine::Canvas* canvas = RootCanvas("VKeybaord", 10);
    GameObject* root = canvas->gameObject();
    root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    engine::RectTransform* panel = Node("Panel", RectOf(canvas), {0, 300});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 0});
    panel->SetPivot({0.5f, 0});
    // With the pivot on its lower edge and a height of 300, the panel spans -300 to 0, just below
    // the screen. Sliding to 0 brings it fully into view.
    panel->SetAnchoredPosition({0, -300});
    letters = Placed("Letters", panel, {0, 0}, {1280, 300})->gameObject();
    digits = Placed("Digits", panel, {0, 0}, {1280, 300})->gameObject();
    digits->SetActive(false);
    auto* keyboard = root->AddComponent<VKeyboard>();
    keyboard->panel = panel;
    keyboard->canvasGroup = root->GetComponent<engine::CanvasGroup>();
    // The waits in the tests are chosen against this: 0.5 seconds outlasts a slide, 0.1 lands in
    // the middle of one.
    keyboard->animationTime = 0.3f;
    AddKey(letters, 0, KeyCode::A, "a");
    AddKey(letters, 1, KeyCode::CapsLock, "");
    AddKey(letters, 2, KeyCode::Return, "");
    AddKey(letters, 3, KeyCode::Backspace, "");
    AddKey(letters, 4, KeyCode::Numlock, "");
    AddKey(letters, 5, KeyCode::B, "b");
    AddKey(digits, 0, KeyCode::Alpha1, "1");
    // Shares slot 4 with the switch key in the letters, so the same click position goes there and
    // back.
    AddKey(digits, 4, KeyCode::Numlock, "");
    // Left inactive, as a hidden keyboard is, so showing it has to activate the object too.
    root->SetActive(false);
    return keyboard;
  }
  // Builds one key 60 wide at a pitch of 70. A key with an empty character gets no text component,
  // which is how Labels tells the letter keys from the control keys.
  VKeyboardKey* AddKey(GameObject* section, int slot, KeyCode code, const std::string& character) {
    engine::RectTransform* rect = Placed(character.empty() ? "Key" : character, engine::RectTransform::Of(section),
                                         {10 + 70 * float(slot), 20}, {60, 60});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* key = rect->gameObject()->AddComponent<VKeyboardKey>();
    key->keyButton = rect->gameObject()->AddComponent<engine::Button>();
    key->keyMap = {code, character};
    if (!character.empty()) {
      key->keyText = Placed("Text", rect, {0, 0}, {60, 60})->gameObject()->AddComponent<engine::Text>();
      key->keyText->SetText(character);
    }
    return key;
  }
  // The centre of a slot: 10 + 30 across and 20 + 30 up. Slot 5 spans 360 to 420, so its click
  // goes to x 390.
  static Vector2 KeyAt(int slot) { return {40 + 70 * float(slot), 50}; }

  // Fields are 300 by 40 with `at` as the lower-left corner, so one placed at (100, 600) is
  // clicked at its centre, (250, 620).
  VInputField* AddField(const std::string& name, Vector2 at, LineType lineType = LineType::SingleLine) {
    engine::RectTransform* rect = Placed(name, RectOf(mScreen), at, {300, 40});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* field = rect->gameObject()->AddComponent<VInputField>();
    field->lineType = lineType;
    field->SetTextComponent(Placed("Text", rect, {0, 0}, {300, 40})->gameObject()->AddComponent<engine::Text>());
    rect->gameObject()->AddComponent<VKeyboardInputField>();
    return field;
  }

  // Press and release each get their own frame, so the event system sees the button go down and
  // then up.
  void Click(Vector2 at) {
    Input::SetMousePosition(at);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  void Press(int slot) { Click(KeyAt(slot)); }
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    // Passing true takes inactive children in as well, so the labels can be read whichever section
    // is showing.
    for (auto* key : letters->GetComponentsInChildren<VKeyboardKey>(true))
      if (key->keyText) out.push_back(key->keyText->text());
    return out;
  }
  // Opens the keyboard for the field at `at` and waits for the slide.
  void Open(Vector2 at) {
    Click(at);
    RunFor(0.5);
  }
  // The position and alpha are compared exactly, so a slide that stops merely close to its end
  // does not count as shown.
  bool Shown(const VKeyboard* k) const {
    return k->isKeyboardVisible && k->gameObject()->activeSelf() && k->panel->anchoredPosition().y == 0 &&
           k->canvasGroup->alpha() == 1;
  }

  LoadBindings* bindings = nullptr;
  engine::Canvas* mScreen = nullptr;
  GameObject *letters = nullptr, *digits = nullptr;
};

TEST_F(VKeyboardTest, ATypedCapitalTurnsCapsLockOffOnEveryKey) {
  VKeyboard* keyboard = MakeKeyboard();
  VInputField* field = AddField("Name", {100, 600});
  Open({250, 620});
  ASSERT_TRUE(Shown(keyboard));
  EXPECT_EQ(keyboard->vKeyboardInputField->currentInputField.Get(), field);
  EXPECT_TRUE(field->richText);
  Press(0);
  Press(1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "B"})) << "caps lock relabels every key";
  // Slot 5 types "B" while caps lock is on, and that capital switches it off, so the next press of
  // slot 0 gives a small "a".
  Press(5);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"a", "b"})) << "a typed capital turns it off";
  Press(0);
  EXPECT_EQ(field->text(), "aBa");
  Press(1);
  Press(1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"a", "b"})) << "caps lock pressed twice flips once each";
  // Backspace takes the last letter off "aBa".
  Press(3);
  EXPECT_EQ(field->text(), "aB");
  field->SetText("<b>x</b>");
  EXPECT_EQ(field->text(), "<b>x</b>") << "markup stays as typed in the text handed on";
}

TEST_F(VKeyboardTest, ReturnHidesOnlyForSingleLineAndSubmitFields) {
  struct Case {
    LineType lineType;
    bool hides;
    const char* text;
  } cases[] = {{LineType::SingleLine, true, "a"}, {LineType::MultiLineSubmit, true, "a"},
               {LineType::MultiLineNewline, false, "a\n"}};
  VKeyboard* keyboard = MakeKeyboard();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.lineType));
    VInputField* field = AddField("Field" + std::to_string(n), {100, 600 - 50 * float(n)}, c.lineType);
    // The index goes up only here, after the field was placed with the old value, so both lines
    // use the same row. Rows are 50 apart and fields 40 high, so they don't overlap.
    Open({250, 620 - 50 * float(n++)});
    ASSERT_TRUE(Shown(keyboard));
    Press(0);
    Press(2);
    // Long enough for a hide slide to finish and the object to be switched off.
    RunFor(0.5);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(keyboard->isKeyboardVisible, !c.hides);
    EXPECT_EQ(keyboard->gameObject()->activeSelf(), !c.hides);
    if (c.hides) {
      EXPECT_EQ(keyboard->vKeyboardInputField.Get(), nullptr);
      EXPECT_EQ(keyboard->panel->anchoredPosition().y, -300);
      EXPECT_FALSE(field->caretVisible());
    }
  }
}

TEST_F(VKeyboardTest, NumlockSwitchesTheSections) {
  VKeyboard* keyboard = MakeKeyboard();
  VInputField* field = AddField("Name", {100, 600});
  Open({250, 620});
  Press(4);
  EXPECT_FALSE(letters->activeSelf());
  EXPECT_TRUE(digits->activeSelf());
  // The same position now holds the digit key, because the letters at that spot are inactive.
  Press(0);
  EXPECT_EQ(field->text(), "1");
  Press(4);
  EXPECT_TRUE(letters->activeSelf());
  EXPECT_FALSE(digits->activeSelf());
  EXPECT_TRUE(keyboard->isKeyboardVisible);
}

// The canvas is 1280 wide, so half is 640. A left offset of 640 leaves the panel on 640 to 1280,
// and a right offset of -640 leaves it on 0 to 640. Hiding must bring both offsets back to 0.
TEST_F(VKeyboardTest, LandscapeHalvesAndFullWidthAfterHiding) {
  struct Case {
    KeyboardOrientation orientation;
    float left, right;  // offsets while shown
  } cases[] = {{KeyboardOrientation::LandscapeRight, 640, 0},
               {KeyboardOrientation::LandscapeLeft, 0, -640},
               {KeyboardOrientation::Auto, 0, 0}};
  VKeyboard* keyboard = MakeKeyboard();
  AddField("Name", {100, 600});
  auto* background = Placed("Background", RectOf(mScreen), {600, 500}, {400, 100})->gameObject();
  background->AddComponent<engine::Image>();
  background->AddComponent<VKeyboardFocusController>();
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.orientation));
    keyboard->keyboardOrientation = c.orientation;
    Open({250, 620});
    EXPECT_EQ(keyboard->panel->offsetMin().x, c.left);
    EXPECT_EQ(keyboard->panel->offsetMax().x, c.right);
    // The centre of the background, clear of the field, so the click reaches the focus controller.
    Click({800, 550});
    RunFor(0.5);
    EXPECT_FALSE(keyboard->gameObject()->activeSelf()) << "the focus controller hides it";
    EXPECT_EQ(keyboard->panel->offsetMin().x, 0);
    EXPECT_EQ(keyboard->panel->offsetMax().x, 0);
  }
}

TEST_F(VKeyboardTest, ShowingDuringTheHideSlideEndsShown) {
  VKeyboard* keyboard = MakeKeyboard();
  VInputField* field = AddField("Name", {100, 600});
  Open({250, 620});
  keyboard->HideKeyboard();
  // A third of the way through the 0.3 second slide, so the object is still active when the field
  // is clicked again.
  RunFor(0.1);
  ASSERT_TRUE(keyboard->gameObject()->activeSelf());
  Open({250, 620});
  // Runs well past the end of the interrupted slide: if its ending still took effect, it would
  // switch the keyboard off here.
  RunFor(1);
  EXPECT_TRUE(Shown(keyboard));
  EXPECT_EQ(keyboard->vKeyboardInputField->currentInputField.Get(), field);
}

TEST_F(VKeyboardTest, ASecondFieldTakesTheBindingAndTheFirstLosesItsCaret) {
  VKeyboard* keyboard = MakeKeyboard();
  VInputField* first = AddField("First", {100, 600});
  VInputField* second = AddField("Second", {100, 500});
  // Stops the blinking, so the caret checks don't depend on where in a blink they fall.
  first->caretBlinkRate = 0;
  Open({250, 620});
  Press(0);
  // Selects the typed letter so that the two ends differ; finding them equal later shows that the
  // selection was dropped.
  first->SetSelection(0, 1);
  EXPECT_TRUE(first->caretVisible());
  Open({250, 520});
  EXPECT_EQ(keyboard->vKeyboardInputField->currentInputField.Get(), second);
  EXPECT_EQ(first->selectionAnchorPosition(), first->selectionFocusPosition());
  EXPECT_FALSE(first->caretVisible());
  Press(5);
  EXPECT_EQ(second->text(), "b");
  EXPECT_EQ(first->text(), "a");
  // Destroys the field the keyboard is bound to while it is still showing.
  E().DestroyImmediate(second->gameObject());
  RunFor(0.5);
  EXPECT_FALSE(keyboard->gameObject()->activeSelf()) << "a field that goes hides the keyboard";
}

TEST_F(VKeyboardTest, TheFirstPressLoadsTheKeyboardOnceAndAFailureIsNotRetried) {
  auto load = std::static_pointer_cast<SigLoadAssetFromBundle>(bindings->_Bindings()->at(typeid(SigLoadAssetFromBundle)));
  std::vector<std::string> asked;
  bool fail = true;
  // The listener captures local variables by reference and reads `fail` at each request, so
  // changing the flag below changes the next answer.
  load->AddListener(SigLoadAssetFromBundle::Listener::Bind(
      bindings, [&](std::string path, engine::Handle<GameObject> parent, bool cursor, int32_t id,
                    engine::Delegate<void(GameObject*)> done) {
        asked.push_back(path);
        EXPECT_FALSE(parent);
        EXPECT_FALSE(cursor);
        EXPECT_EQ(id, 0);
        // Answers within the signal call itself: null stands for a failed load, otherwise the root
        // of a new, still inactive keyboard is handed over.
        done(fail ? nullptr : MakeKeyboard()->gameObject());
      }));
  auto* background = Placed("Background", RectOf(mScreen), {600, 500}, {400, 100})->gameObject();
  background->AddComponent<engine::Image>();
  background->AddComponent<VKeyboardFocusController>();
  Click({800, 550});
  EXPECT_EQ(VKeyboard::instace(), nullptr) << "the focus controller does nothing without a keyboard";

  AddField("Failing", {100, 600});
  Open({250, 620});
  // A second click on the same field after the failure; the single entry in `asked` shows that it
  // sent no new request.
  Open({250, 620});
  EXPECT_EQ(asked, (std::vector<std::string>{"vkeyboard/VKeybaord"}));
  EXPECT_TRUE(mLogs.Contains("did not load"));

  fail = false;
  // A different field does ask again, which brings the count to two: the earlier failure does not
  // stop other fields from loading the keyboard.
  VInputField* field = AddField("Loading", {100, 500});
  Open({250, 520});
  ASSERT_NE(VKeyboard::instace(), nullptr);
  EXPECT_TRUE(Shown(VKeyboard::instace()));
  Press(0);
  EXPECT_EQ(field->text(), "a");
  Open({250, 520});
  EXPECT_EQ(asked.size(), 2u) << "a loaded keyboard is shown, not loaded again";
}

}  // namespace
