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
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/HostTransport.h"
#include "framework/hostbridge/HostMessageManager.h"
#include "game/core/FirstScene.h"

namespace {

// The platform level this desktop host reports, so that the bridge talks to the current plugin class.
constexpr int32_t kReportedSdkLevel = 33;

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
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    if (arg == "--data")
      out.dataDir = argv[++i];
    else if (arg == "--content")
      out.contentDir = argv[++i];
    else if (arg == "--platform")
      out.platform = argv[++i];
    else
      return false;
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

  // This program is the host: its transport stands for the host's bridge plugin class.
  engine::AndroidBridge::Install({nullptr, std::nullopt, kReportedSdkLevel});
  engine::RegisterHostClass(VantrelGames::FlutterWidget::HostMessageManager::kDefaultPluginClass,
                            std::make_shared<app::StdioHostTransport>());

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

  PelorinGames::Rummy::RegisterScenes(*engine);
  engine->LoadScene(PelorinGames::Rummy::kFirstSceneName);
  engine->Run();
  engine->NotifyQuit();
  engine.reset();
  engine::UnregisterHostClass(VantrelGames::FlutterWidget::HostMessageManager::kDefaultPluginClass);
  return 0;
}
