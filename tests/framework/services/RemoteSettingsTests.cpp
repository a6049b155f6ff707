/*
 * Checks a settings reader with static state against JSON files written into a temporary content
 * folder. The tests ship a file, refresh the reader, then ask for typed values with a default, or
 * count the listener calls a refresh makes. Since the reader and the engine's paths outlive a
 * single test, the fixture points the paths at its own folder first and resets both at the end.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "framework/services/RemoteSettings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using VantrelGames::RemoteSettings;

class RemoteSettingsTest : public ::testing::Test {
protected:
  RemoteSettingsTest() {
    engine::Application::Facts facts;
    facts.persistentDataPath = mDir.Path() / "data";
    facts.contentPath = mDir.Path() / "content";
    engine::Application::Configure(facts);
    fs::create_directories(facts.contentPath / "settings");
  }
  ~RemoteSettingsTest() override {
    // The paths are reset first, so that the refresh no longer reads from mDir, whose folder still
    // exists while this body runs.
    engine::Application::Configure({});
    RemoteSettings::Refresh();
  }
  void Ship(const std::string& json) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Refresh reads it. A second call replaces the earlier file.
    std::ofstream(engine::Application::ContentPath() / RemoteSettings::kFileName) << json;
  }

  testsupport::TempDir mDir;
  testsupport::LogCapture mLogs;
};

struct Listener {
  int calls = 0;
  void OnUpdated() { ++calls; }
};

TEST_F(RemoteSettingsTest, TypedValuesWithDefaults) {
  Ship(R"({"MinMemory": 1500, "NetConnectCheckFrequency": 2.5, "flip-image": 0, "SupportMailID": "help@example.com",
          "Enabled": true, "Nothing": null})");
  ASSERT_TRUE(RemoteSettings::Refresh());
  EXPECT_EQ(RemoteSettings::GetInt("MinMemory", 1000), 1500);
  EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("NetConnectCheckFrequency", 5), 2.5f);
  EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("MinMemory"), 1500.0f);
  // A stored 0 wins over the default 1, so zero is not taken for a missing key.
  EXPECT_EQ(RemoteSettings::GetInt("flip-image", 1), 0);
  EXPECT_EQ(RemoteSettings::GetString("SupportMailID", "fallback"), "help@example.com");
  EXPECT_TRUE(RemoteSettings::GetBool("Enabled"));
  EXPECT_TRUE(RemoteSettings::HasKey("MinMemory"));
  EXPECT_FALSE(RemoteSettings::HasKey("Nothing"));
  EXPECT_EQ(RemoteSettings::GetInt("ManifestTimeOut", 20), 20);
  // An absent key such as ManifestTimeOut gives its default without a log entry.
  EXPECT_EQ(mLogs.Entries().size(), 0u);
}

TEST_F(RemoteSettingsTest, AValueOfAnotherKindGivesTheDefault) {
  Ship(R"({"MinMemory": "lots", "Half": 2.5, "Big": 1e12, "Text": 5})");
  RemoteSettings::Refresh();
  EXPECT_EQ(RemoteSettings::GetInt("MinMemory", 1000), 1000);
  EXPECT_TRUE(mLogs.Contains("Remote setting \"MinMemory\" is not a 32-bit integer", engine::LogKind::Warning));
  EXPECT_EQ(RemoteSettings::GetInt("Half", 7), 7);
  // 1e12 is a whole number, but beyond the 32-bit limit of 2147483647.
  EXPECT_EQ(RemoteSettings::GetInt("Big", 7), 7);
  EXPECT_EQ(RemoteSettings::GetString("Text", "t"), "t");
  EXPECT_FALSE(RemoteSettings::GetBool("Text", false));
}

TEST_F(RemoteSettingsTest, MissingOrMalformedFilesLeaveTheDefaults) {
  EXPECT_FALSE(RemoteSettings::Refresh());
  EXPECT_TRUE(mLogs.Contains("Remote settings file not found", engine::LogKind::Warning));
  EXPECT_EQ(RemoteSettings::GetInt("MinMemory", 1000), 1000);

  // Broken syntax, valid JSON that is not an object, and an empty file.
  for (const char* bad : {"{ not json", "[1, 2]", ""}) {
    Ship(bad);
    EXPECT_FALSE(RemoteSettings::Refresh()) << bad;
    EXPECT_EQ(RemoteSettings::GetInt("MinMemory", 1000), 1000) << bad;
  }
}

TEST_F(RemoteSettingsTest, RefreshTellsTheListeners) {
  Listener a, b;
  const RemoteSettings::Listener la(&a, &Listener::OnUpdated);
  const RemoteSettings::Listener lb(&b, &Listener::OnUpdated);
  RemoteSettings::AddUpdatedListener(la);
  RemoteSettings::AddUpdatedListener(lb);
  Ship(R"({"NetConnectCheckFrequency": 1})");
  RemoteSettings::Refresh();
  RemoteSettings::RemoveUpdatedListener(lb);
  Ship(R"({"NetConnectCheckFrequency": 3})");
  RemoteSettings::Refresh();
  // The fixture's destructor refreshes again after a and b are gone, so neither may stay
  // registered.
  RemoteSettings::RemoveUpdatedListener(la);
  EXPECT_EQ(a.calls, 2);
  EXPECT_EQ(b.calls, 1);
  EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("NetConnectCheckFrequency"), 3.0f);
}

}  // namespace
