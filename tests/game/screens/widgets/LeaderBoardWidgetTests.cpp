// The leaderboard widget: loaded by the host's first enabled configuration, fed the event list,
// the standings and the join answers by the host, on the manual clock. Clicks go through the UI
// event system; what the widget asks of the host is heard on the game's signals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/UILocalize.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/text/PlaceholderText.h"
#include "framework/time/ServerTime.h"
#include "framework/time/TimeUtilities.h"
#include "framework/ui/UiItem.h"
#include "game/screens/widgets/UiLeaderBoardManager.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "support/ScopedTimeZone.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using VantrelGames::UiItem;
using VantrelGames::FlutterWidget::SigSendMessageToFlutter;
using W = UiLeaderBoardManager;

// Too large for 32 bits, so a table id that were narrowed on its way through a signal would no
// longer match the open table.
constexpr int64_t kTable = 9500000000001;
constexpr int64_t kNow = 1700000000;  // 2023-11-14 22:13:20 UTC

// The host's date text `offset` seconds from now (the tests run in UTC).
std::string Date(double offset) {
  // Formats with the widget's own kDateFormat, so the test lists follow a change of that constant.
  // With kNow at 22:13:20, an offset of -100 gives 22:11:40 and 900 gives 22:28:20.
  return VantrelGames::DateTimeFormat::Format(VantrelGames::TimeUtilities::GetEpoch2DateTime(double(kNow) + offset),
                                              W::kDateFormat);
}

// start and end are seconds relative to kNow, negative for the past. The dates become fixed text
// when the event is built, so they do not move with the clock while a test runs.
nlohmann::json Event(int id, double start, double end, const std::string& type = "daily",
                     const std::string& name = "Weekend Cup") {
  return {{"leaderboardName", name}, {"leaderboardId", id},          {"startDate", Date(start)},
          {"endDate", Date(end)},    {"scheduleType", type},         {"optIn", true},
          {"entryFee", 10},          {"prizePool", 5000}};
}

// The id is 64 bits wide because the host's player ids may exceed an int; the rankings test
// depends on that.
nlohmann::json Row(int64_t userId, int rank, const std::string& name, int points) {
  return {{"userId", userId}, {"rank", rank}, {"playerName", name}, {"points", points}, {"prizes", 0}};
}

// Drives the widget the way the host does: Start opens a table and loads it, List and Response
// play the host's answers, and Tap presses its buttons. What the widget asks for in return is read
// from the recorded signals below.
class LeaderBoardWidgetTest : public TableScreenFixture {
protected:
  // The component types are registered before the base fixture sets up; the event system that taps
  // go through, the texts and the server time follow once the base is ready.
  void SetUp() override {
    // The screenshot test expects this width back from the renderer.
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    VantrelGames::Locale::RegisterLocalisationComponents();  // the template's localised labels
    RegisterLeaderBoardComponent();
    TableScreenFixture::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    VantrelGames::Locale::Localization::Init({});  // the shipped English texts
    // Sets the server's now to the moment Date counts from, so an offset of -100 means an event
    // that began 100 seconds ago.
    VantrelGames::Timer::ServerTime::Init(double(kNow));
  }
  // Input and Localization are reset through static calls, so their state outlives a fixture;
  // without this a later test would begin with what this one left.
  ~LeaderBoardWidgetTest() override {
    engine::Input::Reset();
    VantrelGames::Locale::Localization::ResetState();
  }

  // A cash table in front, the balance known, and the widget loaded by the host's configuration.
  W* Start(int autofold = 5, int64_t balance = 100) {
    // Null comes back when the table does not open, when no list request arrives, or when the
    // widget's object or component is not found. Callers therefore assert on the result before
    // they use it.
    if (Open(kTable, game) == nullptr) return nullptr;
    games->gameStartData[kTable].isCashGame = true;
    // The default of 100 is what the view cases measure their entry fees against, so changing it
    // shifts which of them count as insufficient.
    Bound<PlayerModel>()->playerBalance = balance;
    Host("RummyFendrowConfig", nlohmann::json{{"isEnabled", true}, {"autofold", autofold}, {"type", "x"}}.dump());
    // Loading takes several frames; the first list request is the sign that the widget is running.
    // A successful Start thus leaves at least one entry in listAsks.
    if (!Await([&] { return listAsks->size() >= 1; })) return nullptr;
    engine::GameObject* root = engine::GameObject::Find("PfUiLeaderBoard");
    // The balance was written straight into the model above, so the signal is sent by hand to tell
    // listeners about it.
    Bound<Net::SigUpdatePlayerBalance>()->Dispatch(SM_UPDATE_PLAYER_BALANCE{});
    // The server time moved on with however many frames the load took: the events' dates count from
    // kNow again.
    VantrelGames::Timer::ServerTime::Init(double(kNow));
    return root != nullptr ? root->GetComponent<W>() : nullptr;
  }
  // Plays the host's answer to a list request. Tests let at least one frame pass before they check
  // which event was picked.
  void List(const std::vector<nlohmann::json>& events) {
    Host("SetFendrowLBListMsg", nlohmann::json{{"leaderboards", events}, {"type", "SetFendrowLBListMsg"}}.dump());
  }
  // own is the local player's line and travels apart from results, so a test can give a player a
  // standing without listing them. The prize pool is fixed at 5000, which the join view's text
  // check relies on.
  void Response(int id, bool optIn, double fee, const std::vector<nlohmann::json>& results = {},
                nlohmann::json own = Row(42, 3, "Asha", 120)) {
    Host("SetFendrowLBResponseMsg", nlohmann::json{{"individualResult", own},
                                                   {"results", results},
                                                   {"prizePool", 5000},
                                                   {"optIn", optIn},
                                                   {"entryFee", fee},
                                                   {"leaderboardId", id},
                                                   {"leaderboardName", "Weekend Cup"},
                                                   {"type", "SetFendrowLBResponseMsg"}}
                                        .dump());
  }
  // Presses the button and answers the standings request it makes.
  void OpenPanel(W* widget, int id, bool optIn, double fee, const std::vector<nlohmann::json>& results = {}) {
    // The order matters: the tap asks for the standings or opens the panel, and the answer then
    // decides the view. The closing Step gives the widget a frame to show it.
    Tap(widget->mLeaderBoardButton.Get());
    Response(id, optIn, fee, results);
    Step();
  }
  // toHost hears messages of several types, so the click records are filtered out here. They come
  // back in the order they were sent, which lets a test compare a whole sequence of clicks.
  std::vector<std::string> ClickKeys() const {
    std::vector<std::string> keys;
    for (const auto& [message] : *toHost)
      if (message.type == "ClickStream") keys.push_back(nlohmann::json::parse(*message.data)["key"]);
    return keys;
  }
  // Looks at the whole hierarchy: a button that is itself active still counts as hidden while the
  // panel around it is closed. An empty handle counts as hidden too.
  static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->activeInHierarchy(); }
  static bool Shown(const engine::Handle<UiItem>& item) { return item && item->gameObject()->activeInHierarchy(); }
  // A label that is not there yields a text no expectation uses, so the comparison fails readably
  // instead of dereferencing an empty handle.
  static std::string TextOf(const engine::Handle<UiItem>& item) { return item ? item->GetText() : "<none>"; }

  // Declared first, so the zone is in force before the members below are made and is given back
  // after they are gone.
  testsupport::ScopedTimeZone utc{"UTC0"};
  FakeGameServer game;
  // The recorders start in the member initialisers, before SetUp and Start, so requests made
  // during the loading are counted as well.
  std::shared_ptr<std::vector<std::tuple<>>> listAsks = Hear<Net::SigFendrowLeaderBoardListMessage_Get>();
  std::shared_ptr<std::vector<std::tuple<int64_t>>> standingsAsks = Hear<Net::SigFendrowLeaderBoardResponseMessage_Get, int64_t>();
  std::shared_ptr<std::vector<std::tuple<int64_t>>> joins = Hear<Net::SigFendrowLeaderOptIn_Request, int64_t>();
  std::shared_ptr<std::vector<std::tuple<FlutterMessage>>> toHost = Hear<SigSendMessageToFlutter, FlutterMessage>();
};

// ---- which event shows ----

struct ChoiceCase {
  // Becomes part of the test's name, so it must be unique within the suite and hold only letters,
  // digits and underscores.
  const char* name;
  // In the order the host sends them, which decides between events with equal starts.
  std::vector<nlohmann::json> events;
  int64_t asked;  // the event whose standings are asked for; 0: none, the button hidden
};

class LeaderBoardChoiceTest : public LeaderBoardWidgetTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LeaderBoardChoiceTest, PicksTheEventToShow) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  List(GetParam().events);
  Step();
  if (GetParam().asked == 0) {
    EXPECT_TRUE(standingsAsks->empty());
  } else {
    // An assertion rather than an expectation, since front() on an empty vector is undefined.
    ASSERT_EQ(standingsAsks->size(), 1u);
    EXPECT_EQ(std::get<0>(standingsAsks->front()), GetParam().asked);
  }
  // The widget's id is also 0 while no event is chosen, so one comparison covers both branches.
  EXPECT_EQ(widget->leaderboardID, GetParam().asked);
  EXPECT_EQ(Shown(widget->mLeaderBoardButton), GetParam().asked != 0);
}

// In the first case event 1 starts earlier but ends exactly 10 seconds from now and is passed
// over, while 11 seconds is enough for event 2. A running happy-hours event wins although it
// starts later (-100 against -200), and its type is matched in either letter case; before its
// start the type gives it no advantage. With equal starts 7 beats 3, so the list's order decides
// and not the id.
INSTANTIATE_TEST_SUITE_P(
    Events, LeaderBoardChoiceTest,
    ::testing::Values(
        ChoiceCase{"EndingWithinTenSecondsIsIgnored", {Event(1, -300, 10), Event(2, -100, 11)}, 2},
        ChoiceCase{"EarliestStartWins", {Event(1, -100, 900), Event(2, -200, 900, "weekly")}, 2},
        ChoiceCase{"RunningHappyHoursWins", {Event(1, -200, 900), Event(2, -100, 900, "Happy_Hours")}, 2},
        ChoiceCase{"HappyHoursNotStartedDoesNot", {Event(1, -200, 900), Event(2, 100, 900, "happy_hours")}, 1},
        ChoiceCase{"EqualStartsKeepTheirOrder", {Event(7, -50, 900), Event(3, -50, 900)}, 7},
        ChoiceCase{"OnlyAnUpcomingEvent", {Event(1, 100, 900)}, 0},
        ChoiceCase{"NoEvent", {}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LeaderBoardWidgetTest, AnEventWhoseDatesDoNotReadIsDroppedWithALogLine) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  testsupport::LogCapture logs;
  // Events 1 and 5 would start 500 and 600 seconds ago. Had either been kept, its earlier start
  // would beat event 2 at -100, so a request for 2 shows that both were dropped.
  nlohmann::json bad = Event(1, -500, 900);
  bad["startDate"] = "14/11/2023 22:00";
  nlohmann::json missing = Event(5, -600, 900);
  // An absent date ends in the same log line as one that cannot be read.
  missing.erase("endDate");
  List({bad, missing, Event(2, -100, 900)});
  Step();
  ASSERT_EQ(standingsAsks->size(), 1u);
  EXPECT_EQ(std::get<0>(standingsAsks->front()), 2);
  EXPECT_TRUE(logs.Contains("Leaderboard 1: dates that do not read"));
  EXPECT_TRUE(logs.Contains("Leaderboard 5: dates that do not read"));
}

TEST_F(LeaderBoardWidgetTest, TheListKeepsFiftyEventsAndTheStandingsAHundredResults) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  testsupport::LogCapture logs;
  std::vector<nlohmann::json> events;
  // The starts lie 101 to 150 seconds ahead, so none of these fifty can be picked now.
  for (int i = 1; i <= 50; ++i) events.push_back(Event(i, 100 + i, 900));  // all upcoming
  events.push_back(Event(99, -100, 900));                                  // running, but the 51st
  List(events);
  Step();
  // Event 99 would be picked if it were in the list. No request shows that the cut keeps the first
  // fifty in the host's order, without looking for a running event behind them.
  EXPECT_TRUE(standingsAsks->empty());
  ASSERT_TRUE(widget->mEvents.has_value());
  EXPECT_EQ(widget->mEvents->size(), W::kMaxEvents);
  EXPECT_TRUE(logs.Contains("Leaderboard list: 51 events, only the first 50 are kept"));

  std::vector<nlohmann::json> rows;
  for (int i = 1; i <= 150; ++i) rows.push_back(Row(1000 + i, i, "P" + std::to_string(i), 500 - i));
  // No event is chosen at this point, yet the answer for 99 is kept, cut to its first hundred
  // results.
  Response(99, false, 10, rows);
  ASSERT_TRUE(widget->mSM_FENDROW_LEADERBOARD_RESPONSE_MSG.has_value());
  EXPECT_EQ(widget->mSM_FENDROW_LEADERBOARD_RESPONSE_MSG->results->size(), W::kMaxResults);
  EXPECT_TRUE(logs.Contains("Leaderboard 99: 150 results, only the first 100 are kept"));
}

TEST_F(LeaderBoardWidgetTest, AnEventStartingInFiftyNineAndAHalfSecondsIsLookedAtAgainAfterSixty) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  List({Event(4, 59.5, 900)});
  // After 59.8 seconds the event has already been running for 0.3, but the widget has not looked
  // again yet. The next 0.4 seconds pass the 60 second mark, and only then are the standings asked
  // for and the button shown.
  RunFor(59.8, 0.2);
  EXPECT_TRUE(standingsAsks->empty());
  EXPECT_FALSE(Shown(widget->mLeaderBoardButton));
  RunFor(0.4, 0.2);
  ASSERT_EQ(standingsAsks->size(), 1u);
  EXPECT_EQ(std::get<0>(standingsAsks->front()), 4);
  EXPECT_TRUE(Shown(widget->mLeaderBoardButton));
}

TEST_F(LeaderBoardWidgetTest, AtTheEndOfTheEventTheListIsLookedAtAgain) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  List({Event(4, -100, 20), Event(6, 15, 900)});  // 6 starts while 4 runs, and runs on after it
  Step();
  ASSERT_EQ(standingsAsks->size(), 1u);
  // Event 6 starts at 15 and event 4 ends at 20, yet at about 20.6 seconds there is still just the
  // first request. By about 21.2 the list has been looked at again, so the switch comes shortly
  // after the end and not when 6 starts.
  RunFor(20.6, 0.2);
  EXPECT_EQ(standingsAsks->size(), 1u);
  RunFor(0.6, 0.2);
  ASSERT_EQ(standingsAsks->size(), 2u);
  EXPECT_EQ(std::get<0>(standingsAsks->back()), 6);
  EXPECT_EQ(widget->leaderboardID, 6);
}

TEST_F(LeaderBoardWidgetTest, TheListIsAskedForAgainEveryFetchTime) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  // mFetchTime is in minutes. It is read from the widget, so the test holds for whatever value the
  // widget is loaded with.
  const double every = double(widget->mFetchTime) * 60.0;
  // Stops one second short of the interval; the second run ends half a second past it. The margins
  // absorb the few frames that passed between the first request and this line.
  RunFor(every - 1.0, 1.0);
  EXPECT_EQ(listAsks->size(), 1u);
  RunFor(1.5, 0.5);
  EXPECT_EQ(listAsks->size(), 2u);
}

// ---- the panel ----

struct ViewCase {
  const char* name;
  // True while joining is still on offer, false once the player has joined; the last case shows
  // the rankings for false.
  bool optIn;
  double fee;  // the balance is 100
  // The views that must be visible. insufficient comes on top of join: the button stays in view,
  // only in its other colour.
  bool join, insufficient, rankings;
};

class LeaderBoardViewTest : public LeaderBoardWidgetTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(LeaderBoardViewTest, TheButtonOpensTheViewTheStandingsCallFor) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  // The name carries rich-text tags. The header must show them as plain characters, otherwise a
  // name from the host could restyle the label.
  List({Event(4, -100, 900, "daily", "<b>Big</b> Cup")});
  Step();
  EXPECT_FALSE(Shown(widget->Panel));
  OpenPanel(widget, 4, GetParam().optIn, GetParam().fee);
  ASSERT_TRUE(Shown(widget->Panel));
  EXPECT_EQ(TextOf(widget->mHeaderText), VantrelGames::PlaceholderText::EscapeRichText("<b>Big</b> Cup"));
  EXPECT_EQ(Shown(widget->mJoinButton), GetParam().join);
  EXPECT_EQ(Shown(widget->mJoinInfo), GetParam().join);
  EXPECT_EQ(Shown(widget->mInsufficientFundText), GetParam().insufficient);
  EXPECT_EQ(Shown(widget->mRankGo), GetParam().rankings);
  // The success view belongs to a join made just now; a player who had joined earlier goes
  // straight to the rankings.
  EXPECT_FALSE(Shown(widget->mJoinSuccess));
  if (GetParam().join) {
    EXPECT_EQ(TextOf(widget->mPrizeStrip), "Prize Pool ₹5000");
    EXPECT_EQ(TextOf(widget->mJoinButton), "JOIN ₹10");
    const engine::Color expected =
        GetParam().insufficient ? widget->mJoinButtonDeActiveColor : widget->mJoinButtonActiveColor;
    EXPECT_EQ(widget->mJoinButton->GetColor(), expected);
  }
  // Opening the panel reports a single click; the host's answer adds none.
  EXPECT_EQ(ClickKeys(), std::vector<std::string>{"Leaderboard_Widget_clicks"});
}

// A fee of 10 against the balance of 100 can be joined. A fee of exactly 100 already counts as
// insufficient, so the balance must be greater than the fee.
INSTANTIATE_TEST_SUITE_P(Views, LeaderBoardViewTest,
                         ::testing::Values(ViewCase{"Join", true, 10, true, false, false},
                                           ViewCase{"FeeEqualToTheBalanceIsInsufficient", true, 100, true, true, false},
                                           ViewCase{"JoinedShowsTheRankings", false, 10, false, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LeaderBoardWidgetTest, JoiningAsksTheHostAndEachAnswerShowsItsView) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  List({Event(4, -100, 900)});
  Step();
  OpenPanel(widget, 4, true, 10);
  Tap(widget->mJoinButton.Get());
  ASSERT_EQ(joins->size(), 1u);
  EXPECT_EQ(std::get<0>(joins->front()), 4);

  // After this answer the button stays, so the player can try again.
  Host("LBResponseOptIn_response", R"({"result":2})");
  EXPECT_TRUE(Shown(widget->mJoinFailText));
  EXPECT_TRUE(Shown(widget->mJoinButton));
  Host("LBResponseOptIn_response", R"({"result":0})");
  EXPECT_TRUE(Shown(widget->mInsufficientFundText));
  // While the balance is short, the button only reports the click.
  Tap(widget->mJoinButton.Get());
  EXPECT_EQ(joins->size(), 1u);
  Host("LBResponseOptIn_response", R"({"result":7})");  // changes nothing
  EXPECT_TRUE(Shown(widget->mInsufficientFundText));
  // A success answer still takes effect while the insufficient-funds view is up.
  Host("LBResponseOptIn_response", R"({"result":1})");
  EXPECT_TRUE(Shown(widget->mJoinSuccess));
  EXPECT_TRUE(Shown(widget->mPrizeStrip));
  EXPECT_FALSE(Shown(widget->mJoinButton));

  // The next opening shows the rankings at once, from the kept standings.
  const size_t asked = standingsAsks->size();
  Tap(widget->mCloseButton.Get());
  EXPECT_FALSE(Shown(widget->Panel));
  Tap(widget->mLeaderBoardButton.Get());
  EXPECT_TRUE(Shown(widget->Panel));
  EXPECT_TRUE(Shown(widget->mRankGo));
  // The kept standings serve this opening: the tap sent no new request, and the panel shows the
  // rankings because the successful join was recorded in them.
  EXPECT_EQ(standingsAsks->size(), asked);
  // One key per tap: open, join, the tap while the balance was short, close, and open again. The
  // four answers from the host left no record.
  EXPECT_EQ(ClickKeys(), (std::vector<std::string>{"Leaderboard_Widget_clicks", "Leaderboard_Widget_Join",
                                                   "Leaderboard_Widget_ISF", "Leaderboard_Widget_cancel",
                                                   "Leaderboard_Widget_clicks"}));
}

TEST_F(LeaderBoardWidgetTest, TheRankingsShowTheLocalPlayerAndTheFirstOtherPlayer) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  List({Event(4, -100, 900)});
  Step();
  // The standings name players by the host's 64-bit ids.
  const int64_t local = Bound<PlayerModel>()->initData->playerId;
  // Guards the test itself: with an id that fits an int, a comparison in 32 bits would go
  // unnoticed.
  ASSERT_GT(local, int64_t{INT32_MAX});
  // The local player comes first in the list although ranked third, so the other row must be found
  // by comparing ids and not by taking the first result.
  OpenPanel(widget, 4, false, 10, {Row(local, 3, "Asha", 120), Row(77, 1, "<i>Ravi</i>", 400)});
  EXPECT_EQ(TextOf(widget->mPlayer.name), "You");
  EXPECT_EQ(TextOf(widget->mPlayer.points), "120");
  EXPECT_EQ(TextOf(widget->mPlayer.rank), "3");
  EXPECT_TRUE(Shown(widget->mOther.name));
  EXPECT_EQ(TextOf(widget->mOther.name), VantrelGames::PlaceholderText::EscapeRichText("<i>Ravi</i>"));
  EXPECT_EQ(TextOf(widget->mOther.points), "400");
  EXPECT_EQ(TextOf(widget->mOther.rank), "1");

  // One result: the other row is hidden; a rank of 0 reads "-".
  Tap(widget->mCloseButton.Get());
  // Takes the widget back to having no standings; otherwise the next tap would show the kept ones.
  widget->mSM_FENDROW_LEADERBOARD_RESPONSE_MSG.reset();
  widget->leaderboardID = 0;
  Tap(widget->mLeaderBoardButton.Get());
  // The single result belongs to another player, yet the other row is hidden, so the number of
  // results decides this. The player's own row is filled from the separate individual result,
  // whose rank is 0.
  Response(4, false, 10, {Row(77, 1, "Ravi", 400)}, Row(42, 0, "Asha", 0));
  EXPECT_EQ(TextOf(widget->mPlayer.rank), "-");
  EXPECT_FALSE(Shown(widget->mOther.name));
  EXPECT_FALSE(Shown(widget->mOther.rank));
}

TEST_F(LeaderBoardWidgetTest, TheOpenPanelFoldsAfterTheAutofoldTime) {
  W* widget = Start(3);
  ASSERT_NE(widget, nullptr);
  List({Event(4, -100, 900)});
  Step();
  OpenPanel(widget, 4, true, 10);
  ASSERT_TRUE(Shown(widget->Panel));
  // Two seconds after opening the panel is still up; the next run reaches 3.5, past the autofold
  // time of 3.
  RunFor(2.0, 0.25);
  EXPECT_TRUE(Shown(widget->Panel));
  RunFor(1.5, 0.25);
  EXPECT_FALSE(Shown(widget->Panel));
  EXPECT_FALSE(widget->IsFoldPending());
}

TEST_F(LeaderBoardWidgetTest, ANegativeAutofoldFoldsAtOnce) {
  // A negative time is taken as no delay, so the panel is gone a frame later.
  W* widget = Start(-30);
  ASSERT_NE(widget, nullptr);
  List({Event(4, -100, 900)});
  Step();
  OpenPanel(widget, 4, true, 10);
  Step();
  EXPECT_FALSE(Shown(widget->Panel));
}

TEST_F(LeaderBoardWidgetTest, TheLocalTurnATableSwitchAndAConnectionChangeCloseThePanel) {
  // Sixty seconds is far longer than the test runs, so a panel that closes was closed by the
  // signal and not by the fold timer.
  W* widget = Start(60);
  ASSERT_NE(widget, nullptr);
  List({Event(4, -100, 900)});
  // The standings are answered once, ahead of the loop; each tap below then opens the panel from
  // the kept answer.
  Response(4, true, 10);
  Step();
  const std::vector<std::function<void()>> closers = {
      [&] { Bound<SigOnLocalPlayerTurnStart>()->Dispatch(kTable); },
      [&] { Bound<SigHangleUiOnDisconnectOrConnect>()->Dispatch(kTable, false); },
      [&] { Bound<SigSwitchTab>()->Dispatch(kTable, true); },
  };
  for (const auto& close : closers) {
    Tap(widget->mLeaderBoardButton.Get());
    Step();
    ASSERT_TRUE(Shown(widget->Panel));
    close();
    // Checked without a step in between: the panel has to close while the signal is being
    // dispatched.
    EXPECT_FALSE(Shown(widget->Panel));
    // The fold timer must go along with the panel, or one left from this round could close the
    // panel opened in the next.
    EXPECT_FALSE(widget->IsFoldPending());
  }
}

TEST_F(LeaderBoardWidgetTest, TheClickStreamRecordNamesTheEventAndTheTimeInTheInvariantCulture) {
  W* widget = Start();
  ASSERT_NE(widget, nullptr);
  List({Event(4, -100, 900, "happy_hours")});
  Step();
  Tap(widget->mLeaderBoardButton.Get());
  std::vector<FlutterMessage> clicks;
  for (const auto& [message] : *toHost)
    if (message.type == "ClickStream") clicks.push_back(message);
  ASSERT_EQ(clicks.size(), 1u);
  // The ordered variant keeps the keys as they were written; plain json would sort them and hide a
  // change in their order.
  const nlohmann::ordered_json data = nlohmann::ordered_json::parse(*clicks[0].data);
  std::vector<std::string> keys;
  for (const auto& [key, value] : data.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"key", "source", "journey", "metadata"}));
  EXPECT_EQ(data["source"], "fendrow_game_widget");
  EXPECT_EQ(data["journey"], "game_table");
  // The id goes out as text, not as a number.
  EXPECT_EQ(data["metadata"]["leaderboardId"], "4");
  EXPECT_EQ(data["metadata"]["leaderboardType"], "happy_hours");
  // The tap took a little time on the manual clock.
  EXPECT_EQ(data["metadata"]["timestamp"].get<std::string>().substr(0, 16), "11/14/2023 22:13");
}

TEST_F(LeaderBoardWidgetTest, ADisablingConfigurationOrTheLobbyRemovesTheWidget) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    if (way == 1) {
      // Without a kept configuration the next enabled one counts as the first again and loads the
      // widget.
      Bound<PlayerModel>()->mSM_RUMMY_FENDROW_CONFIG.reset();
      Host("RummyFendrowConfig", R"({"isEnabled":true,"autofold":5})");
      // Start cannot be used for the second round: the table is already open, and listAsks still
      // holds the first round's request, so its wait would end at once.
      ASSERT_TRUE(Await([] { return engine::GameObject::Find("PfUiLeaderBoard") != nullptr; }));
    } else {
      ASSERT_NE(Start(), nullptr);
    }
    if (way == 0)
      Host("RummyFendrowConfig", R"({"isEnabled":false})");
    else
      Bound<SigOpenLobby>()->Dispatch(kTable);
    Step();
    EXPECT_EQ(engine::GameObject::Find("PfUiLeaderBoard"), nullptr);
    // The widget drops the kept configuration; the host-message command then keeps the disabling one.
    const auto& kept = Bound<PlayerModel>()->mSM_RUMMY_FENDROW_CONFIG;
    // Both outcomes depend only on who acts last and are accepted. What must not remain is an
    // enabled configuration.
    EXPECT_TRUE(!kept.has_value() || !kept->isEnabled);
  }
}

TEST_F(LeaderBoardWidgetTest, Screenshot) {
  W* widget = Start(60);
  ASSERT_NE(widget, nullptr);
  List({Event(4, -100, 900, "happy_hours", "Happy Hours Bonanza")});
  Step();
  // Makes the row with id 42 the local player's, leaving 77 as the other player in the picture.
  Bound<PlayerModel>()->initData->playerId = 42;
  OpenPanel(widget, 4, false, 10, {Row(42, 3, "Asha", 120), Row(77, 1, "Ravi", 400)});
  engine::Canvas::ForceUpdateCanvases();
  Step();
  engine::UiRenderer renderer;
  renderer.Render();
  // A picture is written only when the environment variable gives a path. Otherwise the test just
  // proves that the panel renders; no pixels are compared.
  if (const char* keep = std::getenv("LEADERBOARD_SCREENSHOT")) renderer.SavePng(keep);
  EXPECT_EQ(renderer.width(), 1280);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
