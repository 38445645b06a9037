// The product's installation through the Windows Installer, and the choice of its language transform.
#include "BSInstall.h"

#include <cstdio>

#include "MsiApi.h"
#include "PrereqInstall.h"
#include "SetupLog.h"
#include "SetupTexts.h"

namespace {

constexpr DWORD kInstallerLogMode = 8159;  // every kind of message but files in use
constexpr int kChinese = 4;
constexpr int kTraditionalChinese = 1028;
constexpr int kSimplifiedChinese = 2052;
constexpr const char* kDefaultReinstall = "REINSTALL=ALL REINSTALLMODE=vomus";

bool fileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Asks a question of the upgrade or the patch; unattended it is only logged and the answer is yes.
bool agreed(const std::string& question, const std::string& caption, const CSetupContext& context) {
  const int answer = ReportMessage(question, caption, MB_ICONQUESTION | MB_YESNO);
  if (context.uiLevel != kUILevelFull) {
    LogPrintf("Auto-upgrading in passive mode\r\n");
    return true;
  }
  return answer == IDYES;
}

// The log of the installer's own call: the command line, then the installer appends to the same file.
void startInstallerLog(const CMsiApi& api, const CSetupContext& context, const char* call, const std::string& line) {
  LogPrintf("Calling %s with command line: %s\r\n", call, line.c_str());
  WriteLogText(context.logPath, "\r\n\r\n", false);
  api.MsiEnableLogA(kInstallerLogMode, context.logPath.c_str(), INSTALLLOGATTRIBUTES_APPEND);
}

int installPackage(const CMsiApi& api, CSetupContext& context, bool& reboot) {
  std::string line;
  if (context.operation == kSetupAdministrative) {
    line = "TARGETDIR=\"" + context.adminTarget + "\"  ACTION=ADMIN";
  } else {
    int advertised = 0, comparison = 0;
    GetProductState(context.packagePath, &advertised, &comparison);
    if (comparison > 0) return kInstallNewerInstalled;
    line = context.properties;
    if (comparison < 0) {
      if (!agreed(LoadResString(IDS_UPGRADE_QUESTION), SetupCaption(false), context)) return ERROR_INSTALL_USEREXIT;
      if (InstallPrerequisites(reboot) != 1) return kInstallPrereqsStopped;
      context.reinstallMode = IniString(kIniMain, kIniDefaultReinstallmode, "");
      line = context.reinstallMode.empty() ? kDefaultReinstall : context.reinstallMode;
    }
  }
  startInstallerLog(api, context, "MsiInstallProduct", line);
  const UINT result = api.MsiInstallProductA(context.packagePath.c_str(), line.c_str());
  if (result == ERROR_SUCCESS) LogPrintf("Setup complete\r\n");
  else if (result == ERROR_INSTALL_USEREXIT) LogPrintf("Installation canceled\r\n");
  else LogPrintf("MsiInstallProduct returned %d\r\n", int(result));
  return int(result);
}

int applyPatch(const CMsiApi& api, CSetupContext& context) {
  const std::string question = FormatResString(
      IDS_PATCH_QUESTION, {IniString(kIniMain, kIniVersionTarget, ""), IniString(kIniMain, kIniName, "")});
  if (!agreed(question, SetupCaption(true), context)) return ERROR_INSTALL_USEREXIT;
  const std::string line = context.properties;
  startInstallerLog(api, context, "MsiApplyPatch", line);
  // A patch is applied with the basic user interface whatever the run's level.
  api.MsiSetInternalUI(INSTALLUILEVEL_BASIC, nullptr);
  const bool image = context.operation == kSetupAdministrative;
  const UINT result = api.MsiApplyPatchA(context.packagePath.c_str(), image ? context.adminTarget.c_str() : nullptr,
                                         image ? INSTALLTYPE_NETWORK_IMAGE : INSTALLTYPE_DEFAULT, line.c_str());
  if (result == ERROR_SUCCESS) LogPrintf("Setup complete\r\n");
  else if (result == ERROR_INSTALL_USEREXIT) LogPrintf("Installation canceled\r\n");
  return int(result);
}

}  // namespace

std::string TransformPathOf(int languageId) {
  char name[32];
  std::snprintf(name, sizeof name, "%d.mst", languageId);
  return GetModuleFolder(0, true) + name;
}

int FallbackLangId(int languageId) {
  if (languageId == -1) return 0;
  const int primary = languageId & 0x3FF;
  if (primary == 0) return 0;
  if (primary != kChinese) return primary + 1024;
  switch (languageId) {
    case 2052:
    case 4100: return kSimplifiedChinese;
    default: return kTraditionalChinese;
  }
}

void SelectLanguageTransform(CSetupContext& context) {
  const int configured = IniInt(kIniMain, kIniLangId, 0);
  context.langId = configured != 0 ? configured : GetUserDefaultLangID();
  if (configured != 0) LogPrintf("LangId %d is set from ini file\r\n", context.langId);
  else LogPrintf("User LangId is %d\r\n", context.langId);
  if (fileExists(TransformPathOf(context.langId))) {
    context.transformPath = TransformPathOf(context.langId);
    return;
  }
  if (configured != 0) {
    LogPrintf("LangId transform not found\r\n");
    return;
  }
  LogPrintf("Language transform for LangId %d not found, trying primary language\r\n", context.langId);
  const int fallback = FallbackLangId(context.langId);
  if (fallback == 0) return;
  context.langId = fallback;
  LogPrintf("Primary LangId is %d\r\n", context.langId);
  if (fileExists(TransformPathOf(context.langId))) context.transformPath = TransformPathOf(context.langId);
  else LogPrintf("Primary LangId transform not found\r\n");
}

int BSInstall(CSetupContext& context, bool& reboot) {
  CMsiApi api;
  if (!api.IsUsable()) return ERROR_INSTALL_FAILURE;
  api.MsiSetInternalUI(static_cast<INSTALLUILEVEL>(context.uiLevel), nullptr);
  return context.patch ? applyPatch(api, context) : installPackage(api, context, reboot);
}
