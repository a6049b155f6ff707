#pragma once
// Shared pieces of the socket component tests: an engine with the framework's bindings, the
// loopback server's plain addresses allowed, a way to wait for the real network, and a recorder of
// signal dispatches.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebSocket.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/startup/FrameworkBindings.h"
#include "support/EngineFixture.h"

namespace sockettest {

class SocketFixture : public testsupport::EngineFixture {
protected:
  SocketFixture() {
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  }
  ~SocketFixture() override { engine::WebSocket::Configure({}); }

  // The framework manager's instance of a bound signal or model.
  template <class T>
  std::shared_ptr<T> Bound() {
    const auto* table = VantrelGames::IOC::BindingManager::Instance()->_Bindings();
    return std::static_pointer_cast<T>(table->at(typeid(T)));
  }

  // Runs frames without moving the manual clock until `done` holds; the wait is for the real
  // network, bounded so that a fault fails instead of hanging.
  template <class Pred>
  bool RunUntil(Pred done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      engine::WebSocket::WaitForEvents(std::chrono::milliseconds(20));
      Step(0);
    }
    return true;
  }
};

// Every value a signal dispatched, in order.
template <class Sig, class V>
struct Heard {
  std::vector<V> values;
  std::shared_ptr<Sig> signal;

  explicit Heard(std::shared_ptr<Sig> s) : signal(std::move(s)) {
    signal->AddListener(Sig::Listener::Bind(this, [this](V v) { values.push_back(std::move(v)); }));
  }
};

// Dispatches of a signal without values.
template <class Sig>
struct Counted {
  int count = 0;
  explicit Counted(const std::shared_ptr<Sig>& s) {
    s->AddListener(Sig::Listener::Bind(this, [this] { ++count; }));
  }
};

}  // namespace sockettest
