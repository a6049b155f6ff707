/*
 * Answers each query from one process-wide record that starts out empty. Install replaces that
 * record whole, so a field left unset in the new one loses its earlier value.
 */
#include "engine/platform/AndroidBridge.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {
AndroidBridge::Installed& S() {
  static AndroidBridge::Installed installed;
  return installed;
}
}  // namespace

std::shared_ptr<AndroidUtilityClass> AndroidBridge::FindUtilityClass() { return S().utilityClass; }

std::optional<std::string> AndroidBridge::CurrentActivity() { return S().currentActivity; }

std::shared_ptr<AndroidActivity> AndroidBridge::CurrentActivityMethods() {
  // Methods installed without a current activity are withheld, so a non-null result implies that
  // an activity name is set.
  return S().currentActivity ? S().activityMethods : nullptr;
}

int32_t AndroidBridge::SdkInt() {
  if (!S().sdkInt) throw std::runtime_error("android.os.Build$VERSION: no Java runtime on this platform");
  return *S().sdkInt;
}

void AndroidBridge::Install(Installed installed) { S() = std::move(installed); }

void AndroidBridge::Reset() { S() = Installed{}; }

}  // namespace engine
