#pragma once
// An engine on a manual clock over a scratch data folder, removed afterwards, with the console log
// off: what most benchmarks run in.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace benchsupport {

// A scratch folder of this process under the temporary folder: two runs of one benchmark at once
// keep apart.
inline std::filesystem::path ScratchFolder(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

struct BenchEngine {
  explicit BenchEngine(const std::string& folderName, std::filesystem::path contentPath = {})
      : dir(ScratchFolder(folderName)) {
    engine::Log::SetConsoleOutput(false);
    config.persistentDataPath = dir;
    config.contentPath = std::move(contentPath);
    config.clock = clock;
  }
  // Starts the engine of `config` (a benchmark may change the configuration first).
  engine::Engine& Start() {
    engine = std::make_unique<engine::Engine>(config);
    return *engine;
  }
  ~BenchEngine() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::EngineConfig config;
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace benchsupport
