#pragma once
// Whether the device has a network through which the internet could be reached (not whether the
// internet answers: that takes a probe). The engine's numbering.
//
// This desktop stand-in reports ReachableViaLocalAreaNetwork until told otherwise: a host that
// knows better, or a test, sets the value with SetInternetReachability. Readable from any thread.
namespace engine {

enum class NetworkReachability : int {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

const char* ToString(NetworkReachability reachability);

class Network {
public:
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
