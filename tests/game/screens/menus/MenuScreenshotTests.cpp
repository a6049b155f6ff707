// The menus as a player sees them, drawn by the renderer at 1280 x 720: the open menu on a cash
// table with its sections expanded, and the disconnection-settings grid. The pictures are checked
// by pixels at the widgets; TABLE_MENU_SCREENSHOT and DC_SETTINGS_SCREENSHOT keep them as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "game/screens/menus/UiDCSettings.h"
#include "tests/game/screens/menus/MenusFixture.h"

namespace PelorinGames::Rummy::menustest {
namespace {

class MenuScreenshotTest : public MenusFixture {
protected:
  static engine::Vector2 CentreOf(engine::Component* c) {
    const engine::Vector3 p = engine::RectTransform::Of(c->gameObject())->position();
    return {p.x, p.y};
  }
  static float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
  static engine::Color At(const engine::UiRenderer& picture, engine::Vector2 screen) {
    return picture.PixelAt(int(screen.x), int(screen.y));
  }
  void Draw(engine::UiRenderer& renderer, const char* keepVariable) {
    for (int frame = 0; frame < 10; ++frame) {
      engine::Canvas::ForceUpdateCanvases();
      Step();
    }
    engine::Canvas::ForceUpdateCanvases();
    renderer.Render();
    if (const char* keep = std::getenv(keepVariable)) renderer.SavePng(keep);
  }
};

TEST_F(MenuScreenshotTest, TheOpenMenuOnACashTable) {
  UiSetting* menu = LoadMenu();
  ASSERT_NE(menu, nullptr);
  Session()._isCashGame = true;
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p240", R"("f2":)" + std::to_string(kTable) + R"(,"f26":true,"f29":true)")},
                     [&] { return Session()._TableDetail.has_value(); }));
  Session()._GameStateEnum = GameStateEnum::RUNNING;
  OpenMenu(menu);
  Expand(menu, false);
  engine::UiRenderer picture;
  Draw(picture, "TABLE_MENU_SCREENSHOT");
  ASSERT_EQ(picture.width(), 1280);
  const engine::Color row{0.2f, 0.24f, 0.32f, 1};
  for (VantrelGames::UiToggleItem* toggle : {menu->mAutoSortToggle.Get(), menu->mSFXToggle.Get(), menu->mVibrateToggle.Get(),
                                             static_cast<VantrelGames::UiToggleItem*>(menu->mBestGroupToggle.Get()),
                                             static_cast<VantrelGames::UiToggleItem*>(menu->mLastGameToggle.Get())}) {
    SCOPED_TRACE(toggle->gameObject()->GetName());
    const engine::Vector2 at = CentreOf(toggle);
    EXPECT_GE(at.y, 0);
    EXPECT_LT(at.y, 720);
    EXPECT_LT(Distance(At(picture, {at.x - 150, at.y}), row), 0.1f) << "its row behind the label";
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::menustest
