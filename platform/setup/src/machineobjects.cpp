// Objects the processes of one machine share: named mutexes (lock files in the machine's folder), the
// token privileges of this process, administrators, and the record of restarts.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "kernelobjects.h"
#include "rvregistry.h"
#include "rvsystem.h"
#include "rvtext.h"
#include "winansi.h"

namespace {

// The machine's folder: where its registry file lies.
std::string machineFolder() { return std::filesystem::path(rvRegistry::filePath()).parent_path().string(); }

// An open handle to a named mutex. Its descriptor carries a shared flock, and that lock is what
// tells other callers of CreateMutexA that the name is in use; the file itself stays on disk and
// means nothing alone.
class RvMutexObject : public RvKernelObject {
public:
  explicit RvMutexObject(int fd) : m_fd(fd) {}
  ~RvMutexObject() override { ::close(m_fd); }  // the lock goes with the descriptor

private:
  int m_fd;
};

// A file name for a mutex name: its bytes in hexadecimal, or a hash of a long one.
std::string objectFileName(const std::string& space, const std::string& name) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  // Hexadecimal keeps slashes and other special bytes out of the file name: "Ab" becomes "4162".
  // At 100 bytes it takes 200 characters, which with the prefix stays below the usual limit of
  // 255.
  if (name.size() <= 100) {
    for (unsigned char c : name) {
      hex += digits[c >> 4];
      hex += digits[c & 15];
    }
  } else {
    // Long names are told apart by hash and length together. The leading "h" is no hexadecimal
    // digit, so such a name can't equal the hexadecimal form of a short one.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    // "h", 16 digits, "-" and up to 20 digits of the length, and the end.
    char text[40];
    std::snprintf(text, sizeof text, "h%016llx-%zu", static_cast<unsigned long long>(h), name.size());
    hex = text;
  }
  return space + "-" + hex;
}

// Holds no state: the enabled privileges belong to the process, so all tokens share them. The type
// exists so that find<RvTokenObject> refuses handles of other kinds.
class RvTokenObject : public RvKernelObject {};

// The privileges of this process's token that are enabled.
std::mutex g_privilegeMutex;
// Callers hold g_privilegeMutex while they use the set. It is never destroyed, so it stays usable
// while the process exits.
std::set<DWORD>& enabledPrivileges() {
  static auto* enabled = new std::set<DWORD>();
  return *enabled;
}

struct PrivilegeName {
  const char* name;
  DWORD luid;
};
// The privileges by their names and Windows' well-known values.
constexpr PrivilegeName kPrivileges[] = {
    {"SeSecurityPrivilege", 8},    {"SeTakeOwnershipPrivilege", 9}, {"SeBackupPrivilege", 17},
    {"SeRestorePrivilege", 18},    {"SeShutdownPrivilege", 19},     {"SeDebugPrivilege", 20},
    {"SeSystemtimePrivilege", 12},
};
// Must equal the value of SeShutdownPrivilege in kPrivileges: ExitWindowsEx looks for it in the
// set that adjustTokenPrivileges fills with looked-up values.
constexpr DWORD kShutdownPrivilege = 19;

// A missing key, a missing value or one of another type counts as not equal.
bool isDword(HKEY root, const char16_t* path, const char16_t* name, DWORD wanted) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  DWORD value = 0, type = 0, size = sizeof value;
  const bool found =
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) == ERROR_SUCCESS &&
      type == REG_DWORD && value == wanted;
  RegCloseKey(key);
  return found;
}

std::string restartRecordFile() { return machineFolder() + "/restarts.txt"; }

}  // namespace

// Gives a name's existence only: the initial owner argument is ignored and nobody owns the mutex.
// Each call opens the file anew, so a second call in the same process also finds the name in use.
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL, LPCSTR name) {
  if (name == nullptr || *name == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string text = name, space = "local";
  // The prefixes are matched with exact case. A name without one is local, so "Local\App" and
  // "App" share a file while "Global\App" has its own.
  if (text.rfind("Global\\", 0) == 0) {
    space = "global";
    text = text.substr(7);
  } else if (text.rfind("Local\\", 0) == 0) {
    text = text.substr(6);
  }
  // A backslash separates namespaces of the object manager: there is no such namespace.
  if (text.find('\\') != std::string::npos) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return nullptr;
  }
  const std::string folder = machineFolder() + "/objects";
  std::error_code ec;
  // An error here is not examined, since opening the guard below fails when the folder is missing.
  std::filesystem::create_directories(folder, ec);
  // One guard for the folder makes "is anyone holding it?" and "I hold it" one step across processes.
  const int guard = ::open((folder + "/.guard").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
  if (guard < 0 || ::flock(guard, LOCK_EX) != 0) {
    if (guard >= 0) ::close(guard);
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  const int fd = ::open((folder + "/" + objectFileName(space, text)).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
  bool existed = false;
  if (fd >= 0) {
    // Each live handle holds a shared lock, so the exclusive try succeeds only for the first
    // holder. The lock then becomes shared to let others join. flock doesn't change a lock
    // atomically, and the guard keeps other callers out of that gap.
    existed = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::flock(fd, LOCK_SH);
  }
  ::close(guard);
  if (fd < 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  HANDLE handle = rvKernelObjects::add(std::make_unique<RvMutexObject>(fd));
  // Set last, as the caller learns from it whether the name was taken; the handle is valid in both
  // cases.
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

// Records the request and restarts nothing. The shutdown privilege must have been enabled through
// adjustTokenPrivileges before.
BOOL ExitWindowsEx(UINT flags, DWORD reason) {
  {
    std::lock_guard<std::mutex> lock(g_privilegeMutex);
    if (!enabledPrivileges().count(kShutdownPrivilege)) {
      SetLastError(ERROR_PRIVILEGE_NOT_HELD);
      return FALSE;
    }
  }
  std::ofstream out(restartRecordFile(), std::ios::app);
  // restarts() reads this line back word by word, so the two formats must change together.
  out << "flags " << flags << " reason " << reason << "\n";
  if (!out) {
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

namespace rvSystem {

// Root counts as elevated unless EnableLUA is 1; a missing value leaves root elevated.
bool isElevatedAdministrator() {
  if (::geteuid() != 0) return false;
  return !isDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", u"EnableLUA",
                  1);
}

BOOL openProcessToken(HANDLE process, DWORD access, PHANDLE token) {
  // Only this process's own pseudo-handle is accepted, with no access rights beyond adjusting and
  // querying.
  if (token == nullptr || process != GetCurrentProcess() || (access & ~(TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY)) != 0) {
    SetLastError(token == nullptr ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
    return FALSE;
  }
  *token = rvKernelObjects::add(std::make_unique<RvTokenObject>());
  return TRUE;
}

BOOL lookupPrivilegeValue(LPCSTR systemName, LPCSTR name, PLUID luid) {
  // Only the local machine can be asked, so a system name must be null or empty.
  if (name == nullptr || luid == nullptr || (systemName != nullptr && *systemName != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  for (const PrivilegeName& p : kPrivileges) {
    if (lstrcmpiA(p.name, name) != 0) continue;
    *luid = LUID{p.luid, 0};
    return TRUE;
  }
  SetLastError(ERROR_NO_SUCH_PRIVILEGE);
  return FALSE;
}

BOOL adjustTokenPrivileges(HANDLE token, BOOL disableAll, PTOKEN_PRIVILEGES newState, DWORD, PTOKEN_PRIVILEGES,
                           PDWORD returnLength) {
  // find has already set ERROR_INVALID_HANDLE when it gives null.
  if (rvKernelObjects::find<RvTokenObject>(token) == nullptr) return FALSE;
  if (returnLength != nullptr) *returnLength = 0;
  std::lock_guard<std::mutex> lock(g_privilegeMutex);
  if (disableAll) {
    enabledPrivileges().clear();
    SetLastError(ERROR_SUCCESS);
    return TRUE;
  }
  if (newState == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  bool allAssigned = true;
  for (DWORD i = 0; i < newState->PrivilegeCount; ++i) {
    const LUID_AND_ATTRIBUTES& p = newState->Privileges[i];
    // Any user holds the shutdown privilege; the others need an elevated administrator.
    const bool held = p.Luid.HighPart == 0 && (p.Luid.LowPart == kShutdownPrivilege || isElevatedAdministrator());
    if (!held) {
      allAssigned = false;
      continue;
    }
    if ((p.Attributes & SE_PRIVILEGE_ENABLED) != 0) enabledPrivileges().insert(p.Luid.LowPart);
    else enabledPrivileges().erase(p.Luid.LowPart);
  }
  // The call succeeds even when some privileges were skipped, so callers must check the last
  // error. An ordinary user asking for 19 and 20 gets 19 enabled and ERROR_NOT_ALL_ASSIGNED.
  SetLastError(allAssigned ? ERROR_SUCCESS : ERROR_NOT_ALL_ASSIGNED);
  return TRUE;
}

// Gives the records oldest first. A missing file gives an empty list, and reading stops at the
// first entry that doesn't fit the format.
std::vector<RestartRecord> restarts() {
  std::vector<RestartRecord> records;
  std::ifstream in(restartRecordFile());
  std::string flagsWord, reasonWord;
  RestartRecord record;
  while (in >> flagsWord >> record.flags >> reasonWord >> record.reason) records.push_back(record);
  return records;
}

// Returns to the state at process start, with nothing enabled; the restart records stay.
void resetPrivileges() {
  std::lock_guard<std::mutex> lock(g_privilegeMutex);
  enabledPrivileges().clear();
}

}  // namespace rvSystem
