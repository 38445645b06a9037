// The demonstration's drawing as the build of 30 December 2026 wrote it as DXF (the host tests' file
// data/demo-written-2026-12-30.dxf, its tables in the table entity's form of then) opens with the
// demonstration's modules with nothing found: no object kept as a proxy, no finding of the audit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../platform/host/tests/rx/RunHostProgram.h"
#include "DemoModules.h"

namespace demoolderdxf_test {
namespace fs = std::filesystem;

TEST(DemoOlderDxf, TheDemonstrationWrittenBeforeOpensWithNothingFound) {
  const fs::path source = fs::path(RV_TEST_DATA_DIR).parent_path().parent_path().parent_path();
  const fs::path file = source / "platform" / "host" / "tests" / "data" / "demo-written-2026-12-30.dxf";
  ASSERT_TRUE(fs::exists(file)) << file;
  const hostprogram::RunResult opened =
      hostprogram::runCommand("cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + hostprogram::kSfx +
                              " -q --audit '" + file.string() + "'" + demomodules::arguments(false));
  EXPECT_EQ(opened.status, 0) << opened.output;
  EXPECT_NE(opened.output.find("audit:      nothing found"), std::string::npos) << opened.output;
  EXPECT_EQ(opened.output.find("proxy:"), std::string::npos) << opened.output;
}

}  // namespace demoolderdxf_test
