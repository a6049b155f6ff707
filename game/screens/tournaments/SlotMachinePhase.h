#pragma once
// The phases of the sit-and-go prize machine's opening, and a phase with the whole seconds left in it.
#include <cstdint>
#include <utility>

namespace PelorinGames::Rummy {

enum class SlotMachinePhase : int32_t { None = 0, SpinnerPhase1 = 1, PrizeFlyOutPhase2 = 2, ShowResultPhase3 = 3 };
using SlotMachinePhaseAndTime = std::pair<SlotMachinePhase, int32_t>;

}  // namespace PelorinGames::Rummy
