#pragma once
// The rectangles changed lately, each noted with the placement count its change raised (see
// engine/core/SceneChanges.h), so that what was worked out from the placements can look again at
// only the subtrees that moved. Holds the last `kKept` changes; other placement changes (a canvas's
// mode, order or scale, the screen's size, the tree) are counted but not noted here, so that a
// reader can tell when not every change since its count is known. Noted() counts the noted changes,
// so the placement count less it counts the others. Main thread only.
#include <array>
#include <cstdint>

#include "engine/core/SceneChanges.h"

namespace engine {

class RectTransform;

class RectChanges {
public:
  static constexpr uint64_t kKept = 128;

  // After SceneChanges::NotePlacement() for a change of `rect`.
  static void Note(const RectTransform& rect) {
    const uint64_t count = SceneChanges::Placement();
    sChanges[count % kKept] = {count, &rect};
    ++sNoted;
  }
  // The rectangle changes noted so far.
  static uint64_t Noted() { return sNoted; }
  // Calls `fn(const RectTransform&)` for each rectangle changed since the placement count was
  // `since`, while it returns true. False when it stopped, or when a change since then was not a
  // noted rectangle's (or was noted too long ago to be kept): nothing was called for it.
  template <class Fn>
  static bool Since(uint64_t since, Fn fn) {
    const uint64_t now = SceneChanges::Placement();
    if (now < since || now - since > kKept) return false;
    for (uint64_t count = since + 1; count <= now; ++count) {
      const Change& change = sChanges[count % kKept];
      if (change.count != count || !fn(*change.rect)) return false;
    }
    return true;
  }

private:
  struct Change {
    uint64_t count = ~uint64_t(0);
    const RectTransform* rect = nullptr;
  };
  static std::array<Change, kKept> sChanges;
  static inline uint64_t sNoted = 0;
};

inline std::array<RectChanges::Change, RectChanges::kKept> RectChanges::sChanges{};

}  // namespace engine
