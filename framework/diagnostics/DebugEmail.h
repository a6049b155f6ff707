#pragma once
// A mail of the device log, or of a screenshot, through Android's mail composer: an intent
// "android.intent.action.SENDTO" on "mailto:" with the recipient, subject, text (and cc and bcc when
// given), one attachment under STREAM, wrapped in a chooser "Send mail..." and started from the
// running activity (the static "currentActivity" of the main activity class). The composer is
// reached through the Android bridge's activity starter; where there is none (this desktop build,
// unless a host or test installs one) Send logs "this feature works on Android device only" and
// starts nothing. Init sets the main activity's class name: a non-empty name replaces the one held,
// the engine's player class by default. Main thread.
#include <map>
#include <string>
#include <vector>

namespace VantrelGames {

class DebugEmail {
public:
  static constexpr const char* mActionSendTo = "android.intent.action.SENDTO";
  static constexpr const char* mExtraEmail = "android.intent.extra.EMAIL";
  static constexpr const char* mExtraSubject = "android.intent.extra.SUBJECT";
  static constexpr const char* mExtraText = "android.intent.extra.TEXT";
  static constexpr const char* mExtraCc = "android.intent.extra.CC";
  static constexpr const char* mExtraBcc = "android.intent.extra.BCC";
  static constexpr const char* mExtraStream = "android.intent.extra.STREAM";

  static void Init(const std::string& mainActivity);
  static const std::string& MainActivity();
  // Tests: back to the default class name.
  static void Reset();

  // `meta` (may be null) is appended to the message under a "Meta Data" rule; `cc` and `bcc` may be null.
  static void Send(const std::string& supportEmailId, const std::string& subject, const std::string& message,
                   bool takeScreenShot, const std::map<std::string, std::string>* meta = nullptr,
                   const std::vector<std::string>* cc = nullptr, const std::vector<std::string>* bcc = nullptr);
};

}  // namespace VantrelGames
