#pragma once
// A multicast event of delegates. The same handler may be added more than once; a removal takes
// off its most recent occurrence. Raising calls a copy of the list, skipping handlers whose engine
// target has been destroyed; an error in one handler is logged and the others still run.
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
        mHandlers.erase(mHandlers.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void Clear() { mHandlers.clear(); }
  size_t Count() const { return mHandlers.size(); }
  bool Empty() const { return mHandlers.empty(); }

  template <class... X>
  void Raise(X&&... args) {
    if (mHandlers.empty()) return;
    std::vector<Handler> copy = mHandlers;
    for (const Handler& h : copy) {
      if (h.IsEmpty() || (h.HasTarget() && !h.IsTargetAlive())) continue;
      try {
        h(args...);
      } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()), std::string("in handler ") + h.FunctionName());
      }
    }
  }

private:
  std::vector<Handler> mHandlers;
};

}  // namespace engine
