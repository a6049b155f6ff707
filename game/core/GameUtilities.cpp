/*
 * Reads and writes the on/off settings, and builds the device report and display names from engine
 * and product data. Every setting getter and setter goes through ReadSwitch and WriteSwitch, so
 * the default rule and the stored form are kept in one place. The getters can therefore write to
 * the store. The report is gathered afresh on each request.
 */
#include "game/core/GameUtilities.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/core/Version.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/core/TextForm.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/localisation/Localization.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"

namespace PelorinGames::Rummy {

using VantrelGames::PlatformUtilities;

namespace {

bool ReadSwitch(const char* key, int32_t fallback) {
  // Once stored, the default is an ordinary value: changing the fallback in code later affects
  // just those devices where the key is still absent.
  if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, fallback);
  // Exact comparison with 1, so a stored 0 or 2 both read as off.
  return engine::Prefs::GetInt(key, fallback) == 1;
}

void WriteSwitch(const char* key, bool on) { engine::Prefs::SetInt(key, on ? 1 : 0); }

// The environment as the support service names it.
std::string ServerTypeName(PlatformUtilities::Environment environment) {
  // These names differ from the enumerators, for example stage becomes "Staging". An environment
  // without a case falls back to its enumeration name instead of failing.
  switch (environment) {
    case PlatformUtilities::Environment::dev: return "Dev";
    case PlatformUtilities::Environment::qa: return "QA";
    case PlatformUtilities::Environment::stage: return "Staging";
    case PlatformUtilities::Environment::live: return "Live";
    default: return VantrelGames::TextForm::EnumName(environment);
  }
}

}  // namespace

// Members are initialised in the order the struct declares them, so keep both lists in step. The
// values are a snapshot and do not follow later changes. Memory sizes become text with a unit, so
// 4096 is reported as "4096 MB".
DeviceData::DeviceData()
    : EngineVersion(engine::kEngineVersion),
      Platform(engine::Application::Platform()),
      OSVersion(PlatformUtilities::GetOSVersion()),
      ProductVersion(VantrelGames::ProductSettings::GetProductVersion()),
      DeviceName(engine::DeviceInfo::deviceName()),
      DeviceModel(engine::DeviceInfo::deviceModel()),
      SystemMemory(std::to_string(engine::DeviceInfo::systemMemorySize()) + " MB"),
      GraphicsMemory(std::to_string(engine::DeviceInfo::graphicsMemorySize()) + " MB"),
      BuildVersion(VantrelGames::ProductSettings::GetVersionInfo()),
      ServerType(ServerTypeName(PlatformUtilities::GetEnvironment())),
      BuildType(PlatformUtilities::IsLocalBuild() ? "Local" : "CDN") {}

AppType GameUtilities::GetAppType() {
  const VantrelGames::ProductSettings* settings = VantrelGames::ProductSettings::pInstance();
  // The match is exact and case-sensitive: "cash" counts as Free, as does a missing settings
  // instance.
  return settings != nullptr && settings->_AppType == "Cash" ? AppType::Cash : AppType::Free;
}

bool GameUtilities::SortCards() { return ReadSwitch(kSortCards, 1); }
void GameUtilities::SetSortCards(bool on) { WriteSwitch(kSortCards, on); }
bool GameUtilities::InGameTipsOn() { return ReadSwitch(kInGameTipsOn, 1); }
void GameUtilities::SetInGameTipsOn(bool on) { WriteSwitch(kInGameTipsOn, on); }
bool GameUtilities::BestGroup() { return ReadSwitch(kBestGroup, 1); }
void GameUtilities::SetBestGroup(bool on) { WriteSwitch(kBestGroup, on); }
bool GameUtilities::Is61PoolPopUpShow() { return ReadSwitch(kIs61PoolPopUpShow, 0); }
void GameUtilities::SetIs61PoolPopUpShow(bool on) { WriteSwitch(kIs61PoolPopUpShow, on); }
bool GameUtilities::IsKnockOutPopUpShow() { return ReadSwitch(kIsKnockOutPopUpShow, 0); }
void GameUtilities::SetIsKnockOutPopUpShow(bool on) { WriteSwitch(kIsKnockOutPopUpShow, on); }

std::string GameUtilities::GetDeviceData() { return VantrelGames::ExtensionMethods::ToJson(DeviceData()); }

std::string GameUtilities::GetVariantName(GameVariant variant) {
  // Worked out before the switch because it serves both as the fallback text for each localised
  // key and as the result for values without a key.
  const std::string name = VantrelGames::TextForm::EnumName(variant);
  switch (variant) {
    case GameVariant::Points: return VantrelGames::Locale::Localization::Get("points_variant_name", name);
    case GameVariant::Pool: return VantrelGames::Locale::Localization::Get("pool_variant_name", name);
    case GameVariant::Deal: return VantrelGames::Locale::Localization::Get("deal_variant_name", name);
    case GameVariant::Deal_SnG: return VantrelGames::Locale::Localization::Get("deal_sng_variant_name", name);
    case GameVariant::KNOCK_OUT: return VantrelGames::Locale::Localization::Get("name_KnockOut", name);
    default: return name;
  }
}

}  // namespace PelorinGames::Rummy
