#pragma once
// Starting an Android activity with an intent, as the client does through the Java bridge (the mail
// composer): the intent's action, data address, extras and attached file, wrapped in a chooser with
// a title and started from the running activity.
//
// This desktop stand-in has no Java runtime and starts nothing: without an installed starter,
// StartActivity answers false. A host on a device, or a test, installs one and sees every intent.
// Main thread.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AndroidIntent {
  std::string action;  // "android.intent.action.SENDTO"
  std::string data;    // a parsed URI, "mailto:"
  // "putExtra" calls in order: the extra's name and its texts (one text for a single value).
  std::vector<std::pair<std::string, std::vector<std::string>>> extras;
  // The attachment under "android.intent.extra.STREAM", as the URI of a file ("file://...").
  std::optional<std::string> stream;
};

class AndroidIntentStarter {
public:
  virtual ~AndroidIntentStarter() = default;
  // "createChooser"(intent, chooserTitle), then `activity`.startActivity(chooser).
  virtual void StartActivity(const std::string& activity, const AndroidIntent& intent, const std::string& chooserTitle) = 0;
};

class AndroidIntents {
public:
  static void Install(std::shared_ptr<AndroidIntentStarter> starter);
  static void Reset();
  static bool IsAvailable();
  // False when no starter is installed or there is no running activity; nothing is started then.
  static bool StartActivity(const AndroidIntent& intent, const std::string& chooserTitle);
};

}  // namespace engine
