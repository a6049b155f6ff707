#include "engine/core/LiveObjects.h"

#include <array>

namespace engine {
namespace {
using Entry = std::function<std::optional<LiveObjectInfo>()>;
std::array<std::vector<Entry>, 5>& Entries() {
  static std::array<std::vector<Entry>, 5> entries;
  return entries;
}
}  // namespace

void LiveObjects::Add(LiveKind kind, Entry entry) { Entries()[size_t(kind)].push_back(std::move(entry)); }

std::vector<LiveObjectInfo> LiveObjects::List(LiveKind kind) {
  std::vector<LiveObjectInfo> out;
  std::vector<Entry>& entries = Entries()[size_t(kind)];
  std::erase_if(entries, [&out](const Entry& entry) {
    std::optional<LiveObjectInfo> info = entry();
    if (!info) return true;
    out.push_back(std::move(*info));
    return false;
  });
  return out;
}

void LiveObjects::Clear() {
  for (auto& entries : Entries()) entries.clear();
}

}  // namespace engine
