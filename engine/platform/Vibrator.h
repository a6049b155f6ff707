#pragma once
// Haptic feedback as the platform offers it: the Android vibrator service (reached through the
// activity when the app's Android side provides one) and the engine's default handheld vibration.
//
// This desktop stand-in has no motor: every request that reaches the platform, through the service
// or as the default vibration, is kept in order so that what the program asked for can be read
// back. Main thread.
#include <cstdint>
#include <vector>

namespace engine {

// The device's "vibrator" system service.
class AndroidVibrator {
public:
  virtual ~AndroidVibrator() = default;
  virtual bool hasVibrator() = 0;
  virtual bool hasAmplitudeControl() = 0;
  virtual void cancel() = 0;
  // The plain form of older devices.
  virtual void vibrate(int64_t milliseconds) = 0;
  // A one-shot effect (VibrationEffect.createOneShot) of that length and amplitude.
  virtual void vibrateOneShot(int64_t milliseconds, int32_t amplitude) = 0;
  // VibrationEffect.DEFAULT_AMPLITUDE as the device defines it.
  virtual int32_t EffectDefaultAmplitude() = 0;
};

class Handheld {
public:
  // The length the engine gives its default vibration.
  static constexpr int64_t kDefaultVibrationMilliseconds = 400;

  // One buzz of the engine's own default length.
  static void Vibrate();

  // What reached the platform: a length and an amplitude (-1: the device's default).
  struct Request {
    int64_t milliseconds = 0;
    int32_t amplitude = -1;
    bool defaultVibration = false;
    bool operator==(const Request&) const = default;
  };
  // Kept by the default vibration, and by a service that records what it is asked (as tests' and the
  // desktop's do).
  static void Record(const Request& request);
  static std::vector<Request> Requests();
  static void ClearRequests();
};

}  // namespace engine
