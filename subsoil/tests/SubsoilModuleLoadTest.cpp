// The host program loads the geology module after the modules it needs, prepares a new drawing with it
// (the style tree with its standard styles, the settings), saves and reopens it with the same objects,
// opens the saved drawing again without adding anything, and unloads the module.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../../platform/host/tests/rx/RunHostProgram.h"

namespace {

using hostprogram::kSfx;

std::string subsoilModules() {
  std::string modules;
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) modules += std::string(" ") + name + kSfx + ".arx";
  for (const char* name :
       {"RvKernel", "RvPresentation", "RvAlignment", "RvProfile", "RvPiping", "RvSection", "RvSubsoil"})
    modules += std::string(" ") + name + kSfx + ".dbx";
  return modules;
}

size_t subsoilCountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(SubsoilModuleLoad, ANewDrawingIsPreparedSavedAndReopenedWithTheSameObjects) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rv_subsoil_load_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string host = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx;
  const std::string saved = (folder / "made.dwg").string();
  const hostprogram::RunResult made =
      hostprogram::runCommand(host + " --new --list --save '" + saved + "' --reopen" + subsoilModules());
  EXPECT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("loaded:     RvSubsoil" + kSfx + ".dbx (MDI-aware)"), std::string::npos) << made.output;
  EXPECT_NE(made.output.find("unloaded:   RvSubsoil" + kSfx + ".dbx"), std::string::npos) << made.output;
  // As made and as reopened: one standard style of each kind the tree holds, and the settings.
  for (const std::string line :
       {"class:      RvDbSettingsGeology             1\n", "class:      RvDbGeologyElementStyle         1\n",
        "class:      RvDbGeologySectionStyle         1\n", "class:      RvDbGeologyBoreholeViewColumnSet 1\n"}) {
    EXPECT_EQ(subsoilCountOf(made.output, line), 2u) << line << made.output;
  }
  // Opened again, the prepared drawing gets nothing more.
  const hostprogram::RunResult opened =
      hostprogram::runCommand(host + " --open '" + saved + "' --list --save '" + (folder / "again.dwg").string() +
                              "' --reopen" + subsoilModules());
  EXPECT_EQ(opened.status, 0) << opened.output;
  const auto summary = [](const std::string& output) {
    const size_t from = output.find("objects:");
    size_t to = output.find('\n', from) + 1;
    while (output.compare(to, 7, "class: ") == 0) to = output.find('\n', to) + 1;
    return output.substr(from, to - from);
  };
  EXPECT_EQ(summary(opened.output), summary(made.output.substr(made.output.find("reopened:"))));
  std::filesystem::remove_all(folder);
}

}  // namespace
