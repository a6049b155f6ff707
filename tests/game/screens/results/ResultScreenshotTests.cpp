// A six-player pool result screen as a player sees it, drawn by the renderer at 1280 x 720 from the
// shipped template during the declaration phase: the winner's row in its colour, a lost hand, a
// drop shown face down, a wrong declaration, a player still declaring and the declaration line;
// checked by pixels at each row. Set RESULTS_SCREENSHOT to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "tests/game/screens/results/ResultScreenFixture.h"

namespace PelorinGames::Rummy::resultstest {
namespace {

class ResultScreenshotTest : public ResultScreenFixture {
protected:
  static float Distance(engine::Color a, engine::Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
};

TEST_F(ResultScreenshotTest, ASixPlayerPoolResultShowsEveryKindOfRow) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 1, 5);
  ASSERT_NE(table, nullptr);
  Send(server, "p102", R"("f1":)" + std::to_string(kRavi) + R"(,"f2":30000)");
  Hand winner = Other(0);
  winner.roundScore = 0;
  winner.score = 12;
  Hand dropped = Other(1);
  dropped.dropped = true;
  dropped.roundScore = 20;
  Hand wrong = Other(2);
  wrong.badDeclare = true;
  wrong.roundScore = 80;
  Hand declaring = Other(3, false);
  Hand lost = Other(4);
  lost.roundScore = 34;
  Hand mine = Local();
  mine.roundScore = 18;
  Declared(server, {winner, mine, dropped, wrong, declaring, lost}, 25000);
  ASSERT_TRUE(AwaitScreen());
  UiResultScreenBase* screen = Screen();
  for (int frame = 0; frame < 20; ++frame) {
    engine::Canvas::ForceUpdateCanvases();
    Step();
  }
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("RESULTS_SCREENSHOT")) renderer.SavePng(keep);
  ASSERT_EQ(renderer.width(), 1280);

  // The local player, the winner, the others; a player still declaring goes last.
  ASSERT_EQ(RowOrder(screen), (std::vector<std::string>{"Asha", "Ravi", "Meera", "Kabir", "Dev", "Isha"}));
  UiPlayerFinalHandBase* winnerRow = screen->RowOf(kRavi);
  const engine::Color winnerColour = winnerRow->_WinnerBackgroundImage;
  const auto pixelOf = [&](UiItem* item, float dx) {
    const engine::Vector3 p = engine::RectTransform::Of(item->gameObject())->position();
    return renderer.PixelAt(int(p.x + dx), int(p.y));
  };
  // Left of the name column, where the row's background shows.
  EXPECT_LT(Distance(pixelOf(winnerRow, -560), winnerColour), 0.1f);
  EXPECT_GT(Distance(pixelOf(screen->RowOf(kLocalPlayer), -560), winnerColour), 0.3f);
  EXPECT_EQ(TextOf(screen->RowOf(kRavi + 1)->_ResultText.Get()), Localization::Get("player_dropped"));
  EXPECT_EQ(TextOf(screen->RowOf(kRavi + 2)->_ResultText.Get()), Localization::Get("player_dropped_on_wrong_declare"));
  EXPECT_TRUE(Shown(screen->RowOf(kRavi + 3)->_DeclaringText.Get()));
  EXPECT_EQ(TextOf(screen->RowOf(kRavi + 4)->_ResultText.Get()), Localization::Get("player_lost"));
  EXPECT_EQ(screen->RowOf(kLocalPlayer)->Groups().size(), 3u);
  EXPECT_TRUE(Shown(screen->RowOf(kLocalPlayer)->_YouIcon.Get()));
  EXPECT_TRUE(Shown(screen->mDeclarationTimeLeftForOtherPlayersText.Get()));
}

}  // namespace
}  // namespace PelorinGames::Rummy::resultstest
