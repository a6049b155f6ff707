/*
 * Lays children out in a grid of equal cells. The calculate methods turn the child count and the
 * constraint into wanted sizes; the set methods then size the children and place them. Without a
 * fixed row or column count, the number of cells comes from the node's current rectangle, so its
 * width has to be settled before the vertical calculation, and both its sizes before the vertical
 * placement.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
  const RectTransform* own = Rect();
  const float size = own ? At(own->rect().size(), axis) : 0;
  const float step = At(mCellSize, axis) + At(mSpacing, axis);
  const float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
  if (step <= 0) return INT32_MAX;
  // n cells have only n - 1 gaps, so one spacing is added back before dividing. Size 340, padding
  // 20, cell 100 and spacing 10 give 330.001 / 110, so 3; the 0.001 keeps rounding from losing a
  // cell that fits exactly. At least one cell is reported, however small the node.
  return std::max(1, int(std::floor((size - pad + At(mSpacing, axis) + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = int(rectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (mConstraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = mConstraintCount;
  } else if (mConstraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, mConstraintCount);
  } else {
    // Prefers a roughly square grid, 10 children asking for 4 columns, while the minimum stays at
    // one column.
    preferredColumns = int(std::ceil(std::sqrt(float(count))));
  }
  const float pad = float(padding().horizontal());
  SetLayoutInputForAxis(pad + (mCellSize.x + mSpacing.x) * float(minColumns) - mSpacing.x,
                        pad + (mCellSize.x + mSpacing.x) * float(preferredColumns) - mSpacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = int(rectChildren().size());
  int minRows;
  if (mConstraint == Constraint::FixedColumnCount)
    minRows = CeilDiv(count, mConstraintCount);
  else if (mConstraint == Constraint::FixedRowCount)
    minRows = mConstraintCount;
  else
    minRows = CeilDiv(count, CellsThatFit(0));
  const float space = float(padding().vertical()) + (mCellSize.y + mSpacing.y) * float(minRows) - mSpacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Sizes first; the places need both axes and are set with the vertical pass.
  for (RectTransform* child : rectChildren()) {
    // With both anchors on one point nothing stretches with the parent, so the size delta is the
    // full cell size.
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    child->SetSizeDelta(mCellSize);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const int count = int(rectChildren().size());
  if (count == 0) return;
  int columns = 1, rows = 1;
  if (mConstraint == Constraint::FixedColumnCount) {
    columns = mConstraintCount;
    if (count > columns) rows = CeilDiv(count, columns);
  } else if (mConstraint == Constraint::FixedRowCount) {
    rows = mConstraintCount;
    if (count > rows) columns = CeilDiv(count, rows);
  } else {
    columns = CellsThatFit(0);
    rows = CellsThatFit(1);
  }
  // The low bit of the corner mirrors the columns and the high bit the rows.
  const int cornerX = int(mStartCorner) % 2, cornerY = int(mStartCorner) / 2;
  int perMainAxis, actualColumns, actualRows;
  if (mStartAxis == Axis::Horizontal) {
    perMainAxis = columns;
    // Counts only the cells in use, so that the alignment offset fits the real block: 2 children
    // in 5 possible columns take up 2.
    actualColumns = std::clamp(columns, 1, count);
    actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = rows;
    actualRows = std::clamp(rows, 1, count);
    actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
  }
  const Vector2 required{float(actualColumns) * mCellSize.x + float(actualColumns - 1) * mSpacing.x,
                         float(actualRows) * mCellSize.y + float(actualRows - 1) * mSpacing.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x = mStartAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = mStartAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrored within the used columns: with 3 of them, column 0 becomes 2.
    if (cornerX == 1) x = actualColumns - 1 - x;
    if (cornerY == 1) y = actualRows - 1 - y;
    RectTransform& child = *rectChildren()[size_t(i)];
    SetChildAlongAxis(child, 0, start.x + (mCellSize.x + mSpacing.x) * float(x), mCellSize.x);
    SetChildAlongAxis(child, 1, start.y + (mCellSize.y + mSpacing.y) * float(y), mCellSize.y);
  }
}

}  // namespace engine
