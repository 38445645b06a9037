#pragma once
// Shell execution. Nothing is started here: every call is recorded so that the host program and tests
// can see which program would have been opened with which arguments.
#include <string>
#include <vector>

#include "windows.h"

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5

// Succeeds with a value above 32, as on Windows; SE_ERR_FNF (2) for a missing file name.
HINSTANCE ShellExecuteW(HWND parent, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT showCmd);
#define ShellExecute ShellExecuteW
#define SE_ERR_FNF 2

// One recorded call; null texts are recorded as empty.
struct RvShellCall {
  HWND parent;
  std::u16string verb;
  std::u16string file;
  std::u16string parameters;
  std::u16string directory;
  INT showCmd;
};
const std::vector<RvShellCall>& rvShellCalls();
void rvClearShellCalls();
