#pragma once
// The tutorial player: one screen for the whole run ("PfUiTutorialManager", made when the framework
// has started and kept across scene loads) that plays a tutorial's steps over the live screens. It
// dims the screen, frames a hole over the step's target widget (the frame takes the touches, the
// hole lets them through to the target), shows a localised bubble, an arrow and a tapping hand,
// lifts chosen objects above the dim layer and switches widgets interactive or not. A step moves on
// when its target is clicked, its hold time runs out, its dialog is answered, its content has
// loaded, its video has ended, or someone dispatches SigGoToNextStep.
//
// Tutorials are the settings assets "<name>.json" of the "tutorials" bundle, which must be loaded
// (the player's own template comes from it, so it is). Everything else talks to the player through
// the tutorial signals of the framework's bindings. A request to play while a tutorial runs is
// dropped; a PlayTutorial step queues its tutorial instead. Step delays run on the framework's
// interval timer. Targets are held as handles: a target destroyed during its step is simply gone.
// Missing nodes, widgets, templates and tutorials are logged and the player goes on. Main thread
// only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/TutorialData.h"
#include "framework/ui/TutorialModel.h"
#include "framework/ui/UiBase.h"

namespace VantrelGames::Tutorials {

class TutorialManager : public UiBase {
public:
  engine::Handle<engine::GameObject> _MaskedUI;  // the full-screen dim layer
  engine::Handle<UiItem> _SquareClickableArea;
  engine::Handle<UiItem> _CircularClickableArea;
  engine::Handle<UiItem> _MaskedSquareClickableArea;
  engine::Handle<UiItem> _ArrowLeftRight;
  engine::Handle<UiItem> _ArrowUpDown;
  engine::Handle<UiItem> _Message;  // its first two children are the bubble's two pointers
  engine::Handle<UiItem> _SkipBtn;
  engine::Handle<engine::Animator> _HandAnimation;
  engine::Color _DefaultMaskColor{0, 0, 0, 0.75f};
  engine::Handle<engine::Canvas> _TopCanvas;
  std::string _PointAnimName = "Point";
  std::string _BundleName = "tutorials/";

  TutorialManager();

  // Engine hooks: the first frame shows the player and initialises it; each frame counts a
  // highlight's hold time; after the frame's updates a following hole tracks its target.
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  virtual void Initialize();
  virtual void DeInitialize();

  void PlayTutorial(const std::string& name, bool force);
  void PlayStep();
  void SetStep(int32_t index);
  void OnPauseTutorial(bool pause);
  void StopTutorials();
  void OnSkip();
  // The hand animation's event: SigOnHandTap with the current step's name.
  void OnAnimEvent(const std::string& id);
  // For Video steps: whatever plays the video calls this when it ends.
  void OnVideoEnd(const std::string& clipName, bool success);

  const std::shared_ptr<TutorialData>& CurrentTutorial() const { return mCurrentTutorial; }
  int32_t CurrentStepIndex() const { return mCurrentStep; }
  UiItem* TargetItem() const { return mTargetItem.Get(); }
  const std::vector<std::string>& Queue() const { return mQueue; }
  bool IsPaused() const { return mPaused; }

private:
  const TutorialStep* pStep() const;
  UiItem* ClickableArea() const;
  UiItem* AreaFor(ClickAreaType type) const;
  engine::Vector3 TargetPosition() const;
  std::string TutorialName() const;
  std::string StepName() const;

  bool PlayNextStep();
  void ExecuteStep();
  void OnStepDelayDone(float elapsed);
  void CancelPendingStep();
  void ShowTarget();
  void OpenDialog();
  void Highlight(bool on);
  void ApplyInteractiveState(const std::vector<InteractiveState>& states, bool stepKnown);
  void ApplyObjectStates(const std::vector<GameObjectData>& objects);
  void ExitStep();
  void DoExitStep();
  void OnTutorialEnd(bool skipped);
  void OnClick(UiItem* item);
  void ListenToTarget(bool listen);
  void OnShowMask(bool show);
  void OnDestroyTutorials();
  void OnAssetLoaded(engine::GameObject* loaded);
  void SetUpdating(bool on) { mUpdating = on; }
  // Switches one of the player's parts now, dropping a switch of it left for the frame's end.
  void Switch(engine::GameObject* node, bool active);
  // Leaves the switch for the end of the frame (after every update): a later switch in the same
  // frame decides.
  void SwitchAtFrameEnd(engine::GameObject* node, bool active);
  void ApplyDeferredSwitches();

  IOC::InjectSignal<SigPlayTutorial> mSigPlayTutorial{this};
  IOC::InjectSignal<SigStopTutorial> mSigStopTutorial{this};
  IOC::InjectSignal<SigPauseTutorial> mSigPauseTutorial{this};
  IOC::InjectSignal<SigSetTutorialStep> mSigSetTutorialStep{this};
  IOC::InjectSignal<SigGoToNextStep> mSigGoToNextStep{this};
  IOC::InjectSignal<SigShowMask> mSigShowMask{this};
  IOC::InjectSignal<SigDestroyTutorials> mSigDestroyTutorials{this};
  IOC::InjectSignal<SigTutorialStarted> mSigTutorialStarted{this};
  IOC::InjectSignal<SigTutorialComplete> mSigTutorialComplete{this};
  IOC::InjectSignal<SigOnTutorialStep> mSigOnTutorialStep{this};
  IOC::InjectSignal<SigOnTutorialStepSetupDone> mSigOnTutorialStepSetupDone{this};
  IOC::InjectSignal<SigOnHandTap> mSigOnHandTap{this};
  IOC::InjectSignal<SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  IOC::InjectSignal<Timer::SigTimerRegister> mSigTimerRegister{this};
  IOC::InjectSignal<Timer::SigTimerUnregister> mSigTimerUnregister{this};
  IOC::InjectModel<TutorialModel> mTutorialModel{this};

  std::shared_ptr<TutorialData> mCurrentTutorial;
  engine::Handle<UiItem> mTargetItem;
  // The widget whose click this player listens to, so that it is taken off exactly once.
  engine::Handle<UiItem> mListenedItem;
  int32_t mCurrentStep = -1;
  float mElapsedTime = 0;
  bool mPaused = false;
  bool mSkipExitEvent = false;
  // The pause came from a step's _PauseTutorial (the resume then runs the step after it).
  bool mPausedByStep = false;
  bool mUpdating = false;
  bool mInitialized = false;
  std::vector<std::string> mQueue;
  // The parts a step's exit switches at the end of the frame, and how.
  std::vector<std::pair<engine::Handle<engine::GameObject>, bool>> mDeferredSwitches;
  // The nodes a Highlight step lifted above the dim layer.
  std::vector<engine::Handle<engine::GameObject>> mHighlighted;
};

// On the hand's node: hands the hand animation's events to the player above it.
class TutorialHandEvents : public BaseBehaviour {
public:
  engine::Handle<TutorialManager> _Manager;
  void OnCreate() override;
};

}  // namespace VantrelGames::Tutorials
