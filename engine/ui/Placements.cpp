#include "engine/ui/Placements.h"

#include <cstddef>

#include "engine/core/GameObject.h"

namespace engine::Placements {
namespace {
// Deeper trees are placed from this many levels up by following the values up the tree.
constexpr size_t kMaxDepth = 64;
}  // namespace

RectTransform::Placement Of(const RectTransform& rect, const RectTransform* ancestor,
                            RectTransform::Placement* ancestorPlacement, bool* ancestorFound) {
  // The rectangles from the node up to the last one whose parent has none (or the depth limit).
  const RectTransform* chain[kMaxDepth];
  size_t depth = 0;
  for (const RectTransform* at = &rect; at && depth < kMaxDepth;) {
    chain[depth++] = at;
    const GameObject* node = at->gameObject();
    at = node && node->GetParent() ? RectTransform::Of(node->GetParent()) : nullptr;
  }
  if (ancestorFound) *ancestorFound = false;
  RectTransform::Placement placement = chain[depth - 1]->PlacementUnder(nullptr);
  for (size_t i = depth - 1;; --i) {
    if (i != depth - 1) placement = chain[i]->PlacementUnder(&placement);
    if (ancestor && chain[i] == ancestor && ancestorPlacement) {
      *ancestorPlacement = placement;
      if (ancestorFound) *ancestorFound = true;
    }
    if (i == 0) break;
  }
  return placement;
}

}  // namespace engine::Placements
