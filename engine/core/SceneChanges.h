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
// Whether a graphic or a canvas group takes pointer hits is a plain field and is not counted.
// Main thread only.
#include <cstdint>

namespace engine {

class SceneChanges {
public:
  static uint64_t Tree() { return sTree; }
  static uint64_t Placement() { return sPlacement; }
  static uint64_t Transform() { return sTransform; }
  static void NoteTree() {
    ++sTree;
    ++sPlacement;
  }
  static void NotePlacement() { ++sPlacement; }
  static void NoteTransform() { ++sTransform; }

private:
  static inline uint64_t sTree = 0;
  static inline uint64_t sPlacement = 0;
  static inline uint64_t sTransform = 0;
};

}  // namespace engine
