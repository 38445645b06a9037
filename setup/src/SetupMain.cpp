// The run of the setup program: the package's properties, the log, the UI level and the operation.
#include "SetupMain.h"

#include "MsiApi.h"
#include "SetupContext.h"
#include "SetupLog.h"
#include "SetupTexts.h"

int SetupMain(const char* commandLine) {
  CSetupContext& context = g_SetupContext;
  const std::string errorCaption = LoadResString(IDS_ERROR_CAPTION);
  context.skipElevation = 0;
  ParseLogSwitches(context, commandLine);
  const int patch = IniInt(kIniMain, kIniMsiPatch, 0);
  // The package's name and version are needed for the log's name and the captions. These two boxes are
  // shown at every UI level: the log does not exist yet.
  if (patch == 0) {
    const std::string package = GetModuleFolder(0, true) + IniString(kIniMain, kIniMsiPath, "");
    if (!ReadPackageInfo(package)) {
      MessageBoxA(nullptr, FormatResString(IDS_PROPERTIES_UNREADABLE, {package}).c_str(), errorCaption.c_str(),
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
  // The checks of Windows and of the user's rights, the prerequisites and the installation come next.
  return kSetupExitStopped;
}
