// The host program loads and unloads the numerics module.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "rvfamily.h"

namespace fs = std::filesystem;

namespace {

TEST(HostProgramWithNumerics, LoadsAndUnloadsTheModule) {
  const std::string sfx = std::to_string(rv::hostFamily());
  // The folder comes from the running executable, so the test does not depend on the current
  // directory.
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  if (!fs::exists(bin / ("rvhost" + sfx))) GTEST_SKIP() << "the host program is not built";
  const std::string module = "RvNumerics" + sfx + ".arx";
  // The module is named without a path, hence the cd; popen reads standard output, so the error
  // stream is merged into it.
  const std::string command = "cd '" + bin.string() + "' && ./rvhost" + sfx + " " + module + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose gives a wait status, so the exit code is valid only after WIFEXITED.
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_EQ(output, "loaded:     " + module + " (MDI-aware)\nunloaded:   " + module + "\n");
}

}  // namespace
