#pragma once
// Runs a program as a child process with its standard input, output and error on pipes.
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int exitCode = -1;     // -1 when it did not exit by itself in time (it is then killed)
  bool timedOut = false;
  std::string out;
  std::string err;
};

// A running child: write to its input while it runs, wait for what it prints, send it a signal.
class ChildProcess {
public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  // Kills the child if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Writes all of `text` to the child's standard input; false when the child stopped reading.
  bool Write(std::string_view text);
  void CloseInput();
  // Collects output until `text` has appeared on standard output or error; false when the child
  // closed both first or `timeoutSeconds` passed.
  bool WaitForOutput(std::string_view text, double timeoutSeconds = 30.0);
  void Signal(int signal);
  // What the child printed on standard output and error so far (as far as a wait collected it).
  const std::string& OutputSoFar() const { return mTexts[0]; }
  const std::string& ErrorsSoFar() const { return mTexts[1]; }
  // Closes the input, collects the output until the child exits or `timeoutSeconds` have passed
  // (then it is killed), and gives what it printed and how it ended.
  ProcessResult Finish(double timeoutSeconds = 30.0);

private:
  // Reads what is ready within `milliseconds`; false once both outputs are closed.
  bool Collect(int milliseconds);

  int mPid = -1;
  int mIn = -1;
  int mOut[2] = {-1, -1};  // standard output and error
  std::string mTexts[2];
};

// Starts `program` with `args`, writes `input` to its standard input and closes it, then collects
// its output until it exits or `timeoutSeconds` have passed.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                         double timeoutSeconds = 30.0);

}  // namespace testsupport
