/*
 * Changing a mode or enabling the component only marks the layout dirty; the size itself is set
 * later, when the SetLayout overrides call Fit with axis 0 (horizontal) or 1 (vertical).
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  mFit[0] = mode;
  LayoutRebuilder::MarkDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  mFit[1] = mode;
  LayoutRebuilder::MarkDirty();
}
void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkDirty(); }

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rect = GetComponent<RectTransform>();
  // An unconstrained axis returns before anything is written, so the rectangle keeps its size
  // there.
  if (!rect || mFit[axis] == FitMode::Unconstrained) return;
  const float size = mFit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                     : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
