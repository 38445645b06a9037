// The demonstration's pipe network: made by its command through the piping module, listed, saved and
// listed again in the reopened drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../../host/tests/rx/RunHostProgram.h"

namespace {

size_t demoNetworkCount(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(DemoNetwork, TheNetworkIsMadeSavedAndReopened) {
  using hostprogram::kSfx;
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("rv_demo_network_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "net.scr", std::ios::binary) << "RVDEMONETWORK\n150,-100\n";
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new --script '" +
                        (folder / "net.scr").string() + "' --list-all --save '" + (folder / "net.dwg").string() +
                        "' --reopen";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvPiping"}) command += std::string(" ") + name + kSfx + ".dbx";
  command += " RvDemoCommands" + kSfx + ".arx";
  const hostprogram::RunResult r = hostprogram::runCommand(command);
  fs::remove_all(folder);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Начальная точка сети: 150,-100"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("не добавлена"), std::string::npos) << r.output;
  // The network's listing, the stations of its vertices and the grades of its pipes: 0.2 falls over
  // 40 and over sqrt(1700) in plan.
  EXPECT_NE(r.output.find("Инженерная сеть"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(" Имя сети:\t\t\t\t\t\tКанализация"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(" в вершине расположен колодец"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(" Вершина 3: ПК1+21"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(" Участок 0: уклон -5.00‰"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(" Участок 1: уклон -4.85‰"), std::string::npos) << r.output;
  // Listed when made and again in the reopened drawing.
  EXPECT_EQ(demoNetworkCount(r.output, "object:     RvDbNet "), 2u) << r.output;
}

}  // namespace
