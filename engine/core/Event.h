#pragma once
// A multicast event of delegates. The same handler may be added more than once; a removal takes
// off its most recent occurrence. A raise calls the handlers present when it began, in the order
// they were added, as a copy of the list would: one removed by a handler during the raise still
// runs in it (a nested raise begun after the removal skips it). Handlers whose engine target has
// been destroyed are skipped. An error of any type in one handler is logged and the others still
// run. Removed handlers and those of destroyed targets are swept from the list when the outermost
// raise ends, never during one. A raise copies no list.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace engine {

template <class... A>
class Event {
public:
  using Handler = Delegate<void(A...)>;

  void Add(const Handler& handler) { mEntries.push_back({handler, kLive, 0}); }
  void Remove(const Handler& handler) {
    for (size_t i = mEntries.size(); i-- > 0;) {
      Entry& e = mEntries[i];
      if (e.removedAfter != kLive || e.gone != 0 || !(e.handler == handler)) continue;
      if (mRaising > 0) {
        // Stays for the raises under way; swept when the outermost one ends.
        e.removedAfter = mRaiseSerial;
        mSweep = true;
      } else {
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }
  void Clear() {
    if (mRaising > 0) {
      for (Entry& e : mEntries)
        if (e.removedAfter == kLive) e.removedAfter = mRaiseSerial;
      mSweep = true;
    } else {
      mEntries.clear();
    }
  }
  // Handlers in the list, those of destroyed targets included.
  size_t Count() const {
    size_t n = 0;
    for (const Entry& e : mEntries)
      if (e.removedAfter == kLive) n += e.gone != 0 ? e.gone : (e.handler.IsEmpty() ? 0 : 1);
    return n;
  }
  bool Empty() const { return Count() == 0; }
  // The first handler still in the list, whatever its target's state (a destroyed one's target
  // reads as "null"; once it has been shrunk, it reads as a handler without a target); null for an
  // empty list.
  const Handler* First() const {
    for (const Entry& e : mEntries)
      if (e.removedAfter == kLive && (e.gone != 0 || !e.handler.IsEmpty())) return &e.handler;
    return nullptr;
  }

  template <class... X>
  void Raise(X&&... args) {
    if (mEntries.empty()) return;
    ++mRaising;
    const uint64_t serial = ++mRaiseSerial;
    // Handlers added by a handler run from the next raise.
    const size_t n = mEntries.size();
    for (size_t i = 0; i < n; ++i) {
      // Removed before this raise began: not part of it.
      if (mEntries[i].removedAfter < serial || mEntries[i].handler.IsEmpty()) continue;
      if (mEntries[i].handler.HasTarget() && !mEntries[i].handler.IsTargetAlive()) {
        mSweep = true;
        continue;
      }
      // This one entry is held while it runs: the handler may add or remove handlers.
      const Handler h = mEntries[i].handler;
      try {
        h(args...);
      } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()), std::string("in handler ") + h.FunctionName());
      } catch (...) {
        Log::Exception("unknown error", std::string("in handler ") + h.FunctionName());
      }
    }
    if (--mRaising == 0 && mSweep) Sweep();
  }

private:
  static constexpr uint64_t kLive = UINT64_MAX;
  struct Entry {
    Handler handler;
    // kLive, or the serial of the latest raise begun when it was removed.
    uint64_t removedAfter = kLive;
    // 0 for a handler; otherwise the entry stands for this many handlers of destroyed targets and
    // its own handler is empty.
    uint32_t gone = 0;
  };

  // Drops removed entries and shrinks each run of destroyed targets' handlers to one entry, in
  // place (moves only, no allocation).
  void Sweep() {
    size_t out = 0;
    for (size_t i = 0; i < mEntries.size(); ++i) {
      Entry& e = mEntries[i];
      if (e.removedAfter != kLive || (e.gone == 0 && e.handler.IsEmpty())) continue;
      const bool destroyed = e.gone != 0 || (e.handler.HasTarget() && !e.handler.IsTargetAlive());
      const uint32_t gone = e.gone != 0 ? e.gone : 1;
      if (destroyed && out > 0 && mEntries[out - 1].gone != 0) {
        mEntries[out - 1].gone += gone;
        continue;
      }
      if (out != i) mEntries[out] = std::move(e);
      if (destroyed) {
        mEntries[out].handler = Handler();
        mEntries[out].gone = gone;
      }
      ++out;
    }
    mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(out), mEntries.end());
    mSweep = false;
  }
  std::vector<Entry> mEntries;
  int mRaising = 0;
  uint64_t mRaiseSerial = 0;
  bool mSweep = false;
};

}  // namespace engine
