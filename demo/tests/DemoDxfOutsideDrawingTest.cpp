// The demonstration's drawing as other programs see its DXF file: ezdxf's proxy graphics decoder reads
// the graphics of every entity of the system and its drawing add-on draws each of them, the host's
// tables are standard tables drawn by their blocks, every layer names a line type the file defines,
// and what the add-on draws covers what the host draws, entity by entity; its pictures of every window
// of the demonstration, and the host's without the modules, look as the host's own picture does. And
// the host reopens the file (`--dxf FILE --reopen`) with the same picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/host/tests/rx/RunHostProgram.h"
#include "DemoModules.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdxftest.h"
#include "rvtext.h"
#include "rxdlinkr.h"

namespace demodxfoutside_test {
namespace fs = std::filesystem;
using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

// The words of each line of an output.
std::vector<std::vector<std::string>> outsideLines(const std::string& output) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(output);
  for (std::string l; std::getline(in, l);) {
    std::istringstream words(l);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (!w.empty()) lines.push_back(w);
  }
  return lines;
}

bool isSystemKind(const std::string& dxfType) { return dxfType.rfind("RVDB", 0) == 0; }

// Plan extents.
struct Box {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  bool empty() const { return !(x0 <= x1 && y0 <= y1); }
  void add(const Box& b) {
    x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
  }
  double size() const { return std::max(x1 - x0, y1 - y0); }
  // Whether the two boxes meet once both are grown by `margin`.
  bool meets(const Box& b, double margin) const {
    return x0 - margin <= b.x1 && b.x0 - margin <= x1 && y0 - margin <= b.y1 && b.y0 - margin <= y1;
  }
};

class DemoDxfOutside : public ::testing::Test {
protected:
  // The drawing made once for every test of the suite.
  static void SetUpTestSuite() {
    folder = fs::temp_directory_path() / ("rv_demo_dxf_outside_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string script = "'" + (binFolder() / "civil.scr").string() + "'";
    outsideDrawn.reset();
    made = host("--demo --script " + script + " --svg " + at("made.svg") + " --dxf " + at("made.dxf") + " --reopen" +
                demomodules::arguments(true));
    if (made.status == 0) drawByTheHost();
  }
  // What the host draws of each entity of model space, the drawing opened from the file with the
  // modules loaded: its class and plan extents (empty for one that draws nothing), by handle.
  static void drawByTheHost();
  static void TearDownTestSuite() { fs::remove_all(folder); }

  // Run in the suite's folder, where the script's pictures named without a folder go.
  static RunResult host(const std::string& arguments) {
    return hostprogram::runCommand("cd '" + folder.string() + "' && '" + (binFolder() / ("rvhost" + kSfx)).string() +
                                   "' " + arguments);
  }
  static std::string at(const std::string& name) { return "'" + (folder / name).string() + "'"; }
  static RunResult ezdxf(const std::string& mode) {
    const std::string command = rvdxftest::ezdxfCommand(mode, (folder / "made.dxf").string());
    if (command.empty()) return {-1, "ezdxf is missing: scripts/deps.sh installs python3-ezdxf"};
    return hostprogram::runCommand(command);
  }

  // What ezdxf's drawing add-on draws of each entity (its `draw` mode), drawn once for the tests that read it.
  static const RunResult& drawnOutside() {
    if (!outsideDrawn) outsideDrawn = ezdxf("draw");
    return *outsideDrawn;
  }

  static fs::path folder;
  static RunResult made;
  static std::optional<RunResult> outsideDrawn;
  struct HostDrawn {
    std::string cls;
    Box box;
  };
  static std::map<std::string, HostDrawn> hostDrawn;
};
fs::path DemoDxfOutside::folder;
RunResult DemoDxfOutside::made;
std::optional<RunResult> DemoDxfOutside::outsideDrawn;
std::map<std::string, DemoDxfOutside::HostDrawn> DemoDxfOutside::hostDrawn;

void DemoDxfOutside::drawByTheHost() {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  std::vector<std::u16string> loaded;
  for (const std::string& m : demomodules::files(false)) {
    const std::u16string file = rv::fromUtf8((binFolder() / m).string());
    if (linker->loadModule(file.c_str(), false)) loaded.push_back(file);
  }
  {
    AcDbDatabase db(false, true);
    AcDbBlockTableRecord* space = nullptr;
    if (db.dxfIn(rv::fromUtf8((folder / "made.dxf").string()).c_str()) == Acad::eOk &&
        acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
      const std::vector<AcDbObjectId> ids = space->entityIds();
      space->close();
      for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        HostDrawn drawn{rv::toUtf8(entity->isA()->name()), Box()};
        RvGiDisplayList list;
        RvGiRecordingOptions options;
        options.database = &db;
        {
          RvGiRecordingContext context(list, options);
          context.draw(entity);
        }
        entity->close();
        AcGePoint3d lo, hi;
        if (list.extents(lo, hi)) drawn.box = Box{lo.x, lo.y, hi.x, hi.y};
        ACHAR handle[20] = u"";
        id.handle().getIntoAsciiBuffer(handle, 20);
        hostDrawn[rv::toUtf8(handle)] = drawn;
      }
    }
  }
  for (auto m = loaded.rbegin(); m != loaded.rend(); ++m) linker->unloadModule(m->c_str(), false);
}

// The whole demonstration written as DXF, opened again from that file: the same picture, exit 0.
TEST_F(DemoDxfOutside, ReopenedFromTheDxfFileWithTheSamePicture) {
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("same picture after reopening"), std::string::npos) << made.output;
}

TEST_F(DemoDxfOutside, EveryEntityOfTheSystemHasProxyGraphicsThatAreDrawn) {
  ASSERT_EQ(made.status, 0) << made.output;
  const RunResult proxies = ezdxf("proxies");
  ASSERT_EQ(proxies.status, 0) << proxies.output;
  const RunResult& drawn = drawnOutside();
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  std::map<std::string, int> drawnByHandle, drawnByKind, entitiesByKind;
  for (const auto& w : outsideLines(drawn.output))
    if (w.size() >= 3) drawnByHandle[w[1]] += std::stoi(w[2]), drawnByKind[w[0]] += std::stoi(w[2]);
  ASSERT_GT(hostDrawn.size(), 100u);
  for (const auto& w : outsideLines(proxies.output)) {
    ASSERT_GE(w.size(), 3u);
    // Entities of the system that the host draws (data entities such as a table's source draw nothing).
    if (!isSystemKind(w[0]) || hostDrawn[w[1]].box.empty()) continue;
    ++entitiesByKind[w[0]];
    EXPECT_EQ(w.size(), 3u) << "the decoder refused the graphics of " << w[0] << " " << w[1];
    EXPECT_GT(std::stoi(w[2]), 0) << w[0] << " " << w[1] << " has no proxy graphics";
    EXPECT_GT(drawnByHandle[w[1]], 0) << w[0] << " " << w[1] << " is not drawn";
  }
  // Per kind: what the add-on drew of all its entities.
  for (const auto& [kind, count] : entitiesByKind) EXPECT_GE(drawnByKind[kind], count) << kind;
  for (const char* kind : {"RVDBALIGNMENT", "RVDBPROFILE", "RVDBPROFILEVIEW", "RVDBNET", "RVDBSTREET", "RVDBSAMPLELINE",
                           "RVDBSECTIONVIEW", "RVDBBUILDING", "RVDBGEOLOGYBOREHOLE", "RVDB3DPOLYLINEPARAM"})
    EXPECT_GT(entitiesByKind[kind], 0) << kind;
}

TEST_F(DemoDxfOutside, TablesAreStandardTablesWithTheirBlocksAndLayersNameDefinedLineTypes) {
  ASSERT_EQ(made.status, 0) << made.output;
  const RunResult tables = ezdxf("tables");
  ASSERT_EQ(tables.status, 0) << tables.output;
  int count = 0, layers = 0;
  for (const auto& w : outsideLines(tables.output)) {
    if (w[0] == "table") {
      ++count;
      ASSERT_EQ(w.size(), 4u);
      EXPECT_EQ(w[2].rfind("*T", 0), 0u) << w[2];
      EXPECT_GT(std::stoi(w[3]), 0) << "the block of table " << w[1] << " draws nothing";
      continue;
    }
    ++layers;
    ASSERT_GE(w.size(), 4u);
    EXPECT_NE(w[1], "-") << "layer " << w[3] << " names no line type";
    EXPECT_EQ(w[2], "defined") << "layer " << w[3] << ": " << w[1];
  }
  // Every host table of the drawing (the PI, plan elements, layer summary, materials, network and
  // site-plan tables) is one.
  const auto hostTables =
      std::count_if(hostDrawn.begin(), hostDrawn.end(), [](const auto& d) { return d.second.cls == "AcDbTable"; });
  EXPECT_EQ(count, int(hostTables));
  EXPECT_GE(count, 5);
  EXPECT_GT(layers, 17);
}

// The host's own picture of the drawing opened from the file against what ezdxf's drawing add-on
// draws: the same extents, and every entity of the system drawn by both where the host draws it.
TEST_F(DemoDxfOutside, OutsideDrawingCoversWhatTheHostDraws) {
  ASSERT_EQ(made.status, 0) << made.output;
  const RunResult& drawn = drawnOutside();
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  std::map<std::string, Box> outside;
  Box outsideAll;
  for (const auto& w : outsideLines(drawn.output)) {
    ASSERT_EQ(w.size(), 7u);
    const Box b{std::stod(w[3]), std::stod(w[4]), std::stod(w[5]), std::stod(w[6])};
    outside[w[1]] = b;
    outsideAll.add(b);
  }

  Box hostAll;
  int systemEntities = 0;
  for (const auto& [h, drawnByHost] : hostDrawn) {
    if (drawnByHost.box.empty()) continue;
    hostAll.add(drawnByHost.box);
    if (drawnByHost.cls.rfind("AcDb", 0) == 0) continue;
    ++systemEntities;
    const Box& host = drawnByHost.box;
    ASSERT_TRUE(outside.count(h)) << drawnByHost.cls << " " << h << " is drawn by the host only";
    EXPECT_TRUE(host.meets(outside[h], 0.01 * std::max(host.size(), 1.0)))
        << drawnByHost.cls << " " << h << " is drawn elsewhere: host (" << host.x0 << ", " << host.y0 << ") - ("
        << host.x1 << ", " << host.y1 << "), outside (" << outside[h].x0 << ", " << outside[h].y0 << ") - ("
        << outside[h].x1 << ", " << outside[h].y1 << ")";
  }
  EXPECT_GT(systemEntities, 50);
  // The same extents of the whole drawing, within a hundredth of its size.
  const double tolerance = 0.01 * hostAll.size();
  EXPECT_NEAR(outsideAll.x0, hostAll.x0, tolerance);
  EXPECT_NEAR(outsideAll.y0, hostAll.y0, tolerance);
  EXPECT_NEAR(outsideAll.x1, hostAll.x1, tolerance);
  EXPECT_NEAR(outsideAll.y1, hostAll.y1, tolerance);
}

// The shares of a window's picture that are ink and nearly black in the host's own picture and in
// another one, and their largest differences over a grid of cells of the window.
struct PictureShares {
  double hostInk = 0, otherInk = 0, hostDark = 0, otherDark = 0, worstCellInk = 0, worstCellDark = 0;
};

std::map<std::string, PictureShares> picturesShares(const RunResult& compared) {
  std::map<std::string, PictureShares> shares;
  for (const auto& w : outsideLines(compared.output)) {
    if (w.size() != 7) continue;
    shares[w[0]] = {std::stod(w[1]), std::stod(w[2]), std::stod(w[3]),
                    std::stod(w[4]), std::stod(w[5]), std::stod(w[6])};
  }
  return shares;
}

// Every window of the demonstration (civil.windows) drawn by the host from the file with the modules,
// by the host without them (each entity of the system from its proxy graphics) and by ezdxf's drawing
// add-on on white paper. A mask the host fills with the paper's white drawn black, a polyline's width
// dropped or a filled circle drawn as its outline changes the share of ink or of black of the cells
// it stands in by far more than the fonts and the smoothing of the two renderers do.
TEST_F(DemoDxfOutside, PicturesOfEveryWindowLookAsTheHostsOwn) {
  ASSERT_EQ(made.status, 0) << made.output;
  const fs::path windowsFile = binFolder() / "civil.windows";
  std::ifstream in(windowsFile);
  ASSERT_TRUE(in) << windowsFile;
  std::string windowsOf[2];
  std::set<std::string> names;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::vector<std::string>> w = outsideLines(line);
    if (w.empty() || w[0].size() != 3 || (w[0][0] != "area" && w[0][0] != "detail")) continue;
    names.insert(w[0][1]);
    for (int i = 0; i < 2; ++i)
      windowsOf[i] += " --window " + w[0][2] + " " + at((i == 0 ? "host/" : "proxies/") + w[0][1] + ".png");
  }
  ASSERT_GE(names.size(), 8u);
  for (const char* sub : {"host", "proxies", "outside"}) fs::create_directories(folder / sub);
  const RunResult host = this->host("--open " + at("made.dxf") + windowsOf[0] + demomodules::arguments(false));
  ASSERT_EQ(host.status, 0) << host.output;
  const RunResult proxies = this->host("--open " + at("made.dxf") + windowsOf[1]);
  ASSERT_EQ(proxies.status, 0) << proxies.output;
  const std::string windows = " '" + windowsFile.string() + "' ";
  const std::string drawOutside = rvdxftest::ezdxfCommand("areas", (folder / "made.dxf").string());
  ASSERT_FALSE(drawOutside.empty()) << "ezdxf is missing: scripts/deps.sh installs python3-ezdxf";
  const RunResult outside =
      hostprogram::runCommand(drawOutside + windows + at("host") + " " + at("outside") + " 2>/dev/null");
  ASSERT_EQ(outside.status, 0) << outside.output
                               << "\nezdxf's matplotlib backend: scripts/deps.sh installs python3-matplotlib";
  const RunResult withoutModules = hostprogram::runCommand(rvdxftest::ezdxfCommand("pictures", windowsFile.string()) +
                                                           " " + at("host") + " " + at("proxies"));
  ASSERT_EQ(withoutModules.status, 0) << withoutModules.output;

  const struct Compared {
    const char* who;
    std::map<std::string, PictureShares> shares;
    double cell;   // the largest difference of a cell's share of ink or of black
    double share;  // the largest relative difference of the window's share of ink
  } compared[] = {
      // The host draws the same graphics with or without the modules.
      {"the host without the modules", picturesShares(withoutModules), 0.02, 0.05},
      // ezdxf sets texts in fonts of its own and smooths otherwise.
      {"ezdxf", picturesShares(outside), 0.06, 0.25},
  };
  for (const Compared& c : compared) {
    for (const std::string& name : names) {
      ASSERT_TRUE(c.shares.count(name)) << c.who << " made no picture of " << name << "\n" << outside.output;
      const PictureShares& s = c.shares.at(name);
      EXPECT_LE(s.worstCellInk, c.cell) << c.who << ", " << name << ": ink of a cell";
      EXPECT_LE(s.worstCellDark, c.cell) << c.who << ", " << name << ": black of a cell";
      EXPECT_NEAR(s.otherInk, s.hostInk, c.share * s.hostInk) << c.who << ", " << name << ": ink";
      EXPECT_GT(s.hostInk, 0.001) << name << " shows nothing";
    }
  }
}

// Damaged copies of the file: a damaged type name, subclass marker or fields marker makes the object a
// proxy that the audit reports; a damaged entity marker is read as the entity's, reported, and the
// entity's groups written back after it; texts that are no UTF-8 are read repaired with a report.
TEST_F(DemoDxfOutside, DamagedNamesAndMarkersAndTextsAreReported) {
  ASSERT_EQ(made.status, 0) << made.output;
  std::string text;
  {
    std::ifstream in(folder / "made.dxf", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
  }
  const struct Case {
    const char* what;
    std::string from, to;  // the first occurrence after the start of the entities (the layers' name)
    const char* reported;
    int status;  // of --audit: 1 for damage, 0 for a kind no loaded module defines
  } cases[] = {
      {"type name", "\n  0\nRVDBALIGNMENT\n", "\n  0\nRVDBALIGNMENX\n", "1 RVDBALIGNMENX kept as a proxy", 0},
      {"subclass marker", "\n100\nRvDbAlignment\n", "\n100\nRvDbAlignmenx\n", "1 RvDbAlignment kept as a proxy", 1},
      // The fields marker of the first of the system's entities that writes one (the host's wipeouts before
      // it write one too).
      {"fields marker", "\n102\n{RV_DWG_FIELDS\n", "\n102\n{RV_DWG_FIELDX\n",
       "kept as a proxy: the class's reader refused", 1},
      {"entity marker", "\n  0\nLINE\n", "\n  0\nLINE\n", "the subclass marker AcDbEntitx is taken as AcDbEntity", 1},
      {"text", "\nЧертёж\n", "\nЧерт\xFF\xFFж\n", "a text that is no UTF-8", 1},
      {"layer name", "\n  2\nА_2D_ОТКОС\n", "\n  2\nА_2D_\xD0ТКОС\n", "a text that is no UTF-8", 1},
  };
  for (const Case& c : cases) {
    std::string damaged = text;
    const bool layer = std::string(c.what) == "layer name";
    const size_t section = text.find(layer ? "\nAcDbLayerTableRecord\n" : "\nENTITIES\n");
    ASSERT_NE(section, std::string::npos);
    size_t where = damaged.find(c.from, section);
    // The fields marker of one of the system's entities, whose type name starts "RVDB".
    while (std::string(c.what) == "fields marker" && where != std::string::npos &&
           text.compare(text.rfind("\n  0\n", where) + 5, 4, "RVDB") != 0)
      where = damaged.find(c.from, where + 1);
    ASSERT_NE(where, std::string::npos) << c.what;
    damaged.replace(where, c.from.size(), c.to);
    if (std::string(c.what) == "entity marker") {
      const size_t marker = damaged.find("\n100\nAcDbEntity\n", where);
      ASSERT_NE(marker, std::string::npos);
      damaged.replace(marker, 16, "\n100\nAcDbEntitx\n");
    }
    std::ofstream(folder / "damaged.dxf", std::ios::binary) << damaged;
    const RunResult audited =
        host("--audit " + at("damaged.dxf") + " --dxf " + at("back.dxf") + demomodules::arguments(false));
    EXPECT_EQ(audited.status, c.status) << c.what << "\n" << audited.output;
    EXPECT_NE(audited.output.find(c.reported), std::string::npos) << c.what << "\n" << audited.output;
    EXPECT_EQ(audited.output.find("nothing found"), std::string::npos) << c.what;
    if (std::string(c.what) != "entity marker") continue;
    // The line's layer group stands in the file written back, after the marker read.
    std::ifstream in(folder / "back.dxf", std::ios::binary);
    std::stringstream back;
    back << in.rdbuf();
    EXPECT_EQ(back.str().find("AcDbEntitx"), std::string::npos);
    const size_t kept = back.str().find("\n100\nAcDbEntity\n  8\n", back.str().find("\nENTITIES\n"));
    EXPECT_NE(kept, std::string::npos) << "the damaged entity's groups are not written back";
  }
}

}  // namespace demodxfoutside_test
