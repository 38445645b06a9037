// The host program's window pictures: the display list cut to a window of model space (rvhostWindow.h),
// and the --window option that writes the picture of a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../../runner/rvhostWindow.h"
#include "rvdamage.h"
#include "../rx/RunHostProgram.h"

namespace fs = std::filesystem;

namespace {

constexpr RvhostWindow kWindowTen{0.0, 0.0, 10.0, 10.0};

RvGiPrimitive windowTestPrimitive(RvGiPrimitive::Kind kind, std::vector<AcGePoint3d> points) {
  RvGiPrimitive prim;
  prim.kind = kind;
  prim.points = std::move(points);
  return prim;
}

// What the window shows of the primitives, without the frame it ends with.
std::vector<RvGiPrimitive> windowTestShown(const std::vector<RvGiPrimitive>& primitives,
                                           const RvhostWindow& window = kWindowTen) {
  RvGiDisplayList list;
  for (const RvGiPrimitive& prim : primitives) list.add(prim);
  const RvGiDisplayList shown = rvhostWindowList(list, window);
  std::vector<RvGiPrimitive> parts(shown.primitives().begin(), shown.primitives().end());
  EXPECT_FALSE(parts.empty());
  if (!parts.empty()) parts.pop_back();
  return parts;
}

double windowTestArea(const std::vector<AcGePoint3d>& ring) {
  double twice = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint3d& a = ring[i];
    const AcGePoint3d& b = ring[(i + 1) % ring.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2.0;
}

void expectWindowPoints(const std::vector<AcGePoint3d>& actual, const std::vector<AcGePoint3d>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
  }
}

}  // namespace

TEST(HostWindow, ParsesTwoCornersInAnyOrderAndRefusesWhatIsNoWindow) {
  RvhostWindow window;
  ASSERT_TRUE(rvhostParseWindow("1,2,3,4", window));
  EXPECT_EQ(window.x0, 1.0);
  EXPECT_EQ(window.y0, 2.0);
  EXPECT_EQ(window.x1, 3.0);
  EXPECT_EQ(window.y1, 4.0);
  ASSERT_TRUE(rvhostParseWindow("3,-4.5,-1,2e1", window));
  EXPECT_EQ(window.x0, -1.0);
  EXPECT_EQ(window.y0, -4.5);
  EXPECT_EQ(window.x1, 3.0);
  EXPECT_EQ(window.y1, 20.0);
  for (const char* bad : {"", "1,2,3", "1,2,3,4,", "1,2,3,4,5", "a,2,3,4", "1;2;3;4", "1, 2,3,4", "1,2,1,4", "1,2,3,2",
                          "nan,0,1,1", "0,0,inf,1", "1e999,0,1,1"}) {
    EXPECT_FALSE(rvhostParseWindow(bad, window)) << bad;
  }
}

// Every cut and every changed byte of a window's text is refused or read as a window with width and height
// (a cut "50,-20,150,3" still makes one); the text is the seed of the window's fuzz target.
TEST(HostWindow, CutAndChangedWindowTextsAreRefusedOrReadAsAWindow) {
  const std::string valid = "50,-20,150,30";
  rvdamage::writeSeed("host_window", "window", valid);
  int read = 0;
  const auto check = [&](const std::string& text) {
    RvhostWindow window;
    if (!rvhostParseWindow(text, window)) return;
    ++read;
    EXPECT_TRUE(std::isfinite(window.x0) && std::isfinite(window.y0) && std::isfinite(window.x1) &&
                std::isfinite(window.y1))
        << text;
    EXPECT_LT(window.x0, window.x1) << text;
    EXPECT_LT(window.y0, window.y1) << text;
  };
  rvdamage::forEachPrefix(valid, check);
  EXPECT_EQ(read, 1);  // "50,-20,150,3"
  rvdamage::forEachByteChange(valid, check);
  EXPECT_GT(read, 1);
}

// A line leaving and entering the window is cut into its runs inside; the window ends with its frame, so
// that the picture's extent is the window.
TEST(HostWindow, LinesAreCutIntoTheirRunsInsideAndTheFrameGivesTheExtent) {
  const std::vector<RvGiPrimitive> shown = windowTestShown({
      windowTestPrimitive(RvGiPrimitive::kPolyline, {{-5, 5, 0}, {5, 5, 0}, {5, 15, 0}}),
      windowTestPrimitive(RvGiPrimitive::kPolyline, {{-5, 2, 0}, {15, 2, 0}, {15, 8, 0}, {-5, 8, 0}}),
      windowTestPrimitive(RvGiPrimitive::kPolyline, {{20, 20, 0}, {30, 20, 0}}),
  });
  ASSERT_EQ(shown.size(), 3u);
  for (const RvGiPrimitive& part : shown) EXPECT_EQ(part.kind, RvGiPrimitive::kPolyline);
  expectWindowPoints(shown[0].points, {{0, 5, 0}, {5, 5, 0}, {5, 10, 0}});
  expectWindowPoints(shown[1].points, {{0, 2, 0}, {10, 2, 0}});
  expectWindowPoints(shown[2].points, {{10, 8, 0}, {0, 8, 0}});

  RvGiDisplayList list;
  list.add(windowTestPrimitive(RvGiPrimitive::kPolyline, {{-50, -50, 0}, {60, 70, 0}}));
  const RvGiDisplayList cut = rvhostWindowList(list, {2, 3, 7, 9});
  const RvGiPrimitive& frame = cut.primitives().back();
  EXPECT_EQ(frame.traits.colorIndex, 8);
  expectWindowPoints(frame.points, {{2, 3, 0}, {7, 3, 0}, {7, 9, 0}, {2, 9, 0}, {2, 3, 0}});
  AcGePoint3d lo, hi;
  ASSERT_TRUE(cut.extents(lo, hi));
  EXPECT_EQ(lo.x, 2.0);
  EXPECT_EQ(lo.y, 3.0);
  EXPECT_EQ(hi.x, 7.0);
  EXPECT_EQ(hi.y, 9.0);
}

// An outline whose first corner lies inside stays one run through that corner.
TEST(HostWindow, AClosedOutlineKeepsOneRunThroughItsFirstCorner) {
  const std::vector<RvGiPrimitive> shown =
      windowTestShown({windowTestPrimitive(RvGiPrimitive::kPolygon, {{5, 5, 0}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}})});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, RvGiPrimitive::kPolyline);
  expectWindowPoints(shown[0].points, {{5, 10, 0}, {5, 5, 0}, {10, 5, 0}});
}

// A filled triangle (-10,0) (10,0) (0,20) keeps its part x >= 0, y <= 10: its right half of area 100 less
// the tip of area 5 x 10 / 2 = 25 above y = 10.
TEST(HostWindow, AFilledAreaIsCutToTheWindow) {
  RvGiPrimitive triangle = windowTestPrimitive(RvGiPrimitive::kPolygon, {{-10, 0, 0}, {10, 0, 0}, {0, 20, 0}});
  triangle.traits.fillType = kAcGiFillAlways;
  const std::vector<RvGiPrimitive> shown = windowTestShown({triangle});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, RvGiPrimitive::kPolygon);
  EXPECT_EQ(shown[0].traits.fillType, kAcGiFillAlways);
  EXPECT_NEAR(windowTestArea(shown[0].points), 75.0, 1e-9);
  for (const AcGePoint3d& p : shown[0].points) {
    EXPECT_TRUE(p.x >= 0.0 && p.x <= 10.0 && p.y >= 0.0 && p.y <= 10.0) << p.x << " " << p.y;
  }
}

// A filled face of 20 x 20 about the window with a hole of 6 x 6 inside it: the face cut to the window's
// 10 x 10 and the hole kept, still a hole of the face.
TEST(HostWindow, AFilledShellKeepsItsHolesInsideItsCutFaces) {
  RvGiPrimitive shell = windowTestPrimitive(
      RvGiPrimitive::kShell,
      {{-5, -5, 0}, {15, -5, 0}, {15, 15, 0}, {-5, 15, 0}, {2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}});
  shell.faceList = {4, 0, 1, 2, 3, -4, 4, 5, 6, 7};
  shell.traits.fillType = kAcGiFillAlways;
  const std::vector<RvGiPrimitive> shown = windowTestShown({shell});
  ASSERT_EQ(shown.size(), 1u);
  const RvGiPrimitive& cut = shown[0];
  ASSERT_EQ(cut.kind, RvGiPrimitive::kShell);
  std::vector<std::vector<AcGePoint3d>> rings;
  std::vector<bool> holes;
  for (size_t i = 0; i < cut.faceList.size(); i += static_cast<size_t>(std::abs(cut.faceList[i])) + 1) {
    std::vector<AcGePoint3d> ring;
    for (Adesk::Int32 k = 1; k <= std::abs(cut.faceList[i]); ++k) ring.push_back(cut.points.at(cut.faceList.at(i + k)));
    rings.push_back(ring);
    holes.push_back(cut.faceList[i] < 0);
  }
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_FALSE(holes[0]);
  EXPECT_TRUE(holes[1]);
  EXPECT_NEAR(windowTestArea(rings[0]), 100.0, 1e-9);
  EXPECT_NEAR(windowTestArea(rings[1]), 36.0, 1e-9);
}

// A circle of radius 2 about (10, 5) shows its left half, on the circle within the chord height the cut
// keeps (a quarter pixel 2000 pixels wide: 10 / 8000); a circle inside stays a circle.
TEST(HostWindow, ACurveCrossingASideShowsItsPartInsideAndOneInsideStaysWhole) {
  RvGiPrimitive across;
  across.kind = RvGiPrimitive::kCircle;
  across.center = AcGePoint3d(10, 5, 0);
  across.radius = 2.0;
  RvGiPrimitive inside = across;
  inside.center = AcGePoint3d(5, 5, 0);
  const std::vector<RvGiPrimitive> shown = windowTestShown({across, inside});
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.back().kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(shown.back().center, AcGePoint3d(5, 5, 0));
  const double kChord = 10.0 / 8000.0;
  double lowest = 1e300, highest = -1e300, leftmost = 1e300;
  for (size_t i = 0; i + 1 < shown.size(); ++i) {
    EXPECT_EQ(shown[i].kind, RvGiPrimitive::kPolyline);
    for (const AcGePoint3d& p : shown[i].points) {
      EXPECT_NEAR((p - across.center).length(), 2.0, kChord);
      EXPECT_LE(p.x, 10.0);
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
      leftmost = std::min(leftmost, p.x);
    }
  }
  EXPECT_NEAR(lowest, 3.0, kChord);
  EXPECT_NEAR(highest, 7.0, kChord);
  EXPECT_NEAR(leftmost, 8.0, kChord);
}

// A text is shown whole or not at all; unbounded lines show the stretch the window holds.
TEST(HostWindow, ATextIsShownOnlyWhenWhollyInsideAndUnboundedLinesAreCut) {
  RvGiPrimitive text;
  text.kind = RvGiPrimitive::kText;
  text.position = AcGePoint3d(1, 1, 0);
  text.height = 1.0;
  text.text = u"ab";
  RvGiPrimitive across = text;
  across.position = AcGePoint3d(9, 1, 0);
  const RvGiPrimitive xline = windowTestPrimitive(RvGiPrimitive::kXline, {{5, 5, 0}, {6, 6, 0}});
  const RvGiPrimitive ray = windowTestPrimitive(RvGiPrimitive::kRay, {{5, 5, 0}, {6, 6, 0}});
  const std::vector<RvGiPrimitive> shown = windowTestShown({text, across, xline, ray});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].kind, RvGiPrimitive::kText);
  EXPECT_EQ(shown[0].position, AcGePoint3d(1, 1, 0));
  expectWindowPoints(shown[1].points, {{0, 0, 0}, {10, 10, 0}});
  expectWindowPoints(shown[2].points, {{5, 5, 0}, {10, 10, 0}});
}

namespace {

// Runs the host program in the folder.
hostprogram::RunResult windowTestRun(const fs::path& folder, const std::string& arguments) {
  const fs::path program = hostprogram::binFolder() / ("rvhost" + hostprogram::kSfx);
  return hostprogram::runCommand("cd '" + folder.string() + "' && '" + program.string() + "' " + arguments);
}

std::string windowTestRead(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class HostWindowPicture : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rv_host_window_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

}  // namespace

TEST_F(HostWindowPicture, UsageErrors) {
  for (const char* arguments : {"--window", "--window 0,0,1,1", "--window 0,0,1 w.svg", "--window 0,0,0,1 w.svg",
                                "--window x w.svg", "--window 0,0,1,1 ''"}) {
    const hostprogram::RunResult r = windowTestRun(folder, arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_NE(r.output.find("--window needs a window X1,Y1,X2,Y2"), std::string::npos) << r.output;
  }
  const hostprogram::RunResult help = windowTestRun(folder, "--help");
  EXPECT_NE(help.output.find("--window X1,Y1,X2,Y2 FILE"), std::string::npos) << help.output;
}

// The window from (50, -20) to (150, 30) over the entities of --demo, 2000 pixels wide with the margin of
// 16: 19.68 pixels a unit, 50 x 19.68 + 32 = 1016 high. It shows the line's right half from x 1000 back
// to the margin at y 16 + 30 x 19.68 = 606.4, the outline's top and right side down to the window's
// bottom (16 + 50 x 19.68 = 1000), and the half circle whole; the circle and the text lie outside it. As
// PNG it is the same size.
TEST_F(HostWindowPicture, PicturesTheWindowAtItsScaleWithWhatLiesInIt) {
  const hostprogram::RunResult r =
      windowTestRun(folder, "--demo --window 50,-20,150,30 w.svg --window 150,30,50,-20 w.png");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("picture:    w.svg"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("picture:    w.png"), std::string::npos) << r.output;
  const std::string svg = windowTestRead(folder / "w.svg");
  EXPECT_NE(svg.find("width=\"2000\" height=\"1016\""), std::string::npos) << svg.substr(0, 300);
  EXPECT_EQ(svg.find("Чертёж"), std::string::npos);
  EXPECT_EQ(svg.find("#ff0000"), std::string::npos);  // the red circle
  const std::regex polyline(R"re(<polyline points="([^"]+)" stroke="(#[0-9a-f]+)")re");
  const std::regex number(R"re(-?[0-9.e]+)re");
  std::map<std::string, std::vector<std::vector<double>>> byColour;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    const std::string points = (*it)[1];
    std::vector<double> values;
    for (auto n = std::sregex_iterator(points.begin(), points.end(), number); n != std::sregex_iterator(); ++n)
      values.push_back(std::stod(n->str()));
    byColour[(*it)[2]].push_back(values);
  }
  const auto near = [](const std::vector<double>& actual, const std::vector<double>& expected) {
    if (actual.size() != expected.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i)
      if (std::abs(actual[i] - expected[i]) > 0.01) return false;
    return true;
  };
  ASSERT_EQ(byColour["#0000ff"].size(), 1u);
  EXPECT_TRUE(near(byColour["#0000ff"][0], {16, 803.2, 1000, 803.2, 1000, 1000}));
  const auto& black = byColour["#000000"];
  EXPECT_TRUE(std::any_of(black.begin(), black.end(), [&](const auto& l) {
    return near(l, {16, 606.4, 1000, 606.4});
  }));
  ASSERT_EQ(byColour["#808080"].size(), 1u);
  EXPECT_TRUE(near(byColour["#808080"][0], {16, 1000, 1984, 1000, 1984, 16, 16, 16, 16, 1000}));
  const std::string png = windowTestRead(folder / "w.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  const auto be32 = [&](size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(png[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(png[at + 3]));
  };
  EXPECT_EQ(be32(16), 2000u);
  EXPECT_EQ(be32(20), 1016u);
}
