// Demand-load entries of modules in the registry.
#include "acedappinfo.h"

#include <filesystem>

#include "rvtext.h"
#include "rxdlinkr.h"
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

// Sets the text value `name` of the entry's key `sub` ("Commands", "Groups") unless it holds it already.
AcadApp::ErrorStatus setEntryText(const std::u16string& appName, const char16_t* sub, const ACHAR* name,
                                  const ACHAR* value) {
  if (appName.empty()) return AcadApp::eInvalidKey;
  if (name == nullptr || *name == 0) return AcadApp::eInvalidValue;
  HKEY entry = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, entryKey(appName).c_str(), 0, KEY_READ, &entry) != ERROR_SUCCESS)
    return AcadApp::eKeyNotFound;
  RegCloseKey(entry);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, (entryKey(appName) + u"\\" + sub).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return AcadApp::eRegAccessDenied;
  }
  std::u16string held;
  const std::u16string wanted = value == nullptr ? u"" : value;
  const bool ok = (getText(key, name, held) && held == wanted) || setText(key, name, wanted) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok ? AcadApp::eOk : AcadApp::eUnknownError;
}

// The names of the subkeys or values of an open key, in order.
std::vector<std::u16string> namesOf(HKEY key, bool values) {
  std::vector<std::u16string> names;
  for (DWORD i = 0;; ++i) {
    ACHAR name[512];
    DWORD length = DWORD(std::size(name));
    const LSTATUS got = values ? RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr)
                               : RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (got == ERROR_NO_MORE_ITEMS) break;
    if (got == ERROR_SUCCESS) names.emplace_back(name, length);
  }
  return names;
}

}  // namespace

AcadApp::ErrorStatus AcadAppInfo::writeGroupNameToRegistry(const ACHAR* groupName) {
  return setEntryText(mAppName, u"Groups", groupName, groupName);
}

AcadApp::ErrorStatus AcadAppInfo::writeCommandNameToRegistry(const ACHAR* globalName, const ACHAR* localName) {
  return setEntryText(mAppName, u"Commands", globalName,
                      localName == nullptr || *localName == 0 ? globalName : localName);
}

void rvedNoteModuleCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, const void* function) {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  const std::u16string module = linker != nullptr ? linker->moduleAt(function) : std::u16string();
  if (module.empty()) return;
  AcadAppInfo info;
  info.setAppName(rv::fromUtf8(std::filesystem::path(rv::osPath(module)).stem().string()).c_str());
  if (info.readFromRegistry() != AcadApp::eOk || module != info.moduleName()) {
    info.setModuleName(module.c_str());
    info.setAppDesc(info.appName());
    info.setLoadReason(AcadApp::kOnLoadRequest);
    if (info.writeToRegistry() != AcadApp::eOk) return;
  }
  info.writeGroupNameToRegistry(group);
  info.writeCommandNameToRegistry(globalName, localName);
}

std::vector<std::u16string> rvedModulesOfCommand(const ACHAR* name) {
  std::vector<std::u16string> modules;
  if (name == nullptr || *name == 0) return modules;
  HKEY applications = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, RVHOST_APPLICATIONS_KEY, 0, KEY_READ, &applications) != ERROR_SUCCESS)
    return modules;
  for (const std::u16string& app : namesOf(applications, false)) {
    HKEY commands = nullptr;
    if (RegOpenKeyExW(applications, (app + u"\\Commands").c_str(), 0, KEY_READ, &commands) != ERROR_SUCCESS) continue;
    bool holds = false;
    for (const std::u16string& global : namesOf(commands, true)) {
      std::u16string local;
      holds = holds || rv::compareNoCase(global, name) == 0 ||
              (getText(commands, global.c_str(), local) && rv::compareNoCase(local, name) == 0);
    }
    RegCloseKey(commands);
    AcadAppInfo info;
    info.setAppName(app.c_str());
    if (holds && info.readFromRegistry() == AcadApp::eOk && *info.moduleName() != 0)
      modules.push_back(info.moduleName());
  }
  RegCloseKey(applications);
  return modules;
}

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
