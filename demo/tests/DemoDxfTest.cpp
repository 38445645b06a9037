// The demonstration's drawing as a DXF file: the outside reader ezdxf audits it without finding
// anything and sees every object of the modules under its DXF name with its class entry; the host
// opens it with the same objects and the same picture as its drawing file, and writes it again byte
// for byte the same, also after a session without the modules. And every class that the loaded modules
// register keeps its fields, every real the same double, through two DXF files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/host/tests/rx/RunHostProgram.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbproxy.h"
#include "dbxrecrd.h"
#include "dbsymtb.h"
#include "DemoModules.h"
#include "rvdxftest.h"
#include "rvtext.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "rxregsvc.h"

namespace demodxf_test {
namespace fs = std::filesystem;
using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

// The modules whose objects the demonstration makes, in load order, each after a space.
std::string dxfModuleList() { return demomodules::arguments(false); }

std::string wholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The listing's lines ("object:     class handle (owner h)") and the number of objects of each class.
std::vector<std::string> objectLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string l; std::getline(in, l);)
    if (l.rfind("object:", 0) == 0) lines.push_back(l);
  return lines;
}

std::map<std::string, int> classCounts(const std::vector<std::string>& lines) {
  std::map<std::string, int> counts;
  for (const std::string& l : lines) {
    std::istringstream words(l);
    std::string label, cls;
    words >> label >> cls;
    ++counts[cls];
  }
  return counts;
}

class DemoDxf : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rv_demo_dxf_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Run in the test's folder, where the script's pictures named without a folder go.
  RunResult host(const std::string& arguments) const {
    return hostprogram::runCommand("cd '" + folder.string() + "' && '" + (binFolder() / ("rvhost" + kSfx)).string() +
                                   "' " + arguments);
  }
  std::string at(const std::string& name) const { return "'" + (folder / name).string() + "'"; }
  RunResult ezdxf(const std::string& mode, const std::string& name) const {
    const std::string command = rvdxftest::ezdxfCommand(mode, (folder / name).string());
    if (command.empty()) return {-1, "ezdxf is missing: scripts/deps.sh installs python3-ezdxf"};
    return hostprogram::runCommand(command);
  }

  fs::path folder;
};


// The demonstration's script without its fence: conventional-sign rules travel in drawing files only
// (their DXF holds no rule), so a topoline read from DXF shows as its plain polyline.
std::string scriptWithoutTheFence() {
  std::ifstream in(binFolder() / "civil.scr", std::ios::binary);
  std::string script;
  for (std::string line; std::getline(in, line);) {
    if (line == "RVDEMOTOPOLINE") {
      std::getline(in, line);  // its start point
      continue;
    }
    script += line + "\n";
  }
  return script;
}

TEST_F(DemoDxf, DrawingAsDxfIsAuditedReopenedAndWrittenAgainTheSame) {
  // The drawing made by the script, saved as a drawing file and as DXF from one session.
  {
    std::ofstream script(folder / "civil.scr", std::ios::binary);
    script << scriptWithoutTheFence();
  }
  const RunResult made =
      host("--demo --script " + at("civil.scr") + " --svg " + at("made.svg") + " --save " + at("made.dwg") + " --dxf " +
           at("made.dxf") + dxfModuleList() + " RvDemoCommands" + kSfx + ".arx");
  ASSERT_EQ(made.status, 0) << made.output;

  // The outside reader: nothing to report or mend.
  const RunResult audit = ezdxf("audit", "made.dxf");
  EXPECT_EQ(audit.status, 0) << audit.output;
  EXPECT_NE(audit.output.find("problems 0"), std::string::npos) << audit.output;

  // Opened from either file, the drawing has the same objects (class, handle, owner) and picture.
  const RunResult fromDwg = host("--open " + at("made.dwg") + " --list-all --svg " + at("dwg.svg") + " --dxf " +
                                 at("dwg.dxf") + dxfModuleList());
  ASSERT_EQ(fromDwg.status, 0) << fromDwg.output;
  const RunResult fromDxf = host("--open " + at("made.dxf") + " --list-all --svg " + at("dxf.svg") + " --dxf " +
                                 at("again.dxf") + dxfModuleList());
  ASSERT_EQ(fromDxf.status, 0) << fromDxf.output;
  const std::vector<std::string> objects = objectLines(fromDxf.output);
  EXPECT_EQ(objects, objectLines(fromDwg.output));
  EXPECT_GT(objects.size(), 100u);
  const std::string picture = wholeFile(folder / "made.svg");
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(wholeFile(folder / "dxf.svg") == picture);
  EXPECT_TRUE(wholeFile(folder / "dwg.svg") == picture);
  // Written again, the file is the same byte for byte, and the same as the drawing file opened and
  // written as DXF. (The first file differs from them where the modules' load steps complete a drawing
  // once it is read: the styles root's conversion mark, a style's default layer.)
  const std::string again = wholeFile(folder / "again.dxf");
  EXPECT_TRUE(wholeFile(folder / "dwg.dxf") == again);
  const RunResult third = host("--open " + at("again.dxf") + " --dxf " + at("third.dxf") + dxfModuleList());
  ASSERT_EQ(third.status, 0) << third.output;
  EXPECT_TRUE(wholeFile(folder / "third.dxf") == again);

  // Every object of the modules stands under its class's entry, counted as the drawing has them.
  const RunResult classes = ezdxf("classes", "again.dxf");
  ASSERT_EQ(classes.status, 0) << classes.output;
  std::map<std::string, int> entries;
  std::istringstream lines(classes.output);
  for (std::string l; std::getline(lines, l);) {
    std::istringstream words(l);
    std::string dxfName, cls;
    int count = 0;
    words >> dxfName >> cls >> count;
    entries[cls] = count;
  }
  for (const auto& [cls, count] : classCounts(objects)) {
    if (cls.rfind("AcDb", 0) == 0) continue;  // the host's own kinds
    EXPECT_EQ(entries[cls], count) << cls;
  }
  EXPECT_GT(entries["RvDbAlignment"], 0);
  EXPECT_GT(entries["RvDbProfile"], 0);
  EXPECT_GT(entries["RvDbProfileView"], 0);

  // Through a session without the modules (their objects proxies) nothing changes.
  const RunResult bare = host("--open " + at("again.dxf") + " --svg " + at("bare.svg") + " --dxf " + at("bare.dxf"));
  ASSERT_EQ(bare.status, 0) << bare.output;
  const RunResult back =
      host("--open " + at("bare.dxf") + " --svg " + at("back.svg") + " --dxf " + at("back.dxf") + dxfModuleList());
  ASSERT_EQ(back.status, 0) << back.output;
  EXPECT_TRUE(wholeFile(folder / "back.dxf") == again);
  EXPECT_TRUE(wholeFile(folder / "back.svg") == picture);
  // Proxies draw the graphics the file kept for them, which have no text styles, widths or clips.
  EXPECT_FALSE(wholeFile(folder / "bare.svg") == picture);
}

// A damaged file is refused with the line named, and the host goes on.
TEST_F(DemoDxf, DamagedFileIsRefusedWithItsLine) {
  {
    std::ofstream out(folder / "bad.dxf", std::ios::binary);
    out << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nnot a number\n 20\n0\n 30\n0\n  0\nENDSEC\n  0\nEOF\n";
  }
  const RunResult r = host("--open " + at("bad.dxf") + " --list");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("line 7"), std::string::npos) << r.output;
}

// Every class the modules register that can be made on its own: a new object, its reals replaced by
// ones that take seventeen digits, keeps every field through two DXF files (the table of classes is
// the class dictionary once the modules are loaded; a module joins by its entry in the demonstration's module list).
// Classes whose new, empty object a drawing read from a file does not keep: a pipe network of fewer
// than two vertices removes itself (the piping tests take whole networks through DXF files).
bool isDroppedWhenEmpty(AcRxClass* c) { return std::u16string(c->name()) == u"RvDbNet"; }

// The version the product's drawings of this build record.
constexpr int kDemoDxfDrawingVersion = 44;

// The drawing's version record of the product, at the version this build writes, as every drawing the
// product makes has it: objects whose layout follows the drawing's version file their current layout.
void demoDxfMarkCurrentVersion(AcDbDatabase& db) {
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  auto* product = new AcDbDictionary;
  AcDbObjectId productId;
  ASSERT_EQ(named->setAt(u"VESTREL", product, productId), Acad::eOk);
  named->close();
  auto* record = new AcDbXrecord;
  resbuf* chain = acutBuildList(AcDb::kDxfInt32, kDemoDxfDrawingVersion, 0);
  record->setFromRbChain(*chain);
  acutRelRb(chain);
  AcDbObjectId recordId;
  EXPECT_EQ(product->setAt(u"DRAWING_VERSION", record, recordId), Acad::eOk);
  record->close();
  product->close();
}

TEST_F(DemoDxf, EveryRegisteredClassOfTheModulesKeepsItsFieldsThroughTwoFiles) {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  std::vector<std::u16string> loaded;
  for (const std::string& m : demomodules::files(false)) {
    const std::u16string file = rv::fromUtf8((binFolder() / m).string());
    ASSERT_TRUE(linker->loadModule(file.c_str(), false)) << m << ": " << rv::toUtf8(linker->lastError());
    loaded.push_back(file);
  }
  {
    AcDbDatabase db;
    demoDxfMarkCurrentVersion(db);
    AcDbObjectIdArray ids;
    std::vector<std::string> names;
    int filled = 0;
    AcRxDictionaryIterator* it = acrxClassDictionary->newIterator();
    for (; !it->done(); it->next()) {
      AcRxClass* c = AcRxClass::cast(it->object());
      if (!c || isDroppedWhenEmpty(c) || !c->isDerivedFrom(AcDbObject::desc()) ||
          c->isDerivedFrom(AcDbSymbolTable::desc()) || c->isDerivedFrom(AcDbSymbolTableRecord::desc()) ||
          c->isDerivedFrom(AcDbProxyObject::desc()) || c->isDerivedFrom(AcDbProxyEntity::desc()))
        continue;
      auto* obj = AcDbObject::cast(c->create());
      if (!obj) continue;
      AcDbObjectId id;
      if (auto* entity = AcDbEntity::cast(obj)) {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        if (space->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
        else delete entity;
        space->close();
      } else {
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
        if (named->setAt(c->name(), obj, id) == Acad::eOk) obj->close();
        else delete obj;
        named->close();
      }
      if (id.isNull()) continue;
      filled += rvdxftest::fillWithHardReals(id) > 0 ? 1 : 0;
      ids.append(id);
      names.push_back(rv::toUtf8(c->name()));
    }
    delete it;
    // The modules' own classes are among them, most with reals to change.
    for (const char* cls : {"RvDbSpiral", "RvDbLabelStyle", "RvDbAlignment", "RvDbProfile", "RvDbProfileView"})
      EXPECT_NE(std::find(names.begin(), names.end(), cls), names.end()) << cls;
    EXPECT_GT(filled, int(ids.length()) / 2);
    rvdxftest::expectTwiceThroughDxf(db, ids, names);
  }
  for (auto m = loaded.rbegin(); m != loaded.rend(); ++m) linker->unloadModule(m->c_str(), false);
}

}  // namespace demodxf_test
