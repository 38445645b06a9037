// Replacing a file whole: temporaries of each write's own, another writer's write under way waited for and
// said when its file replaced ours, stale temporaries removed, failures said in words.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "rvdamage.h"
#include "rvfile.h"
#include "rvtestfolder.h"

namespace file_replace_test {

namespace fs = std::filesystem;

// The faults the writer meets at its folder's steps in these tests. This program defines the system calls
// of those steps (open, flock) over the system library's, and its definitions come first for the host
// library's calls too: each passes the call on, but for the folder a FolderFaults names.
struct FolderFaultSet {
  std::atomic<bool> armed{false};
  dev_t device = 0;
  ino_t inode = 0;
  int openError = 0, sharedLockError = 0, exclusiveLockError = 0;
};
FolderFaultSet gFolderFaults;

// The error a step of the folder `st` is given: opening it (operation 0) or locking it (LOCK_SH,
// LOCK_EX); 0 for none.
int folderFaultOf(const struct stat& st, int operation) {
  if (!gFolderFaults.armed || !S_ISDIR(st.st_mode) || st.st_dev != gFolderFaults.device ||
      st.st_ino != gFolderFaults.inode) {
    return 0;
  }
  if (operation == 0) return gFolderFaults.openError;
  return (operation & LOCK_EX) != 0 ? gFolderFaults.exclusiveLockError : gFolderFaults.sharedLockError;
}

// For its lifetime, the folder's opening, its shared lock and its exclusive lock fail with these system
// error numbers (0: as the system answers).
class FolderFaults {
public:
  FolderFaults(const fs::path& folder, int openError, int sharedLockError, int exclusiveLockError) {
    struct stat st;
    EXPECT_EQ(::stat(folder.c_str(), &st), 0) << folder;
    gFolderFaults.device = st.st_dev;
    gFolderFaults.inode = st.st_ino;
    gFolderFaults.openError = openError;
    gFolderFaults.sharedLockError = sharedLockError;
    gFolderFaults.exclusiveLockError = exclusiveLockError;
    gFolderFaults.armed = true;
  }
  ~FolderFaults() { gFolderFaults.armed = false; }
  FolderFaults(const FolderFaults&) = delete;
  FolderFaults& operator=(const FolderFaults&) = delete;
};

// The system library's definition of a call this program defines over it.
template <typename Call>
Call systemCall(const char* name) {
  return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace file_replace_test

extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
  }
  using Open = int (*)(const char*, int, ...);
  static const Open systemOpen = file_replace_test::systemCall<Open>("open");
  struct stat st;
  if (file_replace_test::gFolderFaults.armed && (flags & O_DIRECTORY) != 0 && ::stat(path, &st) == 0) {
    if (const int fault = file_replace_test::folderFaultOf(st, 0)) {
      errno = fault;
      return -1;
    }
  }
  return systemOpen(path, flags, mode);
}

extern "C" int flock(int fd, int operation) noexcept {
  using Flock = int (*)(int, int);
  static const Flock systemFlock = file_replace_test::systemCall<Flock>("flock");
  struct stat st;
  if (file_replace_test::gFolderFaults.armed && ::fstat(fd, &st) == 0) {
    if (const int fault = file_replace_test::folderFaultOf(st, operation & (LOCK_SH | LOCK_EX))) {
      errno = fault;
      return -1;
    }
  }
  return systemFlock(fd, operation);
}

namespace file_replace_test {

void putFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The names in the folder other than `keep`.
std::vector<std::string> othersIn(const fs::path& folder, const std::string& keep) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
  }
  return names;
}

// Another writer of the folder, as a write under way is: the folder's lock held shared and a temporary
// file of its own beside the target.
class WriterUnderWay {
public:
  WriterUnderWay(const fs::path& folder, const fs::path& target, const std::string& bytes)
      : mTemporary(target.string() + ".1-2-3.rvtmp"), mTarget(target) {
    mFolderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(::flock(mFolderFd, LOCK_SH), 0);
    putFile(mTemporary, bytes);
  }
  ~WriterUnderWay() { finish(false); }
  // Its file takes the target's place (or it gives up), and its lock goes.
  void finish(bool commit) {
    if (mFolderFd < 0) return;
    if (commit) fs::rename(mTemporary, mTarget);
    else fs::remove(mTemporary);
    ::close(mFolderFd);
    mFolderFd = -1;
  }
  const fs::path& temporary() const { return mTemporary; }

private:
  fs::path mTemporary;
  fs::path mTarget;
  int mFolderFd = -1;
};

// Waits (at most 20 s) until the file holds the bytes.
bool becomes(const fs::path& path, const std::string& bytes) {
  for (int i = 0; i < 20000; ++i) {
    if (rvdamage::fileBytes(path) == bytes) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(FileReplace, AWriteUnderWayIsWaitedForAndItsLaterFileSaidToReplaceOurs) {
  for (const bool otherCommits : {true, false}) {
    SCOPED_TRACE(otherCommits ? "the other writer's file takes the place" : "the other writer gives up");
    rvtest::TestFolder folder("rvfile");
    const fs::path target = folder / "site.dwg";
    putFile(target, "old");
    WriterUnderWay other(folder.path(), target, "theirs");
    auto write = std::async(std::launch::async, [&] {
      const bool ok = rv::replaceFileWhole(target.string(), "ours");
      return std::make_pair(ok, rv::lastFileWrite());
    });
    // Ours is in place, and our write waits for the other before it says how it ended; the other's
    // temporary file is no stale one.
    ASSERT_TRUE(becomes(target, "ours"));
    EXPECT_EQ(write.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    EXPECT_TRUE(fs::exists(other.temporary()));
    other.finish(otherCommits);
    const auto [ok, outcome] = write.get();
    EXPECT_EQ(ok, !otherCommits);
    EXPECT_EQ(outcome.replacedByAnother, otherCommits);
    EXPECT_EQ(outcome.written, !otherCommits);
    EXPECT_EQ(rvdamage::fileBytes(target), otherCommits ? "theirs" : "ours");
    EXPECT_TRUE(othersIn(folder.path(), "site.dwg").empty());
  }
}

TEST(FileReplace, StaleTemporariesOfTheFileGoAndNothingElse) {
  rvtest::TestFolder folder("rvfile");
  const fs::path target = folder / "pic.svg";
  // What killed writes left: the name writes used to share and one of a write's own.
  putFile(folder / "pic.svg.rvtmp", "half");
  putFile(folder / "pic.svg.4d2-1-5f5e100.rvtmp", "half");
  fs::permissions(folder / "pic.svg.rvtmp", fs::perms::owner_read);
  // Not temporaries of the file, or no regular file.
  putFile(folder / "pic.svg.notes.rvtmp", "kept");
  putFile(folder / "other.svg.4d2-1-5f5e100.rvtmp", "kept");
  fs::create_directory(folder / "pic.svg.ab-1-2.rvtmp");
  fs::create_symlink("/dev/null", folder / "pic.svg.cd-1-2.rvtmp");
  ASSERT_TRUE(rv::replaceFileWhole(target.string(), "<svg/>"));
  EXPECT_EQ(rvdamage::fileBytes(target), "<svg/>");
  EXPECT_FALSE(fs::exists(folder / "pic.svg.rvtmp"));
  EXPECT_FALSE(fs::exists(folder / "pic.svg.4d2-1-5f5e100.rvtmp"));
  EXPECT_TRUE(fs::exists(folder / "pic.svg.notes.rvtmp"));
  EXPECT_TRUE(fs::exists(folder / "other.svg.4d2-1-5f5e100.rvtmp"));
  EXPECT_TRUE(fs::is_directory(folder / "pic.svg.ab-1-2.rvtmp"));
  EXPECT_TRUE(fs::is_symlink(folder / "pic.svg.cd-1-2.rvtmp"));
}

TEST(FileReplace, EachWriteTakesATemporaryOfItsOwnMadeExclusively) {
  rvtest::TestFolder folder("rvfile");
  const fs::path target = folder / "x.dxf";
  std::string seen;
  ASSERT_TRUE(rv::replaceFileBy(target.string(), [&](const std::string& temporary) {
    seen = temporary;
    std::ofstream(temporary, std::ios::binary) << "1";
    return true;
  }));
  std::string again;
  ASSERT_TRUE(rv::replaceFileBy(target.string(), [&](const std::string& temporary) {
    again = temporary;
    std::ofstream(temporary, std::ios::binary) << "2";
    return true;
  }));
  EXPECT_NE(seen, again);
  // Beside the file, under a short name of its own (hidden, as the file's temporary).
  EXPECT_EQ(fs::path(seen).parent_path(), target.parent_path()) << seen;
  EXPECT_TRUE(fs::path(seen).filename().string().starts_with(".") && seen.ends_with(".rvtmp")) << seen;
  EXPECT_EQ(rvdamage::fileBytes(target), "2");
  // A writer that fails leaves the file and no temporary.
  EXPECT_FALSE(rv::replaceFileBy(target.string(), [](const std::string& temporary) {
    std::ofstream(temporary, std::ios::binary) << "half";
    return false;
  }));
  EXPECT_EQ(rv::fileWriteReason(true), "the file could not be written");
  EXPECT_EQ(rvdamage::fileBytes(target), "2");
  EXPECT_TRUE(othersIn(folder.path(), "x.dxf").empty());
}

// How a write into a folder that only lets `allowed` be done ended, in words: as another user when the
// tests run as the superuser (whom no permission stops; the folder's permissions for others are
// `allowed`), else as its owner with `allowed` as the owner's permissions. "written" and the write's
// doubt when it was written, else its reason.
std::string outcomeInFolderAllowing(const fs::path& folder, fs::perms allowed) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  const fs::perms others = fs::perms(unsigned(allowed) >> 6);
  if (::geteuid() == 0) fs::permissions(folder, fs::perms::owner_all | others);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (::geteuid() == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    } else {
      fs::permissions(folder, allowed);
    }
    const bool ok = rv::replaceFileWhole((folder / "x.png").string(), "png");
    const std::string doubt = rv::fileWriteWarning();
    const std::string reason = !ok ? rv::fileWriteReason(true) : doubt.empty() ? "written" : "written: " + doubt;
    if (::write(pipeFds[1], reason.data(), reason.size()) < 0) ::_exit(3);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string reason;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  fs::permissions(folder, fs::perms::owner_all);
  return reason;
}

TEST(FileReplace, AFailureIsSaidInWordsWithTheSystemsErrorName) {
  rvtest::TestFolder folder("rvfile");
  EXPECT_FALSE(rv::replaceFileWhole((folder / "no-such-folder" / "x.dwg").string(), "dwg"));
  EXPECT_EQ(rv::fileWriteReason(true), "the folder does not exist (ENOENT)");
  EXPECT_EQ(rv::fileWriteReason(false), "the folder does not exist");
  EXPECT_FALSE(rv::lastFileWrite().replacedByAnother);
  fs::create_directory(folder / "x.svg");
  EXPECT_FALSE(rv::replaceFileWhole((folder / "x.svg").string(), "svg"));
  EXPECT_EQ(rv::fileWriteReason(true), "a folder has the file's name (EISDIR)");
  EXPECT_TRUE(othersIn(folder.path(), "x.svg").empty());
  EXPECT_EQ(outcomeInFolderAllowing(folder.path(), fs::perms::owner_read | fs::perms::owner_exec),
            "no permission to write the folder (EACCES)");
  EXPECT_TRUE(rv::replaceFileWhole((folder / "x.dwg").string(), "dwg"));
  EXPECT_EQ(rv::fileWriteReason(true), "");
  rv::forgetFileWrite();
  EXPECT_FALSE(rv::lastFileWrite().written);
}

// A folder that can be written but not opened or locked: the write is made, whose file is in place is
// looked at right after its rename, and that a later write could not be waited for is said; stale
// temporaries stay, as no lock tells them from a write's under way.
TEST(FileReplace, AWriteWithoutTheFoldersLockSaysItCouldNotCheckTheOthers) {
  rvtest::TestFolder folder("rvfile");
  const fs::path target = folder / "x.dwg";
  putFile(folder / "x.dwg.4d2-1-5f5e100.rvtmp", "half");
  const struct {
    int openError, sharedLockError, exclusiveLockError;
    const char* doubt;
  } faults[] = {
      {0, ENOLCK, ENOLCK, "the folder could not be locked (ENOLCK)"},
      {0, 0, ENOLCK, "the folder could not be locked (ENOLCK)"},
      {0, 0, EDEADLK, "the folder could not be locked (EDEADLK)"},
      {EACCES, 0, 0, "the folder could not be opened (EACCES)"},
      {EMFILE, 0, 0, "the folder could not be opened (EMFILE)"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.doubt);
    bool ok = false;
    {
      const FolderFaults faulted(folder.path(), fault.openError, fault.sharedLockError, fault.exclusiveLockError);
      ok = rv::replaceFileWhole(target.string(), fault.doubt);
    }
    ASSERT_TRUE(ok);
    EXPECT_TRUE(rv::lastFileWrite().written);
    EXPECT_FALSE(rv::lastFileWrite().replacedByAnother);
    EXPECT_EQ(rv::lastFileWrite().unchecked.error, fault.openError         ? fault.openError
                                                   : fault.sharedLockError ? fault.sharedLockError
                                                                           : fault.exclusiveLockError);
    EXPECT_EQ(rv::fileWriteWarning(),
              std::string("whether another writer's file replaced it could not be checked: ") + fault.doubt);
    EXPECT_EQ(rv::fileWriteReason(true), "");
    EXPECT_EQ(rvdamage::fileBytes(target), fault.doubt);
    EXPECT_TRUE(fs::exists(folder / "x.dwg.4d2-1-5f5e100.rvtmp"));
  }
  // A folder one may write but not list, as it is.
  EXPECT_EQ(outcomeInFolderAllowing(folder.path(), fs::perms::owner_write | fs::perms::owner_exec),
            "written: whether another writer's file replaced it could not be checked: the folder could not be "
            "opened (EACCES)");
  // With the lock the write says no doubt and removes what killed writes left.
  ASSERT_TRUE(rv::replaceFileWhole(target.string(), "locked"));
  EXPECT_EQ(rv::fileWriteWarning(), "");
  EXPECT_EQ(rv::lastFileWrite().unchecked.error, 0);
  EXPECT_FALSE(fs::exists(folder / "x.dwg.4d2-1-5f5e100.rvtmp"));
}

// A write killed at any moment leaves the old file or the new one whole; what it left beside the file is
// removed by the next write.
TEST(FileReplace, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole) {
  rvtest::TestFolder folder("rvfile");
  const fs::path target = folder / "big.dxf";
  const std::string old(1 << 16, 'o');
  const std::string fresh(1 << 20, 'n');
  putFile(target, old);
  int oldLeft = 0, newLeft = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t child = ::fork();
    if (child == 0) ::_exit(rv::replaceFileWhole(target.string(), fresh) ? 0 : 1);
    // From at once to after the write has ended.
    std::this_thread::sleep_for(std::chrono::microseconds(round * round * 60));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string left = rvdamage::fileBytes(target);
    ASSERT_TRUE(left == old || left == fresh) << left.size() << " bytes";
    ++(left == old ? oldLeft : newLeft);
    putFile(target, old);
  }
  EXPECT_GT(oldLeft, 0);
  // The last write, left alone, removes what the killed ones left.
  ASSERT_TRUE(rv::replaceFileWhole(target.string(), "whole"));
  EXPECT_EQ(rvdamage::fileBytes(target), "whole");
  EXPECT_TRUE(othersIn(folder.path(), "big.dxf").empty());
}

// What has the name decides how it is written, for both writers: a link is followed (a loop of links is
// refused), a FIFO is written as it is or said at once when no program reads it, and only a regular
// file is ever replaced.
TEST(FileReplace, WhatHasTheNameDecidesHowItIsWritten) {
  rvtest::TestFolder folder("rvfile");
  fs::create_directory(folder / "real");
  const auto byWriter = [](const std::string& path, const std::string& bytes) {
    return rv::replaceFileBy(path, [&](const std::string& temporary) {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << bytes;
      return static_cast<bool>(out);
    });
  };
  for (const bool writer : {false, true}) {
    SCOPED_TRACE(writer ? "replaceFileBy" : "replaceFileWhole");
    const auto write = [&](const fs::path& path, const std::string& bytes) {
      return writer ? byWriter(path.string(), bytes) : rv::replaceFileWhole(path.string(), bytes);
    };
    const std::string tag = writer ? "by" : "whole";
    // A relative link to a file in another folder: the file is replaced there, the link stays.
    std::ofstream(folder / "real" / (tag + ".dwg")) << "old";
    fs::create_symlink(fs::path("real") / (tag + ".dwg"), folder / (tag + "-link.dwg"));
    EXPECT_TRUE(write(folder / (tag + "-link.dwg"), "new"));
    EXPECT_TRUE(fs::is_symlink(folder / (tag + "-link.dwg")));
    EXPECT_EQ(rvdamage::fileBytes(folder / "real" / (tag + ".dwg")), "new");
    // Two links naming each other.
    fs::create_symlink(tag + "-b", folder / (tag + "-a"));
    fs::create_symlink(tag + "-a", folder / (tag + "-b"));
    EXPECT_FALSE(write(folder / (tag + "-a"), "x"));
    EXPECT_EQ(rv::fileWriteReason(true), std::string(std::strerror(ELOOP)) + " (ELOOP)");
    EXPECT_TRUE(fs::is_symlink(folder / (tag + "-a")));
    // A FIFO nobody reads, then one the test reads.
    const fs::path fifo = folder / (tag + ".fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_FALSE(write(fifo, "piped"));
    EXPECT_EQ(rv::fileWriteReason(true), "a FIFO that no program reads (or a device that is not there) (ENXIO)");
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(write(fifo, "piped"));
    char buffer[16] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer), "piped");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(fifo));
    // The null device takes it and stays.
    EXPECT_TRUE(write("/dev/null", "gone"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
  }
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().string().find(".rvtmp"), std::string::npos) << entry.path();
}

// Reading whole: a FIFO is refused at once (not waited on), and so is a file larger than the memory the
// process may take (sparse, beyond the machine's memory and swap), each with its errno.
TEST(FileReplace, ReadingWholeRefusesAFifoAndAFileLargerThanMemory) {
  rvtest::TestFolder folder("rvfile");
  ASSERT_EQ(::mkfifo((folder / "in.fifo").c_str(), 0644), 0);
  std::string bytes = "left";
  EXPECT_FALSE(rv::readWholeFile(folder.file("in.fifo"), bytes));
  EXPECT_EQ(errno, EINVAL);
  EXPECT_TRUE(bytes.empty());
  struct sysinfo info;
  ASSERT_EQ(::sysinfo(&info), 0);
  const unsigned long long memory = (static_cast<unsigned long long>(info.totalram) + info.totalswap) * info.mem_unit;
  EXPECT_LE(rv::memoryLimit(), memory);
  std::ofstream(folder / "big.dwg") << "RVDWG";
  std::error_code ec;
  fs::resize_file(folder / "big.dwg", memory + 4096, ec);
  if (ec) GTEST_SKIP() << "no sparse file of " << memory + 4096 << " bytes here: " << ec.message();
  EXPECT_FALSE(rv::readWholeFile(folder.file("big.dwg"), bytes));
  EXPECT_EQ(errno, EFBIG);
}

}  // namespace file_replace_test
