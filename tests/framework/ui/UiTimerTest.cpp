// Countdown labels on the three clocks: what the first tick shows, when they complete, the warning,
// pausing, and time spent in the background (including more than the time left).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/ServerTime.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiTimer.h"

namespace {

using VantrelGames::TimeFormat;
using VantrelGames::TimerUsage;
using VantrelGames::UiItem;
using VantrelGames::UiTimer;
using VantrelGames::Timer::ServerTime;

const engine::Color kRed{1, 0, 0, 1};

// What a timer reported, with the game time of each report.
class Recorder : public engine::Component {
public:
  std::vector<double> ticks;
  std::vector<double> completions;
  int pauses = 0;

  void Clear() {
    ticks.clear();
    completions.clear();
    pauses = 0;
  }

  UiTimer::TimerCallback Complete() {
    return UiTimer::TimerCallback::Bind(this, [this](UiTimer*) { completions.push_back(engine::Time::time()); });
  }
  UiTimer::TickCallback Tick() {
    return UiTimer::TickCallback::Bind(this, [this](UiTimer*, double remaining) { ticks.push_back(remaining); });
  }
  UiTimer::TimerCallback Pause() {
    return UiTimer::TimerCallback::Bind(this, [this](UiTimer*) { ++pauses; });
  }
};

class Timers : public uitest::UiFixture {
protected:
  Timers() {
    engine::GameObject::Create("Bindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    ServerTime::Init(100000);
    engine::RectTransform* canvas = RectOf(RootCanvas("Canvas"));
    engine::RectTransform* node = Node("Timer", canvas);
    engine::RectTransform* labelNode = Node("Label", node);
    text = labelNode->gameObject()->AddComponent<engine::Text>();
    label = labelNode->gameObject()->AddComponent<UiItem>();
    timer = node->gameObject()->AddComponent<UiTimer>();
    timer->_TextItem = label;
    timer->_TimeFormat = TimeFormat::Standard;
    recorder = engine::GameObject::Create("Recorder")->AddComponent<Recorder>();
  }

  void Start(int64_t seconds, TimerUsage usage) {
    timer->StartTimer(seconds, usage, recorder->Complete(), recorder->Tick(), recorder->Pause());
  }
  // Goes to the background, lets `seconds` pass on the device and comes back.
  void Background(double seconds) {
    E().NotifyPause(true);
    Clock().Advance(seconds);
    E().NotifyPause(false);
  }

  engine::Text* text = nullptr;
  UiItem* label = nullptr;
  UiTimer* timer = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(Timers, EachClockShowsItsFirstTickAndCompletesOnce) {
  struct Case {
    TimerUsage usage;
    double firstRemaining;
    const char* firstText;
    size_t ticks;
    const char* lastText;
  };
  const Case cases[] = {
      // The first tick counts a second at once: 9 .. 0.
      {TimerUsage::LocalTime, 9, "00:00:09", 10, "00:00:00"},
      // 10 .. 0.
      {TimerUsage::CachedServerTime, 10, "00:00:10", 11, "00:00:00"},
      // The server clock has run on for the frame by the first tick: 9.95 .. 0.95, then -0.05, which
      // completes without a text.
      {TimerUsage::ServerTime, 9.95, "00:00:10", 11, "00:00:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.usage));
    recorder->Clear();
    const double start = engine::Time::time();
    Start(10, c.usage);
    Step(0.05);
    ASSERT_EQ(recorder->ticks.size(), 1u);
    EXPECT_NEAR(recorder->ticks[0], c.firstRemaining, 1e-6);
    EXPECT_EQ(text->text(), c.firstText);
    EXPECT_FALSE(timer->IsPaused());

    RunFor(static_cast<double>(c.ticks - 1) - 0.3, 0.1);
    EXPECT_TRUE(recorder->completions.empty());
    RunFor(15, 0.1);
    ASSERT_EQ(recorder->completions.size(), 1u);
    EXPECT_NEAR(recorder->completions[0] - start, static_cast<double>(c.ticks - 1), 0.11);
    // No tick follows the completion.
    EXPECT_EQ(recorder->ticks.size(), c.ticks);
    EXPECT_EQ(text->text(), c.lastText);
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_TRUE(timer->IsTimeExpired());
    EXPECT_FALSE(timer->IsInvoking());
  }
}

TEST_F(Timers, TheServerClockIsFollowedAndTimeAlreadyPastCompletesWithoutText) {
  timer->StartTimer(30, true, recorder->Complete(), recorder->Tick());  // the server clock
  Step(0.05);
  EXPECT_EQ(text->text(), "00:00:30");
  // The server says it is 25 s later: the next tick shows 5.
  ServerTime::Init(ServerTime::pCurrentTime() + 25);
  RunFor(1, 0.1);
  EXPECT_NEAR(recorder->ticks.back(), 4, 0.2);
  EXPECT_EQ(text->text(), "00:00:04");
  // Past the end: completes, and the text keeps the last time written.
  ServerTime::Init(ServerTime::pCurrentTime() + 60);
  RunFor(1, 0.1);
  ASSERT_EQ(recorder->completions.size(), 1u);
  EXPECT_LT(recorder->ticks.back(), 0);
  EXPECT_EQ(text->text(), "00:00:04");
}

TEST_F(Timers, WarningColourStartsAtItsThreshold) {
  // Left at its default, the warning starts at the first tick.
  Start(5, TimerUsage::CachedServerTime);
  EXPECT_EQ(text->color(), engine::Color::White());
  Step(0.05);
  EXPECT_EQ(text->color(), kRed);

  timer->_WarningTime = 3;
  Start(5, TimerUsage::CachedServerTime);
  EXPECT_EQ(text->color(), engine::Color::White());
  RunFor(1.5, 0.1);  // 5, 4 shown
  EXPECT_EQ(text->text(), "00:00:04");
  EXPECT_EQ(text->color(), engine::Color::White());
  RunFor(1, 0.1);
  EXPECT_EQ(text->text(), "00:00:03");
  EXPECT_EQ(text->color(), kRed);
}

TEST_F(Timers, PausingKeepsTheRemainingTime) {
  for (TimerUsage usage : {TimerUsage::LocalTime, TimerUsage::ServerTime, TimerUsage::CachedServerTime}) {
    SCOPED_TRACE(static_cast<int>(usage));
    recorder->Clear();
    Start(20, usage);
    RunFor(2.5, 0.1);
    const double before = timer->GetRemainingTime();
    timer->PauseTimer(true);
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_EQ(recorder->pauses, 1);
    const size_t ticks = recorder->ticks.size();
    RunFor(5, 0.1);
    EXPECT_EQ(recorder->ticks.size(), ticks);
    timer->PauseTimer(false);
    // The server timer's end moves a second at a time and a local tick counts a second at once,
    // so each is kept to within a second.
    EXPECT_NEAR(timer->GetRemainingTime(), before, 1.1);
    Step(0.05);
    EXPECT_EQ(recorder->ticks.size(), ticks + 1);
    EXPECT_NEAR(recorder->ticks.back(), before, 1.1);
  }
}

TEST_F(Timers, TimeInTheBackgroundCountsOnEveryClock) {
  for (TimerUsage usage : {TimerUsage::LocalTime, TimerUsage::CachedServerTime, TimerUsage::ServerTime}) {
    SCOPED_TRACE(static_cast<int>(usage));
    recorder->Clear();
    Start(60, usage);
    RunFor(1.5, 0.1);
    const double before = recorder->ticks.back();
    Background(30);
    RunFor(1, 0.1);
    // The first frame back is cut to a third of a second, which the server clock counts as well.
    EXPECT_NEAR(recorder->ticks.back(), before - 31, usage == TimerUsage::ServerTime ? 0.5 : 1e-3);
    EXPECT_TRUE(recorder->completions.empty());
  }
}

TEST_F(Timers, ABackgroundLongerThanTheTimerCompletesItOnReturn) {
  for (TimerUsage usage : {TimerUsage::LocalTime, TimerUsage::CachedServerTime, TimerUsage::ServerTime}) {
    SCOPED_TRACE(static_cast<int>(usage));
    recorder->Clear();
    Start(10, usage);
    RunFor(2.5, 0.1);
    const std::string shown = text->text();
    Background(45);
    RunFor(1, 0.1);
    ASSERT_EQ(recorder->completions.size(), 1u);
    EXPECT_LT(recorder->ticks.back(), 0);
    EXPECT_EQ(text->text(), shown);
    EXPECT_TRUE(timer->IsTimeExpired());
    RunFor(3, 0.1);
    EXPECT_EQ(recorder->completions.size(), 1u);
  }
}

TEST_F(Timers, StopRestartAndZeroLength) {
  // Stopping goes back to idle without completing.
  Start(10, TimerUsage::LocalTime);
  RunFor(2, 0.1);
  timer->StopTimer();
  RunFor(12, 0.1);
  EXPECT_TRUE(recorder->completions.empty());
  EXPECT_TRUE(timer->IsPaused());

  // A start of zero seconds completes at its first tick, on every clock.
  for (TimerUsage usage : {TimerUsage::LocalTime, TimerUsage::CachedServerTime, TimerUsage::ServerTime}) {
    recorder->Clear();
    Start(0, usage);
    Step(0.05);
    EXPECT_EQ(recorder->completions.size(), 1u) << static_cast<int>(usage);
  }

  // A completion that starts the timer again keeps the callbacks of the new start.
  recorder->Clear();
  int restarts = 0;
  timer->StartTimer(1, TimerUsage::CachedServerTime, UiTimer::TimerCallback::Bind(recorder, [&](UiTimer* t) {
                      ++restarts;
                      t->StartTimer(2, TimerUsage::CachedServerTime, recorder->Complete(), recorder->Tick());
                    }));
  RunFor(4, 0.1);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(recorder->completions.size(), 1u);
  EXPECT_EQ(recorder->ticks.size(), 3u);  // 2, 1, 0
}

TEST_F(Timers, EachTimeFormatWritesItsText) {
  const std::pair<TimeFormat, const char*> cases[] = {
      {TimeFormat::None, ""},
      {TimeFormat::Short, "02m:05s"},
      {TimeFormat::ShortNoAbbreviations, "02:05"},
      {TimeFormat::Standard, "00:02:05"},
      {TimeFormat::SmartTimer, "02m:05s"},
      {static_cast<TimeFormat>(9), ""},
  };
  for (const auto& [format, expected] : cases) EXPECT_EQ(UiTimer::FormatTime(format, 125), expected);
  // Halves round to even.
  timer->_TimeFormat = TimeFormat::Standard;
  timer->SetTime(4.5);
  EXPECT_EQ(text->text(), "00:00:04");
  timer->SetTime(5.5);
  EXPECT_EQ(text->text(), "00:00:06");
}

}  // namespace
