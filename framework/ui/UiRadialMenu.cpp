/*
 * Computes positions or rotations from a child's index and the number of children. Nothing here
 * tracks changes, so Align has to run again after children are added or removed.
 */
#include "framework/ui/UiRadialMenu.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/Transform.h"

namespace VantrelGames {

engine::Vector3 UiRadialMenu::FindPoint(int index, int count, engine::Vector3 centre, float radius) const {
  // No items means no angle to divide by, so the result is the offset centre.
  if (count <= 0) return {centre.x + _PositionOffset.x, centre.y + _PositionOffset.y, centre.z + _PositionOffset.z};
  // Of 4 items at radius 100, index 1 stands at 90 degrees, which is (0, 100) from the centre.
  const double angle = 2 * std::numbers::pi * double(index) / double(count);
  return {centre.x + _PositionOffset.x + float(std::cos(angle) * radius),
          centre.y + _PositionOffset.y + float(std::sin(angle) * radius), centre.z + _PositionOffset.z};
}

void UiRadialMenu::Align() {
  const std::vector<UiItem*> children = GetChildren();
  const int count = int(children.size());
  for (int i = 0; i < count; ++i)
    if (engine::Transform* node = engine::Transform::Of(children[size_t(i)]->gameObject()))
      node->SetLocalPosition(FindPoint(i, count, {}, _Radius));
}

void UiRadialMenu2::Align() {
  engine::GameObject* grid = _Grid.Get();
  if (!grid) return;
  const size_t count = grid->ChildCount();
  // An empty grid never enters the loop, so the division by count is not reached. With 4 children
  // and an offset of 30, child 1 turns to -30 - 90 = -120 degrees.
  for (size_t i = 0; i < count; ++i)
    if (engine::Transform* node = engine::Transform::Of(grid->GetChild(i)))
      node->SetEulerAngles({0, 0, -_AngleOffset - 360.0f / float(count) * float(i)});
}

}  // namespace VantrelGames
