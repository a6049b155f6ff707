/*
 * Exercises a server clock that starts from a given time and runs on with the frames, plus the
 * time the app spends in the background. TimeUpdater holds the counters of elapsed time, and
 * ServerTime adds them to the last base it was given, one in seconds and one in milliseconds. On a
 * return from the background the device's wall clock tells how long the pause was; that span goes
 * into both counters and out through SigAppResumedFromBackground. The fixture must create the
 * bindings before it looks up that signal and adds its listener.
 */
#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/time/ServerTime.h"
#include "framework/time/TimeUpdater.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ioc/InjectBindings.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using VantrelGames::DateTime;
using VantrelGames::DateTimeKind;
using VantrelGames::SigAppResumedFromBackground;
using VantrelGames::Timer::ServerTime;
using VantrelGames::Timer::TimeUpdater;

class Listener : public engine::Component {
public:
  std::vector<double> resumes;
  void OnResumed(double ms) { resumes.push_back(ms); }
};

class ServerTimeTest : public testsupport::EngineFixture {
protected:
  ServerTimeTest() {
    GameObject::Create("Bindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    const auto* table = VantrelGames::IOC::InjectBindings::CurrentBindings();
    // The table is keyed by type and its values must be cast back, which is correct as long as key
    // and cast name the same type.
    resumed = std::static_pointer_cast<SigAppResumedFromBackground>(table->at(typeid(SigAppResumedFromBackground)));
    listener = GameObject::Create("listener")->AddComponent<Listener>();
    resumed->AddListener({listener, &Listener::OnResumed});
  }
  // Goes to the background, lets `seconds` pass on the device and comes back.
  void Background(double seconds) {
    E().NotifyPause(true);
    Clock().Advance(seconds);
    E().NotifyPause(false);
  }
  std::shared_ptr<SigAppResumedFromBackground> resumed;
  Listener* listener = nullptr;
};

TEST_F(ServerTimeTest, SecondsClockRunsOnFromTheLastServerTime) {
  ServerTime::Init(1000);
  RunFor(2.5, 0.25);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 1002.5);
  const DateTime date = ServerTime::pDateTime();
  // 1002.5 s is 16 min 42.5 s after the epoch (16 * 60 + 42 = 1002).
  EXPECT_EQ(date, DateTime(1970, 1, 1, 0, 16, 42, 500));
  EXPECT_EQ(date.Kind(), DateTimeKind::Utc);

  ServerTime::Init(5000);  // a newer server time restarts the count
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 5000);
  RunFor(0.5, 0.25);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 5000.5);
}

TEST_F(ServerTimeTest, MillisecondsClockRestartsWithEitherInit) {
  ServerTime::InitMilliSeconds(5000);
  RunFor(1.0, 0.25);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTimeMilliSeconds(), 6000);
  // Init restarts both counters but leaves the millisecond base at 5000, so that clock drops from
  // 6000 back to 5000.
  ServerTime::Init(10);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTimeMilliSeconds(), 5000);
  Step(0.25);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTimeMilliSeconds(), 5250);
  // InitMilliSeconds leaves the seconds counter alone.
  ServerTime::InitMilliSeconds(0);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 10.25);
}

TEST_F(ServerTimeTest, TimeInTheBackgroundIsAddedAndAnnounced) {
  ServerTime::Init(1000);
  ServerTime::InitMilliSeconds(2000);
  RunFor(0.5, 0.25);
  Background(65.5);
  // 1000 + 0.5 in the foreground + 65.5 in the background.
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 1066.0);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTimeMilliSeconds(), 2000 + 500 + 65500);
  EXPECT_EQ(listener->resumes, std::vector<double>{65500});
  EXPECT_TRUE(mLogs.Contains("Was in BG for 65500 milli sec", engine::LogKind::Log));
  // The frame after the return does not count the background again.
  Step(0.25);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 1066.25);
}

TEST_F(ServerTimeTest, ADeviceClockSetBackInTheBackgroundAddsNothing) {
  ServerTime::Init(1000);
  E().NotifyPause(true);
  // The wall clock is set back by 30 s; a negative span must be neither added nor announced.
  Clock().SetWall(Clock().Wall() - std::chrono::seconds(30));
  E().NotifyPause(false);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 1000);
  EXPECT_TRUE(listener->resumes.empty());
  EXPECT_TRUE(mLogs.Contains("Cant go back in time, Time machine is`nt invented yet -30", engine::LogKind::Warning));

  // No time at all in the background counts the same way.
  E().NotifyPause(true);
  E().NotifyPause(false);
  EXPECT_TRUE(listener->resumes.empty());
  EXPECT_EQ(mLogs.Count("Cant go back in time"), 2u);
}

TEST_F(ServerTimeTest, AReturnBeforeAnyPauseIsIgnored) {
  ServerTime::Init(1000);
  // Without a pause there is no start to measure from, so these 40 s are not taken as background
  // time.
  Clock().Advance(40);
  E().NotifyPause(false);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 1000);
  EXPECT_TRUE(listener->resumes.empty());
  EXPECT_FALSE(mLogs.Contains("Was in BG"));
}

TEST_F(ServerTimeTest, OneUpdaterForTheRun) {
  ServerTime::Init();
  TimeUpdater* updater = TimeUpdater::Instance();
  ASSERT_NE(updater, nullptr);
  EXPECT_EQ(updater->gameObject()->GetName(), "TimeUpdater");
  EXPECT_TRUE(updater->gameObject()->IsKeptAcrossLoads());
  TimeUpdater::Init();
  ServerTime::Init(5);
  EXPECT_EQ(TimeUpdater::Instance(), updater);

  engine::Handle<GameObject> stray = GameObject::Create("stray");
  stray->AddComponent<TimeUpdater>();
  // The extra updater is removed with its object within these frames; if it stayed, the next
  // return could be announced twice.
  Step();
  Step();
  EXPECT_FALSE(stray);
  Background(10);
  EXPECT_EQ(listener->resumes.size(), 1u);  // announced once

  E().RegisterScene("next", [](const engine::Scene&) {});
  E().LoadScene("next");
  EXPECT_EQ(TimeUpdater::Instance(), updater);
}

TEST_F(ServerTimeTest, SyncedResetOfSecondsResetsMillisecondsToo) {
  ServerTime::Init(0);
  TimeUpdater* updater = TimeUpdater::Instance();
  Step(1.0 / 4);
  // With the flag still off, the 0.25 s stay in the millisecond counter as 250.
  updater->ResetSec();
  EXPECT_DOUBLE_EQ(updater->pElapsedTime(), 0);
  EXPECT_DOUBLE_EQ(updater->pElapsedTimeMilliSeconds(), 250);
  updater->_SyncMilliSecondsToSeconds = true;
  updater->ResetSec();
  EXPECT_DOUBLE_EQ(updater->pElapsedTimeMilliSeconds(), 0);
}

class ServerTimeWithoutBindingsTest : public testsupport::EngineFixture {};

// The missing signal must not stop the count: the 5 s are still added and logged.
TEST_F(ServerTimeWithoutBindingsTest, CountsWithoutAnnouncingWhenNothingWasInjected) {
  ServerTime::Init(100);
  E().NotifyPause(true);
  Clock().Advance(5);
  E().NotifyPause(false);
  EXPECT_DOUBLE_EQ(ServerTime::pCurrentTime(), 105);
  EXPECT_TRUE(mLogs.Contains("Was in BG for 5000 milli sec"));
}

}  // namespace
