// The host program: what it reports and its exit status for modules that load, stay locked or fail.
#include <gtest/gtest.h>

#include <string>

#include "RunHostProgram.h"

namespace {

using hostprogram::kSfx;
using hostprogram::RunResult;

RunResult runHost(const std::string& arguments) {
  return hostprogram::runCommand("cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " " + arguments);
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
