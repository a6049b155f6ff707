#pragma once
// The engine's objects, components, tasks and frame loop belong to one thread: the one that
// created the engine. Other threads hand work over (the log, for one, takes lines from any thread
// and delivers them on the main thread). Debug builds, and builds with RUMMY_THREAD_CHECKS, stop
// with a message when an engine call comes from another thread; other builds check nothing.

namespace engine::detail {
// Writes which call came from which thread, and aborts.
[[noreturn]] void ReportWrongThread(const char* call);
bool OnMainThread();
}  // namespace engine::detail

#if !defined(NDEBUG) || defined(RUMMY_THREAD_CHECKS)
#define RUMMY_ENGINE_THREAD_CHECKS 1
#define RUMMY_MAIN_THREAD_ONLY(call)                                         \
  do {                                                                       \
    if (!::engine::detail::OnMainThread()) ::engine::detail::ReportWrongThread(call); \
  } while (false)
#else
#define RUMMY_ENGINE_THREAD_CHECKS 0
#define RUMMY_MAIN_THREAD_ONLY(call) ((void)0)
#endif
