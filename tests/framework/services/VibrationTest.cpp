// Vibration against a stand-in vibrator service: the stored choice, the one-shot and plain forms by
// SDK level, amplitude clamping, the fallback to the default vibration, and SigVibrate wired by both
// the framework's and a game's binding manager.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Vibrator.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/services/Vibration.h"
#include "framework/startup/FrameworkBindings.h"
#include "support/EngineFixture.h"
#include "tests/framework/ioc/IocTestKit.h"

namespace {

using engine::Handheld;
using VantrelGames::Vibration;

// Records what it is asked as the platform would receive it.
class Motor : public engine::AndroidVibrator {
public:
  // Tests change these fields after the motor is installed, and the vibration code sees the change
  // because both share this object.
  bool present = true;
  bool amplitudeControl = true;
  int cancels = 0;
  bool hasVibrator() override { return present; }
  bool hasAmplitudeControl() override { return amplitudeControl; }
  void cancel() override { ++cancels; }
  // An amplitude of -1 in the record marks the plain form, which has none; the last field is true
  // for the default vibration alone.
  void vibrate(int64_t ms) override { Handheld::Record({ms, -1, false}); }
  void vibrateOneShot(int64_t ms, int32_t amplitude) override { Handheld::Record({ms, amplitude, false}); }
  int32_t EffectDefaultAmplitude() override { return -1; }
};

// Stands in for the app's activity and hands out the shared motor as its vibrator service.
class Activity : public engine::AndroidActivity {
public:
  explicit Activity(std::shared_ptr<Motor> motor) : mMotor(std::move(motor)) {}
  bool CallBool(const std::string&, const std::vector<engine::JavaArgument>&) override { return false; }
  std::shared_ptr<engine::AndroidVibrator> GetVibratorService() override { return mMotor; }

private:
  std::shared_ptr<Motor> mMotor;
};

class VibrationTest : public testsupport::EngineFixture {
protected:
  // The vibration state and the request list are static, so they are cleared on both sides of a
  // test.
  VibrationTest() {
    Vibration::Reset();
    Handheld::ClearRequests();
  }
  ~VibrationTest() override {
    Vibration::Reset();
    engine::AndroidBridge::Reset();
    Handheld::ClearRequests();
  }
  void Install(int sdk) {
    // The bridge must be in place before Initialize, which looks up the vibrator through it.
    engine::AndroidBridge::Install({nullptr, "activity", sdk, std::make_shared<Activity>(mMotor)});
    Vibration::Initialize("");
    // Drops whatever the set-up may have recorded, so a test counts its own requests from zero.
    Handheld::ClearRequests();
  }
  std::shared_ptr<Motor> mMotor = std::make_shared<Motor>();
};

TEST_F(VibrationTest, OneShotOnNewDevicesPlainOnOldOnesAndAmplitudeClamped) {
  Install(26);
  // The device's DEFAULT_AMPLITUDE (-1) clamped into 1..255.
  EXPECT_EQ(Vibration::defaultAmplitude, 1);
  // 300 is cut to the upper limit, 255, and -1 arrives as 1.
  Vibration::Vibrate(30, 300);
  Vibration::Vibrate(30, -1);
  mMotor->amplitudeControl = false;
  // Without amplitude control the requested 120 gives way to the default, 1. The last argument
  // asks for a cancel first, which accounts for the single cancel counted below.
  Vibration::Vibrate(30, 120, true);
  EXPECT_EQ(Handheld::Requests(),
            (std::vector<Handheld::Request>{{30, 255, false}, {30, 1, false}, {30, 1, false}}));
  EXPECT_EQ(mMotor->cancels, 1);

  // Clears the state from SDK 26 so that Initialize starts afresh at 25, where the plain form is
  // used and the amplitude of 200 is not passed on.
  Vibration::Reset();
  Install(25);
  Vibration::Vibrate(40, 200);
  EXPECT_EQ(Handheld::Requests(), (std::vector<Handheld::Request>{{40, -1, false}}));
}

TEST_F(VibrationTest, TheStoredChoiceGatesEveryBuzz) {
  Install(33);
  Vibration::SetVibrationState(false);
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(engine::Prefs::GetInt("DEVICE_VIBRATE", -1), 0);
  Vibration::Vibrate(50);
  mMotor->present = false;
  Vibration::Vibrate(50);
  EXPECT_TRUE(Handheld::Requests().empty());

  mMotor->present = true;
  Vibration::SetVibrationState(true);
  EXPECT_EQ(engine::Prefs::GetInt("DEVICE_VIBRATE", -1), 1);
  // The one request comes from SetVibrationState itself: switching on answers with a 50 ms buzz at
  // the default amplitude.
  EXPECT_EQ(Handheld::Requests(), (std::vector<Handheld::Request>{{50, 1, false}}));

  // A later Initialize reads the stored choice again.
  engine::Prefs::SetInt("DEVICE_VIBRATE", 0);
  Vibration::Initialize("");
  EXPECT_FALSE(Vibration::VibrationState());
}

TEST_F(VibrationTest, WithoutAnActivityTheDefaultVibrationIsUsed) {
  // A host with no app activity at all (the desktop) says so once, as information; an activity
  // whose methods cannot be reached is an error.
  struct Case {
    // The two cases differ in the activity's name: none at all means a host without an app
    // activity, while a name with a null object means one that cannot be reached.
    const char* name;
    std::optional<std::string> activity;
    engine::LogKind kind;
    const char* line;
  } cases[] = {
      {"no activity", std::nullopt, engine::LogKind::Log, "Vibration: this device has no vibration service"},
      {"activity out of reach", "activity", engine::LogKind::Error, "Vibration:Could not MainActivity: holder.Class"},
  };
  for (const Case& c : cases) {
    Vibration::Reset();
    Handheld::ClearRequests();
    mLogs.Clear();
    engine::AndroidBridge::Install({nullptr, c.activity, 33, nullptr});
    Vibration::Initialize("holder.Class");
    // The second call is deliberate: the line must still be logged once.
    Vibration::Initialize("holder.Class");
    EXPECT_EQ(mLogs.Count(c.line), 1u) << c.name;
    EXPECT_TRUE(mLogs.Contains(c.line, c.kind)) << c.name;
    if (c.kind != engine::LogKind::Error) {
      EXPECT_FALSE(mLogs.Contains("Vibration", engine::LogKind::Error)) << c.name;
    }
    Vibration::Vibrate(50);
    // The fallback ignores the 50 ms asked for and uses the platform's default length, marked by
    // the true flag.
    EXPECT_EQ(Handheld::Requests(),
              (std::vector<Handheld::Request>{{Handheld::kDefaultVibrationMilliseconds, -1, true}}))
        << c.name;
  }
}

TEST_F(VibrationTest, SigVibrateWiredByBothManagersBuzzesTwice) {
  Install(33);
  // The framework's manager maps SigVibrate to its command, and the game's manager below maps the
  // same signal again.
  engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  auto* game = ioctest::StartBindings([](ioctest::TestBindings&) {},
                                      [](ioctest::TestBindings& b) {
                                        b.On<VantrelGames::SigVibrate>().Do<VantrelGames::CmdVibrate>();
                                      },
                                      [](ioctest::TestBindings& b) { b.AddRoot(); }, "GameBindings");
  // The table is keyed by the signal's type, so the entry found under SigVibrate can be cast to
  // it.
  auto signal = std::static_pointer_cast<VantrelGames::SigVibrate>(game->_Bindings()->at(typeid(VantrelGames::SigVibrate)));
  signal->Dispatch();
  // One Dispatch runs the command once for each mapping, so two equal buzzes are expected.
  EXPECT_EQ(Handheld::Requests(), (std::vector<Handheld::Request>{{50, 1, false}, {50, 1, false}}));
}

}  // namespace
