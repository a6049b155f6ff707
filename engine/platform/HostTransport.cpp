/*
 * Maps class names to shared transports under one mutex. The lock covers the map only, not the
 * calls later made on a transport.
 */
#include "engine/platform/HostTransport.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
struct Classes {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<HostTransport>> byName;
};
Classes& Registry() {
  static Classes classes;
  return classes;
}
}  // namespace

void RegisterHostClass(const std::string& className, std::shared_ptr<HostTransport> transport) {
  std::lock_guard lock(Registry().mutex);
  // Registering a name again replaces its earlier transport.
  Registry().byName[className] = std::move(transport);
}

void UnregisterHostClass(const std::string& className) {
  std::lock_guard lock(Registry().mutex);
  Registry().byName.erase(className);
}

std::shared_ptr<HostTransport> FindHostClass(const std::string& className) {
  std::lock_guard lock(Registry().mutex);
  auto it = Registry().byName.find(className);
  // The caller receives its own share, so the transport stays alive even if its name is
  // unregistered meanwhile.
  return it == Registry().byName.end() ? nullptr : it->second;
}

}  // namespace engine
