/*
 * Plays tutorial steps one at a time, driven by signals. OnPlayStep looks up the step and hands
 * its index to the timer, ExecuteStep shows it, OnUpdate counts its hold time down, and
 * CompleteStep hides it and reports it. These methods share mCurrentStepData, mUpdating and
 * mTimer, while mState remembers completed steps so that they are refused later. Init gives the
 * tour its table, which decides whose taps count.
 */
#include "game/screens/tutorial/UiFTUE.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "framework/core/VDebug.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;

namespace {

void Apply(const std::vector<VantrelGames::GameObjectData>& objects) {
  for (const VantrelGames::GameObjectData& data : objects) data.Apply();
}

}  // namespace

void UiFTUE::OnCreate() {
  UiBase::OnCreate();
  mState.clear();
  VDebug::Log("FTUE object created", Mask::Tutorials);
}

void UiFTUE::OnStart() {
  UiBase::OnStart();
  // The flag keeps the listeners from being added twice and tells OnDestroy whether there are any
  // to remove.
  if (!mListening) {
    mListening = true;
    if (mSigSkipFTUEStep) mSigSkipFTUEStep->AddListener(SigSkipFTUEStep::Listener(this, &UiFTUE::OnSkipFTUEStep));
    if (mSigPlayStep) mSigPlayStep->AddListener(SigPlayStep::Listener(this, &UiFTUE::OnPlayStep));
    if (mSigStopStep) mSigStopStep->AddListener(SigStopStep::Listener(this, &UiFTUE::StopStep));
    if (mSigHangleUiOnDisconnectOrConnect)
      mSigHangleUiOnDisconnectOrConnect->AddListener(
          SigHangleUiOnDisconnectOrConnect::Listener(this, &UiFTUE::OnDisconnectOrConnect));
    if (mSigOpenLobby) mSigOpenLobby->AddListener(SigOpenLobby::Listener(this, &UiFTUE::OnSendToLobby));
  }
  // Nothing plays until a step is asked for, so the mask is hidden whatever state the template
  // left it in.
  mUpdating = false;
  SetMaskShown(false);
}

void UiFTUE::OnDestroy() {
  if (mListening) {
    mListening = false;
    // Each removal builds a listener from the same object and method as the one added in OnStart;
    // the two lists must be kept in step.
    if (mSigSkipFTUEStep) mSigSkipFTUEStep->RemoveListener(SigSkipFTUEStep::Listener(this, &UiFTUE::OnSkipFTUEStep));
    if (mSigPlayStep) mSigPlayStep->RemoveListener(SigPlayStep::Listener(this, &UiFTUE::OnPlayStep));
    if (mSigStopStep) mSigStopStep->RemoveListener(SigStopStep::Listener(this, &UiFTUE::StopStep));
    if (mSigHangleUiOnDisconnectOrConnect)
      mSigHangleUiOnDisconnectOrConnect->RemoveListener(
          SigHangleUiOnDisconnectOrConnect::Listener(this, &UiFTUE::OnDisconnectOrConnect));
    if (mSigOpenLobby) mSigOpenLobby->RemoveListener(SigOpenLobby::Listener(this, &UiFTUE::OnSendToLobby));
  }
  UiBase::OnDestroy();
}

void UiFTUE::Init(int64_t tableId) {
  mTableId = tableId;
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  // Without a session or a parent transform the tour stays where it was created.
  if (session != nullptr && session->_parentTransform) gameObject()->SetParent(session->_parentTransform.Get());
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
    // Under the table it stays a layer of its own, above the table's cards.
    canvas->SetOverrideSorting(true);
    // An unknown table also switches the canvas off.
    canvas->SetEnabled(session != nullptr && session->_isActiveTable);
  }
}

const FTUEStepData* UiFTUE::CurrentStep() const {
  // The sign is tested before the cast, as -1 would turn into a huge index. Callers get null
  // before the first step.
  return mCurrentStepData >= 0 && size_t(mCurrentStepData) < _Steps.size() ? &_Steps[size_t(mCurrentStepData)] : nullptr;
}

void UiFTUE::OnPlayStep(FTUEStep step, Node /*target*/) {
  // Handled before the lookup, so End needs no entry in the template.
  if (step == FTUEStep::End) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  // A step enters this list only on completion, so one that was skipped can be asked for again.
  if (std::find(mState.begin(), mState.end(), step) != mState.end()) {
    VDebug::Log(fmt::format("FTUE step already complete {0}, skipping", int32_t(step)), Mask::Tutorials);
    return;
  }
  // With two entries of the same kind the first one is played.
  const auto entry = std::find_if(_Steps.begin(), _Steps.end(), [step](const FTUEStepData& s) { return s._StepType == step; });
  if (entry == _Steps.end()) {
    VDebug::LogException(fmt::format("Could not find FTUE step: {0}", int32_t(step)), Priority::High);
    return;
  }
  const int32_t index = int32_t(entry - _Steps.begin());
  if (!mSigTimerRegister) {
    ExecuteStep(index);
    return;
  }
  // The handler keeps the index, not the entry, and ExecuteStep looks the entry up again after the
  // delay. The step's skip flag is therefore read when the delay has passed, and a skip signal
  // that arrives during the wait still counts.
  mSigTimerRegister->Dispatch(
      VantrelGames::Timer::TimerHandler::Bind(this, [this, index](float) { ExecuteStep(index); }, "UiFTUE::ExecuteStep"),
      entry->_Delay, true, 0);
}

void UiFTUE::ExecuteStep(int32_t index) {
  try {
    // Clears up after the previous step, which may have been replaced while it was still showing.
    // After a normal completion the same exit switches are applied a second time.
    if (const FTUEStepData* current = CurrentStep(); current != nullptr && !current->_OnExitObjects.empty()) {
      SetMaskShown(false);
      Apply(current->_OnExitObjects);
    }
    mCurrentStepData = index;
    // The checked access throws on a bad index, and the handler below logs that with the tour's
    // state.
    const FTUEStepData& step = _Steps.at(size_t(index));
    // A skipped step is reported without its enter objects, mask or hold time being used.
    if (step._Skip) {
      VDebug::Log(fmt::format("Skipping step {0} since it is marked to skip", int32_t(step._StepType)), Mask::Tutorials);
      if (mSigFTUEStepSkipped) mSigFTUEStepSkipped->Dispatch(step._StepType);
      return;
    }
    Apply(step._OnEnterObjects);
    VDebug::Log(fmt::format("Playing FTUE step {0}", int32_t(step._StepType)), Mask::Tutorials);
    mUpdating = true;
    SetMaskShown(step._ShowMask);
    mTimer = step._HoldTime;
  } catch (const std::exception& e) {
    VDebug::LogException(std::string(e.what()) + ", Object state: " + StateText(), Priority::High);
  }
}

void UiFTUE::OnUpdate() {
  UiBase::OnUpdate();
  if (!mUpdating) return;
  // With a hold time of 3 s and frames of 0.5 s, the sixth update brings the timer to 0 and
  // completes the step; a tap ends it sooner.
  mTimer -= engine::Time::deltaTime();
  // One tap is seen by the whole game, so it counts only while the tour's own table is in front.
  const bool tapped = engine::Input::GetMouseButtonDown(0) && IsOwnTableActive();
  if (mTimer > 0 && !tapped) return;
  const FTUEStepData* step = CurrentStep();
  // The tap that ends the drop step must not also press the drop button under it.
  if (tapped && step != nullptr && step->_StepType == FTUEStep::Drop) engine::Input::Reset();
  CompleteStep();
}

void UiFTUE::CompleteStep() {
  const FTUEStepData* step = CurrentStep();
  if (step == nullptr) return;
  const FTUEStep kind = step->_StepType;
  VDebug::Log(fmt::format("FTUE step complete {0}", int32_t(kind)), Mask::Tutorials);
  // The step is recorded and mUpdating cleared before the signal goes out: a listener may ask for
  // the next step at once, and clearing the flag afterwards would stop that step's countdown.
  mState.push_back(kind);
  SetMaskShown(false);
  Apply(step->_OnExitObjects);
  mUpdating = false;
  if (mSigFTUEStepComplete) mSigFTUEStepComplete->Dispatch(kind);
}

void UiFTUE::OnSkipFTUEStep(FTUEStep step) {
  for (FTUEStepData& entry : _Steps)
    if (entry._StepType == step) {
      // Only marks the entry. A step already showing runs on, and the mark lasts as long as this
      // tour.
      entry._Skip = true;
      return;
    }
}

void UiFTUE::StopStep(FTUEStep step) {
  const FTUEStepData* current = CurrentStep();
  // Stopping counts as completing: the step is recorded and reported complete. A step still
  // waiting out its delay is not current yet and is not affected.
  if (mUpdating && current != nullptr && current->_StepType == step) CompleteStep();
}

void UiFTUE::OnDisconnectOrConnect(int64_t /*tableId*/, bool /*connected*/) { engine::Engine::Current().Destroy(gameObject()); }

void UiFTUE::OnSendToLobby(int64_t /*tableId*/) { engine::Engine::Current().Destroy(gameObject()); }

void UiFTUE::SetMaskShown(bool shown) {
  if (engine::GameObject* mask = _Mask.Get()) mask->SetActive(shown);
}

bool UiFTUE::IsOwnTableActive() const {
  // The session is looked up on each call, so the answer follows the player from table to table.
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
  return session != nullptr && session->_isActiveTable;
}

std::string UiFTUE::StateText() const {
  std::string done;
  // Steps 1 and 3 completed give "1,3"; the comma is put in only once there is text before it.
  for (FTUEStep step : mState) done += (done.empty() ? "" : ",") + std::to_string(int32_t(step));
  return fmt::format("mTableID={0} mTimer={1} mCurrentStepData={2} mState=[{3}] steps={4}", mTableId, mTimer,
                     mCurrentStepData, done, _Steps.size());
}

}  // namespace PelorinGames::Rummy
