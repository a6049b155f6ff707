#pragma once
// A drawer: a panel that slides between its closed place and the place `mMovePanelDelta` away in
// `mSlideDirection`, over `mTimeToLerp` seconds, by the arrow button or by a drag. The panel follows
// a drag along its axis within the two places; every completed drag then toggles the drawer,
// starting the move part-way, at the fraction of the distance already dragged. While it moves it
// takes no drag and no click. The arrow turns to show which way the drawer goes next.
// Main thread only.
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventData.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace VantrelGames {

enum class SlideDirection : int32_t { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };

class UiSlidingController : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler,
                            public engine::IPointerEnterHandler {
public:
  float mTimeToLerp = 1;
  SlideDirection mSlideDirection = SlideDirection::LeftToRight;
  engine::Handle<engine::GameObject> mSlidingUi;
  float mMovePanelDelta = 400;
  bool mCanUseDrag = true;
  engine::Handle<engine::GameObject> mButtonToRotate;

  engine::Event<> OnOpenEvent;
  engine::Event<> OnOpenedEvent;
  engine::Event<> OnCloseEvent;
  engine::Event<> OnClosedEvent;

  bool IsOpen() const { return mIsOpen; }
  bool IsMoving() const { return mIsMoving; }
  engine::Vector2 StartPos() const { return mStartPos; }
  engine::Vector2 EndPos() const { return mEndPos; }

  // Toggles the drawer, unless it moves or is being dragged.
  void OnArrowButtonClicked();

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData&) override {}

  void OnStart() override;

private:
  bool LocalPoint(engine::Vector2 screen, engine::Vector2& local) const;
  void DragTo(engine::Vector2 screen);
  void Move(bool afterDrag);
  void RotateArrow();

  bool mIsOpen = false;
  bool mIsMoving = false;
  bool mEnteredInDragState = false;
  float mMinX = 0, mMinY = 0, mMaxX = 0, mMaxY = 0;
  engine::Vector2 mStartPos, mEndPos, mCurrentPos, mPreviousPos;
  engine::Handle<engine::RectTransform> mSlidingUiRectTrans;
  engine::Handle<engine::RectTransform> mSlidingUiParentRectTrans;
};

}  // namespace VantrelGames
