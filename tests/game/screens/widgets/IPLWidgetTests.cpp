// The live cricket score widget: configured by the host ("ScoreBoard"), polling the score service
// (a loopback HTTP server here) from the first table load, choosing at most one match and folding
// its panel by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/localisation/Localization.h"
#include "framework/time/ServerTime.h"
#include "framework/ui/UiItem.h"
#include "framework/web/WebRequestSettings.h"
#include "game/screens/widgets/IPLMatchData.h"
#include "game/screens/widgets/IPLWidget.h"
#include "game/screens/widgets/RummyWebServices.h"
#include "game/screens/widgets/WebCalls.h"
#include "support/FakeGameServer.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using engine::Input;
using testsupport::FakeGameServer;
using testsupport::HttpTestRequest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;

constexpr int64_t kTable = 9500000000001;
// The server time each fixture starts from, in seconds. Match times are written relative to it, so
// no result depends on the real date.
constexpr int64_t kNow = 1700000000;

// Built through the JSON library, so quotes or markup in a team name cannot break the answer's
// syntax.
std::string Team(const std::string& name, bool batting, int runs, int wickets, const std::string& overs) {
  return nlohmann::json{{"name", name}, {"batting", batting}, {"runs", runs}, {"wickets", wickets}, {"overs", overs}}.dump();
}
// Team A always bowls and team B always bats, so a live match shows b as the batting team and a as
// the bowling one: "Mumbai" against "Chennai" by default.
std::string Match(MatchStatus status, int64_t start, const std::string& a = "Chennai", const std::string& b = "Mumbai",
                  int64_t end = kNow + 20000) {
  return R"({"startTime":)" + std::to_string(start) + R"(,"endTime":)" + std::to_string(end) +
         R"(,"status":)" + std::to_string(int32_t(status)) + R"(,"teamA":)" + Team(a, false, 142, 3, "16.2") +
         R"(,"teamB":)" + Team(b, true, 87, 5, "11.4") + "}";
}
// Joins ready JSON objects with commas; no matches give "[]", which is a valid answer.
std::string List(const std::vector<std::string>& matches) {
  std::string text = "[";
  for (size_t i = 0; i < matches.size(); ++i) text += (i ? "," : "") + matches[i];
  return text + "]";
}

// Runs the widget against a real loopback score server and a fake game server. Both are members,
// so they exist before SetUp asks for their addresses and outlive the destructor's body.
class IPLWidgetTest : public TableScreenFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    Input::Reset();
    RegisterIPLWidgetComponent();
    TableScreenFixture::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    VantrelGames::Locale::Localization::Init({});  // the shipped English texts
    // Countdowns and match windows are measured from this server time, so it must be set before a
    // widget chooses a match.
    VantrelGames::Timer::ServerTime::Init(double(kNow));
    // The stream is a temporary that closes at the end of the statement, so the whole file is
    // written before Init runs.
    std::ofstream(ContentDir() / "settings" / "WebServiceAddresses.json")
        << R"({"IPLScoreBaseUrl":")" << scores.Url("") << R"(","VersionListBaseUrl":")" << scores.Url("/v") << R"("})";
    RummyWebServices::Init();
  }
  // Input and web request state are static and would carry over into the next test. They are
  // released while the loopback servers still exist, as members are destroyed after this body.
  ~IPLWidgetTest() override {
    Input::Reset();
    VantrelGames::WebServices::WebRequestV2::DeInit();
    VantrelGames::WebServices::WebRequestSettings::Unload();
  }

  // The widget as start-up makes it, from the shipped content.
  IPLWidget* Make() {
    engine::GameObject* made = nullptr;
    Bound<VantrelGames::SigLoadAssetFromBundle>()->Dispatch(
        IPLWidget::kAssetId, engine::Handle<engine::GameObject>(), true, 1,
        engine::Delegate<void(engine::GameObject*)>::Bind(receiver, [&made](engine::GameObject* node) { made = node; }));
    if (!Await([&] { return made != nullptr; })) return nullptr;
    return made->GetComponent<IPLWidget>();
  }
  // Sends the configuration as the host does, with offsets and priority as text. The defaults
  // leave the second candidate off ("-1"), prefer the first and fold the panel after 4 s.
  void Configure(const std::string& offset1, const std::string& offset2 = "-1", const std::string& priority = "1",
                 bool enabled = true, float fold = 4.0f) {
    Host("ScoreBoard", nlohmann::json{{"enabled", enabled},
                                      {"match_1_Timeoffset", offset1},
                                      {"match_2_Timeoffset", offset2},
                                      {"matchPriority", priority},
                                      {"widdgetAutofoldTimeout", fold},
                                      {"usercategories", "all"},
                                      {"type", "ipl"}}
                           .dump());
  }
  // The widget, its configuration and a table loaded; returns after the first answer.
  IPLWidget* Start(const std::string& answer, const std::string& offset1 = "0", const std::string& offset2 = "-1",
                   const std::string& priority = "1") {
    // The route must stand before the widget can poll, or the first request would not get the
    // given answer.
    scores.Route("GET", "/scorecard/", HttpTestResponse{200, {{"Content-Type", "application/json"}}, answer});
    IPLWidget* widget = Make();
    if (widget == nullptr) return nullptr;
    // Configured before the table opens, so the first table load finds the widget enabled and
    // starts the poll.
    Configure(offset1, offset2, priority);
    if (Open(kTable, game) == nullptr) return nullptr;
    // Time stands while the answer comes, so the countdown reads exactly.
    if (!Await([&] { return scores.RequestCount() >= 1 && !widget->IsRequesting(); }, 0.0)) return nullptr;
    Step(0.0);
    return widget;
  }
  // Looks only at the node's own active flag, not at its parents; an empty handle counts as not
  // shown.
  static bool Shown(const engine::Handle<VantrelGames::UiItem>& item) { return item && item->gameObject()->activeSelf(); }
  static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->activeSelf(); }
  static std::string TextOf(const engine::Handle<VantrelGames::UiItem>& item) { return item ? item->GetText() : "<none>"; }
  // Clicks through the input system, not by calling the handler, so a hidden or covered control
  // would not react as a shown one does.
  void Click(VantrelGames::UiItem* item) {
    // Layout is brought up to date first, because the pointer is placed at the position read next.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::Transform::Of(item->gameObject())->position();
    Input::SetMousePosition({p.x, p.y});
    // Move, press and release each get a frame of their own, so the event system sees them as
    // separate changes.
    Step();
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    // A widget's click is raised after its invoke delay.
    RunFor(item->_InvokeDelay + 0.05);
  }

  HttpTestServer scores;
  FakeGameServer game;
};

// ---- which match shows ----

struct ChoiceCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  std::vector<std::string> matches;
  // The window of the first candidate, in seconds as text: a match may start at most this far
  // ahead. "0" admits only matches already under way, "-1" turns the candidate off.
  const char* offset1;
  const char* offset2;
  // Which candidate wins when both are eligible; with only one eligible, that one shows whatever
  // the priority.
  const char* priority;
  // "" for nothing shown; else the view ("score" or "upcoming") and the text to find in it.
  const char* view;
  // Compared for equality: the countdown for "upcoming", the batting team's name for "score".
  const char* text;
};

class IPLChoiceTest : public IPLWidgetTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(IPLChoiceTest, ShowsTheEligibleMatch) {
  const ChoiceCase& c = GetParam();
  IPLWidget* widget = Start(List(c.matches), c.offset1, c.offset2, c.priority);
  ASSERT_NE(widget, nullptr);
  const std::string view = c.view;
  if (view.empty()) {
    EXPECT_FALSE(Shown(widget->mIPLBtn));
    // Not only hidden: the widget must hold no chosen match either.
    EXPECT_FALSE(widget->runningMatch.has_value());
    return;
  }
  EXPECT_TRUE(Shown(widget->mIPLBtn));
  // Choosing a match shows only the button; the panel stays folded until the button is clicked.
  EXPECT_FALSE(Shown(widget->mScorePanel));
  if (view == "upcoming") {
    EXPECT_TRUE(Shown(widget->mUiUpComing));
    EXPECT_FALSE(Shown(widget->mUiRunning));
    EXPECT_EQ(TextOf(widget->mRemainingTime), c.text);
  } else {
    EXPECT_TRUE(Shown(widget->mUiRunning));
    EXPECT_FALSE(Shown(widget->mUiUpComing));
    EXPECT_EQ(TextOf(widget->BattingTeamName), c.text);
  }
}

// A start 1800 s ahead lies inside a window of 3600 s and counts down from 00:30:00, but lies
// outside one of 900 s. "soon" reads as 0, so the same match stays hidden. With two live matches
// the batting team tells which was chosen: "Kolkata" is the first match, "Rajasthan" the second.
// Priority 2 picks the second, but falls back to the first when the second offset is "-1".
INSTANTIATE_TEST_SUITE_P(
    Choices, IPLChoiceTest,
    ::testing::Values(
        ChoiceCase{"LiveMatchWithTheFirstCandidateOff", {Match(MatchStatus::RUNNING, kNow - 3600)}, "-1", "-1", "1", "", ""},
        ChoiceCase{"LiveMatchShowsItsBattingTeam", {Match(MatchStatus::RUNNING, kNow - 3600)}, "0", "-1", "1", "score", "Mumbai"},
        ChoiceCase{"UpcomingWithinTheWindowCountsDown", {Match(MatchStatus::UPCOMING, kNow + 1800)}, "3600", "-1", "1",
                   "upcoming", "00:30:00"},
        ChoiceCase{"UpcomingBeyondTheWindowShowsNothing", {Match(MatchStatus::UPCOMING, kNow + 1800)}, "900", "-1", "1", "", ""},
        ChoiceCase{"TwoLiveMatchesShowTheFirst",
                   {Match(MatchStatus::RUNNING, kNow - 60, "Delhi", "Kolkata"), Match(MatchStatus::RUNNING, kNow - 60, "Punjab", "Rajasthan")},
                   "0", "0", "1", "score", "Kolkata"},
        ChoiceCase{"PriorityTwoShowsTheSecond",
                   {Match(MatchStatus::RUNNING, kNow - 60, "Delhi", "Kolkata"), Match(MatchStatus::RUNNING, kNow - 60, "Punjab", "Rajasthan")},
                   "0", "0", "2", "score", "Rajasthan"},
        ChoiceCase{"PriorityTwoWithTheSecondOffShowsTheFirst",
                   {Match(MatchStatus::RUNNING, kNow - 60, "Delhi", "Kolkata"), Match(MatchStatus::RUNNING, kNow - 60, "Punjab", "Rajasthan")},
                   "0", "-1", "2", "score", "Kolkata"},
        ChoiceCase{"OnlyCancelledShowsNothing", {Match(MatchStatus::CANCELLED, kNow + 600)}, "3600", "-1", "1", "", ""},
        ChoiceCase{"OffsetThatDoesNotReadCountsAsZero", {Match(MatchStatus::UPCOMING, kNow + 1800)}, "soon", "-1", "1", "", ""},
        ChoiceCase{"InningsBreakShowsTheScore", {Match(MatchStatus::INNINGS_BREAK, kNow - 3600)}, "0", "-1", "1", "score", "Mumbai"}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- the panel ----

TEST_F(IPLWidgetTest, TheButtonOpensThePanelWhichFoldsAfterTheConfiguredTime) {
  IPLWidget* widget = Start(List({Match(MatchStatus::RUNNING, kNow - 3600)}));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->mScoreboardAutoCloseInSec, 4.0f);
  // Made of the batting side's runs, wickets and overs: 87, 5 and "11.4" from team B in Match.
  EXPECT_EQ(TextOf(widget->BattingTeamData), "87/5 (11.4 ov)");
  EXPECT_EQ(TextOf(widget->BowlingTeamName), "Chennai");
  Click(widget->mIPLBtn.Get());
  EXPECT_TRUE(Shown(widget->mScorePanel));
  EXPECT_FALSE(Shown(widget->mIPLBtn));
  // The checks stand on both sides of the configured 4 s: still open after 3.5 s, folded after 3.5
  // + 0.7 = 4.2 s. The frames Click runs after the panel opens count as well, so the margin before
  // 4 s is small.
  RunFor(3.5);
  EXPECT_TRUE(Shown(widget->mScorePanel));
  RunFor(0.7);
  EXPECT_FALSE(Shown(widget->mScorePanel));
  EXPECT_TRUE(Shown(widget->mIPLBtn));
  // The close control folds it at once.
  Click(widget->mIPLBtn.Get());
  ASSERT_TRUE(Shown(widget->mScorePanel));
  // The panel has just been reopened and its 4 s are far from over, so only the close control can
  // have folded it.
  Click(widget->mCloseBtn.Get());
  EXPECT_FALSE(Shown(widget->mScorePanel));
  EXPECT_TRUE(Shown(widget->mIPLBtn));
}

TEST_F(IPLWidgetTest, AnInningsBreakLeavesThePanelClosedWhenTheButtonIsPressed) {
  // An innings break is eligible and shows the button, but it has no panel to open; the button
  // must stay or the widget would vanish.
  IPLWidget* widget = Start(List({Match(MatchStatus::INNINGS_BREAK, kNow - 3600)}));
  ASSERT_NE(widget, nullptr);
  Click(widget->mIPLBtn.Get());
  EXPECT_FALSE(Shown(widget->mScorePanel));
  EXPECT_TRUE(Shown(widget->mIPLBtn));
}

TEST_F(IPLWidgetTest, ATabSwitchOrTheLobbyFoldsThePanelAndTheTableMovesTheWidget) {
  IPLWidget* widget = Start(List({Match(MatchStatus::RUNNING, kNow - 3600)}));
  ASSERT_NE(widget, nullptr);
  Click(widget->mIPLBtn.Get());
  ASSERT_TRUE(Shown(widget->mScorePanel));
  // The record carries the table's id in two members, tableID and tableId, and both are filled in.
  SM_UPDATE_TABLE practice;
  practice.tableID = kTable;
  practice.tableId = kTable;
  practice.currencyType = 1;
  // No frame runs between a dispatch and its checks in this test, so the widget has to react
  // within the dispatch itself.
  Bound<Net::SigUpdateTable>()->Dispatch(practice);
  // Currency type 1 puts the button at 200 and the panel at 199; type 0, sent below, brings the
  // button to 97. The place follows each update and is not fixed by the first one.
  EXPECT_EQ(widget->mIPLBtn->GetComponent<engine::RectTransform>()->anchoredPosition().y, 200.0f);
  EXPECT_EQ(widget->mScorePanel->GetComponent<engine::RectTransform>()->anchoredPosition().y, 199.0f);
  // A tab switch only folds the panel and gives the button back, while the lobby further down
  // hides both.
  Bound<SigSwitchTab>()->Dispatch(kTable, true);
  EXPECT_FALSE(Shown(widget->mScorePanel));
  EXPECT_TRUE(Shown(widget->mIPLBtn));
  practice.currencyType = 0;
  Bound<Net::SigUpdateTable>()->Dispatch(practice);
  EXPECT_EQ(widget->mIPLBtn->GetComponent<engine::RectTransform>()->anchoredPosition().y, 97.0f);
  Bound<SigOpenLobby>()->Dispatch(kTable);
  EXPECT_FALSE(Shown(widget->mIPLBtn));
  EXPECT_FALSE(Shown(widget->mScorePanel));
}

TEST_F(IPLWidgetTest, TeamNamesReachTheLabelsEscaped) {
  // The match starts 100 s ahead, inside the window of 3600 s, so the upcoming title is filled in.
  IPLWidget* widget = Start(List({Match(MatchStatus::UPCOMING, kNow + 100, "<b>Chennai</b>", "Mumbai")}), "3600");
  ASSERT_NE(widget, nullptr);
  const std::string title = TextOf(widget->mUpcomingTitle);
  // Only the absence of the raw tag is required, not a certain way of escaping; the second check
  // makes sure the title was built at all and is not simply empty.
  EXPECT_EQ(title.find("<b>"), std::string::npos) << title;
  EXPECT_NE(title.find(" vs Mumbai"), std::string::npos) << title;
}

// ---- polling ----

TEST_F(IPLWidgetTest, TheNextPollStartsOneAndAHalfSecondsAfterAnErrorAnswer) {
  scores.Route("GET", "/scorecard/", HttpTestResponse{500, {}, "down"});
  IPLWidget* widget = Make();
  ASSERT_NE(widget, nullptr);
  // The table first, so that its load's frames pass before the poll starts; the answer is then
  // awaited on frames of no length, and the wait after it counts from there.
  ASSERT_NE(Open(kTable, game), nullptr);
  // With the table already open, it is the configuration that starts the first poll here.
  Configure("0");
  ASSERT_TRUE(Await([&] { return scores.RequestCount() >= 1 && !widget->IsRequesting(); }, 0.0));
  const size_t answered = scores.RequestCount();
  // The pause is 1.5 s: after 1.4 s nothing new may have been asked, and after 1.4 + 0.2 = 1.6 s
  // the next request must be on its way.
  RunFor(1.4, 0.1);
  EXPECT_EQ(scores.RequestCount(), answered);
  RunFor(0.2, 0.1);
  // The request reaches the server on another thread, so it is waited for instead of reading the
  // count at once.
  EXPECT_TRUE(scores.WaitForRequests(answered + 1));
}

TEST_F(IPLWidgetTest, NoSecondRequestStartsWhileOneIsOutstanding) {
  // The answer is held back for 1.5 s of real time, while the frames below advance the engine's
  // clock much faster than that.
  scores.Route("GET", "/scorecard/", HttpTestResponse{200, {}, "[]"}, std::chrono::milliseconds(1500));
  IPLWidget* widget = Make();
  ASSERT_NE(widget, nullptr);
  Configure("0");
  ASSERT_NE(Open(kTable, game), nullptr);
  // The configuration and the table load both ask; one request goes.
  Configure("0");
  ASSERT_TRUE(scores.WaitForRequests(1));
  // Five seconds of the engine's clock would hold three polls at 1.5 s apart, so a timer that
  // ignored the open request would send another.
  RunFor(5.0, 0.1);
  EXPECT_TRUE(widget->IsRequesting());
  EXPECT_EQ(scores.RequestCount(), 1u);
  // The count shows that no second request arrived; the peak shows that no two were ever open
  // together.
  EXPECT_EQ(scores.PeakConcurrency(), 1u);
}

TEST_F(IPLWidgetTest, AWidgetThatGoesKillsItsRequestAndHearsNoLateAnswer) {
  // The delay of 300 ms leaves time to destroy the widget while its request is still open.
  scores.Route("GET", "/scorecard/", HttpTestResponse{200, {}, List({Match(MatchStatus::RUNNING, kNow)})},
               std::chrono::milliseconds(300));
  IPLWidget* widget = Make();
  ASSERT_NE(widget, nullptr);
  Configure("0");
  ASSERT_NE(Open(kTable, game), nullptr);
  ASSERT_TRUE(scores.WaitForRequests(1));
  ASSERT_TRUE(widget->IsRequesting());
  engine::Engine::Current().Destroy(widget->gameObject());
  // One frame lets the destruction take effect before the log is watched.
  Step();
  testsupport::LogCapture logs;
  // Longer than the poll's 1.5 s, so a timer that survived the widget would show up as a second
  // request.
  RunFor(2.0, 0.1);
  // Real time this time: 400 ms outlast the server's delay of 300 ms, and the frames after it
  // would deliver a late answer to anyone still listening.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  RunFor(1.0, 0.1);
  EXPECT_EQ(scores.RequestCount(), 1u);
  EXPECT_FALSE(logs.Contains("IPLMatchData"));
}

// One bad answer from the score service, with whether it gets as far as being read.
struct AnswerCase {
  const char* name;
  HttpTestResponse response;
  bool logged;  // the reading failure is logged
};

class IPLAnswerTest : public IPLWidgetTest, public ::testing::WithParamInterface<AnswerCase> {};

// A failed or unreadable answer keeps what the widget shows and re-arms the poll.
TEST_P(IPLAnswerTest, KeepsWhatItShowsAndPollsAgain) {
  // A good answer comes first, so there is a shown match that the bad one could wrongly clear.
  IPLWidget* widget = Start(List({Match(MatchStatus::RUNNING, kNow - 3600)}));
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(Shown(widget->mIPLBtn));
  testsupport::LogCapture logs;
  // The same path is routed again, so the polls from here on get the bad answer.
  scores.Route("GET", "/scorecard/", GetParam().response);
  const size_t before = scores.RequestCount();
  // Just past the 1.5 s pause, enough for one further poll.
  RunFor(1.6, 0.1);
  ASSERT_TRUE(scores.WaitForRequests(before + 1));
  ASSERT_TRUE(Await([&] { return !widget->IsRequesting(); }, 0.0));
  EXPECT_TRUE(Shown(widget->mIPLBtn));
  EXPECT_EQ(TextOf(widget->BattingTeamName), "Mumbai");
  // The text is matched exactly, its spelling and the two spaces at its end included, so a change
  // to the logged message must be made here as well.
  EXPECT_EQ(logs.Contains("Failed to Deserilaised in IPLMatchData  "), GetParam().logged);
  // A second poll after the bad answer proves that the timer was armed again and that the first
  // was not just one already due.
  RunFor(1.6, 0.1);
  EXPECT_TRUE(scores.WaitForRequests(before + 2));
}

// "NotJson" and "NotAList" come with status 200 and fail while being read, so they are logged.
// "ServerError" and "Dropped" are failures of the request and leave no reading error.
INSTANTIATE_TEST_SUITE_P(
    Answers, IPLAnswerTest,
    ::testing::Values(AnswerCase{"ServerError", HttpTestResponse{500, {}, "oops"}, false},
                      AnswerCase{"NotJson", HttpTestResponse{200, {}, "<html>"}, true},
                      AnswerCase{"NotAList", HttpTestResponse{200, {}, R"({"matches":[]})"}, true},
                      AnswerCase{"Dropped", HttpTestResponse{0, {}, ""}, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(IPLWidgetTest, ADisabledConfigurationHidesTheWidgetAndStopsPolling) {
  IPLWidget* widget = Start(List({Match(MatchStatus::RUNNING, kNow - 3600)}));
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(Shown(widget->mIPLBtn));
  Configure("0", "-1", "1", false);
  // Checked without a frame in between: the new configuration hides the button at once.
  EXPECT_FALSE(Shown(widget->mIPLBtn));
  const size_t before = scores.RequestCount();
  // Room for three polls at 1.5 s each, so a timer left running would be noticed.
  RunFor(5.0, 0.1);
  EXPECT_EQ(scores.RequestCount(), before);
}

TEST_F(IPLWidgetTest, TheScoreRequestCarriesNoSignatureNorDeviceData) {
  // An empty list is a valid answer, so Start succeeds although no match is shown.
  IPLWidget* widget = Start("[]");
  ASSERT_NE(widget, nullptr);
  // The first request the server saw, which is the widget's own poll.
  const HttpTestRequest request = scores.Requests().at(0);
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/scorecard/");
  EXPECT_FALSE(request.Header("secure").has_value());
  EXPECT_FALSE(request.Header("ticks").has_value());
  // The body is searched as well as the headers, since device data could travel there under
  // "meta".
  EXPECT_EQ(request.body.find("meta"), std::string::npos) << request.body;
}

// ---- the web calls ----

TEST_F(IPLWidgetTest, TheVersionListRequestPostsTheBuildAndReadsItsAnswer) {
  scores.Route("POST", "/v/native-app-version", HttpTestResponse{200, {}, R"({"data":{"hash":"abc","error":""}})"});
  std::optional<std::string> payload;
  ASSERT_NE(WSGame::GetVersionListHash(VantrelGames::WebServiceEventHandler::Target(
                [&](VantrelGames::WebServices::WebServiceEvent e, const std::optional<std::string>& d, const std::any&) {
                  // Only COMPLETE fills the payload, so any other outcome lets the wait below run
                  // out and fails the test.
                  if (e == VantrelGames::WebServices::WebServiceEvent::COMPLETE) payload = d;
                })),
            nullptr);
  ASSERT_TRUE(Await([&] { return payload.has_value(); }));
  // The server's copy of the body is parsed, so the checks cover what was really sent and not what
  // the caller meant to send.
  const nlohmann::json sent = nlohmann::json::parse(scores.Requests().at(0).body);
  EXPECT_EQ(sent["buildNumber"], "b-1");
  EXPECT_EQ(sent["appType"], 0);
  EXPECT_EQ(sent["platformType"], 0);
}

TEST_F(IPLWidgetTest, AnAddressThatIsNotHttpsIsRefused) {
  // Replaces the addresses written by SetUp after Init has already run, so the call below has to
  // work from the file as it is now.
  std::ofstream(ContentDir() / "settings" / "WebServiceAddresses.json")
      << R"({"IPLScoreBaseUrl":"http://scores.example.com"})";
  testsupport::LogCapture logs;
  // A refused address gives no request object, and the log must say why.
  EXPECT_EQ(WSIPLGame::Get(VantrelGames::WebServiceEventHandler()), nullptr);
  EXPECT_TRUE(logs.Contains("was refused"));
}

TEST(IPLMatchListTest, AnswersAreReadDefensively) {
  std::string error;
  // More entries than kMaxMatches: the list is cut to the limit, not rejected as a whole.
  std::vector<std::string> many(130, Match(MatchStatus::RUNNING, kNow));
  const auto list = ReadMatchList(List(many), error);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->size(), kMaxMatches);
  // An entry whose members have the wrong types is left out; the rest is read.
  const auto mixed = ReadMatchList(R"([{"startTime":"soon","status":4},{"startTime":5,"status":4,"teamA":{"runs":"many"}},)" +
                                       Match(MatchStatus::RUNNING, kNow) + "]",
                                   error);
  ASSERT_TRUE(mixed.has_value());
  // Of three entries, the first has a text as its start time and the second a text as team A's
  // runs, so only the well-formed third is left.
  ASSERT_EQ(mixed->size(), 1u);
  EXPECT_EQ(mixed->at(0).teamB.name, "Mumbai");
  // An answer that is not a list, or is empty, gives no value at all. That differs from an empty
  // list, which would mean there are no matches.
  EXPECT_FALSE(ReadMatchList("{}", error).has_value());
  EXPECT_FALSE(ReadMatchList("", error).has_value());
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
