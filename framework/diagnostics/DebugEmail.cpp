/*
 * Builds one Android mail intent from the arguments and hands it to the activity starter. Send
 * first checks that intents are available, then gathers the text, the extras and at most one
 * attachment, and starts the chooser last. The main activity's class name is kept apart from this,
 * in a string shared by Init, MainActivity and Reset.
 */
#include "framework/diagnostics/DebugEmail.h"

#include <exception>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AndroidIntents.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/ScreenCapture.h"

namespace VantrelGames {
namespace {
// The string is created on first use, so callers running during static initialisation also find
// the default in place. It is returned by reference because Init and Reset assign through it.
std::string& Name() {
  static std::string name = engine::AndroidBridge::kPlayerClass;
  return name;
}
}  // namespace

void DebugEmail::Init(const std::string& mainActivity) {
  if (!mainActivity.empty()) Name() = mainActivity;
}

const std::string& DebugEmail::MainActivity() { return Name(); }
void DebugEmail::Reset() { Name() = engine::AndroidBridge::kPlayerClass; }

void DebugEmail::Send(const std::string& supportEmailId, const std::string& subject, const std::string& message,
                      bool takeScreenShot, const std::map<std::string, std::string>* meta,
                      const std::vector<std::string>* cc, const std::vector<std::string>* bcc) {
  // Tested before anything else, so that no screenshot is written where no mail can be started.
  if (!engine::AndroidIntents::IsAvailable()) {
    VDebug::Log("this feature works on Android device only", Mask::None, Priority::High);
    return;
  }
  try {
    std::optional<std::string> screenshot;
    if (takeScreenShot) screenshot = ScreenCapture::WriteScreenshot();
    std::string text = message;
    if (meta != nullptr) {
      text += "\n\n-----------------------------Meta Data------------------------------------\n";
      // Entries follow in key order, as the map sorts them; key "id" with value "7" adds the line
      // "id:7".
      for (const auto& [key, value] : *meta) text += "\n" + key + ":" + value;
    }
    engine::AndroidIntent intent;
    intent.action = mActionSendTo;
    intent.data = "mailto:";
    intent.extras.push_back({mExtraEmail, {supportEmailId}});
    intent.extras.push_back({mExtraSubject, {subject}});
    intent.extras.push_back({mExtraText, {text}});
    if (cc != nullptr) intent.extras.push_back({mExtraCc, *cc});
    if (bcc != nullptr) intent.extras.push_back({mExtraBcc, *bcc});
    // A requested screenshot that could not be made is not replaced by the log file: the mail then
    // goes without an attachment.
    if (screenshot) {
      intent.stream = "file://" + *screenshot;
      VDebug::Log("Attching file screenshot", Mask::None, Priority::High);
    } else if (takeScreenShot) {
      VDebug::LogError("Failed to attach screenshot to email", Mask::None, Priority::High);
    } else if (const std::string log = LogConsole::FilePath(); !log.empty()) {
      intent.stream = "file://" + log;
      VDebug::Log("Attching log file", Mask::None, Priority::High);
    } else {
      VDebug::LogWarning("Log file path is empty", Mask::None, Priority::High);
    }
    if (!engine::AndroidIntents::StartActivity(intent, "Send mail..."))
      VDebug::LogError("DebugEmail: there is no running activity; no mail is started", Mask::None, Priority::High);
  } catch (const std::exception& e) {
    VDebug::LogException(e);
  }
}

}  // namespace VantrelGames
