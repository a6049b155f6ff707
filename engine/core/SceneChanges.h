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
//                covers all the renderer draws: while none moved, the picture stands.
// Whether a graphic or a canvas group takes pointer hits is a plain field and is not counted.
// Reading the counts and every Note...() call are main thread only, except NoteLookAnyThread(): a
// change of look made where the thread is not known (a texture's pixels, which the content worker
// decodes). Main-thread notes bump plain counters, so the changes made every frame (a scrolling
// texture's offset, a fading colour) cost no atomic add; Look() adds the two kinds of notes up.
#include <atomic>
#include <cstdint>

namespace engine {

class SceneChanges {
public:
  static uint64_t Tree() { return sTree; }
  static uint64_t Placement() { return sPlacement; }
  static uint64_t Transform() { return sTransform; }
  static uint64_t Look() { return sLook + sLookAnyThread.load(std::memory_order_relaxed); }
  static void NoteTree() {
    ++sTree;
    ++sPlacement;
  }
  static void NotePlacement() { ++sPlacement; }
  static void NoteTransform() { ++sTransform; }
  static void NoteLook() { ++sLook; }
  static void NoteLookAnyThread() { sLookAnyThread.fetch_add(1, std::memory_order_relaxed); }

private:
  static inline uint64_t sTree = 0;
  static inline uint64_t sPlacement = 0;
  static inline uint64_t sTransform = 0;
  static inline uint64_t sLook = 0;
  static inline std::atomic<uint64_t> sLookAnyThread = 0;
};

}  // namespace engine
