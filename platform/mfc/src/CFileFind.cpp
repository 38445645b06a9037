// CFileFind: folder listings matched against a Windows wildcard pattern.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "afx.h"

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace {

bool matches(const std::string& pattern, const std::string& name) {
  if (pattern == "*.*" || pattern == "*") return true;
  return ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

}  // namespace

BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD) {
  Close();
  CString full = pattern && *pattern ? CString(pattern) : CString(u"*.*");
  full.Replace(u'/', u'\\');
  int slash = full.ReverseFind(u'\\');
  m_root = slash >= 0 ? full.Left(slash) : CString(u".");
  std::string mask = rv::toOsBytes(full.Mid(slash + 1).str());
  std::string folder = rv::osPath(m_root.IsEmpty() ? std::u16string(u"\\") : m_root.str());
  if (slash == 0) m_root = u"";  // a pattern at the root of the file system
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  while (dirent* d = ::readdir(dir)) {
    std::string name = d->d_name;
    if (!matches(mask, name)) continue;
    struct stat st;
    std::string path = folder + "/" + name;
    Entry e{CString(rv::fromOsBytes(name)), false, 0, false};
    if (::stat(path.c_str(), &st) == 0) {
      e.directory = S_ISDIR(st.st_mode);
      e.length = static_cast<ULONGLONG>(st.st_size);
      e.readOnly = ::access(path.c_str(), W_OK) != 0;
    }
    struct stat own;
    e.link = ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    m_entries.push_back(e);
  }
  ::closedir(dir);
  std::sort(m_entries.begin(), m_entries.end(),
            [](const Entry& a, const Entry& b) { return a.name.Compare(b.name) < 0; });
  if (m_entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (m_next >= m_entries.size()) return FALSE;
  m_current = static_cast<ptrdiff_t>(m_next++);
  return m_next < m_entries.size() ? TRUE : FALSE;
}

void CFileFind::Close() {
  m_entries.clear();
  m_next = 0;
  m_current = -1;
  m_root.Empty();
}

CString CFileFind::GetFileName() const { return m_current >= 0 ? m_entries[m_current].name : CString(); }

CString CFileFind::GetFilePath() const {
  if (m_current < 0) return CString();
  return m_root + u"\\" + m_entries[m_current].name;
}

CString CFileFind::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(u'.');
  return dot <= 0 ? name : name.Left(dot);
}

ULONGLONG CFileFind::GetLength() const { return m_current >= 0 ? m_entries[m_current].length : 0; }
BOOL CFileFind::IsDirectory() const { return m_current >= 0 && m_entries[m_current].directory; }
BOOL CFileFind::IsReadOnly() const { return m_current >= 0 && m_entries[m_current].readOnly; }
BOOL CFileFind::IsReparsePoint() const { return m_current >= 0 && m_entries[m_current].link; }

BOOL CFileFind::IsDots() const {
  if (m_current < 0) return FALSE;
  const CString& n = m_entries[m_current].name;
  return n == u"." || n == u"..";
}
