#pragma once
// The screen as the player sees it, drawn by the engine's renderer and written as the PNG file
// "Screenshot.png" in the persistent data folder, for a mail of the logs. Main thread only.
#include <optional>
#include <string>

namespace VantrelGames {

class ScreenCapture {
public:
  static constexpr const char* kFileName = "Screenshot.png";
  // The file's full path; none (logged) when no picture could be written.
  static std::optional<std::string> WriteScreenshot();
};

}  // namespace VantrelGames
