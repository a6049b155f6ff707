#pragma once
// Short haptic buzzes, and the player's choice to have them. Vibration reaches the device's
// vibrator service through the activity when one exists, and falls back to the engine's default
// vibration otherwise. The choice is kept in the settings store under "DEVICE_VIBRATE" (1 on, 0 off,
// absent on). SigVibrate asks for one buzz; CmdVibrate answers it. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ioc/Command.h"

namespace engine {
class AndroidVibrator;
}

namespace VantrelGames {

class Vibration {
public:
  static constexpr const char* mStateKey = "DEVICE_VIBRATE";

  // Reads the stored choice, then (once per process) connects to the vibrator service of the
  // activity that `mainActivity`'s class holds. Reading the SDK level fails without a Java runtime;
  // that failure reaches the caller.
  static void Initialize(const std::string& mainActivity);

  static bool VibrationState();
  // Stores the choice; switching on buzzes once (50 ms) as feedback.
  static void SetVibrationState(bool on);

  // One buzz: nothing when switched off; a one-shot effect on SDK level 26 and later (the amplitude
  // clamped into 0..255 where the device controls it, else the default), the plain form before;
  // the engine's default vibration without a vibrator.
  static void Vibrate(int64_t milliseconds, int32_t amplitude = -1, bool cancel = false);
  static void DefaultVibration();
  static void Cancel();
  static bool HasVibrator();
  static bool HasAmplitudeControl();
  static bool doesSupportVibrationEffect() { return ApiLevel > 25; }

  static int32_t defaultAmplitude;
  static int32_t ApiLevel;

  // Back to the state before Initialize (a new process).
  static void Reset();

private:
  static std::shared_ptr<engine::AndroidVibrator> vibrator;
  static std::string mMainActivity;
  static bool isInitialized;
  static bool mIsVibrate;
};

// One 50 ms buzz at the default amplitude.
class CmdVibrate : public IOC::Command {
public:
  void Execute() override;
};

}  // namespace VantrelGames
