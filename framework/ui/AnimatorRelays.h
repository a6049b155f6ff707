#pragma once
// Two small companions of a node's state-machine animator:
//   TriggerAnimEvent    relays the animator's events (or, in `TimeBased` mode, one end after
//                       `_WaitTime` seconds) to listeners by operation name, then stops the animator
//                       or hides the node as set. A name resolves only against operations that a
//                       component of the listener's node registered; an unknown one is logged and
//                       calls nothing;
//   AnimatorController  idles a random time from `_TimeRange` between the animator's runs.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/data/ValueRange.h"

namespace VantrelGames {

class TriggerAnimEvent : public engine::Component {
public:
  enum class Mode : int32_t { UseEvent = 0, TimeBased = 1 };
  struct AnimEvent {
    engine::Handle<engine::GameObject> _Listener;
    std::string _MethodName;
    std::string _AnimId;
  };

  std::vector<AnimEvent> _EventListeners;
  bool _DisableAnimator = true;
  bool _DisableGameObject = false;
  bool _EnableAnimatorOnDisable = false;
  Mode _Mode = Mode::UseEvent;
  float _WaitTime = 1;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnAnimEvent(const std::string& animId);
  void OnAnimEndEvent();

private:
  void CommonStep();
  static void Deliver(const AnimEvent& listener, const std::string& animId);

  float mElapsedTime = 0;
};

class AnimatorController : public engine::Component {
public:
  FloatRange _TimeRange;
  bool _StartEnabled = false;

  void OnCreate() override;
  void OnUpdate() override;
  void OnAnimEndEvent();
  void OnAnimEndEventSndMsg() { OnAnimEndEvent(); }

  float Timer() const { return mTimer; }

private:
  float mTimer = 0;
};

}  // namespace VantrelGames
