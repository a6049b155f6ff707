#pragma once
// The device log file: a copy of the engine's log in the persistent data folder, so that a device's
// log can be mailed or uploaded later. The current run writes `_FileName` + ".txt" ("DeviceLog.txt");
// the file that was current before is kept as `_FileName` + "_Prev" + ".txt". Every file starts with a
// header describing the device and the build.
//
// Which lines are written: warnings with `_ShowWarning`, errors, failed assertions and exceptions
// with `_ShowError`, plain messages only with `_ShowLog`; every line when the logging gate's
// threshold is `Always`. Each entry is the text, then (with `_ShowStackTrace`) an empty line and the
// stack text, then a line of 124 dashes. The file is flushed after every entry, so it is complete
// whenever the program stops.
//
// Lines reach the file on the thread that wrote them (network threads included); one lock keeps
// entries whole and in arrival order. The listener holds only a shared sink, never the component,
// so a line that races with the component's destruction finds the sink closed and is dropped.
//
// What goes into a line is the writer's business: a line that could carry a secret is redacted by
// whoever logs it. This file adds nothing of its own beyond the header.
//
// A run-wide component: the first enabled one becomes the instance and is kept across scene loads;
// a later one (or one with `_EnableLog` off) removes its own object.
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace VantrelGames {

struct LogConsoleSink;

class LogConsole : public engine::Component {
public:
  LogConsole();
  ~LogConsole() override;

  // Set in the scene. The switches are read on whichever thread writes a line, so they are atomic;
  // the developer console flips them at run time.
  std::string _FileName = "DeviceLog";
  std::atomic<bool> _EnableLog{true};
  std::atomic<bool> _ShowLog{false};
  std::atomic<bool> _ShowWarning{true};
  std::atomic<bool> _ShowError{true};
  std::atomic<bool> _UniqueFile{true};  // cleared whenever a file is (re)created
  std::atomic<bool> _ShowStackTrace{true};

  // Full path of the instance's current file; empty while there is no instance.
  static std::string FilePath();
  // Exceptions counted since the program started.
  static int32_t pNumExceptions();
  // The live instance, or null.
  static LogConsole* pInstance();

  // (Re)creates the current file: the old previous file is deleted, the current one becomes the
  // previous one, a new file gets the header. Returns `_FileName`.
  std::string CreateLogFile();
  // False when the current file does not exist; otherwise deletes it and starts a fresh one.
  bool ClearLog();
  // The instance's whole file, taken off the device: the file is deleted and logging goes on in a
  // fresh one. None when there is no instance or its file does not exist.
  static std::optional<std::vector<uint8_t>> GetLogs();

  // The runtime's report of a failure that nothing caught (installed as the terminate handler while
  // an instance lives). Only failures of the general kind itself are recorded; more specific kinds
  // and non-failures are left alone.
  static void OnUnhandledException(std::exception_ptr failure);

  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override;

private:
  void StartListening();
  void StopListening();
  void CloseWriter();
  bool ValidFileName() const;
  // Runs with the sink locked.
  void HandleLog(LogConsoleSink& sink, const std::string& text, const std::string& stack, engine::LogKind kind);

  std::shared_ptr<LogConsoleSink> mWriter;
  std::string mFullPath;
  uint64_t mListenerId = 0;
  bool mIsInstance = false;
};

}  // namespace VantrelGames
