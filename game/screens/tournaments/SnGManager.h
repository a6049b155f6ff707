#pragma once
// The sit-and-go manager of a deals table: from the table's timers configuration (spin, prize
// fly-out, result and toss delay), each new game's prize and a late arrival's time left before the
// toss, it asks for prize slot machines (SigLoadSlotMachine) and kicks them off, a full run for a
// new game or a run resumed in the phase the time left falls into. Without a configuration for the
// table it computes no phase: a new game loads a machine that stays idle and a toss in progress is
// ignored. The table screen calls Init for a sit-and-go table only; before it the manager has table
// id 0 and matches no message. Main thread only.
#include <cstdint>
#include <optional>

#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Injectable.h"
#include "game/core/HostRecords.h"
#include "game/core/PrizeFlyOutAnimParameters.h"
#include "game/protocol/records/TournamentRecords.h"
#include "game/screens/tournaments/SlotMachinePhase.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/table/screen/SnGManagerView.h"

namespace PelorinGames::Rummy {

class SnGManager : public SnGManagerView {
public:
  VantrelGames::IOC::InjectSignal<Networking::SigGameStart> mSigGameStart{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewGame> mSigBeginNewGame{this};
  VantrelGames::IOC::InjectSignal<SigLoadSlotMachine> mSigLoadSlotMachine{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSnGTimersConfig> mSigSnGTimersConfig{this};
  VantrelGames::IOC::InjectSignal<Networking::SigShowTossInProgress> mSigShowTossInProgress{this};
  VantrelGames::IOC::InjectSignal<Networking::SigViewResultsTimeRemaining> mSigViewResultsTimeRemaining{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFullGameState> mSigFullGameState{this};

  void Init(int64_t tableId, GameVariant gameVariant) override;

  // The phase that `timeLeftMs` before the toss falls into, with its whole seconds left; None
  // without a configuration.
  SlotMachinePhaseAndTime GetSlotMachinePhase(int64_t timeLeftMs) const;
  static SlotMachinePhaseAndTime GetSlotMachinePhase(const SM_SPIN_AND_GO_TIMERS_CONFIG& config, int64_t timeLeftMs);

  int64_t TableId() const { return mTableID; }
  GameVariant Variant() const { return mGameVariant; }
  int32_t Prize() const { return mPrize; }
  int32_t SpinTime() const { return mSpinTime; }

  void OnCreate() override;
  void OnDestroy() override;

private:
  void Listen(bool add);
  bool IsSnGTable(int64_t tableId) const { return tableId != 0 && tableId == mTableID && mGameVariant == GameVariant::Deal_SnG; }
  void CacheSnGTimerConfig(const SM_SPIN_AND_GO_TIMERS_CONFIG& record);
  void OnGameStart(const SM_GAME_START& record);
  void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record);
  void OnTossInProgressPktReceived(const SM_SHOW_TOSS_IN_PROGRESS& record);
  void StartNextGameCountdown(const SM_VIEW_RESULTS_TIME_REMAINING& record);
  void OnFullGameStatePktReceived(const SM_FULL_GAME_STATE& record);
  // The fly-out parameters of the current prize; none without a configuration.
  std::optional<PrizeFlyOutAnimParameters> Parameters() const;
  // Asks for a machine under this node's parent; with parameters it is kicked off once loaded (resumed in
  // `phase` when given), without them it stays idle.
  void LoadSlotMachine(std::optional<PrizeFlyOutAnimParameters> parameters, std::optional<SlotMachinePhaseAndTime> phase);

  int64_t mTableID = 0;
  GameVariant mGameVariant = GameVariant::None;
  std::optional<SM_SPIN_AND_GO_TIMERS_CONFIG> mSM_SPIN_AND_GO_TIMERS_CONFIG;
  int32_t mPrize = 0;
  int32_t mSpinTime = 0;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
