#include "app/StdioHost.h"

#include <cstdio>
#include <iostream>

namespace app {

std::optional<HostCall> ParseHostLine(const std::string& raw) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  HostCall call;
  size_t tab = line.find('\t');
  if (tab != std::string::npos) {
    call.object = line.substr(0, tab);
    size_t tab2 = line.find('\t', tab + 1);
    call.operation = line.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
    if (tab2 != std::string::npos) call.argument = line.substr(tab2 + 1);
  } else {
    size_t space = line.find(' ');
    if (space == std::string::npos) return std::nullopt;
    call.object = line.substr(0, space);
    call.operation = line.substr(space + 1);
  }
  if (call.object.empty() || call.operation.empty()) return std::nullopt;
  return call;
}

void StdioHostTransport::OnMessage(const std::string& json) {
  std::lock_guard lock(mOut);
  std::string line = "onUnityMessage\t" + json + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void StdioHostTransport::OnSceneLoaded(const std::string& sceneName, int buildIndex, bool isLoaded, bool isValid) {
  std::lock_guard lock(mOut);
  std::string line = "onUnitySceneLoaded\t" + sceneName + "\t" + std::to_string(buildIndex) + "\t" +
                     (isLoaded ? "true" : "false") + "\t" + (isValid ? "true" : "false") + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

StdinReader::StdinReader() {
  // The thread blocks on standard input until it ends; the process may exit before that.
  std::thread([state = mState] {
    std::string line;
    while (std::getline(std::cin, line)) {
      std::lock_guard lock(state->mutex);
      state->lines.push_back(line);
    }
    state->end.store(true);
  }).detach();
}

StdinReader::~StdinReader() = default;

std::deque<std::string> StdinReader::Take() {
  std::deque<std::string> out;
  std::lock_guard lock(mState->mutex);
  out.swap(mState->lines);
  return out;
}

bool StdinReader::AtEnd() const { return mState->end.load(); }

}  // namespace app
