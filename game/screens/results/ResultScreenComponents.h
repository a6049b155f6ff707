#pragma once
// Registers the result screens, their rows and the congratulations pop-up by the names their
// templates use, with their template fields. Once per process, before their content loads.
namespace PelorinGames::Rummy {
void RegisterResultScreens();
}  // namespace PelorinGames::Rummy
