// Toggles and drop-downs driven through the event system on the manual clock: delayed toggle events
// under the click block, the drop-down's default option, selection by index and by text, shown
// texts with their markup escaped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "framework/ioc/Command.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/CmdInitTimePicker.h"
#include "framework/ui/GuiManager.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiDropDown.h"
#include "framework/ui/UiDropDownMenu.h"
#include "framework/ui/UiToggleItem.h"

namespace {

using engine::Input;
using engine::Vector2;
using VantrelGames::GuiManager;
using VantrelGames::UiBase;
using VantrelGames::UiDropDown;
using VantrelGames::UiDropDownMenu;
using VantrelGames::UiToggleEventInvoker;
using VantrelGames::UiToggleItem;

// Gives the tests an event system, a root canvas and a journal in which the toggle's listeners
// write what they heard and when. The state that UiBase shares statically is reset on both sides,
// so tests do not depend on their order.
class ChoiceWidgets : public uitest::UiFixture {
protected:
  ChoiceWidgets() {
    UiBase::ResetShared();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = RectOf(RootCanvas("Canvas"));
  }
  ~ChoiceWidgets() override { UiBase::ResetShared(); }

  // A press and release at a screen point, a frame each.
  void ClickAt(Vector2 at) {
    Input::SetMousePosition(at);
    // The event system gets a frame for each change of the pointer. A click therefore takes 0.03 s
    // of game time, which tests that measure delays must count in.
    Step(0.01);
    Input::PressMouseButton(0);
    Step(0.01);
    Input::ReleaseMouseButton(0);
    Step(0.01);
  }

  struct ToggleParts {
    UiToggleItem* item;
    engine::Toggle* toggle;
    engine::GameObject* onMark;
    engine::GameObject* offMark;
  };
  // A toggle at (100, 100) to (160, 160) with one node in each group.
  ToggleParts MakeToggle(bool on) {
    engine::RectTransform* node = Placed("Toggle", canvas, {100, 100}, {60, 60});
    node->gameObject()->AddComponent<engine::Image>();
    auto* toggle = node->gameObject()->AddComponent<engine::Toggle>();
    // The starting state goes in silently and before the item exists, so building the toggle
    // leaves nothing in the journal.
    toggle->SetIsOnWithoutNotify(on);
    engine::GameObject* onMark = Node("On", node)->gameObject();
    engine::GameObject* offMark = Node("Off", node)->gameObject();
    auto* item = node->gameObject()->AddComponent<UiToggleItem>();
    // The groups must be filled before the first frame at the end of this method, after which
    // tests expect the marks to match the toggle.
    item->_OnGroup.emplace_back(onMark);
    item->_OffGroup.emplace_back(offMark);
    item->_OnValueChange.Add(VantrelGames::VGToggleEvent::Handler::Bind(
        this, [this](bool v) { journal.push_back("value " + std::string(v ? "on" : "off") + At()); }));
    item->_OnToggleClick.Add(VantrelGames::VGToggleEvent::Handler::Bind(
        this, [this](bool v) { journal.push_back("click " + std::string(v ? "on" : "off") + At()); }));
    item->_OnToggleClick2.Add(VantrelGames::VGToggleEvent2::Handler::Bind(
        this, [this](UiToggleItem* t) { journal.push_back("click2 " + t->gameObject()->GetName() + At()); }));
    Step(0.01);  // its first frame
    return {item, toggle, onMark, offMark};
  }
  // " at <ms>", the game time since the mark.
  std::string At() const { return " at " + std::to_string(int((engine::Time::time() - mark) * 1000 + 0.5)); }

  engine::RectTransform* canvas = nullptr;
  std::vector<std::string> journal;
  // A test sets this to the current time just before the action it measures; until then times
  // count from zero.
  double mark = 0;
};

TEST_F(ChoiceWidgets, AToggleClickedRaisesItsEventsAfterTheDelayAndBlocksOtherClicksMeanwhile) {
  ToggleParts t = MakeToggle(true);
  EXPECT_TRUE(t.onMark->activeSelf());
  EXPECT_FALSE(t.offMark->activeSelf());

  mark = engine::Time::time();
  ClickAt({130, 130});  // released 0.03 s after the mark: the toggle goes off then
  EXPECT_FALSE(t.toggle->isOn());
  EXPECT_TRUE(GuiManager::pBlockClickEvents());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(t.onMark->activeSelf()) << "the groups follow with the event";
  // The click took 0.03 s, so this run ends at 0.52 s, one frame before the events are due. The
  // next step reaches 0.53 s: the release at 0.03 s plus the default delay of half a second.
  RunFor(0.49, 0.01);
  EXPECT_TRUE(journal.empty());
  Step(0.01);
  // The order counts as well as the time: the value event comes first, then the two click events,
  // all in the same frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"value off at 530", "click off at 530", "click2 Toggle at 530"}));
  EXPECT_FALSE(t.onMark->activeSelf());
  EXPECT_TRUE(t.offMark->activeSelf());
  // The block is lifted in the frame that raises the events, so a listener's screen can take
  // clicks again from then on.
  EXPECT_FALSE(GuiManager::pBlockClickEvents());
}

TEST_F(ChoiceWidgets, AToggleChangedUnderTheClickBlockRaisesNoValueEvent) {
  ToggleParts t = MakeToggle(false);
  ASSERT_FALSE(GuiManager::pBlockClickEvents());  // (makes the manager)
  GuiManager::pInstance()->WaitAndEnable(1.0f);   // another widget's click
  t.toggle->SetIsOn(true);
  // The run outlasts both the 1 s block and the toggle's own half-second delay, which shows that
  // the event is dropped and not merely postponed.
  RunFor(1.5, 0.1);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(t.onMark->activeSelf()) << "the groups wait for the next refresh";
  // Brings the marks in line with the toggle's present value. Code that changes a toggle under the
  // block has to call it, or the old mark stays visible.
  t.item->UpdateState();
  EXPECT_TRUE(t.onMark->activeSelf());
  EXPECT_FALSE(t.offMark->activeSelf());
}

TEST_F(ChoiceWidgets, AToggleSetByCodeShowsAtOnceAndReportsAfterTheDelay) {
  ToggleParts t = MakeToggle(false);
  // The delay is read when the toggle is set, so it is changed first. Two steps of 0.125 s then
  // make it up: nothing is heard after the first, and the report comes at 250 ms.
  t.item->_InvokeDelay = 0.25f;
  mark = engine::Time::time();
  t.item->SetIsOn(true);
  // A change made through the item shows its marks at once, while after a click they wait for the
  // delayed event.
  EXPECT_TRUE(t.onMark->activeSelf());
  EXPECT_FALSE(t.offMark->activeSelf());
  Step(0.125);
  EXPECT_TRUE(journal.empty());
  Step(0.125);
  EXPECT_EQ(journal, (std::vector<std::string>{"value on at 250"}));
  EXPECT_TRUE(t.item->isOn());
}

TEST_F(ChoiceWidgets, ANonInteractiveToggleIgnoresClicks) {
  ToggleParts t = MakeToggle(true);
  t.item->SetInteractive(false);
  EXPECT_FALSE(t.item->IsInteractive());
  ClickAt({130, 130});
  // Waits longer than the default delay, so an event that was merely late would still be caught.
  RunFor(1, 0.1);
  EXPECT_TRUE(t.toggle->isOn());
  EXPECT_TRUE(journal.empty());
  // Given a toggle it switches on, given none off.
  t.item->SetToggle(nullptr);
  EXPECT_FALSE(t.toggle->isOn());
  t.item->SetToggle(t.toggle);
  EXPECT_TRUE(t.toggle->isOn());
}

TEST_F(ChoiceWidgets, TheEventInvokerTellsTheListenersTheFirstState) {
  for (const bool on : {true, false}) {
    engine::GameObject* node = Node("Invoked", canvas)->gameObject();
    // Kept inactive until the listener is attached, because the invoker speaks when its node is
    // activated and a later listener would miss it.
    node->SetActive(false);
    auto* toggle = node->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(on);
    std::vector<bool> heard;
    toggle->onValueChanged.Add(engine::Event<bool>::Handler::Bind(this, [&heard](bool v) { heard.push_back(v); }));
    node->AddComponent<UiToggleEventInvoker>();
    EXPECT_TRUE(heard.empty());
    node->SetActive(true);
    // The listener hears exactly one call carrying the state set beforehand, for "off" as well as
    // for "on".
    EXPECT_EQ(heard, std::vector<bool>{on});
  }
}

// A drop-down on the canvas whose list opens below its caption at (300, 400).
struct DropParts {
  engine::Dropdown* control;
  engine::Text* caption;
};

class DropDowns : public ChoiceWidgets {
protected:
  // Builds the bare control and leaves its node inactive. The caller adds the widget, sets its
  // fields and attaches listeners, then activates the node, so start-up already sees the complete
  // set-up.
  DropParts MakeControl(const std::vector<std::string>& options, int value) {
    engine::RectTransform* node = Placed("DropDown", canvas, {300, 400}, {200, 40});
    node->gameObject()->SetActive(false);
    node->gameObject()->AddComponent<engine::Image>();
    auto* control = node->gameObject()->AddComponent<engine::RichTextDropdown>();
    control->AddOptions(options);
    control->SetValueWithoutNotify(value);
    engine::Text* caption = Node("Label", node)->gameObject()->AddComponent<engine::Text>();
    control->SetCaptionText(caption);
    engine::RectTransform* list = Node("Template", node, {200, 90});
    // Both anchors lie on the caption's lower edge and the pivot is the list's top middle, so the
    // list hangs down from y = 400. The on-screen test computes its click position from this.
    list->SetAnchorMin({0, 0});
    list->SetAnchorMax({1, 0});
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition({0, 0});
    list->gameObject()->AddComponent<engine::Image>();
    control->SetTemplate(list);
    return {control, caption};
  }
  // The default text must be set before the activation at the end, since start-up is when the
  // default option is put in.
  UiDropDown* MakeDropDown(const std::vector<std::string>& options, int value) {
    DropParts parts = MakeControl(options, value);
    auto* drop = parts.control->gameObject()->AddComponent<UiDropDown>();
    drop->_DefaultText = "Select an issue";
    drop->OnSelectionChange.Add(VantrelGames::DropDownMenuEvent::Handler::Bind(
        this, [this](const std::string& text) { heard.push_back(text); }));
    parts.control->gameObject()->SetActive(true);
    return drop;
  }
  std::vector<std::string> heard;
};

TEST_F(DropDowns, TheDefaultOptionGoesInOnceForAControlWithoutSelection) {
  UiDropDown* drop = MakeDropDown({"Payments", "Game play"}, -1);
  // A control that starts at -1 has no default value of its own, so the default text is inserted
  // as option 0 and moves the others up by one.
  EXPECT_EQ(drop->DefaultValue(), -1);
  EXPECT_EQ(drop->options(), (std::vector<std::string>{"Select an issue", "Payments", "Game play"}));
  EXPECT_EQ(drop->GetSelectedIndex(), 0);
  // Index 0 is selected here, yet it is the default text, and that does not count as a selection.
  EXPECT_FALSE(drop->HasSelection());
  EXPECT_EQ(drop->_DropDown->captionText()->text(), "Select an issue");

  drop->SetSelected(2);
  EXPECT_TRUE(drop->HasSelection());
  drop->ResetToDefault();
  drop->ResetToDefault();
  EXPECT_EQ(drop->options(), (std::vector<std::string>{"Select an issue", "Payments", "Game play"}));
  EXPECT_EQ(drop->GetSelectedText(), "Select an issue");

  // A screen that clears and refills at each opening gets its default back each time.
  for (int opening = 0; opening < 2; ++opening) {
    // Clear removes the default option together with the rest, so the reset after the refill has
    // to insert it again, in front of "Payments".
    drop->Clear();
    drop->AddOption("Payments");
    drop->ResetToDefault();
    EXPECT_EQ(drop->options(), (std::vector<std::string>{"Select an issue", "Payments"})) << opening;
  }
}

TEST_F(DropDowns, AControlStartingAtZeroKeepsItsIndices) {
  UiDropDown* drop = MakeDropDown({"None", "BeforeHittingServer", "AfterHittingServer"}, 0);
  // The starting value 0 serves as the default, so no text is inserted and the indices keep their
  // meaning, for example where they match an enum.
  EXPECT_EQ(drop->DefaultValue(), 0);
  EXPECT_EQ(drop->options().size(), 3u);
  drop->SetSelected(2);
  drop->ResetToDefault();
  EXPECT_EQ(drop->GetSelectedText(), "None");
  EXPECT_EQ(drop->options().size(), 3u);
}

TEST_F(DropDowns, SelectionReportsItsTextAsManyTimesAsDocumented) {
  struct Case {
    const char* what;
    std::function<void(UiDropDown*)> act;
    int index;
    std::vector<std::string> heard;
  };
  // The default text takes index 0, so "Payments" is 1 and "Game play" is 2. A selection that
  // changes the value is heard twice and one that keeps it once. Unknown text moves the value from
  // 0 to -1, which is a change, so the empty text is heard twice.
  const Case cases[] = {
      {"index that changes", [](UiDropDown* d) { d->SetSelected(2); }, 2, {"Game play", "Game play"}},
      {"index already selected", [](UiDropDown* d) { d->SetSelected(0); }, 0, {"Select an issue"}},
      {"text that changes", [](UiDropDown* d) { d->SetSelected(std::string("Payments")); }, 1, {"Payments", "Payments"}},
      {"text nobody has", [](UiDropDown* d) { d->SetSelected(std::string("Refunds")); }, -1, {"", ""}},
      {"text that differs in case", [](UiDropDown* d) { d->SetSelected(std::string("payments")); }, -1, {"", ""}},
  };
  for (const Case& c : cases) {
    UiDropDown* drop = MakeDropDown({"Payments", "Game play"}, -1);
    // Forgets whatever the activation reported, so the counts belong to the act alone.
    heard.clear();
    c.act(drop);
    EXPECT_EQ(drop->GetSelectedIndex(), c.index) << c.what;
    EXPECT_EQ(heard, c.heard) << c.what;
    if (c.index < 0) {
      EXPECT_EQ(drop->GetSelectedText(), "") << c.what;
      EXPECT_EQ(drop->_DropDown->captionText()->text(), "") << c.what;
    }
    // The next case places its control at the same spot and writes to the same list, so this one
    // is removed at once.
    E().DestroyImmediate(drop->gameObject());
  }
}

TEST_F(DropDowns, OptionsAreAddedInsertedAndSelectedAndTheListFitsThem) {
  UiDropDown* drop = MakeDropDown({"Payments"}, 0);
  drop->_FitDropdownToContents = true;
  drop->_DropDown->itemHeight = 30;
  drop->AddOption("Game play");
  // The last two arguments are whether to select the new option and where to insert it. "Bonus"
  // goes to the front unselected; "Account" then goes in at index 1, between "Bonus" and
  // "Payments", and is selected.
  drop->AddOption("Bonus", nullptr, false, 0);
  drop->AddOption("Account", nullptr, true, 1);
  EXPECT_EQ(drop->options(), (std::vector<std::string>{"Bonus", "Account", "Payments", "Game play"}));
  EXPECT_EQ(drop->GetSelectedText(), "Account");
  // Four options of height 30 give 120, in place of the template's original 90.
  EXPECT_FLOAT_EQ(drop->_DropDown->templateRect()->rect().height, 120);
  drop->SetInteractable(false);
  EXPECT_FALSE(drop->IsInteractable());
}

TEST_F(DropDowns, PickingAnOptionOnScreenReportsItAndMarkupIsShownAsTyped) {
  UiDropDown* drop = MakeDropDown({"<b>Bold</b> move", "Plain"}, 0);
  const std::string shown = drop->_DropDown->captionText()->text();
  EXPECT_EQ(shown, VantrelGames::PlaceholderText::EscapeRichText("<b>Bold</b> move"));
  // The parsed text equals the raw one, so the text component found no tag to take out. The option
  // itself keeps its markup, as the selected text below shows.
  EXPECT_EQ(drop->_DropDown->captionText()->GetParsedText(), shown) << "no tag is read from an option";
  EXPECT_EQ(drop->GetSelectedText(), "<b>Bold</b> move");

  ClickAt({400, 420});  // the caption: the list opens below it
  ASSERT_TRUE(drop->_DropDown->IsExpanded());
  ASSERT_EQ(drop->_DropDown->Items().size(), 2u);
  heard.clear();
  // The list begins at y = 400 and its items are 30 high: one item down and half of the next gives
  // 355, the middle of "Plain".
  ClickAt({400, 400 - 30 - 15});  // the second item
  EXPECT_FALSE(drop->_DropDown->IsExpanded());
  // A pick on screen is heard once, unlike SetSelected, which reports a change twice.
  EXPECT_EQ(heard, std::vector<std::string>{"Plain"});
  EXPECT_EQ(drop->GetSelectedIndex(), 1);
}

class DropDownMenus : public DropDowns {
protected:
  // Follows the same order as MakeDropDown: text and listener first, activation last.
  UiDropDownMenu* MakeMenu(const std::vector<std::string>& options, int value) {
    DropParts parts = MakeControl(options, value);
    auto* menu = parts.control->gameObject()->AddComponent<UiDropDownMenu>();
    menu->_DefaultText = "Choose";
    menu->OnSelectionChange.Add(VantrelGames::DropDownMenuEvent::Handler::Bind(
        this, [this](const std::string& text) { heard.push_back(text); }));
    parts.control->gameObject()->SetActive(true);
    return menu;
  }
};

TEST_F(DropDownMenus, TheDefaultOptionGoesAtTheEndAndTheValueStays) {
  UiDropDownMenu* menu = MakeMenu({"Points", "Pool"}, -1);
  // The default text is appended, so "Points" and "Pool" keep 0 and 1. The value stays at -1
  // although the caption already shows "Choose".
  EXPECT_EQ(menu->GetSelectedIndex(), -1);
  EXPECT_EQ(menu->_DropDown->options().size(), 3u);
  EXPECT_EQ(menu->_DropDown->options().back().text, "Choose");
  EXPECT_EQ(menu->_DropDown->captionText()->text(), "Choose");
  menu->ResetToDefault();
  EXPECT_EQ(menu->_DropDown->options().size(), 3u) << "a second reset adds no second default";

  heard.clear();
  menu->SetSelected(std::string("Pool"));
  EXPECT_EQ(menu->GetSelectedIndex(), 1);
  // This menu reports a change three times where UiDropDown reports it twice, so a listener must
  // bear repeated calls with the same text.
  EXPECT_EQ(heard, (std::vector<std::string>{"Pool", "Pool", "Pool"}));
  heard.clear();
  menu->SetSelected(std::string("Deals"));
  EXPECT_EQ(menu->GetSelectedText(), "");
  EXPECT_EQ(heard, (std::vector<std::string>{"", "", ""}));
}

TEST_F(DropDownMenus, AMenuWithADefaultValueReturnsToIt) {
  UiDropDownMenu* menu = MakeMenu({"Points", "Pool", "Deals"}, 1);
  menu->SetSelected(2);
  menu->ResetToDefault();
  // The starting value 1 is the default that a reset returns to, and no option is added for it.
  EXPECT_EQ(menu->GetSelectedText(), "Pool");
  EXPECT_EQ(menu->_DropDown->options().size(), 3u);
  menu->SetInteractable(false);
  EXPECT_FALSE(menu->IsInteractable());
}

TEST_F(ChoiceWidgets, ThePickerStartUpCommandOnlyEndsAndLogs) {
  // The using-declaration makes the inherited isReleased callable from the test without changing
  // the command.
  struct Probe : VantrelGames::CmdInitTimePicker {
    using AbstractCommand::isReleased;
  };
  auto command = std::make_shared<Probe>();
  command->PerformExecution();
  EXPECT_TRUE(command->isReleased());
  EXPECT_TRUE(mLogs.Contains("CmdInitTimePicker Execute called", engine::LogKind::Error));
}

}  // namespace
