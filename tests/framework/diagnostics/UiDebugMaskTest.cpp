// The debug-mask screen: one toggle per logging category, on for the categories of the mask; a
// click adds its category, Clear forgets the stored mask for the next start.
#include "framework/diagnostics/UiDebugMask.h"

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiList.h"
#include "framework/ui/UiToggleItem.h"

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

}  // namespace
