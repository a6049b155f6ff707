#pragma once
// The host link of the desktop program: each line of standard input is one by-name call from the
// host, "<object>\t<operation>\t<argument>"; each outgoing call is one line of standard output,
// "onUnityMessage\t<json>" or "onUnitySceneLoaded\t<name>\t<index>\t<loaded>\t<valid>".
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <memory>
#include <thread>

#include "engine/platform/HostTransport.h"

namespace app {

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

// Reads standard input on its own thread; the frame loop takes the lines.
class StdinReader {
public:
  StdinReader();
  ~StdinReader();
  // Lines read so far, oldest first.
  std::deque<std::string> Take();
  bool AtEnd() const;

private:
  // Shared with the reading thread, which may outlive the reader while it blocks on input.
  struct State {
    std::mutex mutex;
    std::deque<std::string> lines;
    std::atomic<bool> end{false};
  };
  std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace app
