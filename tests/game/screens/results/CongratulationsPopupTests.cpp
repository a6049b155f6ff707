// The congratulations after a won practice game, from its shipped template: the caption by the
// player's balance, play now leaving this table only, add cash closing every table without a
// "GameEnd" and asking the host for its add-cash screen, and every close reported.
#include <gtest/gtest.h>

#include "game/core/AnalyticEvent.h"
#include "game/screens/results/UiCongratulationsPopup.h"
#include "tests/game/screens/results/ResultScreenFixture.h"

namespace PelorinGames::Rummy::resultstest {
namespace {

// Seats two tables for each of two balances, loads the popup under the first table's parent
// transform and clicks its one button. Recorders for host messages, leaves, quits and analytics
// are set up before the popup is loaded, so whatever it dispatches from then on is counted. The
// balance must also be set by then, because the caption and the result of the click follow from
// it. Both branches end in the same check of the close event.
class CongratulationsPopupTest : public ResultScreenFixture {
protected:
  // The asset arrives through a delegate, so the result is written into a local variable while
  // Await runs the program. When no popup is found before the wait ends, the return value is null
  // and the caller has to check it.
  UiCongratulationsPopup* Load(int64_t tableId) {
    UiCongratulationsPopup* popup = nullptr;
    Bound<VantrelGames::SigLoadAssetFromBundle>()->Dispatch(
        UiCongratulationsPopup::kAssetId, Session(tableId)._parentTransform, false, 1,
        engine::Delegate<void(engine::GameObject*)>::Bind(receiver, [&popup](engine::GameObject* node) {
          if (node != nullptr) popup = node->GetComponentInChildren<UiCongratulationsPopup>(true);
        }));
    Await([&] { return popup != nullptr; });
    return popup;
  }
};

TEST_F(CongratulationsPopupTest, TheBalanceChoosesBetweenPlayingNowAndAddingCash) {
  struct Case {
    int64_t balance;
    std::string caption;
  };
  // A balance of 150 expects the play-now caption and a leave request; 0 expects the add-cash
  // caption and two quits.
  for (const Case& c : {Case{150, "txt_playnow"}, Case{0, "txt_add_cash"}}) {
    SCOPED_TRACE(c.balance);
    FakeGameServer first;
    FakeGameServer second;
    // The first pass uses kTable + 20 and + 21, the second kTable + 30 and + 31, so no id is
    // shared between passes.
    const int64_t a = kTable + (c.balance ? 20 : 30);
    UiTable* table = OpenSeated(first, 0, 1, a);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(OpenSeated(second, 0, 1, a + 1), nullptr);
    Bound<PlayerModel>()->playerBalance = c.balance;
    auto host = Hear<VantrelGames::FlutterWidget::SigSendMessageToFlutter, VantrelGames::FlutterWidget::FlutterMessage>();
    auto leaves = Hear<Net::SigInitiateLeaveTable, bool, std::tuple<int64_t, int64_t>>();
    auto quits = Hear<SigOnGameQuit, int64_t>();
    auto events = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
    UiCongratulationsPopup* popup = Load(a);
    ASSERT_NE(popup, nullptr);
    popup->Init(a, 1001, 80);
    Step();
    EXPECT_EQ(TextOf(popup->mBtnTxt.Get()), Localization::Get(c.caption));
    EXPECT_EQ(TextOf(popup->mDescription.Get()), PlaceholderText::Format(Localization::Get("popup_congratulations_msg"), {"80"}));
    Click(popup->mPlayNowButton.Get());
    if (c.balance > 0) {
      // Exactly one request, carrying the id of table a, shows that the second table is not asked
      // to leave.
      ASSERT_EQ(leaves->size(), 1u);
      EXPECT_EQ(std::get<1>(std::get<1>(leaves->front())), a);
      EXPECT_TRUE(Session(a)._isCashGame);
      EXPECT_TRUE(quits->empty());
      // A new deal of its table closes it, reported as a close.
      Send(first, "p103", R"("f1":10012,"f9":2)");
      ASSERT_TRUE(Await([&] { return !popup || !popup->gameObject()->activeInHierarchy(); }));
    } else {
      EXPECT_EQ(quits->size(), 2u);
      EXPECT_TRUE(games->tablesQuitByHost.contains(a));
      EXPECT_TRUE(games->tablesQuitByHost.contains(a + 1));
      EXPECT_TRUE(games->IsGameEndNeedToSend);
      // Other messages to the host may be recorded too, so the one wanted is searched for by its
      // type.
      const auto shown = std::find_if(host->begin(), host->end(), [](const auto& m) { return std::get<0>(m).type == "ShowUI"; });
      ASSERT_NE(shown, host->end());
      const auto data = nlohmann::json::parse(std::get<0>(*shown).data.value_or("{}"));
      EXPECT_EQ(data["name"], "AddCash");
      EXPECT_EQ(data["initPlace"], "GAME_TABLE_PRACTICE_GAME_WINNER");
    }
    EXPECT_EQ(std::count_if(events->begin(), events->end(),
                            [](const auto& e) { return std::get<0>(e) == AnalyticEvent::CongratulationPopupCrossClicked; }),
              1);
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::resultstest
