// A seated pool table with its top bar as a player sees it, drawn by the renderer at 1280 x 720
// from the shipped template: the bar with the leave button, the game id with the deal, the table's
// name, entry fee, balance and prize, the scoreboard and menu buttons; checked by pixels. Set
// TOPBAR_SCREENSHOT to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/localisation/Localization.h"
#include "game/table/topbar/UiHud.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;

constexpr int64_t kTable = 9700000000001;

std::string Entry(const std::string& name, int64_t userId, int32_t seat) {
  return R"({"f1":")" + name + R"(","f2":)" + std::to_string(userId) + R"(,"f3":)" + std::to_string(seat) + "}";
}

class TopBarScreenshotTest : public TableScreenFixture {
protected:
  ~TopBarScreenshotTest() override { VantrelGames::Locale::Localization::ResetState(); }
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
  }
  static float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
  // Some pixel inside the widget's rectangle differs from `ground` (its text is drawn).
  static bool Drawn(const engine::UiRenderer& renderer, const VantrelGames::UiItem* item, engine::Color ground) {
    const engine::RectTransform* rect = engine::RectTransform::Of(item->gameObject());
    const engine::Vector3 p = rect->position();
    const engine::Vector2 size = rect->sizeDelta();
    for (int y = int(p.y - size.y / 2) + 2; y < int(p.y + size.y / 2) - 2; ++y)
      for (int x = int(p.x - size.x / 2) + 2; x < int(p.x + size.x / 2) - 2; ++x)
        if (Distance(renderer.PixelAt(x, y), ground) > 0.5f) return true;
    return false;
  }
};

TEST_F(TopBarScreenshotTest, APoolTableShowsItsBarWithIdNameFeesBalanceAndButtons) {
  FakeGameServer server;
  UiTable* table = Open(kTable, server, 1);
  ASSERT_NE(table, nullptr);
  UiHud* bar = table->_UiHud.Get();
  ASSERT_NE(bar, nullptr);
  std::string list;
  const char* names[] = {"Asha", "Ravi", "Meera", "Kiran"};
  for (int32_t seat = 0; seat < 4; ++seat)
    list += (list.empty() ? "" : ",") + Entry(names[seat], seat == 0 ? kLocalPlayer : 100 + seat, seat);
  ASSERT_TRUE(Server(server,
                     {FakeGameServer::Frame("p240", R"("f1":"Pool 101","f2":)" + std::to_string(kTable) +
                                                        R"(,"f4":6,"f9":1,"f11":1,"f13":101,"f21":50,"f22":280)"),
                      FakeGameServer::Frame("p238", R"("f1":[)" + list + "]"),
                      FakeGameServer::Frame("p167", R"("f1":0,"f2":2450,"f7":50)")},
                     [&] { return table->mActivePlayers.size() == 4u && bar->mTopBar->gameObject()->activeInHierarchy(); }));
  SM_BEGIN_NEW_GAME game;
  game.tableID = kTable;
  game.gameId = 12345;
  game.prize = 280;
  bar->OnBeginNewGame(game);
  SM_BEGIN_NEW_DEAL deal;
  deal.tableID = kTable;
  deal.currentDeal = 2;
  bar->SetDealNumber(deal);
  Bound<SigShowScoreBoardBtn>()->Dispatch(true, kTable);
  for (int frame = 0; frame < 3; ++frame) Step();
  engine::Canvas::ForceUpdateCanvases();

  EXPECT_EQ(bar->_GameId->GetText(), "#12345 - 2");
  EXPECT_EQ(bar->_TableName->GetText(), "Pool 101");
  EXPECT_EQ(bar->_EntryFee->GetText(), "50");
  EXPECT_EQ(bar->_Balance->GetText(), "2400");

  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("TOPBAR_SCREENSHOT")) renderer.SavePng(keep);
  ASSERT_EQ(renderer.width(), 1280);

  const engine::Color ground{0.05f, 0.1f, 0.08f, 1};
  const auto colourAt = [&](const VantrelGames::UiItem* item, int dx) {
    const engine::Vector3 p = engine::RectTransform::Of(item->gameObject())->position();
    return renderer.PixelAt(int(p.x) + dx, int(p.y) - 9);
  };
  // The bar across the top, between its widgets.
  const engine::Vector3 barAt = engine::RectTransform::Of(bar->mTopBar->gameObject())->position();
  EXPECT_LT(Distance(renderer.PixelAt(int(barAt.x) + 350, int(barAt.y)), ground), 0.15f);
  // The buttons in their colours (at their edges, beside the captions).
  EXPECT_LT(Distance(colourAt(bar->mExitButton.Get(), -36), engine::Color{0.72f, 0.2f, 0.18f, 1}), 0.1f) << "leave";
  EXPECT_LT(Distance(colourAt(bar->mBtnScoreBoard.Get(), -42), engine::Color{0.18f, 0.42f, 0.62f, 1}), 0.1f)
      << "scoreboard";
  EXPECT_LT(Distance(colourAt(bar->mSettingButton.Get(), -30), engine::Color{0.22f, 0.32f, 0.28f, 1}), 0.1f) << "menu";
  // The texts are drawn.
  EXPECT_TRUE(Drawn(renderer, bar->_GameId.Get(), ground)) << "game id";
  EXPECT_TRUE(Drawn(renderer, bar->_TableName.Get(), ground)) << "table name";
  EXPECT_TRUE(Drawn(renderer, bar->_Balance.Get(), ground)) << "balance";
  EXPECT_TRUE(Drawn(renderer, bar->_Prize.Get(), ground)) << "prize";
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
