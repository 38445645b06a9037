// The demonstration's pipe network: made by its command through the piping module, listed, drawn,
// saved and listed again in the reopened drawing; the pipes' grades in its listing and in the statement
// of network elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/host/tests/rx/RunHostProgram.h"
#include "rvtestfont.h"

namespace {

size_t demoNetworkCount(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The pieces of pipe of a picture (its polylines of two points), with their ends in pixels.
struct DemoPipePiece {
  double x1, y1, x2, y2;
  double length() const { return std::hypot(x2 - x1, y2 - y1); }
};

std::vector<DemoPipePiece> demoPipePieces(const std::string& svg) {
  std::vector<DemoPipePiece> pieces;
  const std::regex pattern(R"re(<polyline points="([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
    pieces.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return pieces;
}

// The wells of a picture: its polylines of more than two points, each as the centre and the radius of
// its extent (in pixels).
struct DemoWellCircle {
  double x, y, radius;
};

std::vector<DemoWellCircle> demoWellCircles(const std::string& svg) {
  std::vector<DemoWellCircle> circles;
  const std::regex pattern(R"re(<polyline points="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it) {
    std::istringstream points((*it)[1].str());
    double x = 0.0, y = 0.0, x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    char comma = 0;
    int count = 0;
    while (points >> x >> comma >> y) {
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
      ++count;
    }
    if (count > 2) circles.push_back({(x0 + x1) / 2.0, (y0 + y1) / 2.0, (x1 - x0) / 2.0});
  }
  return circles;
}

// A run of the host program over the script in a folder of its own: what it printed, the picture of the
// drawing made and that of the drawing saved and reopened.
struct DemoNetworkRun {
  hostprogram::RunResult result;
  std::string svg;
  std::string reopenedSvg;
};

DemoNetworkRun runDemoNetworkScript(const std::string& script) {
  using hostprogram::kSfx;
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("rv_demo_network_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "net.scr", std::ios::binary) << script;
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new --script '" +
                        (folder / "net.scr").string() + "' --list-all --svg '" + (folder / "net.svg").string() +
                        "' --save '" + (folder / "net.dwg").string() + "' --reopen";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvPiping"})
    command += std::string(" ") + name + kSfx + ".dbx";
  command += " RvDemoCommands" + kSfx + ".arx";
  DemoNetworkRun run;
  run.result = hostprogram::runCommand(command);
  const auto read = [](const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  };
  run.svg = read(folder / "net.svg");
  run.reopenedSvg = read(folder / "net-reopened.svg");
  fs::remove_all(folder);
  return run;
}

TEST(DemoNetwork, TheNetworkIsMadeSavedAndReopened) {
  const DemoNetworkRun run = runDemoNetworkScript("RVDEMONETWORK\n150,-100\n");
  const hostprogram::RunResult& r = run.result;
  const std::string& svg = run.svg;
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
  // Drawn: its name in the middle of the first pipe, whose gap is the name's length (as the font measures
  // it at 1.8 + the line width 0.5) + 0.3; the wells as circles of their drawn diameter 1 at the output
  // scale 1, where the pipe stops: 20 - gap / 2 and 19.5 - gap / 2 on both sides of the gap,
  // sqrt(40² + 10²) - 1 between the wells and 39.5 after them, the four pieces in order along the sewer.
  EXPECT_NE(svg.find(">Канализация</text>"), std::string::npos) << svg;
  const std::vector<DemoPipePiece> pieces = demoPipePieces(svg);
  ASSERT_EQ(pieces.size(), 4u) << svg;
  const double unit = pieces[3].length() / 39.5, gap = rvTestFontWidth(u"Канализация", 2.3) + 0.3;
  ASSERT_GT(unit, 0.0);
  EXPECT_NEAR(pieces[0].length() / unit, 20.0 - gap / 2, 0.01);
  EXPECT_NEAR(pieces[1].length() / unit, 19.5 - gap / 2, 0.01);
  EXPECT_NEAR(std::hypot(pieces[1].x1 - pieces[0].x2, pieces[1].y1 - pieces[0].y2) / unit, gap, 0.01);
  EXPECT_NEAR(pieces[2].length() / unit, std::sqrt(1700.0) - 1.0, 0.01);
  const std::vector<DemoWellCircle> wells = demoWellCircles(svg);
  ASSERT_EQ(wells.size(), 2u) << svg;
  for (const DemoWellCircle& well : wells) EXPECT_NEAR(well.radius / unit, 0.5, 0.01);
  auto fromWell = [&](const DemoWellCircle& well, double x, double y) {
    return std::hypot(x - well.x, y - well.y) / unit;
  };
  EXPECT_NEAR(fromWell(wells[0], pieces[1].x2, pieces[1].y2), 0.5, 0.01);
  EXPECT_NEAR(fromWell(wells[0], pieces[2].x1, pieces[2].y1), 0.5, 0.01);
  EXPECT_NEAR(fromWell(wells[1], pieces[2].x2, pieces[2].y2), 0.5, 0.01);
  EXPECT_NEAR(fromWell(wells[1], pieces[3].x1, pieces[3].y1), 0.5, 0.01);
  EXPECT_NEAR(std::hypot(wells[1].x - wells[0].x, wells[1].y - wells[0].y) / unit, std::sqrt(1700.0), 0.01);
}

// The texts of a picture and where they stand (in pixels).
struct DemoNetworkText {
  double x, y;
  std::string text;
  double length;  // along the line of the text, 0 where the picture gives none
  double middle() const { return x + length / 2.0; }
};

std::vector<DemoNetworkText> demoNetworkTexts(const std::string& svg) {
  std::vector<DemoNetworkText> texts;
  const std::regex pattern(R"re(translate\(([-0-9.e]+) ([-0-9.e]+)\)([^>]*)>([^<]*)</text>)re");
  const std::regex lengthPattern(R"re(textLength="([-0-9.e]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it) {
    const std::string attributes = (*it)[3];
    std::smatch length;
    const double along = std::regex_search(attributes, length, lengthPattern) ? std::stod(length[1]) : 0.0;
    texts.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[4], along});
  }
  return texts;
}

// The texts of the statement's column under the header, down the rows: those below the header whose
// middles are nearer the header's middle than the next header's (texts stand in the middle of their cells).
std::vector<std::string> demoStatementColumn(const std::string& svg, const std::string& header,
                                             const std::string& nextHeader) {
  const std::vector<DemoNetworkText> texts = demoNetworkTexts(svg);
  const auto at = [&](const std::string& text) {
    return std::find_if(texts.begin(), texts.end(), [&](const DemoNetworkText& t) { return t.text == text; });
  };
  const auto head = at(header), next = at(nextHeader);
  if (head == texts.end() || next == texts.end()) return {};
  std::vector<DemoNetworkText> column;
  for (const DemoNetworkText& t : texts)
    if (t.y > head->y && std::abs(t.middle() - head->middle()) < std::abs(t.middle() - next->middle()) &&
        t.middle() > 2.0 * head->middle() - next->middle())
      column.push_back(t);
  std::sort(column.begin(), column.end(), [](const DemoNetworkText& a, const DemoNetworkText& b) { return a.y < b.y; });
  std::vector<std::string> cells;
  for (const DemoNetworkText& t : column) cells.push_back(t.text);
  return cells;
}

// The pipes' grades as the listing and the statement of network elements give them, the rise in the
// flow direction in per mille: a fall of 0.2 over 40, over sqrt(40² + 10²) = 41.23 and over 40 is -5.00,
// -4.85 and -5.00, the statement writing them with their unit; it keeps them in the drawing saved and
// reopened.
TEST(DemoNetwork, TheListingAndTheStatementShowThePipesGrades) {
  const DemoNetworkRun run = runDemoNetworkScript("RVDEMONETWORK\n150,-100\nRVDEMONETWORKTABLE\n750,-400\n");
  const hostprogram::RunResult& r = run.result;
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("\t\tУчасток 0\n начальная отметка: 120.00, конечная отметка: 119.80\n уклон: -5.00\n"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("\t\tУчасток 1\n начальная отметка: 119.80, конечная отметка: 119.60\n уклон: -4.85\n"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("\t\tУчасток 2\n начальная отметка: 119.60, конечная отметка: 119.40\n уклон: -5.00\n"),
            std::string::npos)
      << r.output;
  const std::vector<std::string> grades = {"-5.00‰", "-4.85‰", "-5.00‰"};
  EXPECT_EQ(demoStatementColumn(run.svg, "Участок - Уклон", "Труба - Марка"), grades) << run.svg;
  EXPECT_EQ(demoStatementColumn(run.reopenedSvg, "Участок - Уклон", "Труба - Марка"), grades) << run.reopenedSvg;
  // The lengths beside them: 40, sqrt(1700) and 40 in space (the fall of 0.2 adds under 0.001).
  const std::vector<std::string> lengths = {"40.00", "41.23", "40.00"};
  EXPECT_EQ(demoStatementColumn(run.svg, "Участок - Длина", "Участок - Уклон"), lengths) << run.svg;
}

}  // namespace
