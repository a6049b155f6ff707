#pragma once
// Sizes of measured texts, so that a label set back to a text it had, or many labels showing one
// text, are not measured again. Keyed by the markup, the style and the wrap width; holds at most
// `capacity` entries and forgets the least recently used one first. A lookup that finds its entry
// allocates nothing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/math/Vector2.h"
#include "engine/ui/TextShaper.h"

namespace engine {

class TextMeasureCache {
public:
  explicit TextMeasureCache(size_t capacity) : mCapacity(capacity == 0 ? 1 : capacity) {}

  // The size noted for this text, or null.
  const Vector2* Find(const std::string& markup, const TextStyle& style, float wrapWidth);
  void Add(const std::string& markup, const TextStyle& style, float wrapWidth, Vector2 size);
  size_t size() const { return mEntries.size(); }
  void Clear();

private:
  struct Entry {
    uint64_t hash;
    std::string markup;
    TextStyle style;
    float wrapWidth;
    Vector2 size;
  };
  using List = std::list<Entry>;
  static uint64_t Hash(const std::string& markup, const TextStyle& style, float wrapWidth);
  static bool Same(const Entry& e, const std::string& markup, const TextStyle& style, float wrapWidth);

  size_t mCapacity;
  List mEntries;  // most recently used first
  std::unordered_map<uint64_t, List::iterator> mByHash;
};

}  // namespace engine
