#include "framework/services/MobileUtilities.h"

#include <malloc.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/UrlOpener.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {
namespace {

constexpr int64_t kFallbackTotalMemory = 3072;

std::string& AppIdentifier() {
  static std::string identifier;
  return identifier;
}

}  // namespace

std::shared_ptr<engine::AndroidUtilityClass> MobileUtilities::mPluginClass;

void MobileUtilities::InitAndroid() {
  if (engine::Application::Platform() != "Android") return;
  mPluginClass = engine::AndroidBridge::FindUtilityClass();
  const std::optional<std::string> activity = engine::AndroidBridge::CurrentActivity();
  if (!activity) {
    engine::Log::Error("Could not find Current Activity! This is bad");
    return;
  }
  engine::Log::Info("Initialized Android Utility.");
  if (mPluginClass) mPluginClass->Init(*activity);
}

void MobileUtilities::Alert(const std::string&, const std::string&) {}

int64_t MobileUtilities::GetDeviceTotalMemory() { return mPluginClass ? mPluginClass->GetDeviceTotalMemory() : 0; }
int64_t MobileUtilities::GetDeviceMemoryInUse() { return mPluginClass ? mPluginClass->GetMemoryInUse() : 0; }
int64_t MobileUtilities::GetMemoryInUse() { return GetDeviceMemoryInUse(); }
int64_t MobileUtilities::GetDeviceFreeMemory() { return mPluginClass ? mPluginClass->GetAvailableMemory() : 0; }
int64_t MobileUtilities::GetFreeMemory() { return GetDeviceFreeMemory(); }

std::string MobileUtilities::GetLocale() {
  if (!mPluginClass) return "en-US";
  std::string locale = mPluginClass->GetLocale();
  for (char& c : locale)
    if (c == '_') c = '-';
  return locale;
}
std::string MobileUtilities::GetDeviceLocale() { return GetLocale(); }

bool MobileUtilities::IsValidCustomURL(const std::string& identifierOrAddress) {
  return IsAppInstalled(identifierOrAddress);
}
bool MobileUtilities::IsAppInstalled(const std::string& identifierOrAddress) {
  return mPluginClass ? mPluginClass->IsAppInstalled(identifierOrAddress) : false;
}

std::string MobileUtilities::getIPAddress() { return {}; }
std::string MobileUtilities::getMacAddress() { return {}; }

std::optional<std::string> MobileUtilities::GetDeviceUUID() {
  VDebug::LogException("This function should be called only on device", Priority::High);
  return std::nullopt;
}

int64_t MobileUtilities::GetGCMemory() {
  const struct mallinfo2 info = mallinfo2();
  return int64_t(info.uordblks + info.hblkhd);
}

int64_t MobileUtilities::GetSystemMemory() { return engine::DeviceInfo::systemMemorySize(); }

int64_t MobileUtilities::GetEngineTotalDeviceMemory() {
  const int64_t total = engine::DeviceInfo::systemMemorySize() + engine::DeviceInfo::graphicsMemorySize();
  return total < 0 ? kFallbackTotalMemory : total;
}

float MobileUtilities::GetDeviceCPUUsage() { return 0.0f; }

std::string MobileUtilities::GetDeviceOSVersion() { return engine::DeviceInfo::operatingSystem(); }
std::string MobileUtilities::GetOSVersion() { return GetDeviceOSVersion(); }

bool MobileUtilities::IsDoubleTap() { return false; }

bool MobileUtilities::IsDoubleTap(std::span<const Touch> touches) {
  if (touches.size() != 1) return false;
  const Touch& t = touches.front();
  return t.began && t.deltaTime > 0.0f && t.deltaTime < 1.0f && std::hypot(t.deltaX, t.deltaY) < 1.0f;
}

void MobileUtilities::SetAppIdentifier(const std::string& packageIdentifier) { AppIdentifier() = packageIdentifier; }

void MobileUtilities::ShowRateUs() {
  const std::string& id = AppIdentifier();
  if (id.empty()) {
    engine::Log::Warning("ShowRateUs: the app's package identifier is not configured");
    return;
  }
  engine::UrlOpener::OpenURL("market://details?id=" + id);
}

int32_t MobileUtilities::GetAndroidSDKVersion() { return engine::AndroidBridge::SdkInt(); }

}  // namespace VantrelGames
