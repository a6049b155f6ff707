#include "framework/core/VDebug.h"

#include <array>
#include <cctype>
#include <charconv>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "engine/core/Settings.h"
#include "framework/core/AsciiText.h"

namespace VantrelGames {
namespace {

constexpr std::array<std::pair<Mask, const char*>, 17> kMaskNames{{
    {Mask::Resources, "Resources"},   {Mask::Prefetching, "Prefetching"},
    {Mask::UpdateManager, "UpdateManager"}, {Mask::Facebook, "Facebook"},
    {Mask::WebService, "WebService"}, {Mask::Sound, "Sound"},
    {Mask::Purchasing, "Purchasing"}, {Mask::Game, "Game"},
    {Mask::Optimization, "Optimization"}, {Mask::UI, "UI"},
    {Mask::Tutorials, "Tutorials"},   {Mask::Notifications, "Notifications"},
    {Mask::Networking, "Networking"}, {Mask::Video, "Video"},
    {Mask::Ads, "Ads"},               {Mask::Analytics, "Analytics"},
    {Mask::IOC, "IOC"},
}};

std::atomic<int32_t>& gPriority = detail::gLogPriority;
std::atomic<int32_t>& gMask = detail::gLogMask;
std::once_flag gStarted;

using AsciiText::EqualsIgnoreCase;
using AsciiText::Trim;

constexpr const char* kNotAFormat = "Input string was not in a correct format.";
constexpr const char* kOutOfRange = "Value was either too large or too small for an Int32.";
constexpr const char* kNoText = "Must specify valid information for parsing in the string.";

enum class IntParse { Ok, NotANumber, OutOfRange };

// A decimal 32-bit integer with an optional sign, blanks around it allowed.
IntParse ParseInt(std::string_view text, int32_t& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return IntParse::NotANumber;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec == std::errc::result_out_of_range) return IntParse::OutOfRange;
  return ec == std::errc() && p == text.data() + text.size() ? IntParse::Ok : IntParse::NotANumber;
}

using PieceParser = bool (*)(std::string_view piece, Mask& out, std::string& error);

// Enables the bits of each comma-separated piece in turn. Stops at the first piece that does not
// parse, keeping the earlier bits; returns that failure's message (empty when all parsed).
std::string AddEach(std::string_view text, PieceParser parse) {
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    Mask m = Mask::None;
    std::string error;
    if (!parse(piece, m, error)) return error;
    gMask.fetch_or(int32_t(m));
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
}

bool ParseNumberPiece(std::string_view piece, Mask& out, std::string& error) {
  int32_t v = 0;
  switch (ParseInt(piece, v)) {
    case IntParse::Ok:
      out = Mask(v);
      return true;
    case IntParse::OutOfRange:
      error = kOutOfRange;
      return false;
    case IntParse::NotANumber:
      break;
  }
  error = kNotAFormat;
  return false;
}

std::string ReadPreset() {
  if (!engine::Prefs::HasKey("DebugMask")) return {};
  return AddEach(engine::Prefs::GetString("DebugMask"), ParseMask);
}

}  // namespace

std::string ToString(Mask mask) {
  if (mask == Mask::None) return "None";
  std::string out;
  int32_t rest = int32_t(mask);
  for (const auto& [bit, name] : kMaskNames) {
    if (rest & int32_t(bit)) {
      if (!out.empty()) out += ", ";
      out += name;
      rest &= ~int32_t(bit);
    }
  }
  // A bit without a name: the whole value as a number, which reads back the same.
  if (rest != 0) return std::to_string(int32_t(mask));
  return out;
}

bool ParseMask(std::string_view text, Mask& out, std::string& error) {
  std::string_view name = Trim(text);
  if (name.empty()) {
    error = kNoText;
    return false;
  }
  // A decimal number is accepted as a mask value.
  if (ParseNumberPiece(name, out, error)) return true;
  if (error == kOutOfRange) return false;
  if (EqualsIgnoreCase(name, "None")) {
    out = Mask::None;
    return true;
  }
  for (const auto& [bit, n] : kMaskNames) {
    if (EqualsIgnoreCase(name, n)) {
      out = bit;
      return true;
    }
  }
  error = "Requested value '" + std::string(name) + "' was not found.";
  return false;
}

void VDebug::EnsureStarted() {
  // The failure is reported after the start has completed: its log line may come back to the gate.
  std::string failure;
  std::call_once(gStarted, [&failure] { failure = ReadPreset(); });
  detail::gLogGateStarted.store(true, std::memory_order_release);
  if (!failure.empty()) LogError("AddMask:: Failed to Add mask : " + failure, Mask::None, Priority::High);
}

void VDebug::LoadStoredPreset() {
  EnsureStarted();
  const std::string failure = ReadPreset();
  if (!failure.empty()) LogError("AddMask:: Failed to Add mask : " + failure, Mask::None, Priority::High);
}

Priority VDebug::LogPriority() { return Priority(gPriority.load(std::memory_order_relaxed)); }
void VDebug::SetLogPriority(Priority priority) { gPriority.store(int32_t(priority)); }
Mask VDebug::pMask() {
  EnsureStarted();
  return Mask(gMask.load(std::memory_order_relaxed));
}

void VDebug::Log(std::string_view log, Mask mask, Priority priority) {
  if (CanLog(mask, priority)) engine::Log::Info(log);
}
void VDebug::LogWarning(std::string_view log, Mask mask, Priority priority) {
  if (CanLog(mask, priority)) engine::Log::Warning(log);
}
void VDebug::LogError(std::string_view log, Mask mask, Priority priority) {
  if (CanLog(mask, priority)) engine::Log::Error(log);
}

void VDebug::LogException(const std::exception& ex, Priority) {
  engine::Log::Exception(std::string("Exception: ") + ex.what());
}
void VDebug::LogException(std::string_view exceptionMessage, Priority) {
  engine::Log::Exception(std::string("Exception: ") + std::string(exceptionMessage));
}

void VDebug::AddMask(Mask mask) {
  EnsureStarted();
  gMask.fetch_or(int32_t(mask));
}

void VDebug::AddMask(std::string_view names) {
  EnsureStarted();
  const std::string failure = AddEach(names, ParseMask);
  if (!failure.empty()) LogError("AddMask:: Failed to Add mask : " + failure, Mask::None, Priority::High);
}

void VDebug::AddMaskFromArray(std::string_view numbers) {
  EnsureStarted();
  if (numbers.empty()) return;
  const std::string failure = AddEach(numbers, ParseNumberPiece);
  if (!failure.empty()) LogError("AddMaskFromArray:: Failed to Add mask : " + failure, Mask::None, Priority::High);
}

void VDebug::ClearMask() {
  EnsureStarted();
  gMask.store(0);
}
void VDebug::RemoveMask(Mask mask) {
  EnsureStarted();
  gMask.fetch_and(~int32_t(mask));
}

std::string VDebug::DebugLog::ToString() const {
  return std::string(engine::ToString(logType)) + ":" + logString + "\n\n" + stack + "\n" + std::string(77, '-');
}

}  // namespace VantrelGames
