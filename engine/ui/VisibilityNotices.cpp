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
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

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
};

// The scene's change counts at the last check, and whether a camera placed any node then (a
// camera's own settings are not counted, so a check through one is never skipped).
struct LastCheck {
  uint64_t tree = ~uint64_t(0), placement = 0, transform = 0;
  bool throughCamera = true;
};
LastCheck gLastCheck;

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

bool RectMeetsScreen(const RectTransform* rect, const Canvas* canvas, Surroundings& around, bool& throughCamera) {
  if (!rect) return true;
  Vector2 low, high;
  if (const Camera* camera = CameraOf(canvas, around)) {
    throughCamera = true;
    Vector3 world[4];
    rect->GetWorldCorners(world);
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    low = screen[0], high = low;
    for (int i = 1; i < 4; ++i) {
      low = {std::min(low.x, screen[i].x), std::min(low.y, screen[i].y)};
      high = {std::max(high.x, screen[i].x), std::max(high.y, screen[i].y)};
    }
  } else {
    // No camera: the world is the screen, and one walk down places the node. The corners' bounds
    // are the centre's image give or take the half sides' images laid along each axis.
    const RectTransform::Placement placement = Placements::Of(*rect);
    const Rect& r = placement.rect;
    const Affine2& m = placement.world;
    const float halfWidth = std::fabs(r.width) * 0.5f, halfHeight = std::fabs(r.height) * 0.5f;
    const Vector2 centre = m.Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    const Vector2 reach{std::fabs(m.a) * halfWidth + std::fabs(m.c) * halfHeight,
                        std::fabs(m.b) * halfWidth + std::fabs(m.d) * halfHeight};
    low = centre - reach;
    high = centre + reach;
  }
  return high.x >= 0 && high.y >= 0 && low.x <= around.width && low.y <= around.height;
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
  const LastCheck now{SceneChanges::Tree(), SceneChanges::Placement(), SceneChanges::Transform(), false};
  if (!gLastCheck.throughCamera && now.tree == gLastCheck.tree && now.placement == gLastCheck.placement &&
      now.transform == gLastCheck.transform)
    return;
  gLastCheck = now;
  // A handler may watch or unwatch others: the list is walked by index and re-read each time.
  // A handler may also destroy nodes: the tree count is read again for each one.
  // A handler may change the cameras or the screen: they are read again after each one runs.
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
    }
    if (!w.active) continue;
    const bool seen = RectMeetsScreen(w.placed, w.canvas, around, gLastCheck.throughCamera);
    if (seen == gWatched[i].seen) continue;
    gWatched[i].seen = seen;
    IVisibilityHandler* handler = gWatched[i].handler;
    if (seen)
      handler->OnBecameVisible();
    else
      handler->OnBecameInvisible();
    around = Surroundings::Now();
  }
}

}  // namespace engine::VisibilityNotices
