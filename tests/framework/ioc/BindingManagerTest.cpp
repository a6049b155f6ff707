/*
 * Checks how two binding managers share signals: the framework's, started first, and a game's,
 * whose AddRoot brings in the framework's instances. A manager is a component, so starting one
 * means adding it to an object, and destroying that object ends its flows. Both sides wire a
 * command to SigVibrate, and a dispatch shows through the shared trace which commands ran and in
 * what order. The remaining cases cover a class bound twice, wiring after teardown, a second
 * framework manager and a scene load.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/core/VDebug.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/NotificationController.h"
#include "framework/ui/TutorialModel.h"
#include "framework/ioc/FrameworkSignals.h"
#include "support/EngineFixture.h"
#include "tests/framework/ioc/IocTestKit.h"

namespace ioctest::managers {

using VantrelGames::SigEngineReady;
using VantrelGames::SigVibrate;
using Lines = std::vector<std::string>;

class CmdFrameworkVibrate : public Command {
  void Execute() override {
    Trace().push_back("framework");
    Release();
  }
};
class CmdGameVibrate : public Command {
  void Execute() override {
    Trace().push_back("game");
    Release();
  }
};

// The framework's bindings plus one flow of its own, standing for a framework command.
class TestFrameworkBindings : public FrameworkBindings {
public:
  using BindingManager::FrameworkInstance;

protected:
  // The base call keeps the framework's own flows, among them the one on SigEngineReady that a
  // test below counts.
  void SetFlow() override {
    FrameworkBindings::SetFlow();
    On<SigVibrate>().Do<CmdFrameworkVibrate>();
  }
};

// SigVibrate is bound by the framework and SigTwo by the game alone, so both fields fill only when
// injection reads a table that holds both sides.
class Vibrator : public VantrelGames::BaseBehaviour {
public:
  InjectSignal<SigVibrate> mSigVibrate{this};
  InjectSignal<SigTwo> mSigTwo{this};
};

class BindingManagerTest : public testsupport::EngineFixture {
protected:
  // The trace is static and outlives a test, so it is cleared at both ends.
  BindingManagerTest() { ResetTrace(); }
  ~BindingManagerTest() override { ResetTrace(); }

  // The object is active, so AddComponent runs the manager's set-up at once and the returned
  // manager is already the current one.
  TestFrameworkBindings* StartFramework(const std::string& name = "FrameworkBindings") {
    auto* object = engine::GameObject::Create(name);
    auto* framework = object->AddComponent<TestFrameworkBindings>();
    return framework;
  }
  // The game's manager: its own signal, the framework's instances, its own flow on SigVibrate.
  TestBindings* StartGame() {
    // The binding step leaves out SigVibrate, so the flow in the second lambda depends on AddRoot,
    // the third, having put the framework's instance in the table first. The lambdas are therefore
    // not listed in the order they run.
    return StartBindings([](TestBindings& b) { b.BindSignal<SigTwo>(); },
                         [](TestBindings& b) { b.On<SigVibrate>().Do<CmdGameVibrate>(); },
                         [](TestBindings& b) { b.AddRoot(); }, "GameBindings");
  }
};

TEST_F(BindingManagerTest, TheFrameworkBindingsHoldTheFrameworkClassesAndBecomeCurrent) {
  auto* framework = StartFramework();
  EXPECT_EQ(BindingManager::Instance(), framework);
  EXPECT_EQ(TestFrameworkBindings::FrameworkInstance(), framework);
  const BindingTable& table = *framework->_Bindings();
  // An exact size makes a binding that is added or dropped fail here, even when its class is not
  // in the list below.
  EXPECT_EQ(table.size(), 47u);  // 45 signals (the toast two among them), 2 models
  for (const std::type_info* type :
       {&typeid(VantrelGames::SigLoadAssetFromBundle), &typeid(VantrelGames::Timer::SigTimerRegister),
        &typeid(VantrelGames::Tutorials::TutorialModel), &typeid(VantrelGames::Socket::WebSocketModel),
        &typeid(VantrelGames::FlutterWidget::SigOnFlutterMessage), &typeid(VantrelGames::SigAddBacktraceAttribute),
        &typeid(VantrelGames::UI::SigShowToast), &typeid(VantrelGames::UI::SigHideToast)})
    EXPECT_EQ(table.count(*type), 1u) << type->name();
  // The banner controller's signals are the game's to bind, with the rest of its scene.
  EXPECT_EQ(table.count(typeid(VantrelGames::SigOnGetNotification)), 0u);
  EXPECT_EQ(table.count(typeid(VantrelGames::SigClearAllNotfiication)), 0u);
}

TEST_F(BindingManagerTest, TheFirstDispatchOfEngineReadyRunsItsCommandAndLaterOnesRunNone) {
  auto* framework = StartFramework();
  auto ready = std::static_pointer_cast<SigEngineReady>(framework->_Bindings()->at(typeid(SigEngineReady)));
  // The count below reads a line logged under this mask. The mask is static state, so it is taken
  // off again after the two dispatches.
  VantrelGames::VDebug::AddMask(VantrelGames::Mask::IOC);
  ready->Dispatch();
  ready->Dispatch();
  VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::IOC);
  // Two dispatches, one line: a flow that stayed attached would give 2.
  EXPECT_EQ(mLogs.Count("SignalSequencer::Execute SigEngineReady : CmdInitFirebase, 0"), 1u);
}

TEST_F(BindingManagerTest, TheGameManagerSharesTheFrameworkInstancesAndRunsItsFlowsAfterTheFrameworks) {
  auto* framework = StartFramework();
  auto* game = StartGame();
  EXPECT_EQ(BindingManager::Instance(), game);
  EXPECT_EQ(TestFrameworkBindings::FrameworkInstance(), framework);
  const BindingTable& gameTable = *game->_Bindings();
  // The game binds SigTwo and AddRoot adds the framework's 47 classes, so its table holds 48.
  EXPECT_EQ(gameTable.size(), framework->_Bindings()->size() + 1);
  // The pointers themselves must match: with separate instances, a dispatch through the game's
  // table would not reach the framework's listeners.
  for (const auto& [type, instance] : *framework->_Bindings()) EXPECT_EQ(gameTable.at(type), instance);

  // Injection now reads the game's table, which has both sides.
  auto* vibrator = engine::GameObject::Create("Vibrator")->AddComponent<Vibrator>();
  ASSERT_TRUE(vibrator->mSigVibrate);
  EXPECT_TRUE(vibrator->mSigTwo);
  vibrator->mSigVibrate->Dispatch();
  EXPECT_EQ(Trace(), (Lines{"framework", "game"}));

  // Without the game's manager the framework's flows go on, and injection has no current manager.
  ResetTrace();
  // Only the game's hook on SigVibrate goes away. The signal itself lives on in the framework's
  // table and in the vibrator's field.
  E().DestroyImmediate(game->gameObject());
  vibrator->mSigVibrate->Dispatch();
  EXPECT_EQ(Trace(), (Lines{"framework"}));
  mLogs.Clear();
  engine::GameObject::Create("Later")->AddComponent<Vibrator>();
  // Vibrator has two injected fields, yet a missing manager is reported once for the object and
  // not once for each field.
  EXPECT_EQ(mLogs.Count("BindingManager.Instance is null, Not injecting any dependency"), 1u);
}

// A class may come from one manager only. The clash is found in AddRoot, which ends the set-up
// before the flow step, and the exception shows up in the log instead of reaching the test.
TEST_F(BindingManagerTest, AClassBoundByBothManagersStopsTheGameManagersSetUp) {
  StartFramework();
  auto* game = StartBindings([](TestBindings& b) { b.BindSignal<SigVibrate>(); },
                             [](TestBindings& b) { b.On<SigVibrate>().Do<CmdGameVibrate>(); },
                             [](TestBindings& b) { b.AddRoot(); }, "GameBindings");
  EXPECT_TRUE(mLogs.Contains("AddRoot: VantrelGames::SigVibrate is bound by both binding managers",
                             engine::LogKind::Exception));
  // This is the game's own instance, not the framework's. The framework's command listens to the
  // other one, so an empty trace shows that the game's flow is absent too.
  auto vibrate = std::static_pointer_cast<SigVibrate>(game->_Bindings()->at(typeid(SigVibrate)));
  vibrate->Dispatch();
  EXPECT_TRUE(Trace().empty());  // its flows were never wired
}

// Teardown takes the binder away while the component still exists. From then on the table reads as
// null, and On, BindSignal and Do each throw a logic_error.
TEST_F(BindingManagerTest, AfterItsTeardownAManagerRefusesWiringInsteadOfReachingAMissingBinder) {
  auto* manager = StartBindings([](TestBindings& b) { b.BindSignal<SigTwo>(); });
  manager->OnTeardown();
  EXPECT_EQ(manager->_Bindings(), nullptr);
  EXPECT_THROW(manager->On<SigTwo>(), std::logic_error);
  EXPECT_THROW(manager->BindSignal<SigOther>(), std::logic_error);
  EXPECT_THROW(manager->Do<CmdA>(), std::logic_error);
  manager->OnTeardown();  // a second teardown has nothing left to do
}

// The latest framework manager wins both roles, and the first is not torn down by the test
// beforehand.
TEST_F(BindingManagerTest, ASecondFrameworkBindingsReplacesTheFirstAsFrameworkAndCurrentManager) {
  StartFramework("First");
  auto* second = StartFramework("Second");
  EXPECT_EQ(BindingManager::Instance(), second);
  EXPECT_EQ(TestFrameworkBindings::FrameworkInstance(), second);
}

TEST_F(BindingManagerTest, AManagerSetToPersistSurvivesASceneLoad) {
  auto* object = engine::GameObject::Create("FrameworkBindings");
  // On an active object AddComponent would run the set-up immediately, before _PersistAcrossScenes
  // could be set.
  object->SetActive(false);
  auto* framework = object->AddComponent<TestFrameworkBindings>();
  framework->_PersistAcrossScenes = true;
  object->SetActive(true);  // created on first activation, with the field set
  // A handle turns false when its component is destroyed, which a raw pointer cannot show after
  // the scene load.
  engine::Handle<TestBindings> game(StartGame());
  // The scene builds nothing, so a manager found alive after the load was carried over from before
  // it.
  E().RegisterScene("game", [](const engine::Scene&) {});
  E().LoadScene("game");
  EXPECT_TRUE(framework->IsAlive());
  EXPECT_FALSE(game);
}

}  // namespace ioctest::managers
