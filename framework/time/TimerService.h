#pragma once
// Interval timers for the whole program, counted in seconds of game time or in frames, each with a
// repeat count. Nobody calls the service directly: a timer is registered by dispatching
// SigTimerRegister, removed by SigTimerUnregister with the same handler, and all are dropped by
// SigTimerUnregisterAll.
//
// Each frame every timer's elapsed amount grows (by the frame's game-time duration, or by
// 1.0000001 for a frame timer), and each timer whose elapsed amount is then above its interval
// fires once: its handler is called with the elapsed amount and one interval is taken off (the rest
// carries over). A repeat count of 0 or 1 fires once, n fires n times, a negative one until the
// timer is removed. A timer whose handler has no target, or whose target has been destroyed, is
// dropped when it is next due, without a call. Handlers may dispatch the three signals: a timer
// registered there starts counting in the next frame, and a removal takes effect at once, though
// the timers already due in that frame still fire.
//
// The first service created is the run's instance and is kept across scene loads; a later one
// removes its own object. While no timer is registered its per-frame update is switched off.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames::Timer {

class TimerService : public BaseBehaviour {
public:
  // One registered timer.
  class Data {
  public:
    // Firings still to come after the next one; 0 for one-shot; negative for no end.
    int32_t Repeat() const { return mRepeat; }
    // Seconds, or frames when IsSec is off.
    float Interval() const { return mInterval; }
    const TimerHandler& Handler() const { return mHandler; }
    // Counted since the last firing.
    float Elapsed() const { return mElapsed; }
    bool IsSec() const { return mIsSec; }

    // Only the service makes timers (the key is its own); one allocation holds a timer and its count.
    class Key {
      friend class TimerService;
      Key() = default;
    };
    Data(Key, TimerHandler handler, float interval, bool isSec, int32_t repeat)
        : mRepeat(repeat), mInterval(interval), mHandler(std::move(handler)), mIsSec(isSec) {}

  private:
    friend class TimerService;
    int32_t mRepeat;
    float mInterval;
    TimerHandler mHandler;
    float mElapsed = 0.0f;
    bool mIsSec;
    bool mDead = false;
  };

  // The run's service; null before one is created or once it has been destroyed.
  static TimerService* Instance() { return mInstance.Get(); }

  // The registered timers, in registration order.
  const std::vector<std::shared_ptr<Data>>& Listeners() const { return mListeners; }

  // Listeners of the three signals.
  void OnRegister(TimerHandler handler, float interval, bool isSec, int32_t repeat);
  void OnUnregister(TimerHandler handler);
  void OnUnRegisterAll();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

private:
  void UpdateSwitch() { SetEnabled(!mListeners.empty()); }

  IOC::InjectSignal<SigTimerRegister> mSigRegister{this};
  IOC::InjectSignal<SigTimerUnregister> mSigUnregister{this};
  IOC::InjectSignal<SigTimerUnregisterAll> mSigUnregisterAll{this};

  std::vector<std::shared_ptr<Data>> mListeners;
  // The frame's due timers; kept between frames so that a frame allocates nothing.
  std::vector<std::shared_ptr<Data>> mDue;

  static engine::Handle<TimerService> mInstance;
};

}  // namespace VantrelGames::Timer
