#pragma once
// Runs a program as a child process with its standard input, output and error on pipes.
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int exitCode = -1;     // -1 when it did not exit by itself in time (it is then killed)
  bool timedOut = false;
  std::string out;
  std::string err;
};

// Starts `program` with `args`, writes `input` to its standard input and closes it, then collects
// its output until it exits or `timeoutSeconds` have passed.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                         double timeoutSeconds = 30.0);

}  // namespace testsupport
