#include "app/HostInput.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {

void AddHostFrameHook(engine::Engine& engine, StdinReader& input) {
  engine.AddFrameHook([&input] {
    const bool ended = input.AtEnd();
    for (const std::string& line : input.Take()) {
      auto call = ParseHostLine(line);
      if (!call) {
        if (!line.empty()) engine::Log::Warning("Host line ignored: not \"<object>\\t<operation>\\t<text>\"");
        continue;
      }
      engine::Engine::Current().SendMessage(call->object, call->operation, call->argument);
    }
    if (ended) engine::Application::Quit();
  });
}

}  // namespace app
