/*
 * Pairs a list that owns the entries, ordered by last use, with a map from hash to list position.
 * Find and Add build the same hash, and a hit counts only once the full key compares equal, so a
 * collision costs a new measurement but does not return another text's size. List and map must
 * change together, since each map slot holds an iterator into the list.
 */
#include "engine/ui/TextMeasureCache.h"

#include <bit>
#include <functional>
#include <string_view>

namespace engine {

uint64_t TextMeasureCache::Hash(const std::string& markup, const TextStyle& style, float wrapWidth) {
  uint64_t h = std::hash<std::string_view>{}(markup);
  const auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(std::hash<std::string_view>{}(style.family));
  mix(std::bit_cast<uint32_t>(style.size));
  // Separate bits for the two flags: bold alone gives 1, italic alone 2, both 3.
  mix(uint64_t(style.bold) | uint64_t(style.italic) << 1);
  mix(std::bit_cast<uint32_t>(style.lineSpacing));
  mix(std::bit_cast<uint32_t>(wrapWidth));
  return h;
}

bool TextMeasureCache::Same(const Entry& e, const std::string& markup, const TextStyle& style, float wrapWidth) {
  return e.wrapWidth == wrapWidth && e.style.size == style.size && e.style.bold == style.bold &&
         e.style.italic == style.italic && e.style.lineSpacing == style.lineSpacing && e.markup == markup &&
         e.style.family == style.family;
}

// The pointer aims into the entry, so it holds only until Add or Clear removes that entry.
const Vector2* TextMeasureCache::Find(const std::string& markup, const TextStyle& style, float wrapWidth) {
  const auto it = mByHash.find(Hash(markup, style, wrapWidth));
  if (it == mByHash.end() || !Same(*it->second, markup, style, wrapWidth)) return nullptr;
  // Splice relinks the node without copying it, so the iterator kept in mByHash stays valid.
  mEntries.splice(mEntries.begin(), mEntries, it->second);
  return &it->second->size;
}

void TextMeasureCache::Add(const std::string& markup, const TextStyle& style, float wrapWidth, Vector2 size) {
  const uint64_t hash = Hash(markup, style, wrapWidth);
  // Another text with the same hash gives its place up.
  if (const auto it = mByHash.find(hash); it != mByHash.end()) {
    mEntries.erase(it->second);
    mByHash.erase(it);
  }
  while (mEntries.size() >= mCapacity) {
    // The map slot goes first, because its key is read from the entry about to be popped. Capacity
    // is at least 1, so back() is reached only with an entry present.
    mByHash.erase(mEntries.back().hash);
    mEntries.pop_back();
  }
  mEntries.push_front(Entry{hash, markup, style, wrapWidth, size});
  mByHash.emplace(hash, mEntries.begin());
}

void TextMeasureCache::Clear() {
  mEntries.clear();
  mByHash.clear();
}

}  // namespace engine
