#pragma once
// What the build is and where it runs: its platform, environment and local-build flag, the device's
// facts, and the folders and addresses content comes from.
//
// The platform is the engine's (Application::Platform, "Android" unless the host program says
// otherwise); the environment and the local-build flag are fixed for the build (live, local); the
// content-delivery addresses come from the product settings (ProductSettings.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VantrelGames {

class PlatformUtilities {
public:
  enum class Platform : int32_t {
    NONE = 0,
    iOS = 1,
    Android = 2,
    Windows = 3,
    StandAloneOSX = 4,
    StandAloneWin = 5,
    Amazon = 6,
    Samsung = 7,
    Tizen = 8,
    FBArcade = 9,
    WebGL = 10,
  };
  friend constexpr auto JsonEnumNames(Platform) {
    using P = Platform;
    return std::array{std::pair{P::NONE, std::string_view("NONE")},
                      std::pair{P::iOS, std::string_view("iOS")},
                      std::pair{P::Android, std::string_view("Android")},
                      std::pair{P::Windows, std::string_view("Windows")},
                      std::pair{P::StandAloneOSX, std::string_view("StandAloneOSX")},
                      std::pair{P::StandAloneWin, std::string_view("StandAloneWin")},
                      std::pair{P::Amazon, std::string_view("Amazon")},
                      std::pair{P::Samsung, std::string_view("Samsung")},
                      std::pair{P::Tizen, std::string_view("Tizen")},
                      std::pair{P::FBArcade, std::string_view("FBArcade")},
                      std::pair{P::WebGL, std::string_view("WebGL")}};
  }

  enum class Environment : int32_t { None = -1, dev = 0, qa = 1, stage = 2, live = 3, beta = 4, demo = 5, End = 6 };
  friend constexpr auto JsonEnumNames(Environment) {
    using E = Environment;
    return std::array{std::pair{E::None, std::string_view("None")}, std::pair{E::dev, std::string_view("dev")},
                      std::pair{E::qa, std::string_view("qa")},     std::pair{E::stage, std::string_view("stage")},
                      std::pair{E::live, std::string_view("live")}, std::pair{E::beta, std::string_view("beta")},
                      std::pair{E::demo, std::string_view("demo")}, std::pair{E::End, std::string_view("End")}};
  }

  // Flags.
  enum class EnvironmentMask : int32_t { None = 0, Dev = 1, QA = 2, Stage = 4, Live = 8 };
  friend constexpr auto JsonEnumNames(EnvironmentMask) {
    using M = EnvironmentMask;
    return std::array{std::pair{M::None, std::string_view("None")}, std::pair{M::Dev, std::string_view("Dev")},
                      std::pair{M::QA, std::string_view("QA")}, std::pair{M::Stage, std::string_view("Stage")},
                      std::pair{M::Live, std::string_view("Live")}};
  }

  // Build constants.
  static Platform GetCurrentPlatform();
  static Environment GetEnvironment();
  // Content comes from the app itself: no remote manifest, version list or asset updates.
  static bool IsLocalBuild();
  // Switches the local-build flag (on unless switched): a host program that serves its content from
  // a delivery server, and tests of the update paths, turn it off.
  static void SetLocalBuild(bool local);
  static bool IsEditor();
  static bool IsMobile();
  static constexpr bool IsFacebookBuild = false;
  // Device kind sent in request metadata: "android" on Android.
  static std::string GetDeviceTypeString();
  // GetAssetFolderByPlatform(GetCurrentPlatform()): "Data_Android" on Android.
  static std::optional<std::string> GetAssetFolderPath();

  // Whether the mask holds the build's environment.
  static bool HasEnvironment(EnvironmentMask mask);
  // The social-login simulation: only inside the editor with the product settings' flag on.
  static bool IsFBSimulation();

  // The shipped content folder of a platform ("Data_Android"); none, logged, for a platform
  // without one.
  static std::optional<std::string> GetAssetFolderByPlatform(Platform p);
  // The editor's content directory of a platform ("Assets/Data_Android/").
  static std::string GetAssetDirectoryForPlatform(Platform p);

  // The base of the content shipped inside the app: the engine's content folder + "/Data", with
  // "file://" in front on iOS and the desktop players. The argument is not looked at.
  static std::string GetPlatformAssetPath(bool isShipped);
  // The content-delivery base (ProductSettings::GetCDNPath) followed by path.
  static std::string GetPlatformAssetPath(std::string_view path);
  static std::string GetCDNPath(std::string_view fileName);
  static std::string GetPersistentDataPath();

  static std::string GetOSVersion();
  static std::string GetDeviceModel();
  // DEV, QA, STAGE, LIVE, BETA, DEMO.
  static std::vector<std::string> GetAllEnvironementType();
  // Ends the app.
  static void Quit();
};

constexpr PlatformUtilities::EnvironmentMask operator|(PlatformUtilities::EnvironmentMask a,
                                                       PlatformUtilities::EnvironmentMask b) {
  return PlatformUtilities::EnvironmentMask(int32_t(a) | int32_t(b));
}
constexpr PlatformUtilities::EnvironmentMask operator&(PlatformUtilities::EnvironmentMask a,
                                                       PlatformUtilities::EnvironmentMask b) {
  return PlatformUtilities::EnvironmentMask(int32_t(a) & int32_t(b));
}

}  // namespace VantrelGames
