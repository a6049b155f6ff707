// The toolkit wired to the shipped content: its settings tables, cut-out configuration, keyframe
// library and row copies come from what the build packs, through the content manager.
#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "framework/content/ContentFixture.h"
#include "framework/ui/FontManager.h"
#include "framework/ui/UiAnimLibrary.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiList.h"
#include "framework/ui/UiMenu.h"
#include "framework/ui/UiNotchHandler.h"
#include "framework/ui/UiSkin.h"
#include "framework/ui/UiToolkitContent.h"

namespace {

using namespace VantrelGames;
using UI::Animations::UiAnimLibrary;

class ToolkitContent : public contenttest::ContentFixture {
protected:
  ToolkitContent() {
    RegisterUiToolkitContent();
    UiNotchHandler::ForgetDeviceData();
    UiAnimLibrary::Reset();
  }
  ~ToolkitContent() override {
    FontManager::SetAssetSource(nullptr);
    UiSkinData::SetAssetSource(nullptr);
    UiNotchHandler::SetTextSource(nullptr);
    UiNotchHandler::SetModelSource(nullptr);
    UiNotchHandler::ForgetDeviceData();
    UiAnimLibrary::SetTemplateSource(nullptr);
    UiAnimLibrary::Reset();
    ListRows::SetObjectCopier(nullptr);
  }
};

TEST_F(ToolkitContent, RegistersEachComponentOnceWithItsFields) {
  RegisterUiToolkitContent();  // a second call changes nothing
  const auto& registry = engine::ComponentRegistry::Instance();
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"UiMenu", "_Template"},      {"UiMenu", "_Grid"},           {"UiMenu", "_InAnimation"},
      {"UiContainer", "_Template"}, {"UiItem", "_TextItem"},       {"UiItem", "_InvokeDelay"},
      {"UiAnim", "_DefaultAnim"},   {"UiSkinHandler", "_SkinName"}, {"UiNotchHandler", "_Id"},
  };
  for (const auto& [type, field] : cases) {
    const engine::ComponentType* found = registry.Find(type);
    ASSERT_NE(found, nullptr) << type;
    EXPECT_NE(found->FindField(field), nullptr) << type << "." << field;
  }
  EXPECT_TRUE(registry.Find("UiMenu")->FindField("_Grid")->IsReference());
}

TEST_F(ToolkitContent, FontAndSkinTablesComeFromTheBuiltinResources) {
  ASSERT_NE(FontManager::Instance(), nullptr);
  EXPECT_EQ(FontManager::Instance()->GetFont(Language::English), "Noto Sans");
  EXPECT_EQ(FontManager::Instance()->GetFont(Language::Hindi), "Noto Sans Devanagari");

  const Skin* primary = UiSkinData::GetSkin("Primary");
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(primary->_FontStyle, engine::FontStyle::Bold);
  EXPECT_EQ(primary->_FontSize, 18);
  EXPECT_EQ(primary->_TextColor, (engine::Color{1, 1, 1, 1}));
  EXPECT_NE(UiSkinData::GetSkin("Default"), nullptr);
  EXPECT_EQ(UiSkinData::GetSkin("NoSuchSkin"), nullptr);
}

TEST_F(ToolkitContent, CutOutOffsetComesFromThePlatformsConfiguration) {
  UiNotchHandler::SetModelSource([] { return std::string("OnePlus ONEPLUS A6013"); });
  engine::GameObject* bar = engine::GameObject::Create("TopBar");
  auto* node = bar->AddComponent<engine::Transform>();
  auto* handler = bar->AddComponent<UiNotchHandler>();
  handler->_Id = "TopBar";
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  Step();
  EXPECT_FLOAT_EQ(node->localPosition().x, 40.0f);
}

TEST_F(ToolkitContent, KeyframeLibraryIsTheBuiltinTemplate) {
  UiAnimLibrary::Init();
  ASSERT_NE(UiAnimLibrary::pAnims(), nullptr);
  EXPECT_EQ(UiAnimLibrary::pAnims()->gameObject()->GetName(), "AnimLib");
}

TEST_F(ToolkitContent, RowCopiesPointIntoTheCopy) {
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  engine::GameObject* grid = engine::GameObject::Create("Grid", screen);
  engine::GameObject* row = engine::GameObject::Create("MenuItem", screen);
  engine::GameObject* label = engine::GameObject::Create("Label", row);
  auto* item = row->AddComponent<UiItem>();
  item->_TextItem = label->AddComponent<engine::Text>();
  auto* menu = screen->AddComponent<UiMenu>();
  menu->_Template = row;
  menu->_Grid = grid;

  UiItem* copy = menu->AddWidget();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, item);
  EXPECT_EQ(copy->gameObject()->GetParent(), grid);
  ASSERT_NE(copy->_TextItem.Get(), nullptr);
  EXPECT_NE(copy->_TextItem.Get(), item->_TextItem.Get());
  EXPECT_EQ(copy->_TextItem->gameObject()->GetParent(), copy->gameObject());
}

}  // namespace
