#pragma once
// Lays the children out in a grid of equal cells (`cellSize`), `spacing` apart, filling rows
// (start axis horizontal) or columns from `startCorner`. The number of columns is fixed, follows a
// fixed number of rows, or (flexible) is as many as fit the width. The grid as a whole is aligned in
// the rectangle by `childAlignment`. Main thread only.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 cellSize() const { return mCellSize; }
  void SetCellSize(Vector2 v) { SetProperty(mCellSize, v); }
  Vector2 spacing() const { return mSpacing; }
  void SetSpacing(Vector2 v) { SetProperty(mSpacing, v); }
  Corner startCorner() const { return mStartCorner; }
  void SetStartCorner(Corner v) { SetProperty(mStartCorner, v); }
  Axis startAxis() const { return mStartAxis; }
  void SetStartAxis(Axis v) { SetProperty(mStartAxis, v); }
  Constraint constraint() const { return mConstraint; }
  void SetConstraint(Constraint v) { SetProperty(mConstraint, v); }
  int constraintCount() const { return mConstraintCount; }
  void SetConstraintCount(int v) { SetProperty(mConstraintCount, v < 1 ? 1 : v); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

private:
  // Cells that fit along the axis in the current rectangle (at least 1).
  int CellsThatFit(int axis) const;

  Vector2 mCellSize{100, 100};
  Vector2 mSpacing;
  Corner mStartCorner = Corner::UpperLeft;
  Axis mStartAxis = Axis::Horizontal;
  Constraint mConstraint = Constraint::Flexible;
  int mConstraintCount = 2;
};

}  // namespace engine
