// The table menu as a player meets it: made at start-up and opened from the top bar's signal on
// the table in front; its entries by table kind; the last-game switch by game state and the
// opt-in and opt-out with the server; the entries' requests (one per double click); the expert
// tips sent on each opening with no reply id; the switches' stored settings; the hide triggers;
// and the contact entry leading to the report-a-problem form.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "framework/services/Vibration.h"
#include "framework/ui/AudioController.h"
#include "game/core/GameUtilities.h"
#include "tests/game/screens/menus/MenusFixture.h"

namespace PelorinGames::Rummy::menustest {
namespace {

// Drives one menu, loaded hidden in SetUp, through repeated openings on the same table. A test
// first shapes the session by server frames or direct writes, then opens the menu, calls its click
// handlers, and checks the widgets, the records that reached the fake server, or the recorded
// dialogs and loads. The order matters, because the entries are set from the session as the menu
// opens. Session, menu and recordings carry over between loop passes, so the loops reset the
// detail and hide the menu or run a frame before the next case.
class SettingsMenuTest : public MenusFixture {
protected:
  void SetUp() override {
    MenusFixture::SetUp();
    // A failed ASSERT in the base SetUp leaves that function alone and returns here. Without this
    // check the menu would be loaded on a fixture that has no table.
    if (HasFatalFailure()) return;
    menu = LoadMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->gameObject()->activeSelf()) << "the menu waits hidden";
  }
  // The table's detail as the server sends it.
  void Detail(const std::string& members) {
    // The members are pasted in after the table id, so callers pass at least one JSON pair, with
    // no braces and no leading comma.
    const std::string frame = FakeGameServer::Frame("p240", R"("f2":)" + std::to_string(kTable) + "," + members);
    // The wait ends as soon as a detail is present. To replace an existing one, a caller must
    // reset it first, or the test goes on before the new frame has been applied.
    ASSERT_TRUE(Server(server, {frame}, [&] { return Session()._TableDetail.has_value(); }));
  }
  // The node's own flag is read, so an entry counts as shown even while the section around it is
  // collapsed. An unset handle counts as hidden.
  static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->activeSelf(); }
  // This hides the base version and supplies the fixture's menu: true opens the game details,
  // false the game settings.
  void Expand(bool details) { MenusFixture::Expand(menu, details); }

  UiSetting* menu = nullptr;
};

TEST_F(SettingsMenuTest, EachTableKindShowsItsOwnEntries) {
  struct Case {
    const char* what;
    bool cash, tournament;
    const char* format;
    int32_t variant;
    bool gameInfo, gameDetails, lastDeal;
  };
  // The rows vary kind, format and variant together. Game information and game details never
  // appear side by side here, and the points tournament has neither. The last deal is missing for
  // variants 3 and 4 and for the points tournament, but present for the deals tournament.
  const Case cases[] = {
      {"a cash points table", true, false, "", 0, true, false, true},
      {"a practice pool table", false, false, "", 1, false, true, true},
      {"a cash sit-and-go", true, false, "", 3, false, true, false},
      {"a cash knock-out", true, false, "", 4, true, false, false},
      {"a points tournament", true, true, "POINTS", 0, false, false, false},
      {"a deals tournament", false, true, "DEALS", 2, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the old detail makes the wait inside Detail hold for this case's frame; otherwise
    // the previous variant could still be in place when the menu opens.
    Session()._TableDetail.reset();
    Detail(R"("f9":)" + std::to_string(c.variant) + R"(,"f11":)" + (c.cash ? "0" : "1"));
    Net::SocketModelBase& session = Session();
    session._isCashGame = c.cash;
    session._isTournament = c.tournament;
    session._TOURNAMENT_INFO.emplace();
    session._TOURNAMENT_INFO->format = c.format;
    OpenMenu(menu);
    EXPECT_EQ(Shown(menu->mGameInfo), c.gameInfo);
    EXPECT_EQ(Shown(menu->mGameDetails), c.gameDetails);
    EXPECT_EQ(Shown(menu->mLastDealOption), c.lastDeal);
    // The frame after Hide lets the closing finish, so the next pass is a real opening and not a
    // second signal on a visible menu.
    menu->Hide();
    Step();
  }
}

TEST_F(SettingsMenuTest, TheLastGameSwitchIsLiveOnlyWhileTheGameRuns) {
  struct Case {
    const char* what;
    bool featureOn;
    GameStateEnum state;
    PlayerStatus status;
    bool shown, interactive;
  };
  // Two separate rules are mixed here. The table's offer alone decides whether the switch is
  // shown, while its use also needs an Active player and either RUNNING or DECLARATION_PHASE. So
  // RUNNING with a Waiting player is shown but locked.
  const Case cases[] = {
      {"dealing", true, GameStateEnum::DEAL_STARTED, PlayerStatus::Active, true, false},
      {"running", true, GameStateEnum::RUNNING, PlayerStatus::Active, true, true},
      {"running while waiting", true, GameStateEnum::RUNNING, PlayerStatus::Waiting, true, false},
      {"declaring", true, GameStateEnum::DECLARATION_PHASE, PlayerStatus::Active, true, true},
      {"the table does not offer it", false, GameStateEnum::RUNNING, PlayerStatus::Active, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session()._TableDetail.reset();
    Detail(std::string(R"("f26":)") + (c.featureOn ? "true" : "false"));
    Session()._GameStateEnum = c.state;
    Session()._localPlayerStatus = c.status;
    OpenMenu(menu);
    EXPECT_EQ(Shown(menu->mLastGameContainer), c.shown);
    // With the container hidden the state of the switch inside does not matter, so it is not
    // examined.
    if (c.shown) {
      UiLastGameToggle* toggle = menu->mLastGameToggle.Get();
      EXPECT_EQ(toggle->IsInteractive(), c.interactive);
      const engine::Color painted = menu->mLastGameToggle->LastGametext->color();
      // The label's colour must agree with the lock: the switch's own active colour when it can be
      // used, its deactive colour when not.
      const engine::Color expected = c.interactive ? toggle->_Activecolor : toggle->_Deactivecolor;
      EXPECT_FLOAT_EQ(painted.r, expected.r);
      EXPECT_FLOAT_EQ(painted.b, expected.b);
    }
    menu->Hide();
    Step();
  }
  // A state change on the open menu's table follows at once.
  Session()._localPlayerStatus = PlayerStatus::Active;
  Session()._GameStateEnum = GameStateEnum::DEAL_STARTED;
  // The last case left a detail without the offer, so a new one is sent before this opening.
  Session()._TableDetail.reset();
  Detail(R"("f26":true)");
  OpenMenu(menu);
  EXPECT_FALSE(menu->mLastGameToggle->IsInteractive());
  // No frame runs between the signal and the check, so the menu has to react inside the dispatch
  // itself.
  Bound<SigChangeGameState>()->Dispatch(kTable, GameStateEnum::RUNNING);
  EXPECT_TRUE(menu->mLastGameToggle->IsInteractive());
  // DEAL_STARTED would lock the switch if it were taken for this table, so a switch that stays
  // usable shows that the id was compared.
  Bound<SigChangeGameState>()->Dispatch(kTable + 1, GameStateEnum::DEAL_STARTED);
  EXPECT_TRUE(menu->mLastGameToggle->IsInteractive()) << "another table's state";
}

TEST_F(SettingsMenuTest, OptingInAndOutOfTheLastGameTellsTheServer) {
  Detail(R"("f26":true)");
  Session()._GameStateEnum = GameStateEnum::RUNNING;

  // Declining the opt-in sends nothing.
  OpenMenu(menu);
  // Sections are collapsed again on each opening, so the settings section has to be expanded
  // before the switch is used.
  Expand(false);
  menu->OnLastGameClick();
  ASSERT_EQ(dialogs->size(), 1u);
  auto asked = std::get<1>(dialogs->back());
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->DialogBoxType, RummyDialogBoxType::YES_NO);
  EXPECT_EQ(asked->Message, VantrelGames::Locale::Localization::Get("msg_confirlastgame"));
  EXPECT_EQ(asked->Header, VantrelGames::Locale::Localization::Get("header_lastgame"));
  AnswerDialog()->OnNo();
  // The menu's choice must not move on the click alone; a declined question leaves it false.
  EXPECT_FALSE(menu->IsLastGame);

  // Confirming sends the choice; the server's word marks the table.
  OpenMenu(menu);
  Expand(false);
  menu->OnLastGameClick();
  AnswerDialog()->OnYes();
  // The menu's own flag turns true with the Yes, before any reply. The session's flag is a
  // separate one and waits for the server's "p140" below.
  EXPECT_TRUE(menu->IsLastGame);
  ASSERT_TRUE(AwaitSent("p039", 1));
  // The first choice sent is this one: the declined opt-in sent nothing.
  EXPECT_NE(Sent("p039").front().find("true"), std::string::npos) << Sent("p039").front();
  // This is a second dialog: the question came first, and the notice replaces it as the last one
  // recorded after the Yes.
  EXPECT_EQ(std::get<1>(dialogs->back())->Message, VantrelGames::Locale::Localization::Get("msg_optforlastgame"));
  // The frame carries the local player's id, which makes the choice this player's own.
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p140", R"("f1":)" + std::to_string(kLocalPlayer) + R"(,"f2":true)")},
                     [&] { return Session()._isLastGameSelected; }));

  // Opting out sends false at once.
  OpenMenu(menu);
  Expand(false);
  // The reopened menu takes the switch position from the session, which the server has just
  // marked.
  EXPECT_TRUE(menu->mLastGameToggle->isOn());
  menu->OnLastGameClick();
  // Opting out has no question to answer: the flag falls within the click, and the dialog recorded
  // afterwards is a notice.
  EXPECT_FALSE(menu->IsLastGame);
  // (A request still waiting for its answer may be sent again after a late pong: the choices are
  // looked for, not counted.)
  ASSERT_TRUE(Await([&] {
    // The earlier opt-in is still in the list, so the records are searched for one containing
    // false.
    for (const std::string& text : Sent("p039"))
      if (text.find("false") != std::string::npos) return true;
    return false;
  }));
  EXPECT_EQ(std::get<1>(dialogs->back())->Message, VantrelGames::Locale::Localization::Get("msg_optoutfromlastgame"));
}

TEST_F(SettingsMenuTest, ADoubleClickOnAnEntryActsOnce) {
  OpenMenu(menu);
  Expand(true);
  menu->OnLastDealClick();
  // No frame runs between the two calls, so the first one's hiding is still under way when the
  // second arrives.
  menu->OnLastDealClick();  // the second click of the pair, while the menu hides
  ASSERT_TRUE(AwaitSent("p078", 1));
  // The wait above is satisfied by the first record. The extra half second gives a wrongly sent
  // second one time to arrive before the count.
  RunFor(0.5);
  EXPECT_EQ(Sent("p078").size(), 1u);
  EXPECT_FALSE(menu->gameObject()->activeSelf());

  // A finished tournament tells the player instead.
  Session()._isTournament = true;
  // With the tournament won, the same click must give a dialog in place of a request, so the count
  // of "p078" stays at the one from the first half.
  Session()._tournamentStatus = TournamentStatus::WON;
  OpenMenu(menu);
  Expand(true);
  menu->OnLastDealClick();
  ASSERT_FALSE(dialogs->empty());
  EXPECT_EQ(std::get<1>(dialogs->back())->Message, VantrelGames::Locale::Localization::Get("desc_tournamnet_ended"));
  RunFor(0.5);
  EXPECT_EQ(Sent("p078").size(), 1u);
}

TEST_F(SettingsMenuTest, ExpertTipsGoOnEveryOpeningWithoutAReplyId) {
  // The stored choice is fixed before anything is sent, so the records compared below should carry
  // the same value.
  GameUtilities::SetInGameTipsOn(true);
  OpenMenu(menu);
  EXPECT_FALSE(menu->mInGameTips->gameObject()->activeSelf()) << "no tips offered yet";
  menu->Hide();
  Step();
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p264")}, [&] { return Session().isExpertTipsAvailable; }));
  ASSERT_TRUE(AwaitSent("p262", 1)) << "the tips' availability sends the stored choice, menu hidden";
  OpenMenu(menu);
  EXPECT_TRUE(menu->mInGameTips->gameObject()->activeSelf());
  menu->Hide();
  Step();
  OpenMenu(menu);
  // Three records are expected: one when the tips become available and one for each of the two
  // openings after that.
  ASSERT_TRUE(AwaitSent("p262", 3));
  const std::vector<std::string> sent = Sent("p262");
  // Index 0 is the record sent on availability; the comparison is between the two that follow it.
  EXPECT_EQ(sent[1], sent[2]) << "the same value each time";
  // Nobody answers "p262": a record kept under that reply would be sent again with every late pong.
  EXPECT_EQ(Session()._packetList.Find("p262"), nullptr);
}

TEST_F(SettingsMenuTest, TheSwitchesFlipTheirStoredSettings) {
  // Recording starts before the first click, so the count of sort signals covers both flips.
  auto sorted = Hear<SigOnSortEnabled, engine::Handle<VantrelGames::UiItem>>();
  // A known starting value makes the results definite: the first click must give true and the
  // second false again.
  GameUtilities::SetSortCards(false);
  OpenMenu(menu);
  EXPECT_FALSE(menu->mGameSettingsContainer->activeSelf()) << "the sections open collapsed";
  Expand(false);
  menu->OnToggleAutoSortBtnClicked();
  EXPECT_TRUE(GameUtilities::SortCards());
  EXPECT_TRUE(menu->mAutoSortToggle->isOn());
  EXPECT_EQ(sorted->size(), 1u);
  menu->OnToggleAutoSortBtnClicked();
  EXPECT_FALSE(GameUtilities::SortCards());
  EXPECT_EQ(sorted->size(), 1u) << "only switching on re-sorts the hand";

  menu->SFXToggle();
  // The stored value says muted and the switch says sound on, so the two must be opposites. The
  // starting choice is not assumed.
  const bool muted = VantrelGames::Audio::AudioController::SoundMuted();
  EXPECT_EQ(menu->mSFXToggle->isOn(), !muted) << "the switch shows the stored choice";
  EXPECT_EQ(menu->mSFXTogglePSApp->isOn(), !muted) << "the hidden copy stays in step";

  // The setting may start either way, so the old value is kept and the click is expected to invert
  // it.
  const bool vibrating = VantrelGames::Vibration::VibrationState();
  menu->VibrationToggle();
  EXPECT_EQ(VantrelGames::Vibration::VibrationState(), !vibrating);
  EXPECT_EQ(menu->mVibrationTogglePSApp->isOn(), !vibrating);
}

TEST_F(SettingsMenuTest, WhatHidesTheMenuAndWhichTableItWorksOn) {
  constexpr int64_t kGone = 9500000000077;
  // Set hands back the stored session, so the destroyed mark lands on the entry that the menu will
  // look up.
  sockets->_socketValue.Set(kGone, Net::SocketModelBase{})._isSocketDestroyed = true;
  // Before the first opening the menu's table going to the lobby hides it; after, it no longer does.
  OpenMenu(menu);
  Bound<SigOpenLobby>()->Dispatch(kTable);
  Step();
  EXPECT_TRUE(menu->gameObject()->activeSelf()) << "opened once: the lobby no longer closes it";
  // A tab switch hides it; a destroyed table's id is not adopted.
  Bound<SigSwitchTab>()->Dispatch(kGone, true);
  Step();
  EXPECT_FALSE(menu->gameObject()->activeSelf());
  // The tab signal named the destroyed table, so the menu must close and still keep the id it had.
  EXPECT_EQ(menu->mTableID, kTable);
  // The tab switch left the menu closed, so it is opened again to give the next trigger something
  // to hide.
  OpenMenu(menu);
  SM_CONNECTION_CLOSED closed;
  Bound<Net::SigConnectionClosed>()->Dispatch(closed);
  Step();
  EXPECT_FALSE(menu->gameObject()->activeSelf()) << "a closed connection, any table";
  // The disconnection-settings entry follows the server's word.
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p259", R"("f1":true)")}, [&] { return menu->mDCSettingItem->activeSelf(); }));
  // Both words arrive while the menu is hidden. The entry's own flag is read, so the change can be
  // seen without an opening.
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p259", R"("f1":false)")}, [&] { return !menu->mDCSettingItem->activeSelf(); }));
}

TEST_F(SettingsMenuTest, TheContactEntryLeadsToTheReportForm) {
  // Both recorders are in place before the first click, since a signal sent earlier would be
  // missed.
  auto reports = Hear<SigShowReportAProblem, int64_t>();
  auto autoDrops = Hear<SigCheckAutoDrop, int64_t>();
  OpenMenu(menu);
  Expand(true);
  menu->OnContactUsClick();
  ASSERT_EQ(dialogs->size(), 1u);
  const auto notice = std::get<1>(dialogs->back());
  EXPECT_EQ(notice->Message, VantrelGames::Locale::Localization::Get("contactus_msg"));
  EXPECT_EQ(notice->Header, VantrelGames::Locale::Localization::Get("header_RAP"));
  EXPECT_EQ(notice->Priority, 5);
  // The notice hangs under this table's own transform, which ties it to the table the menu was
  // opened on.
  EXPECT_EQ(notice->Parent.Get(), Session()._parentTransform.Get());
  EXPECT_TRUE(reports->empty()) << "the form waits for the notice";
  // Pressing Okay on the test box runs the menu's callback, which then sends exactly one report
  // signal carrying this table's id.
  AnswerDialog()->OnOkay();
  ASSERT_EQ(reports->size(), 1u);
  EXPECT_EQ(std::get<0>(reports->front()), kTable);
  // The check covers the whole path since the menu opened; it does not say which step sent the
  // signal.
  EXPECT_FALSE(autoDrops->empty());
}

TEST_F(SettingsMenuTest, TheRulesAndGameInformationEntriesOpenTheirPanels) {
  struct Case {
    const char* what;
    bool rules, tournament;
    const char* format;
    int32_t variant;
    const char* asset;
  };
  // Rules are chosen by variant: 0 loads the general panel and 3 the sit-and-go one. Information
  // is chosen by tournament and format, so POINTS and DEALS lead to different panels.
  const Case cases[] = {
      {"rules of a points table", true, false, "", 0, "gamerules"},
      {"rules of a sit-and-go", true, false, "", 3, "gamerulessng"},
      {"information of a cash table", false, false, "", 0, "gameinfo"},
      {"information of a deals tournament", false, true, "DEALS", 2, "gameinfotournament"},
      {"information of a points tournament", false, true, "POINTS", 0, "gameinfopointstournament"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session()._TableDetail.reset();
    Detail(R"("f9":)" + std::to_string(c.variant));
    Session()._isCashGame = !c.tournament;
    Session()._isTournament = c.tournament;
    Session()._TOURNAMENT_INFO.emplace();
    Session()._TOURNAMENT_INFO->format = c.format;
    // The recorder also heard earlier loads, including those of previous passes. Emptying it here
    // makes the single entry below belong to this click.
    loads->clear();
    OpenMenu(menu);
    if (c.rules) menu->OnGameRulesBtnClick();
    else menu->OnGameInfoBtnClick();
    // The load must be asked for within the click, since no frame runs before this check.
    ASSERT_EQ(loads->size(), 1u);
    EXPECT_EQ(std::get<0>(loads->front()), c.asset);
    EXPECT_TRUE(std::get<2>(loads->front())) << "the loading cursor shows";
    Step();
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::menustest
