#pragma once
// Base of the components that place the children of their node inside its rectangle, less the
// padding. The children laid out are the active ones with a rectangle that do not ignore layout,
// in sibling order; each is anchored at its parent's top-left corner. Space left over is shared by
// `childAlignment`. The group reports the size its children need as its own layout sizes.
// Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
  LayoutGroup();
  ~LayoutGroup() override;

  RectOffset padding() const { return mPadding; }
  void SetPadding(RectOffset value);
  TextAnchor childAlignment() const { return mChildAlignment; }
  void SetChildAlignment(TextAnchor value);

  float minWidth() const override { return mTotalMin[0]; }
  float preferredWidth() const override { return mTotalPreferred[0]; }
  float flexibleWidth() const override { return mTotalFlexible[0]; }
  float minHeight() const override { return mTotalMin[1]; }
  float preferredHeight() const override { return mTotalPreferred[1]; }
  float flexibleHeight() const override { return mTotalFlexible[1]; }

  // Gathers the children to lay out; the group's sizes for the horizontal axis follow.
  void CalculateLayoutInputHorizontal() override;
  // What each of `children` asks of the group along `axis` changed, and nothing else did since the
  // group's last layout input: works out the group's sizes along `axis` again, and sets `taken[i]`
  // to whether what the group took of `children[i]` may have changed (true when it cannot tell). A
  // group that keeps its children's sizes re-reads only theirs; this one works them all out again.
  virtual void ChildSizesChanged(const std::vector<const RectTransform*>& children, int axis,
                                 std::vector<bool>& taken);

  // True when the children laid out differ from those of the last layout (added, removed,
  // re-ordered), so that the layout runs again.
  bool ChildrenChanged() const;
  // Every live group (the rebuilder checks them for changed children).
  static const std::vector<LayoutGroup*>& All();

  void OnEnable() override;
  void OnDisable() override;

protected:
  RectTransform* Rect() const;
  const std::vector<RectTransform*>& rectChildren() const { return mChildren; }
  // The tree's change count when the children were gathered (SceneChanges::Tree()): while it stands,
  // the children laid out are still those.
  uint64_t ChildrenGatheredAt() const { return mGatheredAt; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return mTotalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return mTotalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return mTotalFlexible[axis]; }
  // 0 start, 0.5 centre, 1 end of the axis (for the vertical axis the start is the top).
  float GetAlignmentOnAxis(int axis) const;
  // Offset from the start edge of the first child, for content `requiredSpaceWithoutPadding` long.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places `child` `pos` from the start edge along `axis`, with `size` (negative: its own size).
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
  template <class T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkLayoutDirty();
  }
  static void MarkLayoutDirty();

private:
  uint64_t ChildSignature() const;
  friend class LayoutRebuilder;
  void RememberChildren() { mSignature = ChildSignature(); }

  RectOffset mPadding;
  TextAnchor mChildAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> mChildren;
  float mTotalMin[2] = {0, 0};
  float mTotalPreferred[2] = {0, 0};
  float mTotalFlexible[2] = {0, 0};
  uint64_t mSignature = 0;
  uint64_t mGatheredAt = ~uint64_t(0);
};

}  // namespace engine
