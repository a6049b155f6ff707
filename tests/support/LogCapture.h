#pragma once
// Collects every engine log line written while it lives (from any thread).
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<engine::LogEntry> Entries() const;
  // Whether some line contains `text` (of the given kind, when given).
  bool Contains(const std::string& text) const;
  bool Contains(const std::string& text, engine::LogKind kind) const;
  size_t Count(const std::string& text) const;
  void Clear();

private:
  mutable std::mutex mMutex;
  std::vector<engine::LogEntry> mEntries;
  uint64_t mId = 0;
  bool mConsoleWas = true;
};

}  // namespace testsupport
