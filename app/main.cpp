// rummy-client: boots the engine, connects the host link over standard input and output, and runs
// the frame loop until the host's input ends or the client is asked to quit (SIGTERM, SIGINT and
// SIGHUP ask too).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/Client.h"
#include "app/QuitSignals.h"
#include "app/StdioHost.h"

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
  app::InstallQuitSignalHandlers();
  app::HostLineReader input;
  app::Client client(std::move(config), std::make_shared<app::StdioHostTransport>(), input);
  client.Engine().Run();
  return 0;
}
