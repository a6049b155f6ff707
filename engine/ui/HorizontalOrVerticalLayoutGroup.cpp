/*
 * Works out a row's or column's own sizes from its children's, then divides its rectangle among
 * them. The input pass reads each child's sizes into mChildSizes, stamps them with the tree's
 * change count and totals them; the set pass turns totals and rectangle into positions and sizes.
 * The horizontal input must come first, as it gathers the children the other methods walk, and an
 * axis needs its totals before its placement. ChildSizesChanged is the short way for a few changed
 * children, with a full read when the stamps no longer match.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneChanges.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0);
}
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
  // An uncontrolled child asks for exactly its own size, as minimum and preferred alike, so a
  // short row takes nothing from its share.
  if (!mControl[axis]) {
    min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    preferred = min;
    flexible = 0;
  } else {
    const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
    min = sizes.min;
    preferred = sizes.preferred;
    flexible = sizes.flexible;
  }
  // Raises but does not lower: a flexible size of 0 becomes 1, while 3 stays 3.
  if (mExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  std::vector<ChildSizes>& sizes = mChildSizes[axis];
  sizes.resize(rectChildren().size());
  for (size_t i = 0; i < sizes.size(); ++i)
    GetChildSizes(*rectChildren()[i], axis, sizes[i].min, sizes[i].preferred, sizes[i].flexible);
  mChildSizesAt[axis] = SceneChanges::Tree();
  TotalAlongAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::ChildSizesChanged(const std::vector<const RectTransform*>& changed, int axis,
                                                         std::vector<bool>& taken) {
  const uint64_t tree = SceneChanges::Tree();
  const std::vector<RectTransform*>& children = rectChildren();
  std::vector<ChildSizes>& sizes = mChildSizes[axis];
  // The children gathered and the sizes kept hold only while nothing was added, removed, re-ordered,
  // activated or deactivated since: otherwise all are read again.
  if (ChildrenGatheredAt() != tree) {
    // Gathered before the tree last changed: gathered again (which reads the horizontal sizes) first.
    CalculateLayoutInputHorizontal();
    if (axis == 1) CalculateLayoutInputVertical();
    taken.assign(changed.size(), true);
    return;
  }
  taken.assign(changed.size(), false);
  const bool kept = mChildSizesAt[axis] == tree && sizes.size() == children.size();
  // The totals stand while the children's sizes do, and across the row or column, where they are
  // the largest of the children's, while each changed child gave none of them before and gives none
  // above them now.
  const bool across = mVertical != (axis == 1);
  const float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
  // With padding 10 and children of 40 and 70 the total is 80. The first growing to 60 leaves it
  // standing, as 50 < 80 and 70 <= 80; the second shrinking to 65 does not, as it gave the 80
  // itself and the total may fall.
  const auto stands = [](float before, float now, float total) {
    return now == before || (before < total && now <= total);
  };
  bool totalsStand = true;
  for (size_t i = 0; kept && i < changed.size(); ++i) {
    const auto at = std::find(children.begin(), children.end(), changed[i]);
    if (at == children.end()) {
      LayoutGroup::ChildSizesChanged(changed, axis, taken);
      return;
    }
    ChildSizes& child = sizes[size_t(at - children.begin())];
    const ChildSizes before = child;
    GetChildSizes(*changed[i], axis, child.min, child.preferred, child.flexible);
    taken[i] = !(child == before);
    // Along the row the totals are sums, so a changed size there means adding up again.
    const bool stand =
        !taken[i] || (across && stands(before.min + pad, child.min + pad, GetTotalMinSize(axis)) &&
                      stands(before.preferred + pad, child.preferred + pad, GetTotalPreferredSize(axis)) &&
                      stands(before.flexible, child.flexible, GetTotalFlexibleSize(axis)));
    totalsStand = totalsStand && stand;
  }
  if (!kept) {
    LayoutGroup::ChildSizesChanged(changed, axis, taken);
    return;
  }
  if (!totalsStand) TotalAlongAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::TotalAlongAxis(int axis) {
  const float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  // Across is the width of a column or the height of a row: for a vertical group axis 0 gives true
  // and axis 1 false.
  const bool across = mVertical != (axis == 1);
  for (const ChildSizes& child : mChildSizes[axis]) {
    if (across) {
      totalMin = std::max(child.min + pad, totalMin);
      totalPreferred = std::max(child.preferred + pad, totalPreferred);
      totalFlexible = std::max(child.flexible, totalFlexible);
    } else {
      totalMin += child.min + mSpacing;
      totalPreferred += child.preferred + mSpacing;
      totalFlexible += child.flexible;
    }
  }
  // The loop adds a spacing after each child, one too many: with padding 20, spacing 10 and three
  // children of 50 the total is 20 + 180 - 10 = 190. Without children no spacing was added, and
  // the total stays the padding.
  if (!across && !mChildSizes[axis].empty()) {
    totalMin -= mSpacing;
    totalPreferred -= mSpacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(size_t index,
                                                                                     const RectTransform& child,
                                                                                     int axis) const {
  // Read in this layout's input pass (or a change's), before any controller ran: the controllers
  // set rectangles, never what the children ask.
  if (mChildSizesAt[axis] == SceneChanges::Tree() && ChildrenGatheredAt() == mChildSizesAt[axis] &&
      index < mChildSizes[axis].size())
    return mChildSizes[axis][index];
  ChildSizes sizes;
  GetChildSizes(child, axis, sizes.min, sizes.preferred, sizes.flexible);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(size_t index, RectTransform& child, int axis, float size) {
  const float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
  const auto [min, preferred, flexible] = SizesOf(index, child, axis);
  // The inner max keeps the upper bound from falling below `min`, which std::clamp requires. In a
  // size of 200 with padding 20, a child of minimum 50 and preferred 100 gets 100, or 180 when
  // flexible; in a size of 60 it gets its minimum of 50, more than the 40 left.
  const float space = std::clamp(size - pad, min, std::max(min, flexible > 0 ? size : preferred));
  const float start = GetStartOffset(axis, space);
  if (mControl[axis]) {
    SetChildAlongAxis(child, axis, start, space);
  } else {
    const float ownSize = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    // Only the position is adjusted: with a space of 180, an own size of 100 and alignment 0.5,
    // the child starts 40 further in.
    SetChildAlongAxis(child, axis, start + (space - ownSize) * GetAlignmentOnAxis(axis));
  }
}

void HorizontalOrVerticalLayoutGroup::SetChildAcross(RectTransform& child, int axis) {
  const RectTransform* own = Rect();
  const std::vector<RectTransform*>& children = rectChildren();
  const auto at = std::find(children.begin(), children.end(), &child);
  if (!own || !PlacesChildrenApart(axis) || at == children.end()) return;
  PlaceAcross(size_t(at - children.begin()), child, axis, axis == 0 ? own->rect().width : own->rect().height);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const RectTransform* own = Rect();
  if (!own) return;
  const float size = axis == 0 ? own->rect().width : own->rect().height;
  const float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
  const bool across = mVertical != (axis == 1);
  const float alignment = GetAlignmentOnAxis(axis);
  if (across) {
    for (size_t i = 0; i < rectChildren().size(); ++i) PlaceAcross(i, *rectChildren()[i], axis, size);
    return;
  }
  float pos = float(axis == 0 ? padding().left : padding().top);
  float perFlexible = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // With no flexible child to take the surplus, the run of children is aligned as a whole, its
    // size passed without the padding. Otherwise a surplus of 100 over flexible sizes adding up to
    // 2 gives 50 per unit.
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
    else
      perFlexible = surplus / GetTotalFlexibleSize(axis);
  }
  float lerp = 0;
  // Totals of 100 and 200 in a size of 150 give 0.5, so each child gets halfway from its minimum
  // to its preferred size. Below the total minimum it is 0 and the children keep their minimum;
  // equal totals skip the division, which would be by zero.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    lerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
  for (size_t i = 0; i < rectChildren().size(); ++i) {
    RectTransform* child = rectChildren()[i];
    const auto [min, preferred, flexible] = SizesOf(i, *child, axis);
    const float childSize = min + (preferred - min) * lerp + flexible * perFlexible;
    if (mControl[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float ownSize = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(*child, axis, pos + (childSize - ownSize) * alignment);
    }
    // Advances by the space allotted, not by the child's own size, so an uncontrolled child does
    // not shift those after it.
    pos += childSize + mSpacing;
  }
}

}  // namespace engine
