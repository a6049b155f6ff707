// The signal-driven on-screen keyboard, built as its template is and typed into by clicking its
// keys through the event system on the manual clock: capitals for the first key, shift and caps
// lock, the number and special-character panels, named and modifier-mark keys, moving between
// fields, the overlap check and hiding when the field goes.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ui/PGKeyboard.h"
#include "framework/ui/PGKeyboardKeys.h"
#include "framework/ui/UiBase.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using namespace VantrelGames;

// Registers the signals the keyboard, its keys and the fields talk through. The fixture creates it
// before any of them, so the bindings are there when they are built.
class KeyboardBindings : public IOC::BindingManager {
protected:
  void SetBindings() override {
    BindSignal<SigShowKeyboard>();
    BindSignal<SigHideKeyboard>();
    BindSignal<SigOnShiftKeyPress>();
    BindSignal<SigOnNumKeyPress>();
    BindSignal<SigOnShowKeyboard>();
    BindSignal<SigOnSpecialKeyPress>();
    BindSignal<SigOnKeyPress>();
  }
};

class PGKeyboardTest : public uitest::UiFixture {
protected:
  // The order counts: shared state is reset first, then come the bindings and the event system,
  // and the keyboard after them. A frame runs before a test body starts.
  PGKeyboardTest() {
    UiBase::ResetShared();
    GameObject::Create("Bindings")->AddComponent<KeyboardBindings>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    mScreen = RootCanvas("Screen", 0);
    BuildKeyboard();
    Step();
  }
  ~PGKeyboardTest() override { UiBase::ResetShared(); }

  // The letters panel: a row of keys along the bottom, in a 1280 x 300 key area.
  void BuildKeyboard() {
    engine::Canvas* canvas = RootCanvas("Keyboard", 10);
    keyboard = canvas->gameObject()->AddComponent<PGKeyboard>();
    // Three panels are made but the first alone gets keys. The order fixes the index:
    // mKeyboardPanel[0] is Standard, the one the tests type on.
    for (const char* name : {"Standard", "Num", "Alphabet"}) {
      engine::RectTransform* panel = Node(name, RectOf(canvas), {1280, 720});
      // This has to be the panel's first child, because the key area is fetched below with
      // GetChild(0).
      Placed("Keys", panel, {0, 0}, {1280, 300});
      // The grid whose keys line up as the field asks (its cells are not used here).
      Node("Grid", panel, {0, 0})->gameObject()->AddComponent<engine::GridLayoutGroup>();
      keyboard->mKeyboardPanel.emplace_back(panel->gameObject());
    }
    engine::RectTransform* keys = engine::RectTransform::Of(keyboard->mKeyboardPanel[0]->GetChild(0));
    // The three containers cover the same rectangle, so switching between them is a matter of
    // which one is active.
    letters = Placed("Letters", keys, {0, 0}, {1280, 300})->gameObject();
    numbers = Placed("Numbers", keys, {0, 0}, {1280, 300})->gameObject();
    special = Placed("Special", keys, {0, 0}, {1280, 300})->gameObject();
    auto* holder = keys->gameObject()->AddComponent<NumSpecialCharHolder>();
    holder->AlphabetContainer = letters;
    holder->NumContainer = numbers;
    holder->SpecialCharContainer = special;
    AddKey<Key>("h", letters, 0);
    AddKey<Key>("i", letters, 1);
    AddKey<MagicCharKey>("#", letters, 2);
    // Two characters on one key, to reach the branch that refuses a label longer than one
    // character.
    AddKey<MagicCharKey>("ab", letters, 3);
    // The key has no label, so its node name is what marks it as backspace. The rename comes after
    // AddKey, which names a node without a label Key.
    AddKey<SpecialKey>("", letters, 4)->gameObject()->SetName("backspace");
    AddKey<Key>("7", numbers, 5);
    // Shift, number and Done hang on the key area itself and not on a container, so they stay
    // usable whichever set of characters is shown.
    shift = AddKey<ShiftKey>("", keys->gameObject(), 8);
    shift->mText = Placed("Label", RectOf(shift), {0, 0}, {60, 60})->gameObject()->AddComponent<engine::Text>();
    shift->mImage = Placed("Arrow", RectOf(shift), {0, 0}, {60, 60})->gameObject()->AddComponent<engine::Image>();
    // A separate sprite for each state lets a test tell by pointer which one the arrow shows.
    for (auto& sprite : shift->mShiftSprites) sprite = std::make_shared<engine::Sprite>();
    num = AddKey<NumKey>("123", keys->gameObject(), 9);
    AddKey<DoneKey>("Done", keys->gameObject(), 10);
  }

  // A 60 x 60 key at place `slot` of the bottom row, with its label.
  template <class K>
  K* AddKey(const std::string& label, GameObject* parent, int slot) {
    // Slots are 70 apart with 60-wide keys, leaving a gap of 10. Slot 8 spans 570 to 630 across
    // and 20 to 80 up, and KeyAt(8) gives its centre, 600, 50.
    engine::RectTransform* rect = Placed(label.empty() ? "Key" : label, engine::RectTransform::Of(parent),
                                         {10 + 70 * float(slot), 20}, {60, 60});
    rect->gameObject()->AddComponent<engine::Image>();
    rect->gameObject()->AddComponent<engine::Button>();
    if (!label.empty()) Placed("Text", rect, {0, 0}, {60, 60})->gameObject()->AddComponent<engine::Text>()->SetText(label);
    // The key component goes on last, when the image, button and label it works with are already
    // on the node.
    return rect->gameObject()->AddComponent<K>();
  }
  static Vector2 KeyAt(int slot) { return {40 + 70 * float(slot), 50}; }

  // A field is 300 by 40 from its lower-left corner, so one placed at 100, 600 is clicked at its
  // centre, 250, 620. The closing frame lets the new field settle before a test uses it.
  PGInputField* AddField(const std::string& name, Vector2 at) {
    engine::RectTransform* rect = Placed(name, RectOf(mScreen), at, {300, 40});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* field = rect->gameObject()->AddComponent<PGInputField>();
    field->SetTextComponent(Placed("Text", rect, {0, 0}, {300, 40})->gameObject()->AddComponent<engine::Text>());
    rect->gameObject()->AddComponent<UiPGInputFieldItem>();
    Step();
    return field;
  }

  // Press and release need a frame each to be noticed, so the button is down for the hold time
  // plus one frame. That hold is what separates a tap from a long press.
  void Click(Vector2 at, double hold = 1.0 / 30.0) {
    Input::SetMousePosition(at);
    Input::PressMouseButton(0);
    Step();
    RunFor(hold);
    Input::ReleaseMouseButton(0);
    Step();
  }
  // A key press, and the frame in which the other keys hear of it (0.01 s later).
  void Press(int slot) {
    Click(KeyAt(slot));
    Step();
  }
  // Both the shared flag and the node's active state must agree, so a mismatch between them counts
  // as closed.
  bool Open() const { return PGKeyboard::_IsKeyboardOpen() && keyboard->gameObject()->activeSelf(); }

  engine::Canvas* mScreen = nullptr;
  PGKeyboard* keyboard = nullptr;
  ShiftKey* shift = nullptr;
  NumKey* num = nullptr;
  GameObject *letters = nullptr, *numbers = nullptr, *special = nullptr;
};

TEST_F(PGKeyboardTest, TheFirstLetterIsACapitalAndShiftLastsOneKey) {
  PGInputField* field = AddField("Name", {100, 600});
  EXPECT_FALSE(Open()) << "hidden until a field is selected";
  Click({250, 620});
  ASSERT_TRUE(Open());
  EXPECT_EQ(PGKeyboard::mlastSelected(), field);
  EXPECT_TRUE(field->shouldHideMobileInput);
  EXPECT_EQ(keyboard->mKeyboardPanel[0]->GetComponentInChildren<engine::GridLayoutGroup>()->childAlignment(),
            engine::TextAnchor::LowerCenter);
  // The first key uses up the single shift: h is typed as H, and the i that follows stays small.
  Press(0);
  Press(1);
  EXPECT_EQ(field->text(), "Hi");
  EXPECT_EQ(letters->GetComponentsInChildren<Key>()[1]->GetText(), "i") << "labels follow shift";
  Press(4);
  EXPECT_EQ(field->text(), "H") << "the node named backspace deletes";
  EXPECT_TRUE(mLogs.Contains("KeyDown  (8) fn"));
  Press(2);
  EXPECT_EQ(field->text(), "H#") << "a modifier mark types itself";
  // The key is pressed but the text must not change; the log line tells that it was refused and
  // not missed.
  Press(3);
  EXPECT_EQ(field->text(), "H#");
  EXPECT_TRUE(mLogs.Contains("Ignoring spurious multi-character key value: ab"));
}

TEST_F(PGKeyboardTest, ShiftCyclesAndALongPressGivesCapsLock) {
  PGInputField* field = AddField("Name", {100, 600});
  Click({250, 620});
  // A tap moves the count 0, 1, 2 and back to 0. From the starting 1, the taps give 2, 0, 1; the
  // hold then gives 2, the hold in caps lock gives 0, a tap 1 and the last hold 2.
  struct Case {
    double hold;
    int count;  // after the press: 0 off, 1 once, 2 caps lock
  } steps[] = {{0.05, 2}, {0.05, 0}, {0.05, 1}, {0.6, 2}, {0.6, 0} /* held in caps lock: a tap */, {0.05, 1}, {0.6, 2}};
  EXPECT_EQ(shift->mclickcount, 1) << "a fresh keyboard shifts once";
  for (const Case& s : steps) {
    Click(KeyAt(8), s.hold);
    EXPECT_EQ(shift->mclickcount, s.count) << "held " << s.hold;
  }
  // A tap from 1 would also end at 2, so this log line is what shows that the hold was recognised.
  EXPECT_TRUE(mLogs.Contains("long press detected"));
  Press(0);
  Press(1);
  EXPECT_EQ(field->text(), "HI") << "caps lock stays on";
  // The sprite index equals the click count, so 2 is the caps lock picture.
  EXPECT_EQ(shift->mImage->sprite(), shift->mShiftSprites[2]);
}

TEST_F(PGKeyboardTest, TheNumberPanelSwitchesTheShiftKeyToSpecialCharacters) {
  AddField("Name", {100, 600});
  Click({250, 620});
  EXPECT_EQ(num->GetText(), "123");
  Click(KeyAt(9));
  // The label names where the next press leads, not what is shown: ABC while the numbers are up.
  EXPECT_EQ(num->GetText(), "ABC");
  EXPECT_FALSE(letters->activeSelf());
  EXPECT_TRUE(numbers->activeSelf());
  EXPECT_TRUE(shift->mText->gameObject()->activeSelf());
  EXPECT_FALSE(shift->mImage->gameObject()->activeSelf());
  EXPECT_EQ(shift->mText->text(), "#!.");
  // With the numbers up, the shift key swaps numbers and special characters instead of changing
  // case. Its label again names the other set.
  Click(KeyAt(8));
  EXPECT_EQ(shift->mText->text(), "123");
  EXPECT_TRUE(special->activeSelf());
  EXPECT_FALSE(numbers->activeSelf());
  Click(KeyAt(8));
  EXPECT_EQ(shift->mText->text(), "#!.");
  EXPECT_TRUE(numbers->activeSelf());
  // Leaving the numbers also gives the shift key its arrow back in place of the text.
  Click(KeyAt(9));
  EXPECT_TRUE(letters->activeSelf());
  EXPECT_FALSE(shift->mText->gameObject()->activeSelf());
}

TEST_F(PGKeyboardTest, MovingBetweenFieldsAndTheOverlapCheck) {
  PGInputField* top = AddField("Top", {100, 600});
  PGInputField* low = AddField("Low", {300, 100});  // meets the key area
  int removed = 0, topOverlapped = 0, lowOverlapped = 0;
  // The counters are locals captured by reference, and each handler is bound to the field it
  // listens to.
  top->OnFocusRemove.Add(engine::Event<>::Handler::Bind(top, [&removed] { ++removed; }));
  top->OnPGInputFieldOverlapped.Add(engine::Event<>::Handler::Bind(top, [&topOverlapped] { ++topOverlapped; }));
  low->OnPGInputFieldOverlapped.Add(engine::Event<>::Handler::Bind(low, [&lowOverlapped] { ++lowOverlapped; }));

  Click({250, 620});
  // A full second takes the overlap check past its delay. This field starts at 600, well above the
  // 300-high key area, so it reports nothing.
  RunFor(1);
  EXPECT_EQ(topOverlapped, 0);
  EXPECT_TRUE(mLogs.Contains("check overlapping"));
  // Typing a letter brings the shift count from 1 to 0; without it, the return to 1 after the move
  // would prove nothing.
  Press(0);
  EXPECT_EQ(shift->mclickcount, 0);
  Click({450, 120});
  EXPECT_EQ(PGKeyboard::mlastSelected(), low);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(shift->mclickcount, 1) << "showing again resets the keys";
  EXPECT_EQ(lowOverlapped, 0) << "the check waits half a second";
  RunFor(0.5);
  EXPECT_EQ(lowOverlapped, 1);
  Press(0);
  // Both fields hold a capital H: the shift was renewed for the second field, and the key went to
  // the selected field alone.
  EXPECT_EQ(low->text(), "H");
  EXPECT_EQ(top->text(), "H");

  Click(KeyAt(10));
  EXPECT_FALSE(Open()) << "Done hides the keyboard";
  EXPECT_EQ(PGKeyboard::mlastSelected(), nullptr);
  // The counter listens to the top field, which lost focus on the move, so closing the keyboard
  // from the low field does not raise it again.
  EXPECT_EQ(removed, 1);
}

TEST_F(PGKeyboardTest, DestroyingTheFieldHidesTheKeyboard) {
  PGInputField* field = AddField("Name", {100, 600});
  Click({250, 620});
  ASSERT_TRUE(Open());
  // The field goes within this call, and the checks come before any frame, so the keyboard has to
  // close and forget the field straight away.
  E().DestroyImmediate(field->gameObject());
  EXPECT_FALSE(Open());
  EXPECT_EQ(PGKeyboard::mlastSelected(), nullptr);
  Step();
}

TEST_F(PGKeyboardTest, TheDeviceKeyboardLeavesTypingToTheWindow) {
  PGInputField* field = AddField("Device", {100, 600});
  // Set before the click, since selecting the field is what decides whether the on-screen keyboard
  // opens.
  field->UseDeviceKeyboard = true;
  Click({250, 620});
  EXPECT_FALSE(Open());
  EXPECT_FALSE(field->shouldHideMobileInput);
  Input::TypeText("ok");
  Step();
  // The text arrives as typed, in small letters: the first-letter capital belongs to the on-screen
  // keys.
  EXPECT_EQ(field->text(), "ok");
}

}  // namespace
