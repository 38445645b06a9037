// The folders and environment variables of the machine, and its registry in the ANSI code page with the
// views of a 32-bit program.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "folderlookup.h"
#include "rvregistry.h"
#include "rvsystem.h"
#include "rvtext.h"
#include "winansi.h"

namespace {

// A text setting of the registry, empty when missing.
std::u16string settingText(HKEY root, const char16_t* path, const char16_t* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  DWORD type = 0, size = 0;
  std::u16string text;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ) && size >= sizeof(char16_t)) {
    text.assign(size / sizeof(char16_t), u'\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(text.data()), &size) != ERROR_SUCCESS)
      text.clear();
  }
  RegCloseKey(key);
  return std::u16string(text.c_str());
}

// Copies an ANSI text as the Windows calls do: the length copied, or the size needed with the
// terminator when the buffer is too small.
DWORD giveText(const std::string& text, LPSTR buffer, DWORD size) {
  if (buffer == nullptr || size <= text.size()) return DWORD(text.size() + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return DWORD(text.size());
}

bool isNative64() {
  SYSTEM_INFO info{};
  rvSystem::nativeSystemInfo(&info);
  return info.wProcessorArchitecture != PROCESSOR_ARCHITECTURE_INTEL;
}

std::string systemFolderText() {
  std::string folder = rvSystem::systemFolder();
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

std::string commonFilesFolder() {
  constexpr const char16_t* kWindowsKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  std::u16string folder;
  if (isNative64()) folder = settingText(HKEY_LOCAL_MACHINE, kWindowsKey, u"CommonFilesDir (x86)");
  if (folder.empty()) folder = settingText(HKEY_LOCAL_MACHINE, kWindowsKey, u"CommonFilesDir");
  if (folder.empty()) {
    const std::string machine = std::filesystem::path(rvRegistry::filePath()).parent_path().string();
    folder = rv::windowsPath(machine + "/Program Files/Common Files");
  }
  return rv::toCp1251(folder);
}

// The key a 32-bit program reaches: on 64-bit Windows HKEY_LOCAL_MACHINE\SOFTWARE\... is redirected below
// WOW6432Node unless the 64-bit view is asked for.
std::u16string viewedSubKey(HKEY key, const std::u16string& subKey, REGSAM access) {
  if (key != HKEY_LOCAL_MACHINE || (access & KEY_WOW64_64KEY) != 0 || !isNative64()) return subKey;
  constexpr std::u16string_view kSoftware = u"software";
  std::u16string lower = subKey;
  for (char16_t& c : lower) c = rv::toLower(c);
  const bool software = lower.compare(0, kSoftware.size(), kSoftware) == 0 &&
                        (lower.size() == kSoftware.size() || lower[kSoftware.size()] == u'\\');
  if (!software || lower.rfind(u"software\\wow6432node", 0) == 0) return subKey;
  return subKey.substr(0, kSoftware.size()) + u"\\WOW6432Node" + subKey.substr(kSoftware.size());
}

}  // namespace

HRESULT SHGetFolderPathA(HWND, int folder, HANDLE, DWORD, LPSTR path) {
  if (path == nullptr) return E_FAIL;
  std::string text;
  switch (folder & 0xFF) {
    case CSIDL_PROGRAM_FILES_COMMON: text = commonFilesFolder(); break;
    case CSIDL_SYSTEM: text = systemFolderText(); break;
    default: path[0] = 0; return E_FAIL;
  }
  if (text.size() >= MAX_PATH) return E_FAIL;
  std::memcpy(path, text.c_str(), text.size() + 1);
  return S_OK;
}

UINT GetSystemDirectoryA(LPSTR buffer, UINT size) { return giveText(systemFolderText(), buffer, size); }

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (lstrcmpiA(name, "PATH") == 0) {
    const std::u16string machine =
        settingText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", u"Path");
    const std::u16string user = settingText(HKEY_CURRENT_USER, u"Environment", u"Path");
    std::u16string path = machine;
    if (!user.empty()) path += (path.empty() ? u"" : u";") + user;
    if (path.empty()) path = rv::fromCp1251(systemFolderText());
    SetLastError(ERROR_SUCCESS);
    return giveText(rv::toCp1251(path), buffer, size);
  }
  const char* value = std::getenv(rv::toUtf8(rv::fromCp1251(name)).c_str());
  if (value == nullptr) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  SetLastError(ERROR_SUCCESS);
  return giveText(rv::toCp1251(rv::fromUtf8(value)), buffer, size);
}

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result) {
  const std::u16string wide = viewedSubKey(key, rv::fromCp1251(subKey ? subKey : ""), access);
  return RegOpenKeyExW(key, subKey ? wide.c_str() : nullptr, options,
                       access & ~REGSAM(KEY_WOW64_32KEY | KEY_WOW64_64KEY), result);
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  const std::u16string name = rv::fromCp1251(valueName ? valueName : "");
  DWORD kind = 0, size = 0;
  LSTATUS status = RegQueryValueExW(key, name.c_str(), reserved, &kind, nullptr, &size);
  if (status != ERROR_SUCCESS) return status;
  std::vector<BYTE> raw(size);
  status = RegQueryValueExW(key, name.c_str(), reserved, &kind, raw.data(), &size);
  if (status != ERROR_SUCCESS) return status;
  raw.resize(size);
  if (type != nullptr) *type = kind;
  if (kind == REG_SZ || kind == REG_EXPAND_SZ || kind == REG_MULTI_SZ) {
    std::u16string wide(raw.size() / sizeof(char16_t), u'\0');
    std::memcpy(wide.data(), raw.data(), wide.size() * sizeof(char16_t));
    // A text value is given with its terminator, added when the stored value lacks one.
    if (wide.empty() || wide.back() != u'\0') wide.push_back(u'\0');
    const std::string narrow = rv::toCp1251(wide);
    raw.assign(narrow.begin(), narrow.end());
  }
  if (dataSize == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  const DWORD room = *dataSize;
  *dataSize = DWORD(raw.size());
  if (data == nullptr) return ERROR_SUCCESS;
  if (room < raw.size()) return ERROR_MORE_DATA;
  std::memcpy(data, raw.data(), raw.size());
  return ERROR_SUCCESS;
}
