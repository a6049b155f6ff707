#pragma once
// Registers the first-time tutorial's components and their template fields (once), before any
// content that holds them loads.
namespace PelorinGames::Rummy {

void RegisterTutorialComponents();

}  // namespace PelorinGames::Rummy
