#pragma once
// Facts about the running application: where its files live, which platform it reports and when it
// started. The engine sets them when it starts; everything above reads them here.
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

class Application {
public:
  // Folder for the app's own files (settings store, device log, caches).
  static const std::filesystem::path& PersistentDataPath();
  // Folder of the content shipped with the program (its "Data" folder lives inside).
  static const std::filesystem::path& ContentPath();
  // Platform name the app reports, "Android" unless configured otherwise.
  static const std::string& Platform();
  static bool IsEditor();
  static const std::string& Version();
  // Wall-clock time at which the engine started.
  static std::chrono::system_clock::time_point StartTime();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  // Screen sleep: -1 never sleep, -2 the system setting (the engine's numbering).
  static int SleepTimeout();
  static void SetSleepTimeout(int value);

  // Asks the frame loop to stop after the current frame.
  static void Quit();
  static bool IsQuitRequested();

  struct Facts {
    std::filesystem::path persistentDataPath;
    std::filesystem::path contentPath;
    std::string platform = "Android";
    bool isEditor = false;
    std::string version = "1.0.0";
  };
  // Called by the engine when it starts (and by tests that need only the facts).
  static void Configure(const Facts& facts);
  static void ResetQuit();
};

}  // namespace engine
