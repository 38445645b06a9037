#pragma once
// The install context that the whole run of the setup program shares, the configuration file beside the
// program, the machine and user checks, and the parsers of the command line.
//
// Command line: the text after the program's name, tokens separated by blanks or tabs. First the
// operation switch (/i, or /a followed by one path), then options: the switches quiet, passive,
// log <path> and skiprunas, and PROPERTY=PropertyValue assignments. A switch starts with "/" or "-".
#include <string>

#include "winansi.h"

// What the run installs and how. All texts are in the ANSI code page.
struct CSetupContext {
  int operation = 0;            // kSetupInstall, kSetupUsage or kSetupAdministrative
  int patch = 0;                // nonzero: the package is a patch, applied instead of installed
  std::string packageType;      // "Install", "InstallUpgrade", "Minor" or "Major"
  std::string adminTarget;      // folder of the administrative image, quotes removed
  std::string packagePath;      // the package or patch file
  std::string properties;       // installer property text passed to the installation
  int uiLevel = 0;              // installer UI level: 5 full, 2 none, 67 basic with progress only
  int langId = 0;               // language of the transform looked for
  std::string transformPath;    // the chosen .mst file, empty when none
  std::string logPath;          // the log file
  std::string reinstallMode;    // command line of an upgrade of an older installed version
  BYTE skipElevation = 0;       // set by the skiprunas switch
  std::string productVersion;   // the package's ProductVersion
  std::string productName;      // the package's ProductName
  std::string packageTemplate;  // the package's Template summary property, such as "x64;1033"
};

// The run's one context.
extern CSetupContext g_SetupContext;

constexpr int kSetupInstall = 0;
constexpr int kSetupUsage = 1;
constexpr int kSetupAdministrative = 3;

constexpr int kUILevelFull = 5;
constexpr int kUILevelNone = 2;
constexpr int kUILevelPassive = 67;

// ---------------------------------------------------------------------------------------------------------
// The configuration: a profile file named as the program with the extension ".ini", section Main.

// The section and its keys (defaults: MsiPatch 0, AdminNeed 1, every other number 0, every text empty).
inline constexpr const char* kIniMain = "Main";
inline constexpr const char* kIniMsiPath = "MsiPath";                // package or patch, beside the program
inline constexpr const char* kIniMsiPatch = "MsiPatch";              // nonzero: MsiPath names a patch
inline constexpr const char* kIniMsiType = "MsiType";                // see IniPackageType
inline constexpr const char* kIniMsiProp = "MsiProp";                // properties when the command line has none
inline constexpr const char* kIniOs32Need = "Os32Need";              // nonzero: refuse 64-bit Windows
inline constexpr const char* kIniAdminNeed = "AdminNeed";            // nonzero: refuse users who are no administrator
inline constexpr const char* kIniCheckMSO = "CheckMSO";              // 1: refuse a 32-bit Office 2010 on 64-bit Windows
inline constexpr const char* kIniLangId = "LangId";                  // nonzero: language of the transform
inline constexpr const char* kIniName = "Name";                      // product name of a patch
inline constexpr const char* kIniVersionTarget = "VersionTarget";    // version text of a patch
inline constexpr const char* kIniSendErrorLogTo = "SendErrorLogTo";  // mail address for a failed installation's log
inline constexpr const char* kIniDefaultReinstallmode = "DefaultReinstallmode";  // command line of an upgrade
inline constexpr int kIniAdminNeedDefault = 1;

// The program's full path cut at its last backslash (kind 0: its folder) or with its file name's
// extension removed (kind 1), with a backslash appended when asked; empty when the path is unknown.
std::string GetModuleFolder(int kind, bool trailingSeparator);
// The same for a given path.
std::string CutModulePath(const std::string& path, int kind, bool trailingSeparator);
std::string GetIniPath();

// A value of the configuration file (at most 2,047 characters) or of a given profile file.
std::string IniString(const char* section, const char* key, const char* fallback);
int IniInt(const char* section, const char* key, int fallback);
std::string ProfileString(const std::string& file, const char* section, const char* key, const char* fallback);
int ProfileInt(const std::string& file, const char* section, const char* key, int fallback);

// MsiType in Main: "Major" for a patch and "Install" for a package unless the file says otherwise.
std::string IniPackageType(int patch);
// Name (when true) or VersionTarget in Main, else the package's product name or version.
std::string ProductNameText(bool fromConfiguration);
std::string ProductVersionText(bool fromConfiguration);
// The caption of questions: the update caption with Name in Main, else the product and its version.
std::string SetupCaption(bool update);

// ---------------------------------------------------------------------------------------------------------
// The machine and the user.

// Whether the process token belongs to the local Administrators group; false when advapi32.dll or its
// membership test is missing, or the test fails.
bool IsUserAdmin();
// Whether the native processor is 32-bit x86.
bool IsNativeX86();

// ---------------------------------------------------------------------------------------------------------
// The command line.

struct SetupToken {
  size_t start = 0;  // the token's first character
  size_t last = 0;   // its last character
  bool quoted = false;
};
constexpr DWORD kNoMoreTokens = ERROR_NO_MORE_ITEMS;

// The next token from `from` on: ERROR_SUCCESS and the token, or kNoMoreTokens when only blanks remain.
// A token that starts with a double quote, or holds the pair =", runs to the next double quote (which
// belongs to it) or to the end; any other ends before the next blank or tab.
DWORD NextToken(const std::string& text, size_t from, SetupToken& token);

int GetOperation(const char* text);
int GetUILevel(const char* text);
// Sets the skip-elevation flag and the log path (the whole rest of the line after "log" and one
// separator, or what the quotes enclose when the path is quoted).
void ParseLogSwitches(CSetupContext& context, const char* text);
// The PROPERTY=PropertyValue tokens, each followed by one blank, trimmed. The words of a log path are
// path, not properties.
void CollectProperties(const char* text, std::string& properties);
// 0 and the target folder, or ERROR_BAD_ARGUMENTS (160) unless the arguments are exactly /a <path>.
int GetAdminTarget(std::string& target, const char* text);
// The usage box, at every UI level.
void ShowUsage();
