/*
 * Listens to the engine log for as long as the object lives and gathers what arrives, with console
 * output switched off meanwhile. The listener may run on other threads, so it and the readers
 * share one mutex around the entries.
 */
#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
  // Read before the switch-off, so that the destructor can put the earlier setting back.
  mConsoleWas = engine::Log::ConsoleOutput();
  engine::Log::SetConsoleOutput(false);
  mId = engine::Log::AddThreadedListener([this](const std::string& text, const std::string& stack, engine::LogKind kind) {
    std::lock_guard lock(mMutex);
    mEntries.push_back(engine::LogEntry{text, stack, kind});
  });
}

LogCapture::~LogCapture() {
  engine::Log::RemoveListener(mId);
  engine::Log::SetConsoleOutput(mConsoleWas);
}

std::vector<engine::LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mMutex);
  return mEntries;
}

// Takes no lock itself: Count does, and std::mutex cannot be locked twice by one thread.
bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

bool LogCapture::Contains(const std::string& text, engine::LogKind kind) const {
  std::lock_guard lock(mMutex);
  for (const auto& e : mEntries)
    if (e.kind == kind && e.text.find(text) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(const std::string& text) const {
  std::lock_guard lock(mMutex);
  size_t n = 0;
  for (const auto& e : mEntries)
    if (e.text.find(text) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mMutex);
  mEntries.clear();
}

}  // namespace testsupport
