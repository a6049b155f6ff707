// Analytics events sent to the table's game server (their sentences, names and times), the game-log
// phase kept per table, and the device-log upload with the game's fields against a loopback server.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/core/GameObject.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/IocTestKit.h"
#include "framework/services/ProductSettings.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/session/CmdGameLogGameState.h"
#include "game/session/CmdSendAnalyticsEvent.h"
#include "game/session/CmdUploadDeviceLogsRummy.h"
#include "game/session/GameLogMessage.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"
#include "support/ScopedTimeZone.h"

namespace PelorinGames::Rummy {
namespace {

using Networking::SigClientRequest;
using Networking::SocketDataModel;
using Networking::SocketModelBase;

// The instance of T the test's binding manager holds.
template <class T>
std::shared_ptr<T> Bound() {
  // The cast is unchecked and relies on the entry under typeid(T) holding a T, so T must be the
  // very type that was bound and not a base of it.
  return std::static_pointer_cast<T>(VantrelGames::IOC::BindingManager::Instance()->_Bindings()->at(typeid(T)));
}

// 2026-12-26 10:05:09.123 UTC.
std::chrono::system_clock::time_point BoxingDayMorning() {
  using namespace std::chrono;
  // sys_days is midnight UTC, and the time of day is added to it. Day 26 cannot be taken for a
  // month, and the single-digit minutes of 5 and seconds of 9 show whether the formatted texts are
  // zero-padded.
  return sys_days{year{2026} / 12 / 26} + hours(10) + minutes(5) + seconds(9) + milliseconds(123);
}

// Only the table, the user id and the name are set; the other fields, the seat among them, keep
// their defaults.
SM_UPDATE_PLAYER PlayerRecord(int64_t tableId, int64_t userId, const std::string& name) {
  SM_UPDATE_PLAYER record;
  record.tableID = tableId;
  record.userId = userId;
  record.name = name;
  return record;
}

// One request as it was handed to the network signal: the reply id, the record and the table whose
// server it is meant for.
struct Sent {
  std::string replyId;
  // Null in the empty Sent that Send returns when nothing went out.
  std::shared_ptr<const CM_CUSTOM_GAME_CLIENT_LOG_V2> record;
  int64_t tableId = 0;
};

// Binds the real commands to their signals but replaces the network with a listener on
// SigClientRequest. A dispatched event thus runs through CmdSendAnalyticsEvent and ends in sent,
// where the tests read it.
class AnalyticsTest : public testsupport::EngineFixture {
protected:
  // The bindings must be started before Bound can look anything up. The members, the time zone
  // among them, are already set when this body runs.
  AnalyticsTest() {
    // Fixes the wall clock, so the log time of a record can be compared as an exact text.
    Clock().SetWall(BoxingDayMorning());
    ioctest::StartBindings([](ioctest::TestBindings& b) {
      b.BindModel<PlayerModel>();
      b.BindModel<SocketDataModel>();
      b.BindSignal<SigSendAnalyticsEvent>();
      b.BindSignal<SigChangeGameLogGameState>();
      b.BindSignal<SigClientRequest>();
      // These two are the commands under test; the signals above are bound only to trigger or
      // observe them.
      b.On<SigSendAnalyticsEvent>().Do<CmdSendAnalyticsEvent>();
      b.On<SigChangeGameLogGameState>().Do<CmdGameLogGameState>();
    });
    players = Bound<PlayerModel>();
    sessions = Bound<SocketDataModel>();
    events = Bound<SigSendAnalyticsEvent>();
    states = Bound<SigChangeGameLogGameState>();
    Bound<SigClientRequest>()->AddListener(SigClientRequest::Listener::Bind(
        this, [this](std::string replyId, std::shared_ptr<const QelPacket> record, int64_t tableId) {
          // Only the analytics record is sent here; its id says so before the cast.
          ASSERT_EQ(record->_id, "p260");
          // A failed ASSERT leaves only this lambda. A record of another type is then neither cast
          // nor stored, and Send reports that nothing arrived.
          sent.push_back({replyId, std::static_pointer_cast<const CM_CUSTOM_GAME_CLIENT_LOG_V2>(record), tableId});
        }));

    players->initData = InitData{};
    players->initData->playerId = 31;
    players->initData->userName = "hostname";
    // The same player has two names: player1 in the table's record and hostname from the host. The
    // name in a sentence thus tells which source was used.
    players->AddPlayer(PlayerRecord(kTable, 31, "player1"));
    // A second player at the table, so the local one has to be found by id and not by being the
    // only record.
    players->AddPlayer(PlayerRecord(kTable, 32, "someone else"));
  }

  // Returns a reference to the stored session, so a test can go on changing it in place after it
  // has been set.
  SocketModelBase& Session(int64_t tableId) { return sessions->_socketValue.Set(tableId, SocketModelBase{}); }
  // A tournament id is taken only from a session that is marked as a tournament and also has its
  // info, so both are set here.
  SocketModelBase& TournamentSession(int64_t tableId, int32_t tournamentId) {
    SocketModelBase& s = Session(tableId);
    s._isTournament = true;
    s._TOURNAMENT_INFO = SM_TOURNAMENT_INFO{};
    s._TOURNAMENT_INFO->tournamentId = tournamentId;
    return s;
  }
  // Sends one event and returns what went to the server.
  Sent Send(AnalyticEvent event, std::optional<std::string> data = std::nullopt, int64_t tableId = kTable) {
    // Dropping earlier records makes the count below cover this event alone.
    sent.clear();
    events->Dispatch(event, tableId, std::move(data));
    // ASSERT cannot be used in a function that returns a value, hence the expectation and the
    // empty fallback after it.
    EXPECT_EQ(sent.size(), 1u);
    return sent.empty() ? Sent{} : sent.front();
  }

  static constexpr int64_t kTable = 5012;
  // In this zone local time equals UTC, so the expected texts do not depend on the machine's
  // setting.
  testsupport::ScopedTimeZone zone{"UTC0"};
  std::shared_ptr<PlayerModel> players;
  std::shared_ptr<SocketDataModel> sessions;
  std::shared_ptr<SigSendAnalyticsEvent> events;
  std::shared_ptr<SigChangeGameLogGameState> states;
  std::vector<Sent> sent;
};

TEST_F(AnalyticsTest, EachEventGoesToItsTablesServerWithNameTimeAndSentence) {
  Session(kTable);
  // No player record exists for table 900, so sentences for it use the host's name, hostname;
  // those for kTable use player1.
  TournamentSession(900, 4711);
  struct Case {
    AnalyticEvent event;
    std::optional<std::string> data;
    int64_t table;
    std::string description;
  };
  // The sentences are compared to the letter, including trailing spaces and the spelling "gable".
  // The seat reads -1 because the fixture's player record sets none. The data argument is placed
  // inside some sentences, such as the rebuy amount, and is the whole text for the hint event.
  const std::vector<Case> cases = {
      {AnalyticEvent::TableFullPopupShown, std::nullopt, kTable, "Table Full Popup shown to player player1 seat -1"},
      // Off a tournament the tournament id is empty, and nothing follows the sentence.
      {AnalyticEvent::LeaderboardClicked, std::nullopt, kTable, "Player player1 clicked on leaderboard with TournamentID "},
      {AnalyticEvent::LeaderboardClicked, std::nullopt, 900, "Player hostname clicked on leaderboard with TournamentID 4711"},
      {AnalyticEvent::MyJoinedGames_take_seat_clicked_DEAL, std::nullopt, kTable,
       "Player player1 has rejoined table 5012 from addgame "},
      {AnalyticEvent::PlayerJoinedGameTable, "WAITING_FOR_MORE_PLAYERS", kTable,
       "Player player1 has joined gable table when game state is WAITING_FOR_MORE_PLAYERS"},
      {AnalyticEvent::CardSorted, std::nullopt, kTable, "Player player1 sorted cards "},
      {AnalyticEvent::TournamentHistoryOkClicked, std::nullopt, kTable, "Player player1 "},
      {AnalyticEvent::BestDeclareText_Closed_missedPS, std::nullopt, kTable,
       "Player player1 has closed Best Declare message box"},
      {AnalyticEvent::noDealShowTextShown, "result", kTable, "No deal show text shown to player player1 on result screen"},
      {AnalyticEvent::Game_table_hint_seen, "hint text as given", kTable, "hint text as given"},
      {AnalyticEvent::WindowMinimised, std::nullopt, kTable, "Player has minimised game table"},
      {AnalyticEvent::RebuyShown, "250", 900,
       "Rebuy PopUp Shown to Player hostname with TournamentID 4711 and Rebuy Amount is 250"},
      {AnalyticEvent::LeaderboardClosed, "3", 900, "Player hostname close leaderboard with TournamentID 4711 and Player rank is 3"},
      {AnalyticEvent::TournamentStarted, "4711", 900, "Tournament 4711 started for player hostname"},
      {AnalyticEvent::Spinner_end, std::nullopt, kTable, "Deal_SNG spinner ended for player player1"},
  };
  for (const Case& c : cases) {
    // Names the event in a failure message, since all cases share the same checks.
    SCOPED_TRACE(VantrelGames::TextForm::EnumName(c.event));
    const Sent s = Send(c.event, c.data, c.table);
    // Stops before the record is dereferenced if nothing was sent.
    ASSERT_NE(s.record, nullptr);
    EXPECT_EQ(s.replyId, "p260");
    EXPECT_EQ(s.tableId, c.table);
    EXPECT_EQ(s.record->_id, "p260");
    // The event travels as its name, not as its number.
    EXPECT_EQ(s.record->eventType, VantrelGames::TextForm::EnumName(c.event));
    EXPECT_EQ(s.record->description, c.description);
    // No frame runs between the sends, so all cases carry the time set in the constructor, down to
    // the milliseconds.
    EXPECT_EQ(s.record->logTime, "2026-12-26 10:05:09.123");
  }
}

TEST_F(AnalyticsTest, TheTournamentIdNeedsATournamentSessionWithItsInfo) {
  // The reference is kept so that both conditions can be switched on the same session, one at a
  // time.
  SocketModelBase& notYet = TournamentSession(900, 4711);
  notYet._isTournament = false;  // the info arrived, the game start has not marked it yet
  EXPECT_EQ(Send(AnalyticEvent::GameInfoClicked, std::nullopt, 900).record->description,
            "Player hostname clicked on Game Info with TournamentID ");
  // The opposite half: the session is marked, but there is no info to read an id from. The
  // sentence must come out as it does for an ordinary table.
  notYet._isTournament = true;
  notYet._TOURNAMENT_INFO.reset();
  EXPECT_EQ(Send(AnalyticEvent::GameInfoClicked, std::nullopt, 900).record->description,
            "Player hostname clicked on Game Info with TournamentID ");
  // No session at all: still sent, with an empty tournament id.
  EXPECT_EQ(Send(AnalyticEvent::GameInfoClicked, std::nullopt, 901).record->description,
            "Player hostname clicked on Game Info with TournamentID ");
}

TEST_F(AnalyticsTest, ThePlayerIsNamedFromTheTableThenFromTheHost) {
  // This and the next two checks walk down the order of sources: the table's record, the host's
  // user name, then nothing.
  EXPECT_EQ(Send(AnalyticEvent::LeftTable).record->description, "Player player1 left table.");
  // No record of the local player at that table: the host's user name.
  EXPECT_EQ(Send(AnalyticEvent::LeftTable, std::nullopt, 77).record->description, "Player hostname left table.");
  // Before the host's "Init" there is no name at all; the event still goes.
  players->initData.reset();
  // player1 still sits at this table, but without the host's data the local player's id is unknown
  // and the record cannot be matched. The empty name leaves two spaces in the sentence.
  EXPECT_EQ(Send(AnalyticEvent::LeftTable).record->description, "Player  left table.");
}

TEST_F(AnalyticsTest, AnEventWithoutSentenceIsLoggedAndSentWithoutDescription) {
  // None is a listed event that has no sentence on purpose; 250 is a value outside the list, so
  // its number stands in for the name.
  for (const auto& [event, name] : {std::pair{AnalyticEvent::None, std::string("None")},
                                    std::pair{static_cast<AnalyticEvent>(250), std::string("250")}}) {
    // Data is passed along, yet it must not slip into the record as a description.
    const Sent s = Send(event, "data");
    EXPECT_TRUE(mLogs.Contains(name + " not handled in CmdSendAnalyticsEvent"));
    EXPECT_EQ(s.record->eventType, name);
    EXPECT_EQ(s.record->logTime, "2026-12-26 10:05:09.123");
    // Having no value is different from an empty text here, and the wire check below depends on
    // it.
    EXPECT_FALSE(s.record->description.has_value());
    // On the wire the description is left out, not sent empty.
    const std::string text = VantrelGames::ExtensionMethods::ToJson(*s.record);
    EXPECT_EQ(text.find("\"f2\""), std::string::npos) << text;
  }
}

TEST_F(AnalyticsTest, EveryListedEventHasASentence) {
  // Walks the enum's own name list, so an event added there without a sentence fails this test
  // under its name.
  for (const auto& [event, name] : JsonEnumNames(AnalyticEvent{})) {
    // Only whether a text comes back is checked, so the arguments are mere placeholders.
    const auto text = CmdSendAnalyticsEvent::Description(event, "P", "T", "D", 1);
    // Compares in both directions: None must stay without a sentence, and the others must have
    // one.
    EXPECT_EQ(text.has_value(), event != AnalyticEvent::None) << name;
  }
}

TEST_F(AnalyticsTest, TheGameLogPhaseIsKeptOnlyForATableWithASession) {
  Session(kTable);
  // Two phases in a row show that a later one replaces the earlier.
  states->Dispatch(kTable, GameLogGameStates::TOSS_ANIMATION);
  EXPECT_EQ(sessions->_socketValue.Find(kTable)->_GameLogGameStates, GameLogGameStates::TOSS_ANIMATION);
  states->Dispatch(kTable, GameLogGameStates::RESULT_SCREEN);
  EXPECT_EQ(sessions->_socketValue.Find(kTable)->_GameLogGameStates, GameLogGameStates::RESULT_SCREEN);
  // Another table: nothing made, nothing changed.
  states->Dispatch(6000, GameLogGameStates::GAME_IN_PROGRESS);
  // Find gives null for an unknown table, which shows that the dispatch did not create a session
  // as a side effect.
  EXPECT_EQ(sessions->_socketValue.Find(6000), nullptr);
  EXPECT_EQ(sessions->_socketValue.Find(kTable)->_GameLogGameStates, GameLogGameStates::RESULT_SCREEN);
}

TEST_F(AnalyticsTest, TheHostsGameLogIsSentToTheTableItNames) {
  // The event by name, as the host writes it, or by number.
  for (const char* data : {R"({"analyticEvent":"MyJoinedGames_take_seat_clicked_POINTS","metaData":{"tableId":"123465"}})",
                           R"({"analyticEvent":94,"metaData":{"tableId":"123465","other":"x"}})"}) {
    sent.clear();
    // Handle parses the text and dispatches on the signal it is given, so the result arrives in
    // sent through the same command as in the tests above.
    GameLogMessage::Handle(data, *events);
    ASSERT_EQ(sent.size(), 1u) << data;
    // The host writes the table id as text; it has to arrive as a number.
    EXPECT_EQ(sent[0].tableId, 123465);
    EXPECT_EQ(sent[0].record->eventType, "MyJoinedGames_take_seat_clicked_POINTS");
    // This table has no player records, so the host's name is used, and the sentence repeats the
    // table id from the message.
    EXPECT_EQ(sent[0].record->description, "Player hostname has rejoined table 123465 from addgame ");
  }

  struct Bad {
    const char* data;
    const char* log;
  };
  // An absent tableId, or metadata that is null, has its own log line. The rest share one: an id
  // with a trailing letter, one of twenty digits that overflows 64 bits, an unknown event name and
  // text that breaks off. A half-read id such as 12 from "12a" must not be used, as the event
  // would reach the wrong table.
  const std::vector<Bad> bad = {
      {R"({"analyticEvent":"LeftTable","metaData":{"table":"5"}})", "Key tableId not found in meta data for GameLogData"},
      {R"({"analyticEvent":"LeftTable","metaData":null})", "Key tableId not found in meta data for GameLogData"},
      {R"({"analyticEvent":"LeftTable","metaData":{"tableId":"12a"}})", "Failed to parse GameLogsData: "},
      {R"({"analyticEvent":"LeftTable","metaData":{"tableId":"99999999999999999999"}})", "Failed to parse GameLogsData: "},
      {R"({"analyticEvent":"NoSuchEvent","metaData":{"tableId":"5"}})", "Failed to parse GameLogsData: "},
      {R"({"analyticEvent":)", "Failed to parse GameLogsData: "},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.data);
    sent.clear();
    // Cleared for each case, because several expect the same line and an earlier one would satisfy
    // the check.
    mLogs.Clear();
    GameLogMessage::Handle(b.data, *events);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(mLogs.Contains(b.log));
  }
}

// The device-log upload, posted to a loopback server; the form's text sections are read back.
class UploadRummyTest : public testsupport::EngineFixture {
protected:
  // The directory and the settings come first, then the clock, the bindings and the console. The
  // upload address is changed last, once the settings it belongs to are in place.
  UploadRummyTest() {
    namespace fs = std::filesystem;
    // The parent has to exist beforehand, since the recursive copy creates only the settings
    // folder itself.
    fs::create_directories(mDir.Path() / "content");
    fs::copy(fs::path(RUMMY_CONTENT_DIR) / "settings", mDir.Path() / "content" / "settings", fs::copy_options::recursive);
    Clock().SetWall(BoxingDayMorning());
    // The last exception is kept in static state and outlives a test. Two tests use the same
    // exception text, so without this the second one's first upload would be skipped as a repeat.
    VantrelGames::CmdUploadDeviceLogs::ResetLastException();
    ioctest::StartBindings([](ioctest::TestBindings& b) {
      b.BindModel<PlayerModel>();
      b.BindModel<SocketDataModel>();
      b.BindSignal<VantrelGames::SigUploadDeviceLogs>();
      b.On<VantrelGames::SigUploadDeviceLogs>().Do<CmdUploadDeviceLogsRummy>();
    });
    engine::GameObject::Create("LogConsole")->AddComponent<VantrelGames::LogConsole>();
    server.Route("POST", "/logs", testsupport::HttpTestResponse{200, {}, R"({"success":true})"});
    // Points the upload at the loopback server. It has to be set before the first Upload.
    VantrelGames::ProductSettings::pInstance()->_DeviceLogUploadAddress = server.Url("/logs");
    players = Bound<PlayerModel>();
    sessions = Bound<SocketDataModel>();
    signal = Bound<VantrelGames::SigUploadDeviceLogs>();
  }

  // Uploads the form and returns the names and values of the text sections the server got.
  std::vector<std::pair<std::string, std::string>> Upload(VantrelGames::TextTable form, const std::string& exception = "") {
    // Puts a line into the log ahead of each upload.
    engine::Log::Warning("a line for the device log");
    // answers grows over the whole test, so the wait below is for one more than there were, not
    // for a fixed number.
    const size_t before = answers.size();
    signal->Dispatch(std::move(form), exception,
                     engine::Delegate<void(bool)>::Bind(this, [this](bool ok) { answers.push_back(ok); }));
    // The request and its answer take several frames, so the game is stepped until the callback
    // has run.
    EXPECT_TRUE(StepUntil([&] { return answers.size() == before + 1; }));
    const auto requests = server.Requests();
    // The newest request is the one this call caused; earlier uploads of the same test stay in the
    // server's list.
    return requests.empty() ? std::vector<std::pair<std::string, std::string>>{} : Sections(requests.back().body);
  }
  // Takes the multipart body apart by searching for the section headers. A section named Game
  // whose value is Rummy gives the pair {"Game", "Rummy"}. A value is read up to the first line
  // end, so this suits single-line values only.
  static std::vector<std::pair<std::string, std::string>> Sections(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string mark = "form-data; name=\"";
    for (size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at + 1)) {
      const size_t nameStart = at + mark.size();
      const size_t nameEnd = body.find('"', nameStart);
      // 12 is the length of the compared text, from the closing quote through the equals sign. A
      // section that continues this way carries the file and not a field.
      if (body.compare(nameEnd, 12, "\"; filename=") == 0) continue;  // the log file itself
      // The blank line ends the section's headers; the 4 steps over its two line ends to the first
      // character of the value.
      const size_t value = body.find("\r\n\r\n", nameEnd) + 4;
      out.emplace_back(body.substr(nameStart, nameEnd - nameStart), body.substr(value, body.find("\r\n", value) - value));
    }
    return out;
  }
  // active marks the table on screen. A gameId of 0 means that no game is under way there.
  SocketModelBase& Session(int64_t tableId, int64_t gameId, bool active) {
    SocketModelBase& s = sessions->_socketValue.Set(tableId, SocketModelBase{});
    s._gameId = gameId;
    s._isActiveTable = active;
    return s;
  }

  testsupport::ScopedTimeZone zone{"UTC0"};
  testsupport::HttpTestServer server;
  std::shared_ptr<PlayerModel> players;
  std::shared_ptr<SocketDataModel> sessions;
  std::shared_ptr<VantrelGames::SigUploadDeviceLogs> signal;
  // The results the upload callback reported, in order, over all uploads of one test.
  std::vector<bool> answers;
};

using Fields = std::vector<std::pair<std::string, std::string>>;

TEST_F(UploadRummyTest, BeforeInitAndWithoutATableOnlyTheFourFieldsGo) {
  const Fields fields = Upload({}, "NullReference at Seat.Show");
  EXPECT_EQ(answers, std::vector<bool>{true});
  // Without the host's data the user id is sent as 0, and without a session there is neither a
  // table nor a game id. The file name writes the day first, unlike the log time of the analytics
  // events. The exception text does not appear among the fields.
  EXPECT_EQ(fields, (Fields{{"UserId", "0"},
                            {"FileName", "DeviceLogs-26-12-2026_10-05-09.123.txt"},
                            {"Game", "Rummy"},
                            {"Version", VantrelGames::ProductSettings::GetProductVersion()}}));
}

TEST_F(UploadRummyTest, TheTableIdIsPairedOnlyWithThatTablesGame) {
  players->initData = InitData{};
  players->initData->playerId = 77;
  // Table 7 is on screen with game 900, table 42 is in the background with game 55, and 43 has no
  // game. The differing numbers show whose game id was sent.
  Session(7, 900, true);
  Session(42, 55, false);
  Session(43, 0, false);
  struct Case {
    const char* what;
    VantrelGames::TextTable form;
    Fields expected;  // after UserId, FileName, Game and Version
  };
  auto form = [](std::initializer_list<std::pair<const char*, const char*>> pairs) {
    VantrelGames::TextTable t;
    for (const auto& [k, v] : pairs) t[k] = v;
    return t;
  };
  // For a form naming table 42 the game must be 55, not the 900 of the table on screen. "7; x"
  // starts with a valid id but is not one as a whole, so it goes out as given and gets no game.
  // When the form brings its own game id, 3 is kept although the session says 55.
  const std::vector<Case> cases = {
      {"the table on screen", {}, {{"TableId", "7"}, {"GameId", "900"}}},
      {"a table the form names", form({{"TableId", "42"}}), {{"TableId", "42"}, {"GameId", "55"}}},
      {"a named table without a game under way", form({{"TableId", "43"}}), {{"TableId", "43"}}},
      {"a named table without a session", form({{"TableId", "44"}}), {{"TableId", "44"}}},
      {"a name that is no table id", form({{"TableId", "7; x"}}), {{"TableId", "7; x"}}},
      {"both given", form({{"TableId", "42"}, {"GameId", "3"}}), {{"TableId", "42"}, {"GameId", "3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Fields fields = Upload(c.form);
    ASSERT_GE(fields.size(), 4u);
    // The caller's own pairs keep their place, the game's four follow.
    Fields game(fields.begin(), fields.end());
    // With the two ids taken out, the first remaining field must be the first of the game's own
    // four.
    std::erase_if(game, [](const auto& f) { return f.first == "TableId" || f.first == "GameId"; });
    EXPECT_EQ(game.front(), (std::pair<std::string, std::string>{"UserId", "77"}));
    Fields ids(fields.begin(), fields.end());
    // Erasing keeps the order of what is left, so this also checks that the table id comes before
    // the game id.
    std::erase_if(ids, [](const auto& f) { return f.first != "TableId" && f.first != "GameId"; });
    EXPECT_EQ(ids, c.expected);
  }
  // One success for each case, and no further callbacks.
  EXPECT_EQ(answers, std::vector<bool>(cases.size(), true));
}

TEST_F(UploadRummyTest, ARepeatedExceptionIsNotUploadedAgain) {
  Upload({}, "NullReference at Seat.Show");
  // Dispatched directly because Upload waits for an answer, while this call passes an empty
  // delegate.
  signal->Dispatch({}, "NullReference at Seat.Show", engine::Delegate<void(bool)>());
  // Leaves time for an unwanted request to arrive before the count is read.
  RunFor(0.5);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(mLogs.Contains("Similar exception log, skipping upload"));
  // Only a repeat of the last text is held back; a different exception goes out as usual.
  Upload({}, "another exception");
  EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace
}  // namespace PelorinGames::Rummy
