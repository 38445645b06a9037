// CFile over POSIX file descriptors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "afx.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

namespace {

// The full path in the Windows form the modules expect back from GetFilePath.
CString fullPath(LPCTSTR name) {
  std::string os = rv::osPath(name);
  if (!os.empty() && os[0] != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd)) os = std::string(cwd) + "/" + os;
  }
  return CString(rv::windowsPath(os));
}

int lastSeparator(const CString& path) { return std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/')); }

}  // namespace

CFile::CFile() : m_hFile(hFileNull) {}

CFile::CFile(LPCTSTR fileName, UINT openFlags) : m_hFile(hFileNull) {
  CFileException error;
  if (!Open(fileName, openFlags, &error))
    throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
  if (m_fd >= 0) ::close(m_fd);
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  if (m_fd >= 0) Abort();
  if (!fileName || !*fileName) {
    if (error) *error = CFileException(CFileException::badPath, ERROR_PATH_NOT_FOUND, fileName);
    return FALSE;
  }
  int flags = O_CLOEXEC;
  switch (openFlags & 3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  if (openFlags & modeCreate) {
    flags |= O_CREAT;
    if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  std::string os = rv::osPath(fileName);
  int fd = ::open(os.c_str(), flags, 0666);
  if (fd < 0) {
    int e = errno;
    if (error) *error = CFileException(CFileException::ErrnoToException(e), e, fileName);
    return FALSE;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    if (error) *error = CFileException(CFileException::accessDenied, EISDIR, fileName);
    return FALSE;
  }
  m_fd = fd;
  m_hFile = reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd));
  m_nOpenFlags = openFlags;
  m_strFileName = fullPath(fileName);
  return TRUE;
}

void CFile::throwErrno(int e) const { CFileException::ThrowErrno(e, m_strFileName); }

UINT CFile::Read(void* buf, UINT count) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  if (count == 0) return 0;
  if (!buf) AfxThrowInvalidArgException();
  UINT done = 0;
  while (done < count) {
    ssize_t n = ::read(m_fd, static_cast<char*>(buf) + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno == EBADF ? EACCES : errno);  // a wrong access mode is "access denied" on Windows
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* buf, UINT count) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  if (count == 0) return;
  if (!buf) AfxThrowInvalidArgException();
  UINT done = 0;
  while (done < count) {
    ssize_t n = ::write(m_fd, static_cast<const char*>(buf) + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno == EBADF ? EACCES : errno);  // a wrong access mode is "access denied" on Windows
    }
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
  off_t pos = ::lseek(m_fd, static_cast<off_t>(offset), whence);
  if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  struct stat st;
  if (::fstat(m_fd, &st) != 0) throwErrno(errno);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG length) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0) throwErrno(errno);
}

ULONGLONG CFile::GetPosition() const {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
  if (pos < 0) throwErrno(errno);
  return static_cast<ULONGLONG>(pos);
}

void CFile::Flush() {
  if (m_fd < 0) return;
}

void CFile::Close() {
  if (m_fd < 0) return;
  int fd = m_fd;
  m_fd = -1;
  m_hFile = hFileNull;
  if (::close(fd) != 0) throwErrno(errno);
}

void CFile::Abort() {
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
  m_hFile = hFileNull;
}

CString CFile::GetFileName() const { return m_strFileName.Mid(lastSeparator(m_strFileName) + 1); }

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(u'.');
  return dot < 0 ? name : name.Left(dot);
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName) {
  if (!oldName || !newName) AfxThrowInvalidArgException();
  if (std::rename(rv::osPath(oldName).c_str(), rv::osPath(newName).c_str()) != 0)
    CFileException::ThrowErrno(errno, oldName);
}

void CFile::Remove(LPCTSTR fileName) {
  if (!fileName) AfxThrowInvalidArgException();
  if (::unlink(rv::osPath(fileName).c_str()) != 0) CFileException::ThrowErrno(errno, fileName);
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status) {
  if (!fileName) return FALSE;
  struct stat st;
  if (::stat(rv::osPath(fileName).c_str(), &st) != 0) return FALSE;
  status.m_size = static_cast<LONGLONG>(st.st_size);
  status.m_attribute = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
  status.m_mtime = static_cast<int64_t>(st.st_mtime);
  CString full = fullPath(fileName);
  lstrcpynW(status.m_szFullName, full, MAX_PATH);
  return TRUE;
}
