#pragma once
// A multicast event of delegates. The same handler may be added more than once; a removal takes
// off its most recent occurrence. A raise calls the handlers present when it began, in the order
// they were added, skipping those removed meanwhile and those whose engine target has been
// destroyed; an error of any type in one handler is logged and the others still run. Handlers of
// destroyed targets are swept from the list after a raise, never during one. A raise copies no list.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace engine {

template <class... A>
class Event {
public:
  using Handler = Delegate<void(A...)>;

  void Add(const Handler& handler) { mHandlers.push_back(handler); }
  void Remove(const Handler& handler) {
    for (size_t i = mHandlers.size(); i-- > 0;) {
      if (mHandlers[i] == handler) {
        if (mRaising > 0) {
          // Leaves a gap for the raise under way; swept when it ends.
          mHandlers[i] = Handler();
          mSweep = true;
        } else {
          mHandlers.erase(mHandlers.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
      }
    }
  }
  void Clear() {
    if (mRaising > 0) {
      for (Handler& h : mHandlers) h = Handler();
      mSweep = true;
    } else {
      mHandlers.clear();
    }
  }
  size_t Count() const {
    size_t n = 0;
    for (const Handler& h : mHandlers)
      if (!h.IsEmpty()) ++n;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  template <class... X>
  void Raise(X&&... args) {
    if (mHandlers.empty()) return;
    ++mRaising;
    // Handlers added by a handler run from the next raise.
    const size_t n = mHandlers.size();
    for (size_t i = 0; i < n; ++i) {
      if (mHandlers[i].IsEmpty()) continue;
      if (mHandlers[i].HasTarget() && !mHandlers[i].IsTargetAlive()) {
        mSweep = true;
        continue;
      }
      // This one entry is held while it runs: the handler may add or remove handlers.
      const Handler h = mHandlers[i];
      try {
        h(args...);
      } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()), std::string("in handler ") + h.FunctionName());
      } catch (...) {
        Log::Exception("unknown error", std::string("in handler ") + h.FunctionName());
      }
    }
    if (--mRaising == 0 && mSweep) {
      std::erase_if(mHandlers, [](const Handler& h) { return h.IsEmpty() || (h.HasTarget() && !h.IsTargetAlive()); });
      mSweep = false;
    }
  }

private:
  std::vector<Handler> mHandlers;
  int mRaising = 0;
  bool mSweep = false;
};

}  // namespace engine
