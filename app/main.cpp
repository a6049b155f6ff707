// rummy-client: boots the engine, connects the host link over standard input and output, and runs
// the frame loop until the host's input ends or the client is asked to quit (SIGTERM, SIGINT and
// SIGHUP ask too). With --screenshot it runs the start-up on a stepped clock instead and writes what
// it shows as a PNG file; with --window it shows the UI in a desktop window and takes its input.
// With --frames N it runs the start-up on the stepped clock, then N more frames, and reports how
// many of those the renderer drew and the window showed (a screen at rest draws none). With
// --local-game URL (development builds only) it plays the host app's part itself and opens a table
// on the local game server at URL, with the run's token from RUMMY_LOCAL_TOKEN. With --dev-lobby
// (development builds only) the development lobby stands over the game scene.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/Client.h"
#include "app/HostInput.h"
#include "app/LocalGameHost.h"
#include "app/QuitSignals.h"
#include "app/SafeAreaOption.h"
#include "app/StartScreen.h"
#include "app/StdioHost.h"
#include "app/WindowHost.h"
#ifdef RUMMY_DEVELOPMENT_BUILD
#include "game/devtools/DevLobbyContent.h"
#endif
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
  std::string localGame;  // the local game server's address; empty: the host drives the client
  bool devLobby = false;  // the development lobby over the game scene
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
    if (arg == "--dev-lobby") {
      out.devLobby = true;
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
    else if (arg == "--local-game")
      out.localGame = argv[++i];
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
    std::cerr << "                    [--safe-area X,Y,W,H[,ORIENTATION]] [--frames N] [--local-game ws://127.0.0.1:PORT/]\n";
    std::cerr << "                    [--dev-lobby]\n";
    return 2;
  }
#ifndef RUMMY_DEVELOPMENT_BUILD
  if (!options.localGame.empty()) {
    std::cerr << "rummy-client: --local-game needs a development build: a product build refuses plain ws\n";
    return 2;
  }
  if (options.devLobby) {
    std::cerr << "rummy-client: --dev-lobby needs a development build\n";
    return 2;
  }
#endif
  if (!options.localGame.empty() && options.localGame.rfind("ws://", 0) != 0) {
    std::cerr << "rummy-client: --local-game takes a ws:// address on this machine\n";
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
  std::shared_ptr<engine::HostTransport> transport = std::make_shared<app::StdioHostTransport>();
  std::shared_ptr<app::LocalGameHost> localHost;
  if (!options.localGame.empty()) {
    app::LocalGameSettings settings;
    settings.serverUrl = options.localGame;
    if (const char* token = std::getenv("RUMMY_LOCAL_TOKEN"); token && *token) settings.token = token;
    if (settings.token.empty()) std::cerr << "rummy-client: RUMMY_LOCAL_TOKEN is not set: the server will refuse the join\n";
    localHost = std::make_shared<app::LocalGameHost>(transport, std::move(settings));
    transport = localHost;
  }
  app::Client client(std::move(config), transport, input);
  engine::Engine& engine = client.Engine();
  if (localHost) localHost->Attach(engine);
#ifdef RUMMY_DEVELOPMENT_BUILD
  if (options.devLobby) PelorinGames::Rummy::OpenDevLobbyOverGameScene(engine);
#endif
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
      const uint64_t drawn = renderer.DrawnFrames(), shown = window.ShownFrames(), listed = renderer.ListedFrames();
      for (int i = 0; i < options.frames; ++i) engine.Step(kSettleFrame);
      std::cerr << "rummy-client: " << options.frames << " frames after start-up: " << renderer.DrawnFrames() - drawn
                << " drawn, " << window.ShownFrames() - shown << " shown, " << renderer.ListedFrames() - listed
                << " listed\n";
    }
  } else {
    engine.Run();
  }
  return status;
}
