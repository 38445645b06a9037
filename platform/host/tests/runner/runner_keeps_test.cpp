// What a save keeps of the file it replaces: its mode (and owner and group where the host may give them),
// for every kind of output; a file the user may not write is refused unless --replace-read-only says to
// replace it; any name and path the file system takes can be saved; and the temporary file of a write
// that a signal interrupts is removed.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "rvdamage.h"
#include "rvtestfolder.h"

namespace runner_keeps_test {

namespace fs = std::filesystem;

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

// The host in the folder, with the shell's umask 022 (a new file is 644): a mode kept is not the one a
// new file would take.
RunResult runIn(const fs::path& folder, const std::string& arguments) {
  return hostprogram::runCommand("cd '" + folder.string() + "' && umask 022 && timeout 120 '" +
                                 (binFolder() / ("rvhost" + kSfx)).string() + "' " + arguments);
}

struct Owner {
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  bool operator==(const Owner&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Owner& o) {
  return out << std::oct << "mode " << o.mode << std::dec << ", " << o.uid << ":" << o.gid;
}
Owner ownerOf(const fs::path& file) {
  struct stat st;
  if (::lstat(file.c_str(), &st) != 0) return {};
  return {static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid};
}

// The temporary files left in a folder and below it (one whose paths all fit in a path).
std::vector<std::string> leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().find(".rvtmp") != std::string::npos) names.push_back(entry.path().string());
  }
  return names;
}

// Every kind of output the host writes, each to the file `name` (the reopened picture too, which
// --reopen writes beside the --svg one, named by it), and what its first bytes are.
struct OutputKind {
  const char* what;
  std::string arguments;  // with NAME for the file's name where an option names it
  std::string name;
  std::string begins;
};
const OutputKind kOutputKinds[] = {
    {"drawing", "--save NAME", "d.dwg", "RVDWG"},
    {"DXF", "--dxf NAME", "d.dxf", "  0\nSECTION"},
    {"SVG", "--svg NAME", "d.svg", "<?xml"},
    {"PNG", "--png NAME", "d.png", "\x89PNG"},
    {"window as SVG", "--window 0,0,50,50 NAME", "w.svg", "<?xml"},
    {"window as PNG", "--window 0,0,50,50 NAME", "w.png", "\x89PNG"},
    {"reopened picture", "--svg r.svg --save r.dwg --reopen", "r-reopened.svg", "<?xml"},
};
std::string argumentsOf(const OutputKind& kind, const std::string& name) {
  std::string arguments = kind.arguments;
  if (const size_t at = arguments.find("NAME"); at != std::string::npos) arguments.replace(at, 4, "'" + name + "'");
  return arguments;
}

class RunnerKeeps : public ::testing::Test {
protected:
  rvtest::TestFolder folder{"rv_runner_keeps"};
};

// A file replaced keeps its mode, whatever the umask would give a new one: private, readable by the
// group, writable by it, readable by others only; for every kind of output.
TEST_F(RunnerKeeps, AFileReplacedKeepsItsModeForEveryKindOfOutput) {
  for (const OutputKind& kind : kOutputKinds) {
    for (const mode_t mode : {0600u, 0640u, 0660u, 0604u}) {
      SCOPED_TRACE(std::string(kind.what) + ", mode " + std::to_string(mode));
      const fs::path file = folder / kind.name;
      std::ofstream(file) << "old";
      ASSERT_EQ(::chmod(file.c_str(), mode), 0);
      const RunResult r = runIn(folder.path(), "--demo " + argumentsOf(kind, kind.name));
      EXPECT_EQ(r.status, 0) << r.output;
      EXPECT_TRUE(rvdamage::fileBytes(file).starts_with(kind.begins)) << rvdamage::fileBytes(file).substr(0, 16);
      EXPECT_EQ(ownerOf(file).mode, mode);
    }
  }
  // A new file takes the mode the umask gives.
  const RunResult r = runIn(folder.path(), "--demo --save new.dwg");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(ownerOf(folder / "new.dwg").mode, 0644u);
  EXPECT_EQ(leftovers(folder.path()), std::vector<std::string>());
}

// A file the user may not write (for the superuser, one that no one may write) is refused as a read-only
// file, named, and left as it was; with --replace-read-only it is replaced and stays read-only.
TEST_F(RunnerKeeps, AReadOnlyFileIsRefusedUnlessTheOptionSaysToReplaceIt) {
  for (const OutputKind& kind : kOutputKinds) {
    SCOPED_TRACE(kind.what);
    const fs::path file = folder / kind.name;
    std::ofstream(file) << "old";
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const RunResult refused = runIn(folder.path(), "--demo " + argumentsOf(kind, kind.name));
    EXPECT_EQ(refused.status, 1) << refused.output;
    const std::string said = std::string(kind.name).ends_with(".dwg")   ? "drawing not saved: "
                             : std::string(kind.name).ends_with(".dxf") ? "DXF not written: "
                                                                        : "picture not written: ";
    const std::string status =
        std::string(kind.name).ends_with(".dwg") || std::string(kind.name).ends_with(".dxf") ? " (eFileAccessErr)" : "";
    EXPECT_NE(
        refused.output.find(said + kind.name + ": a read-only file, replaced only with --replace-read-only" + status),
        std::string::npos)
        << refused.output;
    EXPECT_EQ(rvdamage::fileBytes(file), "old");
    EXPECT_EQ(ownerOf(file).mode, 0444u);
    const RunResult replaced = runIn(folder.path(), "--replace-read-only --demo " + argumentsOf(kind, kind.name));
    EXPECT_EQ(replaced.status, 0) << replaced.output;
    EXPECT_TRUE(rvdamage::fileBytes(file).starts_with(kind.begins));
    EXPECT_EQ(ownerOf(file).mode, 0444u);
    fs::remove(file);
  }
  EXPECT_EQ(leftovers(folder.path()), std::vector<std::string>());
}

// The owner and the group are kept where the host may give them: the superuser keeps another user's; a
// user who may not give the file's owner takes it, keeps the group when a member of it, and where the
// group cannot be kept either gives the new group no more than every other user has.
TEST_F(RunnerKeeps, OwnerAndGroupAreKeptWhereTheHostMayGiveThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of other users are made by the superuser only";
  constexpr uid_t kNobody = 65534;
  // The superuser saves over another user's private file.
  std::ofstream(folder / "theirs.dwg") << "old";
  ASSERT_EQ(::chown((folder / "theirs.dwg").c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod((folder / "theirs.dwg").c_str(), 0640), 0);
  const RunResult r = runIn(folder.path(), "--demo --save theirs.dwg");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(ownerOf(folder / "theirs.dwg"), (Owner{0640, kNobody, kNobody}));
  // Another user (of the group 65534 alone) saves in a folder everyone may write.
  if (hostprogram::binFolderForOthers().empty()) GTEST_SKIP() << "no copy of the host another user may run";
  fs::permissions(folder.path(), fs::perms::all);
  const struct {
    const char* what;
    Owner before;
    bool replaceReadOnly;
    int status;
    Owner after;  // {} for the file as it was
  } cases[] = {
      {"writable by its group, the user's", {0660, 0, kNobody}, false, 0, {0660, kNobody, kNobody}},
      {"read-only for the user, refused", {0664, 0, 0}, false, 1, {0664, 0, 0}},
      {"read-only, replaced: the group's share is the others'", {0664, 0, 0}, true, 0, {0644, kNobody, kNobody}},
      {"private, replaced", {0600, 0, 0}, true, 0, {0600, kNobody, kNobody}},
  };
  rvtest::TestFolder logs("rv_runner_keeps_logs");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / "shared.dwg";
    fs::remove(file);
    std::ofstream(file) << "old";
    ASSERT_EQ(::chown(file.c_str(), c.before.uid, c.before.gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.before.mode), 0);
    std::vector<std::string> arguments = {"--demo", "--save", "shared.dwg"};
    if (c.replaceReadOnly) arguments.insert(arguments.begin(), "--replace-read-only");
    const int status = hostprogram::exitStatus(hostprogram::startHost(folder.path(), arguments, logs / "out", kNobody));
    const std::string output = rvdamage::fileBytes(logs / "out");
    EXPECT_EQ(status, c.status) << output;
    EXPECT_EQ(ownerOf(file), c.after);
    EXPECT_EQ(rvdamage::fileBytes(file) == "old", c.status != 0);
    if (c.status != 0) {
      EXPECT_NE(output.find("drawing not saved: shared.dwg: a read-only file, replaced only with --replace-read-only"),
                std::string::npos)
          << output;
    }
  }
  EXPECT_EQ(leftovers(folder.path()), std::vector<std::string>());
}

// A folder path built of components of at most 255 bytes, made and reached relative to `base` (the whole
// path is longer than an absolute path may be): the descriptor of its last folder.
int makeFolderChain(int base, const std::vector<std::string>& components) {
  int at = ::dup(base);
  for (const std::string& name : components) {
    if (::mkdirat(at, name.c_str(), 0755) != 0 && errno != EEXIST) break;
    const int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(at);
    if (next < 0) return -1;
    at = next;
  }
  return at;
}

std::string bytesAt(int folderFd, const std::string& name) {
  std::string bytes;
  const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[65536];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return bytes;
}

// Any name the file system takes can be saved, however long the temporary file's name would be beside it:
// a name of 232 and of 255 bytes (the longest), and a path of 4095 bytes (the longest, in folders whose
// path alone leaves no room for a longer temporary name beside the file), for every kind of file; each
// file is whole, opens again, and no temporary is left.
TEST_F(RunnerKeeps, AnyNameAndPathTheFileSystemTakesCanBeSaved) {
  const int base = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(base, 0);
  // 4095 bytes: 16 folders of 250 bytes with their slashes (4016), a folder of 58 and its slash, and a
  // name of 20.
  std::vector<std::string> components(16, std::string(250, 'f'));
  components.push_back(std::string(58, 'g'));
  std::string folderPath;
  for (const std::string& c : components) folderPath += c + "/";
  ASSERT_EQ(folderPath.size(), 4075u);
  const int deep = makeFolderChain(base, components);
  ASSERT_GE(deep, 0) << std::strerror(errno);
  const struct {
    const char* what;
    std::string folder;  // relative to the test's folder, with its slash
    int folderFd;
    size_t nameLength;
  } places[] = {{"a name of 232 bytes", "", base, 232},
                {"a name of 255 bytes", "", base, 255},
                {"a path of 4095 bytes", folderPath, deep, 20}};
  for (const auto& place : places) {
    for (const auto& [option, extension, begins] :
         {std::tuple{"--save", ".dwg", "RVDWG"}, std::tuple{"--dxf", ".dxf", "  0\nSECTION"},
          std::tuple{"--svg", ".svg", "<?xml"}, std::tuple{"--png", ".png", "\x89PNG"}}) {
      SCOPED_TRACE(std::string(place.what) + ", " + option);
      const std::string name = std::string(place.nameLength - 4, 'n') + extension;
      ASSERT_EQ((place.folder + name).size(), place.folderFd == deep ? 4095u : place.nameLength);
      const RunResult r = runIn(folder.path(), std::string("--demo ") + option + " '" + place.folder + name + "'");
      EXPECT_EQ(r.status, 0) << r.output.substr(0, 400);
      EXPECT_TRUE(bytesAt(place.folderFd, name).starts_with(begins)) << bytesAt(place.folderFd, name).substr(0, 16);
      if (std::string(extension) == ".dwg" || std::string(extension) == ".dxf") {
        const RunResult opened = runIn(folder.path(), "--open '" + place.folder + name + "' --list");
        EXPECT_EQ(opened.status, 0) << opened.output.substr(0, 400);
        EXPECT_NE(opened.output.find("entities:   AcDbArc 1, AcDbCircle 1, AcDbLine 1, AcDbPolyline 1, AcDbText 1"),
                  std::string::npos)
            << opened.output.substr(0, 400);
      }
      // Saved again, over the file.
      EXPECT_EQ(runIn(folder.path(), std::string("--demo ") + option + " '" + place.folder + name + "'").status, 0);
    }
  }
  // Nothing beside the files: the folders are listed through their descriptors.
  const auto namesIn = [](int folderFd) {
    std::vector<std::string> names;
    if (DIR* dir = ::fdopendir(::dup(folderFd))) {
      while (const dirent* entry = ::readdir(dir)) {
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.push_back(entry->d_name);
      }
      ::closedir(dir);
    }
    return names;
  };
  EXPECT_EQ(namesIn(deep).size(), 4u);
  EXPECT_EQ(namesIn(base).size(), 1u + 2u * 4u);  // the folders and the files of both lengths
  for (const int folderFd : {base, deep}) {
    for (const std::string& n : namesIn(folderFd)) EXPECT_EQ(n.find(".rvtmp"), std::string::npos) << n;
  }
  ::close(deep);
  ::close(base);
}

// A host that SIGTERM or SIGINT interrupts while it writes a file leaves the old file whole and no
// temporary beside it, and ends by the signal. The host is caught while it writes: the test sees the
// temporary file made (inotify) and stops the host; a round in which the write had ended by then is
// played again. The temporary of a private file is the user's alone while it is written.
TEST_F(RunnerKeeps, ASignalWhileAFileIsWrittenLeavesTheOldFileAndNoTemporary) {
  rvtest::TestFolder logs("rv_runner_keeps_logs");
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    int caught = 0;
    for (int round = 0; round < 40 && caught < 3; ++round) {
      rvtest::TestFolder scratch("rv_runner_signal");
      const fs::path file = scratch / "big.png";
      std::ofstream(file) << "old";
      ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
      const int watch = ::inotify_init1(IN_CLOEXEC);
      ASSERT_GE(watch, 0);
      ASSERT_GE(::inotify_add_watch(watch, scratch.path().c_str(), IN_CREATE), 0);
      // A picture 2000 pixels wide and 7904 high: its PNG takes a while to write.
      const pid_t host =
          hostprogram::startHost(scratch.path(), {"--demo", "--window", "0,-40,10,0", "big.png"}, logs / "out");
      const int hostFd = static_cast<int>(::syscall(SYS_pidfd_open, host, 0));
      if (hostFd < 0) {
        ::kill(host, SIGKILL);
        ::waitpid(host, nullptr, 0);
        GTEST_SKIP() << "no process descriptors here: " << std::strerror(errno);
      }
      // The temporary file's name, once the host made it; empty when the host ended first.
      std::string temporary;
      for (bool ended = false; temporary.empty() && !ended;) {
        struct pollfd waits[2] = {{watch, POLLIN, 0}, {hostFd, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) break;
        if ((waits[0].revents & POLLIN) != 0) {
          alignas(inotify_event) char events[4096];
          const ssize_t n = ::read(watch, events, sizeof events);
          for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string(event->name).find(".rvtmp") != std::string::npos) {
              ::kill(host, SIGSTOP);
              temporary = event->name;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
          }
        }
        ended = (waits[1].revents & POLLIN) != 0;
      }
      ::close(watch);
      ::close(hostFd);
      int raw = 0;
      if (!temporary.empty()) { ASSERT_EQ(::waitpid(host, &raw, WUNTRACED), host); }
      struct stat st;
      if (temporary.empty() || !WIFSTOPPED(raw) || ::lstat((scratch / temporary).c_str(), &st) != 0) {
        // The write had ended: another round.
        ::kill(host, SIGCONT);
        ::waitpid(host, &raw, 0);
        continue;
      }
      ++caught;
      EXPECT_EQ(st.st_mode & 077, 0u) << "the temporary of a private file is readable by others";
      ::kill(host, signal);
      ::kill(host, SIGCONT);
      ASSERT_EQ(::waitpid(host, &raw, 0), host);
      EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal) << rvdamage::fileBytes(logs / "out");
      EXPECT_EQ(rvdamage::fileBytes(file), "old");
      EXPECT_EQ(ownerOf(file).mode, 0600u);
      EXPECT_EQ(leftovers(scratch.path()), std::vector<std::string>());
    }
    EXPECT_GT(caught, 0) << "no round caught the host while it wrote";
  }
}

}  // namespace runner_keeps_test
