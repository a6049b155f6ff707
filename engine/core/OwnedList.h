#pragma once
// An ordered list that owns engine objects (the roots of the scene, the children of a node, the
// components of a node), with removal in constant time and walks that survive changes.
//
// Each entry knows its own position (`Object::mListSlot`), so taking one out leaves a gap instead
// of shifting the rest; gaps are closed in one pass later, when no walk is running. While a walk
// runs (see `Walk`), an object destroyed from inside it stays in place, marked destroyed, and is
// freed when the walk ends: a walk by index never skips an entry and never reads a freed one.
// Entries added during a walk go at the end.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class OwnedList {
public:
  OwnedList() = default;
  OwnedList(const OwnedList&) = delete;
  OwnedList& operator=(const OwnedList&) = delete;

  // Live entries.
  size_t Count() const { return mItems.size() - mGaps; }
  bool Empty() const { return Count() == 0; }

  // The raw slots, for walks: `Extent()` slots, each null (moved away) or an entry that may be
  // destroyed already.
  size_t Extent() const { return mItems.size(); }
  T* Slot(size_t i) const { return mItems[i].get(); }

  // The `index`-th live entry; null when out of range.
  T* At(size_t index) const {
    if (mGaps == 0) return index < mItems.size() ? mItems[index].get() : nullptr;
    for (const auto& item : mItems)
      if (Live(item.get()) && index-- == 0) return item.get();
    return nullptr;
  }
  // Position among the live entries; -1 when not here.
  int IndexOf(const T* item) const {
    if (!Holds(item)) return -1;
    if (mGaps == 0) return int(item->mListSlot);
    int index = 0;
    for (size_t i = 0; i < item->mListSlot; ++i)
      if (Live(mItems[i].get())) ++index;
    return index;
  }
  bool Holds(const T* item) const {
    return item && item->mListSlot < mItems.size() && mItems[item->mListSlot].get() == item;
  }

  T* Add(std::unique_ptr<T> item) {
    T* raw = item.get();
    raw->mListSlot = mItems.size();
    mItems.push_back(std::move(item));
    return raw;
  }

  // Takes an entry out (to move it elsewhere); null when it is not here.
  std::unique_ptr<T> Take(T* item) {
    if (!Holds(item)) return nullptr;
    std::unique_ptr<T> out = std::move(mItems[item->mListSlot]);
    item->mListSlot = kNoSlot;
    ++mGaps;
    MaybeClose();
    return out;
  }

  // Frees a destroyed entry: now, or when the running walk ends.
  void Drop(T* item) {
    if (!Holds(item)) return;
    if (mWalkers > 0) {
      item->mListSlot = kDropped;
      ++mGaps;
      ++mDeferred;
      return;
    }
    std::unique_ptr<T> doomed = Take(item);
  }

  // Moves an entry to the given live position (clamped), keeping the others' order.
  void MoveTo(T* item, size_t index) {
    if (!Holds(item)) return;
    Close(true);
    std::unique_ptr<T> self = std::move(mItems[item->mListSlot]);
    mItems.erase(mItems.begin() + std::ptrdiff_t(item->mListSlot));
    // The slot of the `index`-th live entry (gaps stay while a walk runs).
    size_t at = 0;
    for (size_t live = 0; at < mItems.size(); ++at)
      if (Live(mItems[at].get()) && live++ == index) break;
    mItems.insert(mItems.begin() + std::ptrdiff_t(at), std::move(self));
    Renumber(0);
  }

  // Ends with every entry freed (the list's owner is going).
  void Clear() {
    mItems.clear();
    mGaps = mDeferred = 0;
  }

  // Marks a walk over the list; changes made meanwhile keep every position as it is. `owner` is the
  // object the list belongs to, when it is one: should a hook free it during the walk (which the
  // engine does not support but must survive), the walk's end touches nothing.
  class Walk {
  public:
    explicit Walk(const OwnedList& list, const Object* owner = nullptr)
        : mList(const_cast<OwnedList&>(list)), mOwner(owner ? owner->Life() : nullptr) {
      ++mList.mWalkers;
    }
    ~Walk() {
      if (mOwner && !mOwner->exists) return;
      if (--mList.mWalkers == 0) mList.MaybeClose();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

  private:
    OwnedList& mList;
    std::shared_ptr<LifeToken> mOwner;
  };

private:
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  static constexpr size_t kDropped = static_cast<size_t>(-2);
  static bool Live(const T* item) { return item && item->mListSlot != kDropped; }

  // Closes the gaps once they are many (so that each removal costs constant time on average), or
  // when destroyed entries wait to be freed.
  void MaybeClose() { Close(mDeferred > 0 || mGaps * 2 > mItems.size()); }
  void Close(bool now) {
    if (!now || mWalkers > 0 || mGaps == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < mItems.size(); ++i) {
      if (!mItems[i]) continue;
      if (mItems[i]->mListSlot == kDropped) {
        mItems[i].reset();
        continue;
      }
      if (out != i) mItems[out] = std::move(mItems[i]);
      mItems[out]->mListSlot = out;
      ++out;
    }
    mItems.resize(out);
    mGaps = mDeferred = 0;
  }
  void Renumber(size_t from) {
    for (size_t i = from; i < mItems.size(); ++i)
      if (mItems[i]) mItems[i]->mListSlot = i;
  }

  std::vector<std::unique_ptr<T>> mItems;
  size_t mGaps = 0;      // null slots, and destroyed entries waiting for the walk to end
  size_t mDeferred = 0;  // destroyed entries waiting for the walk to end
  int mWalkers = 0;
};

}  // namespace engine
