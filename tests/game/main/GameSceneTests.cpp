// The game scene as the host meets it: the game's bindings over the framework's, the start-up
// messages, and every host message type with records that are well formed, malformed or early.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/CrashReportMetadata.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/PGKeyboardSignals.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/FirstScene.h"
#include "game/core/SessionModels.h"
#include "game/main/CmdOnFlutterMessage.h"
#include "game/main/GameBindings.h"
#include "game/main/GameManager.h"
#include "game/main/GameScene.h"
#include "game/protocol/ObfuscationModel.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "support/EngineFixture.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::IOC::BindingManager;
using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::FlutterWidget::SigOnFlutterMessage;
using VantrelGames::FlutterWidget::SigSendMessageToFlutter;
namespace Net = PelorinGames::Networking;

// Two tables with ids past 32 bits: ids travel as 64-bit values throughout.
constexpr int64_t kTableA = 9000000000001;
// The three ids are consecutive, and the held-starts test relies on it: it derives further ids as
// kTableB + i, so kTableB + 1 is 9000000000003, the same value as kTableC.
constexpr int64_t kTableB = 9000000000002;
constexpr int64_t kTableC = 9000000000003;

// Builds a complete sign-in record. The token, the e-mail address and the two coordinates are the
// values the log test searches for, so a change to one of them here has to be made there too, or
// that search can no longer find anything. The default limit of 2 lets a third table be refused.
std::string InitText(int32_t limit = 2) {
  return R"({"playerId":8000000000042,"userName":"Asha","email":"asha@example.com","authToken":"tok-SECRET-7",)"
         R"("latitude":"12.9716","longitude":"77.5946","isMultiTableEnabled":true,"maxTableLimit":)" +
         std::to_string(limit) + "}";
}

// Builds a complete table start that differs between calls only in the table id and the background
// flag, so a start repeated with the same id counts as one for a known table.
std::string StartText(int64_t tableId, bool background = false) {
  return R"({"tableInstanceId":)" + std::to_string(tableId) +
         R"(,"tableConfigId":77,"serverURL":"wss://127.0.0.1:1/","gameIP":"t1","numPlayers":6,"gameVariant":1,)"
         R"("isCashGame":true,"isTournament":false,"isBackgroundTable":)" +
         (background ? "true" : "false") + "}";
}

// Sets up the framework's bindings and registers the scenes, but leaves the game scene unloaded,
// so that a test can act before the game exists. StartGame then brings in the game's bindings.
// Signals are dispatched synchronously: a test calls Host and checks the result on the next line,
// and steps frames only where the start-up itself needs them.
class GameSceneTest : public testsupport::EngineFixture {
protected:
  GameSceneTest() {
    // Both classes hold their state in statics that outlive a test, so it is cleared before the
    // bindings are created. Otherwise a "table-id" or "gameState" left by an earlier test could
    // satisfy a check here.
    VantrelGames::AssetLoading::ResourceManager::ResetState();
    engine::CrashReportMetadata::Clear();
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    // Taken now because Instance() moves to the game's manager once the game scene is loaded. Read
    // later, it would no longer give the framework's table.
    framework = BindingManager::Instance();
    RegisterScenes(E());
    RegisterGameScene();
  }
  ~GameSceneTest() override {
    ClearGameSceneParts();
    // The log mask is static too, and the start-up opens the Game category. Closing both
    // categories here keeps one test's log level from reaching the next.
    VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::Game);
    VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::Networking);
    VantrelGames::AssetLoading::ResourceManager::ResetState();
  }

  // Loads the game scene and records every message for the host, from the first one on.
  void StartGame() {
    // The load has to come before the listener, since Bound looks in whichever manager is current.
    // Each message is kept as its type, followed by a space and the data when there is data, so a
    // quit is "TableQuited" and a leaderboard request is "LBResponseOptIn_request {...}".
    E().LoadScene(kGameSceneName);
    Bound<SigSendMessageToFlutter>()->AddListener(SigSendMessageToFlutter::Listener::Bind(
        this, [this](FlutterMessage m) { sent.push_back(m.type.value_or("") + (m.data ? " " + *m.data : "")); }));
  }

  // Looks a type up in the current manager's table: the framework's before StartGame, the game's
  // after it. The cast is unchecked and rests on each entry being stored under its own type. An
  // unbound type gives null, so a caller that dereferences the result at once relies on the type
  // being bound.
  template <class T>
  std::shared_ptr<T> Bound() {
    const auto* table = BindingManager::Instance()->_Bindings();
    const auto it = table->find(typeid(T));
    return it == table->end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

  // Plays the host's side of the bridge. Leaving the data out sends a message with no data at all,
  // which is a different case from an empty text or the JSON text "null".
  void Host(const std::string& type, std::optional<std::string> data = std::nullopt) {
    Bound<SigOnFlutterMessage>()->Dispatch(FlutterMessage(type, std::move(data)));
  }

  // Counts the dispatches of a signal whose first value is a table id.
  template <class Sig>
  std::shared_ptr<std::vector<int64_t>> Heard() {
    // The list is shared between the listener and the caller, so ids heard after the return show
    // up in the caller's copy of the pointer. The generic lambda ignores the values after the
    // first, which lets one helper serve signals of different shapes. It has to be called before
    // the action under test, since earlier dispatches are not replayed.
    auto ids = std::make_shared<std::vector<int64_t>>();
    Bound<Sig>()->AddListener(Sig::Listener::Bind(this, [ids](auto tableId, auto&&...) { ids->push_back(tableId); }));
    return ids;
  }

  // Compares the whole entry, type and data together: Sent("GameEnd") would not find a GameEnd
  // that carries a record.
  bool Sent(const std::string& message) const { return std::find(sent.begin(), sent.end(), message) != sent.end(); }
  size_t SentCount(const std::string& message) const { return std::count(sent.begin(), sent.end(), message); }

  BindingManager* framework = nullptr;
  std::vector<std::string> sent;
};

TEST_F(GameSceneTest, TheGameBindsItsOwnTypesBesideTheFrameworksAndSharesTheFrameworksInstances) {
  const size_t frameworkTypes = framework->_Bindings()->size();
  StartGame();
  const auto* game = BindingManager::Instance()->_Bindings();
  ASSERT_NE(BindingManager::Instance(), framework);
  // The game's table holds the framework's entries plus 250 of its own, so binding one more game
  // type means raising this number.
  EXPECT_EQ(game->size(), frameworkTypes + 250);
  // Compares the pointers: both tables must hold the very same signal object, or a message
  // dispatched through one manager would not reach listeners added through the other.
  EXPECT_EQ(Bound<SigOnFlutterMessage>(),
            std::static_pointer_cast<SigOnFlutterMessage>(framework->_Bindings()->at(typeid(SigOnFlutterMessage))));
  EXPECT_NE(Bound<Net::SocketDataModel>(), nullptr);
  EXPECT_NE(Bound<Net::ObfuscationModel>(), nullptr);
  EXPECT_NE(Bound<VantrelGames::SigShowKeyboard>(), nullptr);
  EXPECT_NE(Bound<Net::SigResetTable>(), nullptr);
  // The game manager filled the message names once.
  EXPECT_EQ(Bound<Net::ObfuscationModel>()->obfuscatedPair.size(), 265u);
  EXPECT_EQ(Bound<Net::ObfuscationModel>()->obfuscatedPair.at("p111"), "SM_DISCARD_TO_FACE_UP");
}

// A class bound by both managers stops the set-up before any sequence is wired.
class OverlappingBindings : public GameBindings {
  // Runs the full set of game bindings first and then adds one signal that the framework has bound
  // already, so that this one type is the overlap.
  void SetBindings() override {
    GameBindings::SetBindings();
    BindSignal<VantrelGames::SigGetVersionListHash>();
  }
};

TEST_F(GameSceneTest, ATypeBoundOnBothSidesStopsTheSetUp) {
  engine::GameObject::Create("Overlap")->AddComponent<OverlappingBindings>();
  EXPECT_TRUE(mLogs.Contains("is bound by both binding managers"));
  // The framework's instance: the copy stopped part way, so the game's table may lack it.
  auto signal = std::static_pointer_cast<SigOnFlutterMessage>(framework->_Bindings()->at(typeid(SigOnFlutterMessage)));
  signal->Dispatch(FlutterMessage("Init", InitText()));
  // The model itself is bound, so the empty initData below means that no command ran, not that
  // there was no place to store the record.
  ASSERT_NE(Bound<PlayerModel>(), nullptr);
  EXPECT_FALSE(Bound<PlayerModel>()->initData.has_value());
}

TEST_F(GameSceneTest, HostMessagesReachTheGameOnlyWhileItsBindingsLive) {
  // The framework's signal is shared with the game's table, so this one pointer serves before the
  // scene, while it lives and after its bindings are gone.
  auto signal = Bound<SigOnFlutterMessage>();
  signal->Dispatch(FlutterMessage("Init", InitText()));  // before the game scene: nothing to run it
  StartGame();
  // Holding the model here keeps it alive and readable after the bindings object is destroyed,
  // when Bound may no longer lead to it.
  auto player = Bound<PlayerModel>();
  EXPECT_FALSE(player->initData.has_value());
  signal->Dispatch(FlutterMessage("Init", InitText()));
  ASSERT_TRUE(player->initData.has_value());
  EXPECT_EQ(player->initData->playerId, 8000000000042);

  // Emptied so that the last dispatch would be noticed: with the record of the second dispatch
  // still in place, a third one that got through would look the same.
  player->initData.reset();
  engine::GameObject* bindings = engine::GameObject::Find("GameBindings");
  ASSERT_NE(bindings, nullptr);
  E().DestroyImmediate(bindings);
  signal->Dispatch(FlutterMessage("Init", InitText()));
  EXPECT_FALSE(player->initData.has_value());
}

TEST_F(GameSceneTest, StartUpAsksForTheDesignThenReportsReadyAfterTheFifthDownloadEvenWhenAllFail) {
  StartGame();
  EXPECT_EQ(Bound<GameDataModel>()->DesignType, DesignType::New);
  EXPECT_EQ(engine::CrashReportMetadata::Get("DesignType"), "New");
  Host("IsUnityReady");
  // The line belongs to the Game log category. Where that category is still closed no such line
  // can be expected, so the second half of the condition lets the check pass.
  EXPECT_TRUE(mLogs.Contains("Unity Is Not Ready Yet") || !VantrelGames::VDebug::CanLog(VantrelGames::Mask::Game));
  EXPECT_TRUE(sent.empty());

  Step();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), "RequestDesignInfo");
  ASSERT_TRUE(StepUntil([this] { return Bound<GameDataModel>()->IsClientReady; }));
  // Exactly one, although the host has asked already: the early question is not answered late, and
  // this one is the start-up's own report. The next question gets its answer at once, which makes
  // two.
  EXPECT_EQ(SentCount("UnityReady"), 1u);
  Host("IsUnityReady");
  EXPECT_EQ(SentCount("UnityReady"), 2u);

  // The host's answer to the request does not switch the design.
  Host("DesignInfo", R"({"isRichGameDesign":false})");
  EXPECT_EQ(Bound<GameDataModel>()->DesignType, DesignType::New);

  EXPECT_EQ(engine::CrashReportMetadata::Get("AppType"), "Free");
  ASSERT_TRUE(engine::CrashReportMetadata::Get("session-id"));
  EXPECT_EQ(engine::CrashReportMetadata::Get("session-id")->size(), 36u);
  const auto mask = VantrelGames::VDebug::pMask();
  EXPECT_EQ(mask & VantrelGames::Mask::Game, VantrelGames::Mask::Game);
  // This is a live build: the Networking category, which logs every table's messages, stays closed.
  EXPECT_EQ(engine::CrashReportMetadata::Get("env"), "Live");
  // The mask is a set of bits, so each category is tested with its own bit; a comparison of the
  // whole mask would also depend on the other categories.
  EXPECT_EQ(mask & VantrelGames::Mask::Networking, VantrelGames::Mask::None);
}

TEST_F(GameSceneTest, InitIsStoredAndItsSecretsReachNoLogLine) {
  StartGame();
  auto attributes = std::make_shared<std::vector<std::string>>();
  Bound<VantrelGames::SigAddBacktraceAttribute>()->AddListener(VantrelGames::SigAddBacktraceAttribute::Listener::Bind(
      this, [attributes](std::string key, std::string value) { attributes->push_back(key + "=" + value); }));
  Host("Init", InitText());
  ASSERT_TRUE(Bound<PlayerModel>()->initData.has_value());
  // Shows that the token did arrive and was parsed. Without this, the search of the log below
  // would also pass if the record had been dropped.
  EXPECT_EQ(Bound<PlayerModel>()->initData->authToken, "tok-SECRET-7");
  EXPECT_EQ(engine::CrashReportMetadata::Get("player-id"), "8000000000042");
  EXPECT_EQ(engine::CrashReportMetadata::Get("gameState"), "InitData");
  // The whole list is compared, so the player's id must be the one attribute passed on; the name
  // or the e-mail address beside it would fail here.
  EXPECT_EQ(*attributes, std::vector<std::string>{"user-id=8000000000042"});
  for (const auto& entry : mLogs.Entries())
    for (const char* secret : {"tok-SECRET-7", "asha@example.com", "12.9716", "77.5946"})
      EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

// Every record type the host sends, broken in the ways a host can break it: each is logged by type
// and length and dropped, and nothing it would have changed has changed.
TEST_F(GameSceneTest, MalformedHostRecordsAreLoggedWithoutTheirValuesAndDropped) {
  StartGame();
  // A good record goes in first so that the broken ones have something to damage: the checks at
  // the end look for its player id and its limit of 2.
  Host("Init", InitText());
  // 5 << 20 is 5,242,880 characters. In quotes it makes a well-formed JSON text of that size; on
  // its own, as for LocaleText, it is not JSON.
  const std::string huge(5u << 20, 'x');
  struct Case {
    const char* type;
    std::optional<std::string> data;
  };
  // The cases cover data that is absent, JSON null, a field of the wrong type, a missing id, the
  // wrong kind of outer value, text cut short, a number too large for a double (1e400) and very
  // long input. VALUE-1 marks the places where a value could leak into the log.
  const Case cases[] = {
      {"Init", std::nullopt},
      {"Init", "null"},
      {"Init", R"({"playerId":"VALUE-1"})"},
      {"Init", R"({"userName":"VALUE-1","maxTableLimit":3})"},
      {"Init", R"(["VALUE-1"])"},
      {"Init", "{\"userName\":\"" + huge + "\"}"},
      {"GameStart", std::nullopt},
      {"GameStart", R"({"tableInstanceId":"VALUE-1"})"},
      {"GameStart", R"({"numPlayers":6})"},
      {"GameStart", R"({"tableInstanceId":null})"},
      {"GameStart", R"({"tableInstanceId":1e400})"},
      {"GameStart", "not json VALUE-1"},
      {"AvatarList", R"({"avatars":"VALUE-1"})"},
      {"AvatarList", std::nullopt},
      {"ScoreBoard", R"([1,2])"},
      {"RummyFendrowConfig", R"({"isEnabled":"VALUE-1"})"},
      {"SetFendrowLBListMsg", "{"},
      {"SetFendrowLBResponseMsg", "7"},
      {"LBResponseOptIn_response", "\"VALUE-1\""},
      {"GetRAPData", R"({"problemCategory":[{"id":"VALUE-1"}]})"},
      {"LocaleText", std::nullopt},
      {"LocaleText", huge},
  };
  auto created = Heard<SigCreateTable>();
  for (const Case& c : cases) {
    // Cleared for each case because types repeat: the line logged for the first broken Init would
    // otherwise satisfy the check for the five that follow.
    mLogs.Clear();
    Host(c.type, c.data);
    EXPECT_TRUE(mLogs.Contains(std::string("Host message ") + c.type + " dropped")) << c.type;
    for (const auto& entry : mLogs.Entries()) EXPECT_EQ(entry.text.find("VALUE-1"), std::string::npos) << entry.text;
  }
  EXPECT_TRUE(created->empty());
  EXPECT_EQ(Bound<PlayerModel>()->initData->playerId, 8000000000042);
  // One broken Init has a limit of 3 but no player id. A limit still at 2 shows that a record is
  // dropped whole, not applied up to the field that fails.
  EXPECT_EQ(Bound<PlayerModel>()->initData->maxTableLimit, 2);
  EXPECT_FALSE(Bound<AvatarDataModel>()->avatarData.has_value());
  EXPECT_FALSE(Bound<PlayerModel>()->mSM_RUMMY_FENDROW_CONFIG.has_value());
  EXPECT_FALSE(Bound<IssueCategoryModel>()->issueCategoryItems.has_value());
  EXPECT_TRUE(Bound<Net::SocketDataModel>()->_socketValue.empty());
}

TEST_F(GameSceneTest, TheTableLimitCountsTablesStillLoadingSoThreeStartsInOneFrameOpenTwo) {
  StartGame();
  Host("Init", InitText(2));
  auto created = Heard<SigCreateTable>();
  auto started = Heard<SigOnGameStartFromLobby>();
  // No frame is stepped between the three starts, so the first two tables are still loading when
  // the third arrives. Limit 2: kTableA opens at count 0, kTableB at count 1, and kTableC is
  // refused at count 2.
  Host("GameStart", StartText(kTableA));
  Host("GameStart", StartText(kTableB));
  Host("GameStart", StartText(kTableC));
  EXPECT_EQ(*created, (std::vector<int64_t>{kTableA, kTableB}));
  EXPECT_EQ(*started, (std::vector<int64_t>{kTableA, kTableB}));
  EXPECT_TRUE(mLogs.Contains("Table count 2 is more than or equal to table limit 2", engine::LogKind::Exception));
  auto sockets = Bound<Net::SocketDataModel>();
  ASSERT_NE(sockets->_socketValue.Find(kTableA), nullptr);
  EXPECT_TRUE(sockets->_socketValue.Find(kTableA)->_isCashGame);
  EXPECT_EQ(Bound<GameDataModel>()->SessionCount, 2);
  // The refused start for kTableC came last, yet the metadata still names kTableB: a refusal
  // leaves the crash report's values alone.
  EXPECT_EQ(engine::CrashReportMetadata::Get("table-id"), std::to_string(kTableB));
  EXPECT_EQ(engine::CrashReportMetadata::Get("session-count"), "2");
  // No avatar list yet: each new table asks the host for one.
  EXPECT_EQ(SentCount("GetAvatarList"), 2u);

  // Once a table is gone the next one opens.
  sockets->_socketValue.Find(kTableA)->_isTableRemoved = true;
  Host("GameStart", StartText(kTableC));
  EXPECT_EQ(created->back(), kTableC);
}

TEST_F(GameSceneTest, AGameStartBeforeInitWaitsForItAndTooManyAreRefused) {
  StartGame();
  auto created = Heard<SigCreateTable>();
  Host("GameStart", StartText(kTableA));
  EXPECT_TRUE(created->empty());
  // The index runs from 1 to kMaxHeldGameStarts + 1, so together with kTableA there are
  // kMaxHeldGameStarts + 2 starts, more than may be held. Each has its own id, so none counts as a
  // repeat of another.
  for (size_t i = 1; i < CmdOnFlutterMessage::kMaxHeldGameStarts + 2; ++i) Host("GameStart", StartText(kTableB + int64_t(i)));
  EXPECT_TRUE(mLogs.Contains("GameStart refused: no Init yet"));
  Host("Init", InitText(2));
  // Init replays the held starts in the order they came, and the table limit applies to them as
  // usual: the first two open and the rest are refused.
  EXPECT_EQ(*created, (std::vector<int64_t>{kTableA, kTableB + 1}));
  // The list is emptied even of the starts that went over the limit, so they do not open by
  // themselves later.
  EXPECT_TRUE(Bound<GameDataModel>()->heldGameStartData.empty());
}

TEST_F(GameSceneTest, AStartForAKnownTableOnlyBringsItToTheFrontUnlessItIsABackgroundTable) {
  StartGame();
  Host("Init", InitText(3));
  auto created = Heard<SigCreateTable>();
  auto switched = Heard<SigSwitchTab>();
  Host("GameStart", StartText(kTableA));
  Host("GameStart", StartText(kTableA, true));
  // Neither opening a new table nor a background start for a known one brings a table to the
  // front; the same start without the background flag does.
  EXPECT_TRUE(switched->empty());
  Host("GameStart", StartText(kTableA));
  EXPECT_EQ(*switched, std::vector<int64_t>{kTableA});
  EXPECT_EQ(created->size(), 1u);
}

TEST_F(GameSceneTest, QuitTableClosesEveryTableAndNoneOfThemSendsGameEnd) {
  StartGame();
  Host("Init", InitText(3));
  Host("GameStart", StartText(kTableA));
  Host("GameStart", StartText(kTableB));
  auto disconnected = Heard<Net::SigSocketDisconnection>();
  auto quit = Heard<SigOnGameQuit>();
  Host("QuitTable");
  EXPECT_EQ(*disconnected, (std::vector<int64_t>{kTableA, kTableB}));
  EXPECT_EQ(*quit, (std::vector<int64_t>{kTableA, kTableB}));
  EXPECT_TRUE(Sent("TableQuited"));

  // A request for the lobby is what can send GameEnd, as the end of this test shows. After
  // QuitTable the same request for either table must send none.
  Bound<SigOpenLobby>()->Dispatch(kTableA);
  Bound<SigOpenLobby>()->Dispatch(kTableB);
  // Matches on the beginning of the entry, because a GameEnd carries its record after the type.
  EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& m) { return m.rfind("GameEnd", 0) == 0; }), 0);

  // A later table that the player leaves with a forced drop: its id comes as a text.
  Bound<Net::SocketDataModel>()->_socketValue.Remove(kTableA);
  Bound<Net::SocketDataModel>()->_socketValue.Remove(kTableB);
  Host("GameStart", StartText(kTableC));
  Bound<Net::SocketDataModel>()->_socketValue.Find(kTableC)->_isForceDropSelected = true;
  Bound<SigOpenLobby>()->Dispatch(kTableC);
  // The text is compared as a whole, so the order of the keys counts too. The values come from
  // StartText: isCashGame true gives "Cash", gameVariant 1 gives "Pool", and 77 stays a number
  // while the table id is quoted.
  EXPECT_TRUE(Sent(R"(GameEnd {"gameMode":"Cash","gameVariant":"Pool","isTournament":false,"tableConfigId":77,)"
                   R"("tableId":"9000000000003"})"))
      << testing::PrintToString(sent);
}

// The command is one pooled instance: a host message handed in while another is handled must not
// change the one being handled.
TEST_F(GameSceneTest, AMessageHandedInWhileAnotherIsHandledLeavesItIntact) {
  StartGame();
  Host("Init", InitText(3));
  auto created = Heard<SigCreateTable>();
  bool nested = false;
  // This signal is dispatched in the course of handling GameStart, which gives the test a point
  // inside the command from which to hand in a second message. The flag lets that happen once, so
  // the nested message cannot set off another.
  Bound<SigRemoveUnusedKey>()->AddListener(SigRemoveUnusedKey::Listener::Bind(this, [this, &nested] {
    if (nested) return;
    nested = true;
    Host("UnityOpen");
  }));
  Host("GameStart", StartText(kTableA));
  // Without this the test would also pass if the signal were never dispatched and no message had
  // been nested. UnityOpen carries no data, so had it replaced the outer message, kTableA's record
  // would be gone and no table created.
  EXPECT_TRUE(nested);
  EXPECT_EQ(*created, std::vector<int64_t>{kTableA});
}

TEST_F(GameSceneTest, QuitTableWithNoTableStillAnswers) {
  StartGame();
  Host("QuitTable");
  EXPECT_TRUE(Sent("TableQuited"));
}

TEST_F(GameSceneTest, OnlyTheFirstLeaderboardConfigurationIsKeptButEachIsPassedOn) {
  StartGame();
  auto configs = std::make_shared<int>(0);
  Bound<Net::SigRummyFendrowConfig>()->AddListener(
      Net::SigRummyFendrowConfig::Listener::Bind(this, [configs](SM_RUMMY_FENDROW_CONFIG) { ++*configs; }));
  Host("RummyFendrowConfig", R"({"isEnabled":false})");
  Host("RummyFendrowConfig", R"({"isEnabled":true})");
  EXPECT_EQ(*configs, 2);
  ASSERT_TRUE(Bound<PlayerModel>()->mSM_RUMMY_FENDROW_CONFIG.has_value());
  // False is the value of the first record. The second, with true, was counted by the listener but
  // did not replace it.
  EXPECT_FALSE(Bound<PlayerModel>()->mSM_RUMMY_FENDROW_CONFIG->isEnabled);
}

TEST_F(GameSceneTest, InGameRequestsBecomeHostMessagesAndTypesMatchExactly) {
  StartGame();
  Bound<SigAddGame>()->Dispatch();
  Bound<SigCloseAddGamePopup>()->Dispatch();
  Bound<Net::SigFendrowLeaderBoardListMessage_Get>()->Dispatch();
  Bound<Net::SigFendrowLeaderBoardResponseMessage_Get>()->Dispatch(9000000000123);
  Bound<Net::SigFendrowLeaderOptIn_Request>()->Dispatch(5);
  // The list is compared whole and no frame has been stepped, so the design request that the first
  // frame sends is not in it yet.
  EXPECT_EQ(sent, (std::vector<std::string>{"AddTable", "CloseAddTablePopup", "GetFendrowLBListMsg",
                                            R"(GetFendrowLBResponseMsg {"leaderboardId":9000000000123})",
                                            R"(LBResponseOptIn_request {"leaderboardId":5})"}));
  // The type is matched with its case: "init" and "QUITTABLE" have the right letters but are no
  // known types, so nothing is stored and nothing is answered.
  Host("init", InitText());
  Host("QUITTABLE");
  EXPECT_FALSE(Bound<PlayerModel>()->initData.has_value());
  EXPECT_FALSE(Sent("TableQuited"));

  Host("AvatarList", R"({"avatars":["1.png"],"baseURL":"https://127.0.0.1/a/"})");
  EXPECT_TRUE(Bound<AvatarDataModel>()->IsReady());
}

TEST_F(GameSceneTest, AHostGameLogBecomesTheTablesAnalyticsEventAndABadOneIsDropped) {
  StartGame();
  auto events = std::make_shared<std::vector<std::string>>();
  Bound<SigSendAnalyticsEvent>()->AddListener(SigSendAnalyticsEvent::Listener::Bind(
      this, [events](AnalyticEvent event, int64_t tableId, const std::optional<std::string>& data) {
        events->push_back(std::to_string(static_cast<int32_t>(event)) + " " + std::to_string(tableId) + (data ? " data" : ""));
      }));
  // The table id sits in metaData as a text and reaches the signal as a number. The expected entry
  // has no " data" suffix, so no further data is passed on.
  Host("GameLog", R"({"analyticEvent":"TableFullPopupShown","metaData":{"tableId":"9000000000001"}})");
  // "nine" cannot be turned into a table id, so the event is dropped; the extra field is there to
  // show that the dropped record's contents stay out of the log.
  Host("GameLog", R"({"analyticEvent":"TableFullPopupShown","metaData":{"tableId":"nine"},"secret":"do-not-log"})");
  Host("GameLog");
  EXPECT_EQ(*events, std::vector<std::string>{std::to_string(static_cast<int32_t>(AnalyticEvent::TableFullPopupShown)) +
                                              " 9000000000001"});
  for (const auto& entry : mLogs.Entries()) EXPECT_EQ(entry.text.find("do-not-log"), std::string::npos) << entry.text;
}

TEST_F(GameSceneTest, EngineExceptionsBecomeDeviceLogUploads) {
  StartGame();
  auto uploads = std::make_shared<std::vector<std::string>>();
  Bound<VantrelGames::SigUploadDeviceLogs>()->AddListener(VantrelGames::SigUploadDeviceLogs::Listener::Bind(
      this, [uploads](VantrelGames::TextTable, std::string text, engine::Delegate<void(bool)>) { uploads->push_back(text); }));
  // The message and the trace are joined with nothing between them, hence "Boomat frame". The
  // Error entry that follows must not add a second upload.
  engine::Log::Write(engine::LogKind::Exception, "Boom", "at frame\n");
  engine::Log::Write(engine::LogKind::Error, "Not an exception");
  // The upload command has no product settings here and reports that as an exception itself: that
  // one is logged, never uploaded in turn.
  EXPECT_EQ(*uploads, std::vector<std::string>{"Boomat frame\n"});
  EXPECT_TRUE(mLogs.Contains("ProductSettings", engine::LogKind::Exception));
}

}  // namespace
}  // namespace PelorinGames::Rummy
