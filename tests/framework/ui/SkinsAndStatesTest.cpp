// Fonts by language, button skins, and the node-state components.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/FontManager.h"
#include "framework/ui/GameObjectStateController.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiSkin.h"

namespace {

using VantrelGames::FontManager;
using VantrelGames::GameObjectStateController;
using VantrelGames::Language;
using VantrelGames::UiItem;
using VantrelGames::UiSkinData;
using VantrelGames::UiSkinHandler;

// The fixture gives each test a fresh canvas and undoes what it changed in static state. The font
// source, the skin source and the current language outlive a test, so the destructor clears both
// sources and goes back to English; otherwise a later test would start with Hindi fonts or the
// green skin.
class SkinsAndStates : public uitest::UiFixture {
protected:
  SkinsAndStates() { canvas = RectOf(RootCanvas("Canvas")); }
  ~SkinsAndStates() override {
    FontManager::SetAssetSource(nullptr);
    UiSkinData::SetAssetSource(nullptr);
    UiItem::sLanguage = Language::English;
  }
  engine::RectTransform* canvas = nullptr;
};

TEST_F(SkinsAndStates, WidgetsTakeTheFontOfTheCurrentLanguage) {
  // The source must be in place before the widget below is added, because the font is read without
  // a frame in between.
  FontManager::SetAssetSource([] {
    auto fonts = std::make_shared<FontManager>();
    fonts->_Fonts = {{"Latin", Language::English, "Noto Sans"}, {"Deva", Language::Hindi, "Noto Sans Devanagari"}};
    return fonts;
  });
  UiItem::sLanguage = Language::Hindi;
  engine::RectTransform* node = Node("Title", canvas);
  auto* label = Node("Label", node)->gameObject()->AddComponent<engine::Text>();
  // Added after the label, since the font is expected on it as soon as this call returns.
  node->gameObject()->AddComponent<UiItem>();
  EXPECT_EQ(label->font(), "Noto Sans Devanagari");

  mLogs.Clear();
  // Telugu has no entry, so the lookup gives an empty optional and a log line rather than one of
  // the two other fonts.
  EXPECT_EQ(FontManager::Instance()->GetFont(Language::Telugu), std::nullopt);
  EXPECT_TRUE(mLogs.Contains("Could not find Telugu in FontManager asset"));
  // Clearing the source also lets go of the asset already handed out: Instance() worked just above
  // and is null from here on.
  FontManager::SetAssetSource(nullptr);
  EXPECT_EQ(FontManager::Instance(), nullptr);
  EXPECT_TRUE(mLogs.Contains("Could not find FontManager asset under Resources folder"));
}

TEST_F(SkinsAndStates, ASkinDressesTheImageButtonAndLabelUnlessOverridden) {
  auto sprite = std::make_shared<engine::Sprite>();
  UiSkinData::SetAssetSource([sprite] {
    auto data = std::make_shared<UiSkinData>();
    VantrelGames::Skin green;
    green._Name = "Green";
    green._ButtonSprite = sprite;
    green._ColorBlock.pressedColor = {0, 0.5f, 0, 1};
    green._TextColor = {1, 1, 0, 1};
    green._Font = "Noto Serif";
    green._FontSize = 22;
    data->_Skins = {green};
    return data;
  });
  engine::RectTransform* node = Node("Play", canvas);
  // Kept inactive until the skin name and the override flag are set, so that activation applies
  // the finished setup.
  node->gameObject()->SetActive(false);
  auto* image = node->gameObject()->AddComponent<engine::Image>();
  auto* button = node->gameObject()->AddComponent<engine::Button>();
  auto* label = Node("Label", node)->gameObject()->AddComponent<engine::Text>();
  label->SetFontSize(12);
  auto* skin = node->gameObject()->AddComponent<UiSkinHandler>();
  skin->_SkinName = "Green";
  // Only the size is overridden: the label keeps its 12 instead of the skin's 22 but still takes
  // the font and the colour.
  skin->_OverrideFontSize = true;
  node->gameObject()->SetActive(true);
  EXPECT_EQ(image->sprite(), sprite);
  EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(button->colors.pressedColor, (engine::Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(label->color(), (engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(label->font(), "Noto Serif");
  EXPECT_EQ(label->fontSize(), 12);

  mLogs.Clear();
  skin->_SkinName = "Blue";
  // Called by hand because the object is already active and only the name has changed.
  skin->ApplySkin();
  EXPECT_TRUE(mLogs.Contains("Could not find skin Blue"));
}

TEST_F(SkinsAndStates, TheStateControllerAppliesTheFirstEntryOfEachType) {
  engine::GameObject* a = Node("A", canvas)->gameObject();
  engine::GameObject* b = Node("B", canvas)->gameObject();
  engine::GameObject* owner = Node("Owner", canvas)->gameObject();
  owner->SetActive(false);
  auto* controller = owner->AddComponent<GameObjectStateController>();
  using Type = GameObjectStateController::StateType;
  // Two entries share DisableOnEnable and only the first counts, so enabling the owner switches a
  // off and leaves b on.
  controller->_StateData = {{Type::DisableOnEnable, {a}}, {Type::DisableOnEnable, {b}}, {Type::EnableOnDisable, {a, b}}};
  owner->SetActive(true);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  // The disable entry still lists b after it is destroyed; it has to pass over b and still switch
  // a on.
  E().DestroyImmediate(b);
  owner->SetActive(false);
  EXPECT_TRUE(a->activeSelf());

  VantrelGames::GameObjectData{a, false}.Apply();
  EXPECT_FALSE(a->activeSelf());
}

}  // namespace
