#pragma once
// The engine log: the one place every log line passes through. Lines may be written from any
// thread; subscribers are told on the writing thread ("threaded") or on the main thread at the
// next frame ("main thread").
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Kinds in the engine's numbering (Error 0, Assert 1, Warning 2, Log 3, Exception 4).
enum class LogKind : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogKind kind);

struct LogEntry {
  std::string text;
  std::string stack;
  LogKind kind = LogKind::Log;
};

using LogListener = std::function<void(const std::string& text, const std::string& stack, LogKind kind)>;

class Log {
public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Assert(std::string_view text);
  static void Exception(std::string_view text, std::string_view stack = {});
  static void Write(LogKind kind, std::string_view text, std::string_view stack = {});

  // Called on whichever thread wrote the line. Returns an id for removal.
  static uint64_t AddThreadedListener(LogListener listener);
  // Called on the main thread: at once for lines written there, at the next frame for others.
  static uint64_t AddMainThreadListener(LogListener listener);
  static void RemoveListener(uint64_t id);

  // Standard-error output of every line; on by default.
  static void SetConsoleOutput(bool enabled);
  static bool ConsoleOutput();

  // Marks the calling thread as the main thread (done by the engine when it starts).
  static void SetMainThread();
  static bool IsMainThread();
  // Delivers lines written by other threads to the main-thread listeners (once a frame).
  static void FlushToMainThread();
};

}  // namespace engine
