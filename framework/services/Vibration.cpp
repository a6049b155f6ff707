/*
 * Keeps one process-wide link to the device's vibrator and puts requested buzzes behind one gate,
 * the player's on/off flag. Initialize loads the flag, the SDK level and the vibrator; Vibrate
 * then picks the one-shot effect, the plain call or the engine's default buzz from that shared
 * static state. Before Initialize the flag is on and no vibrator is held, so a buzz takes the
 * default path.
 */
#include "framework/services/Vibration.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Vibrator.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

namespace {
constexpr int32_t kDefaultAmplitude = 255;
}  // namespace

std::shared_ptr<engine::AndroidVibrator> Vibration::vibrator;
std::string Vibration::mMainActivity = engine::AndroidBridge::kPlayerClass;
int32_t Vibration::defaultAmplitude = kDefaultAmplitude;
int32_t Vibration::ApiLevel = 1;
bool Vibration::isInitialized = false;
bool Vibration::mIsVibrate = true;

void Vibration::Initialize(const std::string& mainActivity) {
  // Runs on every call, ahead of the isInitialized return, so a repeated Initialize still picks up
  // a changed stored choice.
  mIsVibrate = engine::Prefs::GetInt(mStateKey, 1) == 1;
  if (!mainActivity.empty()) mMainActivity = mainActivity;
  if (isInitialized) return;

  ApiLevel = engine::AndroidBridge::SdkInt();
  engine::Log::Info("ApiLevel: " + std::to_string(ApiLevel));
  const std::shared_ptr<engine::AndroidActivity> activity = engine::AndroidBridge::CurrentActivityMethods();
  if (!activity && !engine::AndroidBridge::CurrentActivity()) {
    // A host without an app activity (the desktop program): there is no vibration service to find.
    engine::Log::Info("Vibration: this device has no vibration service; the default vibration is used");
  } else if (!activity) {
    VDebug::LogError("Vibration:Could not MainActivity: " + mMainActivity, Mask::None, Priority::High);
  } else {
    vibrator = activity->GetVibratorService();
    // ApiLevel must already be set, since doesSupportVibrationEffect reads it; the clamp keeps the
    // fallback amplitude within 1..255.
    if (doesSupportVibrationEffect() && vibrator)
      defaultAmplitude = std::clamp(vibrator->EffectDefaultAmplitude(), 1, 255);
  }
  if (VDebug::CanLog(Mask::Game)) engine::Log::Info("Vibration Initialize");
  // Set even when no vibrator was found, so later calls do not search again until Reset.
  isInitialized = true;
}

bool Vibration::VibrationState() { return mIsVibrate; }

void Vibration::SetVibrationState(bool on) {
  mIsVibrate = on;
  engine::Prefs::SetInt(mStateKey, on ? 1 : 0);
  if (on) Vibrate(50);
}

void Vibration::Vibrate(int64_t milliseconds, int32_t amplitude, bool cancel) {
  if (!mIsVibrate) return;
  if (HasVibrator()) {
    if (cancel) Cancel();
    if (doesSupportVibrationEffect()) {
      // -1 asks for the default. With amplitude control a request of 300 becomes 255; without it
      // the default replaces the requested value.
      const int32_t used = amplitude != -1 && HasAmplitudeControl() ? std::clamp(amplitude, 0, 255) : defaultAmplitude;
      vibrator->vibrateOneShot(milliseconds, used);
    } else {
      vibrator->vibrate(milliseconds);
    }
    return;
  }
  if (VDebug::CanLog(Mask::Game)) engine::Log::Info("Vibrater not found, using default vibraton");
  DefaultVibration();
}

void Vibration::DefaultVibration() { engine::Handheld::Vibrate(); }

void Vibration::Cancel() {
  if (HasVibrator()) vibrator->cancel();
}

bool Vibration::HasVibrator() { return vibrator && vibrator->hasVibrator(); }

bool Vibration::HasAmplitudeControl() {
  return HasVibrator() && doesSupportVibrationEffect() && vibrator->hasAmplitudeControl();
}

// Clears only memory: the stored choice stays, and the next Initialize reads it again.
void Vibration::Reset() {
  vibrator.reset();
  mMainActivity = engine::AndroidBridge::kPlayerClass;
  defaultAmplitude = kDefaultAmplitude;
  ApiLevel = 1;
  isInitialized = false;
  mIsVibrate = true;
}

void CmdVibrate::Execute() {
  Vibration::Vibrate(50, -1, false);
  Release();
}

}  // namespace VantrelGames
