/*
 * Drives a service that calls handlers after a number of seconds or frames, once or repeatedly.
 * Tests reach it through three signals, for registering, for unregistering one handler and for
 * unregistering all, and then step the engine so that timers count and fire. An Owner records the
 * frames and elapsed values it was called with. The fixture builds the bindings first, then the
 * service, and steps once so that the service listens before the first registration. The service
 * is enabled while it holds timers and disabled when its list is empty.
 */
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/time/TimerService.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ioc/InjectBindings.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using VantrelGames::Timer::SigTimerRegister;
using VantrelGames::Timer::SigTimerUnregister;
using VantrelGames::Timer::SigTimerUnregisterAll;
using VantrelGames::Timer::TimerHandler;
using VantrelGames::Timer::TimerService;

// Records each firing as (frame, elapsed); `onFire` runs inside the handler.
class Owner : public Component {
public:
  struct Firing {
    int64_t frame;
    float elapsed;
  };
  std::vector<Firing> firings;
  std::function<void()> onFire;
  void OnTimer(float elapsed) {
    // Recorded before onFire runs, so a handler that throws still counts as called.
    firings.push_back({engine::Time::frameCount(), elapsed});
    if (onFire) onFire();
  }
  void OnOtherTimer(float elapsed) { OnTimer(elapsed); }
  // Builds a new handler on each call; handlers with the same target and function compare equal,
  // which lets a later call unregister the timer.
  TimerHandler Handler() { return {this, &Owner::OnTimer}; }
};

void FreeHandler(float) { FAIL() << "a handler without a target is never called"; }

template <class T>
std::shared_ptr<T> Bound() {
  const auto* table = VantrelGames::IOC::InjectBindings::CurrentBindings();
  return std::static_pointer_cast<T>(table->at(typeid(T)));
}

class TimerServiceTest : public testsupport::EngineFixture {
protected:
  TimerServiceTest() {
    GameObject::Create("Bindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    service = GameObject::Create("Timers")->AddComponent<TimerService>();
    Step();  // the service starts and listens
    reg = Bound<SigTimerRegister>();
    unreg = Bound<SigTimerUnregister>();
    unregAll = Bound<SigTimerUnregisterAll>();
    owner = GameObject::Create("owner")->AddComponent<Owner>();
  }
  Owner* NewOwner() { return GameObject::Create("owner")->AddComponent<Owner>(); }

  TimerService* service = nullptr;
  Owner* owner = nullptr;
  std::shared_ptr<SigTimerRegister> reg;
  std::shared_ptr<SigTimerUnregister> unreg;
  std::shared_ptr<SigTimerUnregisterAll> unregAll;
};

TEST_F(TimerServiceTest, OneShotSecondsTimerFiresOnceWhenMoreThanItsIntervalHasPassed) {
  EXPECT_FALSE(service->enabled());  // nothing registered: no per-frame work
  reg->Dispatch(owner->Handler());   // 1 s, once
  EXPECT_TRUE(service->enabled());
  // 0.25 is exact in binary, so four frames sum to exactly 1.0; a timer of seconds needs more than
  // its interval and fires in the fifth frame at 1.25.
  RunFor(1.0, 0.25);  // exactly 1 s counted: not yet
  EXPECT_TRUE(owner->firings.empty());
  Step(0.25);
  ASSERT_EQ(owner->firings.size(), 1u);
  EXPECT_FLOAT_EQ(owner->firings[0].elapsed, 1.25f);
  EXPECT_TRUE(service->Listeners().empty());
  EXPECT_FALSE(service->enabled());
  RunFor(3.0, 0.25);
  EXPECT_EQ(owner->firings.size(), 1u);

  // In smaller frames the argument is a little above the interval.
  Owner* fine = NewOwner();
  reg->Dispatch(fine->Handler(), 1.0f);
  // 0.1 is not exact in binary, so the test bounds the value instead of naming the frame it fires
  // in.
  RunFor(1.5, 0.1);
  ASSERT_EQ(fine->firings.size(), 1u);
  EXPECT_GT(fine->firings[0].elapsed, 1.0f);
  EXPECT_LT(fine->firings[0].elapsed, 1.1f);
}

TEST_F(TimerServiceTest, FrameTimersCountFrames) {
  Owner* everyFrame = NewOwner();
  Owner* third = NewOwner();
  // The arguments after the handler are the interval, whether it is in seconds, and the repeat
  // count: here 1 frame, three times.
  reg->Dispatch(everyFrame->Handler(), 1.0f, false, 3);
  reg->Dispatch(third->Handler(), 3.0f, false, 0);
  // Taken after registering: the first Step runs as frame start + 1, so an interval of 3 frames
  // ends at start + 3.
  const int64_t start = engine::Time::frameCount();
  for (int i = 0; i < 6; ++i) Step(i == 2 ? 5.0 : 0.01);  // frame timers ignore the frame's length
  ASSERT_EQ(everyFrame->firings.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(everyFrame->firings[size_t(i)].frame, start + 1 + i);
  ASSERT_EQ(third->firings.size(), 1u);
  EXPECT_EQ(third->firings[0].frame, start + 3);
  EXPECT_TRUE(service->Listeners().empty());
}

TEST_F(TimerServiceTest, RepeatCounts) {
  const struct {
    int32_t repeat;
    // 0 and 1 both mean one firing; a negative count repeats without end.
    size_t firings;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}, {-1, 20}, {-7, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.repeat);
    Owner* o = NewOwner();
    reg->Dispatch(o->Handler(), 0.5f, c.repeat);
    // The twentieth firing needs more than 10.0 s and the twenty-first more than 10.5 s; 10.2 s
    // lies between, clear of rounding in the sums.
    RunFor(10.2, 0.1);  // twenty intervals
    EXPECT_EQ(o->firings.size(), c.firings);
    EXPECT_EQ(service->Listeners().size(), c.repeat < 0 ? 1u : 0u);
    unreg->Dispatch(o->Handler());
    EXPECT_TRUE(service->Listeners().empty());
    RunFor(1.0, 0.1);
    EXPECT_EQ(o->firings.size(), c.firings);
  }
}

TEST_F(TimerServiceTest, ALongFrameFiresOnceAndCarriesTheRestOver) {
  engine::Time::setMaximumDeltaTime(0);  // no cut of long frames
  reg->Dispatch(owner->Handler(), 1.0f, -1);
  // 2.5 s fire once, not twice, and leave 1.5; the next frame makes 1.51 and leaves 0.51; the one
  // after reaches 0.52, under the interval.
  Step(2.5);
  ASSERT_EQ(owner->firings.size(), 1u);
  EXPECT_FLOAT_EQ(owner->firings[0].elapsed, 2.5f);
  Step(0.01);
  ASSERT_EQ(owner->firings.size(), 2u);
  EXPECT_NEAR(owner->firings[1].elapsed, 1.51f, 1e-5);
  Step(0.01);
  EXPECT_EQ(owner->firings.size(), 2u);
  EXPECT_NEAR(service->Listeners()[0]->Elapsed(), 0.52f, 1e-5);
}

TEST_F(TimerServiceTest, SecondsAreGameTime) {
  engine::Time::setTimeScale(0.5f);
  reg->Dispatch(owner->Handler(), 1.0f);
  // At half speed 2 s of frames count as 1.0 s, not yet over the interval; the next frame brings
  // 1.125.
  RunFor(2.0, 0.25);
  EXPECT_TRUE(owner->firings.empty());
  Step(0.25);
  EXPECT_EQ(owner->firings.size(), 1u);
}

TEST_F(TimerServiceTest, TimersDueTogetherFireInRegistrationOrderAndTheRestKeepTheirOrder) {
  // Six timers due in the same frame, one-shot and repeating mixed: the one-shot ones leave, the
  // repeating ones stay in the order they were registered.
  std::vector<int> fired;
  std::vector<Owner*> owners;
  for (int i = 0; i < 6; ++i) {
    Owner* o = NewOwner();
    o->onFire = [&fired, i] { fired.push_back(i); };
    owners.push_back(o);
    reg->Dispatch(o->Handler(), 0.1f, i % 3 == 0 ? -1 : 0);  // 0 and 3 repeat
  }
  Step(0.2);
  EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  ASSERT_EQ(service->Listeners().size(), 2u);
  EXPECT_EQ(service->Listeners()[0]->Handler(), owners[0]->Handler());
  EXPECT_EQ(service->Listeners()[1]->Handler(), owners[3]->Handler());

  fired.clear();
  // 0.1 s was carried over, so the repeating timers stand at 0.3 s, yet fire once in the frame.
  Step(0.2);
  EXPECT_EQ(fired, (std::vector<int>{0, 3}));
}

TEST_F(TimerServiceTest, TimersOfManyIntervalsFireOnTheirOwnFramesWhateverTheOrderTheyCameIn) {
  // Frames of 0.1 s; each timer's frames (counted from the first step) are where it must fire.
  const struct {
    float interval;
    bool isSec;
    int32_t repeat;
    std::vector<int64_t> frames;
  } cases[] = {
      {0.72f, true, -1, {8, 15}},  {0.05f, true, 3, {1, 2, 3}}, {2.0f, false, 2, {2, 4}},
      {1.55f, true, 0, {16}},      {0.27f, true, 2, {3, 6}},    {1.0f, false, 0, {1}},
      {5.0f, false, -1, {5, 10, 15}}, {0.33f, true, 4, {4, 7, 10, 14}},
  };
  // What is over the interval carries over: 0.33 s fires at 0.4 (0.07 left), 0.7 (0.04 left), 1.0
  // (0.01 left) and 1.4.
  std::vector<Owner*> owners;
  for (const auto& c : cases) {
    owners.push_back(NewOwner());
    reg->Dispatch(owners.back()->Handler(), c.interval, c.isSec, c.repeat);
  }
  const int64_t start = engine::Time::frameCount();
  for (int i = 0; i < 16; ++i) Step(0.1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    std::vector<int64_t> frames;
    for (const auto& f : owners[i]->firings) frames.push_back(f.frame - start);
    EXPECT_EQ(frames, cases[i].frames);
    // Holds for the timers of frames too: the value passed is above the interval.
    for (const auto& f : owners[i]->firings) EXPECT_GT(f.elapsed, cases[i].interval);
  }
  EXPECT_EQ(service->Listeners().size(), 2u);  // the two without an end
}

TEST_F(TimerServiceTest, TimersOfSecondsAndOfFramesDueTogetherFireInRegistrationOrder) {
  std::vector<int> fired;
  for (int i = 0; i < 6; ++i) {
    Owner* o = NewOwner();
    o->onFire = [&fired, i] { fired.push_back(i); };
    // The kinds alternate, so handling one kind before the other would give 0, 2, 4, 1, 3, 5 and
    // fail.
    if (i % 2 == 0)
      reg->Dispatch(o->Handler(), 0.1f, true, -1);
    else
      reg->Dispatch(o->Handler(), 1.0f, false, -1);
  }
  Step(0.2);
  Step(0.2);
  EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}));
}

TEST_F(TimerServiceTest, AnIntervalThatIsNoNumberIsLoggedAndDropped) {
  // Comparing whether a number is greater than NaN gives false, so a timer kept with this interval
  // could not come due by such a test.
  reg->Dispatch(owner->Handler(), std::numeric_limits<float>::quiet_NaN(), -1);
  EXPECT_TRUE(mLogs.Contains("is not a number", engine::LogKind::Error));
  EXPECT_TRUE(service->Listeners().empty());
  EXPECT_FALSE(service->enabled());
}

TEST_F(TimerServiceTest, TimersOfGoneOwnersAreDroppedWhenDueWithoutACall) {
  reg->Dispatch(owner->Handler(), 0.5f, -1);
  reg->Dispatch(TimerHandler::Free(&FreeHandler), 0.5f, -1);
  E().DestroyImmediate(owner->gameObject());
  // A gone owner is noticed when its timer comes due, so at 0.25 s of 0.5 both timers are still
  // listed.
  Step(0.25);
  EXPECT_EQ(service->Listeners().size(), 2u);  // not due yet
  Step(0.3);
  EXPECT_TRUE(service->Listeners().empty());
  EXPECT_FALSE(service->enabled());
}

TEST_F(TimerServiceTest, UnregisterAllInsideAHandlerStillLetsTheFramesDueTimersFire) {
  Owner* second = NewOwner();
  Owner* third = NewOwner();
  Owner* notDue = NewOwner();
  // Runs in the middle of the frame's firings. The due timers are already settled by then, so
  // second and third fire though they have been unregistered.
  owner->onFire = [this] { unregAll->Dispatch(); };
  reg->Dispatch(owner->Handler(), 0.1f, -1);
  reg->Dispatch(second->Handler(), 0.1f, -1);
  reg->Dispatch(third->Handler(), 0.1f, -1);
  reg->Dispatch(notDue->Handler(), 5.0f, -1);
  Step(0.2);
  EXPECT_EQ(owner->firings.size(), 1u);
  EXPECT_EQ(second->firings.size(), 1u);
  EXPECT_EQ(third->firings.size(), 1u);
  EXPECT_TRUE(service->Listeners().empty());
  EXPECT_FALSE(service->enabled());
  // Long enough for the 5 s timer to have fired had it been kept; the total stays at 3.
  RunFor(6.0, 0.2);
  EXPECT_EQ(owner->firings.size() + second->firings.size() + third->firings.size() + notDue->firings.size(), 3u);
}

TEST_F(TimerServiceTest, RegisteringAndRemovingFromInsideAHandler) {
  Owner* later = NewOwner();
  Owner* removed = NewOwner();
  // The first handler registers a new timer and removes a timer that is due in the same frame.
  owner->onFire = [&] {
    reg->Dispatch(later->Handler(), 0.05f, false, 0);  // one frame
    unreg->Dispatch(removed->Handler());
  };
  reg->Dispatch(owner->Handler(), 0.1f);
  reg->Dispatch(removed->Handler(), 0.1f, -1);
  Step(0.2);
  EXPECT_EQ(removed->firings.size(), 1u);  // already due: fires once more
  EXPECT_TRUE(later->firings.empty());     // counts from the next frame
  // The new timer alone is left: the owner's was one-shot and the other was unregistered.
  ASSERT_EQ(service->Listeners().size(), 1u);
  EXPECT_EQ(service->Listeners()[0]->Elapsed(), 0.0f);
  Step(0.2);
  EXPECT_EQ(later->firings.size(), 1u);
  EXPECT_EQ(removed->firings.size(), 1u);
}

TEST_F(TimerServiceTest, SameHandlerTwiceMakesTwoTimersAndUnregisterRemovesBoth) {
  reg->Dispatch(owner->Handler(), 0.1f, -1);
  reg->Dispatch(owner->Handler(), 0.1f, -1);
  reg->Dispatch(TimerHandler(owner, &Owner::OnOtherTimer), 0.1f, -1);
  Step(0.2);
  EXPECT_EQ(owner->firings.size(), 3u);
  // Matches target and function together, and removes both equal timers in one call.
  unreg->Dispatch(owner->Handler());
  ASSERT_EQ(service->Listeners().size(), 1u);  // another function of the same owner stays
  EXPECT_TRUE(service->enabled());
  unreg->Dispatch(TimerHandler(owner, &Owner::OnOtherTimer));
  EXPECT_FALSE(service->enabled());
}

TEST_F(TimerServiceTest, AThrowingHandlerIsLoggedAndTheOthersGoOn) {
  Owner* other = NewOwner();
  // The exception must stay within this handler's call: the next due timer still fires, and the
  // thrower's own one-shot timer is removed as usual.
  owner->onFire = [] { throw std::runtime_error("handler failed"); };
  reg->Dispatch(owner->Handler(), 0.1f, 1);
  reg->Dispatch(other->Handler(), 0.1f, 1);
  Step(0.2);
  EXPECT_TRUE(mLogs.Contains("handler failed", engine::LogKind::Exception));
  EXPECT_EQ(other->firings.size(), 1u);
  EXPECT_TRUE(service->Listeners().empty());

  reg->Dispatch(TimerHandler(), 0.1f, 1);
  EXPECT_TRUE(mLogs.Contains("a timer needs a handler", engine::LogKind::Error));
  EXPECT_TRUE(service->Listeners().empty());
}

TEST_F(TimerServiceTest, TheFirstServiceIsTheRunsInstanceAndLaterOnesGo) {
  EXPECT_EQ(TimerService::Instance(), service);
  EXPECT_TRUE(service->gameObject()->IsKeptAcrossLoads());
  // A Handle, unlike a raw pointer, can be tested after its object is destroyed; it then reads
  // false.
  engine::Handle<GameObject> second = GameObject::Create("Timers2");
  second->AddComponent<TimerService>();
  Step();
  Step();
  EXPECT_FALSE(second);
  // One listener means the second service is not connected; with two, a registration would reach
  // both.
  EXPECT_EQ(reg->ListenerCount(), 1u);

  E().RegisterScene("next", [](const engine::Scene&) {});
  E().LoadScene("next");
  Owner* o = NewOwner();
  reg->Dispatch(o->Handler(), 0.1f);
  Step(0.2);
  EXPECT_EQ(o->firings.size(), 1u);

  // Once destroyed, the instance stops listening and a new service may take its place.
  E().DestroyImmediate(service->gameObject());
  EXPECT_EQ(TimerService::Instance(), nullptr);
  EXPECT_EQ(reg->ListenerCount(), 0u);
  auto* replacement = GameObject::Create("Timers3")->AddComponent<TimerService>();
  // The instance is set as the component is added, without a step; listening starts later, once a
  // frame has run.
  EXPECT_EQ(TimerService::Instance(), replacement);
}

TEST_F(TimerServiceTest, RegistrationsBeforeTheServiceStartsAreLost) {
  E().DestroyImmediate(service->gameObject());
  auto* fresh = GameObject::Create("Timers")->AddComponent<TimerService>();
  // No Step has run since the service was added, so the signal reaches nobody and is not kept for
  // later.
  reg->Dispatch(owner->Handler(), 0.1f);  // no listener yet
  RunFor(1.0, 0.1);
  EXPECT_TRUE(owner->firings.empty());
  EXPECT_TRUE(fresh->Listeners().empty());
}

}  // namespace
