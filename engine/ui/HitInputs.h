#pragma once
// What a hit test read that no change count covers (see engine/core/SceneChanges.h): the turn and
// scale of each transform it went through (and the place of plain transforms), whether each graphic
// it tried takes hits and whether each canvas group it met blocks them. While the counts, the
// cameras and the pointer are as they were and these still read the same, the same test would find
// the same graphic. The list is kept between tests, so that a test allocates nothing once it has
// grown. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class Transform;

class HitInputs {
public:
  void Clear() { mEntries.clear(); }
  void Note(const Transform& transform);
  void Note(const Graphic& graphic);
  void Note(const CanvasGroup& group);
  // True when every value noted reads the same now. Only while no object was destroyed since the
  // values were noted (the tree's change count is unchanged): the entries point at the objects.
  bool Unchanged() const;

private:
  enum class Kind : uint8_t { Transform, PlainTransform, Graphic, Group };
  struct Entry {
    const Component* who;
    Kind kind;
    float v[5];
  };
  static Entry Read(const Component* who, Kind kind);
  std::vector<Entry> mEntries;
};

namespace HitTest {
// GraphicRaycaster::Raycast, noting into `inputs` what it read.
Graphic* Raycast(const Canvas& canvas, Vector2 screen, HitInputs& inputs);
}  // namespace HitTest

}  // namespace engine
