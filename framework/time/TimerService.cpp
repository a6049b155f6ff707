/*
 * Calls registered handlers after an interval of seconds or of frames. Registrations arrive as
 * signals and wait in two heaps ordered by due time, one for each clock. OnUpdate moves both
 * clocks on, takes the due timers into mDue, calls them in order of registration and puts those
 * that go on back into their heap. While handlers run, mDue keeps its size: unregistering only
 * marks a timer there, and a new timer goes to a heap.
 */
#include "framework/time/TimerService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Engine.h"

namespace VantrelGames::Timer {
namespace {
// A frame counts a little more than one, so that n frames exceed an interval of n.
constexpr float kFrameStep = 1.0000001f;
}  // namespace

engine::Handle<TimerService> TimerService::mInstance;

void TimerService::OnCreate() {
  if (mInstance && mInstance.Get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  mInstance = this;
  BaseBehaviour::OnCreate();
}

void TimerService::OnStart() {
  if (mInstance.Get() != this) return;
  mSeconds.clear();
  mFrames.clear();
  if (mSigRegister) mSigRegister->AddListener({this, &TimerService::OnRegister, "OnRegister"});
  if (mSigUnregister)
    mSigUnregister->AddListener(
        {this, static_cast<void (TimerService::*)(TimerHandler)>(&TimerService::OnUnregister), "OnUnregister"});
  if (mSigUnregisterAll) mSigUnregisterAll->AddListener({this, &TimerService::OnUnRegisterAll, "OnUnRegisterAll"});
  gameObject()->DontDestroyOnLoad();
  SetEnabled(false);
}

// The listeners must be named as in OnStart to be found again. A duplicate never subscribed, and
// it skips the base tear-down just as it skipped the base set-up in OnCreate.
void TimerService::OnDestroy() {
  if (mInstance.Get() != this) return;
  if (mSigRegister) mSigRegister->RemoveListener({this, &TimerService::OnRegister, "OnRegister"});
  if (mSigUnregister)
    mSigUnregister->RemoveListener(
        {this, static_cast<void (TimerService::*)(TimerHandler)>(&TimerService::OnUnregister), "OnUnregister"});
  if (mSigUnregisterAll) mSigUnregisterAll->RemoveListener({this, &TimerService::OnUnRegisterAll, "OnUnRegisterAll"});
  BaseBehaviour::OnDestroy();
}

void TimerService::OnRegister(TimerHandler handler, float interval, bool isSec, int32_t repeat) {
  if (handler.IsEmpty()) {
    engine::Log::Error("TimerService: a timer needs a handler; the registration is dropped");
    return;
  }
  // A NaN due time compares false with everything, so the heap could not order it and TakeDue
  // would stop at it.
  if (std::isnan(interval)) {
    engine::Log::Error(std::string("TimerService: the interval of ") + handler.FunctionName() +
                       " is not a number; the registration is dropped");
    return;
  }
  const double* clock = isSec ? &mSecondsClock : &mFramesClock;
  Push(isSec ? mSeconds : mFrames,
       std::make_shared<Data>(Data::Key{}, std::move(handler), interval, isSec, repeat, clock, mNextOrder++));
  UpdateSwitch();
}

void TimerService::OnUnregister(TimerHandler handler) {
  // Erasing from the middle breaks the heap order, so the heap is rebuilt.
  for (auto* heap : {&mSeconds, &mFrames}) {
    if (std::erase_if(*heap, [&](const Pending& p) { return p.timer->mHandler == handler; }) > 0)
      std::make_heap(heap->begin(), heap->end(), Later{});
  }
  for (const auto& d : mDue)
    if (d->mHandler == handler) d->mRemoved = true;
  UpdateSwitch();
}

void TimerService::OnUnRegisterAll() {
  mSeconds.clear();
  mFrames.clear();
  for (const auto& d : mDue) d->mRemoved = true;
  SetEnabled(false);
}

std::vector<std::shared_ptr<const TimerService::Data>> TimerService::Listeners() const {
  std::vector<std::shared_ptr<const Data>> timers;
  for (const auto* heap : {&mSeconds, &mFrames})
    for (const Pending& p : *heap) timers.push_back(p.timer);
  // Timers taken for the running update are in neither heap, so they are added from here.
  for (const auto& d : mDue)
    if (!d->mRemoved && !d->mDead) timers.push_back(d);
  std::sort(timers.begin(), timers.end(), [](const auto& a, const auto& b) { return a->mOrder < b->mOrder; });
  return timers;
}

void TimerService::Push(std::vector<Pending>& heap, std::shared_ptr<Data> timer) {
  const double due = timer->mStart + double(timer->mInterval);
  const uint64_t order = timer->mOrder;
  heap.push_back({due, order, std::move(timer)});
  std::push_heap(heap.begin(), heap.end(), Later{});
}

void TimerService::TakeDue(std::vector<Pending>& heap, double clock) {
  // The earliest timer is at the front, so the first one not yet due ends the search. The test is
  // strict, which is why a frame counts slightly more than one: three frames from 0 exceed an
  // interval of 3.
  while (!heap.empty() && heap.front().due < clock) {
    std::pop_heap(heap.begin(), heap.end(), Later{});
    mDue.push_back(std::move(heap.back().timer));
    heap.pop_back();
  }
}

void TimerService::OnUpdate() {
  mSecondsClock += double(engine::Time::deltaTime());
  mFramesClock += double(kFrameStep);
  mDue.clear();
  TakeDue(mSeconds, mSecondsClock);
  TakeDue(mFrames, mFramesClock);
  if (mDue.empty()) return;
  std::sort(mDue.begin(), mDue.end(), [](const auto& a, const auto& b) { return a->mOrder < b->mOrder; });

  for (const auto& d : mDue) {
    const TimerHandler& handler = d->mHandler;
    if (!handler.HasTarget() || !handler.IsTargetAlive()) {
      d->mDead = true;
    } else {
      // A float cannot always show how little more than the interval has passed: the amount
      // handed on is then the smallest one above the interval.
      float elapsed = d->Elapsed();
      if (!(elapsed > d->mInterval)) elapsed = std::nextafter(d->mInterval, std::numeric_limits<float>::infinity());
      // A std::exception is logged here so that the timers after this one still run and this call
      // still counts.
      try {
        handler(elapsed);
      } catch (const std::exception& e) {
        engine::Log::Exception(std::string("Timer handler ") + handler.FunctionName() + ": " + e.what());
      }
    }
    // The start moves by the interval, not to the clock, so lateness does not add up. A timer is
    // called at most once per update: with an interval of 1 s, a start at 0 and the clock at 3.5
    // s, it is called now and in the next two updates, for the times due at 1, 2 and 3.
    d->mStart += double(d->mInterval);
    // A count of 3 ends after the third call, 0 and 1 both after the first; a negative count never
    // reaches 0, so it repeats until the timer is unregistered or its target is gone.
    if (d->mRepeat > 0) --d->mRepeat;
    if (d->mRepeat == 0) d->mDead = true;
  }

  // The timers that go on wait again; the others leave.
  for (auto& d : mDue) {
    if (d->mDead || d->mRemoved) continue;
    std::vector<Pending>& heap = d->mIsSec ? mSeconds : mFrames;
    Push(heap, std::move(d));
  }
  mDue.clear();
  UpdateSwitch();
}

}  // namespace VantrelGames::Timer
