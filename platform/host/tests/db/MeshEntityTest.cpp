// The polyface mesh and the polygon mesh made through their interfaces: the corners and faces they
// own and the box of their corners, saved and read back field by field, copied with corners of their
// own, moved with their corners, and drawn: a face's hidden edges not drawn, a closed direction of a
// mesh drawn back to its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dbents.h"
#include "dbidmap.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbtest.h"

namespace mesh_entity_test {

AcDbObjectId copied(AcDbDatabase& db, const AcDbObjectId& id) {
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(id);
  EXPECT_EQ(db.deepCloneObjects(ids, db.modelSpaceId(), map), Acad::eOk);
  AcDbIdPair pair(id, AcDbObjectId(), false);
  EXPECT_TRUE(map.compute(pair));
  return pair.value();
}

// What a polyface mesh holds: its corners, and for each face its corner numbers and which edges show.
struct FacesRead {
  std::vector<AcGePoint3d> corners;
  std::vector<std::vector<Adesk::Int16>> numbers;
  std::vector<std::vector<bool>> visible;
  std::vector<AcDbObjectId> partIds;
};

FacesRead readFaces(const AcDbObjectId& id) {
  FacesRead read;
  AcDbObjectPointer<AcDbPolyFaceMesh> mesh(id, AcDb::kForRead);
  EXPECT_EQ(mesh.openStatus(), Acad::eOk);
  if (mesh.openStatus() != Acad::eOk) return read;
  AcDbObjectIterator* it = mesh->vertexIterator();
  for (; !it->done(); it->step()) {
    read.partIds.push_back(it->objectId());
    AcDbEntity* part = nullptr;
    if (acdbOpenObject(part, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    EXPECT_EQ(part->ownerId(), id);
    if (auto* corner = AcDbPolyFaceMeshVertex::cast(part)) read.corners.push_back(corner->position());
    if (auto* face = AcDbFaceRecord::cast(part)) {
      std::vector<Adesk::Int16> numbers;
      std::vector<bool> visible;
      for (Adesk::UInt16 k = 0; k < 4; ++k) {
        Adesk::Int16 n = -1;
        Adesk::Boolean shown = false;
        EXPECT_EQ(face->getVertexAt(k, n), Acad::eOk);
        EXPECT_EQ(face->isEdgeVisibleAt(k, shown), Acad::eOk);
        numbers.push_back(n);
        visible.push_back(shown);
      }
      Adesk::Int16 none = 0;
      EXPECT_EQ(face->getVertexAt(4, none), Acad::eInvalidIndex);
      read.numbers.push_back(numbers);
      read.visible.push_back(visible);
    }
    part->close();
  }
  delete it;
  return read;
}

// A square pyramid of height 3 over (0, 0)-(2, 2): its base a face of four corners with every edge
// shown, one side a triangle whose edge from the apex back to its first corner is hidden.
AcDbPolyFaceMesh* pyramid() {
  auto* mesh = new AcDbPolyFaceMesh;
  for (const AcGePoint3d& p :
       {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(2, 2, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(1, 1, 3)})
    EXPECT_EQ(mesh->appendVertex(new AcDbPolyFaceMeshVertex(p)), Acad::eOk);
  EXPECT_EQ(mesh->appendFaceRecord(new AcDbFaceRecord(1, 2, 3, 4)), Acad::eOk);
  EXPECT_EQ(mesh->appendFaceRecord(new AcDbFaceRecord(1, 2, 5, 0, true, true, false)), Acad::eOk);
  return mesh;
}

const std::vector<AcGePoint3d> kPyramidCorners = {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(2, 2, 0),
                                                  AcGePoint3d(0, 2, 0), AcGePoint3d(1, 1, 3)};

TEST(PolyFaceMesh, CornersAndFacesAreOwnedSavedReadBackAndCopied) {
  AcDbDatabase db;
  const AcDbObjectId id = rvdbtest::appendToModelSpace(db, pyramid());
  const std::vector<std::vector<Adesk::Int16>> numbers = {{1, 2, 3, 4}, {1, 2, 5, 0}};
  const std::vector<std::vector<bool>> visible = {{true, true, true, true}, {true, true, false, true}};
  {
    AcDbObjectPointer<AcDbPolyFaceMesh> mesh(id, AcDb::kForRead);
    ASSERT_EQ(mesh.openStatus(), Acad::eOk);
    EXPECT_EQ(mesh->numVertices(), 5);
    EXPECT_EQ(mesh->numFaces(), 2);
    AcDbExtents box;
    ASSERT_EQ(mesh->getGeomExtents(box), Acad::eOk);
    EXPECT_EQ(box.minPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(2, 2, 3));
  }
  const FacesRead made = readFaces(id);
  EXPECT_EQ(made.corners, kPyramidCorners);
  EXPECT_EQ(made.numbers, numbers);
  EXPECT_EQ(made.visible, visible);
  EXPECT_EQ(made.partIds.size(), 7u);

  AcDbDatabase back(false, true);
  const FacesRead read = readFaces(rvdbtest::reloaded(db, back, id));
  EXPECT_EQ(read.corners, kPyramidCorners);
  EXPECT_EQ(read.numbers, numbers);
  EXPECT_EQ(read.visible, visible);

  const AcDbObjectId copyId = copied(db, id);
  ASSERT_FALSE(copyId.isNull());
  ASSERT_NE(copyId, id);
  const FacesRead copy = readFaces(copyId);
  EXPECT_EQ(copy.corners, kPyramidCorners);
  EXPECT_EQ(copy.numbers, numbers);
  EXPECT_EQ(copy.visible, visible);
  ASSERT_EQ(copy.partIds.size(), 7u);
  for (const AcDbObjectId& part : copy.partIds)
    EXPECT_EQ(std::count(made.partIds.begin(), made.partIds.end(), part), 0);
}

// The base draws its four edges as one closed run; the triangle draws its two shown edges as one run
// from its first corner through the second to the apex, never the hidden edge back.
TEST(PolyFaceMesh, FacesDrawTheirShownEdgesAndMoveWithTheirCorners) {
  AcDbDatabase db;
  const AcDbObjectId id = rvdbtest::appendToModelSpace(db, pyramid());
  {
    AcDbObjectPointer<AcDbPolyFaceMesh> mesh(id, AcDb::kForWrite);
    ASSERT_EQ(mesh.openStatus(), Acad::eOk);
    AcGeMatrix3d shift;
    shift.setToTranslation(AcGeVector3d(10, 0, 0));
    ASSERT_EQ(mesh->transformBy(shift), Acad::eOk);
  }
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  ASSERT_EQ(list.size(), 2u);
  const AcGeVector3d d(10, 0, 0);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_EQ(list[0].points,
            (std::vector<AcGePoint3d>{kPyramidCorners[0] + d, kPyramidCorners[1] + d, kPyramidCorners[2] + d,
                                      kPyramidCorners[3] + d, kPyramidCorners[0] + d}));
  EXPECT_EQ(list[1].points,
            (std::vector<AcGePoint3d>{kPyramidCorners[0] + d, kPyramidCorners[1] + d, kPyramidCorners[4] + d}));
}

// A face that names a corner the mesh lacks draws nothing; the others still draw.
TEST(PolyFaceMesh, AFaceOfAMissingCornerDrawsNothing) {
  AcDbDatabase db;
  AcDbPolyFaceMesh* mesh = pyramid();
  ASSERT_EQ(mesh->appendFaceRecord(new AcDbFaceRecord(1, 2, 9, 0)), Acad::eOk);
  rvdbtest::appendToModelSpace(db, mesh);
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  EXPECT_EQ(list.size(), 2u);
}

// A mesh of 3 rows of 3 corners (x = 0, 1, 2; y = 0, 5, 10; z = x m for row m), closed across its rows (M)
// and not along them, its corners kept as made: saved, read back and copied with every field, and
// drawn as 4 rows (the first again) of 3 corners. Open in M and closed in N, it is drawn as 3 rows of
// 4 corners, each row back to its first.
TEST(PolygonMesh, RowsAndColumnsAreSavedReadBackCopiedAndDrawn) {
  AcGePoint3dArray corners;
  for (int m = 0; m < 3; ++m)
    for (int n = 0; n < 3; ++n) corners.append(AcGePoint3d(n, 5 * m, n * m));
  AcDbDatabase db;
  const AcDbObjectId id =
      rvdbtest::appendToModelSpace(db, new AcDbPolygonMesh(AcDb::kSimpleMesh, 3, 3, corners, true, false));
  auto fieldsOf = [&](const AcDbObjectId& meshId) {
    AcDbObjectPointer<AcDbPolygonMesh> mesh(meshId, AcDb::kForRead);
    EXPECT_EQ(mesh.openStatus(), Acad::eOk);
    if (mesh.openStatus() != Acad::eOk) return;
    EXPECT_EQ(mesh->mSize(), 3);
    EXPECT_EQ(mesh->nSize(), 3);
    EXPECT_TRUE(mesh->isMClosed());
    EXPECT_FALSE(mesh->isNClosed());
    EXPECT_EQ(mesh->polyMeshType(), AcDb::kSimpleMesh);
    AcDbExtents box;
    EXPECT_EQ(mesh->getGeomExtents(box), Acad::eOk);
    EXPECT_EQ(box.minPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(2, 10, 4));
    std::vector<AcGePoint3d> read;
    AcDbObjectIterator* it = mesh->vertexIterator();
    for (; !it->done(); it->step()) {
      AcDbObjectPointer<AcDbPolygonMeshVertex> v(it->objectId(), AcDb::kForRead);
      ASSERT_EQ(v.openStatus(), Acad::eOk);
      EXPECT_EQ(v->ownerId(), meshId);
      EXPECT_EQ(v->vertexType(), AcDb::k3dSimpleVertex);
      read.push_back(v->position());
    }
    delete it;
    EXPECT_EQ(read, (std::vector<AcGePoint3d>(corners.asArrayPtr(), corners.asArrayPtr() + 9)));
  };
  fieldsOf(id);
  AcDbDatabase back(false, true);
  fieldsOf(rvdbtest::reloaded(db, back, id));
  const AcDbObjectId copyId = copied(db, id);
  ASSERT_NE(copyId, id);
  fieldsOf(copyId);

  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&back, list), Acad::eOk);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kMesh);
  ASSERT_EQ(list[0].rows, 4u);
  ASSERT_EQ(list[0].columns, 3u);
  for (Adesk::UInt32 r = 0; r < 4; ++r)
    for (Adesk::UInt32 c = 0; c < 3; ++c)
      EXPECT_EQ(list[0].points[r * 3 + c], AcGePoint3d(c, 5.0 * (r % 3), c * (r % 3))) << r << " " << c;

  {
    AcDbObjectPointer<AcDbPolygonMesh> mesh(id, AcDb::kForWrite);
    ASSERT_EQ(mesh.openStatus(), Acad::eOk);
    ASSERT_EQ(mesh->makeMOpen(), Acad::eOk);
    ASSERT_EQ(mesh->makeNClosed(), Acad::eOk);
  }
  AcDbObjectPointer<AcDbEntity> copy(copyId, AcDb::kForWrite);
  ASSERT_EQ(copy.openStatus(), Acad::eOk);
  ASSERT_EQ(copy->erase(), Acad::eOk);
  copy.close();
  list.clear();
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].rows, 3u);
  ASSERT_EQ(list[0].columns, 4u);
  for (Adesk::UInt32 r = 0; r < 3; ++r) EXPECT_EQ(list[0].points[r * 4 + 3], AcGePoint3d(0, 5.0 * r, 0)) << r;
  EXPECT_EQ(list[0].points[10], AcGePoint3d(2, 10, 4));
}

// Corners that are not rows times corners in a row draw nothing.
TEST(PolygonMesh, CornersNotMTimesNDrawNothing) {
  AcGePoint3dArray corners;
  for (int k = 0; k < 5; ++k) corners.append(AcGePoint3d(k, 0, 0));
  AcDbDatabase db;
  rvdbtest::appendToModelSpace(db, new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 3, corners, false, false));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  EXPECT_EQ(list.size(), 0u);
}

// The meshes' records in a drawing file: every prefix (with the body's checksum made right) is refused,
// and every seventh byte changed behind the checksum is refused or opens a drawing that draws.
TEST(MeshRecordDamage, EveryPrefixIsRefusedAndEveryChangedByteRefusedOrDrawn) {
  constexpr size_t kFilePrefix = 8 + 4 + 8;  // magic, format version, body length
  AcGePoint3dArray corners;
  for (int m = 0; m < 2; ++m)
    for (int n = 0; n < 3; ++n) corners.append(AcGePoint3d(n, 4 * m, m));
  AcDbDatabase db;
  rvdbtest::appendToModelSpace(db, pyramid());
  rvdbtest::appendToModelSpace(db, new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 3, corners, false, true));
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  const std::string valid(bytes.begin(), bytes.end());
  rvdamage::writeSeed("drawing_file", "meshes.dwg", valid);
  const auto load = [](AcDbDatabase& into, const std::string& file) {
    return into.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
  };
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    AcDbDatabase cut(false, true);
    EXPECT_NE(load(cut, rvdamage::withBodyChecksum(prefix, kFilePrefix)), Acad::eOk) << prefix.size();
  });
  size_t opened = 0;
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        AcDbDatabase damaged(false, true);
        if (load(damaged, rvdamage::withBodyChecksum(changed, kFilePrefix)) != Acad::eOk) return;
        ++opened;
        RvGiDisplayList list;
        EXPECT_EQ(rvgiDrawModelSpace(&damaged, list), Acad::eOk);
      },
      7);
  // Changes inside the corners' coordinates still make a drawing.
  EXPECT_GT(opened, 0u);
}

}  // namespace mesh_entity_test
