/*
 * Renders the UI once and saves the result as a PNG under a fixed name, so each capture goes to
 * the same path.
 */
#include "framework/diagnostics/ScreenCapture.h"

#include "engine/core/Application.h"
#include "engine/ui/UiRenderer.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

std::optional<std::string> ScreenCapture::WriteScreenshot() {
  engine::UiRenderer renderer;
  renderer.Render();
  const std::filesystem::path path = engine::Application::PersistentDataPath() / kFileName;
  // The size is tested first, so SavePng is not called for an empty picture.
  if (renderer.width() <= 0 || renderer.height() <= 0 || !renderer.SavePng(path)) {
    VDebug::LogError("The screen could not be captured", Mask::None, Priority::High);
    return std::nullopt;
  }
  return path.string();
}

}  // namespace VantrelGames
