#pragma once
// Peak resident memory of a whole process: a case runs in a child process of its own, made by fork,
// whose peak is then that of a process doing just that case, and hands back its report through a
// pipe. Linux only, as the benchmarks are.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <type_traits>

namespace rvbench {

// A value of /proc/self/status in bytes ("VmRSS" now, "VmHWM" the peak so far); 0 when unreadable.
inline double statusBytes(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.compare(0, prefix.size(), prefix) == 0) return 1024.0 * std::stod(line.substr(prefix.size()));
  return 0;
}

// The process's page faults so far that were served without reading a file (pages made or mapped anew).
inline double pageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_minflt);
}

// Runs work() in a child process and copies the report it returns; false when the child failed.
template <class Report, class Work>
bool inChildProcess(Work work, Report& report) {
  static_assert(std::is_trivially_copyable_v<Report>);
  int ends[2];
  if (pipe(ends) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (child == 0) {
    close(ends[0]);
    const Report r = work();
    const ssize_t written = write(ends[1], &r, sizeof r);
    _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  close(ends[1]);
  const ssize_t got = read(ends[0], &report, sizeof report);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return got == static_cast<ssize_t>(sizeof report) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rvbench
