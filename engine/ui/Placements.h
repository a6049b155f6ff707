#pragma once
// Where a UI node stands, worked out in one walk down from the topmost rectangle above it, each
// node placed in its parent's rectangle once (RectTransform::PlacementUnder), rather than by reads
// that each follow the values up the tree again: for code that places many nodes a frame (watched
// rows, spinners). Allocates nothing. Main thread only.
#include "engine/ui/RectTransform.h"

namespace engine::Placements {

// The node's map to the world and its rectangle, as LocalToWorld and rect give them. When `ancestor`
// is a rectangle on the way down, its placement is written to `ancestorPlacement` too and true
// returned through `ancestorFound`.
RectTransform::Placement Of(const RectTransform& rect, const RectTransform* ancestor = nullptr,
                            RectTransform::Placement* ancestorPlacement = nullptr, bool* ancestorFound = nullptr);

}  // namespace engine::Placements
