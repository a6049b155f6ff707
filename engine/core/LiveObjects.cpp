#include "engine/core/LiveObjects.h"

#include <array>

namespace engine {
namespace {
struct Entry {
  const void* object;
  std::function<std::optional<LiveObjectInfo>()> describe;  // none once the object has gone
};
std::array<std::vector<Entry>, 5>& Entries() {
  static std::array<std::vector<Entry>, 5> entries;
  return entries;
}
}  // namespace

void LiveObjects::Add(LiveKind kind, const void* object, std::function<std::optional<LiveObjectInfo>()> describe) {
  std::vector<Entry>& entries = Entries()[size_t(kind)];
  // The same address may be a new object where a gone one lived: only a live entry counts.
  for (const Entry& entry : entries)
    if (entry.object == object && entry.describe()) return;
  entries.push_back({object, std::move(describe)});
}

std::vector<LiveObjectInfo> LiveObjects::List(LiveKind kind) {
  std::vector<LiveObjectInfo> out;
  std::vector<Entry>& entries = Entries()[size_t(kind)];
  std::erase_if(entries, [&out](const Entry& entry) {
    std::optional<LiveObjectInfo> info = entry.describe();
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
