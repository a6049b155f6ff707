/*
 * Checks how VGTime reads a text against a format, guards its setters, prints itself and combines
 * with a calendar date. The parsing and printing tests run over tables of cases, and failures are
 * compared either by message, through Message, or by exception type. The last test runs on the
 * engine fixture, because ToDateTime without an argument takes its date from the clock that the
 * fixture sets.
 */
#include <chrono>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/time/VGTime.h"
#include "support/EngineFixture.h"
#include "support/ScopedTimeZone.h"

namespace {

using VantrelGames::DateTime;
using VantrelGames::VGTime;

// Catches std::invalid_argument alone, so an out_of_range passes through and fails the calling
// test. A call that does not throw yields "no failure", which then shows up as a text mismatch.
std::string Message(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "no failure";
}

TEST(VGTimeTest, ReadsTheFieldsAtThePlacesOfTheFormat) {
  const struct {
    const char* text;
    const char* format;
    int h, m, s;
  } cases[] = {
      {"10:30", "hh:mm:ss", 10, 30, 0},  // "ss" lies beyond the text
      {"10:30:45", "hh:mm:ss", 10, 30, 45},
      {"10:30:45", "HH:MM:SS", 10, 30, 45},
      {" 9:05", "hh:mm", 9, 5, 0},
      {"05-10", "mm-hh", 10, 5, 0},
      {"1030", "hhmm", 10, 30, 0},
      {"30:99:99", "hh:mm:ss", 30, 99, 99},  // not range-checked
      {"anything", "no fields", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const VGTime t(c.text, c.format);
    EXPECT_EQ(t.Hours(), c.h);
    EXPECT_EQ(t.Minutes(), c.m);
    EXPECT_EQ(t.Seconds(), c.s);
  }
}

TEST(VGTimeTest, FieldsThatAreNoNumberOrMissingFail) {
  EXPECT_EQ(Message([] { VGTime("ab:30"); }), "Could not parse hours from ab:30 with format hh:mm:ss");
  EXPECT_EQ(Message([] { VGTime("10:xy"); }), "Could not parse minutes from 10:xy with format hh:mm:ss");
  EXPECT_EQ(Message([] { VGTime("10:30:z9"); }), "Could not parse seconds from 10:30:z9 with format hh:mm:ss");
  EXPECT_EQ(Message([] { VGTime("-1:30"); }), "Could not parse hours from -1:30 with format hh:mm:ss");
  // Here a field begins inside the text but is cut short, as with the single "3" where the minutes
  // need two digits. "10:30" parses because its seconds would begin beyond the end.
  EXPECT_THROW(VGTime("1"), std::out_of_range);
  EXPECT_THROW(VGTime("10:3"), std::out_of_range);
  EXPECT_THROW(VGTime("10:30:4"), std::out_of_range);
}

TEST(VGTimeTest, SettersRefuseValuesOutsideTheClock) {
  VGTime t(0, 0, 0);
  t.SetHours(23);
  t.SetMinutes(59);
  t.SetSeconds(59);
  EXPECT_EQ(t.ToString(), "23:59:59");
  EXPECT_EQ(Message([&] { t.SetHours(24); }), "Inavlid hours passed: 24");
  EXPECT_EQ(Message([&] { t.SetMinutes(60); }), "Inavlid minutes passed: 60");
  EXPECT_EQ(Message([&] { t.SetSeconds(255); }), "Inavlid seconds passed: 255");
  // The refused calls left the earlier values in place.
  EXPECT_EQ(t.ToString(), "23:59:59");
}

TEST(VGTimeTest, Texts) {
  const struct {
    int h, m, s;
    const char* full;
    const char* temp;
    const char* twelve;
  } cases[] = {
      {10, 30, 0, "10:30:00", "10:30", "10:30 AM"}, {12, 5, 0, "12:05:00", "12:05", "12:05 AM"},
      {15, 5, 9, "15:05:09", "15:05", "03:05 PM"},  {0, 5, 0, "00:05:00", "00:05", "00:05 AM"},
      {23, 59, 59, "23:59:59", "23:59", "11:59 PM"},
  };
  for (const auto& c : cases) {
    const VGTime t(uint8_t(c.h), uint8_t(c.m), uint8_t(c.s));
    EXPECT_EQ(t.ToString(), c.full);
    EXPECT_EQ(t.ToStringTemp(), c.temp);
    EXPECT_EQ(t.ToString12HourFormat(), c.twelve);
    EXPECT_EQ(t.ToString12HourFormat(), c.twelve);  // the value itself is not changed
  }
}

class VGTimeClockTest : public testsupport::EngineFixture {};

TEST_F(VGTimeClockTest, ToDateTimeTakesTheDateAndTheHoursAndMinutes) {
  // With local time at UTC, the wall time below falls on 10 March on any machine.
  testsupport::ScopedTimeZone zone("UTC0");
  Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(1710072000)));  // 2024-03-10 12:00
  const VGTime t(uint8_t(18), uint8_t(45), uint8_t(30));
  // The 30 seconds of t are dropped: the result ends in 0.
  EXPECT_EQ(t.ToDateTime(), DateTime(2024, 3, 10, 18, 45, 0));
  EXPECT_EQ(t.ToDateTime(DateTime(1999, 12, 31, 3, 4, 5)), DateTime(1999, 12, 31, 18, 45, 0));
  // The constructor accepts hour 30; the conversion to a date is what refuses it.
  EXPECT_THROW(VGTime(uint8_t(30), uint8_t(0), uint8_t(0)).ToDateTime(), std::out_of_range);
}

}  // namespace
