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

void UiVisibilityWatcher::TakeCorners(const engine::RectTransform& area) {
  if (!mRectTransform) mRectTransform = engine::RectTransform::Of(gameObject());
  const engine::RectTransform* row = mRectTransform.Get();
  mArea = row ? &area : nullptr;
  if (!row) return;
  engine::Vector3 world[4];
  row->GetWorldCorners(world);
  mCamera = engine::Camera::main();
  for (int i = 0; i < 4; ++i) mCorners[i] = engine::RectTransformUtility::WorldToScreenPoint(mCamera, world[i]);
  if (!mCamera) {
    mAreaFromWorld = area.LocalToWorld().Inverse();
    mAreaRect = area.rect();
  }
}

bool UiVisibilityWatcher::CornerInside(int index) const {
  if (!mArea) return false;
  if (mCamera) return engine::RectTransformUtility::RectangleContainsScreenPoint(*mArea, mCorners[index], mCamera);
  return mAreaRect.Contains(mAreaFromWorld.Apply(mCorners[index]));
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
  TakeCorners(*area);
  if (CornerInside(kTopLeft)) return true;
  if (scroll->vertical && CornerInside(kBottomLeft)) return true;
  if (scroll->horizontal && CornerInside(kBottomRight)) return true;
  return false;
}

void UiVisibilityChangeNotifyMasked::OnUpdate() { Evaluate(); }

bool UiVisibilityChangeNotifyMasked::ComputeVisibility() {
  const engine::RectTransform* area = _MaskedRectTransform.Get();
  if (!area) return false;
  TakeCorners(*area);
  if (CornerInside(kTopLeft)) return true;
  return CornerInside(_ScrollDirection == ScrollDirection::Vertical ? kBottomLeft : kBottomRight);
}

}  // namespace VantrelGames
