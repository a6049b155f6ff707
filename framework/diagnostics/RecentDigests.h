#pragma once
// The digests of the most recent lines, for dropping repeats: a hashed set bounded to `capacity`
// entries, the oldest forgotten first. Insert and look-up cost the same however many lines came
// before, and memory stays at the bound. Main thread only.
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>

namespace VantrelGames {

class RecentDigests {
public:
  explicit RecentDigests(size_t capacity) : mCapacity(capacity) {}

  // True when `digest` was new (and is now kept); false when it is among the recent ones.
  bool Add(const std::string& digest) {
    if (mCapacity == 0) return true;
    if (mSet.contains(digest)) return false;
    if (mOrder.size() == mCapacity) {
      mSet.erase(mOrder.front());
      mOrder.pop_front();
    }
    mOrder.push_back(digest);
    mSet.insert(digest);
    return true;
  }
  bool Contains(const std::string& digest) const { return mSet.contains(digest); }
  size_t size() const { return mOrder.size(); }
  size_t capacity() const { return mCapacity; }

private:
  size_t mCapacity;
  std::deque<std::string> mOrder;
  std::unordered_set<std::string> mSet;
};

}  // namespace VantrelGames
