#pragma once
// The date-time picker: a modal screen with a month calendar of 42 day cells (grey, inactive days
// of the months before and after around the shown month's) and an hour, minute and AM/PM setter.
// `ShowUI` loads its template "datetimepicker/PfUiDateTimePicker" behind the loading cursor and
// reports the chosen date and time, or the cancellation, through callbacks that carry the caller's
// object back. A template that does not load shows the error dialog; no callback is called.
//
// The callbacks and the caller's object are shared by all pickers: a second `ShowUI` before the
// first picker closes replaces them for both, and hiding either clears them.
//
// The chosen day is kept as a number, so it outlives the cells a month change rebuilds; it is
// clamped to the length of the shown month when the time is rebuilt (the 31st chosen in January
// gives the 28th after moving to February). The hour shows 0 to 11 on the 12-hour clock; with "PM"
// the result is hour + 12 (hour 0 gives noon). Main thread only.
#include <any>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "framework/core/DateTime.h"
#include "framework/ui/UiBase.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Text;
}  // namespace engine

namespace VantrelGames {

class DateTimePicker;

// One day cell: its number and the button whose target graphic marks the selection.
class DateTimePickerItem : public engine::Component {
public:
  engine::Handle<engine::Text> _Date;
  engine::Handle<engine::Button> _Button;

  // The day shown; 0 before the picker fills the cell.
  int Day() const { return mDay; }

private:
  friend class DateTimePicker;
  int mDay = 0;
};

class DateTimePicker : public UiBase {
public:
  static constexpr const char* kTemplatePath = "datetimepicker/PfUiDateTimePicker";
  static constexpr int kCellCount = 42;

  using SelectedCallback = std::function<void(const DateTime&, const std::any&)>;
  using CancelCallback = std::function<void(const std::any&)>;

  engine::Handle<UiItem> _Year;
  engine::Handle<UiItem> _Month;
  engine::Handle<UiItem> _SelectedDate;
  engine::Handle<UiItem> _BtnOkay;
  engine::Handle<UiItem> _AmPm;
  engine::Handle<engine::GridLayoutGroup> _Grid;
  engine::Handle<DateTimePickerItem> _DateTemplate;
  engine::Color _SelectedDateColor{1, 0, 0, 1};
  engine::Handle<engine::Text> _Hours;
  engine::Handle<engine::Text> _Minutes;
  // The buttons, each bound to its operation when the picker is created.
  engine::Handle<engine::Button> _BtnNextMonth;
  engine::Handle<engine::Button> _BtnPrevMonth;
  engine::Handle<engine::Button> _BtnCancel;
  engine::Handle<engine::Button> _BtnHoursUp;
  engine::Handle<engine::Button> _BtnHoursDown;
  engine::Handle<engine::Button> _BtnMinutesUp;
  engine::Handle<engine::Button> _BtnMinutesDown;
  engine::Handle<engine::Button> _BtnMeridiem;

  static inline SelectedCallback OnDateTimeSelectedEvent;
  static inline CancelCallback OnDateTimeCancelEvent;
  static inline std::any mUserData;

  static void ShowUI(const DateTime& start, SelectedCallback onSelected, CancelCallback onCancel, std::any userData);

  // The month shown, the date and time of the current choice, and the date it was opened with.
  const DateTime& ShownMonth() const { return mDateTime; }
  const DateTime& SelectedDateTime() const { return mSelectedDateTime; }
  // The chosen day of the month; 0 before any.
  int SelectedDay() const { return mSelectedDay; }
  DateTimePickerItem* SelectedItem() const { return mSelectedItem.Get(); }
  void SetStart(const DateTime& start);

  void Show() override;
  void Hide() override;
  void OnCreate() override;

  void OnClickNextMonth();
  void OnClickPrevMonth();
  void OnClickOk();
  void OnClickCancel();
  void OnDatePicked(DateTimePickerItem* item);
  void OnAddHours(bool up);
  void OnAddMinutes(bool up);
  void OnChangeMeridiem();

private:
  void FillCalendar();
  DateTimePickerItem* MakeCell(int day, bool inMonth);
  void Select(DateTimePickerItem* item);
  void RebuildTime();
  void MoveMonth(int step);

  DateTime mDateTime;
  DateTime mSelectedDateTime;
  DateTime mStartDateTime;
  int mSelectedDay = 0;
  engine::Handle<DateTimePickerItem> mSelectedItem;
};

}  // namespace VantrelGames
