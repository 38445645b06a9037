// The demonstration in the reproducible form: with SOURCE_DATE_EPOCH set, two runs in other folders and
// other time zones save the same drawing file and the same DXF file byte for byte, so that a change can
// be shown to leave the saved drawings as they were (README.md).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../../platform/host/tests/rx/RunHostProgram.h"
#include "DemoModules.h"
#include "rvdamage.h"

namespace demoreproducible_test {
namespace fs = std::filesystem;
using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

class DemoReproducible : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("rv_demo_reproducible_" + std::to_string(::getpid()));
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // Runs the demonstration in its own folder under `environment` (assignments before the program).
  RunResult runDemo(const std::string& name, const std::string& environment) const {
    const fs::path folder = root / name;
    fs::create_directories(folder);
    return hostprogram::runCommand("cd '" + folder.string() + "' && " + environment + " '" +
                                   (binFolder() / ("rvhost" + kSfx)).string() + "' --demo --script '" +
                                   (binFolder() / "civil.scr").string() + "' --save demo.dwg --dxf demo.dxf" +
                                   demomodules::arguments(true));
  }

  fs::path root;
};

TEST_F(DemoReproducible, TwoRunsWithTheVariableSetSaveTheSameBytes) {
  const RunResult first = runDemo("first", "SOURCE_DATE_EPOCH=951782400 TZ=UTC");
  ASSERT_EQ(first.status, 0) << first.output;
  const RunResult second = runDemo("second", "SOURCE_DATE_EPOCH=951782400 TZ=Asia/Vladivostok");
  ASSERT_EQ(second.status, 0) << second.output;
  for (const char* file : {"demo.dwg", "demo.dxf"}) {
    const std::string a = rvdamage::fileBytes(root / "first" / file);
    const std::string b = rvdamage::fileBytes(root / "second" / file);
    ASSERT_FALSE(a.empty()) << file;
    EXPECT_TRUE(a == b) << file << " differs between the two runs";
  }
  // The drawing's stamps are of the given time, midnight of 29 February 2000 (951782400 s = 11016
  // days after 1 January 1970), a day no machine's clock gives now: yyyymmdd, then 0 ms after midnight,
  // in the DXF file's integer groups.
  const std::string dxf = rvdamage::fileBytes(root / "first" / "demo.dxf");
  EXPECT_NE(dxf.find("\n 90\n20000229\n 90\n0\n"), std::string::npos);
}

}  // namespace demoreproducible_test
