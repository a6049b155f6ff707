// rummy-client: boots the engine, connects the host link over standard input and output, and runs
// the frame loop until the host's input ends or the client is asked to quit (SIGTERM, SIGINT and
// SIGHUP ask too). With --screenshot it runs the start-up on a stepped clock instead and writes what
// it shows as a PNG file; with --window it shows the UI in a desktop window and takes its input.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/Client.h"
#include "app/HostInput.h"
#include "app/QuitSignals.h"
#include "app/SafeAreaOption.h"
#include "app/StartScreen.h"
#include "app/StdioHost.h"
#include "app/WindowHost.h"
#include "engine/core/Application.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiRenderer.h"

namespace {

// How long start-up is given to settle before a screenshot, in frames of the target frame rate.
constexpr double kSettleSeconds = 3.5;
constexpr double kSettleFrame = 1.0 / 30.0;

struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  std::string platform = "Android";
  std::filesystem::path screenshot;  // empty: none
  bool window = false;
  std::optional<app::SafeAreaOption> safeArea;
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
    if (arg == "--window") {
      out.window = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    if (arg == "--data")
      out.dataDir = argv[++i];
    else if (arg == "--content")
      out.contentDir = argv[++i];
    else if (arg == "--platform")
      out.platform = argv[++i];
    else if (arg == "--screenshot")
      out.screenshot = argv[++i];
    else if (arg == "--safe-area")
      out.safeArea = app::ParseSafeArea(argv[++i]);
    else
      return false;
    if (arg == "--safe-area" && !out.safeArea) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: rummy-client [--data DIR] [--content DIR] [--platform NAME] [--screenshot FILE.png] [--window]\n";
    std::cerr << "                    [--safe-area X,Y,W,H[,ORIENTATION]]\n";
    return 2;
  }

  engine::EngineConfig config;
  config.persistentDataPath = options.dataDir;
  config.contentPath = options.contentDir;
  config.platform = options.platform;
  app::InstallQuitSignalHandlers();
  // A screenshot shows the same start-up every time: its frames run on a stepped clock.
  if (!options.screenshot.empty()) config.clock = std::make_shared<engine::ManualClock>();
  app::HostLineReader input;
  app::Client client(std::move(config), std::make_shared<app::StdioHostTransport>(), input);
  engine::Engine& engine = client.Engine();
  if (options.safeArea) {
    std::string why;
    if (!app::ApplySafeArea(*options.safeArea, why)) {
      std::cerr << "rummy-client: " << why << "\n";
      return 2;
    }
    std::cerr << "rummy-client: safe area " << app::Describe(*options.safeArea) << "\n";
  }
  app::BuildStartScreen();

  engine::UiRenderer renderer;
  int status = 0;
  if (!options.screenshot.empty()) {
    // Each frame waits for the content worker, so that loads land in the same frames every time.
    for (double t = 0; t < kSettleSeconds; t += kSettleFrame) {
      engine::ContentLoader::WaitIdle();
      engine.Step(kSettleFrame);
    }
    renderer.Render();
    status = renderer.SavePng(options.screenshot) ? 0 : 1;
    if (status == 0) std::cerr << "rummy-client: screenshot written to " << options.screenshot.string() << "\n";
  } else {
    app::WindowHost window;
    if (options.window) {
      std::string why;
      if (window.Open("rummy-client", why)) {
        // Each frame starts by showing the last one and taking the window's input.
        engine.AddFrameHook([&window, &renderer] {
          window.Present(renderer);
          if (!window.PumpInput()) engine::Application::Quit();
        });
      } else {
        std::cerr << "rummy-client: no display for a window (" << why << "): running headless\n";
      }
    }
    engine.Run();
  }
  return status;
}
