#pragma once
// Registers the read-only card views and the tips to declare with the content registry, so that
// result, best-group and tips templates can name them. Once per run, before such content loads;
// calling it again changes nothing.

namespace PelorinGames::Rummy {

void RegisterCardViewComponents();

}  // namespace PelorinGames::Rummy
