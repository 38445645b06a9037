// The conditions of a prerequisite: Windows bitness and version, a file's version, an installed product,
// a registry value, or the exit code of a condition program.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "PrereqItem.h"
#include "SetupContext.h"
#include "SetupLog.h"

namespace {

constexpr DWORD kRegTextBuffer = 260;
constexpr size_t kVersionTextParts = 5;
constexpr size_t kRunExeTextLimit = 4095;
constexpr DWORD kRunExeReadBuffer = 4096;
constexpr DWORD kRunExePollMs = 20;
constexpr WORD kUnknownVersionPart = 0xFFFF;

struct RegistryRootName {
  const char* name;
  HKEY root;
};
const RegistryRootName kRegistryRoots[] = {{"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
                                           {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
                                           {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
                                           {"HKEY_USERS", HKEY_USERS},
                                           {"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA}};

bool startsWithNoCase(const std::string& text, const char* prefix) {
  const size_t n = std::strlen(prefix);
  return text.size() >= n && lstrcmpiA(text.substr(0, n).c_str(), prefix) == 0;
}

// Windows version as major * 100 + minor; false when it cannot be read.
bool windowsVersion(int& version) {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(&info)) return false;
  version = int(info.dwMajorVersion * 100 + info.dwMinorVersion);
  return true;
}

WORD versionPart(SetupVersion v, int part) {
  const DWORD half = part < 2 ? v.high : v.low;
  return WORD(part % 2 == 0 ? half >> 16 : half & 0xFFFF);
}

// The output of a condition program: UTF-8, given in the ANSI code page.
std::string ansiOfUtf8(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::vector<char16_t> wide(size_t(units) + 1);
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), units);
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  std::string ansi(size_t(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), units, ansi.data(), bytes, nullptr, nullptr);
  return ansi;
}

// Reads what the pipe holds now (all of it, without waiting), keeping the first bytes of the text.
bool drainPipe(HANDLE pipe, std::string& output, bool untilEnd) {
  char buffer[kRunExeReadBuffer];
  while (true) {
    DWORD available = 0;
    if (!untilEnd) {
      if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return GetLastError() == ERROR_BROKEN_PIPE;
      if (available == 0) return true;
    }
    DWORD got = 0;
    const DWORD wanted = untilEnd ? DWORD(sizeof buffer) : std::min<DWORD>(available, sizeof buffer);
    if (!ReadFile(pipe, buffer, wanted, &got, nullptr)) return GetLastError() == ERROR_BROKEN_PIPE;
    if (got == 0 && !untilEnd) return true;
    if (output.size() < kRunExeTextLimit)
      output.append(buffer, std::min<size_t>(got, kRunExeTextLimit - output.size()));
  }
}

}  // namespace

HKEY RegistryRootOfName(const std::string& name) {
  for (const RegistryRootName& r : kRegistryRoots)
    if (lstrcmpiA(name.c_str(), r.name) == 0) return r.root;
  return nullptr;
}

bool CheckPrereq(CPrereqItem& item) {
  if ((item.osBit == 1 && !IsNativeX86()) || (item.osBit == 2 && IsNativeX86())) return false;
  if (item.osVer != 0) {
    int version = 0;
    if (!windowsVersion(version)) return false;
    if (item.osVer > 0 && item.osVer > version) return false;
    if (item.osVer < 0 && -item.osVer < version) return false;
  }
  item.present = 1;
  bool met = false;
  if (!item.filePath.empty()) {
    met = IsValidFileVersion(item.filePath, item.fileVer, item.fileTryLoad);
  } else if (!item.msiProd.empty()) {
    int advertised = 0;
    met = GetProductState(item.instPath, &advertised, nullptr) || advertised != 0;
  } else if (!item.regPath.empty()) {
    met = IsValidRegCond(item.regPath, item.regCond, item.key64);
  } else if (!item.runExeCond.empty()) {
    DWORD code = 0;
    std::string text;
    if (!RunExe(item.runExeCond, code, text)) return false;
    switch (code) {
      case 0:
        item.selection = CPrereqItem::kOptionalSelected;
        item.present = 0;
        return true;
      case 1: return false;
      case 2:
        item.resultText = text;
        item.selection = CPrereqItem::kOptionalUnselected;
        item.present = 0;
        return true;
      default: return false;
    }
  } else {
    return false;
  }
  if (met) return false;
  item.present = 0;
  return true;
}

std::string FormatVersion(SetupVersion version) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", versionPart(version, 0), versionPart(version, 1),
                versionPart(version, 2), versionPart(version, 3));
  return text;
}

DWORD GetFileVersion(const std::string& path, SetupVersion& version) {
  version.high = version.low = DWORD(kUnknownVersionPart) << 16 | kUnknownVersionPart;
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0) return GetLastError();
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(path.c_str(), handle, size, block.data())) return GetLastError();
  void* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(block.data(), "\\", &fixed, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, fixed, sizeof info);
    version.high = info.dwFileVersionMS;
    version.low = info.dwFileVersionLS;
  }
  return ERROR_SUCCESS;
}

bool IsValidFileVersion(const std::string& path, SetupVersion required, int loadTest) {
  if (loadTest) {
    HMODULE module = LoadLibraryA(path.c_str());
    if (module == nullptr) {
      LogPrintf("IsValidFileVersion() failed. Can't load file '%s'. %s\r\n", path.c_str(),
                ErrorText(GetLastError()).c_str());
      return false;
    }
    FreeLibrary(module);
  }
  SetupVersion version;
  const DWORD error = GetFileVersion(path, version);
  if (error != ERROR_SUCCESS) {
    LogPrintf("IsValidFileVersion() failed. Can't get version of file '%s'. %s\r\n", path.c_str(),
              ErrorText(error).c_str());
    return false;
  }
  if (CompareVersions(version, required) >= 0) return true;
  LogPrintf("IsValidFileVersion() failed. Current version(%s) of file '%s' early of required file vesion(%s).\r\n",
            FormatVersion(version).c_str(), path.c_str(), FormatVersion(required).c_str());
  return false;
}

DWORD ReadRegValue(HKEY root, const std::string& key, const std::string& valueName, BYTE* buffer, DWORD size,
                   int key64) {
  HKEY opened = nullptr;
  const REGSAM access = KEY_READ | (key64 ? KEY_WOW64_64KEY : 0);
  LSTATUS status = RegOpenKeyExA(root, key.c_str(), 0, access, &opened);
  if (status != ERROR_SUCCESS) return DWORD(status);
  DWORD type = 0;
  status = RegQueryValueExA(opened, valueName.c_str(), nullptr, &type, buffer, &size);
  RegCloseKey(opened);
  return DWORD(status);
}

bool CRegComparer::GetRegValue(BYTE* buffer, DWORD size) {
  const DWORD error = ReadRegValue(m_root, m_key, m_valueName, buffer, size, m_key64);
  if (error == ERROR_SUCCESS) return true;
  LogPrintf("CRegComparer.GetRegValue(%#x, '%s', '%s') failed. %s", unsigned(reinterpret_cast<uintptr_t>(m_root)),
            m_key.c_str(), m_valueName.c_str(), ErrorText(error).c_str());
  return false;
}

bool CRegComparerDword::Compare(const std::string& op, const std::string& operand) {
  BYTE bytes[4] = {};
  if (!GetRegValue(bytes, sizeof bytes)) return false;
  int32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  const long long wanted = std::atoll(operand.c_str());
  return op == "=" ? value == wanted : value >= wanted;
}

bool CRegComparerString::Compare(const std::string& op, const std::string& operand) {
  char text[kRegTextBuffer + 1] = {};
  if (!GetRegValue(reinterpret_cast<BYTE*>(text), kRegTextBuffer)) return false;
  const int order = lstrcmpiA(text, operand.c_str());
  return op == "=" ? order == 0 : order >= 0;
}

bool CRegComparerVersion::Compare(const std::string& op, const std::string& operand) {
  char text[kRegTextBuffer + 1] = {};
  if (!GetRegValue(reinterpret_cast<BYTE*>(text), kRegTextBuffer)) return false;
  if (op == "=") return VersionTextEqual(operand, text);
  return VersionTextLess(operand, text) || VersionTextEqual(operand, text);
}

bool IsValidRegCond(const std::string& regPath, const std::string& condition, int key64) {
  const size_t rootEnd = regPath.find('\\');
  if (rootEnd == std::string::npos) {
    LogPrintf("IsValidRegCond() failed. Invalid registry key '%s'.\r\n", regPath.c_str());
    return false;
  }
  const std::string rootName = regPath.substr(0, rootEnd);
  HKEY root = RegistryRootOfName(rootName);
  if (root == nullptr) {
    LogPrintf("IsValidRegCond() failed. Can't find root registry key '%s'.\r\n", rootName.c_str());
    return false;
  }
  const std::string rest = regPath.substr(rootEnd + 1);
  const size_t last = rest.find_last_of('\\');
  if (last == std::string::npos || last + 1 == rest.size()) {
    LogPrintf("IsValidRegCond() failed. Invalid parameter RegPath='%s'.\r\n", regPath.c_str());
    return false;
  }
  const std::string key = rest.substr(0, last), valueName = rest.substr(last + 1);
  std::unique_ptr<CRegComparer> comparer;
  std::string remaining;
  if (startsWithNoCase(condition, "DWORD")) {
    comparer = std::make_unique<CRegComparerDword>(root, key, valueName, key64);
    remaining = condition.substr(5);
  } else if (startsWithNoCase(condition, "STRING")) {
    comparer = std::make_unique<CRegComparerString>(root, key, valueName, key64);
    remaining = condition.substr(6);
  } else if (startsWithNoCase(condition, "VERSION")) {
    comparer = std::make_unique<CRegComparerVersion>(root, key, valueName, key64);
    remaining = condition.substr(7);
  } else {
    LogPrintf("IsValidRegCond() failed. Invalid variable in condition '%s'. RegPath='%s'.\r\n", condition.c_str(),
              regPath.c_str());
    return false;
  }
  std::string op;
  if (remaining.rfind("=", 0) == 0) op = "=";
  else if (remaining.rfind(">=", 0) == 0) op = ">=";
  if (op.empty()) {
    LogPrintf("IsValidRegCond() failed. Invalid operation in condition '%s'. RegPath='%s'.\r\n", condition.c_str(),
              regPath.c_str());
    return false;
  }
  const bool holds = comparer->Compare(op, remaining.substr(op.size()));
  if (!holds)
    LogPrintf("IsValidRegCond() failed. Invalid condition '%s'. RegPath='%s'.\r\n", condition.c_str(), regPath.c_str());
  return holds;
}

std::vector<int> SplitVersionText(const std::string& text) {
  std::vector<int> parts;
  size_t start = 0;
  while (start <= text.size() && parts.size() < kVersionTextParts) {
    const size_t end = std::min(text.find('.', start), text.size());
    if (end > start) parts.push_back(std::atoi(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
  parts.resize(kVersionTextParts, 0);
  return parts;
}

bool VersionTextLess(const std::string& a, const std::string& b) {
  if (a.empty() && b.empty()) return false;
  const std::vector<int> x = SplitVersionText(a), y = SplitVersionText(b);
  for (size_t i = 0; i < kVersionTextParts; ++i)
    if (x[i] != y[i]) return x[i] < y[i];
  return false;
}

bool VersionTextEqual(const std::string& a, const std::string& b) {
  if (a.empty() && b.empty()) return false;
  const std::vector<int> x = SplitVersionText(a), y = SplitVersionText(b);
  return std::equal(x.begin(), x.begin() + 4, y.begin());
}

bool RunExe(const std::string& command, DWORD& exitCode, std::string& text) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
    LogPrintf("RunExe::Function CreatePipe() failed. %s\r\n", ErrorText(GetLastError()).c_str());
    return false;
  }
  std::string line = ReplaceAll(command, "#Root#", GetModuleFolder(0, false));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = readEnd;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                      &process)) {
    LogPrintf("RunExe::Function CreateProcess('%s') failed. %s\r\n", command.c_str(),
              ErrorText(GetLastError()).c_str());
    CloseHandle(readEnd);
    CloseHandle(writeEnd);
    return false;
  }
  CloseHandle(process.hThread);
  // The pipe is emptied while the program runs: a program that writes more than the pipe holds would
  // otherwise wait for ever for a reader that waits for its end.
  std::string output;
  bool readable = true;
  while (WaitForSingleObject(process.hProcess, kRunExePollMs) == WAIT_TIMEOUT)
    readable = drainPipe(readEnd, output, false) && readable;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hProcess);
  LogPrintf("Process '%s' return code %d\r\n", line.c_str(), int(exitCode));
  CloseHandle(writeEnd);
  readable = drainPipe(readEnd, output, true) && readable;
  CloseHandle(readEnd);
  if (!readable) {
    LogPrintf("RunExe::Function ReadFile() failed. %s\r\n", ErrorText(GetLastError()).c_str());
    return false;
  }
  text = ansiOfUtf8(output);
  LogPrintf("Process '%s' return text '%s'\r\n", line.c_str(), text.c_str());
  return true;
}
