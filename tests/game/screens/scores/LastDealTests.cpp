// The last-deal panels from their shipped templates, filled with the fake game server's answer
// ("p126") to the request for the previous deal ("p078"): the header per variant and tournament,
// the joker, the rows in the result screens' order with the values every row receives, names shown
// as typed, and the ways the panel goes (back button with its analytics event, the table's hide
// request, quitting the table).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Transform.h"
#include "game/cards/CardModel.h"
#include "game/core/AnalyticEvent.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/screens/scores/UiLastDealBase.h"
#include "game/table/cardviews/UiCardNonInteractive.h"
#include "tests/game/screens/scores/ScoreScreensFixture.h"

namespace PelorinGames::Rummy::scorestest {
namespace {

// Table and game id are both larger than 32 bits can hold (4294967295 at most), so an id shortened
// on its way would fail the comparisons below.
constexpr int64_t kTable = 9330000000201;
constexpr int64_t kGameId = 77000000012;
constexpr int32_t kJoker = Id(CardShape::Spades, CardSequence::Nine);

// {"f1":user id,"f7":name,"f8":dropped,"f10":declared}.
std::string Hand(int64_t userId, const std::string& name, bool dropped) {
  // The name goes into the JSON text as it is, so it must not contain quotes or backslashes; tags
  // such as <i> are fine.
  return R"({"f1":)" + std::to_string(userId) + R"(,"f2":[],"f3":12,"f7":")" + name + R"(","f8":)" +
         (dropped ? "true" : "false") + R"(,"f10":true})";
}

// Runs a call inside the next frame, where the game's own signals are dispatched (a screen hidden
// there goes at the end of the frame).
class InFrame : public engine::Component {
public:
  // Holds one pending call. It is run in the next update and then forgotten, so a later frame does
  // not repeat it.
  std::function<void()> call;
  void OnUpdate() override {
    if (!call) return;
    // The call is moved out and the field cleared before it runs. A moved-from std::function has
    // no defined content, hence the explicit null, and clearing first lets the call itself store a
    // new one without losing it.
    const std::function<void()> now = std::move(call);
    call = nullptr;
    now();
  }
};

// What the panel handed to the initialiser for one row, kept so that a test can check the values
// without reading them from widgets.
struct Row {
  std::string name;
  LastDealRowValues values;
};

// Seats come from the shared score-screen fixture; this class adds the server's answer, the
// session values the header depends on and a record of the rows filled. A test opens the table
// first, since Ask and Table both work on its session or server.
class LastDealTest : public ScoreScreensFixture {
protected:
  void SetUp() override {
    ScoreScreensFixture::SetUp();
    LoadTexts();
    // The initialiser is static, so it serves whatever last-deal panel is filled while the test
    // runs, including one that the game opens by itself.
    UiLastDealBase::SetRowInitialiser(
        [this](VantrelGames::UiItem& row, const SM_PLAYER_FINAL_HAND& hand, const LastDealRowValues& values) {
          row.SetText(hand.userName.value_or(""));
          rows.push_back({hand.userName.value_or(""), values});
          return true;
        });
  }
  // The stored function captures this fixture. It has to be taken out before the object goes, or a
  // panel in a later test would write into a destroyed one.
  ~LastDealTest() override { UiLastDealBase::SetRowInitialiser(nullptr); }

  // Asks the table's server for the last deal and waits for its answer.
  SM_LAST_HAND_HISTORY Ask(const std::vector<std::string>& hands, int64_t winner) {
    std::string list;
    // A comma goes before each hand but the first, and an empty list stays valid JSON.
    for (const std::string& h : hands) list += (list.empty() ? "" : ",") + h;
    server.Answer("p078", {FakeGameServer::Frame("p126", R"("f1":[)" + list + R"(],"f2":)" + std::to_string(winner) +
                                                             R"(,"f3":)" + std::to_string(kGameId) + R"(,"f4":)" +
                                                             std::to_string(kJoker) + R"(,"f5":3)")});
    // Answer and listener are both in place before the request goes out, so the reply cannot be
    // missed.
    auto answers = Hear<Networking::SigLastHandHistroy, SM_LAST_HAND_HISTORY>();
    Bound<Networking::SigClientRequest>()->Dispatch("p126", std::make_shared<CM_REQUEST_LAST_HAND_HISTORY>(), kTable);
    // An ASSERT cannot be used in a function that returns a value. On a timeout the test is marked
    // as failed and an empty record is returned, so the caller does not read the front of an empty
    // list.
    EXPECT_TRUE(Await([&] { return !answers->empty(); }));
    return answers->empty() ? SM_LAST_HAND_HISTORY{} : std::get<0>(answers->front());
  }
  // Writes variant, tournament flag and round straight into the session without any server
  // message. It must run before the panel's Init, whose header is checked against these values.
  void Table(int variant, bool tournament, int32_t round) {
    SM_UPDATE_TABLE detail;
    detail.tableId = kTable;
    detail.gameVariant = variant;
    detail.isTournament = tournament;
    Session(kTable)._TableDetail = detail;
    SM_TOURNAMENT_INFO info;
    info.currentRound = round;
    Session(kTable)._TOURNAMENT_INFO = info;
  }
  // An empty handle counts as hidden, so a panel whose template lacks the part passes the same
  // check as one that hides it. Only the item's own flag is looked at, not its parents'.
  static bool Shown(const engine::Handle<VantrelGames::UiItem>& item) { return item && item->gameObject()->activeSelf(); }
  // The panel's rows: the shown widgets straight under its grid (the row template stays hidden).
  static std::vector<VantrelGames::UiItem*> Rows(const UiLastDealBase* panel) {
    std::vector<VantrelGames::UiItem*> shown;
    const engine::GameObject* grid = panel->_Grid.Get();
    // A panel without a grid gives an empty list, which then fails the count in the test and does
    // not crash it.
    for (size_t i = 0; grid != nullptr && i < grid->ChildCount(); ++i) {
      engine::GameObject* child = grid->GetChild(i);
      if (child->activeSelf())
        if (auto* row = child->GetComponent<VantrelGames::UiItem>()) shown.push_back(row);
    }
    return shown;
  }

  // Grows with every row filled, so a test that compares it has to clear it before the next deal.
  std::vector<Row> rows;
};

TEST_F(LastDealTest, TheHeaderShowsTheDealAndRoundWhereTheVariantHasThem) {
  ASSERT_NE(Open(kTable, server), nullptr);
  // One record serves all the cases: its deal number is 3 and the round comes from the session as
  // 2, so a header that mixed the two up would show.
  const SM_LAST_HAND_HISTORY record = Ask({Hand(tabletest::kLocalPlayer, "Asha", false), Hand(101, "Ravi", false)}, 101);
  ASSERT_EQ(record.tableID, kTable);

  struct Case {
    const char* panel;
    int variant;
    bool tournament;
    bool dealShown;
    bool roundShown;
  };
  // The points panel has a deal and a round only in a tournament. The pool shows the deal in both
  // kinds of game but no round in either, and the deals panel adds the round in a tournament.
  // Variant 4 uses the deals panel as well.
  for (const Case& c : std::vector<Case>{{"lastdealscreenpoints", 0, false, false, false},
                                         {"lastdealscreenpoints", 0, true, true, true},
                                         {"lastdealscreenpool", 1, false, true, false},
                                         {"lastdealscreenpool", 1, true, true, false},
                                         {"lastdealscreendeals", 2, false, true, false},
                                         {"lastdealscreendeals", 2, true, true, true},
                                         {"lastdealscreendeals", 4, true, true, true}}) {
    const std::string name = std::string(c.panel) + (c.tournament ? " tournament" : "");
    Table(c.variant, c.tournament, 2);
    UiLastDealBase* panel = Load<UiLastDealBase>(c.panel);
    ASSERT_NE(panel, nullptr) << name;
    Step();
    panel->Init(record);
    EXPECT_EQ(panel->mGameId->GetText(), std::to_string(kGameId)) << name;
    EXPECT_EQ(Shown(panel->_DealNumText), c.dealShown) << name;
    EXPECT_EQ(Shown(panel->_DealNumSeperator), c.dealShown) << name;
    EXPECT_EQ(Shown(panel->_DealNumLabel), c.dealShown) << name;
    if (c.dealShown) {
      EXPECT_EQ(panel->_DealNumText->GetText(), "3") << name;
    }
    EXPECT_EQ(Shown(panel->_RoundText), c.roundShown) << name;
    EXPECT_EQ(Shown(panel->_RoundSeperator), c.roundShown) << name;
    if (c.roundShown) {
      EXPECT_EQ(panel->_RoundText->GetText(), "2") << name;
    }
    EXPECT_TRUE(panel->mResultsPanel->activeSelf()) << name;
    // The panel has to hang under its own table's transform, so that it belongs to that table's
    // view.
    EXPECT_EQ(panel->gameObject()->GetParent(), Session(kTable)._parentTransform.Get()) << name;
    EXPECT_EQ(panel->mJokerCard->GetSprite(), Bound<CardModel>()->GetCard(kJoker, kTable)->mCardTexture)
        << name << ": the deal's joker";
    // The old panel is destroyed and a frame run before the next case loads its own, so the cases
    // do not pile up panels under one table.
    engine::Engine::Current().Destroy(panel->gameObject());
    Step();
  }
}

TEST_F(LastDealTest, RowsComeInTheResultOrderAndTellWhoWonAutomatically) {
  ASSERT_NE(Open(kTable, server), nullptr);
  Table(0, false, 0);
  const std::string marked = "<i>Meera</i>";
  // The record carries the winner in 32 bits; the hands' ids are 64-bit and compared whole with it.
  const int64_t bigWinner = 2000000001;
  struct Case {
    const char* name;
    std::vector<std::string> hands;
    int64_t winner;
    std::vector<std::string> order;
    bool wonAutomatically;
  };
  // In neither case do the hands arrive in the wanted order. In the second, Ravi and Asha have
  // both dropped and only 102 is left, which makes the win automatic; in the first nobody dropped.
  const std::vector<Case> cases = {
      {"local, winner, then the others",
       {Hand(101, "Ravi", false), Hand(bigWinner, "Kiran", false), Hand(tabletest::kLocalPlayer, "Asha", false)},
       bigWinner,
       {"Asha", "Kiran", "Ravi"},
       false},
      {"every other player dropped",
       {Hand(101, "Ravi", true), Hand(tabletest::kLocalPlayer, "Asha", true), Hand(102, marked, false)},
       102,
       {"Asha", marked, "Ravi"},
       true},
  };
  for (const Case& c : cases) {
    // Cleared before the request, because the wait below takes a filled list as the sign that the
    // new panel has its rows.
    rows.clear();
    Ask(c.hands, c.winner);
    // The game's own last-deal command opens the table's panel and fills it from the answer.
    UiLastDealBase* panel = nullptr;
    ASSERT_TRUE(Await([&] {
      // The argument true also finds a panel that is not active yet. The wait goes on until there
      // is a panel and at least one row, since the panel alone may still be unfilled.
      const auto panels = Session(kTable)._parentTransform->GetComponentsInChildren<UiLastDealBase>(true);
      panel = panels.empty() ? nullptr : panels.front();
      return panel != nullptr && !rows.empty();
    })) << c.name;
    std::vector<std::string> order;
    for (const Row& row : rows) {
      order.push_back(row.name);
      EXPECT_EQ(row.values.winnerId, c.winner) << c.name;
      EXPECT_EQ(row.values.jokerCardId, kJoker) << c.name;
      EXPECT_EQ(row.values.localUserId, tabletest::kLocalPlayer) << c.name;
      EXPECT_EQ(row.values.wonAutomatically, c.wonAutomatically) << c.name;
      EXPECT_FALSE(row.values.bestDeclareEnabled) << c.name;
      EXPECT_EQ(row.values.state, GameStateEnum::NONE) << c.name;
      EXPECT_FALSE(row.values.isCashGame) << c.name;
      EXPECT_EQ(row.values.tableId, kTable) << c.name;
    }
    EXPECT_EQ(order, c.order) << c.name;
    // Counting the visible widgets, and not the recorded calls, also shows that the hidden row
    // template is not taken for a player.
    EXPECT_EQ(Rows(panel).size(), c.hands.size()) << c.name << ": one row per hand";
    engine::Engine::Current().Destroy(panel->gameObject());
    Step();
    server.Answer("p078", {});
  }

  // Without the rows' initialiser a row still names its player, as typed.
  UiLastDealBase::SetRowInitialiser(nullptr);
  const SM_LAST_HAND_HISTORY record = Ask({Hand(102, marked, false)}, 102);
  UiLastDealBase* panel = Load<UiLastDealBase>("lastdealscreenpool");
  ASSERT_NE(panel, nullptr);
  Step();
  panel->Init(record);
  ASSERT_EQ(Rows(panel).size(), 1u);
  // A word joiner, U+2060, stands after each "<". It has no width, so the player sees the name as
  // typed, but "<i>" is no longer read as a tag.
  EXPECT_EQ(Rows(panel).front()->GetText(), "<\u2060i>Meera<\u2060/i>");
}

TEST_F(LastDealTest, ThePanelGoesOnItsBackButtonTheTablesHideRequestOrQuitting) {
  ASSERT_NE(Open(kTable, server), nullptr);
  Table(1, false, 0);
  const SM_LAST_HAND_HISTORY record = Ask({Hand(tabletest::kLocalPlayer, "Asha", false), Hand(101, "Ravi", false)}, 101);
  auto events = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();

  // The panel is returned as a handle because it will be destroyed during the test: the handle
  // then turns false, where a plain pointer would dangle.
  const auto open = [&] {
    UiLastDealBase* panel = Load<UiLastDealBase>("lastdealscreenpool");
    Step();
    if (panel != nullptr) panel->Init(record);
    return engine::Handle<UiLastDealBase>(panel);
  };

  // The back button, clicked through the event system on the shown table.
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  Session(kTable)._isActiveTable = true;
  engine::Handle<UiLastDealBase> panel = open();
  ASSERT_TRUE(panel);
  // The layout is brought up to date first; a position read before that could lie away from where
  // the button ends up, and the click would miss it.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Vector3 back = engine::Transform::Of(panel->_BackBtn->gameObject())->position();
  engine::Input::SetMousePosition({back.x, back.y});
  Step();
  // Press and release are in separate frames, so the event system sees the button go down and come
  // up again, which makes a click.
  engine::Input::PressMouseButton(0);
  Step();
  engine::Input::ReleaseMouseButton(0);
  Step();
  RunFor(0.5);
  // The input state is shared by the whole process, so it is reset to keep the mouse position from
  // reaching later tests.
  engine::Input::Reset();
  EXPECT_FALSE(panel) << "hidden and gone";
  ASSERT_EQ(events->size(), 1u);
  // The event carries the table's id and no extra text, so the last value is an empty optional and
  // not an empty string.
  EXPECT_EQ(events->front(), std::make_tuple(AnalyticEvent::LastDealClose, kTable, std::optional<std::string>()));

  panel = open();
  ASSERT_TRUE(panel);
  InFrame* frame = engine::GameObject::Create("InFrame")->AddComponent<InFrame>();
  // The signal and the id are captured by value because the call runs later, inside the update of
  // the following Step.
  const auto dispatch = [&](auto signal, int64_t tableId) {
    frame->call = [signal, tableId] { signal->Dispatch(tableId); };
    Step();
  };
  // The neighbouring table's id goes first with both signals, to show that the panel compares the
  // id before it closes.
  dispatch(Bound<SigHideUserActionPopup>(), kTable + 1);
  dispatch(Bound<SigOnGameQuit>(), kTable + 1);
  RunFor(0.5);
  EXPECT_TRUE(panel && panel->gameObject()->activeSelf()) << "another table's requests";
  dispatch(Bound<SigHideUserActionPopup>(), kTable);
  RunFor(0.5);
  EXPECT_FALSE(panel);

  panel = open();
  ASSERT_TRUE(panel);
  dispatch(Bound<SigOnGameQuit>(), kTable);
  RunFor(0.5);
  EXPECT_FALSE(panel);
  // Three panels have gone by now, and the count is still the 1 of the first.
  EXPECT_EQ(events->size(), 1u) << "only the back button reports";
}

}  // namespace
}  // namespace PelorinGames::Rummy::scorestest
