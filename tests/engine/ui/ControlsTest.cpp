// Controls driven through the event system with injected pointer and key input.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;

// Fixture with one event system, one root canvas and helpers that inject input and run frames.
// Canvas coordinates serve as mouse positions too, so a control placed at x 100 with width 200 is
// hit from 100 to 300.
class Controls : public uitest::UiFixture {
protected:
  Controls() {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    mCanvas = RootCanvas("Canvas");
  }
  // The Image goes on before the control, giving the node a graphic for the pointer to hit. `at`
  // is the lower-left corner: {100, 100} with {200, 80} covers 100 to 300 across and 100 to 180
  // up.
  template <class T>
  T* Control(const std::string& name, Vector2 at, Vector2 size) {
    GameObject* go = Placed(name, RectOf(mCanvas), at, size)->gameObject();
    go->AddComponent<engine::Image>();
    return go->AddComponent<T>();
  }
  // Press and release get a frame each, so the event system sees the button go down and then up.
  // The pointer stays at `at` afterwards.
  void Click(Vector2 at) {
    Input::SetMousePosition(at);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  // Presses at `from` and moves to `to` in frames; releases unless told to hold.
  void Drag(Vector2 from, Vector2 to, int steps = 4, bool release = true) {
    Input::SetMousePosition(from);
    Input::PressMouseButton(0);
    Step();
    // Moves in equal parts and ends on `to`, as i / steps is 1 in the last round. From x 161 to
    // 400 the four frames see 220.75, 280.5, 340.25 and 400.
    for (int i = 1; i <= steps; ++i) {
      Input::SetMousePosition(from + (to - from) * (float(i) / float(steps)));
      Step();
    }
    if (!release) return;
    Input::ReleaseMouseButton(0);
    Step();
  }
  void Key(KeyCode key) {
    Input::PressKey(key);
    Step();
    // No step follows, so the next frame that runs is the one to see the release.
    Input::ReleaseKey(key);
  }
  void Type(const std::string& text) {
    Input::TypeText(text);
    Step();
  }
  engine::Canvas* mCanvas;
};

TEST_F(Controls, ButtonClicksOnlyWhileInteractableAndTintsItsStates) {
  auto* button = Control<engine::Button>("Button", {100, 100}, {200, 80});
  int clicks = 0;
  button->onClick.Add(engine::Delegate<void()>::Bind(button, [&clicks] { ++clicks; }));
  Click({150, 130});
  EXPECT_EQ(clicks, 1);

  const auto* image = button->GetComponent<engine::Image>();
  Input::SetMousePosition({150, 130});
  Input::PressMouseButton(0);
  Step();
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
  Input::ReleaseMouseButton(0);
  Step();
  // The press also selected the button; although the pointer is still over it, the selected colour
  // is the one shown.
  EXPECT_EQ(image->tint(), button->colors.selectedColor);

  button->SetInteractable(false);
  EXPECT_EQ(image->tint(), button->colors.disabledColor);
  Click({150, 130});
  button->SetInteractable(true);
  mCanvas->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
  Click({150, 130});
  // The two are Click's and the hand-made press and release. The disabled button and the
  // non-interactable canvas group each swallow one click.
  EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, TogglesInAGroupAreExclusive) {
  auto* group = mCanvas->gameObject()->AddComponent<engine::ToggleGroup>();
  auto* a = Control<engine::Toggle>("A", {0, 0}, {50, 50});
  auto* b = Control<engine::Toggle>("B", {100, 0}, {50, 50});
  auto* check = Placed("Check", RectOf(b), {}, {10, 10})->gameObject()->AddComponent<engine::Image>();
  b->SetGraphic(check);
  std::vector<std::string> changes;
  for (auto* t : {a, b})
    t->onValueChanged.Add(engine::Delegate<void(bool)>::Bind(t, [t, &changes](bool on) {
      changes.push_back(t->gameObject()->GetName() + (on ? " on" : " off"));
    }));
  a->SetGroup(group);
  b->SetGroup(group);  // both start on: joining switches the other off
  EXPECT_EQ(changes, (std::vector<std::string>{"A off"}));
  // The list below has "B off" before "A on", so the toggle that loses its state reports before
  // the one clicked.
  Click({25, 25});
  EXPECT_TRUE(a->isOn());
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(check->color().a, 0);
  Click({25, 25});  // the last one on stays on
  EXPECT_TRUE(a->isOn());
  group->allowSwitchOff = true;
  Click({25, 25});
  EXPECT_FALSE(group->AnyTogglesOn());
  b->SetIsOnWithoutNotify(true);
  EXPECT_EQ(check->color().a, 1);
  EXPECT_EQ(changes, (std::vector<std::string>{"A off", "B off", "A on", "A off"}));
}

TEST_F(Controls, AToggleMarkColouredAfterTheStateFollowsItOnceEnabled) {
  // As a template loads (or a row is copied): the state and mark first, the mark's colour after.
  engine::RectTransform* rowRect = Placed("Row", RectOf(mCanvas), {0, 0}, {50, 50});
  GameObject* row = rowRect->gameObject();
  // Inactive during the setup, so the toggle is enabled only after all the settings below are
  // made.
  row->SetActive(false);
  auto* toggle = row->AddComponent<engine::Toggle>();
  auto* check = Placed("Check", rowRect, {}, {10, 10})->gameObject()->AddComponent<engine::Image>();
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetGraphic(check);
  // Writes alpha 1 to a mark whose toggle is off; activating the row must bring it back to 0.
  check->SetColor({0.2f, 0.7f, 0.3f, 1});
  row->SetActive(true);
  EXPECT_EQ(check->color().a, 0);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(check->color().a, 1);
}

TEST_F(Controls, SliderTakesItsValueFromThePointer) {
  auto* slider = Control<engine::Slider>("Slider", {100, 100}, {200, 20});
  auto* fill = Node("Fill", RectOf(slider));
  slider->SetFillRect(fill);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> values;
  slider->onValueChanged.Add(engine::Delegate<void(float)>::Bind(slider, [&values](float v) { values.push_back(v); }));
  // 61 of 200 is 0.305, times 10 is 3.05, rounded to 3. The fill ends at 0.3, following the
  // rounded value and not the pointer.
  Click({161, 110});  // 30.5 % of the way
  EXPECT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
  // The press gives 3 again and is not reported. The moves give about 6.04, 9.03 and then two
  // points past the end, held at 10, so the handler gets 6, 9 and 10 once each.
  Drag({161, 110}, {400, 110});
  EXPECT_EQ(slider->value(), 10);
  slider->SetDirection(engine::Slider::Direction::RightToLeft);
  // Measured from the right, 20 of 200 from the left edge is 0.9 of the range, hence 9.
  Click({120, 110});
  EXPECT_EQ(slider->value(), 9);
  EXPECT_EQ(values, (std::vector<float>{3, 6, 9, 10, 9}));
}

TEST_F(Controls, InputFieldEditsByCodePointWithinItsContentType) {
  auto* field = Control<engine::InputField>("Field", {100, 100}, {300, 40});
  auto* label = Placed("Label", RectOf(field), {}, {300, 40})->gameObject()->AddComponent<engine::Text>();
  field->SetTextComponent(label);
  std::vector<std::string> ended;
  field->onEndEdit.Add(engine::Delegate<void(const std::string&)>::Bind(
      field, [&ended](const std::string& t) { ended.push_back(t); }));

  field->contentType = engine::InputField::ContentType::IntegerNumber;
  field->characterLimit = 4;
  Click({150, 120});
  ASSERT_TRUE(field->isFocused());
  // The "a" is no digit and the second "-" is not at the start, so both are dropped; "-123" then
  // fills the limit of 4 and the rest is refused.
  Type("-12a-345");
  EXPECT_EQ(field->text(), "-123");
  Key(KeyCode::Backspace);
  Key(KeyCode::Home);
  // Shift is pressed directly because Key would let it go after one frame, and both arrow presses
  // have to extend the selection.
  Input::PressKey(KeyCode::LeftShift);
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);
  Input::ReleaseKey(KeyCode::LeftShift);
  EXPECT_EQ(field->SelectedText(), "-1");
  // Replaces the selected "-1" of "-12", which leaves the caret behind the 7.
  Type("7");
  EXPECT_EQ(field->text(), "72");
  EXPECT_EQ(field->caretPosition(), 1);
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(label->text(), "72");

  // Kannada counts by code point against the limit; Escape puts back the text the edit began with.
  field->contentType = engine::InputField::ContentType::Standard;
  field->characterLimit = 3;
  Click({150, 120});
  // Five code points, of which the limit keeps three, though those take nine bytes in UTF-8. The
  // old "72" is gone as well, so typing after the focusing click replaced the whole text.
  Type("ಕನ್ನಡ");
  EXPECT_EQ(field->text(), "ಕನ್");
  Key(KeyCode::Escape);
  EXPECT_EQ(field->text(), "72");
  EXPECT_EQ(ended, (std::vector<std::string>{"72", "72"}));

  field->contentType = engine::InputField::ContentType::Password;
  field->SetText("abc");
  EXPECT_EQ(label->text(), "***");
}

TEST_F(Controls, KeyDescriptionsEditAFieldAsTypedKeys) {
  using engine::KeyEvent;
  // The character is 0 for keys that type nothing, while both Enter keys carry a newline. The
  // functionKey flag tells named keys from single characters.
  struct Case {
    const char* description;
    KeyCode code;
    char32_t character;
    bool functionKey;
  } descriptions[] = {
      {"a", KeyCode::A, U'a', false},          {"Q", KeyCode::Q, U'Q', false},
      {"@", KeyCode(64), U'@', false},         {"ಕ", KeyCode::None, U'ಕ', false},
      {"backspace", KeyCode::Backspace, 0, true}, {"Return", KeyCode::Return, U'\n', true},
      {"enter", KeyCode::KeypadEnter, U'\n', true}, {"#left", KeyCode::LeftArrow, 0, true},
  };
  for (const Case& c : descriptions) {
    const KeyEvent e = KeyEvent::FromDescription(c.description);
    EXPECT_EQ(e.type, KeyEvent::Type::KeyDown) << c.description;
    EXPECT_EQ(e.keyCode, c.code) << c.description;
    EXPECT_EQ(e.character, c.character) << c.description;
    EXPECT_EQ(e.functionKey, c.functionKey) << c.description;
  }
  EXPECT_TRUE(KeyEvent::FromDescription("#left").shift);
  EXPECT_EQ(KeyEvent::FromDescription("ab").type, KeyEvent::Type::None);
  EXPECT_EQ(KeyEvent::FromDescription("").type, KeyEvent::Type::None);
  EXPECT_EQ(int(KeyCode::Numlock), 300);
  EXPECT_EQ(int(KeyCode::CapsLock), 301);

  auto* field = Control<engine::InputField>("Field", {100, 100}, {300, 40});
  const auto press = [field](const char* description) { return field->ProcessEvent(KeyEvent::FromDescription(description)); };
  // The "x" is removed again by the backspace. "ab" becomes an event of type None, and
  // ProcessEvent still returns true for it.
  for (const char* d : {"H", "i", "!", "x", "backspace", "ab"}) EXPECT_TRUE(press(d)) << d;
  EXPECT_EQ(field->text(), "Hi!") << "typed without the field being focused; \"ab\" types nothing";
  Click({150, 120});
  ASSERT_TRUE(field->isFocused());
  field->caretBlinkRate = 0;
  EXPECT_TRUE(field->caretVisible());
  field->HideCaret();
  EXPECT_FALSE(field->caretVisible());
  // Puts the caret behind the text, so that "?" is appended and cannot replace a selection left by
  // the focusing click.
  EXPECT_TRUE(press("end"));
  EXPECT_TRUE(press("?"));
  EXPECT_TRUE(field->caretVisible()) << "an edit shows the caret again";
  EXPECT_FALSE(press("return")) << "Return ends a single-line edit";
  EXPECT_FALSE(field->isFocused());
  field->lineType = engine::InputField::LineType::MultiLineNewline;
  EXPECT_TRUE(press("enter"));
  EXPECT_EQ(field->text(), "Hi!?\n");
}

TEST_F(Controls, ScrollViewDragsKeepsMovingAndSpringsBack) {
  // A 200 x 300 view onto a 200 x 1000 column, its top at the view's top.
  auto* view = Placed("View", RectOf(mCanvas), {100, 100}, {200, 300})->gameObject()->AddComponent<engine::ScrollRect>();
  // The content has no graphic, so the view needs its own for the drag to hit.
  view->gameObject()->AddComponent<engine::Image>();
  engine::RectTransform* content = Node("Content", RectOf(view), {200, 1000});
  // With anchors and pivot at the top left, anchoredPosition().y is the distance scrolled: 0 at
  // the top and 1000 - 300 = 700 at the bottom.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  view->SetContent(content);
  view->horizontal = false;
  auto* bar = Control<engine::Scrollbar>("Bar", {300, 100}, {20, 300});
  bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
  view->SetVerticalScrollbar(bar);
  Step();
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);

  // Kept held, so the content can be compared with the pointer's 200 before the fling carries it
  // further.
  Drag({200, 150}, {200, 350}, 4, false);
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
  Input::ReleaseMouseButton(0);
  Step();
  const float flung = view->velocity().y;
  EXPECT_GT(flung, 0);
  RunFor(0.2);
  const float later = content->anchoredPosition().y;
  EXPECT_GT(later, 200);
  EXPECT_LT(view->velocity().y, flung);
  RunFor(5);
  EXPECT_EQ(view->velocity(), (Vector2{}));
  EXPECT_NEAR(bar->value(), 1 - content->anchoredPosition().y / 700, 1e-3f);

  // Pulled past the top, it gives less than the pointer moves and springs back once let go.
  view->SetVerticalNormalizedPosition(1);
  Drag({200, 300}, {200, 100}, 4, false);
  EXPECT_LT(content->anchoredPosition().y, 0);
  EXPECT_GT(content->anchoredPosition().y, -200);
  Input::ReleaseMouseButton(0);
  RunFor(2);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
  // This fits the tolerance above: 0.5 of the 700 scrollable units is about 0.0007.
  EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 1e-3f);

  view->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
}

TEST_F(Controls, DropdownListsItsOptionsAndTakesTheOneClicked) {
  auto* dropdown = Control<engine::Dropdown>("Dropdown", {100, 500}, {200, 30});
  auto* caption = Placed("Caption", RectOf(dropdown), {}, {200, 30})->gameObject()->AddComponent<engine::Text>();
  // The caption covers the whole control, so it is left out of hit testing and presses land on the
  // dropdown's own Image.
  caption->SetRaycastTarget(false);
  dropdown->SetCaptionText(caption);
  // Hangs right below the control, from y 410 to 500, which gives each of the three items a height
  // of 30.
  engine::RectTransform* list = Placed("Template", RectOf(dropdown), {0, -90}, {200, 90});
  dropdown->SetTemplate(list);
  dropdown->AddOptions(std::vector<std::string>{"Payments", "Game play", "Other"});
  EXPECT_EQ(caption->text(), "Payments");
  std::vector<int> values;
  dropdown->onValueChanged.Add(engine::Delegate<void(int)>::Bind(dropdown, [&values](int v) { values.push_back(v); }));

  Click({150, 515});
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->Items().size(), 3u);
  Click({150, 500 - 45});  // the second item, 30 to 60 below the list's top
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(caption->text(), "Game play");
  // A press beside the open list closes it and changes nothing; so does one on the control.
  Click({150, 515});
  ASSERT_TRUE(dropdown->IsExpanded());
  Click({900, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 1);
  Click({150, 515});
  Click({150, 515});
  EXPECT_FALSE(dropdown->IsExpanded());
  // Selects no option: the caption goes blank and the handler is called, unlike when the list
  // closes without a choice.
  dropdown->SetValue(-1);
  EXPECT_EQ(caption->text(), "");
  EXPECT_EQ(values, (std::vector<int>{1, -1}));
}

}  // namespace
