#pragma once
// The components the product needs before its installation (prerequisites, sections PreReq0, PreReq1 ...
// of the configuration file) and the commands run after a first installation (post-requisites, PostReq0
// ...), and the conditions that decide whether a prerequisite is still needed.
//
// Folder variables, replaced wherever they stand (case-sensitive): "#System#" (the system folder),
// "#CommonProgramFiles#" (the common program files folder, empty when the shell cannot give it) and
// "#Root#" (the program's folder, no trailing backslash) in InstPath, FilePath, InstParams and
// RunExeCond; "#InstPath#" (the command file) and "#Temp#" (the temporary folder with its trailing
// backslash) in InstParams when the command runs.
#include <string>
#include <utility>
#include <vector>

#include "MsiApi.h"
#include "winansi.h"

// One entry of either list. A post-requisite uses only the name, download page, command file, command
// parameters and elevation flag.
struct CPrereqItem {
  std::string name;              // Name (an empty or missing one ends the list)
  std::string url;               // Url: the page where the component can be fetched
  std::string instPath;          // InstPath: the program or package to run, folder variables resolved
  std::string instParams;        // InstParams: the complete command line (variables resolved when it runs)
  int isUninstall = 0;           // IsUninstall: an uninstall step, listed whatever its conditions say
  int adminNeed = 1;             // AdminNeed: the command needs administrator rights
  int runAs = 0;                 // RunAs: start the command through the runas verb
  int osBit = 0;                 // OSbit: 1 only on 32-bit Windows, 2 only on 64-bit Windows
  int osVer = 0;                 // OSver: major*100+minor; positive at least, negative at most, 0 any
  std::string filePath;          // FilePath: the file whose version decides, folder variables resolved
  SetupVersion fileVer;          // FileVer
  int fileTryLoad = 0;           // FileTryLoad: the file must also load as a library
  std::string msiProd;           // MsiProd: not empty: the state of the command file's product decides
  std::string regPath;           // RegPath: root\key\value name of the registry condition
  std::string regCond;           // RegCond: type, operator and operand, such as DWORD>=5
  std::string runExeCond;        // RunExeCond: the command line of a program whose exit code decides
  int key64 = 0;                 // Key64: read the registry condition from the 64-bit view
  BYTE present = 0;              // set by CheckPrereq: the component's condition is met
  int selection = kNotOptional;  // kOptionalSelected, kOptionalUnselected or kNotOptional
  std::string resultText;        // what a condition program that ended with 2 printed
  BYTE selected = 0;             // to be installed

  static constexpr int kOptionalSelected = 0;
  static constexpr int kOptionalUnselected = 1;
  static constexpr int kNotOptional = 2;
};
using CPrereqList = std::vector<CPrereqItem>;

// Empties the list, then reads the PreReq sections in order and appends each entry that is needed or is
// an uninstall step. The list ends at the first section without Name, and at an "Oracle Instant Client"
// entry while oci.dll lies in a folder of PATH.
void ReadPrereqs(CPrereqList& list);
// Empties the list, then appends every PostReq entry.
void ReadPostreqs(CPrereqList& list);
// One section of either list read from a profile file as the lists read it (the conditions not yet
// checked): the end of the list, a section skipped (its command cannot be determined), or an entry.
enum class PrereqSection { kEnd, kSkipped, kRead };
PrereqSection ReadPrereqSection(const std::string& file, int n, CPrereqItem& item);
PrereqSection ReadPostreqSection(const std::string& file, int n, CPrereqItem& item);
// Whether the component must still be installed; sets the present flag and, for a condition program,
// the selection state and the result text.
bool CheckPrereq(CPrereqItem& item);
// "#System#", "#CommonProgramFiles#" and "#Root#" replaced, in this order.
std::string ResolveFolderVars(const std::string& text);
// Every occurrence of `variable` in `text` replaced by `value`.
std::string ReplaceAll(std::string text, const std::string& variable, const std::string& value);
// The value of Optional in the section (of the configuration file, or of a given profile file), or -1 when
// the section has no such key.
int GetOptionalFlag(const char* section);
int GetOptionalFlag(const std::string& file, const char* section);
// Whether oci.dll lies in a folder of PATH.
bool IsOracleClientOnPath();

// File condition: the file (loaded as a library first, with the load test) has a version not lower than
// the required one. Each failure is logged.
bool IsValidFileVersion(const std::string& path, SetupVersion required, int loadTest);
// 0 and the file's fixed version (65535.65535.65535.65535 when the root block cannot be queried), or the
// Windows error code.
DWORD GetFileVersion(const std::string& path, SetupVersion& version);
// "%d.%d.%d.%d" of the four parts.
std::string FormatVersion(SetupVersion version);

// Registry condition: ROOT\key path\value name and TYPE OPERATOR OPERAND, such as DWORD>=5, STRING=Yes or
// VERSION>=12.0.4518.1014 (type without regard to case; operator "=" or ">="). A malformed condition is
// logged and counts as not met.
bool IsValidRegCond(const std::string& regPath, const std::string& condition, int key64);
// Reads a value whatever its type into the buffer (32-bit view, or 64-bit with the flag); 0 or the
// Windows error code.
DWORD ReadRegValue(HKEY root, const std::string& key, const std::string& valueName, BYTE* buffer, DWORD size,
                   int key64);
// One of the five accepted root names (full names, without regard to case); null for any other text.
HKEY RegistryRootOfName(const std::string& name);

// A registry value compared with an operand; the subclasses read the value as a number, a text or a
// version text.
class CRegComparer {
public:
  CRegComparer(HKEY root, std::string key, std::string valueName, int key64)
      : m_root(root), m_key(std::move(key)), m_valueName(std::move(valueName)), m_key64(key64) {}
  virtual ~CRegComparer() = default;
  // Whether the condition holds; a value that cannot be read is logged and does not hold.
  virtual bool Compare(const std::string& op, const std::string& operand) = 0;

protected:
  // The value into the buffer; false (logged) when it cannot be read.
  bool GetRegValue(BYTE* buffer, DWORD size);

private:
  HKEY m_root;
  std::string m_key;
  std::string m_valueName;
  int m_key64;
};

class CRegComparerDword : public CRegComparer {
public:
  using CRegComparer::CRegComparer;
  bool Compare(const std::string& op, const std::string& operand) override;
};

class CRegComparerString : public CRegComparer {
public:
  using CRegComparer::CRegComparer;
  bool Compare(const std::string& op, const std::string& operand) override;
};

class CRegComparerVersion : public CRegComparer {
public:
  using CRegComparer::CRegComparer;
  bool Compare(const std::string& op, const std::string& operand) override;
};

// Version texts of registry values: up to five signed numbers split at dots (empty parts skipped), each
// the leading decimal number of its part, missing ones 0. Less compares all five, Equal the first four;
// both are false when both texts are empty.
std::vector<int> SplitVersionText(const std::string& text);
bool VersionTextLess(const std::string& a, const std::string& b);
bool VersionTextEqual(const std::string& a, const std::string& b);

// Condition program: runs the command line ("#Root#" replaced) with its standard output and error into a
// pipe, which is read while the program runs so that no amount of output holds it up. True with the exit
// code and the first 4,095 bytes of the output (UTF-8, given in the ANSI code page) when the program ran
// and its output could be read; each step is logged.
bool RunExe(const std::string& command, DWORD& exitCode, std::string& text);
