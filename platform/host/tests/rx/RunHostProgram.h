#pragma once
// Runs the host program as a child process, for the tests that check what it prints and its exit status.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "rvfamily.h"

namespace hostprogram {

// The host library family, as the suffix of the program's and the test modules' file names.
inline const std::string kSfx = std::to_string(rv::hostFamily());

struct RunResult {
  int status = -1;     // the exit status; -1 when the program did not run or did not exit normally
  std::string output;  // stdout and stderr together
};

// The folder of the running test executable, where the host program and the test modules are built.
inline std::filesystem::path binFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Runs a shell command with its stderr joined to its stdout.
inline RunResult runCommand(const std::string& command) {
  RunResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

// The last line the program printed (stdout and stderr together).
inline std::string lastLine(const std::string& output) {
  std::string text = output;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const size_t end = text.rfind('\n');
  return end == std::string::npos ? text : text.substr(end + 1);
}

}  // namespace hostprogram
