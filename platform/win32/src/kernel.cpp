// Kernel services: last error, time, temporary folder, files and folders by path, string helpers.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "rvtext.h"
#include "windows.h"

namespace {
// The last error is per thread, as on Windows.
thread_local DWORD t_lastError = ERROR_SUCCESS;

DWORD errorFromErrno(int e) {
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_INVALID_FUNCTION;
  }
}

BOOL failWithErrno() {
  t_lastError = errorFromErrno(errno);
  return FALSE;
}

bool validPath(LPCWSTR path) {
  if (path && *path) return true;
  t_lastError = ERROR_PATH_NOT_FOUND;
  return false;
}
}  // namespace

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD error) { t_lastError = error; }

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

ULONGLONG GetTickCount64() {
  using namespace std::chrono;
  return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
  const char* dir = std::getenv("TMPDIR");
  std::string os = (dir && *dir) ? dir : "/tmp";
  if (os.back() != '/') os += '/';
  std::u16string path = rv::windowsPath(os);
  if (!buffer || size <= path.size()) return static_cast<DWORD>(path.size() + 1);
  path.copy(buffer, path.size());
  buffer[path.size()] = 0;
  return static_cast<DWORD>(path.size());
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  if (!validPath(path)) return FALSE;
  if (::mkdir(rv::osPath(path).c_str(), 0777) == 0) return TRUE;
  // A missing parent folder is a missing path, as Windows reports it.
  if (errno == ENOENT) {
    t_lastError = ERROR_PATH_NOT_FOUND;
    return FALSE;
  }
  return failWithErrno();
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  if (!validPath(path)) return FALSE;
  std::string os = rv::osPath(path);
  // A link to a folder is removed itself, as Windows removes a folder link; its target is untouched.
  struct stat own;
  if (::lstat(os.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
    struct stat target;
    if (::stat(os.c_str(), &target) != 0 || !S_ISDIR(target.st_mode)) {
      t_lastError = ERROR_DIRECTORY;
      return FALSE;
    }
    if (::unlink(os.c_str()) != 0) return failWithErrno();
    return TRUE;
  }
  if (::rmdir(os.c_str()) != 0) return failWithErrno();
  return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
  if (!validPath(path)) return INVALID_FILE_ATTRIBUTES;
  struct stat st;
  std::string os = rv::osPath(path);
  if (::stat(os.c_str(), &st) != 0) {
    failWithErrno();
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  // A link is reported as a reparse point beside what it points at, as Windows reports links.
  struct stat own;
  if (::lstat(os.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
  if (::access(os.c_str(), W_OK) != 0) attributes |= FILE_ATTRIBUTE_READONLY;
  if (attributes == 0) attributes = FILE_ATTRIBUTE_NORMAL;
  return attributes;
}

BOOL DeleteFileW(LPCWSTR path) {
  if (!validPath(path)) return FALSE;
  std::string os = rv::osPath(path);
  struct stat st;
  if (::stat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    t_lastError = ERROR_ACCESS_DENIED;
    return FALSE;
  }
  if (::unlink(os.c_str()) != 0) return failWithErrno();
  return TRUE;
}

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  if (!validPath(from) || !validPath(to)) return FALSE;
  namespace fs = std::filesystem;
  std::error_code ec;
  auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  if (failIfExists && fs::exists(rv::osPath(to), ec)) {
    t_lastError = ERROR_FILE_EXISTS;
    return FALSE;
  }
  if (!fs::copy_file(rv::osPath(from), rv::osPath(to), options, ec)) {
    t_lastError = ec ? errorFromErrno(ec.value()) : ERROR_INVALID_FUNCTION;
    return FALSE;
  }
  return TRUE;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
  if (!validPath(from) || !validPath(to)) return FALSE;
  std::string target = rv::osPath(to);
  struct stat st;
  // Windows refuses to move onto an existing file.
  if (::stat(target.c_str(), &st) == 0) {
    t_lastError = ERROR_ALREADY_EXISTS;
    return FALSE;
  }
  if (std::rename(rv::osPath(from).c_str(), target.c_str()) != 0) return failWithErrno();
  return TRUE;
}

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  if (!(flags & MOVEFILE_REPLACE_EXISTING)) return MoveFileW(from, to);
  if (!validPath(from) || !validPath(to)) return FALSE;
  std::string target = rv::osPath(to);
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    t_lastError = ERROR_ACCESS_DENIED;
    return FALSE;
  }
  if (std::rename(rv::osPath(from).c_str(), target.c_str()) != 0) return failWithErrno();
  return TRUE;
}

int lstrlenW(LPCWSTR s) { return static_cast<int>(rv::strLen(s)); }

int lstrcmpW(LPCWSTR a, LPCWSTR b) {
  int c = std::u16string_view(a ? a : u"").compare(b ? b : u"");
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int lstrcmpiW(LPCWSTR a, LPCWSTR b) { return rv::compareNoCase(a ? a : u"", b ? b : u""); }

LPWSTR lstrcpyW(LPWSTR to, LPCWSTR from) {
  if (!to || !from) return nullptr;
  size_t n = rv::strLen(from);
  std::char_traits<char16_t>::copy(to, from, n + 1);
  return to;
}

LPWSTR lstrcpynW(LPWSTR to, LPCWSTR from, int max) {
  if (!to || !from || max <= 0) return to;
  int i = 0;
  for (; i < max - 1 && from[i]; ++i) to[i] = from[i];
  to[i] = 0;
  return to;
}

LPWSTR lstrcatW(LPWSTR to, LPCWSTR from) {
  if (!to || !from) return nullptr;
  lstrcpyW(to + rv::strLen(to), from);
  return to;
}

DWORD CharUpperBuffW(LPWSTR s, DWORD length) {
  if (!s) return 0;
  for (DWORD i = 0; i < length; ++i) s[i] = rv::toUpper(s[i]);
  return length;
}

DWORD CharLowerBuffW(LPWSTR s, DWORD length) {
  if (!s) return 0;
  for (DWORD i = 0; i < length; ++i) s[i] = rv::toLower(s[i]);
  return length;
}

// A pointer below 0x10000 is one character passed by value, as on Windows.
LPWSTR CharUpperW(LPWSTR s) {
  if (IS_INTRESOURCE(s))
    return reinterpret_cast<LPWSTR>(
        static_cast<uintptr_t>(rv::toUpper(static_cast<char16_t>(reinterpret_cast<uintptr_t>(s)))));
  CharUpperBuffW(s, static_cast<DWORD>(rv::strLen(s)));
  return s;
}

LPWSTR CharLowerW(LPWSTR s) {
  if (IS_INTRESOURCE(s))
    return reinterpret_cast<LPWSTR>(
        static_cast<uintptr_t>(rv::toLower(static_cast<char16_t>(reinterpret_cast<uintptr_t>(s)))));
  CharLowerBuffW(s, static_cast<DWORD>(rv::strLen(s)));
  return s;
}
