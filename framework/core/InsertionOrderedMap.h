#pragma once
// A small map that enumerates its entries in the order they were first added, for the few places
// where that order shows (which session counts as first, the order of ids in a text). Replacing the
// value of a key keeps its place. Values stay at their address until their entry is removed.
// Look-ups walk the entries: meant for a handful of entries.
#include <iterator>
#include <list>
#include <stdexcept>
#include <utility>

namespace VantrelGames {

template <class K, class V>
class InsertionOrderedMap {
  using Entries = std::list<std::pair<const K, V>>;

public:
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  iterator begin() { return mEntries.begin(); }
  iterator end() { return mEntries.end(); }
  const_iterator begin() const { return mEntries.begin(); }
  const_iterator end() const { return mEntries.end(); }
  size_t size() const { return mEntries.size(); }
  bool empty() const { return mEntries.empty(); }
  void clear() { mEntries.clear(); }

  iterator find(const K& key) {
    for (auto it = mEntries.begin(); it != mEntries.end(); ++it)
      if (it->first == key) return it;
    return mEntries.end();
  }
  const_iterator find(const K& key) const { return const_cast<InsertionOrderedMap*>(this)->find(key); }
  bool contains(const K& key) const { return find(key) != end(); }

  // The value of the key, or null.
  V* Find(const K& key) {
    const auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  const V* Find(const K& key) const { return const_cast<InsertionOrderedMap*>(this)->Find(key); }

  // The value of a key that must be present.
  V& At(const K& key) {
    V* value = Find(key);
    if (value == nullptr) throw std::out_of_range("InsertionOrderedMap: no entry for the key");
    return *value;
  }
  const V& At(const K& key) const { return const_cast<InsertionOrderedMap*>(this)->At(key); }

  // Adds the entry at the end, or replaces the value of a present key in its place.
  V& Set(const K& key, V value) {
    if (V* present = Find(key)) {
      *present = std::move(value);
      return *present;
    }
    return mEntries.emplace_back(key, std::move(value)).second;
  }

  // Adds the entry at the end unless the key is present; false (and no change) when it is.
  bool TryAdd(const K& key, V value) {
    if (contains(key)) return false;
    mEntries.emplace_back(key, std::move(value));
    return true;
  }

  // Removes the key's entry; false when there was none.
  bool Remove(const K& key) {
    const auto it = find(key);
    if (it == end()) return false;
    mEntries.erase(it);
    return true;
  }

private:
  Entries mEntries;
};

}  // namespace VantrelGames
