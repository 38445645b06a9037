// Reading the lists of prerequisites and post-requisites from the configuration file, and the folder
// variables of their texts.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "PrereqItem.h"
#include "SetupContext.h"
#include "SetupLog.h"

namespace {

constexpr DWORD kSectionBuffer = 2048;
constexpr DWORD kInstRegValueBuffer = 260;
constexpr const char* kOracleClientName = "Oracle Instant Client";
constexpr const char* kOracleClientFile = "oci.dll";

std::string sectionName(const char* prefix, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%d", prefix, n);
  return name;
}

std::string systemFolder() {
  char folder[MAX_PATH + 1] = {};
  const UINT n = GetSystemDirectoryA(folder, sizeof folder);
  return n > 0 && n < sizeof folder ? std::string(folder, n) : std::string();
}

std::string commonProgramFilesFolder() {
  char folder[MAX_PATH] = {};
  return SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, folder))
             ? std::string(folder)
             : std::string();
}

// The command of a section without InstPath, from the registry value that InstRegPath names (such as an
// installed program's uninstall command): false when it gives none. The command file is the value's
// first token as Windows splits a command line (a quoted path without its quotes), the parameters the
// whole value, a blank and the section's InstParams.
bool commandFromRegistry(const char* section, CPrereqItem& item) {
  const std::string regPath = IniString(section, "InstRegPath", "");
  const size_t rootEnd = regPath.find('\\');
  if (regPath.empty() || rootEnd == std::string::npos) return false;
  HKEY root = RegistryRootOfName(regPath.substr(0, rootEnd));
  const std::string rest = regPath.substr(rootEnd + 1);
  const size_t last = rest.find_last_of('\\');
  if (root == nullptr || last == std::string::npos || last + 1 == rest.size()) return false;
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, rest.substr(0, last).c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS)
    return false;
  char value[kInstRegValueBuffer] = {};
  DWORD size = sizeof value - 1, type = 0;
  const LSTATUS status =
      RegQueryValueExA(key, rest.substr(last + 1).c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(value), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return false;
  const std::string command = value;
  const size_t blank = command.find(' ');
  if (blank == std::string::npos) return false;
  if (command[0] == '"') {
    const size_t close = command.find('"', 1);
    item.instPath = command.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  } else {
    item.instPath = command.substr(0, blank);
  }
  item.instParams = command + " " + IniString(section, "InstParams", "");
  return true;
}

// The selection state that the Optional key gives: none, not optional; 0, optional and not selected at
// first; any other value, optional and selected at first.
int selectionOfOptional(int optional) {
  if (optional == -1) return CPrereqItem::kNotOptional;
  return optional == 0 ? CPrereqItem::kOptionalUnselected : CPrereqItem::kOptionalSelected;
}

// The leading decimal number of a text, its sign included (OSver).
int leadingNumber(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

std::string ReplaceAll(std::string text, const std::string& variable, const std::string& value) {
  if (variable.empty()) return text;
  for (size_t at = text.find(variable); at != std::string::npos; at = text.find(variable, at + value.size()))
    text.replace(at, variable.size(), value);
  return text;
}

std::string ResolveFolderVars(const std::string& text) {
  std::string resolved = ReplaceAll(text, "#System#", systemFolder());
  resolved = ReplaceAll(resolved, "#CommonProgramFiles#", commonProgramFilesFolder());
  return ReplaceAll(resolved, "#Root#", GetModuleFolder(0, false));
}

int GetOptionalFlag(const char* section) {
  std::vector<char> lines(kSectionBuffer, '\0');
  const DWORD got = GetPrivateProfileSectionA(section, lines.data(), kSectionBuffer, GetIniPath().c_str());
  for (const char* line = lines.data(); line < lines.data() + got && *line; line += std::strlen(line) + 1) {
    const char* text = line;
    while (*text == ' ' || *text == '\t') ++text;
    if (std::strncmp(text, "Optional", 8) == 0) return IniInt(section, "Optional", 1);
  }
  return -1;
}

bool IsOracleClientOnPath() {
  // The whole of PATH, however long.
  const DWORD needed = GetEnvironmentVariableA("PATH", nullptr, 0);
  if (needed == 0) return false;
  std::vector<char> path(needed + 1, '\0');
  if (GetEnvironmentVariableA("PATH", path.data(), needed + 1) == 0) return false;
  const std::string list = path.data();
  size_t start = 0;
  while (start <= list.size()) {
    const size_t end = std::min(list.find(';', start), list.size());
    const std::string folder = list.substr(start, end - start);
    start = end + 1;
    if (folder.empty()) continue;
    const DWORD attributes = GetFileAttributesA((folder + "\\" + kOracleClientFile).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return true;
  }
  return false;
}

void ReadPrereqs(CPrereqList& list) {
  list.clear();
  for (int n = 0;; ++n) {
    const std::string section = sectionName("PreReq", n);
    const char* s = section.c_str();
    CPrereqItem item;
    item.name = IniString(s, "Name", "");
    if (item.name.empty()) return;
    if (item.name == kOracleClientName && IsOracleClientOnPath()) return;
    item.url = IniString(s, "Url", "");
    item.instPath = IniString(s, "InstPath", "");
    if (!item.instPath.empty()) {
      item.instPath = ResolveFolderVars(item.instPath);
      item.instParams = IniString(s, "InstParams", "");
    } else if (!commandFromRegistry(s, item)) {
      continue;
    }
    item.isUninstall = IniInt(s, "IsUninstall", 0);
    item.adminNeed = IniInt(s, "AdminNeed", 1);
    item.runAs = IniInt(s, "RunAs", 0);
    item.osBit = IniInt(s, "OSbit", 0);
    item.osVer = leadingNumber(IniString(s, "OSver", ""));
    item.key64 = IniInt(s, "Key64", 0);
    item.filePath = ResolveFolderVars(IniString(s, "FilePath", ""));
    item.fileVer = ParseVersion(IniString(s, "FileVer", "").c_str());
    item.fileTryLoad = IniInt(s, "FileTryLoad", 0);
    item.msiProd = IniString(s, "MsiProd", "");
    item.regPath = IniString(s, "RegPath", "");
    item.regCond = IniString(s, "RegCond", "");
    item.runExeCond = IniString(s, "RunExeCond", "");
    item.selection = selectionOfOptional(GetOptionalFlag(s));
    if (CheckPrereq(item) || item.isUninstall) list.push_back(item);
  }
}

void ReadPostreqs(CPrereqList& list) {
  list.clear();
  for (int n = 0;; ++n) {
    const std::string section = sectionName("PostReq", n);
    const char* s = section.c_str();
    CPrereqItem item;
    item.runAs = IniInt(s, "RunAs", 0);
    item.name = IniString(s, "Name", "");
    if (item.name.empty()) return;
    item.url = IniString(s, "Url", "");
    item.instPath = IniString(s, "InstPath", "");
    if (!item.instPath.empty()) {
      item.instPath = ResolveFolderVars(item.instPath);
      item.instParams = IniString(s, "InstParams", "");
    }
    list.push_back(item);
  }
}
