#include "engine/platform/ForcedCrash.h"

#include <csignal>
#include <cstdlib>

namespace engine {

void ForceCrash(ForcedCrashCategory category) {
  if (category == ForcedCrashCategory::AccessViolation) {
    // The default action, whatever handler was installed.
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
  }
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

}  // namespace engine
