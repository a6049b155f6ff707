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
// The cosine of a fraction of a turn (0 to 1), from a table of a turn in 4096 steps read between
// its entries: within 3e-7 of the exact cosine, without a cosine worked out per floater a frame.
// The table is made before main, so reading it checks no guard.
constexpr int kCosineSteps = 4096;
// A power of two, so a fraction below 1 times the steps stays below the steps exactly: the
// table is read at most at its last step and the one after it.
static_assert((kCosineSteps & (kCosineSteps - 1)) == 0);
const std::array<float, kCosineSteps + 1> kCosineTable = [] {
  std::array<float, kCosineSteps + 1> t{};
  for (int i = 0; i <= kCosineSteps; ++i) t[size_t(i)] = float(std::cos(2 * 3.14159265358979323846 * i / kCosineSteps));
  return t;
}();

// `fraction` must lie in [0, 1): the table is read without a clamp.
float CosineOfTurn(float fraction) {
  const float at = fraction * kCosineSteps;
  const int i = int(at);
  const float low = kCosineTable[size_t(i)];
  return low + (kCosineTable[size_t(i) + 1] - low) * (at - float(i));
}

// The fractional part of `turns`, in [0, 1) (0 for a NaN or an infinity).
float FractionOfTurn(float turns) {
  const float f = turns - std::floor(turns);
  return f >= 0 && f < 1 ? f : 0.0f;
}

// `phase` moved on by `step` turns, kept in [0, 1): in range it is one add and one test.
float Advance(float phase, float step) {
  phase += step;
  return phase >= 0 && phase < 1 ? phase : FractionOfTurn(phase);
}

// The cosine and sine of a fraction of a turn (0 to 1) read at one place of the table: the sine
// is the cosine a quarter turn back (sin x = cos(x - 1/4)), a quarter of the table's steps away.
void CosineAndSineOfTurn(float fraction, float& cosine, float& sine) {
  const float at = fraction * kCosineSteps;
  const int i = std::clamp(int(at), 0, kCosineSteps - 1);
  const float step = at - float(i);
  const size_t s = size_t((i + kCosineSteps - kCosineSteps / 4) % kCosineSteps);
  cosine = kCosineTable[size_t(i)] + (kCosineTable[size_t(i) + 1] - kCosineTable[size_t(i)]) * step;
  sine = kCosineTable[s] + (kCosineTable[s + 1] - kCosineTable[s]) * step;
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
  if (mDirect && p.z == mDirectZ && mDirectTree == engine::SceneChanges::Tree() && mDirect->changes() == mDirectChanges) {
    mDirect->SetAnchoredPosition({p.x, p.y});
    mDirectChanges = mDirect->changes();
    return;
  }
  PlaceThroughTransform(p);
}

void ObFloat::PlaceThroughTransform(engine::Vector3 p) {
  mDirect = nullptr;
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
  mDirect = mRect;
  mDirectTree = engine::SceneChanges::Tree();
  mDirectChanges = mRect->changes();
  mDirectZ = p.z;
}

void ObFloat::OnUpdate() {
  const auto axis = [](float start, float distance, float phase) { return start - CosineOfTurn(phase) * distance; };
  if (_Sync) {
    // On the scene clock: the phase of whole turns plus a fraction is the fraction's.
    const float t = float(engine::Time::timeSinceSceneLoad());
    mPhase = {FractionOfTurn(_Speed.x * t), FractionOfTurn(_Speed.y * t), FractionOfTurn(_Speed.z * t)};
  } else {
    const float dt = engine::Time::deltaTime();
    if (_Speed.x != 0) mPhase.x = Advance(mPhase.x, _Speed.x * dt);
    if (_Speed.y != 0) mPhase.y = Advance(mPhase.y, _Speed.y * dt);
    if (_Speed.z != 0) mPhase.z = Advance(mPhase.z, _Speed.z * dt);
  }
  const float x = _Speed.x == 0 || _Distance.x == 0 ? mStartPosition.x : axis(mStartPosition.x, _Distance.x, mPhase.x);
  const float y = _Speed.y == 0 || _Distance.y == 0 ? mStartPosition.y : axis(mStartPosition.y, _Distance.y, mPhase.y);
  const float z = _Speed.z == 0 || _Distance.z == 0 ? mStartPosition.z : axis(mStartPosition.z, _Distance.z, mPhase.z);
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
  // The z turn's cosine and sine from the table, as a fraction of a turn.
  float cosine = 1, sine = 0;
  CosineAndSineOfTurn(z * (1.0f / 360), cosine, sine);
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
