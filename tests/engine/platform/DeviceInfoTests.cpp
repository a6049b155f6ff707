/*
 * Checks that the device identifier lives in whichever settings store is attached to Prefs, and
 * that a desktop run reports plausible system facts. A store is attached before the identifier is
 * read and detached with nullptr before it goes out of scope, so Prefs is not left pointing at it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/platform/DeviceInfo.h"
#include "support/TempDir.h"

namespace {

using engine::DeviceInfo;

TEST(DeviceInfo, UniqueIdentifierIsKeptInTheSettingsStore) {
  testsupport::TempDir dir;
  std::string first;
  {
    engine::SettingsStore store(dir.Path() / "settings.db");
    engine::Prefs::Attach(&store);
    first = DeviceInfo::deviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), first);
    engine::Prefs::Attach(nullptr);
  }
  {
    engine::SettingsStore reopened(dir.Path() / "settings.db");  // the next run
    engine::Prefs::Attach(&reopened);
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), first);
    engine::Prefs::Attach(nullptr);
  }
  testsupport::TempDir other;
  engine::SettingsStore elsewhere(other.Path() / "settings.db");
  engine::Prefs::Attach(&elsewhere);
  EXPECT_NE(DeviceInfo::deviceUniqueIdentifier(), first);  // another device
  engine::Prefs::Attach(nullptr);

  // No store is attached here; two reads must agree, but nothing compares them with `first`.
  const std::string unstored = DeviceInfo::deviceUniqueIdentifier();
  EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), unstored);  // stable for the run without a store
}

TEST(DeviceInfo, DesktopFacts) {
  // rfind from position 0 can match only at the start, so 0 means the prefix is there.
  EXPECT_EQ(DeviceInfo::operatingSystem().rfind("Linux", 0), 0u);
  EXPECT_EQ(DeviceInfo::deviceModel().rfind("Desktop", 0), 0u);
  EXPECT_GT(DeviceInfo::systemMemorySize(), 0);
  EXPECT_EQ(DeviceInfo::systemLanguage(), "English");
}

}  // namespace
