/*
 * Works out each canvas's size, placement, event camera and sorting order from its own settings
 * and its ancestors. All canvases share one registry, whose layer list is sorted lazily: a change
 * of order only sets a flag, and the next SortedLayers call rebuilds the list. Changes of mode,
 * camera or scale mark the layout dirty instead.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneChanges.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {
struct Registry {
  std::vector<Canvas*> all;
  std::vector<Canvas*> layers;
  // True from the start, so the first SortedLayers call builds the list.
  bool dirty = true;
  uint64_t created = 0;
};
Registry& Canvases() {
  static Registry registry;
  return registry;
}
}  // namespace

// The counter only grows, so no two canvases share an index and equal sorting orders have a fixed
// tie-break.
Canvas::Canvas() : mCreationIndex(Canvases().created++) {
  Canvases().all.push_back(this);
  MarkOrderDirty();
}

Canvas::~Canvas() {
  std::erase(Canvases().all, this);
  // SortedLayers hands out a reference to this list, so the pointer has to go now and not at the
  // next rebuild.
  std::erase(Canvases().layers, this);
  MarkOrderDirty();
}

void Canvas::MarkOrderDirty() {
  Canvases().dirty = true;
  SceneChanges::NotePlacement();
}

// Mode, camera and scale change the root rectangle that everything below is laid out in.
void Canvas::SetRenderMode(RenderMode mode) {
  mRenderMode = mode;
  SceneChanges::NotePlacement();
  LayoutRebuilder::MarkDirty();
}
Camera* Canvas::worldCamera() const { return mCamera.Get(); }
void Canvas::SetWorldCamera(Camera* camera) {
  mCamera = camera;
  SceneChanges::NotePlacement();
  LayoutRebuilder::MarkDirty();
}

void Canvas::SetOverrideSorting(bool value) {
  if (mOverrideSorting == value) return;
  mOverrideSorting = value;
  MarkOrderDirty();
}

int Canvas::sortingOrder() const {
  // Without an override the nearest ancestor canvas decides, and so on upwards; a root uses its
  // own value. Under a root of order 3, a child set to 7 without override reports 3.
  if (!mOverrideSorting)
    if (const Canvas* up = parentCanvas()) return up->sortingOrder();
  return mSortingOrder;
}

void Canvas::SetSortingOrder(int order) {
  if (mSortingOrder == order) return;
  mSortingOrder = order;
  MarkOrderDirty();
}

void Canvas::SetScaleFactor(float factor) {
  // Zero, negative and NaN factors all fail the comparison and become 1, so CanvasSize never
  // divides by zero.
  mScaleFactor = factor > 0 ? factor : 1.0f;
  SceneChanges::NotePlacement();
  LayoutRebuilder::MarkDirty();
}

Canvas* Canvas::parentCanvas() const {
  const GameObject* go = gameObject();
  // Starts at the parent node, so a canvas never finds itself.
  for (const GameObject* up = go ? go->GetParent() : nullptr; up; up = up->GetParent())
    if (Canvas* c = up->GetComponent<Canvas>()) return c;
  return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
  Canvas* top = const_cast<Canvas*>(this);
  for (Canvas* up = parentCanvas(); up; up = up->parentCanvas()) top = up;
  return top;
}

Camera* Canvas::EventCamera() const {
  // The root's mode and camera decide; those set on a nested canvas are ignored here.
  const Canvas* root = rootCanvas();
  switch (root->mRenderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->mCamera.Get();
    case RenderMode::WorldSpace:
      // Only world space falls back to the main camera; camera mode without a camera gives null,
      // just as overlay does.
      return root->mCamera ? root->mCamera.Get() : Camera::main();
  }
  return nullptr;
}

Vector2 Canvas::CanvasSize() const {
  // A 1920 by 1080 screen at scale 1.5 gives 1280 by 720.
  return {float(Screen::width()) / mScaleFactor, float(Screen::height()) / mScaleFactor};
}

Affine2 Canvas::RootToWorld() const {
  const RectTransform* rt = Rect();
  const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
  const Vector2 screen{float(Screen::width()), float(Screen::height())};
  const Camera* camera = mRenderMode == RenderMode::ScreenSpaceCamera ? mCamera.Get() : nullptr;
  // World space, overlay and camera mode without a camera all end here, with one world unit per
  // pixel. A centred pivot on a 1920 by 1080 screen puts the origin at (960, 540).
  if (!camera) return {mScaleFactor, 0, 0, mScaleFactor, pivot.x * screen.x, pivot.y * screen.y};
  // World units per screen pixel as the camera sees them.
  const float unit = 1.0f / camera->PixelsPerUnit();
  const Vector3 c = camera->Center();
  const float s = unit * mScaleFactor;
  // The camera looks at the middle of the screen, so the pivot counts from 0.5. With orthographic
  // size 5 and a 1920 by 1080 screen, a unit is 1/108, and pivot (1, 1) lies about 8.89 right of
  // and 5 above the camera's centre.
  return {s, 0, 0, s, c.x + (pivot.x - 0.5f) * screen.x * unit, c.y + (pivot.y - 0.5f) * screen.y * unit};
}

RectTransform* Canvas::Rect() const { return GetComponent<RectTransform>(); }

void Canvas::OnCreate() {
  // Gives the node's RectTransform a direct pointer back to this canvas, if it has one by now.
  if (RectTransform* rt = Rect()) rt->mCanvas = this;
}
void Canvas::OnEnable() { MarkOrderDirty(); }
void Canvas::OnDisable() { MarkOrderDirty(); }
void Canvas::OnDestroy() { MarkOrderDirty(); }

const std::vector<Canvas*>& Canvas::SortedLayers() {
  Registry& r = Canvases();
  // Callers share this one list, and a later rebuild changes it under any reference they kept.
  if (!r.dirty) return r.layers;
  r.layers.clear();
  // A nested canvas gets a layer of its own only when it overrides sorting.
  for (Canvas* c : r.all)
    if (c->IsAlive() && c->IsActiveAndEnabled() && (c->mOverrideSorting || c->isRootCanvas())) r.layers.push_back(c);
  std::sort(r.layers.begin(), r.layers.end(), [](const Canvas* a, const Canvas* b) {
    const int oa = a->sortingOrder(), ob = b->sortingOrder();
    return oa != ob ? oa < ob : a->mCreationIndex < b->mCreationIndex;
  });
  r.dirty = false;
  return r.layers;
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildAll(); }

}  // namespace engine
