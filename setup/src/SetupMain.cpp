// The run of the setup program, from the package's properties to the restart.
#include "SetupMain.h"

#include "BSInstall.h"
#include "MsiApi.h"
#include "PrereqInstall.h"
#include "SetupContext.h"
#include "SetupLog.h"
#include "SetupTexts.h"

namespace {

constexpr const char* kSetupMutexPrefix = "Global\\_TAVRIXSETUP_{242BA512-C2FD-4f14-B947-E0D6B9D288DE}";
constexpr int kOldestWindowsMajor = 5;
constexpr const char* kOfficeInstallRootKey = "SOFTWARE\\Microsoft\\Office\\14.0\\Common\\InstallRoot";
constexpr DWORD kOfficePathBuffer = 260;

// Closes the run's mutex however the run ends.
class SetupMutexHolder {
public:
  ~SetupMutexHolder() {
    if (handle != nullptr) CloseHandle(handle);
  }
  HANDLE handle = nullptr;
};

bool isPackageTypeValid(int patch, const std::string& type) {
  const char* const valid[2] = {patch ? "Minor" : "Install", patch ? "Major" : "InstallUpgrade"};
  return lstrcmpiA(type.c_str(), valid[0]) == 0 || lstrcmpiA(type.c_str(), valid[1]) == 0;
}

int windowsMajorVersion() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  return GetVersionExA(&info) ? int(info.dwMajorVersion) : 0;
}

// Whether a 32-bit Office 2010 is installed: its install root in the registry view of a 32-bit program.
bool office2010x32Installed() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kOfficeInstallRootKey, 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS)
    return false;
  char path[kOfficePathBuffer + 1] = {};
  DWORD size = kOfficePathBuffer, type = 0;
  const LSTATUS status = RegQueryValueExA(key, "Path", nullptr, &type, reinterpret_cast<LPBYTE>(path), &size);
  RegCloseKey(key);
  return status == ERROR_SUCCESS && path[0] != 0;
}

int reportError(const std::string& text) {
  ReportMessage(text, LoadResString(IDS_ERROR_CAPTION), MB_OK | MB_ICONERROR);
  return kSetupExitStopped;
}

// After a first installation: every post-requisite, without messages; whether one asked for a restart.
bool runPostrequisites() {
  CPrereqList list;
  ReadPostreqs(list);
  bool reboot = false;
  for (const CPrereqItem& item : list) {
    std::string message;
    if (InstallPrereq(item, message) == ERROR_SUCCESS_REBOOT_REQUIRED) reboot = true;
  }
  return reboot;
}

// The restart question and the restart; the exit code.
int restart(const CSetupContext& context) {
  const int answer = ReportMessage(LoadResString(IDS_REBOOT_QUESTION), SetupCaption(false), MB_ICONQUESTION | MB_YESNO);
  if (context.uiLevel == kUILevelFull && answer != IDYES) return kSetupExitRestartNeeded;
  if (context.uiLevel != kUILevelFull) LogPrintf("Auto-reboot in passive mode\r\n");
  EnableShutdownPrivilege();
  if (ExitWindowsEx(kSetupRestartFlags, kSetupRestartReason)) return kSetupExitDone;
  // A restart that did not start is still needed.
  LogPrintf("ExitWindowsEx() failed. %s\r\n", ErrorText(GetLastError()).c_str());
  return kSetupExitRestartNeeded;
}

}  // namespace

std::string InstallFailureText(int result, const std::string& packagePath) {
  switch (result) {
    case kInstallNewerInstalled: return LoadResString(IDS_NEWER_INSTALLED);
    case ERROR_PATCH_TARGET_NOT_FOUND: return LoadResString(IDS_PATCH_NOT_APPLICABLE);
    case ERROR_FILE_NOT_FOUND: return FormatResString(IDS_FILE_NOT_FOUND, {packagePath});
    default: return LoadResString(IDS_INTERNAL_ERROR);
  }
}

std::string SetupMutexName(const std::string& suffix) {
  std::string name = std::string(kSetupMutexPrefix) + suffix;
  for (size_t i = std::string(kSetupMutexPrefix).size(); i < name.size(); ++i)
    if (name[i] == '\\') name[i] = '/';
  return name;
}

bool AcquireSetupMutex(const std::string& suffix, HANDLE& handle) {
  handle = CreateMutexA(nullptr, FALSE, SetupMutexName(suffix).c_str());
  return handle == nullptr || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool EnableShutdownPrivilege() {
  HMODULE advapi = LoadLibraryExA("advapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (advapi == nullptr) return false;
  auto openToken = reinterpret_cast<PFN_OpenProcessToken>(GetProcAddress(advapi, "OpenProcessToken"));
  auto lookup = reinterpret_cast<PFN_LookupPrivilegeValueA>(GetProcAddress(advapi, "LookupPrivilegeValueA"));
  auto adjust = reinterpret_cast<PFN_AdjustTokenPrivileges>(GetProcAddress(advapi, "AdjustTokenPrivileges"));
  bool enabled = false;
  HANDLE token = nullptr;
  if (openToken != nullptr && lookup != nullptr && adjust != nullptr &&
      openToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (lookup(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
      adjust(token, FALSE, &privileges, 0, nullptr, nullptr);
      enabled = GetLastError() == ERROR_SUCCESS;
    }
    CloseHandle(token);
  }
  FreeLibrary(advapi);
  return enabled;
}

int SetupMain(const char* commandLine) {
  CSetupContext& context = g_SetupContext;
  const std::string errorCaption = LoadResString(IDS_ERROR_CAPTION);
  context.skipElevation = 0;
  ParseLogSwitches(context, commandLine);
  const int patch = IniInt(kIniMain, kIniMsiPatch, 0);
  // The package's name and version are needed for the log's name and the captions. These two boxes are
  // shown at every UI level: the log does not exist yet.
  if (patch == 0) {
    const std::string named = IniString(kIniMain, kIniMsiPath, "");
    const std::string package = GetModuleFolder(0, true) + named;
    if (!ReadPackageInfo(package)) {
      // A configuration that names no package (or is missing) is the file the properties were to come
      // from: the box names it, not the program's folder.
      const std::string file = named.empty() ? GetIniPath() : package;
      MessageBoxA(nullptr, FormatResString(IDS_PROPERTIES_UNREADABLE, {file}).c_str(), errorCaption.c_str(),
                  MB_OK | MB_ICONERROR);
      return kSetupExitStopped;
    }
  }
  if (IsNativeX86()) {
    const std::string platform = GetPackagePlatform();
    if (platform.size() >= 2 && platform.compare(platform.size() - 2, 2, "64") == 0) {
      MessageBoxA(nullptr, LoadResString(IDS_X64_PACKAGE_ON_X86).c_str(), errorCaption.c_str(), MB_OK | MB_ICONERROR);
      return kSetupExitStopped;
    }
  }
  if (context.logPath.empty()) context.logPath = DefaultLogPath(ProductNameText(patch != 0));
  context.uiLevel = GetUILevel(commandLine);
  LogPrintf("UILevel is set to %d\r\n", context.uiLevel);
  context.operation = GetOperation(commandLine);
  if (context.operation == kSetupUsage) {
    ShowUsage();
    return kSetupExitStopped;
  }
  if (windowsMajorVersion() < kOldestWindowsMajor)
    return reportError(
        FormatResString(IDS_WINDOWS_UNSUPPORTED, {ProductNameText(patch != 0), ProductVersionText(patch != 0)}));
  // A refusal of this machine or of this user ends the run as stopped, not as installed.
  if (IniInt(kIniMain, kIniOs32Need, 0) != 0 && !IsNativeX86()) return reportError(LoadResString(IDS_X86_ONLY_PACKAGE));
  if (IniInt(kIniMain, kIniAdminNeed, kIniAdminNeedDefault) != 0 && !IsUserAdmin())
    return reportError(LoadResString(IDS_ADMIN_REQUIRED));

  context.packagePath = IniString(kIniMain, kIniMsiPath, "");
  SetupMutexHolder mutex;
  if (AcquireSetupMutex(context.packagePath, mutex.handle)) return kSetupExitStopped;

  context.patch = IniInt(kIniMain, kIniMsiPatch, 0);
  context.packageType = IniPackageType(context.patch);
  if (!isPackageTypeValid(context.patch, context.packageType))
    return reportError(FormatResString(IDS_BAD_PACKAGE_TYPE, {context.packageType}));
  if (context.operation == kSetupAdministrative) {
    if (GetAdminTarget(context.adminTarget, commandLine) == ERROR_BAD_ARGUMENTS) {
      ShowUsage();
      return kSetupExitStopped;
    }
    context.uiLevel = kUILevelPassive;
  }
  context.packagePath = GetModuleFolder(0, true) + IniString(kIniMain, kIniMsiPath, "");
  if (GetFileAttributesA(context.packagePath.c_str()) == INVALID_FILE_ATTRIBUTES)
    return reportError(FormatResString(IDS_FILE_NOT_FOUND, {context.packagePath}));
  CollectProperties(commandLine, context.properties);
  if (context.properties.empty()) context.properties = IniString(kIniMain, kIniMsiProp, "");
  // For a patch file this fails, and the name, version and template stay as they are.
  ReadPackageInfo(context.packagePath);

  bool reboot = false;
  bool firstInstallation = false;
  if (context.operation != kSetupAdministrative) {
    SelectLanguageTransform(context);
    if (!context.transformPath.empty() && !context.patch) {
      context.properties += " TRANSFORMS=\"" + context.transformPath + "\"";
      LogPrintf("LangId transform is %s\r\n", context.transformPath.c_str());
    }
    if (!IsNativeX86() && IniInt(kIniMain, kIniCheckMSO, 0) == 1 && office2010x32Installed())
      return reportError(FormatResString(IDS_OFFICE_X32_FOUND, {context.productName}));
    if (!context.patch) {
      int advertised = 0, comparison = 0;
      const bool installed = GetProductState(context.packagePath, &advertised, &comparison);
      firstInstallation = !installed && advertised == 0;
      if (firstInstallation && InstallPrerequisites(reboot) != 1) return kSetupExitStopped;
    }
  }

  bool upgradeReboot = false;
  const int result = BSInstall(context, upgradeReboot);
  reboot = reboot || upgradeReboot;
  if (result == ERROR_INSTALL_USEREXIT) return kSetupExitCancelled;
  if (result == kInstallPrereqsStopped) return kSetupExitStopped;
  // A success that needs a restart is a success: the restart comes at the end of the run.
  if (result == ERROR_SUCCESS_REBOOT_REQUIRED) reboot = true;
  else if (result != ERROR_SUCCESS) {
    ReportMessage(InstallFailureText(result, context.packagePath), errorCaption, MB_OK | MB_ICONERROR);
    LogPrintf("BSInstall() failed. %s", ErrorText(DWORD(result)).c_str());
    OfferLogMail(context.logPath);
    return kSetupExitStopped;
  }
  if (firstInstallation && runPostrequisites()) reboot = true;
  return reboot ? restart(context) : kSetupExitDone;
}
