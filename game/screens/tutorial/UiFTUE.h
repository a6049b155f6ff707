#pragma once
// The first-time tutorial at the table: a step player over a darkening mask. The table screens name
// the step to play (SigPlayStep), to skip (SigSkipFTUEStep) or to stop (SigStopStep); the player
// finds the step's entry in its template list, waits the entry's delay, then either reports it
// skipped (SigFTUEStepSkipped) or shows it until its hold time runs out or the player taps on the
// tour's own table, and reports it complete (SigFTUEStepComplete). A completed step is never played
// again by the same tour; a skipped one may be reported skipped again.
//
// One tour serves every table: the signals carry no table id. End, a disconnection or reconnection
// of any table and a return to the lobby destroy it. A step kind without an entry is logged and
// ignored. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/screens/tutorial/FTUEStepData.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiFTUE : public VantrelGames::UiBase {
public:
  static constexpr const char* kObjectName = "PfUiFTUE";

  // Set in the template.
  engine::Handle<engine::GameObject> _Mask;
  std::vector<FTUEStepData> _Steps;

  // Hold time left of the playing step, seconds.
  float mTimer = 0;
  // Index in _Steps of the step being played or last played; -1 before the first.
  int32_t mCurrentStepData = -1;
  // The steps this tour has completed, in order.
  std::vector<FTUEStep> mState;

  VantrelGames::IOC::InjectSignal<VantrelGames::Timer::SigTimerRegister> mSigTimerRegister{this};
  VantrelGames::IOC::InjectSignal<SigSkipFTUEStep> mSigSkipFTUEStep{this};
  VantrelGames::IOC::InjectSignal<SigPlayStep> mSigPlayStep{this};
  VantrelGames::IOC::InjectSignal<SigStopStep> mSigStopStep{this};
  VantrelGames::IOC::InjectSignal<SigFTUEStepComplete> mSigFTUEStepComplete{this};
  VantrelGames::IOC::InjectSignal<SigFTUEStepSkipped> mSigFTUEStepSkipped{this};
  VantrelGames::IOC::InjectSignal<SigHangleUiOnDisconnectOrConnect> mSigHangleUiOnDisconnectOrConnect{this};
  VantrelGames::IOC::InjectSignal<SigOpenLobby> mSigOpenLobby{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

  int64_t mTableID() const { return mTableId; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Places the tour on the table: under its parent transform, drawn only while it is in front.
  void Init(int64_t tableId);
  void OnPlayStep(FTUEStep step, Node target);
  void OnSkipFTUEStep(FTUEStep step);
  void StopStep(FTUEStep step);
  void OnDisconnectOrConnect(int64_t tableId, bool connected);
  void OnSendToLobby(int64_t tableId);

  // A step's per-frame countdown is running.
  bool IsPlaying() const { return mUpdating; }
  const FTUEStepData* CurrentStep() const;

private:
  void ExecuteStep(int32_t index);
  void CompleteStep();
  void SetMaskShown(bool shown);
  bool IsOwnTableActive() const;
  std::string StateText() const;

  int64_t mTableId = 0;
  bool mUpdating = false;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
