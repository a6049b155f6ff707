/*
 * Slides a panel between a closed and an open place, both worked out when the component starts.
 * Drag events move the panel by pointer differences in the parent's space; the end of a drag and
 * an arrow click both hand over to one coroutine, which flips the open state, raises the events
 * and turns the arrow. One flag shuts out input while that coroutine runs, another shuts out
 * clicks from the start of a drag until the slide ends.
 */
#include "framework/ui/UiSlidingController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Transform.h"

namespace VantrelGames {

namespace {
float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void UiSlidingController::OnStart() {
  engine::GameObject* sliding = mSlidingUi.Get();
  mSlidingUiRectTrans = sliding ? engine::RectTransform::Of(sliding) : nullptr;
  engine::GameObject* parent = sliding ? sliding->GetParent() : nullptr;
  mSlidingUiParentRectTrans = parent ? engine::RectTransform::Of(parent) : nullptr;
  if (const engine::RectTransform* rect = mSlidingUiRectTrans.Get()) mStartPos = rect->anchoredPosition();
  // The end differs from the start on one axis, with y growing upwards. From (0, 0) with a delta
  // of 400, RightToLeft ends at (-400, 0). The bounds are sorted below because std::clamp needs
  // its low bound first: here x is kept within -400 to 0.
  mEndPos = mStartPos;
  switch (mSlideDirection) {
    case SlideDirection::LeftToRight: mEndPos.x += mMovePanelDelta; break;
    case SlideDirection::RightToLeft: mEndPos.x -= mMovePanelDelta; break;
    case SlideDirection::TopToBottom: mEndPos.y -= mMovePanelDelta; break;
    case SlideDirection::BottomToTop: mEndPos.y += mMovePanelDelta; break;
  }
  mMinX = std::min(mStartPos.x, mEndPos.x);
  mMaxX = std::max(mStartPos.x, mEndPos.x);
  mMinY = std::min(mStartPos.y, mEndPos.y);
  mMaxY = std::max(mStartPos.y, mEndPos.y);
  RotateArrow();
}

void UiSlidingController::RotateArrow() {
  engine::Transform* arrow = mButtonToRotate ? engine::Transform::Of(mButtonToRotate.Get()) : nullptr;
  if (!arrow) return;
  float angle = 0;
  switch (mSlideDirection) {
    case SlideDirection::LeftToRight: angle = mIsOpen ? 0 : 180; break;
    case SlideDirection::RightToLeft: angle = mIsOpen ? 180 : 0; break;
    case SlideDirection::TopToBottom: angle = mIsOpen ? 90 : 270; break;
    case SlideDirection::BottomToTop: angle = mIsOpen ? 270 : 90; break;
  }
  const engine::Vector3 e = arrow->localEulerAngles();
  arrow->SetLocalEulerAngles({e.x, e.y, angle});
}

bool UiSlidingController::LocalPoint(engine::Vector2 screen, engine::Vector2& local) const {
  const engine::RectTransform* parent = mSlidingUiParentRectTrans.Get();
  return parent && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, nullptr, local);
}

void UiSlidingController::OnBeginDrag(engine::PointerEventData& e) {
  if (mIsMoving || !mCanUseDrag) return;
  mEnteredInDragState = true;
  LocalPoint(e.position, mPreviousPos);
}

// Moves by the difference from the last pointer point, which is renewed even when the panel is
// held at a limit. With a limit of 400 and the panel at 390, a pointer step of +30 stops at 400,
// and a step of -30 then gives 370 at once.
void UiSlidingController::DragTo(engine::Vector2 screen) {
  engine::RectTransform* sliding = mSlidingUiRectTrans.Get();
  engine::Vector2 p;
  if (!sliding || !LocalPoint(screen, p)) return;
  engine::Vector2 at = sliding->anchoredPosition();
  at.x += p.x - mPreviousPos.x;
  at.y += p.y - mPreviousPos.y;
  if (mSlideDirection == SlideDirection::LeftToRight || mSlideDirection == SlideDirection::RightToLeft)
    at = {std::clamp(at.x, mMinX, mMaxX), mStartPos.y};
  else
    at = {mStartPos.x, std::clamp(at.y, mMinY, mMaxY)};
  sliding->SetAnchoredPosition(at);
  mCurrentPos = mPreviousPos = p;
}

void UiSlidingController::OnDrag(engine::PointerEventData& e) {
  if (mIsMoving || !mCanUseDrag) return;
  DragTo(e.position);
}

void UiSlidingController::OnEndDrag(engine::PointerEventData& e) {
  if (mIsMoving || !mCanUseDrag) return;
  DragTo(e.position);
  Move(true);
}

void UiSlidingController::OnArrowButtonClicked() {
  if (mIsMoving || mEnteredInDragState) return;
  Move(false);
}

void UiSlidingController::Move(bool afterDrag) {
  if (mIsMoving) return;
  mIsMoving = true;
  // The lambda captures nothing and takes its data as parameters: a coroutine copies parameters
  // into its frame, while captures would die with this temporary lambda as the slide still runs.
  StartTask([](UiSlidingController* self, bool dragged) -> engine::Task {
    const engine::Vector2 target = self->mIsOpen ? self->mStartPos : self->mEndPos;
    const engine::Vector2 origin = self->mIsOpen ? self->mEndPos : self->mStartPos;
    const bool wasOpen = self->mIsOpen;
    // Flipped before the slide, so IsOpen() gives the destination while the panel moves. The two
    // places and wasOpen must be read before this.
    self->mIsOpen = !self->mIsOpen;
    (wasOpen ? self->OnCloseEvent : self->OnOpenEvent).Raise();
    const float time = self->mTimeToLerp;
    float elapsed = 0;
    if (dragged)
      if (const engine::RectTransform* rect = self->mSlidingUiRectTrans.Get()) {
        const float whole = Distance(self->mStartPos, self->mEndPos);
        if (whole > 0) elapsed = std::clamp(Distance(self->mStartPos, rect->anchoredPosition()) / whole, 0.0f, time);
      }
    // A time of zero skips the loop, and with it the division by time.
    while (elapsed < time) {
      if (engine::RectTransform* rect = self->mSlidingUiRectTrans.Get()) {
        const float f = std::clamp(elapsed / time, 0.0f, 1.0f);
        rect->SetAnchoredPosition({origin.x + (target.x - origin.x) * f, origin.y + (target.y - origin.y) * f});
      }
      elapsed += engine::Time::deltaTime();
      co_await engine::EndOfFrame();
    }
    // The last pass of the loop writes a fraction below 1, so this puts the panel exactly on the
    // target.
    if (engine::RectTransform* rect = self->mSlidingUiRectTrans.Get()) rect->SetAnchoredPosition(target);
    self->RotateArrow();
    // Cleared before the last event, so a listener of it can start the next slide.
    self->mIsMoving = false;
    self->mEnteredInDragState = false;
    (self->mIsOpen ? self->OnOpenedEvent : self->OnClosedEvent).Raise();
  }(this, afterDrag));
}

}  // namespace VantrelGames
