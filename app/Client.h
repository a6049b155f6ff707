#pragma once
// The client as this program runs it: the engine, the host bridge's plugin class served by the
// given transport, the host's frame hook and the first scene. The benchmarks start it the same way.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/HostTransport.h"

namespace app {

class HostLineReader;

class Client {
public:
  Client(engine::EngineConfig config, std::shared_ptr<engine::HostTransport> transport, HostLineReader& input);
  // Tells every component that the program quits (settings saved), then ends the engine.
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  engine::Engine& Engine() { return *mEngine; }

private:
  std::unique_ptr<engine::Engine> mEngine;
};

}  // namespace app
