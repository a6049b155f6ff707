// The multi-table bar of the cash app: a tab per open table, the add-table button with its limits
// and glow, the countdown of the local turn at a background table, and tab clicks switching tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/screens/widgets/UIAddGameItem.h"
#include "game/screens/widgets/UIShiny.h"
#include "game/screens/widgets/UiAddGame.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayerDot.h"
#include "framework/services/ProductSettings.h"
#include "game/core/GameUtilities.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using engine::Input;
using testsupport::FakeGameServer;

// The first table's id; OpenTables numbers the others up from it, so with three tables the last is
// kFirst + 2. The value does not fit in 32 bits, so an id cut short on its way to a tab would not
// match here.
constexpr int64_t kFirst = 9600000000001;

// Sets the product's app type in the content copy, before anything reads the settings.
void SetAppType(const std::filesystem::path& content, const std::string& type) {
  // Only the _AppType key is replaced; the other settings are written back as they were read. A
  // missing or malformed file makes parse throw, so the test fails before any table opens.
  const auto file = content / "settings" / "ProductSettings.json";
  std::ifstream in(file);
  nlohmann::json settings = nlohmann::json::parse(in);
  // The reader is closed before the same path is opened for writing, which truncates it. The
  // temporary writer below is flushed and closed at the end of its statement, so the new type is
  // on disk when the function returns.
  in.close();
  settings["_AppType"] = type;
  std::ofstream(file) << settings.dump(1);
}

// Drives the bar through the signals the app itself uses. A test calls InitWith for the host's
// limits, then MakeBar, then OpenTables, because the tabs are looked up on the bar that MakeBar
// stored in node. After that it dispatches server records or clicks and reads the tabs' fields.
class AddGameBarTest : public TableScreenFixture {
protected:
  // Done in the constructor because the base part, and so ContentDir, exists by then, while SetUp
  // has not yet run.
  AddGameBarTest() { SetAppType(ContentDir(), "Cash"); }
  void SetUp() override {
    // A fixed resolution keeps the click positions and the sampled pixels the same on every
    // machine.
    engine::Screen::SetResolution(1280, 720);
    Input::Reset();
    RegisterAddGameComponents();
    TableScreenFixture::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    VantrelGames::Locale::Localization::Init({});
  }
  // Input is static state shared by the tests of the process, so a button left pressed or a moved
  // pointer must not reach the next test. SetUp resets it as well, in case an earlier test left it
  // changed.
  ~AddGameBarTest() override { Input::Reset(); }

  // The id sent here is the one LocalTurnTimer and the drop and turn records use for the local
  // player; with another id the bar would take those records for an opponent's.
  void InitWith(int limit, bool multi = true) {
    Host("Init", R"({"playerId":)" + std::to_string(kLocalPlayer) + R"(,"userName":"Asha","isMultiTableEnabled":)" +
                     (multi ? "true" : "false") + R"(,"maxTableLimit":)" + std::to_string(limit) + "}");
  }
  // The bar as start-up makes it; null when it went (the free app).
  engine::GameObject* MakeBar() {
    // Kept apart from the pointer, because a null node is also an answer and must end the wait.
    bool answered = false;
    engine::GameObject* made = nullptr;
    Bound<VantrelGames::SigLoadAssetFromBundle>()->Dispatch(
        UiAddGame::kAssetId, engine::Handle<engine::GameObject>(), true, 1,
        engine::Delegate<void(engine::GameObject*)>::Bind(receiver, [&](engine::GameObject* node) {
          answered = true;
          made = node;
        }));
    // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(Await([&] { return answered; }));
    // Stored in the handle before the frame runs, so a bar that destroys itself in that frame
    // reads as null afterwards and not as a dangling pointer.
    node = made;
    Step();
    return node.Get();
  }
  UiAddGame* Bar() const { return node ? node->GetComponent<UiAddGame>() : nullptr; }
  UIAddGameItem* TabOf(int64_t tableId) const {
    // Needs a bar from MakeBar. A tab without a table carries the id -1, so a table that has quit
    // is no longer found here, even when its tab stays on the bar.
    for (const auto& tab : Bar()->mUIAddGameItems)
      if (tab && tab->mTableid == tableId) return tab.Get();
    return nullptr;
  }
  // Opens `count` tables, the first in front, each on its own server.
  void OpenTables(int count) {
    for (int i = 0; i < count; ++i) {
      // Each server is allocated on its own because Open takes it by reference: the vector may
      // move its elements as it grows, but the servers stay where they are. The ids restart at
      // kFirst on each call, so a test calls this once.
      servers.push_back(std::make_unique<FakeGameServer>());
      ASSERT_NE(Open(kFirst + i, *servers.back(), 0, i > 0), nullptr) << i;
    }
  }
  void SetState(int64_t tableId, GameStateEnum state) {
    // The model is written before the signal goes out, so a listener that reads the state back
    // from the socket model sees the same value the signal carries.
    sockets->_socketValue.Find(tableId)->_GameStateEnum = state;
    Bound<SigChangeGameState>()->Dispatch(tableId, state);
  }
  void LocalTurnTimer(int64_t tableId, float total, float left, TurnTimer timer = TurnTimer::Turn) {
    PlayerTurnData data;
    data.userId = kLocalPlayer;
    data.IsLocalPlayer = true;
    data.turnTimer = timer;
    data.totalTurnTimeSec = total;
    data.turnTimeLeftInSec = left;
    // The limits between the colours, in seconds left: above them green, then orange, then red.
    // The number itself still has the earlier colour, so 15 is green and 14 orange, 5 is orange
    // and 4 red.
    data.GreenColorThreshold = 15;
    data.OrangeColorThreshold = 5;
    Bound<SigShowTurnTimer>()->Dispatch(tableId, data);
  }
  UIShiny* Shine() const { return Bar()->mAddGameImgShiny.Get(); }
  bool GlowShown() const { return Bar()->mUiAnimImgGlow->gameObject()->activeSelf(); }
  void Click(VantrelGames::UiItem* item) {
    // The layout is brought up to date first, or the pointer could go to where the item stood
    // before. Move, press and release each get a frame of their own, so that each is seen as a
    // separate change of input.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::Transform::Of(item->gameObject())->position();
    Input::SetMousePosition({p.x, p.y});
    Step();
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    // The item answers a click only after its own delay, so the wait covers that delay and a
    // little more.
    RunFor(item->_InvokeDelay + 0.05);
  }

  engine::Handle<engine::GameObject> node;
  std::vector<std::unique_ptr<FakeGameServer>> servers;
};

// ---- the app and the host's limits ----

class FreeAppBarTest : public AddGameBarTest {
protected:
  // Runs after the base constructor and overwrites the "Cash" it wrote; both come before SetUp, so
  // "Free" is the value that gets read.
  FreeAppBarTest() { SetAppType(ContentDir(), "Free"); }
};

TEST_F(FreeAppBarTest, TheFreeAppHasNoBar) {
  EXPECT_EQ(GameUtilities::GetAppType(), AppType::Free);
  bool answered = false;
  Bound<VantrelGames::SigLoadAssetFromBundle>()->Dispatch(
      UiAddGame::kAssetId, engine::Handle<engine::GameObject>(), true, 1,
      engine::Delegate<void(engine::GameObject*)>::Bind(receiver, [&](engine::GameObject*) { answered = true; }));
  ASSERT_TRUE(Await([&] { return answered; }));
  Step();
  EXPECT_EQ(engine::GameObject::Find("PfUiAddGameBar"), nullptr);
  const engine::Engine& running = engine::Engine::Current();
  // Inactive objects are searched too (the true argument), so a bar that was merely hidden would
  // fail the test; it has to be gone.
  for (size_t i = 0; i < running.RootCount(); ++i)
    EXPECT_TRUE(running.GetRoot(i)->GetComponentsInChildren<UiAddGame>(true).empty());
}

TEST_F(AddGameBarTest, ThePlayerWithoutSeveralTablesSeesNoBar) {
  InitWith(6, false);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(1);
  // Unlike in the free app, the bar still exists here and is only switched off, hence the non-null
  // check above.
  EXPECT_FALSE(node->activeSelf());
}

// A limit from the host, the number of tables opened under it and the expected button.
// buttonInteractive is compared only when buttonShown is true.
struct LimitCase {
  const char* name;
  int limit;
  int tables;
  bool buttonShown;
  bool buttonInteractive;
};

class AddGameLimitTest : public AddGameBarTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AddGameLimitTest, TheAddButtonFollowsTheLimit) {
  const LimitCase& c = GetParam();
  InitWith(c.limit);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(c.tables);
  ASSERT_TRUE(node->activeSelf());
  EXPECT_EQ(Bar()->mUIAddGameItems.size(), size_t(c.tables));
  VantrelGames::UiItem* add = Bar()->mAddGameBtn.Get();
  EXPECT_EQ(add->gameObject()->activeSelf(), c.buttonShown);
  if (c.buttonShown) {
    EXPECT_EQ(add->IsInteractive(), c.buttonInteractive);
  }
}

// A full bar is treated in two ways: at a limit of 2 the button stays but takes no clicks, at 3 it
// disappears. Below the limit it is shown and can be clicked in both cases.
INSTANTIATE_TEST_SUITE_P(Limits, AddGameLimitTest,
                         ::testing::Values(LimitCase{"TwoOfTwoLeavesItGrey", 2, 2, true, false},
                                           LimitCase{"OneOfTwo", 2, 1, true, true},
                                           LimitCase{"ThreeOfThreeHidesIt", 3, 3, false, false},
                                           LimitCase{"TwoOfThree", 3, 2, true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AddGameBarTest, AHostLimitBeyondTheTabsLeavesTheExtraTableWithoutATab) {
  InitWith(8);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(6);
  ASSERT_EQ(Bar()->mUIAddGameItems.size(), 6u);
  testsupport::LogCapture logs;
  // Only the signal is sent and no table is opened, since the bar learns of a table from this
  // signal. All six tabs are taken, so the seventh table is logged and the list keeps its size.
  Bound<SigTableLoaded>()->Dispatch(kFirst + 40);
  EXPECT_TRUE(logs.Contains("has no free tab"));
  EXPECT_EQ(Bar()->mUIAddGameItems.size(), 6u);
}

TEST_F(AddGameBarTest, TheAddButtonAsksTheHostForATable) {
  InitWith(3);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(1);
  auto asked = Hear<SigAddGame>();
  Click(Bar()->mAddGameBtn.Get());
  EXPECT_EQ(asked->size(), 1u);
}

// ---- the tabs ----

TEST_F(AddGameBarTest, ATabClickBringsItsTableToTheFront) {
  InitWith(3);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(3);
  auto switched = Hear<SigSwitchTab, int64_t, bool>();
  UIAddGameItem* third = TabOf(kFirst + 2);
  ASSERT_NE(third, nullptr);
  EXPECT_FALSE(third->mIsCurrentTable);
  Click(third);
  // Stops the test when nothing was heard, since back() on an empty vector is undefined.
  ASSERT_FALSE(switched->empty());
  EXPECT_EQ(switched->back(), std::make_tuple(kFirst + 2, true));
  EXPECT_TRUE(sockets->_socketValue.Find(kFirst + 2)->_isActiveTable);
  EXPECT_FALSE(sockets->_socketValue.Find(kFirst)->_isActiveTable);
  EXPECT_TRUE(third->mIsCurrentTable);
  // The tab of the front table takes no clicks, so the player cannot switch to the table already
  // shown.
  EXPECT_FALSE(third->IsInteractive());
  EXPECT_FALSE(TabOf(kFirst)->mIsCurrentTable);
  EXPECT_EQ(Bar()->mCurrentTable, kFirst + 2);
}

struct FeeCase {
  const char* name;
  double fee;
  bool tournament;
  const char* text;
  bool iconShown;
};

class AddGameFeeTest : public AddGameBarTest, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(AddGameFeeTest, TheTabShowsItsFee) {
  const FeeCase& c = GetParam();
  InitWith(3);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(2);
  // Set before the record is dispatched, because the tab writes its fee on that signal and the
  // same fee reads differently at a tournament table.
  sockets->_socketValue.Find(kFirst + 1)->_isTournament = c.tournament;
  SM_UPDATE_TABLE record;
  record.tableID = kFirst + 1;
  record.tableId = kFirst + 1;
  record.entryFee = c.fee;
  record.numSeats = 6;
  Bound<Net::SigUpdateTable>()->Dispatch(record);
  UIAddGameItem* tab = TabOf(kFirst + 1);
  EXPECT_EQ(tab->mEntryFeeText->GetText(), c.text);
  EXPECT_EQ(tab->mRuppeIcon->gameObject()->activeSelf(), c.iconShown);
  if (c.tournament) {
    EXPECT_EQ(tab->mTableName, VantrelGames::Locale::Localization::Get("txt_tournament"));
  }
}

// Ordinary fees show two decimals below 1000 and none from there on. A tournament fee of -1 reads
// as a ticket and 0 as an empty text, both without the icon; 25.75 loses its fraction and shows as
// 25.00.
INSTANTIATE_TEST_SUITE_P(Fees, AddGameFeeTest,
                         ::testing::Values(FeeCase{"BelowAThousand", 999.5, false, "999.50", true},
                                           FeeCase{"FromAThousand", 1500, false, "1500", true},
                                           FeeCase{"TournamentTicket", -1, true, "Ticket", false},
                                           FeeCase{"TournamentFree", 0, true, "", false},
                                           FeeCase{"TournamentFeeTruncated", 25.75, true, "25.00", true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AddGameBarTest, TheTwoSeatTableKeepsOnlyTheFacingSlot) {
  InitWith(3);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(2);
  SM_UPDATE_TABLE record;
  record.tableID = kFirst + 1;
  record.numSeats = 2;
  Bound<Net::SigUpdateTable>()->Dispatch(record);
  // With two seats the only opponent sits opposite, in the slot with sequence id 3; every other
  // slot must be off.
  for (const auto& slot : TabOf(kFirst + 1)->mUiOpponentPlayerSeats)
    EXPECT_EQ(slot->gameObject()->activeSelf(), slot->seatSequenceId == 3) << slot->seatSequenceId;
}

TEST_F(AddGameBarTest, AQuitTournamentTableKeepsItsTabForTheNextTableOfTheTournament) {
  InitWith(4);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(3);
  // An ordinary table's tab goes when it quits.
  UIAddGameItem* ordinary = TabOf(kFirst + 2);
  Bound<SigOnGameQuit>()->Dispatch(kFirst + 2);
  EXPECT_FALSE(ordinary->gameObject()->activeSelf());
  EXPECT_EQ(ordinary->mTableid, -1);
  EXPECT_EQ(Bar()->mUIAddGameItems.size(), 2u);
  // A tournament table's tab stays, in use and in place, with its tournament.
  UIAddGameItem* tab = TabOf(kFirst + 1);
  SM_TOURNAMENT_INFO info;
  info.tableID = kFirst + 1;
  info.tournamentId = 77;
  // This record ties the tab to tournament 77. It has to arrive before the quit, since the
  // tournament id is what keeps the tab in use once its table id is -1.
  Bound<Net::SigTournamentInfo>()->Dispatch(info);
  const int place = tab->gameObject()->GetSiblingIndex();
  Bound<SigOnGameQuit>()->Dispatch(kFirst + 1);
  EXPECT_TRUE(tab->gameObject()->activeSelf());
  EXPECT_EQ(tab->mTableid, -1);
  EXPECT_EQ(tab->mTournamentId, 77);
  EXPECT_EQ(Bar()->mUIAddGameItems.size(), 2u);
  // The next table of that tournament takes the same tab, in the same place.
  games->gameStartData[kFirst + 5].isTournament = true;
  // Filled in before the signal, which carries only the table id: the bar finds the tournament of
  // the new table in this start data and matches it with the waiting tab.
  games->gameStartData[kFirst + 5].tournamentId = 77;
  Bound<SigTableLoaded>()->Dispatch(kFirst + 5);
  EXPECT_EQ(tab->mTableid, kFirst + 5);
  EXPECT_EQ(tab->gameObject()->GetSiblingIndex(), place);
  EXPECT_EQ(Bar()->mUIAddGameItems.size(), 2u);
}

// ---- the countdown of a background turn ----

TEST_F(AddGameBarTest, TheBackgroundCountdownChangesColourAtItsThresholds) {
  InitWith(3);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(2);
  UIAddGameItem* tab = TabOf(kFirst + 1);
  LocalTurnTimer(kFirst + 1, 30, 20);
  ASSERT_TRUE(tab->IsCountdownShown());
  EXPECT_TRUE(tab->mGlowTableImage->gameObject()->activeSelf());
  EXPECT_FALSE(tab->mTableMessageText->gameObject()->activeSelf());
  struct Beat {
    double at;  // seconds left
    const char* shown;
    TurnColor colour;
  };
  double left = 20;
  for (const Beat& beat : {Beat{15.5, "16", TurnColor::GREEN}, Beat{14.2, "15", TurnColor::GREEN},
                           Beat{13.9, "14", TurnColor::ORANGE}, Beat{4.2, "5", TurnColor::ORANGE},
                           Beat{3.9, "4", TurnColor::RED}}) {
    // Runs just the time between two beats, first 20 - 15.5 = 4.5 s, then 1.3 s. The text is the
    // time left rounded up, and each beat lies at least 0.1 s from a whole second, so frame
    // lengths cannot tip the number.
    RunFor(left - beat.at, 0.05);
    left = beat.at;
    SCOPED_TRACE(beat.shown);
    EXPECT_EQ(tab->mTimeText->GetText(), beat.shown);
    EXPECT_EQ(tab->mTurnColor, beat.colour);
  }
  // The front tab shows no countdown for its own table.
  LocalTurnTimer(kFirst, 30, 20);
  EXPECT_FALSE(TabOf(kFirst)->IsCountdownShown());
  // When the bar empties the countdown goes and the name comes back.
  RunFor(4.5, 0.1);
  // 3.9 s were left at the last beat, so 4.5 s more run past the end of the turn.
  EXPECT_FALSE(tab->IsCountdownShown());
  EXPECT_TRUE(tab->mTableMessageText->gameObject()->activeSelf());
}

TEST_F(AddGameBarTest, ABonusCountdownIsRedThroughout) {
  InitWith(3);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(2);
  UIAddGameItem* tab = TabOf(kFirst + 1);
  // 28 s left is far above the green threshold of 15, so an ordinary turn would be green here; the
  // red comes from the Bonus timer alone.
  LocalTurnTimer(kFirst + 1, 30, 28, TurnTimer::Bonus);
  Step();
  EXPECT_EQ(tab->mTurnColor, TurnColor::RED);
  EXPECT_EQ(tab->mUiProgressBar->_Bar->color(), tab->mRedColor);
}

// ---- the add button's glow ----

TEST_F(AddGameBarTest, TheGlowFollowsTheLocalPlayerAtTheFrontTable) {
  InitWith(3);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(1);
  // Running, and the local player in the hand: no glow.
  SetState(kFirst, GameStateEnum::RUNNING);
  // Longer than the 3 s before a first glow, so a loop started by mistake would show up here.
  RunFor(4.0, 0.1);
  EXPECT_FALSE(GlowShown());
  EXPECT_EQ(Shine()->PlayCount(), 0);
  // The local player drops: the glow comes 3 s later, then every 3 s.
  SM_DROP_CHECK_STATUS drop;
  drop.tableID = kFirst;
  drop.userId = kLocalPlayer;
  drop.dropFlag = true;
  Bound<Net::SigDropCheckStatus>()->Dispatch(drop);
  // Counted from the drop, the checks fall at 2.9, 3.1, 5.8 and 6.3 s, on either side of the plays
  // due at 3 and 6 s.
  RunFor(2.9, 0.1);
  EXPECT_FALSE(GlowShown());
  RunFor(0.2, 0.1);
  EXPECT_TRUE(GlowShown());
  EXPECT_EQ(Shine()->PlayCount(), 1);
  RunFor(2.7, 0.1);
  EXPECT_EQ(Shine()->PlayCount(), 1);
  RunFor(0.5, 0.1);
  EXPECT_EQ(Shine()->PlayCount(), 2);
  // Unticked: off at once, the animation back at its start.
  drop.dropFlag = false;
  Bound<Net::SigDropCheckStatus>()->Dispatch(drop);
  EXPECT_FALSE(GlowShown());
  EXPECT_FALSE(Bar()->IsGlowLooping());
  // Another player's drop check changes nothing.
  drop.userId = 101;
  // The flag is ticked again, so the other player's id is the only thing that can keep the glow
  // off.
  drop.dropFlag = true;
  Bound<Net::SigDropCheckStatus>()->Dispatch(drop);
  RunFor(4.0, 0.1);
  EXPECT_FALSE(GlowShown());
}

TEST_F(AddGameBarTest, AnotherPlayersTurnAsksForTheGlowAndTheLocalTurnCancelsIt) {
  InitWith(3);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(1);
  SetState(kFirst, GameStateEnum::RUNNING);
  SM_PLAYER_TURN_BEGIN other;
  other.tableID = kFirst;
  other.userId = 101;
  Bound<Net::SigPlayerTurnBegin>()->Dispatch(other);
  RunFor(1.9, 0.1);
  // IsGlowLooping turns true when the request takes effect and GlowShown only when the glow
  // appears, so the two delays can be checked one after the other.
  EXPECT_FALSE(Bar()->IsGlowLooping());
  RunFor(0.2, 0.1);
  EXPECT_TRUE(Bar()->IsGlowLooping());
  // Asked at 2 s, shown 3 s later.
  RunFor(2.9, 0.1);
  EXPECT_FALSE(GlowShown());
  RunFor(0.2, 0.1);
  EXPECT_TRUE(GlowShown());
  // Another request, then the local turn: cancelled and off.
  Bound<Net::SigPlayerTurnBegin>()->Dispatch(other);
  SM_PLAYER_TURN_BEGIN local;
  local.tableID = kFirst;
  local.userId = kLocalPlayer;
  Bound<Net::SigPlayerTurnBegin>()->Dispatch(local);
  EXPECT_FALSE(GlowShown());
  // A request that survived the cancel would show after 2 + 3 = 5 s, so 6 s is enough to catch it.
  RunFor(6.0, 0.1);
  EXPECT_FALSE(GlowShown());
  EXPECT_FALSE(Bar()->IsGlowLooping());
}

TEST_F(AddGameBarTest, TheGlowStaysOffOnceTheTablesReachTheLimit) {
  InitWith(2);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(2);
  // Asks the bar directly, with no turn or drop involved, so only the full limit of two tables can
  // hold the glow back.
  Bar()->SetAddGameButtonGlow(true);
  RunFor(4.0, 0.1);
  EXPECT_FALSE(GlowShown());
  EXPECT_EQ(Shine()->PlayCount(), 0);
}

// ---- as a player sees it ----

// Set ADDGAME_SCREENSHOT to keep the picture.
TEST_F(AddGameBarTest, TheBarWithThreeTablesShowsTheFrontTabAndTwoCountingOrNamedTabs) {
  InitWith(4);
  ASSERT_NE(MakeBar(), nullptr);
  OpenTables(3);
  for (int i = 0; i < 3; ++i) {
    SM_UPDATE_TABLE record;
    record.tableID = kFirst + i;
    record.tableId = kFirst + i;
    record.numSeats = 6;
    record.gameVariant = i;
    record.entryFee = i == 2 ? 1500 : 999.5;
    Bound<Net::SigUpdateTable>()->Dispatch(record);
  }
  LocalTurnTimer(kFirst + 1, 30, 12);
  // Frames for layout and animations to settle. Together they must take less than a second of the
  // countdown, or the 12 checked below would already read 11.
  for (int frame = 0; frame < 30; ++frame) {
    engine::Canvas::ForceUpdateCanvases();
    Step();
  }
  // The last Step may have moved something, so the layout is refreshed once more before the
  // picture is drawn.
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("ADDGAME_SCREENSHOT")) renderer.SavePng(keep);
  const auto centre = [](const engine::GameObject* node) {
    // The cast is there only because Transform::Of takes a non-const object; nothing is changed
    // through it.
    const engine::Vector3 p = engine::Transform::Of(const_cast<engine::GameObject*>(node))->position();
    return engine::Vector2{p.x, p.y};
  };
  const auto distance = [](engine::Color a, engine::Color b) {
    // The sum of the differences in red, green and blue, from 0 to 3, with alpha left out. A pixel
    // that is 0.04 off in each channel gives 0.12 and still passes the 0.15 below.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  // The front tab's bar in gold under it; the counting tab glows; the third names its table.
  UIAddGameItem* front = TabOf(kFirst);
  ASSERT_TRUE(front->mCurrentTableBar->activeSelf());
  const engine::Vector2 bar = centre(front->mCurrentTableBar.Get());
  EXPECT_LT(distance(renderer.PixelAt(int(bar.x), int(bar.y)), engine::Color{1, 0.78f, 0.25f, 1}), 0.15f);
  UIAddGameItem* counting = TabOf(kFirst + 1);
  EXPECT_TRUE(counting->IsCountdownShown());
  EXPECT_EQ(counting->mTimeText->GetText(), "12");
  EXPECT_EQ(counting->mTurnColor, TurnColor::ORANGE);
  UIAddGameItem* named = TabOf(kFirst + 2);
  EXPECT_EQ(named->mEntryFeeText->GetText(), "1500");
  EXPECT_FALSE(named->mTableMessageText->GetText().empty());
  // The three tabs stand side by side, left to right in the order the tables came.
  EXPECT_LT(centre(front->gameObject()).x, centre(counting->gameObject()).x);
  // Together with the line above this gives first < second < third; equal positions, as with tabs
  // stacked on each other, would fail.
  EXPECT_LT(centre(counting->gameObject()).x, centre(named->gameObject()).x);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
