#include "framework/services/PlatformUtilities.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/core/AsciiText.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/services/ProductSettings.h"

namespace VantrelGames {
namespace {

// The build's fixed facts.
constexpr PlatformUtilities::Environment kBuildEnvironment = PlatformUtilities::Environment::live;
bool gLocalBuild = true;

using Platform = PlatformUtilities::Platform;

}  // namespace

PlatformUtilities::Platform PlatformUtilities::GetCurrentPlatform() {
  // The engine's platform name, looked up once per name (it is fixed for a run).
  struct Cache {
    std::string name;
    Platform value = Platform::NONE;
    bool valid = false;
  };
  thread_local Cache cache;
  const std::string& name = engine::Application::Platform();
  if (!cache.valid || cache.name != name) {
    cache.name = name;
    cache.value = Platform::NONE;
    cache.valid = true;
    bool known = false;
    for (const auto& [value, text] : JsonEnumNames(Platform{}))
      if (text == name) {
        cache.value = value;
        known = true;
      }
    if (!known) engine::Log::Error("Unknown platform name \"" + name + "\"; the platform is NONE");
  }
  return cache.value;
}

PlatformUtilities::Environment PlatformUtilities::GetEnvironment() { return kBuildEnvironment; }

bool PlatformUtilities::IsLocalBuild() { return gLocalBuild; }

void PlatformUtilities::SetLocalBuild(bool local) { gLocalBuild = local; }

bool PlatformUtilities::IsEditor() { return engine::Application::IsEditor(); }

bool PlatformUtilities::IsMobile() {
  switch (GetCurrentPlatform()) {
    case Platform::iOS:
    case Platform::Android:
    case Platform::Amazon:
    case Platform::Samsung:
    case Platform::Tizen:
      return true;
    default:
      return false;
  }
}

std::string PlatformUtilities::GetDeviceTypeString() {
  return AsciiText::ToLower(TextForm::EnumName(GetCurrentPlatform()));
}

std::optional<std::string> PlatformUtilities::GetAssetFolderPath() {
  return GetAssetFolderByPlatform(GetCurrentPlatform());
}

bool PlatformUtilities::HasEnvironment(EnvironmentMask mask) {
  EnvironmentMask own = EnvironmentMask::None;
  switch (GetEnvironment()) {
    case Environment::dev: own = EnvironmentMask::Dev; break;
    case Environment::qa: own = EnvironmentMask::QA; break;
    case Environment::stage: own = EnvironmentMask::Stage; break;
    case Environment::live: own = EnvironmentMask::Live; break;
    default: break;
  }
  return (mask & own) != EnvironmentMask::None;
}

bool PlatformUtilities::IsFBSimulation() {
  if (!IsEditor()) return false;
  const ProductSettings* settings = ProductSettings::pInstance();
  return settings && settings->_SimulateFBLogin;
}

std::optional<std::string> PlatformUtilities::GetAssetFolderByPlatform(Platform p) {
  switch (p) {
    case Platform::iOS: return "Data_iOS";
    case Platform::Android: return "Data_Android";
    case Platform::Windows: return "Data_Metro";
    case Platform::StandAloneOSX: return "Data_OSX";
    case Platform::StandAloneWin: return "Data_Win";
    case Platform::WebGL: return "Data_WebGL";
    default:
      if (VDebug::CanLog(Mask::None, Priority::High))
        engine::Log::Error(fmt::format("Add support for platform: {0}", TextForm::EnumName(p)));
      return std::nullopt;
  }
}

std::string PlatformUtilities::GetAssetDirectoryForPlatform(Platform p) {
  switch (p) {
    case Platform::Android:
    case Platform::Amazon: return "Assets/Data_Android/";
    case Platform::iOS: return "Assets/Data_iOS/";
    case Platform::WebGL: return "Assets/Data_WebGL/";
    case Platform::FBArcade: return "Assets/Data_FBA/";
    default: return "Assets/Data/";
  }
}

std::string PlatformUtilities::GetPlatformAssetPath(bool /*isShipped*/) {
  const Platform p = GetCurrentPlatform();
  const bool fileScheme = p == Platform::iOS || p == Platform::StandAloneWin || p == Platform::StandAloneOSX;
  return (fileScheme ? "file://" : "") + engine::Application::ContentPath().string() + "/Data";
}

std::string PlatformUtilities::GetPlatformAssetPath(std::string_view path) {
  return ProductSettings::GetCDNPath() + std::string(path);
}

std::string PlatformUtilities::GetCDNPath(std::string_view fileName) {
  return ProductSettings::GetCDNPath() + std::string(fileName);
}

std::string PlatformUtilities::GetPersistentDataPath() { return engine::Application::PersistentDataPath().string(); }

std::string PlatformUtilities::GetOSVersion() { return engine::DeviceInfo::operatingSystem(); }

std::string PlatformUtilities::GetDeviceModel() { return engine::DeviceInfo::deviceModel(); }

std::vector<std::string> PlatformUtilities::GetAllEnvironementType() {
  std::vector<std::string> out;
  for (int e = int(Environment::dev); e < int(Environment::End); ++e) {
    std::string name = TextForm::EnumName(Environment(e));
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    out.push_back(std::move(name));
  }
  return out;
}

void PlatformUtilities::Quit() { engine::Application::Quit(); }

}  // namespace VantrelGames
