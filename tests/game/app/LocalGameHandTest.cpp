// A seeded hand at the local game server, played in-process with the mouse only: a click on the
// closed deck draws, a drag to the open deck discards, a drag onto another group regroups, a drag
// to the finish slot finishes; then the show goes to the server, which judges it, and the result
// and the next deal come. A picture of the table mid-hand shows the hand and both decks. A refresh
// is answered by the server with the table as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "app/LocalPointsGame.h"
#include "app/LoopbackWebSocketServer.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/localisation/Localization.h"
#include "framework/time/TimerService.h"
#include "game/cards/UiCard.h"
#include "game/popups/UILoadingHUD.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/overlays/ResultScreenManager.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "game/table/overlays/UiWaitingScreen.h"
#include "tests/game/table/TableScreenFixture.h"
#include "tests/game/table/TableSnapshot.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using engine::Input;

constexpr int64_t kTable = 77000001;
constexpr const char* kToken = "hand-test-token-81d2";

class LocalGameHandTest : public TableScreenFixture {
protected:
  ~LocalGameHandTest() override {
    server.reset();
    Input::Reset();
    VantrelGames::Locale::Localization::ResetState();
  }
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    Input::Reset();
    TableScreenFixture::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("TimerService")->AddComponent<VantrelGames::Timer::TimerService>();
    // Dialogs arrive at once, as bare boxes (their own template is not part of the table's content).
    Bound<SigLoadDialogBox>()->AddListener(SigLoadDialogBox::Listener::Bind(
        receiver, [this](int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                         std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                         engine::Delegate<void(engine::Handle<UiRummyDialogBox>)> shown) {
          auto* box = engine::GameObject::Create("Dialog")->AddComponent<UiRummyDialogBox>();
          dialog = box;
          shown(engine::Handle<UiRummyDialogBox>(box));
        }));
    app::LocalGameOptions options;
    options.token = kToken;
    options.seed = 3;
    options.countdown = std::chrono::milliseconds(0);
    options.resultPause = std::chrono::milliseconds(0);
    options.turnTime = std::chrono::minutes(10);
    game = std::make_unique<app::LocalPointsGame>(options, [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      serverLog.push_back(line);
    });
    server = std::make_unique<app::LoopbackWebSocketServer>(*game);
    std::string why;
    ASSERT_TRUE(server->Start(0, why)) << why;
  }

  // Opens the local game's table and waits until the dealt hand takes input in the first turn.
  UiTable* OpenDealtTable() {
    Host("Init", R"({"playerId":42,"userName":"You","authToken":")" + std::string(kToken) + R"(","maxTableLimit":1})");
    Host("GameStart", R"({"tableInstanceId":77000001,"tableConfigId":1,"serverURL":"ws://127.0.0.1:)" +
                          std::to_string(server->Port()) +
                          R"(/","gameIP":"","numPlayers":2,"gameVariant":0,"isCashGame":false,"isTournament":false})");
    UiTable* table = nullptr;
    const bool dealt = Await([&] {
      table = TableOf(kTable);
      // Every card dealt out: the deal's flights end after the first turn has begun, and a card takes
      // drags only from then on.
      return table && table->mHandCards.size() == 13 && !table->mIsAnimatingCards && table->mCurrentPlayer &&
             table->mCurrentPlayer->IsLocalPlayer() &&
             std::all_of(table->mHandCards.begin(), table->mHandCards.end(), [](const auto& c) { return c && c->enabled(); });
    });
    return dealt ? table : nullptr;
  }
  bool ServerLogged(const std::string& part) {
    std::lock_guard lock(logMutex);
    return std::any_of(serverLog.begin(), serverLog.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  engine::Vector2 ScreenOf(const engine::Component* c) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::Transform::Of(c->gameObject())->position();
    return {p.x, p.y};
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    Input::SetMousePosition(from);
    Step();
    Input::PressMouseButton(0);
    Step();
    for (int i = 1; i <= 6; ++i) {
      Input::SetMousePosition({from.x + (to.x - from.x) * float(i) / 6, from.y + (to.y - from.y) * float(i) / 6});
      Step();
    }
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  void Click(engine::Vector2 at) { Drag(at, at); }
  // The drawn pixels of a row through both decks, from left of the closed deck's wild card to right
  // of the open deck.
  std::vector<engine::Color> DeckRow(UiTable& table) {
    const engine::Vector2 closed = ScreenOf(table.mClosedDeck.Get()), open = ScreenOf(table.mOpenDeck.Get());
    engine::UiRenderer renderer;
    renderer.Render();
    std::vector<engine::Color> row;
    for (int x = int(closed.x) - 120; x <= int(open.x) + 60; x += 3) row.push_back(renderer.PixelAt(x, int(closed.y) - 20));
    return row;
  }
  std::vector<int32_t> HandIds(UiTable& table) {
    std::vector<int32_t> ids;
    for (const auto& card : table.mHandCards) ids.push_back(card->mCardId);
    return ids;
  }

  std::unique_ptr<app::LocalPointsGame> game;
  std::unique_ptr<app::LoopbackWebSocketServer> server;
  std::mutex logMutex;
  std::vector<std::string> serverLog;
  engine::Handle<UiRummyDialogBox> dialog;
};

TEST_F(LocalGameHandTest, ASeededHandIsPlayedWithTheMouseThroughToTheResult) {
  UiTable* table = OpenDealtTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(ServerLogged("player 42 joined table 77000001"));
  // The join's balance update has taken the table's loading overlay away.
  const auto* hud = table->gameObject()->GetComponentInChildren<UILoadingHUD>(true);
  EXPECT_TRUE(hud == nullptr || !hud->gameObject()->activeInHierarchy()) << "the loading overlay over the table";
  std::mt19937_64 random(3 + 1001);
  const app::LocalDeal deal = app::DealTwoDecks(random);
  std::vector<int32_t> hand = HandIds(*table), dealt = deal.local;
  std::sort(hand.begin(), hand.end());
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(hand, dealt);

  // Draw: a click on the closed deck.
  Click(ScreenOf(table->mClosedDeck.Get()));
  ASSERT_TRUE(Await([&] { return table->mHandCards.size() == 14 && !table->mIsAnimatingCards; }));
  RunFor(0.5);
  EXPECT_TRUE(ServerLogged("the player draws card " + std::to_string(deal.closed.back()) + " from the closed deck"));

  // The table mid-hand: every hand card and both decks are drawn, not the felt.
  {
    engine::UiRenderer renderer;
    renderer.Render();
    if (const char* keep = std::getenv("LOCAL_GAME_SCREENSHOT")) renderer.SavePng(keep);
    ASSERT_EQ(renderer.width(), 1280);
    const engine::Color felt{0.05f, 0.36f, 0.2f, 1};
    const auto distance = [](engine::Color a, engine::Color b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (const auto& card : table->mHandCards) {
      const engine::Vector3 at = card->GetCardRect()->position();
      EXPECT_GT(distance(renderer.PixelAt(int(at.x), int(at.y) - 30), felt), 0.3f) << card->mCardId;
    }
    ASSERT_TRUE(table->mUiOpenDeckCard);
    const engine::Vector3 open = table->mUiOpenDeckCard->GetCardRect()->position();
    EXPECT_GT(distance(renderer.PixelAt(int(open.x), int(open.y) - 30), felt), 0.3f) << "the open deck's card";
    const engine::Vector2 closed = ScreenOf(table->mClosedDeck.Get());
    EXPECT_LT(distance(renderer.PixelAt(int(closed.x), int(closed.y)), engine::Color{0.8f, 0.22f, 0.2f, 1}), 0.1f)
        << "the back of the closed deck";
  }

  // Discard: the first group's first card dragged onto the open deck.
  UiCard* thrown = table->mGroupElements.front()->GetCards().front();
  const int32_t thrownId = thrown->mCardId;
  Drag(ScreenOf(thrown->GetHandCardRect()), ScreenOf(table->mOpenDeck.Get()));
  ASSERT_TRUE(Await([&] { return ServerLogged("the player discards card " + std::to_string(thrownId)); }));
  ASSERT_TRUE(Await([&] {
    return table->mHandCards.size() == 13 && table->mCurrentPlayer && table->mCurrentPlayer->IsLocalPlayer() &&
           !table->mIsAnimatingCards;
  }));
  RunFor(0.5);

  // Group: the last group's first card dragged onto the first group's first card.
  const size_t groupsBefore = table->mGroupElements.size();
  UiCard* moved = table->mGroupElements.back()->GetCards().front();
  UiCard* onto = table->mGroupElements.front()->GetCards().front();
  const int32_t movedId = moved->mCardId;
  Drag(ScreenOf(moved->GetHandCardRect()), ScreenOf(onto->GetHandCardRect()));
  RunFor(0.5);
  const auto firstGroup = table->mGroupElements.front()->GetCards();
  EXPECT_NE(std::find_if(firstGroup.begin(), firstGroup.end(), [&](UiCard* c) { return c->mCardId == movedId; }),
            firstGroup.end());
  EXPECT_LE(table->mGroupElements.size(), groupsBefore);

  // Draw again and finish: a drag to the finish slot, then the dialog's yes.
  Click(ScreenOf(table->mClosedDeck.Get()));
  ASSERT_TRUE(Await([&] { return table->mHandCards.size() == 14 && !table->mIsAnimatingCards; }));
  RunFor(0.5);
  UiCard* finisher = table->mGroupElements.back()->GetCards().back();
  const int32_t finisherId = finisher->mCardId;
  Drag(ScreenOf(finisher->GetHandCardRect()), ScreenOf(table->mFinishDeck.Get()));
  ASSERT_TRUE(Await([&] { return dialog && dialog->OnYes; }));
  dialog->OnYes();
  ASSERT_TRUE(Await([&] { return ServerLogged("the player finishes with card " + std::to_string(finisherId)); }));
  ASSERT_TRUE(Await([&] { return table->mDeclaringCards && !table->mResultScreenManager->DeclareNoticeId().empty(); }));

  // The show goes to the server, which judges it (a dealt hand is rarely a show): the result and
  // the next deal follow.
  table->mResultScreenManager->OnDeclareBtnClicked();
  ASSERT_TRUE(Await([&] { return ServerLogged("the player's show is"); }));
  ASSERT_TRUE(Await([&] { return ServerLogged("game 1001 won by player"); }));
  ASSERT_TRUE(Await([&] {
    const auto* s = sockets->_socketValue.Find(kTable);
    return s && s->_gameId == 1002 && table->mHandCards.size() == 13 && !table->mIsAnimatingCards;
  }));
  std::lock_guard lock(logMutex);
  for (const std::string& line : serverLog) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(LocalGameHandTest, ARefreshIsAnsweredWithTheTableAsItStands) {
  UiTable* table = OpenDealtTable();
  ASSERT_NE(table, nullptr);
  // The first refresh in the turn to draw, the second with the drawn card in the hand.
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "with a drawn card" : "before the draw");
    if (drawn) {
      Click(ScreenOf(table->mClosedDeck.Get()));
      ASSERT_TRUE(Await([&] { return table->mHandCards.size() == 14 && !table->mIsAnimatingCards; }));
    }
    // The arrangement reaches the server before the request, on the same connection.
    RunFor(0.7);
    TableSnapshot before = SnapshotOf(*table);
    const std::vector<engine::Color> decksBefore = DeckRow(*table);

    const auto answered = [&] {
      std::lock_guard lock(logMutex);
      return size_t(std::count_if(serverLog.begin(), serverLog.end(), [](const std::string& l) {
        return l.find("the full game state goes to the player") != std::string::npos;
      }));
    };
    const size_t answers = answered();
    Click(ScreenOf(table->mUiRefreshTable->mRefreshBtn.Get()));
    const auto* session = sockets->_socketValue.Find(kTable);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(Await([&] { return session->_isLoadingActive; })) << "the request is out";
    const double asked = engine::Time::time();
    // While the server thread answers, the clock barely moves, so a loaded machine does not reach
    // the time-out.
    ASSERT_TRUE(Await([&] { return answered() == answers + 1; }, 0.001));
    ASSERT_TRUE(Await([&] { return !session->_isLoadingActive; }));
    // The answer ended the refresh (a time-out leaves no completed status), before the time-out.
    EXPECT_EQ(table->mUiRefreshTable->mRefreshStatus, RefreshStatus::Completed);
    EXPECT_LT(engine::Time::time() - asked, UiRefreshTable::kTimeout);
    RunFor(1.0);
    // The rebuilt table is the one the player had; the seat's seconds follow the server's clock.
    TableSnapshot after = SnapshotOf(*table);
    // On screen too: the closed deck with the wild card beside it and the open deck's card.
    const std::vector<engine::Color> decksAfter = DeckRow(*table);
    ASSERT_EQ(decksAfter.size(), decksBefore.size());
    for (size_t i = 0; i < decksAfter.size(); ++i) {
      const engine::Color a = decksBefore[i], b = decksAfter[i];
      ASSERT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.05f)
          << "pixel " << i << " of the decks' row";
    }
    before.seconds.clear();
    after.seconds.clear();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(table->mUiRefreshTable->mRefreshBtn->IsInteractive());
    // The details that end the refresh say the game runs: nobody is waited for.
    EXPECT_FALSE(table->mUiWaitingScreen && table->mUiWaitingScreen->gameObject()->activeSelf());
  }
  // The cards take input again: the drawn card is discarded with a drag.
  UiCard* thrown = table->mGroupElements.back()->GetCards().back();
  const int32_t thrownId = thrown->mCardId;
  Drag(ScreenOf(thrown->GetHandCardRect()), ScreenOf(table->mOpenDeck.Get()));
  EXPECT_TRUE(Await([&] { return ServerLogged("the player discards card " + std::to_string(thrownId)); }));
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
