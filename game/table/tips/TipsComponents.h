#pragma once
// Registers the best-group pop-up as a component type that templates may name (once). Main thread only.
namespace PelorinGames::Rummy {

void RegisterTipsComponents();

}  // namespace PelorinGames::Rummy
