// The install context, the configuration file and the checks of the machine and the user.
#include "SetupContext.h"

#include <vector>

#include "SetupTexts.h"

CSetupContext g_SetupContext;

namespace {

constexpr DWORD kIniValueBuffer = 2048;
constexpr DWORD kModulePathBuffer = 4096;

}  // namespace

std::string CutModulePath(const std::string& path, int kind, bool trailingSeparator) {
  if (path.empty()) return {};
  const size_t slash = path.find_last_of('\\');
  std::string cut = path;
  if (kind == 0) {
    if (slash != std::string::npos) cut = path.substr(0, slash);
  } else {
    // Only the file name's extension goes: a dot in a folder name stays.
    const size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) cut = path.substr(0, dot);
  }
  if (trailingSeparator) cut += '\\';
  return cut;
}

std::string GetModuleFolder(int kind, bool trailingSeparator) {
  std::vector<char> path(kModulePathBuffer);
  const DWORD length = GetModuleFileNameA(nullptr, path.data(), kModulePathBuffer);
  if (length == 0 || length >= kModulePathBuffer) return {};
  return CutModulePath(std::string(path.data(), length), kind, trailingSeparator);
}

std::string GetIniPath() {
  const std::string base = GetModuleFolder(1, false);
  return base.empty() ? std::string() : base + ".ini";
}

std::string ProfileString(const std::string& file, const char* section, const char* key, const char* fallback) {
  std::vector<char> value(kIniValueBuffer);
  GetPrivateProfileStringA(section, key, fallback ? fallback : "", value.data(), kIniValueBuffer, file.c_str());
  return value.data();
}

int ProfileInt(const std::string& file, const char* section, const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, file.c_str()));
}

std::string IniString(const char* section, const char* key, const char* fallback) {
  return ProfileString(GetIniPath(), section, key, fallback);
}

int IniInt(const char* section, const char* key, int fallback) {
  return ProfileInt(GetIniPath(), section, key, fallback);
}

std::string IniPackageType(int patch) { return IniString(kIniMain, kIniMsiType, patch ? "Major" : "Install"); }

std::string ProductNameText(bool fromConfiguration) {
  return fromConfiguration ? IniString(kIniMain, kIniName, "") : g_SetupContext.productName;
}

std::string ProductVersionText(bool fromConfiguration) {
  return fromConfiguration ? IniString(kIniMain, kIniVersionTarget, "") : g_SetupContext.productVersion;
}

std::string SetupCaption(bool update) {
  if (update) return FormatResString(IDS_UPDATE_CAPTION, {IniString(kIniMain, kIniName, "")});
  return FormatResString(IDS_SETUP_CAPTION, {g_SetupContext.productName, g_SetupContext.productVersion});
}

bool IsUserAdmin() {
  HMODULE advapi = LoadLibraryExA("advapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (advapi == nullptr) return false;
  bool admin = false;
  auto checkMembership = reinterpret_cast<PCHECKTOKENMEMBERSHIP>(GetProcAddress(advapi, "CheckTokenMembership"));
  if (checkMembership != nullptr) {
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0,
                                 0, &administrators)) {
      BOOL member = FALSE;
      admin = checkMembership(nullptr, administrators, &member) && member;
      FreeSid(administrators);
    }
  }
  FreeLibrary(advapi);
  return admin;
}

bool IsNativeX86() {
  SYSTEM_INFO info{};
  HMODULE kernel = LoadLibraryExA("kernel32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  auto nativeInfo = kernel ? reinterpret_cast<PGNSI>(GetProcAddress(kernel, "GetNativeSystemInfo")) : nullptr;
  // Without the native call a 32-bit program sees its own view, which is always x86.
  if (nativeInfo != nullptr) nativeInfo(&info);
  else GetSystemInfo(&info);
  if (kernel != nullptr) FreeLibrary(kernel);
  return info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_INTEL;
}
