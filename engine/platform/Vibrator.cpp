/*
 * Appends requests to one process-wide list without a lock. Requests gives a copy, which later
 * records and clears leave unchanged.
 */
#include "engine/platform/Vibrator.h"

namespace engine {
namespace {
std::vector<Handheld::Request>& Kept() {
  static std::vector<Handheld::Request> requests;
  return requests;
}
}  // namespace

void Handheld::Vibrate() { Record({kDefaultVibrationMilliseconds, -1, true}); }

void Handheld::Record(const Request& request) { Kept().push_back(request); }

std::vector<Handheld::Request> Handheld::Requests() { return Kept(); }

void Handheld::ClearRequests() { Kept().clear(); }

}  // namespace engine
