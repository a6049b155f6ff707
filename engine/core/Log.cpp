/*
 * Sends each line to stderr and then to the listeners, directly or through a queue that the main
 * thread empties. The listener list is never edited in place: adding or removing one publishes a
 * new copy under the mutex, while writers go through the snapshot they took. Listeners therefore
 * run without the lock held and may log, subscribe or unsubscribe themselves.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Subscriber {
  uint64_t id;
  bool threaded;
  LogListener fn;
};

struct LogState {
  std::mutex mutex;
  std::shared_ptr<const std::vector<Subscriber>> subscribers = std::make_shared<std::vector<Subscriber>>();
  std::vector<LogEntry> pendingForMain;
  uint64_t nextId = 1;
  std::atomic<bool> console{true};
  // Until SetMainThread is called, the thread that first touches the log counts as main.
  std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: lines may come while exiting
  return *state;
}

// Counted per thread, so one thread's nested logging does not silence another's.
thread_local int tDepth = 0;
constexpr int kMaxListenerDepth = 3;

std::shared_ptr<const std::vector<Subscriber>> Snapshot() {
  std::lock_guard lock(State().mutex);
  return State().subscribers;
}

// Failures go straight to stderr, as logging them would call the failing listener again. Letting
// them escape would also skip the callers' decrement of tDepth.
void Call(const Subscriber& s, const std::string& text, const std::string& stack, LogKind kind) {
  try {
    s.fn(text, stack, kind);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "[log] listener failed: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "[log] listener failed\n");
  }
}

}  // namespace

const char* ToString(LogKind kind) {
  switch (kind) {
    case LogKind::Error: return "Error";
    case LogKind::Assert: return "Assert";
    case LogKind::Warning: return "Warning";
    case LogKind::Log: return "Log";
    case LogKind::Exception: return "Exception";
  }
  return "Log";
}

void Log::Info(std::string_view text) { Write(LogKind::Log, text); }
void Log::Warning(std::string_view text) { Write(LogKind::Warning, text); }
void Log::Error(std::string_view text) { Write(LogKind::Error, text); }
void Log::Assert(std::string_view text) { Write(LogKind::Assert, text); }
void Log::Exception(std::string_view text, std::string_view stack) { Write(LogKind::Exception, text, stack); }

void Log::Write(LogKind kind, std::string_view textView, std::string_view stackView) {
  LogState& st = State();
  std::string text(textView);
  std::string stack(stackView);
  if (st.console.load(std::memory_order_relaxed)) {
    std::string line = std::string(ToString(kind)) + ": " + text;
    if (!stack.empty()) line += "\n" + stack;
    line += "\n";
    // One write for the whole line, built beforehand, keeps its parts together when several
    // threads log.
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // A listener may log (the host bridge logs what it forwards), but a chain of listeners logging
  // from inside each other stops here rather than recursing without end.
  if (tDepth >= kMaxListenerDepth) return;
  ++tDepth;
  auto subs = Snapshot();
  const bool onMain = IsMainThread();
  bool anyMain = false;
  for (const Subscriber& s : *subs) {
    if (s.threaded) {
      Call(s, text, stack, kind);
    } else if (onMain) {
      Call(s, text, stack, kind);
    } else {
      // The line is queued once however many main-thread listeners there are, and not at all when
      // there are none.
      anyMain = true;
    }
  }
  if (anyMain) {
    std::lock_guard lock(st.mutex);
    st.pendingForMain.push_back(LogEntry{std::move(text), std::move(stack), kind});
  }
  --tDepth;
}

static uint64_t AddListener(LogListener listener, bool threaded) {
  LogState& st = State();
  std::lock_guard lock(st.mutex);
  auto next = std::make_shared<std::vector<Subscriber>>(*st.subscribers);
  uint64_t id = st.nextId++;
  next->push_back(Subscriber{id, threaded, std::move(listener)});
  st.subscribers = std::move(next);
  return id;
}

uint64_t Log::AddThreadedListener(LogListener listener) { return AddListener(std::move(listener), true); }
uint64_t Log::AddMainThreadListener(LogListener listener) { return AddListener(std::move(listener), false); }

// A snapshot already taken still holds the listener, so it may be called once more after this
// returns. An unknown id changes nothing.
void Log::RemoveListener(uint64_t id) {
  LogState& st = State();
  std::lock_guard lock(st.mutex);
  auto next = std::make_shared<std::vector<Subscriber>>();
  for (const Subscriber& s : *st.subscribers)
    if (s.id != id) next->push_back(s);
  st.subscribers = std::move(next);
}

void Log::SetConsoleOutput(bool enabled) { State().console.store(enabled); }
bool Log::ConsoleOutput() { return State().console.load(); }

void Log::SetMainThread() {
  std::lock_guard lock(State().mutex);
  State().mainThread = std::this_thread::get_id();
}

bool Log::IsMainThread() { return std::this_thread::get_id() == State().mainThread; }

void Log::FlushToMainThread() {
  std::vector<LogEntry> pending;
  {
    std::lock_guard lock(State().mutex);
    // Swapping the queue out keeps the lock short and lets listeners log during delivery; lines
    // queued meanwhile wait for the next flush.
    pending.swap(State().pendingForMain);
  }
  if (pending.empty()) return;
  // Listeners are those present now, so one added after a line was queued still receives it.
  auto subs = Snapshot();
  ++tDepth;
  for (const LogEntry& e : pending)
    for (const Subscriber& s : *subs)
      if (!s.threaded) Call(s, e.text, e.stack, e.kind);
  --tDepth;
}

}  // namespace engine
