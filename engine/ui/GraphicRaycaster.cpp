#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// Later siblings draw over earlier ones, so the last hit in drawing order is the topmost.
void Visit(const GameObject& node, const Canvas& layer, Vector2 screen, const Camera* camera, Graphic*& top) {
  if (!node.activeInHierarchy()) return;
  // A nested canvas that sorts on its own is hit as its own layer; a disabled one shows nothing to hit.
  if (const Canvas* own = node.GetComponent<Canvas>(); own && own != &layer && (own->overrideSorting() || !own->enabled()))
    return;
  for (const auto& c : node.Components()) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(c);
        group && group->IsAlive() && group->enabled() && !group->blocksRaycasts)
      return;
  }
  if (const RectTransform* rect = RectTransform::Of(&node); rect && node.GetComponent<RectMask2D>() &&
                                                           !RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera))
    return;  // a masked subtree outside its mask takes no hit
  for (const auto& c : node.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(c);
    if (graphic && graphic->IsAlive() && graphic->enabled() && graphic->raycastTarget() && graphic->Raycast(screen, camera))
      top = graphic;
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) Visit(*node.GetChild(i), layer, screen, camera, top);
}
}  // namespace

Graphic* GraphicRaycaster::Raycast(const Canvas& canvas, Vector2 screen) {
  const GameObject* root = canvas.gameObject();
  if (!root) return nullptr;
  Graphic* top = nullptr;
  Visit(*root, canvas, screen, canvas.EventCamera(), top);
  return top;
}

}  // namespace engine
