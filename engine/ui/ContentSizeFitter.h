#pragma once
// Sizes its own node, per axis, to the minimum or preferred size its layout elements report (a
// layout group's children, a label's text), keeping the anchors. Main thread only.
#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit() const { return mFit[0]; }
  FitMode verticalFit() const { return mFit[1]; }
  void SetHorizontalFit(FitMode mode);
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool ControlsOwnSize() const override { return true; }

  void OnEnable() override;

private:
  void Fit(int axis);
  FitMode mFit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
