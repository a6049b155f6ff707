// The result phase of a table as its manager runs it against the fake game server: notices kept
// to their own table, the wrong-declaration notice only at tables of more than two seats and its
// link listening once, the missed-turn rule, a result while the screen still loads, a reconnect's
// full state restoring a result phase, and a declared player's full state waiting under the notice.
#include <gtest/gtest.h>

#include "framework/ui/Notification.h"
#include "tests/game/screens/results/ResultScreenFixture.h"

namespace PelorinGames::Rummy::resultstest {
namespace {

// Adds a record of the notices to the shared result fixture, each kept with the id of the table it
// was sent for. The tests drive a table's manager through server messages and compare its own
// state, such as notice ids, winner and missed-turn limit, with what was sent and loaded.
class ResultScreenManagerTest : public ResultScreenFixture {
protected:
  void SetUp() override {
    // The base goes first because the recorder is bound to what it sets up. Listening starts
    // before a test opens its tables, so their first notices are counted too.
    ResultScreenFixture::SetUp();
    notices = Hear<SigSendNotification, VantrelGames::Notification, int64_t>();
  }
  size_t NoticesOf(int64_t tableId, const std::string& text) const {
    return size_t(std::count_if(notices->begin(), notices->end(), [&](const auto& n) {
      return std::get<1>(n) == tableId && std::get<0>(n).Message == text;
    }));
  }
  std::shared_ptr<std::vector<std::tuple<VantrelGames::Notification, int64_t>>> notices;
};

TEST_F(ResultScreenManagerTest, AnotherPlayersFinishShowsTheDeclareNoticeOnItsOwnTableOnly) {
  FakeGameServer first;
  FakeGameServer second;
  UiTable* a = OpenSeated(first, 0, 1, kTable);
  UiTable* b = OpenSeated(second, 0, 1, kTable + 1);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  Send(first, "p102", R"("f1":)" + std::to_string(kRavi) + R"(,"f2":30000)");
  ASSERT_TRUE(Await([&] { return !a->mResultScreenManager->DeclareNoticeId().empty(); }));
  // The other table gets a frame to react as well; checked at once, its empty notice id would
  // prove little.
  Step();
  EXPECT_TRUE(b->mResultScreenManager->DeclareNoticeId().empty());
  ASSERT_EQ(notices->size(), 1u);
  EXPECT_EQ(std::get<1>(notices->front()), kTable);
  EXPECT_EQ(a->mResultScreenManager->WinnerId(), kRavi);
  // The local player's own finish names the winner and shows nothing from that message.
  Send(second, "p102", R"("f1":)" + std::to_string(kLocalPlayer) + R"(,"f2":30000)");
  ASSERT_TRUE(Await([&] { return b->mResultScreenManager->WinnerId() == kLocalPlayer; }));
  // Still the single notice of the first table: the local player's own finish has added none.
  EXPECT_EQ(notices->size(), 1u);
}

TEST_F(ResultScreenManagerTest, WrongDeclarationNoticeNeedsMoreThanTwoSeatsAndItsLinkListensOnce) {
  struct Case {
    int others;
    bool shown;
  };
  // The id is raised before each use, so the cases run on kTable + 11 and kTable + 12 and share no
  // session.
  int64_t tableId = kTable + 10;
  // With the local player, one other makes two seats and no notice, and two others make three
  // seats, where the notice and its link apply.
  for (const Case& c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.others);
    FakeGameServer server;
    UiTable* table = OpenSeated(server, 0, c.others, ++tableId);
    ASSERT_NE(table, nullptr);
    notices->clear();
    Send(server, "p138", R"("f1":)" + std::to_string(kLocalPlayer));
    // The first case expects nothing to appear, so a fixed time runs in place of a wait.
    Run(0.5);
    ResultScreenManager* manager = table->mResultScreenManager.Get();
    if (!c.shown) {
      EXPECT_TRUE(manager->InvalidDeclarationNoticeId().empty());
      continue;
    }
    // Tapping "know more" twice asks twice but one best hand opens one tips panel.
    const size_t before = Bound<Net::SigBestHand>()->ListenerCount();
    manager->OnKnowMoreButtonClick();
    manager->OnKnowMoreButtonClick();
    EXPECT_EQ(Bound<Net::SigBestHand>()->ListenerCount(), before + 1);
    ASSERT_TRUE(Await([&] { return server.Count(0, "p085") == 2; }));
    Send(server, "p105", R"("f1":[])");
    // One answer brings the count back to where it was, so the listener removes itself after the
    // first best hand, although two requests went out.
    ASSERT_TRUE(Await([&] { return Bound<Net::SigBestHand>()->ListenerCount() == before; }));
  }
}

TEST_F(ResultScreenManagerTest, MissedTurnRuleCountsTheTurnsThatDropThePlayer) {
  struct Case {
    const char* name;
    bool away;
    int dropOn;
    int missed;
    int allowed;
    bool droppedByMissed;
  };
  // When away with no limit sent, the 2 missed turns become the limit themselves and the player
  // counts as dropped. A limit of 3 is not reached by 2 turns but is by 3, and a player who is
  // back without a limit has 0 allowed and is not dropped.
  const std::vector<Case> cases{
      {"away, no limit sent", true, 0, 2, 2, true},
      {"limit of 3 after 2", false, 3, 2, 3, false},
      {"limit reached", false, 3, 3, 3, true},
      {"back, no limit", false, 0, 2, 0, false},
  };
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  ResultScreenManager* manager = table->mResultScreenManager.Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Send(server, "p130", R"("f1":)" + std::to_string(kLocalPlayer) + R"(,"f2":)" + (c.away ? "true" : "false") + R"(,"f3":)" +
                             std::to_string(c.missed) + R"(,"dropOnMissedTurns":)" + std::to_string(c.dropOn));
    // The cases share one table, and neighbours differ in at least one of the two values, so the
    // wait cannot be met by what the previous case left. A new case has to keep that difference.
    ASSERT_TRUE(Await([&] {
      return manager->NumOfConsecutiveMissedTurnsAllowed() == c.allowed &&
             manager->IsDroppedByMissingConsecutiveTurns() == c.droppedByMissed;
    }));
  }
}

TEST_F(ResultScreenManagerTest, AResultWhileTheScreenLoadsIsGivenToThatScreen) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  // Both in one batch: the second arrives before the first screen is made.
  server.Send(0, {FakeGameServer::Frame("p109", R"("f1":)" + Hands({Local(), Other(0, false)}) + R"(,"f2":20000)"),
                  FakeGameServer::Frame("p109", R"("f1":)" + Hands({Local(), Other(0, true)}) + R"(,"f2":15000)")});
  ASSERT_TRUE(AwaitScreen());
  // Half a second is enough room for a second load or screen to show up before both are counted.
  Run(0.5);
  EXPECT_EQ(loads->size(), 1u);
  EXPECT_EQ(ScreenCount(), 1u);
  // Ravi's hand is still declaring in the first message and finished in the second. The hidden
  // declaring text and the bar of 15 s instead of 20 therefore both come from the later message.
  UiPlayerFinalHandBase* row = Screen()->RowOf(kRavi);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Shown(row->_DeclaringText.Get()));
  EXPECT_NEAR(Screen()->mUiProgressBar->mTime, 15.0f, 1e-4);
}

TEST_F(ResultScreenManagerTest, AReconnectsFullStateRestoresTheResultPhase) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  auto handovers = Hear<SigNextGameTimeLeftInFullGameState, std::tuple<int64_t, int64_t>, std::string>();
  // No declared or final hands come first, so this one message has to supply the phase in f15, the
  // hands in f20 and the time in f10.
  Send(server, "p118", R"("f1":1001,"f6":20,"f10":8000,"f15":"GAME_END_RESULT_SCREEN","f19":1,"f20":)" +
                           Hands({Local(), Other(0)}) + R"(,"f21":[101])");
  ASSERT_TRUE(AwaitScreen());
  EXPECT_EQ(Screen()->WinnerId(), kRavi);
  EXPECT_EQ(Screen()->State(), GameStateEnum::GAME_END_RESULT_SCREEN);
  ASSERT_TRUE(Await([&] { return !handovers->empty(); }));
  // The time is handed on in milliseconds, 8000 as sent, and not as whole seconds.
  EXPECT_EQ(std::get<0>(std::get<0>(handovers->back())), 8000);
}

TEST_F(ResultScreenManagerTest, ADeclaredPlayersFullStateWaitsUnderTheNoticeUnlessHerScreenIsOpen) {
  struct Case {
    const char* what;
    bool screenOpen;
  };
  int64_t tableId = kTable + 20;
  for (const Case& c : {Case{"no screen open", false}, Case{"the declared hands' screen open", true}}) {
    SCOPED_TRACE(c.what);
    FakeGameServer server;
    UiTable* table = OpenSeated(server, 0, 1, ++tableId);
    ASSERT_NE(table, nullptr);
    ResultScreenManager* manager = table->mResultScreenManager.Get();
    if (c.screenOpen) {
      Declared(server, {Local(), Other(0, false)}, 20000);
      ASSERT_TRUE(AwaitScreen(tableId));
    }
    // In the second case the open screen has already been loaded once, so loads are compared with
    // this count and not with zero.
    const size_t loaded = loads->size();
    const auto fullStates = Hear<Net::SigFullGameState, SM_FULL_GAME_STATE>();
    // In the declaration phase the hands travel in f26, where the finished game of the test above
    // has them in f20.
    Send(server, "p118", R"("f1":1001,"f6":20,"f10":8000,"f14":true,"f15":"DECLARATION_PHASE","f26":)" +
                             Hands({Local(), Other(0, false)}));
    // This wait proves that the full state was delivered. The half second after it leaves time for
    // a load that must not happen in either case.
    ASSERT_TRUE(Await([&] { return !fullStates->empty(); }));
    Run(0.5);
    // An open screen is refreshed in place; with none, the wait notice stands for it.
    EXPECT_EQ(manager->WaitNoticeId().empty(), c.screenOpen);
    EXPECT_EQ(loads->size(), loaded);
    EXPECT_EQ(ScreenCount(tableId), c.screenOpen ? 1u : 0u);
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::resultstest
