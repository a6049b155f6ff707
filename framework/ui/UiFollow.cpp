/*
 * Caches its own rectangle at start, then places it from the target's position and both rectangles
 * in each late update, doing nothing while either is missing.
 */
#include "framework/ui/UiFollow.h"

#include "engine/core/GameObject.h"

namespace VantrelGames {

void UiFollow::OnStart() { mTransform = engine::RectTransform::Of(gameObject()); }

void UiFollow::OnLateUpdate() {
  const engine::RectTransform* target = _Target.Get();
  engine::RectTransform* own = mTransform.Get();
  if (!target || !own) return;
  engine::Vector3 at = target->position();
  if (_Side == Side::Right) {
    const engine::Rect targetRect = target->rect();
    const engine::Rect ownRect = own->rect();
    // A target at x 100 with its right edge at 50, an offset of 10 and an own width of 80 give
    // 240.
    at.x += targetRect.xMax() + _Offset.x + ownRect.width;
    at.y += targetRect.yMax() + _Offset.y + ownRect.height;
  }
  at.z = target->position().z;
  own->SetPosition(at);
}

}  // namespace VantrelGames
