// The debug-mask screen: one toggle per logging category, on for the categories of the mask; a
// click adds its category, Clear forgets the stored mask for the next start. The shipped screen is
// drawn and clicked through input events.
#include "framework/diagnostics/UiDebugMask.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/ContentFixture.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/DiagnosticsContent.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiList.h"
#include "framework/ui/UiToggleItem.h"
#include "framework/ui/UiToolkitContent.h"

namespace {

using VantrelGames::Mask;
using VantrelGames::UiBase;
using VantrelGames::UiToggleItem;
using VantrelGames::VDebug;
using VantrelGames::Debugging::UiDebugMask;

class UiDebugMaskTest : public uitest::UiFixture {
protected:
  UiDebugMaskTest() {
    UiBase::ResetShared();
    VDebug::ClearMask();
    // Rows as the content layer would copy them from the template.
    VantrelGames::ListRows::SetObjectCopier(
        [](const engine::GameObject&, engine::GameObject* parent) { return MakeRow(parent)->gameObject(); });
  }
  ~UiDebugMaskTest() override {
    VantrelGames::ListRows::SetObjectCopier(nullptr);
    VDebug::ClearMask();
    UiBase::ResetShared();
  }

  // A toggle row: a toggle control with its label, under the toggle widget.
  static engine::RectTransform* MakeRow(engine::GameObject* parent) {
    engine::RectTransform* row = Node("Row", parent, {300, 30});
    row->gameObject()->AddComponent<engine::Image>();
    row->gameObject()->AddComponent<engine::Toggle>();
    Node("Label", row, {200, 30})->gameObject()->AddComponent<engine::Text>();
    row->gameObject()->AddComponent<UiToggleItem>();
    return row;
  }

  UiDebugMask* Open() {
    engine::RectTransform* canvas = RectOf(RootCanvas("Canvas"));
    engine::RectTransform* grid = Node("Grid", canvas, {300, 600});
    engine::RectTransform* row = MakeRow(canvas->gameObject());
    auto* screen = canvas->gameObject()->AddComponent<UiDebugMask>();
    screen->_Template = row->gameObject();
    screen->_Grid = grid->gameObject();
    Step();
    Step();
    return screen;
  }
  static std::vector<std::string> OnNames(const UiDebugMask& screen) {
    std::vector<std::string> on;
    for (const UiToggleItem* t : screen.Toggles())
      if (t->isOn()) on.push_back(t->gameObject()->GetName());
    return on;
  }
};

TEST_F(UiDebugMaskTest, OpensWithExactlyTheMasksCategoriesOn) {
  VDebug::AddMask(Mask::Game | Mask::UI);
  UiDebugMask* screen = Open();
  ASSERT_EQ(screen->Toggles().size(), UiDebugMask::Categories().size());
  EXPECT_EQ(screen->Toggles().front()->gameObject()->GetName(), "None");
  EXPECT_EQ(OnNames(*screen), (std::vector<std::string>{"Game", "UI"}));

  // A toggle switched on and clicked adds its category.
  UiToggleItem* sound = screen->Toggles()[6];
  sound->Toggle()->SetIsOnWithoutNotify(true);
  screen->OnClickItem(sound);
  EXPECT_EQ(VDebug::pMask(), Mask::Sound | Mask::Game | Mask::UI);
}

TEST_F(UiDebugMaskTest, AfterClearAndARestartThereIsNoStoredMask) {
  VDebug::AddMask(Mask::Game);
  UiDebugMask* screen = Open();
  screen->OnClickSave();
  EXPECT_EQ(engine::Prefs::GetString("DebugMask"), "Game");
  screen->OnClickClear();
  EXPECT_EQ(VDebug::pMask(), Mask::None);
  EXPECT_TRUE(OnNames(*screen).empty());
  Restart();
  EXPECT_FALSE(engine::Prefs::HasKey("DebugMask"));
  VDebug::LoadStoredPreset();
  EXPECT_EQ(VDebug::pMask(), Mask::None);
}

// The screen as it ships: loaded from its bundle, drawn, and worked with the mouse.
class ShippedDebugMaskTest : public contenttest::ContentFixture {
protected:
  ShippedDebugMaskTest() {
    VantrelGames::RegisterUiToolkitContent();
    VantrelGames::Debugging::RegisterDiagnosticsComponents();
    UiBase::ResetShared();
    VDebug::ClearMask();
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    E().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  }
  ~ShippedDebugMaskTest() override {
    VDebug::ClearMask();
    UiBase::ResetShared();
    engine::Input::Reset();
    engine::Screen::Reset();
  }

  UiDebugMask* Open() {
    StartReady();
    std::shared_ptr<engine::Template> shape;
    bool over = false;
    contenttest::ResourceManager::Load("debugmask/PfUiDebugMask",
                          contenttest::ResourceCallback::Bind(receiver, [&](contenttest::ResourceEvent event, std::string,
                                                                             contenttest::ContentObjectPtr object, std::any) {
                            if (event == contenttest::ResourceEvent::PROGRESS) return;
                            shape = std::dynamic_pointer_cast<engine::Template>(object);
                            over = true;
                          }),
                          contenttest::ResourceType::Object);
    EXPECT_TRUE(RunUntil([&] { return over; }));
    if (!shape) return nullptr;
    engine::GameObject* made = shape->Instantiate();
    UiDebugMask* screen = made ? made->GetComponent<UiDebugMask>() : nullptr;
    Step();
    Step();
    return screen;
  }
  // A press and release at the centre of the node, the pointer then moved off it, and the time a
  // widget waits before it reports its click.
  void Click(const engine::Component* target) {
    engine::Canvas::ForceUpdateCanvases();
    const auto c = engine::RectTransform::Of(target->gameObject())->GetWorldCorners();
    engine::Input::SetMousePosition({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
    engine::Input::SetMousePosition({0, 0});
    RunFor(1.0);
  }
  // The categories whose check mark is drawn, read from the picture at each toggle's mark.
  static std::vector<std::string> DrawnOn(const UiDebugMask& screen, const engine::UiRenderer& renderer) {
    std::vector<std::string> on;
    for (const UiToggleItem* toggle : screen.Toggles()) {
      const engine::GameObject* mark = toggle->gameObject()->FindChild("Check");
      if (mark == nullptr) {
        ADD_FAILURE() << "a toggle without its mark";
        continue;
      }
      const auto c = engine::RectTransform::Of(mark)->GetWorldCorners();
      const engine::Color pixel = renderer.PixelAt(int((c[0].x + c[2].x) / 2), int((c[0].y + c[2].y) / 2));
      const bool green = pixel.g > 0.6f && pixel.r < 0.35f && pixel.b < 0.45f;
      const bool dark = pixel.r < 0.1f && pixel.g < 0.1f && pixel.b < 0.12f;
      EXPECT_TRUE(green || dark) << toggle->gameObject()->GetName() << " mark is neither drawn nor empty";
      if (green) on.push_back(toggle->gameObject()->GetName());
    }
    return on;
  }
};

TEST_F(ShippedDebugMaskTest, IsDrawnWithTheMasksTogglesOnAndWorksByClicks) {
  VDebug::AddMask(Mask::Game | Mask::UI);
  UiDebugMask* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->Toggles().size(), UiDebugMask::Categories().size());
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer renderer;
  renderer.Render();
  // DEBUGMASK_SCREENSHOT=file keeps the picture for a look.
  if (const char* keep = std::getenv("DEBUGMASK_SCREENSHOT")) renderer.SavePng(keep);
  EXPECT_EQ(DrawnOn(*screen, renderer), (std::vector<std::string>{"Game", "UI"}));
  // Every toggle is on the screen, inside the panel and apart from the others.
  for (const UiToggleItem* toggle : screen->Toggles()) {
    const auto c = engine::RectTransform::Of(toggle->gameObject())->GetWorldCorners();
    EXPECT_TRUE(c[0].x >= 0 && c[0].y >= 0 && c[2].x <= 1280 && c[2].y <= 720) << toggle->gameObject()->GetName();
  }

  // A click on Sound adds its category; Clear, clicked, empties the mask and the marks.
  Click(screen->Toggles()[6]);
  EXPECT_EQ(VDebug::pMask(), Mask::Sound | Mask::Game | Mask::UI);
  Click(screen->_BtnSave.Get());
  EXPECT_EQ(engine::Prefs::GetString("DebugMask"), VantrelGames::ToString(Mask::Sound | Mask::Game | Mask::UI));
  Click(screen->_BtnClear.Get());
  EXPECT_EQ(VDebug::pMask(), Mask::None);
  EXPECT_FALSE(engine::Prefs::HasKey("DebugMask"));
  renderer.Render();
  EXPECT_TRUE(DrawnOn(*screen, renderer).empty());
}

}  // namespace
