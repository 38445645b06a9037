// The demonstration drawing damaged by hand behind its checksum, one kind of damage at a time, and
// opened by the host program with the modules: each kind is reported (`rvhost --audit` answers 1),
// and nothing that could be read is lost. The undamaged drawing opens with no report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/host/tests/rx/RunHostProgram.h"
#include "DemoModules.h"
#include "rvdwgitems.h"
#include "rvdwgsweep.h"
#include "rvdxftest.h"

namespace fs = std::filesystem;

namespace {

using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

// The modules of the drawing's objects, in load order.
std::string auditedModules() { return demomodules::arguments(false); }

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t linesStartingWith(const std::string& output, const std::string& start) {
  size_t n = 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(start, 0) == 0) ++n;
  return n;
}

// The demonstration drawing, made once for the suite, and the folder the damaged files go to.
class DemoDamagedDrawing : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    clean.reset();
    folder = fs::temp_directory_path() / ("rv_demo_damage_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string script = "'" + (binFolder() / "civil.scr").string() + "'";
    const RunResult made = runHost("--demo --script " + script + " --save " + at("made.dwg") + auditedModules() +
                                   " RvDemoCommands" + kSfx + ".arx");
    ASSERT_EQ(made.status, 0) << made.output;
    drawing = fileText(folder / "made.dwg");
    layout = rvdwg::layoutOf(drawing);
  }
  static void TearDownTestSuite() { fs::remove_all(folder); }
  void SetUp() override {
    ASSERT_TRUE(layout.ok);
    ASSERT_NE(layout.firstOf(u"RvDbAlignment"), nullptr);
    ASSERT_NE(layout.firstOf(u"RvDbProfile"), nullptr);
  }

  // Run in the suite's folder, where the script's pictures named without a folder go.
  static RunResult runHost(const std::string& arguments) {
    return hostprogram::runCommand("cd '" + folder.string() + "' && '" + (binFolder() / ("rvhost" + kSfx)).string() +
                                   "' " + arguments);
  }
  static std::string at(const std::string& name) { return "'" + (folder / name).string() + "'"; }

  // Writes the damaged drawing and audits it with the modules, listing it and drawing its picture.
  static RunResult audit(const std::string& name, const std::string& damaged) {
    std::ofstream(folder / name, std::ios::binary) << damaged;
    return runHost("-q --audit " + at(name) + " --list-all --svg " + at(name + ".svg") + auditedModules());
  }

  // The undamaged drawing audited as the damaged copies are, and its picture: audited once for the tests
  // that compare with it.
  static const RunResult& cleanAudit() {
    if (!clean) {
      clean = audit("clean.dwg", drawing);
      cleanPicture = fileText(folder / "clean.dwg.svg");
    }
    return *clean;
  }

  static const rvdwg::Record& alignment() { return *layout.firstOf(u"RvDbAlignment"); }

  // Whether two records hold the same items: kinds, numbers, texts and the bits of every real (a saved
  // proxy files its items again in their shortest form, a 3d point with z 1 among them).
  static bool sameItems(const std::string& a, const rvdwg::Record& ra, const std::string& b, const rvdwg::Record& rb) {
    const std::vector<rvdwg::Item> ia = rvdwg::itemsOf(a, ra), ib = rvdwg::itemsOf(b, rb);
    if (ia.size() != ib.size()) return false;
    auto kindOf = [](const rvdwg::Item& item) {
      return item.kind == rvdwg::kPoint3dUnitZ ? uint8_t(rvdwg::kPoint3d) : item.kind;
    };
    auto payload = [](const std::string& file, const rvdwg::Item& item) {
      const bool raw = item.kind == rvdwg::kBytes || item.kind == rvdwg::kBinary;
      return raw ? file.substr(item.payload, item.end - item.payload) : std::string();
    };
    for (size_t i = 0; i < ia.size(); ++i) {
      if (kindOf(ia[i]) != kindOf(ib[i]) || ia[i].text != ib[i].text || ia[i].number != ib[i].number) return false;
      if (payload(a, ia[i]) != payload(b, ib[i])) return false;
      if (rvdwg::realCount(ia[i]) == 0) continue;
      const std::vector<double> va = rvdwg::realsOf(a, ia[i]), vb = rvdwg::realsOf(b, ib[i]);
      if (std::memcmp(va.data(), vb.data(), va.size() * sizeof(double)) != 0) return false;
    }
    return true;
  }

  // The first item of the record that `pick` takes.
  template <class Pick>
  static rvdwg::Item itemOf(const rvdwg::Record& record, Pick pick) {
    for (const rvdwg::Item& item : rvdwg::itemsOf(drawing, record))
      if (pick(item)) return item;
    ADD_FAILURE() << "no such item";
    return rvdwg::Item();
  }

  static inline fs::path folder;
  static inline std::string drawing;
  static inline rvdwg::Layout layout;
  static inline std::optional<RunResult> clean;
  static inline std::string cleanPicture;
};

TEST_F(DemoDamagedDrawing, TheUndamagedDrawingOpensWithoutReport) {
  const RunResult& audited = cleanAudit();
  EXPECT_EQ(audited.status, 0) << audited.output;
  EXPECT_NE(audited.output.find("audit:      nothing found"), std::string::npos) << audited.output;
  const RunResult opened = runHost("--open " + at("made.dwg") + auditedModules());
  EXPECT_EQ(opened.status, 0) << opened.output;
  for (const char* report : {"proxy:", "audit:", "load:"})
    EXPECT_EQ(linesStartingWith(opened.output, report), 0u) << report;
}

// Damage the readers and the audit repair: the drawing opens repaired, with the picture and the
// objects of the undamaged drawing.
TEST_F(DemoDamagedDrawing, RepairedDamageKeepsThePictureAndTheObjects) {
  const RunResult& undamaged = cleanAudit();
  ASSERT_EQ(undamaged.status, 0) << undamaged.output;
  ASSERT_FALSE(cleanPicture.empty());
  const rvdwg::Item owner = rvdwg::itemsOf(drawing, alignment())[1];
  ASSERT_EQ(owner.kind, rvdwg::kSoftPointer);
  const uint64_t linetypeRecord = layout.firstOf(u"AcDbLinetypeTableRecord")->handle;
  const rvdwg::Item* className = nullptr;
  for (const rvdwg::ClassEntry& c : layout.classes)
    if (c.name.text == u"RvDbAlignment") className = &c.name;
  ASSERT_NE(className, nullptr);
  // A handle past every object of the drawing.
  uint64_t missing = 0;
  for (const rvdwg::Record& record : layout.records) missing = std::max(missing, record.handle + 1);
  char missingText[32];
  std::snprintf(missingText, sizeof missingText, "%llX", static_cast<unsigned long long>(missing));
  const struct {
    const char* name;
    std::string damaged;
    std::string reported;
  } cases[] = {
      {"class.dwg", rvdwg::replaced(drawing, className->end - 2, className->end, std::string("u\0", 2)),
       "audit:      the class table names the class RvDbAlignmenu, which is not loaded; its DXF name RVDBALIGNMENT "
       "and its parents are those of RvDbAlignment: its objects are read as RvDbAlignment"},
      {"owner-missing.dwg",
       rvdwg::replaced(drawing, owner.at, owner.end, rvdwg::unsignedItem(rvdwg::kSoftPointer, missing), &alignment()),
       "(RvDbAlignment) names the owner " + std::string(missingText) +
           ", which the drawing does not hold; owner set to object B (AcDbBlockTableRecord), which holds it"},
      {"owner-wrong.dwg",
       rvdwg::replaced(drawing, owner.at, owner.end, rvdwg::unsignedItem(rvdwg::kSoftPointer, linetypeRecord),
                       &alignment()),
       "(AcDbLinetypeTableRecord), which cannot own it; owner set to object B (AcDbBlockTableRecord), which holds it"},
  };
  for (const auto& c : cases) {
    const RunResult r = audit(c.name, c.damaged);
    EXPECT_EQ(r.status, 1) << c.name << "\n" << r.output;
    EXPECT_NE(r.output.find(c.reported), std::string::npos) << c.name << "\n" << r.output;
    EXPECT_EQ(fileText(folder / (std::string(c.name) + ".svg")), cleanPicture) << c.name;
    EXPECT_EQ(linesStartingWith(r.output, "object:"), layout.records.size()) << c.name;
  }
}

// Damage that leaves an object unreadable or out of reach: reported, and every object kept, also in
// the drawing saved again.
TEST_F(DemoDamagedDrawing, EveryOtherKindOfDamageIsReportedAndNothingIsLost) {
  const rvdwg::Item version = itemOf(alignment(), [](const rvdwg::Item& item) {
    return item.kind == rvdwg::kInt32 && item.integer() == 13;  // the alignment's own version
  });
  const rvdwg::Item coordinate = itemOf(alignment(), [](const rvdwg::Item& item) {
    return item.kind == rvdwg::kPoint2d && !(item.form & 1);  // a plan point with its x filed
  });
  const rvdwg::Record& profile = *layout.firstOf(u"RvDbProfile");
  const rvdwg::Item elevation = itemOf(profile, [](const rvdwg::Item& item) {
    return item.kind == rvdwg::kDouble && item.form == 0;  // the first PVI's elevation
  });
  const rvdwg::Record& named = *layout.ofHandle(layout.roots[9]);
  const rvdwg::Item key = itemOf(named, [](const rvdwg::Item& item) { return item.text == u"VESTREL"; });
  const std::string refused = "the class's reader refused the data (eInvalidInput)";
  struct Case {
    std::string name;
    std::string damaged;
    std::vector<std::string> reported;
  };
  std::vector<Case> cases = {
      {"version.dwg",
       rvdwg::replaced(drawing, version.at, version.end,
                       std::string(1, char(rvdwg::kInt32 | (7 << 5))) + rvdwg::numberBytes(28), &alignment()),
       {"proxy:      1 RvDbAlignment kept as a proxy: of a newer version than the loaded class reads"}},
      {"key.dwg",
       rvdwg::replaced(drawing, key.end - 2, key.end, std::string("M\0", 2), &named),
       {"load:       RvPresentation" + kSfx + ".dbx made ", "load:       RvAlignment" + kSfx + ".dbx made ",
        "load:       RvProfile" + kSfx + ".dbx made ", "the stored ones were not found"}},
      {"step.dwg",
       rvdwg::replaced(drawing, alignment().stepAt, alignment().stepEnd, rvdwg::numberBytes(2)),
       {"which the drawing does not hold; set to null", "which does not hold it",
        "is reached from no root of the drawing; kept"}},
  };
  const struct {
    const char* name;
    double value;
  } bads[] = {{"nan", std::numeric_limits<double>::quiet_NaN()},
              {"inf", std::numeric_limits<double>::infinity()},
              {"1e300", 1e300}};
  for (const auto& [value, bad] : bads) {
    cases.push_back(
        {std::string("alignment-") + value + ".dwg",
         rvdwg::replaced(drawing, coordinate.payload, coordinate.payload + 8, rvdwg::doubleBytes(bad), &alignment()),
         {"proxy:      1 RvDbAlignment kept as a proxy: " + refused}});
    cases.push_back(
        {std::string("profile-") + value + ".dwg",
         rvdwg::replaced(drawing, elevation.payload, elevation.payload + 8, rvdwg::doubleBytes(bad), &profile),
         {"proxy:      1 RvDbProfile kept as a proxy: " + refused}});
  }
  for (const Case& c : cases) {
    std::ofstream(folder / c.name, std::ios::binary) << c.damaged;
    const RunResult r = runHost("-q --audit " + at(c.name) + " --save " + at("again-" + c.name) + auditedModules());
    EXPECT_EQ(r.status, 1) << c.name << "\n" << r.output;
    for (const std::string& line : c.reported)
      EXPECT_NE(r.output.find(line), std::string::npos) << c.name << "\n" << r.output;
    // Every object of the file is in the drawing saved again (the damage of the key makes more).
    const rvdwg::Layout again = rvdwg::layoutOf(fileText(folder / ("again-" + c.name)));
    ASSERT_TRUE(again.ok) << c.name;
    for (const char16_t* cls : {u"RvDbAlignment", u"RvDbProfile", u"RvDbProfileView"}) {
      size_t before = 0, after = 0;
      for (const rvdwg::Record& record : layout.records) before += layout.classes[record.classIndex].name.text == cls;
      for (const rvdwg::Record& record : again.records) after += again.classes[record.classIndex].name.text == cls;
      EXPECT_EQ(after, before) << c.name;
    }
    EXPECT_GE(again.records.size(), layout.records.size()) << c.name;
  }
}

// Reproducers of the whole-drawing damage sweep (scripts/damage-sweep), each once taken silently or
// crashing: reals that are no numbers or beyond any measure in the objects of every module and in the
// header, changed bytes, items that shift by one and ids turned to another class. Each drawing is refused with a
// message or opens with a report, and an object kept as a proxy is saved again as it came: the refused read changed
// nothing.
TEST_F(DemoDamagedDrawing, SweepReproducersAreRefusedOrReported) {
  const char* const reproducers[] = {
      "value header 0 7 0 nan",
      "value header 0 7 0 1e300",
      "value AcDbFace 0 14 0 nan",
      "value AcDbHatch 0 29 0 inf",
      "value AcDbTable 0 20 0 nan",
      "value AcDbPolyline 1 31 0 1e300",
      "value AcDbLinetypeTableRecord 4 14 0 nan",
      "value AcDbViewportTableRecord 0 9 0 inf",
      "value RvDbCorridor 0 49 1 nan",
      "value RvDbLabelStyle 0 159 0 nan",
      "value RvDbTableStyle 0 65 0 inf",
      "value RvDbProfileViewBandStyleProfile 0 81 0 1e300",
      "value RvDbCrossSection 0 180 0 nan",
      "value RvDbAlignment 0 224 0 nan",
      "value RvDbProfileViewStyle 0 37 0 1e300",
      "value RvDbSectionViewStyle 0 59 0 1e300",
      "value RvDbNet 0 38 0 inf",
      "value RvDbProfile 0 86 0 nan",
      "value RvDbGeologySection 0 282 0 nan",
      "value RvDbTableDataAlignmentSegment 0 35 2 nan",
      "value RvDbDataPropertySet 3 73 0 inf",
      "value RvDbSettingsSection 0 132 0 nan",
      "value RvDbGradeNew 0 31 0 1e300",
      "value RvDbGradeNew 0 69 1 1e300",
      "value RvDbAlignmentErrorStyle 0 26 0 1e300",
      "value RvDbSectionView 1 9 0 1e300",
      "value RvDbStreet 0 74 0 1e300",
      // Reals of the profile views kept beyond any measure, whose band hatches were drawn without end: the
      // gaps of the first view's four bands and the second view's vertical scale.
      "value RvDbProfileView 0 91 0 1e300",
      "value RvDbProfileView 0 114 0 1e300",
      "value RvDbProfileView 0 137 0 1e300",
      "value RvDbProfileView 0 160 0 1e300",
      "value RvDbProfileView 1 51 0 1e300",
      // Records whose items shift by one (an item filed twice or left out), once read short or long in
      // silence.
      "again RvDbSubassembly 0 101",
      "again RvDbCrossSection 0 204",
      "again RvDbGeologyBorehole 0 32",
      "again RvDbTableStyle 2 139",
      "again AcDbPoint 0 16",
      "drop RvDbExpressionStorage 24 16",
      // Ids turned to a layer in fields that keep one class, once taken in silence: a text's style, a code
      // style's object style, corridor data's alignment, an assembly's subassembly, a geology sample line's
      // view, the network settings' label style, a geology element's site, a target's subassembly and a
      // layer's line type.
      "id AcDbText 0 22 AcDbLayerTableRecord",
      "id RvDbCorridorCodeStyleSet 0 22 AcDbLayerTableRecord",
      "id RvDbCorridorData 0 35 AcDbLayerTableRecord",
      "id RvDbAssembly 0 46 AcDbLayerTableRecord",
      "id RvDbGeologySampleLine 0 73 AcDbLayerTableRecord",
      "id RvDbSettingsNetwork 0 30 AcDbLayerTableRecord",
      "id RvDbGeologyElement 0 35 AcDbLayerTableRecord",
      "id RvDbSubassembly 0 45 AcDbLayerTableRecord",
      "id AcDbLayerTableRecord 0 13 AcDbLayerTableRecord",
      // An aquifer's site and a subassembly's base subassembly (the first field naming an object of their
      // class in their records is another: the owner, a target's subassembly), and a geology element's second
      // copy of its style id, read and not kept (the first is its style).
      "id RvDbGeologyAquifer 0 17 AcDbLayerTableRecord",
      "id RvDbSubassembly 1 39 AcDbLayerTableRecord",
      "id RvDbGeologyElement 0 39 AcDbLayerTableRecord",
      // Codes of styles beyond their ranges, once taken in silence and drawn otherwise, each set to its
      // default and reported: a label text's attachment (of a label style and of band styles' labels), a
      // marker's type and size type (of a corridor point and assembly style and a borehole style) and a
      // view title's anchor and attachment.
      "int RvDbLabelStyle 0 261 2147483647",
      "int RvDbProfileViewBandStyleHG 0 528 2147483647",
      "int RvDbProfileViewBandStyleProfile 0 484 -1",
      "int RvDbProfileViewBandStyleVG 0 1023 2147483647",
      "int RvDbCorridorPointStyle 0 44 127",
      "int RvDbCorridorPointStyle 0 49 -1",
      "int RvDbCorridorAssemblyStyle 0 133 -1",
      "int RvDbGeologyBoreholeStyle 0 69 127",
      "int RvDbGeologyBoreholeStyle 0 74 -1",
      "int RvDbGeologyBoreholeViewStyle 0 48 127",
      "int RvDbGeologySectionViewStyle 0 323 -1",
      "int RvDbSectionViewStyle 2 432 127",
      // Integers beyond their ranges, once taken in silence and drawn otherwise: a corridor surface's face
      // index beyond its points and before the first, a face's invisible edges' flags beyond its four
      // edges.
      "int RvDbCorridor 0 897 2147483647",
      "int RvDbCorridor 0 897 -1",
      "int AcDbFace 2 17 127",
      "int AcDbFace 2 17 -1",
      // A text's horizontal and vertical modes beyond their enumerations.
      "int AcDbText 1 24 32767",
      "int AcDbText 4 23 -1",
      // Kinds, enumerations and numbers of the modules' entities beyond their ranges, once taken in silence
      // and drawn otherwise: an alignment label's kind, a building opening's alignment, the kinds of the
      // label generators of a cross section (a major and a minor) and of an alignment, a general label's
      // kind, a borehole sample's kind, a geology element's consistency, the kind of the sample object of
      // geology data, a label's leader shelf visibility, a network's casing type and the numbers by which
      // a geology section's nodes, borders and strata name one another. Kept in a block of their own.
      "int RvDbAlignmentLabel 0 37 127",
      "int RvDbAlignmentLabel 1 37 -1",
      "int RvDbBuilding 0 122 -1",
      "int RvDbBuilding 0 123 2147483647",
      "int RvDbCrossSection 0 64 127",
      "int RvDbCrossSection 0 80 -1",
      "int RvDbAlignment 0 226 127",
      "int RvDbGeneralLabelEntity 0 36 127",
      "int RvDbGeologyBorehole 0 64 127",
      "int RvDbGeologyElement 0 40 127",
      "int RvDbGeologyExtendedData 0 35 2147483647",
      "int RvDbNetworkLabel 0 32 127",
      "int RvDbNet 0 277 32767",
      "int RvDbNet 0 277 -1",
      "int RvDbGeologySection 0 37 2147483647",
      "int RvDbGeologySection 0 138 -1",
      // A PVI's curve type, a profile label generator's kind, a profile view band's kind, a section view
      // label's kind, a rule view's flags and a rule line's colour index, a flight's step count, a sign's
      // border type and command code, a borehole view column's kind and a geology section view band's
      // kind; and a geology section record's draw mode.
      "int RvDbProfile 0 72 127",
      "int RvDbProfile 0 301 127",
      "int RvDbProfileView 0 87 127",
      "int RvDbSectionViewLabel 0 38 127",
      "int RvDbRule 0 9 127",
      "int RvDbRule 0 34 2147483647",
      "int RvDbStairs 0 23 -1",
      "int RvDbTrait 0 8 127",
      "int RvDbTrait 0 14 127",
      "int RvDbGeologyBoreholeView 0 60 127",
      "int RvDbGeologySectionView 0 81 127",
      "int RvDbGeologySection 0 140 2147483647",
      // A geology section's boundary lines naming a node beyond its nodes or before the first (an end, a
      // start), once drawn without the line: refused.
      "int RvDbGeologySection 0 190 2147483647",
      "int RvDbGeologySection 0 203 -1",
      "int RvDbGeologySection 0 214 2147483647",
      // A sign's fill flag beyond 0 and 1, once drawn without fill in silence: set to off and reported.
      "int RvDbTrait 0 16 -1",
      "int RvDbTrait 0 16 127",
      // A slope's line weights that are none, once taken as the nearest in silence, and its background fill
      // and crossing flag beyond 0 and 1, once taken as 1 in silence: each reported.
      "int RvDbSlope2d 0 75 2147483647",
      "int RvDbSlope2d 0 78 2147483647",
      "int RvDbSlope2d 0 81 -1",
      "int RvDbSlope2d 0 84 2147483647",
      // A street's start and end joins beyond their three kinds, a vertex's corner kind beyond sharp and arc
      // and an offset line's line weight that is none, once taken in silence and drawn otherwise: set to a
      // free end, a sharp corner and "ByLayer" and reported.
      "int RvDbStreet 0 15 -1",
      "int RvDbStreet 0 16 127",
      "int RvDbStreet 0 49 2147483647",
      "int RvDbStreet 0 60 2147483647",
      "int RvDbStreet 0 91 2147483647",
      // A street's end direction beyond -1 and +1, once taken in silence: set to none and reported.
      "int RvDbStreet 2 81 2147483647",
      // A 3D street vertex's cross section beyond the street's catalogue, once drawn as none in silence: set
      // to none and reported.
      "int RvDbStreet3D 0 24 2147483647",
      // A subassembly's links and shapes naming a point by a number no point bears (a point's number
      // changed, a link's start, a shape's point), once left without the point in silence: reported.
      "int RvDbSubassembly 0 52 -1",
      "int RvDbSubassembly 0 114 2147483647",
      "int RvDbSubassembly 0 128 2147483647",
      // A corridor assembly style's title anchor beyond the assembly's twelve, once drawn at the drawing's
      // origin in silence: set to the top above the base point and reported.
      "int RvDbCorridorAssemblyStyle 0 144 -1",
      "int RvDbCorridorAssemblyStyle 0 144 127",
      // A building opening's porch side beyond left and right, once drawn on the left in silence: set to
      // the left and reported.
      "int RvDbBuilding 0 113 -1",
      "int RvDbBuilding 0 114 2147483647",
  };
  size_t n = 0;
  for (const char* line : reproducers) {
    const std::string damaged = rvdwg::damagedBySweepLine(drawing, layout, line);
    ASSERT_FALSE(damaged.empty()) << line;
    const std::string name = "sweep-" + std::to_string(n++) + ".dwg";
    std::ofstream(folder / name, std::ios::binary) << damaged;
    const RunResult r = runHost("-q --audit " + at(name) + " --list-all --svg " + at(name + ".svg") + " --save " +
                                at("again-" + name) + auditedModules());
    const bool refused = r.output.find("drawing not opened") != std::string::npos;
    const bool reported = linesStartingWith(r.output, "proxy:") + linesStartingWith(r.output, "audit:") > 0;
    EXPECT_EQ(r.status, 1) << line << "\n" << r.output;
    EXPECT_TRUE(refused || reported) << line << "\n" << r.output;
    // The object damaged, kept as a proxy, goes back to the file as it came.
    std::istringstream words(line);
    std::string what, className;
    size_t ordinal = 0;
    words >> what >> className >> ordinal;
    if (refused || r.output.find(" " + className + " kept as a proxy") == std::string::npos) continue;
    const rvdwg::Layout read = rvdwg::layoutOf(damaged);
    const rvdwg::Layout again = rvdwg::layoutOf(fileText(folder / ("again-" + name)));
    ASSERT_TRUE(again.ok) << line;
    const rvdwg::Record* before = rvdwg::recordOfClass(read, className, ordinal);
    const rvdwg::Record* after = again.ofHandle(before->handle);
    ASSERT_NE(after, nullptr) << line;
    EXPECT_TRUE(sameItems(damaged, *before, fileText(folder / ("again-" + name)), *after)) << line;
  }
}

// A damaged name makes a module make another default object beside the stored one, which it no longer
// finds: reported as the other defaults made again are (`rvhost --audit` answers 1). The names of the
// damage sweep's drawings: a corridor style's, a corridor label style's, the key of a table style in its
// folder and the key "Command" of the product's dictionary, each with its first character changed.
TEST_F(DemoDamagedDrawing, ADefaultMadeAgainBesideItsDamagedNameIsReported) {
  // The first record of the class whose texts hold the name (after the text `first` when one is given:
  // a tree node's own key), with the item of the name.
  const auto named = [](const std::u16string& className, const std::u16string& first, const std::u16string& name) {
    for (const rvdwg::Record& record : layout.records) {
      if (layout.classes[record.classIndex].name.text != className) continue;
      bool after = first.empty();
      for (const rvdwg::Item& item : rvdwg::itemsOf(drawing, record)) {
        if (item.kind != rvdwg::kString) continue;
        if (after && item.text == name) return std::make_pair(&record, item);
        after = after || item.text == first;
      }
    }
    ADD_FAILURE() << "no such name";
    return std::make_pair(static_cast<const rvdwg::Record*>(nullptr), rvdwg::Item());
  };
  const struct {
    const char* what;
    std::u16string className, first, name;
    std::string reported;
  } cases[] = {
      {"a corridor point style's name", u"RvDbCorridorPointStyle", u"", u"Стандартный",
       "load:       RvCorridor" + kSfx +
           ".dbx made 1 default object again that the drawing holds (1 RvDbCorridorPointStyle)"},
      {"a corridor link style's name", u"RvDbCorridorLinkStyle", u"", u"Стандартный",
       "load:       RvCorridor" + kSfx +
           ".dbx made 1 default object again that the drawing holds (1 RvDbCorridorLinkStyle)"},
      {"the key of the well statement's table style", u"RvDbTreeNode", u"Network_Table_Well", u"Стандартный",
       "load:       RvPiping" + kSfx + ".dbx made 1 default object again that the drawing holds (1 RvDbTableStyle)"},
      {"the key \"Command\"", u"AcDbDictionary", u"", u"Command",
       "load:       RvCore" + kSfx + ".arx made 1 default object again that the drawing holds (1 AcDbXrecord)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [record, item] = named(c.className, c.first, c.name);
    ASSERT_NE(record, nullptr);
    // Its first character becomes "X", as one changed byte makes it.
    const RunResult r =
        audit("name.dwg", rvdwg::replaced(drawing, item.payload, item.payload + 2, std::string("X\0", 2)));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(c.reported), std::string::npos) << r.output;
  }
}

// A header value beyond its range, in the drawing file and in a DXF file of the drawing, once taken and
// written back in silence: set to its default, reported, and written so (as ezdxf, an outside reader,
// reads the DXF file written again).
TEST_F(DemoDamagedDrawing, AHeaderValueBeyondItsRangeIsSetToItsDefaultAndReported) {
  // The header's LUPREC: its version, four records, the colour, the line weight, two scales and the
  // tile mode before it.
  constexpr size_t kLuprecItem = 10;
  ASSERT_EQ(layout.header[kLuprecItem].kind, rvdwg::kInt16);
  const std::string damaged = rvdwg::damagedBySweepLine(drawing, layout, "int header 0 10 -3");
  std::ofstream(folder / "luprec.dwg", std::ios::binary) << damaged;
  RunResult r = runHost("-q --audit " + at("luprec.dwg") + " --save " + at("luprec-again.dwg") + auditedModules());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("audit:      the header variable LUPREC holds -3, beyond 0 to 8; set to its default 4"),
            std::string::npos)
      << r.output;
  const rvdwg::Layout again = rvdwg::layoutOf(fileText(folder / "luprec-again.dwg"));
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.header[kLuprecItem].integer(), 4);

  r = runHost("-q --open " + at("made.dwg") + " --dxf " + at("made.dxf") + auditedModules());
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string dxf = fileText(folder / "made.dxf");
  const size_t name = dxf.find("\n$LUPREC\n");
  ASSERT_NE(name, std::string::npos);
  const size_t value = dxf.find('\n', name + 9) + 1;
  const size_t valueEnd = dxf.find('\n', value);
  // The line of the variable's name, counted from 1.
  const std::string nameLine = std::to_string(std::count(dxf.begin(), dxf.begin() + std::ptrdiff_t(name), '\n') + 2);
  for (const char* bad : {"-3", "99", "-32768"}) {
    SCOPED_TRACE(bad);
    std::ofstream(folder / "luprec.dxf", std::ios::binary) << dxf.substr(0, value) + bad + dxf.substr(valueEnd);
    r = runHost("-q --audit " + at("luprec.dxf") + " --dxf " + at("luprec-again.dxf") + auditedModules());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("audit:      line " + nameLine + ": the header variable $LUPREC holds " + bad +
                            ", beyond 0 to 8; set to its default 4"),
              std::string::npos)
        << r.output;
    const std::string command = rvdxftest::ezdxfCommand("variable", (folder / "luprec-again.dxf").string());
    if (command.empty()) continue;  // ezdxf is missing: scripts/deps.sh installs python3-ezdxf
    const RunResult read = hostprogram::runCommand(command + " '$LUPREC'");
    EXPECT_EQ(read.output, "4\n") << read.output;
  }
}

// A key of the drawing's trees one character apart from the own key of the node filed under it: once a
// module made the branch again beside it, in silence, with two objects more. Reported; mended when the
// damaged character is one no key is written with, so that the drawing holds the objects it held; kept
// when it cannot be told which of the two is damaged.
TEST_F(DemoDamagedDrawing, ATreeKeyOneCharacterApartFromItsNodesOwnKeyIsReported) {
  const RunResult& undamaged = cleanAudit();
  ASSERT_EQ(undamaged.status, 0) << undamaged.output;
  // The entry of the section module's object styles in its styles folder (the first one of that key, the
  // geology's comes later): a string of a tree node after the node's own key.
  const rvdwg::Record* folderRecord = nullptr;
  rvdwg::Item key;
  for (const rvdwg::Record& record : layout.records) {
    if (folderRecord != nullptr) break;
    if (layout.classes[record.classIndex].name.text != u"RvDbTreeNode") continue;
    bool first = true;
    for (const rvdwg::Item& item : rvdwg::itemsOf(drawing, record)) {
      if (item.kind != rvdwg::kString) continue;
      if (!first && item.text == u"Section_Object_Styles" && folderRecord == nullptr) {
        folderRecord = &record;
        key = item;
      }
      first = false;
    }
  }
  ASSERT_NE(folderRecord, nullptr);
  const auto objects = [](const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("object:", 0) == 0) lines.push_back(line);
    return lines;
  };
  const struct {
    char first;
    const char* done;
    bool sameObjects;
  } cases[] = {
      {'#', "; the entry's key set to it", true},
      {'X', "; kept, which of the two is damaged cannot be told", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const RunResult r =
        audit("key.dwg", rvdwg::replaced(drawing, key.payload, key.payload + 2, std::string(1, c.first) + '\0'));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("(RvDbTreeNode) under the key \"" + std::string(1, c.first) +
                            "ection_Object_Styles\", one character apart from its own key \"Section_Object_Styles\"" +
                            c.done),
              std::string::npos)
        << r.output;
    EXPECT_EQ(objects(r.output) == objects(undamaged.output), c.sameObjects) << r.output;
  }
}

}  // namespace

// Damage of the whole-drawing damage sweep that opened silently: a reference at an object of another
// class than its field keeps (a changed handle), a flag filed as a value no flag has (a changed item
// header), a record read short or long, and a colour or a line weight beyond its values (set to
// "ByLayer"). Each is reported (`rvhost --audit` answers 1).
TEST_F(DemoDamagedDrawing, AReferenceOfTheWrongClassARecordReadShortOrLongAndAValueBeyondItsSetAreReported) {
  // The first id item of the record of the first object of the class that names an object of `named`; of
  // a class whose name starts with `className` when no object of that class names one.
  const auto idNaming = [](const std::u16string& className, const std::u16string& named) {
    for (const bool exact : {true, false}) {
      for (const rvdwg::Record& record : layout.records) {
        const std::u16string& name = layout.classes[record.classIndex].name.text;
        if (exact ? name != className : name.rfind(className, 0) != 0) continue;
        for (const rvdwg::Item& item : rvdwg::itemsOf(drawing, record)) {
          const rvdwg::Record* target = item.isId() && item.number != 0 ? layout.ofHandle(item.number) : nullptr;
          if (target != nullptr && layout.classes[target->classIndex].name.text == named)
            return std::make_pair(&record, item);
        }
      }
    }
    ADD_FAILURE() << "no such reference";
    return std::make_pair(static_cast<const rvdwg::Record*>(nullptr), rvdwg::Item());
  };
  // The handle of the first object whose class name starts with `prefix`.
  const auto firstHandle = [](const std::u16string& prefix) {
    for (const rvdwg::Record& record : layout.records)
      if (layout.classes[record.classIndex].name.text.rfind(prefix, 0) == 0) return record.handle;
    ADD_FAILURE() << "no such object";
    return uint64_t(0);
  };
  struct Case {
    const char* what;
    std::string damaged;
    std::string reported;
  };
  std::vector<Case> cases;
  // A reference of `className` to an object of `keptClass`, turned to the first object of `wrongClass`.
  const struct {
    const char* what;
    std::u16string className, keptClass, wrongClass;
    std::string kept;
  } references[] = {
      {"a profile view's alignment at an alignment label", u"RvDbProfileView", u"RvDbAlignment", u"RvDbAlignmentLabel",
       "RvDbAlignment"},
      {"a band style's text style at a tree node", u"RvDbProfileViewBandStyle", u"AcDbTextStyleTableRecord",
       u"RvDbTreeNode", "AcDbTextStyleTableRecord"},
      {"a profile view's profile at an alignment", u"RvDbProfileView", u"RvDbProfile", u"RvDbAlignment", "RvDbProfile"},
      {"a profile view style's text style at a layer", u"RvDbProfileViewStyle", u"AcDbTextStyleTableRecord",
       u"AcDbLayerTableRecord", "AcDbTextStyleTableRecord"},
      {"a rule's line type at a layer", u"RvDbRule", u"AcDbLinetypeTableRecord", u"AcDbLayerTableRecord",
       "AcDbLinetypeTableRecord"},
      {"a section view's profile at an alignment", u"RvDbSectionView", u"RvDbProfile", u"RvDbAlignment", "RvDbProfile"},
      {"an alignment's profile at an alignment label", u"RvDbAlignment", u"RvDbProfile", u"RvDbAlignmentLabel",
       "RvDbProfile"},
      {"an alignment's profile view at an alignment label", u"RvDbAlignment", u"RvDbProfileView", u"RvDbAlignmentLabel",
       "RvDbProfileView"},
      {"an alignment's sections at a profile style", u"RvDbAlignment", u"RvDbSections", u"RvDbProfileStyle",
       "RvDbSections"},
      {"an alignment's corridor data at a profile style", u"RvDbAlignment", u"RvDbCorridorData", u"RvDbProfileStyle",
       "RvDbCorridorData"},
      {"an alignment's label at a profile style", u"RvDbAlignment", u"RvDbAlignmentLabel", u"RvDbProfileStyle",
       "RvDbAlignmentLabel"},
      {"a table of alignment PIs' alignment at a profile style", u"RvDbTableDataAlignmentPI", u"RvDbAlignment",
       u"RvDbProfileStyle", "RvDbAlignment"},
      {"a table of alignment segments' alignment at a profile style", u"RvDbTableDataAlignmentSegment",
       u"RvDbAlignment", u"RvDbProfileStyle", "RvDbAlignment"},
      {"a table's host table at a profile style", u"RvDbTableData", u"AcDbTable", u"RvDbProfileStyle", "AcDbTable"},
      {"a corridor style set's code style at an alignment label", u"RvDbCorridorStyleSet", u"RvDbCorridorStylePolyline",
       u"RvDbAlignmentLabel", "RvDbObjectStyle"},
      {"a geology data object's site at a geology section style", u"RvDbGeologyExtendedData", u"RvDbGeologySite",
       u"RvDbGeologySectionStyle", "RvDbGeologySite"},
      {"a geology data object's borehole at a site", u"RvDbGeologyExtendedData", u"RvDbGeologyBorehole",
       u"RvDbGeologySite", "RvDbGeologyBorehole"},
      {"a geology data object's section at a site", u"RvDbGeologyExtendedData", u"RvDbGeologySection",
       u"RvDbGeologySite", "RvDbGeologySection"},
      // The sample object's class is the one its kind, filed before it, names: here a geology section line.
      {"a geology data object's sample object at a site", u"RvDbGeologyExtendedData", u"RvDbGeologySampleLine",
       u"RvDbGeologySite", "RvDbGeologySampleLine"},
      {"a geology section view's section at a site", u"RvDbGeologySectionView", u"RvDbGeologySection",
       u"RvDbGeologySite", "RvDbGeologySection"},
      {"a geology section view's label at a site", u"RvDbGeologySectionView", u"RvDbGeologyViewLabel",
       u"RvDbGeologySite", "RvDbGeologyViewLabel"},
      // The borehole lists its column window, which registers itself when it is made.
      {"a borehole's column window at a site", u"RvDbGeologyBorehole", u"RvDbGeologyBoreholeView", u"RvDbGeologySite",
       "RvDbGeologyBoreholeView"},
      {"a geology section's borehole at a site", u"RvDbGeologySection", u"RvDbGeologyBorehole", u"RvDbGeologySite",
       "RvDbGeologyBorehole"},
      {"a pipe network's label at a profile style", u"RvDbNet", u"RvDbNetworkLabel", u"RvDbProfileStyle",
       "RvDbNetworkLabel"},
      {"a sections object's alignment at a profile style", u"RvDbSections", u"RvDbAlignment", u"RvDbProfileStyle",
       "RvDbAlignment"},
      {"a sections object's sample line at a profile style", u"RvDbSections", u"RvDbSampleLine", u"RvDbProfileStyle",
       "RvDbSampleLine"},
      {"a sample group's sections at a profile style", u"RvDbSampleGroup", u"RvDbSections", u"RvDbProfileStyle",
       "RvDbSections"},
      {"a sample group's view group at a profile style", u"RvDbSampleGroup", u"RvDbSectionViewGroup",
       u"RvDbProfileStyle", "RvDbSectionViewGroup"},
      {"a section view group's sample group at a profile style", u"RvDbSectionViewGroup", u"RvDbSampleGroup",
       u"RvDbProfileStyle", "RvDbSampleGroup"},
      {"a section view group's plot style at a profile style", u"RvDbSectionViewGroup", u"RvDbGroupPlotStyle",
       u"RvDbProfileStyle", "RvDbGroupPlotStyle"},
      {"a section view group's view at a profile style", u"RvDbSectionViewGroup", u"RvDbSectionView",
       u"RvDbProfileStyle", "RvDbSectionView"},
      {"a rule's trait at a layer", u"RvDbRule", u"RvDbTrait", u"AcDbLayerTableRecord", "RvDbTrait"},
      {"a profile style's text style at a layer", u"RvDbProfileStyle", u"AcDbTextStyleTableRecord",
       u"AcDbLayerTableRecord", "AcDbTextStyleTableRecord"},
      {"a sections object's sample group at a profile style", u"RvDbSections", u"RvDbSampleGroup", u"RvDbProfileStyle",
       "RvDbSampleGroup"},
      {"a sections object's section source at a profile style", u"RvDbSections", u"RvDbCrossSectionSource",
       u"RvDbProfileStyle", "RvDbCrossSectionSource"},
      {"a sample line's view at a profile style", u"RvDbSampleLine", u"RvDbSectionView", u"RvDbProfileStyle",
       "RvDbSectionView"},
      {"a sample line's cross section at a profile style", u"RvDbSampleLine", u"RvDbCrossSection", u"RvDbProfileStyle",
       "RvDbCrossSection"},
      {"a sample line's sections object at a profile style", u"RvDbSampleLine", u"RvDbSections", u"RvDbProfileStyle",
       "RvDbSections"},
      {"a geology sample line's site at a profile style", u"RvDbGeologySampleLine", u"RvDbGeologySite",
       u"RvDbProfileStyle", "RvDbGeologySite"},
      {"a geology sample line's data at a profile style", u"RvDbGeologySampleLine", u"RvDbGeologyExtendedData",
       u"RvDbProfileStyle", "RvDbGeologyExtendedData"},
      {"a borehole's site at a profile style", u"RvDbGeologyBorehole", u"RvDbGeologySite", u"RvDbProfileStyle",
       "RvDbGeologySite"},
      {"a borehole's label style at a profile style", u"RvDbGeologyBorehole", u"RvDbLabelStyle", u"RvDbProfileStyle",
       "RvDbLabelStyle"},
      {"a site's element at a profile style", u"RvDbGeologySite", u"RvDbGeologyElement", u"RvDbProfileStyle",
       "RvDbGeologyElement"},
      {"a site's borehole at a profile style", u"RvDbGeologySite", u"RvDbGeologyBorehole", u"RvDbProfileStyle",
       "RvDbGeologyBorehole"},
      {"a site's geology data at a profile style", u"RvDbGeologySite", u"RvDbGeologyExtendedData", u"RvDbProfileStyle",
       "RvDbGeologyExtendedData"},
      {"a geology section style's label style at a profile style", u"RvDbGeologySectionStyle", u"RvDbLabelStyle",
       u"RvDbProfileStyle", "RvDbLabelStyle"},
      {"a geology element's soil class at a borehole", u"RvDbGeologyElement", u"RvDbGeologyClassGround",
       u"RvDbGeologyBorehole", "RvDbGeologyClassGround"},
      {"a geology element's site at a borehole", u"RvDbGeologyElement", u"RvDbGeologySite", u"RvDbGeologyBorehole",
       "RvDbGeologySite"},
      {"a geology section's element at a site", u"RvDbGeologySection", u"RvDbGeologyElement", u"RvDbGeologySite",
       "RvDbGeologyElement"},
      {"a geology sample line's view at a site", u"RvDbGeologySampleLine", u"RvDbGeologySectionView",
       u"RvDbGeologySite", "RvDbBaseView"},
      {"a network label's network at a polyline", u"RvDbNetworkLabel", u"RvDbNet", u"AcDbPolyline", "RvDbNet"},
      {"network settings' table style at a band style", u"RvDbSettingsNetwork", u"RvDbTableStyle",
       u"RvDbProfileViewBandStyle", "RvDbTableStyle"},
      {"network settings' label style at a band style", u"RvDbSettingsNetwork", u"RvDbLabelStyle",
       u"RvDbProfileViewBandStyle", "RvDbLabelStyle"},
      {"an assembly's subassembly at stairs", u"RvDbAssembly", u"RvDbSubassembly", u"RvDbStairs", "RvDbSubassembly"},
      {"an assembly's code style set at a slope style", u"RvDbAssembly", u"RvDbCorridorCodeStyleSet",
       u"RvDbCorridorSlopeStyle", "RvDbCorridorCodeStyleSet"},
      {"corridor data's code style set at a slope style", u"RvDbCorridorData", u"RvDbCorridorCodeStyleSet",
       u"RvDbCorridorSlopeStyle", "RvDbCorridorCodeStyleSet"},
      {"corridor data's alignment at stairs", u"RvDbCorridorData", u"RvDbAlignment", u"RvDbStairs", "RvDbAlignment"},
      {"a section view's label at an alignment label", u"RvDbSectionView", u"RvDbSectionViewLabel",
       u"RvDbAlignmentLabel", "RvDbSectionViewLabel"},
      {"a text's style at a layer", u"AcDbText", u"AcDbTextStyleTableRecord", u"AcDbLayerTableRecord",
       "AcDbTextStyleTableRecord"},
      {"a layer's line type at a layer", u"AcDbLayerTableRecord", u"AcDbLinetypeTableRecord", u"AcDbLayerTableRecord",
       "AcDbLinetypeTableRecord"},
      {"a section view's view group at a profile style", u"RvDbSectionView", u"RvDbSectionViewGroup",
       u"RvDbProfileStyle", "RvDbSectionViewGroup"},
      {"a borehole's layer element at a site", u"RvDbGeologyBorehole", u"RvDbGeologyElement", u"RvDbGeologySite",
       "RvDbGeologyElement"},
      {"a borehole's aquifer at a site", u"RvDbGeologyBorehole", u"RvDbGeologyAquifer", u"RvDbGeologySite",
       "RvDbGeologyAquifer"},
      {"a subassembly's assembly at stairs", u"RvDbSubassembly", u"RvDbAssembly", u"RvDbStairs", "RvDbAssembly"},
      {"a geology section's geology data at a site", u"RvDbGeologySection", u"RvDbGeologyExtendedData",
       u"RvDbGeologySite", "RvDbGeologyExtendedData"},
      {"the alignment settings' object style at a layer", u"RvDbSettingsAlignment", u"RvDbAlignmentStyle",
       u"AcDbLayerTableRecord", "RvDbAlignmentStyle"},
      {"the alignment settings' label style at a table style", u"RvDbSettingsAlignment", u"RvDbLabelStyle",
       u"RvDbTableStyle", "RvDbLabelStyle"},
      {"the site-plan settings' table style at a layer", u"RvDbSettingsCivil", u"RvDbTableStyle",
       u"AcDbLayerTableRecord", "RvDbTableStyle"},
      {"the corridor settings' assembly style at a layer", u"RvDbSettingsCorridor", u"RvDbCorridorAssemblyStyle",
       u"AcDbLayerTableRecord", "RvDbCorridorAssemblyStyle"},
      {"the general settings' marker style at a label style", u"RvDbSettingsGeneral", u"RvDbMarkerStyle",
       u"RvDbLabelStyle", "RvDbMarkerStyle"},
      {"the geology settings' borehole style at a layer", u"RvDbSettingsGeology", u"RvDbGeologyBoreholeStyle",
       u"AcDbLayerTableRecord", "RvDbGeologyBoreholeStyle"},
      {"the profile settings' band set at a profile style", u"RvDbSettingsProfile", u"RvDbProfileViewBandSet",
       u"RvDbProfileStyle", "RvDbProfileViewBandSet"},
      {"the section settings' sample line style at a layer", u"RvDbSettingsSection", u"RvDbSampleLineStyle",
       u"AcDbLayerTableRecord", "RvDbSampleLineStyle"},
      {"the topoplan settings' slope style at a layer", u"RvDbSettingsTopoplan", u"RvDbSlope2dStyle",
       u"AcDbLayerTableRecord", "RvDbSlope2dStyle"},
      // Labels whose labelled object the label base reads as any entity, at an entity of another class.
      {"a section view label's view at a wipeout", u"RvDbSectionViewLabel", u"RvDbSectionView", u"AcDbWipeout",
       "RvDbSectionView"},
      {"a geology view label's view at a wipeout", u"RvDbGeologyViewLabel", u"RvDbGeologySectionView", u"AcDbWipeout",
       "RvDbGeologySectionView"},
      {"an alignment label's alignment at a wipeout", u"RvDbAlignmentLabel", u"RvDbAlignment", u"AcDbWipeout",
       "RvDbAlignment"},
      {"a general label's curve at a wipeout", u"RvDbGeneralLabelEntity", u"AcDbLine", u"AcDbWipeout", "AcDbCurve"},
      {"a network label's network at a wipeout", u"RvDbNetworkLabel", u"RvDbNet", u"AcDbWipeout", "RvDbNet"},
  };
  for (const auto& reference : references) {
    const auto [record, id] = idNaming(reference.className, reference.keptClass);
    EXPECT_NE(record, nullptr) << reference.what;
    if (record == nullptr) continue;
    cases.push_back({reference.what,
                     rvdwg::replaced(drawing, id.at, id.end,
                                     rvdwg::unsignedItem(id.kind, firstHandle(reference.wrongClass)), record),
                     "where it keeps objects of the class " + reference.kept + "; set to null"});
  }
  // A reference filed as the id item `fromEnd` places before the last of the first record of `className`
  // (a field null in the drawing, or one filed after ids of its class in the style's base), turned to the
  // first object of `wrongClass`.
  const struct {
    const char* what;
    std::u16string className;
    size_t fromEnd;
    std::u16string wrongClass;
    std::string kept;
  } idsFromEnd[] = {
      {"a corridor surface style's short slope line type at a layer", u"RvDbCorridorStyleSurface", 0,
       u"AcDbLayerTableRecord", "AcDbLinetypeTableRecord"},
      {"a corridor surface style's long slope line type at a layer", u"RvDbCorridorStyleSurface", 1,
       u"AcDbLayerTableRecord", "AcDbLinetypeTableRecord"},
      {"an error style's profile text style at a layer", u"RvDbAlignmentErrorStyle", 0, u"AcDbLayerTableRecord",
       "AcDbTextStyleTableRecord"},
      {"an error style's contour layer at a line type", u"RvDbAlignmentErrorStyle", 1, u"AcDbLinetypeTableRecord",
       "AcDbLayerTableRecord"},
      {"an error style's plan text style at a layer", u"RvDbAlignmentErrorStyle", 2, u"AcDbLayerTableRecord",
       "AcDbTextStyleTableRecord"},
      {"a geology section view's section style at a site", u"RvDbGeologySectionView", 0, u"RvDbGeologySite",
       "RvDbGeologySectionStyle"},
      {"a network table's network at a profile style", u"RvDbTableDataNetworkEntity", 0, u"RvDbProfileStyle",
       "RvDbNet"},
  };
  for (const auto& reference : idsFromEnd) {
    const rvdwg::Record* record = layout.firstOf(reference.className);
    ASSERT_NE(record, nullptr) << reference.what;
    const std::string damaged =
        rvdwg::withIdFromEnd(drawing, record->handle, reference.fromEnd, firstHandle(reference.wrongClass));
    ASSERT_NE(damaged, drawing) << reference.what;
    cases.push_back(
        {reference.what, damaged, "where it keeps objects of the class " + reference.kept + "; set to null"});
  }
  {
    // The header's current table style (null in the drawing) at the block table.
    const rvdwg::Item* current = layout.headerVariable("CTABLESTYLE");
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(current->isId());
    const rvdwg::Item& tablestyle = *current;
    char blockTable[32];
    std::snprintf(blockTable, sizeof blockTable, "%llX", static_cast<unsigned long long>(layout.roots[0]));
    cases.push_back(
        {"the header's current table style at the block table",
         rvdwg::replaced(drawing, tablestyle.at, tablestyle.end, rvdwg::unsignedItem(tablestyle.kind, layout.roots[0])),
         "the current table style names object " + std::string(blockTable) +
             " (AcDbBlockTable), which is no table style; set to null"});
  }
  {
    // A polyline's first flag that is off, filed as 2 in its header's form.
    const rvdwg::Record& polyline = *layout.firstOf(u"AcDbPolyline");
    const rvdwg::Item flag =
        itemOf(polyline, [](const rvdwg::Item& item) { return item.kind == rvdwg::kBool && item.number == 0; });
    cases.push_back({"a polyline's flag filed as 2",
                     rvdwg::replaced(drawing, flag.at, flag.end, rvdwg::unsignedItem(rvdwg::kBool, 2)),
                     "proxy:      1 AcDbPolyline kept as a proxy: the class's reader refused the data"});
  }
  // A record read short or long (its last item filed twice, an item of a run of items of one kind left
  // out or filed twice, so that the items after it shift by one): the object is kept as a proxy.
  // The sweep line that makes the damage of item `how` ("drop", "again") of the first object of the class,
  // at the item `pick` chooses among its items.
  const auto shifted = [](const char* how, const std::u16string& className, auto pick) {
    const rvdwg::Record* record = layout.firstOf(className);
    EXPECT_NE(record, nullptr);
    if (record == nullptr) return std::string();
    const size_t at = pick(rvdwg::itemsOf(drawing, *record));
    return rvdwg::damagedBySweepLine(
        drawing, layout, std::string(how) + " " + rvdwg::classNameOf(layout, *record) + " 0 " + std::to_string(at));
  };
  const auto last = [](const std::vector<rvdwg::Item>& items) { return items.size() - 1; };
  const std::string notReadToEnd = " kept as a proxy: the class's reader read less or more than its record holds";
  cases.push_back({"an MText's last item filed twice", shifted("again", u"AcDbMText", last),
                   "proxy:      1 AcDbMText" + notReadToEnd});
  cases.push_back({"a corridor data's last item filed twice", shifted("again", u"RvDbCorridorData", last),
                   "proxy:      1 RvDbCorridorData" + notReadToEnd});
  // A text's colour (the first integer of its record whose method byte is one of the host's) and its line
  // weight (the entity's fourth item after it: layer, line type, line type scale, line weight), filed as
  // other values.
  const rvdwg::Record& text = *layout.firstOf(u"AcDbText");
  const std::vector<rvdwg::Item> textItems = rvdwg::itemsOf(drawing, text);
  const auto colour = std::find_if(textItems.begin(), textItems.end(), [](const rvdwg::Item& item) {
    const auto value = static_cast<uint32_t>(item.integer());
    return item.isInteger() && (value >> 24) >= 0xC0 && (value >> 24) <= 0xC8;
  });
  ASSERT_LT(static_cast<size_t>(colour - textItems.begin()) + 4, textItems.size());
  const rvdwg::Item& weight = *(colour + 4);
  ASSERT_TRUE(weight.kind == rvdwg::kInt32 && weight.integer() >= -3 && weight.integer() <= 211);
  // A 32-bit integer item of the value in its compact form: the number zigzag-coded after the header.
  const auto int32Item = [](int32_t value) {
    const auto v = static_cast<int64_t>(value);
    const uint64_t zigzag = (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
    return std::string(1, static_cast<char>(rvdwg::kInt32 | (7 << 5))) + rvdwg::numberBytes(zigzag);
  };
  const auto colourText = [](uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", colour);
    return std::string(text);
  };
  for (const uint32_t bad : {0xC3004003u, 0xC9000003u}) {
    cases.push_back({"a text's colour of no method or index",
                     rvdwg::replaced(drawing, colour->at, colour->end, int32Item(static_cast<int32_t>(bad)), &text),
                     "(AcDbText) has the colour " + colourText(bad) + ", which is no colour; set to \"ByLayer\""});
  }
  for (const int32_t bad : {33, 212, -4}) {
    cases.push_back(
        {"a text's line weight of no line weight",
         rvdwg::replaced(drawing, weight.at, weight.end, int32Item(bad), &text),
         "(AcDbText) has the line weight " + std::to_string(bad) + ", which is no line weight; set to \"ByLayer\""});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.damaged.empty());
    const RunResult r = audit("wrong.dwg", c.damaged);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(c.reported), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("audit:      nothing found"), std::string::npos) << r.output;
  }
}
