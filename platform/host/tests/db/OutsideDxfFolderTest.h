#pragma once
// The fixture of the tests of outside DXF files: a folder of the test's own, made fresh before it and
// removed after it, and the outside reader's checks (ezdxf) run on its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "dbpl.h"
#include "dbsymtb.h"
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
  // The check `mode` of the outside reader's script `script` on the folder's file `name`, with `more` after
  // it on the command line.
  hostprogram::RunResult ezdxf(const std::string& mode, const std::string& name, const std::string& more = "",
                               const std::string& script = "ezdxf_check.py") const {
    const std::string command = rvdxftest::ezdxfCommand(mode, path(name), script);
    if (command.empty()) return {-1, "ezdxf is missing: scripts/deps.sh installs python3-ezdxf"};
    return hostprogram::runCommand(command + more);
  }

  std::filesystem::path folder;

private:
  std::string mPrefix;
  std::vector<std::string> mSubfolders;
};

}  // namespace outsidedxf
