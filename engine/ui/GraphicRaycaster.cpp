#include "engine/ui/GraphicRaycaster.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitInputs.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// What the hit test made of a node on its way down.
struct Entered {
  const RectTransform* rect = nullptr;
  RectTransform::Placement place;
  Vector2 local;        // the point in the node's space, when `mapped`
  bool mapped = false;  // whether the point has a place in the node's space
  bool graphics = false;
};

// The checks of one node before its graphics and children are tried: false when nothing at or below
// it can take the hit. `inputs`, when given, notes what is read that no change count covers.
bool Enter(const GameObject& node, const Canvas& layer, Vector2 world, const RectTransform::Placement* parent,
           HitInputs* inputs, Entered& out) {
  if (!node.activeInHierarchy()) return false;
  // One pass over the node's components finds what the hit test needs of them (the first of each).
  // A component is at most one of these kinds (each derives from Component alone): once its kind
  // is found, the others are not asked.
  const Canvas* own = nullptr;
  bool masked = false;
  for (const auto& c : node.Components()) {
    if (const auto* t = ComponentCast<const Transform>(c)) {
      if (!out.rect) out.rect = ComponentCast<const RectTransform>(t);
      if (inputs) inputs->Note(*t);
      continue;
    }
    if (!out.graphics && ComponentCast<const Graphic>(c)) {
      out.graphics = true;
      continue;
    }
    if (const auto* canvas = ComponentCast<const Canvas>(c)) {
      if (!own) own = canvas;
      continue;
    }
    // A group that lets hits through hides its whole subtree from them.
    if (const auto* group = ComponentCast<const CanvasGroup>(c)) {
      if (!group->enabled()) continue;
      if (inputs) inputs->Note(*group);
      if (!group->blocksRaycasts) return false;
      continue;
    }
    masked = masked || ComponentCast<const RectMask2D>(c);
  }
  // A nested canvas that sorts on its own is hit as its own layer; a disabled one shows nothing to hit.
  if (own && own != &layer && (own->overrideSorting() || !own->enabled())) return false;
  if (out.rect) {
    out.place = out.rect->PlacementUnder(parent);
    const Affine2& m = out.place.world;
    bool inside = false;  // whether the point lies in the node's rectangle
    if (m.a * m.d - m.b * m.c != 0.0f) {
      out.local = m.Inverse().Apply(world);
      out.mapped = true;
      inside = out.place.rect.Contains(out.local);
    }
    if (!inside && masked) return false;  // a masked subtree outside its mask takes no hit
  }
  return true;
}

// Later siblings draw over earlier ones, so the last hit in drawing order is the topmost. Each node's
// place is worked out from its parent's on the way down.
void Visit(const GameObject& node, const Canvas& layer, Vector2 world, const RectTransform::Placement* parent,
           Graphic*& top, HitInputs* inputs) {
  Entered at;
  if (!Enter(node, layer, world, parent, inputs, at)) return;
  if (at.mapped && at.graphics) {
    for (const auto& c : node.Components()) {
      auto* graphic = ComponentCast<Graphic>(c);
      if (graphic && inputs) inputs->Note(*graphic);
      if (graphic && graphic->enabled() && graphic->raycastTarget() && graphic->Raycast(at.local, at.place.rect))
        top = graphic;
    }
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    Visit(*node.GetChild(i), layer, world, at.rect ? &at.place : nullptr, top, inputs);
}

Vector2 WorldPoint(const Canvas& canvas, Vector2 screen) {
  const Vector3 world = RectTransformUtility::ScreenToWorldPoint(canvas.EventCamera(), screen);
  return {world.x, world.y};
}

Graphic* RaycastLayer(const Canvas& canvas, Vector2 screen, HitInputs* inputs) {
  const GameObject* root = canvas.gameObject();
  if (!root) return nullptr;
  // The transforms above the layer's root place it too.
  if (inputs)
    for (const GameObject* up = root->GetParent(); up; up = up->GetParent())
      if (const Transform* t = Transform::Of(up)) inputs->Note(*t);
  Graphic* top = nullptr;
  Visit(*root, canvas, WorldPoint(canvas, screen), nullptr, top, inputs);
  return top;
}
}  // namespace

Graphic* GraphicRaycaster::Raycast(const Canvas& canvas, Vector2 screen) { return RaycastLayer(canvas, screen, nullptr); }

Graphic* HitTest::Raycast(const Canvas& canvas, Vector2 screen, HitInputs* inputs) {
  return RaycastLayer(canvas, screen, inputs);
}

Graphic* HitTest::RaycastSubtree(const Canvas& layer, const GameObject& node, Vector2 screen, HitInputs& inputs,
                                 WayDown* way) {
  const GameObject* root = layer.gameObject();
  const GameObject* parent = &node == root ? nullptr : node.GetParent();
  Vector2 world;
  Entered at;
  bool placed = false;  // whether `at` holds a parent's placement for the next node down
  if (way && parent && way->parent == parent && way->layer == &layer && way->screen == screen) {
    if (!way->open) return nullptr;
    world = way->world;
    placed = way->placed;
    at.place = {way->placeWorld, way->placeRect};
  } else {
    world = WorldPoint(layer, screen);
    // The nodes from the layer's root down to the node's parent, kept between calls.
    static std::vector<const GameObject*> above;
    above.clear();
    const GameObject* up = &node;
    for (; up && up != root; up = up->GetParent()) above.push_back(up->GetParent());
    if (!up) return nullptr;
    // The way down goes through the same checks as the whole layer's test; what they read there was
    // noted by that test.
    bool open = true;
    for (auto it = above.rbegin(); open && it != above.rend(); ++it) {
      Entered next;
      open = Enter(**it, layer, world, placed ? &at.place : nullptr, nullptr, next);
      placed = next.rect != nullptr;
      at = next;
    }
    if (way && parent) *way = {&layer, parent, screen, world, open, placed, at.place.world, at.place.rect};
    if (!open) return nullptr;
  }
  Graphic* top = nullptr;
  Visit(node, layer, world, placed ? &at.place : nullptr, top, &inputs);
  return top;
}

}  // namespace engine
