/*
 * Runs the framework's content loading inside a live engine: templates made on a signal, a level
 * that prepares itself, and handlers that switch objects when a scene loads. The fixture puts the
 * bindings in place, starts the engine and then installs a fresh asset mapping, which loads by id
 * depend on. Templates are answered through delegates that append to one shared list, and the
 * tests run the engine until that list or a state has reached the expected point. Failed loads are
 * followed as well, through null answers, error events and the log.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/content/AssetLoading.h"
#include "framework/content/SceneComponents.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/startup/FrameworkBindings.h"
#include "ContentFixture.h"

namespace {

using namespace contenttest;
using VantrelGames::SigLoadAssetFromBundle;
using VantrelGames::SigSceneReady;
using VantrelGames::AssetLoading::AssetConfigData;
using VantrelGames::AssetLoading::UiLoadingCursor;

class AssetLoadingTest : public ContentFixture {
protected:
  void SetUp() override {
    // Added before the start below, so the bindings are already there when the engine gets ready.
    engine::GameObject::Create("Bindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    StartReady();
    // The framework's mapping: its one default entry.
    AssetConfigData::mInstance = std::make_shared<AssetConfigData>();
    // Called by hand, since make_shared only constructs the object. The instance is static, so
    // replacing it gives each test a mapping untouched by the one before.
    AssetConfigData::mInstance->OnEnable();
  }
  // Every answer is appended, a null one too, so the size of the list tells how many loads have
  // ended, whether or not they succeeded.
  engine::Delegate<void(engine::GameObject*)> Keep() {
    return engine::Delegate<void(engine::GameObject*)>::Bind(receiver, [this](engine::GameObject* made) {
      answers.push_back(made);
    });
  }
  std::vector<engine::GameObject*> answers;
};

TEST_F(AssetLoadingTest, TheCommandMakesTheTemplateUnderItsParentByPathOrById) {
  engine::GameObject* parent = E().CreateObject("Parent");
  auto load = Bound<SigLoadAssetFromBundle>();
  // The fourth argument chooses how the name is read: 0 takes it as a path, 1 looks it up as an id
  // in the mapping.
  load->Dispatch("tutorials/PfUiTutorialManager", parent, true, 0, Keep());
  load->Dispatch("tutorialMgr", nullptr, true, 1, Keep());
  // Checked before any frame has run: the cursor is shown by the dispatch itself.
  EXPECT_TRUE(UiLoadingCursor::pInstance()->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
  ASSERT_TRUE(answers[0] && answers[1]);
  EXPECT_EQ(answers[0]->GetName(), "PfUiTutorialManager");
  EXPECT_EQ(answers[0]->GetParent(), parent);
  EXPECT_TRUE(answers[0]->FindChild("SquareHole")) << "the whole template is made";
  EXPECT_EQ(answers[1]->GetParent(), nullptr);
  EXPECT_EQ(UiLoadingCursor::ShowCount(), 0) << "the cursor stays until both have answered";
  EXPECT_FALSE(UiLoadingCursor::pInstance()->gameObject()->activeSelf());

  load->Dispatch("tutorialMgr", nullptr, false, 0, Keep());  // by id 0: the id is taken as the path
  load->Dispatch("nothingMapped", nullptr, false, 1, Keep());
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 4; }, 0.25));
  // Both failures still answer, with null, so a caller waiting for its object is not left hanging.
  EXPECT_EQ(answers[2], nullptr);
  EXPECT_EQ(answers[3], nullptr);
  EXPECT_TRUE(mLogs.Contains("Failed to find AssetConfig for nothingMapped"));
  // The unknown id is the one fault: the load ends there, without a load from an empty path.
  EXPECT_FALSE(mLogs.Contains("empty path"));

  // The content manager's own load by id ends the same way, failed and said once.
  std::vector<ResourceEvent> events;
  ResourceManager::LoadById("nothingMappedEither",
                            ResourceCallback::Bind(receiver, [&events](ResourceEvent event, std::string, ContentObjectPtr,
                                                                       std::any) { events.push_back(event); }),
                            ResourceType::ContentBundle, {}, true, false, false);
  // No frame is run between the call and this check, so the error must arrive within LoadById, and
  // it must be the only event.
  EXPECT_EQ(events, std::vector<ResourceEvent>{ResourceEvent::ERROR});
  EXPECT_EQ(mLogs.Count("Failed to find AssetConfig for nothingMappedEither"), 1u);
  EXPECT_FALSE(mLogs.Contains("empty path"));
}

// Adds nothing of its own, so the level waits until the test sets _IsReady.
class Flag : public VantrelGames::WaitList {};

class LevelReady : public engine::Component {
public:
  void OnCreate() override {
    // The receiver is reached by the operation's name, and the string it is given is kept for
    // comparison with the current scene.
    RegisterOperation("OnLevelReady", std::function<void(const std::string&)>([this](const std::string& s) { got = s; }));
  }
  std::string got;
};

TEST_F(AssetLoadingTest, TheLevelInitialiserPreloadsWaitsAndAnnouncesTheScene) {
  std::vector<std::string> ready;
  Bound<SigSceneReady>()->AddListener(
      engine::Delegate<void(std::string)>::Bind(receiver, [&](const std::string& s) { ready.push_back(s); }));
  auto* flag = E().CreateObject("Flag")->AddComponent<Flag>();
  auto* readyReceiver = E().CreateObject("Receiver2")->AddComponent<LevelReady>();
  engine::GameObject* holder = E().CreateObject("Level");
  // Kept inactive while the fields are filled, because activating the holder starts the level:
  // right after that it is already preloading.
  holder->SetActive(false);
  auto* level = holder->AddComponent<VantrelGames::LevelInit>();
  level->_PreLoadBundles = {"card", "nothing", "tutorials"};  // the second fails and is skipped
  level->_WaitList = {flag};
  level->OnLevelReadyReceivers = {readyReceiver->gameObject()};
  holder->SetActive(true);
  EXPECT_EQ(level->pState(), VantrelGames::LevelInit::State::PreLoadingBundles);
  ASSERT_TRUE(RunUntil([&] { return level->pState() == VantrelGames::LevelInit::State::WaitList; }, 0.25));
  EXPECT_TRUE(ResourceManager::GetResource("tutorials"));
  // One more step with the flag still down shows that the level really waits and does not just
  // pass through this state.
  Step();
  EXPECT_EQ(level->pState(), VantrelGames::LevelInit::State::WaitList);
  flag->_IsReady = true;
  Step();
  EXPECT_EQ(level->pState(), VantrelGames::LevelInit::State::Complete);
  EXPECT_EQ(ready.size(), 1u) << "no loading screen: announced at once";
  EXPECT_EQ(readyReceiver->got, ResourceManager::pCurrentScene());
  // The level switches its own object off when it is done.
  EXPECT_FALSE(holder->activeSelf());
}

TEST_F(AssetLoadingTest, SceneHandlersActOnlyOnTheScenesAndTriggersTheyName) {
  struct Case {
    int32_t trigger;
    VantrelGames::SceneLoadHandler::ActionType action;
    bool startActive;
    const char* scene;
    bool activeAfter;
  };
  using A = VantrelGames::SceneLoadHandler::ActionType;
  // The first case names a trigger that is not raised, and the second differs from the handler's
  // scene only in letter case, so both objects stay as they were.
  const Case cases[] = {
      {VantrelGames::SceneLoadHandler::SceneLoadStart, A::Disable, true, "Game", true},
      {VantrelGames::SceneLoadHandler::SceneLoadLoaded, A::Disable, true, "game", true},
      {VantrelGames::SceneLoadHandler::SceneLoadLoaded, A::Disable, true, "Game", false},
      {VantrelGames::SceneLoadHandler::SceneLoadLoaded, A::Enable, false, "Game", true},
  };
  for (const Case& c : cases) {
    engine::GameObject* object = E().CreateObject("Handler");
    auto* handler = object->AddComponent<VantrelGames::SceneLoadHandler>();
    handler->_Scenes = {"Game"};
    handler->_Trigger = c.trigger;
    handler->_ActionType = c.action;
    // Set after the handler was added. In the last case the object is inactive when the event
    // comes, so the subscription must outlast deactivation for the handler to enable it.
    object->SetActive(c.startActive);
    ResourceManager::OnSceneLoadedEvent.Raise(std::string(c.scene));
    EXPECT_EQ(object->activeSelf(), c.activeAfter) << c.scene << " " << c.trigger;
    // Destroyed at once, so this handler cannot react to the next case's event and its
    // subscription is gone before the count below.
    E().DestroyImmediate(object);
  }
  EXPECT_EQ(ResourceManager::OnSceneLoadedEvent.Count(), 0u) << "each handler removed its subscription";
}

}  // namespace
