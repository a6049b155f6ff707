// The player-profile panel as the profile record fills it: games played,
// the progress to the next level (empty when the next level needs nothing), the local player's
// escaped name and avatar, the edit button off on tournament tables; one panel at a time; hidden by
// its own table's hide notice; the edit button opening the avatar picker.
#include "framework/text/PlaceholderText.h"
#include "game/popups/PopUpsFixture.h"
#include "game/popups/UiPlayerInfo.h"

namespace popupstest {
namespace {

// The hide-notice test also uses kTable + 1, which is 42 and has no session in this fixture, as
// "another table".
constexpr int64_t kTable = 41;

class PlayerInfoTest : public PopUpsFixture {
protected:
  // The local player is known by id: initData->playerId and the added record's userId are both 42,
  // and Profile uses 42 again. Change one and the others must follow, or the name, avatar and
  // edit-button checks no longer concern the local player. The listener keeps just the avatar id
  // and drops the item and the delegate.
  PlayerInfoTest() {
    Table(kTable, true);
    players = Bound<PlayerModel>();
    players->initData.emplace();
    players->initData->playerId = 42;
    players->initData->userName = "Asha<b>";
    SM_UPDATE_PLAYER local;
    local.tableID = kTable;
    local.userId = 42;
    local.avatarId = 5;
    players->AddPlayer(local);
    Bound<SigSetPlayerAvatar>()->AddListener(SigSetPlayerAvatar::Listener::Bind(
        bindings, [this](int32_t id, engine::Handle<UiItem>, engine::Delegate<void(bool)>) { avatars.push_back(id); }));
  }

  // The root stays inactive while the fields are wired, so the panel's first activation already
  // finds them set. Cash sits under a node of its own, since a test checks that this parent is
  // hidden while Practice hangs directly on the root.
  UiPlayerInfo* MakePanel() {
    engine::GameObject* root = Node("PlayerInfo", static_cast<engine::GameObject*>(nullptr))->gameObject();
    root->SetActive(false);
    auto* panel = root->AddComponent<UiPlayerInfo>();
    panel->_Level = Button("Level", root);
    panel->_RankName = Button("Rank", root);
    panel->_NewbieProgress = Button("Progress", root);
    engine::GameObject* games = Node("Games", root)->gameObject();
    panel->_CashGames = Button("Cash", games);
    panel->_PracticeGames = Button("Practice", root);
    panel->_Avatar = Button("Avatar", root);
    engine::GameObject* bar = Node("Bar", root, {200, 20})->gameObject();
    auto* fill = bar->AddComponent<engine::Image>();
    panel->_NewbieProgressBar = bar->AddComponent<VantrelGames::UiProgressBar>();
    panel->_NewbieProgressBar->_Bar = fill;
    panel->_Divider = Node("Divider", root)->gameObject();
    panel->mEditBttn = Button("Edit", root);
    root->SetActive(true);
    return panel;
  }
  // Just the two XP values vary between tests; the rest is fixed, so the expected texts "12" and
  // "30" hold for any call.
  static SM_PLAYER_PROFILE Profile(int32_t prevXP, int32_t newXP) {
    SM_PLAYER_PROFILE record;
    record.tableID = kTable;
    record.userId = 42;
    record.level = 7;
    record.title = "gold STAR";
    record.prevXP = prevXP;
    record.newXP = newXP;
    record.totalCashGamesPlayed = 12;
    record.totalFreeGamesPlayed = 30;
    return record;
  }

  std::shared_ptr<PlayerModel> players;
  std::vector<int32_t> avatars;
};

TEST_F(PlayerInfoTest, TheProfileFillsThePanel) {
  UiPlayerInfo* panel = MakePanel();
  panel->Init(Profile(50, 200));
  Step();
  EXPECT_EQ(TextOf(panel->_CashGames.Get()), "12");
  EXPECT_EQ(TextOf(panel->_PracticeGames.Get()), "30");
  EXPECT_EQ(TextOf(panel->_NewbieProgress.Get()), "50/200");
  // 50 of 200 gives 0.25.
  EXPECT_FLOAT_EQ(panel->_NewbieProgressBar->_Bar->fillAmount(), 0.25f);
  EXPECT_EQ(TextOf(panel->_Avatar.Get()), VantrelGames::PlaceholderText::EscapeRichText("Asha<b>"));
  EXPECT_EQ(avatars, std::vector<int32_t>{5});
  EXPECT_FALSE(panel->_Divider->activeSelf());
  // The count is still written although its parent is hidden; TextOf reads inactive nodes too, so
  // both checks can pass together.
  EXPECT_FALSE(panel->_CashGames->gameObject()->GetParent()->activeSelf());
  EXPECT_TRUE(panel->mEditBttn->gameObject()->activeSelf());
  EXPECT_EQ(UiPlayerInfo::_UiPlayerInfo.Get(), panel);
}

TEST_F(PlayerInfoTest, OddProfilesAndTournamentTables) {
  struct Case {
    const char* what;
    int32_t prevXP, newXP;
    bool tournament;
    float bar;
    bool edit;
  };
  // A plain division would give 40/0 and 40/-5 = -8 for the first two rows; both must leave the
  // bar at 0 instead. The tournament row is an ordinary 10/20 = 0.5, so there it is the edit
  // button that differs.
  const Case cases[] = {
      {"next level needs nothing", 40, 0, false, 0, true},
      {"negative next level", 40, -5, false, 0, true},
      {"a tournament table", 10, 20, true, 0.5f, false},
  };
  auto games = Bound<GameDataModel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    games->gameStartData[kTable].isTournament = c.tournament;
    UiPlayerInfo* panel = MakePanel();
    panel->Init(Profile(c.prevXP, c.newXP));
    Step();
    EXPECT_FLOAT_EQ(panel->_NewbieProgressBar->_Bar->fillAmount(), c.bar);
    EXPECT_EQ(panel->mEditBttn->gameObject()->activeSelf(), c.edit);
    // A panel that finds another one already open removes itself, so this one has to be gone
    // before the next round makes its own.
    engine::Engine::Current().DestroyImmediate(panel->gameObject());
  }
}

TEST_F(PlayerInfoTest, OnePanelAtATimeHiddenByItsTablesNoticeAndTheEditButtonOpensThePicker) {
  UiPlayerInfo* first = MakePanel();
  first->Init(Profile(1, 2));
  UiPlayerInfo* second = MakePanel();
  // Held by handle because this panel is destroyed during the test: the handle then tests false,
  // where the raw pointer would dangle.
  const engine::Handle<engine::GameObject> secondNode = second->gameObject();
  second->Init(Profile(1, 2));
  Step();
  EXPECT_FALSE(secondNode) << "a second panel removes itself";
  EXPECT_EQ(UiPlayerInfo::_UiPlayerInfo.Get(), first);

  // The local player's new avatar reaches the panel and the player's record.
  SM_UPDATE_AVATAR update;
  // The update names a player and no table; the record is then looked up through kTable to see
  // that it changed as well.
  update.playerId = 42;
  update.avatarId = 9;
  Bound<PelorinGames::Networking::SigUpdateAvatar>()->Dispatch(update);
  EXPECT_EQ(avatars.back(), 9);
  EXPECT_EQ(players->GetLocalPlayerData(kTable)->avatarId, 9);

  Bound<SigHideUserActionPopup>()->Dispatch(kTable + 1);
  Step();
  EXPECT_TRUE(first->gameObject()->activeSelf()) << "another table's notice";
  first->mEditBttn->OnClicked();
  RunFor(1);
  // Guards the back() below. The load is recorded and never answered, so the test ends with the
  // request for the picker and not with a picker.
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.back().asset, UiPlayerInfo::kAvatarSelectAssetId);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "the panel hid";
}

}  // namespace
}  // namespace popupstest
