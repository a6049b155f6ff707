#include "framework/time/TimerService.h"

#include <algorithm>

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
  mListeners.clear();
  if (mSigRegister) mSigRegister->AddListener({this, &TimerService::OnRegister, "OnRegister"});
  if (mSigUnregister)
    mSigUnregister->AddListener(
        {this, static_cast<void (TimerService::*)(TimerHandler)>(&TimerService::OnUnregister), "OnUnregister"});
  if (mSigUnregisterAll) mSigUnregisterAll->AddListener({this, &TimerService::OnUnRegisterAll, "OnUnRegisterAll"});
  gameObject()->DontDestroyOnLoad();
  SetEnabled(false);
}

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
  mListeners.push_back(std::make_shared<Data>(Data::Key{}, std::move(handler), interval, isSec, repeat));
  UpdateSwitch();
}

void TimerService::OnUnregister(TimerHandler handler) {
  std::erase_if(mListeners, [&](const std::shared_ptr<Data>& d) { return d->mHandler == handler; });
  UpdateSwitch();
}

void TimerService::OnUnRegisterAll() {
  mListeners.clear();
  SetEnabled(false);
}

void TimerService::OnUpdate() {
  if (mListeners.empty()) return;
  const float delta = engine::Time::deltaTime();
  mDue.clear();
  for (const auto& d : mListeners) {
    d->mElapsed += d->mIsSec ? delta : kFrameStep;
    if (d->mElapsed > d->mInterval) mDue.push_back(d);
  }

  for (const auto& d : mDue) {
    const TimerHandler& handler = d->mHandler;
    if (!handler.HasTarget() || !handler.IsTargetAlive()) {
      d->mDead = true;
    } else {
      try {
        handler(d->mElapsed);
      } catch (const std::exception& e) {
        engine::Log::Exception(std::string("Timer handler ") + handler.FunctionName() + ": " + e.what());
      }
    }
    d->mElapsed -= d->mInterval;
    if (d->mRepeat > 0) --d->mRepeat;
    if (d->mRepeat == 0) d->mDead = true;
  }

  // One pass drops every timer that ended: the others keep their registration order.
  bool anyEnded = false;
  for (const auto& d : mDue) anyEnded = anyEnded || d->mDead;
  if (anyEnded) {
    std::erase_if(mListeners, [](const std::shared_ptr<Data>& d) { return d->mDead; });
    UpdateSwitch();
  }
  mDue.clear();
}

}  // namespace VantrelGames::Timer
