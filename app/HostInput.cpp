#include "app/HostInput.h"

#include <string>
#include <vector>

#include "app/QuitSignals.h"
#include "app/StdioHost.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"

namespace app {
namespace {

// How much of a refused name a log line shows.
constexpr std::size_t kShownNameBytes = 64;

void HandleLine(const HostLine& line) {
  if (line.refusedLength > 0) {
    // Only the length: the line may carry the player's data.
    engine::Log::Warning("Host line ignored: " + std::to_string(line.refusedLength) + " bytes, longer than " +
                         std::to_string(kMaxHostLineBytes) + " bytes");
    return;
  }
  auto call = ParseHostLine(line.text);
  if (!call) {
    if (!line.text.empty()) engine::Log::Warning("Host line ignored: not \"<object>\\t<operation>\\t<text>\"");
    return;
  }
  // No object or operation has a control character in its name: such a line names nothing.
  if (engine::HasControlBytes(call->object) || engine::HasControlBytes(call->operation)) {
    engine::Log::Warning("Host line ignored: control characters in the object '" +
                         engine::PrintableText(call->object, kShownNameBytes) + "' or the operation '" +
                         engine::PrintableText(call->operation, kShownNameBytes) + "'");
    return;
  }
  engine::Engine::Current().SendMessage(call->object, call->operation, call->argument);
}

}  // namespace

void AddHostFrameHook(engine::Engine& engine, HostLineReader& input) {
  // The frame's lines; kept between frames so that a frame without input allocates nothing.
  engine.AddFrameHook([&input, lines = std::vector<HostLine>()]() mutable {
    if (const int signal = TakeQuitSignal()) {
      // A warning, so that the device log records why the run ended.
      engine::Log::Warning(std::string("Quit requested by ") + QuitSignalName(signal));
      engine::Application::Quit();
    }
    const bool ended = input.AtEnd();
    input.Take(lines);
    for (const HostLine& line : lines) HandleLine(line);
    if (ended) engine::Application::Quit();
  });
}

}  // namespace app
