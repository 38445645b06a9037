// The host program: what it reports and its exit status for modules that load, stay locked or fail.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kSfx = std::to_string(RV_HOST_FAMILY);

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

RunResult runHost(const std::string& arguments) {
  fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  std::string command = "cd '" + bin.string() + "' && ./rvhost" + kSfx + " " + arguments + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

std::string module(const char* name) { return std::string(name) + kSfx + ".arx"; }

TEST(HostProgram, LoadsAndUnloadsInReverseOrder) {
  RunResult r = runHost(module("RvTestModule") + " " + module("RvTestLocked"));
  EXPECT_EQ(r.status, 0) << r.output;
  const std::string expected = "loaded:     " + module("RvTestModule") + " (MDI-aware)\n" +
                               "loaded:     " + module("RvTestLocked") + " (locked)\n" +
                               "kept:       " + module("RvTestLocked") + " (locked)\n" +
                               "unloaded:   " + module("RvTestModule") + "\n";
  EXPECT_EQ(r.output, expected);
}

TEST(HostProgram, ReportsEachFailureAndGoesOn) {
  RunResult r = runHost("NoSuchModule.arx " + module("RvTestNoEntry") + " " + module("RvTestModule"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("not loaded: Module file not found: \"NoSuchModule.arx\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("not loaded: Module \"" + module("RvTestNoEntry") + "\" has no acrxEntryPoint"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("unloaded:   " + module("RvTestModule")), std::string::npos) << r.output;
}

TEST(HostProgram, QuietReportsFailuresOnly) {
  RunResult r = runHost("--quiet " + module("RvTestModule"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "");
}

TEST(HostProgram, UsageErrors) {
  struct Case {
    const char* arguments;
    int status;
    const char* text;
  };
  const Case cases[] = {
      {"", 2, "no module file named"},
      {"--frobnicate x.arx", 2, "unknown option --frobnicate"},
      {"--help", 0, "Usage: "},
  };
  for (const Case& c : cases) {
    RunResult r = runHost(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments;
    EXPECT_NE(r.output.find(c.text), std::string::npos) << r.output;
  }
}

}  // namespace
