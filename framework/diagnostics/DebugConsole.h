#pragma once
// The developer console's "dbg" commands: device facts, frame rate, content and memory dumps, a test
// mail, test exceptions and forced crashes, stored-setting removal, the logging mask and priority,
// the device log's switches, scene loading and the animation debug switch. "cache" (CacheConsole)
// clears the app's data. Both register with UiConsole on their first frame and answer true to every
// input, so the console never adds its help.
//
// Commands that write or delete files or settings (dump, memdump, dpp, save, clear, cache clear)
// exist only in development builds. "load" takes only the name of a registered scene. The memdump
// identifier becomes a file name: letters, digits, "_" and "-" only. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "framework/diagnostics/UiConsole.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames::Debugging {

class DebugConsole : public BaseBehaviour {
public:
  // The developers' test recipient of "dbg mail"; set on the component.
  std::string _TestMailRecipient;

  void OnStart() override;

  void OnHelp();
  bool OnExecute(const std::vector<std::string>& args, const std::string& baseCommand);

private:
  void DeviceInfo();
  void UpdateMask(const std::vector<std::string>& args);
  void LogPriority(const std::vector<std::string>& args);
  void LogSwitches(const std::vector<std::string>& args);
  void Crash(const std::vector<std::string>& args);
  void Load(const std::vector<std::string>& args);
#if RUMMY_DEVELOPMENT_BUILD
  void DeleteSettings(const std::vector<std::string>& args);
#endif

  IOC::InjectSignal<SigSendMailLog> mSigSendMailLog{this};
};

class CacheConsole : public engine::Component {
public:
  void OnStart() override;

  void OnHelp();
  bool OnExecute(const std::vector<std::string>& args, const std::string& baseCommand);
  // Empties the persistent data folder: the settings store and the device log through their owners,
  // every other entry removed without following links.
  static void ClearCache();
};

}  // namespace VantrelGames::Debugging
