#pragma once
// What a hit test read that no change count covers (see engine/core/SceneChanges.h): the turn and
// scale of each transform it went through (and the place of plain transforms), whether each graphic
// it tried takes hits and whether each canvas group it met blocks them. While the counts, the
// cameras and the pointer are as they were and these still read the same, the same test would find
// the same graphic. Each object is noted once, however many tests go through it (a test of a moved
// subtree goes again through objects a test before it noted: while the values noted still read the
// same, those read now are the same). The list is kept between tests, so that a test allocates
// nothing once it has grown. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class Transform;

class HitInputs {
public:
  void Clear();
  void Note(const Transform& transform);
  void Note(const Graphic& graphic);
  void Note(const CanvasGroup& group);
  // How many values are noted.
  size_t size() const { return mTransforms.size() + mGraphics.size() + mGroups.size(); }
  // True when every value noted reads the same now. Only while no object was destroyed since the
  // values were noted (the tree's change count is unchanged): the entries point at the objects.
  bool Unchanged() const;

private:
  // Kept apart by kind and compared without branching on each one, so that the reads of objects
  // spread over memory overlap.
  struct TransformEntry {
    const Transform* who;
    float turn, scaleX, scaleY, x, y;  // x, y: the place of a plain transform (0 for a rectangle)
    bool plain;
  };
  struct SwitchEntry {
    const Component* who;
    bool on;
  };
  static TransformEntry Read(const Transform& transform, bool plain);
  // True when `who` was not noted yet since the last Clear(), and notes that it now is.
  bool FirstNote(const Component* who);

  // The objects noted: an open-addressed table (empty slots null), kept at most half full.
  std::vector<const Component*> mSeen;
  size_t mSeenCount = 0;
  std::vector<TransformEntry> mTransforms;
  std::vector<SwitchEntry> mGraphics, mGroups;
};

namespace HitTest {
// The way down from a layer's root to the parent of the subtree a test went into, kept by the caller
// over one round of subtree tests during which nothing changes: the test of a sibling that follows
// starts from there instead of walking down again.
struct WayDown {
  const Canvas* layer = nullptr;
  const GameObject* parent = nullptr;  // none kept while null
  Vector2 screen, world;
  bool open = false;    // whether a hit can go below the parent at all
  bool placed = false;  // whether the parent's placement follows
  Affine2 placeWorld;
  Rect placeRect;
};

// GraphicRaycaster::Raycast, noting into `inputs`, when given, what it read.
Graphic* Raycast(const Canvas& canvas, Vector2 screen, HitInputs* inputs);
// The topmost graphic of the subtree of `node` under the screen point, among that subtree only, as
// the test of `layer` (the layer the node is drawn in) finds it: the way down from the layer's root
// goes through the same groups and masks. Notes into `inputs` what it read in the subtree. Null when
// none, or when the node does not lie in the layer's tree. `way`, when given, is where the test
// before it in the same round went down, and is where this one went down after it.
Graphic* RaycastSubtree(const Canvas& layer, const GameObject& node, Vector2 screen, HitInputs& inputs,
                        WayDown* way = nullptr);
}  // namespace HitTest

}  // namespace engine
