// The date-time picker made from its shipped template: the calendar's grey and month cells, the
// start day and time, the setters on the 12-hour clock, month changes that keep the chosen day
// within the month, the callbacks, a template that does not load, and the drawn selection.
#include <any>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/ContentFixture.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/ui/DateTimePicker.h"
#include "framework/ui/UiAnimLibrary.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToolkitContent.h"

namespace {

using namespace VantrelGames;
using engine::Input;

// The picker's callbacks and user data are static members, so they are cleared before and after a
// test; the callbacks capture the fixture and must not outlive it. The fixed resolution keeps
// click positions and pixel checks the same on any machine.
class Picker : public contenttest::ContentFixture {
protected:
  Picker() {
    RegisterUiToolkitContent();
    UI::Animations::UiAnimLibrary::Reset();
    UiBase::ResetShared();
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    DateTimePicker::OnDateTimeSelectedEvent = nullptr;
    DateTimePicker::OnDateTimeCancelEvent = nullptr;
    E().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  }
  ~Picker() override {
    UiBase::ResetShared();
    engine::Input::Reset();
    engine::Screen::Reset();
    UI::Animations::UiAnimLibrary::SetTemplateSource(nullptr);
    UI::Animations::UiAnimLibrary::Reset();
    DateTimePicker::OnDateTimeSelectedEvent = nullptr;
    DateTimePicker::OnDateTimeCancelEvent = nullptr;
    DateTimePicker::mUserData.reset();
  }

  // Shows the picker and waits for it, since its template is loaded over several frames. Its
  // callbacks fill selected and cancelled. The extra step gives the new picker a frame before the
  // test reads it. The result is null if the picker never appears, so tests that may meet this
  // check it first.
  DateTimePicker* Open(const DateTime& start, std::any user = std::string("support form")) {
    StartReady();
    DateTimePicker::ShowUI(
        start, [this](const DateTime& chosen, const std::any& data) { selected.emplace(chosen, data); },
        [this](const std::any& data) { cancelled.push_back(data); }, std::move(user));
    EXPECT_TRUE(RunUntil([] { return FindPicker() != nullptr; }));
    DateTimePicker* picker = FindPicker();
    Step();
    return picker;
  }
  static DateTimePicker* FindPicker() {
    engine::GameObject* node = engine::GameObject::Find("PfUiDateTimePicker");
    return node ? node->GetComponent<DateTimePicker>() : nullptr;
  }

  struct Cells {
    int leading = 0, month = 0, trailing = 0;
    std::vector<std::string> names;
  };
  // Sorts the cells in grid order, using the button's state: days of the shown month can be
  // pressed, grey ones cannot. Grey cells before the first active one lead, and those after it
  // trail.
  static Cells CountCells(const DateTimePicker* picker) {
    Cells cells;
    bool inMonth = false;
    engine::GameObject* grid = picker->_Grid->gameObject();
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
      auto* cell = grid->GetChild(i)->GetComponent<DateTimePickerItem>();
      cells.names.push_back(grid->GetChild(i)->GetName());
      const bool active = cell->_Button->interactable();
      if (active) {
        inMonth = true;
        ++cells.month;
      } else {
        ++(inMonth ? cells.trailing : cells.leading);
      }
    }
    return cells;
  }
  static DateTimePickerItem* Cell(const DateTimePicker* picker, int day) {
    engine::GameObject* grid = picker->_Grid->gameObject();
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
      auto* cell = grid->GetChild(i)->GetComponent<DateTimePickerItem>();
      // A day number can occur twice in the grid. August 2026 is preceded by 26 to 31 July, so the
      // number alone could find a grey cell; the button's state picks the one in the month.
      if (cell->Day() == day && cell->_Button->interactable()) return cell;
    }
    return nullptr;
  }
  // A press and release at the centre of the node.
  void Click(engine::Component* target) {
    // Brings the layout up to date first, because the corners of a node just created or moved
    // could otherwise be stale. Corners 0 and 2 are opposite, so their mean is the centre.
    engine::Canvas::ForceUpdateCanvases();
    const auto c = engine::RectTransform::Of(target->gameObject())->GetWorldCorners();
    Input::SetMousePosition({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    Step();
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  static std::string Shown(const engine::Text* label) { return label->text(); }

  // Stays empty until the selection callback runs, which lets a test tell "not called" from any
  // date. The vector below also shows how often cancel was called.
  std::optional<std::pair<DateTime, std::any>> selected;
  std::vector<std::any> cancelled;
};

TEST_F(Picker, TheCalendarAlwaysHoldsFortyTwoCellsAroundTheMonth) {
  struct Case {
    DateTime start;
    int leading, month, trailing;
    const char* firstName;
    const char* monthName;
  };
  // The three counts add up to 42. January 2026 begins on a Thursday, so four December days come
  // first, 28 to 31, and 42 - 4 - 31 leaves 7 at the end.
  const Case cases[] = {
      {DateTime(2026, 2, 10), 0, 28, 14, "Date-1", "February"},    // begins on a Sunday
      {DateTime(2026, 8, 10), 6, 31, 5, "Date-26", "August"},      // begins on a Saturday
      {DateTime(2026, 1, 31), 4, 31, 7, "Date-28", "January"},     // December 2025 before it
      {DateTime(2024, 2, 29), 4, 29, 9, "Date-28", "February"},    // a leap year
  };
  for (const Case& c : cases) {
    DateTimePicker* picker = Open(c.start);
    ASSERT_NE(picker, nullptr);
    const Cells cells = CountCells(picker);
    EXPECT_EQ(cells.names.size(), 42u) << c.monthName;
    EXPECT_EQ(cells.leading, c.leading) << c.monthName;
    EXPECT_EQ(cells.month, c.month) << c.monthName;
    EXPECT_EQ(cells.trailing, c.trailing) << c.monthName;
    EXPECT_EQ(cells.names.front(), c.firstName) << c.monthName;
    EXPECT_EQ(picker->_Month->GetText(), c.monthName);
    EXPECT_EQ(picker->_Year->GetText(), std::to_string(c.start.Year()));
    EXPECT_FALSE(picker->_DateTemplate->gameObject()->activeSelf());
    // The start day is chosen, and marked.
    ASSERT_NE(picker->SelectedItem(), nullptr);
    EXPECT_EQ(picker->SelectedItem()->Day(), c.start.Day());
    EXPECT_TRUE(picker->SelectedItem()->_Button->targetGraphic()->enabled());
    EXPECT_TRUE(picker->_BtnOkay->IsInteractive());
    // Open finds the picker by its node's name, so the old one must be gone before the next case
    // opens another.
    E().DestroyImmediate(picker->gameObject());
  }
}

TEST_F(Picker, TheStartTimeIsShownOnTheTwelveHourClock) {
  DateTimePicker* picker = Open(DateTime(2026, 2, 10, 14, 5));
  // Hour 14 shows as 2 with PM, and the minutes are shown without a leading zero.
  EXPECT_EQ(Shown(picker->_Hours.Get()), "2");
  EXPECT_EQ(Shown(picker->_Minutes.Get()), "5");
  EXPECT_EQ(picker->_AmPm->GetText(), "PM");
  EXPECT_EQ(picker->_SelectedDate->GetText(), "Tuesday, Feb 10");
  // Choosing another day keeps the time.
  Click(Cell(picker, 20));
  EXPECT_EQ(picker->SelectedItem()->Day(), 20);
  EXPECT_FALSE(Cell(picker, 10)->_Button->targetGraphic()->enabled());
  EXPECT_EQ(picker->SelectedDateTime(), DateTime(2026, 2, 20, 14, 5));
  Click(picker->_BtnOkay.Get());
  ASSERT_TRUE(selected.has_value());
  EXPECT_EQ(selected->first, DateTime(2026, 2, 20, 14, 5));
  EXPECT_EQ(std::any_cast<std::string>(selected->second), "support form");
  // The stored callback is released once it has been called, so it cannot be called again for a
  // later picker.
  EXPECT_FALSE(DateTimePicker::OnDateTimeSelectedEvent);
  EXPECT_TRUE(cancelled.empty());
}

TEST_F(Picker, NoonAndTheTemplatesMeridiemAreKept) {
  DateTimePicker* picker = Open(DateTime(2026, 3, 4, 12, 30));
  EXPECT_EQ(Shown(picker->_Hours.Get()), "12");
  EXPECT_EQ(picker->_AmPm->GetText(), "AM") << "the template's text stays for hours up to 12";
  // Inside this test the name hides the fixture's Step method; Click still reaches that method,
  // being a member itself.
  struct Step {
    std::function<void()> act;
    const char* hours;
    DateTime result;
  };
  // The steps build on one another, so their order matters. PM adds 12 to the shown hour: 11
  // becomes 23, and 0 becomes 12. Twelve presses from 11 stop at 0 without wrapping. Forty minutes
  // added to 29 stop at 59 and do not carry into the hour.
  const Step steps[] = {
      {[&] { Click(picker->_BtnHoursDown.Get()); }, "11", DateTime(2026, 3, 4, 11, 30)},
      {[&] { Click(picker->_BtnMeridiem.Get()); }, "11", DateTime(2026, 3, 4, 23, 30)},
      {[&] { Click(picker->_BtnHoursUp.Get()); }, "11", DateTime(2026, 3, 4, 23, 30)},  // never above 11
      {[&] { for (int i = 0; i < 12; ++i) picker->OnAddHours(false); }, "0", DateTime(2026, 3, 4, 12, 30)},  // PM and 0: noon
      {[&] { Click(picker->_BtnMeridiem.Get()); }, "0", DateTime(2026, 3, 4, 0, 30)},
      {[&] { Click(picker->_BtnMinutesDown.Get()); }, "0", DateTime(2026, 3, 4, 0, 29)},
      {[&] { for (int i = 0; i < 40; ++i) picker->OnAddMinutes(true); }, "0", DateTime(2026, 3, 4, 0, 59)},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].act();
    EXPECT_EQ(Shown(picker->_Hours.Get()), steps[i].hours) << "step " << i;
    EXPECT_EQ(picker->SelectedDateTime(), steps[i].result) << "step " << i;
  }
}

TEST_F(Picker, AMonthChangeKeepsTheChosenDayWithinTheNewMonth) {
  DateTimePicker* picker = Open(DateTime(2026, 1, 31, 9, 15));
  Click(picker->_BtnNextMonth.Get());
  EXPECT_EQ(picker->_Month->GetText(), "February");
  EXPECT_EQ(picker->SelectedItem(), nullptr) << "the mark stays in the start month";
  EXPECT_FALSE(picker->_BtnOkay->IsInteractive());
  // After a month change the okay button waits for some choice, and setting the time is enough.
  // February 2026 has no 31st, so the chosen day becomes 28, and the minute goes from 15 to 16.
  Click(picker->_BtnMinutesUp.Get());
  EXPECT_TRUE(picker->_BtnOkay->IsInteractive());
  EXPECT_EQ(picker->SelectedDateTime(), DateTime(2026, 2, 28, 9, 16));
  // Back in January the start day is marked again; two months back is December of the year before.
  Click(picker->_BtnPrevMonth.Get());
  ASSERT_NE(picker->SelectedItem(), nullptr);
  EXPECT_EQ(picker->SelectedItem()->Day(), 31);
  Click(picker->_BtnPrevMonth.Get());
  EXPECT_EQ(picker->_Month->GetText(), "December");
  EXPECT_EQ(picker->_Year->GetText(), "2025");
  Click(Cell(picker, 24));
  Click(picker->_BtnCancel.Get());
  // A day had been chosen just before, yet cancelling reports nothing but the caller's data.
  EXPECT_FALSE(selected.has_value());
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(cancelled[0]), "support form");
  EXPECT_FALSE(DateTimePicker::OnDateTimeCancelEvent);
}

TEST_F(Picker, ATemplateThatDoesNotLoadShowsTheErrorDialogAndCallsNothing) {
  // Takes the template out of the test's data before the content starts, so the load has to fail.
  std::filesystem::remove_all(DataDir() / "datetimepicker");
  StartReady();
  DateTimePicker::ShowUI(
      DateTime(2026, 2, 10), [this](const DateTime& d, const std::any& u) { selected.emplace(d, u); },
      [this](const std::any& u) { cancelled.push_back(u); }, {});
  // The loading cursor is up while the request runs and must be back to 0 once the dialog appears,
  // or a failed load would leave it showing.
  EXPECT_EQ(AssetLoading::UiLoadingCursor::ShowCount(), 1);
  UiDialogBox* dialog = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    engine::GameObject* node = engine::GameObject::Find("PfUiDialogBox");
    dialog = node ? node->GetComponent<UiDialogBox>() : nullptr;
    return dialog != nullptr;
  }));
  EXPECT_EQ(dialog->mTxtMessage->GetText(), "Failed to load : datetimepicker/PfUiDateTimePicker");
  EXPECT_EQ(AssetLoading::UiLoadingCursor::ShowCount(), 0);
  EXPECT_EQ(FindPicker(), nullptr);
  EXPECT_FALSE(selected.has_value());
  EXPECT_TRUE(cancelled.empty());
}

TEST_F(Picker, TheChosenDayIsDrawnInTheSelectionColour) {
  DateTimePicker* picker = Open(DateTime(2026, 2, 10, 14, 5));
  Click(Cell(picker, 18));
  Input::SetMousePosition({0, 0});  // off the cell: no hover tint
  Step();
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer renderer;
  renderer.Render();
  // Setting the environment variable keeps the picture for inspection by eye; the checks below do
  // not depend on it.
  if (const char* keep = std::getenv("UIKIT_PICKER_SCREENSHOT")) renderer.SavePng(keep);
  const auto corners = [](const engine::Component* c) { return engine::RectTransform::Of(c->gameObject())->GetWorldCorners(); };
  const auto chosen = corners(Cell(picker, 18));
  // Near the cell's corner: the mark, not the label's digits (tinted a little as the selected control).
  const engine::Color mark = renderer.PixelAt(int(chosen[0].x) + 4, int(chosen[0].y) + 4);
  EXPECT_NEAR(mark.r, picker->_SelectedDateColor.r, 0.05f);
  EXPECT_NEAR(mark.g, picker->_SelectedDateColor.g, 0.05f);
  EXPECT_NEAR(mark.b, picker->_SelectedDateColor.b, 0.05f);
  // The neighbouring cell serves as the contrast: at the same offset it must show the light panel,
  // which proves that the colour above belongs to the chosen day alone.
  const auto other = corners(Cell(picker, 19));
  const engine::Color panel = renderer.PixelAt(int(other[0].x) + 4, int(other[0].y) + 4);
  EXPECT_NEAR(panel.r, 0.95f, 0.03f) << "an unchosen day shows the panel";
  EXPECT_NEAR(panel.g, 0.95f, 0.03f);
}

}  // namespace
