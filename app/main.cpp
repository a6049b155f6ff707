// rummy-client: boots the engine, connects the host link over standard input and output, and runs
// the frame loop until the host's input ends or the client is asked to quit (SIGTERM, SIGINT and
// SIGHUP ask too). With --screenshot it runs the start-up on a stepped clock instead and writes what
// it shows as a PNG file; with --window it shows the UI in a desktop window and takes its input.
// With --frames N it runs the start-up on the stepped clock, then N more frames, and reports how
// many of those the renderer drew and the window showed (a screen at rest draws none).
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
  int frames = -1;                   // stepped frames to run after start-up; -1: run on the real clock
  bool window = false;
  std::optional<app::SafeAreaOption> safeArea;
};

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "rummy-client";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "rummy-client";
  return std::filesystem::current_path() / "rummy-client-data";
}

// A count of frames: digits only, at most a day of frames at the target rate; -1 otherwise.
int ParseFrameCount(const std::string& text) {
  constexpr int kMaxFrames = 24 * 60 * 60 * 30;
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int n = std::stoi(text);
  return n <= kMaxFrames ? n : -1;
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
    else if (arg == "--frames")
      out.frames = ParseFrameCount(argv[++i]);
    else
      return false;
    if (arg == "--frames" && out.frames < 0) return false;
    if (arg == "--safe-area" && !out.safeArea) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: rummy-client [--data DIR] [--content DIR] [--platform NAME] [--screenshot FILE.png] [--window]\n";
    std::cerr << "                    [--safe-area X,Y,W,H[,ORIENTATION]] [--frames N]\n";
    return 2;
  }

  engine::EngineConfig config;
  config.persistentDataPath = options.dataDir;
  config.contentPath = options.contentDir;
  config.platform = options.platform;
  app::InstallQuitSignalHandlers();
  // A screenshot shows the same start-up every time: its frames run on a stepped clock.
  const bool stepped = !options.screenshot.empty() || options.frames >= 0;
  if (stepped) config.clock = std::make_shared<engine::ManualClock>();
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
  app::WindowHost window;
  if (options.window && options.screenshot.empty()) {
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
  int status = 0;
  if (stepped) {
    // Each frame waits for the content worker, so that loads land in the same frames every time.
    for (double t = 0; t < kSettleSeconds; t += kSettleFrame) {
      engine::ContentLoader::WaitIdle();
      engine.Step(kSettleFrame);
    }
    if (!options.screenshot.empty()) {
      renderer.Invalidate();  // a screenshot is the whole picture, drawn afresh
      renderer.Render();
      status = renderer.SavePng(options.screenshot) ? 0 : 1;
      if (status == 0) std::cerr << "rummy-client: screenshot written to " << options.screenshot.string() << "\n";
    }
    if (options.frames >= 0) {
      const uint64_t drawn = renderer.DrawnFrames(), shown = window.ShownFrames();
      for (int i = 0; i < options.frames; ++i) engine.Step(kSettleFrame);
      std::cerr << "rummy-client: " << options.frames << " frames after start-up: " << renderer.DrawnFrames() - drawn
                << " drawn, " << window.ShownFrames() - shown << " shown\n";
    }
  } else {
    engine.Run();
  }
  return status;
}
