/*
 * Checks the device helpers in three situations: with no Android utility class, with a fake one
 * installed, and with a fake one installed on a build that reports iOS. InitAndroid() makes the
 * connection, so a test installs the bridge first and calls it afterwards; the getters then answer
 * from the fake or from fixed fallbacks. Separate tests cover the engine's device facts, double
 * taps and the store page. The connection, the app identifier and the list of opened addresses are
 * static and outlive a test, so the fixture puts them back.
 */
#include "framework/services/MobileUtilities.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/UrlOpener.h"
#include "support/EngineFixture.h"

namespace {

using VantrelGames::MobileUtilities;
using Touch = MobileUtilities::Touch;

// Stands in for the Java utility class. The three memory figures all differ, so a getter wired to
// the wrong call would show up, and the public members let a test read what Init received and
// change the locale between calls.
class FakeUtilities : public engine::AndroidUtilityClass {
public:
  void Init(const std::string& activity) override { initedWith.push_back(activity); }
  int64_t GetDeviceTotalMemory() override { return 4096; }
  int64_t GetMemoryInUse() override { return 1024; }
  int64_t GetAvailableMemory() override { return 3072; }
  std::string GetLocale() override { return locale; }
  bool IsAppInstalled(const std::string& id) override { return id == "com.example.installed"; }
  std::vector<std::string> initedWith;
  std::string locale = "en_IN";
};

class MobileUtilitiesTest : public testsupport::EngineFixture {
protected:
  ~MobileUtilitiesTest() override {
    engine::AndroidBridge::Reset();
    // This has to follow the Reset() above: running InitAndroid() against the emptied bridge is
    // what makes MobileUtilities let go of the fake from the test that just ended.
    MobileUtilities::InitAndroid();  // back to no utility class
    MobileUtilities::SetAppIdentifier("");
    engine::UrlOpener::ClearOpenedUrls();
  }
};

TEST_F(MobileUtilitiesTest, WithoutTheUtilityClassTheFallbacksAnswer) {
  MobileUtilities::InitAndroid();
  EXPECT_TRUE(mLogs.Contains("Could not find Current Activity! This is bad", engine::LogKind::Error));
  EXPECT_EQ(MobileUtilities::GetDeviceTotalMemory(), 0);
  EXPECT_EQ(MobileUtilities::GetDeviceMemoryInUse(), 0);
  EXPECT_EQ(MobileUtilities::GetMemoryInUse(), 0);
  EXPECT_EQ(MobileUtilities::GetDeviceFreeMemory(), 0);
  EXPECT_EQ(MobileUtilities::GetFreeMemory(), 0);
  EXPECT_EQ(MobileUtilities::GetLocale(), "en-US");
  EXPECT_EQ(MobileUtilities::GetDeviceLocale(), "en-US");
  EXPECT_FALSE(MobileUtilities::IsAppInstalled("com.example.installed"));
  // The same identifier is reported as installed by the fake in ConnectedUtilityClassAnswers, so
  // false here comes from the missing connection and not from the name.
  EXPECT_FALSE(MobileUtilities::IsValidCustomURL("com.example.installed"));
  EXPECT_EQ(MobileUtilities::getIPAddress(), "");
  EXPECT_EQ(MobileUtilities::getMacAddress(), "");
  EXPECT_EQ(MobileUtilities::GetDeviceCPUUsage(), 0.0f);
  // The desktop has no Java runtime: the SDK level read fails, and the failure reaches the caller.
  EXPECT_THROW(MobileUtilities::GetAndroidSDKVersion(), std::runtime_error);
}

TEST_F(MobileUtilitiesTest, ConnectedUtilityClassAnswers) {
  // The test keeps its own shared pointer, because it reads initedWith and rewrites locale after
  // the bridge has been given the object.
  auto utilities = std::make_shared<FakeUtilities>();
  engine::AndroidBridge::Install({utilities, std::string("MainActivity"), 33});
  MobileUtilities::InitAndroid();
  EXPECT_TRUE(mLogs.Contains("Initialized Android Utility.", engine::LogKind::Log));
  EXPECT_EQ(utilities->initedWith, std::vector<std::string>{"MainActivity"});
  EXPECT_EQ(MobileUtilities::GetDeviceTotalMemory(), 4096);
  EXPECT_EQ(MobileUtilities::GetMemoryInUse(), 1024);
  EXPECT_EQ(MobileUtilities::GetFreeMemory(), 3072);
  EXPECT_TRUE(MobileUtilities::IsAppInstalled("com.example.installed"));
  EXPECT_FALSE(MobileUtilities::IsAppInstalled("com.example.other"));
  EXPECT_EQ(MobileUtilities::GetAndroidSDKVersion(), 33);

  // Every underscore becomes a hyphen, not just the first: zh_Hant_TW gives zh-Hant-TW, and en has
  // nothing to replace. The locale is asked for again on each call, so a change in the fake shows
  // without another InitAndroid().
  for (auto [given, expected] : std::vector<std::pair<std::string, std::string>>{
           {"en_IN", "en-IN"}, {"hi_IN", "hi-IN"}, {"zh_Hant_TW", "zh-Hant-TW"}, {"en", "en"}}) {
    utilities->locale = given;
    EXPECT_EQ(MobileUtilities::GetLocale(), expected);
  }
}

TEST_F(MobileUtilitiesTest, OnlyAnAndroidBuildConnects) {
  engine::Application::Facts facts;
  // A new Facts object starts from its defaults, so the current data path is copied in to keep it
  // while the platform changes.
  facts.persistentDataPath = engine::Application::PersistentDataPath();
  facts.platform = "iOS";
  engine::Application::Configure(facts);
  // The bridge is filled just as in the connected test, which leaves the platform name as the
  // reason for the fallback locale.
  engine::AndroidBridge::Install({std::make_shared<FakeUtilities>(), std::string("MainActivity"), 33});
  MobileUtilities::InitAndroid();
  EXPECT_EQ(MobileUtilities::GetLocale(), "en-US");
  EXPECT_FALSE(mLogs.Contains("Initialized Android Utility."));
}

TEST_F(MobileUtilitiesTest, DeviceFactsComeFromTheEngine) {
  EXPECT_EQ(MobileUtilities::GetSystemMemory(), engine::DeviceInfo::systemMemorySize());
  EXPECT_EQ(MobileUtilities::GetEngineTotalDeviceMemory(),
            engine::DeviceInfo::systemMemorySize() + engine::DeviceInfo::graphicsMemorySize());
  EXPECT_EQ(MobileUtilities::GetOSVersion(), engine::DeviceInfo::operatingSystem());
  EXPECT_EQ(MobileUtilities::GetDeviceOSVersion(), engine::DeviceInfo::operatingSystem());
  EXPECT_FALSE(MobileUtilities::GetDeviceUUID().has_value());
  EXPECT_TRUE(mLogs.Contains("This function should be called only on device", engine::LogKind::Exception));
}

TEST_F(MobileUtilitiesTest, DoubleTap) {
  struct Case {
    const char* name;
    std::vector<Touch> touches;
    bool expected;
  };
  // The values in a touch are whether it is in its first frame, the seconds since the last tap,
  // and the movement on two axes. The time window is open at both ends: 0.3 passes, while 0.0 and
  // 1.0 are refused. A small movement of 0.2 and 0.3 still counts as in place, 0.8 on both axes
  // does not, and two touches fail even though either would pass alone.
  const std::vector<Case> cases = {
      {"quick second tap in place", {{true, 0.3f, 0.2f, 0.3f}}, true},
      {"no touch", {}, false},
      {"two fingers", {{true, 0.3f, 0, 0}, {true, 0.3f, 0, 0}}, false},
      {"touch past its first frame", {{false, 0.3f, 0, 0}}, false},
      {"moving touch", {{true, 0.3f, 0.8f, 0.8f}}, false},
      {"a full second after", {{true, 1.0f, 0, 0}}, false},
      {"no time since", {{true, 0.0f, 0, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MobileUtilities::IsDoubleTap(c.touches), c.expected);
  }
  EXPECT_FALSE(MobileUtilities::IsDoubleTap());  // the engine layer has no touch input
}

TEST_F(MobileUtilitiesTest, RateUsOpensTheStorePageOfTheConfiguredApp) {
  MobileUtilities::ShowRateUs();
  EXPECT_TRUE(engine::UrlOpener::OpenedUrls().empty());
  EXPECT_TRUE(mLogs.Contains("package identifier is not configured", engine::LogKind::Warning));
  MobileUtilities::SetAppIdentifier("com.example.rummy");
  MobileUtilities::ShowRateUs();
  EXPECT_EQ(engine::UrlOpener::OpenedUrls(), std::vector<std::string>{"market://details?id=com.example.rummy"});
}

}  // namespace
