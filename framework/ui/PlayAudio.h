#pragma once
// Plays a sound description at chosen moments of its node's life: when created, on its first
// frame, when activated, deactivated or destroyed (`_Trigger`, a bit set). Main thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "framework/ui/AudioVars.h"

namespace VantrelGames::Audio {

class PlayAudio : public engine::Component {
public:
  enum class Trigger : int32_t { OnAwake = 2, OnStart = 4, OnEnable = 8, OnDisable = 16, OnDestroy = 32 };

  AudioVars _Audio;
  int32_t _Trigger = 0;  // Trigger bits

  void Play(Trigger trigger) {
    if ((_Trigger & static_cast<int32_t>(trigger)) != 0) _Audio.Play();
  }
  // Plays whatever the trigger (for events bound in a template).
  void DoPlay() { _Audio.Play(); }

  void OnCreate() override { Play(Trigger::OnAwake); }
  void OnStart() override { Play(Trigger::OnStart); }
  void OnEnable() override { Play(Trigger::OnEnable); }
  void OnDisable() override { Play(Trigger::OnDisable); }
  void OnDestroy() override { Play(Trigger::OnDestroy); }
};

}  // namespace VantrelGames::Audio
