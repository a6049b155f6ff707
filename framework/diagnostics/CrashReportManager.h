#pragma once
// Crash reports: every exception that reaches the engine log becomes one report to the crash-report
// client, its message redacted (WebLogRedaction), with the attributes "env" (the environment's name)
// and "build" (the build number) over every attribute set before it. The game sets attributes
// through SigAddBacktraceAttribute (the player's id, the open tables' ids); each goes with every
// later report. Other kinds of line make no report, and neither does an exception raised while a
// report is being made.
//
// A run-wide component of the first scene: the first one lives across scene loads, a later one
// removes its own object. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames {

class CrashReportManager : public BaseBehaviour {
public:
  static CrashReportManager* Instance() { return sInstance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;

  void SetAttribute(std::string key, std::string value);
  // The engine log's line (main thread).
  void OnLogMessage(const std::string& text, const std::string& stack, engine::LogKind kind);

private:
  void SendReport(const std::string& text);

  static inline engine::Handle<CrashReportManager> sInstance;
  IOC::InjectSignal<SigAddBacktraceAttribute> mSigAddBacktraceAttribute{this};
  bool mListening = false;
  bool mReporting = false;
  uint64_t mLogListener = 0;
};

}  // namespace VantrelGames
