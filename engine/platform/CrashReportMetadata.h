#pragma once
// The crash-report client's metadata: texts under keys that every later crash report carries. Each
// write replaces the key's value. Kept in memory (no crash-report service runs here), readable for
// the diagnostics view and tests. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CrashReportMetadata {
public:
  static void Set(std::string_view key, std::string_view value);
  // The key's value; none when it was never written.
  static std::optional<std::string> Get(std::string_view key);
  static const std::map<std::string, std::string, std::less<>>& All();
  // Tests: forget every entry.
  static void Clear();
};

}  // namespace engine
