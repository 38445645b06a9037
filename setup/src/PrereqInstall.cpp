// Installing prerequisites: the passive run and the dialog's run over the selection, one entry's command,
// and the start of a command as a process or through the runas verb.
#include "PrereqInstall.h"

#include "SetupContext.h"
#include "SetupDialogs.h"
#include "SetupLog.h"
#include "SetupTexts.h"

namespace {

constexpr size_t kMsiexecPrefix = 7;

bool isCommandBlank(char c) { return c == ' ' || c == '\t'; }

// The user's temporary folder with its trailing backslash; 0, or the error that kept it.
DWORD temporaryFolder(std::string& folder) {
  char buffer[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathA(sizeof buffer, buffer);
  if (length == 0) return GetLastError() != ERROR_SUCCESS ? GetLastError() : DWORD(ERROR_PATH_NOT_FOUND);
  if (length > MAX_PATH) return ERROR_INSUFFICIENT_BUFFER;
  folder.assign(buffer, length);
  return ERROR_SUCCESS;
}

// Whether the entry's command file is missing; the system's critical-error boxes stay away meanwhile.
bool commandFileMissing(const CPrereqItem& item) {
  const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const DWORD attributes = GetFileAttributesA(item.instPath.c_str());
  SetErrorMode(mode);
  return attributes == INVALID_FILE_ATTRIBUTES;
}

void showError(CMainDlg& dialog, const std::string& text) {
  MessageBoxA(dialog.m_hWnd, text.c_str(), LoadResString(IDS_ERROR_CAPTION).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

DWORD WaitForProcess(HANDLE process) {
  while (true) {
    const DWORD woke = MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) return ERROR_SUCCESS;
    if (woke != WAIT_OBJECT_0 + 1)
      return GetLastError() != ERROR_SUCCESS ? GetLastError() : DWORD(ERROR_INVALID_FUNCTION);
    MSG message{};
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

DWORD RunProcess(const std::string& commandLine) {
  std::string line = commandLine;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE, nullptr, nullptr,
                      &startup, &process)) {
    const DWORD error = GetLastError();
    LogPrintf("Function ::CreateProcess(%s) failed. Error=%d.\r\n", commandLine.c_str(), int(error));
    return error;
  }
  DWORD result = WaitForProcess(process.hProcess);
  if (result == ERROR_SUCCESS) GetExitCodeProcess(process.hProcess, &result);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return result;
}

DWORD RunElevated(const std::string& commandLine) {
  std::string file, parameters;
  if (commandLine.size() >= kMsiexecPrefix &&
      lstrcmpiA(commandLine.substr(0, kMsiexecPrefix).c_str(), "msiexec") == 0) {
    size_t blank = 0;
    while (blank < commandLine.size() && !isCommandBlank(commandLine[blank])) ++blank;
    if (blank == commandLine.size()) return ERROR_BAD_ARGUMENTS;
    // An elevated msiexec is the system's own, never one that the current folder or PATH offers.
    char system[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryA(system, sizeof system);
    const std::string name = commandLine.substr(0, blank);
    file = length > 0 && length < sizeof system ? std::string(system, length) + "\\" + name : name;
    parameters = commandLine.substr(blank + 1);
  } else if (!commandLine.empty() && commandLine[0] == '"') {
    const size_t close = commandLine.find('"', 1);
    if (close == std::string::npos) return ERROR_BAD_ARGUMENTS;
    file = commandLine.substr(1, close - 1);
    parameters = close + 2 <= commandLine.size() ? commandLine.substr(close + 2) : std::string();
  } else {
    return ERROR_BAD_ARGUMENTS;
  }
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpVerb = "runas";
  info.lpFile = file.c_str();
  info.lpParameters = parameters.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExA(&info)) {
    const DWORD error = GetLastError();
    // The failure's own text, logged and shown only to a user who is there.
    ReportMessage(ErrorText(error), LoadResString(IDS_ERROR_CAPTION), MB_OK | MB_ICONERROR);
    LogPrintf("Function ::ShellExecuteEx('%s' '%s') failed. Error=%d.\r\n", file.c_str(), parameters.c_str(),
              int(error));
    return error;
  }
  DWORD result = WaitForProcess(info.hProcess);
  if (result == ERROR_SUCCESS) GetExitCodeProcess(info.hProcess, &result);
  CloseHandle(info.hProcess);
  return result;
}

DWORD MsiInstall(int elevated, const std::string& commandLine, std::string& message) {
  const DWORD result = elevated ? RunElevated(commandLine) : RunProcess(commandLine);
  LogPrintf("MsiInstall(%s) return code %d\r\n", commandLine.c_str(), int(result));
  if (result == ERROR_SUCCESS || result == ERROR_SUCCESS_REBOOT_REQUIRED) return result;
  if (result == ERROR_FILE_NOT_FOUND) {
    message = FormatResString(IDS_FILE_NOT_FOUND, {commandLine});
    return result;
  }
  LogPrintf("MsiInstall('%s') failed. %s\r\n", commandLine.c_str(), ErrorText(result).c_str());
  message = FormatResString(IDS_PREREQ_FAILED, {commandLine});
  return result;
}

DWORD InstallPrereq(const CPrereqItem& item, std::string& message) {
  std::string temp;
  if (const DWORD error = temporaryFolder(temp); error != ERROR_SUCCESS) return error;
  std::string commandLine;
  if (!item.instParams.empty()) {
    commandLine = ReplaceAll(item.instParams, "#InstPath#", item.instPath);
    commandLine = ReplaceAll(commandLine, "#Root#", GetModuleFolder(0, false));
    commandLine = ReplaceAll(commandLine, "#Temp#", temp);
  } else {
    commandLine = "\"" + item.instPath + "\"";
  }
  LogPrintf("Install the component '%s'.\r\n", item.name.c_str());
  return MsiInstall(item.runAs, commandLine, message);
}

bool InstallSelected(CMainDlg& dialog, bool passive) {
  for (CPrereqItem& item : dialog.Items()) {
    if (!item.selected) continue;
    if (!passive) dialog.SetStatusText(FormatResString(IDS_INSTALLING_WAIT, {item.name}));
    if (item.adminNeed && !IsUserAdmin()) {
      // Unattended, the refusal is only logged; the product's installation goes on.
      if (passive) ReportMessage(LoadResString(IDS_ADMIN_REQUIRED), LoadResString(IDS_ERROR_CAPTION), MB_ICONERROR);
      else showError(dialog, LoadResString(IDS_ADMIN_REQUIRED));
      return false;
    }
    if (!item.url.empty() && !item.instPath.empty() && commandFileMissing(item)) {
      // Nobody is there to fetch a component unattended: the missing file is logged and the entry left.
      if (passive) {
        ReportMessage(FormatResString(IDS_FILE_NOT_FOUND, {item.instPath}), LoadResString(IDS_ERROR_CAPTION),
                      MB_ICONERROR);
        continue;
      }
      CDownloadDlg download(item, &dialog);
      if (download.DoModal() != kPrereqDialogContinue) return false;
      continue;
    }
    HCURSOR cursor = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    std::string message;
    const DWORD result = InstallPrereq(item, message);
    if (result == ERROR_SUCCESS_REBOOT_REQUIRED) dialog.m_reboot = true;
    else if (result != ERROR_SUCCESS && !passive) showError(dialog, message);
    SetCursor(cursor);
  }
  return true;
}

int InstallPrerequisites(bool& reboot) {
  reboot = false;
  CPrereqList list;
  ReadPrereqs(list);
  if (list.empty()) return kPrereqDialogContinue;
  CMainDlg dialog(list, CWnd::GetActiveWindow());
  int result = kPrereqDialogContinue;
  if (g_SetupContext.uiLevel == kUILevelFull) {
    result = int(dialog.DoModal());
  } else {
    LogPrintf("Installing prerequisites passively:\r\n");
    for (CPrereqItem& item : list) {
      LogPrintf("  %s\r\n", item.name.c_str());
      item.selected = 1;
    }
    InstallSelected(dialog, true);
  }
  reboot = dialog.m_reboot;
  return result;
}
