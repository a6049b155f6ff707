#include "engine/ui/VisibilityNotices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placements.h"
#include "engine/ui/RectChanges.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"

namespace engine::VisibilityNotices {
namespace {

struct Watched {
  Handle<Component> component;
  IVisibilityHandler* handler = nullptr;
  Handle<RectTransform> rect;  // the node's, taken when watching starts
  bool seen = true;
  // As of the tree count `tree` (they stand while it does): the component if it is active and
  // enabled (else null), the node's rectangle and the canvas above it.
  uint64_t tree = ~uint64_t(0);
  Component* active = nullptr;
  const RectTransform* placed = nullptr;
  const Canvas* canvas = nullptr;
  // As of the last placing without a camera: the node's own change count, the change counts of
  // the transforms above it added up (each only grows, so the sum stands only while every one
  // does), and the placement of its parent's rectangle when it has one (`parentPlaced`).
  uint64_t own = ~uint64_t(0), above = ~uint64_t(0);
  bool parentPlaced = false;
  RectTransform::Placement parent;
};

// The scene's change counts at the last check, and whether a camera placed any node then (a
// camera's own settings are not counted, so a check through one is never skipped). `others`
// counts the placement changes that were not a rectangle's own (a canvas's, a camera's, the
// screen's, the tree's): while it stands, a node whose transforms all stand is where it was.
struct LastCheck {
  uint64_t tree = ~uint64_t(0), placement = 0, transform = 0, others = ~uint64_t(0);
  bool throughCamera = true;
};
LastCheck gLastCheck;

uint64_t OtherPlacementChanges() { return SceneChanges::Placement() - RectChanges::Noted(); }

// Kept between frames, so a frame allocates nothing.
std::vector<Watched> gWatched;
// The engine whose frames check the watched nodes; the token ends the hook's work when a new
// engine takes over.
Engine* gEngine = nullptr;
std::weak_ptr<int> gDrive;

void EnsureDriven() {
  Engine* engine = Engine::TryCurrent();
  if (!engine || (engine == gEngine && !gDrive.expired())) return;
  auto token = std::make_shared<int>(0);
  gDrive = token;
  gEngine = engine;
  engine->AddFrameHook([token] { Check(); });
}

// What a check reads once for all the nodes it places: the main camera (looked up when first
// needed) and the screen's size.
struct Surroundings {
  bool mainFound = false;
  const Camera* main = nullptr;
  float width = 0, height = 0;

  const Camera* Main() {
    if (!mainFound) {
      main = Camera::main();
      mainFound = true;
    }
    return main;
  }
  static Surroundings Now() { return {false, nullptr, float(Screen::width()), float(Screen::height())}; }
};

const Camera* CameraOf(const Canvas* canvas, Surroundings& around) {
  if (canvas && canvas->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (canvas && canvas->worldCamera()) return canvas->worldCamera();
  return around.Main();
}

// The bounds of a rectangle placed without a camera meet the screen: the world is the screen, and
// the corners' bounds are the centre's image give or take the half sides' images laid along each
// axis.
bool PlacedMeetsScreen(const RectTransform::Placement& placement, const Surroundings& around) {
  const Rect& r = placement.rect;
  const Affine2& m = placement.world;
  const float halfWidth = std::fabs(r.width) * 0.5f, halfHeight = std::fabs(r.height) * 0.5f;
  const Vector2 centre = m.Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  const Vector2 reach{std::fabs(m.a) * halfWidth + std::fabs(m.c) * halfHeight,
                      std::fabs(m.b) * halfWidth + std::fabs(m.d) * halfHeight};
  const Vector2 low = centre - reach, high = centre + reach;
  return high.x >= 0 && high.y >= 0 && low.x <= around.width && low.y <= around.height;
}

bool RectMeetsScreen(const RectTransform* rect, const Canvas* canvas, Surroundings& around, bool& throughCamera) {
  if (!rect) return true;
  const Camera* camera = CameraOf(canvas, around);
  // No camera: one walk down places the node.
  if (!camera) return PlacedMeetsScreen(Placements::Of(*rect), around);
  throughCamera = true;
  Vector3 world[4];
  rect->GetWorldCorners(world);
  Vector2 screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = RectTransformUtility::WorldToScreenPoint(camera, world[i]);
  Vector2 low = screen[0], high = low;
  for (int i = 1; i < 4; ++i) {
    low = {std::min(low.x, screen[i].x), std::min(low.y, screen[i].y)};
    high = {std::max(high.x, screen[i].x), std::max(high.y, screen[i].y)};
  }
  return high.x >= 0 && high.y >= 0 && low.x <= around.width && low.y <= around.height;
}

// Whether a watched node meets the screen, placed again only as far as it could have moved since
// it was last placed: not at all while it and every transform above it stand, and from its
// parent's kept placement while only its own values changed (a spinner turning about its pivot).
// `replaceAll`: something other than a transform's own values changed, so every node is placed.
bool WatchedMeetsScreen(Watched& w, bool replaceAll, Surroundings& around, bool& throughCamera) {
  const RectTransform* rect = w.placed;
  if (!rect) return true;
  if (CameraOf(w.canvas, around)) {
    w.own = ~uint64_t(0);
    return RectMeetsScreen(rect, w.canvas, around, throughCamera);
  }
  const GameObject* node = rect->gameObject();
  const GameObject* parentNode = node ? node->GetParent() : nullptr;
  uint64_t above = 0;
  for (const GameObject* up = parentNode; up; up = up->GetParent())
    if (const Transform* t = Transform::Of(up)) above += t->changes();
  const uint64_t own = rect->changes();
  if (!replaceAll && own == w.own && above == w.above) return w.seen;
  RectTransform::Placement placement;
  if (!parentNode) {
    placement = rect->PlacementUnder(nullptr);
  } else if (!replaceAll && above == w.above && w.parentPlaced) {
    placement = rect->PlacementUnder(&w.parent);
  } else {
    placement = Placements::Of(*rect, RectTransform::Of(parentNode), &w.parent, &w.parentPlaced);
  }
  w.own = own;
  w.above = above;
  return PlacedMeetsScreen(placement, around);
}

}  // namespace

void Watch(Component& component, IVisibilityHandler& handler) {
  EnsureDriven();
  for (Watched& w : gWatched)
    if (w.component.Get() == &component) return;
  gWatched.push_back(
      Watched{Handle<Component>(&component), &handler, Handle<RectTransform>(RectTransform::Of(component.gameObject())), true});
}

void Unwatch(const Component& component) {
  std::erase_if(gWatched, [&component](const Watched& w) { return w.component.Get() == &component || !w.component; });
}

bool MeetsScreen(const GameObject& node) {
  bool throughCamera = false;
  Surroundings around = Surroundings::Now();
  return RectMeetsScreen(RectTransform::Of(&node), node.GetComponentInParent<Canvas>(), around, throughCamera);
}

void Check() {
  // While nothing in the scene has moved, every node meets the screen as it did.
  const LastCheck now{SceneChanges::Tree(), SceneChanges::Placement(), SceneChanges::Transform(),
                      OtherPlacementChanges(), false};
  if (!gLastCheck.throughCamera && now.tree == gLastCheck.tree && now.placement == gLastCheck.placement &&
      now.transform == gLastCheck.transform)
    return;
  // While only transforms' own values changed, only the nodes under a changed one are placed.
  bool replaceAll = now.tree != gLastCheck.tree || now.others != gLastCheck.others;
  gLastCheck = now;
  // A handler may watch or unwatch others: the list is walked by index and re-read each time.
  // A handler may also destroy nodes: the tree count is read again for each one.
  // A handler may change the cameras, the canvases or the screen: they are read again after each
  // one runs, and the nodes after it are all placed again if it did.
  Surroundings around = Surroundings::Now();
  for (size_t i = 0; i < gWatched.size(); ++i) {
    Watched& w = gWatched[i];
    if (const uint64_t tree = SceneChanges::Tree(); w.tree != tree) {
      Component* component = w.component.Get();
      const bool on = component && component->gameObject() && component->IsActiveAndEnabled();
      w.active = on ? component : nullptr;
      w.placed = on ? w.rect.Get() : nullptr;
      w.canvas = on ? component->gameObject()->GetComponentInParent<Canvas>() : nullptr;
      w.tree = tree;
      w.own = ~uint64_t(0);
    }
    if (!w.active) continue;
    const bool seen = WatchedMeetsScreen(w, replaceAll, around, gLastCheck.throughCamera);
    if (seen == gWatched[i].seen) continue;
    gWatched[i].seen = seen;
    IVisibilityHandler* handler = gWatched[i].handler;
    if (seen)
      handler->OnBecameVisible();
    else
      handler->OnBecameInvisible();
    around = Surroundings::Now();
    if (OtherPlacementChanges() != now.others || SceneChanges::Tree() != now.tree) replaceAll = true;
  }
}

}  // namespace engine::VisibilityNotices
