// The host program loads the kernel module by its file name and the module registers its classes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "rvfamily.h"

namespace fs = std::filesystem;

TEST(KernelModule, TheHostProgramLoadsIt) {
  const std::string sfx = std::to_string(rv::hostFamily());
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string module = "RvKernel" + sfx + ".dbx";
  const std::string command = "cd '" + bin.string() + "' && ./rvhost" + sfx + " " + module + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int raw = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(raw)) << output;
  EXPECT_EQ(WEXITSTATUS(raw), 0) << output;
  EXPECT_NE(output.find("loaded:     " + module), std::string::npos) << output;
}
