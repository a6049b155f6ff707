#pragma once
// Counts of changes to the scene, for what is worked out from it and checked every frame (the
// graphic under a pointer, the children a layout group saw): while a count is what it was when a
// result was noted, nothing that count covers has changed, and the result still holds.
//   Tree():      objects made, moved, re-ordered, activated, deactivated or destroyed; components
//                added, enabled, disabled or destroyed.
//   Placement(): every tree change, and what the UI notes: a node's rectangle (anchors, pivot, place,
//                size), a canvas's mode, camera, order or scale, the screen's size.
//   Transform(): a node's turn or scale set, and the place of a node without a layout rectangle.
//                Kept apart from Placement() because spinners turn every frame: what depends on
//                turns only where they are set (the graphic under a pointer) reads them back
//                (engine/ui/HitInputs.h), while a placement kept across frames checks this count.
//   Look():      what a drawn thing looks like: a graphic's colour, tint or alpha, an image's
//                sprite, type, fill or material, a material's texture offsets, a texture's pixels,
//                a raw image's texture or the part of it shown, a label's text, style or alignment,
//                whether a mask shows its graphic, a canvas group's alpha. With the counts above it
//                covers all the renderer draws: while none moved, the picture stands. The only
//                count that may be noted off the main thread (a texture decoded on the content
//                worker).
// Whether a graphic or a canvas group takes pointer hits is a plain field and is not counted.
// Main thread only.
#include <atomic>
#include <cstdint>

namespace engine {

class SceneChanges {
public:
  static uint64_t Tree() { return sTree; }
  static uint64_t Placement() { return sPlacement; }
  static uint64_t Transform() { return sTransform; }
  static uint64_t Look() { return sLook.load(std::memory_order_relaxed); }
  static void NoteTree() {
    ++sTree;
    ++sPlacement;
  }
  static void NotePlacement() { ++sPlacement; }
  static void NoteTransform() { ++sTransform; }
  static void NoteLook() { sLook.fetch_add(1, std::memory_order_relaxed); }

private:
  static inline uint64_t sTree = 0;
  static inline uint64_t sPlacement = 0;
  static inline uint64_t sTransform = 0;
  static inline std::atomic<uint64_t> sLook = 0;
};

}  // namespace engine
