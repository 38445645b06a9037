// Folders: creation, removal, copying and listings; database compaction; the host's product name.
#include <filesystem>
#include <system_error>

#include "afxfile.h"
#include "dbapserv.h"
#include "rvtext.h"
#include "rvutFiles.h"

namespace {

// The classic path limit: 260 characters with the terminator.
constexpr int kMaxCopyPath = MAX_PATH - 1;
constexpr DWORD kProductNameBytes = 260;

bool isSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool isDots(const CString& name) { return name == u"." || name == u".."; }

// Creates the folder; true when it exists afterwards. `missingParent` reports a missing path.
bool createOne(const CString& folder, bool& missingParent) {
  missingParent = false;
  if (CreateDirectoryW(folder, nullptr)) return true;
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS) return true;
  missingParent = error == ERROR_PATH_NOT_FOUND;
  return false;
}

int lastSeparator(const CString& path) {
  for (int i = path.GetLength(); i-- > 0;)
    if (isSeparator(path[i])) return i;
  return -1;
}

// Removes one entry of a folder being emptied: a link as itself, a folder with its content, a file.
bool removeEntry(const CString& path, const CFileFind& entry) {
  if (entry.IsReparsePoint()) return entry.IsDirectory() ? RemoveDirectoryW(path) != FALSE : DeleteFileW(path) != FALSE;
  if (entry.IsDirectory()) return rvutRemoveFolderWithFiles(path);
  return DeleteFileW(path) != FALSE;
}

// True when `inner` is `outer` or lies below it.
bool isWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto o = outer.begin();
  for (auto i = inner.begin(); o != outer.end(); ++i, ++o) {
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

// Doubles the quotation marks of a connection-text value and encloses it in them.
CString quotedValue(const CString& value) {
  CString inner = value;
  inner.Replace(u"\"", u"\"\"");
  return u"\"" + inner + u"\"";
}

}  // namespace

bool rvutCreateFolder(const CString& folder) {
  bool missingParent = false;
  if (createOne(folder, missingParent)) return true;
  if (!missingParent) return false;
  CString existing = folder;
  if (!existing.IsEmpty() && isSeparator(existing[existing.GetLength() - 1]))
    existing.Truncate(existing.GetLength() - 1);
  CStringArray missing;  // the parts cut off, nearest to the root first
  for (;;) {
    const int cut = lastSeparator(existing);
    if (cut < 0) return false;
    missing.InsertAt(0, existing.Mid(cut));
    existing.Truncate(cut);
    if (createOne(existing, missingParent)) break;
    if (!missingParent) return false;
  }
  for (INT_PTR i = 0; i < missing.GetSize(); ++i) {
    existing += missing[i];
    if (!createOne(existing, missingParent)) return false;
  }
  return true;
}

bool rvutRemoveFolderWithFiles(CString folder) {
  if (RemoveDirectoryW(folder)) return true;
  CFileFind finder;
  BOOL more = finder.FindFile(folder + u"\\*");
  if (!more) return false;
  while (more) {
    more = finder.FindNextFile();
    const CString name = finder.GetFileName();
    if (isDots(name)) continue;
    if (!removeEntry(folder + u"\\" + name, finder)) return false;
  }
  return RemoveDirectoryW(folder) != FALSE;
}

bool rvutCopyFolderWithFiles(CString source, CString destination, BOOL) {
  if (source.IsEmpty() || destination.IsEmpty()) return false;
  // A longer path would reach the copy cut short: no copy is made at all.
  if (source.GetLength() >= kMaxCopyPath || destination.GetLength() >= kMaxCopyPath) return false;
  namespace fs = std::filesystem;
  const fs::path from = rv::osPath(source.str());
  fs::path to = rv::osPath(destination.str());
  std::error_code ec;
  const fs::file_status kind = fs::symlink_status(from, ec);
  if (ec || !fs::exists(kind)) return false;
  // As the shell copies: into an existing folder under the source's own name, otherwise as the destination.
  if (fs::is_directory(fs::status(to, ec))) to /= from.filename();
  const auto options =
      fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks;
  // A folder copied into itself would grow while it is being copied: refused, as the shell refuses it.
  if (fs::is_directory(kind) && isWithin(fs::weakly_canonical(to, ec), fs::weakly_canonical(from, ec))) return false;
  if (fs::is_directory(kind)) fs::create_directories(to, ec);
  if (ec) return false;
  fs::copy(from, to, options, ec);
  return !ec;
}

bool rvutGetFoldersList(CString folder, CStringArray& names) {
  names.RemoveAll();
  CFileFind finder;
  BOOL more = finder.FindFile(folder + u"*");
  while (more) {
    more = finder.FindNextFile();
    if (finder.IsDirectory() && !isDots(finder.GetFileName())) names.Add(finder.GetFileName());
  }
  return true;
}

bool rvutGetFilesList(const CString& folder, CStringArray& names, const CString& mask) {
  names.RemoveAll();
  CFileFind finder;
  BOOL more = finder.FindFile(folder + mask);
  if (!more) return false;
  while (more) {
    more = finder.FindNextFile();
    if (!finder.IsDirectory()) names.Add(finder.GetFileName());
  }
  return true;
}

bool rvutGetFilesListRecursively(const CString& folder, const CString& mask, CStringArray& paths) {
  CFileFind folders;
  BOOL more = folders.FindFile(folder + u"*");
  if (!more) return false;
  // The mask picks the files; every folder below is visited whatever its name, links to folders excepted.
  CFileFind files;
  BOOL moreFiles = files.FindFile(folder + mask);
  while (moreFiles) {
    moreFiles = files.FindNextFile();
    if (!files.IsDirectory()) paths.Add(folder + files.GetFileName());
  }
  while (more) {
    more = folders.FindNextFile();
    const CString name = folders.GetFileName();
    if (!folders.IsDirectory() || folders.IsReparsePoint() || isDots(name)) continue;
    rvutGetFilesListRecursively(folder + name + u"\\", mask, paths);
  }
  return true;
}

CString rvutJetConnectionText(const CString& database) {
  return u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + quotedValue(database) + u";";
}

bool rvutCompactJetDatabase(const CString& database) {
  // The compaction needs the Access database engine of the automation library, and this platform has
  // none: nothing is written, no temporary file is made, and the database stays as it is.
  return false;
}

CString rvutGetProductName() {
  HKEY key = nullptr;
  const ACHAR* root = acdbHostApplicationServices()->getMachineRegistryProductRootKey();
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, root, 0, KEY_READ, &key) != ERROR_SUCCESS) return CString();
  BYTE buffer[kProductNameBytes] = {};
  DWORD size = sizeof buffer - sizeof(ACHAR);
  DWORD type = 0;
  const LSTATUS status = RegQueryValueExW(key, u"ProductName", nullptr, &type, buffer, &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return CString();
  // The value need not be terminated: the text ends at its terminator or at the bytes read.
  const ACHAR* text = reinterpret_cast<const ACHAR*>(buffer);
  const size_t units = size / sizeof(ACHAR);
  size_t length = 0;
  while (length < units && text[length] != 0) ++length;
  return CString(text, static_cast<int>(length));
}
