// Processes over Linux processes: Windows command lines and their splitting, the search of programs,
// starting, waiting, exit codes of 32 bits, pipes, and the shell's start of a file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "folderlookup.h"
#include "kernelobjects.h"
#include "rvprocessline.h"
#include "rvtext.h"
#include "shellapi.h"
#include "winansi.h"

// Carries the Win32 process, wait, pipe and shell calls onto posix_spawn, waitpid, pipe2 and poll.
// CreateProcessA finds the program named by the command line, spawns it and hands out two handles
// over one ProcessState. The waits, GetExitCodeProcess and TerminateProcess go through hasEnded,
// which reaps the child once and keeps its code there. Linux passes on only 8 bits of an exit
// code, so the child's ExitProcess also writes the whole code to a temporary file, which
// codeOfStatus reads after the reaping. The command line travels in the environment too, and
// GetCommandLineA checks it against the real arguments.
extern char** environ;

namespace {

// childEnvironment sets both variables and the child's ExitProcess and GetCommandLineA read them,
// so parent and child must agree on the names; otherwise high exit code bits and the original
// quoting are lost.
constexpr const char* kExitCodeFileVariable = "RV_EXIT_CODE_FILE";
constexpr const char* kCommandLineVariable = "RV_COMMAND_LINE";
constexpr DWORD kStatusAccessViolation = 0xC0000005u;
constexpr DWORD kStatusControlCExit = 0xC000013Au;

// What a process handle (and its thread handle) stands for; the state is shared by both handles.
struct ProcessState {
  // Valid for waitpid and kill only while ended is false: after the reaping Linux may give the
  // number to another process.
  pid_t pid = 0;
  bool ended = false;
  DWORD exitCode = STILL_ACTIVE;
  std::string exitCodeFile;  // OS path; removed once read
  // Lets codeOfStatus tell a kill asked for through TerminateProcess from a signal that came from
  // elsewhere.
  bool terminated = false;
  DWORD terminateCode = 0;
};

// Each handle from CreateProcessA gets its own object over the shared state, so closing the thread
// handle leaves the process handle working.
class RvProcessObject : public RvKernelObject {
public:
  explicit RvProcessObject(std::shared_ptr<ProcessState> state) : m_state(std::move(state)) {}
  ProcessState& state() { return *m_state; }

private:
  std::shared_ptr<ProcessState> m_state;
};

// This process's pseudo handle, which no table holds.
HANDLE const kCurrentProcessHandle = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

// Turns a waitpid status into a Windows exit code. Example: ExitProcess(1000) writes 1000 to the
// file and exits with 1000 & 0xFF = 232; here low is 232, the file's 1000 has the same low byte,
// and 1000 is returned. A child that simply returns 3 leaves the file empty, the read fails and 3
// is returned.
DWORD codeOfStatus(ProcessState& state, int status) {
  if (WIFSIGNALED(status)) {
    if (state.terminated) return state.terminateCode;
    return WTERMSIG(status) == SIGSEGV ? kStatusAccessViolation : kStatusControlCExit;
  }
  const DWORD low = DWORD(WEXITSTATUS(status));
  std::ifstream in(state.exitCodeFile);
  unsigned long long written = 0;
  // The whole code counts only when it agrees with what the process ended with.
  if (in >> written && written <= 0xFFFFFFFFull && (written & 0xFF) == low) return DWORD(written);
  return low;
}

// Asks without blocking and remembers the answer. waitpid gives a child's status only once, so a
// second call after the reaping would fail; the ended flag must therefore be checked first.
bool hasEnded(ProcessState& state) {
  if (state.ended) return true;
  int status = 0;
  const pid_t got = ::waitpid(state.pid, &status, WNOHANG);
  // Zero means the child still runs. A failure (-1) counts as ended, with ERROR_INVALID_FUNCTION
  // as the code, so that a wait on it cannot go on forever.
  if (got == 0) return false;
  state.ended = true;
  state.exitCode = got == state.pid ? codeOfStatus(state, status) : DWORD(ERROR_INVALID_FUNCTION);
  // Only now may the file go: codeOfStatus has just read it.
  if (!state.exitCodeFile.empty()) ::unlink(state.exitCodeFile.c_str());
  state.exitCodeFile.clear();
  return true;
}

// A file by an OS path: a regular file (not a folder).
bool isFile(const std::string& os) {
  struct stat st;
  return ::stat(os.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool hasExtension(const std::string& os) { return rvFolderLookup::fileNameOf(os).find('.') != std::string::npos; }

// The file a name (OS path, folder included or not) stands for in one folder: as named, else with .exe.
std::string fileIn(const std::string& folder, const std::string& name) {
  // An empty folder means that the name brings its own path.
  const std::string os = folder.empty() ? name : folder + "/" + name;
  const std::string dir = rvFolderLookup::folderOf(os);
  std::string found = rvFolderLookup::findInFolder(dir, rvFolderLookup::fileNameOf(os));
  if (!found.empty() && isFile(found)) return found;
  // A dot anywhere in the file name counts as an extension: "tool" is tried as "tool" and then
  // "tool.exe", but "tool.old" only as itself.
  if (hasExtension(os)) return {};
  found = rvFolderLookup::findInFolder(dir, rvFolderLookup::fileNameOf(os) + ".exe");
  return !found.empty() && isFile(found) ? found : std::string();
}

// The program a Windows name stands for (OS path), empty when none is found.
std::string findProgram(const std::string& ansiName, bool programFolderFirst) {
  const std::string name = rv::osPath(rv::fromCp1251(ansiName));
  if (name.empty()) return {};
  // A name with a folder or a drive is looked up in that one place; the search list below is for
  // bare names.
  if (name.find('/') != std::string::npos || ansiName.find(':') != std::string::npos) return fileIn("", name);
  std::vector<std::string> folders;
  // The first hit wins, so the order is the rule: the program's own folder (for CreateProcessA,
  // not for ShellExecuteExA), the current folder, the system folder, then PATH.
  if (programFolderFirst) folders.push_back(rvFolderLookup::programFolder());
  folders.push_back(".");
  folders.push_back(rvFolderLookup::systemFolderOs());
  char path[32768];
  const DWORD n = GetEnvironmentVariableA("PATH", path, sizeof path);
  // When the buffer is too small, GetEnvironmentVariableA returns the size it needs, so a value of
  // sizeof path or more means path holds no usable text and PATH is left out.
  if (n > 0 && n < sizeof path) {
    for (const std::string& folder : rvProcessLine::splitList(path, ';'))
      folders.push_back(rv::osPath(rv::fromCp1251(folder)));
  }
  for (const std::string& folder : folders) {
    std::string found = fileIn(folder, name);
    if (!found.empty()) return found;
  }
  return {};
}

// Takes the value posix_spawn returns, which is the error number itself; errno is not consulted.
DWORD errorOfSpawn(int e) {
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case ENOEXEC: return ERROR_BAD_EXE_FORMAT;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case E2BIG: return ERROR_INVALID_PARAMETER;
    default: return ERROR_INVALID_FUNCTION;
  }
}

// A Windows image or a file Linux cannot run (no execute permission, a script without "#!" or an ELF
// file that is no program): ERROR_BAD_EXE_FORMAT, as Windows refuses what it cannot run.
bool looksRunnable(const std::string& os) {
  if (::access(os.c_str(), X_OK) != 0) return false;
  char start[4] = {};
  std::ifstream in(os, std::ios::binary);
  in.read(start, sizeof start);
  // Tested before the length of 4 is required, so that a script of two or three bytes still
  // counts.
  if (in.gcount() >= 2 && start[0] == '#' && start[1] == '!') return true;
  // The literal is in two pieces because a hex escape takes every hex digit that follows: in
  // "\x7FELF" the E would become part of the number.
  return in.gcount() == 4 && std::memcmp(start,
                                         "\x7F"
                                         "ELF",
                                         4) == 0;
}

// The environment of the new process: the given block or this process's, without the variables that
// concern this process alone, then those of the child.
std::vector<std::string> childEnvironment(LPVOID block, const std::string& exitFile, const std::string& line) {
  std::vector<std::string> entries;
  if (block != nullptr) {
    // A block is a run of zero-ended strings closed by an empty one, so the step is the length
    // plus its zero.
    for (const char* at = static_cast<const char*>(block); *at; at += std::strlen(at) + 1) entries.emplace_back(at);
  } else {
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) entries.emplace_back(*e);
  }
  auto isOurs = [](const std::string& entry) {
    // The "=" belongs to the comparison, so a variable whose name merely begins the same way is
    // kept.
    return entry.rfind(std::string(kExitCodeFileVariable) + "=", 0) == 0 ||
           entry.rfind(std::string(kCommandLineVariable) + "=", 0) == 0;
  };
  // The inherited entries must go before the new ones are added. With both present the child's
  // getenv would find the older one first and write its exit code into the file meant for this
  // process.
  std::erase_if(entries, isOurs);
  entries.push_back(std::string(kExitCodeFileVariable) + "=" + exitFile);
  // Sent as UTF-8 because GetCommandLineA decodes it from UTF-8 before it compares.
  entries.push_back(std::string(kCommandLineVariable) + "=" + rv::toUtf8(rv::fromCp1251(line)));
  return entries;
}

// mkstemp creates the file and fills in a unique name; the descriptor is closed at once since the
// child opens the file by its name.
std::string newExitCodeFile() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rvexit-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  // Without a file the child gets an empty variable, ExitProcess writes nothing, and the exit code
  // keeps just its low 8 bits.
  if (fd < 0) return {};
  ::close(fd);
  return pattern;
}

int fdOf(HANDLE handle) {
  auto* file = rvKernelObjects::find<RvFileObject>(handle);
  return file != nullptr ? file->fd() : -1;
}

// Starts the program (an OS path) with the Windows command line; ERROR_SUCCESS and the state, or the error.
DWORD spawn(const std::string& program, const std::string& line, LPVOID environment, LPCSTR directory,
            const STARTUPINFOA* startup, std::shared_ptr<ProcessState>& state) {
  // A file that can be neither executed nor read is reported as access denied; any other refusal
  // of looksRunnable is a bad format.
  if (!looksRunnable(program))
    return ::access(program.c_str(), X_OK) != 0 && ::access(program.c_str(), R_OK) != 0 ? ERROR_ACCESS_DENIED
                                                                                        : ERROR_BAD_EXE_FORMAT;
  std::vector<std::string> arguments;
  for (const std::string& a : rvProcessLine::splitCommandLine(line)) arguments.push_back(rv::toUtf8(rv::fromCp1251(a)));
  // Programs expect argv[0] to exist, so an empty split still yields the program's path.
  if (arguments.empty()) arguments.push_back(program);
  state = std::make_shared<ProcessState>();
  state->exitCodeFile = newExitCodeFile();
  const std::vector<std::string> env = childEnvironment(environment, state->exitCodeFile, line);
  // These hold bare pointers into arguments and env; neither vector may change until posix_spawn
  // has returned.
  std::vector<char*> argv, envp;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Without this flag the child simply inherits the standard streams of this process.
  if (startup != nullptr && (startup->dwFlags & STARTF_USESTDHANDLES) != 0) {
    const HANDLE handles[3] = {startup->hStdInput, startup->hStdOutput, startup->hStdError};
    for (int i = 0; i < 3; ++i) {
      // Pipe ends from CreatePipe are close-on-exec, but the copy dup2 makes is not, so the child
      // gets them as 0, 1 or 2. A handle that is no file becomes /dev/null, which reads as empty
      // and swallows output.
      const int fd = fdOf(handles[i]);
      if (fd >= 0) posix_spawn_file_actions_adddup2(&actions, fd, i);
      else posix_spawn_file_actions_addopen(&actions, i, "/dev/null", i == 0 ? O_RDONLY : O_WRONLY, 0);
    }
  }
  const std::string folder = directory && *directory ? rv::osPath(rv::fromCp1251(directory)) : std::string();
  // Done as a spawn action, so the folder changes in the child and this process stays where it is.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    // No child will ever write or read this file, and hasEnded will never run for this state, so
    // it is removed here.
    if (!state->exitCodeFile.empty()) ::unlink(state->exitCodeFile.c_str());
    state.reset();
    return errorOfSpawn(error);
  }
  state->pid = pid;
  return ERROR_SUCCESS;
}

// Waits until the handles are signalled (one, or all), a message waits (when asked) or the time is up.
DWORD waitFor(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds, DWORD wakeMask) {
  // Every handle is resolved before the waiting starts, and one that is no process fails the whole
  // call. The plain pointers rely on the handles staying open during the wait.
  std::vector<ProcessState*> states;
  for (DWORD i = 0; i < count; ++i) {
    auto* process = rvKernelObjects::find<RvProcessObject>(handles ? handles[i] : nullptr);
    if (process == nullptr) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    states.push_back(&process->state());
  }
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  // The wait polls: the pause doubles from 200 microseconds (400, 800, up to 6400) and then stays
  // at 10 milliseconds, so short-lived children are noticed quickly and long waits cost little.
  auto pause = std::chrono::microseconds(200);
  while (true) {
    if (wakeMask != 0) {
      MSG waiting{};
      // Messages come before handles, and the result is the index just past the last handle, as
      // Win32 defines it.
      if (rvQueuedMessages() > 0) return WAIT_OBJECT_0 + count;
      // PM_NOREMOVE leaves the message in the queue for the caller's own message loop.
      if ((wakeMask & QS_PAINT) != 0 && PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE))
        return WAIT_OBJECT_0 + count;
    }
    // The lowest index wins: if handles 1 and 2 of three have ended, the result is WAIT_OBJECT_0 +
    // 1.
    DWORD ended = 0, first = count;
    for (DWORD i = 0; i < count; ++i) {
      if (!hasEnded(*states[i])) continue;
      ++ended;
      first = std::min(first, i);
    }
    // The test for count > 0 keeps a wait for all of no handles from succeeding at once with 0 ==
    // 0; such a call ends by a message or the timeout.
    if (waitAll ? (count > 0 && ended == count) : first < count) return WAIT_OBJECT_0 + (waitAll ? 0 : first);
    // Checked after the handles, so a timeout of 0 still looks once and an ended process wins over
    // the timeout. With INFINITE the deadline is ignored.
    if (milliseconds != INFINITE && Clock::now() >= deadline) return WAIT_TIMEOUT;
    std::this_thread::sleep_for(pause);
    pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
  }
}

// A std::string must not be built from a null pointer, so null becomes the empty string.
std::string ansi(LPCSTR text) { return text ? text : ""; }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Processes.

BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD, LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION information) {
  // Only the form with the program inside the command line is served; a separate application name
  // is refused.
  if (applicationName != nullptr || commandLine == nullptr || information == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string line = commandLine;
  const std::string token = rvProcessLine::programToken(line);
  const std::string program = findProgram(token, true);
  if (program.empty()) {
    // A missing folder on the way is a missing path, as Windows reports it.
    const bool withFolder = token.find_first_of("\\/") != std::string::npos;
    struct stat st;
    const std::string folder = rvFolderLookup::folderOf(rv::osPath(rv::fromCp1251(token)));
    SetLastError(withFolder && ::stat(folder.c_str(), &st) != 0 ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  std::shared_ptr<ProcessState> state;
  const DWORD error = spawn(program, line, environment, currentDirectory, startupInfo, state);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return FALSE;
  }
  // No thread object exists: the thread handle stands for the same state, so waiting on either
  // handle waits for the process, and both ids are the pid.
  information->hProcess = rvKernelObjects::add(std::make_unique<RvProcessObject>(state));
  information->hThread = rvKernelObjects::add(std::make_unique<RvProcessObject>(state));
  information->dwProcessId = DWORD(state->pid);
  information->dwThreadId = DWORD(state->pid);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
  if (exitCode == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Answered before the table lookup; a process that can ask about itself is still running.
  if (process == kCurrentProcessHandle) {
    *exitCode = STILL_ACTIVE;
    return TRUE;
  }
  auto* object = rvKernelObjects::find<RvProcessObject>(process);
  if (object == nullptr) return FALSE;
  *exitCode = hasEnded(object->state()) ? object->state().exitCode : DWORD(STILL_ACTIVE);
  return TRUE;
}

BOOL TerminateProcess(HANDLE process, UINT exitCode) {
  auto* object = rvKernelObjects::find<RvProcessObject>(process);
  if (object == nullptr) return FALSE;
  ProcessState& state = object->state();
  // Must come before the kill. A child not yet reaped keeps its pid reserved, even when it has
  // just died, so the signal cannot reach another process.
  if (hasEnded(state)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // Kept for codeOfStatus. The call does not wait for the death; the code shows up once a later
  // hasEnded reaps the child.
  state.terminated = true;
  state.terminateCode = exitCode;
  ::kill(state.pid, SIGKILL);
  return TRUE;
}

void ExitProcess(UINT exitCode) {
  const char* file = std::getenv(kExitCodeFileVariable);
  // The inner block closes the stream before the exit, so the number is in the file by the time
  // the parent can see that this process has ended.
  if (file != nullptr && *file != 0) {
    std::ofstream out(file, std::ios::trunc);
    out << exitCode;
  }
  std::fflush(nullptr);
  std::exit(int(exitCode & 0xFF));
}

LPSTR GetCommandLineA() {
  // The command line of the process, decided once as Windows keeps it for the process's life.
  static std::string line = [] {
    // Linux gives the arguments here one after another, each closed by a zero byte; an empty
    // argument is just its zero and is kept by the loop.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> argv;
    for (size_t at = 0; at < raw.size();) {
      const size_t end = raw.find('\0', at);
      argv.push_back(rv::toCp1251(rv::fromUtf8(raw.substr(at, end - at))));
      at = end == std::string::npos ? raw.size() : end + 1;
    }
    const char* given = std::getenv(kCommandLineVariable);
    if (given != nullptr) {
      const std::string passed = rv::toCp1251(rv::fromUtf8(given));
      // The variable is inherited by whatever a child starts by other means, so it may describe
      // another process. It is believed only when it splits into exactly this process's arguments;
      // otherwise a line is joined from them.
      if (rvProcessLine::splitCommandLine(passed) == argv) return passed;
    }
    return rvProcessLine::joinArguments(argv);
  }();
  // Callers get the static buffer itself, the same on each call, so writing into it changes what
  // later calls see.
  return line.data();
}

HANDLE GetCurrentProcess() { return kCurrentProcessHandle; }

DWORD GetCurrentProcessId() { return DWORD(::getpid()); }

// The mode is only remembered, so that the previous one can be returned.
UINT SetErrorMode(UINT mode) {
  static UINT current = 0;  // the process's error mode
  return std::exchange(current, mode);
}

// ---------------------------------------------------------------------------------------------------------
// Waits.

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) { return waitFor(1, &handle, false, milliseconds, 0); }

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
  return waitFor(count, handles, waitAll != FALSE, milliseconds, 0);
}

// The wake mask is what adds the look at the message queue; with a mask of 0 this behaves as
// WaitForMultipleObjects.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask) {
  return waitFor(count, handles, waitAll != FALSE, milliseconds, wakeMask);
}

// ---------------------------------------------------------------------------------------------------------
// Pipes.

BOOL CreatePipe(HANDLE* readPipe, HANDLE* writePipe, LPSECURITY_ATTRIBUTES, DWORD) {
  if (readPipe == nullptr || writePipe == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A Windows program learns of a closed reader from WriteFile's error, never from a signal.
  static const bool ignoreBrokenPipes = [] { return ::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
  (void)ignoreBrokenPipes;
  int fds[2];
  // Close-on-exec keeps both ends out of children that were not given them. A child holding a
  // stray write end would keep the reader from ever seeing the end of the data.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    SetLastError(ERROR_TOO_MANY_OPEN_FILES);
    return FALSE;
  }
  *readPipe = rvKernelObjects::add(std::make_unique<RvFileObject>(fds[0], true));
  *writePipe = rvKernelObjects::add(std::make_unique<RvFileObject>(fds[1], true));
  return TRUE;
}

// Reports only how many bytes wait: the buffer and its size are ignored, so bytesRead is 0 even
// when data is there.
BOOL PeekNamedPipe(HANDLE pipe, LPVOID, DWORD, LPDWORD bytesRead, LPDWORD totalBytesAvailable,
                   LPDWORD bytesLeftThisMessage) {
  auto* object = rvKernelObjects::find<RvFileObject>(pipe);
  if (object == nullptr || !object->isPipe()) {
    if (object != nullptr) SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  int available = 0;
  if (::ioctl(object->fd(), FIONREAD, &available) != 0) {
    SetLastError(ERROR_INVALID_FUNCTION);
    return FALSE;
  }
  // The closed writer is reported only once the pipe is empty, so output left by an ended child
  // can still be read to its end.
  if (available == 0) {
    pollfd p{object->fd(), POLLIN, 0};
    if (::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP) != 0) {
      SetLastError(ERROR_BROKEN_PIPE);
      return FALSE;
    }
  }
  if (bytesRead != nullptr) *bytesRead = 0;
  if (totalBytesAvailable != nullptr) *totalBytesAvailable = DWORD(available);
  if (bytesLeftThisMessage != nullptr) *bytesLeftThisMessage = 0;
  return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// The shell.

BOOL ShellExecuteExA(LPSHELLEXECUTEINFOA info) {
  if (info == nullptr || info->cbSize != sizeof(SHELLEXECUTEINFOA) || info->lpFile == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Cleared first, so every path that starts no process leaves the caller with a null handle.
  info->hProcess = nullptr;
  const std::string verb = ansi(info->lpVerb), file = ansi(info->lpFile), parameters = ansi(info->lpParameters);
  ShellExecuteW(info->hwnd, rv::fromCp1251(verb).c_str(), rv::fromCp1251(file).c_str(),
                rv::fromCp1251(parameters).c_str(), rv::fromCp1251(ansi(info->lpDirectory)).c_str(), info->nShow);
  auto fail = [&](DWORD error) {
    // By the Win32 rule an hInstApp above 32 means success, so callers that test it instead of the
    // return value see 31 as failure and the 42 below as success.
    info->hInstApp =
        reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(error == ERROR_FILE_NOT_FOUND ? SE_ERR_FNF : 31));
    SetLastError(error);
    return FALSE;
  };
  // An empty verb, "open" and "runas" take the same path; "runas" starts the program with this
  // process's own rights.
  const bool known = verb.empty() || lstrcmpiA(verb.c_str(), "open") == 0 || lstrcmpiA(verb.c_str(), "runas") == 0;
  if (!known) return fail(ERROR_NO_ASSOCIATION);
  auto succeed = [&] {
    info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(42));
    SetLastError(ERROR_SUCCESS);
    return TRUE;
  };
  // An address is no file to search for, so it ends here without a process.
  if (file.find("://") != std::string::npos) return succeed();
  const std::string program = findProgram(file, false);
  if (program.empty()) return fail(ERROR_FILE_NOT_FOUND);
  // A file that was found but has no execute permission is a document: the call succeeds and
  // hProcess stays null.
  if (::access(program.c_str(), X_OK) != 0) return succeed();
  // CreateProcessA takes the program back out of this line, so the quotes are needed for a path
  // with spaces such as C:\My Tools\a.exe.
  std::string line = "\"" + rv::toCp1251(rv::windowsPath(program)) + "\"";
  if (!parameters.empty()) line += " " + parameters;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = WORD(info->nShow);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, info->lpDirectory, &startup, &process))
    return fail(GetLastError());
  // The caller's structure has no place for the thread handle, so it is closed here; the process
  // handle passes to the caller only when the mask asks for it, and the caller must then close it.
  CloseHandle(process.hThread);
  if ((info->fMask & SEE_MASK_NOCLOSEPROCESS) != 0) info->hProcess = process.hProcess;
  else CloseHandle(process.hProcess);
  return succeed();
}
