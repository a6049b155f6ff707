#include "app/StdioHost.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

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

namespace {

// The reading thread's loop: splits the input at line ends and hands each line over. A line that
// grows past the bound stops being kept; only its length is counted up to its end.
void ReadLines(int fd, std::size_t maxLineBytes, std::mutex& mutex, std::vector<HostLine>& lines) {
  std::string line;
  std::size_t length = 0;  // of the current line, also past the bound
  auto hand = [&](HostLine done) {
    std::lock_guard lock(mutex);
    lines.push_back(std::move(done));
  };
  auto finish = [&] {
    if (length > maxLineBytes)
      hand(HostLine{std::string(), length});
    else
      hand(HostLine{std::move(line), 0});
    line = std::string();
    length = 0;
  };
  char buffer[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const char* p = buffer;
    const char* const end = buffer + n;
    while (p < end) {
      const char* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      const char* const stop = newline ? newline : end;
      const auto piece = static_cast<std::size_t>(stop - p);
      length += piece;
      if (length <= maxLineBytes)
        line.append(p, piece);
      else if (!line.empty())
        line = std::string();  // over the bound: what was kept goes
      if (!newline) break;
      finish();
      p = newline + 1;
    }
  }
  if (length > 0) finish();  // a last line without a line end
}

}  // namespace

HostLineReader::HostLineReader(int fd, std::size_t maxLineBytes) {
  // The thread blocks on the input until it ends; the process may exit before that.
  std::thread([fd, maxLineBytes, state = mState] {
    ReadLines(fd, maxLineBytes, state->mutex, state->lines);
    state->end.store(true);
  }).detach();
}

HostLineReader::~HostLineReader() = default;

void HostLineReader::Take(std::vector<HostLine>& out) {
  out.clear();
  std::lock_guard lock(mState->mutex);
  out.swap(mState->lines);
}

bool HostLineReader::AtEnd() const { return mState->end.load(); }

}  // namespace app
