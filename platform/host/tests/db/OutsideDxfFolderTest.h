#pragma once
// The fixture of the tests of outside DXF files: a folder of the test's own, made fresh before it and
// removed after it, and the outside reader's checks (ezdxf) run on its files.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <fstream>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdxftest.h"
#include "rvtext.h"

namespace outsidedxf {

// The angles of the outside files are in degrees.
constexpr double kPi = 3.14159265358979323846;

// The entities of the drawing's model space, in their order.
inline std::vector<AcDbObjectId> modelSpaceOf(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return {};
  std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  return ids;
}

// The class name of the object ("?" for one that does not open).
inline std::string classOf(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return "?";
  std::string name = rv::toUtf8(obj->isA()->name());
  obj->close();
  return name;
}

// What a drawing's meshes are: each model space entity's class and, for a mesh, how many corners and
// faces it owns.
inline std::vector<std::string> meshesOf(AcDbDatabase& db) {
  std::vector<std::string> lines;
  for (const AcDbObjectId& id : modelSpaceOf(db)) {
    std::string line = classOf(id);
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) {
      lines.push_back(line + " ?");
      continue;
    }
    AcDbObjectIterator* parts = nullptr;
    if (auto* faces = AcDbPolyFaceMesh::cast(ent)) parts = faces->vertexIterator();
    if (auto* grid = AcDbPolygonMesh::cast(ent)) parts = grid->vertexIterator();
    int n = 0;
    for (; parts && !parts->done(); parts->step()) ++n;
    delete parts;
    ent->close();
    lines.push_back(line + " " + std::to_string(n));
  }
  return lines;
}

class FolderTest : public ::testing::Test {
protected:
  // The folder's name begins with `prefix`; `subfolders` are made in it.
  explicit FolderTest(std::string prefix, std::vector<std::string> subfolders = {})
      : mPrefix(std::move(prefix)), mSubfolders(std::move(subfolders)) {}

  void SetUp() override {
    folder = rvdxftest::freshTestFolder(mPrefix, folderName());
    for (const std::string& sub : mSubfolders) std::filesystem::create_directories(folder / sub);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // What follows the prefix and the process in the folder's name: the test's name.
  virtual std::string folderName() const { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  // The bytes of a file of the test's folder.
  std::string textOf(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The check `mode` of the outside reader's script `script` on the folder's file `name`, with `more` after
  // it on the command line.
  hostprogram::RunResult ezdxf(const std::string& mode, const std::string& name, const std::string& more = "",
                               const std::string& script = "ezdxf_check.py") const {
    const std::string command = rvdxftest::ezdxfCommand(mode, path(name), script);
    if (command.empty()) return {-1, "ezdxf is missing: scripts/deps.sh installs python3-ezdxf"};
    return hostprogram::runCommand(command + more);
  }

  // ezdxf's pictures of the `count` windows of the folder's file "windows" (lines "KIND NAME
  // X1,Y1,X2,Y2") of the drawing `made` look as the host's of them in the folder "host": a cell's share
  // of ink or black within 0.06, the window's ink within a quarter. ezdxf's add-on (0.18) draws a
  // gradient in the hatch's own colour (black on white paper): in the windows `gradients` only the ink
  // is compared, and the host's picture holds no black. It draws a line type with text or shape
  // elements continuous: the windows `continuous` are not compared.
  void expectPicturesAsEzdxfDraws(const std::string& made, int count, const std::set<std::string>& gradients = {},
                                  const std::set<std::string>& continuous = {}) const {
    const hostprogram::RunResult pictures =
        ezdxf("areas", made, " '" + path("windows") + "' '" + path("host") + "' '" + path("outside") + "' 2>/dev/null");
    ASSERT_EQ(pictures.status, 0) << pictures.output;
    int compared = 0;
    std::istringstream lines(pictures.output);
    for (std::string l; std::getline(lines, l);) {
      // Lines of a window's shares; matplotlib's notes on fonts are passed over.
      std::istringstream in(l);
      std::string window, more;
      double hostInk = 0, otherInk = 0, hostDark = 0, otherDark = 0, cellInk = 0, cellDark = 0;
      if (!(in >> window >> hostInk >> otherInk >> hostDark >> otherDark >> cellInk >> cellDark) || (in >> more))
        continue;
      ++compared;
      if (continuous.count(window)) continue;
      EXPECT_LE(cellInk, 0.06) << window << ": ink of a cell";
      if (gradients.count(window)) EXPECT_EQ(hostDark, 0) << window << ": a gradient is drawn black";
      else EXPECT_LE(cellDark, 0.06) << window << ": black of a cell";
      EXPECT_NEAR(otherInk, hostInk, 0.25 * hostInk) << window << ": ink";
      EXPECT_GT(hostInk, 0.001) << window << " shows nothing";
    }
    EXPECT_EQ(compared, count) << pictures.output;
  }

  std::filesystem::path folder;

private:
  std::string mPrefix;
  std::vector<std::string> mSubfolders;
};

// Every entity of the drawing's model space transformed by `xform`.
inline void transformModelSpace(AcDbDatabase& db, const AcGeMatrix3d& xform) {
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->transformBy(xform), Acad::eOk) << rv::toUtf8(entity->isA()->name());
    entity->close();
  }
}

// A drawing file (its bytes) damaged behind a body checksum made right (the body from `bodyStart`):
// refused, or opened as a drawing that draws and writes DXF.
inline void expectRefusedOrOpens(const std::string& file, size_t bodyStart, size_t at) {
  const std::string checked = rvdamage::withBodyChecksum(file, bodyStart);
  AcDbDatabase damaged(false, true);
  if (damaged.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(checked.data()), checked.size()) != Acad::eOk)
    return;
  RvGiDisplayList list;
  EXPECT_EQ(rvgiDrawModelSpace(&damaged, list), Acad::eOk) << at;
  std::string text;
  EXPECT_EQ(damaged.dxfOutToText(text, 16), Acad::eOk) << at;
}

// The bytes of reals as a drawing file holds them (little-endian, each in full).
inline std::string bitsOf(std::initializer_list<double> values) {
  std::string bytes;
  for (double v : values) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    for (int b = 0; b < 8; ++b) bytes += char((bits >> (8 * b)) & 0xFF);
  }
  return bytes;
}

// Every `step`th byte of a drawing file from `from` to `to`, made 0x00, 0xFF and itself with its lowest bit
// changed, one at a time (the body from `bodyStart`): each copy refused, or opened as a drawing that draws
// and writes DXF.
inline void expectByteChangesRefusedOrOpen(const std::string& file, size_t bodyStart, size_t from, size_t to,
                                           size_t step) {
  for (size_t at = from; at < to && at < file.size(); at += step) {
    for (const char with : {'\x00', '\xFF', char(file[at] ^ 1)}) {
      std::string changed = file;
      changed[at] = with;
      expectRefusedOrOpens(changed, bodyStart, at);
    }
  }
}

}  // namespace outsidedxf
