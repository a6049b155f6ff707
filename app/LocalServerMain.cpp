// rummy-local-server: a game server for this machine only. It listens on 127.0.0.1 (port 9999, or
// a free port when 9999 is taken), prints its address on standard output, and plays short
// two-player points games against a scripted opponent with whoever joins with the run's token
// (the environment variable RUMMY_LOCAL_TOKEN, never printed). Log lines go to standard error.
// SIGTERM, SIGINT and SIGHUP end it.
//
//   RUMMY_LOCAL_TOKEN=... rummy-local-server [--port N] [--seed N] [--turn-seconds N]
//                                            [--countdown-ms N] [--pause-ms N]
#include <signal.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/LocalPointsGame.h"
#include "app/LoopbackWebSocketServer.h"

namespace {

constexpr std::uint16_t kDefaultPort = 9999;

bool ParseNumber(const char* text, std::uint64_t& out) {
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), out);
  return error == std::errc() && end == view.data() + view.size() && !view.empty();
}

}  // namespace

int main(int argc, char** argv) {
  app::LocalGameOptions options;
  std::uint64_t port = kDefaultPort;
  bool portGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::uint64_t value = 0;
    if (i + 1 >= argc || !ParseNumber(argv[i + 1], value)) {
      std::cerr << "usage: rummy-local-server [--port N] [--seed N] [--turn-seconds N] [--countdown-ms N] [--pause-ms N]\n";
      return 2;
    }
    ++i;
    if (arg == "--port" && value <= 65535) {
      port = value;
      portGiven = true;
    } else if (arg == "--seed") {
      options.seed = value;
    } else if (arg == "--turn-seconds" && value > 0 && value <= 3600) {
      options.turnTime = std::chrono::seconds(value);
    } else if (arg == "--countdown-ms" && value <= 60000) {
      options.countdown = std::chrono::milliseconds(value);
    } else if (arg == "--pause-ms" && value <= 60000) {
      options.resultPause = std::chrono::milliseconds(value);
    } else {
      std::cerr << "rummy-local-server: bad option " << arg << "\n";
      return 2;
    }
  }
  if (const char* token = std::getenv("RUMMY_LOCAL_TOKEN"); token && *token) options.token = token;
  if (options.token.empty()) {
    std::cerr << "rummy-local-server: RUMMY_LOCAL_TOKEN is not set: every join would be refused\n";
    return 2;
  }

  // The signals are taken by sigwait below, not by handlers: block them before any thread starts.
  sigset_t quit;
  sigemptyset(&quit);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quit, signal);
  pthread_sigmask(SIG_BLOCK, &quit, nullptr);

  app::LocalPointsGame game(options, [](const std::string& line) { std::cerr << "rummy-local-server: " << line << std::endl; });
  app::LoopbackWebSocketServer server(game);
  std::string why;
  if (!server.Start(std::uint16_t(port), why)) {
    if (portGiven && port != kDefaultPort) {
      std::cerr << "rummy-local-server: cannot listen on 127.0.0.1:" << port << ": " << why << "\n";
      return 1;
    }
    std::cerr << "rummy-local-server: port " << port << " is taken (" << why << "): using a free port\n";
    if (!server.Start(0, why)) {
      std::cerr << "rummy-local-server: cannot listen on 127.0.0.1: " << why << "\n";
      return 1;
    }
  }
  std::cout << "rummy-local-server: listening on ws://127.0.0.1:" << server.Port() << "/" << std::endl;
  int signal = 0;
  sigwait(&quit, &signal);
  std::cerr << "rummy-local-server: stopping on signal " << signal << std::endl;
  server.Stop();
  return 0;
}
