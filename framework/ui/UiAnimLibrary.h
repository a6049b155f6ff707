#pragma once
// The shared library of named animations (the "AnimLib" template), from which reference
// animations take their settings, and two helpers that play animations over time: the sequencer
// (one animation on several nodes one after another) and the looper (an animation replayed after a
// pause). Until `UiAnimLibrary::Init` runs, the library is empty and every reference animation
// keeps its own settings. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/ui/UiAnim.h"

namespace VantrelGames::UI::Animations {

class UiAnimLibrary {
public:
  // Makes the "AnimLib" template's instance, or null when the template is missing; the content
  // layer provides it.
  using TemplateSource = std::function<engine::GameObject*()>;
  static void SetTemplateSource(TemplateSource source);

  static void Init();
  static UiAnim* Load();
  static UiAnim* pAnims() { return mAnims.Get(); }
  // Copies the library animation's settings into `destination` (its tracks shared, not copied);
  // the loop count, start-inactive flag, sound and events stay the destination's own.
  static UiAnimBase* GetAnim(const std::string& name, UiAnimBase* destination);
  static UiAnimBase* GetAnim(const std::string& name);
  static bool Exists(const std::string& name) { return GetAnim(name) != nullptr; }
  // Sorted names with "Load" and "None" first (the editor's choice list).
  static std::vector<std::string> pAnimNames();
  static void Reset();

private:
  static UiAnimBase* Find(const std::string& name);
  static inline engine::Handle<UiAnim> mAnims;
  static inline bool mInitialized = false;
};

class UiAnimSequencer : public engine::Component {
public:
  enum class EventType : int32_t { Awake = 0, Start = 1, OnEnable = 2, Custom = 3 };

  UiAnimSequencer();

  float _StartDelay = 0;  // not used
  float _SequenceDelay = 0.5f;
  std::string _AnimName;
  EventType _EventType = EventType::Awake;
  std::vector<engine::Handle<UiAnim>> _Anims;
  engine::Event<> _OnAnimDone;

  void StartPlaying();
  void Play(EventType eventType) {
    if (eventType == _EventType) StartPlaying();
  }

  void OnCreate() override { Play(EventType::Awake); }
  void OnStart() override { Play(EventType::Start); }
  void OnEnable() override { Play(EventType::OnEnable); }
};

class UiAnimLoopDelay : public engine::Component {
public:
  UiAnimLoopDelay();

  engine::Handle<UiAnim> _UiAnim;
  int32_t _LoopDelay = 0;
  bool _IsInitialDelayRequired = false;
  int32_t _InitialDelay = 0;
  std::string _AnimName;

  void PlayAnim();

  void OnStart() override;
  void OnDestroy() override;

private:
  void OnAnimDone(UiAnim* anim, const std::string& name);
  bool mListening = false;
};

}  // namespace VantrelGames::UI::Animations
