/*
 * Compares the screen's orientation with the allowed list once, on creation, and either forces the
 * first entry or leaves the screen as it is.
 */
#include "framework/ui/SetOrientation.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames {

bool SetOrientation::ShouldChangeOrientation() const {
  // An empty list asks for no change, which also guarantees OnCreate an entry when it calls
  // front().
  return !_AllowedOrientations.empty() && std::find(_AllowedOrientations.begin(), _AllowedOrientations.end(),
                                                    engine::Screen::orientation()) == _AllowedOrientations.end();
}

void SetOrientation::OnCreate() {
  if (!PlatformUtilities::IsMobile()) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  // Read before the change, so that the log can name the old orientation.
  const engine::ScreenOrientation current = engine::Screen::orientation();
  if (ShouldChangeOrientation()) {
    engine::Log::Info(fmt::format("Changing orientation from: {0} to: {1}", engine::ToString(current),
                                  engine::ToString(_AllowedOrientations.front())));
    engine::Screen::SetOrientation(_AllowedOrientations.front());
    gameObject()->SetActive(false);
    return;
  }
  engine::Log::Info(fmt::format("Already in the expected orientation of {0}", engine::ToString(current)));
}

}  // namespace VantrelGames
