#pragma once
// Files, folders, profiles and database compaction of the toolbox. Paths are Windows paths: either
// separator is accepted, the backslash is written; folder texts passed to the listing functions end with
// a separator, since patterns are formed by plain concatenation.
//
// Folder walks never follow a link: a link is listed or removed as itself, never entered.
#include "AdAChar.h"
#include "afxcoll.h"
#include "afxstr.h"
#include "windows.h"

extern "C" {
// The extension without its point ("" when none).
CString rvutGetFileExtension(const ACHAR* path);
// File name and extension without folder.
CString rvutGetFileNameExt(const ACHAR* path);
// Drive, folder and file name without extension.
CString rvutStripExtension(const ACHAR* path);
// Drive, folder and file name, then "." unless the extension starts with one, then the extension; a null
// extension gives the path without extension and point.
CString rvutChangeExt(const ACHAR* path, const ACHAR* extension);

// Profile values (Windows semantics, see GetPrivateProfileString). Texts up to 4095 characters; a null
// default means "".
CString rvutGetPrivateProfileString(const ACHAR* section, const ACHAR* key, const ACHAR* fallback, const ACHAR* file);
// The value read as a number ("%lg"); the default when it does not begin with one.
double rvutGetPrivateProfileDouble(const ACHAR* section, const ACHAR* key, double fallback, const ACHAR* file);
BOOL rvutWritePrivateProfileInt(const ACHAR* section, const ACHAR* key, int value, const ACHAR* file);
// Writes the shortest text that reads back as exactly the value.
BOOL rvutWritePrivateProfileDouble(const ACHAR* section, const ACHAR* key, double value, const ACHAR* file);

// Creates the folder and every missing folder above it; true when it exists afterwards.
bool rvutCreateFolder(const CString& folder);
// Removes the folder with everything in it; links inside are removed as links, their targets untouched.
// The first failure stops the walk and gives false.
bool rvutRemoveFolderWithFiles(CString folder);
// Copies a folder (with its content) or a file to the destination; links are copied as links. False for
// paths of 259 characters or more. The flag has no effect.
bool rvutCopyFolderWithFiles(CString source, CString destination, BOOL flag);
// Empties `names` and adds the names of the folders in `folder`; always true.
bool rvutGetFoldersList(CString folder, CStringArray& names);
// Empties `names` and adds the names of the files in `folder` that match `mask`; false when nothing matches.
bool rvutGetFilesList(const CString& folder, CStringArray& names, const CString& mask);
// Adds (without emptying) the full paths of the files matching `mask` in `folder` and in every folder
// below it; false when the folder cannot be listed.
bool rvutGetFilesListRecursively(const CString& folder, const CString& mask, CStringArray& paths);
// Compacting an Access-format database needs the Access database engine, which this platform does not
// have: the result is false and the file is left untouched.
bool rvutCompactJetDatabase(const CString& database);
// The host's product name from its machine key, "" when it cannot be read.
CString rvutGetProductName();
}

// The OLE DB connection text for a database file, with the path quoted.
CString rvutJetConnectionText(const CString& database);
