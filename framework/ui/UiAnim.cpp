/*
 * Looks up animations by name or category, makes one current and steps it each frame unless
 * paused. Starting goes through MakeCurrentAndPlay; a finishing animation calls back into
 * OnAnimationDone, which clears mCurrentAnim and then tells the listeners. mCurrentAnim is a plain
 * pointer into _Anims, so an animation must not be removed from the list while it is current.
 */
#include "framework/ui/UiAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Transform.h"
#include "framework/core/VDebug.h"
#include "framework/text/Unicode.h"
#include "framework/ui/UiAnimLibrary.h"

namespace VantrelGames::UI::Animations {

namespace {
const char* CategoryName(UiAnimBase::Category category) {
  switch (category) {
    case UiAnimBase::Category::General: return "General";
    case UiAnimBase::Category::In: return "In";
    case UiAnimBase::Category::Out: return "Out";
    case UiAnimBase::Category::OnClick: return "OnClick";
  }
  // Reached only by a value outside the four enumerators.
  return "General";
}
}  // namespace

UiAnim::UiAnim() {
  RegisterOperation("PlayInAnimation", std::function<void()>([this] { PlayInAnimation(); }));
  RegisterOperation("PlayOutAnimation", std::function<void()>([this] { PlayOutAnimation(); }));
  RegisterOperation("Play", std::function<void(const std::string&)>([this](const std::string& name) { Play(name); }));
}

// `anim` must not be null, as it is dereferenced on return. The reference stays valid when _Anims
// grows, because the vector moves the owning pointers and not the animations.
UiAnimBase& UiAnim::AddAnim(std::unique_ptr<UiAnimBase> anim) {
  _Anims.push_back(std::move(anim));
  return *_Anims.back();
}

// Called again before most plays, so it must be cheap to repeat: IsPaused is cleared the first
// time only, which keeps a later play from ending a pause, and initialised animations are skipped.
void UiAnim::Init() {
  if (!mInitialized) {
    mInitialized = true;
    IsPaused = false;
  }
  engine::Transform* node = engine::Transform::Of(gameObject());
  for (auto& anim : _Anims) {
    if (!anim || anim->IsInitialised()) continue;
    if (anim->_Reference) {
      if (VDebug::CanLog(Mask::UI))
        engine::Log::Info("Loading anim " + anim->_Name + " of " + gameObject()->Path() + " from UI Library");
      // The library fills in the animation before its Init, which reads the tracks to work out the
      // length.
      UiAnimLibrary::GetAnim(anim->_Name, anim.get());
    }
    anim->Init(node, this);
  }
}

void UiAnim::NotFound(const std::string& name) const {
  engine::Log::Warning("Could not find anim : " + name + " under " + gameObject()->Path());
}

// The pointer is set before Play because Play already runs the first Update. If the animation
// finished in there, assigning afterwards would make a completed animation current again.
void UiAnim::MakeCurrentAndPlay(UiAnimBase* anim, bool triggerEvent) {
  mCurrentAnim = anim;
  anim->Play(triggerEvent);
}

// Matches without regard to case, unlike the overload with a delay, and the first match wins.
// Nameless animations are skipped, so an empty name, such as an unset _DefaultAnim, ends in the
// warning.
void UiAnim::Play(const std::string& name) {
  Init();
  UiAnimBase* found = nullptr;
  for (auto& anim : _Anims) {
    if (!anim || anim->_Name.empty()) continue;
    if (Unicode::EqualsIgnoreCase(anim->_Name, name)) {
      found = anim.get();
      break;
    }
  }
  if (!found) return NotFound(name);
  if (UiAnimBase* previous = mCurrentAnim) {
    // The replaced animation jumps to its last keys. Its Stop completes it only if its clock has
    // reached the end, so one cut off halfway raises no done event.
    previous->Reset(false, true);
    previous->Stop();
  }
  MakeCurrentAndPlay(found, true);
}

void UiAnim::Play(const std::string& name, float delay) {
  Init();
  UiAnimBase* found = GetAnim(name);
  if (!found) return NotFound(name);
  // The delay stays on the animation and holds for its later plays too.
  found->_Delay = delay;
  MakeCurrentAndPlay(found, true);
}

// Suppresses the animation's own start and done events, unless its _TriggerEventOverride is set.
// The component's _OnAnimationDone is raised on completion all the same.
bool UiAnim::SilentPlay(const std::string& name) {
  Init();
  UiAnimBase* found = GetAnim(name);
  if (!found) {
    NotFound(name);
    return false;
  }
  MakeCurrentAndPlay(found, false);
  return true;
}

void UiAnim::PlayReverse(const std::string& name) {
  Init();
  UiAnimBase* found = GetAnim(name);
  if (!found) return NotFound(name);
  // The mode stays set, so a later Play of this name also runs backwards until SetMode changes it.
  found->SetMode(Mode::REVERSE_ONESHOT);
  MakeCurrentAndPlay(found, true);
}

void UiAnim::PlayInAnimation() {
  Init();
  // An animation already current keeps its place; PlayOutAnimation, in contrast, takes over from
  // it.
  if (mCurrentAnim) return;
  for (auto& anim : _Anims)
    if (anim && anim->_Category == UiAnimBase::Category::In) return MakeCurrentAndPlay(anim.get(), true);
}

void UiAnim::PlayOutAnimation() {
  Init();
  for (auto& anim : _Anims)
    if (anim && anim->_Category == UiAnimBase::Category::Out) return MakeCurrentAndPlay(anim.get(), true);
}

UiAnimBase* UiAnim::GetAnim(const std::string& name) const {
  for (const auto& anim : _Anims)
    if (anim && anim->_Name == name) return anim.get();
  return nullptr;
}

// On an inactive node this warns and returns null even if the category has an animation; FirstOf
// skips that test.
UiAnimBase* UiAnim::GetAnim(UiAnimBase::Category category) const {
  if (gameObject()->activeInHierarchy())
    for (const auto& anim : _Anims)
      if (anim && anim->_Category == category) return anim.get();
  engine::Log::Warning(std::string("Could not find any anim for Category : ") + CategoryName(category));
  return nullptr;
}

int UiAnim::CountAnims(UiAnimBase::Category category) const {
  int count = 0;
  for (const auto& anim : _Anims)
    if (anim && anim->_Category == category) ++count;
  return count;
}

const UiAnimBase* UiAnim::FirstOf(UiAnimBase::Category category) const {
  for (const auto& anim : _Anims)
    if (anim && anim->_Category == category) return anim.get();
  return nullptr;
}

// Also true while the start delay runs or the component is paused, since neither marks the
// animation as done.
bool UiAnim::IsPlaying(const std::string& name) const {
  return mCurrentAnim && Unicode::EqualsIgnoreCase(mCurrentAnim->_Name, name) && !mCurrentAnim->pDone();
}

void UiAnim::Stop() {
  if (UiAnimBase* current = mCurrentAnim) current->Stop();
  mCurrentAnim = nullptr;
}

void UiAnim::StopAndReset(const std::string& name, bool toBeginning) {
  UiAnimBase* found = GetAnim(name);
  if (!found) {
    engine::Log::Error("StopAndReset::Could not find anim : " + name + " under " + gameObject()->Path());
    return;
  }
  // Reset goes first because it stores the flag that Stop reads to decide on the done event;
  // SilentReset passes false there.
  found->Reset(toBeginning, true);
  found->Stop();
  if (mCurrentAnim && mCurrentAnim->_Name == found->_Name) mCurrentAnim = nullptr;
}

void UiAnim::SilentReset(const std::string& name, bool toBeginning) {
  Init();
  if (UiAnimBase* found = GetAnim(name)) {
    found->Reset(toBeginning, false);
    found->Stop();
  }
}

void UiAnim::ReInitDefaultPosition(const std::string& name, bool usePositionAsOffset) {
  Init();
  if (UiAnimBase* found = GetAnim(name)) found->ReInitDefaultPosition(usePositionAsOffset);
}

void UiAnim::SetPositionKeys(const std::string& name, std::vector<engine::Vector3> keys, bool useWorldPosition,
                             bool play) {
  UiAnimBase* found = GetAnim(name);
  if (!found) return NotFound(name);
  found->SetPositionKeys(std::move(keys), useWorldPosition);
  if (play) MakeCurrentAndPlay(found, true);
}

// Builds a two-key move from where the node is now to where the target is now; later moves of the
// target are not followed. Local positions are comparable only under the same parent, so use world
// positions otherwise.
void UiAnim::SetPositionTarget(const std::string& name, const engine::Transform* target, bool useWorldPosition,
                               bool play) {
  const engine::Transform* self = engine::Transform::Of(gameObject());
  if (!self || !target) return;
  std::vector<engine::Vector3> keys;
  keys.push_back(useWorldPosition ? self->position() : self->localPosition());
  keys.push_back(useWorldPosition ? target->position() : target->localPosition());
  SetPositionKeys(name, std::move(keys), useWorldPosition, play);
}

void UiAnim::SetScaleToZero() {
  if (engine::Transform* node = engine::Transform::Of(gameObject())) node->SetLocalScale({0, 0, 0});
}

void UiAnim::SetScaleToOne() {
  if (engine::Transform* node = engine::Transform::Of(gameObject())) node->SetLocalScale({1, 1, 1});
}

void UiAnim::OnAnimationDone(const std::string& name) {
  UiAnimBase* current = mCurrentAnim;
  // Only one-shot modes destroy the object; a loop that ends by its count leaves it in place.
  if (current && current->_DestroyOnComplete &&
      (current->pMode() == Mode::FORWARD_ONESHOT || current->pMode() == Mode::REVERSE_ONESHOT)) {
    engine::Log::Warning("Object Destroyed :" + gameObject()->GetName());
    engine::Engine::Current().Destroy(gameObject());
  }
  // Cleared before the event goes out, so that a listener can start the next animation and have it
  // remain current.
  mCurrentAnim = nullptr;
  _OnAnimationDone.Raise(this, name);
}

void UiAnim::OnCreate() { Init(); }

void UiAnim::OnEnable() {
  if (_PlayOnAwake) Play(_DefaultAnim);
}

void UiAnim::OnUpdate() {
  if (!IsPaused && mCurrentAnim) mCurrentAnim->Update();
}

void UiAnim::OnDestroy() {
  for (engine::GameObject* node = gameObject(); node; node = node->GetParent())
    for (IUiAnimDestroyListener* listener : node->GetComponents<IUiAnimDestroyListener>()) listener->OnAnimDestroy(this);
}

}  // namespace VantrelGames::UI::Animations
