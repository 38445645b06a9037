// The host program with the modules and the demonstration's command module: the alignment, its profile
// view and design profile made by the script, saved, opened again in a host without the command module,
// drawn, saved and reopened, give the same picture, and the picture holds the view's title, axes, grid,
// regions and the contents of its five bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../../host/tests/rx/RunHostProgram.h"

namespace fs = std::filesystem;

namespace {

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

// The modules the drawing's objects need, in load order.
std::string civilModules() {
  std::string modules;
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) modules += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvAlignment", "RvProfile", "RvTopoplan", "RvPiping"})
    modules += std::string(" ") + name + kSfx + ".dbx";
  return modules;
}

std::string demoReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A text of the picture and where it stands.
struct SvgText {
  double x = 0.0;
  double y = 0.0;
  std::string text;
};

std::vector<SvgText> svgTexts(const std::string& svg) {
  std::vector<SvgText> texts;
  const std::regex pattern(R"re(translate\(([-0-9.e]+) ([-0-9.e]+)\)[^>]*>([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
    texts.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  return texts;
}

bool hasText(const std::vector<SvgText>& texts, const std::string& text) {
  for (const SvgText& t : texts)
    if (t.text == text) return true;
  return false;
}

// The two-point polylines of the picture as {x1, y1, x2, y2}.
std::vector<std::vector<double>> svgSegments(const std::string& svg) {
  std::vector<std::vector<double>> segments;
  const std::regex pattern(R"re(<polyline points="([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
    segments.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return segments;
}

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class DemoCivilDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rv_demo_civil_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the host program from the bin folder; the files named in the arguments lie in the test's folder.
  RunResult runHost(const std::string& arguments) const {
    return hostprogram::runCommand("cd '" + binFolder().string() + "' && ./rvhost" + kSfx + " " + arguments);
  }
  std::string at(const std::string& name) const { return "'" + (folder / name).string() + "'"; }

  // Makes the demonstration drawing with the script and saves it as made.dwg (picture made.svg).
  void makeDrawing() {
    const RunResult made = runHost("--demo --script civil.scr --svg " + at("made.svg") + " --save " + at("made.dwg") +
                                   " --reopen" + civilModules() + " RvDemoCommands" + kSfx + ".arx");
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("same picture after reopening"), std::string::npos) << made.output;
    // The commands ran by their global and their local names and asked for their points.
    EXPECT_NE(made.output.find("Начальная точка трассы: 150,0"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("Левый нижний угол вида: 0,-400"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("ДЕМОПРОФИЛЬ"), std::string::npos) << made.output;
    EXPECT_EQ(made.output.find("не построен"), std::string::npos) << made.output;
    EXPECT_EQ(made.output.find("не добавлен"), std::string::npos) << made.output;
  }

  fs::path folder;
};

}  // namespace

// Opened by a host that has the modules but not the command module, the saved drawing gives the picture
// it gave when it was made, and again after it is saved and reopened.
TEST_F(DemoCivilDrawing, SavedDrawingOpensSavesAndReopensToTheSamePicture) {
  ASSERT_NO_FATAL_FAILURE(makeDrawing());
  const RunResult opened = runHost("--open " + at("made.dwg") + " --svg " + at("a.svg") + " --save " + at("b.dwg") +
                                   " --reopen" + civilModules());
  ASSERT_EQ(opened.status, 0) << opened.output;
  EXPECT_NE(opened.output.find("same picture after reopening"), std::string::npos) << opened.output;
  const std::string made = demoReadFile(folder / "made.svg");
  const std::string first = demoReadFile(folder / "a.svg");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, demoReadFile(folder / "a-reopened.svg"));
  EXPECT_EQ(first, made);
  // Without the modules the objects are kept but draw nothing: the view's title is missing.
  const RunResult bare = runHost("--open " + at("b.dwg") + " --svg " + at("bare.svg"));
  ASSERT_EQ(bare.status, 0) << bare.output;
  const std::string bareSvg = demoReadFile(folder / "bare.svg");
  EXPECT_NE(bareSvg.find("Чертёж"), std::string::npos);
  EXPECT_EQ(bareSvg.find("продольный профиль"), std::string::npos);
}

// What the picture shows, worked out from the geometry the commands build. The alignment: tangents of
// 300, 400 and 350 between PIs; at the first PI a turn of 40 degrees by spirals of 60 and an arc of R 300
// (the spirals' tangent Ts = (R + p) tan 20° + k = 139.36 with p = Ls²/24R = 0.4998, k = Ls/2 -
// Ls³/240R² = 29.99; the arc 300 · 40π/180 - 60 = 149.44); at the second a turn of 30 degrees by an
// arc of R 400 (T = 400 tan 15° = 107.18, the arc 400 · 30π/180 = 209.44).
TEST_F(DemoCivilDrawing, PictureShowsTheViewTitleAxesGridRegionsAndBands) {
  ASSERT_NO_FATAL_FAILURE(makeDrawing());
  const std::string svg = demoReadFile(folder / "made.svg");
  const std::vector<SvgText> texts = svgTexts(svg);
  // The title: the view's name through the title's field.
  EXPECT_TRUE(hasText(texts, "Профиль 1: продольный профиль трассы"));
  // The station axis every 100 over the alignment's length 300 + 400 + 350 - 2 · 139.36 + 149.44 + 2 · 60
  // - 2 · 107.18 + 209.44 = 1035.79.
  for (int station = 0; station <= 10; ++station)
    EXPECT_TRUE(hasText(texts, std::to_string(station) + "+00.00")) << station;
  EXPECT_TRUE(hasText(texts, "10+35.79"));  // the profile data band's end station
  // Elevations every 10: the profile stays between 124.0 (its start) and the first crest's top below 130,
  // so the dynamic range runs one step below 120 and two above 120: 110 to 140.
  for (const char* elevation : {"110.00", "120.00", "130.00", "140.00"}) EXPECT_TRUE(hasText(texts, elevation));
  EXPECT_FALSE(hasText(texts, "150.00"));
  EXPECT_FALSE(hasText(texts, "100.00"));
  // The five bands by their titles.
  for (const char* title : {"Данные профиля", "Вертикальная геометрия", "Горизонтальная геометрия",
                            "Контроль нарушений", "Пикетажные данные"}) {
    EXPECT_TRUE(hasText(texts, title)) << title;
  }
  // Horizontal geometry: the tangents 300 - 139.36 = 160.64, 400 - 139.36 - 107.18 = 153.46 and
  // 350 - 107.18 = 242.82, the arcs' lengths and the second arc's tangent.
  for (const char* length : {"160.64", "153.46", "242.82"}) EXPECT_TRUE(hasText(texts, length)) << length;
  EXPECT_NE(svg.find("K-149.44"), std::string::npos);
  EXPECT_NE(svg.find("K-209.44"), std::string::npos);
  EXPECT_NE(svg.find("T-107.18"), std::string::npos);
  // Vertical geometry: the crest at 260 between grades +3% and -3.5% by R 4000 is 4000 · 0.065 = 260
  // long; the parabolic sag at 520 between -3.5% and +2.5% by R 3000 is 3000 · 0.06 = 180 long.
  EXPECT_TRUE(hasText(texts, "R-4000 K-260"));
  EXPECT_TRUE(hasText(texts, "R-3000 K-180"));
  // The regions of the plan elements: tangent, spiral, arc, spiral, tangent, arc, tangent, filled with
  // the pastel forms (half way to white) of green (colour 91), red (11) and azure (151).
  EXPECT_EQ(countOf(svg, "fill=\"#7fff7f\""), 3u);
  EXPECT_EQ(countOf(svg, "fill=\"#ff7f7f\""), 2u);
  EXPECT_EQ(countOf(svg, "fill=\"#7fbfff\""), 2u);
  // The grid: the right axis's labels 110.00 and 140.00 stand the frame's height apart. Lines of that
  // height stand at stations 0, 100 ... 1000 (the left axis and the major grid lines, equally spaced)
  // and at the end 1035.79 (the right axis), 0.3579 of a spacing after the last grid line.
  double top = 0.0, bottom = 0.0, rightmost = -1e300;
  for (const SvgText& t : texts) {
    if (t.text != "140.00" || t.x < rightmost) continue;
    rightmost = t.x;
    top = t.y;
  }
  for (const SvgText& t : texts)
    if (t.text == "110.00") bottom = t.y;
  const double height = std::abs(bottom - top);
  ASSERT_GT(height, 0.0);
  std::vector<double> xs;
  for (const std::vector<double>& s : svgSegments(svg)) {
    if (std::abs(s[0] - s[2]) > 1e-3 || std::abs(std::abs(s[1] - s[3]) - height) > 0.01) continue;
    if (std::none_of(xs.begin(), xs.end(), [&](double x) { return std::abs(x - s[0]) < 1e-3; })) xs.push_back(s[0]);
  }
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 12u);
  const double spacing = xs[1] - xs[0];
  for (size_t i = 1; i < 11; ++i) EXPECT_NEAR(xs[i] - xs[i - 1], spacing, 0.01) << i;
  EXPECT_NEAR(xs[11] - xs[10], 0.3579 * spacing, 0.01);
}

// Without an alignment the profile and view commands say so and make nothing; the view command does
// not ask for its corner.
TEST_F(DemoCivilDrawing, CommandsWithoutAnAlignmentMakeNothing) {
  {
    std::ofstream script(folder / "none.scr", std::ios::binary);
    script << "RVDEMOPROFILE\nДЕМОВИД\n";
  }
  const RunResult r = runHost("--new --script " + at("none.scr") + " --list" + civilModules() + " RvDemoCommands" +
                              kSfx + ".arx");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(countOf(r.output, "В чертеже нет трассы."), 2u) << r.output;
  EXPECT_EQ(r.output.find("Левый нижний угол вида"), std::string::npos) << r.output;
  // The listing holds the modules' styles but no profile or view.
  for (const char* entity : {"object:     RvDbProfile ", "object:     RvDbProfileView "})
    EXPECT_EQ(r.output.find(entity), std::string::npos) << entity;
  EXPECT_NE(r.output.find("object:     RvDbProfileViewStyle "), std::string::npos);
}

// The topoplan module's sign and trait made by the script are kept in the drawing, saved and reopened.
TEST_F(DemoCivilDrawing, TheDrawingKeepsTheTopoplanSignAndItsTrait) {
  const RunResult r = runHost("--demo --script civil.scr --list --save " + at("signs.dwg") + " --reopen" +
                              civilModules() + " RvDemoCommands" + kSfx + ".arx");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Условный знак \"Забор\" сохранён в чертеже."), std::string::npos) << r.output;
  // Listed when made and again when reopened.
  EXPECT_EQ(countOf(r.output, "object:     RvDbRule "), 2u) << r.output;
  EXPECT_EQ(countOf(r.output, "object:     RvDbTrait "), 2u) << r.output;
}
