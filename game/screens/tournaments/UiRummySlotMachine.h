#pragma once
// The sit-and-go prize machine: the framework's reel machine with the prize's digits on its reels
// (one reel per digit, spades filling up to five), a cover while idle, the spin sound, the win
// effect when the reels stop, the fly-out of the prize to the top bar (a fresh run or a resumed
// spin), and hiding after the fly-out and the result. It hides early on its table's new deal, new
// game, toss in progress, wait for players, and a full state other than the result screen. Each
// load makes a new machine; a hidden one is not used again. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/SlotMachine.h"
#include "game/core/PrizeFlyOutAnimParameters.h"
#include "game/screens/tournaments/SlotMachinePhase.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiRummySlotMachine : public VantrelGames::SlotMachine::UiSlotMachine {
public:
  static constexpr int32_t NUM_OF_SLOTS = 5;
  static constexpr int32_t INDEX_OF_SPADE = 10;
  // The largest prize the reels show; a larger or negative one is shown as 0 (so at most 7 reels).
  static constexpr int32_t kMaxPrize = 9999999;
  static constexpr const char* kSpinSound = "slot_running";
  static constexpr const char* kPrizeSound = "slot_final_prize";

  engine::Handle<engine::GameObject> _Cover;
  engine::Handle<engine::GameObject> mParticleSystemObject;
  // The reels' panel, shown once the machine is kicked off.
  engine::Handle<engine::GameObject> _ReelPanel;
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewDeal> mSigBeginNewDeal{this};
  VantrelGames::IOC::InjectSignal<SigPlayPrizeFlyOutAnim> mSigPlayPrizeFlyOutAnim{this};
  VantrelGames::IOC::InjectSignal<Networking::SigShowTossInProgress> mSigShowTossInProgress{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFullGameState> mSigFullGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewGame> mSigBeginNewGame{this};
  VantrelGames::IOC::InjectSignal<Networking::SigWaitingOnPlayers> mSigWaitingOnPlayers{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

  UiRummySlotMachine();

  void Init(int64_t tableId, int32_t spinTime);
  // A full run from the spinner.
  void KickOff(const PrizeFlyOutAnimParameters& parameters);
  // A run resumed in the phase with its seconds left.
  void KickOff(const PrizeFlyOutAnimParameters& parameters, const SlotMachinePhaseAndTime& phaseAndSecondsLeft);
  void SetSlotMachineParametersAsPerTimeLeftAndItsPhase(const SlotMachinePhaseAndTime& phaseAndSecondsLeft);
  // The prize's decimal digits, most significant first, then spades up to five entries.
  static std::vector<int32_t> GetArrOfIntsToStopSlotMachineAt(int32_t value);

  void OnSpinComplete() override;
  void OnDoneFlyOUt() { Hide(); }
  void Hide() override;

  int64_t TableId() const { return mTableID; }
  SlotMachinePhase Phase() const { return mSlotMachinePhase; }
  const PrizeFlyOutAnimParameters& Parameters() const { return mPrizeFlyOutAnimParameters; }

  void OnCreate() override;
  void OnDestroy() override;

private:
  void Listen(bool add);
  void Start(const PrizeFlyOutAnimParameters& parameters);
  void OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) { HideFor(record.tableID); }
  void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) { HideFor(record.tableID); }
  void OnTossInProgress(const SM_SHOW_TOSS_IN_PROGRESS& record) { HideFor(record.tableID); }
  void OnWaitingOnPlayers(int64_t tableId) { HideFor(tableId); }
  void OnFullGameState(const SM_FULL_GAME_STATE& record);
  void HideFor(int64_t tableId);

  int64_t mTableID = 0;
  PrizeFlyOutAnimParameters mPrizeFlyOutAnimParameters;
  SlotMachinePhase mSlotMachinePhase = SlotMachinePhase::None;
  engine::Handle<engine::Canvas> canvas;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
