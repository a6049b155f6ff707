// A table rebuilt from the full game state shows what the playing table shows. A scripted game runs
// on the fake game server and the manual clock, at a points, a pool and a deals table; at points
// along it (the deal, 14 cards in the own turn, an opponent's finish, the call to declare, the local
// player's declaration while the others declare, the result screen and the next deal's countdown
// after the win) a fresh table of the same variant is given that point's full state and its views
// are compared with the playing table's. A declared player's fresh table waits for the others
// under the wait notice, whose link brings the declared hands. The playing table rebuilds itself
// to the same picture after a dropped connection's rejoin and after four seconds in the background.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/Notification.h"
#include "game/cards/UiCard.h"
#include "game/screens/results/ResultScreenComponents.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/overlays/ResultScreenManager.h"
#include "support/FakePointsGame.h"
#include "tests/game/table/TableGameFixture.h"
#include "tests/game/table/TableSnapshot.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using testsupport::FakePointsGame;
using VantrelGames::Locale::Localization;

constexpr int64_t kTable = 9300000000701;
// Toss entries and the dealer carry 32-bit player ids.
constexpr int64_t kLocal = 42;
constexpr int32_t kOpponent = 101;

// What the server knows of a point of the game besides the hand (the client's last report).
struct Point {
  const char* what;
  const char* state = "RUNNING";
  int64_t turn = kLocal;
  int32_t faceCard = -1;
  bool canDrawFromFaceUp = false;
  bool firstTurn = true;
  int32_t declarer = 0;
  int32_t finishCard = -1;
  bool hasDeclared = false;
  // More members of the record (",\"fN\":...").
  std::string more;
  // Whether the full state names the seat timer the playing table shows. A player who has declared
  // keeps her declaration timer running on the playing table (the result messages leave it be), but
  // the server no longer reports it: the full state's time is the result screen's. The fresh table
  // then shows no running seat, and every other view is compared.
  bool namesTheTimer = true;
  // The local player has declared and waits for the others: the fresh table shows the wait notice,
  // and its link asks for the declared hands, whose answer opens the result screen.
  bool waitsForOthers = false;
};

class TableRebuildTest : public TableGameFixture {
protected:
  TableRebuildTest() { RegisterResultScreens(); }  // the declared hands' screen
  void SetUp() override {
    TableGameFixture::SetUp();
    fullStates = Hear<Net::SigFullGameState, SM_FULL_GAME_STATE>();
    notices = Hear<SigSendNotification, VantrelGames::Notification, int64_t>();
  }

  // Opens the scripted game's table of the variant and waits for the local player's first turn with
  // the dealt hand.
  UiTable* OpenGame(int32_t variant = 0) {
    game.tableId = kTable;
    game.localId = kLocal;
    game.opponentId = kOpponent;
    game.variant = variant;
    game.Install(server);
    table = Open(kTable, server, variant);
    if (table == nullptr) return nullptr;
    const bool dealt = Await([&] { return LocalTurnWith(13); });
    return dealt ? table : nullptr;
  }
  bool LocalTurnWith(size_t cards) const {
    return table->mHandCards.size() == cards && table->mCurrentPlayer && table->mCurrentPlayer->IsLocalPlayer() &&
           table->mCurrentPlayer->IsTurnPlaying() && !table->mIsAnimatingCards;
  }
  void DrawFromClosedDeck() {
    Tap(table->mClosedDeck.Get());
    ASSERT_TRUE(Await([&] { return table->mHandCards.size() == 14 && !table->mIsAnimatingCards; }));
    RunFor(0.5);
  }

  // The full state of the point: the hand as the client last reported it, the running seat's time as
  // the seconds the playing table shows (half a second into them), the wild joker and the dealer of
  // the script.
  std::string FullStateOf(const Point& p, int32_t secondsOff = 0) const {
    std::string hand = "[";
    for (const CARD_GROUP_PD& e : table->mCardGroupList)
      hand += fmt::format(R"({}{{"f1":{},"f2":{},"f4":{}}})", hand.size() > 1 ? "," : "", e.cardId, e.groupId, e.orderId);
    hand += "]";
    const TableSnapshot now = SnapshotOf(*table);
    const int64_t left = now.seconds.empty() ? 30000 : (std::stoll(now.seconds) - 1 - secondsOff) * 1000 + 500;
    return fmt::format(R"("f1":{},"f3":{},"f4":{},"f5":{},"f6":{},"f9":{},"f10":{},"f11":30000,"f13":{},"f14":{},)"
                       R"("f15":"{}","f16":{},"f18":{},"f24":{},"f25":{}{})",
                       gameId, kOpponent, p.finishCard != -1, p.faceCard, game.joker, p.turn, left, hand,
                       p.hasDeclared, p.state, p.declarer, p.canDrawFromFaceUp, p.firstTurn, p.finishCard, p.more);
  }

  // Opens a fresh background table with the game's seats, gives it the point's full state with the
  // clock standing still, and expects it to show what the playing table shows; then closes it.
  void ExpectFreshTableShowsThePoint(const Point& p) {
    SCOPED_TRACE(p.what);
    const int64_t id = kTable + 1 + fresh++;
    FakeGameServer freshServer;
    FakePointsGame seating = game;
    seating.tableId = id;
    freshServer.AfterJoin(seating.Seating());
    UiTable* rebuilt = Open(id, freshServer, game.variant, true);
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_TRUE(Await([&] { return rebuilt->mActivePlayers.size() == 2; }));
    const size_t heard = fullStates->size();
    freshServer.Send(0, {FakeGameServer::Frame("p118", FullStateOf(p))});
    ASSERT_TRUE(Await([&] { return fullStates->size() > heard; }, 0.0));
    Step(0.0);
    Step(0.0);
    TableSnapshot expected = SnapshotOf(*table);
    if (!p.namesTheTimer) {
      expected.timingSeat = 0;
      expected.seconds.clear();
    }
    EXPECT_EQ(SnapshotOf(*rebuilt), expected);
    if (p.waitsForOthers) ExpectTheWaitNoticeBringsTheDeclaredHands(*rebuilt, freshServer);
    Bound<SigHideLoadedTable>()->Dispatch(id);
    Step();
  }

  // The fresh table shows the wait notice and no result screen; the notice's link asks the server
  // for the declared hands, and their answer opens the screen.
  void ExpectTheWaitNoticeBringsTheDeclaredHands(UiTable& rebuilt, FakeGameServer& freshServer) {
    ResultScreenManager* results = rebuilt.mResultScreenManager.Get();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->HasResultScreen() || results->IsResultScreenLoading());
    const VantrelGames::Notification* wait = nullptr;
    for (const auto& [notice, tableId] : *notices)
      if (tableId == rebuilt.mTableID() && notice.ID == results->WaitNoticeId()) wait = &notice;
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->Message, Localization::Get("view_result_screen_message"));
    ASSERT_TRUE(wait->ButtonCallback);
    const size_t asked = freshServer.Count(0, "p033");
    wait->ButtonCallback();
    ASSERT_TRUE(freshServer.WaitForText(0, "p033", asked + 1));
    freshServer.Send(0, {FakeGameServer::Frame(
                            "p109", fmt::format(R"("f1":[{{"f1":{},"f10":true}},{{"f1":{},"f10":true}}],"f2":20000)",
                                                kOpponent, kLocal))});
    EXPECT_TRUE(Await([&] { return results->HasResultScreen(); }));
  }

  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = nullptr;
  int64_t gameId = 1001;
  int fresh = 0;
  std::shared_ptr<std::vector<std::tuple<SM_FULL_GAME_STATE>>> fullStates;
  std::shared_ptr<std::vector<std::tuple<VantrelGames::Notification, int64_t>>> notices;
};

// The variant of the table the scripted game runs at: 0 points, 1 pool, 2 deals.
class TableRebuildAtEachVariantTest : public TableRebuildTest, public testing::WithParamInterface<int32_t> {};

TEST_P(TableRebuildAtEachVariantTest, AFreshTableGivenAFullStateShowsWhatThePlayingTableShows) {
  ASSERT_NE(OpenGame(GetParam()), nullptr);
  ExpectFreshTableShowsThePoint({"after the deal", "RUNNING", kLocal, game.faceCard, true});

  DrawFromClosedDeck();
  ExpectFreshTableShowsThePoint({"14 cards in the own turn", "RUNNING", kLocal, game.faceCard, false});

  // The discard, the opponent's turn and draw, and her finish with a card the table has not seen.
  const int32_t discarded = game.firstHand[0];
  server.AnswerWith("p019", [discarded](const std::string&) {
    return std::vector<std::string>{
        FakeGameServer::Frame("p111", fmt::format(R"("f1":{},"f2":{},"f3":true)", kLocal, discarded)),
        FakeGameServer::Frame("p143", fmt::format(R"("userId":{},"timeLeft":30000,"canDrawFromOpen":true)", kOpponent)),
        FakeGameServer::Frame("p112", fmt::format(R"("f1":{},"f2":79)", kOpponent)),
        FakeGameServer::Frame("p157", fmt::format(R"("f1":{},"f2":80,"f3":29999)", kOpponent)),
    };
  });
  Bound<SigOnCardDiscard>()->Dispatch(kTable, engine::Handle<UiCard>(table->TableCard(discarded)));
  ASSERT_TRUE(Await([&] { return table->mFinishCard && table->mFinishCard->mCardId == 80 && !table->mIsAnimatingCards; }));
  RunFor(0.5);
  ExpectFreshTableShowsThePoint({"an opponent's finish", "RUNNING", kOpponent, discarded, false, true, kOpponent, 80});

  // Her declaration is valid: the local player is asked to declare.
  server.Send(0, {FakeGameServer::Frame("p102", fmt::format(R"("f1":{},"f2":30000)", kOpponent))});
  ASSERT_TRUE(Await([&] { return table->mDeclaringCards; }));
  RunFor(0.5);
  const std::string declaredHands =
      fmt::format(R"(,"f26":[{{"f1":{},"f10":true}},{{"f1":{},"f10":false}}])", kOpponent, kLocal);
  ExpectFreshTableShowsThePoint(
      {"the local player asked to declare", "DECLARATION_PHASE", 0, discarded, false, true, kOpponent, 80, false,
       declaredHands});

  // The local player declares her groups and waits for the others.
  table->mResultScreenManager->OnDeclareBtnClicked();
  ASSERT_TRUE(server.WaitForText(0, "p027"));
  RunFor(0.5);
  const std::string bothDeclared =
      fmt::format(R"(,"f26":[{{"f1":{},"f10":true}},{{"f1":{},"f10":true}}])", kOpponent, kLocal);
  Point declared{"the local player's declaration while the others declare", "DECLARATION_PHASE", 0, discarded, false,
                 true, kOpponent, 80, true, bothDeclared};
  declared.namesTheTimer = false;
  declared.waitsForOthers = true;
  ExpectFreshTableShowsThePoint(declared);

  // The opponent wins the deal.
  const auto wins = Hear<Net::SigPlayerWinsGame, SM_PLAYER_WINS_GAME>();
  server.Send(0, {FakeGameServer::Frame("p145", fmt::format(R"("f1":{})", kOpponent))});
  ASSERT_TRUE(Await([&] { return !wins->empty(); }));
  RunFor(0.5);

  // The results, then the next deal's countdown, over the hand, the decks and the jokers.
  const auto states = Hear<SigChangeGameState, int64_t, GameStateEnum>();
  for (const auto& [frame, body, state, what] :
       {std::tuple{"p170", R"("f1":15000)", GameStateEnum::GAME_END_RESULT_SCREEN, "the result screen"},
        std::tuple{"p127", R"("f1":10000)", GameStateEnum::DEAL_END_RESULT_SCREEN, "the next deal's countdown"}}) {
    server.Send(0, {FakeGameServer::Frame(frame, body)});
    ASSERT_TRUE(Await([&, state = state] { return !states->empty() && std::get<0>(states->back()) == kTable && std::get<1>(states->back()) == state; }));
    RunFor(0.5);
    Point result{what, state == GameStateEnum::GAME_END_RESULT_SCREEN ? "GAME_END_RESULT_SCREEN" : "DEAL_END_RESULT_SCREEN",
                 0, discarded, false, true, kOpponent, 80, true, bothDeclared};
    result.namesTheTimer = false;
    ExpectFreshTableShowsThePoint(result);
  }
}

INSTANTIATE_TEST_SUITE_P(PointsPoolAndDeals, TableRebuildAtEachVariantTest, testing::Values(0, 1, 2));

TEST_F(TableRebuildTest, ThePlayingTableRebuildsToTheSamePictureAfterTheBackgroundAndARejoin) {
  ASSERT_NE(OpenGame(), nullptr);
  RunFor(2.0);
  const Point dealt{"after the deal", "RUNNING", kLocal, game.faceCard, true};

  // Four seconds in the background: the table asks for the full state and shows it.
  const TableSnapshot before = SnapshotOf(*table);
  server.Answer("p209", {FakeGameServer::Frame("p118", FullStateOf(dealt, 4))});
  const size_t heard = fullStates->size();
  E().NotifyPause(true);
  Clock().Advance(4.0);
  E().NotifyPause(false);
  ASSERT_TRUE(Await([&] { return fullStates->size() > heard; }, 0.0));
  Step(0.0);
  Step(0.0);
  TableSnapshot expected = before;
  expected.seconds = std::to_string(std::stoi(before.seconds) - 4);
  EXPECT_EQ(SnapshotOf(*table), expected);

  // The local player finishes; the connection drops and the rejoin brings the point's full state.
  DrawFromClosedDeck();
  UiCard* finisher = table->TableCard(game.firstHand[1]);
  Bound<SigOnFinishCard>()->Dispatch(engine::Handle<UiCard>(finisher), kTable);
  ASSERT_TRUE(Await([&] { return table->mFinishCard.Get() == finisher && table->mDeclaringCards && !table->mIsAnimatingCards; }));
  RunFor(0.5);
  const Point finished{"the local player's finish", "RUNNING", kLocal, game.faceCard, false, true, int32_t(kLocal),
                       finisher->mCardId};
  ExpectFreshTableShowsThePoint(finished);

  const TableSnapshot finishedSnapshot = SnapshotOf(*table);
  std::vector<std::string> rejoin = game.Seating();
  rejoin.push_back(FakeGameServer::Frame("p118", FullStateOf(finished)));
  server.AfterJoin(rejoin);
  const size_t rejoinHeard = fullStates->size();
  server.Drop(0);
  ASSERT_TRUE(Await([&] { return server.ConnectionCount() >= 2 && fullStates->size() > rejoinHeard; }));
  Step(0.0);
  Step(0.0);
  EXPECT_EQ(SnapshotOf(*table), finishedSnapshot);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
