#pragma once
// Lays the children out in one row (horizontal) or one column (vertical, top to bottom), `spacing`
// apart. Along the row each child gets its preferred size, shrunk toward its minimum when the row
// is too short and grown by its share of the flexible sizes when it is longer; across the row it
// fills the row within its minimum and preferred (or flexible) size. A child whose size the group
// does not control (`childControlWidth`/`Height` off) keeps its own size and is aligned in the space
// it is given; `childForceExpand` gives every child a flexible size of at least 1. The children's
// sizes are kept between layouts, so that when one child's change, only that child's are read again
// (and across, where the totals are the largest child's, they are not added up again while that
// child neither gave nor now exceeds them).
// Main thread only.
#include <cstdint>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
  float spacing() const { return mSpacing; }
  void SetSpacing(float value) { SetProperty(mSpacing, value); }
  bool childControlWidth() const { return mControl[0]; }
  bool childControlHeight() const { return mControl[1]; }
  bool childForceExpandWidth() const { return mExpand[0]; }
  bool childForceExpandHeight() const { return mExpand[1]; }
  void SetChildControlWidth(bool v) { SetProperty(mControl[0], v); }
  void SetChildControlHeight(bool v) { SetProperty(mControl[1], v); }
  void SetChildForceExpandWidth(bool v) { SetProperty(mExpand[0], v); }
  void SetChildForceExpandHeight(bool v) { SetProperty(mExpand[1], v); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  // Re-reads those children's sizes alone while the children, and the tree, are as when all were read.
  void ChildSizesChanged(const std::vector<const RectTransform*>& children, int axis,
                         std::vector<bool>& taken) override;

  // Whether along `axis` (across the row or column) each child is placed from its own sizes alone,
  // so that a change to one child's sizes moves only that child there.
  bool PlacesChildrenApart(int axis) const { return mVertical != (axis == 1); }
  // Places and sizes one child along an axis where PlacesChildrenApart holds, as the group's layout
  // of all of them does.
  void SetChildAcross(RectTransform& child, int axis);

protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : mVertical(vertical) {}

private:
  // The group's sizes along `axis` from its children's.
  void CalcAlongAxis(int axis);
  // The group's sizes along `axis` from the children's sizes kept.
  void TotalAlongAxis(int axis);
  // Places and sizes the children along `axis`.
  void SetChildrenAlongAxis(int axis);
  struct ChildSizes {
    float min, preferred, flexible;
    friend bool operator==(const ChildSizes&, const ChildSizes&) = default;
  };
  // The sizes of the `index`th child laid out: those kept, while the tree is as when they were read.
  ChildSizes SizesOf(size_t index, const RectTransform& child, int axis) const;
  // Places the `index`th child across, in the group's rectangle of `size` along the axis.
  void PlaceAcross(size_t index, RectTransform& child, int axis, float size);
  void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

  bool mVertical;
  // Per axis, the sizes of each of rectChildren() as last read, and the tree's change count then.
  std::vector<ChildSizes> mChildSizes[2];
  uint64_t mChildSizesAt[2] = {~uint64_t(0), ~uint64_t(0)};
  float mSpacing = 0;
  bool mControl[2] = {true, true};
  bool mExpand[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
