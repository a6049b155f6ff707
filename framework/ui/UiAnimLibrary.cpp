/*
 * Holds one shared set of named animations and replays animations by timer. Lookups go through a
 * handle that Init fills from the template source, so that source has to be set before Init. The
 * two components rely on operations registered by name in their constructors, which Invoke later
 * calls after a delay.
 */
#include "framework/ui/UiAnimLibrary.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/core/VDebug.h"
#include "framework/text/Unicode.h"

namespace VantrelGames::UI::Animations {

namespace {
// A function-local static is built on first use, so the source can be set during static
// initialisation.
UiAnimLibrary::TemplateSource& Source() {
  static UiAnimLibrary::TemplateSource source;
  return source;
}
void NotInLibrary(const std::string& name) {
  const std::string text = "Could not find \"" + name + "\" in Anim Library";
  if (engine::Engine::TryCurrent())
    VDebug::LogException(text, Priority::High);
  else
    engine::Log::Warning(text);
}
}  // namespace

void UiAnimLibrary::SetTemplateSource(TemplateSource source) { Source() = std::move(source); }

void UiAnimLibrary::Reset() {
  mAnims.Reset();
  mInitialized = false;
}

// Loads again when the handle is empty, so a failed load is retried at the next call even though
// the flag is already set.
void UiAnimLibrary::Init() {
  if (!mInitialized || !mAnims) mAnims = Load();
  mInitialized = true;
}

UiAnim* UiAnimLibrary::Load() {
  engine::GameObject* instance = Source() ? Source()() : nullptr;
  if (!instance) {
    engine::Log::Error("Anim3DLibrary:: Could not find AnimLib under Resources");
    return nullptr;
  }
  instance->SetName("AnimLib");
  UiAnim* anims = instance->GetComponent<UiAnim>();
  if (!anims) {
    engine::Log::Error("Anim3DLibrary:: Could not find Anim3D component under AnimLib");
    return nullptr;
  }
  // The handle is static, so the instance has to survive scene changes.
  instance->DontDestroyOnLoad();
  return anims;
}

// Ignores case and returns the first match, so of two names differing only in case the later one
// is unreachable.
UiAnimBase* UiAnimLibrary::Find(const std::string& name) {
  const UiAnim* library = mAnims.Get();
  if (!library) return nullptr;
  for (const auto& anim : library->_Anims)
    if (anim && Unicode::EqualsIgnoreCase(anim->_Name, name)) return anim.get();
  return nullptr;
}

// An empty library leaves the destination as it is without a message; an unknown name is logged.
UiAnimBase* UiAnimLibrary::GetAnim(const std::string& name, UiAnimBase* destination) {
  if (!mAnims || !destination) return destination;
  const UiAnimBase* source = Find(name);
  if (!source) {
    NotInLibrary(name);
    return destination;
  }
  destination->_Mode = source->_Mode;
  destination->_Name = source->_Name;
  destination->_IgnoreTimeScale = source->_IgnoreTimeScale;
  destination->_SnapToStart = source->_SnapToStart;
  destination->_Category = source->_Category;
  destination->_Delay = source->_Delay;
  destination->_TimeMultiplier = source->_TimeMultiplier;
  destination->_DestroyOnComplete = source->_DestroyOnComplete;
  destination->_TriggerEventOverride = source->_TriggerEventOverride;
  // Only pointers are assigned: keys, duration and the track's clock are common to both animations
  // until one replaces its track.
  destination->_PositionData = source->_PositionData;
  destination->_RotationData = source->_RotationData;
  destination->_ScaleData = source->_ScaleData;
  destination->_ColorData = source->_ColorData;
  return destination;
}

// Returns the library's own object, so changes made through the pointer alter the library. Exists
// comes through here too and therefore logs a missing name.
UiAnimBase* UiAnimLibrary::GetAnim(const std::string& name) {
  UiAnimBase* found = Find(name);
  if (!found) NotInLibrary(name);
  return found;
}

std::vector<std::string> UiAnimLibrary::pAnimNames() {
  std::vector<std::string> names;
  if (const UiAnim* library = mAnims.Get())
    for (const auto& anim : library->_Anims)
      if (anim) names.push_back(anim->_Name);
  std::sort(names.begin(), names.end());
  // Inserted after the sort, which would otherwise mix the two fixed entries in with the names.
  names.insert(names.begin(), {"Load", "None"});
  return names;
}

UiAnimSequencer::UiAnimSequencer() {
  RegisterOperation("RaiseDone", std::function<void()>([this] { _OnAnimDone.Raise(); }));
}

// With a delay of 0.5 and three entries, the plays get 0.5, 1.0 and 1.5, and the done event comes
// at 2.0. An empty handle still uses up its slot. The done event is purely timed and does not wait
// for the animations to finish.
void UiAnimSequencer::StartPlaying() {
  float delay = _SequenceDelay;
  for (const auto& entry : _Anims) {
    if (UiAnim* anim = entry.Get()) anim->Play(_AnimName, delay);
    delay += _SequenceDelay;
  }
  Invoke("RaiseDone", delay);
}

UiAnimLoopDelay::UiAnimLoopDelay() {
  RegisterOperation("PlayAnim", std::function<void()>([this] { PlayAnim(); }));
}

void UiAnimLoopDelay::OnStart() {
  if (!_UiAnim) _UiAnim = GetComponent<UiAnim>();
  UiAnim* anim = _UiAnim.Get();
  if (anim && _AnimName.empty()) _AnimName = anim->_DefaultAnim;
  if (_IsInitialDelayRequired) Invoke("PlayAnim", _InitialDelay);
  if (anim && !_AnimName.empty()) {
    anim->_OnAnimationDone.Add(CGUiAnimEvent::Handler(this, &UiAnimLoopDelay::OnAnimDone, "OnAnimDone"));
    mListening = true;
  }
}

// The replay ends in another done event, which keeps the loop going. Other animations of the same
// component are ignored by name.
void UiAnimLoopDelay::OnAnimDone(UiAnim*, const std::string& name) {
  if (name == _AnimName) Invoke("PlayAnim", _LoopDelay);
}

void UiAnimLoopDelay::PlayAnim() {
  if (UiAnim* anim = _UiAnim.Get()) anim->Play(_AnimName);
}

void UiAnimLoopDelay::OnDestroy() {
  // Drops pending replays before the listener is removed.
  CancelInvoke();
  if (UiAnim* anim = _UiAnim.Get(); anim && mListening)
    anim->_OnAnimationDone.Remove(CGUiAnimEvent::Handler(this, &UiAnimLoopDelay::OnAnimDone, "OnAnimDone"));
}

}  // namespace VantrelGames::UI::Animations
