// A game at one table against the fake game server, on the manual clock: the deal and its states,
// drawing and discarding, a turn the server plays for the player, the taps that are refused, the
// drop texts by table kind, the automatic drop, finishing and declaring, the closing of a dropped
// hand, and hostile cards from the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/AudioController.h"
#include "framework/text/PlaceholderText.h"
#include "game/cards/UiCard.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/UiPlayer.h"
#include "game/table/UiPlayerDiscardedCards.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "game/table/overlays/ResultScreenManager.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/overlays/UiWaitingScreen.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "support/FakePointsGame.h"
#include "tests/game/table/TableGameFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using engine::Input;
using testsupport::FakeGameServer;
using testsupport::FakePointsGame;
using VantrelGames::Locale::Localization;

// Needs more than 32 bits, so a narrowed table id would not match. Tests that open several tables
// count up from it, because each table needs an id of its own.
constexpr int64_t kTable = 9300000000001;
// The id the scripted opponent is known by in the frames written out below. It is an int32_t, like
// the user ids in the toss entries.
constexpr int32_t kOpponent = 101;
// Toss entries and the dealer carry 32-bit player ids.
constexpr int64_t kLocal = 42;

using Requests = std::vector<std::tuple<std::string, std::shared_ptr<const QelPacket>, int64_t>>;

// The tests start where OpenGame leaves off: a dealt hand of 13 and the local player's first turn
// running. From there they act through clicks, dispatched signals or server frames, and check both
// the table's state and the texts the server received.
class TablePlayTest : public TableGameFixture {
protected:
  // Opens the table of the scripted game and waits until the local player's first turn runs with
  // the dealt hand in place.
  UiTable* OpenGame(FakePointsGame& game, FakeGameServer& server, int64_t tableId = kTable,
                   const std::string& moreStartData = {}) {
    // The script is told its table and player before it is installed, because its frames carry
    // both ids.
    game.tableId = tableId;
    game.localId = kLocal;
    game.Install(server);
    // `moreStartData` is extra JSON that begins with its own comma, as in the score-indicator
    // test, since it is added behind existing fields.
    UiTable* table = Open(tableId, server, 0, false, moreStartData);
    if (table == nullptr) return nullptr;
    // The running state alone isn't enough: the cards may still be moving, or another player may
    // have the turn. The session is looked up inside the condition, so one that doesn't exist yet
    // just means "not yet".
    const bool dealt = Await([&] {
      const auto* s = sockets->_socketValue.Find(tableId);
      return s && s->_GameStateEnum == GameStateEnum::RUNNING && table->mHandCards.size() == 13 &&
             table->mCurrentPlayer && table->mCurrentPlayer->IsLocalPlayer() && !table->mIsAnimatingCards;
    });
    // A deal that doesn't finish in time also gives null, so a test's single null check covers
    // both the opening and the deal.
    return dealt ? table : nullptr;
  }
  // Null when there is no session for the id. Callers either know that the table is open or test
  // the result first.
  Net::SocketModelBase* SessionOf(int64_t tableId) { return sockets->_socketValue.Find(tableId); }

  std::shared_ptr<Requests> HearRequests() {
    return Hear<Net::SigClientRequest, std::string, std::shared_ptr<const QelPacket>, int64_t>();
  }
  static size_t CountOf(const Requests& requests, const std::string& id) {
    return size_t(std::count_if(requests.begin(), requests.end(),
                                [&](const auto& r) { return std::get<1>(r) && std::get<1>(r)->_id == id; }));
  }
  // The last text the server received with the message id, as JSON (null when none).
  static nlohmann::json LastText(FakeGameServer& server, const std::string& id) {
    // A default-constructed json is null, which is what a caller gets when no text has the id.
    nlohmann::json last;
    for (const std::string& text : server.Texts(0)) {
      // With exceptions turned off, a text that isn't JSON gives a discarded value. That value is
      // no object, so the test on the next line passes over it.
      nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
      if (json.is_object() && json.value("_id", "") == id) last = json;
    }
    return last;
  }
  engine::Vector2 ScreenOf(engine::Transform* node) {
    // Brings the layout up to date first; otherwise the position could be that from before the
    // last change to the hand.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = node->position();
    return {p.x, p.y};
  }
  void Click(engine::Vector2 at) {
    // The move, the press and the release each get a frame of their own, because input is read
    // once per frame and a press released within the same frame could be missed.
    Input::SetMousePosition(at);
    Step();
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  // Dialogs the table asks for arrive at once, as bare boxes (the dialog's own template is not part
  // of the table's content).
  void AnswerDialogs() {
    // Call this before the first tap that opens a dialog; a request sent earlier finds nobody to
    // answer it.
    Bound<SigLoadDialogBox>()->AddListener(SigLoadDialogBox::Listener::Bind(
        receiver, [](int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                     std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                     engine::Delegate<void(engine::Handle<UiRummyDialogBox>)> shown) {
          auto* box = engine::GameObject::Create("Dialog")->AddComponent<UiRummyDialogBox>();
          // The callback runs within the request itself, so the table's dialog handle is already
          // set when the tap's handler returns.
          shown(engine::Handle<UiRummyDialogBox>(box));
        }));
  }
  // The hand's card ids group by group, as the last arrangement report lists them.
  static std::vector<std::vector<int32_t>> Groups(const nlohmann::json& report) {
    // In an entry, f1 is the card id and f2 the index of its group.
    std::vector<std::vector<int32_t>> groups;
    for (const auto& entry : report["f1"]) {
      const size_t g = entry["f2"].get<size_t>();
      // Grows the list up to the index met, so entries may come in any order. A first entry of
      // group 2 makes three groups, and 0 and 1 stay empty until their cards come.
      if (groups.size() <= g) groups.resize(g + 1);
      groups[g].push_back(entry["f1"].get<int32_t>());
    }
    return groups;
  }
};

// ---- a whole game ----

TEST_F(TablePlayTest, AWholePointsGameIsPlayedAndTheNextOneDealt) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  std::vector<int32_t> hand;
  // The hand's order depends on the sorting into groups, so the ids are sorted before comparing.
  // The script's firstHand and nextHand must therefore be listed in ascending order.
  for (const auto& card : table->mHandCards) hand.push_back(card->mCardId);
  std::sort(hand.begin(), hand.end());
  EXPECT_EQ(hand, game.firstHand);
  EXPECT_EQ(table->mJokerCardId, game.joker);
  ASSERT_TRUE(table->mUiOpenDeckCard);
  EXPECT_EQ(table->mUiOpenDeckCard->mCardId, game.faceCard);

  // A click on the closed deck sends the draw, and nothing moves until the card comes.
  const size_t draws = server.Count(0, "p021");
  Click(ScreenOf(engine::Transform::Of(table->mClosedDeck->gameObject())));
  ASSERT_TRUE(server.WaitForText(0, "p021", draws + 1));
  // The whole text is compared, so a further field, or the same fields in another order, would
  // fail here.
  const std::vector<std::string> texts = server.Texts(0);
  EXPECT_NE(std::find(texts.begin(), texts.end(), R"({"_id":"p021","socketid":0})"), texts.end());
  // The request awaits its answer, and the hand is as it was.
  EXPECT_TRUE(SessionOf(kTable)->_packetList.contains("p112"));
  EXPECT_EQ(table->mHandCards.size(), 13u);
  ASSERT_TRUE(Await([&] { return table->mHandCards.size() == 14; }));
  RunFor(0.1);
  // The drawn card alone in the last group of the report.
  ASSERT_TRUE(server.WaitForText(0, "p009", 2));
  const auto groups = Groups(LastText(server, "p009"));
  ASSERT_FALSE(groups.empty());
  // The script deals from the front of closedDeck: the local player gets the first card, and the
  // second is seen on the open deck after the opponent's turn.
  EXPECT_EQ(groups.back(), std::vector<int32_t>{game.closedDeck[0]});
  // The draw's own report (p112) may come a frame after the card.
  EXPECT_TRUE(Await([&] { return table->turnCount == 1; })) << table->turnCount;

  // The discard goes out; the server's report takes the card out of the hand, then the opponent
  // plays and the local turn comes back.
  Bound<SigOnCardDiscard>()->Dispatch(kTable, engine::Handle<UiCard>(table->TableCard(game.firstHand[0])));
  ASSERT_TRUE(server.WaitForText(0, "p019"));
  EXPECT_EQ(LastText(server, "p019")["f1"], game.firstHand[0]);
  // Waits for the whole round: 13 cards show that the discard was confirmed, the second card of
  // the closed deck on the open deck shows that the opponent has played, and the last part shows
  // that the turn is back.
  ASSERT_TRUE(Await([&] {
    return table->mHandCards.size() == 13 && table->mUiOpenDeckCard &&
           table->mUiOpenDeckCard->mCardId == game.closedDeck[1] && table->mCurrentPlayer->IsLocalPlayer();
  }));

  // Draw again, then finish with a card: the finish slot, the notice, the declaration.
  Click(ScreenOf(engine::Transform::Of(table->mClosedDeck->gameObject())));
  ASSERT_TRUE(Await([&] { return table->mHandCards.size() == 14; }));
  RunFor(0.1);
  // The first card of firstHand was discarded in the turn before, so the next one is taken, which
  // is still in the hand.
  UiCard* finisher = table->TableCard(game.firstHand[1]);
  Bound<SigOnFinishCard>()->Dispatch(engine::Handle<UiCard>(finisher), kTable);
  ASSERT_TRUE(server.WaitForText(0, "p018"));
  // The slot is marked as taken while the server's answer is still to come. The finish card and
  // the declaring state follow with that answer.
  EXPECT_TRUE(table->mIsCardInFinishSlot);
  ASSERT_TRUE(Await([&] { return table->mFinishCard.Get() == finisher && table->mDeclaringCards; }));
  RunFor(0.1);
  EXPECT_EQ(finisher->State, CardState::FinishDeck);
  // 14 cards after the draw, less the finisher, which now lies in the finish slot.
  EXPECT_EQ(table->mHandCards.size(), 13u);
  ASSERT_FALSE(table->mResultScreenManager->DeclareNoticeId().empty());
  // The local player finished, so the declaration below goes out as p028. After another player's
  // finish the same button sends p027.
  EXPECT_FALSE(table->mResultScreenManager->IsDeclarationByOtherPlayer());

  // Copied before the button is pressed, so that later changes to the table's own list don't
  // affect the comparison.
  const std::vector<CARD_GROUP_PD> reported = table->mCardGroupList;
  table->mResultScreenManager->OnDeclareBtnClicked();
  ASSERT_TRUE(server.WaitForText(0, "p028"));
  const nlohmann::json declared = LastText(server, "p028");
  ASSERT_EQ(declared["f1"].size(), reported.size());
  // The order is compared too: the declaration must list the cards as the last arrangement report
  // did.
  for (size_t i = 0; i < reported.size(); ++i) EXPECT_EQ(declared["f1"][i]["f1"], reported[i].cardId);
  EXPECT_EQ(reported.size(), 13u);

  // The win, the game over and the next game's deal.
  ASSERT_TRUE(Await([&] {
    const auto* s = SessionOf(kTable);
    return s && s->_gameId == 1002 && s->_GameStateEnum == GameStateEnum::RUNNING && table->mHandCards.size() == 13 &&
           !table->mIsAnimatingCards;
  }));
  hand.clear();
  for (const auto& card : table->mHandCards) hand.push_back(card->mCardId);
  std::sort(hand.begin(), hand.end());
  EXPECT_EQ(hand, game.nextHand);
  // The declaring state must end with its game, since it refuses taps on both decks.
  EXPECT_FALSE(table->mDeclaringCards);
  EXPECT_FALSE(table->mFinishCard && table->mFinishCard->State == CardState::FinishDeck);
}

// The discarded-cards history follows the server's lists and the seats: the toss seats the
// opponent in it, a list of hers fills her row (a card the table does not know is left out), the
// button opens the panel while the game runs (the players seated before it first opened keep their
// tabs), and a permanent leave takes her out.
TEST_F(TablePlayTest, TheDiscardHistoryFollowsTheServersListsAndTheSeats) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  UiPlayerDiscardedCards* history = table->mUiPlayerDiscardedCards.Get();
  ASSERT_NE(history, nullptr);
  ASSERT_NE(history->TabOf(game.opponentId), nullptr) << "the toss seats the opponent in the history";
  EXPECT_NE(history->TabOf(kLocal), nullptr);

  const std::string opponent = std::to_string(game.opponentId);
  // Three cards are sent and two are kept: 5 and 7 in their order, while 999 is dropped. The true
  // beside 7 is the mark for a card that was picked up.
  server.Send(0, {FakeGameServer::Frame("p110", R"("f1":)" + opponent +
                                                    R"(,"f2":[{"f1":5,"f2":false},{"f1":999,"f2":false},{"f1":7,"f2":true}])")});
  ASSERT_TRUE(Await([&] {
    // The row is looked up again in each frame, because it may not exist before the first list has
    // arrived.
    const auto* row = history->mPlayers.Find(game.opponentId);
    return row != nullptr && row->cards.size() == 2;
  }));
  const auto& cards = history->mPlayers.Find(game.opponentId)->cards;
  EXPECT_FALSE(cards[0].highlightCard);
  EXPECT_TRUE(cards[1].highlightCard) << "a card the next player picked up is marked";
  // A list without cards changes nothing.
  server.Send(0, {FakeGameServer::Frame("p110", R"("f1":)" + opponent)});
  // No change is expected, so there is nothing to wait for; a fixed time lets the frame arrive and
  // be handled.
  RunFor(0.2);
  EXPECT_EQ(history->mPlayers.Find(game.opponentId)->cards.size(), 2u);

  // Makes sure the panel is closed before the click, so that the check after it proves the click
  // opened it.
  ASSERT_FALSE(history->gameObject()->activeSelf());
  Click(ScreenOf(engine::Transform::Of(table->mBtnUiDiscarded->gameObject())));
  RunFor(0.6);  // a button raises its click after its press animation
  EXPECT_TRUE(history->gameObject()->activeSelf()) << "the button opens the history while the game runs";

  ASSERT_NE(history->TabOf(game.opponentId), nullptr);
  // The true marks the leave as permanent, and both her tab and her row of cards must go.
  server.Send(0, {FakeGameServer::Frame("p149", R"("f1":)" + opponent + R"(,"f2":true)")});
  ASSERT_TRUE(Await([&] { return history->TabOf(game.opponentId) == nullptr; }));
  EXPECT_EQ(history->mPlayers.Find(game.opponentId), nullptr);
}

// The turn alert sounds when the local turn starts with its whole time on the shown table only:
// 30 of 30 s plays it, 29.4 of 30 s (29 against 30) does not, and a table in the background never.
TEST_F(TablePlayTest, TheTurnAlertSoundsForAFullLocalTurnOnTheShownTableOnly) {
  using VantrelGames::Audio::AudioController;
  // 44100 * 20 samples at 44100 Hz make 20 s, long enough for the first alert to be still playing
  // when the second is counted.
  auto clip = engine::AudioClip::Create("YourTurnAlert", 44100 * 20, 1, 44100);
  // Set before the controller starts and the table opens. It answers at once with a lookup that
  // knows the alert alone and gives null for other names.
  AudioController::SetBundleLoader([clip](const std::string&, std::function<void(AudioController::ClipLookup)> done) {
    done([clip](const std::string& name) { return name == "YourTurnAlert" ? clip : nullptr; });
  });
  auto mixer = engine::AudioMixer::Create("Main");
  auto* controller = engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
  controller->sounds = mixer->AddGroup("SFX");
  AudioController::Init();
  // An alert is counted through the child object that plays it: active, and named after its clip.
  const auto alerts = [&] {
    size_t playing = 0;
    for (size_t i = 0; i < controller->gameObject()->ChildCount(); ++i) {
      engine::GameObject* child = controller->gameObject()->GetChild(i);
      playing += child->activeSelf() && child->GetName() == "Audio: YourTurnAlert";
    }
    return playing;
  };

  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(alerts(), 1u) << "the first turn starts with its whole time";

  // Recorded so that the helper below can tell when a turn frame has been handled, even if no
  // alert follows it.
  const auto turns = Hear<Net::SigPlayerTurnBegin, SM_PLAYER_TURN_BEGIN>();
  // Sends a turn of the local player with the time left in milliseconds and waits until it has
  // been heard. It returns false on a time-out.
  const auto turn = [&](int32_t timeLeft) {
    const size_t before = turns->size();
    server.Send(0, {FakeGameServer::Frame("p143", R"("userId":)" + std::to_string(kLocal) + R"(,"timeLeft":)" +
                                                      std::to_string(timeLeft) + R"(,"canDrawFromOpen":true)")});
    return Await([&] { return turns->size() > before; });
  };
  ASSERT_TRUE(turn(29400));
  EXPECT_EQ(alerts(), 1u) << "29 s of 30 is no fresh turn";
  // The next turn has its full 30 s, so the inactive table is the one reason for silence.
  SessionOf(kTable)->_isActiveTable = false;
  ASSERT_TRUE(turn(30000));
  EXPECT_EQ(alerts(), 1u) << "a table in the background stays silent";
  SessionOf(kTable)->_isActiveTable = true;
  // The same frame as before with the table active again, which shows that the flag made the
  // difference.
  ASSERT_TRUE(turn(30000));
  EXPECT_EQ(alerts(), 2u);
  // The loader is shared by the whole process, so it is taken out again before another test can
  // reach the clip held here.
  AudioController::SetBundleLoader(nullptr);
}

// A card being dragged is drawn over the whole table: held over the felt above the hand, it is
// what the picture shows under the pointer.
TEST_F(TablePlayTest, ADraggedCardIsDrawnOverTheTable) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  RunFor(2.5);  // the deal has dealt every card out and the hand takes drags
  UiCard* card = table->mHandCards[5].Get();
  const engine::Vector2 from = ScreenOf(engine::Transform::Of(card->GetHandCardRect()->gameObject()));
  // 200 pixels above the card, where the first picture shows the bare table.
  const engine::Vector2 held{from.x, from.y + 200};
  // This picture is taken before the drag, so the difference found later at the same point comes
  // from the dragged card.
  engine::UiRenderer before;
  before.Render();
  const engine::Color felt = before.PixelAt(int(held.x), int(held.y));

  Input::SetMousePosition(from);
  Step();
  Input::PressMouseButton(0);
  Step();
  // Ten moves of 20 pixels, a frame for each, end exactly at `held`. A single jump would not look
  // like a drag that passes through the frames.
  for (int i = 1; i <= 10; ++i) {
    Input::SetMousePosition({from.x, from.y + 20.0f * float(i)});
    Step();
  }
  // If the drag had not begun, the comparison of pictures would say nothing about the drawing
  // order, so the test ends here.
  ASSERT_EQ(table->mDraggableCard.Get(), card);
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer during;
  during.Render();
  const engine::Color shown = during.PixelAt(int(held.x), int(held.y));
  // Adds up the differences of the three colour channels. A sum above 0.3 is more than a slight
  // shade of the felt, so something else must be drawn there.
  EXPECT_GT(std::abs(shown.r - felt.r) + std::abs(shown.g - felt.g) + std::abs(shown.b - felt.b), 0.3f)
      << "the dragged card is hidden under the table";
  // Ends the drag before the table goes, so that no held button is left behind.
  Input::ReleaseMouseButton(0);
  Step();
}

// ---- the deal ----

TEST_F(TablePlayTest, TheDealReportsItsStatesOnTheClock) {
  FakeGameServer server;
  FakePointsGame game;
  game.tableId = kTable;
  game.localId = kLocal;
  // A copy is installed for the seating, and the original is kept for its frames, which the test
  // sends itself.
  FakePointsGame seatingOnly = game;
  // Seat only; the deal's frames come when the clock is ready.
  seatingOnly.Install(server);
  // After the join the server sends the table's details and two seats, and no game. The
  // 9300000000001 in the first frame is kTable written out, so the two must be changed together.
  server.AfterJoin({FakeGameServer::Frame("p240", R"("f2":9300000000001,"f4":2,"f15":20,"f16":40,"f19":30000)"),
                    FakeGameServer::Frame("p238", R"("f1":[{"f1":"Asha","f2":42,"f3":0,"f4":true},{"f1":"Ravi","f2":101,"f3":1,"f4":true}])")});
  UiTable* table = Open(kTable, server);
  ASSERT_NE(table, nullptr);
  // Both players must be seated before the toss arrives, because its entries refer to them by user
  // id.
  ASSERT_TRUE(Await([&] { return table->mActivePlayers.size() == 2; }));
  auto states = Hear<SigChangeGameState, int64_t, GameStateEnum>();
  auto events = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
  std::vector<std::string> frames = game.GameStart(1001, game.firstHand);
  frames.pop_back();  // no turn yet
  server.Send(0, frames);
  // The frames arrive without the clock moving.
  ASSERT_TRUE(Await([&] {
    return std::any_of(states->begin(), states->end(),
                       [](const auto& s) { return std::get<1>(s) == GameStateEnum::TOSS_COMPLETED; });
  }, 0.0));
  const auto has = [&](GameStateEnum state) {
    return std::any_of(states->begin(), states->end(), [&](const auto& s) { return std::get<1>(s) == state; });
  };
  // Looks for the sorting event with the text "auto", which keeps a sort by the button from being
  // counted.
  const auto sorted = [&] {
    return std::any_of(events->begin(), events->end(), [](const auto& e) {
      return std::get<0>(e) == AnalyticEvent::CardSorted && std::get<2>(e) == std::optional<std::string>("auto");
    });
  };
  // The toss state held until the deal task began (a deal after a toss reports no DEAL_STARTED).
  std::vector<GameStateEnum> order;
  for (const auto& s : *states) order.push_back(std::get<1>(s));
  EXPECT_EQ(order, (std::vector<GameStateEnum>{GameStateEnum::DEAL_STARTED, GameStateEnum::TOSS_IN_PROGRESS,
                                                GameStateEnum::TOSS_COMPLETED}));
  // 0.1 s, one frame and 13 x 0.1 s; each wait ends on the first frame at or after its time.
  const double dealt = engine::Time::time();
  // The waits add up to 0.1 + 13 x 0.1 = 1.4 s, so after 1.35 s the game can't be running yet,
  // however the frames fall.
  RunFor(1.35, 0.05);
  EXPECT_FALSE(has(GameStateEnum::RUNNING));
  EXPECT_TRUE(table->mIsAnimatingCards);
  while (!has(GameStateEnum::RUNNING) && engine::Time::time() < dealt + 3) Step(0.05);
  const double running = engine::Time::time();
  // Fourteen timed waits can each overrun by up to one frame of 0.05 s, which gives 1.4 + 0.7 =
  // 2.1 s at the latest. The tiny addition allows for rounding in the clock.
  EXPECT_LE(running - dealt, 1.4 + 14 * 0.05 + 1e-6);
  EXPECT_EQ(table->mHandCards.size(), 13u);
  EXPECT_FALSE(table->mIsAnimatingCards);
  // The automatic sort half a second after the deal's end.
  while (!sorted() && engine::Time::time() < running + 3) Step(0.05);
  // The sort may not come before half a second has passed, and the next line allows it one frame
  // more.
  EXPECT_GE(engine::Time::time() - running, 0.5 - 1e-6);
  EXPECT_LE(engine::Time::time() - running, 0.5 + 0.05 + 1e-6);
}

TEST_F(TablePlayTest, ASitAndGoTossWaitsForTheWholeSecondsOfItsSpinPrizeAndResult) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  // Changed on the open table, before the second toss arrives, because that toss is the one under
  // test.
  games->gameStartData[kTable].gameVariant = GameVariant::Deal_SnG;
  auto states = Hear<SigChangeGameLogGameState, int64_t, GameLogGameStates>();
  const auto tossed = [&] {
    return std::any_of(states->begin(), states->end(),
                       [](const auto& s) { return std::get<1>(s) == GameLogGameStates::TOSS_ANIMATION; });
  };
  // 2500, 1500 and 999 ms count as 2, 1 and 0 seconds.
  server.Send(0, {FakeGameServer::Frame("p266", R"("f1":2500,"f2":999,"f3":1500)"),
                  FakeGameServer::Frame("p104", R"("f1":1003,"f2":[{"f1":42,"f2":50,"f3":0},{"f1":101,"f2":51,"f3":1}])")});
  // Waits with the clock standing still, so `start` is the exact time at which the toss was
  // handled.
  ASSERT_TRUE(Await([&] { return SessionOf(kTable)->_gameId == 1003; }, 0.0));
  const double start = engine::Time::time();
  // 2 + 1 + 0 gives 3 s, and at 2.9 s the animation must not have begun. If the milliseconds were
  // added up first, the wait would be 4.999 s and the check below would fail.
  RunFor(2.9, 0.05);
  EXPECT_FALSE(tossed());
  while (!tossed() && engine::Time::time() < start + 5) Step(0.05);
  EXPECT_TRUE(tossed());
  // The tolerance is two frames of 0.05 s.
  EXPECT_NEAR(engine::Time::time() - start, 3.0, 0.1);
}

TEST_F(TablePlayTest, TheWildJokerMarksItsRankInBothDecksAndThePrintedJokers) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  struct Case {
    int32_t joker;
    int32_t shown;
    CardSequence wild;
  };
  // Card 20 makes the Sevens wild and is shown as itself. 52 and 105 are the printed jokers of the
  // two decks, 53 ids apart; with either of them the Aces become wild and the deck shows card
  // 2704.
  const Case cases[] = {{20, 20, CardSequence::Seven}, {52, 2704, CardSequence::Ace}, {105, 2704, CardSequence::Ace}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joker);
    // Clears the marks of the case before; otherwise its rank would still be marked when the cards
    // are counted.
    for (const auto& card : table->mTotalCards) card->ResetCard();
    table->SetJockerCard(c.joker);
    ASSERT_TRUE(table->mCloseDeckWildJokerCard);
    EXPECT_EQ(table->mCloseDeckWildJokerCard->mCardId, c.shown);
    EXPECT_TRUE(table->mCloseDeckWildJokerCard->mIsCloseDeckJocker);
    size_t marked = 0;
    for (const auto& card : table->mTotalCards) {
      // Two decks of 53 cards take the ids 0 to 105. Higher ids, such as 2704, are faces for
      // display and don't count towards the total.
      if (card->mCardId > 105) continue;
      const bool joker = card->Sequence == c.wild || card->Sequence == CardSequence::Joker;
      EXPECT_EQ(card->mIsJocker, joker) << card->mCardId;
      marked += joker ? 1 : 0;
    }
    EXPECT_EQ(marked, 8u + 2u);  // four suits of two decks, and the two printed jokers
  }
}

// ---- drawing ----

TEST_F(TablePlayTest, RefusedTapsShowTheirMessageBesideTheDeckAndSendNothing) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  // One row describes the table's state at the tap and the message expected for it. `ownTurn`
  // chooses whose turn it is, `extraCard` puts a fourteenth card in the hand, and `canDrawOpen` is
  // the permission that comes with the turn.
  struct Case {
    const char* name;
    bool openDeck;
    bool declaring;
    PlayerStatus status;
    bool ownTurn;
    bool extraCard;
    bool canDrawOpen;
    const char* message;  // none: nothing shown
  };
  // Outside the turn the answer depends on the status: an active player is told to wait, while one
  // who dropped or is away gets no message. A declaration and a full hand refuse both decks; the
  // pickup rule concerns the open deck.
  const Case cases[] = {
      {"closed, declaring", false, true, PlayerStatus::Active, true, false, true, "msg_pressDeclare"},
      {"closed, not the turn", false, false, PlayerStatus::Active, false, false, true, "msg_waitforturn"},
      {"closed, 14 in the turn", false, false, PlayerStatus::Active, true, true, true, "msg_gameinstruction"},
      {"closed, dropped outside the turn", false, false, PlayerStatus::Dropped, false, false, true, nullptr},
      {"closed, away outside the turn", false, false, PlayerStatus::Away, false, false, true, nullptr},
      {"open, not the turn", true, false, PlayerStatus::Active, false, false, true, "msg_waitforturn"},
      {"open, 14 in the turn", true, false, PlayerStatus::Active, true, true, true, "msg_gameinstruction"},
      {"open, not allowed", true, false, PlayerStatus::Active, true, false, false, "msg_invalidcardpickup"},
      {"open, declaring", true, true, PlayerStatus::Active, true, false, true, "msg_pressDeclare"},
      {"open, away outside the turn", true, false, PlayerStatus::Away, false, false, true, nullptr},
  };
  // Put into the hand's list by the cases that need 14 cards and taken out again, without a draw
  // from the server.
  UiCard* extra = table->TableCard(70);
  UiPlayer* opponent = nullptr;
  for (const auto& player : table->mActivePlayers)
    if (!player->IsLocalPlayer()) opponent = player.Get();
  ASSERT_NE(opponent, nullptr);
  UiCard* open = table->mUiOpenDeckCard.Get();
  ASSERT_NE(open, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New recorders for each case, so requests and messages are counted from zero.
    auto requests = HearRequests();
    auto messages = Hear<SigShowSquareCardMsg, std::string, engine::Vector2, int64_t>();
    table->mDeclaringCards = c.declaring;
    table->mLocalPlayer->mPlayerStatus(c.status);
    table->mCanDrawCardFromOpen = c.canDrawOpen;
    // The turn is the local player's, or the opponent's.
    table->mCurrentPlayer = c.ownTurn ? table->mLocalPlayer.Get() : opponent;
    // The turn counts as running once the player's timer has started; naming the current player is
    // only half of it.
    table->mCurrentPlayer->OnTimerStart(30, 30);
    if (c.extraCard) table->mHandCards.emplace_back(extra);
    // Both decks are seen through their common base class, since the check below needs just their
    // position.
    VantrelGames::UiItem* deck = c.openDeck ? static_cast<VantrelGames::UiItem*>(table->mOpenDeck.Get())
                                            : static_cast<VantrelGames::UiItem*>(table->mClosedDeck.Get());
    // A tap on the open deck arrives as the selection of its top card, while the closed deck has a
    // signal of its own.
    if (c.openDeck)
      Bound<SigOnCardSelected>()->Dispatch(engine::Handle<UiCard>(open), kTable);
    else
      Bound<SigOnCloseDeckClicked>()->Dispatch(kTable);
    EXPECT_TRUE(requests->empty());
    if (c.message == nullptr) {
      EXPECT_TRUE(messages->empty());
    } else {
      ASSERT_EQ(messages->size(), 1u);
      EXPECT_EQ(std::get<0>(messages->front()), c.message);
      const engine::Vector2 at = deck->rectTransform()->anchoredPosition();
      // The message belongs to the deck that was tapped: 160 units to its right and at the same
      // height.
      EXPECT_FLOAT_EQ(std::get<1>(messages->front()).x, at.x + 160.0f);
      EXPECT_FLOAT_EQ(std::get<1>(messages->front()).y, at.y);
      EXPECT_EQ(std::get<2>(messages->front()), kTable);
    }
    // Restores the 13 cards, or the next case would be refused for its 14th card instead of its
    // own reason.
    if (c.extraCard) table->mHandCards.pop_back();
  }
}

TEST_F(TablePlayTest, ADrawnCardStartsANewGroupOrJoinsTheSixth) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  // The automatic sort made the suit groups; split the hand into six.
  RunFor(0.7);
  // Each pass takes the last card of a group that holds more than one and gives it a group of its
  // own. The number of groups grows by one per pass until there are six, and no group is emptied
  // on the way.
  while (table->mGroupElements.size() < 6) {
    UiCard* card = nullptr;
    for (const auto& group : table->mGroupElements)
      if (group->TotalCardsCount() > 1) card = group->GetCards().back();
    // Without a group of two or more cards the loop could make no progress, so the test ends
    // instead.
    ASSERT_NE(card, nullptr);
    table->CreateNewGroup({card}, true);
  }
  RunFor(0.1);
  ASSERT_EQ(table->mGroupElements.size(), 6u);
  // Taken after the splitting, whose own reports must not be mistaken for the one that follows the
  // drawn card.
  const size_t reports = server.Count(0, "p009");
  SM_ADD_CARD add;
  add.tableID = kTable;
  add.cardId = 77;
  Bound<Net::SigAddCard>()->Dispatch(add);
  RunFor(0.1);
  ASSERT_EQ(table->mGroupElements.size(), 6u);
  ASSERT_TRUE(server.WaitForText(0, "p009", reports + 1));
  // More than one report may follow the card, so the wait goes on until the last of them contains
  // card 77. The colon before the number and the comma after it keep it from matching inside a
  // longer number.
  ASSERT_TRUE(Await([&] { return LastText(server, "p009").dump().find(":77,") != std::string::npos; }));
  const auto groups = Groups(LastText(server, "p009"));
  ASSERT_EQ(groups.size(), 6u);
  // With six groups on the table the drawn card opens no seventh; it goes to the end of the last
  // one.
  EXPECT_EQ(groups.back().back(), 77);
  EXPECT_EQ(table->mHandCards.size(), 14u);
}

// Every group layout the hand shows, left to right, with the hint under it ("" when it has none).
std::vector<std::pair<size_t, std::string>> ShownGroupsAndHints(const UiTable& table) {
  // The pool also holds layouts that are not in use, so those that aren't active on screen are
  // left out.
  std::vector<const UiGroupElements*> shown;
  for (const auto& layout : table.mUiObjectPoolGroupElement->uiGroupElements)
    if (layout && layout->gameObject()->activeInHierarchy()) shown.push_back(layout.Get());
  // The order in the pool says nothing about the order on screen, so the layouts are sorted by
  // their x position.
  std::sort(shown.begin(), shown.end(), [](const UiGroupElements* a, const UiGroupElements* b) {
    return engine::Transform::Of(a->gameObject())->position().x < engine::Transform::Of(b->gameObject())->position().x;
  });
  std::vector<std::pair<size_t, std::string>> out;
  for (const UiGroupElements* layout : shown) {
    // The hint is read on its own activity, so a label left on screen or missing under a group
    // shows up in the comparison.
    const bool hint = layout->mTxtItem && layout->mTxtItem->gameObject()->activeInHierarchy();
    out.emplace_back(size_t(layout->TotalCardsCount()), hint ? layout->mTxtItem->GetText() : std::string());
  }
  return out;
}

TEST_F(TablePlayTest, ATurnPlayedByTheServerLeavesTheHintsOfTheGroupsOnScreenOnly) {
  FakeGameServer server;
  FakePointsGame game;
  // Six clubs, three diamonds, a Seven of spades and three hearts; Sixes are wild.
  game.firstHand = {1, 5, 58, 25, 41, 45, 12, 28, 32, 23, 30, 42, 95};
  // Six clubs, three diamonds, a spade and three hearts give four suit groups, and none of them
  // holds a Six, so the wild card takes no points off the hints.
  game.joker = 16;
  game.faceCard = 18;
  game.closedDeck = {3, 7, 11, 15, 19};
  UiTable* table = OpenGame(game, server, kTable, R"(,"isScoreIndicatorActive":true)");
  ASSERT_NE(table, nullptr);
  // Sorts by the button, so the four suit groups are there without waiting for the automatic sort.
  Tap(table->mSortBtn.Get());
  using Shown = std::vector<std::pair<size_t, std::string>>;
  const std::string invalid = Localization::Get("group_type_invalid");
  // The numbers are the points of the groups' cards. The clubs 2, 3, 3, 8, Queen and King give 2 +
  // 3 + 3 + 8 + 10 + 10 = 36; the diamonds 5, 9 and 10 give 24; the hearts 9 and two Queens give
  // 29.
  const Shown sorted{{6, invalid + " (36)"}, {3, invalid + " (24)"}, {1, "7 Pts."}, {3, invalid + " (29)"}};
  // The sort's new groups show their hints from their first frame on.
  EXPECT_EQ(ShownGroupsAndHints(*table), sorted);

  // The turn runs out: the server draws the Two of spades for the player and throws it, then the
  // opponent plays and the player's turn begins again, all at once.
  const std::string local = std::to_string(kLocal), opponent = std::to_string(kOpponent);
  const auto turn = [](const std::string& who) {
    return FakeGameServer::Frame("p143", R"("userId":)" + who + R"(,"timeLeft":30000,"canDrawFromOpen":true)");
  };
  // The whole round is sent in one go: card 3 is added, reported as drawn and thrown again, then
  // the opponent draws and throws 7. The drawn card's group is made and removed in quick
  // succession, which is the case under test.
  ASSERT_TRUE(Server(server,
                     {FakeGameServer::Frame("p101", R"("f1":3)"), FakeGameServer::Frame("p112", R"("f1":)" + local + R"(,"f2":80)"),
                      FakeGameServer::Frame("p111", R"("f1":)" + local + R"(,"f2":3,"f3":true)"), turn(opponent),
                      FakeGameServer::Frame("p112", R"("f1":)" + opponent + R"(,"f2":79)"),
                      FakeGameServer::Frame("p111", R"("f1":)" + opponent + R"(,"f2":7,"f3":true)"), turn(local)},
                     [&] {
                       // Card 7 on the open deck comes from the opponent's discard, so together
                       // with the local turn it marks the end of the batch.
                       return table->mUiOpenDeckCard && table->mUiOpenDeckCard->mCardId == 7 &&
                              table->mCurrentPlayer && table->mCurrentPlayer->IsLocalPlayer();
                     }));
  // Gives the card movements time to end, so the groups and their labels are at rest when they are
  // compared.
  RunFor(1.0);
  EXPECT_EQ(table->mHandCards.size(), 13u);
  EXPECT_EQ(table->mGroupElements.size(), 4u);
  // The drawn card's group went back to the pool with its hint: four groups, four hints.
  EXPECT_EQ(ShownGroupsAndHints(*table), sorted);

  // On screen: right of the last hint, the label row shows the felt only.
  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("TABLE_HINTS_SCREENSHOT")) renderer.SavePng(keep);
  const UiGroupElements* last = table->mGroupElements.back().Get();
  const engine::Vector3 label = engine::Transform::Of(last->mTxtItem->gameObject())->position();
  const engine::Color felt{0.05f, 0.36f, 0.2f, 1};
  const auto distance = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  // Checks the row itself first: if the hint's own pixel looked like felt, the scan to its right
  // would be reading the wrong height and prove nothing.
  EXPECT_GT(distance(renderer.PixelAt(int(label.x), int(label.y)), felt), 0.05f) << "the last group's hint";
  const float labelRight = engine::RectTransform::Of(last->mTransparentBG.Get())->GetWorldCorners()[2].x;
  // Starts 4 pixels beyond the last group's label and samples every fourth pixel up to the
  // picture's edge. The assertion stops at the first stray pixel, so a leftover hint gives one
  // failure and not one per sample.
  for (int x = int(labelRight) + 4; x < renderer.width(); x += 4)
    ASSERT_LT(distance(renderer.PixelAt(x, int(label.y)), felt), 0.05f) << "a hint at x " << x;
}

// ---- texts by table kind ----

TEST_F(TablePlayTest, TheDropDialogNamesWhatADropCostsAtThisTable) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  Net::SocketModelBase* session = SessionOf(kTable);
  // The money at stake is drop points times point value, and the table's currency decides whether
  // it is named at all.
  struct Case {
    const char* name;
    int32_t currency;  // 0 cash, 1 practice
    float pointValue;
    bool firstTurnOver;
    std::string message;
  };
  // For cash the text has the amount and then the points: 20 points at 0.5 give 10, and after the
  // first round 40 points give 20. Practice tables name the points alone. The case after the first
  // round stands last, because it ends the first turn for good.
  const Case cases[] = {
      {"practice", 1, 0.5f, false, Localization::Format("table_dropgame_manualdropmsg", {"20"})},
      {"cash", 0, 0.5f, false, Localization::Format("cash_table_dropgame_manualdropmsg", {"10", "20"})},
      {"cash after the first round", 0, 0.5f, true, Localization::Format("cash_table_dropgame_manualdropmsg", {"20", "40"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session->_TableDetail->currencyType = c.currency;
    session->_TableDetail->pointsRummyValue = c.pointValue;
    // Set back to the first-round value for each case; the signal below then raises it to 40 where
    // the case asks for that.
    table->mDropPoints = 20;
    if (c.firstTurnOver) {
      SM_PLAYER_FIRST_TURN_OVER over;
      over.tableID = kTable;
      Bound<Net::SigPlayerFirstTurnOver>()->Dispatch(over);
      EXPECT_FALSE(table->mIsFirstTurn);
      EXPECT_EQ(table->mDropPoints, 40);
    }
    // A new recorder for each case, so exactly one dialog is expected each time.
    auto dialogs = Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                        std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                        engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
    table->OnDropBtnClicked(nullptr);
    ASSERT_EQ(dialogs->size(), 1u);
    const auto& parameters = std::get<1>(dialogs->front());
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->Message, c.message);
    EXPECT_EQ(parameters->Header, Localization::Get("heading_drop"));
    // The texts are already translated and filled in, so the dialog must not treat them as keys
    // and look them up again.
    EXPECT_FALSE(parameters->DoLocalise);
    EXPECT_EQ(parameters->DialogBoxType, RummyDialogBoxType::YES_NO);
    EXPECT_EQ(parameters->Priority, 5);
  }
}

TEST_F(TablePlayTest, AKnockOutCaptionIsAValueOfTheTextNeverItsFormat) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  games->gameStartData[kTable].gameVariant = GameVariant::KNOCK_OUT;
  Net::SocketModelBase* session = SessionOf(kTable);
  session->_TableDetail->currencyType = 1;
  session->_TableDetail->entryFee = 50;
  session->_TableDetail->clientProperties.emplace();
  // The caption comes from the server's details. Its {0} and {1} look like placeholders and its
  // <b> like a tag, so the test sees whether either of them is acted on.
  session->_TableDetail->clientProperties->dropButtonCaptionKnockOut = "Quit {0}{1} <b>Now";
  auto dialogs = Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                      std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                      engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
  table->OnDropBtnClicked(nullptr);
  ASSERT_EQ(dialogs->size(), 1u);
  const auto& parameters = std::get<1>(dialogs->front());
  ASSERT_NE(parameters, nullptr);
  // Escaping changes the markup; the braces are dealt with by passing the caption as a value to
  // Format.
  const std::string caption = VantrelGames::PlaceholderText::EscapeRichText("Quit {0}{1} <b>Now");
  std::string lower = caption;
  // The unsigned char parameter matters: tolower has undefined behaviour for negative values,
  // which a plain char outside ASCII can have.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  // The message uses the caption in lower case, the header as it is. The entry fee of 50 must land
  // in the second place, which it would miss if the caption's own braces were filled.
  EXPECT_EQ(parameters->Message, Localization::Format("KO_drop_msg", {lower, "50"}));
  EXPECT_EQ(parameters->Header, caption);
  EXPECT_EQ(parameters->Header.find("<b>"), std::string::npos);
}

TEST_F(TablePlayTest, APointTournamentDropTextFallsBackToThePlainOneUntilThePointValueIsKnown) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  games->gameStartData[kTable].isTournament = true;
  Net::SocketModelBase* session = SessionOf(kTable);
  session->_TableDetail->currencyType = 1;
  auto dialogs = Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                      std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                      engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
  // The first click comes while the session has no tournament record, so the plain text with the
  // 20 points is used.
  table->OnDropBtnClicked(nullptr);
  session->_TOURNAMENT_INFO.emplace();
  // 20 drop points at a value of 3 give the 60 expected in the second text.
  session->_TOURNAMENT_INFO->pointValue = 3;
  table->OnDropBtnClicked(nullptr);
  ASSERT_EQ(dialogs->size(), 2u);
  EXPECT_EQ(std::get<1>((*dialogs)[0])->Message, Localization::Format("table_dropgame_manualdropmsg", {"20"}));
  EXPECT_EQ(std::get<1>((*dialogs)[1])->Message, Localization::Format("desc_drop_move", {"60"}));
  // This header is passed on as a key, unlike the translated header of the ordinary drop dialog.
  EXPECT_EQ(std::get<1>((*dialogs)[1])->Header, "header_drop_move");
}

// ---- the automatic drop ----

TEST_F(TablePlayTest, TheAutomaticDropIsArmedAgreedAndResumedThroughTheServer) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  // Set directly on the session, so that the automatic drop is tried as an active player.
  SessionOf(kTable)->_localPlayerStatus = PlayerStatus::Active;
  // The dialogs must be answered from the first tap on, because the checks read the dialog handles
  // right after it.
  AnswerDialogs();

  // Tap, then Cancel: the toggle stays off and the server hears "off".
  table->OnAutoDropBtnClicked(true);
  ASSERT_TRUE(table->mAutoDropUiDialogBox);
  table->mAutoDropUiDialogBox->OnNo();
  ASSERT_TRUE(server.WaitForText(0, "p026", 1));
  EXPECT_EQ(LastText(server, "p026")["f1"], false);
  EXPECT_FALSE(table->mAutoDropOn);

  // Tap, then Agree: "on", and the resume dialog, whose Okay sends "off".
  table->mAutoDropUiDialogBox = nullptr;
  table->OnAutoDropBtnClicked(true);
  ASSERT_TRUE(table->mAutoDropUiDialogBox);
  table->mAutoDropUiDialogBox->OnYes();
  // The counts 1, 2 and 3 follow the whole exchange: Cancel, Agree and Okay send one text each.
  ASSERT_TRUE(server.WaitForText(0, "p026", 2));
  EXPECT_EQ(LastText(server, "p026")["f1"], true);
  EXPECT_TRUE(table->mAutoDropOn);
  // The resume dialog comes with the agreement, without another tap.
  ASSERT_TRUE(table->mResumeGameUiDialogBox);
  table->mResumeGameUiDialogBox->OnOkay();
  ASSERT_TRUE(server.WaitForText(0, "p026", 3));
  EXPECT_EQ(LastText(server, "p026")["f1"], false);

  // The server's word sets the toggle; another user's word changes nothing.
  server.Send(0, {FakeGameServer::Frame("p114", R"("f1":101,"f2":true)"),
                  FakeGameServer::Frame("p114", R"("f1":42,"f2":false)")});
  // Set by hand before a frame has run, so the frames just sent still find the toggle on and the
  // change to off can be seen.
  table->mAutoDropOn = true;
  ASSERT_TRUE(Await([&] { return !table->mAutoDropOn; }));
}

// ---- finishing and declaring ----

TEST_F(TablePlayTest, AnotherPlayersFinishLiesFaceDownUntilEverybodyIsAskedToDeclare) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  UiPlayer* opponent = nullptr;
  for (const auto& player : table->mActivePlayers)
    if (player->UserId() == kOpponent) opponent = player.Get();
  ASSERT_NE(opponent, nullptr);
  auto timers = Hear<SigShowTurnTimer, int64_t, PlayerTurnData>();
  // The fields are the finishing player, the card and the time in milliseconds. 29999 ms count as
  // 29 whole seconds, both for the time left and for the total.
  server.Send(0, {FakeGameServer::Frame("p157", R"("f1":101,"f2":80,"f3":29999)")});
  ASSERT_TRUE(Await([&] { return table->mFinishCard && table->mFinishCard->mCardId == 80; }));
  UiCard* card = table->mFinishCard.Get();
  EXPECT_EQ(card->State, CardState::FinishDeck);
  // The back must exist and be active; a card without a back would count as face up.
  EXPECT_TRUE(card->mCardBack && card->mCardBack->activeSelf());  // face down
  EXPECT_TRUE(opponent->IsTurnPlaying());
  ASSERT_FALSE(timers->empty());
  EXPECT_EQ(std::get<1>(timers->back()).userId, kOpponent);
  EXPECT_FLOAT_EQ(std::get<1>(timers->back()).turnTimeLeftInSec, 29.0f);
  EXPECT_FLOAT_EQ(std::get<1>(timers->back()).totalTurnTimeSec, 29.0f);
  // The finish alone doesn't start a declaration. That takes the p102 below, which also turns the
  // card over.
  EXPECT_FALSE(table->mDeclaringCards);

  server.Send(0, {FakeGameServer::Frame("p102", R"("f1":101,"f2":30000)")});
  ASSERT_TRUE(Await([&] { return table->mDeclaringCards; }));
  EXPECT_EQ(table->mLocalPlayer->mPlayerStatus(), PlayerStatus::Active);
  // The same card object is checked before and after, so it was turned over and not replaced.
  EXPECT_FALSE(card->mCardBack && card->mCardBack->activeSelf());
  EXPECT_TRUE(table->mResultScreenManager->IsDeclarationByOtherPlayer());
  // Copied before declaring, as the table's own list may change once the declaration is out.
  const std::vector<CARD_GROUP_PD> reported = table->mCardGroupList;
  table->mResultScreenManager->OnDeclareBtnClicked();
  // The answer to another player's finish is p027. The p028 count of 0 below shows that the
  // finisher's own declaration was not sent as well.
  ASSERT_TRUE(server.WaitForText(0, "p027"));
  EXPECT_EQ(LastText(server, "p027")["f1"].size(), reported.size());
  EXPECT_EQ(server.Count(0, "p028"), 0u);
}

TEST_F(TablePlayTest, AFinishByNobodySeatedLiesFaceDownWithNoTimer) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  // User 555 has no seat at this table, so the card can be placed but there is no player whose
  // timer could start.
  server.Send(0, {FakeGameServer::Frame("p157", R"("f1":555,"f2":81,"f3":30000)")});
  ASSERT_TRUE(Await([&] { return table->mFinishCard && table->mFinishCard->mCardId == 81; }));
  EXPECT_TRUE(table->mFinishCard->mCardBack && table->mFinishCard->mCardBack->activeSelf());
  // The local player is left out, because his own first turn is still running.
  for (const auto& player : table->mActivePlayers)
    if (!player->IsLocalPlayer()) {
      EXPECT_FALSE(player->IsTurnPlaying());
    }
  EXPECT_FALSE(table->mDeclaringCards);
}

// ---- a local drop ----

TEST_F(TablePlayTest, ALocalDropClosesTheHandAtThreePlayersAndEmptiesItAtOnceAtTwo) {
  FakeGameServer serverA, serverB;
  FakePointsGame gameA, gameB;
  // Adds a third player at the second table, which is what makes its drop take the other path.
  gameB.moreOpponents = {102};
  UiTable* two = OpenGame(gameA, serverA, kTable);
  ASSERT_NE(two, nullptr);
  // Each table has its own server and its own id, so the two sessions stay apart.
  UiTable* other = OpenGame(gameB, serverB, kTable + 1);
  ASSERT_NE(other, nullptr);
  // The waiting screen and the countdown stand by, inactive.
  for (UiTable* t : {two, other}) {
    engine::GameObject* waiting = engine::GameObject::Create("waitingscreen");
    t->mUiWaitingScreen = waiting->AddComponent<UiWaitingScreen>();
    engine::GameObject* countdown = engine::GameObject::Create("gamecountdown");
    t->mUiGameCountdown = countdown->AddComponent<UiGameCountdown>();
    waiting->SetActive(false);
    countdown->SetActive(false);
  }

  SM_PLAYER_DROPPED dropped;
  dropped.userId = kLocal;
  dropped.tableID = kTable;
  // With two players there is no closing to wait for: the hand is empty when Dispatch returns.
  Bound<Net::SigPlayerDropped>()->Dispatch(dropped);
  EXPECT_TRUE(two->mHandCards.empty());
  EXPECT_TRUE(two->mGroupElements.empty());

  // Three players at the other table: the drop there plays the closing, which survives the first
  // table's destruction.
  ASSERT_EQ(other->mActivePlayers.size(), 3u);
  auto notices = Hear<SigSendNotification, VantrelGames::Notification, int64_t>();
  // The same record is used again with the other table's id, which alone decides which table acts.
  dropped.tableID = kTable + 1;
  Bound<Net::SigPlayerDropped>()->Dispatch(dropped);
  // The hand is still whole at this point because the closing has just begun; the cards go when it
  // ends.
  EXPECT_EQ(other->mHandCards.size(), 13u);
  ASSERT_FALSE(notices->empty());
  // The message is compared as a key, which is how the notice is sent.
  EXPECT_EQ(std::get<0>(notices->back()).Message, "msg_fordroppedplayer");
  // Destroys the first table in the middle of the second one's closing, to show that the closing
  // doesn't hang on an object of another table.
  engine::Engine::Current().Destroy(two->gameObject());
  // The hand is whole at 0.35 s and empty at 0.45 s, so the closing ends between the two.
  RunFor(0.35, 0.05);
  EXPECT_EQ(other->mHandCards.size(), 13u);
  RunFor(0.1, 0.05);
  EXPECT_TRUE(other->mHandCards.empty());
  EXPECT_TRUE(other->mGroupElements.empty());
}

TEST_F(TablePlayTest, TheLocalStatusDropsOnlyWhenTheServerSaysSoForAGoodReason) {
  struct Case {
    const char* name;
    bool dropped;
    bool badDeclare;
    bool dropOnTurn;
    bool handKept;
    size_t resumeDialogs;
  };
  // The hand is emptied for a plain drop. After a bad declaration it stays, and a drop chosen for
  // the turn keeps it too but brings the dialog to resume the game.
  const Case cases[] = {
      {"dropped", true, false, false, false, 0},
      {"dropped on a bad declaration", true, true, false, true, 0},
      {"a drop chosen for the turn", false, false, true, true, 1},
      {"nothing", false, false, false, true, 0},
  };
  // Counted up for each case, so every table gets a new id and no state of an earlier one is met.
  int64_t id = kTable + 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameServer server;
    FakePointsGame game;
    UiTable* table = OpenGame(game, server, ++id);
    ASSERT_NE(table, nullptr);
    // The waiting screen and the countdown are put in place as bare, inactive objects, so the drop
    // finds them without their templates being loaded.
    table->mUiWaitingScreen = engine::GameObject::Create("waitingscreen")->AddComponent<UiWaitingScreen>();
    table->mUiGameCountdown = engine::GameObject::Create("gamecountdown")->AddComponent<UiGameCountdown>();
    table->mUiWaitingScreen->gameObject()->SetActive(false);
    table->mUiGameCountdown->gameObject()->SetActive(false);
    SessionOf(id)->_localPlayerStatus = PlayerStatus::Active;
    auto dialogs = Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                        std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                        engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
    SM_UPDATE_PLAYER_STATUS status;
    status.tableID = id;
    status.userId = kLocal;
    status.dropped = c.dropped;
    status.isDroppedOnBadDeclare = c.badDeclare;
    status.dropOnTurnSelected = c.dropOnTurn;
    Bound<Net::SigUpdatePlayerStatus>()->Dispatch(status);
    // The game has two players, so a drop that counts empties the hand within Dispatch and no time
    // needs to pass.
    EXPECT_EQ(table->mHandCards.size(), c.handKept ? 13u : 0u);
    EXPECT_EQ(dialogs->size(), c.resumeDialogs);
    // The table is closed while its server still exists, because the server ends with this pass of
    // the loop.
    table->Hide();
    Step();
  }
}

// ---- hostile cards ----

TEST_F(TablePlayTest, CardsTheTableDoesNotHaveNeverReachTheHandAndAskForTheFullStateOnce) {
  struct Case {
    const char* name;
    std::string frame;
    size_t handAfter;  // 13 dealt before the frame
  };
  // A deal is refused as a whole when it is too short, repeats a card or names a display face. A
  // drawn card is refused when its id is outside the decks or already in the hand. In each case
  // the 13 dealt cards stay.
  const Case cases[] = {
      {"a deal of twelve", FakeGameServer::Frame("p137", R"("f1":[0,1,2,3,4,5,6,7,8,9,10,11])"), 13},
      {"a deal with a twin", FakeGameServer::Frame("p137", R"("f1":[70,70,2,3,4,5,6,7,8,9,10,11,12])"), 13},
      {"a deal of a display face", FakeGameServer::Frame("p137", R"("f1":[2704,1,2,3,4,5,6,7,8,9,10,11,12])"), 13},
      {"a drawn card out of range", FakeGameServer::Frame("p101", R"("f1":999)"), 13},
      {"a drawn card already held", FakeGameServer::Frame("p101", R"("f1":3)"), 13},
      {"a negative drawn card", FakeGameServer::Frame("p101", R"("f1":-4)"), 13},
  };
  int64_t id = kTable + 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameServer server;
    FakePointsGame game;
    UiTable* table = OpenGame(game, server, ++id);
    ASSERT_NE(table, nullptr);
    // The first turn's end comes last: once it is seen, every frame before it has been handled.
    server.Send(0, {c.frame, c.frame, FakeGameServer::Frame("p156", R"("f1":106,"f2":true)"),
                    FakeGameServer::Frame("p111", R"("f1":42,"f2":4000,"f3":true)"), FakeGameServer::Frame("p136")});
    ASSERT_TRUE(Await([&] { return !table->mIsFirstTurn; }));
    // This flag holds back further requests after the first bad card.
    EXPECT_TRUE(table->mRequestedFullGameState);
    ASSERT_TRUE(server.WaitForText(0, "p209"));
    // Leaves time for a second request to reach the server, so the count of 1 is not just a matter
    // of reading it too soon.
    RunFor(0.2);
    EXPECT_EQ(server.Count(0, "p209"), 1u);
    EXPECT_EQ(table->mHandCards.size(), c.handAfter);
    std::vector<int32_t> ids;
    for (const auto& card : table->mHandCards) {
      ASSERT_TRUE(card);
      ids.push_back(card->mCardId);
    }
    // Sorting puts equal ids side by side, and adjacent_find then returns the end when no card is
    // in the hand twice.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    table->Hide();
    Step();
  }
}

// ---- decisions ----

TEST_F(TablePlayTest, ReportsForNobodySeatedAndAnEarlyReshuffleChangeNoCards) {
  FakeGameServer server;
  FakePointsGame game;
  UiTable* table = OpenGame(game, server);
  ASSERT_NE(table, nullptr);
  // Remembered because it may already differ from zero; the test is about the change.
  const int32_t draws = table->turnCount;
  server.Send(0, {FakeGameServer::Frame("p113", R"("f1":555)"), FakeGameServer::Frame("p112", R"("f1":555)")});
  // The reports should have no effect, so there is no state to wait for and a fixed time is given
  // instead.
  RunFor(0.5);
  EXPECT_EQ(table->turnCount, draws);
  EXPECT_FALSE(table->mFinishDeck->mCardHighlightClose && table->mFinishDeck->mCardHighlightClose->activeSelf());

  // Before any wild joker is known a reshuffle shows its notice alone.
  table->mJokerCardId = -1;
  table->mCloseDeckWildJokerCard = nullptr;
  auto notices = Hear<SigSendNotification, VantrelGames::Notification, int64_t>();
  Bound<Net::SigSMOpenDeckShuffledIntoClosedDeck>()->Dispatch(kTable);
  ASSERT_EQ(notices->size(), 1u);
  EXPECT_EQ(std::get<0>(notices->front()).Message,
            Localization::Get("cards_shuffled_from_open_to_close_deck_message"));
  // The notice must not bring a joker card with it, since an id of -1 names no card.
  EXPECT_FALSE(table->mCloseDeckWildJokerCard);

  // A face-up card of -1 empties the open deck and keeps the joker marks.
  table->SetJockerCard(game.joker);
  server.Send(0, {FakeGameServer::Frame("p156", R"("f1":-1,"f2":false)")});
  ASSERT_TRUE(Await([&] { return table->mOpenDeck->mUiOpenDeckCards().empty(); }));
  // The same card of the second deck has an id 53 higher. Its mark must still be there after the
  // open deck was emptied.
  EXPECT_TRUE(table->TableCard(game.joker + 53)->mIsJocker);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
