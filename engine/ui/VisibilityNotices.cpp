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

// How many transforms above a watched node are kept with it.
constexpr size_t kKeptAbove = 8;

// What a frame reads of a node whose turn alone changed comes first, together, in one cache line.
struct alignas(64) Watched {
  // As of the tree count `tree` (they stand while it does): the node's rectangle if the component
  // is active and enabled (else null), the canvas above it, and the node above the last transform
  // kept (see `aboveKept`) when there are more.
  uint64_t tree = ~uint64_t(0);
  const RectTransform* placed = nullptr;
  const Canvas* canvas = nullptr;
  const GameObject* aboveRest = nullptr;
  // As of the last placing without a camera: the node's own change count and those of them that
  // were not a turn, and the change counts of the transforms above it added up (each only grows,
  // so the sum stands only while every one does).
  uint64_t own = ~uint64_t(0), unturned = ~uint64_t(0), above = ~uint64_t(0);
  // How many transforms above the node are kept in `aboveKept`.
  uint8_t aboveCount = 0;
  // As of `tree`: whether the component is active and enabled, and whether the node carries a
  // canvas itself (which may place it).
  bool active = false;
  bool ownCanvas = false;
  bool seen = true;
  // As of the last placing without a camera: whether its parent's rectangle was placed
  // (`parent`), and whether the answer then stood however the node turns about its pivot
  // (`turnSure`): a node whose turn alone changed since keeps its answer unplaced.
  bool parentPlaced = false;
  bool turnSure = false;

  // As of `tree`: the node's parent and the transforms above it (the nearest first, as many as are
  // kept), so that a frame reads their change counts without going through the nodes.
  const GameObject* parentNode = nullptr;
  const Transform* aboveKept[kKeptAbove] = {};
  RectTransform::Placement parent;

  Handle<Component> component;
  IVisibilityHandler* handler = nullptr;
  Handle<RectTransform> rect;  // the node's, taken when watching starts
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

// Takes the watched node's parent and the transforms above it anew (the tree changed).
void KeepAbove(Watched& w) {
  const GameObject* node = w.placed ? w.placed->gameObject() : nullptr;
  w.parentNode = node ? node->GetParent() : nullptr;
  w.aboveCount = 0;
  w.aboveRest = nullptr;
  for (const GameObject* up = w.parentNode; up; up = up->GetParent()) {
    const Transform* t = Transform::Of(up);
    if (!t) continue;
    if (w.aboveCount == kKeptAbove) {
      w.aboveRest = up;
      break;
    }
    w.aboveKept[w.aboveCount++] = t;
  }
}

// Whether a node placed without a camera meets the screen however it turns about its pivot, the
// rest of its own values and its parent's placement standing: `meets` (the exact answer now) when
// that is sure, else nothing is known. `toParent` is the linear part of the parent's map to the
// world. In the parent's space the node's rectangle, scaled, turns about the pivot: it always covers
// the disc up to its nearest side (when the pivot lies on it) and stays within the disc out to its
// farthest corner. Mapped to the world, the inner disc holds a disc whose radius is the inner one
// times the map's least stretch (at least |det| over the square root of the sum of squares), and
// the outer one lies within its bounding box. The inner disc reaching the screen means the bounds
// meet it; the outer box missing it means they do not; a margin keeps rounding on the exact side.
bool SureHoweverTurned(const RectTransform::Placement& placement, const Affine2& toParent, Vector2 scale, bool meets,
                       const Surroundings& around) {
  const Rect& r = placement.rect;
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  const float left = std::min(r.xMin(), r.xMax()), right = std::max(r.xMin(), r.xMax());
  const float bottom = std::min(r.yMin(), r.yMax()), top = std::max(r.yMin(), r.yMax());
  const Affine2& m = toParent;
  const Vector2 pivot{placement.world.tx, placement.world.ty};
  const float reachX = std::max(-left, right) * sx, reachY = std::max(-bottom, top) * sy;
  const float outer = std::sqrt(reachX * reachX + reachY * reachY);
  const float outerX = outer * std::sqrt(m.a * m.a + m.c * m.c), outerY = outer * std::sqrt(m.b * m.b + m.d * m.d);
  const float margin =
      1e-4f * (1 + std::fabs(pivot.x) + std::fabs(pivot.y) + outerX + outerY + around.width + around.height);
  if (!meets)
    return pivot.x + outerX < -margin || pivot.y + outerY < -margin || pivot.x - outerX > around.width + margin ||
           pivot.y - outerY > around.height + margin;
  if (left > 0 || right < 0 || bottom > 0 || top < 0) return false;
  const float sumOfSquares = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
  if (!(sumOfSquares > 0)) return false;
  const float inner = std::min(std::min(-left, right) * sx, std::min(-bottom, top) * sy) *
                      std::fabs(m.a * m.d - m.b * m.c) / std::sqrt(sumOfSquares);
  const float dx = std::max({0.0f, -pivot.x, pivot.x - around.width});
  const float dy = std::max({0.0f, -pivot.y, pivot.y - around.height});
  return std::sqrt(dx * dx + dy * dy) + margin < inner;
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
    w.turnSure = false;
    return RectMeetsScreen(rect, w.canvas, around, throughCamera);
  }
  const GameObject* parentNode = w.parentNode;
  uint64_t above = 0;
  for (size_t i = 0; i < w.aboveCount; ++i) above += w.aboveKept[i]->changes();
  for (const GameObject* up = w.aboveRest; up; up = up->GetParent())
    if (const Transform* t = Transform::Of(up)) above += t->changes();
  const uint64_t own = rect->changes();
  // Nothing changed, or only the node's turn: the answer told last stands.
  if (!replaceAll && above == w.above &&
      (own == w.own || (w.turnSure && rect->unturnedChanges() == w.unturned)))
    return w.seen;
  RectTransform::Placement placement;
  // The linear part of the parent's map to the world, when the node is placed in it by its values.
  const Affine2* toParent = nullptr;
  static constexpr Affine2 kIdentity{};
  if (!parentNode) {
    placement = rect->PlacementUnder(nullptr);
    if (!w.ownCanvas) toParent = &kIdentity;
  } else {
    if (!replaceAll && above == w.above && w.parentPlaced)
      placement = rect->PlacementUnder(&w.parent);
    else
      placement = Placements::Of(*rect, RectTransform::Of(parentNode), &w.parent, &w.parentPlaced);
    if (w.parentPlaced && !w.ownCanvas) toParent = &w.parent.world;
  }
  w.own = own;
  w.unturned = rect->unturnedChanges();
  w.above = above;
  const bool meets = PlacedMeetsScreen(placement, around);
  const Vector3 scale = rect->localScale();
  w.turnSure = toParent && SureHoweverTurned(placement, *toParent, {scale.x, scale.y}, meets, around);
  return meets;
}

}  // namespace

void Watch(Component& component, IVisibilityHandler& handler) {
  EnsureDriven();
  for (Watched& w : gWatched)
    if (w.component.Get() == &component) return;
  Watched& w = gWatched.emplace_back();
  w.component = Handle<Component>(&component);
  w.handler = &handler;
  w.rect = Handle<RectTransform>(RectTransform::Of(component.gameObject()));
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
      w.active = on;
      w.placed = on ? w.rect.Get() : nullptr;
      w.canvas = on ? component->gameObject()->GetComponentInParent<Canvas>() : nullptr;
      w.ownCanvas = w.placed && w.placed->OwnCanvas();
      KeepAbove(w);
      w.tree = tree;
      w.own = ~uint64_t(0);
      w.turnSure = false;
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
