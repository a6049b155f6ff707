#pragma once
// One keyframe animation of a node: up to four tracks (position, rotation, scale, colour) played in
// one of the play modes, with a delay, a loop count and start and completion events.
//
// Per play: idle -> waiting (the animation delay) -> running -> done. `Play` enters waiting and
// runs one step at once; the end of the delay sends the start event; `Stop` completes the play
// only once the animation's own time has reached its end (its length, or 0 when playing in
// reverse), so a track that ends before the longest one does not complete it. Every wrap or turn
// of any track counts one loop. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "framework/ui/AudioVars.h"
#include "framework/ui/UiAnimData.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Transform;
}  // namespace engine

namespace VantrelGames::UI::Animations {

class UiAnim;

// Raised with the owning component and the animation's name.
using CGUiAnimEvent = engine::Event<UiAnim*, const std::string&>;

class UiAnimBase {
public:
  enum class Category : int32_t { General = 0, In = 1, Out = 2, OnClick = 3 };

  UiAnimBase();
  virtual ~UiAnimBase() = default;
  // An animation with the default settings.
  static std::unique_ptr<UiAnimBase> Create() { return std::make_unique<UiAnimBase>(); }

  std::string _Name;
  Mode _Mode = Mode::FORWARD_ONESHOT;
  int32_t _LoopCount = -1;  // negative: no limit
  bool _IgnoreTimeScale = false;
  bool _SnapToStart = false;
  bool _StartInActive = false;
  bool _Reference = false;
  Category _Category = Category::General;
  float _Delay = 0;
  float _TimeMultiplier = 1;
  // Tracks are shared with the library animation a reference animation takes them from.
  std::shared_ptr<PositionAnimData> _PositionData;
  std::shared_ptr<AnimData> _RotationData;
  std::shared_ptr<AnimData> _ScaleData;
  std::shared_ptr<ColorData> _ColorData;
  bool _DestroyOnComplete = false;
  bool _TriggerEventOverride = false;
  Audio::AudioVars _AudioVars;
  std::shared_ptr<CGUiAnimEvent> _OnAnimationStart;
  std::shared_ptr<CGUiAnimEvent> _OnAnimationDone;

  static inline bool pDebugAll = false;
  bool _Debug = false;

  Mode pMode() const { return _Mode; }
  // A different mode forces a new length calculation at the next step.
  void SetMode(Mode mode);
  bool pDone() const { return mDone; }
  float Length() const { return mLength; }
  float Time() const { return mTime; }
  const engine::Vector3& DefaultPosition() const { return mDefaultPosition; }

  void Init(engine::Transform* node, UiAnim* owner);
  bool IsInitialised() const { return mAnimObj != nullptr; }
  virtual void Play(bool triggerEvent);
  virtual void CalculateLength();
  virtual void Cache();
  virtual void Update();
  // Completes the play when its time has reached its end; otherwise does nothing.
  void Stop();
  // Puts every track's first (toBeginning) or last key on the node; clocks stay as they are.
  void Reset(bool toBeginning, bool triggerEvent);
  void ReInitDefaultPosition(bool usePosAsOffset);
  void SetPositionKeys(std::vector<engine::Vector3> keys, bool useWorldPosition);
  void SetRotationKeys(std::vector<engine::Vector3> keys);
  engine::Vector3 GetPos() const;
  engine::Vector3 GetRotation() const;
  engine::Vector3 GetScale() const;
  engine::Color GetColor(float time) const;
  void SetColor(float time);
  // A shallow copy whose keyed tracks are copies, with fresh empty events.
  std::unique_ptr<UiAnimBase> Clone() const;

  // Called by the tracks.
  void UpdateLoopCount();

private:
  bool UsesPosition() const { return _PositionData && _PositionData->HasKeys(); }
  bool UsesRotation() const { return _RotationData && _RotationData->HasKeys(); }
  bool UsesScale() const { return _ScaleData && _ScaleData->_Keys.size() >= 2; }
  bool UsesColor() const { return _ColorData && _ColorData->HasKeys(); }
  bool DebugOn() const { return pDebugAll || _Debug; }
  float FrameTime() const;
  void UpdateTime(float dt);
  void ApplyColor(const engine::Color& color);
  void SendEvent(bool start);
  std::string NodePath() const;

  engine::Vector3 mDefaultPosition;
  float mLength = 0;
  float mTime = 0;
  int32_t mLoopCount = 0;
  bool mLengthCalculated = false;
  bool mDone = false;
  bool mPlayInvoked = false;
  float mDelay = 0;
  engine::Handle<engine::Transform> mTransform;
  UiAnim* mAnimObj = nullptr;  // the owning component, which owns this animation
  engine::Handle<engine::Graphic> mWidget;
  engine::Handle<engine::CanvasGroup> mCanvasGroup;
  bool mTriggerEvent = true;
};

}  // namespace VantrelGames::UI::Animations
