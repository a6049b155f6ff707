#pragma once
// The app's Android side as the client reaches it through the engine's Java bridge: the running
// activity, the app's own utility class "com.androidutilities.Utilities" and the SDK level.
//
// This desktop stand-in has no Java runtime: there is no current activity, the utility class is
// not there, and reading the SDK level fails with std::runtime_error. A host that embeds the client
// on a device, or a test, installs what it has with Install. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A Java argument as the client passes it: an int or a text.
using JavaArgument = std::variant<int32_t, std::string>;

class AndroidVibrator;

// The running activity's own methods that the client calls by name.
class AndroidActivity {
public:
  virtual ~AndroidActivity() = default;
  // Calls the named method with the arguments in order and gives its boolean result.
  virtual bool CallBool(const std::string& method, const std::vector<JavaArgument>& arguments) = 0;
  // getSystemService("vibrator"); none on a device without one.
  virtual std::shared_ptr<AndroidVibrator> GetVibratorService() { return nullptr; }
};

// The static operations of "com.androidutilities.Utilities" that the client calls.
class AndroidUtilityClass {
public:
  virtual ~AndroidUtilityClass() = default;
  virtual void Init(const std::string& activity) = 0;
  virtual int64_t GetDeviceTotalMemory() = 0;
  virtual int64_t GetMemoryInUse() = 0;
  virtual int64_t GetAvailableMemory() = 0;
  // Language and region joined by "_", e.g. "en_IN".
  virtual std::string GetLocale() = 0;
  virtual bool IsAppInstalled(const std::string& identifierOrAddress) = 0;
};

class AndroidBridge {
public:
  // The engine's Java player class, whose static "currentActivity" is the app's activity.
  static constexpr const char* kPlayerClass = "engine.player.EnginePlayerActivity";

  // The utility class; none when the app's Android side does not provide it.
  static std::shared_ptr<AndroidUtilityClass> FindUtilityClass();
  // The running activity (the engine player class's "currentActivity"); none without one.
  static std::optional<std::string> CurrentActivity();
  // The running activity's methods; none without an activity.
  static std::shared_ptr<AndroidActivity> CurrentActivityMethods();
  // "android.os.Build$VERSION".SDK_INT; throws std::runtime_error without a Java runtime.
  static int32_t SdkInt();

  struct Installed {
    std::shared_ptr<AndroidUtilityClass> utilityClass;
    std::optional<std::string> currentActivity;
    std::optional<int32_t> sdkInt;
    std::shared_ptr<AndroidActivity> activityMethods;
  };
  static void Install(Installed installed);
  // Back to "no Java runtime".
  static void Reset();
};

}  // namespace engine
