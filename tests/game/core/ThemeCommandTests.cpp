// The theme list read from the shipped "theme_data.json" through the content manager, with the
// loading cursor shown while it loads, and a broken file that leaves the list as it was.
#include "game/core/CmdLoadThemes.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "framework/content/ContentFixture.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/IocTestKit.h"

namespace PelorinGames::Rummy {
namespace {

class SigLoadThemesForTest : public VantrelGames::IOC::Signal<> {};

template <class T>
std::shared_ptr<T> Bound() {
  return std::static_pointer_cast<T>(VantrelGames::IOC::BindingManager::Instance()->_Bindings()->at(typeid(T)));
}

class ThemeTest : public contenttest::ContentFixture {
protected:
  void SetUp() override {
    ioctest::StartBindings([](ioctest::TestBindings& b) {
      b.BindModel<ThemeDataModel>();
      b.BindSignal<SigLoadThemesForTest>();
      b.On<SigLoadThemesForTest>().Do<CmdLoadThemes>();
    });
    themes = Bound<ThemeDataModel>();
  }
  // Runs the command and waits for the cursor to go again.
  void Load() {
    Bound<SigLoadThemesForTest>()->Dispatch();
    EXPECT_EQ(VantrelGames::AssetLoading::UiLoadingCursor::ShowCount(), 1);
    ASSERT_TRUE(RunUntil([] { return VantrelGames::AssetLoading::UiLoadingCursor::ShowCount() == 0; }));
  }
  std::shared_ptr<ThemeDataModel> themes;
};

TEST_F(ThemeTest, TheShippedListIsReadWhileTheCursorShows) {
  StartReady();
  Load();
  ASSERT_EQ(themes->themeItems.size(), 1u);
  EXPECT_EQ(themes->themeItems[0].id, 1);
  EXPECT_EQ(themes->themeItems[0].name, "Classic");
  EXPECT_NE(themes->GetThemeById(1), nullptr);
}

TEST_F(ThemeTest, AFileThatIsNoThemeListKeepsTheListAsItWas) {
  std::ofstream(DataDir() / CmdLoadThemes::kThemeFile, std::ios::trunc) << R"({"theme": "classic"})";
  StartReady();
  themes->themeItems = {ThemeItem{7, "Kept", std::nullopt, std::nullopt}};
  Load();
  ASSERT_EQ(themes->themeItems.size(), 1u);
  EXPECT_EQ(themes->themeItems[0].id, 7);
  EXPECT_TRUE(mLogs.Contains("theme_data.json is not a theme list; the theme list is kept"));

  // A missing file: the load fails, the cursor still goes and the list stays.
  std::filesystem::remove(DataDir() / CmdLoadThemes::kThemeFile);
  contenttest::ResourceManager::Unload(CmdLoadThemes::kThemeFile, true);
  Step();
  mLogs.Clear();
  Load();
  EXPECT_TRUE(mLogs.Contains("Failed to load theme_data.json, Retrying"));
  EXPECT_EQ(themes->themeItems.size(), 1u);
}

}  // namespace
}  // namespace PelorinGames::Rummy
