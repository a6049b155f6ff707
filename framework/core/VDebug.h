#pragma once
// The logging gate: every log call names a category (Mask) and a priority; the gate passes it to the
// engine log or drops it. Exceptions always pass. Threshold and mask are atomics so that lines
// written on network threads read them safely.
//
// A call passes when its priority is at least the threshold (default High) or its category is
// enabled. On first use the enabled set is preset from the stored setting "DebugMask" (the Mask
// text form, as the debug-mask panel and the console's save command store it).
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/core/TextForm.h"

namespace VantrelGames {

enum class Mask : int32_t {
  None = 0,
  Resources = 1,
  Prefetching = 2,
  UpdateManager = 4,
  Facebook = 8,
  WebService = 16,
  Sound = 32,
  Purchasing = 64,
  Game = 128,
  Optimization = 256,
  UI = 512,
  Tutorials = 1024,
  Notifications = 2048,
  Networking = 4096,
  Video = 8192,
  Ads = 16384,
  Analytics = 32768,
  IOC = 65536,
};

constexpr Mask operator|(Mask a, Mask b) { return Mask(int32_t(a) | int32_t(b)); }
constexpr Mask operator&(Mask a, Mask b) { return Mask(int32_t(a) & int32_t(b)); }
constexpr Mask operator~(Mask a) { return Mask(~int32_t(a)); }

// "Resources, Game"; "None" for no bit; the decimal number when a bit has no name.
std::string ToString(Mask mask);
// Parses one mask name (any case, blanks around it ignored) or a decimal number. False on failure,
// with the failure's message in `error`.
bool ParseMask(std::string_view text, Mask& out, std::string& error);

enum class Priority : int32_t { Always = 0, Low = 10, Mid = 50, High = 100, None = 1000 };

namespace detail {
// The gate's state, read inline by VDebug::CanLog so that a closed gate costs two loads; written only
// by VDebug.
inline std::atomic<int32_t> gLogPriority{int32_t(Priority::High)};
inline std::atomic<int32_t> gLogMask{0};
inline std::atomic<bool> gLogGateStarted{false};
}  // namespace detail

class VDebug {
public:
  // The threshold and the enabled categories (process-wide).
  static Priority LogPriority();
  static void SetLogPriority(Priority priority);
  static Mask pMask();

  static bool CanLog(Mask mask, Priority priority) {
    EnsureStartedOnce();
    return int32_t(priority) >= detail::gLogPriority.load(std::memory_order_relaxed) ||
           (int32_t(mask) & detail::gLogMask.load(std::memory_order_relaxed)) != 0;
  }
  static bool CanLog(Mask mask) {
    EnsureStartedOnce();
    return (int32_t(mask) & detail::gLogMask.load(std::memory_order_relaxed)) != 0 ||
           detail::gLogPriority.load(std::memory_order_relaxed) == int32_t(Priority::Always);
  }

  static void Log(std::string_view log, Mask mask = Mask::None, Priority priority = Priority::Low);
  static void LogWarning(std::string_view log, Mask mask = Mask::None, Priority priority = Priority::Mid);
  static void LogError(std::string_view log, Mask mask = Mask::None, Priority priority = Priority::High);

  // Sequence forms: message, then each item's text followed by ", "; items read only when passing.
  template <class Range>
  static void LogSequence(std::string_view message, const Range& items, Mask mask = Mask::None,
                          Priority priority = Priority::Low) {
    if (CanLog(mask, priority)) engine::Log::Info(JoinItems(message, items));
  }
  template <class Range>
  static void LogErrorSequence(std::string_view message, const Range& items, Mask mask = Mask::None,
                               Priority priority = Priority::High) {
    if (CanLog(mask, priority)) engine::Log::Error(JoinItems(message, items));
  }

  // No gate: always written, as an exception.
  static void LogException(const std::exception& ex, Priority priority = Priority::High);
  static void LogException(std::string_view exceptionMessage, Priority priority = Priority::High);

  static void Assert(bool, std::string_view = {}) {}

  static void AddMask(Mask mask);
  static void AddMask(std::string_view names);
  static void AddMaskFromArray(std::string_view numbers);
  static void ClearMask();
  static void RemoveMask(Mask mask);

  // Reads the stored "DebugMask" preset into the enabled set (AddMask of its text). The gate does
  // this once, on its first use; a later call adds the stored categories again, which is how a test
  // stands for a fresh start.
  static void LoadStoredPreset();

  // A log line as a log collector keeps it.
  struct DebugLog {
    engine::LogKind logType = engine::LogKind::Log;
    std::string logString;
    std::string stack;
    Mask mask = Mask::None;
    Priority priority = Priority::Low;

    DebugLog(std::string_view log, std::string_view stackText, Mask inMask, Priority inPriority, engine::LogKind kind)
        : logType(kind), logString(log), stack(stackText), mask(inMask), priority(inPriority) {}
    // "<kind>:<text>\n\n<stack>\n" followed by 77 dashes.
    std::string ToString() const;
  };

private:
  template <class Range>
  static std::string JoinItems(std::string_view message, const Range& items) {
    std::string out(message);
    for (const auto& item : items) {
      out += TextForm::Of(item);
      out += ", ";
    }
    return out;
  }
  static void EnsureStarted();
  static void EnsureStartedOnce() {
    if (!detail::gLogGateStarted.load(std::memory_order_acquire)) EnsureStarted();
  }
};

}  // namespace VantrelGames
