#pragma once
// The crash-report client's context, which every later crash report carries: metadata texts under
// keys, and the client's attributes (the player and table a report is about). Each write replaces
// the key's value. Kept in memory (no crash-report service runs here), readable for the diagnostics
// view and tests. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CrashReportEntries = std::map<std::string, std::string, std::less<>>;

class CrashReportMetadata {
public:
  static void Set(std::string_view key, std::string_view value);
  // The key's value; none when it was never written.
  static std::optional<std::string> Get(std::string_view key);
  static const CrashReportEntries& All();
  // Tests: forget every entry.
  static void Clear();
};

class CrashReportAttributes {
public:
  static void Set(std::string_view key, std::string_view value);
  static std::optional<std::string> Get(std::string_view key);
  static const CrashReportEntries& All();
  static void Clear();
};

// The crash-report client's stand-in: keeps the reports it is given in memory, the newest kMaxReports
// (no crash-report service runs here), for the diagnostics view and tests.
struct CrashReport {
  std::string message;
  CrashReportEntries attributes;
};

class CrashReportClient {
public:
  static constexpr size_t kMaxReports = 100;
  static void Send(CrashReport report);
  static const std::vector<CrashReport>& Reports();
  static void Clear();
};

}  // namespace engine
