// The host program loads the section module with the modules it needs (the profile and piping modules
// are loaded by it, not named on the command line), prepares a new drawing with it (the style tree with
// its standard styles and the settings), saves and reopens it with the same objects, and unloads the
// module.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../../../platform/host/tests/rx/RunHostProgram.h"

namespace {

using hostprogram::kSfx;

std::string sectionLoadModules() {
  std::string modules;
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) modules += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvAlignment", "RvSection"})
    modules += std::string(" ") + name + kSfx + ".dbx";
  return modules;
}

size_t sectionLoadCount(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(SectionModuleLoad, TheModuleLoadsWhatItNeedsAndItsDrawingIsSavedAndReopened) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rv_section_load_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string host = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx;
  const std::string saved = (folder / "made.dwg").string();
  const hostprogram::RunResult made =
      hostprogram::runCommand(host + " --new --list --save '" + saved + "' --reopen" + sectionLoadModules());
  EXPECT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("loaded:     RvSection" + kSfx + ".dbx (MDI-aware)"), std::string::npos) << made.output;
  EXPECT_NE(made.output.find("unloaded:   RvSection" + kSfx + ".dbx"), std::string::npos) << made.output;
  EXPECT_EQ(made.output.find("не зарегистрирован"), std::string::npos) << made.output;
  EXPECT_EQ(made.output.find("Не удалось загрузить"), std::string::npos) << made.output;
  // As made and as reopened: the section settings and one standard style of each kind of the style tree
  // (three section-data band styles: the default, elevations and distances).
  for (const std::string line :
       {"class:      RvDbSettingsSection             1\n", "class:      RvDbSampleLineStyle             1\n",
        "class:      RvDbSectionStyleSection         1\n", "class:      RvDbCrossSectionLabelSet        1\n",
        "class:      RvDbSectionViewStyle            1\n", "class:      RvDbGroupPlotStyle              1\n",
        "class:      RvDbSectionViewBandSet          1\n", "class:      RvDbSectionViewBandStyleSection 3\n",
        "class:      RvDbSectionViewBandStyleSegment 1\n"}) {
    EXPECT_EQ(sectionLoadCount(made.output, line), 2u) << line << made.output;
  }
  // The modules it needs prepared the drawing too: their settings are there.
  for (const char* settings : {"RvDbSettingsProfile ", "RvDbSettingsNetwork "})
    EXPECT_NE(made.output.find(std::string("class:      ") + settings), std::string::npos) << settings;
  // Both listings, as made and as reopened, hold the same objects of the system.
  const auto summary = [](const std::string& output) {
    const size_t objects = output.find("objects:");
    if (objects == std::string::npos) return std::string();
    const size_t from = output.find('\n', objects) + 1;
    size_t to = from;
    while (output.compare(to, 7, "class: ") == 0) to = output.find('\n', to) + 1;
    return output.substr(from, to - from);
  };
  const size_t reopened = made.output.find("reopened:");
  ASSERT_NE(reopened, std::string::npos) << made.output;
  EXPECT_EQ(summary(made.output.substr(reopened)), summary(made.output)) << made.output;
  std::filesystem::remove_all(folder);
}

}  // namespace
