/*
 * Runs one keyframe animation of up to four tracks: position, rotation, scale and color. Init
 * binds it to a node and an owner and works out its length; Play rewinds the clocks and runs the
 * first Update; each Update counts down the delays, advances the time and writes the track values
 * to the node. Completion goes through Stop, which acts only when the clock stands at its end and
 * then informs the owner before raising the done event.
 */
#include "framework/ui/UiAnimBase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Transform.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UiAnim.h"

namespace VantrelGames::UI::Animations {

// Copying an animation copies these pointers, so a plain copy would share its listeners; Clone
// replaces both for that reason.
UiAnimBase::UiAnimBase()
    : _OnAnimationStart(std::make_shared<CGUiAnimEvent>()), _OnAnimationDone(std::make_shared<CGUiAnimEvent>()) {}

void UiAnimBase::SetMode(Mode mode) {
  if (mode == _Mode) return;
  _Mode = mode;
  // Makes the next Update call CalculateLength, which also moves the clock to the starting end of
  // the new direction.
  mLengthCalculated = false;
}

void UiAnimBase::Init(engine::Transform* node, UiAnim* owner) {
  mTransform = node;
  mAnimObj = owner;
  // Cache has to precede CalculateLength, whose snap to the first color writes through the widget
  // and canvas group found here.
  Cache();
  if (_StartInActive && owner) owner->gameObject()->SetActive(false);
  CalculateLength();
}

void UiAnimBase::Cache() {
  engine::Transform* node = mTransform.Get();
  if (!node) return;
  // The node's position at this moment becomes the base to which offset keys are added.
  if (_PositionData && _PositionData->_UsePositionAsOffset) mDefaultPosition = node->localPosition();
  if (_ColorData && _ColorData->_Keys.size() > 1) {
    mWidget = node->gameObject()->GetComponent<engine::Graphic>();
    mCanvasGroup = node->gameObject()->GetComponent<engine::CanvasGroup>();
  }
}

// The length is that of the track that ends last, its delay included. From an mLength of 0, a
// scale track of 0.5 without delay and a position track of 0.3 with delay 0.4 give 0.7. With
// _SnapToStart the node also takes on the first keys before any play.
void UiAnimBase::CalculateLength() {
  if (!mAnimObj) return;
  engine::Transform* node = mTransform.Get();
  if (UsesScale()) {
    mLength = std::max(mLength, _ScaleData->_Duration + _ScaleData->_Delay);
    if (_SnapToStart && node) node->SetLocalScale(_ScaleData->_Keys.front());
  }
  if (UsesPosition()) {
    mLength = std::max(mLength, _PositionData->_Duration + _PositionData->_Delay);
    if (_SnapToStart && node) node->SetLocalPosition(_PositionData->_Keys.front());
  }
  if (UsesRotation()) {
    mLength = std::max(mLength, _RotationData->_Duration + _RotationData->_Delay);
    if (_SnapToStart && node) node->SetLocalEulerAngles(_RotationData->_Keys.front());
  }
  if (UsesColor()) {
    mLength = std::max(mLength, _ColorData->_Duration + _ColorData->_Delay);
    if (_SnapToStart) ApplyColor(_ColorData->_Keys.front());
  }
  mTime = IsReverse(_Mode) ? mLength : 0;
  mLengthCalculated = true;
}

void UiAnimBase::Play(bool triggerEvent) {
  if (_StartInActive && mAnimObj) mAnimObj->gameObject()->SetActive(true);
  if (DebugOn()) {
    engine::Log::Error("Playing : " + _Name + " anim on " + NodePath());
    const engine::Transform* node = mTransform.Get();
    VDebug::Assert(node && node->gameObject()->activeInHierarchy(), "Play called for in-active object : " + NodePath());
  }
  mTriggerEvent = triggerEvent;
  mTime = IsReverse(_Mode) ? mLength : 0;
  mDone = false;
  mLoopCount = 0;
  mDelay = _Delay;
  // Tracks played backwards start from their ends.
  auto reset = [this](BaseAnimData* track) {
    // Track delays start counting once the animation's own delay is over: with 0.5 on the
    // animation and 0.2 on the track, the track moves after about 0.7 seconds.
    track->mDelay = track->_Delay;
    track->mTime = IsReverse(_Mode) ? track->_Duration : 0;
  };
  if (_PositionData) reset(_PositionData.get());
  if (_RotationData) reset(_RotationData.get());
  if (_ScaleData) reset(_ScaleData.get());
  if (_ColorData) reset(_ColorData.get());
  mPlayInvoked = false;
  // Overwrites the first key with the node's present local position, so the move begins without a
  // jump. This must come before Update, which reads the keys.
  if (_PositionData && _PositionData->_StartFromCurrentPos && UsesPosition())
    if (const engine::Transform* node = mTransform.Get()) _PositionData->_Keys.front() = node->localPosition();
  // Runs in the same frame as the call, so without a delay the start event is raised before Play
  // returns.
  Update();
  if (mAnimObj) _AudioVars.Play();
}

float UiAnimBase::FrameTime() const {
  return _IgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void UiAnimBase::Update() {
  if (mDone) return;
  const float dt = FrameTime();
  // The frame in which the delay runs out still returns. With a delay of 0.02 and frames of 0.016,
  // it goes to 0.004, then to -0.012, and the third call starts the animation.
  if (mDelay > 0) {
    mDelay -= dt;
    return;
  }
  // Sends the start event once per play, after the delay; the renewed delay of each
  // FORWARD_INFINITE loop does not repeat it.
  if (!mPlayInvoked) {
    if (mTriggerEvent || _TriggerEventOverride) SendEvent(true);
    mPlayInvoked = true;
  }
  // Has to run before UpdateTime, because it resets mTime.
  if (!mLengthCalculated) CalculateLength();
  UpdateTime(dt);

  engine::Transform* node = mTransform.Get();
  if (!node) return;
  // A track whose delay runs out in this frame starts moving in the next one.
  auto advance = [&](BaseAnimData& track) {
    if (track.mDelay > 0) {
      track.mDelay -= dt;
      return false;
    }
    track.UpdateTime(dt, _Mode, *this);
    return true;
  };
  if (UsesPosition() && advance(*_PositionData)) {
    if (_PositionData->_UseWorldPosition)
      node->SetPosition(GetPos());
    else
      node->SetLocalPosition(GetPos());
  }
  if (UsesRotation() && advance(*_RotationData)) node->SetLocalEulerAngles(GetRotation());
  if (UsesScale() && advance(*_ScaleData)) node->SetLocalScale(GetScale());
  // Color is looked up by the animation's clock, while the other three getters take no time and
  // ask their track for its current value.
  if (UsesColor() && advance(*_ColorData)) SetColor(mTime);
}

void UiAnimBase::UpdateTime(float dt) {
  switch (_Mode) {
    case Mode::STOP:
      return;
    case Mode::FORWARD_ONESHOT:
    case Mode::PINGPONG:
      mTime += _TimeMultiplier * dt;
      return;
    case Mode::FORWARD_INFINITE:
      mTime += _TimeMultiplier * dt;
      // The overshoot is dropped: at length 1, a time of 0.99 plus 0.016 restarts at 0 and not at
      // 0.006.
      if (mTime >= mLength) {
        mTime = 0;
        mDelay = _Delay;  // every loop waits the delay again
      }
      return;
    case Mode::REVERSE_ONESHOT:
    case Mode::REVERSE_INFINITE:
      mTime -= _TimeMultiplier * dt;
      return;
  }
}

// A negative _LoopCount never ends here. With 3, the third call ends the play; with 0 or 1, the
// first does.
void UiAnimBase::UpdateLoopCount() {
  if (_LoopCount < 0) return;
  if (++mLoopCount >= _LoopCount) {
    // The clock is put at its end first, since Stop ignores an animation that has not arrived
    // there.
    mTime = IsReverse(_Mode) ? 0 : mLength;
    Stop();
  }
}

void UiAnimBase::Stop() {
  // A reverse play ends at time 0; every other play at its length.
  const bool atEnd = IsReverse(_Mode) ? mTime <= 0 : mTime >= mLength;
  // Stopping midway therefore changes nothing, and mDone limits completion to once per Play.
  if (!atEnd || mDone) return;
  mDone = true;
  // Decided before the owner is told, because its listeners may replay or reset this animation and
  // so change mTriggerEvent.
  const bool send = mTriggerEvent || _TriggerEventOverride;
  if (mAnimObj) mAnimObj->OnAnimationDone(_Name);
  if (send) SendEvent(false);
}

// Only poses the node and stores the event flag for a following Stop; mTime and mDone stay as they
// are.
void UiAnimBase::Reset(bool toBeginning, bool triggerEvent) {
  mTriggerEvent = triggerEvent;
  engine::Transform* node = mTransform.Get();
  // front and back are undefined on an empty vector, so each pick stands behind a HasKeys or Uses
  // check.
  auto pick = [toBeginning](const auto& keys) { return toBeginning ? keys.front() : keys.back(); };
  if (node && _ScaleData && _ScaleData->HasKeys()) node->SetLocalScale(pick(_ScaleData->_Keys));
  if (node && UsesPosition()) {
    engine::Vector3 p = pick(_PositionData->_Keys);
    if (_PositionData->_UsePositionAsOffset) p = p + mDefaultPosition;
    node->SetLocalPosition(p);
  }
  if (node && UsesRotation()) node->SetLocalEulerAngles(pick(_RotationData->_Keys));
  if (UsesColor()) ApplyColor(pick(_ColorData->_Keys));
}

void UiAnimBase::ReInitDefaultPosition(bool usePosAsOffset) {
  if (!_PositionData) _PositionData = std::make_shared<PositionAnimData>();
  _PositionData->_UsePositionAsOffset = usePosAsOffset;
  if (const engine::Transform* node = mTransform.Get()) mDefaultPosition = node->localPosition();
}

void UiAnimBase::SetPositionKeys(std::vector<engine::Vector3> keys, bool useWorldPosition) {
  if (!_PositionData) _PositionData = std::make_shared<PositionAnimData>();
  _PositionData->_Keys = std::move(keys);
  _PositionData->_UseWorldPosition = useWorldPosition;
}

void UiAnimBase::SetRotationKeys(std::vector<engine::Vector3> keys) {
  if (!_RotationData) _RotationData = std::make_shared<AnimData>();
  _RotationData->_Keys = std::move(keys);
}

// With a default position of (10, 0, 0) and a track value of (0, 5, 0), offset mode gives (10, 5,
// 0) and plain mode (0, 5, 0).
engine::Vector3 UiAnimBase::GetPos() const {
  if (!_PositionData) return mDefaultPosition;
  const engine::Vector3 value = _PositionData->GetValue();
  return _PositionData->_UsePositionAsOffset ? value + mDefaultPosition : value;
}

engine::Vector3 UiAnimBase::GetRotation() const { return _RotationData ? _RotationData->GetValue() : engine::Vector3{}; }

// Without a track the scale is one, since zero would make the node vanish.
engine::Vector3 UiAnimBase::GetScale() const { return _ScaleData ? _ScaleData->GetValue() : engine::Vector3{1, 1, 1}; }

engine::Color UiAnimBase::GetColor(float time) const { return _ColorData ? _ColorData->GetColor(time) : engine::Color{}; }

void UiAnimBase::SetColor(float time) {
  if (UsesColor()) ApplyColor(GetColor(time));
}

// The graphic takes the whole color, the canvas group only its alpha; whichever is missing is
// skipped.
void UiAnimBase::ApplyColor(const engine::Color& color) {
  if (engine::Graphic* widget = mWidget.Get()) widget->SetColor(color);
  if (engine::CanvasGroup* group = mCanvasGroup.Get()) group->SetAlpha(color.a);
}

void UiAnimBase::SendEvent(bool start) {
  CGUiAnimEvent* event = start ? _OnAnimationStart.get() : _OnAnimationDone.get();
  if (!event) return;
  if (DebugOn()) {
    std::string line = NodePath() + ", Anim Name : " + _Name + (start ? " Started" : " Completed");
    if (event->Empty()) line += " No Listeners";
    engine::Log::Error(line);
  }
  // The owner passed along is null if Init was given none.
  event->Raise(mAnimObj, _Name);
}

std::string UiAnimBase::NodePath() const {
  const engine::Transform* node = mTransform.Get();
  return node ? node->gameObject()->Path() : std::string("null");
}

// The copy constructor shares the track pointers, so tracks in use are cloned to keep edits to one
// animation's keys out of the other. Listeners are not carried over. The copy still refers to the
// source's node and owner until it gets an Init of its own.
std::unique_ptr<UiAnimBase> UiAnimBase::Clone() const {
  auto copy = std::make_unique<UiAnimBase>(*this);
  if (UsesPosition()) copy->_PositionData = std::static_pointer_cast<PositionAnimData>(_PositionData->Clone());
  if (UsesRotation()) copy->_RotationData = _RotationData->Clone();
  if (_ScaleData && _ScaleData->HasKeys()) copy->_ScaleData = _ScaleData->Clone();
  if (UsesColor()) copy->_ColorData = _ColorData->Clone();
  copy->_OnAnimationStart = std::make_shared<CGUiAnimEvent>();
  copy->_OnAnimationDone = std::make_shared<CGUiAnimEvent>();
  return copy;
}

}  // namespace VantrelGames::UI::Animations
