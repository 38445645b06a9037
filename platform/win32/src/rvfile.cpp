// Whole-file reading and replacing over POSIX descriptors, so that no stream exception can escape.
#include "rvfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace rv {

unsigned long long memoryLimit() {
  unsigned long long limit = ~0ULL;
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    struct rlimit rl;
    if (::getrlimit(resource, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
      limit = std::min<unsigned long long>(limit, rl.rlim_cur);
  }
  struct sysinfo info;
  if (::sysinfo(&info) == 0) {
    const unsigned long long unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    limit = std::min(limit, (static_cast<unsigned long long>(info.totalram) + info.totalswap) * unit);
  }
  return limit;
}

bool readWholeFile(const std::string& osPath, std::string& bytes) {
  bytes.clear();
  // Without waiting: a FIFO opened to read would wait for a writer that may never come.
  const int fd = ::open(osPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return false;
  }
  // A file larger than the memory the process may take is refused before any of it is read.
  if (static_cast<unsigned long long>(st.st_size) > memoryLimit()) {
    ::close(fd);
    errno = EFBIG;
    return false;
  }
  try {
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        const int error = errno;
        ::close(fd);
        bytes.clear();
        errno = error;
        return false;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    ::close(fd);
    std::string().swap(bytes);
    errno = ENOMEM;
    return false;
  }
  ::close(fd);
  return true;
}

namespace {

thread_local FileWriteOutcome tLastWrite;

constexpr int kNoSystemError = -1;

bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

int openFolder(const std::string& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

bool lockFolder(int fd, int operation) {
  while (::flock(fd, operation) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// The folder that holds a file, and the file's name in it.
void splitPath(const std::string& osPath, std::string& folder, std::string& name) {
  const size_t slash = osPath.find_last_of('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = osPath;
  } else {
    folder = slash == 0 ? "/" : osPath.substr(0, slash);
    name = osPath.substr(slash + 1);
  }
}

// The part of a temporary file's name that no other write takes: the process, a count of its writes and
// the clock, in hexadecimal with "-" between.
std::string uniquePart() {
  static std::atomic<unsigned long> count{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%lx-%lx-%llx", static_cast<unsigned long>(::getpid()), ++count,
                static_cast<unsigned long long>(now));
  return buffer;
}

// Whether `entry` is a temporary file name of the file `name`: the name the writes used to share
// (name + suffix) or name "." unique part + suffix.
bool isTemporaryOf(std::string_view entry, std::string_view name, std::string_view suffix) {
  if (entry.size() < name.size() + suffix.size() || !entry.starts_with(name) || !entry.ends_with(suffix)) return false;
  std::string_view middle = entry.substr(name.size(), entry.size() - name.size() - suffix.size());
  if (middle.empty()) return true;
  if (middle.size() < 2 || middle[0] != '.') return false;
  for (char c : middle.substr(1)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-')) return false;
  }
  return true;
}

// Removes the temporary files of `name` that writes killed before their end left: called with the
// folder locked exclusively, when no write is under way there. Only regular files, never a link or a
// folder someone put there.
void removeStaleTemporaries(int folderFd, const std::string& name, std::string_view suffix) {
  const int listFd = ::dup(folderFd);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (dir == nullptr) {
    ::close(listFd);
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryOf(entry->d_name, name, suffix)) continue;
    struct stat st;
    if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      stale.emplace_back(entry->d_name);
    }
  }
  ::closedir(dir);
  for (const std::string& entry : stale) ::unlinkat(folderFd, entry.c_str(), 0);
}

// One write that replaces a file whole (rvfile.h).
class FileReplacement {
public:
  FileReplacement(const std::string& osPath, const char* tempSuffix)
      : mPath(osPath), mSuffix(tempSuffix ? tempSuffix : ".rvtmp") {
    tLastWrite = FileWriteOutcome();
    std::string folder;
    splitPath(osPath, folder, mName);
    // A folder that does not exist is said when the temporary file cannot be made in it. One that can
    // be written but not opened (no permission to list it) or not locked (a file system without locks)
    // is written without the lock, and the write says that whose file stayed could not be made sure of.
    mFolderFd = openFolder(folder);
    if (mFolderFd < 0) {
      mFolderFault = {errno, false};
    } else if (!lockFolder(mFolderFd, LOCK_SH)) {
      mFolderFault = {errno, true};
    } else {
      mLocked = true;
    }
  }
  ~FileReplacement() {
    if (mFd >= 0) ::close(mFd);
    if (!mTemporary.empty()) ::unlink(mTemporary.c_str());
    if (mFolderFd >= 0) ::close(mFolderFd);
  }
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Makes the temporary file, exclusively: a name another write took is never written over.
  bool create() {
    for (int attempt = 0; attempt < 64; ++attempt) {
      const std::string temporary = mPath + "." + uniquePart() + mSuffix;
      mFd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (mFd >= 0) {
        mTemporary = temporary;
        if (::fstat(mFd, &mMine) == 0) return true;
        return fail(errno, false);
      }
      if (errno != EEXIST) return fail(errno, true);
    }
    return fail(EEXIST, true);
  }
  int fd() const { return mFd; }
  const std::string& temporary() const { return mTemporary; }

  // The written temporary file takes the file's place; false when it cannot, or when another writer's
  // file replaced it before every write under way ended.
  bool commit() {
    // A writer given the path must have written the file this write made.
    struct stat now;
    if (::lstat(mTemporary.c_str(), &now) != 0 || now.st_dev != mMine.st_dev || now.st_ino != mMine.st_ino) {
      return fail(ENOENT, false);
    }
    if (::fsync(mFd) != 0) return fail(errno, false);
    if (std::rename(mTemporary.c_str(), mPath.c_str()) != 0) return fail(errno, true);
    mTemporary.clear();
    // The rename reaches the disk with the folder. A file system that cannot flush a folder says EINVAL.
    // A folder that could not be opened is not flushed: the write is said with the folder's fault
    // (fileWriteWarning), and after a power loss the old file may still be in place.
    if (mFolderFd >= 0 && ::fsync(mFolderFd) != 0 && errno != EINVAL) return fail(errno, false);
    // Exclusively: every other write under way in the folder has renamed its file or given up.
    if (mLocked && !lockFolder(mFolderFd, LOCK_EX)) {
      mFolderFault = {errno, true};
      mLocked = false;
    }
    if (mLocked) removeStaleTemporaries(mFolderFd, mName, mSuffix);
    if (!stillMine()) {
      tLastWrite.replacedByAnother = true;
      return false;
    }
    // Without the lock a write under way may still replace the file: what is known is said.
    if (!mLocked) tLastWrite.unchecked = mFolderFault;
    return succeed();
  }

  bool fail(int error, bool folderStep) {
    // A writer that failed without a system error (a library's own) has no error number to give.
    tLastWrite.error = error != 0 ? error : kNoSystemError;
    tLastWrite.folderStep = folderStep;
    return false;
  }

private:
  bool succeed() {
    tLastWrite.written = true;
    return true;
  }
  // Whether the file is still the one this write renamed into place.
  bool stillMine() const {
    struct stat now;
    return ::lstat(mPath.c_str(), &now) == 0 && now.st_dev == mMine.st_dev && now.st_ino == mMine.st_ino;
  }

  std::string mPath;
  std::string mSuffix;
  std::string mName;
  std::string mTemporary;  // empty once renamed
  int mFolderFd = -1;
  bool mLocked = false;      // the folder's lock is held
  FolderFault mFolderFault;  // why it is not
  int mFd = -1;
  struct stat mMine = {};
};

// What a write finds at its name: a symbolic link is followed, link by link, to the name it ends at,
// which is then written (a link's folder is where its relative target is read from).
struct WriteTarget {
  std::string path;
  mode_t type = 0;  // S_IFMT of what is there; 0 for nothing (or nothing that could be looked at)
  int error = 0;    // ELOOP for links without end
};

WriteTarget writeTarget(const std::string& osPath) {
  WriteTarget target{osPath};
  for (int link = 0; link < 40; ++link) {
    struct stat st;
    if (::lstat(target.path.c_str(), &st) != 0) return target;
    if (!S_ISLNK(st.st_mode)) {
      target.type = st.st_mode & S_IFMT;
      return target;
    }
    std::vector<char> text(static_cast<size_t>(std::max<off_t>(st.st_size, 255)) + 2);
    const ssize_t n = ::readlink(target.path.c_str(), text.data(), text.size() - 1);
    if (n <= 0 || static_cast<size_t>(n) >= text.size() - 1) return target;  // changed under the look
    std::string next(text.data(), static_cast<size_t>(n));
    if (next[0] != '/') {
      std::string folder, name;
      splitPath(target.path, folder, name);
      next = folder + "/" + next;
    }
    target.path = std::move(next);
  }
  target.error = ELOOP;
  return target;
}

// A FIFO or a character device (a terminal, /dev/null) is written as it is: it cannot be replaced, and
// renaming a file over its name would take its place in the folder. A disk device or a socket is not
// written at all.
bool writtenDirectly(mode_t type) { return type == S_IFIFO || type == S_IFCHR; }

bool refused(const WriteTarget& target) {
  tLastWrite = FileWriteOutcome();
  if (target.error != 0) {
    tLastWrite.error = target.error;
    return false;
  }
  tLastWrite.refusal = target.type == S_IFBLK ? "a disk device, which is not written over" : "a socket, not a file";
  return false;
}

// One write straight into a FIFO or a device: opened without waiting (a FIFO that no program reads is
// said at once, not waited for), then written in full.
class DirectWrite {
public:
  explicit DirectWrite(const std::string& path) {
    tLastWrite = FileWriteOutcome();
    tLastWrite.direct = true;
    mFd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (mFd < 0) {
      fail(errno);
      return;
    }
    const int flags = ::fcntl(mFd, F_GETFL);
    if (flags < 0 || ::fcntl(mFd, F_SETFL, flags & ~O_NONBLOCK) != 0) fail(errno);
  }
  ~DirectWrite() {
    if (mFd >= 0) ::close(mFd);
  }
  DirectWrite(const DirectWrite&) = delete;
  DirectWrite& operator=(const DirectWrite&) = delete;

  bool open() const { return tLastWrite.error == 0; }
  bool write(std::string_view bytes) {
    if (!writeAll(mFd, bytes)) return fail(errno);
    const int fd = mFd;
    mFd = -1;
    if (::close(fd) != 0 && errno != EINTR) return fail(errno);
    tLastWrite.written = true;
    return true;
  }
  bool fail(int error) {
    tLastWrite.error = error != 0 ? error : kNoSystemError;
    return false;
  }

private:
  int mFd = -1;
};

// A writer that writes a file itself writes into memory first (a file without a name, given by its
// descriptor's path): the FIFO or device then receives only what it wrote whole.
bool writeDirectlyBy(const std::string& path, const std::function<bool(const std::string& temporary)>& write) {
  DirectWrite direct(path);
  if (!direct.open()) return false;
  const int memory = ::memfd_create("rvwrite", MFD_CLOEXEC);
  if (memory < 0) return direct.fail(errno);
  std::string bytes;
  errno = 0;
  bool ok = write("/proc/self/fd/" + std::to_string(memory));
  int error = errno;
  if (ok) {
    ok = false;
    error = EIO;
    try {
      char buffer[65536];
      for (off_t at = 0;;) {
        const ssize_t n = ::pread(memory, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          error = errno;
          break;
        }
        if (n == 0) {
          ok = true;
          break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
        at += n;
      }
    } catch (const std::bad_alloc&) {
      ok = false;
      error = ENOMEM;
    }
  }
  ::close(memory);
  return ok ? direct.write(bytes) : direct.fail(error);
}

}  // namespace

bool replaceFileWhole(const std::string& osPath, std::string_view bytes, const char* tempSuffix) {
  const WriteTarget target = writeTarget(osPath);
  if (target.error != 0 || target.type == S_IFBLK || target.type == S_IFSOCK) return refused(target);
  if (writtenDirectly(target.type)) {
    DirectWrite direct(target.path);
    return direct.open() && direct.write(bytes);
  }
  FileReplacement replacement(target.path, tempSuffix);
  if (!replacement.create()) return false;
  if (!writeAll(replacement.fd(), bytes)) return replacement.fail(errno, false);
  return replacement.commit();
}

bool replaceFileBy(const std::string& osPath, const std::function<bool(const std::string& temporary)>& write,
                   const char* tempSuffix) {
  const WriteTarget target = writeTarget(osPath);
  if (target.error != 0 || target.type == S_IFBLK || target.type == S_IFSOCK) return refused(target);
  if (writtenDirectly(target.type)) return writeDirectlyBy(target.path, write);
  FileReplacement replacement(target.path, tempSuffix);
  if (!replacement.create()) return false;
  errno = 0;
  if (!write(replacement.temporary())) return replacement.fail(errno, false);
  return replacement.commit();
}

const FileWriteOutcome& lastFileWrite() { return tLastWrite; }

void forgetFileWrite() { tLastWrite = FileWriteOutcome(); }

namespace {
// The system's name of an error in brackets after a space (" (ENOLCK)"); empty when it has none.
std::string errorName(int error) {
  const char* name = ::strerrorname_np(error);
  return name != nullptr ? std::string(" (") + name + ")" : std::string();
}
}  // namespace

std::string fileWriteReason(bool withErrorName) {
  const FileWriteOutcome& outcome = tLastWrite;
  if (outcome.written || (!outcome.replacedByAnother && outcome.refusal == nullptr && outcome.error == 0))
    return std::string();
  if (outcome.replacedByAnother) return "another writer's file replaced it";
  if (outcome.refusal != nullptr) return outcome.refusal;
  std::string words;
  if (outcome.direct) {
    // Written straight into a FIFO or a device.
    switch (outcome.error) {
      case ENXIO: words = "a FIFO that no program reads (or a device that is not there)"; break;
      case EACCES:
      case EPERM: words = "no permission to write the FIFO or device"; break;
      case ENOSPC: words = "no space left on the device"; break;
      case EPIPE: words = "the program reading the FIFO stopped"; break;
      case kNoSystemError: return "the file could not be written";
      default: words = std::strerror(outcome.error); break;
    }
    return withErrorName ? words + errorName(outcome.error) : words;
  }
  switch (outcome.error) {
    case ENOENT:
    case ENOTDIR: words = outcome.folderStep ? "the folder does not exist" : "the file vanished while written"; break;
    case EACCES:
    case EPERM: words = "no permission to write the folder"; break;
    case EROFS: words = "the disk is read-only"; break;
    case ENOSPC:
    case EDQUOT: words = "no space left on the disk"; break;
    case EFBIG: words = "the file is too large"; break;
    case EISDIR: words = "a folder has the file's name"; break;
    case EIO: words = "the disk could not be written"; break;
    case kNoSystemError: return "the file could not be written";
    default: words = std::strerror(outcome.error); break;
  }
  return withErrorName ? words + errorName(outcome.error) : words;
}

std::string fileWriteWarning() {
  const FolderFault& fault = tLastWrite.unchecked;
  if (!tLastWrite.written || fault.error == 0) return std::string();
  const char* step = fault.lock ? "the folder could not be locked" : "the folder could not be opened";
  return std::string("whether another writer's file replaced it could not be checked: ") + step +
         errorName(fault.error);
}

}  // namespace rv
