#pragma once
// The system libraries of the setup program's stand-in Windows, for tests: where they lie, and hiding a
// library or one of its entry points, as on a machine where it is missing or older.
#include <string>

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
}  // namespace rvSystem
