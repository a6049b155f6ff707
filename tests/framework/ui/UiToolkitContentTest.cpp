// The toolkit wired to the shipped content: its settings tables, cut-out configuration, keyframe
// library and row copies come from what the build packs, through the content manager.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "support/LogCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "framework/content/ContentFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/ui/AudioController.h"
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
using AssetLoading::ResourceManager;

// Exercises the UI toolkit through its static entry points with tables, templates and sounds that
// come through the content manager rather than being made up in the test. The fixture registers
// the toolkit first and then clears what the cut-out handler and the animation library remember.
// Its destructor sets the sources and callbacks back to null, because they are static and would
// otherwise reach into the next test. The tests build small object trees or instantiate a
// template, step frames where a component needs them, and then read the result back.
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
    Audio::AudioController::SetBundleLoader(nullptr);
    // The sound test's callback captures a local variable by reference, so it must not stay
    // installed once that test has returned.
    Audio::AudioController::OnReady = nullptr;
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
    // A missing type ends the test here, since the next line dereferences the pointer; a missing
    // field only fails its own row and the loop goes on.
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
  // The extra parentheses keep the macro from splitting the braced colour at its commas.
  EXPECT_EQ(primary->_TextColor, (engine::Color{1, 1, 1, 1}));
  EXPECT_NE(UiSkinData::GetSkin("Default"), nullptr);
  EXPECT_EQ(UiSkinData::GetSkin("NoSuchSkin"), nullptr);
}

TEST_F(ToolkitContent, CutOutOffsetComesFromThePlatformsConfiguration) {
  // Stands in for the device's own model name, and is set before the handler gets its first frame.
  UiNotchHandler::SetModelSource([] { return std::string("OnePlus ONEPLUS A6013"); });
  engine::GameObject* bar = engine::GameObject::Create("TopBar");
  auto* node = bar->AddComponent<engine::Transform>();
  auto* handler = bar->AddComponent<UiNotchHandler>();
  handler->_Id = "TopBar";
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  Step();
  // The test never sets a position itself, so the 40 is the shift the handler applied for this
  // model, id and orientation.
  EXPECT_FLOAT_EQ(node->localPosition().x, 40.0f);
}

TEST_F(ToolkitContent, KeyframeLibraryIsTheBuiltinTemplate) {
  // The fixture has reset the library, so the template found below is not one left over from an
  // earlier test.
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
  // This reference points inside the row. A copier that kept it as it is would make every copied
  // row write to the template's label, which the last two checks rule out.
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

TEST_F(ToolkitContent, SoundsComeFromTheShippedSoundBundle) {
  // Deliberately wrong values, so the checks below pass only if the second registration overwrites
  // all three.
  Audio::AudioController::Settings() = {"elsewhere", "OtherPool", 7};
  RegisterUiToolkitContent();  // takes the shipped settings asset
  EXPECT_EQ(Audio::AudioController::Settings()._SoundAssetBundleName, "sounds");
  EXPECT_EQ(Audio::AudioController::Settings()._PoolName, "AudioPool");
  EXPECT_EQ(Audio::AudioController::Settings()._PoolSize, 50);
  StartReady();
  // Stays empty until the callback runs, which tells "no answer yet" apart from "answered with
  // failure".
  std::optional<bool> loaded;
  // Installed before Init, so that a report made during Init is not missed.
  Audio::AudioController::OnReady = [&loaded](bool success) { loaded = success; };
  engine::GameObject::Create("AudioController")->AddComponent<Audio::AudioController>();
  Audio::AudioController::Init();
  ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
  EXPECT_TRUE(*loaded);
  engine::AudioSource* tap = Audio::AudioController::Play("ButtonTap", false, "SFX");
  ASSERT_NE(tap, nullptr);
  ASSERT_NE(tap->clip(), nullptr);
  // Samples divided by samples per second give seconds: 4410 samples at 44100 make 0.1. Without
  // the cast the division could be one of integers and give 0.
  EXPECT_NEAR(double(tap->clip()->samples()) / tap->clip()->frequency(), 0.1, 1e-3);  // the shipped clip's length
  EXPECT_EQ(Audio::AudioController::Play("NoSuchSound", false, "SFX"), nullptr);
}

// The sample list screen as shipped: rows copied from its row template into its grid and drawn
// where the layout puts them, 40 pixels each from the top of the panel.
TEST_F(ToolkitContent, TheShippedListScreenDrawsItsRows) {
  // The pixel positions sampled below hold only for this resolution.
  engine::Screen::SetResolution(640, 360);
  auto screen = ResourceManager::LoadFromResources<engine::Template>("PfUiSampleList");
  ASSERT_NE(screen, nullptr);
  engine::GameObject* root = screen->Instantiate();
  auto* menu = root->GetComponent<UiMenu>();
  ASSERT_NE(menu, nullptr);
  Step();
  const std::vector<std::string> players = {"Asha", "Ravi", "Meera"};
  for (const std::string& name : players) {
    UiItem* row = menu->AddWidget(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->GetText(), name);
    EXPECT_EQ(row->gameObject()->GetParent(), menu->_Grid.Get());
  }
  // Gives the new rows a frame before they are drawn.
  Step();

  engine::UiRenderer renderer;
  renderer.Render();
  ASSERT_TRUE(renderer.SavePng(mDir.Path() / "shipped_list.png"));
  // Optional: when the variable is set, a second copy of the picture goes to the path it names,
  // and a failure to write it does not fail the test.
  if (const char* keep = std::getenv("UIKIT_SCREENSHOT")) renderer.SavePng(keep);
  const engine::Color row{0.16f, 0.62f, 0.32f, 1}, panel{0.08f, 0.12f, 0.2f, 1};
  // Panel from y 100 to 300; rows from its top down. Sample at the rows' right edge, clear of the labels.
  // Outside the panel the black background shows.
  const engine::Color background{0, 0, 0, 1};
  // Heights count up from the bottom, so the three rows fill 260 to 300, 220 to 260 and 180 to
  // 220. The samples at 280, 240 and 200 hit their middles; those at 160 and 120 lie below the
  // last row, on the bare panel. The points at x 50 and 405 fall to either side of the panel.
  const std::vector<std::tuple<int, int, engine::Color>> samples = {
      {395, 300 - 20, row},   {395, 300 - 60, row},   {395, 300 - 100, row}, {395, 300 - 140, panel},
      {395, 300 - 180, panel}, {50, 200, background}, {405, 280, background}};
  for (const auto& [x, y, expected] : samples) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    const engine::Color c = renderer.PixelAt(x, y);
    // A tolerance of 0.02 is about five steps of an 8-bit channel, enough for rounding but far
    // less than the gap between the row and panel greens.
    EXPECT_NEAR(c.r, expected.r, 0.02f);
    EXPECT_NEAR(c.g, expected.g, 0.02f);
    EXPECT_NEAR(c.b, expected.b, 0.02f);
  }
}

// A screen whose template lacks what it needs: every fault is logged with its names and the
// screen still shows.
TEST_F(ToolkitContent, ABrokenScreenIsLoggedAndGoesOn) {
  // Has to exist before the template is parsed, so that messages from parsing are caught along
  // with those from instantiating and stepping.
  testsupport::LogCapture log;
  std::ifstream file(std::string(RUMMY_TEST_TEMPLATES_DIR) + "/PfUiBrokenList.json");
  std::stringstream json;
  json << file.rdbuf();
  std::string error;
  auto screen = engine::Template::Parse("PfUiBrokenList", json.str(), error);
  // Faults in the content do not make parsing return null; the error text is only printed if it
  // does.
  ASSERT_NE(screen, nullptr) << error;
  engine::GameObject* root = screen->Instantiate();
  auto* menu = root->GetComponent<UiMenu>();
  ASSERT_NE(menu, nullptr);
  Step();
  // With this template no row can be made, and the caller gets null instead of a partly built
  // item.
  EXPECT_EQ(menu->AddWidget("Asha"), nullptr);
  Step();
  EXPECT_TRUE(menu->IsVisible());
  for (const char* text : {"UiNoSuchWidget", "Image.color.q", "NoSuchAnimation", "PfUiBrokenList"})
    EXPECT_TRUE(log.Contains(text)) << text;
}

}  // namespace
