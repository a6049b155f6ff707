/*
 * Plays tutorials one at a time over the live scene, moved on by signals, clicks, dialog answers
 * and elapsed time. PlayTutorial loads the data and sets the index to -1; PlayStep then leaves the
 * current step, walks past steps marked to skip and hands the next one to the timer, whose
 * callback reaches ExecuteStep to set it up. Running out of steps, skipping and stopping lead to
 * OnTutorialEnd, which clears the running state and starts the next queued tutorial. A signal or
 * callback may advance the tutorial in the middle of a method, so the order of state changes
 * matters throughout.
 */
#include "framework/ui/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/content/ContentObject.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/VDebug.h"
#include "framework/services/Utilities.h"
#include "framework/ui/RectTransformExtensions.h"
#include "framework/ui/TutorialModel.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames::Tutorials {
namespace {

constexpr Mask kLog = Mask::Tutorials;

void Log(std::string_view line) { VDebug::Log(line, kLog); }
// The line is put together only when the tutorial log is open: steps log as they run.
template <class... Parts>
void LogParts(const Parts&... parts) {
  if (!VDebug::CanLog(kLog, Priority::Low)) return;
  std::string line;
  (line.append(std::string_view(parts)), ...);
  VDebug::Log(line, kLog);
}
void Error(const std::string& line) { VDebug::LogError(line, kLog, Priority::High); }

// Tutorial data names scene nodes: only active ones count, as a player could see them.
engine::GameObject* FindActive(const std::string& path) {
  if (path.empty()) return nullptr;
  engine::GameObject* node = engine::GameObject::FindByPath(path);
  return node && node->activeInHierarchy() ? node : nullptr;
}

// The round hole: a picture opaque outside the inscribed circle and clear inside, tinted with the
// dim colour. It only shows; the frame around the hole takes the touches.
void AddCircleRing(UiItem* hole, engine::Color tint) {
  // The "Ring" child doubles as the mark that the picture is built, so a second call for the same
  // hole adds nothing.
  if (!hole || hole->gameObject()->FindChild("Ring")) return;
  constexpr int kSize = 128;
  auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
  std::vector<engine::Color32> pixels(size_t(kSize) * kSize);
  // Distances run between pixel centres, so the middle of 128 pixels is 63.5. The pixel at (0, 63)
  // lies about 63.5 away, giving 63.5 - 64 + 1 = 0.5 and half opacity; a corner at about 89.8
  // clamps to 1, and the middle to 0.
  const float centre = (kSize - 1) / 2.0f, radius = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = float(x) - centre, dy = float(y) - centre;
      // One pixel of soft edge keeps the circle smooth.
      const float outside = std::clamp(std::sqrt(dx * dx + dy * dy) - radius + 1.0f, 0.0f, 1.0f);
      pixels[size_t(y) * kSize + size_t(x)] = {255, 255, 255, uint8_t(outside * 255)};
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  engine::GameObject* ring = engine::GameObject::Create("Ring", hole->gameObject());
  auto* rect = ring->AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with no extra size stretch the ring over its parent, so it follows
  // the width and height that ShowTarget gives the hole.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  auto* image = ring->AddComponent<engine::RawImage>();
  image->SetTexture(texture);
  image->SetColor(tint);
  image->SetRaycastTarget(false);
}

// Null in gives null out, so a part that is not assigned can go straight through to Switch, which
// ignores it.
engine::GameObject* NodeOf(const engine::Component* part) { return part ? part->gameObject() : nullptr; }

}  // namespace

TutorialManager::TutorialManager() {
  // Operations are found by these names; the clip built in Initialize uses "OnAnimEvent" for its
  // tap event, so the two spellings must stay equal.
  RegisterOperation("OnSkip", [this] { OnSkip(); });
  RegisterOperation("OnAnimEvent", [this](const std::string& id) { OnAnimEvent(id); });
}

// ---- The player's own parts ----

void TutorialManager::Switch(engine::GameObject* node, bool active) {
  if (!node) return;
  // A switch made now overrides one still waiting for the same node. Its handle is emptied rather
  // than erased, and ApplyDeferredSwitches passes over it; otherwise a part that the next step has
  // just shown would go dark at the end of the frame.
  for (auto& [deferred, wanted] : mDeferredSwitches)
    if (deferred.Get() == node) deferred = engine::Handle<engine::GameObject>();
  node->SetActive(active);
}

// Holds one entry per node, and the latest wish wins. A later Switch on the node cancels the
// entry.
void TutorialManager::SwitchAtFrameEnd(engine::GameObject* node, bool active) {
  if (!node) return;
  for (auto& [deferred, wanted] : mDeferredSwitches)
    if (deferred.Get() == node) {
      wanted = active;
      return;
    }
  mDeferredSwitches.emplace_back(node, active);
}

// Handles are resolved here, not when the switch was queued, so entries that no longer lead to a
// node are passed over.
void TutorialManager::ApplyDeferredSwitches() {
  for (auto& [deferred, wanted] : mDeferredSwitches)
    if (engine::GameObject* node = deferred.Get()) node->SetActive(wanted);
  mDeferredSwitches.clear();
}

// ---- Life ----

void TutorialManager::OnStart() {
  Show();
  Initialize();
  SetUpdating(false);
}

void TutorialManager::Initialize() {
  // A second run would add the signal listeners twice, and one signal would then advance two
  // steps.
  if (mInitialized) return;
  mInitialized = true;
  if (engine::GameObject* dim = _MaskedUI.Get()) dim->SetActive(false);
  for (UiItem* item : {_SquareClickableArea.Get(), _CircularClickableArea.Get(), _MaskedSquareClickableArea.Get(),
                       _ArrowLeftRight.Get(), _ArrowUpDown.Get(), _Message.Get()})
    Switch(NodeOf(item), false);
  // The bubble, the arrows and the hand only show: touches pass them to the target below.
  for (engine::Component* shown : {static_cast<engine::Component*>(_Message.Get()), static_cast<engine::Component*>(_ArrowLeftRight.Get()),
                                   static_cast<engine::Component*>(_ArrowUpDown.Get()), static_cast<engine::Component*>(_HandAnimation.Get())})
    if (shown)
      for (engine::Graphic* graphic : shown->gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
  if (engine::Animator* hand = _HandAnimation.Get()) {
    // The hand taps once a second; each tap is the event the player reports.
    if (!hand->stateMachine()) {
      auto tap = std::make_shared<engine::AnimationClip>();
      tap->name = "Tap";
      tap->length = 1.0f;
      tap->loop = true;
      // The event sits halfway through the one-second loop. TutorialHandEvents registers the same
      // operation name and forwards it to the manager.
      tap->events.push_back({0.5f, "OnAnimEvent", "tap"});
      auto machine = std::make_shared<engine::AnimatorStateMachine>();
      machine->states.push_back({"Tap", tap, 1.0f});
      hand->SetStateMachine(machine);
    }
    // Hidden after the state machine is in place; ShowTarget switches the hand on for steps that
    // ask for it.
    hand->gameObject()->SetActive(false);
  }
  AddCircleRing(_CircularClickableArea.Get(), _DefaultMaskColor);
  Switch(NodeOf(_SkipBtn.Get()), false);
  // The skip button shares OnClick with the step targets; OnClick tells them apart by comparing
  // the widget it is given.
  if (UiItem* skip = _SkipBtn.Get()) skip->_OnClick.Add({this, &TutorialManager::OnClick, "TutorialManager::OnSkipClick"});
  // DeInitialize takes these listeners off with the same object, method and label, so a listener
  // added here needs its matching line there.
  if (mSigPlayTutorial) mSigPlayTutorial->AddListener({this, &TutorialManager::PlayTutorial, "PlayTutorial"});
  if (mSigStopTutorial) mSigStopTutorial->AddListener({this, &TutorialManager::StopTutorials, "StopTutorials"});
  if (mSigPauseTutorial) mSigPauseTutorial->AddListener({this, &TutorialManager::OnPauseTutorial, "OnPauseTutorial"});
  if (mSigSetTutorialStep) mSigSetTutorialStep->AddListener({this, &TutorialManager::SetStep, "SetStep"});
  if (mSigGoToNextStep) mSigGoToNextStep->AddListener({this, &TutorialManager::PlayStep, "PlayStep"});
  if (mSigShowMask) mSigShowMask->AddListener({this, &TutorialManager::OnShowMask, "OnShowMask"});
  if (mSigDestroyTutorials)
    mSigDestroyTutorials->AddListener({this, &TutorialManager::OnDestroyTutorials, "OnDestroyTutorials"});
  Log("TutorialManager Initilaized");
}

void TutorialManager::DeInitialize() {
  if (!mInitialized) return;
  mInitialized = false;
  if (mSigPlayTutorial) mSigPlayTutorial->RemoveListener({this, &TutorialManager::PlayTutorial, "PlayTutorial"});
  if (mSigStopTutorial) mSigStopTutorial->RemoveListener({this, &TutorialManager::StopTutorials, "StopTutorials"});
  if (mSigPauseTutorial) mSigPauseTutorial->RemoveListener({this, &TutorialManager::OnPauseTutorial, "OnPauseTutorial"});
  if (mSigSetTutorialStep) mSigSetTutorialStep->RemoveListener({this, &TutorialManager::SetStep, "SetStep"});
  if (mSigGoToNextStep) mSigGoToNextStep->RemoveListener({this, &TutorialManager::PlayStep, "PlayStep"});
  if (mSigShowMask) mSigShowMask->RemoveListener({this, &TutorialManager::OnShowMask, "OnShowMask"});
  if (mSigDestroyTutorials)
    mSigDestroyTutorials->RemoveListener({this, &TutorialManager::OnDestroyTutorials, "OnDestroyTutorials"});
}

void TutorialManager::OnDestroy() {
  // The target widget belongs to the scene and can outlive the player, so its click callback into
  // this object comes off first.
  ListenToTarget(false);
  UiBase::OnDestroy();
  DeInitialize();
  // The model's pointer is cleared only if a tutorial was running here, since PlayTutorial is what
  // sets it.
  if (mCurrentTutorial && mTutorialModel) mTutorialModel->_CurrentTutorialData = nullptr;
}

void TutorialManager::OnDestroyTutorials() {
  Log("TutorialManager being destroyed");
  engine::Engine::Current().Destroy(gameObject());
}

void TutorialManager::OnUpdate() {
  UiBase::OnUpdate();
  if (!mUpdating || mPaused || !mCurrentTutorial) return;
  const TutorialStep* step = pStep();
  // Highlight steps are the ones that advance by time; the other types wait for a click, a dialog
  // answer, a loaded asset or a signal. DoExitStep sets the count back to 0. A hold time of 0 is
  // met by the first update that finds the step current.
  if (!step || step->_StepType != StepType::Highlight) return;
  mElapsedTime += float(engine::Time::deltaTime());
  if (mElapsedTime >= step->_HoldTime) PlayStep();
}

void TutorialManager::OnLateUpdate() {
  // Comes before the checks, so that switches queued by a step's exit take effect even while the
  // tutorial is paused.
  ApplyDeferredSwitches();
  if (!mUpdating || !mCurrentTutorial) return;
  const TutorialStep* step = pStep();
  UiItem* area = ClickableArea();
  if (!step || !step->_FollowTarget || !mTargetItem || !area) return;
  engine::RectTransform::Of(area->gameObject())->SetPosition(TargetPosition());
}

// ---- Derived values ----

const TutorialStep* TutorialManager::pStep() const {
  // Null both before the first step (-1) and after the last (index equal to the size). The sign is
  // tested before the cast, which would turn -1 into a huge number. The pointer leads into the
  // current tutorial's vector, so it is good only while that tutorial is held.
  if (!mCurrentTutorial || mCurrentStep < 0 || size_t(mCurrentStep) >= mCurrentTutorial->_Steps.size()) return nullptr;
  return &mCurrentTutorial->_Steps[size_t(mCurrentStep)];
}

UiItem* TutorialManager::AreaFor(ClickAreaType type) const {
  switch (type) {
    case ClickAreaType::Square: return _SquareClickableArea.Get();
    case ClickAreaType::Circle: return _CircularClickableArea.Get();
    case ClickAreaType::MaskedSquare: return _MaskedSquareClickableArea.Get();
    default: return nullptr;
  }
}

UiItem* TutorialManager::ClickableArea() const {
  const TutorialStep* step = pStep();
  return step ? AreaFor(step->_ClickAreaType) : nullptr;
}

engine::Vector3 TutorialManager::TargetPosition() const {
  UiItem* target = mTargetItem.Get();
  // Without a target this is the zero position. Screen coordinates need both the step's flag and a
  // main camera; with either absent the world position is returned.
  if (!target) return {};
  const engine::Vector3 world = engine::RectTransform::Of(target->gameObject())->position();
  const TutorialStep* step = pStep();
  if (step && step->_UseCamaraSpace)
    if (const engine::Camera* camera = engine::Camera::main()) return camera->WorldToScreenPoint(world);
  return world;
}

std::string TutorialManager::TutorialName() const { return mCurrentTutorial ? mCurrentTutorial->name : "NA"; }

std::string TutorialManager::StepName() const {
  const TutorialStep* step = pStep();
  return step ? step->_StepName : "NA";
}

// ---- Playing ----

void TutorialManager::PlayTutorial(const std::string& name, bool force) {
  // Refusals come in order: the skip cheat, a tutorial already playing, then a completed one.
  // `force` lifts the last of these and not the first two.
  if (mTutorialModel && mTutorialModel->_Skip) {
    Log("Tutorial skip cheat is enabled, returning.");
    return;
  }
  // A request made while another tutorial plays is dropped, not queued; the queue is filled by
  // PlayTutorial steps.
  if (mCurrentTutorial) {
    Log("Cannot play tutorial " + name + " as tutorial " + mCurrentTutorial->name + " is already playing");
    return;
  }
  Log("PlayTutorial called : " + name);
  if (mTutorialModel && mTutorialModel->IsTutorialComplete(name) && !force) {
    Log("Tutorial " + name + " is already completed");
    return;
  }
  std::shared_ptr<TutorialData> data;
  if (auto text = AssetLoading::ResourceManager::LoadAssetFromBundle<engine::TextAsset>(_BundleName + name + ".json"))
    data = TutorialData::Read(name, text->text);
  // Null covers both a missing asset and a text that Read could not parse, the latter already
  // logged there.
  if (!data) {
    VDebug::LogException("Could not find tutorial : " + name, Priority::High);
    return;
  }
  SetUpdating(true);
  mCurrentTutorial = data;
  if (mTutorialModel) mTutorialModel->_CurrentTutorialData = data;
  Switch(NodeOf(_SkipBtn.Get()), data->_CanBeSkipped);
  Show();
  if (mSigTutorialStarted) mSigTutorialStarted->Dispatch(name, data);
  // At -1, ExitStep finds no step to leave and the increment in PlayNextStep lands on step 0.
  mCurrentStep = -1;
  mPaused = false;
  mPausedByStep = false;
  mSkipExitEvent = false;
  Log("Playing tutorial : " + name);
  ApplyInteractiveState(data->OnStartInteractiveState, false);
  // The start lists are applied before the first step, so nodes switched on here can already be
  // found as its targets.
  ApplyObjectStates(data->_GameObjectsOnEnter);
  PlayStep();
}

void TutorialManager::PlayStep() {
  if (!mCurrentTutorial) return;
  // False means the index has run past the last step, which is the normal, unskipped end.
  if (!PlayNextStep()) OnTutorialEnd(false);
}

bool TutorialManager::PlayNextStep() {
  // A tutorial whose steps are all skipped would otherwise recurse once per step: walk instead.
  for (;;) {
    // With steps A, B (marked to skip) and C, leaving A runs its exit and moves to 1; B is passed
    // over, its exit returns at once, and the index moves to 2, where the timer is registered with
    // C's delay.
    ExitStep();
    ++mCurrentStep;
    if (size_t(mCurrentStep) >= mCurrentTutorial->_Steps.size()) {
      Log("Tutorial steps complete for " + mCurrentTutorial->name);
      return false;
    }
    const TutorialStep& step = mCurrentTutorial->_Steps[size_t(mCurrentStep)];
    if (step._Skip) {
      Log("Skipping step " + step._StepName + " as it is marked to skip");
      continue;
    }
    // While paused the step becomes current but no timer starts. Resuming goes back by one and
    // plays it from here again.
    if (mPaused) {
      Log("Tutorial is paused.");
    } else if (mSigTimerRegister) {
      mSigTimerRegister->Dispatch({this, &TutorialManager::OnStepDelayDone, "TutorialManager::ExecuteStep"}, step._Delay,
                                  true, 0);
    }
    return true;
  }
}

void TutorialManager::OnStepDelayDone(float) {
  // The tutorial may have ended or the index moved out of range while the timer ran, so both are
  // checked before the set-up.
  if (mCurrentTutorial && pStep()) ExecuteStep();
}

void TutorialManager::ExecuteStep() {
  const TutorialStep* step = pStep();
  if (!step) return;
  // Holding the tutorial keeps `step` pointing at live data even if a listener ends it. The copied
  // index still names this step after mCurrentStep has moved.
  const std::shared_ptr<TutorialData> tutorial = mCurrentTutorial;  // a step may end the tutorial
  const int32_t index = mCurrentStep;
  LogParts("Executing Tutorial Step ", step->_StepName);
  if (mSigOnTutorialStep) mSigOnTutorialStep->Dispatch(tutorial->name, step->_StepName, index, true);

  // At most one of the three holes is up; the full dim layer stands in when there is none, and for
  // Mask steps. These immediate switches also cancel those queued when the previous step was left,
  // so a part used by both does not flicker.
  Switch(NodeOf(_SquareClickableArea.Get()), step->_ClickAreaType == ClickAreaType::Square);
  Switch(NodeOf(_CircularClickableArea.Get()), step->_ClickAreaType == ClickAreaType::Circle);
  Switch(NodeOf(_MaskedSquareClickableArea.Get()), step->_ClickAreaType == ClickAreaType::MaskedSquare);
  Switch(_MaskedUI.Get(), step->_ClickAreaType == ClickAreaType::None || step->_StepType == StepType::Mask);
  // A dialog step hands its message key to the dialog box, so the bubble stays off there.
  Switch(NodeOf(_Message.Get()), step->_StepType != StepType::DialogBox && !step->_MessageKey.empty());

  // Interactive states are applied first and look for active nodes, so a widget that this step's
  // object list is about to switch on is not found by them. Both lists come before ShowTarget,
  // which can therefore target a node the step has just switched on.
  ApplyInteractiveState(step->OnEnterInteractiveState, true);
  ApplyObjectStates(step->_GameObjectsOnEnter);
  Highlight(true);

  switch (step->_StepType) {
    case StepType::Interactive:
    case StepType::Highlight:
      ShowTarget();
      // Nothing could be clicked or highlighted without a target, so the tutorial moves on instead
      // of stalling. PlayStep has then changed the current step, and the rest of this set-up must
      // not run.
      if (!mTargetItem) {
        Error("TargetItem " + step->_StepName + " could not be found, Moving to next step");
        PlayStep();
        return;
      }
      break;
    case StepType::DialogBox:
      // The answers move this step on, so a missing target does not end it as it does for
      // Interactive and Highlight.
      OpenDialog();
      ShowTarget();
      break;
    case StepType::Video:
      // Nothing here plays videos: whoever does calls OnVideoEnd.
      Log("Playing video " + step->_TargetPath);
      break;
    case StepType::LoadAsset:
      if (mSigLoadAssetFromBundle)
        mSigLoadAssetFromBundle->Dispatch(step->_TargetPath, engine::Handle<engine::GameObject>(), step->_ShowLoadingGear,
                                          0, {this, &TutorialManager::OnAssetLoaded, "TutorialManager::OnAssetLoaded"});
      break;
    case StepType::Mask: break;
    case StepType::PlayTutorial:
      // The named tutorial starts in OnTutorialEnd, once the current one has finished, been
      // skipped or been stopped; until then the remaining steps here go on.
      mQueue.push_back(step->_TargetPath);
      Log("Queued tutorial " + step->_TargetPath + ", queue length : " + std::to_string(mQueue.size()));
      PlayStep();
      return;
    case StepType::InstantiatePrefab: {
      if (step->_Prefab.empty()) {
        Error("Prefab is null for step : " + step->_StepName);
        break;
      }
      auto shape = AssetLoading::ResourceManager::LoadAssetFromBundle<engine::Template>(step->_Prefab);
      engine::GameObject* copy = shape ? shape->Instantiate() : nullptr;
      if (!copy) {
        Error("Could not instantiate prefab");
        break;
      }
      // Later steps look nodes up by scene path, so the copy goes by the template's own name.
      copy->SetName(shape->Name());
      // Position and scale are applied only under a parent that was found; otherwise the copy
      // keeps the template's placement.
      if (!step->_ParentPath.empty()) {
        if (engine::GameObject* parent = FindActive(step->_ParentPath)) {
          copy->SetParent(parent);
          auto* rect = engine::Transform::Of(copy);
          rect->SetLocalPosition(step->_Position.Get());
          rect->SetLocalScale(step->_Scale.Get());
        } else {
          Error("Could not find object at path : " + step->_ParentPath);
        }
      }
      if (engine::GameObject* clickable = copy->FindChild(step->_InteractiveAssetPath)) {
        if (UiItem* widget = clickable->GetComponent<UiItem>()) {
          // The widget inside the copy becomes the step's target, and a click on it moves the
          // tutorial on just as in an Interactive step.
          mTargetItem = widget;
          ListenToTarget(true);
        }
      } else {
        Error("Could not find asset at path : " + step->_InteractiveAssetPath);
      }
      break;
    }
    case StepType::None:
    default:
      VDebug::LogException("Invalid _StepType for step : " + step->_StepName + ", Tutorial name : " + tutorial->name,
                           Priority::High);
      break;
  }
  // The index alone would not do: a queued tutorial may have started and reached the same number.
  // Because the old data is still held, its address cannot be reused, so comparing pointers is
  // enough.
  if (mCurrentTutorial != tutorial || mCurrentStep != index) return;  // moved on during the set-up

  UiItem* target = mTargetItem.Get();
  if (target && !step->_StartAnim.empty()) target->PlayAnim(step->_StartAnim);

  if (UiItem* message = _Message.Get(); message && message->gameObject()->activeInHierarchy()) {
    message->SetLocaleText(step->_MessageKey);
    auto* bubble = engine::Transform::Of(message->gameObject());
    if (target) {
      // The bubble hangs under the hole, or under the target when the step has no hole, and so
      // moves along with it. DoExitStep takes it out again.
      UiItem* area = ClickableArea();
      message->gameObject()->SetParent(area ? area->gameObject() : target->gameObject());
      bubble->SetLocalPosition({});
      bubble->SetLocalScale({1, 1, 1});
    } else {
      bubble->SetLocalPosition({});
    }
    engine::GameObject* node = message->gameObject();
    // The first two children are the two pointer variants: the first shows normally, the second
    // when the step flips it.
    if (node->ChildCount() > 0) node->GetChild(0)->SetActive(!step->_FlipMessagePointer);
    if (node->ChildCount() > 1) node->GetChild(1)->SetActive(step->_FlipMessagePointer);
    // Both branches above reset the local position to zero, so an offset of (0, 150, 0) puts the
    // bubble at exactly that place, and offsets do not add up from step to step.
    bubble->SetLocalPosition(bubble->localPosition() + step->_MessagePositionOffset.Get());
  }

  if (step->_PauseTutorial) {
    // The index goes to the next step before pausing, because resuming goes back one and then
    // forward one. Pausing at step 3 leaves 4, and resuming makes it 3 and then 4, so step 3 is
    // not set up again.
    ++mCurrentStep;
    OnPauseTutorial(true);
    // Set after the call, since OnPauseTutorial clears this mark when it pauses.
    mPausedByStep = true;
  }
  // Reports the copied index, as a pausing step has already moved mCurrentStep on by one.
  if (mSigOnTutorialStepSetupDone) mSigOnTutorialStepSetupDone->Dispatch(tutorial->name, step->_StepName, index, true);
}

void TutorialManager::ShowTarget() {
  const TutorialStep* step = pStep();
  if (!step) return;
  if (step->_TargetPath.empty()) {
    // mTargetItem stays as it was. For Interactive and Highlight steps ExecuteStep reads an empty
    // one as failure.
    Log(fmt::format("Target object path is empty for step {0}, Not doing anything : ", step->_StepName));
    return;
  }
  engine::GameObject* node = FindActive(step->_TargetPath);
  if (!node) {
    Error("Could not find Target object at path : " + step->_TargetPath);
    return;
  }
  UiItem* target = node->GetComponent<UiItem>();
  if (!target) {
    Error("Could not find UiItem component under " + step->_TargetPath);
    return;
  }
  mTargetItem = target;
  const engine::RectTransform* targetRect = engine::RectTransform::Of(node);
  // A target without a rectangle counts as size zero; its position is still used.
  const engine::Vector2 size = targetRect ? targetRect->rect().size() : engine::Vector2{};

  UiItem* area = ClickableArea();
  if (area) {
    // A circle takes its diameter from the step and ignores the target's size. The other holes
    // scale the target: 300 x 100 with a box scale of (1.2, 1.5) gives 360 x 150.
    const engine::Vector2 holeSize = step->_ClickAreaType == ClickAreaType::Circle
                                         ? engine::Vector2{step->_CircleSize, step->_CircleSize}
                                         : engine::Vector2{size.x * step->_BoxScale.x, size.y * step->_BoxScale.y};
    area->SetWidth(holeSize.x);
    area->SetHeight(holeSize.y);
    const engine::Color color = step->_ChangeMaskColor ? step->_MaskColor.Get() : _DefaultMaskColor;
    // The images form the frame that takes touches around the hole, unless the step lets them
    // through. The raw-image ring below gets the colour alone, since it was built not to take
    // touches.
    for (engine::Image* image : area->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
      image->SetColor(color);
      image->SetRaycastTarget(!step->_AllowMaskClickThrough);
    }
    for (engine::RawImage* ring : area->gameObject()->GetComponentsInChildren<engine::RawImage>(true)) ring->SetColor(color);
  }

  const engine::Vector3 at = TargetPosition();
  UiItem* arrow = nullptr;
  engine::Vector3 arrowAt = at;
  float angle = 0;
  bool turn = true;
  // The arrow stands one full target width or height from the target's position. For a target 200
  // wide at x = 500, Left puts it at 300 and Right at 700, before the step's own offset.
  switch (step->_ArrowType) {
    case ArrowType::Left: arrow = _ArrowLeftRight.Get(); arrowAt.x -= size.x; turn = false; break;
    case ArrowType::Right: arrow = _ArrowLeftRight.Get(); arrowAt.x += size.x; angle = 180; break;
    case ArrowType::Up: arrow = _ArrowUpDown.Get(); arrowAt.y += size.y; angle = 270; break;
    case ArrowType::Down: arrow = _ArrowUpDown.Get(); arrowAt.y -= size.y; angle = 90; break;
    default: break;
  }
  if (arrow) {
    Switch(arrow->gameObject(), true);
    auto* arrowRect = engine::Transform::Of(arrow->gameObject());
    arrowRect->SetPosition(arrowAt + step->_ArrowOffset.Get());
    if (turn) {
      engine::Vector3 euler = arrowRect->localEulerAngles();
      euler.z = angle;
      arrowRect->SetLocalEulerAngles(euler);
    }
    // The arrow has just been moved, so its animation is given the new default position before it
    // plays.
    if (auto* anim = arrow->gameObject()->GetComponent<UI::Animations::UiAnim>())
      anim->ReInitDefaultPosition(_PointAnimName, true);
    arrow->PlayAnim(_PointAnimName);
  }

  if (engine::Animator* hand = _HandAnimation.Get()) {
    engine::GameObject* handNode = hand->gameObject();
    Switch(handNode, step->_ShowHandAnim);
    if (step->_ShowHandAnim)
      engine::Transform::Of(handNode)->SetPosition(at);
    else
      handNode->SetParent(gameObject());
  }

  // Clicks advance Interactive steps; a Highlight step shows the same parts but is left to
  // OnUpdate's clock.
  if (step->_StepType == StepType::Interactive) ListenToTarget(true);

  if (area) {
    auto* holeRect = engine::RectTransform::Of(area->gameObject());
    // The click-area offset shifts the hole alone; the arrow and the hand were placed from the
    // target's own position.
    holeRect->SetPosition(at + step->_ClickAreaOffset.Get());
    if (targetRect) RectTransformExtensions::SetPivot(holeRect, RectTransformExtensions::GetPivot(targetRect));
  }

  if (UiItem* masked = _MaskedSquareClickableArea.Get(); masked && step->_ClickAreaType == ClickAreaType::MaskedSquare) {
    if (auto* image = masked->gameObject()->GetComponent<engine::Image>()) {
      std::shared_ptr<engine::Sprite> sprite;
      // A name that is empty or does not load leaves the sprite null, and the image is then
      // disabled rather than drawn without a shape. Setting it on each such step also clears the
      // previous step's sprite.
      if (!step->_Mask.empty()) sprite = AssetLoading::ResourceManager::LoadAssetFromBundle<engine::Sprite>(step->_Mask);
      image->SetSprite(sprite);
      image->SetEnabled(sprite != nullptr);
    }
  }

  if (VDebug::CanLog(kLog, Priority::Low)) {
    const engine::Vector3 p = engine::Transform::Of(node)->position();
    Log(fmt::format("Setting pos : {0} : ({1}, {2}, {3})", node->GetName(), p.x, p.y, p.z));
  }
  Audio::AudioVars sound;
  sound._SoundName = step->_Audio._SoundName;
  // A step without a sound name plays nothing, whatever its other audio fields say.
  if (!sound._SoundName.empty()) {
    sound._Category = Audio::Category(step->_Audio._Category);
    sound._Delay = step->_Audio._Delay;
    sound._Volume = step->_Audio._Volume;
    sound._Pitch = step->_Audio._Pitch;
    sound._Loop = step->_Audio._Loop;
    sound.Play();
  }
}

void TutorialManager::OpenDialog() {
  const TutorialStep* step = pStep();
  UiDialogBox* dialog = UiDialogBox::ShowKey(step->_MessageKey, step->_HeaderKey, step->_DialogBoxType);
  if (!dialog) return;
  // The dialog outlives nothing of ours: its answers reach the player only while it lives.
  engine::Handle<TutorialManager> self(this);
  const auto next = [self] {
    if (TutorialManager* player = self.Get()) player->PlayStep();
  };
  // Both answers of a two-button box lead to the same next step; the tutorial does not branch on
  // the choice.
  switch (step->_DialogBoxType) {
    case DialogBoxType::YES_NO: dialog->OnYes = next; dialog->OnNo = next; break;
    case DialogBoxType::OK_CANCEL: dialog->OnOk = next; dialog->OnCancel = next; break;
    case DialogBoxType::CLOSE: dialog->OnClose = next; break;
    case DialogBoxType::OKAY: dialog->OnOkay = next; break;
    default: break;
  }
}

void TutorialManager::Highlight(bool on) {
  const TutorialStep* step = pStep();
  if (!step) return;
  if (!on) {
    // Undoes the nodes that were really lifted, not the step's paths, which may by now lead to
    // other nodes or to none.
    for (const auto& node : mHighlighted)
      if (engine::GameObject* lifted = node.Get()) Utilities::RemoveCanvas(lifted);
    mHighlighted.clear();
    return;
  }
  // One above the top canvas: with that at 10, highlighted nodes sort at 11. Without a top canvas
  // the order is 1.
  const int order = _TopCanvas ? _TopCanvas->sortingOrder() + 1 : 1;
  for (const std::string& path : step->_HighlightObjects) {
    engine::GameObject* node = FindActive(path);
    if (!node) {
      Error("Could not find highlight object at path : " + path);
      continue;
    }
    Utilities::AddCanvas(node, true, order);
    mHighlighted.emplace_back(node);
  }
}

void TutorialManager::ApplyInteractiveState(const std::vector<InteractiveState>& states, bool stepKnown) {
  for (const InteractiveState& state : states) {
    // An inactive or missing node is logged and passed over; the remaining entries still apply.
    engine::GameObject* node = FindActive(state._Path);
    if (!node) {
      Error(fmt::format("ApplyInteractiveStateData<{0}>:Could not find object at path : {1} for {2}",
                        state._IsInteractive, state._Path, stepKnown ? StepName() : "NA"));
      continue;
    }
    UiItem* item = node->GetComponent<UiItem>();
    if (!item) {
      Error(fmt::format("ApplyInteractiveStateData<{0}>:Could not find UiItem component under {1}", state._IsInteractive,
                        state._Path));
      continue;
    }
    Log(fmt::format("{0} : SetInteractive({1})", state._Path, state._IsInteractive));
    item->SetInteractive(state._IsInteractive);
  }
}

void TutorialManager::ApplyObjectStates(const std::vector<GameObjectData>& objects) {
  for (const GameObjectData& data : objects) {
    // A node switched off earlier must be found again to switch it back on: inactive ones count here.
    engine::GameObject* node = data._ObjectPath.empty() ? nullptr : engine::GameObject::FindByPath(data._ObjectPath);
    if (!node) {
      Error("Could not find GameObject  at path : " + data._ObjectPath);
      continue;
    }
    Log(fmt::format("{0} : SetActive({1})", data._ObjectPath, data._Enable));
    node->SetActive(data._Enable);
  }
}

void TutorialManager::ListenToTarget(bool listen) {
  // The old listener comes off before a new one goes on, so calling this twice still leaves one
  // click advancing one step. The listened widget is kept apart from mTargetItem because the
  // target may have changed since the listener was added.
  if (UiItem* listened = mListenedItem.Get()) listened->_OnClick.Remove({this, &TutorialManager::OnClick, "OnClick"});
  mListenedItem = engine::Handle<UiItem>();
  if (!listen) return;
  if (UiItem* target = mTargetItem.Get()) {
    target->_OnClick.Add({this, &TutorialManager::OnClick, "OnClick"});
    mListenedItem = target;
  }
}

void TutorialManager::OnClick(UiItem* item) {
  if (item && item == _SkipBtn.Get()) {
    OnSkip();
    return;
  }
  Log("OnClick " + StepName() + " : " + (item ? item->gameObject()->GetName() : std::string("NA")));
  PlayStep();
}

void TutorialManager::OnAssetLoaded(engine::GameObject*) {
  const TutorialStep* step = pStep();
  // The loading cursor is taken down before PlayStep, after which the current step is a different
  // one.
  if (step && step->_ShowLoadingGear) AssetLoading::UiLoadingCursor::Show(false);
  PlayStep();
}

// A step without a hole gives null here, and the switch does nothing.
void TutorialManager::OnShowMask(bool show) { Switch(NodeOf(ClickableArea()), show); }

// ---- Leaving a step ----

void TutorialManager::ExitStep() {
  if (!mCurrentTutorial) return;
  const int32_t count = int32_t(mCurrentTutorial->_Steps.size());
  if (mCurrentStep < 0 || mCurrentStep >= count) {
    Log(fmt::format("Skipping Exit step as index is out of range for {0} Index : {1}, max : {2}", mCurrentTutorial->name,
                    mCurrentStep, count));
    // A resume at the first step has no step before it to pass over: the mark is spent here, not
    // on that step's own exit later.
    mSkipExitEvent = false;
    return;
  }
  const TutorialStep& step = mCurrentTutorial->_Steps[size_t(mCurrentStep)];
  // A step marked to skip was not set up by PlayNextStep, so there is nothing to undo.
  if (step._Skip) return;
  if (mSkipExitEvent) {
    mSkipExitEvent = false;
    Log("Skipping Exit step event as we are resuming tutorials" + step._StepName);
    return;
  }
  // A failure while leaving a step is logged and goes no further, so the caller can still advance
  // or end the tutorial.
  try {
    DoExitStep();
  } catch (const std::exception& ex) {
    VDebug::LogException(std::string("TutorialManager::ExitStep \n Message: ") + ex.what() + ", \nStack: , \n Source: " +
                             gameObject()->GetName(),
                         Priority::High);
  }
}

void TutorialManager::DoExitStep() {
  const TutorialStep& step = mCurrentTutorial->_Steps[size_t(mCurrentStep)];
  LogParts("Exiting Tutorial Step ", step._StepName);
  // Comes before the object states: widgets are looked up among active nodes, and those lists may
  // switch off the very nodes named here.
  ApplyInteractiveState(step.OnExitInteractiveState, true);
  Highlight(false);
  ApplyObjectStates(step._GameObjectsOnExit);
  if (UiItem* target = mTargetItem.Get()) {
    ListenToTarget(false);
    if (step._ResetAnim)
      if (auto* anim = target->gameObject()->GetComponent<UI::Animations::UiAnim>()) anim->StopAndReset(step._StartAnim, true);
    if (!step._StopAnim.empty()) target->PlayAnim(step._StopAnim);
  }
  // Also reached when the target is gone, so that mListenedItem is emptied in that case too.
  ListenToTarget(false);
  if (step._MarkTutorialComplete && mTutorialModel) mTutorialModel->MarkTutorialComplete(mCurrentTutorial->name);
  // Emptied so that the next step's check for a missing target does not see this one's.
  mTargetItem = engine::Handle<UiItem>();
  // When the next step runs at once, what shows between two steps is switched at the end of the
  // frame: that step, showing the same parts, leaves them as they are instead of switching them off
  // and on again (each switch lays out every canvas anew). Before a wait it is switched now.
  const size_t next = size_t(mCurrentStep) + 1;
  const bool atOnce = next < mCurrentTutorial->_Steps.size() && mCurrentTutorial->_Steps[next]._Delay == 0;
  const auto switchPart = [this, atOnce](engine::GameObject* node, bool active) {
    if (atOnce)
      SwitchAtFrameEnd(node, active);
    else
      Switch(node, active);
  };
  switchPart(NodeOf(_ArrowLeftRight.Get()), false);
  switchPart(NodeOf(_ArrowUpDown.Get()), false);
  if (UiItem* message = _Message.Get()) {
    // The bubble leaves the hole or the target before they are switched off; left under a scene
    // widget, it would be destroyed together with it.
    if (UiItem* square = _SquareClickableArea.Get())
      message->gameObject()->SetParent(square->gameObject()->GetParent());
    else
      message->gameObject()->SetParent(gameObject());
    switchPart(message->gameObject(), false);
  }
  switchPart(NodeOf(_HandAnimation.Get()), false);
  mElapsedTime = 0;
  // The hole stays up into the next step when that step shows the same one at once.
  const bool keep = atOnce && mCurrentTutorial->_Steps[next]._ClickAreaType == step._ClickAreaType;
  // Square followed at once by Square keeps the square up and drops the other two; Square followed
  // by Circle, or by a delayed step, drops all three.
  for (ClickAreaType type : {ClickAreaType::Square, ClickAreaType::Circle, ClickAreaType::MaskedSquare})
    switchPart(NodeOf(AreaFor(type)), keep && type == step._ClickAreaType);
  // The dim layer covers the wait before a delayed step. Without a wait, the next step's own
  // switch on it replaces this one.
  switchPart(_MaskedUI.Get(), true);
  // The last argument tells leaving (false) from entering (true, sent by ExecuteStep).
  if (mSigOnTutorialStep) mSigOnTutorialStep->Dispatch(mCurrentTutorial->name, step._StepName, mCurrentStep, false);
}

// ---- Set step, pause, skip, stop, end ----

void TutorialManager::CancelPendingStep() {
  // Names the same object, method and label as the registration in PlayNextStep, which is how the
  // waiting callback is identified.
  if (mSigTimerUnregister) mSigTimerUnregister->Dispatch({this, &TutorialManager::OnStepDelayDone, "TutorialManager::ExecuteStep"});
}

void TutorialManager::SetStep(int32_t index) {
  if (!mCurrentTutorial) return;
  // A step still waiting for its delay would otherwise fire later and set up the chosen step a
  // second time. The chosen step runs at once: its delay and its skip mark are not looked at.
  CancelPendingStep();
  ExitStep();
  mCurrentStep = index;
  ExecuteStep();
}

void TutorialManager::OnPauseTutorial(bool pause) {
  if (!mCurrentTutorial) return;
  mPaused = pause;
  SetUpdating(!pause);
  Log((pause ? "Pausing Tutorials : " : "Resuming Tutorials : ") + mCurrentTutorial->name);
  if (pause) {
    // Assumes a pause from outside; ExecuteStep sets the mark again afterwards when the step
    // itself asked for the pause.
    mPausedByStep = false;
    return;
  }
  if (!mPausedByStep) {
    // Paused from outside, the step is set up already and runs again: its click listener comes
    // off first so that one click advances one step.
    ListenToTarget(false);
  }
  mPausedByStep = false;
  // Going back by one makes PlayStep's increment land on the index held during the pause. Paused
  // from outside at 2: back to 1, whose exit is passed over, then 2 runs again. Paused by step 2
  // itself: the index is 3, goes back to 2, and then 3 runs.
  mSkipExitEvent = true;
  --mCurrentStep;
  PlayStep();
}

void TutorialManager::OnSkip() {
  if (!mCurrentTutorial) return;
  Log("Stopping Tutorial " + mCurrentTutorial->name + " as user skipped.");
  if (mTutorialModel)
    for (const std::string& name : mCurrentTutorial->_TutorialsToSkip) mTutorialModel->MarkTutorialComplete(name);
  StopTutorials();
}

void TutorialManager::StopTutorials() {
  if (!mCurrentTutorial) return;
  Log("Stopping Tutorials : " + mCurrentTutorial->name);
  // The current step is left in the normal way first, so its exit lists, highlights and listener
  // are dealt with while the tutorial is still set.
  ExitStep();
  OnTutorialEnd(true);
}

void TutorialManager::OnTutorialEnd(bool skipped) {
  // Keeps the data alive after mCurrentTutorial is cleared below.
  const std::shared_ptr<TutorialData> tutorial = mCurrentTutorial;
  Log("OnTutorialEnd " + tutorial->name);
  ApplyInteractiveState(tutorial->OnEndInteractiveState, false);
  ApplyObjectStates(tutorial->_GameObjectsOnExit);
  // Skipped and stopped tutorials are marked complete as well, unless the tutorial's setting
  // forbids it.
  if (tutorial->_DoNotMarkTutorialComplete)
    Log("Not marking tutorial as complete based on settings, Must be marked as complete from code");
  else if (mTutorialModel)
    mTutorialModel->MarkTutorialComplete(tutorial->name);
  // Read before the tutorial and index are cleared, after which the name would be "NA". A normal
  // end passes no step.
  const std::optional<std::string> step = skipped ? std::optional<std::string>(StepName()) : std::nullopt;
  // Sent while the tutorial is still current, so a listener that calls PlayTutorial directly from
  // here is refused as already playing.
  if (mSigTutorialComplete) mSigTutorialComplete->Dispatch(tutorial->name, skipped, step);
  mCurrentTutorial = nullptr;
  mCurrentStep = -1;
  mPaused = false;
  mPausedByStep = false;
  mSkipExitEvent = false;
  ListenToTarget(false);
  mTargetItem = engine::Handle<UiItem>();
  if (mTutorialModel) mTutorialModel->_CurrentTutorialData = nullptr;
  // A step still waiting for its delay belongs to the tutorial that ended.
  CancelPendingStep();
  // Applied now so that no switch from this tutorial is left to act on the parts of the next one.
  ApplyDeferredSwitches();
  SetUpdating(false);
  Hide();
  if (mQueue.empty()) return;
  // Copied and removed before playing: erasing destroys the element, and the new tutorial may
  // itself end and come back to this queue. Without `force`, a completed tutorial is refused.
  const std::string next = mQueue.front();
  mQueue.erase(mQueue.begin());
  Log("Playing queued tutorial " + next + ", remaining in queue : " + std::to_string(mQueue.size()));
  PlayTutorial(next, false);
}

void TutorialManager::OnAnimEvent(const std::string&) {
  // The event's id is not used; listeners get the name of the current step, or "NA" without one.
  if (mSigOnHandTap) mSigOnHandTap->Dispatch(StepName());
}

void TutorialManager::OnVideoEnd(const std::string& clipName, bool success) {
  Log("Video " + clipName + " completed, with success? " + (success ? "True" : "False"));
  // A failed video moves the tutorial on as well, so it cannot hold it up.
  PlayStep();
}

// ---- The hand ----

void TutorialHandEvents::OnCreate() {
  RegisterOperation("OnAnimEvent", [this](const std::string& id) {
    // Goes through the handle when the event fires, so a tap without a live manager does nothing.
    if (TutorialManager* manager = _Manager.Get()) manager->OnAnimEvent(id);
  });
}

}  // namespace VantrelGames::Tutorials
