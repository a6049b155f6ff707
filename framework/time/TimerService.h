#pragma once
// Interval timers for the whole program, counted in seconds of game time or in frames, each with a
// repeat count. Nobody calls the service directly: a timer is registered by dispatching
// SigTimerRegister, removed by SigTimerUnregister with the same handler, and all are dropped by
// SigTimerUnregisterAll.
//
// Each frame every timer's elapsed amount grows (by the frame's game-time duration, or by
// 1.0000001 for a frame timer), and each timer whose elapsed amount is then above its interval
// fires once: its handler is called with the elapsed amount and one interval is taken off (the rest
// carries over). The service keeps one clock of game time and one of frames, and each timer the
// clock reading its count started from, in a heap by due time: a frame's cost is that of the
// timers that fall due in it, however many are waiting. A repeat count of 0 or 1 fires once, n fires n times, a negative one until the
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
    float Elapsed() const { return float(*mClock - mStart); }
    bool IsSec() const { return mIsSec; }

    // Only the service makes timers (the key is its own); one allocation holds a timer and its count.
    class Key {
      friend class TimerService;
      Key() = default;
    };
    Data(Key, TimerHandler handler, float interval, bool isSec, int32_t repeat, const double* clock, uint64_t order)
        : mRepeat(repeat), mInterval(interval), mHandler(std::move(handler)), mClock(clock), mStart(*clock),
          mOrder(order), mIsSec(isSec) {}

  private:
    friend class TimerService;
    int32_t mRepeat;
    float mInterval;
    TimerHandler mHandler;
    const double* mClock;  // the service's clock this timer counts on
    double mStart;         // the clock's reading at which the count was 0
    uint64_t mOrder;       // registration order
    bool mIsSec;
    bool mDead = false;     // ended: fires no more
    bool mRemoved = false;  // unregistered while due in the current frame
  };

  // The run's service; null before one is created or once it has been destroyed.
  static TimerService* Instance() { return mInstance.Get(); }

  // The registered timers, in registration order (gathered on each call).
  std::vector<std::shared_ptr<const Data>> Listeners() const;

  // Listeners of the three signals.
  void OnRegister(TimerHandler handler, float interval, bool isSec, int32_t repeat);
  void OnUnregister(TimerHandler handler);
  void OnUnRegisterAll();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

private:
  // A waiting timer: due once its clock passes `due`; `order` breaks ties.
  struct Pending {
    double due;
    uint64_t order;
    std::shared_ptr<Data> timer;
  };
  struct Later {
    bool operator()(const Pending& a, const Pending& b) const {
      return a.due > b.due || (a.due == b.due && a.order > b.order);
    }
  };
  static void Push(std::vector<Pending>& heap, std::shared_ptr<Data> timer);
  // Moves the timers `clock` has passed from `heap` to mDue.
  void TakeDue(std::vector<Pending>& heap, double clock);
  void UpdateSwitch() { SetEnabled(!mSeconds.empty() || !mFrames.empty()); }

  IOC::InjectSignal<SigTimerRegister> mSigRegister{this};
  IOC::InjectSignal<SigTimerUnregister> mSigUnregister{this};
  IOC::InjectSignal<SigTimerUnregisterAll> mSigUnregisterAll{this};

  double mSecondsClock = 0;  // game time counted since the service started
  double mFramesClock = 0;   // frames counted, each a little more than one
  std::vector<Pending> mSeconds;  // heaps by due time (Later): timers of seconds, of frames
  std::vector<Pending> mFrames;
  uint64_t mNextOrder = 0;
  // The frame's due timers, in registration order; kept between frames so that a frame allocates nothing.
  std::vector<std::shared_ptr<Data>> mDue;

  static engine::Handle<TimerService> mInstance;
};

}  // namespace VantrelGames::Timer
