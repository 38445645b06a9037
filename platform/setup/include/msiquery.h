#pragma once
// Windows Installer databases: opening a package, views on its tables, records and the summary
// information, as the installer documents them. The stand-in's package format: rvinstaller.h.
#include "msi.h"

#define MSIDBOPEN_READONLY ((LPCSTR)0)
#define MSIDBOPEN_TRANSACT ((LPCSTR)1)
#define MSIDBOPEN_DIRECT ((LPCSTR)2)
#define MSIDBOPEN_CREATE ((LPCSTR)3)
#define MSIDBOPEN_CREATEDIRECT ((LPCSTR)4)

// Summary information properties and their types.
#define PID_CODEPAGE 1
#define PID_TITLE 2
#define PID_SUBJECT 3
#define PID_AUTHOR 4
#define PID_KEYWORDS 5
#define PID_COMMENTS 6
#define PID_TEMPLATE 7
#define PID_LASTAUTHOR 8
#define PID_REVNUMBER 9
#define PID_PAGECOUNT 14
#define PID_WORDCOUNT 15
#define VT_EMPTY 0
#define VT_I2 2
#define VT_I4 3
#define VT_LPSTR 30
#define VT_FILETIME 64

extern "C" {
UINT MsiOpenDatabaseA(LPCSTR databasePath, LPCSTR persist, MSIHANDLE* database);
UINT MsiDatabaseOpenViewA(MSIHANDLE database, LPCSTR query, MSIHANDLE* view);
UINT MsiViewExecute(MSIHANDLE view, MSIHANDLE parameters);
UINT MsiViewFetch(MSIHANDLE view, MSIHANDLE* record);
UINT MsiRecordGetStringA(MSIHANDLE record, UINT field, LPSTR value, LPDWORD valueSize);
UINT MsiGetSummaryInformationA(MSIHANDLE database, LPCSTR databasePath, UINT updateCount, MSIHANDLE* summary);
UINT MsiSummaryInfoGetPropertyA(MSIHANDLE summary, UINT property, PUINT dataType, LPINT intValue, FILETIME* timeValue,
                                LPSTR textValue, LPDWORD textSize);
}
typedef UINT (*PFN_MsiOpenDatabaseA)(LPCSTR, LPCSTR, MSIHANDLE*);
typedef UINT (*PFN_MsiDatabaseOpenViewA)(MSIHANDLE, LPCSTR, MSIHANDLE*);
typedef UINT (*PFN_MsiViewExecute)(MSIHANDLE, MSIHANDLE);
typedef UINT (*PFN_MsiViewFetch)(MSIHANDLE, MSIHANDLE*);
typedef UINT (*PFN_MsiRecordGetStringA)(MSIHANDLE, UINT, LPSTR, LPDWORD);
typedef UINT (*PFN_MsiGetSummaryInformationA)(MSIHANDLE, LPCSTR, UINT, MSIHANDLE*);
typedef UINT (*PFN_MsiSummaryInfoGetPropertyA)(MSIHANDLE, UINT, PUINT, LPINT, FILETIME*, LPSTR, LPDWORD);
