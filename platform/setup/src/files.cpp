// Files by handle: CreateFileA, ReadFile, WriteFile, GetFileSize, and CloseHandle for every kernel object.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "kernelobjects.h"
#include "winansi.h"
#include "rvtext.h"

namespace {

// Every open handle of the process, as the kernel keeps them.
std::mutex g_kernelObjectsMutex;
std::map<HANDLE, std::unique_ptr<RvKernelObject>>& kernelObjects() {
  static auto* objects = new std::map<HANDLE, std::unique_ptr<RvKernelObject>>();
  return *objects;
}

DWORD fileErrorOf(int e) {
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_FILE_EXISTS;
    case EISDIR: return ERROR_ACCESS_DENIED;
    case ENOSPC: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    default: return ERROR_INVALID_FUNCTION;
  }
}

}  // namespace

RvFileObject::~RvFileObject() { ::close(m_fd); }

HANDLE rvKernelObjects::add(std::unique_ptr<RvKernelObject> object) {
  std::lock_guard<std::mutex> lock(g_kernelObjectsMutex);
  HANDLE handle = object.get();
  kernelObjects()[handle] = std::move(object);
  return handle;
}

RvKernelObject* rvKernelObjects::findAny(HANDLE handle) {
  std::lock_guard<std::mutex> lock(g_kernelObjectsMutex);
  auto found = kernelObjects().find(handle);
  return found == kernelObjects().end() ? nullptr : found->second.get();
}

bool rvKernelObjects::close(HANDLE handle) {
  std::unique_ptr<RvKernelObject> closing;
  {
    std::lock_guard<std::mutex> lock(g_kernelObjectsMutex);
    auto found = kernelObjects().find(handle);
    if (found == kernelObjects().end()) return false;
    closing = std::move(found->second);
    kernelObjects().erase(found);
  }
  return true;
}

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD, HANDLE) {
  if (path == nullptr || *path == 0) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  const bool reads = (access & GENERIC_READ) != 0;
  const bool writes = (access & (GENERIC_WRITE | FILE_APPEND_DATA)) != 0;
  int flags = reads && writes ? O_RDWR : (writes ? O_WRONLY : O_RDONLY);
  if ((access & FILE_APPEND_DATA) && !(access & GENERIC_WRITE)) flags |= O_APPEND;
  switch (disposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
  }
  const std::string os = rv::osPath(rv::fromCp1251(path));
  struct stat st;
  const bool existed = ::stat(os.c_str(), &st) == 0;
  if (existed && S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  const int fd = ::open(os.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    // A missing folder on the way is a missing path, as Windows reports it.
    SetLastError(errno == ENOENT && (flags & O_CREAT) ? ERROR_PATH_NOT_FOUND : fileErrorOf(errno));
    return INVALID_HANDLE_VALUE;
  }
  HANDLE handle = rvKernelObjects::add(std::make_unique<RvFileObject>(fd, false));
  const bool reportsExisting = disposition == OPEN_ALWAYS || disposition == CREATE_ALWAYS;
  SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL WriteFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED) {
  if (written) *written = 0;
  auto* object = rvKernelObjects::find<RvFileObject>(file);
  if (object == nullptr) return FALSE;
  const char* bytes = static_cast<const char*>(data);
  DWORD done = 0;
  while (done < size) {
    const ssize_t n = ::write(object->fd(), bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED : fileErrorOf(errno));
      if (written) *written = done;
      return FALSE;
    }
    done += static_cast<DWORD>(n);
  }
  if (written) *written = done;
  return TRUE;
}

BOOL ReadFile(HANDLE file, LPVOID data, DWORD size, LPDWORD read, LPOVERLAPPED) {
  if (read) *read = 0;
  auto* object = rvKernelObjects::find<RvFileObject>(file);
  if (object == nullptr) return FALSE;
  ssize_t n;
  do n = ::read(object->fd(), data, size);
  while (n < 0 && errno == EINTR);
  if (n < 0) {
    SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_READ_FAULT);
    return FALSE;
  }
  // A pipe whose every write end is closed and that holds nothing more has ended.
  if (n == 0 && size > 0 && object->isPipe()) {
    SetLastError(ERROR_BROKEN_PIPE);
    return FALSE;
  }
  if (read) *read = static_cast<DWORD>(n);
  return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD high) {
  auto* object = rvKernelObjects::find<RvFileObject>(file);
  struct stat st;
  if (object == nullptr || ::fstat(object->fd(), &st) != 0) {
    if (object) SetLastError(ERROR_INVALID_FUNCTION);
    return INVALID_FILE_SIZE;
  }
  const auto size = static_cast<uint64_t>(st.st_size);
  if (high) *high = static_cast<DWORD>(size >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size);
}

BOOL CloseHandle(HANDLE object) {
  if (rvKernelObjects::close(object)) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}
