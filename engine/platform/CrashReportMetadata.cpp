#include "engine/platform/CrashReportMetadata.h"

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>>& Entries() {
  static std::map<std::string, std::string, std::less<>> entries;
  return entries;
}

}  // namespace

void CrashReportMetadata::Set(std::string_view key, std::string_view value) {
  auto it = Entries().find(key);
  if (it == Entries().end())
    Entries().emplace(std::string(key), std::string(value));
  else
    it->second.assign(value);
}

std::optional<std::string> CrashReportMetadata::Get(std::string_view key) {
  auto it = Entries().find(key);
  if (it == Entries().end()) return std::nullopt;
  return it->second;
}

const std::map<std::string, std::string, std::less<>>& CrashReportMetadata::All() { return Entries(); }

void CrashReportMetadata::Clear() { Entries().clear(); }

}  // namespace engine
