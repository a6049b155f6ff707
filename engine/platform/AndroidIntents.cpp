/*
 * Passes an intent to the one installed starter, along with the activity name that AndroidBridge
 * gives at that moment.
 */
#include "engine/platform/AndroidIntents.h"

#include "engine/platform/AndroidBridge.h"

namespace engine {
namespace {
std::shared_ptr<AndroidIntentStarter>& Starter() {
  static std::shared_ptr<AndroidIntentStarter> starter;
  return starter;
}
}  // namespace

void AndroidIntents::Install(std::shared_ptr<AndroidIntentStarter> starter) { Starter() = std::move(starter); }
void AndroidIntents::Reset() { Starter().reset(); }
bool AndroidIntents::IsAvailable() { return Starter() != nullptr; }

bool AndroidIntents::StartActivity(const AndroidIntent& intent, const std::string& chooserTitle) {
  const std::optional<std::string> activity = AndroidBridge::CurrentActivity();
  // IsAvailable looks at the starter alone, so it can be true while this still answers false for
  // want of an activity.
  if (!Starter() || !activity) return false;
  Starter()->StartActivity(*activity, intent, chooserTitle);
  return true;
}

}  // namespace engine
