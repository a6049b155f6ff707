#pragma once
// A carousel on a scroll view whose content is one row or column of equal children: it eases the
// content so that one child sits at the scroll view's centre and, with `_AutoScroll`, advances to
// the next child every `_AutoScrollInterval` seconds, wrapping from the last back to the first. A
// fling (the scroll view moving on its own velocity) hands the focus to the child nearest the
// centre, and the interval counts again from that change. Nothing happens until `Init`, which the
// owner calls once the content is filled; fewer than two children, or content without a row or
// column layout, disable the component. Without `_AutoScroll` the carousel never advances by
// itself. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventData.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VantrelGames {

class UiScrollSnap : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
  enum class ScrollDirection : int32_t { Horizontal = 0, Vertical = 1 };

  float _SnapSpeed = 2;
  bool _AutoScroll = false;
  int32_t _AutoScrollInterval = 2;  // seconds

  // Reads the content and its layout; call once the content is filled.
  void Init();

  int IndexOfChildAtFocus() const { return mIndexOfChildAtFocus; }
  float DestinationPos() const { return mDestinationPos; }
  bool IsInitialized() const { return mIsInitialized; }
  ScrollDirection Direction() const { return mScrollDirection; }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnEnable() override;
  void OnUpdate() override;

private:
  // The child nearest the centre along the axis (the last of equals), or -1.
  int NearestChild();
  void FocusChild(int index);
  // Where the content stands with `index` at the centre.
  float DestinationOf(int index) const;
  void RestartAdvance();
  engine::Task Advance();

  engine::Vector3 mCentrePoint;
  std::vector<engine::Handle<engine::GameObject>> mChildren;
  std::vector<float> mDistancesFromCentrePoint;
  float mDimentionAlongRespectiveAxis = 0;
  float mDestinationPos = 0;
  int mNumOfChildren = 0;
  int mIndexOfChildAtFocus = 0;
  bool mIsDragging = false;
  float mSpacing = 0;
  ScrollDirection mScrollDirection = ScrollDirection::Horizontal;
  engine::Handle<engine::ScrollRect> mScrollRect;
  engine::Handle<engine::RectTransform> mContent;
  engine::TaskHandle mAutoScrollRoutine;
  engine::Vector2 mNewPos;
  bool mIsInitialized = false;
};

}  // namespace VantrelGames
