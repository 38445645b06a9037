#pragma once
// The system libraries of the setup program's stand-in Windows, for tests: where they lie, and hiding a
// library or one of its entry points, as on a machine where it is missing or older.
#include <string>
#include <vector>

#include "winansi.h"

namespace rvSystem {
// The system folder, as a Windows path with a trailing backslash.
std::string systemFolder();
// From now on LoadLibraryA and LoadLibraryExA fail for this library (ERROR_MOD_NOT_FOUND), as if it were
// not installed. A library already loaded stays loaded.
void hideLibrary(const std::string& name);
// GetProcAddress fails for this entry point of this library (ERROR_PROC_NOT_FOUND).
void hideEntryPoint(const std::string& library, const std::string& entryPoint);
// Every library and entry point visible again.
void showAll();
// The native processor architecture and the machine's figures (kernel32.dll's GetNativeSystemInfo).
void nativeSystemInfo(LPSYSTEM_INFO info);
// How many loads of the library (by file name) are not freed yet.
int loadCount(const std::string& name);

// Whether this process runs with an administrator's rights (winansi.h, CheckTokenMembership).
bool isElevatedAdministrator();
// advapi32.dll's token calls (winprocess_rv.h), exported there under their Windows names.
BOOL openProcessToken(HANDLE process, DWORD access, PHANDLE token);
BOOL lookupPrivilegeValue(LPCSTR systemName, LPCSTR name, PLUID luid);
BOOL adjustTokenPrivileges(HANDLE token, BOOL disableAll, PTOKEN_PRIVILEGES newState, DWORD bufferLength,
                           PTOKEN_PRIVILEGES previousState, PDWORD returnLength);
// Every privilege of this process disabled again, as in a new process.
void resetPrivileges();

// The restarts and shutdowns asked for on this machine (ExitWindowsEx), oldest first. They are kept in
// the file restarts.txt beside the registry file, one line "flags <flags> reason <reason>" each.
struct RestartRecord {
  UINT flags = 0;
  DWORD reason = 0;
};
std::vector<RestartRecord> restarts();
}  // namespace rvSystem
