/*
 * Keeps one focused index and one destination for the content, and eases the content towards that
 * destination each frame. Two sources move the focus: OnUpdate, while the scroll view has
 * velocity, and the Advance task, after each interval. Both turn the index into a position with
 * DestinationOf. Init has to succeed before OnUpdate does anything, and a drag suspends the easing
 * so that it does not pull against the finger.
 */
#include "framework/ui/UiScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Transform.h"

namespace VantrelGames {

void UiScrollSnap::Init() {
  engine::ScrollRect* scroll = gameObject()->GetComponent<engine::ScrollRect>();
  mScrollRect = scroll;
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  mContent = content;
  mNumOfChildren = content ? int(content->gameObject()->ChildCount()) : 0;
  auto* layout = content ? content->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
  if (mNumOfChildren < 2 || !layout) {
    SetEnabled(false);
    return;
  }
  // The centre is read once, in world space, and NearestChild measures against it; if the view
  // moves later, only another Init picks up the new place.
  mCentrePoint = engine::Transform::Of(gameObject())->position();
  // The first child's size stands for all of them, so children of unequal size would stop off
  // centre.
  const engine::RectTransform* first = engine::RectTransform::Of(content->gameObject()->GetChild(0));
  const engine::Vector2 size = first ? first->rect().size() : engine::Vector2{};
  if (dynamic_cast<engine::HorizontalLayoutGroup*>(layout)) {
    mScrollDirection = ScrollDirection::Horizontal;
    mDimentionAlongRespectiveAxis = size.x;
  } else {
    mScrollDirection = ScrollDirection::Vertical;
    mDimentionAlongRespectiveAxis = size.y;
  }
  mSpacing = layout->spacing();
  mIndexOfChildAtFocus = 0;
  mChildren.clear();
  for (size_t i = 0; i < size_t(mNumOfChildren); ++i) mChildren.emplace_back(content->gameObject()->GetChild(i));
  // NearestChild writes into this by child index, so it must be as long as mChildren.
  mDistancesFromCentrePoint.assign(size_t(mNumOfChildren), 0.0f);
  mIsInitialized = true;
  // A carousel that does not scroll by itself never starts its advance.
  if (_AutoScroll) RestartAdvance();
}

// Starts the advance again on activation. Before Init the child count is 0, so nothing starts.
void UiScrollSnap::OnEnable() {
  if (_AutoScroll && mNumOfChildren > 2 && mContent && mScrollRect) RestartAdvance();
}

void UiScrollSnap::OnBeginDrag(engine::PointerEventData&) { mIsDragging = true; }

void UiScrollSnap::OnEndDrag(engine::PointerEventData&) {
  if (mNumOfChildren > 1) mIsDragging = false;
}

void UiScrollSnap::OnUpdate() {
  if (mIsDragging || !mIsInitialized) return;
  engine::ScrollRect* scroll = mScrollRect.Get();
  engine::RectTransform* content = mContent.Get();
  if (!scroll || !content) return;
  const engine::Vector2 velocity = scroll->velocity();
  // Runs before the easing below so that this frame already heads for the newly focused child.
  if (velocity.x != 0 || velocity.y != 0) {
    const int nearest = NearestChild();
    if (nearest >= 0) FocusChild(nearest);
  }
  if (_AutoScroll && mIndexOfChildAtFocus == 0 && (velocity.x < 1e-8f || velocity.y < 1e-9f)) {
    content->SetAnchoredPosition({0, 0});
    scroll->StopMovement();
  }
  // Covers a share of the remaining distance each frame: at 0.02 seconds and speed 2 that is 0.04,
  // so content at 0 bound for -200 moves to -8. The clamp to 1 keeps a long frame from
  // overshooting.
  const float t = std::clamp(engine::Time::deltaTime() * _SnapSpeed, 0.0f, 1.0f);
  const engine::Vector2 at = content->anchoredPosition();
  if (mScrollDirection == ScrollDirection::Horizontal)
    mNewPos = {at.x + (mDestinationPos - at.x) * t, 0};
  else
    mNewPos = {0, at.y + (mDestinationPos - at.y) * t};
  content->SetAnchoredPosition(mNewPos);
}

int UiScrollSnap::NearestChild() {
  const bool horizontal = mScrollDirection == ScrollDirection::Horizontal;
  float smallest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < mChildren.size(); ++i) {
    const engine::GameObject* child = mChildren[i].Get();
    const engine::Vector3 at = child ? engine::Transform::Of(child)->position() : mCentrePoint;
    mDistancesFromCentrePoint[i] = std::fabs(horizontal ? mCentrePoint.x - at.x : mCentrePoint.y - at.y);
    smallest = std::min(smallest, mDistancesFromCentrePoint[i]);
  }
  // The exact comparison works because smallest is a copy of one of these stored values. Searching
  // from the end picks the last of equals: distances 100, 20, 20 give index 2.
  for (size_t i = mChildren.size(); i-- > 0;)
    if (mDistancesFromCentrePoint[i] == smallest) return int(i);
  engine::Log::Error("Something went wrong, nearest child index cannot be wrong");
  return -1;
}

// Children 300 wide with spacing 20 put index 2 at -640 in a row, as the content moves left to
// bring later children in; in a column the sign is positive, as it moves up.
float UiScrollSnap::DestinationOf(int index) const {
  const float step = mDimentionAlongRespectiveAxis + mSpacing;
  return mScrollDirection == ScrollDirection::Vertical ? step * float(index) : -step * float(index);
}

void UiScrollSnap::FocusChild(int index) {
  if (mIsDragging) return;
  mIndexOfChildAtFocus = index;
  mDestinationPos = DestinationOf(index);
  // The interval counts from the last focus: a fling holds the advance back until it has settled.
  if (_AutoScroll) RestartAdvance();
}

void UiScrollSnap::RestartAdvance() {
  // The running task is stopped first, otherwise two would advance the same index and the carousel
  // would skip children.
  StopTask(mAutoScrollRoutine);
  mAutoScrollRoutine = StartTask(Advance());
}

engine::Task UiScrollSnap::Advance() {
  // Each advance waits its interval again; a drag in progress ends the carousel's run until the
  // next focus change or activation.
  while (!mIsDragging) {
    co_await engine::WaitSeconds(_AutoScrollInterval);
    const int next = mIndexOfChildAtFocus + 1;
    // With 4 children and the focus on index 3, next is 4 and the focus wraps to 0.
    if (next == mNumOfChildren) {
      mIndexOfChildAtFocus = 0;
      if (engine::ScrollRect* scroll = mScrollRect.Get()) scroll->StopMovement();
      mIsDragging = false;
    } else {
      mIndexOfChildAtFocus = next;
    }
    mDestinationPos = DestinationOf(mIndexOfChildAtFocus);
    // Tested after the move, so switching _AutoScroll off during a wait still allows one last
    // advance.
    if (!_AutoScroll) break;
  }
}

}  // namespace VantrelGames
