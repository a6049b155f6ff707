/*
 * Holds one reachability value in a process-wide atomic, so one thread can set it while others
 * read it.
 */
#include "engine/platform/NetworkReachability.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> gReachability{int(NetworkReachability::ReachableViaLocalAreaNetwork)};
}

const char* ToString(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a number outside the enumeration, such as one cast from an int.
  return "NotReachable";
}

NetworkReachability Network::internetReachability() {
  // Relaxed order is enough for a value that stands alone; it tells the reader nothing about other
  // data.
  return NetworkReachability(gReachability.load(std::memory_order_relaxed));
}

void Network::SetInternetReachability(NetworkReachability reachability) { gReachability.store(int(reachability)); }

}  // namespace engine
