#pragma once
// The stand-in Windows Installer behind msi.dll (msi.h, msiquery.h), and what tests need to set it up.
//
// A package is an SQLite database file with the table `Property` (`Property` TEXT PRIMARY KEY, `Value`
// TEXT) and the table `_SummaryInformation` (`PropertyId` INTEGER PRIMARY KEY, `Value`: a number or a
// text), whose pages each keep their last 4 bytes for a checksum (CRC-32 of the rest of the page,
// little-endian; the header's reserved-bytes field says 4). A patch has the summary table only: its
// PID_TEMPLATE lists the product codes it applies to, separated by ';', and PID_REVNUMBER holds the patch
// code; a patch is no database for MsiOpenDatabaseA. Packages are opened read-only and checked whole
// before the first query (every page there and its checksum right, then SQLite's own check), so that a
// cut or changed file is refused with ERROR_OPEN_FAILED. A view runs its query as written, one SELECT
// statement (anything else is ERROR_BAD_QUERY_SYNTAX), texts read in the ANSI code page.
//
// Installed products are kept in the registry (rvregistry.h, under RV_REGISTRY_ROOT), one key per product
// code under HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall with the values
// DisplayName, DisplayVersion, InstallSource (the package), InstallState (a number: 5 installed, 1
// advertised) and Patches (the codes of the patches applied, separated by ';'). MsiInstallProductA records
// the package's product (REMOVE=ALL removes it, ACTION=ADMIN copies the package into TARGETDIR instead),
// MsiApplyPatchA records the patch with each installed product it applies to. REBOOT=Force on the command
// line or in the package's Property table makes a successful installation answer 3010 (a restart needed,
// left to the caller). RV_MSI_USER_ACTION=cancel is a user who cancels every installation and patch shown
// with a user interface (any level but INSTALLUILEVEL_NONE): 1602. While logging is enabled
// (MsiEnableLogA) every installation and patch appends its lines to the log file, UTF-16LE like the setup
// program's own log, starting the file with its byte-order mark when it is new or not appended to.
#include <map>
#include <string>
#include <vector>

#include "msiquery.h"

namespace rvInstaller {

// The helpers below take paths and texts in UTF-8.
//
// Writes a package (or a patch, with no properties) with these properties and summary texts (by
// property id), replacing the file. False when the file cannot be written.
bool writePackage(const std::string& path, const std::map<std::string, std::string>& properties,
                  const std::map<int, std::string>& summary);

// Makes the checksum of every page of a package or patch file right (a file written by other means than
// writePackage, with the header's reserved bytes set to 4). False when it cannot.
bool sealPackage(const std::string& path);

struct Product {
  std::string code;
  int state = INSTALLSTATE_DEFAULT;
  std::string name;
  std::string version;  // empty: no DisplayVersion value, so the version cannot be read
  std::string source;
  std::string patches;
};
// The product of this code as the store holds it; false when it is not there.
bool findProduct(const std::string& code, Product& product);
// Records a product as given (an advertised one, one whose version cannot be read ...).
bool putProduct(const Product& product);
void removeProduct(const std::string& code);

// What the installer was last told: the UI level (MsiSetInternalUI) and the log (MsiEnableLogA).
int uiLevel();
std::string logPath();
DWORD logMode();
DWORD logAttributes();
// Every open handle closed, the UI level and the log back to their first state.
void reset();
// How many handles are open.
size_t openHandles();

// The entry points of msi.dll.
INSTALLUILEVEL setInternalUI(INSTALLUILEVEL level, HWND* window);
UINT installProduct(LPCSTR packagePath, LPCSTR commandLine);
UINT applyPatch(LPCSTR patchPackage, LPCSTR installPackage, INSTALLTYPE installType, LPCSTR commandLine);
UINT reinstallProduct(LPCSTR product, DWORD reinstallMode);
INSTALLSTATE queryProductState(LPCSTR product);
UINT getProductInfo(LPCSTR product, LPCSTR property, LPSTR value, LPDWORD valueSize);
UINT enableLog(DWORD logMode, LPCSTR logFile, DWORD logAttributes);
UINT closeHandle(MSIHANDLE handle);
UINT openDatabase(LPCSTR databasePath, LPCSTR persist, MSIHANDLE* database);
UINT databaseOpenView(MSIHANDLE database, LPCSTR query, MSIHANDLE* view);
UINT viewExecute(MSIHANDLE view, MSIHANDLE parameters);
UINT viewFetch(MSIHANDLE view, MSIHANDLE* record);
UINT recordGetString(MSIHANDLE record, UINT field, LPSTR value, LPDWORD valueSize);
UINT getSummaryInformation(MSIHANDLE database, LPCSTR databasePath, UINT updateCount, MSIHANDLE* summary);
UINT summaryInfoGetProperty(MSIHANDLE summary, UINT property, PUINT dataType, LPINT intValue, FILETIME* timeValue,
                            LPSTR textValue, LPDWORD textSize);

}  // namespace rvInstaller
