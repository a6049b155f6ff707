#include "engine/platform/HostTransport.h"

namespace engine {
namespace {
std::shared_ptr<HostTransport>& Slot() {
  static std::shared_ptr<HostTransport> slot;
  return slot;
}
}  // namespace

HostTransport* CurrentHostTransport() { return Slot().get(); }
void SetHostTransport(std::shared_ptr<HostTransport> transport) { Slot() = std::move(transport); }

}  // namespace engine
