// The table's overlays from their shipped templates, on a table of the fake game server: the
// waiting screen (shown per wait with the exit button on again, hidden by a start, a reconnection or
// a last quit, its rejoin notice), the hint strip (per-kind index, 4 s per hint, only between games,
// server texts escaped and bounded), the pool-split offer (countdown text, accept control, which
// request accept sends, the panel's rules), the square card, the twinkle row and the loading HUD.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/UiProgressBar.h"
#include "game/popups/UILoadingHUD.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/overlays/UiHints.h"
#include "game/table/overlays/UiLoadingCursorRummy.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "game/table/overlays/UiSplitScreen.h"
#include "game/table/overlays/UiSquareCard.h"
#include "game/table/overlays/UiTwinkleEffect.h"
#include "game/table/overlays/UiWaitingScreen.h"
#include "support/EngineFixture.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using VantrelGames::AssetLoading::ResourceManager;
using VantrelGames::Locale::Localization;

// Both ids need more than 32 bits (9200000000701 is far above 4294967295), so code that narrowed a
// table id on its way through a signal would no longer match the table opened here. kTable is the
// table the fixture opens.
constexpr int64_t kTable = 9200000000701;
// No table is opened under this id. Signals are dispatched with it to show that an overlay
// compares the table id before it reacts.
constexpr int64_t kOther = 8000000000077;

// Opens one table against the fake server for each test and leaves it active with its waiting
// screen loaded. Fixtures derived from this one must run this SetUp before their own steps,
// because Session() and `table` are usable only after it.
class TableOverlaysTest : public TableScreenFixture {
protected:
  // The size is set before the base set-up and before the table opens, because the screenshot test
  // at the end reads pixels at fixed places of a 1280 x 720 picture.
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    ASSERT_NE(table, nullptr);
    // The waiting screen arrives some frames after the table, and tests dereference its handle
    // without a check. A failed assertion in SetUp makes gtest skip the test body, so no test runs
    // with an empty handle.
    ASSERT_TRUE(Await([&] { return bool(table->mUiWaitingScreen); }));
    // This flag decides whether the waiting screen's canvas is drawn: the first test clears it
    // later and gets the same screen with the canvas off.
    Session()._isActiveTable = true;
    Step();
  }
  // Needs an existing session for kTable, since the result of Find is dereferenced directly. The
  // session is looked up again on each call, so no test keeps a reference to it across frames.
  Net::SocketModelBase& Session() { return *sockets->_socketValue.Find(kTable); }
  // Sends the frames and runs frames of no length until the signal has been heard `count` times more.
  template <class Heard>
  void Deliver(std::vector<std::string> frames, const Heard& heard, size_t more = 1) {
    // The count is taken before sending, so signals heard earlier can't satisfy the wait. With 2
    // already heard and `more` at 1, the wait ends at 3.
    const size_t before = heard->size();
    server.Send(0, std::move(frames));
    // The frame length of 0.0 keeps the clock still while the message travels, so a countdown or a
    // hint that starts with it still has its whole time when the checks begin. A failure here
    // returns from this helper only; the calling test goes on.
    ASSERT_TRUE(Await([&] { return heard->size() >= before + more; }, 0.0));
  }
  // A null component counts as not shown. activeInHierarchy also needs active parents, but it says
  // nothing of drawing: an object whose canvas is disabled still counts as shown here.
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
  // An empty handle reads as "", so a missing label fails the comparison with its expected text
  // instead of crashing the test.
  static std::string TextOf(const engine::Handle<VantrelGames::UiItem>& item) { return item ? item->GetText() : ""; }

  FakeGameServer server;
  // Set by SetUp and not deleted here; the table belongs to the engine's scene.
  UiTable* table = nullptr;
};

// ---- waiting screen ----

TEST_F(TableOverlaysTest, TheWaitingScreenShowsPerWaitAndHidesOnStartReconnectionAndItsNotice) {
  UiWaitingScreen* waiting = table->mUiWaitingScreen.Get();
  EXPECT_FALSE(Shown(waiting)) << "hidden until the server says the table waits";
  EXPECT_EQ(TextOf(waiting->mText), Localization::Get("waiting_for_others"));
  // The recorders are set up before the first frame goes out, so none of its signals is missed.
  auto waits = Hear<Net::SigWaitingOnPlayers, int64_t>();
  auto exits = Hear<SigUpdateExitBttn, int64_t, bool>();
  auto notices = Hear<SigSendNotification, VantrelGames::Notification, int64_t>();
  auto hidden = Hear<SigHideNotification, std::string, int64_t>();
  auto starts = Hear<Net::SigGameStart, SM_GAME_START>();

  Deliver({FakeGameServer::Frame("p243")}, waits);
  EXPECT_TRUE(Shown(waiting));
  // Object and canvas are checked separately because they can differ: at a background table
  // further down the object is active while the canvas is off.
  EXPECT_TRUE(waiting->GetComponent<engine::Canvas>()->enabled());
  ASSERT_FALSE(exits->empty());
  EXPECT_EQ(exits->back(), std::make_tuple(kTable, true)) << "the exit button is on again for each wait";

  // The rejoin notice: the text for the server's seconds, taken down by the game start.
  auto rejoins = Hear<Net::SigRejoinTimers, SM_START_REJOIN_TIMERS>();
  // The value 30 comes out as a ShowTime of 30.0, so this frame carries seconds. The split status
  // and the game start carry milliseconds instead.
  Deliver({FakeGameServer::Frame("p185", R"("f1":30)")}, rejoins);
  ASSERT_FALSE(notices->empty());
  const VantrelGames::Notification& notice = std::get<0>(notices->back());
  EXPECT_EQ(notice.Message, Localization::Get("rejointimer_msg"));
  EXPECT_FLOAT_EQ(notice.ShowTime, 30.0f);
  EXPECT_EQ(notice.Priority, 2);
  EXPECT_EQ(notice.ActionType, VantrelGames::NotificationHideAction::Timer);
  Deliver({FakeGameServer::Frame("p122", R"("f1":0)")}, starts);
  EXPECT_FALSE(Shown(waiting));
  ASSERT_FALSE(hidden->empty());
  // The hide request has to name the ID of the notice that was sent, because the ID is what ties
  // the two signals together.
  EXPECT_EQ(std::get<0>(hidden->back()), notice.ID);

  // A wait at a background table shows it with its canvas off.
  Session()._isActiveTable = false;
  // The same frame as at the start of the test. The active flag is what has changed since, so the
  // canvas state below comes from that flag.
  Deliver({FakeGameServer::Frame("p243")}, waits);
  EXPECT_TRUE(Shown(waiting));
  EXPECT_FALSE(waiting->GetComponent<engine::Canvas>()->enabled());

  // Another table's signals leave it; its own hide-all and reconnection hide it.
  Bound<Net::SigReConnect>()->Dispatch(kOther);
  // These signals are dispatched directly and handled before Dispatch returns, so the checks after
  // them need no wait.
  Bound<SigHideAllNotificationOfTable>()->Dispatch(kOther);
  EXPECT_TRUE(Shown(waiting));
  Bound<SigHideAllNotificationOfTable>()->Dispatch(kTable);
  EXPECT_FALSE(Shown(waiting));
  // Hide-all has just hidden the screen. It must be shown again first, or the reconnection check
  // would pass without the reconnection doing anything.
  Deliver({FakeGameServer::Frame("p243")}, waits);
  EXPECT_TRUE(Shown(waiting));
  Bound<Net::SigReConnect>()->Dispatch(kTable);
  EXPECT_FALSE(Shown(waiting)) << "a reconnection";
}

// ---- hint strip ----

class HintStripTest : public TableOverlaysTest {
protected:
  // The base set-up comes first because Session() needs the open table. The details are filled in
  // before a list arrives, since the strip builds its cache key from them.
  void SetUp() override {
    TableOverlaysTest::SetUp();
    // INITIALIZED is one of the states in which the strip may show, so a list delivered after this
    // is visible at once.
    Session()._GameStateEnum = GameStateEnum::INITIALIZED;
    // Currency and variant keep their defaults. With six seats that gives the key RUPEES_0_6,
    // which the first test expects.
    Session()._TableDetail.emplace();
    Session()._TableDetail->numSeats = 6;
    seen = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
    hintsHeard = Hear<Net::SigGamePlayHints, SM_GAME_PLAY_HINTS>();
  }
  // `list` is raw JSON with its brackets and quotes, pasted in as the value of f1.
  void SendHints(const std::string& list) {
    Deliver({FakeGameServer::Frame("p261", R"("f1":)" + list)}, hintsHeard);
    // The first list makes the table load the strip, which takes some frames; for a later list the
    // handle is already set. The clock stands still meanwhile, so the first hint keeps its full
    // four seconds.
    ASSERT_TRUE(Await([&] { return bool(table->mUiHints); }, 0.0));
    hints = table->mUiHints.Get();
  }
  // Gives the texts of the hint-seen events in the order they were sent. Other analytics events
  // are passed over, and an event without a text counts as "".
  std::vector<std::string> SeenHints() const {
    std::vector<std::string> out;
    for (const auto& [event, t, text] : *seen)
      if (event == AnalyticEvent::Game_table_hint_seen) out.push_back(text.value_or(""));
    return out;
  }
  std::shared_ptr<std::vector<std::tuple<AnalyticEvent, int64_t, std::optional<std::string>>>> seen;
  std::shared_ptr<std::vector<std::tuple<SM_GAME_PLAY_HINTS>>> hintsHeard;
  // Null until SendHints has run, so a test that sends its list by another way must not use it.
  UiHints* hints = nullptr;
};

// The stored number is the index of the last hint shown, and the strip begins with the one after
// it. Here 2 + 1 = 3 is past a list of three, so it wraps to 0; four seconds later it shows 1, and
// after the game it shows 2.
TEST_F(HintStripTest, TheStripStartsAfterTheKindsLastHintAndTurnsEveryFourSeconds) {
  // A points cash table of six seats (the session's details as the server set them).
  const std::string key = UiHints::CacheKey(0, 0, 6);
  EXPECT_EQ(key, "RUPEES_0_6");
  // The index has to be stored before the list arrives, because the strip picks its first hint as
  // the list comes in.
  engine::Prefs::SetInt(key, 2);
  SendHints(R"(["Keep a pure sequence","Jokers save points","Drop early"])");
  EXPECT_TRUE(Shown(hints));
  EXPECT_EQ(hints->gameHintsCacheKey, key);
  EXPECT_EQ(TextOf(hints->mText), "Keep a pure sequence") << "past the last hint it starts again at 0";
  // The index is saved as soon as a hint appears, not when its four seconds are over, so a table
  // left early still continues with the next hint.
  EXPECT_EQ(engine::Prefs::GetInt(key), 0);
  // Just past one turn of 4 s and well before the second at 8 s, so exactly one change of hint is
  // expected.
  RunFor(4.1);
  EXPECT_EQ(TextOf(hints->mText), "Jokers save points");
  EXPECT_EQ(engine::Prefs::GetInt(key), 1);
  // A hint is reported once when it appears, the first one included.
  EXPECT_EQ(SeenHints(), (std::vector<std::string>{"Keep a pure sequence", "Jokers save points"}));

  // A running game hides the strip; a result screen brings it back with the following hint.
  Bound<SigChangeGameState>()->Dispatch(kTable, GameStateEnum::RUNNING);
  EXPECT_FALSE(Shown(hints));
  Bound<SigChangeGameState>()->Dispatch(kOther, GameStateEnum::GAME_END_RESULT_SCREEN);
  EXPECT_FALSE(Shown(hints)) << "another table's state";
  // No time passes between hiding and showing the strip, so the step from index 1 to index 2 comes
  // from showing it again and not from the four-second turn.
  Bound<SigChangeGameState>()->Dispatch(kTable, GameStateEnum::GAME_END_RESULT_SCREEN);
  EXPECT_TRUE(Shown(hints));
  EXPECT_EQ(TextOf(hints->mText), "Drop early");
}

TEST_F(HintStripTest, TheServersHintsAreEscapedAndBoundedAndTheKindIsClamped) {
  std::string list = "[";
  // Builds "hint 0" to "hint 59", with a comma before every entry but the first. Sixty entries are
  // more than the strip keeps.
  for (int i = 0; i < 60; ++i) list += std::string(i ? "," : "") + "\"hint " + std::to_string(i) + "\"";
  list += "]";
  SendHints(list);
  EXPECT_EQ(hints->mhintList.size(), UiHints::kMaxHints);
  SendHints(R"(["<color=red>free cash</color>"])");
  // A later list replaces the earlier one instead of adding to it. This is an assertion because
  // the next line reads the first entry.
  ASSERT_EQ(hints->mhintList.size(), 1u);
  EXPECT_EQ(hints->mhintList[0].find("<color"), std::string::npos) << "markup is shown, never read";

  struct Case {
    int32_t currency, variant, seats;
    const char* key;
  };
  // Currency 0 gives RUPEES, while 1 and the unknown 7 give COINS. The variant is held between 0
  // and 4 (99 becomes 4, -3 becomes 0) and the seats between 2 and 6 (40 becomes 6, 0 becomes 2),
  // so odd values from the server can't create new keys without end.
  for (const Case& c : {Case{0, 1, 2, "RUPEES_1_2"}, Case{1, 2, 6, "COINS_2_6"}, Case{7, 99, 40, "COINS_4_6"},
                        Case{0, -3, 0, "RUPEES_0_2"}})
    EXPECT_EQ(UiHints::CacheKey(c.currency, c.variant, c.seats), c.key);
}

TEST_F(HintStripTest, AnEmptyListOrAStateOutsideTheGapsShowsNothing) {
  // Sent with Deliver because SendHints would wait for a strip, and an empty list loads none.
  Deliver({FakeGameServer::Frame("p261", R"("f1":[])")}, hintsHeard);
  // One more frame gives a strip the chance to appear before its absence is checked.
  Step();
  EXPECT_FALSE(table->mUiHints) << "an empty list loads no strip";
  // Calls the rule directly, so these states need no running table. DECLARATION_PHASE counts as
  // part of the game, while both result screens count as gaps.
  for (GameStateEnum state : {GameStateEnum::TOSS_IN_PROGRESS, GameStateEnum::RUNNING, GameStateEnum::DECLARATION_PHASE})
    EXPECT_FALSE(UiHints::IsVisibleState(state));
  for (GameStateEnum state : {GameStateEnum::INITIALIZED, GameStateEnum::DEAL_STARTED, GameStateEnum::DEAL_END_RESULT_SCREEN,
                              GameStateEnum::GAME_END_RESULT_SCREEN, GameStateEnum::GAME_OVER})
    EXPECT_TRUE(UiHints::IsVisibleState(state));
}

// ---- pool-split offer ----

class SplitOfferTest : public TableOverlaysTest {
protected:
  void SetUp() override {
    TableOverlaysTest::SetUp();
    // The panel is made straight from its template and not by the table, so its tests don't depend
    // on when a table would load it.
    const auto shape = ResourceManager::LoadAssetFromBundle<engine::Template>(std::string("table/PfUiSplitScreen"));
    ASSERT_NE(shape, nullptr);
    split = shape->Instantiate()->GetComponent<UiSplitScreen>();
    ASSERT_NE(split, nullptr);
    Step();
    // Init ties the panel to a table id; a status for another id is ignored afterwards. Tests call
    // it again to clear the rows and rules left by an earlier step.
    split->Init(kTable);
    statuses = Hear<Net::SigSplitStatusCombined, SM_SPLIT_STATUS_COMBINED>();
    requests = Hear<Net::SigClientRequest, std::string, std::shared_ptr<const QelPacket>, int64_t>();
  }
  // One player's entry as JSON: name, amount, status and user id. The amount is passed as text, so
  // 250.5 reaches the server frame with exactly those digits. In these tests status 0 shows as
  // waiting and 2 as accepted.
  static std::string Entry(const std::string& name, int64_t user, int status, const std::string& amount = "250.5") {
    return R"({"f1":")" + name + R"(","f2":)" + amount + R"(,"f3":)" + std::to_string(status) + R"(,"f4":)" +
           std::to_string(user) + "}";
  }
  // `timeLeft` is in milliseconds: 29999 is shown as 29 s. The entries are joined with commas in
  // the order given, and the rows keep that order.
  void Status(int64_t timeLeft, const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
    Deliver({FakeGameServer::Frame("p257", R"("f1":"Ravi","f2":)" + std::to_string(timeLeft) + R"(,"f3":[)" + list + "]")},
            statuses);
  }
  // activeSelf looks at the control alone, so the answer doesn't depend on whether the panel
  // around it is open.
  bool AcceptShown() const { return split->mAcceptBottomObj && split->mAcceptBottomObj->activeSelf(); }
  // The list may hold rows that are inactive because they have no player, so the active ones alone
  // are returned, in their order.
  std::vector<UiSplitScreenUserDetails*> Rows() const {
    std::vector<UiSplitScreenUserDetails*> out;
    for (const auto& row : split->mUiSplitScreenUserDetails)
      if (row && row->gameObject()->activeSelf()) out.push_back(row.Get());
    return out;
  }
  // Walks back from the newest request. The signal's own string is matched against p257, the id of
  // the status frame, while the id returned is that of the packet itself, such as p175. Gives ""
  // when no such request was made.
  std::string LastRequestId() const {
    for (auto it = requests->rbegin(); it != requests->rend(); ++it)
      if (std::get<0>(*it) == "p257") return std::get<1>(*it)->_id;
    return "";
  }

  UiSplitScreen* split = nullptr;
  std::shared_ptr<std::vector<std::tuple<SM_SPLIT_STATUS_COMBINED>>> statuses;
  std::shared_ptr<std::vector<std::tuple<std::string, std::shared_ptr<const QelPacket>, int64_t>>> requests;
};

TEST_F(SplitOfferTest, TheOfferSitsAtFullSizeAndCountsDownInWholeSeconds) {
  const auto* rect = split->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->localScale().x, 1.0f) << "visible once its panel opens";
  EXPECT_FALSE(split->IsPanelOpen());
  // 29999 ms lies one millisecond below 30 s, so the expected 29 shows that the time is cut down
  // and not rounded.
  Status(29999, {Entry("Asha", kLocalPlayer, 0), Entry("Ravi", 5, 2)});
  EXPECT_TRUE(split->IsPanelOpen());
  Step();
  EXPECT_EQ(TextOf(split->mTimeRemaining), Localization::Format("pool_split_msg_TimeRemaining", {"29"}));
  EXPECT_TRUE(AcceptShown()) << "the local player waits with time left";
  const std::vector<UiSplitScreenUserDetails*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(TextOf(rows[0]->mUserName), "Asha");
  // The amount appears as the server sent it, behind the localised rupee symbol.
  EXPECT_EQ(TextOf(rows[1]->mPrizeDetails), Localization::Get("rupee_symbol") + "250.5");
  EXPECT_TRUE(rows[0]->TxtWaiting->activeSelf());
  EXPECT_TRUE(rows[1]->ImgAccepted->activeSelf());
  EXPECT_FALSE(rows[1]->TxtWaiting->activeSelf());
  // Longer than the 29.999 s of the offer, so the countdown has ended whichever frame it ends on.
  RunFor(30.0);
  EXPECT_FALSE(split->timerParent->activeSelf()) << "the timer group goes when the countdown has run out";
}

TEST_F(SplitOfferTest, AcceptAsksForASplitOrTakesUpAnotherPlayersProposal) {
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    const char* sent;
  };
  // Accept looks for somebody other than the local player with status 2. In the second and third
  // cases Ravi has it, wherever he stands in the list, so the answer p172 goes out. In the last
  // case the 2 is the local player's own and Ravi has 1, so a new request p175 is sent.
  const std::vector<Case> cases = {
      {"nobody has accepted", {Entry("Asha", kLocalPlayer, 0), Entry("Ravi", 5, 0)}, "p175"},
      {"another player proposed", {Entry("Ravi", 5, 2), Entry("Asha", kLocalPlayer, 0)}, "p172"},
      // The last entry's status alone would have decided otherwise here.
      {"the proposal stands before the local entry", {Entry("Ravi", 5, 2), Entry("Mia", 6, 0)}, "p172"},
      {"only the local player accepted", {Entry("Ravi", 5, 1), Entry("Asha", kLocalPlayer, 2)}, "p175"},
  };
  for (const Case& c : cases) {
    // Starts each case from an empty panel, so a proposal from the case before can't decide this
    // one.
    split->Init(kTable);
    Status(20000, c.entries);
    split->OnAcceptClicked();
    // An assertion, because the casts below rely on the id to tell which type the packet has.
    ASSERT_EQ(LastRequestId(), c.sent) << c.what;
    const QelPacket* sent = std::get<1>(requests->back()).get();
    if (sent->_id == "p172") {
      const auto* answer = static_cast<const CM_PLAYER_RESPONSE_SPLIT_POOL*>(sent);
      EXPECT_EQ(answer->playerId, kLocalPlayer) << c.what;
      // The same value that marks a player as accepted in a status entry.
      EXPECT_EQ(answer->status, 2) << c.what;
    } else {
      EXPECT_EQ(static_cast<const CM_REQUEST_POOL_SPLIT*>(sent)->userId, kLocalPlayer) << c.what;
    }
  }
}

TEST_F(SplitOfferTest, ThePanelFollowsItsRulesAndTheRowsAreBounded) {
  // No time left: the local player's accept stays hidden even while waiting.
  Status(0, {Entry("Asha", kLocalPlayer, 0)});
  EXPECT_FALSE(AcceptShown());
  // After the play-again message the rows change but the panel never opens.
  split->Init(kTable);
  // The recorder is made as an argument, so it is already listening when Deliver sends the frame,
  // and it lives until the call ends.
  Deliver({FakeGameServer::Frame("p160")}, Hear<Net::SigShowPlayAgain, SM_SHOW_PLAY_AGAIN>());
  Status(10000, {Entry("Ravi", 5, 2)});
  EXPECT_FALSE(split->IsPanelOpen());
  // The status still reached the panel: its row is filled although the panel stays shut.
  ASSERT_EQ(Rows().size(), 1u);

  // Seven players: six rows, the seventh dropped.
  split->Init(kTable);
  std::vector<std::string> seven;
  // Seven different user ids, 100 to 106, all waiting, so the number of rows is limited by the
  // bound and not by repeated players.
  for (int i = 0; i < 7; ++i) seven.push_back(Entry("P" + std::to_string(i), 100 + i, 0));
  Status(10000, seven);
  EXPECT_EQ(Rows().size(), UiSplitScreen::kMaxRows);
  // Dropping the seventh player leaves a line in the log that names the bound of 6.
  EXPECT_TRUE(mLogs.Contains("the first 6 shown"));

  // The next hand: the waiting and declined rows read declined; with the manual timer the panel
  // shows for one second more.
  Deliver({FakeGameServer::Frame("p184", R"("f1":5000)")}, Hear<Net::SigStartManualSplitTimer, SM_START_MANUAL_SPLIT_TIMERS>());
  Deliver({FakeGameServer::Frame("p127", R"("f1":9000)")}, Hear<Net::SigNextHandTimerBegin, SM_NEXT_HAND_TIMER_BEGIN>());
  EXPECT_TRUE(split->IsPanelOpen());
  // This row had status 0 and was waiting. No new status has arrived, so the change to declined
  // comes from the next hand's signal.
  EXPECT_TRUE(Rows()[0]->ImgDeclined->activeSelf());
  EXPECT_FALSE(Rows()[0]->TxtWaiting->activeSelf());
  RunFor(1.1);
  EXPECT_FALSE(split->IsPanelOpen());

  // Another table's status changes nothing; a hide request closes the panel.
  split->Init(kTable);
  // Built by hand and dispatched directly, because the record needs another table's id and the
  // fake server here speaks for kTable.
  SM_SPLIT_STATUS_COMBINED foreign;
  foreign.tableID = kOther;
  foreign.timeLeft = 9000;
  foreign.splitStatusDetails = std::vector<PLAYER_SPLIT_STATUS_PD>{{"X", 1.0f, 2, 5}};
  Bound<Net::SigSplitStatusCombined>()->Dispatch(foreign);
  // Init has just emptied the rows, so a row found here could only come from the foreign status.
  EXPECT_TRUE(Rows().empty());
  Status(9000, {Entry("Ravi", 5, 2)});
  EXPECT_TRUE(split->IsPanelOpen());
  Bound<SigHideUserActionPopup>()->Dispatch(kTable);
  EXPECT_FALSE(split->IsPanelOpen());
}

// ---- square card, twinkle, loading overlay ----

TEST_F(TableOverlaysTest, TheSquareCardAnchorsItsMessageAndHidesAfterItsTime) {
  UiSquareCard* square = table->mSquareCard.Get();
  ASSERT_NE(square, nullptr);
  ASSERT_TRUE(square->mContainer);
  // The fractions are cut towards zero: 10.7 becomes 10 and -5.2 becomes -5, where rounding down
  // would give -6. The message goes in as a localisation key and the card looks up its text.
  Bound<SigShowSquareCardMsg>()->Dispatch("txt_add_cash", engine::Vector2{10.7f, -5.2f}, kTable);
  EXPECT_TRUE(square->mContainer->gameObject()->activeSelf());
  EXPECT_EQ(square->mContainer->GetText(), Localization::Get("txt_add_cash"));
  const auto* rect = square->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->anchoredPosition().x, 10.0f);
  EXPECT_EQ(rect->anchoredPosition().y, -5.0f);
  EXPECT_EQ(rect->anchorMin().y, 1.0f) << "top centre";
  // 2.9 s and then 0.2 s more bracket a showing time of 3 s without depending on the exact frame.
  RunFor(2.9);
  EXPECT_TRUE(square->mContainer->gameObject()->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(square->mContainer->gameObject()->activeSelf());

  // The card is hidden at this point, so a foreign message that got through would show it.
  Bound<SigShowSquareCardMsg>()->Dispatch("txt_add_cash", engine::Vector2{0, 0}, kOther);
  EXPECT_FALSE(square->mContainer->gameObject()->activeSelf()) << "another table's message";
  Bound<SigShowSquareCardMsg>()->Dispatch("txt_add_cash", engine::Vector2{0, 0}, kTable);
  // Comes right after the card was shown again, with no time passed, so it is this signal that
  // hides it and not the three seconds.
  Bound<SigHideAllNotificationOfTable>()->Dispatch(kTable);
  EXPECT_FALSE(square->mContainer->gameObject()->activeSelf());
}

// Needs the engine alone: the bulbs are plain objects, with no table and no server.
class TwinkleEffectTest : public testsupport::EngineFixture {};

TEST_F(TwinkleEffectTest, AWindowOfFiveDarkBulbsRunsAlongTheRowWithoutWrapping) {
  engine::GameObject* row = engine::GameObject::Create("Row");
  auto* twinkle = row->AddComponent<UiTwinkleEffect>();
  // The bulbs are children of the row, so destroying the row at the end removes them too.
  for (int i = 0; i < 10; ++i) twinkle->mBuilbs.emplace_back(engine::GameObject::Create("Bulb", row));
  // Collects the indices of the bulbs that are off; a dark bulb is an inactive object.
  const auto dark = [&] {
    std::vector<int> out;
    for (int i = 0; i < 10; ++i)
      if (!twinkle->mBuilbs[size_t(i)]->activeSelf()) out.push_back(i);
    return out;
  };
  struct Case {
    int32_t count;
    std::vector<int> dark;
  };
  // The dark window reaches two bulbs to either side of the centre and is cut at the ends: centre
  // 5 gives 3 to 7, centre 0 gives 0 to 2, and centre 9 gives 7 to 9.
  for (const Case& c : {Case{0, {0, 1, 2}}, Case{5, {3, 4, 5, 6, 7}}, Case{9, {7, 8, 9}}}) {
    twinkle->mCount = c.count;
    // Step draws the window for the present count and then moves the count on. After the last case
    // 9 would become 10, which is past the ten bulbs, so it returns to 0.
    twinkle->Step();
    EXPECT_EQ(dark(), c.dark) << "centre " << c.count;
  }
  EXPECT_EQ(twinkle->mCount, 0) << "after the last bulb the next step starts again at the first";
  engine::Engine::Current().DestroyImmediate(row);
}

TEST_F(TableOverlaysTest, TheLoadingOverlayHidesAtTheFirstSignThatItsTableIsReady) {
  UILoadingHUD* hud = nullptr;
  // The search includes inactive children, because the overlay may already be hidden. The
  // session's parent object may be missing in the first frames, which counts as not found yet.
  ASSERT_TRUE(Await([&] {
    engine::GameObject* node = Session()._parentTransform.Get();
    hud = node != nullptr ? node->GetComponentInChildren<UILoadingHUD>(true) : nullptr;
    return hud != nullptr;
  }));
  // It may already have gone with the join's balance update; shown again, the next sign hides it.
  hud->Show();
  SM_FULL_GAME_STATE other;
  other.tableID = kOther;
  Bound<Net::SigFullGameState>()->Dispatch(other);
  EXPECT_TRUE(Shown(hud)) << "another table's state";
  struct Case {
    const char* what;
    std::function<void()> send;
  };
  // In this order: the last two end the table itself.
  const std::vector<Case> cases = {
      {"a balance", [&] { SM_UPDATE_PLAYER_BALANCE r; r.tableID = kTable; Bound<Net::SigUpdatePlayerBalance>()->Dispatch(r); }},
      {"the full state", [&] { SM_FULL_GAME_STATE r; r.tableID = kTable; Bound<Net::SigFullGameState>()->Dispatch(r); }},
      {"a failed login", [&] { SM_LOGIN_FAILED r; r.tableID = kTable; Bound<Net::SigLoginFailed>()->Dispatch(r); }},
      {"a closed connection", [&] { SM_CONNECTION_CLOSED r; r.tableID = kTable; Bound<Net::SigConnectionClosed>()->Dispatch(r); }},
  };
  // The last two signals can destroy the table and the overlay with it. A handle turns false then,
  // while the raw pointer would be left dangling.
  const engine::Handle<UILoadingHUD> overlay(hud);
  for (const Case& c : cases) {
    if (!overlay) break;
    // Shown again before each signal, so that a hide left over from the case before can't pass for
    // this one.
    overlay->Show();
    c.send();
    // An overlay that is gone counts as hidden; the handle is tested before its object is read.
    EXPECT_TRUE(!overlay || !overlay->gameObject()->activeSelf()) << c.what;
    // One frame lets the table's ending take effect before the next pass tests the handle.
    Step();
  }
}

TEST_F(TableOverlaysTest, TheTablesRefreshSpinsTheGamesOwnCursorWhichGoesWithTheTable) {
  using VantrelGames::AssetLoading::UiLoadingCursor;
  ASSERT_TRUE(table->mUiRefreshTable);
  table->mUiRefreshTable->OnRefreshGameClicked();
  ASSERT_TRUE(server.WaitForText(0, "p209"));
  // The instance is held by its base class, so the cast gives null if some other kind of cursor
  // was made.
  auto* cursor = dynamic_cast<UiLoadingCursorRummy*>(UiLoadingCursor::pInstance());
  ASSERT_NE(cursor, nullptr) << "the game's look, made from \"LoadingCursor\"";
  EXPECT_EQ(cursor->gameObject()->GetName(), UiLoadingCursorRummy::kObjectName);
  EXPECT_TRUE(UiLoadingCursor::IsActive());
  EXPECT_FALSE(cursor->_ProgressBar->activeSelf()) << "no progress bar on a refresh";
  // The refresh's time-out ends it; the table's end then removes the idle cursor.
  RunFor(10.5);
  EXPECT_FALSE(UiLoadingCursor::IsActive());
  // Taken before the table is destroyed, so that the cursor's removal can be seen afterwards
  // without touching the freed object.
  const engine::Handle<UiLoadingCursorRummy> kept(cursor);
  engine::Engine::Current().DestroyImmediate(table->gameObject());
  Step();
  EXPECT_FALSE(kept);
}

// ---- a table between games, as a player sees it ----

class BetweenGamesScreenshotTest : public TableOverlaysTest {
protected:
  // Pixels of the row within `tolerance` of the colour.
  static int Matching(engine::UiRenderer& renderer, int y, int x0, int x1, engine::Color want, float tolerance = 0.08f) {
    // Counts the pixels of row y from x0 up to, but not including, x1 whose red, green and blue
    // each differ by less than the tolerance. Between 380 and 460 there are 80 pixels, so a count
    // above 40 means over half of them match.
    int count = 0;
    for (int x = x0; x < x1; ++x) {
      const engine::Color c = renderer.PixelAt(x, y);
      count += std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance && std::abs(c.b - want.b) < tolerance;
    }
    return count;
  }
};

TEST_F(BetweenGamesScreenshotTest, ATableBetweenGamesShowsTheCountdownAndTheHintStrip) {
  Session()._GameStateEnum = GameStateEnum::INITIALIZED;
  table->UpdateCanvases(true);
  auto starts = Hear<Net::SigGameStart, SM_GAME_START>();
  auto hintsHeard = Hear<Net::SigGamePlayHints, SM_GAME_PLAY_HINTS>();
  // The balance after the join ends the table's loading overlay.
  Deliver({FakeGameServer::Frame("p167")}, Hear<Net::SigUpdatePlayerBalance, SM_UPDATE_PLAYER_BALANCE>());
  // The hints are sent before the game start, while the state is still INITIALIZED and the strip
  // may show.
  Deliver({FakeGameServer::Frame("p261", R"("f1":["Make a pure sequence first","Jokers can complete any set"])")},
          hintsHeard);
  ASSERT_TRUE(Await([&] { return bool(table->mUiHints); }, 0.0));
  Deliver({FakeGameServer::Frame("p122", R"("f1":10000)")}, starts);
  // Half a second into a countdown of 10 s and a hint of 4 s. The hint's bar still has 3.5 of 4 s
  // left, about seven eighths of its length.
  RunFor(0.5);
  engine::UiRenderer renderer;
  renderer.Render();
  // With the variable set, the picture is saved to the path it holds; without it no file is
  // written.
  if (const char* keep = std::getenv("RUMMY_KEEP_SCREENSHOT")) renderer.SavePng(keep);
  // The countdown's amber bar across the middle, and the hint strip's blue band at the bottom with
  // its cyan bar emptying under the hint.
  EXPECT_GT(Matching(renderer, 360, 380, 460, {0.95f, 0.7f, 0.2f}, 0.12f), 40) << "the countdown's bar";
  // The rows of the strip and its bar aren't fixed here, so all 720 are scanned and the best match
  // is kept for each colour. The span from 200 to 1080 is 880 pixels wide, of which the strip must
  // fill more than 500 and the bar more than 300.
  int strip = 0, bar = 0;
  for (int y = 0; y < 720; ++y) {
    strip = std::max(strip, Matching(renderer, y, 200, 1080, {0.035f, 0.19f, 0.28f}, 0.1f));
    bar = std::max(bar, Matching(renderer, y, 200, 1080, {0.3f, 0.8f, 0.95f}, 0.15f));
  }
  EXPECT_GT(strip, 500) << "the hint strip";
  EXPECT_GT(bar, 300) << "the hint's bar, most of it still full after half a second";
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
