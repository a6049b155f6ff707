/*
 * Writes settings files into temporary content folders, points the engine at them, and checks what
 * the product settings and platform helpers answer. UseContent() makes a folder and passes it to
 * UseFolder(), which sets the engine's facts; from then on the static getters answer from that
 * folder, platform and editor flag. Look-ups go by the current platform and by the environment,
 * which is live here. Files that are missing or cannot be read have to give defaults and log lines
 * instead of a crash, and the settings that ship with the product have to load without any log
 * line.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/core/Application.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/PlatformVars.h"
#include "framework/services/ProductSettings.h"
#include "support/EngineFixture.h"

namespace {

using VantrelGames::PlatformUtilities;
using VantrelGames::PlatformVars;
using VantrelGames::ProductSettings;
using Env = PlatformUtilities::Environment;
using Mask = PlatformUtilities::EnvironmentMask;
using Platform = PlatformUtilities::Platform;

// The rows are arranged to catch wrong look-ups: iOS stands before Android, dev before live, and
// the CDN list has two live entries. _NonBundledLevels is left out so that its default can be
// checked.
constexpr const char* kFull = R"({
  "_AppName": "Rummy Test",
  "_SecretKey": "s3cr3t-value",
  "_BuildNumber": "42",
  "_S3Buckets": {"_Paths": [{"_Environment": "live", "_Path": "bucket-live"}]},
  "_CDNPaths": {"_Paths": [
    {"_Environment": "dev", "_Path": "https://cdn.test/dev"},
    {"_Environment": "live", "_Path": "https://cdn.test/live"},
    {"_Environment": "live", "_Path": "https://cdn.test/second"}]},
  "ContentFolderInBucket": "Content",
  "Products": [{"Platform": "iOS", "Version": "9.9"}, {"Platform": "Android", "Version": "2.15"}]
})";

// Each call of the helpers below replaces the content in use, so one test can go through many
// settings files in a loop.
class ProductSettingsTest : public testsupport::EngineFixture {
protected:
  // Points the engine at a fresh content folder holding the given settings text (none: no file).
  void UseContent(const char* settings, const std::string& platform = "Android", bool editor = false) {
    // The counter gives content-1, content-2 and so on, so no file from an earlier call can be
    // found, which matters most when settings is null.
    const auto content = mDir.Path() / ("content-" + std::to_string(++mFolders));
    std::filesystem::create_directories(content / "settings");
    // Streaming a null character pointer is not allowed, hence the check. The temporary stream
    // closes at the end of the statement, so the text is on disk before the engine is pointed at
    // the folder.
    if (settings) std::ofstream(content / "settings" / "ProductSettings.json") << settings;
    UseFolder(content, platform, editor);
  }
  void UseFolder(const std::filesystem::path& content, const std::string& platform = "Android", bool editor = false) {
    engine::Application::Facts facts;
    // The facts start from defaults, so the current data path is carried over; otherwise switching
    // content would also switch where data is saved.
    facts.persistentDataPath = engine::Application::PersistentDataPath();
    facts.contentPath = content;
    facts.platform = platform;
    facts.isEditor = editor;
    engine::Application::Configure(facts);
  }
  int mFolders = 0;
};

TEST_F(ProductSettingsTest, ReadsTheFileAndAnswersForTheCurrentPlatformAndEnvironment) {
  UseContent(kFull);
  ProductSettings* settings = ProductSettings::pInstance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->_AppName, "Rummy Test");
  EXPECT_EQ(settings->_NonBundledLevels, std::vector<std::string>{"Startup"});  // absent: the default
  EXPECT_EQ(ProductSettings::GetProductVersion(), "2.15");
  // The version and the build number are joined as "v " + "2.15" + "-" + "42".
  EXPECT_EQ(ProductSettings::GetVersionInfo(), "v 2.15-42");
  EXPECT_EQ(ProductSettings::GetCDNPath(), "https://cdn.test/live/Content/Android/");
  EXPECT_EQ(PlatformUtilities::GetCDNPath("Data_Android"), "https://cdn.test/live/Content/Android/Data_Android");
  // The explicit string_view is needed because there is also an overload that takes a bool, and a
  // bare string literal would convert to bool in preference to string_view.
  EXPECT_EQ(PlatformUtilities::GetPlatformAssetPath(std::string_view("a/b")), "https://cdn.test/live/Content/Android/a/b");
  EXPECT_EQ(ProductSettings::S3Bucket(), "bucket-live");
  // All platforms in the file are listed, in file order, not just the current one.
  EXPECT_EQ(ProductSettings::GetSupportedPlatforms(), (std::vector<Platform>{Platform::iOS, Platform::Android}));
  ASSERT_NE(ProductSettings::pCurrentPlatform(), nullptr);
  EXPECT_EQ(ProductSettings::pCurrentPlatform()->Version, "2.15");
  // The secret stays out of log texts.
  const std::string logText = VantrelGames::ExtensionMethods::ToLogString(*settings);
  // The mask must be there as well as the value missing: the first check alone would also pass if
  // the member were left out of the text.
  EXPECT_EQ(logText.find("s3cr3t-value"), std::string::npos);
  EXPECT_NE(logText.find("***"), std::string::npos);
  // Each look-up above has a match in the file, so none of them may have logged a miss.
  EXPECT_FALSE(mLogs.Contains("Could not find"));
}

TEST_F(ProductSettingsTest, VersionParts) {
  struct Case {
    const char* version;
    int index;
    int32_t part;
  };
  // A part that does not exist or is not a number counts as 0, without an exception: "2.15" gives
  // 2 and 15 for indexes 0 and 1, and 0 for both 2 and -1, while "2.x" gives 0 for index 1.
  const Case cases[] = {{"2.15", 0, 2}, {"2.15", 1, 15}, {"2", 1, 0},  {"2.x", 1, 0},
                        {"2.15", 2, 0}, {"2.15", -1, 0}, {"1.2.3", 2, 3}, {"", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " part " + std::to_string(c.index));
    const std::string text =
        std::string(R"({"Products": [{"Platform": "Android", "Version": ")") + c.version + R"("}]})";
    UseContent(text.c_str());
    EXPECT_EQ(ProductSettings::GetProductVersion(c.index), c.part);
  }
}

TEST_F(ProductSettingsTest, WithoutAnEntryForThePlatformTheVersionIsADefaultLoggedOnce) {
  UseContent(R"({"_BuildNumber": "7", "Products": [{"Platform": "iOS", "Version": "3.0"}]})");
  EXPECT_EQ(ProductSettings::GetProductVersion(), "1.0");
  EXPECT_EQ(ProductSettings::GetProductVersion(), "1.0");
  EXPECT_EQ(ProductSettings::GetVersionInfo(), "v 1.0-7");
  // Three calls need the missing platform entry but each line is logged once, because the default
  // is created on the first call and kept for the later ones.
  EXPECT_EQ(mLogs.Count("Could not find platform data for : Android"), 1u);
  EXPECT_EQ(mLogs.Count("mCurrentPlatform is null, creating default"), 1u);
  EXPECT_TRUE(mLogs.Contains("mCurrentPlatform is null, creating default", engine::LogKind::Exception));
}

TEST_F(ProductSettingsTest, MissingOrBadFilesAreLoggedOnEachUseAndAnsweredSafely) {
  struct Case {
    const char* what;
    const char* text;  // null: no file
    const char* readerLog;
  };
  // A null readerLog means that no message from the reader is checked: a blank file is handled
  // like an absent one. In the last three rows a single bad value, such as a number where a string
  // belongs or the name Androidd, makes the whole file unusable.
  const Case cases[] = {
      {"no file", nullptr, nullptr},
      {"blank file", "  \n", nullptr},
      {"malformed JSON", "{\"_AppName\": ", "JSON Deserialize Exception"},
      {"wrong type", R"({"_BuildNumber": 5})", "JSON Deserialize Exception"},
      {"unknown platform", R"({"Products": [{"Platform": "Androidd"}]})", "JSON Deserialize Exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each row, because the count below would otherwise add up over the rows.
    mLogs.Clear();
    UseContent(c.text);
    EXPECT_EQ(ProductSettings::pInstance(), nullptr);
    EXPECT_EQ(ProductSettings::GetProductVersion(), "1.0");
    EXPECT_EQ(ProductSettings::GetCDNPath(), "");
    EXPECT_FALSE(ProductSettings::S3Bucket());
    EXPECT_FALSE(PlatformUtilities::IsFBSimulation());
    // A failed load is not remembered, so it is tried and logged again on later use; the five
    // calls above make four such lines together.
    EXPECT_EQ(mLogs.Count("Could not find ProductSettings asset under Resources folder"), 4u);
    EXPECT_TRUE(mLogs.Contains("ProductSettings Instance is null", engine::LogKind::Exception));
    if (c.readerLog) {
      EXPECT_TRUE(mLogs.Contains(c.readerLog));
    }
  }
}

TEST_F(ProductSettingsTest, EnvironmentAndPlatformValuesWithoutAMatchAreNoneAndLogged) {
  // The first path names no environment and stays at None, the second is for stage, so neither may
  // be taken for live.
  UseContent(R"({"_CDNPaths": {"_Paths": [{"_Path": "left at None"}, {"_Environment": "stage", "_Path": "s"}]}})");
  ASSERT_NE(ProductSettings::pInstance(), nullptr);
  EXPECT_FALSE(ProductSettings::pInstance()->_CDNPaths.Path());
  EXPECT_TRUE(mLogs.Contains("Could not find path for live", engine::LogKind::Error));
  // The base is then empty, and the rest of the address still follows.
  EXPECT_EQ(ProductSettings::GetCDNPath(), "//Android/");

  PlatformVars vars;
  // The iOS value in front shows that the choice goes by platform, and the second Android value
  // shows that the first match wins.
  vars._Values = {{Platform::iOS, "ios value"}, {Platform::Android, "android value"}, {Platform::Android, "later"}};
  EXPECT_EQ(vars.Value(), "android value");
  // Cuts the list down to the iOS value, so Android no longer has a match.
  vars._Values.resize(1);
  EXPECT_FALSE(vars.Value());
  EXPECT_TRUE(mLogs.Contains("Could not find value for Android", engine::LogKind::Error));
}

TEST_F(ProductSettingsTest, TheShippedSettingsReadCleanly) {
  UseFolder(RUMMY_CONTENT_DIR);
  ASSERT_NE(ProductSettings::pInstance(), nullptr);
  EXPECT_FALSE(ProductSettings::GetProductVersion().empty());
  EXPECT_FALSE(ProductSettings::pInstance()->_BuildNumber.empty());
  EXPECT_TRUE(ProductSettings::pInstance()->_CDNPaths.Path());
  EXPECT_TRUE(ProductSettings::S3Bucket());
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(mLogs.Entries().empty()) << mLogs.Entries().front().text;
}

// Reuses the content helpers under a suite name of its own.
class PlatformUtilitiesTest : public ProductSettingsTest {};

TEST_F(PlatformUtilitiesTest, TheProductBuildIsALiveLocalAndroidBuild) {
  EXPECT_EQ(PlatformUtilities::GetCurrentPlatform(), Platform::Android);
  // No content is set up in this test, so these answers rest on the facts the engine fixture
  // provides.
  EXPECT_EQ(PlatformUtilities::GetEnvironment(), Env::live);
  EXPECT_TRUE(PlatformUtilities::IsLocalBuild());
  EXPECT_FALSE(PlatformUtilities::IsEditor());
  EXPECT_TRUE(PlatformUtilities::IsMobile());
  EXPECT_FALSE(PlatformUtilities::IsFacebookBuild);
  EXPECT_EQ(PlatformUtilities::GetDeviceTypeString(), "android");
  EXPECT_EQ(PlatformUtilities::GetAssetFolderPath(), "Data_Android");
  EXPECT_EQ(PlatformUtilities::GetAllEnvironementType(),
            (std::vector<std::string>{"DEV", "QA", "STAGE", "LIVE", "BETA", "DEMO"}));
  EXPECT_EQ(PlatformUtilities::GetPersistentDataPath(), engine::Application::PersistentDataPath().string());
}

TEST_F(PlatformUtilitiesTest, HasEnvironmentHoldsExactlyForMasksWithLive) {
  // Mask(15) and Mask(7) differ only in the bit of value 8, and the answer turns on that bit;
  // further environments in the mask do no harm.
  const std::pair<Mask, bool> cases[] = {{Mask::None, false},   {Mask::Dev, false},
                                         {Mask::QA, false},     {Mask::Stage, false},
                                         {Mask::Live, true},    {Mask::Stage | Mask::Live, true},
                                         {Mask(15), true},      {Mask(7), false}};
  for (const auto& [mask, expected] : cases) EXPECT_EQ(PlatformUtilities::HasEnvironment(mask), expected) << int(mask);
}

TEST_F(PlatformUtilitiesTest, ContentFoldersByPlatform) {
  struct Case {
    Platform platform;
    const char* folder;  // null: none
    const char* directory;
  };
  // Folder and directory follow separate rules, so one cannot be derived from the other: Windows
  // has the folder Data_Metro but the directory Assets/Data/, and Amazon has no folder yet shares
  // Android's directory. A platform without a folder also logs an error.
  const Case cases[] = {
      {Platform::iOS, "Data_iOS", "Assets/Data_iOS/"},
      {Platform::Android, "Data_Android", "Assets/Data_Android/"},
      {Platform::Windows, "Data_Metro", "Assets/Data/"},
      {Platform::StandAloneOSX, "Data_OSX", "Assets/Data/"},
      {Platform::StandAloneWin, "Data_Win", "Assets/Data/"},
      {Platform::WebGL, "Data_WebGL", "Assets/Data_WebGL/"},
      {Platform::Amazon, nullptr, "Assets/Data_Android/"},
      {Platform::FBArcade, nullptr, "Assets/Data_FBA/"},
      {Platform::Samsung, nullptr, "Assets/Data/"},
      {Platform::NONE, nullptr, "Assets/Data/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.platform));
    mLogs.Clear();
    const auto folder = PlatformUtilities::GetAssetFolderByPlatform(c.platform);
    if (c.folder) {
      EXPECT_EQ(folder, c.folder);
    } else {
      EXPECT_FALSE(folder);
      EXPECT_TRUE(mLogs.Contains("Add support for platform: ", engine::LogKind::Error));
    }
    EXPECT_EQ(PlatformUtilities::GetAssetDirectoryForPlatform(c.platform), c.directory);
  }
  // The log is cleared at the start of each round, so after the loop it holds the lines of the
  // last row; NONE has to stay last for this check to work.
  EXPECT_TRUE(mLogs.Contains("Add support for platform: NONE"));
}

TEST_F(PlatformUtilitiesTest, ShippedContentPathFollowsTheEnginePlatform) {
  UseContent(nullptr);
  // A copy of the path is taken, since the calls below reconfigure the engine and have to use the
  // same folder.
  const std::string content = engine::Application::ContentPath().string();
  EXPECT_EQ(PlatformUtilities::GetPlatformAssetPath(true), content + "/Data");
  EXPECT_EQ(PlatformUtilities::GetPlatformAssetPath(false), content + "/Data");

  UseFolder(content, "iOS");
  EXPECT_EQ(PlatformUtilities::GetCurrentPlatform(), Platform::iOS);
  EXPECT_EQ(PlatformUtilities::GetPlatformAssetPath(true), "file://" + content + "/Data");
  EXPECT_EQ(PlatformUtilities::GetDeviceTypeString(), "ios");

  UseFolder(content, "Commodore");
  // An unknown name is not fatal: the platform becomes NONE, which is not mobile, and the name is
  // quoted in the log.
  EXPECT_EQ(PlatformUtilities::GetCurrentPlatform(), Platform::NONE);
  EXPECT_FALSE(PlatformUtilities::IsMobile());
  EXPECT_TRUE(mLogs.Contains("Unknown platform name \"Commodore\"", engine::LogKind::Error));
}

TEST_F(PlatformUtilitiesTest, SocialLoginSimulationOnlyInTheEditorWithTheFlag) {
  // Both conditions are needed. The first row has the flag without the editor, the third the
  // editor with the flag off, and the last the editor with no file, which counts as the flag being
  // off.
  const struct {
    bool editor;
    const char* settings;
    bool expected;
  } cases[] = {
      {false, R"({"_SimulateFBLogin": true})", false},
      {true, R"({"_SimulateFBLogin": true})", true},
      {true, R"({"_SimulateFBLogin": false})", false},
      {true, nullptr, false},
  };
  for (const auto& c : cases) {
    UseContent(c.settings, "Android", c.editor);
    EXPECT_EQ(PlatformUtilities::IsFBSimulation(), c.expected) << c.editor << (c.settings ? c.settings : " no file");
  }
}

}  // namespace
