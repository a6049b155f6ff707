#include "app/QuitSignals.h"

#include <signal.h>

#include <atomic>

namespace app {
namespace {

// Written by the handler: a lock-free atomic is safe to store from a signal handler.
std::atomic<int> gQuitSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnQuitSignal(int signal) { gQuitSignal.store(signal, std::memory_order_relaxed); }

}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Reads of the host's input go on after the handler; the handler is taken off once it has run.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int TakeQuitSignal() {
  if (gQuitSignal.load(std::memory_order_relaxed) == 0) return 0;
  return gQuitSignal.exchange(0, std::memory_order_relaxed);
}

const char* QuitSignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal";
  }
}

}  // namespace app
