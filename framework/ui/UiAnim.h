#pragma once
// The keyframe-animation component of a node: a list of named animations (`UiAnimBase`), of which
// at most one is current and stepped every frame. Screens play its "In" and "Out" animations by
// the messages "PlayInAnimation" and "PlayOutAnimation", widgets their click animation; "Play"
// with a name plays that one. When destroyed it tells every `IUiAnimDestroyListener` on its node
// and above. A missing animation is logged with its name and the node's path, and the call does
// nothing. Main thread only.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/UiAnimBase.h"

namespace VantrelGames::UI::Animations {

class UiAnim;

// Components above an animation component that must forget it when it goes (screens).
class IUiAnimDestroyListener {
public:
  virtual ~IUiAnimDestroyListener() = default;
  virtual void OnAnimDestroy(UiAnim* inAnim) = 0;
};

class UiAnim : public engine::Component {
public:
  static constexpr const char* InAnim = "In";
  static constexpr const char* OutAnim = "Out";
  static constexpr const char* ClickAnim = "OnClick";

  UiAnim();

  std::string _DefaultAnim;
  bool _PlayOnAwake = false;
  std::vector<std::unique_ptr<UiAnimBase>> _Anims;
  CGUiAnimEvent _OnAnimationDone;
  bool IsPaused = false;

  // Adds an animation (objects made in code); it is initialised by the next play or `Init`.
  UiAnimBase& AddAnim(std::unique_ptr<UiAnimBase> anim);

  // Once per component; afterwards initialises only animations added since.
  void Init();
  void Play(const std::string& name);
  void Play(const std::string& name, float delay);
  bool SilentPlay(const std::string& name);
  void PlayReverse(const std::string& name);
  void PlayAnim() { Play(_DefaultAnim); }
  void PlayDefaultAnim() { Play(_DefaultAnim); }
  void PlayAnimReverse() { PlayReverse(_DefaultAnim); }
  void PlayAnimReverse(const std::string& name) { PlayReverse(name); }
  void PlayInAnimation();
  void PlayOutAnimation();
  // Exact (case-sensitive) name.
  UiAnimBase* GetAnim(const std::string& name) const;
  // Only while the node is active in the scene.
  UiAnimBase* GetAnim(UiAnimBase::Category category) const;
  // Without the warning, on any node (for counting).
  int CountAnims(UiAnimBase::Category category) const;
  const UiAnimBase* FirstOf(UiAnimBase::Category category) const;
  bool IsPlaying(const std::string& name) const;
  bool IsAnyAnimPlaying() const { return mCurrentAnim != nullptr; }
  UiAnimBase* CurrentAnim() const { return mCurrentAnim; }
  void Stop();
  // Drops the current animation where it stands, without completing it (a screen shown again
  // while its hide animation runs).
  void Interrupt() { mCurrentAnim = nullptr; }
  void StopAndReset(const std::string& name, bool toBeginning);
  void StopAndResetToBeginning(const std::string& name) { StopAndReset(name, true); }
  void StopAndResetToEnd(const std::string& name) { StopAndReset(name, false); }
  void SilentReset(const std::string& name, bool toBeginning);
  void StopAndResetToBeginningSilent(const std::string& name) { SilentReset(name, true); }
  void ReInitDefaultPosition(const std::string& name, bool usePositionAsOffset);
  void SetPositionKeys(const std::string& name, std::vector<engine::Vector3> keys, bool useWorldPosition, bool play);
  void SetPositionTarget(const std::string& name, const engine::Transform* target, bool useWorldPosition, bool play);
  void SetScaleToZero();
  void SetScaleToOne();
  void SetAnimParams(std::any params) { _AnimParams = std::move(params); }
  const std::any& GetAnimParams() const { return _AnimParams; }

  // Called by an animation when its play completes.
  void OnAnimationDone(const std::string& name);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;

private:
  void NotFound(const std::string& name) const;
  void MakeCurrentAndPlay(UiAnimBase* anim, bool triggerEvent);

  std::any _AnimParams;
  UiAnimBase* mCurrentAnim = nullptr;  // one of _Anims
  bool mInitialized = false;
};

}  // namespace VantrelGames::UI::Animations
