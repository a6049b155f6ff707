/*
 * Simulates the service without a timer or thread: Configure fixes the outcome, Start notes the
 * time, and each query works out the status from the time elapsed since. One mutex guards all of
 * this state.
 */
#include "engine/platform/Location.h"

#include <chrono>
#include <mutex>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  Location::Config config;
  bool started = false;
  double startedAt = 0;
};

State& S() {
  static State state;
  return state;
}

double Now() {
  if (Engine* e = Engine::TryCurrent()) return e->GetClock().Now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The caller must hold the mutex. The order of the tests matters: a service the user has not
// enabled fails at once, while a configured failure shows only after the start time has passed.
// Started at 10 with startSeconds 2, it is Initializing at 11.5 and settled from 12 on.
LocationServiceStatus StatusLocked(const State& s) {
  if (!s.started) return LocationServiceStatus::Stopped;
  if (!s.config.enabledByUser) return LocationServiceStatus::Failed;
  if (Now() - s.startedAt < s.config.startSeconds) return LocationServiceStatus::Initializing;
  return s.config.fails ? LocationServiceStatus::Failed : LocationServiceStatus::Running;
}

}  // namespace

const char* ToString(LocationServiceStatus status) {
  switch (status) {
    case LocationServiceStatus::Stopped: return "Stopped";
    case LocationServiceStatus::Initializing: return "Initializing";
    case LocationServiceStatus::Running: return "Running";
    case LocationServiceStatus::Failed: return "Failed";
  }
  return "Stopped";
}

void Location::Configure(const Config& config) {
  std::lock_guard lock(S().mutex);
  S().config = config;
  S().started = false;
}

void Location::Reset() { Configure(Config{}); }

bool Location::isEnabledByUser() {
  std::lock_guard lock(S().mutex);
  return S().config.enabledByUser;
}

void Location::Start() {
  std::lock_guard lock(S().mutex);
  // A repeated Start keeps the first start time, so it does not prolong the wait. Starting afresh
  // takes a Stop first.
  if (S().started) return;
  S().started = true;
  S().startedAt = Now();
}

void Location::Stop() {
  std::lock_guard lock(S().mutex);
  S().started = false;
}

LocationServiceStatus Location::status() {
  std::lock_guard lock(S().mutex);
  return StatusLocked(S());
}

LocationInfo Location::lastData() {
  std::lock_guard lock(S().mutex);
  // Uses StatusLocked because status() would lock the same non-recursive mutex again.
  return StatusLocked(S()) == LocationServiceStatus::Running ? S().config.reading : LocationInfo{};
}

}  // namespace engine
