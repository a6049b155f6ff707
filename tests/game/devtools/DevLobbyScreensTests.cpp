// The development lobby's screens as they ship: the development scene's template loaded over the
// running game, fed by the lobby client from a lobby fake on 127.0.0.1, and worked by clicks that
// go through the event system: the lobby's filters, the tournaments of the next day and their
// captions, the joined tables opened in the foreground and the background, and the add-game
// pop-up's table ids, each table with its session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Template.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UiBase.h"
#include "game/devtools/DevLobbyContent.h"
#include "game/devtools/FlutterSocket.h"
#include "game/devtools/UiAddGamePopup.h"
#include "game/devtools/UiLobby.h"
#include "support/WebSocketTestServer.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::devtoolstest {
namespace {

using engine::Input;
using testsupport::WsAction;
using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::FlutterWidget::SigOnFlutterMessage;
using VantrelGames::UiBase;

// Works the lobby and the add-game pop-up with simulated mouse input and checks both ends of what
// follows. SetUp writes the client's data file, then instantiates the scene, so that the client
// finds its settings when it comes up. Lobby frames enter through LobbySends and become entries in
// UiLobby. Clicks on those entries leave as texts the fake received, read by LobbyReceived, or as
// host messages collected in hostMessages, read by Starts. The input state, the shared UI state
// and the environment variable belong to the process, so constructor and destructor reset them
// around each test.
class DevLobbyScreensTest : public tabletest::TableScreenFixture {
protected:
  // The components are registered here, before SetUp instantiates the template that holds them.
  // The fixed resolution keeps the layout, and with it the points Click aims at, the same on each
  // run.
  DevLobbyScreensTest() {
    RegisterDevLobbyComponents();
    UiBase::ResetShared();
    engine::Screen::SetResolution(1280, 720);
    Input::Reset();
  }
  ~DevLobbyScreensTest() override {
    Input::Reset();
    unsetenv("RUMMY_DEV_DATA");
  }

  void SetUp() override {
    TableScreenFixture::SetUp();
      engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Listens before the scene exists, so a message sent while it starts is kept too. The list
    // only grows: a test that checks one action clears it first.
    Bound<SigOnFlutterMessage>()->AddListener(SigOnFlutterMessage::Listener::Bind(
        receiver, [this](FlutterMessage m) { hostMessages.push_back(std::move(m)); }));
    const auto file = mDir.Path() / "dev-data.local.json";
    {
      // The inner scope closes the stream, so the whole text is on disk before the client reads
      // it. The file has one user, index 0, whose environment names the fake as its main server.
      // The login pieces go around the user's id and token, giving {"userId":12,"token":"..."}.
      std::ofstream out(file);
      out << R"({"userData":[{"userName":"tester","userID":12,"authToken":"tok-SECRET-2","serverEnv":"DEV15"}],)"
          << R"("serverData":[{"serverEnv":"DEV15","mainServerURl":")" << lobbyServer.Url("/") << R"(","gameServerURL":"ws://127.0.0.1:1/"}],)"
          << R"("loginFrame":["{\"userId\":",",\"token\":\"","\"}"]})";
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Must come before Open: the client that reads the file comes up with the scene.
    setenv("RUMMY_DEV_DATA", file.c_str(), 1);
    Open();
  }

  // Runs last in SetUp. googletest skips the test body after a fatal failure there, so the tests
  // use scene, lobby, addGame and client without checking them for null.
  void Open() {
    std::shared_ptr<engine::Template> shape;
    bool over = false;
    contenttest::ResourceManager::Load(kDevLobbyAsset,
                                       contenttest::ResourceCallback::Bind(receiver, [&](contenttest::ResourceEvent event, std::string,
                                                                                         contenttest::ContentObjectPtr object, std::any) {
                                         // Progress events may come before the result and carry no
                                         // outcome. Any other event ends the wait, a failure
                                         // included, which then shows as an empty shape in the
                                         // second assertion.
                                         if (event == contenttest::ResourceEvent::PROGRESS) return;
                                         shape = std::dynamic_pointer_cast<engine::Template>(object);
                                         over = true;
                                       }),
                                       contenttest::ResourceType::Object);
    ASSERT_TRUE(RunUntil([&] { return over; }));
    ASSERT_TRUE(shape);
    scene = shape->Instantiate();
    ASSERT_NE(scene, nullptr);
    // The search includes inactive objects, so the lobby and the pop-up are found whether or not
    // they are showing.
    lobby = scene->GetComponentInChildren<UiLobby>(true);
    addGame = scene->GetComponentInChildren<UiAddGamePopup>(true);
    client = FlutterSocket::instance.Get();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(addGame, nullptr);
    ASSERT_NE(client, nullptr);
    // Gives the new components frames to start in before the test body. The first test counts on
    // this, as it expects the lobby to have hidden itself already.
    Step();
    Step();
  }

  // Finds the first node of that name, inactive ones included. Pass `under` where a name repeats,
  // such as the "Play" button in each joined table's entry. A missing node records a failure and
  // returns null, which Click then reports as a fatal failure of its own.
  engine::GameObject* Named(const std::string& name, engine::GameObject* under = nullptr) {
    for (engine::RectTransform* node : (under ? under : scene)->GetComponentsInChildren<engine::RectTransform>(true))
      if (node->gameObject()->GetName() == name) return node->gameObject();
    ADD_FAILURE() << "no node " << name;
    return nullptr;
  }
  void Click(const engine::GameObject* node) {
    ASSERT_NE(node, nullptr);
    // Brings the layout up to date first, since entries may just have been added or filtered and
    // old corners would put the pointer beside the node.
    engine::Canvas::ForceUpdateCanvases();
    // Corners 0 and 2 are opposite, so their mean is the centre: (100, 50) and (300, 90) give
    // (200, 70). Move, press and release each get a frame of their own, so the event system sees
    // them as separate changes. The pointer then goes back to the corner and no longer rests on
    // the node.
    const auto c = engine::RectTransform::Of(node)->GetWorldCorners();
    Input::SetMousePosition({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    Step();
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    Input::SetMousePosition({0, 0});
    Step();
  }
  void Click(const std::string& name) { Click(Named(name)); }

  // Connects the test user, has the lobby send the frames, and runs frames until `handled` holds.
  template <class Pred>
  void LobbySends(const std::vector<std::string>& frames, Pred handled) {
    // Only the first call in a test connects. Later calls send on the same connection, which is
    // why index 0 is used throughout.
    if (lobbyServer.ConnectionCount() == 0) {
      client->OnSelectionChange(0);
      // The login goes out once the connection has opened, which frames raise.
      ASSERT_TRUE(Await([&] { return lobbyServer.ConnectionCount() == 1 && !lobbyServer.Connections()[0].texts.empty(); }));
    }
    std::vector<WsAction> sends;
    for (const auto& f : frames) sends.push_back(WsAction::Send(f));
    lobbyServer.Act(0, sends);
    // Both conditions are needed. The queue is also empty before the frames have arrived, and
    // `handled` can hold while later frames still wait.
    ASSERT_TRUE(Await([&] { return handled() && client->QueuedFrames() == 0; }));
  }

  // The last text the lobby fake received that holds `part`; empty when none.
  std::string LobbyReceived(const std::string& part) const {
    const auto connections = lobbyServer.Connections();
    if (connections.empty()) return {};
    for (auto it = connections[0].texts.rbegin(); it != connections[0].texts.rend(); ++it)
      if (it->find(part) != std::string::npos) return *it;
    return {};
  }
  // The shown entries' first lines, in list order.
  std::vector<std::string> Shown() const {
    // Tests activeInHierarchy, so an entry counts as hidden when a filter switches it off and also
    // when a parent is inactive.
    std::vector<std::string> shown;
    for (const auto& entry : lobby->allUiLobbyButtons)
      if (entry && entry->gameObject()->activeInHierarchy()) shown.push_back(entry->_Points->text());
    return shown;
  }
  // Matches the start of the text, so "POOL" finds "POOL\n101". Hidden entries are searched too,
  // the first match wins, and null means none.
  UILobbyButton* Entry(const std::string& firstLine) const {
    for (const auto& entry : lobby->allUiLobbyButtons)
      if (entry && entry->_Points->text().rfind(firstLine, 0) == 0) return entry.Get();
    return nullptr;
  }
  // Parses the start data of each GameStart message since hostMessages was last cleared, oldest
  // first.
  std::vector<nlohmann::json> Starts() const {
    std::vector<nlohmann::json> starts;
    for (const auto& m : hostMessages)
      if (m.type == "GameStart") starts.push_back(nlohmann::json::parse(*m.data));
    return starts;
  }

  testsupport::WebSocketTestServer lobbyServer;
  // These four pointers do not own what they point to. Open fills them from the scene.
  engine::GameObject* scene = nullptr;
  UiLobby* lobby = nullptr;
  UiAddGamePopup* addGame = nullptr;
  FlutterSocket* client = nullptr;
  std::vector<FlutterMessage> hostMessages;
};

// Four configurations are enough to tell the filters apart: 11 and 12 differ in seats, 13 is the
// only pool table and 14 the only one for rupees.
TEST_F(DevLobbyScreensTest, TheLobbyOpensByItsButtonAndFiltersByModeVariantAndSeats) {
  EXPECT_FALSE(lobby->IsVisible()) << "the lobby hides itself when it starts";
  LobbySends({R"({"type":"sm-table-configs","tableConfigs":[)"
              R"({"id":11,"seats":2,"currencyType":"COINS","gameVariant":"POINTS","pointValue":1,"entryFee":0},)"
              R"({"id":12,"seats":6,"currencyType":"COINS","gameVariant":"POINTS","pointValue":2,"entryFee":0},)"
              R"({"id":13,"seats":2,"currencyType":"COINS","gameVariant":"POOL","pointValue":101,"entryFee":5},)"
              R"({"id":14,"seats":2,"currencyType":"RUPEES","gameVariant":"POINTS","pointValue":5,"entryFee":80}]})"},
             [&] { return lobby->allUiLobbyButtons.size() == 4; });
  // The four entries were already built while the lobby was hidden. Opening it only has to show
  // them.
  Click("OpenLobby");
  ASSERT_TRUE(lobby->IsVisible());
  // Practice points tables show first, as the lobby starts in practice mode with points.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"POINTS\n1", "POINTS\n2"}));
  struct Case {
    std::vector<std::string> clicks;
    std::vector<std::string> shown;
  };
  // The cases share one lobby and build on each other, so their order matters. Mode0 shows the
  // rupee tables and Mode1 the coin tables. Variant1 alone comes out empty because it is clicked
  // while Mode0 is still on, and no pool table is played for rupees.
  const std::vector<Case> cases{
      {{"Seats6"}, {"POINTS\n2"}},
      {{"Seats2"}, {"POINTS\n1"}},
      {{"Mode0", "Seats2"}, {"POINTS\n5"}},
      {{"Variant1"}, {}},
      {{"Mode1", "Variant1"}, {"POOL\n101"}},
  };
  for (const Case& c : cases) {
    for (const std::string& click : c.clicks) Click(click);
    EXPECT_EQ(Shown(), c.shown) << c.clicks.back();
  }
  // A cash or practice entry asks the lobby for a table of its configuration and hides its button.
  UILobbyButton* pool = Entry("POOL");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->Caption(), "Play Now");
  EXPECT_EQ(pool->background->color(), (engine::Color{0.85f, 0.15f, 0.15f, 1.0f}));
  // Needs the entry on screen, which the last case left it. Entry would have found it hidden as
  // well.
  Click(pool->playBtn->gameObject());
  // The request crosses the loopback connection, so the fake may receive it some frames after the
  // click.
  ASSERT_TRUE(Await([&] { return !LobbyReceived("cm-join-table-config").empty(); }));
  const auto join = nlohmann::json::parse(LobbyReceived("cm-join-table-config"));
  EXPECT_EQ(join["type"], "cm-join-table-config");
  EXPECT_EQ(join["tableConfigId"], 13);
  EXPECT_FALSE(pool->BtnPanel->activeSelf());
  // The client keeps the currency and variant of configuration 13, the one just asked for.
  EXPECT_EQ(client->currency, "COINS");
  EXPECT_EQ(client->_GameVariant, GameVariant::Pool);
}

TEST_F(DevLobbyScreensTest, TournamentsOfTheNextDayAreListedWithCaptionsThatFollowTheClock) {
  // Times are taken from the clock the entries themselves read, so each registration window keeps
  // its distance from the captions' idea of now.
  const int64_t now = UILobbyButton::NowMs();
  const int64_t hour = 3'600'000;
  // Builds one tournament object. `more` is put in just before the closing brace, so it has to
  // begin with a comma.
  const auto tournament = [](int id, const std::string& name, int64_t regStart, int64_t regEnd, int64_t start,
                             const std::string& more = {}) {
    return R"({"tournamentId":)" + std::to_string(id) + R"(,"tournamentName":")" + name + R"(","format":"POOL","state":"REGISTERING",)" +
           R"("registrationStart":)" + std::to_string(regStart) + R"(,"registrationEnd":)" + std::to_string(regEnd) +
           R"(,"tournamentStart":)" + std::to_string(start) + more + "}";
  };
  Click("OpenLobby");
  // Five tournaments go in and three entries come out: TooLate starts in 25 hours, past the day
  // ahead, and Gone is cancelled. Running began a second ago and stays listed, and the second list
  // gives it table 44.
  LobbySends({R"({"type":"sm-list-tournament","tournaments":[)" +
              tournament(1, "Open", now - hour, now + hour, now + 23 * hour, R"(,"entryFeeRupees":25)") + "," +
              tournament(2, "TooLate", now - hour, now + hour, now + 25 * hour) + "," +
              tournament(3, "Soon", now + hour, now + 2 * hour, now + 3 * hour, R"(,"isFreeTournament":true)") + "," +
              tournament(4, "Running", now - 2 * hour, now - hour, now - 1000, R"(,"entryFeeTicketId":7)") + "," +
              R"({"tournamentId":5,"tournamentName":"Gone","state":"CANCELLED","tournamentStart":0}],)"
              R"("gameInfoPacketList":[{"tournamentId":4,"gameServerIp":"gs4","tableInstanceId":44}]})"},
             [&] { return lobby->allUiLobbyButtons.size() == 3; });
  Click("Mode2");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Open\n1", "Soon\n3", "Running\n4"}));
  UILobbyButton* open = Entry("Open");
  UILobbyButton* soon = Entry("Soon");
  UILobbyButton* running = Entry("Running");
  ASSERT_TRUE(open && soon && running);
  // At this moment Open is inside its registration window, Soon is an hour before its own, and
  // Running has started.
  EXPECT_EQ(open->Caption(), "JOIN");
  EXPECT_EQ(soon->Caption(), "UPCOMING");
  EXPECT_FALSE(soon->playBtn->interactable());
  EXPECT_EQ(running->Caption(), "TAKE SEAT");
  EXPECT_TRUE(running->playBtn->interactable());
  // The fee kind follows from which field the tournament has: the free flag, a rupee fee or a
  // ticket id.
  EXPECT_EQ(soon->entryFeeType, "FREE");
  EXPECT_EQ(open->entryFeeType, "CASH");
  EXPECT_EQ(open->entryFee, 25);
  EXPECT_EQ(running->entryFeeType, "TICKET");
  EXPECT_TRUE(running->isSpecificTicket);
  EXPECT_EQ(open->variant, GameVariant::Pool);

  // JOIN asks the lobby; its success makes the caption JOINED.
  Click(open->playBtn->gameObject());
  ASSERT_TRUE(Await([&] { return !LobbyReceived("cm-join-tournament").empty(); }));
  EXPECT_EQ(nlohmann::json::parse(LobbyReceived("cm-join-tournament"))["tournamentId"], 1);
  LobbySends({R"({"type":"sm-join-tournament-result","tournamentId":1,"result":"SUCCESS"})"},
             [&] { return open->iSTournamentJoined; });
  EXPECT_EQ(open->Caption(), "JOINED");
  EXPECT_FALSE(open->playBtn->interactable());

  // TAKE SEAT opens the tournament's table.
  hostMessages.clear();
  Click(running->playBtn->gameObject());
  // No wait is needed: table 44 is already known from the list, so the start message goes out
  // during the click's frames.
  ASSERT_EQ(Starts().size(), 1u);
  EXPECT_EQ(Starts()[0]["tableInstanceId"], 44);
  EXPECT_EQ(Starts()[0]["isTournament"], true);
  EXPECT_EQ(Starts()[0]["tournamentId"], 4);

  // Registration opens an hour later, and closes an hour after that until the start.
  Step(double(hour) / 1000 + 1);
  // Step takes seconds, the tournament times are milliseconds. The clock is now about 3601 s on,
  // and Soon's registration opened at 3600.
  EXPECT_EQ(soon->Caption(), "JOIN");
  EXPECT_TRUE(soon->playBtn->interactable());
  Step(double(hour) / 1000);
  // About 7201 s on, registration closed at 7200 but the start is at 10800, so the caption changes
  // while the button stays disabled.
  EXPECT_EQ(soon->Caption(), "TAKE SEAT");
  EXPECT_FALSE(soon->playBtn->interactable());
  Step(double(hour) / 1000);
  // About 10801 s on, the start has passed. The extra second of the first step keeps each check
  // just beyond its boundary.
  EXPECT_TRUE(soon->playBtn->interactable());
}

TEST_F(DevLobbyScreensTest, TheFirstOfThreeJoinedTablesOpensWithTheThirdInTheBackground) {
  Click("OpenLobby");
  LobbySends({R"({"type":"sm-joined-tables","tables":[)"
              R"({"tableId":101,"gameserverIp":"g1","playersCount":2,"tableConfig":{"gameVariant":"POINTS","pointValue":1}},)"
              R"({"tableId":102,"gameserverIp":"g2","playersCount":6,"tableConfig":{"gameVariant":"POOL","pointValue":2}},)"
              R"({"tableId":103,"gameserverIp":"g3","playersCount":2,"tableConfig":{"gameVariant":"DEAL","pointValue":3}}]})"},
             [&] { return lobby->sM_JOINED_TABLE != nullptr; });
  ASSERT_TRUE(Named("MyJoined")->activeSelf());
  Click("MyJoined");
  ASSERT_EQ(lobby->allUiMyJoinedButtons.size(), 3u);
  // Reduces each start to its table id and whether it opened in the background.
  const auto opened = [&] {
    std::vector<std::pair<int64_t, bool>> tables;
    for (const auto& start : Starts()) tables.emplace_back(start["tableInstanceId"].get<int64_t>(), start["isBackgroundTable"].get<bool>());
    return tables;
  };
  struct Case {
    size_t chosen;
    std::vector<std::pair<int64_t, bool>> opened;
  };
  // Choosing the first entry opens 101 in front with 103 behind it. Choosing the third opens 103
  // in front with 102 behind. The messages come in list order, so the background table can be the
  // first one.
  for (const Case& c : std::vector<Case>{{0, {{101, false}, {103, true}}}, {2, {{102, true}, {103, false}}}}) {
    hostMessages.clear();
    Click(Named("Play", lobby->allUiMyJoinedButtons[c.chosen]->gameObject()));
    EXPECT_EQ(opened(), c.opened) << c.chosen;
  }
  // The last case is still in hostMessages, so index 1 is table 103, the deal table for two.
  EXPECT_EQ(Starts()[1]["gameVariant"], int(GameVariant::Deal));
  EXPECT_EQ(Starts()[1]["numPlayers"], 2);
}

TEST_F(DevLobbyScreensTest, AddGameWithBotsGivesTableIdsFromItsSlotsEachWithItsSession) {
  // The next slot is kept in the preferences, so it is set here to make the first id predictable.
  engine::Prefs::SetInt("tID", 0);
  Click("OpenAddGame");
  Click("Bots");
  EXPECT_TRUE(addGame->mBotPlayers);
  std::vector<int64_t> ids;
  const auto start = [&] {
    Click("OpenAddGame");
    Click("Start2");
    if (!Starts().empty()) ids.push_back(Starts().back()["tableInstanceId"].get<int64_t>());
  };
  start();
  start();
  // After slot 9 the slots wrap to 0.
  engine::Prefs::SetInt("tID", 9);
  start();
  start();
  // An id is the configuration id 1665 followed by the slot digit. Slots 0 and 1 give 16650 and
  // 16651, slot 9 gives 16659, and the wrap to 0 gives 16650 again, which leaves 1 as the next
  // slot.
  EXPECT_EQ(ids, (std::vector<int64_t>{16650, 16651, 16659, 16650}));
  EXPECT_EQ(engine::Prefs::GetInt("tID"), 1);
  // With bots the server address is not the gameServerURL of the data file.
  EXPECT_EQ(Starts()[0]["serverURL"], "ws://127.0.0.1:9999/");
  EXPECT_EQ(Starts()[0]["numPlayers"], 2);
  EXPECT_EQ(Starts()[0]["tableConfigId"], 1665);
  // Each start went to the game as the host's would: a session for its table.
  EXPECT_NE(sockets->_socketValue.Find(16650), nullptr);
  EXPECT_NE(sockets->_socketValue.Find(16651), nullptr);
  EXPECT_NE(sockets->_socketValue.Find(16659), nullptr);
}

}  // namespace
}  // namespace PelorinGames::Rummy::devtoolstest
