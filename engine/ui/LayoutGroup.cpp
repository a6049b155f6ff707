/*
 * Keeps a process-wide list of layout groups and gives each one the shared work of gathering
 * children, holding sizes and placing rectangles. Constructors and destructors maintain the list,
 * which LayoutRebuilder walks to compare child signatures with those stored after the last whole
 * rebuild. A mismatch there, or a changed setting, leads to a new layout. The gathered child
 * pointers stay as they were until the next horizontal input pass.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneChanges.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<LayoutGroup*>& Groups() {
  // Local to the function, so the list exists before the first constructor adds to it, whatever
  // the order of static initialisation.
  static std::vector<LayoutGroup*> all;
  return all;
}

bool LaidOut(const GameObject& child, RectTransform*& rect) {
  if (!child.activeInHierarchy()) return false;
  rect = RectTransform::Of(&child);
  return rect && !LayoutUtility::IgnoresLayout(*rect);
}
}  // namespace

LayoutGroup::LayoutGroup() { Groups().push_back(this); }
LayoutGroup::~LayoutGroup() { std::erase(Groups(), this); }

const std::vector<LayoutGroup*>& LayoutGroup::All() { return Groups(); }

void LayoutGroup::MarkLayoutDirty() { LayoutRebuilder::MarkDirty(); }
void LayoutGroup::OnEnable() { MarkLayoutDirty(); }
void LayoutGroup::OnDisable() { MarkLayoutDirty(); }

void LayoutGroup::SetPadding(RectOffset value) { SetProperty(mPadding, value); }
void LayoutGroup::SetChildAlignment(TextAnchor value) { SetProperty(mChildAlignment, value); }

RectTransform* LayoutGroup::Rect() const { return GetComponent<RectTransform>(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  mChildren.clear();
  mGatheredAt = SceneChanges::Tree();
  const GameObject* go = gameObject();
  if (!go) return;
  for (size_t i = 0; i < go->ChildCount(); ++i) {
    RectTransform* rect = nullptr;
    if (LaidOut(*go->GetChild(i), rect)) mChildren.push_back(rect);
  }
}

void LayoutGroup::ChildSizesChanged(const std::vector<const RectTransform*>& children, int axis,
                                    std::vector<bool>& taken) {
  if (axis == 0)
    CalculateLayoutInputHorizontal();
  else
    CalculateLayoutInputVertical();
  taken.assign(children.size(), true);
}

uint64_t LayoutGroup::ChildSignature() const {
  // FNV-1a over the children and whether each is active, in order. (A child's rectangle appearing
  // or its layout element changing marks the layout dirty by itself.)
  uint64_t h = 1469598103934665603ull;
  const GameObject* go = gameObject();
  if (!go) return h;
  for (size_t i = 0; i < go->ChildCount(); ++i) {
    const GameObject* child = go->GetChild(i);
    h = (h ^ reinterpret_cast<uintptr_t>(child)) * 1099511628211ull;
    // Inactive children are hashed too, so toggling one changes the result; multiplying after each
    // step makes the order count.
    h = (h ^ (child->activeInHierarchy() ? 1u : 2u)) * 1099511628211ull;
  }
  return h;
}

bool LayoutGroup::ChildrenChanged() const { return ChildSignature() != mSignature; }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  mTotalMin[axis] = totalMin;
  mTotalPreferred[axis] = totalPreferred;
  mTotalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(mChildAlignment);
  // Takes the enum as a 3 by 3 grid, row by row: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3
  // = 1, so 0.5 down.
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const RectTransform* rect = Rect();
  const float required = requiredSpaceWithoutPadding + float(axis == 0 ? mPadding.horizontal() : mPadding.vertical());
  const float available = rect ? (axis == 0 ? rect->rect().width : rect->rect().height) : 0;
  // Negative when the content overflows. With width 100, left and right padding 10 and content 40,
  // the surplus is 40, and centring starts at 10 + 40 * 0.5 = 30.
  const float surplus = available - required;
  return float(axis == 0 ? mPadding.left : mPadding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                      size < 0 ? own : size);
}

}  // namespace engine
