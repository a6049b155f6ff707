#include "framework/ui/MotionComponents.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>

#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

namespace VantrelGames {

namespace {
// The cosine of a fraction of a turn, from a table of a turn in 4096 steps read between its
// entries: within 3e-7 of the exact cosine, without a cosine worked out per floater a frame.
// The table is made before main, so reading it checks no guard.
constexpr int kCosineStepBits = 12;
constexpr int kCosineSteps = 1 << kCosineStepBits;
const std::array<float, kCosineSteps + 1> kCosineTable = [] {
  std::array<float, kCosineSteps + 1> t{};
  for (int i = 0; i <= kCosineSteps; ++i) t[size_t(i)] = float(std::cos(2 * 3.14159265358979323846 * i / kCosineSteps));
  return t;
}();

// The fractional part of `turns`, in [0, 1) (0 for a NaN or an infinity).
float FractionOfTurn(float turns) {
  const float f = turns - std::floor(turns);
  return f >= 0 && f < 1 ? f : 0.0f;
}

// A turn in 2^32 parts: a phase kept in them moves on by an add, and the whole turns fall off as
// the sum wraps.
constexpr float kPartsOfTurn = 4294967296.0f;

// `turns` in parts of a turn, modulo one turn (0 for a NaN or an infinity).
uint32_t PartsOfTurn(float turns) {
  if (!(std::fabs(turns) < 1)) turns = FractionOfTurn(turns);
  // Within (-2^32, 2^32): the signed value wraps to its place in the turn.
  return uint32_t(int64_t(turns * kPartsOfTurn));
}

// Parts of a turn below one step of the table, and one such part as a fraction of a step.
constexpr int kBelowStep = 32 - kCosineStepBits;
constexpr uint32_t kStepMask = (1u << kBelowStep) - 1;
constexpr float kStepPerPart = 1.0f / float(1u << kBelowStep);

// The table read at a phase in parts of a turn: the top bits pick the step, the rest the place
// between it and the next.
float TableAt(uint32_t step, float between) {
  const float low = kCosineTable[step];
  return low + (kCosineTable[step + 1] - low) * between;
}

float CosineOfParts(uint32_t phase) { return TableAt(phase >> kBelowStep, float(phase & kStepMask) * kStepPerPart); }

// The cosine and sine of a phase in parts of a turn, read at one place of the table: the sine is
// the cosine a quarter turn back (sin x = cos(x - 1/4)), a quarter of the table's steps away.
void CosineAndSineOfParts(uint32_t phase, float& cosine, float& sine) {
  const uint32_t step = phase >> kBelowStep;
  const float between = float(phase & kStepMask) * kStepPerPart;
  cosine = TableAt(step, between);
  sine = TableAt((step + kCosineSteps - kCosineSteps / 4) & (kCosineSteps - 1), between);
}

float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The engine's spherical blend of two vectors: the direction turns by the angle between them, the
// length goes linearly from one length to the other.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float la = Length(a), lb = Length(b);
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  const engine::Vector3 ua = a * (1 / la), ub = b * (1 / lb);
  const float cosine = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  const float length = la + (lb - la) * t;
  if (angle < 1e-5f) return (ua + (ub - ua) * t) * (length / std::max(1e-6f, Length(ua + (ub - ua) * t)));
  const float s = std::sin(angle);
  const engine::Vector3 dir = ua * (std::sin((1 - t) * angle) / s) + ub * (std::sin(t * angle) / s);
  return dir * length;
}
}  // namespace

// ---- ObFloat ----

void ObFloat::OnCreate() {
  mTransform = engine::Transform::Of(gameObject());
  mRect = engine::RectTransform::Of(gameObject());
  RegisterOperation("Enable", [this] { Enable(); });
  StartFloating();
}

void ObFloat::StartFloating() {
  SetEnabled(false);
  Invoke("Enable", _RandomDelay.GetRandomValue());
}

void ObFloat::Enable() { SetEnabled(true); }

void ObFloat::OnEnable() { TakeStart(); }
void ObFloat::OnStart() { TakeStart(); }

void ObFloat::TakeStart() {
  if (mTransform) mStartPosition = _Relative ? mTransform->localPosition() : mTransform->position();
}

void ObFloat::Place(engine::Vector3 p) {
  if (mDirect && p.z == mDirectZ && mDirectTree == engine::SceneChanges::Tree() && mRect->changes() == mDirectChanges) {
    mRect->SetAnchoredPosition({p.x, p.y});
    mDirectChanges = mRect->changes();
    return;
  }
  PlaceThroughTransform(p);
}

void ObFloat::PlaceThroughTransform(engine::Vector3 p) {
  mDirect = false;
  if (!mTransform) return;
  // A node without a transform above it is placed in the world by its local position: set that
  // directly, without looking for the parent's map twice.
  const bool top = !mTransform->parent();
  if (_Relative || top)
    mTransform->SetLocalPosition(p);
  else
    mTransform->SetPosition(p);
  if (!mRect || !top || mRect->OwnCanvas()) return;
  // Nothing above it has a rectangle, so its anchor area is a zero rectangle at the origin; with
  // no canvas of its own the screen does not place it either.
  mDirect = true;
  mDirectTree = engine::SceneChanges::Tree();
  mDirectChanges = mRect->changes();
  mDirectZ = p.z;
}

void ObFloat::OnUpdate() {
  const auto axis = [](float start, float distance, uint32_t phase) { return start - CosineOfParts(phase) * distance; };
  if (_Sync) {
    // On the scene clock: the phase of whole turns plus a fraction is the fraction's.
    const float t = float(engine::Time::timeSinceSceneLoad());
    mPhase[0] = PartsOfTurn(_Speed.x * t);
    mPhase[1] = PartsOfTurn(_Speed.y * t);
    mPhase[2] = PartsOfTurn(_Speed.z * t);
  } else {
    const float dt = engine::Time::deltaTime();
    if (_Speed.x != 0) mPhase[0] += PartsOfTurn(_Speed.x * dt);
    if (_Speed.y != 0) mPhase[1] += PartsOfTurn(_Speed.y * dt);
    if (_Speed.z != 0) mPhase[2] += PartsOfTurn(_Speed.z * dt);
  }
  const float x = _Speed.x == 0 || _Distance.x == 0 ? mStartPosition.x : axis(mStartPosition.x, _Distance.x, mPhase[0]);
  const float y = _Speed.y == 0 || _Distance.y == 0 ? mStartPosition.y : axis(mStartPosition.y, _Distance.y, mPhase[1]);
  const float z = _Speed.z == 0 || _Distance.z == 0 ? mStartPosition.z : axis(mStartPosition.z, _Distance.z, mPhase[2]);
  Place({x, y, z});
}

void ObFloat::ResetState() {
  PlaceThroughTransform(mStartPosition);
  SetEnabled(false);
}

// ---- ObLockRotation ----

void ObLockRotation::OnStart() {
  if (!_Parent)
    if (engine::GameObject* parent = gameObject()->GetParent()) _Parent = engine::RectTransform::Of(parent);
}

void ObLockRotation::OnUpdate() {
  const engine::RectTransform* parent = _Parent.Get();
  engine::Transform* own = engine::Transform::Of(gameObject());
  if (!parent || !own) return;
  own->SetLocalEulerAngles({0, 0, 360 - parent->eulerAngles().z});
}

// ---- ObRotate ----

void ObRotate::OnCreate() {
  mTransform = engine::Transform::Of(gameObject());
  RegisterOperation("OnBecameVisible", [this] { OnBecameVisible(); });
  RegisterOperation("OnBecameInvisible", [this] { OnBecameInvisible(); });
}

void ObRotate::OnEnable() { engine::VisibilityNotices::Watch(*this, *this); }
void ObRotate::OnDisable() { engine::VisibilityNotices::Unwatch(*this); }

void ObRotate::OnUpdate() {
  if (!mIsVisible || !mTransform) return;
  // Kept within a turn: the node stands the same, and its sine and cosine stay cheap and exact
  // however long it spins.
  const auto turn = [](float degrees) { return degrees >= 0 && degrees < 360 ? degrees : degrees - 360 * std::floor(degrees / 360); };
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 e = mTransform->localEulerAngles();
  const float z = turn(e.z + _Speed.z * dt);
  // The z turn's cosine and sine from the table, in parts of a turn: a turn rounded up to 360
  // degrees wraps to 0 parts.
  float cosine = 1, sine = 0;
  const float parts = z * (kPartsOfTurn / 360);
  CosineAndSineOfParts(parts >= 0 && parts <= kPartsOfTurn ? uint32_t(int64_t(parts)) : 0, cosine, sine);
  mTransform->SetLocalEulerAngles({turn(e.x + _Speed.x * dt), turn(e.y + _Speed.y * dt), z}, cosine, sine);
}

// ---- ObjectRotator ----

void ObjectRotator::OnCreate() {
  if (!_Target) _Target = gameObject();
}

void ObjectRotator::OnStart() { _rotation = {}; }

void ObjectRotator::OnPointerDown(engine::PointerEventData&) {
  _isRotating = true;
  _mouseReference = engine::Input::mousePosition();
}

void ObjectRotator::OnPointerUp(engine::PointerEventData&) { _isRotating = false; }

void ObjectRotator::OnUpdate() {
  if (!_isRotating) return;
  engine::Transform* target = _Target ? engine::Transform::Of(_Target.Get()) : nullptr;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  _mouseOffset = pointer - _mouseReference;
  _rotation = {-_mouseOffset.y * _Sensitivity.x, -_mouseOffset.x * _Sensitivity.y, _rotation.z};
  if (target) target->SetEulerAngles(target->eulerAngles() + _rotation);
  _mouseReference = pointer;
}

void ObjectRotator::OnLateUpdate() {
  const bool reset = engine::Input::touchCount() == 3 || engine::Input::GetMouseButtonDown(2) ||
                     engine::Input::GetKeyDown(engine::KeyCode::R);
  if (!reset) return;
  if (engine::Transform* target = _Target ? engine::Transform::Of(_Target.Get()) : nullptr) target->SetLocalEulerAngles({});
}

// ---- UiRotate ----

void UiRotate::OnCreate() {
  mTransform = engine::Transform::Of(gameObject());
  RegisterOperation("OnClickRotateRight", [this] { OnClickRotateRight(); });
  RegisterOperation("OnClickRotateLeft", [this] { OnClickRotateLeft(); });
}

void UiRotate::Begin(engine::Vector3 target) {
  SetEnabled(true);
  mTargetRotation = target;
  mElapsedTime = 0;
}

void UiRotate::OnClickRotateRight() {
  if (mTransform) Begin(mTransform->localEulerAngles() - _RotationStep);
}

void UiRotate::OnClickRotateLeft() {
  if (mTransform) Begin(mTransform->localEulerAngles() + _RotationStep);
}

void UiRotate::OnUpdate() {
  if (!mTransform) return;
  mElapsedTime += engine::Time::deltaTime();
  const float f = _Time > 0 ? mElapsedTime / _Time : 1.0f;
  if (f < 1) {
    mTransform->SetLocalEulerAngles(Slerp(mTransform->localEulerAngles(), mTargetRotation, f));
    return;
  }
  mTransform->SetLocalEulerAngles(mTargetRotation);
  SetEnabled(false);
}

}  // namespace VantrelGames
