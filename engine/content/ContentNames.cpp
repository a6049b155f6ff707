/*
 * Tests names from outside before they may join a path. ContentPathIn builds a path only after
 * IsSafeContentName has passed the name, and each rejection goes through Refuse, which logs it and
 * returns false.
 */
#include "engine/content/ContentNames.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool Refuse(std::string_view name, std::string_view what) {
  std::string shown;
  // Control characters become '?', so that a name cannot split the log line.
  for (char c : name.substr(0, 200)) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
  Log::Error("Refused content name (" + std::string(what) + "): \"" + shown + "\"");
  return false;
}

}  // namespace

bool IsSafeContentName(std::string_view name, std::string_view what) {
  if (name.empty() || name.front() == '/') return Refuse(name, what);
  if (name.find(':') != std::string_view::npos) return Refuse(name, what);  // schemes, drive letters
  for (char c : name)
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return Refuse(name, what);
  size_t start = 0;
  // `<=` lets a trailing slash show: for "a/" the second pass starts at 2, the size, and finds an
  // empty part, which is refused.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return Refuse(name, what);
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> ContentPathIn(const std::filesystem::path& folder, std::string_view name,
                                                   std::string_view what) {
  if (!IsSafeContentName(name, what)) return std::nullopt;
  return folder / std::filesystem::path(std::string(name));
}

}  // namespace engine
