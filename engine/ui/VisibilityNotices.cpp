#include "engine/ui/VisibilityNotices.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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
};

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

const Camera* CameraOf(const GameObject& node) {
  const Canvas* canvas = node.GetComponentInParent<Canvas>();
  if (canvas && canvas->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (canvas && canvas->worldCamera()) return canvas->worldCamera();
  return Camera::main();
}

bool RectMeetsScreen(const GameObject& node, const RectTransform* rect) {
  if (!rect) return true;
  Vector2 screen[4];
  if (const Camera* camera = CameraOf(node)) {
    Vector3 world[4];
    rect->GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) screen[i] = RectTransformUtility::WorldToScreenPoint(camera, world[i]);
  } else {
    // No camera: the world is the screen, and one walk down places the node.
    const RectTransform::Placement placement = Placements::Of(*rect);
    const Rect& r = placement.rect;
    const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) screen[i] = placement.world.Apply(local[i]);
  }
  Vector2 low = screen[0], high = low;
  for (int i = 1; i < 4; ++i) {
    low = {std::min(low.x, screen[i].x), std::min(low.y, screen[i].y)};
    high = {std::max(high.x, screen[i].x), std::max(high.y, screen[i].y)};
  }
  return high.x >= 0 && high.y >= 0 && low.x <= float(Screen::width()) && low.y <= float(Screen::height());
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

bool MeetsScreen(const GameObject& node) { return RectMeetsScreen(node, RectTransform::Of(&node)); }


void Check() {
  // A handler may watch or unwatch others: the list is walked by index and re-read each time.
  for (size_t i = 0; i < gWatched.size(); ++i) {
    Component* component = gWatched[i].component.Get();
    if (!component || !component->gameObject() || !component->IsActiveAndEnabled()) continue;
    const bool seen = RectMeetsScreen(*component->gameObject(), gWatched[i].rect.Get());
    if (seen == gWatched[i].seen) continue;
    gWatched[i].seen = seen;
    IVisibilityHandler* handler = gWatched[i].handler;
    if (seen)
      handler->OnBecameVisible();
    else
      handler->OnBecameInvisible();
  }
}

}  // namespace engine::VisibilityNotices
