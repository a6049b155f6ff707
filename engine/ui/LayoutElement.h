#pragma once
// What the automatic layout asks of a node, and the component that overrides it.
//
// Every component of a node that is an `ILayoutElement` reports a minimum, preferred and flexible
// size per axis (negative: no opinion). `LayoutUtility` combines them: of the elements with an
// opinion, the highest `layoutPriority` wins, and among equals the largest value. A node without any
// opinion has 0 on all three. The preferred size is never below the minimum.
// `ILayoutController` components place and size nodes (groups their children, fitters their own
// node). Main thread only.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ILayoutElement {
public:
  virtual ~ILayoutElement() = default;
  // Called bottom-up before the sizes along that axis are read.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
  // Whether the vertical sizes it gives at `width` are the ones it gave when they were last read: a
  // layout that changed only the node's width keeps the heights read of a node whose every element
  // says so. False unless an element knows.
  virtual bool HeightsHoldAtWidth(float /*width*/) const { return false; }
};

class ILayoutController {
public:
  virtual ~ILayoutController() = default;
  // Called top-down; a controller of its own node's size runs before those that place children.
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  virtual bool ControlsOwnSize() const { return false; }
};

// Sizes set by hand on a node; -1 leaves a value to the other components. `ignoreLayout` takes the
// node out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement {
public:
  bool ignoreLayout() const { return mIgnoreLayout; }
  void SetIgnoreLayout(bool value);
  void SetMinWidth(float v);
  void SetMinHeight(float v);
  void SetPreferredWidth(float v);
  void SetPreferredHeight(float v);
  void SetFlexibleWidth(float v);
  void SetFlexibleHeight(float v);

  float minWidth() const override { return mMin[0]; }
  float preferredWidth() const override { return mPreferred[0]; }
  float flexibleWidth() const override { return mFlexible[0]; }
  float minHeight() const override { return mMin[1]; }
  float preferredHeight() const override { return mPreferred[1]; }
  float flexibleHeight() const override { return mFlexible[1]; }
  int layoutPriority() const override { return 1; }
  // Set by hand: no width changes them.
  bool HeightsHoldAtWidth(float) const override { return true; }

private:
  void Set(float& field, float value);
  bool mIgnoreLayout = false;
  float mMin[2] = {-1, -1};
  float mPreferred[2] = {-1, -1};
  float mFlexible[2] = {-1, -1};
};

namespace LayoutUtility {
// `axis` 0 is horizontal, 1 vertical.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// The three sizes along `axis` in one pass over the node's elements.
struct Sizes {
  float min = 0, preferred = 0, flexible = 0;
};
Sizes GetSizes(const RectTransform& rect, int axis);
float GetPreferredWidth(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
// True when a layout element on the node asks to be left out of its parent's layout.
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine
