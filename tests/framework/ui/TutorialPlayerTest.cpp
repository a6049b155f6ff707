// The tutorial player as the program makes it (the "tutorialMgr" content, once the framework has
// started), playing tutorials over a live screen of real buttons on the manual clock: clicks go
// through the event system and the hole, step signals and the finished-tutorials store are read
// back, and missing targets, pauses, queues, dialogs and skips are played through.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ContentObject.h"
#include "engine/content/Template.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/ContentFixture.h"
#include "framework/content/Resource.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/TimerService.h"
#include "framework/ui/GuiManager.h"
#include "framework/ui/TutorialManager.h"
#include "framework/ui/TutorialModel.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToolkitContent.h"

namespace {

using contenttest::Bound;
using engine::Input;
using engine::Vector2;
using VantrelGames::UiBase;
using VantrelGames::UiDialogBox;
using VantrelGames::UiItem;
using namespace VantrelGames::Tutorials;

// Drives the tutorial player with signals and mouse input and compares what it reports with an
// expected list of text lines. The constructor brings up the framework, waits for the player to be
// made and hooks three tutorial signals, which write to the shared events list along with the
// clicks of the screen's buttons. A test usually puts a JSON asset in with AddTutorial, starts it
// with Play, clicks with ClickAt and compares Take(), which also empties the list for the next
// check. The asset has to be in the bundle before Play asks for it, and time has to be run for
// delays, holds and loads to pass.
class TutorialPlayerTest : public contenttest::ContentFixture {
protected:
  // The order matters: shared UI state is reset before any object is made, the bindings exist
  // before Bound is asked for a signal, and the listeners are attached before SigFrameworkInited
  // goes out, so that no early report is lost.
  TutorialPlayerTest() {
    engine::Screen::Reset();
    Input::Reset();
    UiBase::ResetShared();
    VantrelGames::RegisterUiToolkitContent();
    E().CreateObject("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    E().CreateObject("Timers")->AddComponent<VantrelGames::Timer::TimerService>();
    E().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    StartReady();
    VantrelGames::VDebug::AddMask(VantrelGames::Mask::Tutorials);
    EXPECT_TRUE(VantrelGames::AssetLoading::AssetConfigData::Init("AssetMappingRummy"));
    Bound<SigTutorialStarted>()->AddListener(engine::Delegate<void(std::string, std::shared_ptr<TutorialData>)>::Bind(
        receiver, [this](const std::string& name, const std::shared_ptr<TutorialData>&) { events.push_back("started " + name); }));
    Bound<SigTutorialComplete>()->AddListener(engine::Delegate<void(std::string, bool, std::optional<std::string>)>::Bind(
        receiver, [this](const std::string& name, bool skipped, const std::optional<std::string>& step) {
          // The step name is given only when a run was cut short. A normal end of "first" becomes
          // "complete first null", while skipping "long" during its step "tap" becomes "complete
          // long skipped tap".
          events.push_back("complete " + name + (skipped ? " skipped " : " ") + step.value_or("null"));
        }));
    Bound<SigOnTutorialStep>()->AddListener(engine::Delegate<void(std::string, std::string, int32_t, bool)>::Bind(
        receiver, [this](const std::string&, const std::string& step, int32_t, bool entering) {
          // The tutorial name and the step index are dropped here, so tests that care about the
          // index ask the player for CurrentStepIndex instead.
          events.push_back((entering ? "enter " : "exit ") + step);
        }));
    Bound<VantrelGames::SigFrameworkInited>()->Dispatch();
    // The player does not have to exist as soon as the signal returns, so frames are run until an
    // object of that name turns up.
    EXPECT_TRUE(RunUntil([&] { return E().FindObject("PfUiTutorialManager") != nullptr; }));
    engine::GameObject* made = E().FindObject("PfUiTutorialManager");
    // A constructor can't use the fatal ASSERT macros, so a player that was not made is left null
    // here and the tests check it first with ASSERT_TRUE(player).
    player = made ? made->GetComponent<TutorialManager>() : nullptr;
    Step();
    BuildScreen();
  }
  // This state is reached through static calls and would outlive the test, so it is reset here as
  // well as in the constructor.
  ~TutorialPlayerTest() override {
    UiBase::ResetShared();
    Input::Reset();
    engine::Screen::Reset();
  }

  // A game screen under the player: two buttons and a label, at known places.
  void BuildScreen() {
    engine::GameObject* root = engine::GameObject::Create("Game");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1280, 720});
    // The game screen sorts at 0. The raycaster on the same object is what lets the event system
    // find the buttons under the mouse.
    root->AddComponent<engine::Canvas>()->SetSortingOrder(0);
    root->AddComponent<engine::GraphicRaycaster>();
    play = MakeButton("Play", root, {200, 200});
    shop = MakeButton("Shop", root, {800, 200});
  }
  // Both anchors sit at {0, 0} and the pivot is the middle, so the given position is the button's
  // centre measured from the parent's corner. Play at {200, 200} with size 160 by 60 covers x 120
  // to 280 and y 170 to 230, which is why tests click at the same numbers they place buttons at.
  UiItem* MakeButton(const std::string& name, engine::GameObject* parent, Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({160, 60});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    engine::GameObject* label = engine::GameObject::Create("Label", go);
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({160, 60});
    label->AddComponent<engine::Text>()->SetText(name);
    auto* item = go->AddComponent<UiItem>();
    item->_InvokeDelay = 0.1f;
    // The name is captured by copy, because the delegate runs long after this call and its
    // parameter are gone.
    item->_OnClick.Add(engine::Delegate<void(UiItem*)>::Bind(
        receiver, [this, name](UiItem*) { events.push_back("clicked " + name); }));
    return item;
  }

  // A tutorial asset put into the loaded "tutorials" bundle, as the build would pack it.
  void AddTutorial(const std::string& name, const std::string& json) {
    auto resource = VantrelGames::AssetLoading::ResourceManager::GetResource("tutorials");
    // A failed ASSERT leaves only this helper, not the calling test. The test then goes on without
    // its asset, and later checks fail too.
    ASSERT_TRUE(resource && resource->mContentBundleHandler) << "the player keeps its bundle loaded";
    resource->mContentBundleHandler->Add(std::make_shared<engine::TextAsset>(name + ".json", json));
  }

  // The short run after the signal lets the first step be entered, so callers can check its events
  // and visible parts straight away. Without force, a tutorial already marked as finished does not
  // start.
  void Play(const std::string& name, bool force = false) {
    Bound<SigPlayTutorial>()->Dispatch(name, force);
    RunFor(0.1);
  }
  // Press and release fall in separate frames, so the event system sees both changes. The wait at
  // the end also counts for the tutorial: a step entered by the click has already been running for
  // part of it when this returns.
  void ClickAt(Vector2 at) {
    Input::SetMousePosition(at);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    RunFor(0.6);  // the widget's click delay and the global click block
  }
  std::shared_ptr<TutorialModel> Model() { return Bound<TutorialModel>(); }
  // Swapping hands over the collected lines and leaves the list empty, so each check sees only
  // what came after the last one. Tests also call it without using the result, to drop events they
  // don't compare.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  TutorialManager* player = nullptr;
  UiItem* play = nullptr;
  UiItem* shop = nullptr;
  std::vector<std::string> events;
};

// The first step names no click area and the tests expect the square hole for it, so that is what
// a step gets when the field is left out. The second step asks for the round hole and has neither
// bubble nor arrow.
const char* const kTwoClicks = R"({"_Steps": [
  {"_StepName": "tap-play", "_StepType": 1, "_TargetPath": "Game/Play", "_MessageKey": "Tap Play", "_ArrowType": 1},
  {"_StepName": "tap-shop", "_StepType": 1, "_TargetPath": "Game/Shop", "_ClickAreaType": 2}]})";

TEST_F(TutorialPlayerTest, TheLoadedPlayerStartsIdleAndHidesItsParts) {
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->CurrentTutorial());
  for (UiItem* part : {player->_SquareClickableArea.Get(), player->_CircularClickableArea.Get(),
                       player->_ArrowLeftRight.Get(), player->_Message.Get(), player->_SkipBtn.Get()}) {
    // The parts must exist and be switched off, so a missing part fails here instead of passing as
    // hidden.
    ASSERT_TRUE(part);
    EXPECT_FALSE(part->gameObject()->activeSelf()) << part->gameObject()->GetName();
  }
  EXPECT_FALSE(player->_MaskedUI->activeSelf());
}

TEST_F(TutorialPlayerTest, AnInteractiveStepMovesOnWithAClickOnItsTargetThroughTheHoleNotOnTheDimFrame) {
  ASSERT_TRUE(player);
  AddTutorial("first", kTwoClicks);
  Play("first");
  EXPECT_EQ(Take(), (std::vector<std::string>{"started first", "enter tap-play"}));
  ASSERT_EQ(player->TargetItem(), play);
  UiItem* hole = player->_SquareClickableArea.Get();
  EXPECT_TRUE(hole->gameObject()->activeInHierarchy());
  EXPECT_TRUE(player->_ArrowLeftRight->gameObject()->activeInHierarchy());
  EXPECT_EQ(player->_Message->GetText(), "Tap Play");

  // The position is right for Shop, but the current step targets Play. Neither a "clicked Shop"
  // line nor a step event may follow.
  ClickAt({800, 200});  // the shop button, under the dim frame
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "the frame takes the touch";
  ClickAt({200, 200});
  // The order is part of the check: the button's own click handler runs first, then the step is
  // left, then the next one is entered.
  EXPECT_EQ(Take(), (std::vector<std::string>{"clicked Play", "exit tap-play", "enter tap-shop"}));
  EXPECT_TRUE(player->_CircularClickableArea->gameObject()->activeInHierarchy());
  // Only one hole may be up at a time, so the square one has to go when the round one takes over.
  EXPECT_FALSE(hole->gameObject()->activeInHierarchy());
  ClickAt({800, 200});
  // The last step is left before the end is reported, and the step name is null because nothing
  // was skipped.
  EXPECT_EQ(Take(), (std::vector<std::string>{"clicked Shop", "exit tap-shop", "complete first null"}));
  EXPECT_TRUE(Model()->IsTutorialComplete("first"));
  EXPECT_EQ(engine::Prefs::GetString("pg-tuts"), R"(["first"])");
  EXPECT_FALSE(player->gameObject()->activeSelf()) << "hidden once the tutorial ends";
}

TEST_F(TutorialPlayerTest, TutorialsThatEndAtOnceOrNeverStart) {
  ASSERT_TRUE(player);
  // Both steps carry _Skip, so the run starts and completes but reports no enter or exit for them.
  AddTutorial("skips", R"({"_Steps": [{"_StepName": "a", "_StepType": 1, "_Skip": true},
                                      {"_StepName": "b", "_StepType": 5, "_Skip": true}]})");
  AddTutorial("unmarked", R"({"_DoNotMarkTutorialComplete": true, "_Steps": [{"_StepName": "a", "_Skip": true}]})");
  // This is valid JSON of the wrong shape: a number stands where the list of steps belongs.
  AddTutorial("broken", R"({"_Steps": 7})");
  // The rows depend on their order. The first run marks "skips" as finished, which is why the
  // second request yields no events and the third needs force. "unmarked" completes without being
  // stored, while "missing" and "broken" fail before a start is reported.
  struct Case {
    const char* name;
    bool force;
    std::vector<std::string> events;
    bool complete;
  } cases[] = {
      {"skips", false, {"started skips", "complete skips null"}, true},
      {"skips", false, {}, true},  // finished: plays only when forced
      {"skips", true, {"started skips", "complete skips null"}, true},
      {"unmarked", false, {"started unmarked", "complete unmarked null"}, false},
      {"missing", false, {}, false},
      {"broken", false, {}, false},
  };
  for (const Case& c : cases) {
    Play(c.name, c.force);
    EXPECT_EQ(Take(), c.events) << c.name << (c.force ? " forced" : "");
    EXPECT_EQ(Model()->IsTutorialComplete(c.name), c.complete) << c.name;
    EXPECT_FALSE(player->CurrentTutorial());
  }
  EXPECT_TRUE(mLogs.Contains("Could not find tutorial : missing"));
  EXPECT_TRUE(mLogs.Contains("Tutorial broken is not readable"));
}

TEST_F(TutorialPlayerTest, APlayRequestDuringARunIsDroppedButAPlayTutorialStepQueues) {
  ASSERT_TRUE(player);
  // For the queueing step the target path holds the name of a tutorial, not a path on the screen.
  // That step then moves on by itself, so the run is already waiting at "tap" when the click
  // comes.
  AddTutorial("main", R"({"_Steps": [{"_StepName": "queue", "_StepType": 7, "_TargetPath": "after"},
                                     {"_StepName": "tap", "_StepType": 1, "_TargetPath": "Game/Play"}]})");
  AddTutorial("after", R"({"_Steps": [{"_StepName": "hold", "_StepType": 5, "_TargetPath": "Game/Shop", "_HoldTime": 1}]})");
  AddTutorial("other", R"({"_Steps": [{"_StepName": "x", "_Skip": true}]})");
  Play("main");
  // "main" is still running, so this request is neither played now nor kept for later: the queue
  // holds only "after", and "other" is still unfinished at the end.
  Play("other");
  EXPECT_EQ(player->CurrentTutorial()->name, "main");
  EXPECT_EQ(player->Queue(), std::vector<std::string>{"after"});
  Take();
  ClickAt({200, 200});
  // One click finishes "main", and the queued tutorial starts without another request, within the
  // time ClickAt runs.
  EXPECT_EQ(Take(), (std::vector<std::string>{"clicked Play", "exit tap", "complete main null", "started after", "enter hold"}));
  RunFor(0.5);
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "held";
  // "enter hold" was already reported before the first of these two runs, so together they give
  // the step at least its full second.
  RunFor(0.5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit hold", "complete after null"})) << "the hold time ends the step";
  EXPECT_FALSE(Model()->IsTutorialComplete("other"));
}

TEST_F(TutorialPlayerTest, TwoSquareStepsWithoutDelayKeepTheHoleUpBetweenThem) {
  ASSERT_TRUE(player);
  AddTutorial("holes", R"({"_Steps": [
    {"_StepName": "one", "_StepType": 1, "_TargetPath": "Game/Play"},
    {"_StepName": "two", "_StepType": 1, "_TargetPath": "Game/Shop"},
    {"_StepName": "three", "_StepType": 1, "_TargetPath": "Game/Play", "_Delay": 2}]})");
  Play("holes");
  UiItem* hole = player->_SquareClickableArea.Get();
  bool downBetween = false;
  // This second listener looks at the hole at the very moment a step is left, which a check after
  // ClickAt would be too late to see. It captures local variables by reference, so it is only
  // valid while this test body runs.
  Bound<SigOnTutorialStep>()->AddListener(engine::Delegate<void(std::string, std::string, int32_t, bool)>::Bind(
      receiver, [&](const std::string&, const std::string&, int32_t, bool entering) {
        if (!entering) downBetween = !hole->gameObject()->activeSelf();
      }));
  ClickAt({200, 200});
  EXPECT_FALSE(downBetween) << "leaving one: the next step shows the same hole at once";
  ClickAt({800, 200});
  EXPECT_TRUE(downBetween) << "leaving two: the next step waits, so the hole goes";
  // ClickAt runs about 0.6 seconds after the click and step three waits for 2, so this check falls
  // inside the delay.
  EXPECT_TRUE(player->_MaskedUI->activeSelf()) << "the dim layer covers the wait";
}

// A step that follows at once takes over what the last one showed: after the frame, exactly the
// parts the new step shows are up, whatever the last one had.
TEST_F(TutorialPlayerTest, AStepThatFollowsAtOnceShowsExactlyItsOwnParts) {
  ASSERT_TRUE(player);
  struct Case {
    const char* name;
    const char* second;  // the second step's fields
    // One flag for each part, giving whether it must be switched on once the second step has been
    // entered.
    bool leftRight, upDown, message, square, circle, dim;
  };
  const Case cases[] = {
      {"the same parts", R"("_StepType": 1, "_ClickAreaType": 1, "_ArrowType": 1, "_MessageKey": "Tap Shop")", true, false,
       true, true, false, false},
      {"no arrow and no bubble", R"("_StepType": 1, "_ClickAreaType": 1)", false, false, false, true, false, false},
      {"an up arrow over a round hole", R"("_StepType": 1, "_ClickAreaType": 2, "_ArrowType": 3)", false, true, false, false,
       true, false},
      {"a dim step", R"("_StepType": 6, "_ClickAreaType": 0)", false, false, false, false, false, true},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new name for each case keeps the assets apart, and a finished mark left by an earlier case
    // could not stop the next from playing.
    const std::string name = "follow" + std::to_string(run++);
    // The case's fields are pasted into the second step's object, so each fragment must be a list
    // of JSON members without a comma at its end. The first step always shows the left-right
    // arrow, the bubble and the square hole, which gives the second step something to take over.
    AddTutorial(name, std::string(R"({"_Steps": [
      {"_StepName": "first", "_StepType": 1, "_TargetPath": "Game/Play", "_ClickAreaType": 1, "_ArrowType": 1,
       "_MessageKey": "Tap Play"},
      {"_StepName": "second", "_TargetPath": "Game/Shop", )") + c.second + "}]}");
    Play(name);
    // Without this the case would prove little: the arrow has to be up before its removal or reuse
    // can be tested.
    ASSERT_TRUE(player->_ArrowLeftRight->gameObject()->activeSelf());
    ClickAt({200, 200});
    ASSERT_EQ(player->CurrentStepIndex(), 1);
    EXPECT_EQ(player->_ArrowLeftRight->gameObject()->activeSelf(), c.leftRight);
    EXPECT_EQ(player->_ArrowUpDown->gameObject()->activeSelf(), c.upDown);
    EXPECT_EQ(player->_Message->gameObject()->activeSelf(), c.message);
    // The text is compared only for a visible bubble. It must be the second step's text, not "Tap
    // Play" left from the first.
    if (c.message) {
      EXPECT_EQ(player->_Message->GetText(), "Tap Shop");
    }
    EXPECT_EQ(player->_SquareClickableArea->gameObject()->activeSelf(), c.square);
    EXPECT_EQ(player->_CircularClickableArea->gameObject()->activeSelf(), c.circle);
    EXPECT_EQ(player->_MaskedUI->activeSelf(), c.dim);
    // The second step is still running here. Without the stop, the next case's play request would
    // be dropped as one made during a run.
    Bound<SigStopTutorial>()->Dispatch();
    RunFor(0.1);
    EXPECT_FALSE(player->CurrentTutorial());
    EXPECT_FALSE(player->_ArrowLeftRight->gameObject()->activeSelf()) << "nothing is left up after the end";
    EXPECT_FALSE(player->_Message->gameObject()->activeSelf());
  }
}

TEST_F(TutorialPlayerTest, SkippingRecordsTheNamedTutorialsAndReportsTheStep) {
  ASSERT_TRUE(player);
  // No assets exist for "later" and "never". Their names are still marked, so skipping needs only
  // the names and does not load those tutorials.
  AddTutorial("long", R"({"_CanBeSkipped": true, "_TutorialsToSkip": ["later", "never"], "_Steps": [
    {"_StepName": "tap", "_StepType": 1, "_TargetPath": "Game/Play"}]})");
  Play("long");
  UiItem* skip = player->_SkipBtn.Get();
  ASSERT_TRUE(skip->gameObject()->activeInHierarchy());
  Take();
  // The click event is raised directly on the button, past the mouse and the event system. The
  // wait after it matches the one in ClickAt.
  skip->_Button->onClick.Raise();
  RunFor(0.6);
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit tap", "complete long skipped tap"}));
  for (const char* name : {"long", "later", "never"}) EXPECT_TRUE(Model()->IsTutorialComplete(name)) << name;
}

TEST_F(TutorialPlayerTest, AYesNoDialogStepMovesOnWithEitherButton) {
  ASSERT_TRUE(player);
  AddTutorial("ask", R"({"_Steps": [
    {"_StepName": "q1", "_StepType": 2, "_ClickAreaType": 0, "_MessageKey": "Ready?", "_HeaderKey": "Hi"},
    {"_StepName": "q2", "_StepType": 2, "_ClickAreaType": 0, "_MessageKey": "Sure?", "_HeaderKey": "Hi"}]})");
  Play("ask");
  // The first dialog is answered with Yes and the second with No, so both buttons must lead
  // onwards for the tutorial to complete.
  for (const char* button : {"Yes", "No"}) {
    UiDialogBox* dialog = nullptr;
    // The dialog may take some frames to appear, so the search is repeated until both the object
    // and its component are found.
    ASSERT_TRUE(RunUntil([&] {
      engine::GameObject* node = E().FindObject("PfUiDialogBox");
      dialog = node ? node->GetComponent<UiDialogBox>() : nullptr;
      return dialog != nullptr;
    }));
    UiItem* answer = std::string(button) == "Yes" ? dialog->pBtnYes() : dialog->pBtnNo();
    ASSERT_TRUE(answer);
    answer->_Button->onClick.Raise();
    // Both dialogs are looked up by the same name, so the answered one needs time to go before the
    // next turn searches again.
    RunFor(1.0);
  }
  const auto got = Take();
  EXPECT_EQ(got.back(), "complete ask null");
  EXPECT_NE(std::find(got.begin(), got.end(), "exit q2"), got.end());
}

TEST_F(TutorialPlayerTest, AnOutsidePauseAndResumeStillAdvancesOneStepPerClick) {
  ASSERT_TRUE(player);
  // Steps one and two share a target, so a click handler left over from before the pause would act
  // on the same button. Step three uses another target and leaves room for a double advance to
  // show as a wrong index.
  AddTutorial("paused", R"({"_Steps": [
    {"_StepName": "one", "_StepType": 1, "_TargetPath": "Game/Play"},
    {"_StepName": "two", "_StepType": 1, "_TargetPath": "Game/Play"},
    {"_StepName": "three", "_StepType": 1, "_TargetPath": "Game/Shop"}]})");
  Play("paused");
  ClickAt({200, 200});  // to step two
  Bound<SigPauseTutorial>()->Dispatch(true);
  RunFor(0.2);
  Bound<SigPauseTutorial>()->Dispatch(false);
  RunFor(0.2);
  EXPECT_EQ(player->CurrentStepIndex(), 1) << "the paused step runs again";
  // The pause and the second run of step two report events of their own, which are dropped here so
  // that the next check covers the click alone.
  Take();
  ClickAt({200, 200});
  EXPECT_EQ(player->CurrentStepIndex(), 2) << "one click, one step";
  EXPECT_EQ(Take(), (std::vector<std::string>{"clicked Play", "exit two", "enter three"}));
}

TEST_F(TutorialPlayerTest, APausingStepResumesAtTheStepAfterIt) {
  ASSERT_TRUE(player);
  AddTutorial("waits", R"({"_Steps": [
    {"_StepName": "wait", "_StepType": 6, "_ClickAreaType": 0, "_PauseTutorial": true},
    {"_StepName": "go", "_StepType": 1, "_TargetPath": "Game/Shop"}]})");
  Play("waits");
  EXPECT_TRUE(player->IsPaused());
  Take();
  // Unlike a pause from outside, which runs the same step again, a pause asked for by the step
  // itself counts that step as done. The run resumes at "go", and no "exit wait" is reported.
  Bound<SigPauseTutorial>()->Dispatch(false);
  RunFor(0.2);
  EXPECT_EQ(Take(), std::vector<std::string>{"enter go"}) << "the paused step's exit is passed over";
  EXPECT_EQ(player->TargetItem(), shop);
}

TEST_F(TutorialPlayerTest, AMissingOrDestroyedTargetMovesOnWithoutACrash) {
  ASSERT_TRUE(player);
  // "ghost" names an object that does not exist and "hidden" one that is switched off. The 5
  // second hold of "hidden" must not be waited out, since only about 0.3 seconds are run before
  // the check expects the third step.
  AddTutorial("lost", R"({"_Steps": [
    {"_StepName": "ghost", "_StepType": 1, "_TargetPath": "Game/Nothing"},
    {"_StepName": "hidden", "_StepType": 5, "_TargetPath": "Game/Off", "_HoldTime": 5},
    {"_StepName": "tap", "_StepType": 1, "_TargetPath": "Game/Shop"},
    {"_StepName": "last", "_StepType": 6, "_ClickAreaType": 0}]})");
  MakeButton("Off", engine::GameObject::FindByPath("Game"), {500, 500})->gameObject()->SetActive(false);
  Play("lost");
  RunFor(0.2);
  EXPECT_EQ(player->TargetItem(), shop) << "an absent and an inactive target are both passed";
  EXPECT_TRUE(mLogs.Contains("Could not find Target object at path : Game/Nothing"));
  EXPECT_TRUE(mLogs.Contains("TargetItem hidden could not be found, Moving to next step"));
  // The target is destroyed while its step is running. The player must then report no target
  // instead of handing out a pointer to the dead widget.
  engine::Engine::Current().DestroyImmediate(shop->gameObject());
  RunFor(0.2);
  EXPECT_FALSE(player->TargetItem()) << "the destroyed target is gone";
  // There is no button left to click, so the signal takes the run from index 2 to index 3.
  Bound<SigGoToNextStep>()->Dispatch();
  RunFor(0.2);
  EXPECT_EQ(player->CurrentStepIndex(), 3);
  Bound<SigStopTutorial>()->Dispatch();
  // No time is run between the stop and this check, so the end has to be reported during the
  // dispatch itself. A stop counts as a skip and names the step it interrupted.
  EXPECT_EQ(Take().back(), "complete lost skipped last");
}

TEST_F(TutorialPlayerTest, TheHandTapsAndTheVideoStepWaitsForItsEnd) {
  ASSERT_TRUE(player);
  AddTutorial("hand", R"({"_Steps": [
    {"_StepName": "point", "_StepType": 1, "_TargetPath": "Game/Play", "_ShowHandAnim": true},
    {"_StepName": "film", "_StepType": 3, "_ClickAreaType": 0, "_TargetPath": "intro"}]})");
  std::vector<std::string> taps;
  Bound<SigOnHandTap>()->AddListener(
      engine::Delegate<void(std::string)>::Bind(receiver, [&](const std::string& step) { taps.push_back(step); }));
  Play("hand");
  RunFor(2.0);
  // Only the first tap and its step name are fixed. The number of taps in two seconds is left
  // open, so the animation's pace can change.
  EXPECT_GE(taps.size(), 1u);
  EXPECT_EQ(taps.front(), "point");
  ClickAt({200, 200});
  EXPECT_TRUE(mLogs.Contains("Playing video intro"));
  RunFor(5.0);
  EXPECT_EQ(player->CurrentStepIndex(), 1) << "a video step waits";
  // The test plays the part of the video player and reports the end itself. The film is the last
  // step, so the tutorial must be over as soon as the call returns.
  player->OnVideoEnd("intro", true);
  EXPECT_FALSE(player->CurrentTutorial());
}

TEST_F(TutorialPlayerTest, LoadAssetStepsMoveOnWhenTheirLoadAnswersAndUnsafePathsLoadNothing) {
  ASSERT_TRUE(player);
  // The three steps cover an asset that loads, a path that climbs out of the content folder and a
  // bundle that does not exist. A refused or failed load must still move the run on, or the
  // tutorial would hang at that step.
  AddTutorial("loads", R"({"_Steps": [
    {"_StepName": "keyboard", "_StepType": 4, "_TargetPath": "vkeyboard/VKeybaord", "_ShowLoadingGear": true},
    {"_StepName": "outside", "_StepType": 4, "_TargetPath": "../settings/ProductSettings.json"},
    {"_StepName": "unknown", "_StepType": 4, "_TargetPath": "nosuchbundle/Thing"}]})");
  Play("loads");
  // Loads take as long as they need, so the test waits for the end of the run instead of a fixed
  // time.
  ASSERT_TRUE(RunUntil([&] { return !player->CurrentTutorial(); }));
  const std::vector<std::string> seen = Take();
  for (const char* step : {"enter keyboard", "exit keyboard", "enter outside", "exit outside", "enter unknown"})
    EXPECT_NE(std::find(seen.begin(), seen.end(), step), seen.end()) << step;
  EXPECT_EQ(seen.back(), "complete loads null");
  // The object is searched for under the same spelling as in the step's path, so the two must be
  // changed together.
  EXPECT_NE(E().FindObject("VKeybaord"), nullptr) << "the loaded asset is made at the top level";
  EXPECT_EQ(E().FindObject("ProductSettings.json"), nullptr);
  EXPECT_TRUE(mLogs.Contains("Refused content name (asset path): \"../settings/ProductSettings.json\""));
  EXPECT_EQ(VantrelGames::AssetLoading::UiLoadingCursor::ShowCount(), 0) << "every cursor shown is hidden";
}

TEST_F(TutorialPlayerTest, APrefabStepMakesItsCopyLiftsAndLocksWidgetsAndUndoesThemOnLeaving) {
  ASSERT_TRUE(player);
  std::string error;
  auto popup = engine::Template::Parse("TutPopup", R"({"name": "TutPopup", "id": "root",
    "components": [{"type": "RectTransform"}],
    "children": [{"name": "Ok", "id": "ok", "components": [{"type": "RectTransform"}, {"type": "Image"},
                  {"type": "Button"}, {"type": "UiItem"}]}]})", error);
  ASSERT_TRUE(popup) << error;
  // The template goes into the same bundle as the tutorial, which is what lets
  // "tutorials/TutPopup" be found as bundle name and asset name.
  VantrelGames::AssetLoading::ResourceManager::GetResource("tutorials")->mContentBundleHandler->Add(popup);
  // "Ok" is looked up inside the new copy, while the highlight and lock paths start at the top of
  // the scene. Shop is locked on entering and unlocked on leaving, so the checks can see both
  // lists being applied.
  AddTutorial("prefab", R"({"_Steps": [{"_StepName": "popup", "_StepType": 8, "_ClickAreaType": 0,
    "_Prefab": "tutorials/TutPopup", "_ParentPath": "Game", "_InteractiveAssetPath": "Ok", "_Position": {"x": 640, "y": 360},
    "_HighlightObjects": ["Game/Play"],
    "OnEnterInteractiveState": [{"_Path": "Game/Shop", "_IsInteractive": false}],
    "OnExitInteractiveState": [{"_Path": "Game/Shop", "_IsInteractive": true}]}]})");
  Play("prefab");
  engine::GameObject* copy = engine::GameObject::FindByPath("Game/TutPopup");
  ASSERT_TRUE(copy) << "made under its parent, named as its template";
  EXPECT_FLOAT_EQ(engine::Transform::Of(copy)->localPosition().x, 640);
  EXPECT_FALSE(shop->IsInteractive());
  // MakeButton gives its buttons no canvas, so one found on Play was added by the step. Sorting
  // one above the player's top canvas draws the button over the tutorial's own layer.
  const engine::Canvas* lifted = play->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_TRUE(lifted);
  EXPECT_EQ(lifted->sortingOrder(), player->_TopCanvas->sortingOrder() + 1);

  copy->FindChild("Ok")->GetComponent<UiItem>()->_Button->onClick.Raise();
  RunFor(1.0);
  EXPECT_FALSE(player->CurrentTutorial()) << "the copy's widget moves the step on";
  // The exit list must have been applied by the time the tutorial ends, or Shop would stay locked.
  EXPECT_TRUE(shop->IsInteractive());
  RunFor(0.1);
  EXPECT_FALSE(play->gameObject()->GetComponent<engine::Canvas>()) << "the lift is taken off";
}

TEST_F(TutorialPlayerTest, ScreenshotOfACircleHoleWithArrowAndBubbleOverAButton) {
  ASSERT_TRUE(player);
  AddTutorial("look", R"({"_Steps": [{"_StepName": "look", "_StepType": 1, "_TargetPath": "Game/Play",
    "_ClickAreaType": 2, "_ArrowType": 2, "_MessageKey": "Tap here to play", "_MessagePositionOffset": {"y": 110},
    "_ShowHandAnim": true}]})");
  Play("look");
  RunFor(0.3);
  engine::UiRenderer renderer;
  renderer.Render({0.2f, 0.5f, 0.3f, 1});
  EXPECT_TRUE(renderer.SavePng(mDir.Path() / "tutorial.png"));
  // The picture in the test's own folder is the one checked. If this variable is set, a second
  // copy goes to the path it holds, and the result of that save does not affect the test.
  if (const char* keep = std::getenv("TUTORIAL_SCREENSHOT")) renderer.SavePng(keep);
}

}  // namespace
