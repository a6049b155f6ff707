/*
 * Asks the operating system for most facts anew on each call and falls back to a fixed text or 0
 * when it gives no answer. The identifier alone is remembered: it is drawn on first need, then
 * read back from Prefs or, without a store, from a copy in this process.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <mutex>
#include <random>

#include "engine/core/Settings.h"

namespace engine {
namespace {

constexpr const char* kIdKey = "DeviceUniqueIdentifier";

std::string DrawIdentifier() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    uint32_t word = source();
    // Takes the lowest four bits first, eight digits to a word: 0x1234ABCD adds "dcba4321".
    for (int n = 0; n < 8; ++n, word >>= 4) id += kHex[word & 0xF];
  }
  return id;
}

}  // namespace

std::string DeviceInfo::deviceUniqueIdentifier() {
  static std::mutex mutex;
  static std::string unstored;  // used only while no settings store is attached
  // Held from the lookup through the write, so two first callers cannot draw different
  // identifiers.
  std::lock_guard lock(mutex);
  if (Prefs::Store() == nullptr) {
    if (unstored.empty()) unstored = DrawIdentifier();
    return unstored;
  }
  std::string id = Prefs::GetString(kIdKey);
  // An empty stored text counts as missing. The unstored identifier is not consulted here, so
  // attaching a store can change the answer.
  if (id.empty()) {
    id = DrawIdentifier();
    Prefs::SetString(kIdKey, id);
  }
  return id;
}

std::string DeviceInfo::deviceModel() {
  utsname name{};
  if (uname(&name) != 0) return "Desktop";
  return std::string("Desktop (") + name.machine + ")";
}

std::string DeviceInfo::operatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "Linux";
  return std::string("Linux ") + name.release;
}

int64_t DeviceInfo::systemMemorySize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Multiplies in 64 bits before dividing: 4194304 pages of 4096 bytes give 16384.
  return int64_t(pages) * int64_t(pageSize) / (1024 * 1024);
}

std::string DeviceInfo::deviceName() {
  char name[256] = {};
  // The spare zero byte at the end keeps the name terminated even when it is cut short.
  if (gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "Desktop";
  return name;
}

int64_t DeviceInfo::graphicsMemorySize() { return 0; }

std::string DeviceInfo::systemLanguage() { return "English"; }

}  // namespace engine
