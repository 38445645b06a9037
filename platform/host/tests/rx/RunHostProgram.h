#pragma once
// Runs the host program as a child process, for the tests that check what it prints and its exit status.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// Whether a user other than the file's owner (and not of its group) may reach the file and read it:
// every folder above it may be searched by others.
inline bool othersReach(const std::filesystem::path& file) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0 || (st.st_mode & S_IROTH) == 0) return false;
  for (std::filesystem::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (::stat(folder.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return false;
    if (folder == folder.root_path()) break;
  }
  return true;
}

// The folder to run the host program from as another user: the bin folder when others may reach it,
// else (a build in a home only its owner may enter) a copy of the program, its library, the test
// modules and the support files in a scratch folder that everyone may read, made once and removed when
// the test program ends. Empty when no copy could be made.
inline std::filesystem::path binFolderForOthers() {
  namespace fs = std::filesystem;
  struct Copy {
    fs::path folder;
    Copy() {
      const fs::path bin = binFolder();
      if (othersReach(bin / ("rvhost" + kSfx)) && othersReach(bin / ("libRvHost" + kSfx + ".so"))) {
        folder = bin;
        return;
      }
      const fs::path scratch = fs::temp_directory_path() / ("rv_host_for_others_" + std::to_string(::getpid()));
      std::error_code ec;
      fs::remove_all(scratch, ec);
      fs::create_directories(scratch, ec);
      for (const fs::directory_entry& entry : fs::directory_iterator(bin, ec)) {
        const std::string name = entry.path().filename().string();
        const bool wanted = name == "rvhost" + kSfx || name.ends_with(".so") || name.ends_with(".arx") ||
                            name == "support" || name.ends_with(".scr");
        if (wanted) fs::copy(entry.path(), scratch / name, fs::copy_options::recursive, ec);
        if (ec) break;
      }
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scratch, ec)) {
        fs::permissions(entry.path(), fs::perms::others_read | fs::perms::group_read | fs::perms::owner_read,
                        fs::perm_options::add, ec);
        if (entry.is_directory() || entry.path().filename() == "rvhost" + kSfx)
          fs::permissions(entry.path(), fs::perms::others_exec | fs::perms::group_exec | fs::perms::owner_exec,
                          fs::perm_options::add, ec);
      }
      fs::permissions(scratch,
                      fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec | fs::perms::group_read |
                          fs::perms::group_exec,
                      ec);
      if (!ec && othersReach(scratch / ("rvhost" + kSfx))) folder = scratch;
      else fs::remove_all(scratch, ec);
    }
    ~Copy() {
      std::error_code ec;
      if (!folder.empty() && folder != binFolder()) fs::remove_all(folder, ec);
    }
  };
  static const Copy copy;
  return copy.folder;
}

// Where a started host's standard output goes: into its log, closed, or to a descriptor of the test's.
constexpr int kOutputToLog = -1;
constexpr int kOutputClosed = -2;

// A host run started in `folder` with its output (stdout and stderr) to `log`, reproducible
// (SOURCE_DATE_EPOCH), with the signals that end it at their default action; as the user `asUser` (of the
// group of the same number, and no other) when given, from a copy of the program that user may reach;
// its standard output elsewhere when `output` says so.
inline pid_t startHost(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                       const std::filesystem::path& log, uid_t asUser = 0, int output = kOutputToLog) {
  // Another user runs a copy of the program that user may reach (the build may lie where only its owner
  // may enter).
  const std::filesystem::path bin = asUser != 0 ? binFolderForOthers() : binFolder();
  const std::string program = (bin / ("rvhost" + kSfx)).string();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (::chdir(folder.c_str()) != 0) ::_exit(126);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || ::dup2(out, 2) < 0) ::_exit(126);
  if (output == kOutputClosed) ::close(1);
  else if (::dup2(output == kOutputToLog ? out : output, 1) < 0) ::_exit(126);
  if (asUser != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(asUser) != 0 || ::setuid(asUser) != 0)) ::_exit(125);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::setenv("SOURCE_DATE_EPOCH", "1798675200", 1);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

// The exit status of a started host; -1 when it did not exit normally.
inline int exitStatus(pid_t pid) {
  int raw = 0;
  if (::waitpid(pid, &raw, 0) != pid) return -1;
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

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
