#pragma once
// The listeners a component adds for as long as it lives: each signal is looked up by its type
// in the bindings being applied, and every listener (and any other hook added with a remover) is
// taken off again by RemoveAll, also when the signal has gone first.

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/ioc/InjectBindings.h"

namespace VantrelGames::IOC {

class SignalSubscriptions {
public:
  SignalSubscriptions() = default;
  SignalSubscriptions(const SignalSubscriptions&) = delete;
  SignalSubscriptions& operator=(const SignalSubscriptions&) = delete;
  ~SignalSubscriptions() { RemoveAll(); }

  // Adds the handler to the bound signal S, on behalf of owner; false (and nothing added) while S
  // is not bound.
  template <class S, class Owner, class F>
  bool Listen(Owner* owner, F handler) {
    const BindingTable* bindings = InjectBindings::CurrentBindings();
    if (bindings == nullptr) return false;
    const auto bound = bindings->find(typeid(S));
    if (bound == bindings->end()) return false;
    std::shared_ptr<S> signal = std::static_pointer_cast<S>(bound->second);
    const auto listener = S::Listener::Bind(owner, std::move(handler));
    signal->AddListener(listener);
    std::weak_ptr<S> weak = signal;
    Add([weak, listener] {
      if (std::shared_ptr<S> alive = weak.lock()) alive->RemoveListener(listener);
    });
    return true;
  }

  // Any other hook: remove runs once, with the others.
  void Add(std::function<void()> remove) { mRemovers.push_back(std::move(remove)); }

  void RemoveAll() {
    std::vector<std::function<void()>> removers = std::move(mRemovers);
    mRemovers.clear();
    for (const auto& remove : removers) remove();
  }

  size_t Count() const { return mRemovers.size(); }

private:
  std::vector<std::function<void()>> mRemovers;
};

}  // namespace VantrelGames::IOC
