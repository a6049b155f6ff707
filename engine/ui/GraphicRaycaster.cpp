#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitInputs.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// Later siblings draw over earlier ones, so the last hit in drawing order is the topmost. Each node's
// place is worked out from its parent's on the way down. `inputs`, when given, notes what is read
// that no change count covers.
void Visit(const GameObject& node, const Canvas& layer, Vector2 world, const RectTransform::Placement* parent,
           Graphic*& top, HitInputs* inputs) {
  if (!node.activeInHierarchy()) return;
  // One pass over the node's components finds what the hit test needs of them (the first of each).
  const Canvas* own = nullptr;
  const RectTransform* rect = nullptr;
  bool masked = false;
  bool graphics = false;
  for (const auto& c : node.Components()) {
    if (!own) own = ComponentCast<const Canvas>(c);
    if (!rect) rect = ComponentCast<const RectTransform>(c);
    if (inputs)
      if (const auto* t = ComponentCast<const Transform>(c)) inputs->Note(*t);
    masked = masked || ComponentCast<const RectMask2D>(c);
    graphics = graphics || ComponentCast<const Graphic>(c);
    // A group that lets hits through hides its whole subtree from them.
    if (const auto* group = ComponentCast<const CanvasGroup>(c); group && group->enabled()) {
      if (inputs) inputs->Note(*group);
      if (!group->blocksRaycasts) return;
    }
  }
  // A nested canvas that sorts on its own is hit as its own layer; a disabled one shows nothing to hit.
  if (own && own != &layer && (own->overrideSorting() || !own->enabled())) return;
  RectTransform::Placement place;
  bool inside = false;  // whether the point lies in the node's rectangle
  Vector2 local;
  bool mapped = false;  // whether the point has a place in the node's space
  if (rect) {
    place = rect->PlacementUnder(parent);
    const Affine2& m = place.world;
    if (m.a * m.d - m.b * m.c != 0.0f) {
      local = m.Inverse().Apply(world);
      mapped = true;
      inside = place.rect.Contains(local);
    }
    if (!inside && masked) return;  // a masked subtree outside its mask takes no hit
  }
  if (mapped && graphics) {
    for (const auto& c : node.Components()) {
      auto* graphic = ComponentCast<Graphic>(c);
      if (graphic && inputs) inputs->Note(*graphic);
      if (graphic && graphic->enabled() && graphic->raycastTarget() && graphic->Raycast(local, place.rect)) top = graphic;
    }
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    Visit(*node.GetChild(i), layer, world, rect ? &place : nullptr, top, inputs);
}

Graphic* RaycastLayer(const Canvas& canvas, Vector2 screen, HitInputs* inputs) {
  const GameObject* root = canvas.gameObject();
  if (!root) return nullptr;
  // The transforms above the layer's root place it too.
  if (inputs)
    for (const GameObject* up = root->GetParent(); up; up = up->GetParent())
      if (const Transform* t = Transform::Of(up)) inputs->Note(*t);
  Graphic* top = nullptr;
  const Vector3 world = RectTransformUtility::ScreenToWorldPoint(canvas.EventCamera(), screen);
  Visit(*root, canvas, {world.x, world.y}, nullptr, top, inputs);
  return top;
}
}  // namespace

Graphic* GraphicRaycaster::Raycast(const Canvas& canvas, Vector2 screen) { return RaycastLayer(canvas, screen, nullptr); }

Graphic* HitTest::Raycast(const Canvas& canvas, Vector2 screen, HitInputs* inputs) {
  return RaycastLayer(canvas, screen, inputs);
}

}  // namespace engine
