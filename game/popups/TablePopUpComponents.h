#pragma once
// Registers the table's announcement, not-enough-cash, security-shield, switch-offer and loading
// screens as component types that templates may name (once), and gives the table lifecycle the
// switch-offer screen. Main thread only.
namespace PelorinGames::Rummy {

void RegisterTablePopUpComponents();

}  // namespace PelorinGames::Rummy
