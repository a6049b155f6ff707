#pragma once
// Questions about the device: memory, locale, operating system, SDK level, a double tap; and the
// app's store page. Several answers come from the app's Android utility class
// ("com.androidutilities.Utilities"); until InitAndroid has connected it, those give their
// fallbacks (0, false, "en-US"). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {
class AndroidUtilityClass;
}

namespace VantrelGames {

class MobileUtilities {
public:
  // One touch as the input system reports it this frame.
  struct Touch {
    bool began = false;       // this is the touch's first frame
    float deltaTime = 0;      // seconds since the touch's previous recorded change
    float deltaX = 0, deltaY = 0;  // movement since then, in pixels
  };

  // On Android only: connects the utility class and hands it the running activity.
  static void InitAndroid();
  static void Alert(const std::string& title, const std::string& message);

  static int64_t GetDeviceTotalMemory();
  static int64_t GetDeviceMemoryInUse();
  static int64_t GetMemoryInUse();
  static int64_t GetDeviceFreeMemory();
  static int64_t GetFreeMemory();
  // "en-IN" from the utility's "en_IN"; "en-US" without it.
  static std::string GetLocale();
  static std::string GetDeviceLocale();
  static bool IsValidCustomURL(const std::string& identifierOrAddress);
  static bool IsAppInstalled(const std::string& identifierOrAddress);
  static std::string getIPAddress();
  static std::string getMacAddress();
  // Only meaningful on a device: logs and gives none.
  static std::optional<std::string> GetDeviceUUID();
  // Bytes the program has allocated on its heap now.
  static int64_t GetGCMemory();
  // The engine's device memory in megabytes.
  static int64_t GetSystemMemory();
  // Device plus graphics memory in megabytes; 3072 when the sum is negative.
  static int64_t GetEngineTotalDeviceMemory();
  static float GetDeviceCPUUsage();
  static std::string GetDeviceOSVersion();
  static std::string GetOSVersion();
  // The input system's touches this frame. The engine layer has no touch input, so this is false.
  static bool IsDoubleTap();
  // True only for exactly one touch, in its first frame, 0 < time since its previous change < 1 s,
  // moved less than 1 pixel.
  static bool IsDoubleTap(std::span<const Touch> touches);
  // Opens the store page of the app (package identifier set with SetAppIdentifier).
  static void ShowRateUs();
  static void SetAppIdentifier(const std::string& packageIdentifier);
  // "android.os.Build$VERSION".SDK_INT; a failure of the Java bridge reaches the caller.
  static int32_t GetAndroidSDKVersion();

private:
  static std::shared_ptr<engine::AndroidUtilityClass> mPluginClass;
};

}  // namespace VantrelGames
