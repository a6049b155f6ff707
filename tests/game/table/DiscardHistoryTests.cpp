// The discarded-cards history: tabs by user id showing the name (two players of one name keep
// their own lists), a player beyond the free tabs, reused card pictures and their marks, masking
// for a watching player, and the last-deal request.
#include "engine/ui/Toggle.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiToggleItem.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/table/SeatFixture.h"
#include "game/table/UiDiscardedCardItem.h"
#include "game/table/UiPlayerDiscardedCards.h"

namespace seatstest {
namespace {

// Wires a history panel by hand with two tabs and one hidden card template, then drives it with
// direct calls, tab clicks and signals. Each player's cards are kept under the user id, and
// choosing a tab lays that player's list out on one shared set of pictures, which is why the tests
// check both how many are shown and how many exist. What the tabs say also depends on the table's
// session, which the masking test changes in place before it signals a new game state.
class DiscardHistoryTest : public SeatFixture {
protected:
  DiscardHistoryTest() {
    VantrelGames::RegisterUiToolkitContent();
    RegisterSeatComponents();
    engine::GameObject* root = Node("History", static_cast<engine::GameObject*>(nullptr))->gameObject();
    // The panel stays inactive until its tabs, template, button and table id are all set, so
    // activation finds it complete.
    root->SetActive(false);
    panel = root->AddComponent<UiPlayerDiscardedCards>();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* node = Node("Username", root)->gameObject();
      node->AddComponent<engine::Toggle>();
      auto* label = Node("Label", node)->gameObject()->AddComponent<engine::Text>();
      auto* tab = node->AddComponent<VantrelGames::UiToggleItem>();
      tab->_TextItem = label;
      // An inactive tab counts as free. With two of them the third player in the first test has
      // nowhere to go.
      node->SetActive(false);
      panel->mUiToggleItems.emplace_back(tab);
    }
    engine::GameObject* row = Node("Row", root)->gameObject();
    engine::GameObject* item = Node("CardItem", row)->gameObject();
    auto* picture = item->AddComponent<UiDiscardedCardItem>();
    picture->_CardImage = Node("Face", item)->gameObject()->AddComponent<engine::Image>();
    picture->_IconImage = Node("Icon", item)->gameObject()->AddComponent<engine::Image>();
    picture->_highlightCard = Node("Mark", item)->gameObject()->AddComponent<engine::Image>();
    item->SetActive(false);
    panel->mDiscardedCardTemplate = picture;
    panel->mBtnLastDeal = Button("LastDeal", root);
    panel->SetTableIdIndex(kTable);
    root->SetActive(true);
    Step();
  }

  // The default of -1 equals no index, so no card is highlighted; Cards(7, 3) highlights the
  // fourth of seven.
  static std::vector<CardTextues> Cards(int count, int pickedAt = -1) {
    std::vector<CardTextues> cards(static_cast<size_t>(count), CardTextues{});
    for (int i = 0; i < count; ++i) cards[size_t(i)].highlightCard = i == pickedAt;
    return cards;
  }
  int Shown() const {
    int n = 0;
    // Hidden pictures stay in the list for reuse, so its size alone does not tell how many cards
    // are on view.
    for (const auto& picture : panel->mDiscardedCardList) n += picture && picture->gameObject()->activeSelf();
    return n;
  }
  std::string TabText(size_t i) const { return TextOf(panel->mUiToggleItems[i].Get()); }

  UiPlayerDiscardedCards* panel = nullptr;
};

TEST_F(DiscardHistoryTest, PlayersOfOneNameKeepTheirOwnTabsAndAThirdGetsNone) {
  panel->AddOrUpdatePlayer(1, "Ravi");
  panel->AddOrUpdatePlayer(2, "Ravi");
  panel->AddOrUpdatePlayer(3, "Meera");  // no free tab
  EXPECT_EQ(TabText(0), "Ravi");
  EXPECT_EQ(TabText(1), "Ravi");
  panel->SetCardsforPlayer(1, Cards(7, 3));
  panel->SetCardsforPlayer(2, Cards(3));
  panel->SetCardsforPlayer(3, Cards(5));
  // A player without a tab is not stored at all, and the cards set for that id are dropped without
  // an error.
  EXPECT_EQ(panel->mPlayers.Find(3), nullptr);

  panel->OnButtonClicked(panel->TabOf(1));
  EXPECT_EQ(Shown(), 7);
  auto mark = [&](size_t i) { return panel->mDiscardedCardList[i]->_highlightCard->gameObject()->activeSelf(); };
  EXPECT_TRUE(mark(0)) << "the first card is always marked";
  // The two kinds of mark differ in colour: color1 for the first card, color2 for a picked-up one.
  EXPECT_EQ(panel->mDiscardedCardList[0]->_highlightCard->color(), panel->mDiscardedCardList[0]->color1);
  EXPECT_TRUE(mark(3)) << "picked up";
  EXPECT_EQ(panel->mDiscardedCardList[3]->_highlightCard->color(), panel->mDiscardedCardList[3]->color2);
  EXPECT_FALSE(mark(1));

  panel->OnButtonClicked(panel->TabOf(2));
  EXPECT_EQ(Shown(), 3) << "3 after 7: the other 4 hidden";
  EXPECT_EQ(panel->mDiscardedCardList.size(), 7u) << "pictures are reused";

  // Removing the shown player: nobody shown; the next Show selects the first active tab.
  panel->RemovePlayer(2);
  // mCurrentUser is empty after the removal, even though player 1 still has a tab; only Show makes
  // a new choice.
  EXPECT_FALSE(panel->mCurrentUser);
  panel->Show();
  EXPECT_EQ(panel->mCurrentUser, 1);
}

TEST_F(DiscardHistoryTest, AWatchingPlayerOnAMaskedTableSeesNumberedUsers) {
  Session()._TableDetail.emplace();
  Session()._TableDetail->tableMaskingEnabled = true;
  // The numbered names need both the table's masking flag and a local player who is not playing.
  // The same table shows real names once the status becomes Active.
  Session()._localPlayerStatus = PlayerStatus::Waiting;
  panel->AddOrUpdatePlayer(1, "Ravi");
  panel->AddOrUpdatePlayer(2, "<b>Kiran</b>");
  panel->Show();
  EXPECT_EQ(TabText(0), "User1");
  EXPECT_EQ(TabText(1), "User2");
  Session()._localPlayerStatus = PlayerStatus::Active;
  // Changing the status alone does not rewrite the tabs; the signal does. The texts are read
  // straight after it without a Step, so the panel has to refresh within the dispatch.
  Bound<SigChangeGameState>()->Dispatch(kTable, GameStateEnum::RUNNING);
  EXPECT_EQ(TabText(0), "Ravi");
  EXPECT_EQ(TabText(1), VantrelGames::PlaceholderText::EscapeRichText("<b>Kiran</b>")) << "names are escaped";
}

TEST_F(DiscardHistoryTest, TheLastDealButtonSendsOneRequestAndClosesThePanel) {
  std::vector<std::string> requests;
  Bound<PelorinGames::Networking::SigClientRequest>()->AddListener(
      PelorinGames::Networking::SigClientRequest::Listener::Bind(
          bindings, [&requests](std::string reply, std::shared_ptr<const QelPacket> record, int64_t table) {
            // Packs one request into a string of record id, reply and table, such as "...>p126
            // 41".
            requests.push_back(record->_id + ">" + reply + " " + std::to_string(table));
          }));
  panel->OnLastDealClicked(panel->mBtnLastDeal.Get());
  EXPECT_EQ(requests.size(), 1u);
  // Cut at the '>' so that only the reply id and the table number are compared, not the record's
  // own id.
  EXPECT_EQ(requests[0].substr(requests[0].find('>')), ">p126 41");
  // Closing is not immediate, so the panel gets a second to disappear.
  RunFor(1);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace seatstest
