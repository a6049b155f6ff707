/*
 * Turns a sit-and-go table's messages into requests for slot machines. The timers configuration is
 * cached when it arrives, since the spin time, the fly-out parameters and the phase calculation
 * all draw on it, and the prize is kept from the latest new game. A game start, a results
 * countdown or a result-screen state loads a machine without starting it. A new game or a toss in
 * progress also passes parameters, which a callback hands to KickOff once the machine is loaded.
 */
#include "game/screens/tournaments/SnGManager.h"

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "game/core/GameConstants.h"
#include "game/screens/tournaments/UiRummySlotMachine.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::VDebug;

void SnGManager::Init(int64_t tableId, GameVariant gameVariant) {
  mTableID = tableId;
  mGameVariant = gameVariant;
}

void SnGManager::OnCreate() {
  SnGManagerView::OnCreate();
  Listen(true);
}

void SnGManager::OnDestroy() {
  Listen(false);
  SnGManagerView::OnDestroy();
}

void SnGManager::Listen(bool add) {
  // Keeps adding and removing paired, so no handler is registered twice.
  if (add == mListening) return;
  mListening = add;
  using namespace Networking;
  mSigSnGTimersConfig.Listen(add, SigSnGTimersConfig::Listener(this, &SnGManager::CacheSnGTimerConfig));
  mSigGameStart.Listen(add, SigGameStart::Listener(this, &SnGManager::OnGameStart));
  mSigBeginNewGame.Listen(add, SigBeginNewGame::Listener(this, &SnGManager::OnBeginNewGame));
  mSigShowTossInProgress.Listen(add, SigShowTossInProgress::Listener(this, &SnGManager::OnTossInProgressPktReceived));
  mSigViewResultsTimeRemaining.Listen(add,
                                      SigViewResultsTimeRemaining::Listener(this, &SnGManager::StartNextGameCountdown));
  mSigFullGameState.Listen(add, SigFullGameState::Listener(this, &SnGManager::OnFullGameStatePktReceived));
}

void SnGManager::CacheSnGTimerConfig(const SM_SPIN_AND_GO_TIMERS_CONFIG& record) {
  // Id 0 is refused because mTableID is 0 until Init, and the two would otherwise match.
  if (record.tableID == 0 || record.tableID != mTableID) return;
  mSM_SPIN_AND_GO_TIMERS_CONFIG = record;
  // Milliseconds to whole seconds, rounded down: 4500 gives 4.
  mSpinTime = record.spinnerTime / 1000;
}

void SnGManager::OnGameStart(const SM_GAME_START& record) {
  if (IsSnGTable(record.tableID)) LoadSlotMachine(std::nullopt, std::nullopt);
}

void SnGManager::StartNextGameCountdown(const SM_VIEW_RESULTS_TIME_REMAINING& record) {
  if (IsSnGTable(record.tableID)) LoadSlotMachine(std::nullopt, std::nullopt);
}

void SnGManager::OnFullGameStatePktReceived(const SM_FULL_GAME_STATE& record) {
  if (record.tableID == 0 || record.tableID != mTableID) return;
  if (record.gameState.value_or("") != GameState::GAME_END_RESULT_SCREEN) return;
  LoadSlotMachine(std::nullopt, std::nullopt);
}

void SnGManager::OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) {
  if (!IsSnGTable(record.tableID)) return;
  // The fraction is dropped; a prize out of range reads as 0 (the machine shows it as such).
  mPrize = record.prize >= 0 && record.prize < 2147483648.0 ? static_cast<int32_t>(record.prize) : 0;
  LoadSlotMachine(Parameters(), std::nullopt);
}

void SnGManager::OnTossInProgressPktReceived(const SM_SHOW_TOSS_IN_PROGRESS& record) {
  if (record.tableID == 0 || record.tableID != mTableID) return;
  const SlotMachinePhaseAndTime phase = GetSlotMachinePhase(record.timeLeftMs);
  // None stands for a missing configuration as well as for a time past the result phase, when
  // there is nothing left to play.
  if (phase.first == SlotMachinePhase::None) return;
  LoadSlotMachine(Parameters(), phase);
}

std::optional<PrizeFlyOutAnimParameters> SnGManager::Parameters() const {
  if (!mSM_SPIN_AND_GO_TIMERS_CONFIG) return std::nullopt;
  PrizeFlyOutAnimParameters parameters;
  parameters.Prize = mPrize;
  parameters.AnimTime = mSM_SPIN_AND_GO_TIMERS_CONFIG->prizeUpdateTime / 1000;
  parameters.ResultTime = mSM_SPIN_AND_GO_TIMERS_CONFIG->resultTime / 1000;
  return parameters;
}

SlotMachinePhaseAndTime SnGManager::GetSlotMachinePhase(int64_t timeLeftMs) const {
  if (!mSM_SPIN_AND_GO_TIMERS_CONFIG) return {SlotMachinePhase::None, 0};
  return GetSlotMachinePhase(*mSM_SPIN_AND_GO_TIMERS_CONFIG, timeLeftMs);
}

// Works out how much of the whole opening has passed and finds the phase that contains it. With
// spin 5000, fly-out 3000, result 2000 and delay 1000, 7500 ms left means 11000 - 7500 = 3500
// elapsed: still spinning, 1500 ms to go, returned as 1 second. With 4000 left, 7000 has elapsed,
// which is the fly-out with 1 second to go. With 500 left, 10500 lies in the toss delay and gives
// None.
SlotMachinePhaseAndTime SnGManager::GetSlotMachinePhase(const SM_SPIN_AND_GO_TIMERS_CONFIG& config, int64_t timeLeftMs) {
  const int64_t s = config.spinnerTime;
  const int64_t p = config.prizeUpdateTime;
  const int64_t r = config.resultTime;
  const int64_t d = config.tossAnimationDelayTime;
  const int64_t elapsed = s + p + r + d - timeLeftMs;
  SlotMachinePhase phase = SlotMachinePhase::None;
  int64_t left = 0;
  // Strictly less, so the instant the spin ends already belongs to the fly-out; the later limits
  // are inclusive and return their phase with 0 seconds left.
  if (elapsed < s) {
    phase = SlotMachinePhase::SpinnerPhase1;
    left = s - elapsed;
  } else if (elapsed <= s + p) {
    phase = SlotMachinePhase::PrizeFlyOutPhase2;
    left = s + p - elapsed;
  } else if (elapsed <= s + p + r) {
    phase = SlotMachinePhase::ShowResultPhase3;
    left = s + p + r - elapsed;
  }
  return {phase, static_cast<int32_t>(left / 1000)};
}

void SnGManager::LoadSlotMachine(std::optional<PrizeFlyOutAnimParameters> parameters,
                                 std::optional<SlotMachinePhaseAndTime> phase) {
  if (!mSigLoadSlotMachine) return;
  engine::GameObject* own = gameObject();
  const Node parent = own != nullptr && own->GetParent() != nullptr ? Node(own->GetParent()) : Node();
  using Loaded = engine::Delegate<void(engine::Handle<UiRummySlotMachine>)>;
  Loaded loaded;
  // Without parameters the delegate stays empty, and the load command then skips the callback.
  if (parameters) {
    // Parameters and phase are captured by value because the callback may run after this call has
    // returned.
    loaded = Loaded::Bind(this, [parameters, phase](engine::Handle<UiRummySlotMachine> handle) {
      UiRummySlotMachine* machine = handle.Get();
      if (machine == nullptr) return;
      if (phase)
        machine->KickOff(*parameters, *phase);
      else
        machine->KickOff(*parameters);
    });
  }
  mSigLoadSlotMachine->Dispatch(parent, mSpinTime, mTableID, loaded);
}

}  // namespace PelorinGames::Rummy
