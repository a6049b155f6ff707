#pragma once
// The game's stored on/off settings, its application type and its device report.
//
// Settings live in the engine's settings store as integers: reading a key that is absent first
// writes its default; a setting is on exactly when the stored integer is 1.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/data/JsonRecord.h"
#include "game/core/HostRecords.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

enum class AppType : int32_t { Free = 0, Cash = 1 };

constexpr auto JsonEnumNames(AppType) {
  return std::array{std::pair{AppType::Free, std::string_view("Free")}, std::pair{AppType::Cash, std::string_view("Cash")}};
}

// The device report sent with a support case; filled when made.
struct DeviceData {
  std::string EngineVersion;
  std::string Platform;
  std::string OSVersion;
  std::string ProductVersion;
  std::string DeviceName;
  std::string DeviceModel;
  std::string SystemMemory;
  std::string GraphicsMemory;
  std::string BuildVersion;
  std::string ServerType;
  std::string BuildType;

  DeviceData();

  static constexpr auto Fields() {
    using S = DeviceData;
    return Json::Fields(Json::Field("EngineVersion", "EngineVersion", &S::EngineVersion),
                        Json::Field("Platform", "Platform", &S::Platform), Json::Field("OSVersion", "OSVersion", &S::OSVersion),
                        Json::Field("ProductVersion", "ProductVersion", &S::ProductVersion),
                        Json::Field("DeviceName", "DeviceName", &S::DeviceName),
                        Json::Field("DeviceModel", "DeviceModel", &S::DeviceModel),
                        Json::Field("SystemMemory", "SystemMemory", &S::SystemMemory),
                        Json::Field("GraphicsMemory", "GraphicsMemory", &S::GraphicsMemory),
                        Json::Field("BuildVersion", "BuildVersion", &S::BuildVersion),
                        Json::Field("ServerType", "ServerType", &S::ServerType),
                        Json::Field("BuildType", "BuildType", &S::BuildType));
  }
};

class GameUtilities {
public:
  static constexpr const char* kSortCards = "AUTO_SORT_CARDS";
  static constexpr const char* kInGameTipsOn = "IN_GAME_TIPS_ON";
  static constexpr const char* kBestGroup = "BestGroup";
  static constexpr const char* kIs61PoolPopUpShow = "Is61PoolPopUpShow";
  static constexpr const char* kIsKnockOutPopUpShow = "IsKnockOutPopUpShow";

  // Sort the dealt hand automatically (default on).
  static bool SortCards();
  static void SetSortCards(bool on);
  // Show in-game tips (default on).
  static bool InGameTipsOn();
  static void SetInGameTipsOn(bool on);
  // Offer the best-group suggestion (default on).
  static bool BestGroup();
  static void SetBestGroup(bool on);
  // The 61-point pool information pop-up was shown (default off).
  static bool Is61PoolPopUpShow();
  static void SetIs61PoolPopUpShow(bool on);
  // The knock-out information pop-up was shown (default off).
  static bool IsKnockOutPopUpShow();
  static void SetIsKnockOutPopUpShow(bool on);

  // The variant's name in the current language ("points_variant_name", "pool_variant_name",
  // "deal_variant_name", "deal_sng_variant_name", "name_KnockOut"), its enumeration name when the
  // key has no text; any other value gives its enumeration name ("None", or its number).
  static std::string GetVariantName(GameVariant variant);

  // The JSON text of a new DeviceData.
  static std::string GetDeviceData();
  // The product settings' app type: Cash for "Cash", Free otherwise (and without settings).
  static AppType GetAppType();
  static int32_t GetPlatformType() { return 0; }
};

}  // namespace PelorinGames::Rummy
