// msi.dll: the Windows Installer's entry points, exported by name for the setup program to bind.
#include "rvinstaller.h"

#define RV_EXPORT extern "C" __attribute__((visibility("default")))

RV_EXPORT INSTALLUILEVEL MsiSetInternalUI(INSTALLUILEVEL level, HWND* window) {
  return rvInstaller::setInternalUI(level, window);
}
RV_EXPORT UINT MsiInstallProductA(LPCSTR packagePath, LPCSTR commandLine) {
  return rvInstaller::installProduct(packagePath, commandLine);
}
RV_EXPORT UINT MsiApplyPatchA(LPCSTR patchPackage, LPCSTR installPackage, INSTALLTYPE installType, LPCSTR commandLine) {
  return rvInstaller::applyPatch(patchPackage, installPackage, installType, commandLine);
}
RV_EXPORT UINT MsiReinstallProductA(LPCSTR product, DWORD reinstallMode) {
  return rvInstaller::reinstallProduct(product, reinstallMode);
}
RV_EXPORT INSTALLSTATE MsiQueryProductStateA(LPCSTR product) { return rvInstaller::queryProductState(product); }
RV_EXPORT UINT MsiGetProductInfoA(LPCSTR product, LPCSTR property, LPSTR value, LPDWORD valueSize) {
  return rvInstaller::getProductInfo(product, property, value, valueSize);
}
RV_EXPORT UINT MsiEnableLogA(DWORD logMode, LPCSTR logFile, DWORD logAttributes) {
  return rvInstaller::enableLog(logMode, logFile, logAttributes);
}
RV_EXPORT UINT MsiCloseHandle(MSIHANDLE handle) { return rvInstaller::closeHandle(handle); }
RV_EXPORT UINT MsiOpenDatabaseA(LPCSTR databasePath, LPCSTR persist, MSIHANDLE* database) {
  return rvInstaller::openDatabase(databasePath, persist, database);
}
RV_EXPORT UINT MsiDatabaseOpenViewA(MSIHANDLE database, LPCSTR query, MSIHANDLE* view) {
  return rvInstaller::databaseOpenView(database, query, view);
}
RV_EXPORT UINT MsiViewExecute(MSIHANDLE view, MSIHANDLE parameters) {
  return rvInstaller::viewExecute(view, parameters);
}
RV_EXPORT UINT MsiViewFetch(MSIHANDLE view, MSIHANDLE* record) { return rvInstaller::viewFetch(view, record); }
RV_EXPORT UINT MsiRecordGetStringA(MSIHANDLE record, UINT field, LPSTR value, LPDWORD valueSize) {
  return rvInstaller::recordGetString(record, field, value, valueSize);
}
RV_EXPORT UINT MsiGetSummaryInformationA(MSIHANDLE database, LPCSTR databasePath, UINT updateCount,
                                         MSIHANDLE* summary) {
  return rvInstaller::getSummaryInformation(database, databasePath, updateCount, summary);
}
RV_EXPORT UINT MsiSummaryInfoGetPropertyA(MSIHANDLE summary, UINT property, PUINT dataType, LPINT intValue,
                                          FILETIME* timeValue, LPSTR textValue, LPDWORD textSize) {
  return rvInstaller::summaryInfoGetProperty(summary, property, dataType, intValue, timeValue, textValue, textSize);
}

#undef RV_EXPORT
