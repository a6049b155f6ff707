#pragma once
// Shared pieces of the IOC tests: a binding manager whose bindings and flows each test supplies,
// a trace that commands and listeners write to, and a few signals and commands.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/Command.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/Signal.h"

namespace ioctest {

using namespace VantrelGames::IOC;

inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// A table id and a text, as most game signals carry.
class SigTwo : public Signal<int64_t, std::string> {};
class SigOther : public Signal<int64_t, std::string> {};
class SigFollow : public Signal<> {};

// A binding manager set up by the test: its three steps are functions given at creation.
class TestBindings : public BindingManager {
public:
  using Step = std::function<void(TestBindings&)>;
  explicit TestBindings(Step bind, Step flow = {}, Step complete = {})
      : mBind(std::move(bind)), mFlow(std::move(flow)), mComplete(std::move(complete)) {}

  using BindingManager::AddRoot;
  using BindingManager::OnTeardown;
  using BindingManager::BindModel;
  using BindingManager::BindSignal;
  using BindingManager::FrameworkInstance;
  using BindingManager::On;

protected:
  void SetBindings() override {
    if (mBind) mBind(*this);
  }
  void OnBindingsComplete() override {
    if (mComplete) mComplete(*this);
  }
  void SetFlow() override {
    if (mFlow) mFlow(*this);
  }

private:
  Step mBind, mFlow, mComplete;
};

inline TestBindings* StartBindings(TestBindings::Step bind, TestBindings::Step flow = {},
                                   TestBindings::Step complete = {}, const std::string& name = "Bindings") {
  return engine::GameObject::Create(name)->AddComponent<TestBindings>(std::move(bind), std::move(flow),
                                                                       std::move(complete));
}

// Writes "<name>#<instance>:<table id>:<text>" from the dispatched values. Each instance has its own
// number, so pooled and fresh instances can be told apart.
class Recording : public Command {
public:
  static int& Created() {
    static int created = 0;
    return created;
  }
  const int mSerial = ++Created();

protected:
  void Record(const char* name) { Trace().push_back(fmt::format("{}#{}:{}:{}", name, mSerial, *mId, *mText)); }
  InjectParameterOptional<int64_t> mId{this};
  InjectParameterOptional<std::string> mText{this};
};

// Names without the instance number, for tests that only follow the order.
inline std::vector<std::string> Steps() {
  std::vector<std::string> out;
  for (const std::string& line : Trace()) {
    const size_t hash = line.find('#');
    const size_t colon = line.find(':');
    if (hash == std::string::npos || colon == std::string::npos) {
      out.push_back(line);
      continue;
    }
    out.push_back(line.substr(0, hash) + line.substr(colon));
  }
  return out;
}

class CmdA : public Recording {
  void Execute() override {
    Record("A");
    Release();
  }
};
class CmdB : public Recording {
  void Execute() override {
    Record("B");
    Release();
  }
};
class CmdC : public Recording {
  void Execute() override {
    Record("C");
    Release();
  }
};
class CmdFinish : public Recording {
  void Execute() override {
    Record("Finish");
    Release();
  }
};
class CmdFail : public Recording {
  void Execute() override {
    Record("Fail");
    Release();
  }
};
class CmdAbort : public Recording {
  void Execute() override {
    Record("Abort");
    Abort();
  }
};

// Waits until the test ends it: Pending() holds every started run of it, oldest first.
class CmdWait : public Recording {
public:
  static std::vector<std::shared_ptr<CmdWait>>& Pending() {
    static std::vector<std::shared_ptr<CmdWait>> pending;
    return pending;
  }
  void Finish() { Release(); }
  void Fail() { Abort(); }

private:
  void Execute() override {
    Record("Wait");
    Pending().push_back(std::static_pointer_cast<CmdWait>(shared_from_this()));
  }
};

inline void ResetTrace() {
  Trace().clear();
  CmdWait::Pending().clear();
}

}  // namespace ioctest
