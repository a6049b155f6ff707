// The score indicator of a table opened on the fake game server with the indicator in its start
// data, from its shipped template: which groups stop counting, the total line and the check marks
// for the hands of the rules' cases; when the menu shows (state, local status, result screen, new
// deal); the bulb and a tap elsewhere through the event system; and the menu as a player sees it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/core/AnalyticEvent.h"
#include "game/screens/scores/UiScoreMenu.h"
#include "tests/game/screens/scores/ScoreScreensFixture.h"

namespace PelorinGames::Rummy::scorestest {
namespace {

using engine::Input;
using S = CardShape;
using R = CardSequence;

constexpr int64_t kTable = 9330000000001;
// The deal's joker: the Aces are wild (none is in the hands below), and so are the printed jokers.
constexpr int32_t kWildAce = Id(CardShape::Diamonds, CardSequence::Ace);

// The groups of the cases; the points of each as the hand counts them.
const std::vector<int32_t> kPure = {Id(S::Hearts, R::Five), Id(S::Hearts, R::Six), Id(S::Hearts, R::Seven)};  // 18
const std::vector<int32_t> kPure2 = {Id(S::Spades, R::Nine), Id(S::Spades, R::Ten), Id(S::Spades, R::Jack)};  // 29
// The Ace of Clubs is wild in these deals and adds nothing, so the group counts 9 + 10 + 0 = 19
// and is a sequence, but not a pure one.
const std::vector<int32_t> kImpure = {Id(S::Diamonds, R::Nine), Id(S::Diamonds, R::Ten), Id(S::Clubs, R::Ace)};  // 19
const std::vector<int32_t> kEights = {Id(S::Diamonds, R::Eight), Id(S::Clubs, R::Eight), Id(S::Spades, R::Eight)};  // 24
const std::vector<int32_t> kKings = {Id(S::Clubs, R::King), Id(S::Diamonds, R::King), Id(S::Hearts, R::King)};  // 30
const std::vector<int32_t> kQueens = {Id(S::Clubs, R::Queen), Id(S::Diamonds, R::Queen), Id(S::Hearts, R::Queen)};  // 30
const std::vector<int32_t> kSeven = {Id(S::Spades, R::Two), Id(S::Spades, R::Five)};  // 7, no meld
const std::vector<int32_t> kTwentyNine = {Id(S::Spades, R::Queen), Id(S::Clubs, R::Ten), Id(S::Hearts, R::Nine)};  // 29

// Each test starts with the menu loaded and the session saying that the local player is active in
// a running game, the setting in which a grouped hand brings the menu up.
class ScoreMenuTest : public ScoreScreensFixture {
protected:
  void SetUp() override {
    ScoreScreensFixture::SetUp();
    table = OpenWithIndicator(kTable);
    ASSERT_NE(table, nullptr);
    menu = dynamic_cast<UiScoreMenu*>(table->mUiScoreMenu.Get());
    ASSERT_NE(menu, nullptr) << "the shipped template holds the score menu";
    Session(kTable)._GameStateEnum = GameStateEnum::RUNNING;
    Session(kTable)._localPlayerStatus = PlayerStatus::Active;
  }

  int LitMarks() const {
    int lit = 0;
    for (const auto& mark : menu->mScoreCheckSprites)
      if (mark && mark->GetColor() == engine::Color{0, 1, 0, 1}) ++lit;
    return lit;
  }
  std::vector<int32_t> GroupScores() const {
    std::vector<int32_t> scores;
    // An empty handle gives -1, a value that none of the expected lists holds.
    for (const auto& group : table->mGroupElements) scores.push_back(group ? group->pScore() : -1);
    return scores;
  }
  void State(GameStateEnum state) { Bound<SigChangeGameState>()->Dispatch(kTable, state); }
  void Status(PlayerStatus status) {
    // This signal carries only the table id, so the session must hold the new status before it is
    // sent. State needs no such step, as its signal carries the state itself.
    Session(kTable)._localPlayerStatus = status;
    Bound<SigOnLocalPlayerStatusUpdate>()->Dispatch(kTable);
  }
  engine::Vector2 ScreenOf(const engine::Component* c) {
    // Brings the layout up to date first, so the position is not one from before the last change.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::Transform::Of(c->gameObject())->position();
    return {p.x, p.y};
  }
  void Click(engine::Vector2 at) {
    // Moving, pressing and releasing each get a frame of their own, so they are seen as separate
    // steps of one click.
    Input::SetMousePosition(at);
    Step();
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    RunFor(0.3);  // the widgets' click delay
  }

  UiTable* table = nullptr;
  UiScoreMenu* menu = nullptr;
};

// Sets stop counting only beside two sequences, one of them pure. With a single pure sequence, the
// eights, the kings and the loose cards leave 24 + 30 + 7 = 61 and one mark; an impure sequence
// added to that hand takes out both sets as well, leaving 7 and four marks. Without a pure
// sequence the total is 80 whatever the groups hold.
TEST_F(ScoreMenuTest, TheTotalAndTheMarksFollowWhatTheHandAlreadyHolds) {
  struct Case {
    const char* name;
    Groups hand;
    bool shown;
    const char* total;
    int lit;
    std::vector<int32_t> groupScores;  // after the menu told the counted groups to count 0
  };
  const std::vector<Case> cases = {
      {"one group only", {{Id(S::Hearts, R::Five), Id(S::Hearts, R::Six), Id(S::Hearts, R::Seven), Id(S::Clubs, R::Two)}},
       false, "Total Score : 80", 0, {0}},
      {"no pure sequence: nothing counts", {kImpure, kEights}, true, "Total Score : 80", 0, {19, 24}},
      {"pure, impure, two sets and 7 points", {kPure, kImpure, kEights, kKings, kSeven}, true, "Total Score : 7", 4,
       {0, 0, 0, 0, 7}},
      {"one pure sequence alone keeps the sets", {kPure, kEights, kKings, kSeven}, true, "Total Score : 61", 1,
       {0, 24, 30, 7}},
      {"the total stops at 80", {kPure, kKings, kQueens, kTwentyNine}, true, "Total Score : 80", 1, {0, 30, 30, 29}},
      {"two pure sequences count the sets", {kPure, kPure2, kEights, kSeven}, true, "Total Score : 7", 3, {0, 0, 0, 7}},
      {"an impure sequence with the pure one counts", {kPure, kImpure, kSeven}, true, "Total Score : 7", 2, {0, 0, 7}},
  };
  for (const Case& c : cases) {
    Deal(table, kWildAce, c.hand);
    EXPECT_EQ(menu->IsShown(), c.shown) << c.name;
    EXPECT_EQ(menu->mGroupCounts, int32_t(c.hand.size())) << c.name;
    // Read from the groups, not from the panel: in the case that stops at 80 they still hold 30 +
    // 30 + 29 = 89.
    EXPECT_EQ(GroupScores(), c.groupScores) << c.name;
    // The bulb redraws the panel from the counts the last update stored.
    menu->ShowScoreUi();
    EXPECT_EQ(menu->mTotalScoreText->GetText(), c.total) << c.name;
    EXPECT_EQ(LitMarks(), c.lit) << c.name;
    EXPECT_EQ(menu->checkcount, c.lit) << c.name;
  }
}

TEST_F(ScoreMenuTest, TheMenuShowsOnlyWhileTheLocalPlayerArrangesAHandInPlay) {
  // Two groups are needed here, as a hand left in one group keeps the menu hidden.
  Deal(table, kWildAce, {kPure, kEights});
  ASSERT_TRUE(menu->IsShown());

  struct Case {
    PlayerStatus status;
    bool shown;
  };
  // Hiding and showing statuses alternate, so each step has to change the menu and cannot pass on
  // what the step before left. Away still counts as playing.
  for (const Case& c : std::vector<Case>{{PlayerStatus::Dropped, false},
                                         {PlayerStatus::Active, true},
                                         {PlayerStatus::Waiting, false},
                                         {PlayerStatus::Away, true},
                                         {PlayerStatus::WrongShow, false},
                                         {PlayerStatus::Active, true}}) {
    Status(c.status);
    EXPECT_EQ(menu->IsShown(), c.shown) << "status " << int(c.status);
  }

  struct StateCase {
    GameStateEnum state;
    bool shown;
  };
  // These states alternate too, and the last one leaves the menu shown for the result screen check
  // below.
  for (const StateCase& c : std::vector<StateCase>{{GameStateEnum::DEAL_STARTED, false},
                                                   {GameStateEnum::RUNNING, true},
                                                   {GameStateEnum::GAME_OVER, false},
                                                   {GameStateEnum::DECLARATION_PHASE, true}}) {
    State(c.state);
    EXPECT_EQ(menu->IsShown(), c.shown) << "state " << int(c.state);
  }

  // The declaration phase keeps it until the table's result screen loads; another table's does nothing.
  Session(kTable)._GameStateEnum = GameStateEnum::DECLARATION_PHASE;
  Bound<SigLoadResultsScreen>()->Dispatch(Node(), nullptr, {}, kTable + 1);
  EXPECT_TRUE(menu->IsShown());
  Bound<SigLoadResultsScreen>()->Dispatch(Node(), nullptr, {}, kTable);
  EXPECT_TRUE(menu->isResultScreenLoaded);
  EXPECT_FALSE(menu->IsShown());
  // The same state showed the menu earlier in this test; now isResultScreenLoaded holds it back.
  State(GameStateEnum::DECLARATION_PHASE);
  EXPECT_FALSE(menu->IsShown()) << "not again in this deal";

  // The next deal resets it: hidden and empty until its hand is laid out.
  server.Send(0, {FakeGameServer::Frame("p103", R"("f1":7,"f2":1,"f3":101,"f4":48,"f7":30,"f8":true,"f9":1)")});
  // The cleared flag is the sign that the new deal has been handled, which takes some frames after
  // the send.
  ASSERT_TRUE(Await([&] { return !menu->isResultScreenLoaded; }));
  EXPECT_FALSE(menu->IsShown());
  EXPECT_EQ(menu->mGroupCounts, 0);
  EXPECT_EQ(menu->mPureSeqCount, 0);
  Session(kTable)._GameStateEnum = GameStateEnum::RUNNING;
  Deal(table, kWildAce, {kPure, kEights});
  EXPECT_TRUE(menu->IsShown());

  // Another table's status or state leaves it as it is.
  Session(kTable)._localPlayerStatus = PlayerStatus::Dropped;
  // The session already says Dropped, so a menu that acted on this signal would hide. Staying
  // shown proves that the table id is compared.
  Bound<SigOnLocalPlayerStatusUpdate>()->Dispatch(kTable + 1);
  Bound<SigChangeGameState>()->Dispatch(kTable + 1, GameStateEnum::GAME_OVER);
  EXPECT_TRUE(menu->IsShown());
}

TEST_F(ScoreMenuTest, TheBulbOpensThePanelAndATapElsewhereClosesIt) {
  // Clicks reach the widgets through this component, so it must exist before the first one.
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  Session(kTable)._isActiveTable = true;
  auto events = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
  Deal(table, kWildAce, {kPure, kImpure, kSeven});
  ASSERT_TRUE(menu->IsShown());
  ASSERT_FALSE(menu->IsMenuPanelShown());

  const engine::Vector2 bulb = ScreenOf(menu->mBulbBttn.Get());
  Click(bulb);
  EXPECT_TRUE(menu->IsMenuPanelShown());
  ASSERT_EQ(events->size(), 1u);
  EXPECT_EQ(events->front(), std::make_tuple(AnalyticEvent::ScoreIndicatorClicked, kTable, std::optional<std::string>()));
  EXPECT_EQ(menu->mTotalScoreText->GetText(), "Total Score : 7");

  Click(ScreenOf(menu->mMenuPanel.Get()));
  EXPECT_TRUE(menu->IsMenuPanelShown()) << "a tap on the panel keeps it";
  Click({640, 600});
  EXPECT_FALSE(menu->IsMenuPanelShown()) << "a tap elsewhere closes it";

  Click(bulb);
  EXPECT_TRUE(menu->IsMenuPanelShown());
  // The bulb lies outside the panel, so this tap could also pass for one elsewhere. The panel must
  // end up closed, not be closed by one handler and opened again by the other.
  Click(bulb);
  EXPECT_FALSE(menu->IsMenuPanelShown()) << "the bulb closes what it opened";
  // One event for each of the three taps on the bulb, closing included; the taps on the panel and
  // elsewhere send none.
  EXPECT_EQ(events->size(), 3u);
  // The input state is static, so it is put back for the tests that follow in the same program.
  Input::Reset();
}

TEST_F(ScoreMenuTest, TheOpenMenuIsDrawnBesideTheHand) {
  LoadTexts();
  Session(kTable)._isActiveTable = true;
  Deal(table, kWildAce, {kPure, kImpure, kEights, kKings, kSeven});
  // The panel is opened directly and not by the bulb, so ShowScoreUi has to be called to fill it.
  menu->mMenuPanel->gameObject()->SetActive(true);
  menu->ShowScoreUi();
  Step();
  engine::Canvas::ForceUpdateCanvases();

  engine::UiRenderer renderer;
  renderer.Render();
  // Set the variable to a file path to keep the picture; without it nothing is written.
  if (const char* keep = std::getenv("SCORE_MENU_SCREENSHOT")) renderer.SavePng(keep);
  // The offsets below are pixels on the fixture's 1280 by 720 screen and would miss their targets
  // at another size.
  ASSERT_EQ(renderer.width(), 1280);
  const auto at = [&](const engine::Component* c, float dx = 0, float dy = 0) {
    const engine::Vector2 p = ScreenOf(c);
    return renderer.PixelAt(int(p.x + dx), int(p.y + dy));
  };
  // Adds up the differences of the three colour channels and leaves alpha out. Against the amber
  // 1, 0.78, 0.2 a pixel of 0.95, 0.8, 0.22 differs by 0.05 + 0.02 + 0.02 = 0.09 and passes.
  const auto near = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
  };
  EXPECT_TRUE(near(at(menu->mBulbBttn.Get(), -26, -26), engine::Color{1, 0.78f, 0.2f, 1})) << "the amber bulb";
  // The hand dealt above is the one that lights four marks, so each mark is expected to be green.
  for (size_t i = 0; i < menu->mScoreCheckSprites.size(); ++i)
    EXPECT_TRUE(near(at(menu->mScoreCheckSprites[i].Get(), -11, -11), engine::Color{0, 1, 0, 1})) << "mark " << i;
  EXPECT_TRUE(near(at(menu->mMenuPanel.Get(), -120, -100), engine::Color{0.07f, 0.09f, 0.12f, 1})) << "the panel";
}

}  // namespace
}  // namespace PelorinGames::Rummy::scorestest
