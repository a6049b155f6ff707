#pragma once
// The host link of the desktop program: each line of standard input is one by-name call from the
// host, "<object>\t<operation>\t<argument>"; each outgoing call is one line of standard output,
// "onUnityMessage\t<json>" or "onUnitySceneLoaded\t<name>\t<index>\t<loaded>\t<valid>".
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HostTransport.h"

namespace app {

// The longest host line taken, in bytes before its line end: 1 MiB. A longer line is dropped
// whole, without keeping more than this of it in memory.
inline constexpr std::size_t kMaxHostLineBytes = std::size_t{1} << 20;

struct HostCall {
  std::string object;
  std::string operation;
  std::string argument;
};

// Splits one input line; nullopt for a line that names no object and operation.
std::optional<HostCall> ParseHostLine(const std::string& line);

class StdioHostTransport final : public engine::HostTransport {
public:
  void OnMessage(const std::string& json) override;
  void OnSceneLoaded(const std::string& sceneName, int buildIndex, bool isLoaded, bool isValid) override;

private:
  std::mutex mOut;
};

// One line read from the host: its text, or for a line over the bound only its length.
struct HostLine {
  std::string text;
  std::size_t refusedLength = 0;  // non-zero: the line was longer than the bound and was dropped
};

// Reads the host's lines from a file descriptor (standard input in the program) on its own thread;
// the frame loop takes them.
class HostLineReader {
public:
  explicit HostLineReader(int fd = 0, std::size_t maxLineBytes = kMaxHostLineBytes);
  ~HostLineReader();
  HostLineReader(const HostLineReader&) = delete;
  HostLineReader& operator=(const HostLineReader&) = delete;

  // Puts the lines read so far into `out` (emptied first), oldest first. Allocates nothing when no
  // line came: the two lists trade their storage.
  void Take(std::vector<HostLine>& out);
  // True once the input has ended; the lines read before the end may still be waiting.
  bool AtEnd() const;

private:
  // Shared with the reading thread, which may outlive the reader while it blocks on input.
  struct State {
    std::mutex mutex;
    std::vector<HostLine> lines;
    std::atomic<bool> end{false};
  };
  std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace app
