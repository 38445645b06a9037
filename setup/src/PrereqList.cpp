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
bool commandFromRegistry(const std::string& file, const char* section, CPrereqItem& item) {
  const std::string regPath = ProfileString(file, section, "InstRegPath", "");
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
  item.instParams = command + " " + ProfileString(file, section, "InstParams", "");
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

int GetOptionalFlag(const char* section) { return GetOptionalFlag(GetIniPath(), section); }

int GetOptionalFlag(const std::string& file, const char* section) {
  std::vector<char> lines(kSectionBuffer, '\0');
  const DWORD got = GetPrivateProfileSectionA(section, lines.data(), kSectionBuffer, file.c_str());
  for (const char* line = lines.data(); line < lines.data() + got && *line; line += std::strlen(line) + 1) {
    const char* text = line;
    while (*text == ' ' || *text == '\t') ++text;
    if (std::strncmp(text, "Optional", 8) == 0) return ProfileInt(file, section, "Optional", 1);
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

PrereqSection ReadPrereqSection(const std::string& file, int n, CPrereqItem& item) {
  const std::string section = sectionName("PreReq", n);
  const char* s = section.c_str();
  item = CPrereqItem();
  item.name = ProfileString(file, s, "Name", "");
  if (item.name.empty()) return PrereqSection::kEnd;
  if (item.name == kOracleClientName && IsOracleClientOnPath()) return PrereqSection::kEnd;
  item.url = ProfileString(file, s, "Url", "");
  item.instPath = ProfileString(file, s, "InstPath", "");
  if (!item.instPath.empty()) {
    item.instPath = ResolveFolderVars(item.instPath);
    item.instParams = ProfileString(file, s, "InstParams", "");
  } else if (!commandFromRegistry(file, s, item)) {
    return PrereqSection::kSkipped;
  }
  item.isUninstall = ProfileInt(file, s, "IsUninstall", 0);
  item.adminNeed = ProfileInt(file, s, "AdminNeed", 1);
  item.runAs = ProfileInt(file, s, "RunAs", 0);
  item.osBit = ProfileInt(file, s, "OSbit", 0);
  item.osVer = leadingNumber(ProfileString(file, s, "OSver", ""));
  item.key64 = ProfileInt(file, s, "Key64", 0);
  item.filePath = ResolveFolderVars(ProfileString(file, s, "FilePath", ""));
  item.fileVer = ParseVersion(ProfileString(file, s, "FileVer", "").c_str());
  item.fileTryLoad = ProfileInt(file, s, "FileTryLoad", 0);
  item.msiProd = ProfileString(file, s, "MsiProd", "");
  item.regPath = ProfileString(file, s, "RegPath", "");
  item.regCond = ProfileString(file, s, "RegCond", "");
  item.runExeCond = ProfileString(file, s, "RunExeCond", "");
  item.selection = selectionOfOptional(GetOptionalFlag(file, s));
  return PrereqSection::kRead;
}

PrereqSection ReadPostreqSection(const std::string& file, int n, CPrereqItem& item) {
  const std::string section = sectionName("PostReq", n);
  const char* s = section.c_str();
  item = CPrereqItem();
  item.runAs = ProfileInt(file, s, "RunAs", 0);
  item.name = ProfileString(file, s, "Name", "");
  if (item.name.empty()) return PrereqSection::kEnd;
  item.url = ProfileString(file, s, "Url", "");
  item.instPath = ProfileString(file, s, "InstPath", "");
  if (!item.instPath.empty()) {
    item.instPath = ResolveFolderVars(item.instPath);
    item.instParams = ProfileString(file, s, "InstParams", "");
  }
  return PrereqSection::kRead;
}

void ReadPrereqs(CPrereqList& list) {
  list.clear();
  const std::string file = GetIniPath();
  CPrereqItem item;
  for (int n = 0;; ++n) {
    const PrereqSection read = ReadPrereqSection(file, n, item);
    if (read == PrereqSection::kEnd) return;
    if (read == PrereqSection::kRead && (CheckPrereq(item) || item.isUninstall)) list.push_back(item);
  }
}

void ReadPostreqs(CPrereqList& list) {
  list.clear();
  const std::string file = GetIniPath();
  CPrereqItem item;
  for (int n = 0; ReadPostreqSection(file, n, item) == PrereqSection::kRead; ++n) list.push_back(item);
}
