/*
 * Asks the log which thread is main, and ends the process on a wrong-thread call.
 */
#include "engine/core/MainThread.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/core/Log.h"

namespace engine::detail {

bool OnMainThread() { return Log::IsMainThread(); }

void ReportWrongThread(const char* call) {
  // A thread id has no printf form, so its hash is printed.
  std::fprintf(stderr, "%s called from thread %zu, not the engine's main thread: engine objects are main-thread only\n",
               call, std::hash<std::thread::id>()(std::this_thread::get_id()));
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
