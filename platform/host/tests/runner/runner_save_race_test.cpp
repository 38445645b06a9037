// Two hosts writing one file at once: the drawing, the DXF file and both pictures. Each write takes a
// temporary file of its own, and a host whose file another's replaced while both wrote says so and
// fails; the file left is always one of the two whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "rvdamage.h"
#include "rvtestfolder.h"

namespace save_race_test {

namespace fs = std::filesystem;

using hostprogram::exitStatus;
using hostprogram::startHost;

// The system's name of a file in its list of locks: the device's major and minor numbers in hexadecimal
// and the inode ("fe:00:1234").
std::string lockedFileName(const fs::path& file) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) return std::string();
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02x:%02x:%lu", ::major(st.st_dev), ::minor(st.st_dev),
                static_cast<unsigned long>(st.st_ino));
  return buffer;
}

// Waits until each of `hosts` waits to lock the folder exclusively (at most 60 s), as the system's list
// of locks shows them: a host renamed its file before it asks, and while the test holds the folder
// shared it waits on. The list is read in pieces and may show one waiter twice when the locks change
// between them, so the hosts are told apart by their process, not counted by lines; and only the
// folder's own device and inode are matched.
bool waitingToLock(const fs::path& folder, const std::vector<pid_t>& hosts) {
  const std::string name = lockedFileName(folder);
  if (name.empty()) return false;
  std::set<pid_t> waiting;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end) {
    std::ifstream locks("/proc/locks");
    // A waiter's line: "5: -> FLOCK  ADVISORY  WRITE 18539 fe:00:10953406 0 EOF".
    for (std::string line; std::getline(locks, line);) {
      std::istringstream fields(line);
      std::vector<std::string> words{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
      const auto flock = std::find(words.begin(), words.end(), "FLOCK");
      if (flock == words.begin() || flock - words.begin() + 5 > static_cast<long>(words.size())) continue;
      if (*(flock - 1) != "->" || *(flock + 2) != "WRITE" || *(flock + 4) != name) continue;
      const pid_t pid = static_cast<pid_t>(std::atol((flock + 3)->c_str()));
      if (std::find(hosts.begin(), hosts.end(), pid) != hosts.end()) waiting.insert(pid);
    }
    if (waiting.size() == hosts.size()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

struct Kind {
  const char* option;
  const char* file;     // in a folder of its own, named as the file's kind
  const char* failure;  // what a host whose file was replaced says
};

// In the order a host writes them: the picture, the PNG picture, the drawing, the DXF file.
const Kind kSaveRaceKinds[] = {
    {"--svg", "svg/t.svg", "picture not written: svg/t.svg: another writer's file replaced it"},
    {"--png", "png/t.png", "picture not written: png/t.png: another writer's file replaced it"},
    {"--save", "dwg/t.dwg", "drawing not saved: dwg/t.dwg: another writer's file replaced it (eFileAccessErr)"},
    {"--dxf", "dxf/t.dxf", "DXF not written: dxf/t.dxf: another writer's file replaced it (eFileAccessErr)"},
};
constexpr size_t kKinds = std::size(kSaveRaceKinds);

// 200 rounds in all, in quarters: one test each, so that the test programs' shares run them side by side.
constexpr int kRounds = 200;
constexpr int kQuarters = 4;
class RunnerSaveRace : public ::testing::TestWithParam<int> {};

// Each round starts the two hosts once, and each writes every kind of file, each kind in a folder of
// its own. The test holds every folder's lock as a third write under way holds it: both hosts rename
// their file of the first kind and then wait for it before they look whose file stayed, so that both
// writes overlap whatever their timing; it lets them go on when both wait, and so kind after kind.
TEST_P(RunnerSaveRace, TwoHostsOnOneFileLeaveOneWholeFileAndTheOtherSaysItsWasReplaced) {
  const int rounds = kRounds / kQuarters;
  rvtest::TestFolder logs("rv_save_race_logs");
  // The two writers' files, each written alone: one with the demonstration's entities, one empty.
  std::array<std::vector<std::string>, 2> arguments = {std::vector<std::string>{"--new", "--demo"},
                                                       std::vector<std::string>{"--new"}};
  for (std::vector<std::string>& a : arguments) {
    for (const Kind& kind : kSaveRaceKinds) a.insert(a.end(), {kind.option, kind.file});
  }
  const auto makeFolders = [](const fs::path& folder) {
    for (const Kind& kind : kSaveRaceKinds) fs::create_directory(folder / fs::path(kind.file).parent_path());
  };
  std::array<std::array<std::string, kKinds>, 2> whole;
  for (int w = 0; w < 2; ++w) {
    rvtest::TestFolder alone("rv_save_alone");
    makeFolders(alone.path());
    ASSERT_EQ(exitStatus(startHost(alone.path(), arguments[w], logs / "alone.txt")), 0)
        << rvdamage::fileBytes(logs / "alone.txt");
    for (size_t k = 0; k < kKinds; ++k) whole[w][k] = rvdamage::fileBytes(alone / kSaveRaceKinds[k].file);
  }
  for (size_t k = 0; k < kKinds; ++k) ASSERT_NE(whole[0][k], whole[1][k]) << kSaveRaceKinds[k].file;
  int kept[kKinds][2] = {};
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    rvtest::TestFolder folder("rv_save_race");
    makeFolders(folder.path());
    int locks[kKinds];
    for (size_t k = 0; k < kKinds; ++k) {
      const fs::path kindFolder = folder / fs::path(kSaveRaceKinds[k].file).parent_path();
      locks[k] = ::open(kindFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ASSERT_EQ(::flock(locks[k], LOCK_SH), 0);
    }
    const pid_t hosts[2] = {startHost(folder.path(), arguments[0], logs / "0.txt"),
                            startHost(folder.path(), arguments[1], logs / "1.txt")};
    bool bothRenamed[kKinds];
    for (size_t k = 0; k < kKinds; ++k) {
      const fs::path kindFolder = folder / fs::path(kSaveRaceKinds[k].file).parent_path();
      bothRenamed[k] = waitingToLock(kindFolder, {hosts[0], hosts[1]});
      ::close(locks[k]);
    }
    const int status[2] = {exitStatus(hosts[0]), exitStatus(hosts[1])};
    const std::string output[2] = {rvdamage::fileBytes(logs / "0.txt"), rvdamage::fileBytes(logs / "1.txt")};
    bool keptAll[2] = {true, true};
    for (size_t k = 0; k < kKinds; ++k) {
      const Kind& kind = kSaveRaceKinds[k];
      SCOPED_TRACE(kind.file);
      ASSERT_TRUE(bothRenamed[k]) << status[0] << ": " << output[0] << "\n" << status[1] << ": " << output[1];
      const std::string left = rvdamage::fileBytes(folder / kind.file);
      const int stayed = left == whole[0][k] ? 0 : left == whole[1][k] ? 1 : -1;
      ASSERT_GE(stayed, 0) << "a file of " << left.size() << " bytes, neither writer's whole";
      ++kept[k][stayed];
      keptAll[1 - stayed] = false;
      EXPECT_EQ(output[stayed].find(kind.failure), std::string::npos) << output[stayed];
      EXPECT_NE(output[1 - stayed].find(kind.failure), std::string::npos) << output[1 - stayed];
      EXPECT_EQ(
          std::distance(fs::directory_iterator(folder / fs::path(kind.file).parent_path()), fs::directory_iterator()),
          1);
    }
    // A host answers 0 only when every file it wrote is the one that stayed.
    for (int w = 0; w < 2; ++w) EXPECT_EQ(status[w], keptAll[w] ? 0 : 1) << output[w];
  }
  for (size_t k = 0; k < kKinds; ++k) EXPECT_EQ(kept[k][0] + kept[k][1], rounds) << kSaveRaceKinds[k].file;
}

INSTANTIATE_TEST_SUITE_P(Quarters, RunnerSaveRace, ::testing::Range(0, kQuarters));

// A folder that can be written but not listed cannot be locked: the host saves, and warns that it could
// not wait for another writer, with exit status 0 (the superuser, whom no permission stops, runs the
// host as another user).
TEST(RunnerSaveUnlisted, AFolderThatCannotBeOpenedSavesWithAWarning) {
  rvtest::TestFolder logs("rv_save_race_logs");
  rvtest::TestFolder folder("rv_save_unlisted");
  const bool superuser = ::geteuid() == 0;
  if (superuser && hostprogram::binFolderForOthers().empty())
    GTEST_SKIP() << "no copy of the host program that another user may run could be made";
  fs::permissions(folder.path(), superuser ? fs::perms::owner_all | fs::perms::others_write | fs::perms::others_exec
                                           : fs::perms::owner_write | fs::perms::owner_exec);
  const int status = exitStatus(
      startHost(folder.path(), {"--new", "--demo", "--save", "t.dwg"}, logs / "out.txt", superuser ? 65534 : 0));
  fs::permissions(folder.path(), fs::perms::owner_all);
  const std::string output = rvdamage::fileBytes(logs / "out.txt");
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("warning: t.dwg: whether another writer's file replaced it could not be checked: the folder "
                        "could not be opened (EACCES)"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("saved:      t.dwg"), std::string::npos) << output;
  EXPECT_GT(fs::file_size(folder / "t.dwg"), 1000u);
}

}  // namespace save_race_test
