// The desktop window on a virtual display (Xvfb): it opens scaled to fit, the pointer reaches the
// UI through it, a button is clicked by its rectangle, and it closes; at rest it draws nothing.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/WindowHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "support/EngineFixture.h"
#include "support/VirtualDisplay.h"

namespace {

class WindowHostTest : public testsupport::EngineFixture {
protected:
  WindowHostTest() {
    engine::Screen::Reset();
    engine::Input::Reset();
  }
  ~WindowHostTest() override {
    engine::Screen::Reset();
    engine::Input::Reset();
  }
};

TEST_F(WindowHostTest, OpensScaledToFitAndClicksAButtonByItsRectangle) {
  if (!testsupport::VirtualDisplay::Available()) GTEST_SKIP() << "no Xvfb on this machine";
#if defined(__SANITIZE_ADDRESS__)
  // The display libraries (X, D-Bus, the GL drivers SDL loads and unloads) keep what they allocate
  // for the life of the process; the leak check would report it.
  __lsan::ScopedDisabler keepDisplayLibrariesOutOfTheLeakCheck;
#endif
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  setenv("DISPLAY", display.name().c_str(), 1);

  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject* node = engine::GameObject::Create("Button", root);
  auto* rect = node->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({900, 100});
  rect->SetSizeDelta({200, 100});
  node->AddComponent<engine::Image>();
  auto* button = node->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add(engine::Delegate<void()>::Bind(button, [&clicks] { ++clicks; }));

  app::WindowHost window;
  std::string why;
  ASSERT_TRUE(window.Open("rummy-client test", why)) << why;
  // 1280 x 720 scaled to the 1024-pixel-wide display.
  EXPECT_EQ(window.windowWidth(), 1024);
  EXPECT_EQ(window.windowHeight(), 576);
  engine::UiRenderer renderer;
  window.Present(renderer);

  // The pointer goes over the button's middle for real (the display server moves it) ...
  const engine::Vector2 middle{1000, 150};
  const engine::Vector2 at = window.ToWindow(middle);
  EXPECT_NEAR(at.x, 800, 1);
  EXPECT_NEAR(at.y, 456, 1);
  SDL_WarpMouseInWindow(window.sdlWindow(), int(std::lround(at.x)), int(std::lround(at.y)));
  bool arrived = false;
  for (int i = 0; i < 100 && !arrived; ++i) {
    SDL_WaitEventTimeout(nullptr, 50);
    ASSERT_TRUE(window.PumpInput());
    const engine::Vector3 p = engine::Input::mousePosition();
    arrived = std::fabs(p.x - middle.x) < 3 && std::fabs(p.y - middle.y) < 3;
  }
  ASSERT_TRUE(arrived) << "pointer at " << engine::Input::mousePosition().x << ", " << engine::Input::mousePosition().y;

  // ... and the button goes down and up there (the display server cannot press a button for us,
  // so the presses enter the window's event queue, at the window pixel, as the display's would).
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
  EXPECT_EQ(clicks, 1);

  // Closing the window is noticed, and the window goes.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window.PumpInput());
  window.Close();
  EXPECT_FALSE(window.IsOpen());
}

// A second of frames on the manual clock with nothing changing draws no frame (input still runs
// every frame); a change draws the next one.
TEST_F(WindowHostTest, AtRestTheWindowDrawsNoFrame) {
  if (!testsupport::VirtualDisplay::Available()) GTEST_SKIP() << "no Xvfb on this machine";
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler keepDisplayLibrariesOutOfTheLeakCheck;
#endif
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  setenv("DISPLAY", display.name().c_str(), 1);

  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject* node = engine::GameObject::Create("Panel", root);
  node->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 200});
  auto* image = node->AddComponent<engine::Image>();

  app::WindowHost window;
  std::string why;
  ASSERT_TRUE(window.Open("rummy-client test", why)) << why;
  engine::UiRenderer renderer;
  Step();
  window.Present(renderer);
  const uint64_t drawn = renderer.DrawnFrames();
  EXPECT_GE(drawn, 1u);
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_TRUE(window.PumpInput());
    Step();
    window.Present(renderer);
  }
  EXPECT_EQ(renderer.DrawnFrames(), drawn);
  EXPECT_TRUE(renderer.LastDrawn().empty());

  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  ASSERT_TRUE(window.PumpInput());
  Step();
  window.Present(renderer);
  EXPECT_EQ(renderer.DrawnFrames(), drawn + 1);
  window.Close();
}

}  // namespace
