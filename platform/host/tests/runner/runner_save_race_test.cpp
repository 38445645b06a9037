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

// A host run started in `folder` with its output to `log`, reproducible (SOURCE_DATE_EPOCH).
pid_t startHost(const fs::path& folder, const std::vector<std::string>& arguments, const fs::path& log) {
  const std::string program = (hostprogram::binFolder() / ("rvhost" + hostprogram::kSfx)).string();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (::chdir(folder.c_str()) != 0) ::_exit(126);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(126);
  ::setenv("SOURCE_DATE_EPOCH", "1798675200", 1);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

int exitStatus(pid_t pid) {
  int raw = 0;
  if (::waitpid(pid, &raw, 0) != pid) return -1;
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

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
  const char* file;
  const char* failure;  // what a host whose file was replaced says
};

// One kind of file a test of its own, so that the test programs' shares run the kinds side by side.
class RunnerSaveRace : public ::testing::TestWithParam<Kind> {};

TEST_P(RunnerSaveRace, TwoHostsOnOneFileLeaveOneWholeFileAndTheOtherSaysItsWasReplaced) {
  constexpr int kRounds = 200;
  rvtest::TestFolder logs("rv_save_race_logs");
  {
    const Kind& kind = GetParam();
    // The two writers' files, each written alone: one with the demonstration's entities, one empty.
    const std::array<std::vector<std::string>, 2> arguments = {
        std::vector<std::string>{"--new", "--demo", kind.option, kind.file},
        std::vector<std::string>{"--new", kind.option, kind.file}};
    std::array<std::string, 2> whole;
    for (int w = 0; w < 2; ++w) {
      rvtest::TestFolder alone("rv_save_alone");
      ASSERT_EQ(exitStatus(startHost(alone.path(), arguments[w], logs / "alone.txt")), 0)
          << rvdamage::fileBytes(logs / "alone.txt");
      whole[w] = rvdamage::fileBytes(alone / kind.file);
    }
    ASSERT_NE(whole[0], whole[1]);
    int kept[2] = {0, 0};
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      rvtest::TestFolder folder("rv_save_race");
      // Held as a third write under way holds it: both hosts rename their files, then wait for it before
      // they look whose file stayed, so that both writes overlap whatever their timing.
      const int lock = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ASSERT_EQ(::flock(lock, LOCK_SH), 0);
      const pid_t hosts[2] = {startHost(folder.path(), arguments[0], logs / "0.txt"),
                              startHost(folder.path(), arguments[1], logs / "1.txt")};
      const bool bothRenamed = waitingToLock(folder.path(), {hosts[0], hosts[1]});
      ::close(lock);
      const int status[2] = {exitStatus(hosts[0]), exitStatus(hosts[1])};
      const std::string output[2] = {rvdamage::fileBytes(logs / "0.txt"), rvdamage::fileBytes(logs / "1.txt")};
      ASSERT_TRUE(bothRenamed) << status[0] << ": " << output[0] << "\n"
                               << status[1] << ": " << output[1];
      const std::string left = rvdamage::fileBytes(folder / kind.file);
      const int stayed = left == whole[0] ? 0 : left == whole[1] ? 1
                                                                 : -1;
      ASSERT_GE(stayed, 0) << "a file of " << left.size() << " bytes, neither writer's whole";
      ++kept[stayed];
      EXPECT_EQ(status[stayed], 0) << output[stayed];
      EXPECT_EQ(status[1 - stayed], 1) << output[1 - stayed];
      EXPECT_NE(output[1 - stayed].find(kind.failure), std::string::npos) << output[1 - stayed];
      EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    }
    EXPECT_EQ(kept[0] + kept[1], kRounds);
  }
}

const Kind kSaveRaceKinds[] = {
    {"--save", "t.dwg", "drawing not saved: t.dwg: another writer's file replaced it (eFileAccessErr)"},
    {"--dxf", "t.dxf", "DXF not written: t.dxf: another writer's file replaced it (eFileAccessErr)"},
    {"--svg", "t.svg", "picture not written: t.svg: another writer's file replaced it"},
    {"--png", "t.png", "picture not written: t.png: another writer's file replaced it"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RunnerSaveRace, ::testing::ValuesIn(kSaveRaceKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.file + 2); });

}  // namespace save_race_test
