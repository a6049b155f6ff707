#include "framework/ui/UiVisibilityChangeNotify.h"

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace VantrelGames {

namespace {
constexpr int kBottomLeft = 0, kTopLeft = 1, kBottomRight = 3;
}

bool UiVisibilityWatcher::pIsVisible() {
  if (!mVisibilityStatus) Evaluate();
  return mVisibilityStatus.value_or(false);
}

void UiVisibilityWatcher::TakeCorners() {
  if (!mRectTransform) mRectTransform = engine::RectTransform::Of(gameObject());
  const engine::RectTransform* row = mRectTransform.Get();
  if (!row) return;
  engine::Vector3 world[4];
  row->GetWorldCorners(world);
  const engine::Camera* camera = engine::Camera::main();
  for (int i = 0; i < 4; ++i) mCorners[i] = engine::RectTransformUtility::WorldToScreenPoint(camera, world[i]);
}

bool UiVisibilityWatcher::CornerInside(const engine::RectTransform& area, int index) const {
  return engine::RectTransformUtility::RectangleContainsScreenPoint(area, mCorners[index], engine::Camera::main());
}

void UiVisibilityWatcher::Evaluate() {
  const bool visible = ComputeVisibility();
  if (mVisibilityStatus && *mVisibilityStatus == visible) return;
  mVisibilityStatus = visible;
  if (!mSkipped) {
    mSkipped = true;  // the first state is not a change
    return;
  }
  if (OnVisibilityChangeEvent) OnVisibilityChangeEvent(this, visible);
}

void UiVisibilityChangeNotify::OnStart() {
  mRectTransform = engine::RectTransform::Of(gameObject());
  engine::ScrollRect* scroll = _ScrollRect.Get();
  if (!scroll) return;
  mScrollRectTransform = engine::RectTransform::Of(scroll->gameObject());
  scroll->onValueChanged.Add(engine::Event<engine::Vector2>::Handler(this, &UiVisibilityChangeNotify::OnScrolled));
  mSubscribed = scroll;
}

void UiVisibilityChangeNotify::OnDestroy() {
  if (engine::ScrollRect* scroll = mSubscribed.Get())
    scroll->onValueChanged.Remove(engine::Event<engine::Vector2>::Handler(this, &UiVisibilityChangeNotify::OnScrolled));
}

void UiVisibilityChangeNotify::OnScrolled(engine::Vector2) { Evaluate(); }

bool UiVisibilityChangeNotify::ComputeVisibility() {
  engine::ScrollRect* scroll = _ScrollRect.Get();
  if (!mScrollRectTransform && scroll) mScrollRectTransform = engine::RectTransform::Of(scroll->gameObject());
  const engine::RectTransform* area = mScrollRectTransform.Get();
  if (!area || !scroll) return false;
  TakeCorners();
  if (CornerInside(*area, kTopLeft)) return true;
  if (scroll->vertical && CornerInside(*area, kBottomLeft)) return true;
  if (scroll->horizontal && CornerInside(*area, kBottomRight)) return true;
  return false;
}

void UiVisibilityChangeNotifyMasked::OnUpdate() { Evaluate(); }

bool UiVisibilityChangeNotifyMasked::ComputeVisibility() {
  const engine::RectTransform* area = _MaskedRectTransform.Get();
  if (!area) return false;
  TakeCorners();
  if (CornerInside(*area, kTopLeft)) return true;
  return CornerInside(*area, _ScrollDirection == ScrollDirection::Vertical ? kBottomLeft : kBottomRight);
}

}  // namespace VantrelGames
