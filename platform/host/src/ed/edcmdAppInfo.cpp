// Demand-load entries of modules in the registry.
#include "acedappinfo.h"
#include "windows.h"

namespace {

std::u16string entryKey(const std::u16string& appName) {
  return std::u16string(RVHOST_APPLICATIONS_KEY) + u"\\" + appName;
}

LSTATUS setText(HKEY key, const char16_t* name, const std::u16string& value) {
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
}

bool getText(HKEY key, const char16_t* name, std::u16string& value) {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return false;
  std::u16string buffer(size / sizeof(char16_t) + 1, u'\0');
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS) {
    return false;
  }
  value = buffer.c_str();
  return true;
}

}  // namespace

AcadApp::ErrorStatus AcadAppInfo::writeToRegistry() {
  if (mAppName.empty()) return AcadApp::eInvalidKey;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, entryKey(mAppName).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return AcadApp::eRegAccessDenied;
  }
  DWORD reasons = static_cast<DWORD>(mLoadReason);
  bool ok = setText(key, u"DESCRIPTION", mAppDesc) == ERROR_SUCCESS &&
            setText(key, u"LOADER", mModuleName) == ERROR_SUCCESS &&
            RegSetValueExW(key, u"LOADCTRLS", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&reasons), sizeof reasons) ==
                ERROR_SUCCESS;
  RegCloseKey(key);
  return ok ? AcadApp::eOk : AcadApp::eUnknownError;
}

AcadApp::ErrorStatus AcadAppInfo::readFromRegistry() {
  if (mAppName.empty()) return AcadApp::eInvalidKey;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, entryKey(mAppName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return AcadApp::eKeyNotFound;
  }
  DWORD reasons = 0;
  DWORD size = sizeof reasons;
  DWORD type = 0;
  bool ok =
      getText(key, u"DESCRIPTION", mAppDesc) && getText(key, u"LOADER", mModuleName) &&
      RegQueryValueExW(key, u"LOADCTRLS", nullptr, &type, reinterpret_cast<BYTE*>(&reasons), &size) == ERROR_SUCCESS &&
      type == REG_DWORD;
  RegCloseKey(key);
  if (!ok) return AcadApp::eValueNotFound;
  mLoadReason = static_cast<AcadApp::LoadReasons>(reasons);
  return AcadApp::eOk;
}

AcadApp::ErrorStatus AcadAppInfo::delFromRegistry() {
  if (mAppName.empty()) return AcadApp::eInvalidKey;
  return RegDeleteTreeW(HKEY_CURRENT_USER, entryKey(mAppName).c_str()) == ERROR_SUCCESS ? AcadApp::eOk
                                                                                        : AcadApp::eKeyNotFound;
}
