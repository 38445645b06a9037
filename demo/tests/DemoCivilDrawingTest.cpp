// The demonstration as scripts/run-host runs it: the host program with the modules of civil<family>.modules
// and the script civil.scr, headless. The drawing holds the objects of every module's commands (counted
// in the summary, the same after reopening), gives the same picture after reopening and when opened by
// a host without the command module (and its lines and texts, through their proxy graphics, in a host
// without any module), and the picture, the superelevation report, the property set and
// the property grid's picture show what the geometry makes them show.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../../platform/host/tests/rx/RunHostProgram.h"
#include "DemoModules.h"
#include "rvimage.h"
#include "rvtestsvg.h"

namespace fs = std::filesystem;

namespace {

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

std::string demoReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> demoLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The demonstration's modules in load order, each after a space; the command module only when asked for.
std::string demoModules(bool withCommandModule) { return demomodules::arguments(withCommandModule); }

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

// The y of the profile view's title in the picture (1e300 without it): the view's texts and lines stand
// below it, the picture's y running down.
double profileViewTitleY(const std::vector<SvgText>& texts) {
  double y = 1e300;
  for (const SvgText& t : texts)
    if (t.text == "Профиль 1: продольный профиль трассы") y = t.y;
  return y;
}
// The x the profile view's title is written at in the picture, over the view (1e300 without it).
double profileViewTitleX(const std::vector<SvgText>& texts) {
  double x = 1e300;
  for (const SvgText& t : texts)
    if (t.text == "Профиль 1: продольный профиль трассы") x = t.x;
  return x;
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

// One summary of --list: the count and the names of each class of the system's objects, and the host's
// entities of model space by class.
struct Summary {
  std::string total;  // the number of objects, of the system's and of the host's
  std::map<std::string, std::pair<int, std::string>> classes;
  std::map<std::string, int> entities;
  int count(const std::string& name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? 0 : found->second.first;
  }
  std::string names(const std::string& name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? std::string() : found->second.second;
  }
};

// The summaries in the order printed: the drawing as made, then as reopened.
std::vector<Summary> summariesOf(const std::string& output) {
  std::vector<Summary> summaries;
  const std::regex classLine(R"re(^class:      (\S+) +(\d+)(?:  (.*))?$)re");
  const std::regex entity(R"re((\w+) (\d+))re");
  for (const std::string& line : demoLines(output)) {
    std::smatch m;
    if (line.rfind("objects:    ", 0) == 0) {
      summaries.emplace_back();
      summaries.back().total = line.substr(12);
    }
    if (summaries.empty()) continue;
    if (std::regex_match(line, m, classLine)) summaries.back().classes[m[1]] = {std::stoi(m[2]), m[3]};
    if (line.rfind("entities:   ", 0) != 0) continue;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), entity); it != std::sregex_iterator(); ++it)
      summaries.back().entities[(*it)[1]] = std::stoi((*it)[2]);
  }
  return summaries;
}

// The shares of a window's picture that are ink (any colour, or darker than light grey) and nearly
// black, over the picture 19 pixels inside its edges (clear of the frame the host draws along them):
// whole, and in each of 8 by 8 cells.
struct PictureInk {
  double ink = 0;
  std::vector<double> cellInk, cellDark;
};

PictureInk pictureInkOf(const RvImage& image) {
  constexpr int kMargin = 19, kCells = 8;
  PictureInk shares;
  shares.cellInk.assign(kCells * kCells, 0.0);
  shares.cellDark.assign(kCells * kCells, 0.0);
  const int width = image.width - 2 * kMargin, height = image.height - 2 * kMargin;
  if (width < kCells || height < kCells) return shares;
  const int cellWidth = width / kCells, cellHeight = height / kCells;
  size_t inked = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = image.pixels[size_t(y + kMargin) * size_t(image.width) + size_t(x + kMargin)];
      const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
      const double most = std::max({r, g, b}) / 255.0, least = std::min({r, g, b}) / 255.0;
      const bool ink = most - least > 0.15 || least < 0.85, dark = most < 0.3;
      inked += ink;
      if (x >= cellWidth * kCells || y >= cellHeight * kCells) continue;
      const size_t cell = size_t(y / cellHeight) * kCells + size_t(x / cellWidth);
      shares.cellInk[cell] += ink;
      shares.cellDark[cell] += dark;
    }
  }
  shares.ink = double(inked) / (double(width) * double(height));
  for (size_t c = 0; c < shares.cellInk.size(); ++c) {
    shares.cellInk[c] /= double(cellWidth) * double(cellHeight);
    shares.cellDark[c] /= double(cellWidth) * double(cellHeight);
  }
  return shares;
}

// The demonstration drawing, made once for the suite in a folder of its own, as scripts/run-host makes it.
class DemoCivilDrawing : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    folder = fs::temp_directory_path() / ("rv_demo_civil_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    made = runHost("--demo --script '" + (binFolder() / "civil.scr").string() +
                   "' --list --svg made.svg --save made.dwg --dxf made.dxf --reopen" + demoModules(true));
  }
  static void TearDownTestSuite() { fs::remove_all(folder); }

  // Runs the host program in the suite's folder; modules named without folder are found beside it.
  static RunResult runHost(const std::string& arguments) {
    return hostprogram::runCommand("cd '" + folder.string() + "' && '" + (binFolder() / ("rvhost" + kSfx)).string() +
                                   "' " + arguments);
  }

  static fs::path folder;
  static RunResult made;
};

fs::path DemoCivilDrawing::folder;
RunResult DemoCivilDrawing::made;

}  // namespace

// Every command ran and every module's objects are in the drawing, counted alike after reopening.
TEST_F(DemoCivilDrawing, TheSummaryCountsTheObjectsOfEveryModuleAndTheReopenedDrawingHoldsTheSame) {
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("same picture after reopening"), std::string::npos) << made.output;
  for (const char* failure : {"не построен", "не добавлен", "не записан", "не рассчитан", "В чертеже нет трассы"})
    EXPECT_EQ(made.output.find(failure), std::string::npos) << failure;
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  const Summary& drawing = summaries[0];
  // Named objects of the commands, one of each.
  const struct {
    const char* className;
    const char* name;
  } named[] = {{"RvDbAlignment", "Трасса 1"},
               {"RvDbCorridor", "Коридор 1"},
               {"RvDbTableDataAlignmentPI", "Углы поворота"},
               {"RvDbTableDataAlignmentSegment", "Элементы плана"},
               {"RvDbTableDataCivilCommonPavement", "Ведомость тротуаров, дорожек и площадок"},
               {"RvDbTableDataCommonLayerSummary", "Суммарная ведомость по слоям"},
               {"RvDbTableDataQuantitySummary", "Суммарная ведомость объемов материалов"},
               {"RvDbGradeNew", "Площадка 1"}};
  for (const auto& object : named) {
    EXPECT_EQ(drawing.count(object.className), 1) << object.className;
    EXPECT_EQ(drawing.names(object.className), object.name) << object.className;
  }
  // The design profile and the existing ground's, and the ground's profile style beside the standard one.
  EXPECT_EQ(drawing.names("RvDbProfile"), "Проектный, Земля");
  EXPECT_EQ(drawing.names("RvDbProfileStyle"), "Стандартный, Проектный профиль, Существующая земля");
  // The profile view of the alignment and the one the geological section is shown in.
  EXPECT_EQ(drawing.names("RvDbProfileView"), "Профиль 1, Разрез 1-1");
  // The summary by layers of the whole drawing, written as a host table: the design-elevation points and
  // the lines on "0", the contours on their two layers, the ground's boundary on its layer, the pavements,
  // grounds and the building by area, the fence and the stairs on the layer of the grounds' furnishings.
  EXPECT_NE(made.output.find("Суммарная ведомость по слоям: строк 9."), std::string::npos) << made.output;
  // The material on the line (100) and the arc (25 pi) at 0.5 m3 a metre.
  EXPECT_NE(made.output.find("Ведомость материалов: Асфальтобетон, объектов 2, объем 89.27 м³."), std::string::npos)
      << made.output;
  // A curve label on each of the two arcs; the view style of the demonstration beside the standard one.
  EXPECT_EQ(drawing.count("RvDbAlignmentLabel"), 2);
  EXPECT_EQ(drawing.names("RvDbProfileViewStyle"), "Стандартный, Демонстрация, Геологический разрез");
  // The road's property set beside the semantic registry and the two object-data sets the topoplan
  // module's style branch gives every drawing; the two object-data sets and the road's keep storages.
  EXPECT_EQ(drawing.names("RvDbDataPropertySet"),
            "Реестр показателей, Набор объектных данных, Экспликация зданий и сооружений, Паспорт дороги");
  EXPECT_EQ(drawing.count("RvDbDataStorage"), 3);
  // A sample line every 100 m of the alignment's plan (a little over 1000 m long), named by its station,
  // in the alignment's sections root.
  EXPECT_EQ(drawing.count("RvDbSections"), 1);
  EXPECT_EQ(drawing.count("RvDbSampleLine"), 10);
  EXPECT_EQ(drawing.names("RvDbSampleLine").rfind("ПК 1+00.00, ПК 2+00.00, ", 0), 0u)
      << drawing.names("RvDbSampleLine");
  // The assembly with its lane, shoulder and ditch (the lane's points 1 and 2 on its top, 3 at its pavement's
  // edge on the shoulder and two more at each of the pavement's three layers' bottoms; the shoulder's 1 and 2,
  // the ditch's 1 to 4), and the alignment's corridor data.
  EXPECT_EQ(drawing.names("RvDbAssembly"), "Дорога");
  EXPECT_EQ(drawing.names("RvDbSubassembly"), "Полоса, Обочина, Кювет");
  EXPECT_EQ(drawing.count("RvDbCorridorData"), 1);
  EXPECT_NE(made.output.find("Конструкция «Дорога»: подобъектов 3 (Полоса, Обочина, Кювет), точек 15."),
            std::string::npos)
      << made.output;
  EXPECT_NE(made.output.find("Данные коридора трассы «Трасса 1»."), std::string::npos);
  // The site plan's settings, made when the drawing was loaded, and its two streets with their report: the
  // plan street's edge 3.5 + 1.5 + 3.0 from the axis, the 3D street's four bands and its axis.
  EXPECT_EQ(drawing.count("RvDbSettingsCivil"), 1);
  // The ground, the design and the subgrade under the pavement as sources, and on each line a cross section of
  // each, named by its source; the fill and cut areas of every line in the transcript.
  EXPECT_EQ(drawing.names("RvDbCrossSectionSource"), "Земля, Проект, Земляное полотно");
  EXPECT_EQ(drawing.count("RvDbCrossSection"), 30);
  EXPECT_EQ(countOf(made.output, "м², выемка "), 10u) << made.output;
  for (const char* failure : {"вне рельефа", "площади не вычислены"})
    EXPECT_EQ(made.output.find(failure), std::string::npos) << failure;
  // The first line in a section view: the alignment's mark on the axis, the point's projection 10 m right;
  // and a view of every line in the view group of the group of all lines, laid out by its plot style in
  // two rows of 5 whose upper left corner is the point given; the section style tree's standard plot style
  // beside it.
  EXPECT_EQ(drawing.count("RvDbSectionView"), 11);
  EXPECT_EQ(drawing.names("RvDbSampleGroup"), "Все линии");
  EXPECT_EQ(drawing.names("RvDbSectionViewGroup"), "Окна всех линий");
  EXPECT_EQ(drawing.names("RvDbGroupPlotStyle"), "Стандартный, Раскладка по 5");
  EXPECT_NE(made.output.find("Группа «Все линии»: линий 10, окон 10 по 5 в ряд, от (-300.00, 1400.00) до "),
            std::string::npos)
      << made.output;
  // A grade label between the two in the view; the sample lines' style beside the style tree's standard
  // one.
  EXPECT_EQ(drawing.count("RvDbSectionViewLabel"), 1);
  EXPECT_EQ(drawing.count("RvDbSampleLineStyle"), 2);
  EXPECT_NE(made.output.find("Сечение ПК 1+00.00: ось на смещении 0.00 м"), std::string::npos) << made.output;
  EXPECT_NE(made.output.find("проекция «Опора» на смещении 10.00 м"), std::string::npos) << made.output;
  // The pad's four corners, the grade marker of its west side and the one of its own fall (their values:
  // below).
  EXPECT_EQ(drawing.count("RvDbRedPoint"), 4);
  EXPECT_EQ(drawing.count("RvDbGradeMarker"), 2);
  EXPECT_NE(made.output.find("Опорных точек: 4, уклон земли по западной стороне "), std::string::npos) << made.output;
  // The junction's three streets beside the first one: the side street joins the main one, the third
  // continues it.
  EXPECT_EQ(drawing.count("RvDbStreet"), 4);
  EXPECT_NE(made.output.find("Примыкание: боковой проезд примыкает к главному, следующий продолжает боковой."),
            std::string::npos)
      << made.output;
  EXPECT_EQ(drawing.count("RvDbStreet3D"), 1);
  EXPECT_NE(made.output.find("Проезд: вершин 3, смещений 4, до края 8.00 м с каждой стороны."), std::string::npos);
  EXPECT_NE(made.output.find("Проезд 3D: вершин 2, смещений 3, проезжая часть 3.50 м; проездов в чертеже 2."),
            std::string::npos);
  // The survey site with its two elements, three boreholes and aquifer; the first borehole's layers 2 + 3 m
  // below its mouth at 100, and the correlation of the three points of each borehole.
  EXPECT_EQ(drawing.names("RvDbGeologySite"), "Площадка изысканий");
  EXPECT_EQ(drawing.names("RvDbGeologyElement"), "1, 2");
  EXPECT_EQ(drawing.names("RvDbGeologyBorehole"), "С-1, С-2, С-3");
  EXPECT_EQ(drawing.names("RvDbGeologyAquifer"), "Водоносный горизонт");
  EXPECT_NE(made.output.find("Площадка \"Площадка изысканий\": ИГЭ 2, выработок 3, водоносных горизонтов 1, "
                             "работы 12.05.2025 - 30.06.2025."),
            std::string::npos);
  EXPECT_NE(made.output.find("Выработка С-1 (Скважина разведочная): глубина 5.00 м, подошва 95.00, кровля ИГЭ 2 на "
                             "98.00, вода на 1.50 м."),
            std::string::npos);
  EXPECT_NE(made.output.find("Корреляция: точек 9, колонок 3."), std::string::npos);
  // The building with both its openings: the door's porch of 2.4 and the gate of 3 lie on two walls.
  EXPECT_EQ(drawing.count("RvDbBuilding"), 1);
  EXPECT_NE(made.output.find("Здание: проёмов 2 (дверь принята, ворота приняты), этажей 3 по 3.00 м."),
            std::string::npos)
      << made.output;
  // The fence of two runs with its gate of 4, and the stairs of two flights of 8 steps: 0.5 + 1.5 + 0.5 and
  // 16 treads of 0.3 long, 16 risers of 0.2 down.
  EXPECT_EQ(drawing.count("RvDb3dFence"), 1);
  EXPECT_EQ(drawing.count("RvDbStairs"), 1);
  EXPECT_NE(made.output.find("Ограждение: вершин 3, ворот 1 (приняты, шириной 4.00 м), высота 2.00 м."),
            std::string::npos);
  EXPECT_NE(made.output.find("Лестница: маршей 2 по 8 ступеней, длина 7.30 м, перепад 3.20 м."), std::string::npos);
  // The column view of the first borehole: the element column of width 60 and gap 5 first, 5 m deep at
  // the default 5 units per metre (1000 / 5 gives the scale), then a column of each other kind, each kind's
  // standard style once.
  EXPECT_EQ(drawing.names("RvDbGeologyBoreholeView"), "Колонка С-1");
  EXPECT_NE(made.output.find("Колонка \"Колонка С-1\": колонок 5, полоса 65.00 x 25.00, масштаб 1:200."),
            std::string::npos);
  for (const char* kind : {"Element", "Consistency", "Probe", "Aquifer", "Graph"})
    EXPECT_EQ(drawing.count(std::string("RvDbGeologyBoreholeViewColumnStyle") + kind), 1) << kind;
  // The section line through the three boreholes, 100 apart in a row, with its style and geology data.
  EXPECT_EQ(drawing.names("RvDbGeologySampleLine"), "1-1");
  EXPECT_EQ(drawing.count("RvDbGeologySampleLineStyle"), 1);
  EXPECT_EQ(drawing.count("RvDbGeologyExtendedData"), 1);
  EXPECT_NE(made.output.find("Линия разреза \"1-1\": вершин 3, длина 200.00 м."), std::string::npos) << made.output;
  // The geological section along it: the three points of each column; each element is one stratum of two
  // quadrilaterals (split at the middle column) between the ground at 100 and the bottom at 95.
  EXPECT_EQ(drawing.count("RvDbGeologySection"), 1);
  EXPECT_EQ(drawing.count("RvDbGeologySectionStyle"), 1);
  EXPECT_NE(made.output.find("Разрез: узлов 9, слоёв 2, границ 4, отметки 95.00 - 100.00."), std::string::npos)
      << made.output;
  // A section view of it over its 200 m and 20 m past either end with the standard band set (one bottom
  // band) and a label at the first borehole's mouth.
  EXPECT_EQ(drawing.names("RvDbGeologySectionView"), "1-1");
  EXPECT_EQ(drawing.count("RvDbGeologyViewLabel"), 1);
  EXPECT_NE(made.output.find("Окно разреза \"1-1\": пикеты -20.00 - 220.00, отметки 90.00 - 105.00, полосок 1, "
                             "подписей 1."),
            std::string::npos)
      << made.output;
  // The host's entities: the five of --demo, the seven tables (the network elements statement and the
  // statement of the earthwork's volumes two of them), the site plan's three grounds, the legend of the
  // profile view's regions (a title and three swatches with their names) and the ground with its index
  // contours' labels. A triangulation of n points of which b make its outline (one ring, every point on a
  // triangle) has 2n - 2 - b triangles: the 84 survey points within the outline the transcript gives. The
  // polylines are the outline of --demo and the contours.
  std::smatch surface;
  ASSERT_TRUE(std::regex_search(made.output, surface,
                                std::regex("Поверхность: точек 84, треугольников [0-9]+ \\(снято за границей съёмки "
                                           "[0-9]+\\), вершин границы ([0-9]+), горизонталей [0-9]+, подписей "
                                           "основных горизонталей ([0-9]+)\\.")))
      << made.output;
  const int outline = std::stoi(surface[1]), contourLabels = std::stoi(surface[2]);
  const std::map<std::string, int> fixed = {
      {"AcDbLine", 1},  {"AcDbArc", 1},   {"AcDbCircle", 1}, {"AcDbText", 1 + contourLabels + 4},
      {"AcDbSolid", 3}, {"AcDbTable", 7}, {"AcDbHatch", 3},  {"AcDbFace", 2 * 84 - 2 - outline}};
  for (const auto& [className, count] : fixed) EXPECT_EQ(drawing.entities.at(className), count) << className;
  EXPECT_GT(drawing.entities.at("AcDbPolyline"), 1);
  // The reopened drawing: every class of the system's objects with the same count and names, and no
  // object more or less (opening changes nothing of it).
  EXPECT_EQ(summaries[1].total, drawing.total);
  EXPECT_EQ(summaries[1].classes, drawing.classes);
  EXPECT_EQ(summaries[1].entities, drawing.entities);
}

// Opened by a host that has the modules but not the command module, the saved drawing gives the picture
// it gave when it was made, and again after it is saved and reopened.
TEST_F(DemoCivilDrawing, SavedDrawingOpensSavesAndReopensToTheSamePictureWithoutTheCommandModule) {
  ASSERT_EQ(made.status, 0) << made.output;
  const RunResult opened = runHost("--open made.dwg --svg a.svg --save b.dwg --reopen" + demoModules(false));
  ASSERT_EQ(opened.status, 0) << opened.output;
  EXPECT_NE(opened.output.find("same picture after reopening"), std::string::npos) << opened.output;
  const std::string first = demoReadFile(folder / "a.svg");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, demoReadFile(folder / "a-reopened.svg"));
  EXPECT_EQ(first, demoReadFile(folder / "made.svg"));
  // Without the modules the objects are kept as proxies and draw the proxy graphics their file gave
  // them. The summary counts them by the classes they stand for, without names (no module tells them).
  // Each window of the demonstration (civil.windows) is drawn from the saved drawing with the modules
  // and without them.
  std::ifstream windowsFile(binFolder() / "civil.windows");
  ASSERT_TRUE(windowsFile);
  std::vector<std::string> windows;
  std::string withWindows, withoutWindows;
  for (std::string line; std::getline(windowsFile, line);) {
    std::istringstream words(line);
    std::string kind, name, corners;
    if (!(words >> kind >> name >> corners) || (kind != "area" && kind != "detail")) continue;
    windows.push_back(name);
    withWindows += " --window " + corners + " with-" + name + ".png";
    withoutWindows += " --window " + corners + " without-" + name + ".png";
  }
  ASSERT_GE(windows.size(), 8u);
  const RunResult withModules = runHost("--open b.dwg" + withWindows + demoModules(false));
  ASSERT_EQ(withModules.status, 0) << withModules.output;
  const RunResult bare = runHost("--open b.dwg --list --svg bare.svg" + withoutWindows);
  ASSERT_EQ(bare.status, 0) << bare.output;
  // Each class kept as proxies is said on a line of its own; quiet, they are counted in one line: as many
  // objects and classes as the summary counts of the system's.
  std::smatch counts;
  ASSERT_TRUE(std::regex_search(bare.output, counts,
                                std::regex("objects: +[0-9]+ objects: ([0-9]+) of the system's in "
                                           "([0-9]+) classes")))
      << bare.output.substr(0, 400);
  const std::regex proxyLine("(^|\n)proxy: ");
  const auto proxyLines = [&](const std::string& output) {
    return std::distance(std::sregex_iterator(output.begin(), output.end(), proxyLine), std::sregex_iterator());
  };
  EXPECT_EQ(proxyLines(bare.output), std::stol(counts[2]));
  const RunResult quiet = runHost("-q --open b.dwg");
  EXPECT_EQ(quiet.status, 0) << quiet.output;
  EXPECT_EQ(quiet.output, "proxy:      " + counts[1].str() + " object(s) of " + counts[2].str() +
                              " class(es) kept as proxies: no loaded module defines them\n");
  const std::string bareSvg = demoReadFile(folder / "bare.svg");
  EXPECT_NE(bareSvg.find("Чертёж"), std::string::npos);
  EXPECT_NE(bareSvg.find("продольный профиль"), std::string::npos);
  // Every text drawn without the modules is one of the picture with them, in its place and size (the
  // proxy graphics leave out a text that a clip boundary hides).
  const std::regex textElement(R"re(<text [^>]*>[^<]*</text>)re");
  auto textsOf = [&](const std::string& svg) {
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), textElement); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  };
  const std::multiset<std::string> textsWith = textsOf(first), textsWithout = textsOf(bareSvg);
  EXPECT_FALSE(textsWithout.empty());
  EXPECT_TRUE(std::includes(textsWith.begin(), textsWith.end(), textsWithout.begin(), textsWithout.end()));
  // Window by window the two pictures hold the same ink and black, as a whole and cell by cell: the proxy
  // graphics draw a filled circle as a filled polygon and cut away what clip boundaries hide, which
  // changes a cell's share by far less than a band, a hatch or a label left undrawn would.
  for (const std::string& name : windows) {
    SCOPED_TRACE(name);
    RvImage with, without;
    ASSERT_TRUE(rvReadImageFile((folder / ("with-" + name + ".png")).u16string(), with));
    ASSERT_TRUE(rvReadImageFile((folder / ("without-" + name + ".png")).u16string(), without));
    ASSERT_EQ(without.width, with.width);
    ASSERT_EQ(without.height, with.height);
    const PictureInk a = pictureInkOf(with), b = pictureInkOf(without);
    EXPECT_GT(a.ink, 0.001) << "the window shows nothing";
    EXPECT_NEAR(b.ink, a.ink, 0.05 * a.ink);
    for (size_t c = 0; c < a.cellInk.size(); ++c) {
      EXPECT_NEAR(b.cellInk[c], a.cellInk[c], 0.02) << "ink of cell " << c;
      EXPECT_NEAR(b.cellDark[c], a.cellDark[c], 0.02) << "black of cell " << c;
    }
  }
  const std::vector<Summary> kept = summariesOf(bare.output);
  const std::vector<Summary> asMade = summariesOf(made.output);
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_FALSE(asMade.empty());
  for (const auto& [className, entry] : asMade[0].classes) {
    EXPECT_EQ(kept[0].count(className), entry.first) << className;
    EXPECT_EQ(kept[0].names(className), "") << className;
  }
}

// What the picture shows, worked out from the geometry the commands build. The alignment: tangents of
// 310, 400 and 350 between PIs; at the first PI a turn of 40 degrees by spirals of 90 and an arc of R 300
// (the spirals' tangent Ts = (R + p) tan 20° + k = 154.57 with p = Ls²/24R = 1.125, k = Ls/2 -
// Ls³/240R² = 44.966; the arc 300 · 40π/180 - 90 = 119.44); at the second a turn of 30 degrees by spirals
// of 100 and an arc of R 400 (Ts = (R + p) tan 15° + k = 157.43 with p = 1.0417, k = 49.974; the arc
// 400 · 30π/180 - 100 = 109.44).
TEST_F(DemoCivilDrawing, PictureShowsTheViewTitleAxesGridRegionsAndBands) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string svg = demoReadFile(folder / "made.svg");
  // The profile view stands lowest in its column of the drawing, below the linework, and the section views
  // and the geology's views, with elevation axes of their own, stand above the plan: the profile view's
  // texts and lines are those below its title (the picture's y runs down).
  const std::vector<SvgText> all = svgTexts(svg);
  const double viewTitle = profileViewTitleY(all);
  ASSERT_LT(viewTitle, 1e300);
  std::vector<SvgText> texts;
  std::copy_if(all.begin(), all.end(), std::back_inserter(texts), [&](const SvgText& t) { return t.y >= viewTitle; });
  // The title: the view's name through the title's field.
  EXPECT_TRUE(hasText(texts, "Профиль 1: продольный профиль трассы"));
  // The station axis every 100 over the alignment's length 310 + 400 + 350 - 2 · 154.57 - 2 · 157.43 +
  // (119.44 + 2 · 90) + (109.44 + 2 · 100) = 1044.88.
  for (int station = 0; station <= 10; ++station)
    EXPECT_TRUE(hasText(texts, std::to_string(station) + "+00.00")) << station;
  EXPECT_TRUE(hasText(texts, "10+44.88"));  // the profile data band's end station
  // Elevations every 10: the profile stays between its sag at 125.50 and its start at 129.33 below 130,
  // so the dynamic range runs one step below 120 and two above 120: 110 to 140 on the right axis (the
  // rightmost texts "140.00"; the PI table has a "150.00" of its own).
  double axis = -1e300;
  for (const SvgText& t : texts)
    if (t.text == "140.00") axis = std::max(axis, t.x);
  std::vector<std::string> axisLabels;
  for (const SvgText& t : texts)
    if (std::abs(t.x - axis) < 1e-6) axisLabels.push_back(t.text);
  std::sort(axisLabels.begin(), axisLabels.end());
  EXPECT_EQ(axisLabels, (std::vector<std::string>{"110.00", "120.00", "130.00", "140.00"}));
  // The five bands by their titles (the error control band's title is its legend, under the norms it checks).
  for (const char* title : {"Данные профиля", "Вертикальная геометрия", "Горизонтальная геометрия",
                            "Нормы дороги IV категории:", "Пикетажные данные"}) {
    EXPECT_TRUE(hasText(texts, title)) << title;
  }
  // Horizontal geometry: the tangents 310 - 154.57 = 155.43, 400 - 154.57 - 157.43 = 88.00 and
  // 350 - 157.43 = 192.57, the curves' lengths (each with its spirals, 119.44 + 2 · 90 and 109.44 + 2 · 100)
  // and their tangents.
  for (const char* length : {"155.43", "88.00", "192.57"}) EXPECT_TRUE(hasText(texts, length)) << length;
  EXPECT_EQ(countOf(svg, "K-299.44"), 2u);  // the plan's curve label and the band's
  EXPECT_EQ(countOf(svg, "K-309.44"), 2u);
  EXPECT_NE(svg.find("T-154.57"), std::string::npos);
  EXPECT_NE(svg.find("T-157.43"), std::string::npos);
  // Vertical geometry: the grades -0.75 / 150 = -5.00, -1.08 / 200 = -5.40, -1.11 / 140 = -7.929, -0.89 / 155 =
  // -5.742 and 2.02 / 399.88 = 5.052 per mille; the crest at 350 between -5.40 and -7.929 by R 36000 is
  // 36000 · 0.002529 = 91.03 long (304.49 to 395.51), the parabolic sag at 490 between -7.929 and -5.742 by
  // R 40000 40000 · 0.002187 = 87.47 (446.27 to 533.73); the sag at 645 a break without a curve. The
  // tangents between them: 150.00, 304.49 - 150 = 154.49, 446.27 - 395.51 = 50.76, 645 - 533.73 = 111.27 and
  // 1044.88 - 645 = 399.88.
  EXPECT_TRUE(hasText(texts, "R-36000 K-91"));
  EXPECT_TRUE(hasText(texts, "R-40000 K-87"));
  EXPECT_EQ(countOf(svg, ">R-"), 2u);
  for (const char* length : {"154.49", "50.76", "111.27", "399.88"}) EXPECT_TRUE(hasText(texts, length)) << length;
  // The regions of the plan elements: tangent, spiral, arc, spiral, tangent, spiral, arc, spiral, tangent, filled with
  // light tints of green (214, 245, 214), red (250, 214, 214) and blue (214, 230, 250), and one swatch of
  // each in the legend above the view, each named.
  EXPECT_EQ(countOf(svg, "fill=\"#d6f5d6\""), 3u + 1u);
  EXPECT_EQ(countOf(svg, "fill=\"#fad6d6\""), 2u + 1u);
  EXPECT_EQ(countOf(svg, "fill=\"#d6e6fa\""), 4u + 1u);
  for (const char* name : {"Участки плана:", "прямая", "круговая кривая", "переходная кривая"})
    EXPECT_TRUE(hasText(texts, name)) << name;
  // The grid: the right axis's labels 110.00 and 140.00 stand the frame's height apart. Lines of that
  // height stand at stations 0, 100 ... 1000 (the left axis and the major grid lines, equally spaced)
  // and at the end 1044.88 (the right axis), 0.4488 of a spacing after the last grid line.
  const auto rightAxisY = [&](const char* label) {
    double y = 0.0, rightmost = -1e300;
    for (const SvgText& t : texts) {
      if (t.text != label || t.x < rightmost) continue;
      rightmost = t.x;
      y = t.y;
    }
    return y;
  };
  const double top = rightAxisY("140.00"), bottom = rightAxisY("110.00");
  const double height = std::abs(bottom - top);
  ASSERT_GT(height, 0.0);
  std::vector<double> xs;
  for (const std::vector<double>& s : svgSegments(svg)) {
    if (std::abs(s[0] - s[2]) > 1e-3 || std::abs(std::abs(s[1] - s[3]) - height) > 0.01) continue;
    if (std::min(s[1], s[3]) < viewTitle) continue;
    if (std::none_of(xs.begin(), xs.end(), [&](double x) { return std::abs(x - s[0]) < 1e-3; })) xs.push_back(s[0]);
  }
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 12u);
  const double spacing = xs[1] - xs[0];
  for (size_t i = 1; i < 11; ++i) EXPECT_NEAR(xs[i] - xs[i - 1], spacing, 0.01) << i;
  EXPECT_NEAR(xs[11] - xs[10], 0.4488 * spacing, 0.01);
}

// The labels, tables, corridor and ground of the picture, from the same geometry.
TEST_F(DemoCivilDrawing, PictureShowsTheLabelsTablesCorridorAndContours) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string svg = demoReadFile(folder / "made.svg");
  const std::vector<SvgText> texts = svgTexts(svg);
  // Station labels along the alignment every 100 of its 1044.88, with its start and end.
  for (int station = 1; station <= 10; ++station)
    EXPECT_TRUE(hasText(texts, "ПК " + std::to_string(station))) << station;
  EXPECT_TRUE(hasText(texts, "ПК 0+00.00"));
  EXPECT_TRUE(hasText(texts, "ПК 10+44.88"));
  // The curve label of the R 400 curve: its length and tangent with its spirals.
  EXPECT_TRUE(hasText(texts, "K-309.44 T-157.43"));
  // The profile's tangent labels, grades in per mille with their unit: (128.58 - 129.33) / 150,
  // (127.50 - 128.58) / 200, (126.39 - 127.50) / 140, (125.50 - 126.39) / 155 and (127.52 - 125.50) /
  // (1044.88 - 645).
  for (const char* grade : {"-5.00‰", "-5.40‰", "-7.93‰", "-5.74‰", "5.05‰"})
    EXPECT_TRUE(hasText(texts, grade)) << grade;
  // The two tables with their titles and the PIs' names.
  for (const char* cell : {"Углы поворота", "Элементы плана", "ВУ1", "ВУ2"}) EXPECT_TRUE(hasText(texts, cell)) << cell;
  // The summary by layers: the building's row gives the area of its wall line's centre line, the 12 x 8
  // outline with half the wall of 0.7 outside it, 12.7 x 8.7 = 110.49.
  bool buildingArea = false;
  for (const SvgText& layer : texts)
    for (const SvgText& t : texts)
      if (layer.text == "ГП_ЗДАНИЯ" && t.text == "110.49" && std::abs(t.y - layer.y) < 1.0 && t.x > layer.x)
        buildingArea = true;
  EXPECT_TRUE(buildingArea);
  // The corridor's triangles (colour 9) and blue outline (5); the contours in orange (30) and, the major
  // ones, brown (32); the ground's faces pale grey (254).
  for (const char* stroke : {"#c0c0c0", "#0000ff", "#ff7f00", "#a55200", "#bebebe"})
    EXPECT_NE(svg.find(std::string("stroke=\"") + stroke + "\""), std::string::npos) << stroke;
}

// The boreholes' names as the geology drawings show them (the section's columns and its views): each
// row holds "С-1", "С-2" and "С-3" at the boreholes' stations 0, 100 and 200, so at one height and equally
// spaced in the picture.
TEST_F(DemoCivilDrawing, PictureNamesTheBoreholesAtTheirStations) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<SvgText> texts = svgTexts(demoReadFile(folder / "made.svg"));
  std::vector<SvgText> rows[3];
  const char* names[3] = {"С-1", "С-2", "С-3"};
  for (const SvgText& t : texts)
    for (int i = 0; i < 3; ++i)
      if (t.text == names[i]) rows[i].push_back(t);
  ASSERT_FALSE(rows[0].empty());
  int checked = 0;
  for (const SvgText& first : rows[0]) {
    for (const SvgText& second : rows[1]) {
      if (std::abs(second.y - first.y) > 1e-3 || second.x <= first.x) continue;
      const double spacing = second.x - first.x;
      const bool third = std::any_of(rows[2].begin(), rows[2].end(), [&](const SvgText& t) {
        return std::abs(t.y - first.y) < 1e-3 && std::abs(t.x - first.x - 2.0 * spacing) < 0.01;
      });
      EXPECT_TRUE(third) << first.x << " " << first.y;
      ++checked;
    }
  }
  EXPECT_GE(checked, 1);
}

// The superelevation by the design table shipped with the demonstration: the full grade of the table at
// each arc's radius (R 300 and R 400 both of the category's row "R 650 m and less": 6 %), over the arc
// between its spirals: the first from the end of its entry spiral, 155.43 + 90 = 245.43, to 245.43 + 119.44 =
// 364.87; the second from 1044.88 - 192.57 - 309.44 + 100 = 642.87 to 752.31. The left turn falls to the left,
// the right turn to the right. The run-off of each lies on its spirals: from the normal crown at the entry
// spiral's start (155.43, 542.87) to the full superelevation at its end, and back over the exit spiral to its
// end (454.87, 852.31).
TEST_F(DemoCivilDrawing, TheSuperelevationReportGivesTheTablesFullGradeOverEachArc) {
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("Вираж трассы \"Трасса 1\": кривых 2"), std::string::npos) << made.output;
  // The full superelevation over each arc, the shoulders sloping as their lanes; the run-off's ends at the
  // spirals' far ends, both lanes at the normal crown's -2 % (the outer shoulder already turned to it).
  const struct {
    const char* station;
    double lanes[2];
    const char* role;
    bool shouldersAsLanes;
  } critical[] = {
      {"2+45.43", {-6.0, 6.0}, "начало полного виража", true}, {"3+64.87", {-6.0, 6.0}, "конец полного виража", true},
      {"6+42.87", {6.0, -6.0}, "начало полного виража", true}, {"7+52.31", {6.0, -6.0}, "конец полного виража", true},
      {"1+55.43", {-2.0, -2.0}, "начало отгона", false},       {"4+54.87", {-2.0, -2.0}, "конец отгона", false},
      {"5+42.87", {-2.0, -2.0}, "начало отгона", false},       {"8+52.31", {-2.0, -2.0}, "конец отгона", false}};
  // A report line: the station, the slopes of the lanes and the shoulders, left and right, and the role.
  const std::regex row(R"re(^  (\S+) +([-+][0-9.]+) +([-+][0-9.]+) +([-+][0-9.]+) +([-+][0-9.]+)  (.+)$)re");
  int rows = 0;
  for (const auto& station : critical) {
    for (const std::string& line : demoLines(made.output)) {
      std::smatch m;
      if (!std::regex_match(line, m, row) || m[1] != station.station || m[6] != station.role) continue;
      ++rows;
      EXPECT_DOUBLE_EQ(std::stod(m[2]), station.lanes[0]) << line;
      EXPECT_DOUBLE_EQ(std::stod(m[3]), station.lanes[1]) << line;
      if (!station.shouldersAsLanes) continue;
      EXPECT_DOUBLE_EQ(std::stod(m[4]), station.lanes[0]) << line;
      EXPECT_DOUBLE_EQ(std::stod(m[5]), station.lanes[1]) << line;
    }
  }
  EXPECT_EQ(rows, 8) << made.output;
}

// The property set's values as the object-data manager reads them, and the property grid's picture of the
// alignment with its name and length.
TEST_F(DemoCivilDrawing, ThePropertySetAndThePropertyGridShowTheAlignment) {
  ASSERT_EQ(made.status, 0) << made.output;
  // A road of category IV: two lanes of 3.00 m, a carriageway of 6 m.
  for (const char* value : {"  Категория: IV", "  Число полос: 2", "  Ширина проезжей части: 6", "  Покрытие: Да"})
    EXPECT_NE(made.output.find(value), std::string::npos) << value;
  const std::string png = demoReadFile(folder / "alignment-properties.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  const size_t painted = made.output.find("Рисунок свойств трассы: alignment-properties.png, 420 x 270; в нём: ");
  ASSERT_NE(painted, std::string::npos) << made.output;
  const std::string shown = made.output.substr(painted, made.output.find('\n', painted) - painted);
  for (const char* text : {"Название | Трасса 1", "Длина | 1044.88 |", "Паспорт дороги", "Категория | IV"})
    EXPECT_NE(shown.find(text), std::string::npos) << text;
}

// Without an alignment every command that needs one says so and makes nothing, asking for nothing; each
// of them failed, and the run says so last.
TEST_F(DemoCivilDrawing, CommandsWithoutAnAlignmentMakeNothing) {
  {
    std::ofstream script(folder / "none.scr", std::ios::binary);
    script << "RVDEMOPROFILE\nДЕМОВИД\nRVDEMOTABLES\nRVDEMOSUPERELEVATION\nRVDEMOCORRIDOR\nДЕМОСВОЙСТВА\n"
              "RVDEMOPROPERTYGRID\n";
  }
  const RunResult r = runHost("--new --script none.scr --list" + demoModules(true));
  ASSERT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(hostprogram::lastLine(r.output),
            "script failed: 0 command(s) cancelled, 7 failed, 0 answer(s) refused, 0 unknown command(s)");
  EXPECT_EQ(countOf(r.output, "В чертеже нет трассы."), 7u) << r.output;
  for (const char* prompt : {"Левый нижний угол", "Левый верхний угол", "Таблица виража", "Файл рисунка"})
    EXPECT_EQ(r.output.find(prompt), std::string::npos) << prompt;
  const std::vector<Summary> summaries = summariesOf(r.output);
  ASSERT_EQ(summaries.size(), 1u);
  for (const char* className : {"RvDbProfile", "RvDbProfileView", "RvDbCorridor", "RvDbTableDataAlignmentPI"})
    EXPECT_EQ(summaries[0].count(className), 0) << className;
  // Only the property sets of the topoplan module's style branch.
  EXPECT_EQ(summaries[0].names("RvDbDataPropertySet"),
            "Реестр показателей, Набор объектных данных, Экспликация зданий и сооружений");
  EXPECT_EQ(summaries[0].count("RvDbProfileViewStyle"), 1);
}

// The profile command run a second time labels its profile as the first run did: the last tangent's grade
// (125.50 at 645 to 127.52 at the alignment's end 1044.88, 5.05 per mille) gets as many more texts in the
// picture as the grade of the steepest tangent (127.50 at 350 to 126.39 at 490, -7.93 per mille).
TEST_F(DemoCivilDrawing, TheProfileCommandRunTwiceLabelsTheLastTangentOfBothProfiles) {
  const auto gradeTexts = [](const std::string& script) {
    {
      std::ofstream file(folder / (script + ".scr"), std::ios::binary);
      file << "RVDEMOALIGNMENT\n150,0\nRVDEMOVIEW\n-255,-400\nRVDEMOPROFILE\n";
      if (script == "twice") file << "RVDEMOPROFILE\n";
    }
    const RunResult r = runHost("--new --script " + script + ".scr --svg " + script + ".svg" + demoModules(true));
    EXPECT_EQ(r.status, 0) << r.output;
    const std::vector<SvgText> texts = svgTexts(demoReadFile(folder / (script + ".svg")));
    const auto count = [&](const char* text) {
      return std::count_if(texts.begin(), texts.end(), [&](const SvgText& t) { return t.text == text; });
    };
    return std::make_pair(count("5.05‰"), count("-7.93‰"));
  };
  const auto once = gradeTexts("once");
  const auto twice = gradeTexts("twice");
  ASSERT_GT(once.first, 0) << "the last tangent's grade";
  ASSERT_GT(twice.second, once.second) << "the second profile's grades";
  EXPECT_EQ(twice.first - once.first, twice.second - once.second);
}

// The general labels of the topoplan module on the line (100 long) and the arc (radius 25, half a circle)
// of the drawing, and the note, are in the drawing and the picture, and again after reopening.
TEST_F(DemoCivilDrawing, TheGeneralLabelsShowTheLineTheArcAndTheNote) {
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("Общих подписей: 3."), std::string::npos) << made.output;
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  for (const Summary& summary : summaries) {
    EXPECT_EQ(summary.count("RvDbGeneralLabelEntity"), 2);
    EXPECT_EQ(summary.count("RvDbGeneralLabelNote"), 1);
  }
  // In the drawing's standard styles: the line's length, the arc's angle and radius (whole metres), its
  // length (25 pi) before the tangent, and the note's word.
  const std::vector<SvgText> texts = svgTexts(demoReadFile(folder / "made.svg"));
  for (const char* text : {"100.00", "Y-180°00' P-25", "Заметка"}) EXPECT_TRUE(hasText(texts, text)) << text;
  EXPECT_TRUE(
      std::any_of(texts.begin(), texts.end(), [](const SvgText& t) { return t.text.rfind("K-78.54 T-", 0) == 0; }));
}

namespace {

// A text of the picture with its anchor, its length along its baseline and its rotation in degrees.
struct PlacedText {
  double x = 0.0, y = 0.0, length = 0.0, rotation = 0.0;
  std::string text;
};

std::vector<PlacedText> placedTextsOf(const std::string& svg) {
  std::vector<PlacedText> texts;
  const std::regex pattern(R"re(translate\(([-0-9.e]+) ([-0-9.e]+)\) rotate\(([-0-9.e]+)\))re"
                           R"re([^>]*textLength="([-0-9.e]+)"[^>]*>([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
    texts.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[4]), std::stod((*it)[3]), (*it)[5]});
  return texts;
}

// The filled polygons of the picture in one fill colour, as their boxes {left, top, right, bottom}.
std::vector<std::vector<double>> filledBoxesOf(const std::string& svg, const std::string& fill) {
  std::vector<std::vector<double>> boxes;
  const std::regex pattern("<polygon points=\"([^\"]+)\" stroke=\"none\" fill=\"" + fill + "\"");
  const std::regex point(R"re(([-0-9.e]+),([-0-9.e]+))re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it) {
    const std::string list = (*it)[1];
    std::vector<double> box = {1e300, 1e300, -1e300, -1e300};
    for (auto p = std::sregex_iterator(list.begin(), list.end(), point); p != std::sregex_iterator(); ++p) {
      const double x = std::stod((*p)[1]), y = std::stod((*p)[2]);
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
    boxes.push_back(box);
  }
  return boxes;
}

}  // namespace

// The curve label of the half circle of --demo (radius 25): its length 25 pi = 78.54 and no tangent, as an
// arc of half a circle has none (its end tangents are parallel); the label style's field stays empty.
TEST_F(DemoCivilDrawing, TheHalfCirclesLabelShowsItsLengthAndNoTangent) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<SvgText> texts = svgTexts(demoReadFile(folder / "made.svg"));
  EXPECT_TRUE(hasText(texts, "K-78.54 T-"));
  EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const SvgText& t) {
    return t.text.rfind("K-78.54 T-", 0) == 0 && t.text != "K-78.54 T-";
  }));
}

// The horizontal-geometry band of "Профиль 1" sums up the first corner, a left turn of 40 degrees by an arc
// of R 300 between spirals of 90, as one curve: the whole curve's length 300 · 40π/180 + 90 = 299.44 and
// its tangent from the PI (300 + p) tan 20° + k = 154.57, each behind its prefix with no sign of its own (the
// layout of a left turn tells the side), after the PI's number. The summary's line feed breaks it into two
// lines, the angle and the radius over the length and the tangent.
TEST_F(DemoCivilDrawing, TheHorizontalGeometryBandShowsOneSignBehindEachPrefix) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<SvgText> texts = svgTexts(demoReadFile(folder / "made.svg"));
  const auto first = std::find_if(texts.begin(), texts.end(),
                                  [](const SvgText& t) { return t.text == "ВУ1: Y-40°00'00&quot; P-300"; });
  ASSERT_TRUE(first != texts.end()) << "the first corner's summary";
  // Its second line is the nearest of the texts "K-299.44 T-154.57" (the plan's curve label shows one too).
  const SvgText* second = nullptr;
  for (const SvgText& t : texts) {
    if (t.text != "K-299.44 T-154.57") continue;
    if (second == nullptr ||
        std::hypot(t.x - first->x, t.y - first->y) < std::hypot(second->x - first->x, second->y - first->y))
      second = &t;
  }
  ASSERT_NE(second, nullptr) << "the first corner's summary";
  EXPECT_GT(second->y, first->y);  // below it in the picture
  for (const SvgText& t : texts)
    for (const char* doubled : {"P--", "T--", "K--", "Y--"})
      EXPECT_EQ(t.text.find(doubled), std::string::npos) << t.text;
}

// The three grounds of the site plan, each with its four marks (no note on the second walk) inside its
// fill, top to bottom: the walk of 40 x 12 and the one of 40 x 10 above it in grey (colour 8, layer
// "ГП_ТРОТУАРЫ"), the playground of 30 x 30 in orange (colour 30, layer "ГП_ПЛОЩАДКИ").
TEST_F(DemoCivilDrawing, TheGroundsAreMarkedWithPositionNameCoverTypeAndNote) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string svg = demoReadFile(folder / "made.svg");
  const std::vector<PlacedText> texts = placedTextsOf(svg);
  std::vector<std::vector<double>> grey = filledBoxesOf(svg, "#808080");
  const std::vector<std::vector<double>> orange = filledBoxesOf(svg, "#ff7f00");
  ASSERT_EQ(grey.size(), 2u);
  ASSERT_EQ(orange.size(), 1u);
  // The lower walk (the larger y in the picture) is the one along the carriageway.
  std::sort(grey.begin(), grey.end(), [](const auto& a, const auto& b) { return a[1] > b[1]; });
  const auto ratio = [](const std::vector<double>& box) { return (box[3] - box[1]) / (box[2] - box[0]); };
  EXPECT_NEAR(ratio(grey[0]), 12.0 / 40.0, 1e-3);
  EXPECT_NEAR(ratio(grey[1]), 10.0 / 40.0, 1e-3);
  EXPECT_NEAR(ratio(orange[0]), 1.0, 1e-3);
  const struct {
    const std::vector<double>& box;
    std::vector<std::string> marks;
  } grounds[] = {
      {grey[0], {"Поз. 2", "Тротуар вдоль проезда", "Тип покрытия: 1", "плитка"}},
      {grey[1], {"Поз. 2", "Тротуар у входа", "Тип покрытия: 1"}},
      {orange[0], {"Поз. 1", "Детская площадка", "Тип покрытия: 2", "резиновое покрытие"}},
  };
  for (const auto& ground : grounds) {
    const std::vector<double>& box = ground.box;
    std::vector<std::string> inside;
    for (const PlacedText& t : texts)
      if (t.x > box[0] && t.x + t.length < box[2] && t.y > box[1] && t.y < box[3]) inside.push_back(t.text);
    EXPECT_EQ(inside, ground.marks) << ground.marks[1];
  }
}

// The profile view "Разрез 1-1" of the geological section over the 200 m of its line and 20 m past either
// end, elevations 90 to 102 five times the stations' scale: its title with its name, the station axis
// from -0+20.00 under it, its major ticks every 20 m from there, at round stations (0+00.00, 1+00.00 and
// 2+00.00 at the boreholes, to 2+20.00), the elevations 90.00 and 100.00, and the frame's sides and the
// major grid lines at every tick, each as high as the frame (12 m at five times the scale of the stations).
TEST_F(DemoCivilDrawing, TheGeologicalSectionsProfileViewHasItsTitleAxesAndGrid) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string svg = demoReadFile(folder / "made.svg");
  const std::vector<PlacedText> texts = placedTextsOf(svg);
  const auto title = std::find_if(texts.begin(), texts.end(),
                                  [](const PlacedText& t) { return t.text == "Разрез 1-1: геологический разрез"; });
  ASSERT_NE(title, texts.end());
  // The station texts nearest below the title, all on one line under it.
  const auto below = [&](const char* text) {
    const PlacedText* found = nullptr;
    for (const PlacedText& t : texts)
      if (t.text == text && t.y > title->y && (found == nullptr || t.y < found->y)) found = &t;
    return found;
  };
  const char* const stations[] = {"-0+20.00", "0+00.00", "1+00.00", "2+00.00", "2+20.00"};
  std::vector<const PlacedText*> ticks;
  for (const char* station : stations) {
    ticks.push_back(below(station));
    ASSERT_NE(ticks.back(), nullptr) << station;
    EXPECT_NEAR(ticks.back()->y, ticks.front()->y, 1e-6) << station;
  }
  const PlacedText *first = ticks.front(), *last = ticks.back();
  EXPECT_TRUE(first->x < title->x + title->length / 2.0 && title->x + title->length / 2.0 < last->x);
  // The picture gives positions to 0.001: a difference of two of them is good to 0.002. The texts stand
  // centred on their ticks ("-0+20.00" a sign longer than the others).
  const auto centre = [](const PlacedText* t) { return t->x + t->length / 2.0; };
  const double perMetre = (centre(last) - centre(first)) / 240.0;
  const double metres[] = {-20.0, 0.0, 100.0, 200.0, 220.0};
  for (size_t i = 0; i < ticks.size(); ++i)
    EXPECT_NEAR(centre(ticks[i]) - centre(first), (metres[i] + 20.0) * perMetre, 2e-3) << stations[i];
  EXPECT_TRUE(hasText(svgTexts(svg), "Пикеты"));
  // The vertical lines of the frame's height between the ends of the station axis: one every 20 m.
  std::vector<double> xs;
  double top = 0.0;
  for (const std::vector<double>& s : svgSegments(svg)) {
    if (std::abs(s[0] - s[2]) > 1e-3 || std::abs(std::abs(s[1] - s[3]) - 60.0 * perMetre) > 0.01) continue;
    if (std::min(s[1], s[3]) < first->y || s[0] < first->x - 1.0 || s[0] > last->x + last->length + 1.0) continue;
    top = std::min(s[1], s[3]);
    if (std::none_of(xs.begin(), xs.end(), [&](double x) { return std::abs(x - s[0]) < 1e-3; })) xs.push_back(s[0]);
  }
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 13u);
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[0], 20.0 * i * perMetre, 0.01) << i;
  // The elevations beside the frame's sides, 100 two metres under its top, 90 at its bottom.
  for (const auto& [elevation, depth] : {std::pair<const char*, double>{"100.00", 2.0}, {"90.00", 12.0}}) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const PlacedText& t) {
      const bool beside = t.x + t.length < xs.front() || t.x > xs.back();
      return t.text == elevation && beside && std::abs(t.y - (top + depth * 5.0 * perMetre)) < 2.0 * perMetre;
    })) << elevation;
  }
}

// The terrain module's grading object made by the script lists its outline (clockwise, 40 by 25 on the pad's
// plane, falling 6 per mille to the east from 130.64 at its west edge to 130.64 - 0.006 · 40 = 130.40, its
// stations along the outline in space: 25, 25 + sqrt(40² + 0.24²) = 65.0007 and twice that, 130.0014 round),
// its side, its target (the ground) and its slopes, is computed against the ground (the pad stands a little
// above the ground all round: fill slopes only, one daylight line all round) and is kept with its outline
// after reopening. The picture shows its hatching in the fill colour (red).
TEST_F(DemoCivilDrawing, TheGradingObjectIsComputedAgainstTheGroundAndShown) {
  ASSERT_EQ(made.status, 0) << made.output;
  for (const char* part : {"        Имя: Площадка 1", "\nНаправление: Наружу", "\n          Вершин: 4",
                           "\nС: 90.0000, В: 270.0000, Z: 130.6400, Пикет: 0.0000",
                           "\nС: 115.0000, В: 310.0000, Z: 130.4000, Пикет: 65.0007",
                           "\nС: 90.0000, В: 270.0000, Z: 130.6400, Пикет: 130.0014", "Условие: Поверхность <Рельеф>",
                           "\nПлощадь насыпи: ", "Уклон выемки: 1:2.0000, Уклон насыпи: 1:1.5000"})
    EXPECT_NE(made.output.find(part), std::string::npos) << part;
  EXPECT_EQ(made.output.find("Площадь выемки"), std::string::npos);
  const std::smatch found = [&] {
    std::smatch m;
    std::regex_search(made.output, m, std::regex("Линий выхода насыпи: 1, выемки: 0, штрихов: (\\d+)\\."));
    return m;
  }();
  ASSERT_FALSE(found.empty()) << made.output;
  const int strokes = std::stoi(found[1]);
  EXPECT_GT(strokes, 100);
  const std::string svg = demoReadFile(folder / "made.svg");
  const std::regex redStroke(R"re(<polyline points="[-0-9.e]+,[-0-9.e]+ [-0-9.e]+,[-0-9.e]+" stroke="#ff0000")re");
  const auto red = std::distance(std::sregex_iterator(svg.begin(), svg.end(), redStroke), std::sregex_iterator());
  EXPECT_GE(red, strokes);
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  for (const Summary& summary : summaries) EXPECT_EQ(summary.names("RvDbGradeNew"), "Площадка 1");
}

// The topoplan module's sign, its trait, the fence drawn by it and the slope, and the piping module's sewer
// made by the script are in the drawing, and again after reopening; the sewer is drawn with its name.
TEST_F(DemoCivilDrawing, TheDrawingKeepsTheTopoplanSignTheFenceTheSlopeAndTheSewer) {
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_TRUE(hasText(svgTexts(demoReadFile(folder / "made.svg")), "Канализация"));
  EXPECT_NE(made.output.find("Условный знак \"Забор\" сохранён в чертеже."), std::string::npos) << made.output;
  EXPECT_NE(made.output.find("Ограда по знаку \"Забор\" построена."), std::string::npos) << made.output;
  EXPECT_NE(made.output.find("Откос построен: 33 штрихов."), std::string::npos) << made.output;
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  for (const Summary& summary : summaries)
    for (const char* className : {"RvDbRule", "RvDbTrait", "RvDb3dPolylineParam", "RvDbSlope2d", "RvDbNet"})
      EXPECT_EQ(summary.count(className), 1) << className;
}

// The slope, in green on its layer: its crest of 100 and 89.44 (the bend down by 40 over 80) hachured every
// 6 along it from its start, the first station dropped: 17 stations on the first piece (0 to 96) and 15
// on the second (from 2 on, the carry over the bend), 31 pairs alternating short and long, and the two end
// lines; the crest and the toe drawn piece by piece, two each.
TEST_F(DemoCivilDrawing, PictureShowsTheSlopeWithItsHachures) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string svg = demoReadFile(folder / "made.svg");
  EXPECT_EQ(countOf(svg, "stroke=\"#00ff00\""), 31u + 2u + 2u + 2u);
}

// The fence is drawn by its sign at the linetype scale 8: dashes of 24, gaps of 4 and a post of width 8
// every 40 along the straight 200 (posts at 32, 72 ... 192, the last gap ending at the vertex), along the
// quarter circle of radius 60 (length 94.25) at 32 and 72, none on the last 20 (the dash of 9.75 carried
// over and a gap leave 6.25, short of the post and the vertex border of 0.8): seven filled black posts,
// and the thin line beside it in grey (colour 8).
TEST_F(DemoCivilDrawing, PictureShowsTheFenceDrawnByItsSign) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string svg = demoReadFile(folder / "made.svg");
  const std::regex post("<circle [^>]*fill=\"#000000\"");
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), post), std::sregex_iterator()), 7);
  EXPECT_EQ(countOf(svg, "stroke=\"#808080\""), 1u);
}

namespace {

// The polylines of the picture drawn in one colour, as lists of points.
std::vector<std::vector<AcGePoint2d>> svgPolylinesOf(const std::string& svg, const std::string& stroke) {
  std::vector<std::vector<AcGePoint2d>> polylines;
  const std::regex pattern("<polyline points=\"([^\"]+)\" stroke=\"" + stroke + "\"");
  const std::regex point(R"re(([-0-9.e]+),([-0-9.e]+))re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it) {
    const std::string list = (*it)[1];
    std::vector<AcGePoint2d> points;
    for (auto p = std::sregex_iterator(list.begin(), list.end(), point); p != std::sregex_iterator(); ++p)
      points.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    polylines.push_back(points);
  }
  return polylines;
}

double demoDistanceToSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
  const AcGeVector2d ab = b - a;
  const double t = std::clamp((p - a).dotProduct(ab) / ab.dotProduct(ab), 0.0, 1.0);
  return (p - (a + ab * t)).length();
}

}  // namespace

// The trench over the sewer "К1" (vertices at (380, -260), (420, -260), (460, -250), (500, -250), trays
// 120, 119.8 ...; wells at the inner two). Each pipe (outer diameter 0.36, bottom width 0.7, ground 2.5
// above the tray, walls 1:2) has a section of (0.7 + 3.2) / 2 x 2.5 = 4.875 over 40 + sqrt(1700) + 40;
// each pit (well D 1, height 2.5, sand 0.1, zone 0.5) is a frustum of 2.6 between squares of 2 and 4.6:
// 2.6 / 3 x (4 + 21.16 + 9.2). Together 591.00 + 2 x 29.78 = 650.56. The plan shows both pits whole
// and the stretches outside them: two pieces of each pipe that ends in a pit on one side only would be
// one, so 2 + 2 + 1 pieces, every point of them within the trench's half top width 1.6 of the sewer and
// none inside a pit.
TEST_F(DemoCivilDrawing, TheTrenchOverTheSewerIsDrawnAsTheOutlineOfItsPitsAndStretches) {
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("Траншея по сети \"К1\": участков 3, котлованов 2, частей контура 5, объём выемки "
                             "650.56 м³"),
            std::string::npos)
      << made.output;
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  for (const Summary& summary : summaries) EXPECT_EQ(summary.count("RvDbNetTrench"), 1);

  const auto magenta = svgPolylinesOf(demoReadFile(folder / "made.svg"), "#ff00ff");
  // The pits: closed outlines of four equal sides.
  std::vector<std::vector<AcGePoint2d>> pits, pieces;
  for (const auto& polyline : magenta) {
    const bool closed = polyline.size() == 5 && (polyline.front() - polyline.back()).length() < 1e-3;
    const double side = closed ? (polyline[1] - polyline[0]).length() : 0.0;
    bool square = closed;
    for (size_t i = 1; square && i < 4; ++i) square = std::abs((polyline[i + 1] - polyline[i]).length() - side) < 0.01;
    (square ? pits : pieces).push_back(polyline);
  }
  ASSERT_EQ(pits.size(), 2u);
  const auto centre = [](const std::vector<AcGePoint2d>& pit) {
    return AcGePoint2d((pit[0].x + pit[2].x) / 2.0, (pit[0].y + pit[2].y) / 2.0);
  };
  // The picture's scale from the wells' distance, sqrt(1700); the pits are 4.6 a side at it.
  const AcGePoint2d w1 = centre(pits[0]), w2 = centre(pits[1]);
  const double scale = (w2 - w1).length() / std::sqrt(1700.0);
  EXPECT_NEAR((pits[0][1] - pits[0][0]).length() / scale, 4.6, 0.01);
  EXPECT_NEAR((pits[1][1] - pits[1][0]).length() / scale, 4.6, 0.01);
  // The sewer in the picture: the picture's y runs down.
  const auto at = [&](double x, double y) {
    return AcGePoint2d(w1.x + (x - 420.0) * scale, w1.y - (y + 260.0) * scale);
  };
  const AcGePoint2d sewer[] = {at(380, -260), at(420, -260), at(460, -250), at(500, -250)};
  EXPECT_NEAR((sewer[2] - w2).length(), 0.0, 0.5);
  int near = 0;
  for (const auto& piece : pieces) {
    bool onTrench = true;
    for (const AcGePoint2d& p : piece) {
      double distance = 1e300;
      for (int k = 0; k < 3; ++k) distance = std::min(distance, demoDistanceToSegment(p, sewer[k], sewer[k + 1]));
      onTrench = onTrench && distance / scale < 1.6 + 0.05;
      for (const AcGePoint2d& well : {w1, w2}) EXPECT_GT((p - well).length() / scale, 2.3 - 0.05);
    }
    if (onTrench) ++near;
  }
  EXPECT_EQ(near, 5);
}

// The casing over 15 to 25 m of the sewer's third (straight) pipe, clear of its name in the first, 10 m
// long, and the segment label on its second pipe in the standard style: the outer diameter 0.3 + 2 x 0.03
// and the wall in millimetres.
TEST_F(DemoCivilDrawing, TheSewerHasACasingAndASegmentLabel) {
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("Футляр на участке 2 сети \"К1\": длина 10.00 м, наружный диаметр 500 мм; подписей "
                             "сети 1."),
            std::string::npos)
      << made.output;
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  for (const Summary& summary : summaries) EXPECT_EQ(summary.count("RvDbNetworkLabel"), 1);
  EXPECT_NE(demoReadFile(folder / "made.svg").find(">Ø360x30</text>"), std::string::npos);
}

// The station annotations of the sewer stand in the drawing as extension lines, kept through reopening.
TEST_F(DemoCivilDrawing, TheSewerStationsHaveExtensionLines) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::regex printed(R"re(Выносок пикетов сети "К1": (\d+)\.)re");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(made.output, m, printed)) << made.output;
  const int lines = std::stoi(m[1].str());
  EXPECT_GT(lines, 0);
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  for (const Summary& summary : summaries) EXPECT_EQ(summary.count("RvDbExtensionLine"), lines);
}

// The statement of network elements lists every vertex of the drawing's networks, kept through reopening.
TEST_F(DemoCivilDrawing, TheNetworkElementStatementListsTheVertices) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::regex printed(R"re(Строк ведомости элементов сети: (\d+)\.)re");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(made.output, m, printed)) << made.output;
  // The sewer "К1" has four vertices.
  EXPECT_GE(std::stoi(m[1].str()), 4);
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  for (const Summary& summary : summaries) {
    EXPECT_EQ(summary.count("RvDbTableDataNetworkEntity"), 1);
    EXPECT_EQ(summary.names("RvDbTableDataNetworkEntity"), "Таблица элементов сети");
  }
}

// The points of each polyline of the picture drawn in the stroke colour, in picture coordinates, and of
// each of its true arcs in that colour its start, middle and end, in the document's order.
std::vector<std::vector<std::pair<double, double>>> strokesOf(const std::string& svg, const std::string& colour) {
  std::vector<RvTestSvgArc> found = rvTestSvgArcs(svg, colour);
  const std::regex polyline("<polyline points=\"([^\"]*)\" stroke=\"" + colour + "\"");
  const std::regex pair(R"re(([-0-9.e]+),([-0-9.e]+))re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    const std::string points = (*it)[1];
    RvTestSvgArc stroke{static_cast<size_t>(it->position()), {}};
    for (auto p = std::sregex_iterator(points.begin(), points.end(), pair); p != std::sregex_iterator(); ++p)
      stroke.points.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    found.push_back(stroke);
  }
  std::sort(found.begin(), found.end(), [](const RvTestSvgArc& a, const RvTestSvgArc& b) { return a.at < b.at; });
  std::vector<std::vector<std::pair<double, double>>> strokes;
  for (RvTestSvgArc& stroke : found) strokes.push_back(std::move(stroke.points));
  return strokes;
}

// The radius of the circle through the first, middle and last point of a stroke.
double strokeRadius(const std::vector<std::pair<double, double>>& s) {
  const auto [ax, ay] = s.front();
  const auto [bx, by] = s[s.size() / 2];
  const auto [cx, cy] = s.back();
  const double a = std::hypot(bx - cx, by - cy), b = std::hypot(ax - cx, ay - cy), c = std::hypot(ax - bx, ay - by);
  const double twiceArea = std::abs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay));
  return a * b * c / (2.0 * twiceArea);
}

// The streets drawn: each pavement edge (cyan, colour 4) of the plan street a straight piece, its corner arc
// and the last straight piece on each side, of the 3D street one straight piece a side, eight in all; the
// plan street's axis in its own colour (red) the same three pieces. The left turn of 36.87 degrees with
// the vertex radius 10 at the inner edge 8.0 off the axis gives concentric arcs: the left pavement edge
// (5.0 off) 10 + 8 - 5 = 13, the axis 18, the right pavement edge 10 + 8 + 5 = 23.
TEST_F(DemoCivilDrawing, PictureShowsTheStreetsOffsetLinesAndConcentricCorners) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string svg = demoReadFile(folder / "made.svg");
  const auto pavement = strokesOf(svg, "#00ffff");
  ASSERT_EQ(pavement.size(), 8u);
  std::vector<double> radii;
  for (const auto& stroke : pavement)
    if (stroke.size() > 2) radii.push_back(strokeRadius(stroke));
  ASSERT_EQ(radii.size(), 2u);
  std::sort(radii.begin(), radii.end());
  // The street's axis: the red pieces that start where the pavement's first straight pieces do.
  const double startX = pavement.front().front().first;
  std::vector<std::vector<std::pair<double, double>>> axis;
  for (const auto& stroke : strokesOf(svg, "#ff0000"))
    if (std::abs(stroke.front().first - startX) < 1e-3 ||
        (!axis.empty() && std::hypot(stroke.front().first - axis.back().back().first,
                                     stroke.front().second - axis.back().back().second) < 2e-3))
      axis.push_back(stroke);
  ASSERT_EQ(axis.size(), 3u);
  const double axisRadius = strokeRadius(axis[1]);
  EXPECT_NEAR(radii[0] / axisRadius, 13.0 / 18.0, 2e-3);
  EXPECT_NEAR(radii[1] / axisRadius, 23.0 / 18.0, 2e-3);
}

namespace {

// A triangle of the drawing's ground: a 3D face on the layer "Поверхность" of the DXF file.
struct CivilGroundFace {
  double x[3] = {}, y[3] = {}, z[3] = {};
};

// The ground's faces read from the DXF file's entities, group by group.
std::vector<CivilGroundFace> civilGroundFaces(const std::string& dxf) {
  std::vector<CivilGroundFace> faces;
  std::istringstream in(dxf);
  std::string code, value;
  bool inFace = false, onGround = false;
  CivilGroundFace face;
  auto finish = [&] {
    if (inFace && onGround) faces.push_back(face);
    inFace = onGround = false;
  };
  while (std::getline(in, code) && std::getline(in, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    const int group = std::stoi(code);
    if (group == 0) {
      finish();
      inFace = value == "3DFACE";
      face = CivilGroundFace();
      continue;
    }
    if (!inFace) continue;
    if (group == 8) onGround = value == "Поверхность";
    if (group >= 10 && group <= 12) face.x[group - 10] = std::stod(value);
    if (group >= 20 && group <= 22) face.y[group - 20] = std::stod(value);
    if (group >= 30 && group <= 32) face.z[group - 30] = std::stod(value);
  }
  finish();
  return faces;
}

// The ground's elevation at a plan point: barycentric in the face that holds it; NaN off the ground.
double civilGroundAt(const std::vector<CivilGroundFace>& faces, double x, double y) {
  for (const CivilGroundFace& f : faces) {
    const double d = (f.y[1] - f.y[2]) * (f.x[0] - f.x[2]) + (f.x[2] - f.x[1]) * (f.y[0] - f.y[2]);
    if (d == 0.0) continue;
    const double a = ((f.y[1] - f.y[2]) * (x - f.x[2]) + (f.x[2] - f.x[1]) * (y - f.y[2])) / d;
    const double b = ((f.y[2] - f.y[0]) * (x - f.x[2]) + (f.x[0] - f.x[2]) * (y - f.y[2])) / d;
    const double c = 1.0 - a - b;
    if (a < -1e-9 || b < -1e-9 || c < -1e-9) continue;
    return a * f.z[0] + b * f.z[1] + c * f.z[2];
  }
  return std::nan("");
}

std::string civilFixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Whether the picture holds a text that starts with `start`, in the fill colour when one is given.
bool civilHasText(const std::string& svg, const std::string& start, const std::string& fill = "") {
  const std::regex pattern(R"re(fill="(#[0-9a-f]{6})"[^>]*>([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it) {
    if ((*it)[2].str().rfind(start, 0) == 0 && (fill.empty() || (*it)[1] == fill)) return true;
  }
  return false;
}

// The two-point polylines of the picture in the stroke colour, as {x1, y1, x2, y2}.
std::vector<std::vector<double>> civilSegmentsOfColour(const std::string& svg, const std::string& stroke) {
  std::vector<std::vector<double>> segments;
  const std::regex pattern(
      R"re(<polyline points="([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+)" stroke="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it) {
    if ((*it)[5] != stroke) continue;
    segments.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return segments;
}

}  // namespace

// The pad "Площадка 1" from (270,90), 40 by 25 on the drawing's ground, its plane falling 6 per mille to the
// east from 130.64 at its west edge: each corner's design elevation is the plane's there, its ground the
// surface's and its work elevation the design's minus it, shown beside the corner; the marker of the west
// side shows the ground's grade from the first corner to the second, with its unit (per mille by the
// drawing's settings, two decimals), and the pad's own marker its fall, (130.40 - 130.64) / 40.
TEST_F(DemoCivilDrawing, ThePadsCornersAndMarkerTakeTheGroundFromTheSurface) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<CivilGroundFace> faces = civilGroundFaces(demoReadFile(folder / "made.dxf"));
  ASSERT_FALSE(faces.empty());
  const std::string svg = demoReadFile(folder / "made.svg");
  const double corners[4][2] = {{270, 90}, {270, 115}, {310, 115}, {310, 90}};
  double ground[4] = {};
  for (int i = 0; i < 4; ++i) {
    ground[i] = civilGroundAt(faces, corners[i][0], corners[i][1]);
    ASSERT_FALSE(std::isnan(ground[i])) << i;
    const double design = 130.64 - 0.006 * (corners[i][0] - 270.0);
    const std::regex line("Угол " + std::to_string(i + 1) + " \\(" + civilFixed(corners[i][0], 2) + ", " +
                          civilFixed(corners[i][1], 2) + "\\): проектная " + civilFixed(design, 2) +
                          ", черная ([0-9.]+), рабочая ([-+][0-9.]+)\\.");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(made.output, m, line)) << i << made.output;
    EXPECT_NEAR(std::stod(m[1]), ground[i], 0.006) << i;
    EXPECT_NEAR(std::stod(m[2]), design - ground[i], 0.006) << i;
    // The pad stands a little above the ground at every corner.
    EXPECT_GT(std::stod(m[2]), 0.0) << i;
    EXPECT_TRUE(civilHasText(svg, civilFixed(ground[i], 2))) << i;
    EXPECT_TRUE(civilHasText(svg, "+" + civilFixed(design - ground[i], 2))) << i;
  }
  const double grade = (ground[1] - ground[0]) / 25.0 * 1000.0;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(made.output, m,
                                std::regex("уклон земли по западной стороне (-?[0-9.]+)‰ на 25\\.00 м \\(на "
                                           "уклоноуказателе «([^»]*)»\\)\\.")))
      << made.output;
  EXPECT_NEAR(std::stod(m[1]), grade, 0.051);
  // In per mille, as every other grade of the drawing.
  const std::string shown = civilFixed(grade, 2) + "‰";
  EXPECT_EQ(m[2].str(), shown);
  EXPECT_TRUE(civilHasText(svg, shown)) << shown;
  ASSERT_TRUE(std::regex_search(made.output, m,
                                std::regex("Уклон площадки -6\\.0‰ на 40\\.00 м на восток \\(на уклоноуказателе "
                                           "«([^»]*)»\\)\\.")))
      << made.output;
  EXPECT_EQ(m[1].str(), "-6.00‰");
  EXPECT_TRUE(civilHasText(svg, "-6.00‰"));
}

// The pad drains: it falls at least the least grade of 5 per mille to its east edge, which stands above the
// ground there (the transcript's least height of it over the ground at its corners), the ground falling on to
// the east beyond it (its fall over the 10 m from the edge's middle); and no ground round it stands above the
// pad's plane at its nearest edge, so that it is no pit and takes no water from the ground (read from the
// DXF's faces on a ring 3 m outside its outline).
TEST_F(DemoCivilDrawing, ThePadFallsToAnEdgeOverWhichItsWaterLeaves) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<CivilGroundFace> faces = civilGroundFaces(demoReadFile(folder / "made.dxf"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      made.output, m,
      std::regex("Площадка «Площадка 1»: уклон ([0-9.]+)‰ на восток, от ([0-9.]+) у западной кромки до ([0-9.]+) у "
                 "восточной; вода уходит через восточную кромку \\(x = 310\\.00\\), выше земли не менее чем на "
                 "([0-9.]+) м, по откосу насыпи на рельеф, падающий за ней на восток с уклоном ([0-9.]+)‰\\.")))
      << made.output;
  const double fall = std::stod(m[1]), west = std::stod(m[2]), east = std::stod(m[3]);
  EXPECT_NEAR(west, 130.64, 1e-9);
  EXPECT_NEAR(east, 130.40, 1e-9);
  EXPECT_NEAR(fall, (west - east) / 40.0 * 1000.0, 0.05);
  EXPECT_GE(fall, 5.0);
  const double above = std::min(east - civilGroundAt(faces, 310.0, 90.0), east - civilGroundAt(faces, 310.0, 115.0));
  EXPECT_NEAR(std::stod(m[4]), above, 0.006);
  EXPECT_GT(above, 0.0);
  const double beyond = (civilGroundAt(faces, 310.0, 102.5) - civilGroundAt(faces, 320.0, 102.5)) / 10.0 * 1000.0;
  EXPECT_NEAR(std::stod(m[5]), beyond, 0.051);
  EXPECT_GT(beyond, 0.0);
  const auto plane = [](double x) { return 130.64 - 0.006 * (std::clamp(x, 270.0, 310.0) - 270.0); };
  for (double t = 0.0; t < 1.0; t += 1.0 / 200.0) {
    // Round the outline 3 m out, 46 by 31: along its four sides in turn.
    const double along = t * 154.0;
    double x = 267.0, y = 87.0;
    if (along < 31.0) y += along;
    else if (along < 77.0) x += along - 31.0, y = 118.0;
    else if (along < 108.0) x = 313.0, y = 118.0 - (along - 77.0);
    else x = 313.0 - (along - 108.0);
    const double z = civilGroundAt(faces, x, y);
    ASSERT_FALSE(std::isnan(z)) << x << " " << y;
    EXPECT_LT(z, plane(x)) << x << " " << y;
  }
}

namespace {

// An entity of the DXF file's entities section: its type and its groups, each code with its values in order.
struct CivilDxfEntity {
  std::string type;
  std::map<int, std::vector<std::string>> groups;
  double number(int code, double otherwise = std::nan("")) const {
    const auto found = groups.find(code);
    return found == groups.end() || found->second.empty() ? otherwise : std::stod(found->second.front());
  }
  std::string text(int code) const {
    const auto found = groups.find(code);
    return found == groups.end() || found->second.empty() ? std::string() : found->second.front();
  }
};

std::vector<CivilDxfEntity> civilDxfEntities(const std::string& dxf, const std::string& type) {
  std::vector<CivilDxfEntity> entities;
  std::istringstream in(dxf);
  std::string code, value;
  bool inEntity = false;
  while (std::getline(in, code) && std::getline(in, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    const int group = std::stoi(code);
    if (group == 0) {
      inEntity = value == type;
      if (inEntity) entities.push_back({value, {}});
      continue;
    }
    if (inEntity) entities.back().groups[group].push_back(value);
  }
  return entities;
}

}  // namespace

// The ground is kept to where it was surveyed: of the triangulation of the 84 survey points over the area of
// the script (120,-80)-(1360,560), what lies within one outline through survey points, every point on a
// triangle, the outline's vertex count the transcript's; no triangle on the outline bridges more than three
// times the survey's mean spacing (the side of the square each point stands for) or is a sliver along it
// (no wider over its outer edge than 0.15 of it), but for one with two edges on the outline, which holds a
// survey point at a corner of it. Its index contours (every 5 m) are labelled with their
// elevations: each label stands on the ground at its elevation, written along the contour with the top of
// its figures uphill.
TEST_F(DemoCivilDrawing, TheGroundIsKeptToWhereItWasSurveyedAndItsIndexContoursAreLabelled) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string dxf = demoReadFile(folder / "made.dxf");
  const std::vector<CivilGroundFace> faces = civilGroundFaces(dxf);
  ASSERT_FALSE(faces.empty());
  std::smatch surface;
  ASSERT_TRUE(std::regex_search(made.output, surface,
                                std::regex("вершин границы ([0-9]+), горизонталей [0-9]+, подписей основных "
                                           "горизонталей ([0-9]+)\\.")))
      << made.output;
  using Corner = std::pair<double, double>;
  std::map<std::pair<Corner, Corner>, std::vector<size_t>> edges;
  std::set<Corner> corners;
  for (size_t f = 0; f < faces.size(); ++f) {
    for (int k = 0; k < 3; ++k) {
      const Corner p{faces[f].x[k], faces[f].y[k]}, q{faces[f].x[(k + 1) % 3], faces[f].y[(k + 1) % 3]};
      corners.insert(p);
      edges[std::minmax(p, q)].push_back(f);
    }
  }
  EXPECT_EQ(corners.size(), 84u);
  const double reach = 3.0 * std::sqrt(1240.0 * 640.0 / 84.0);
  std::map<Corner, std::vector<Corner>> ring;
  for (const auto& [edge, on] : edges) {
    ASSERT_LE(on.size(), 2u);
    if (on.size() != 1) continue;
    ring[edge.first].push_back(edge.second);
    ring[edge.second].push_back(edge.first);
    const CivilGroundFace& f = faces[on.front()];
    const double ex = edge.second.first - edge.first.first, ey = edge.second.second - edge.first.second;
    const double length = std::hypot(ex, ey);
    double width = 0.0;
    for (int k = 0; k < 3; ++k)
      width = std::max(width, std::fabs(ex * (f.y[k] - edge.first.second) - ey * (f.x[k] - edge.first.first)) / length);
    int outer = 0;
    for (int k = 0; k < 3; ++k) {
      const Corner p{f.x[k], f.y[k]}, q{f.x[(k + 1) % 3], f.y[(k + 1) % 3]};
      outer += edges[std::minmax(p, q)].size() == 1 ? 1 : 0;
    }
    if (outer > 1) continue;
    EXPECT_LE(length, reach) << edge.first.first << "," << edge.first.second;
    EXPECT_GE(width, 0.15 * length) << edge.first.first << "," << edge.first.second;
  }
  // One ring: two outline edges at each of its points, all of them met walking round it.
  for (const auto& [point, next] : ring) EXPECT_EQ(next.size(), 2u) << point.first << "," << point.second;
  size_t walked = 0;
  if (!ring.empty()) {
    Corner previous = ring.begin()->first, at = ring.begin()->second.front();
    for (walked = 1; at != ring.begin()->first && walked <= ring.size(); ++walked) {
      const std::vector<Corner>& next = ring[at];
      const Corner step = next.front() == previous ? next.back() : next.front();
      previous = at;
      at = step;
    }
  }
  EXPECT_EQ(walked, ring.size());
  EXPECT_EQ(ring.size(), std::stoul(surface[1]));
  EXPECT_EQ(faces.size(), 2 * 84 - 2 - ring.size());
  // The index contours' labels.
  std::vector<CivilDxfEntity> labels;
  for (const CivilDxfEntity& text : civilDxfEntities(dxf, "TEXT"))
    if (text.text(8) == "Горизонтали основные") labels.push_back(text);
  EXPECT_EQ(labels.size(), std::stoul(surface[2]));
  EXPECT_GE(labels.size(), 3u);
  for (const CivilDxfEntity& label : labels) {
    const double value = std::stod(label.text(1));
    EXPECT_EQ(std::fmod(value, 5.0), 0.0) << label.text(1);
    const double x = label.number(11), y = label.number(21), turn = label.number(50, 0.0) * M_PI / 180.0;
    EXPECT_NEAR(civilGroundAt(faces, x, y), value, 0.01) << label.text(1) << " at " << x << "," << y;
    // Up the figures (across the text's direction) the ground rises; along the text it keeps its level.
    const double up = civilGroundAt(faces, x - 2.0 * std::sin(turn), y + 2.0 * std::cos(turn));
    const double down = civilGroundAt(faces, x + 2.0 * std::sin(turn), y - 2.0 * std::cos(turn));
    EXPECT_GT(up, value) << label.text(1) << " at " << x << "," << y;
    EXPECT_LT(down, value) << label.text(1) << " at " << x << "," << y;
    EXPECT_GE(label.number(40), 5.0) << label.text(1);
  }
}

// The existing ground along "Трасса 1", sampled from the surface: its elevation at every station labelled
// (every 100 m from the start) is the surface's at the alignment's point there, and the view shows it in
// its bands: the ground's elevations in black, the design's in red (on the tangents at 1+00 and 10+00:
// 129.33 - 0.005 · 100 and 125.50 + 2.02 / 399.88 · 355), the ground's grades and the fill and cut ranges.
TEST_F(DemoCivilDrawing, TheProfileViewShowsTheGroundFromTheSurfaceBesideTheDesign) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<CivilGroundFace> faces = civilGroundFaces(demoReadFile(folder / "made.dxf"));
  const std::string svg = demoReadFile(folder / "made.svg");
  EXPECT_NE(made.output.find("Профиль «Земля»: точек "), std::string::npos) << made.output;
  const std::regex line(R"re(Земля на ПК ([0-9.]+) \(([-0-9.]+), ([-0-9.]+)\): ([0-9.]+))re");
  std::vector<double> stations;
  for (auto it = std::sregex_iterator(made.output.begin(), made.output.end(), line); it != std::sregex_iterator();
       ++it) {
    const double station = std::stod((*it)[1]);
    const double z = civilGroundAt(faces, std::stod((*it)[2]), std::stod((*it)[3]));
    ASSERT_FALSE(std::isnan(z)) << station;
    EXPECT_NEAR(std::stod((*it)[4]), z, 0.01) << station;
    EXPECT_TRUE(civilHasText(svg, civilFixed(z, 2), "#000000")) << station;
    stations.push_back(station);
  }
  std::vector<double> expected;
  for (int i = 0; i <= 10; ++i) expected.push_back(100.0 * i);
  EXPECT_EQ(stations, expected);
  // The ground's line in the view, in the black its elevations are written in under it (the design's line
  // red, as its elevations): a chain of one sloping segment between each two of its points, between the
  // view's title and its grid line at 120.00, which the ground stays above (the grid's own black lines run
  // across and up the view).
  std::smatch count;
  ASSERT_TRUE(std::regex_search(made.output, count, std::regex("Профиль «Земля»: точек ([0-9]+) ")));
  const std::vector<SvgText> placed = svgTexts(svg);
  const double viewTitle = profileViewTitleY(placed);
  // The grid line's value written beside both axes, the nearest ones either side of the title: the view
  // between them, the line at their height.
  const double titleX = profileViewTitleX(placed);
  double grid120 = 1e300, left = -1e300, right = 1e300;
  for (const SvgText& t : placed) {
    if (t.text != "120.00" || t.y < viewTitle) continue;
    if (t.x < titleX && t.x > left) left = t.x, grid120 = t.y;
    if (t.x > titleX) right = std::min(right, t.x);
  }
  ASSERT_LT(grid120, 1e300);
  ASSERT_LT(right, 1e300);
  std::vector<std::vector<double>> inView;
  for (const std::vector<double>& segment : civilSegmentsOfColour(svg, "#000000"))
    if (std::min(segment[1], segment[3]) >= viewTitle && std::max(segment[1], segment[3]) < grid120 &&
        std::min(segment[0], segment[2]) > left && std::max(segment[0], segment[2]) < right && segment[0] != segment[2])
      inView.push_back(segment);
  // The chain from the leftmost sloping segment, each next one starting where the one before ends.
  std::vector<std::vector<double>> groundLine;
  for (const std::vector<double>& segment : inView)
    if (segment[1] != segment[3] && (groundLine.empty() || segment[0] < groundLine[0][0])) groundLine = {segment};
  ASSERT_FALSE(groundLine.empty());
  for (bool found = true; found && groundLine.size() <= inView.size();) {
    found = false;
    for (const std::vector<double>& segment : inView) {
      if (std::abs(segment[0] - groundLine.back()[2]) > 1e-3 || std::abs(segment[1] - groundLine.back()[3]) > 1e-3)
        continue;
      groundLine.push_back(segment);
      found = true;
      break;
    }
  }
  ASSERT_EQ(groundLine.size() + 1, std::stoul(count[1]));
  // Nothing of the view in the ground's former brown (32, #a55200, the major contours' in plan).
  for (const std::vector<double>& segment : civilSegmentsOfColour(svg, "#a55200"))
    EXPECT_FALSE(segment[1] >= viewTitle && segment[1] < grid120) << segment[0] << ", " << segment[1];
  EXPECT_TRUE(civilHasText(svg, "128.83", "#ff0000"));
  EXPECT_TRUE(civilHasText(svg, civilFixed(125.50 + 2.02 / 399.88 * 355.0, 2), "#ff0000"));
  const std::vector<SvgText> texts = svgTexts(svg);
  for (const char* title : {"Отметки земли", "Проектные отметки"}) EXPECT_TRUE(hasText(texts, title)) << title;
  EXPECT_TRUE(hasText(texts, "насыпь"));
  EXPECT_TRUE(hasText(texts, "выемка"));
}

// On every sample line the design section stands at the design profile's elevation on the axis, and its
// fill and cut follow the profile against the ground there (the surface's at the line's axis): fill where
// the design lies above the ground, cut where below, beyond the fall of the lane and the shoulder to their
// edges (3.0 · 2 % + 2.0 · 4 % = 0.14 m) and a little of the ground's own cross fall.
TEST_F(DemoCivilDrawing, TheDesignSectionsFollowTheProfileAndTheirAreasTheGround) {
  ASSERT_EQ(made.status, 0) << made.output;
  // The axis points of the stations, as the ground profile's lines give them, and the ground there.
  const std::vector<CivilGroundFace> faces = civilGroundFaces(demoReadFile(folder / "made.dxf"));
  std::map<int, double> groundAtStation;
  const std::regex axisPoint(R"re(Земля на ПК ([0-9.]+) \(([-0-9.]+), ([-0-9.]+)\))re");
  for (auto it = std::sregex_iterator(made.output.begin(), made.output.end(), axisPoint); it != std::sregex_iterator();
       ++it) {
    groundAtStation[int(std::lround(std::stod((*it)[1])))] =
        civilGroundAt(faces, std::stod((*it)[2]), std::stod((*it)[3]));
  }
  const std::regex line(R"re(ПК ([0-9+.]+): на оси проект ([0-9.]+) \(профиль ([0-9.]+)\), земля ([0-9.]+); )re"
                        R"re(насыпь ([0-9.]+) м², выемка ([0-9.]+) м²)re");
  int lines = 0;
  for (auto it = std::sregex_iterator(made.output.begin(), made.output.end(), line); it != std::sregex_iterator();
       ++it, ++lines) {
    const std::string name = (*it)[1];
    const double design = std::stod((*it)[2]), profile = std::stod((*it)[3]), ground = std::stod((*it)[4]);
    const double fill = std::stod((*it)[5]), cut = std::stod((*it)[6]);
    EXPECT_NEAR(design, profile, 0.01) << name;
    const int station = std::stoi(name.substr(0, name.find('+'))) * 100 + std::stoi(name.substr(name.find('+') + 1));
    ASSERT_TRUE(groundAtStation.count(station)) << name;
    EXPECT_NEAR(ground, groundAtStation[station], 0.006) << name;
    if (design - ground > 0.25) {
      EXPECT_GT(fill, 0.0) << name;
      EXPECT_GT(fill, cut) << name;
    } else if (design - ground < -0.25) {
      EXPECT_GT(cut, 0.0) << name;
      EXPECT_GT(cut, fill) << name;
    }
  }
  EXPECT_EQ(lines, 10);
  // The tangents' stations from the profile's PVIs: 1+00 on the first (129.33 - 0.005 · 100) and 10+00 on
  // the last (125.50 + 2.02 / 399.88 · 355).
  EXPECT_NE(made.output.find("ПК 1+00.00: на оси проект 128.83 (профиль 128.83)"), std::string::npos);
  EXPECT_NE(made.output.find("ПК 10+00.00: на оси проект " + civilFixed(125.50 + 2.02 / 399.88 * 355.0, 2)),
            std::string::npos);
}

// The grade label of the section view of "ПК 1+00.00", from the alignment's mark at the design profile's
// elevation 129.33 - 0.005 · 100 = 128.83 on the axis to the projection "Опора" 10 m right of it on the ground
// (the surface's elevation at (250, -10), on the first tangent, unrounded): the standard grade style's text
// with the grade per mille and its unit, between the two elevation labels and along the line from the one to
// the other.
TEST_F(DemoCivilDrawing, TheSectionViewShowsTheGradeFromTheMarkToTheProjection) {
  ASSERT_EQ(made.status, 0) << made.output;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(made.output, m,
                                std::regex("отметка профиля 128\\.83 м; проекция «Опора» на смещении 10\\.00 м, "
                                           "отметка ([0-9]+\\.[0-9]{2}) м\\.")))
      << made.output;
  const double ground = civilGroundAt(civilGroundFaces(demoReadFile(folder / "made.dxf")), 250.0, -10.0);
  ASSERT_FALSE(std::isnan(ground));
  EXPECT_NEAR(std::stod(m[1]), ground, 0.006);
  char grade[48];
  std::snprintf(grade, sizeof grade, "Уклон: %.2f‰", (ground - 128.83) / 10.0 * 1000.0);
  const std::vector<PlacedText> texts = placedTextsOf(demoReadFile(folder / "made.svg"));
  std::vector<PlacedText> labels;
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(labels),
               [&](const PlacedText& t) { return t.text == grade; });
  ASSERT_EQ(labels.size(), 1u) << grade;
  const PlacedText& label = labels[0];
  // Offsets and elevations at the same scale in the view: the text turns by the slope's angle (the picture's
  // y runs down).
  EXPECT_NEAR(label.rotation, -std::atan((ground - 128.83) / 10.0) * 180.0 / 3.14159265358979323846, 0.1);
  // The elevation labels of the mark and the projection stand alike at their points: the grade's text lies
  // between them, along the line that joins them.
  const std::string groundText = m[1];
  bool between = false;
  for (const PlacedText& from : texts)
    for (const PlacedText& to : texts) {
      if (from.text != "128.83" || to.text != groundText || !(from.x < label.x && label.x < to.x)) continue;
      const double slope = std::atan2(from.y - to.y, to.x - from.x) * 180.0 / 3.14159265358979323846;
      between = between || std::abs(slope + label.rotation) < 0.1;
    }
  EXPECT_TRUE(between) << grade;
}

namespace {

// The points "x z;" of a transcript line that follows `lead` after the line's start.
std::vector<AcGePoint2d> civilPointsAfter(const std::string& line, const std::string& lead) {
  std::vector<AcGePoint2d> points;
  const size_t at = line.find(lead);
  if (at == std::string::npos) return points;
  std::istringstream in(line.substr(at + lead.size()));
  double x = 0.0, z = 0.0;
  char semicolon = 0;
  while (in >> x >> z >> semicolon) points.emplace_back(x, z);
  return points;
}

// One sample line as the transcript gives it: its station, the design's elevation on the axis by the
// profile, the fill and cut areas of the section module, the design's, the ground's and the subgrade's points.
struct CivilSectionLine {
  std::string name;
  double station = 0.0, profile = 0.0, fill = 0.0, cut = 0.0;
  std::vector<AcGePoint2d> design, ground, subgrade;
  // The ditches the transcript reports: offset of the bottom's inner corner, its elevation and the fall of
  // the bottom along its ditch there, in per mille.
  std::vector<std::array<double, 3>> ditches;
};

std::vector<CivilSectionLine> civilSectionLines(const std::string& output) {
  std::vector<CivilSectionLine> found;
  const std::regex head(R"re(^(ПК ([0-9]+)\+([0-9.]+)): на оси проект [0-9.]+ \(профиль ([0-9.]+)\), земля [0-9.]+; )re"
                        R"re(насыпь ([0-9.]+) м², выемка ([0-9.]+) м²)re");
  const std::vector<std::string> lines = demoLines(output);
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
    std::smatch m;
    if (!std::regex_search(lines[i], m, head)) continue;
    CivilSectionLine line;
    line.name = m[1];
    line.station = std::stod(m[2]) * 100.0 + std::stod(m[3]);
    line.profile = std::stod(m[4]);
    line.fill = std::stod(m[5]);
    line.cut = std::stod(m[6]);
    line.design = civilPointsAfter(lines[i + 1], "проект:");
    line.ground = civilPointsAfter(lines[i + 2], "земля:");
    if (i + 3 < lines.size()) line.subgrade = civilPointsAfter(lines[i + 3], "земляное полотно:");
    const std::regex ditch(R"re(^  кювет (слева|справа): дно ([-0-9.]+) на смещении ([-0-9.]+), ширина 0\.40 м, )re"
                           R"re(уклон дна ([-0-9.]+)‰$)re");
    for (size_t k = i + 4; k < lines.size() && std::regex_search(lines[k], m, ditch); ++k)
      line.ditches.push_back({std::stod(m[3]), std::stod(m[2]), std::stod(m[4])});
    found.push_back(line);
  }
  return found;
}

// The elevation of a polyline of increasing offsets at an offset inside it.
double civilAlong(const std::vector<AcGePoint2d>& line, double x) {
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (x < line[i].x || x > line[i + 1].x) continue;
    const double t = (x - line[i].x) / (line[i + 1].x - line[i].x);
    return line[i].y + t * (line[i + 1].y - line[i].y);
  }
  return std::nan("");
}

// The areas between the design and the ground over the design's width: where the design lies above the
// ground (fill) and where below (cut). Between the offsets where either line breaks both are straight, so
// their difference is linear: the two parts of each piece are whole triangles or trapezoids.
std::pair<double, double> civilFillAndCut(const std::vector<AcGePoint2d>& design,
                                          const std::vector<AcGePoint2d>& ground) {
  std::vector<double> xs;
  for (const AcGePoint2d& p : design) xs.push_back(p.x);
  for (const AcGePoint2d& p : ground)
    if (p.x > design.front().x && p.x < design.back().x) xs.push_back(p.x);
  std::sort(xs.begin(), xs.end());
  double fill = 0.0, cut = 0.0;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const double a = xs[i], b = xs[i + 1];
    if (b - a < 1e-12) continue;
    const double da = civilAlong(design, a) - civilAlong(ground, a);
    const double db = civilAlong(design, b) - civilAlong(ground, b);
    if ((da >= 0.0) == (db >= 0.0)) {
      ((da + db) >= 0.0 ? fill : cut) += std::abs(da + db) / 2.0 * (b - a);
      continue;
    }
    const double cross = a + (b - a) * da / (da - db);
    (da > 0.0 ? fill : cut) += std::abs(da) / 2.0 * (cross - a);
    (db > 0.0 ? fill : cut) += std::abs(db) / 2.0 * (b - cross);
  }
  return {fill, cut};
}

// The superelevation report's critical stations of every curve, with their cross slopes in per cent:
// lane left, lane right, shoulder left, shoulder right.
struct CivilCriticalStation {
  double station = 0.0;
  double slopes[4] = {};
};

std::vector<CivilCriticalStation> civilCriticalStations(const std::string& output) {
  std::vector<CivilCriticalStation> found;
  const std::regex row(R"re(^  ([0-9]+)\+([0-9.]+) +([-+][0-9.]+) +([-+][0-9.]+) +([-+][0-9.]+) +([-+][0-9.]+)  )re");
  for (const std::string& line : demoLines(output)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    CivilCriticalStation station;
    station.station = std::stod(m[1]) * 100.0 + std::stod(m[2]);
    for (int k = 0; k < 4; ++k) station.slopes[k] = std::stod(m[3 + k]);
    found.push_back(station);
  }
  std::sort(found.begin(), found.end(),
            [](const CivilCriticalStation& a, const CivilCriticalStation& b) { return a.station < b.station; });
  return found;
}

// A cross slope at a station (per cent, negative falling away from the axis): linear between the report's
// critical stations, the normal crown (-2 % lanes, -4 % shoulders) outside the curves' ranges.
double civilSlopeAt(const std::vector<CivilCriticalStation>& stations, double station, int which) {
  const double normal = which < 2 ? -2.0 : -4.0;
  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    const CivilCriticalStation& a = stations[i];
    const CivilCriticalStation& b = stations[i + 1];
    if (station < a.station || station > b.station || b.station - a.station < 1e-9) continue;
    return a.slopes[which] + (b.slopes[which] - a.slopes[which]) * (station - a.station) / (b.station - a.station);
  }
  return normal;
}

}  // namespace

namespace {

// The design profile's PVIs (station, elevation) as the profile command gives them, the last at the
// alignment's end 1044.88; its curves (R 36000 at 350 between -5.40 and -7.93 per mille, 304.49 to 395.51; a
// parabola of 40000 at 490 between -7.93 and -5.74, 446.27 to 533.73; the sag at 645 a break).
constexpr double kCivilPvis[][2] = {{0.0, 129.33},   {150.0, 128.58}, {350.0, 127.50},
                                    {490.0, 126.39}, {645.0, 125.50}, {1044.88, 127.52}};

// The grade of the design profile's tangent through a station.
double civilTangentGrade(double station) {
  for (size_t i = 0; i + 1 < std::size(kCivilPvis); ++i)
    if (station >= kCivilPvis[i][0] && station <= kCivilPvis[i + 1][0])
      return (kCivilPvis[i + 1][1] - kCivilPvis[i][1]) / (kCivilPvis[i + 1][0] - kCivilPvis[i][0]);
  return std::nan("");
}

// The drainage's side ditches as the transcript gives them: the side, the stations of their first and last
// sections, the watershed on them, if any, and for each end whose water leaves the ditch, the end's station,
// the bottom's elevation from the watershed (or its head) to the end, the least fall of the bottom on the way
// in per mille and where the water goes there.
struct CivilDitchEnd {
  double station = 0.0, from = 0.0, to = 0.0, fall = 0.0;
  std::string goes;
  // An outlet on the ground: its plan point, bottom and the ground there.
  std::optional<std::array<double, 4>> outlet;
};
struct CivilDitch {
  double side = 0.0, first = 0.0, last = 0.0;
  std::optional<double> watershed;
  std::vector<CivilDitchEnd> ends;
};

double civilStation(const std::string& hundreds, const std::string& metres) {
  return std::stod(hundreds) * 100.0 + std::stod(metres);
}

std::vector<CivilDitch> civilDitches(const std::string& output) {
  std::vector<CivilDitch> found;
  const std::regex head(
      R"re(^Кювет (слева|справа): ПК ([0-9]+)\+([0-9.]+) - ПК ([0-9]+)\+([0-9.]+)(, водораздел на ПК )re"
      R"re(([0-9]+)\+([0-9.]+))?\.$)re");
  const std::regex end(
      R"re(^  к ПК ([0-9]+)\+([0-9.]+) дно от ([0-9.]+) до ([0-9.]+), уклон не менее ([0-9.]+)‰; (.+)$)re");
  const std::regex outlet(R"re(выпуск на рельеф в точке \(([-0-9.]+), ([-0-9.]+)\): дно ([0-9.]+), земля ([0-9.]+))re");
  const std::vector<std::string> lines = demoLines(output);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    if (!std::regex_match(lines[i], m, head)) continue;
    CivilDitch ditch;
    ditch.side = m[1] == "слева" ? -1.0 : 1.0;
    ditch.first = civilStation(m[2], m[3]);
    ditch.last = civilStation(m[4], m[5]);
    if (m[6].matched) ditch.watershed = civilStation(m[7], m[8]);
    for (size_t k = i + 1; k < lines.size() && std::regex_match(lines[k], m, end); ++k) {
      CivilDitchEnd e{civilStation(m[1], m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), m[6]};
      std::smatch o;
      if (std::regex_search(e.goes, o, outlet))
        e.outlet = std::array<double, 4>{std::stod(o[1]), std::stod(o[2]), std::stod(o[3]), std::stod(o[4])};
      ditch.ends.push_back(e);
    }
    found.push_back(ditch);
  }
  return found;
}

// The ditch of the side whose run holds the station, if any.
const CivilDitch* civilDitchAt(const std::vector<CivilDitch>& ditches, double side, double station) {
  for (const CivilDitch& ditch : ditches)
    if (ditch.side == side && station >= ditch.first - 1e-6 && station <= ditch.last + 1e-6) return &ditch;
  return nullptr;
}

}  // namespace

// At each sample line the design section is the corridor's top at that station, as the superelevation
// report and the design table give it: the crown at the profile's elevation, each lane's and each shoulder's
// edge at the report's cross slope there (linear between its critical stations) over its width (3.00 and
// 2.00, the road's 5.00 from the axis to the shoulder's edge), the inner lane of a curve under full
// superelevation widened by the design table's widening for its radius, taken from its shoulder (R 300: 0.60 m
// on the left of the left turn, ПК 3+00; R 400: 0.50 m on the right of the right turn, ПК 7+00); on a side
// where the drainage's ditch runs, the ditch, its bottom 0.40 wide at least 1.00 under the crown (on the
// uphill left at least 0.50 under the ground at both its corners as well), its inner slope 1:3 from the
// shoulder's edge, its bottom falling along the ditch at no less than the road's least grade, 5 per mille;
// and the side slopes of 1:2 from the shoulders' edges (the ditches' bottoms) to the ground. The fill and cut
// areas the section module gives are the areas between the design's and the ground's points. The subgrade is
// the design but under the pavement: its bottom 0.55 under the lanes' top, its edges rising 1:1 from under the
// lanes' edges to the shoulders' top.
TEST_F(DemoCivilDrawing, TheSectionsDesignIsTheCorridorsAtTheirStationsAndTheAreasFollow) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<CivilCriticalStation> report = civilCriticalStations(made.output);
  ASSERT_GE(report.size(), 20u) << made.output;
  const std::vector<CivilSectionLine> lines = civilSectionLines(made.output);
  ASSERT_EQ(lines.size(), 10u) << made.output;
  const std::vector<CivilDitch> drainage = civilDitches(made.output);
  ASSERT_EQ(drainage.size(), 4u) << made.output;
  // The lines under full superelevation and those off the curves' run-offs (1+45.43 to 4+64.87 and 5+32.87 to
  // 8+62.31, over which the widening grows and goes).
  const std::map<int, std::pair<double, double>> widened = {{100, {0.0, 0.0}}, {300, {-0.6, 0.0}}, {500, {0.0, 0.0}},
                                                            {700, {0.0, 0.5}}, {900, {0.0, 0.0}},  {1000, {0.0, 0.0}}};
  int ditches = 0;
  for (const CivilSectionLine& line : lines) {
    const std::vector<AcGePoint2d>& d = line.design;
    // The road's top, left to right: shoulder edge, lane edge, crown, lane edge, shoulder edge.
    const auto leftEdge =
        std::find_if(d.begin(), d.end(), [](const AcGePoint2d& p) { return std::abs(p.x + 5.0) < 0.01; });
    ASSERT_NE(leftEdge, d.end()) << line.name;
    ASSERT_LE(leftEdge - d.begin() + 5, std::ptrdiff_t(d.size())) << line.name;
    const std::vector<AcGePoint2d> top(leftEdge, leftEdge + 5);
    EXPECT_NEAR(top[2].x, 0.0, 1e-9) << line.name;
    EXPECT_NEAR(top[2].y, line.profile, 0.006) << line.name;
    const auto found = widened.find(int(std::lround(line.station)));
    const double wideLeft = found != widened.end() ? found->second.first : 0.0;
    const double wideRight = found != widened.end() ? found->second.second : 0.0;
    if (found != widened.end()) {
      EXPECT_NEAR(top[1].x, -3.0 + wideLeft, 0.01) << line.name;
      EXPECT_NEAR(top[3].x, 3.0 + wideRight, 0.01) << line.name;
    }
    EXPECT_NEAR(top[4].x, 5.0, 0.01) << line.name;
    const double laneLeft = civilSlopeAt(report, line.station, 0) / 100.0;
    const double laneRight = civilSlopeAt(report, line.station, 1) / 100.0;
    const double shoulderLeft = civilSlopeAt(report, line.station, 2) / 100.0;
    const double shoulderRight = civilSlopeAt(report, line.station, 3) / 100.0;
    EXPECT_NEAR(top[1].y, top[2].y + laneLeft * std::abs(top[1].x), 0.01) << line.name;
    EXPECT_NEAR(top[3].y, top[2].y + laneRight * top[3].x, 0.01) << line.name;
    EXPECT_NEAR(top[0].y, top[1].y + shoulderLeft * (top[1].x - top[0].x), 0.01) << line.name;
    EXPECT_NEAR(top[4].y, top[3].y + shoulderRight * (top[4].x - top[3].x), 0.01) << line.name;
    // Each side outwards from its shoulder's edge, offsets counted from the axis.
    std::vector<AcGePoint2d> left(d.begin(), leftEdge + 1), right(leftEdge + 4, d.end());
    std::reverse(left.begin(), left.end());
    for (std::vector<AcGePoint2d>* side : {&left, &right}) {
      for (AcGePoint2d& p : *side) p.x = std::abs(p.x);
      const std::vector<AcGePoint2d>& o = *side;
      const double sign = side == &left ? -1.0 : 1.0;
      const bool ditch = civilDitchAt(drainage, sign, line.station) != nullptr;
      ASSERT_EQ(o.size(), ditch ? 4u : 2u) << line.name << (side == &left ? " left" : " right");
      if (ditch) {
        ++ditches;
        EXPECT_NEAR(o[1].y, o[2].y, 1e-9) << line.name;
        EXPECT_LE(o[1].y, line.profile - 1.0 + 0.006) << line.name;
        EXPECT_NEAR(o[1].x - o[0].x, 3.0 * (o[0].y - o[1].y), 0.003) << line.name;
        EXPECT_NEAR(o[2].x - o[1].x, 0.4, 0.002) << line.name;
        if (sign < 0.0) {
          const double under = std::min(civilAlong(line.ground, -o[1].x), civilAlong(line.ground, -o[2].x));
          EXPECT_LE(o[1].y, std::max(under - 0.5, line.profile - 1.0) + 0.006) << line.name;
        } else {
          EXPECT_NEAR(o[1].y, line.profile - 1.0, 0.006) << line.name;
        }
        // The ditch as the transcript reports it, its bottom falling along it at no less than 5 per mille.
        const auto reported = std::find_if(line.ditches.begin(), line.ditches.end(),
                                           [&](const auto& r) { return std::abs(r[0] - sign * o[1].x) < 0.002; });
        ASSERT_NE(reported, line.ditches.end()) << line.name;
        EXPECT_NEAR((*reported)[1], o[1].y, 0.002) << line.name;
        EXPECT_GE((*reported)[2], 5.0 - 0.005) << line.name;
      }
      // The side slope of 1:2 to its daylight point on the ground (or the line's end), to the transcript's
      // millimetres: rising from a ditch's bottom, falling from a shoulder's edge over a fill.
      const AcGePoint2d& foot = o[o.size() - 2];
      const AcGePoint2d& daylight = o.back();
      EXPECT_NEAR(std::abs(daylight.y - foot.y), 0.5 * (daylight.x - foot.x), 0.002) << line.name;
      EXPECT_EQ(daylight.y > foot.y, ditch) << line.name;
      if (daylight.x < 20.0) { EXPECT_NEAR(daylight.y, civilAlong(line.ground, sign * daylight.x), 0.01) << line.name; }
    }
    EXPECT_EQ(line.ditches.size(), size_t((left.size() == 4u) + (right.size() == 4u))) << line.name;
    const auto [fill, cut] = civilFillAndCut(line.design, line.ground);
    EXPECT_NEAR(line.fill, fill, 0.02) << line.name;
    EXPECT_NEAR(line.cut, cut, 0.02) << line.name;
    // The subgrade: the design but from the pavement's left edge to its right one, where it lies under the
    // lanes' edges and the crown 0.55 lower and meets the shoulders' top where a line rising 1:1 from under
    // each lane's edge does.
    const std::vector<AcGePoint2d>& g = line.subgrade;
    const auto under = std::find_if(g.begin(), g.end(), [&](const AcGePoint2d& p) { return p.x > top[0].x + 1e-6; });
    ASSERT_LE(under - g.begin() + 5, std::ptrdiff_t(g.size())) << line.name;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(under[k].x, top[k].x, 1e-3) << line.name << " " << k;
      EXPECT_NEAR(under[k].y, top[k].y - 0.55, 0.002) << line.name << " " << k;
    }
    for (const auto& [edge, lane, shoulder] :
         {std::tuple{under[0], top[1], top[0]}, std::tuple{under[4], top[3], top[4]}}) {
      const double out = std::abs(edge.x - lane.x);
      EXPECT_NEAR(edge.y, lane.y - 0.55 + out, 0.002) << line.name;
      EXPECT_NEAR(edge.y, lane.y + (shoulder.y - lane.y) * out / std::abs(shoulder.x - lane.x), 0.002) << line.name;
    }
    for (const AcGePoint2d& p : g)
      if (p.x < under[0].x - 1e-6 || p.x > under[4].x + 1e-6) {
        EXPECT_NEAR(civilAlong(line.design, p.x), p.y, 0.002) << line.name;
      }
  }
  // The uphill left side has its ditch at every line, the right those of the cuts from the start, on to its
  // outlet beyond ПК 3+00, and before the end, from its outlet before ПК 9+00: 10 + 3 + 2.
  EXPECT_EQ(ditches, 15);
  // ПК 3+00 under the first curve's full superelevation, falling 6 % to the left (inside) and rising 6 % to
  // the right, on the tangent before the convex curve: 128.58 - 0.0054 · 150 = 127.77, + 0.06 · 3.0 = 127.95
  // and + 0.06 · 2.0 = 128.07.
  const auto third = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.name == "ПК 3+00.00"; });
  ASSERT_NE(third, lines.end());
  const auto crown = std::find_if(third->design.begin(), third->design.end(),
                                  [](const AcGePoint2d& p) { return std::abs(p.x) < 1e-9; });
  ASSERT_LT(crown + 2, third->design.end());
  EXPECT_NEAR(crown->y, 127.77, 0.002);
  EXPECT_NEAR(crown[1].y, 127.95, 0.002);
  EXPECT_NEAR(crown[2].y, 128.07, 0.002);
  // The section views write those points right of the axis.
  const std::vector<SvgText> texts = svgTexts(demoReadFile(folder / "made.svg"));
  EXPECT_TRUE(hasText(texts, "3.00, 127.95"));
  EXPECT_TRUE(hasText(texts, "5.00, 128.07"));
}

// The earthwork module's volumes between neighbouring sample lines by the average end area, measured to the
// subgrade: its areas of each line are those between the line's ground and subgrade (fill where the subgrade
// lies above the ground, cut where below) and the pavement's between the subgrade and the design, recomputed
// from their points (at ПК 1+00, on the straight under the normal crown, the pavement is 6.00 · 0.55 under
// the lanes and on either side the wedge of 0.55 over 0.55 / (1 + 0.04): 3.59 m²); each volume the mean of the
// two lines' areas times the 100 m between their stations, the totals their sums, as the statement gives them.
TEST_F(DemoCivilDrawing, TheEarthworkVolumesAreTheAverageEndAreasOfTheSections) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<CivilSectionLine> lines = civilSectionLines(made.output);
  ASSERT_EQ(lines.size(), 10u) << made.output;
  std::map<std::string, std::array<double, 3>> areas;
  const std::regex area(R"re(  (ПК [0-9+.]+): площадь насыпи ([0-9.]+) м², выемки ([0-9.]+) м², дорожной одежды )re"
                        R"re(([0-9.]+) м²)re");
  for (auto it = std::sregex_iterator(made.output.begin(), made.output.end(), area); it != std::sregex_iterator(); ++it)
    areas[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])};
  ASSERT_EQ(areas.size(), 10u) << made.output;
  for (const CivilSectionLine& line : lines) {
    const auto [fill, cut] = civilFillAndCut(line.subgrade, line.ground);
    const auto [pavement, above] = civilFillAndCut(line.design, line.subgrade);
    EXPECT_NEAR(areas[line.name][0], fill, 0.02) << line.name;
    EXPECT_NEAR(areas[line.name][1], cut, 0.02) << line.name;
    EXPECT_NEAR(areas[line.name][2], pavement, 0.02) << line.name;
    EXPECT_NEAR(above, 0.0, 0.002) << line.name;
  }
  EXPECT_NEAR(areas["ПК 1+00.00"][2], 6.0 * 0.55 + 0.55 * 0.55 / 1.04, 0.005);
  const std::regex volume(
      R"re(  (ПК [0-9+.]+) - (ПК [0-9+.]+), ([0-9.]+) м: насыпь ([0-9.]+) м³, выемка ([0-9.]+) м³, )re"
      R"re(дорожная одежда ([0-9.]+) м³)re");
  double totals[3] = {};
  int volumes = 0;
  for (auto it = std::sregex_iterator(made.output.begin(), made.output.end(), volume); it != std::sregex_iterator();
       ++it, ++volumes) {
    const auto& a = areas[(*it)[1]];
    const auto& b = areas[(*it)[2]];
    EXPECT_NEAR(std::stod((*it)[3]), 100.0, 1e-9) << (*it)[0];
    for (int k = 0; k < 3; ++k) {
      const double v = std::stod((*it)[4 + k]);
      // The areas are printed to 0.01 m²: the mean of two of them times 100 m to half a cubic metre.
      EXPECT_NEAR(v, (a[k] + b[k]) / 2.0 * 100.0, 0.5 + 1e-6) << (*it)[0] << " " << k;
      totals[k] += v;
    }
  }
  EXPECT_EQ(volumes, 9);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      made.output, m,
      std::regex(R"re(Итого: насыпь ([0-9.]+) м³, выемка ([0-9.]+) м³, дорожная одежда ([0-9.]+) м³\.)re")));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(std::stod(m[1 + k]), totals[k], 0.05) << k;
  // The statement of the volumes writes them under its title, the totals in its last row.
  const std::vector<SvgText> texts = svgTexts(demoReadFile(folder / "made.svg"));
  EXPECT_TRUE(hasText(texts, "Ведомость объёмов земляных работ «Трасса 1» (по средней площади)"));
  for (const std::string& cell : {std::string("Итого"), m[1].str(), m[2].str(), m[3].str(),
                                  std::string("ПК 1+00.00 - ПК 2+00.00"), std::string("Дорожная одежда, м³")})
    EXPECT_TRUE(hasText(texts, cell)) << cell;
  const std::vector<Summary> summaries = summariesOf(made.output);
  ASSERT_EQ(summaries.size(), 2u) << made.output;
  for (const Summary& summary : summaries) {
    EXPECT_EQ(summary.count("RvDbVolumeComputeMaterials"), 1);
    EXPECT_EQ(summary.count("RvDbVolumeMaterialSection"), 30);
  }
}

namespace {

// The ground's elevations at plan points as an outside reader of the DXF file finds them: ezdxf reads the
// file's 3D faces on the ground's layer "Поверхность" and takes each point's elevation on the plane of the
// face that holds it (nan off the ground); the host has no part in it.
constexpr const char* kCivilGroundScript = R"py(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
faces = [(f.dxf.vtx0, f.dxf.vtx1, f.dxf.vtx2) for f in doc.modelspace().query('3DFACE')
         if f.dxf.layer == 'Поверхность']
def at(x, y):
    for a, b, c in faces:
        d = (b[1] - c[1]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[1] - c[1])
        if d == 0:
            continue
        u = ((b[1] - c[1]) * (x - c[0]) + (c[0] - b[0]) * (y - c[1])) / d
        v = ((c[1] - a[1]) * (x - c[0]) + (a[0] - c[0]) * (y - c[1])) / d
        if min(u, v, 1 - u - v) >= -1e-9:
            return u * a[2] + v * b[2] + (1 - u - v) * c[2]
    return float('nan')
values = [float(v) for v in sys.argv[2:]]
for k in range(0, len(values), 2):
    print('%.4f' % at(values[k], values[k + 1]))
)py";

std::vector<double> civilOutsideGround(const fs::path& folder, const std::vector<std::array<double, 2>>& points) {
  {
    std::ofstream script(folder / "ground.py", std::ios::binary);
    script << kCivilGroundScript;
  }
  std::string command =
      "/usr/bin/python3 '" + (folder / "ground.py").string() + "' '" + (folder / "made.dxf").string() + "'";
  for (const auto& p : points) command += " " + civilFixed(p[0], 4) + " " + civilFixed(p[1], 4);
  const RunResult r = hostprogram::runCommand(command);
  std::vector<double> found;
  if (r.status != 0) return found;
  std::istringstream in(r.output);
  for (std::string line; std::getline(in, line);) found.push_back(std::stod(line));
  return found;
}

}  // namespace

// Each curve's transitions and superelevation against the norms of the road's category (a category IV road
// at 80 km/h; the category's tables): its transition curves at least 90 m long on R 300 and 100 m on R 400
// (and no longer than the radius), and its full superelevation by the row of the superelevation table for
// radii of 650 m and less, 60 per mille (a region without frequent icing, where the table would allow 40 at
// most). The spirals are those the plan has: each run-off of the report spans its spiral, from its start to
// the full superelevation. The transcript gives for each curve its spirals' lengths against the check style's
// range for its radius, and its superelevation and widening against the design table's row, the widening taken
// from the inner shoulder of 2.00, which the norms leave at least 1.00 wide on such a road; the plan's check
// finds nothing.
TEST_F(DemoCivilDrawing, EachCurvesTransitionsAndSuperelevationFollowTheCategorysTables) {
  ASSERT_EQ(made.status, 0) << made.output;
  const struct {
    int radius;
    double spiral, least, superelevation, widening;
    const char* runoff[2];
  } curves[] = {{300, 90.0, 90.0, 60.0, 0.60, {"1+55.43", "2+45.43"}},
                {400, 100.0, 100.0, 60.0, 0.50, {"5+42.87", "6+42.87"}}};
  for (const auto& curve : curves) {
    const std::string fixed = civilFixed(curve.spiral, 2);
    const std::string line = "  переходные кривые " + fixed + " и " + fixed +
                             " м (по нормам «Дорога IV категории» при R " + std::to_string(curve.radius) + " м от " +
                             civilFixed(curve.least, 0) + " до " + std::to_string(curve.radius) + " м); вираж " +
                             civilFixed(curve.superelevation, 0) +
                             "‰ (таблица «Дорога IV категории», строка «R 650 м и менее — 60‰»), уширение " +
                             civilFixed(curve.widening, 2) + " м за счёт внутренней обочины, её ширина " +
                             civilFixed(2.00 - curve.widening, 2) + " м (по нормам не менее 1.00 м)";
    EXPECT_NE(made.output.find(line), std::string::npos) << line << "\n" << made.output;
    EXPECT_GE(2.00 - curve.widening, 1.00) << curve.radius;
    EXPECT_GE(curve.spiral, curve.least) << curve.radius;
    // The run-off over the entry spiral, from its start to the full superelevation at its end.
    const auto at = [&](const char* station) {
      const std::string text(station);
      return std::stod(text.substr(0, text.find('+'))) * 100.0 + std::stod(text.substr(text.find('+') + 1));
    };
    EXPECT_NEAR(at(curve.runoff[1]) - at(curve.runoff[0]), curve.spiral, 0.011) << curve.radius;
    EXPECT_NE(made.output.find("  " + std::string(curve.runoff[0])), std::string::npos) << curve.runoff[0];
  }
  EXPECT_NE(made.output.find("План трассы \"Трасса 1\" отвечает нормам «Дорога IV категории»"), std::string::npos)
      << made.output;
  EXPECT_EQ(made.output.find("в плане на ПК"), std::string::npos) << made.output;
}

// The road drains. The drainage's ditches run as the transcript gives them: on the uphill left one from the
// start to the culvert and one from the road's end back to it; on the right the ditches of the cut after the
// start and of the cut before the end, each on beyond its cut's end to where its bottom comes out on the
// ground. No water runs to the alignment's start or end, where it would have no outlet: the road falls from its
// start (129.33, falling 5.00 per mille to 128.58 at ПК 1+50) and every ditch has its head there or at its cut's
// start, and at the end. So each ditch has one end its water runs to, which it falls to from its head at no
// less than 5 per mille, and the bottoms at the sample lines fall so too; each of those ends is an outlet: the
// right ditches' on the ground, the left ones' into the culvert, whose outlet channel comes out on the ground.
// At each outlet on the ground the bottom's elevation is the ground's there, as an outside reader of the DXF
// file's surface finds it to 0.05 m. At the start, on the first tangent along y = 0 from (150, 0), the road
// stands on a low fill: the right shoulder's edge (5.00 right, 0.06 + 0.08 under the crown) above the ground,
// which takes the road's water down the slope, so the right ditch begins only where the cut begins, its edge
// under the ground at its first station and above it 5 m before; the left ditch's head at the start lies
// 0.50 under the ground at its lower corner, the inner one 1:3 down from the left shoulder's edge, the outer
// one 0.40 beyond. The culvert: a pipe of 1.00 with walls of 0.10 at the lowest point of the uphill side, from
// the left ditches' common bottom down 10 per mille across the road, with at least 0.50 of fill over it under
// the pavement, and its outlet channel falling 5 per mille from the pipe's outlet to where it comes out on the
// ground.
TEST_F(DemoCivilDrawing, TheDitchesAndTheCulvertLeadTheWaterToOutletsOnTheGround) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<CivilDitch> ditches = civilDitches(made.output);
  ASSERT_EQ(ditches.size(), 4u) << made.output;
  const auto ditch = [&](double side, bool nearTheStart) {
    return std::find_if(ditches.begin(), ditches.end(),
                        [&](const CivilDitch& d) { return d.side == side && (d.first < 500.0) == nearTheStart; });
  };
  ASSERT_TRUE(ditch(1.0, true) != ditches.end() && ditch(1.0, false) != ditches.end() &&
              ditch(-1.0, true) != ditches.end() && ditch(-1.0, false) != ditches.end())
      << made.output;
  const CivilDitch& right = *ditch(1.0, true);
  const CivilDitch& rightEnd = *ditch(1.0, false);
  const CivilDitch& west = *ditch(-1.0, true);
  const CivilDitch& east = *ditch(-1.0, false);
  // The runs: the uphill ones meeting at the culvert, the last ones to the alignment's end; the left one from
  // the start, the right one from within the first tangent (to 155.43), where its cut begins.
  EXPECT_NEAR(west.first, 0.0, 1e-9);
  EXPECT_NEAR(west.last, east.first, 1e-9);
  EXPECT_NEAR(east.last, 1044.88, 1e-9);
  EXPECT_NEAR(rightEnd.last, 1044.88, 1e-9);
  ASSERT_GT(right.first, 5.0);
  ASSERT_LT(right.first, 155.43);
  // No water runs to the start or the end of the alignment: no ditch has a watershed, each one end.
  EXPECT_EQ(made.output.find("вода уходит за"), std::string::npos) << made.output;
  std::vector<std::array<double, 2>> outlets;
  std::vector<const CivilDitchEnd*> onGround;
  for (const CivilDitch& ditch : ditches) {
    EXPECT_FALSE(ditch.watershed) << ditch.first;
    ASSERT_EQ(ditch.ends.size(), 1u) << ditch.first;
    for (const CivilDitchEnd& end : ditch.ends) {
      EXPECT_GE(end.fall, 5.0) << ditch.first << " " << end.station;
      EXPECT_LT(end.to, end.from) << ditch.first << " " << end.station;
      if (end.outlet) {
        outlets.push_back({(*end.outlet)[0], (*end.outlet)[1]});
        onGround.push_back(&end);
        EXPECT_NEAR((*end.outlet)[2], end.to, 0.0051) << end.goes;
      } else {
        EXPECT_EQ(end.goes, "выпуск в трубу ВТ1");
        EXPECT_NEAR(end.station, west.last, 1e-9);
      }
    }
  }
  EXPECT_EQ(onGround.size(), 2u);  // the right ditches'; the uphill ones go to the culvert
  // The ditches near the start run away from it, to their last stations.
  for (const CivilDitch* d : {&right, &west}) EXPECT_NEAR(d->ends[0].station, d->last, 1e-9) << d->side;
  // The bottoms at the sample lines fall from each ditch's head towards its outlet.
  const std::vector<CivilSectionLine> lines = civilSectionLines(made.output);
  for (const CivilDitch& ditch : ditches) {
    std::vector<std::pair<double, double>> bottoms;
    for (const CivilSectionLine& line : lines)
      for (const auto& d : line.ditches)
        if ((d[0] < 0.0) == (ditch.side < 0.0) && line.station >= ditch.first && line.station <= ditch.last)
          bottoms.emplace_back(line.station, d[1]);
    const bool towardsTheLast = ditch.ends[0].station == ditch.last;
    for (size_t k = 1; k < bottoms.size(); ++k) {
      const double fall =
          towardsTheLast ? bottoms[k - 1].second - bottoms[k].second : bottoms[k].second - bottoms[k - 1].second;
      EXPECT_GT(fall, 0.0) << ditch.first << " at ПК " << bottoms[k].first;
    }
  }
  // At the start, by the outside reader: the ground under the right shoulder's edge at ПК 0+00 (129.33 - 0.14),
  // over the edge at the right ditch's first station and under it 5 m before, and 0.50 over the left ditch's
  // bottom at the lower of its corners (its inner one 3 · (129.19 - bottom) beyond the shoulder's edge).
  const auto edgeAt = [](double station) { return 129.33 - 0.005 * station - 0.14; };
  const double head = west.ends[0].from;
  const double inner = 5.0 + 3.0 * (edgeAt(0.0) - head);
  const std::vector<double> atStart = civilOutsideGround(
      folder,
      {{150.0, -5.0}, {150.0 + right.first, -5.0}, {145.0 + right.first, -5.0}, {150.0, inner}, {150.0, inner + 0.4}});
  ASSERT_EQ(atStart.size(), 5u) << "ezdxf (python3-ezdxf) reads the DXF file";
  EXPECT_LT(atStart[0], edgeAt(0.0));
  EXPECT_GT(atStart[1], edgeAt(right.first));
  EXPECT_LT(atStart[2], edgeAt(right.first - 5.0));
  EXPECT_NEAR(std::min(atStart[3], atStart[4]) - 0.5, head, 0.05);
  // The culvert and its outlet channel.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      made.output, m,
      std::regex(
          R"re(Труба ВТ1 на ПК ([0-9]+)\+([0-9.]+): Ø1\.00 м, стенка 0\.10 м, длина ([0-9.]+) м, уклон 10\.00‰; )re"
          R"re(вход \(([-0-9.]+), ([-0-9.]+)\) на смещении ([-0-9.]+), лоток ([0-9.]+); выход \(([-0-9.]+), )re"
          R"re(([-0-9.]+)\) на смещении ([-0-9.]+), за подошвой насыпи на ([-0-9.]+), лоток ([0-9.]+); засыпка )re"
          R"re(над трубой до низа дорожной одежды не менее ([0-9.]+) м\.)re")))
      << made.output;
  const double culvertAt = civilStation(m[1], m[2]);
  EXPECT_NEAR(culvertAt, west.last, 1e-9);
  const double length = std::stod(m[3]);
  const double inX = std::stod(m[4]), inY = std::stod(m[5]), inOffset = std::stod(m[6]), inZ = std::stod(m[7]);
  const double outX = std::stod(m[8]), outY = std::stod(m[9]), outOffset = std::stod(m[10]), toe = std::stod(m[11]);
  const double outZ = std::stod(m[12]);
  EXPECT_NEAR(length, std::hypot(outX - inX, outY - inY), 0.006);
  // Straight across the road at right angles: as long as its ends' offsets lie apart, the outlet 1.00 beyond
  // the toe of the embankment.
  EXPECT_NEAR(length, outOffset - inOffset, 0.006);
  EXPECT_NEAR(outOffset - toe, 1.0, 0.006);
  EXPECT_NEAR(inZ - outZ, 0.01 * length, 0.002);
  EXPECT_GE(std::stod(m[13]), 0.5);
  // The toe lies where the embankment's 1:2 slope from the right shoulder's edge (5.00 from the axis, at most
  // 0.30 under the crown at a cross fall of at most 6 % over 5 m; the crown the profile's on its tangent from
  // 126.39 at 490 to 125.50 at 645) comes down to the ground: at least 5 + 2 (crown - 0.30 - ground there) out.
  ASSERT_GT(culvertAt, 533.73);
  ASSERT_LT(culvertAt, 645.0);
  const double crown = 125.50 + (126.39 - 125.50) / 155.0 * (645.0 - culvertAt);
  const std::vector<double> atToe =
      civilOutsideGround(folder, {{outX + (inX - outX) / length, outY + (inY - outY) / length}});
  ASSERT_EQ(atToe.size(), 1u);
  EXPECT_GE(toe, 5.0 + 2.0 * (crown - 0.30 - atToe[0]));
  // Both uphill ditches end at the pipe's inlet.
  for (const CivilDitch* ditch : {&west, &east})
    for (const CivilDitchEnd& end : ditch->ends)
      if (end.goes == "выпуск в трубу ВТ1") { EXPECT_NEAR(end.to, inZ, 0.0051); }
  ASSERT_TRUE(
      std::regex_search(made.output, m,
                        std::regex(R"re(  отводная канава ([0-9.]+) м, уклон 5\.00‰; выпуск на рельеф в точке )re"
                                   R"re(\(([-0-9.]+), ([-0-9.]+)\): дно ([0-9.]+), земля ([0-9.]+))re")))
      << made.output;
  const double channel = std::stod(m[1]), dayX = std::stod(m[2]), dayY = std::stod(m[3]), dayZ = std::stod(m[4]);
  EXPECT_NEAR(channel, std::hypot(dayX - outX, dayY - outY), 0.006);
  EXPECT_NEAR(outZ - dayZ, 0.005 * channel, 0.002);
  // Every outlet on the ground, by the outside reader.
  outlets.push_back({dayX, dayY});
  const std::vector<double> ground = civilOutsideGround(folder, outlets);
  ASSERT_EQ(ground.size(), outlets.size()) << "ezdxf (python3-ezdxf) reads the DXF file";
  for (size_t k = 0; k < onGround.size(); ++k) {
    EXPECT_NEAR(ground[k], (*onGround[k]->outlet)[2], 0.05) << onGround[k]->goes;
    EXPECT_NEAR(ground[k], (*onGround[k]->outlet)[3], 0.05) << onGround[k]->goes;
  }
  EXPECT_NEAR(ground.back(), dayZ, 0.05);
  EXPECT_NEAR(ground.back(), std::stod(m[5]), 0.05);
}

// "Земля" runs through every crossing of the alignment with an edge of the ground's faces: each of its
// points lies on the surface (0.005 m), and each two neighbouring points lie in one face, so that between
// them the ground is that face's plane and the line departs from it by nothing.
TEST_F(DemoCivilDrawing, TheGroundProfileRunsThroughEveryCrossingOfAFaceEdge) {
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<CivilGroundFace> faces = civilGroundFaces(demoReadFile(folder / "made.dxf"));
  const std::regex point(R"re(Точка земли ПК ([0-9.]+) \(([-0-9.]+), ([-0-9.]+)\): ([0-9.]+))re");
  std::vector<std::array<double, 4>> points;
  for (auto it = std::sregex_iterator(made.output.begin(), made.output.end(), point); it != std::sregex_iterator();
       ++it)
    points.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  std::smatch count;
  ASSERT_TRUE(std::regex_search(made.output, count, std::regex("Профиль «Земля»: точек ([0-9]+) ")));
  ASSERT_EQ(points.size(), std::stoul(count[1]));
  ASSERT_GT(points.size(), 14u);
  // Whether a face holds a plan point, its edges included (to the transcript's millimetre).
  const auto holds = [](const CivilGroundFace& f, double x, double y) {
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3, k = (i + 2) % 3;
      const double ex = f.x[j] - f.x[i], ey = f.y[j] - f.y[i];
      const double side = ex * (y - f.y[i]) - ey * (x - f.x[i]);
      const double third = ex * (f.y[k] - f.y[i]) - ey * (f.x[k] - f.x[i]);
      if (side * third < 0.0 && std::abs(side) / std::hypot(ex, ey) > 0.002) return false;
    }
    return true;
  };
  for (size_t i = 0; i < points.size(); ++i) {
    const double z = civilGroundAt(faces, points[i][1], points[i][2]);
    ASSERT_FALSE(std::isnan(z)) << points[i][0];
    EXPECT_NEAR(points[i][3], z, 0.005) << points[i][0];
    if (i == 0) continue;
    const bool together = std::any_of(faces.begin(), faces.end(), [&](const CivilGroundFace& f) {
      return holds(f, points[i - 1][1], points[i - 1][2]) && holds(f, points[i][1], points[i][2]);
    });
    EXPECT_TRUE(together) << "between ПК " << points[i - 1][0] << " and ПК " << points[i][0];
  }
}

// Each curve label gives the values of one curve, the whole of it at its PI with its spirals: for a
// spiral-arc-spiral corner of turning angle Δ, radius R and spirals Ls, the length R Δ + Ls and the tangent
// (R + p) tan(Δ/2) + k with p = Ls²/24R, k = Ls/2 - Ls³/240R² (the arc alone would have Δ - Ls/R, R Δ - Ls
// and R tan((Δ - Ls/R)/2)). The first corner: Δ 40°, R 300, Ls 90; the second Δ 30°, R 400, Ls 100.
// The plan's labels and the horizontal geometry band's give the same values after the PI's number; the PI
// table's angle and tangent are the whole curve's too.
TEST_F(DemoCivilDrawing, EachCurveLabelGivesTheValuesOfOneCurve) {
  ASSERT_EQ(made.status, 0) << made.output;
  const double degree = 3.14159265358979323846 / 180.0;
  const struct {
    int number;
    double angle, radius, spiral;
    const char* plan;
    const char* band;
  } corners[] = {{1, 40.0, 300.0, 90.0, "ВУ1: Y-40°00' P-300", "ВУ1: Y-40°00'00&quot; P-300"},
                 {2, 30.0, 400.0, 100.0, "ВУ2: Y-30°00' P-400", "ВУ2: Y-30°00'00&quot; P-400"}};
  const std::vector<SvgText> texts = svgTexts(demoReadFile(folder / "made.svg"));
  for (const auto& corner : corners) {
    const double delta = corner.angle * degree, r = corner.radius, ls = corner.spiral;
    const double p = ls * ls / (24.0 * r), k = ls / 2.0 - ls * ls * ls / (240.0 * r * r);
    const double length = r * delta + ls, tangent = (r + p) * std::tan(delta / 2.0) + k;
    const std::string second = "K-" + civilFixed(length, 2) + " T-" + civilFixed(tangent, 2);
    // The plan's label and the band's: the angle and radius over the length and the tangent, one each.
    for (const char* first : {corner.plan, corner.band}) {
      const auto head = std::find_if(texts.begin(), texts.end(), [&](const SvgText& t) { return t.text == first; });
      ASSERT_NE(head, texts.end()) << first;
      const SvgText* nearest = nullptr;
      for (const SvgText& t : texts)
        if (t.text.rfind("K-", 0) == 0 &&
            (nearest == nullptr ||
             std::hypot(t.x - head->x, t.y - head->y) < std::hypot(nearest->x - head->x, nearest->y - head->y)))
          nearest = &t;
      ASSERT_NE(nearest, nullptr) << first;
      EXPECT_EQ(nearest->text, second) << first;
    }
    EXPECT_TRUE(hasText(texts, civilFixed(tangent, 2))) << "the PI table's tangent " << corner.number;
  }
  // No label gives an arc's own values: 40° - 90/300 rad = 22°48.7', 30° - 100/400 rad = 15°40.6' (written
  // rounded or cut to the minute), the arcs 119.44 and 109.44 long.
  for (const SvgText& t : texts) {
    for (const char* angle : {"22°48'", "22°49'", "15°40'", "15°41'"})
      EXPECT_EQ(t.text.find(angle), std::string::npos) << t.text;
    EXPECT_EQ(t.text.find("K-119.44"), std::string::npos) << t.text;
    EXPECT_EQ(t.text.find("K-109.44"), std::string::npos) << t.text;
  }
}

namespace {

// The error control band's signs (filled yellow circles, colour 2) and letters below the profile view's
// title.
struct CivilErrorMarks {
  int signs = 0;
  std::map<std::string, int> letters;
};

CivilErrorMarks civilErrorMarks(const std::string& svg) {
  const std::vector<SvgText> texts = svgTexts(svg);
  const double viewTitle = profileViewTitleY(texts);
  CivilErrorMarks marks;
  const std::regex sign(R"re(<circle cx="([-0-9.e]+)" cy="([-0-9.e]+)"[^>]*fill="#ffff00")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), sign); it != std::sregex_iterator(); ++it)
    if (std::stod((*it)[2]) > viewTitle) ++marks.signs;
  for (const SvgText& t : texts)
    if (t.y > viewTitle && (t.text == "Р" || t.text == "У" || t.text == "Г" || t.text == "?")) ++marks.letters[t.text];
  return marks;
}

}  // namespace

// The error control band checks the design profile by the norms of a category IV road (design speed 80
// km/h), named in the transcript: grades up to 60 per mille, at least 5 in cuts, a grade change over 20 per
// mille on a vertical curve, vertical curves at least 5000 m convex and 2000 m concave, no PVI on a spiral
// of the plan. The design meets them all: its grades -5.00, -5.40, -7.93, -5.74 and 5.05 per mille; at 150 a
// break steepening the fall by 0.40, and its sag at 645, where the grades change sign, a break without a curve
// changing the grade by 10.79; its curves R 36000 convex and 40000 concave, between grades of one sign, so that no
// stretch of the profile is flatter than 5 per mille (a curve between grades of opposite signs passes through one); its
// PVIs at 150, 350, 490 and 645 off the spirals (155.43 to 245.43, 364.87 to 454.87, 542.87 to 642.87, 752.31 to
// 852.31). The band shows no sign and hatches no zone. The transcript says the norms are met, and the band's title
// still gives the legend of its marks.
TEST_F(DemoCivilDrawing, TheErrorControlBandFindsTheDesignWithinTheCategorysNorms) {
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("Контроль нарушений по нормам «Дорога IV категории» (расчётная скорость 80 км/ч): "
                             "уклон не более 60‰, разность уклонов без вертикальной кривой не более 20‰, "
                             "радиус вертикальной кривой выпуклой не менее 5000 м, вогнутой не менее 2000 м"),
            std::string::npos)
      << made.output;
  EXPECT_NE(made.output.find("Профиль «Проектный» отвечает нормам «Дорога IV категории»"), std::string::npos)
      << made.output;
  EXPECT_EQ(made.output.find("Нарушение норм"), std::string::npos) << made.output;
  // The norms by closed forms on the PVIs: grades, breaks, curves' radii and sides, PVIs off the spirals.
  const double radii[] = {0.0, 0.0, 36000.0, 40000.0, 0.0, 0.0};
  const double spirals[][2] = {{155.43, 245.43}, {364.87, 454.87}, {542.87, 642.87}, {752.31, 852.31}};
  for (size_t i = 1; i + 1 < std::size(kCivilPvis); ++i) {
    const double in = (kCivilPvis[i][1] - kCivilPvis[i - 1][1]) / (kCivilPvis[i][0] - kCivilPvis[i - 1][0]);
    const double out = (kCivilPvis[i + 1][1] - kCivilPvis[i][1]) / (kCivilPvis[i + 1][0] - kCivilPvis[i][0]);
    for (const double grade : {in, out}) {
      EXPECT_GE(std::abs(grade), 0.005) << kCivilPvis[i][0];
      EXPECT_LE(std::abs(grade), 0.060) << kCivilPvis[i][0];
    }
    if (radii[i] == 0.0) {
      EXPECT_LE(std::abs(out - in), 0.020) << kCivilPvis[i][0];
    } else {
      EXPECT_GE(radii[i], out < in ? 5000.0 : 2000.0) << kCivilPvis[i][0];
    }
    for (const auto& spiral : spirals)
      EXPECT_FALSE(kCivilPvis[i][0] > spiral[0] && kCivilPvis[i][0] < spiral[1]) << kCivilPvis[i][0];
  }
  // The curves' grades keep their sign from end to end: none passes through the flat stretch.
  for (size_t i = 1; i + 1 < std::size(kCivilPvis); ++i) {
    if (radii[i] == 0.0) continue;
    EXPECT_GT(civilTangentGrade(kCivilPvis[i][0] - 1.0) * civilTangentGrade(kCivilPvis[i][0] + 1.0), 0.0)
        << kCivilPvis[i][0];
  }
  EXPECT_EQ(made.output.find("уклон меньше 5‰"), std::string::npos) << made.output;
  EXPECT_NE(made.output.find("всюду не менее 5‰"), std::string::npos) << made.output;
  const std::string svg = demoReadFile(folder / "made.svg");
  const CivilErrorMarks marks = civilErrorMarks(svg);
  EXPECT_EQ(marks.signs, 0);
  EXPECT_TRUE(marks.letters.empty());
  const std::vector<SvgText> texts = svgTexts(svg);
  for (const char* legend : {"Нормы дороги IV категории:", "Р — радиус кривой меньше нормы"})
    EXPECT_TRUE(hasText(texts, legend)) << legend;
}

// The band marks what breaks the norms, shown here on a profile of its own: a view made over the ground's
// profile "Земля" alone checks the ground's line by the same norms. Of its PVIs (every crossing of a face's
// edge, the stations every 100 m and the ends) those inside a spiral of the plan (155.43 to 245.43 ...) each
// get a sign, the letter "Г" (or "?" where a grade change breaks the norms there too), and the transcript
// lists no check of a design profile.
TEST_F(DemoCivilDrawing, TheErrorControlBandMarksWhatBreaksTheNormsOnAProfileOfItsOwn) {
  {
    std::ofstream script(folder / "ground-only.scr", std::ios::binary);
    script << "RVDEMOGROUND\n120,-80\n1360,560\nRVDEMOALIGNMENT\n150,0\nRVDEMOGROUNDPROFILE\nRVDEMOVIEW\n-255,-400\n";
  }
  const RunResult r = runHost("--new --script ground-only.scr --svg ground-only.svg" + demoModules(true));
  ASSERT_EQ(r.status, 0) << r.output;
  const double spirals[][2] = {{155.43, 245.43}, {364.87, 454.87}, {542.87, 642.87}, {752.31, 852.31}};
  const std::regex point(R"re(Точка земли ПК ([0-9.]+) )re");
  int onSpirals = 0;
  for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), point); it != std::sregex_iterator(); ++it) {
    const double station = std::stod((*it)[1]);
    for (const auto& spiral : spirals)
      if (station > spiral[0] + 0.005 && station < spiral[1] - 0.005) ++onSpirals;
  }
  ASSERT_GT(onSpirals, 0) << r.output;
  CivilErrorMarks marks = civilErrorMarks(demoReadFile(folder / "ground-only.svg"));
  EXPECT_EQ(marks.signs, onSpirals);
  EXPECT_GT(marks.letters["Г"], 0);
  EXPECT_EQ(marks.letters["Г"] + marks.letters["?"], onSpirals);
  EXPECT_EQ(r.output.find("отвечает нормам"), std::string::npos) << r.output;
}
