// A table in the desktop window on a virtual display (Xvfb), played with the window's own mouse
// events: a click on the closed deck draws.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/WindowHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "support/FakePointsGame.h"
#include "support/VirtualDisplay.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using testsupport::FakePointsGame;

// Plays one table through the desktop window on a virtual display. The test opens the table
// against a fake server, waits for the local turn, warps the pointer onto the closed deck, then
// pushes a left press and release and expects one more draw message and a larger hand. The screen
// and input state is static, so the fixture resets it before and after the test. The display must
// be running and named in the environment before the window opens.
constexpr int64_t kTable = 9500000000001;

class TableWindowTest : public TableScreenFixture {
protected:
  TableWindowTest() {
    engine::Screen::Reset();
    engine::Input::Reset();
  }
  ~TableWindowTest() override {
    engine::Screen::Reset();
    engine::Input::Reset();
  }
};

TEST_F(TableWindowTest, AClickOnTheClosedDeckWithTheWindowsMouseDraws) {
  if (!testsupport::VirtualDisplay::Available()) GTEST_SKIP() << "no Xvfb on this machine";
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler keepDisplayLibrariesOutOfTheLeakCheck;
#endif
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  // SDL's X11 backend reads DISPLAY when video starts, so this has to come before the window is
  // opened; the final 1 replaces a value already set.
  setenv("DISPLAY", display.name().c_str(), 1);
  engine::Screen::SetResolution(1280, 720);
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  Host("Init", R"({"playerId":42,"userName":"Asha","isMultiTableEnabled":true,"maxTableLimit":6})");

  FakeGameServer server;
  FakePointsGame game;
  game.tableId = kTable;
  game.localId = 42;
  game.Install(server);
  UiTable* table = Open(kTable, server);
  ASSERT_NE(table, nullptr);
  // The current player can still be null while the deal runs, so it is tested before being asked
  // whether it is local.
  ASSERT_TRUE(Await([&] {
    return table->mHandCards.size() == 13 && !table->mIsAnimatingCards && table->mCurrentPlayer &&
           table->mCurrentPlayer->IsLocalPlayer();
  }));

  app::WindowHost window;
  std::string why;
  ASSERT_TRUE(window.Open("rummy-client test", why)) << why;
  engine::UiRenderer renderer;
  window.Present(renderer);
  engine::Canvas::ForceUpdateCanvases();
  const engine::Vector3 deck = engine::Transform::Of(table->mClosedDeck->gameObject())->position();
  const engine::Vector2 at = window.ToWindow({deck.x, deck.y});
  SDL_WarpMouseInWindow(window.sdlWindow(), int(std::lround(at.x)), int(std::lround(at.y)));
  // The warp comes back from the X server as a motion event, so the loop pumps until the pointer
  // is within 3 units of the deck on both axes. With 50 ms a wait it gives up after about 5
  // seconds. Passing nullptr leaves the event queued for PumpInput.
  for (int i = 0; i < 100; ++i) {
    SDL_WaitEventTimeout(nullptr, 50);
    ASSERT_TRUE(window.PumpInput());
    const engine::Vector3 p = engine::Input::mousePosition();
    if (std::fabs(p.x - deck.x) < 3 && std::fabs(p.y - deck.y) < 3) break;
  }
  Step();
  // Counted before the click, so that waiting for draws + 1 needs a new message and not an earlier
  // one.
  const size_t draws = server.Count(0, "p021");
  // Press and release each get their own pump and step, so the UI handles them in separate frames.
  for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window.sdlWindow());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(std::lround(at.x));
    e.button.y = int(std::lround(at.y));
    SDL_PushEvent(&e);
    ASSERT_TRUE(window.PumpInput());
    Step();
    window.Present(renderer);
  }
  EXPECT_TRUE(server.WaitForText(0, "p021", draws + 1));
  EXPECT_TRUE(Await([&] { return table->mHandCards.size() == 14; }));
  window.Close();
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
