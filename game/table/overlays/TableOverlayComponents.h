#pragma once
// Registers the table's overlays (waiting screen, hint strip, pool-split offer and its rows, square
// card, twinkle row, the game's loading cursor) as component types that templates may name (once).
// Main thread only.
namespace PelorinGames::Rummy {

void RegisterTableOverlayComponents();

}  // namespace PelorinGames::Rummy
