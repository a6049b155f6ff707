#pragma once
// A canvas: the root of a tree of UI nodes that is drawn and hit-tested as one layer.
//
// A canvas on a node with no canvas above it is a root canvas. Its node's rectangle is sized and
// placed by its render mode:
//   ScreenSpaceOverlay  the whole screen; world space is the screen's pixels (origin bottom-left);
//   ScreenSpaceCamera   the whole screen as the camera sees it, `planeDistance` in front of it; with
//                       no camera set it behaves as an overlay;
//   WorldSpace          the node's own rectangle, placed like any other node.
// `scaleFactor` divides the screen size to give the canvas size (and scales it back up).
// A canvas below another one (a nested canvas) inherits its parent's sort order unless
// `overrideSorting` is set. Root canvases and overriding nested canvases are drawn and hit-tested
// in order of their sort order, lowest first; equal orders keep the order they were created in.
// Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Affine2.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
  Canvas();
  ~Canvas() override;

  RenderMode renderMode() const { return mRenderMode; }
  void SetRenderMode(RenderMode mode);
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  float planeDistance = 100.0f;

  bool overrideSorting() const { return mOverrideSorting; }
  void SetOverrideSorting(bool value);
  // The order set on this canvas; a nested canvas without override reports its parent's.
  int sortingOrder() const;
  void SetSortingOrder(int order);

  float scaleFactor() const { return mScaleFactor; }
  void SetScaleFactor(float factor);

  bool isRootCanvas() const;
  // The topmost canvas above this one (itself for a root canvas).
  Canvas* rootCanvas() const;
  // The nearest canvas above this one's node, or null.
  Canvas* parentCanvas() const;
  // The camera hit-testing and drawing go through: null for overlays and camera-less canvases.
  Camera* EventCamera() const;

  // Size of a root canvas's rectangle, in canvas units.
  Vector2 CanvasSize() const;
  // The map from a root canvas's local space to the world.
  Affine2 RootToWorld() const;

  // Canvases that are drawn as a layer of their own (root canvases and overriding nested ones),
  // live, active and enabled, lowest sort order first. Sorted again only when a canvas is created,
  // enabled, disabled, destroyed or given another order or override; a canvas moved under another
  // one takes its new place at the next of these.
  static const std::vector<Canvas*>& SortedLayers();
  // Runs the pending layout of every canvas now (layout groups, size fitters).
  static void ForceUpdateCanvases();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  RectTransform* Rect() const;
  static void MarkOrderDirty();

  RenderMode mRenderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> mCamera;
  bool mOverrideSorting = false;
  int mSortingOrder = 0;
  float mScaleFactor = 1.0f;
  uint64_t mCreationIndex;
};

}  // namespace engine
