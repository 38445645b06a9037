// Whole-file reading and replacing over POSIX descriptors, so that no stream exception can escape.
#include "rvfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "rvtext.h"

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

// A temporary file's name is short, whatever the length of the file's: "." and the file's mark (8
// hexadecimal digits of its name's hash, which tells the temporaries of one file from those of others),
// "-", 16 random hexadecimal digits and the suffix. It is made in the file's folder and reached
// relative to it, so that any name and path the file system takes for the file can be written.
std::string nameMark(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%08x", hash);
  return buffer;
}

std::string randomPart() {
  uint64_t value = 0;
  if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value)) {
    // Without the system's random source: the process, a count of its writes and the clock. The name
    // is made exclusively in any case; this only keeps one write from meeting another's.
    static std::atomic<uint64_t> count{0};
    value = (static_cast<uint64_t>(::getpid()) << 40) ^ (++count << 20) ^
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

std::string temporaryName(std::string_view name, std::string_view suffix) {
  return "." + nameMark(name) + "-" + randomPart() + std::string(suffix);
}

bool isHex(std::string_view text, bool dashes) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (dashes && c == '-'))) return false;
  }
  return true;
}

// Whether `entry` is a temporary file name of the file `name`: the short name above, or one of the names
// earlier writes used: the file's name and the suffix, or the file's name, "." and a unique part of
// hexadecimal digits and "-", and the suffix.
bool isTemporaryOf(std::string_view entry, std::string_view name, std::string_view suffix) {
  if (!entry.ends_with(suffix)) return false;
  const std::string mark = "." + nameMark(name) + "-";
  std::string_view rest = entry.substr(0, entry.size() - suffix.size());
  if (rest.starts_with(mark) && rest.size() == mark.size() + 16 && isHex(rest.substr(mark.size()), false)) return true;
  if (!rest.starts_with(name)) return false;
  std::string_view middle = rest.substr(name.size());
  if (middle.empty()) return true;
  return middle.size() >= 2 && middle[0] == '.' && isHex(middle.substr(1), true);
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

// The temporary files of this process's writes under way, for the handler of the signals that end it
// (removeTemporariesOnSignals): each in a slot of its own, its folder's descriptor and its name, which
// the handler reads only once the slot's state says they are whole.
struct TemporarySlot {
  std::atomic<int> state{0};  // kSlotFree, kSlotTaken (being filled or emptied) or kSlotLive
  int folderFd = -1;
  char name[NAME_MAX + 1] = {};
};
constexpr int kSlotFree = 0, kSlotTaken = 1, kSlotLive = 2;
constexpr size_t kTemporarySlots = 64;
TemporarySlot gTemporarySlots[kTemporarySlots];
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the slots' states");

// A slot for a temporary about to be made; null when every slot is taken (the write goes on, and a
// signal would leave its temporary).
TemporarySlot* holdTemporary(int folderFd, const std::string& name) {
  if (name.size() > NAME_MAX) return nullptr;
  for (TemporarySlot& slot : gTemporarySlots) {
    int expected = kSlotFree;
    if (!slot.state.compare_exchange_strong(expected, kSlotTaken, std::memory_order_acquire)) continue;
    slot.folderFd = folderFd;
    std::memcpy(slot.name, name.c_str(), name.size() + 1);
    slot.state.store(kSlotLive, std::memory_order_release);
    return &slot;
  }
  return nullptr;
}

// The temporary is renamed or removed: its slot is free again.
void releaseTemporary(TemporarySlot*& slot) {
  if (slot == nullptr) return;
  slot->state.store(kSlotTaken, std::memory_order_release);
  slot->folderFd = -1;
  slot->state.store(kSlotFree, std::memory_order_release);
  slot = nullptr;
}

// Whether the user may not write the file (its mode and owner `st`, its name in the folder): one whose
// permissions keep the user from writing it, and for the superuser, whom no permission keeps from it,
// one that no one may write. Such a file is replaced only when replaceReadOnlyFiles says so.
std::atomic<bool> gReplaceReadOnly{false};
bool isReadOnlyFile(int folderFd, const std::string& name, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return ::faccessat(folderFd, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// The file's folder: opened to be locked, flushed and listed; where it can be searched but not read (no
// permission to list it), reached only.
struct FolderHandles {
  int fd = -1;        // open for reading; -1 when it could not be
  int reachFd = -1;   // what the temporary is made and renamed in: fd, or a path descriptor
  int openError = 0;  // why fd could not be opened
};
FolderHandles openFolder(const std::string& folder) {
  FolderHandles handles;
  handles.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handles.fd >= 0) {
    handles.reachFd = handles.fd;
    return handles;
  }
  handles.openError = errno;
  handles.reachFd = ::open(folder.c_str(), O_PATH | O_CLOEXEC);
  return handles;
}

// One write that replaces a file whole (rvfile.h).
class FileReplacement {
public:
  FileReplacement(const std::string& osPath, const char* tempSuffix)
      : mPath(osPath), mSuffix(tempSuffix ? tempSuffix : ".rvtmp") {
    tLastWrite = FileWriteOutcome();
    splitPath(osPath, mFolder, mName);
    // A folder that does not exist is said when the temporary file cannot be made in it. One that can
    // be written but not opened (no permission to list it) or not locked (a file system without locks)
    // is written without the lock, and the write says that whose file stayed could not be made sure of.
    mFolderHandles = openFolder(mFolder);
    mReachError = mFolderHandles.reachFd < 0 ? errno : 0;
    if (mFolderHandles.fd < 0) {
      mFolderFault = {mFolderHandles.openError, false};
    } else if (!lockFolder(mFolderHandles.fd, LOCK_SH)) {
      mFolderFault = {errno, true};
    } else {
      mLocked = true;
    }
  }
  ~FileReplacement() {
    if (mFd >= 0) ::close(mFd);
    if (!mTemporary.empty()) ::unlinkat(at(), mTemporary.c_str(), 0);
    releaseTemporary(mSlot);
    if (mFolderHandles.reachFd >= 0 && mFolderHandles.reachFd != mFolderHandles.fd) ::close(mFolderHandles.reachFd);
    if (mFolderHandles.fd >= 0) ::close(mFolderHandles.fd);
  }
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Makes the temporary file, exclusively: a name another write took is never written over. A file in
  // place that the user may not write is refused (replaceReadOnlyFiles). While it is written the
  // temporary is the user's alone when a file is replaced (its mode is given at the end); a new file's
  // temporary takes the mode a new file takes.
  bool create() {
    if (mReachError != 0) return fail(mReachError, true);
    mReplaces = ::fstatat(at(), mName.c_str(), &mOld, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(mOld.st_mode);
    if (mReplaces && !gReplaceReadOnly && isReadOnlyFile(at(), mName, mOld)) {
      tLastWrite.refusal = "a read-only file";
      tLastWrite.readOnly = true;
      return false;
    }
    for (int attempt = 0; attempt < 64; ++attempt) {
      const std::string temporary = temporaryName(mName, mSuffix);
      mSlot = holdTemporary(at(), temporary);
      mFd = ::openat(at(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     mReplaces ? 0600 : 0666);
      if (mFd >= 0) {
        mTemporary = temporary;
        if (::fstat(mFd, &mMine) != 0) return fail(errno, false);
        // A writer given the path opens it again: its owner may write it whatever the umask.
        if (mReplaces && (mMine.st_mode & 0777) != 0600 && ::fchmod(mFd, 0600) != 0) return fail(errno, false);
        return true;
      }
      const int error = errno;
      releaseTemporary(mSlot);
      if (error != EEXIST) return fail(error, true);
    }
    return fail(EEXIST, true);
  }
  int fd() const { return mFd; }
  // The temporary file's path for a writer that opens it itself: beside the file, or where that path
  // would be longer than the system takes, the path of this write's descriptor of it.
  std::string temporaryPath() const {
    std::string path = mFolder + "/" + mTemporary;
    if (path.size() < PATH_MAX) return path;
    return "/proc/self/fd/" + std::to_string(mFd);
  }

  // The written temporary file takes the file's place; false when it cannot, or when another writer's
  // file replaced it before every write under way ended.
  bool commit() {
    // A writer given the path must have written the file this write made.
    struct stat now;
    if (::fstatat(at(), mTemporary.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != mMine.st_dev ||
        now.st_ino != mMine.st_ino) {
      return fail(ENOENT, false);
    }
    if (mReplaces && !keepOwnerAndMode()) return fail(errno, false);
    if (::fsync(mFd) != 0) return fail(errno, false);
    if (::renameat(at(), mTemporary.c_str(), at(), mName.c_str()) != 0) return fail(errno, true);
    mTemporary.clear();
    releaseTemporary(mSlot);
    // The rename reaches the disk with the folder. A file system that cannot flush a folder says EINVAL.
    // A folder that could not be opened is not flushed: the write is said with the folder's fault
    // (fileWriteWarning), and after a power loss the old file may still be in place.
    if (mFolderHandles.fd >= 0 && ::fsync(mFolderHandles.fd) != 0 && errno != EINVAL) return fail(errno, false);
    // Exclusively: every other write under way in the folder has renamed its file or given up.
    if (mLocked && !lockFolder(mFolderHandles.fd, LOCK_EX)) {
      mFolderFault = {errno, true};
      mLocked = false;
    }
    if (mLocked) removeStaleTemporaries(mFolderHandles.fd, mName, mSuffix);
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
    if (folderStep && error == ENOTDIR) tLastWrite.detail = notAFolderOnPath(mFolder);
    return false;
  }

private:
  int at() const { return mFolderHandles.reachFd; }
  bool succeed() {
    tLastWrite.written = true;
    return true;
  }
  // Whether the file is still the one this write renamed into place.
  bool stillMine() const {
    struct stat now;
    return ::fstatat(at(), mName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == mMine.st_dev &&
           now.st_ino == mMine.st_ino;
  }
  // The replaced file's owner, group and mode go to the new one. An owner or a group that the process
  // may not give (EPERM; EINVAL for one this system's users do not map) is left as the system made it,
  // and then the mode is kept from widening: without the owner the set-user-id bit goes, and without
  // the group the set-group-id bit, and the group (another than the file's) gets no more than every
  // other user has. False with errno set when a step fails otherwise.
  bool keepOwnerAndMode() {
    const auto cannotBeGiven = [](int error) { return error == EPERM || error == EINVAL; };
    bool ownerKept = mMine.st_uid == mOld.st_uid;
    bool groupKept = mMine.st_gid == mOld.st_gid;
    if (!ownerKept || !groupKept) {
      if (::fchown(mFd, mOld.st_uid, mOld.st_gid) == 0) {
        ownerKept = groupKept = true;
      } else if (!cannotBeGiven(errno)) {
        return false;
      } else if (!groupKept) {
        if (::fchown(mFd, static_cast<uid_t>(-1), mOld.st_gid) == 0) groupKept = true;
        else if (!cannotBeGiven(errno)) return false;
      }
    }
    mode_t mode = mOld.st_mode & 07777;
    if (!ownerKept) mode &= ~S_ISUID;
    if (!groupKept) mode &= ~(S_ISGID | (S_IRWXG & ~((mode & S_IRWXO) << 3)));
    return ::fchmod(mFd, mode) == 0;
  }

  std::string mPath;
  std::string mSuffix;
  std::string mFolder;
  std::string mName;
  std::string mTemporary;  // its name in the folder; empty once renamed
  FolderHandles mFolderHandles;
  int mReachError = 0;       // why the folder cannot be reached at all
  bool mLocked = false;      // the folder's lock is held
  FolderFault mFolderFault;  // why it is not
  bool mReplaces = false;    // a regular file is in place, `mOld`
  struct stat mOld = {};
  TemporarySlot* mSlot = nullptr;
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
  if (!write(replacement.temporaryPath())) return replacement.fail(errno, false);
  return replacement.commit();
}

const FileWriteOutcome& lastFileWrite() { return tLastWrite; }

void replaceReadOnlyFiles(bool replace) { gReplaceReadOnly = replace; }

namespace {

// Removes the temporary files of the writes under way and ends the process as the signal would have:
// only calls that are safe in a signal handler.
void removeTemporariesAndEnd(int number) {
  for (TemporarySlot& slot : gTemporarySlots) {
    if (slot.state.load(std::memory_order_acquire) == kSlotLive) ::unlinkat(slot.folderFd, slot.name, 0);
  }
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  ::sigemptyset(&fallback.sa_mask);
  ::sigaction(number, &fallback, nullptr);
  // Delivered with its default action as the handler returns and the signal is no longer blocked.
  ::raise(number);
}

}  // namespace

void removeTemporariesOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old = {};
    // A signal ignored when the process began (nohup, a background job) stays ignored.
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction handler = {};
    handler.sa_handler = removeTemporariesAndEnd;
    ::sigemptyset(&handler.sa_mask);
    for (const int other : {SIGINT, SIGTERM, SIGHUP}) ::sigaddset(&handler.sa_mask, other);
    ::sigaction(signal, &handler, nullptr);
  }
}

std::string notAFolderOnPath(const std::string& osPath) {
  for (size_t end = osPath.find('/', 1);; end = osPath.find('/', end + 1)) {
    const std::string prefix = osPath.substr(0, end);
    struct stat st;
    if (!prefix.empty() && ::stat(prefix.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
      return shownText(fromOsBytes(prefix)) + (S_ISREG(st.st_mode) ? " is a file, not a folder" : " is not a folder");
    }
    if (end == std::string::npos) return std::string();
  }
}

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
    case ENOTDIR:
      if (outcome.folderStep && !outcome.detail.empty()) {
        words = "the folder does not exist: " + outcome.detail;
        break;
      }
      [[fallthrough]];
    case ENOENT: words = outcome.folderStep ? "the folder does not exist" : "the file vanished while written"; break;
    case ENAMETOOLONG: words = "the name is longer than the file system takes"; break;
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
