/*
 * Runs the prize machine from kick-off until it hides itself. Init binds it to a table and a spin
 * time, then one of the two KickOff calls stores the prize parameters, turns the prize into reel
 * stops and starts the framework's reels. When they stop, OnSpinComplete schedules OnDoneFlyOUt,
 * which hides the machine. The stored phase links these steps: a resumed run uses it to set the
 * time left and to decide whether the prize still has to fly.
 */
#include "game/screens/tournaments/UiRummySlotMachine.h"

#include <string>

#include "framework/core/VDebug.h"
#include "framework/ui/AudioController.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/GameConstants.h"

namespace PelorinGames::Rummy {

using VantrelGames::Audio::AudioController;
using VantrelGames::Mask;
using VantrelGames::VDebug;

namespace {
void SetShown(const engine::Handle<engine::GameObject>& node, bool shown) {
  if (engine::GameObject* object = node.Get()) object->SetActive(shown);
}
}  // namespace

UiRummySlotMachine::UiRummySlotMachine() {
  // Invoke and CancelInvoke name the operation by this text, so the three spellings must stay the
  // same, odd capitals included.
  RegisterOperation("OnDoneFlyOUt", std::function<void()>([this] { OnDoneFlyOUt(); }));
}

void UiRummySlotMachine::OnCreate() {
  UiSlotMachine::OnCreate();
  canvas = GetComponent<engine::Canvas>();
  Listen(true);
}

void UiRummySlotMachine::OnDestroy() {
  Listen(false);
  UiSlotMachine::OnDestroy();
}

void UiRummySlotMachine::Listen(bool add) {
  if (add == mListening) return;
  mListening = add;
  using namespace Networking;
  mSigBeginNewDeal.Listen(add, SigBeginNewDeal::Listener(this, &UiRummySlotMachine::OnBeginNewDeal));
  mSigBeginNewGame.Listen(add, SigBeginNewGame::Listener(this, &UiRummySlotMachine::OnBeginNewGame));
  mSigShowTossInProgress.Listen(add, SigShowTossInProgress::Listener(this, &UiRummySlotMachine::OnTossInProgress));
  mSigWaitingOnPlayers.Listen(add, SigWaitingOnPlayers::Listener(this, &UiRummySlotMachine::OnWaitingOnPlayers));
  mSigFullGameState.Listen(add, SigFullGameState::Listener(this, &UiRummySlotMachine::OnFullGameState));
}

void UiRummySlotMachine::Init(int64_t tableId, int32_t spinTime) {
  mTableID = tableId;
  _SpinTime = static_cast<float>(spinTime);
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  // Drawn for the active table alone, and not without a session. The canvas handle is filled in
  // OnCreate, so Init has to come after it.
  if (engine::Canvas* own = canvas.Get()) own->SetEnabled(session != nullptr && session->_isActiveTable);
}

std::vector<int32_t> UiRummySlotMachine::GetArrOfIntsToStopSlotMachineAt(int32_t value) {
  if (value < 0 || value > kMaxPrize) {
    VDebug::LogError("Slot machine prize " + std::to_string(value) + " is out of range: shown as 0", Mask::Game);
    // Also keeps a minus sign out of the loop below, where '-' would become reel index -3.
    value = 0;
  }
  std::vector<int32_t> digits;
  const std::string text = std::to_string(value);
  // 250 gives 2, 5, 0 and then two spades (10, 10); 1234567 gives seven digits and no spade.
  for (char digit : text) digits.push_back(digit - '0');
  while (digits.size() < static_cast<size_t>(NUM_OF_SLOTS)) digits.push_back(INDEX_OF_SPADE);
  return digits;
}

void UiRummySlotMachine::Start(const PrizeFlyOutAnimParameters& parameters) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::Spinner_start, mTableID, std::nullopt);
  SetShown(_Cover, false);
  SetShown(_ReelPanel, true);
  mPrizeFlyOutAnimParameters = parameters;
}

void UiRummySlotMachine::KickOff(const PrizeFlyOutAnimParameters& parameters) {
  Start(parameters);
  AudioController::PlaySFX(kSpinSound, false, AudioController::CategorySFX);
  UiSlotMachine::KickOff(GetArrOfIntsToStopSlotMachineAt(mPrizeFlyOutAnimParameters.Prize));
}

void UiRummySlotMachine::KickOff(const PrizeFlyOutAnimParameters& parameters,
                                 const SlotMachinePhaseAndTime& phaseAndSecondsLeft) {
  // Start comes first because it overwrites the stored parameters; the next call then puts the
  // seconds left into that copy.
  Start(parameters);
  SetSlotMachineParametersAsPerTimeLeftAndItsPhase(phaseAndSecondsLeft);
  UiSlotMachine::KickOff(GetArrOfIntsToStopSlotMachineAt(mPrizeFlyOutAnimParameters.Prize));
}

void UiRummySlotMachine::SetSlotMachineParametersAsPerTimeLeftAndItsPhase(const SlotMachinePhaseAndTime& phaseAndSecondsLeft) {
  mSlotMachinePhase = phaseAndSecondsLeft.first;
  switch (phaseAndSecondsLeft.first) {
    case SlotMachinePhase::ShowResultPhase3:
      _SpinTime = 0;
      mPrizeFlyOutAnimParameters.ResultTime = phaseAndSecondsLeft.second;
      break;
    case SlotMachinePhase::PrizeFlyOutPhase2:
      _SpinTime = 0;
      // ResultTime keeps its full value here: 2 seconds of flight left and 5 of result make
      // OnSpinComplete wait 7.
      mPrizeFlyOutAnimParameters.AnimTime = phaseAndSecondsLeft.second;
      break;
    case SlotMachinePhase::SpinnerPhase1:
      _SpinTime = static_cast<float>(phaseAndSecondsLeft.second);
      break;
    case SlotMachinePhase::None:
      break;
  }
}

void UiRummySlotMachine::OnSpinComplete() {
  UiSlotMachine::OnSpinComplete();
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::Spinner_end, mTableID, std::nullopt);
  if (AudioController::IsPlayingSound(kSpinSound)) AudioController::Stop(std::string(kSpinSound));
  if (!AudioController::IsPlayingSound(kPrizeSound)) AudioController::PlaySFX(kPrizeSound, false, AudioController::CategorySFX);
  SetShown(mParticleSystemObject, true);
  // None stands for the full run, whose KickOff sets no phase. A run resumed after the spin must
  // not launch the prize a second time.
  const bool freshSpin =
      mSlotMachinePhase == SlotMachinePhase::None || mSlotMachinePhase == SlotMachinePhase::SpinnerPhase1;
  if (freshSpin && mSigPlayPrizeFlyOutAnim) mSigPlayPrizeFlyOutAnim->Dispatch(mPrizeFlyOutAnimParameters, mTableID);
  // A run resumed in the result phase leaves out the flight, which is already over: 3 seconds left
  // means a wait of 3.
  const int32_t delay = mSlotMachinePhase == SlotMachinePhase::ShowResultPhase3
                            ? mPrizeFlyOutAnimParameters.ResultTime
                            : mPrizeFlyOutAnimParameters.ResultTime + mPrizeFlyOutAnimParameters.AnimTime;
  Invoke("OnDoneFlyOUt", static_cast<double>(std::max(delay, 0)));
}

void UiRummySlotMachine::Hide() {
  // Drops the pending call, so a machine closed early by a signal isn't hidden again later.
  CancelInvoke("OnDoneFlyOUt");
  UiSlotMachine::Hide();
}

void UiRummySlotMachine::OnFullGameState(const SM_FULL_GAME_STATE& record) {
  if (record.gameState.value_or("") == GameState::GAME_END_RESULT_SCREEN) return;
  HideFor(record.tableID);
}

void UiRummySlotMachine::HideFor(int64_t tableId) {
  // 0 is the id held before Init, so a record with id 0 can't hide a machine not yet bound to a
  // table.
  if (tableId != 0 && tableId == mTableID) Hide();
}

}  // namespace PelorinGames::Rummy
