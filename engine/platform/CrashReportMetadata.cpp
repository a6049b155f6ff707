/*
 * Keeps three separate process-wide stores: two key-to-text maps, which share the Write and Read
 * helpers, and a bounded list of reports. Send stores a report as it is given and reads neither
 * map.
 */
#include "engine/platform/CrashReportMetadata.h"

namespace engine {
namespace {

CrashReportEntries& Metadata() {
  static CrashReportEntries entries;
  return entries;
}

CrashReportEntries& Attributes() {
  static CrashReportEntries entries;
  return entries;
}

void Write(CrashReportEntries& entries, std::string_view key, std::string_view value) {
  // The map's transparent comparator lets find take the string_view directly, so a key string is
  // built only for a new key.
  auto it = entries.find(key);
  if (it == entries.end())
    entries.emplace(std::string(key), std::string(value));
  else
    it->second.assign(value);
}

std::optional<std::string> Read(const CrashReportEntries& entries, std::string_view key) {
  auto it = entries.find(key);
  // A key written with an empty value is still found and gives an empty text, not none.
  if (it == entries.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void CrashReportMetadata::Set(std::string_view key, std::string_view value) { Write(Metadata(), key, value); }
std::optional<std::string> CrashReportMetadata::Get(std::string_view key) { return Read(Metadata(), key); }
// This is a live reference, not a snapshot: later Set and Clear calls show through it.
const CrashReportEntries& CrashReportMetadata::All() { return Metadata(); }
void CrashReportMetadata::Clear() { Metadata().clear(); }

void CrashReportAttributes::Set(std::string_view key, std::string_view value) { Write(Attributes(), key, value); }
std::optional<std::string> CrashReportAttributes::Get(std::string_view key) { return Read(Attributes(), key); }
const CrashReportEntries& CrashReportAttributes::All() { return Attributes(); }
void CrashReportAttributes::Clear() { Attributes().clear(); }

namespace {
std::vector<CrashReport>& Kept() {
  static std::vector<CrashReport> reports;
  return reports;
}
}  // namespace

void CrashReportClient::Send(CrashReport report) {
  std::vector<CrashReport>& reports = Kept();
  // Making room before adding keeps the list at 100 at most: the 101st report pushes out the
  // first.
  if (reports.size() >= kMaxReports) reports.erase(reports.begin());
  reports.push_back(std::move(report));
}
const std::vector<CrashReport>& CrashReportClient::Reports() { return Kept(); }
void CrashReportClient::Clear() { Kept().clear(); }

}  // namespace engine
