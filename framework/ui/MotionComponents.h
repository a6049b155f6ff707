#pragma once
// Components that move nodes without code:
//   ObFloat         bobs on a cosine per axis (`_Distance` amplitude, `_Speed` cycles a second),
//                   starting a random delay after it is made; `_Sync` floaters share the scene clock;
//   ObLockRotation  stays upright while its parent turns;
//   ObRotate        spins at `_Speed` degrees a second while its node is seen on the screen (its
//                   angles kept within one turn, 0 to 360);
//   ObjectRotator   turns its target by a pointer drag on the node (three touches, the middle
//                   button or R puts it back);
//   UiRotate        turns by `_RotationStep` over `_Time` seconds on each button press, a press in
//                   mid-turn starting a new turn from where it stands.
// Each frame allocates nothing. Main thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventData.h"
#include "engine/ui/VisibilityNotices.h"
#include "framework/data/ValueRange.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace VantrelGames {

class ObFloat : public engine::Component {
public:
  engine::Vector3 _Speed;
  engine::Vector3 _Distance;
  bool _Sync = false;
  bool _Relative = false;
  FloatRange _RandomDelay;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void StartFloating();
  void Enable();
  // Back on the start position, and still.
  void ResetState();

private:
  void TakeStart();
  void Place(engine::Vector3 p);
  // Where the node is placed by the general path, which also notes whether the next frames may
  // write its anchored position directly.
  void PlaceThroughTransform(engine::Vector3 p);

  // What a frame reads comes first, after the settings it reads, so that it takes few cache lines.
  // A layout rectangle with no transform above it and no canvas of its own is placed in a zero
  // rectangle at the origin: its local position is its anchored position, which the next frame
  // sets directly (`mDirect`) while the scene's tree count and the node's change count are the
  // ones noted here, and its z stays mDirectZ.
  bool mDirect = false;
  engine::Vector3 mStartPosition;
  // Each axis's place in its cycle, a fraction of a turn in units of 2^-32 turn, moved on by its
  // speed each frame: whole turns fall off as the sum wraps, however long the floater runs.
  uint32_t mPhase[3] = {};
  float mDirectZ = 0;
  engine::RectTransform* mRect = nullptr;
  uint64_t mDirectTree = 0;
  uint64_t mDirectChanges = 0;
  engine::Transform* mTransform = nullptr;
};

class ObLockRotation : public engine::Component {
public:
  engine::Handle<engine::RectTransform> _Parent;

  void OnStart() override;
  void OnUpdate() override;
};

// Spins while its node is on the screen (the engine tells when it comes and goes).
class ObRotate : public engine::Component, public engine::IVisibilityHandler {
public:
  engine::Vector3 _Speed;

  bool IsVisible() const { return mIsVisible; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnBecameVisible() override { mIsVisible = true; }
  void OnBecameInvisible() override { mIsVisible = false; }

private:
  bool mIsVisible = true;
  engine::Transform* mTransform = nullptr;
};

class ObjectRotator : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
  engine::Vector2 _Sensitivity{0.4f, 0.4f};
  engine::Handle<engine::GameObject> _Target;

  bool IsRotating() const { return _isRotating; }
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

private:
  engine::Vector3 _mouseReference;
  engine::Vector3 _mouseOffset;
  engine::Vector3 _rotation;
  bool _isRotating = false;
};

class UiRotate : public engine::Component {
public:
  engine::Vector3 _RotationStep;
  float _Time = 0.25f;

  void OnCreate() override;
  void OnUpdate() override;
  void OnClickRotateRight();
  void OnClickRotateLeft();

private:
  void Begin(engine::Vector3 target);

  float mElapsedTime = 0;
  engine::Transform* mTransform = nullptr;
  engine::Vector3 mTargetRotation;
};

}  // namespace VantrelGames
