/*
 * Delays a menu's scroll update by the current frame time.
 */
#include "framework/ui/UiMenu.h"

#include "engine/core/Time.h"

namespace VantrelGames {

double UiMenu::ScrollDelay() const { return engine::Time::deltaTime(); }

}  // namespace VantrelGames
