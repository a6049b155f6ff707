/*
 * Forks a program with a pipe on each standard stream and gathers what it prints. Collect is the
 * one place that reads the pipes: WaitForOutput and Finish call it in a loop against a
 * steady-clock deadline, and it appends to mTexts, which they search or hand over. A descriptor or
 * process id of -1 means closed or already reaped, and the destructor goes by that to decide what
 * is left to clean up.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Rounds down, so 0.4 ms left gives 0, which the callers treat as expired.
int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
  mPid = fork();
  if (mPid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // The child must drop its copy of in[1]: while it held a write end of its own input, it could
    // not see that input end.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // _exit skips the exit handlers and buffered streams copied from the parent, which exit would
    // run a second time.
    _exit(127);
  }
  // With out[1] or err[1] still open here, reads would not report the end of output after the
  // child is gone.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  mIn = in[1];
  mOut[0] = out[0];
  mOut[1] = err[0];
  // Without this, writing to a child that has closed its input would kill the test process; now
  // write returns -1 and Write gives false. The setting holds for the whole process.
  signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
  CloseInput();
  for (int& fd : mOut)
    if (fd >= 0) close(fd);
  if (mPid > 0) {
    kill(mPid, SIGKILL);
    waitpid(mPid, nullptr, 0);
  }
}

bool ChildProcess::Write(std::string_view text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(mIn, text.data() + written, text.size() - written);
    if (n <= 0) return false;
    written += size_t(n);
  }
  return true;
}

void ChildProcess::CloseInput() {
  if (mIn >= 0) close(mIn);
  mIn = -1;
}

bool ChildProcess::Collect(int milliseconds) {
  // poll skips an entry with a negative descriptor, so a closed stream can keep its slot and the
  // index still matches mTexts.
  pollfd fds[2] = {{mOut[0], POLLIN, 0}, {mOut[1], POLLIN, 0}};
  if (mOut[0] < 0 && mOut[1] < 0) return false;
  // A timeout or an interrupted poll is not the end of the output; the caller checks its deadline
  // again.
  if (poll(fds, 2, milliseconds) <= 0) return true;
  for (int i = 0; i < 2; ++i) {
    if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    char buf[4096];
    const ssize_t n = read(fds[i].fd, buf, sizeof buf);
    if (n > 0) {
      mTexts[i].append(buf, size_t(n));
    } else {
      close(mOut[i]);
      mOut[i] = -1;
    }
  }
  return mOut[0] >= 0 || mOut[1] >= 0;
}

bool ChildProcess::WaitForOutput(std::string_view text, double timeoutSeconds) {
  const auto deadline = After(timeoutSeconds);
  while (mTexts[0].find(text) == std::string::npos && mTexts[1].find(text) == std::string::npos) {
    const int left = MillisecondsUntil(deadline);
    if (left == 0 || !Collect(left)) return false;
  }
  return true;
}

void ChildProcess::Signal(int signal) {
  if (mPid > 0) kill(mPid, signal);
}

ProcessResult ChildProcess::Finish(double timeoutSeconds) {
  CloseInput();
  ProcessResult result;
  const auto deadline = After(timeoutSeconds);
  while (true) {
    const int left = MillisecondsUntil(deadline);
    if (left == 0) {
      result.timedOut = true;
      break;
    }
    if (!Collect(left)) break;
  }
  if (mPid > 0) {
    if (result.timedOut) kill(mPid, SIGKILL);
    int status = 0;
    waitpid(mPid, &status, 0);
    if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    // The id is reaped and may be reused by the system, so the destructor must not signal it.
    mPid = -1;
  }
  result.out = std::move(mTexts[0]);
  result.err = std::move(mTexts[1]);
  return result;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                         double timeoutSeconds) {
  ChildProcess child(program, args);
  child.Write(input);
  return child.Finish(timeoutSeconds);
}

}  // namespace testsupport
