// rummy-client: boots the engine, connects the host link over standard input and output, and runs
// the frame loop until the host's input ends or the client is asked to quit.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/StdioHost.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HostTransport.h"

namespace {

struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  std::string platform = "Android";
};

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "rummy-client";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "rummy-client";
  return std::filesystem::current_path() / "rummy-client-data";
}

bool ParseOptions(int argc, char** argv, Options& out) {
  out.dataDir = DefaultDataDir();
  out.contentDir = RUMMY_CONTENT_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::filesystem::path& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    if (arg == "--data") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--content") {
      if (!value(out.contentDir)) return false;
    } else if (arg == "--platform" && i + 1 < argc) {
      out.platform = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: rummy-client [--data DIR] [--content DIR] [--platform NAME]\n";
    return 2;
  }

  engine::EngineConfig config;
  config.persistentDataPath = options.dataDir;
  config.contentPath = options.contentDir;
  config.platform = options.platform;
  auto engine = std::make_unique<engine::Engine>(config);

  engine::SetHostTransport(std::make_shared<app::StdioHostTransport>());
  app::StdinReader input;
  engine->AddFrameHook([&input] {
    const bool ended = input.AtEnd();
    for (const std::string& line : input.Take()) {
      auto call = app::ParseHostLine(line);
      if (!call) {
        if (!line.empty()) engine::Log::Warning("Host line ignored: not \"<object>\\t<operation>\\t<text>\"");
        continue;
      }
      engine::Engine::Current().SendMessage(call->object, call->operation, call->argument);
    }
    if (ended) engine::Application::Quit();
  });

  engine::Log::Info("rummy-client started; data folder " + options.dataDir.string());
  engine->Run();
  engine->NotifyQuit();
  engine.reset();
  engine::SetHostTransport(nullptr);
  return 0;
}
