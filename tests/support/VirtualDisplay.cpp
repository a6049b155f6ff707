/*
 * Runs Xvfb as a child process, learns its display number through a pipe and ends it on
 * destruction.
 */
#include "support/VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace testsupport {

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return;
  mPid = fork();
  if (mPid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  // With the parent's write end closed, a child that exits early gives end of file at once, and
  // the display name stays unset.
  close(fds[1]);
  // Xvfb writes its display number once it accepts clients.
  pollfd p{fds[0], POLLIN, 0};
  std::string number;
  char c;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) mDisplay = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  if (mPid > 0) {
    kill(mPid, SIGTERM);
    // Collects the exit status, so no zombie process remains.
    waitpid(mPid, nullptr, 0);
  }
}

bool VirtualDisplay::Available() {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
    if (std::filesystem::exists(std::filesystem::path(dir) / "Xvfb")) return true;
  return false;
}

}  // namespace testsupport
