#pragma once
// The Windows Installer as the setup program reaches it: msi.dll bound by name for each operation, and
// the read-only questions asked of a package and of the installed product.
#include <string>

#include "msiquery.h"

// msi.dll and its 15 entry points, looked up by name; usable only when the library loaded and every
// entry point was found. The library is freed when the table goes.
class CMsiApi {
public:
  CMsiApi();
  ~CMsiApi();
  CMsiApi(const CMsiApi&) = delete;
  CMsiApi& operator=(const CMsiApi&) = delete;
  bool IsUsable() const { return m_usable; }

  PFN_MsiSetInternalUI MsiSetInternalUI = nullptr;
  PFN_MsiInstallProductA MsiInstallProductA = nullptr;
  PFN_MsiApplyPatchA MsiApplyPatchA = nullptr;
  PFN_MsiReinstallProductA MsiReinstallProductA = nullptr;
  PFN_MsiQueryProductStateA MsiQueryProductStateA = nullptr;
  PFN_MsiOpenDatabaseA MsiOpenDatabaseA = nullptr;
  PFN_MsiDatabaseOpenViewA MsiDatabaseOpenViewA = nullptr;
  PFN_MsiViewExecute MsiViewExecute = nullptr;
  PFN_MsiViewFetch MsiViewFetch = nullptr;
  PFN_MsiRecordGetStringA MsiRecordGetStringA = nullptr;
  PFN_MsiCloseHandle MsiCloseHandle = nullptr;
  PFN_MsiGetProductInfoA MsiGetProductInfoA = nullptr;
  PFN_MsiEnableLogA MsiEnableLogA = nullptr;
  PFN_MsiGetSummaryInformationA MsiGetSummaryInformationA = nullptr;
  PFN_MsiSummaryInfoGetPropertyA MsiSummaryInfoGetPropertyA = nullptr;

private:
  HMODULE m_module = nullptr;
  bool m_usable = false;
};

// The queries of the package's Property table.
inline constexpr const char* kQueryProductCode = "SELECT `Value` FROM `Property` WHERE `Property`='ProductCode'";
inline constexpr const char* kQueryProductVersion = "SELECT `Value` FROM `Property` WHERE `Property`='ProductVersion'";
inline constexpr const char* kQueryProductName = "SELECT `Value` FROM `Property` WHERE `Property`='ProductName'";

// The first field of the first record of the query (at most 259 characters); true only when the view
// opened, ran and gave a record whose field could be read.
bool QueryPackageProperty(const CMsiApi& api, MSIHANDLE database, const char* query, std::string& result);

// Reads the package's product name, product version and template into the setup context; true when all
// three were read (values read before a failure stay).
bool ReadPackageInfo(const std::string& packagePath);
// The platform part of the context's template (the text before a semicolon after its first character).
std::string GetPackagePlatform();
// Whether the package's product is installed; advertised and comparison (the installed version against
// the package's: -1, 0 or 1; -1 when the installed version cannot be read) are set only when the package
// could be read, the comparison only for an installed product.
bool GetProductState(const std::string& packagePath, int* advertised, int* comparison);

// A version number of four 16-bit parts, major and minor in the high half, build and revision in the low.
struct SetupVersion {
  DWORD high = 0;
  DWORD low = 0;
};
// The parts of a dotted version text: each part's leading decimal number cut to its low 16 bits, a
// missing part 0; anything after the fourth part is ignored.
SetupVersion ParseVersion(const char* text);
// -1, 0 or 1 as the installed version is lower, equal or higher, part by part.
int CompareVersions(SetupVersion installed, SetupVersion package);
