/*
 * ShowUI stores the callbacks and loads the template, whose load handler creates the picker, sets
 * its start date and shows it. Show writes the displayed month and time into the labels and builds
 * the day grid. Picking a day or changing the time runs RebuildTime, which reads the labels back
 * into the selected date that OK reports. The labels therefore hold the time being edited, and
 * they must be written before the grid is filled.
 */
#include "framework/ui/DateTimePicker.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

using AssetLoading::ResourceEvent;
using AssetLoading::ResourceManager;

namespace {

// Label colour of the filler days from the neighbouring months.
const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1};

// The number a setter label holds; 0 (logged) for a text the picker did not write.
int LabelNumber(const engine::Text* label) {
  if (!label) return 0;
  const std::string& text = label->text();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "7x" parses as 7 but stops before the end, so it counts as an
  // error too.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("DateTimePicker: the label " + label->gameObject()->GetName() + " holds no number: " + text);
    return 0;
  }
  return value;
}

void OnTemplateLoaded(ResourceEvent event, std::string path, AssetLoading::ContentObjectPtr object, std::any userData) {
  if (event == ResourceEvent::PROGRESS) return;
  AssetLoading::UiLoadingCursor::Show(false);
  auto shape = std::dynamic_pointer_cast<engine::Template>(object);
  // The pointer form of any_cast gives null for a wrong type instead of throwing, and the check
  // below handles that with the other failures.
  const DateTime* start = std::any_cast<DateTime>(&userData);
  if (event != ResourceEvent::COMPLETE || !shape || !start) {
    UiDialogBox::Show("Failed to load : " + path, DialogBoxHeaderType::ERROR, DialogBoxType::CLOSE);
    return;
  }
  engine::GameObject* made = shape->Instantiate();
  DateTimePicker* picker = made ? made->GetComponent<DateTimePicker>() : nullptr;
  if (!picker) {
    engine::Log::Error("DateTimePicker: " + path + " has no DateTimePicker");
    // The instance is already in the scene, so it is destroyed rather than left there without a
    // picker.
    if (made) engine::Engine::Current().Destroy(made);
    return;
  }
  made->SetName("PfUiDateTimePicker");
  // Show reads the date set here, so this must come first.
  picker->SetStart(*start);
  picker->Show();
}

}  // namespace

// The start date travels with the load as its user data, while the callbacks and the caller's own
// data are stored until the picker closes or another call replaces them.
void DateTimePicker::ShowUI(const DateTime& start, SelectedCallback onSelected, CancelCallback onCancel,
                            std::any userData) {
  AssetLoading::UiLoadingCursor::Show(true);
  OnDateTimeSelectedEvent = std::move(onSelected);
  OnDateTimeCancelEvent = std::move(onCancel);
  mUserData = std::move(userData);
  ResourceManager::Load(kTemplatePath, AssetLoading::ResourceCallback::Free(&OnTemplateLoaded, "DateTimePicker::OnTemplateLoaded"),
                        AssetLoading::ResourceType::Object, start, true, false);
}

// The three dates start equal and then part: mDateTime follows the displayed month,
// mSelectedDateTime the user's choice, and mStartDateTime stays fixed to mark the initial day. A
// selected day of 0 means none has been picked yet.
void DateTimePicker::SetStart(const DateTime& start) {
  mSelectedDateTime = start;
  mStartDateTime = start;
  mDateTime = start;
  mSelectedDay = 0;
}

void DateTimePicker::OnCreate() {
  UiBase::OnCreate();
  // A button that isn't set in the template is skipped.
  const auto bind = [this](engine::Handle<engine::Button>& button, auto action, const char* name) {
    if (engine::Button* b = button.Get()) b->onClick.Add(engine::Event<>::Handler::Bind(this, action, name));
  };
  bind(_BtnNextMonth, [this] { OnClickNextMonth(); }, "OnClickNextMonth");
  bind(_BtnPrevMonth, [this] { OnClickPrevMonth(); }, "OnClickPrevMonth");
  bind(_BtnCancel, [this] { OnClickCancel(); }, "OnClickCancel");
  bind(_BtnHoursUp, [this] { OnAddHours(true); }, "OnAddHours");
  bind(_BtnHoursDown, [this] { OnAddHours(false); }, "OnAddHours");
  bind(_BtnMinutesUp, [this] { OnAddMinutes(true); }, "OnAddMinutes");
  bind(_BtnMinutesDown, [this] { OnAddMinutes(false); }, "OnAddMinutes");
  bind(_BtnMeridiem, [this] { OnChangeMeridiem(); }, "OnChangeMeridiem");
  if (UiItem* ok = _BtnOkay.Get())
    if (engine::Button* b = ok->_Button.Get()) b->onClick.Add(engine::Event<>::Handler::Bind(this, [this] { OnClickOk(); }, "OnClickOk"));
}

void DateTimePicker::Show() {
  UiBase::Show();
  int hour = mDateTime.Hour();
  // Hour 15 is shown as 3 with PM, and RebuildTime adds the 12 back.
  if (hour > 12) {
    hour -= 12;
    if (UiItem* meridiem = _AmPm.Get()) meridiem->SetText(std::string("PM"));
  }
  if (engine::Text* hours = _Hours.Get()) hours->SetText(std::to_string(hour));
  if (engine::Text* minutes = _Minutes.Get()) minutes->SetText(std::to_string(mDateTime.Minute()));
  if (UiItem* month = _Month.Get()) month->SetText(DateTimeFormat::Format(mDateTime, "MMMM"));
  if (UiItem* year = _Year.Get()) year->SetText(std::to_string(mDateTime.Year()));
  if (UiItem* day = _SelectedDate.Get()) day->SetText(DateTimeFormat::Format(mDateTime, "dddd, MMM d"));
  // Comes last because selecting the start day in here reads the hour, minute and meridiem labels
  // again.
  FillCalendar();
}

// Rebuilds the grid for the month of mDateTime: the tail of the previous month, the month itself,
// then days of the next month until kCellCount cells are made. The day template must not be a
// child of the grid, since everything in the grid is destroyed first.
void DateTimePicker::FillCalendar() {
  engine::GridLayoutGroup* grid = _Grid.Get();
  DateTimePickerItem* shape = _DateTemplate.Get();
  if (!grid || !shape) {
    engine::Log::Error("DateTimePicker " + gameObject()->GetName() + " has no grid or day template");
    return;
  }
  // The loop ends only because an immediate destroy lowers the child count at once; a deferred one
  // would keep it running.
  engine::Engine& engine = engine::Engine::Current();
  while (grid->gameObject()->ChildCount() > 0) engine.DestroyImmediate(grid->gameObject()->GetChild(0));
  mSelectedItem = nullptr;
  // The template is active while it is copied and hidden again once the cells are made.
  shape->gameObject()->SetActive(true);

  const int year = mDateTime.Year();
  const int month = mDateTime.Month();
  const int leading = int(DateTime(year, month, 1).GetDayOfWeek());
  // January takes its leading days from December of the year before.
  const int previous = month == 1 ? DateTime::DaysInMonth(year - 1, 12) : DateTime::DaysInMonth(year, month - 1);
  int made = 0;
  // With 3 leading cells and a previous month of 31 days this makes 29, 30 and 31; with none the
  // loop doesn't run.
  for (int d = previous - leading + 1; d <= previous; ++d, ++made) MakeCell(d, false);
  const bool startMonth = year == mStartDateTime.Year() && month == mStartDateTime.Month();
  for (int d = 1; d <= DateTime::DaysInMonth(year, month); ++d, ++made) {
    DateTimePickerItem* cell = MakeCell(d, true);
    // Only the month the picker was opened on gets a day selected for it.
    if (startMonth && d == mStartDateTime.Day() && cell) Select(cell);
  }
  for (int d = 1; made < kCellCount; ++d, ++made) MakeCell(d, false);

  shape->gameObject()->SetActive(false);
  // Runs after the cells are made, so OK ends up disabled in a month where no day was selected.
  if (UiItem* ok = _BtnOkay.Get()) ok->SetInteractive(mSelectedItem.Get() != nullptr);
}

// Relies on FillCalendar having checked the grid and the template, as both are used here without a
// test. Returns null when the copy fails or has no item component.
DateTimePickerItem* DateTimePicker::MakeCell(int day, bool inMonth) {
  engine::GameObject* copy = engine::CopyObject(*_DateTemplate->gameObject(), _Grid->gameObject());
  DateTimePickerItem* cell = copy ? copy->GetComponent<DateTimePickerItem>() : nullptr;
  if (!cell) return nullptr;
  copy->SetName("Date-" + std::to_string(day));
  cell->mDay = day;
  if (engine::Text* label = cell->_Date.Get()) {
    label->SetText(std::to_string(day));
    if (!inMonth) label->SetColor(kGrey);
  }
  if (engine::Button* button = cell->_Button.Get()) {
    // Filler days can't be clicked and get no handler.
    button->SetInteractable(inMonth);
    // The button's target graphic serves as the selection mark, so it is off until Select turns it
    // on.
    if (engine::Graphic* mark = button->targetGraphic()) mark->SetEnabled(false);
    if (inMonth)
      button->onClick.Add(engine::Event<>::Handler::Bind(cell, [this, cell] { OnDatePicked(cell); }, "OnDatePicked"));
  }
  return cell;
}

void DateTimePicker::OnDatePicked(DateTimePickerItem* item) {
  if (item) Select(item);
}

// Moves the mark from the old cell to the new one and takes over its day. The item must not be
// null. Picking the selected cell again works, because its mark is cleared first and then set.
void DateTimePicker::Select(DateTimePickerItem* item) {
  if (DateTimePickerItem* old = mSelectedItem.Get())
    if (engine::Button* button = old->_Button.Get())
      if (engine::Graphic* mark = button->targetGraphic()) {
        mark->SetEnabled(false);
        mark->SetColor(engine::Color::White());
      }
  if (engine::Button* button = item->_Button.Get())
    if (engine::Graphic* mark = button->targetGraphic()) {
      mark->SetEnabled(true);
      mark->SetColor(_SelectedDateColor);
    }
  mSelectedItem = item;
  mSelectedDay = item->Day();
  RebuildTime();
}

// Composes the selected date from the displayed year and month, the last picked day and the time
// labels. With day 31 picked and a month of 30 days displayed, the result is day 30; with no day
// picked it is day 1.
void DateTimePicker::RebuildTime() {
  if (UiItem* ok = _BtnOkay.Get()) ok->SetInteractive(true);
  const int year = mDateTime.Year();
  const int month = mDateTime.Month();
  // The day chosen in another month may not exist in this one.
  const int day = std::clamp(mSelectedDay, 1, DateTime::DaysInMonth(year, month));
  int hour = LabelNumber(_Hours.Get());
  const int minute = std::clamp(LabelNumber(_Minutes.Get()), 0, 59);
  const UiItem* meridiem = _AmPm.Get();
  // A label of 3 with PM gives hour 15.
  if (meridiem && meridiem->GetText() == "PM") hour += 12;
  if (hour >= 24) hour = 0;
  mSelectedDateTime = DateTime(year, month, day, std::clamp(hour, 0, 23), minute, 0);
  engine::Log::Info("DateTimePicker: " + DateTimeFormat::Format(mSelectedDateTime, "G"));
}

void DateTimePicker::OnAddHours(bool up) {
  if (engine::Text* hours = _Hours.Get()) hours->SetText(std::to_string(std::clamp(LabelNumber(hours) + (up ? 1 : -1), 0, 11)));
  RebuildTime();
}

// Stops at 0 and 59, without wrapping or carrying into the hours.
void DateTimePicker::OnAddMinutes(bool up) {
  if (engine::Text* minutes = _Minutes.Get())
    minutes->SetText(std::to_string(std::clamp(LabelNumber(minutes) + (up ? 1 : -1), 0, 59)));
  RebuildTime();
}

void DateTimePicker::OnChangeMeridiem() {
  // A text other than "AM" turns into "AM".
  if (UiItem* meridiem = _AmPm.Get()) meridiem->SetText(std::string(meridiem->GetText() == "AM" ? "PM" : "AM"));
  RebuildTime();
}

void DateTimePicker::MoveMonth(int step) {
  // Counting months from zero lets the year roll over by division: December 2023 plus one is
  // 24288, which gives year 2024 and month 1.
  const int index = mDateTime.Year() * 12 + (mDateTime.Month() - 1) + step;
  const int year = index / 12;
  const int month = index % 12 + 1;
  // Keeps the date valid: going from 31 March to April gives the 30th, and going back to March
  // stays on the 30th.
  const int day = std::min(mDateTime.Day(), DateTime::DaysInMonth(year, month));
  mDateTime = DateTime(year, month, day, mDateTime.Hour(), mDateTime.Minute(), mDateTime.Second());
  Show();
}

void DateTimePicker::OnClickNextMonth() { MoveMonth(1); }
void DateTimePicker::OnClickPrevMonth() { MoveMonth(-1); }

void DateTimePicker::OnClickOk() {
  // Called before Hide, which clears the callbacks.
  if (OnDateTimeSelectedEvent) OnDateTimeSelectedEvent(mSelectedDateTime, mUserData);
  Hide();
}

void DateTimePicker::OnClickCancel() {
  if (OnDateTimeCancelEvent) OnDateTimeCancelEvent(mUserData);
  Hide();
}

// Dropping both callbacks releases whatever they captured, so nothing from this use is called
// after the picker closes.
void DateTimePicker::Hide() {
  OnDateTimeSelectedEvent = nullptr;
  OnDateTimeCancelEvent = nullptr;
  UiBase::Hide();
}

}  // namespace VantrelGames
