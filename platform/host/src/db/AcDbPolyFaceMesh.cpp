/*
 * Stores a polyface mesh as one ordered list of parts, where corners carry positions and faces
 * refer to corners by number. The mesh holds parts in two forms, pointers in mPending and object
 * ids in mVertexIds, and appending, iterating, saving and loading work across both lists.
 * Counting, extents, drawing and copying go through parts(), which sorts the mixed list into
 * corners and faces. Corner numbers start at 1 and follow list order, so the order in which
 * corners are appended decides what a face refers to.
 */
#include <cstdlib>

#include "DbImpl.h"
#include "acgi.h"
#include "dbents.h"

// Corners and faces share the DXF name VERTEX, so that name can't tell them apart; the code relies
// on each class's cast() instead.
ACRX_DXF_DEFINE_MEMBERS(AcDbPolyFaceMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbFaceRecord, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbPolyFaceMesh, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, "AcDb")

namespace {
// Written by all three classes ahead of their own data. A reader that meets a higher number
// returns eMakeMeProxy rather than misreading the fields, so raise it when a layout changes.
constexpr Adesk::UInt32 kPolyFaceVersion = 1;
// A mesh numbers its corners and faces in 16 bits (the file's counts are 16-bit integers).
constexpr Adesk::UInt32 kPolyFaceMaxParts = 1u << 16;
// Counts a face's corner slots and its edge flags alike: flag k belongs to the edge that leaves
// corner k for the next corner in use.
constexpr Adesk::UInt16 kFaceCorners = 4;
}  // namespace

// --- corner -----------------------------------------------------------------------------------

AcDbPolyFaceMeshVertex::AcDbPolyFaceMeshVertex() = default;
AcDbPolyFaceMeshVertex::AcDbPolyFaceMeshVertex(const AcGePoint3d& pt) : mPosition(pt) {}
AcGePoint3d AcDbPolyFaceMeshVertex::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDbPolyFaceMeshVertex::setPosition(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mPosition = pt;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyFaceMeshVertex::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbVertex::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kPolyFaceVersion);
  f->writePoint3d(mPosition);
  return f->filerStatus();
}
Acad::ErrorStatus AcDbPolyFaceMeshVertex::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbVertex::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kPolyFaceVersion) return Acad::eMakeMeProxy;
  f->readPoint3d(&mPosition);
  return f->filerStatus();
}

// --- face -------------------------------------------------------------------------------------

AcDbFaceRecord::AcDbFaceRecord() = default;
AcDbFaceRecord::AcDbFaceRecord(Adesk::Int16 vtx0, Adesk::Int16 vtx1, Adesk::Int16 vtx2, Adesk::Int16 vtx3,
                               Adesk::Boolean e0vis, Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : mVertex{vtx0, vtx1, vtx2, vtx3}, mVisible{bool(e0vis), bool(e1vis), bool(e2vis), bool(e3vis)} {}

Acad::ErrorStatus AcDbFaceRecord::getVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16& vtxIndex) const {
  assertReadEnabled();
  if (faceIndex >= kFaceCorners) return Acad::eInvalidIndex;
  vtxIndex = mVertex[faceIndex];
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFaceRecord::setVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16 vtxIndex) {
  // Zero is accepted because it marks an unused slot. Both checks come before assertWriteEnabled,
  // so a refused call doesn't mark the face as modified.
  if (faceIndex >= kFaceCorners || vtxIndex < 0) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mVertex[faceIndex] = vtxIndex;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFaceRecord::isEdgeVisibleAt(Adesk::UInt16 faceIndex, Adesk::Boolean& visible) const {
  assertReadEnabled();
  if (faceIndex >= kFaceCorners) return Acad::eInvalidIndex;
  visible = mVisible[faceIndex];
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFaceRecord::makeEdgeVisibleAt(Adesk::UInt16 faceIndex) {
  if (faceIndex >= kFaceCorners) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mVisible[faceIndex] = true;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFaceRecord::makeEdgeInvisibleAt(Adesk::UInt16 faceIndex) {
  if (faceIndex >= kFaceCorners) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mVisible[faceIndex] = false;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFaceRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbVertex::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kPolyFaceVersion);
  for (Adesk::UInt16 k = 0; k < kFaceCorners; ++k) {
    f->writeInt16(mVertex[k]);
    f->writeBool(mVisible[k]);
  }
  return f->filerStatus();
}
Acad::ErrorStatus AcDbFaceRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbVertex::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kPolyFaceVersion) return Acad::eMakeMeProxy;
  // Read into locals first, so that a filer error part-way through leaves the face's own corners
  // and flags as they were.
  Adesk::Int16 corners[kFaceCorners] = {};
  bool visible[kFaceCorners] = {};
  for (Adesk::UInt16 k = 0; k < kFaceCorners; ++k) {
    f->readInt16(&corners[k]);
    f->readBool(&visible[k]);
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  for (Adesk::UInt16 k = 0; k < kFaceCorners; ++k) {
    if (corners[k] < 0) return Acad::eFilerError;
    mVertex[k] = corners[k];
    mVisible[k] = visible[k];
  }
  return Acad::eOk;
}

// --- mesh -------------------------------------------------------------------------------------

AcDbPolyFaceMesh::AcDbPolyFaceMesh() = default;
AcDbPolyFaceMesh::~AcDbPolyFaceMesh() {
  // Only parts still held by pointer are deleted here; those known by id in mVertexIds are not
  // touched.
  for (AcDbVertex* v : mPending) delete v;
}

Acad::ErrorStatus AcDbPolyFaceMesh::appendVertex(AcDbPolyFaceMeshVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}
Acad::ErrorStatus AcDbPolyFaceMesh::appendVertex(AcDbObjectId& objId, AcDbPolyFaceMeshVertex* vertex) {
  // Corners and faces go into the same pair of lists, hence the base class AcDbVertex as the
  // template argument.
  return rvdbAppendOwned<AcDbVertex>(this, mPending, mVertexIds, objId, vertex);
}
Acad::ErrorStatus AcDbPolyFaceMesh::appendFaceRecord(AcDbFaceRecord* face) {
  AcDbObjectId id;
  return appendFaceRecord(id, face);
}
Acad::ErrorStatus AcDbPolyFaceMesh::appendFaceRecord(AcDbObjectId& objId, AcDbFaceRecord* face) {
  return rvdbAppendOwned<AcDbVertex>(this, mPending, mVertexIds, objId, face);
}

AcDbObjectIterator* AcDbPolyFaceMesh::vertexIterator() const {
  assertReadEnabled();
  return rvdbOwnedIterator(mPending, mVertexIds);
}

// A corner's number is its place among the corners alone: for a list of corner, face, corner, the
// second corner is number 2. Positions are copied, but faces are returned as pointers to the parts
// themselves. Results are added to the vectors without clearing them, so callers pass empty ones.
void AcDbPolyFaceMesh::parts(std::vector<AcGePoint3d>& corners, std::vector<const AcDbFaceRecord*>& faces) const {
  for (const AcDbVertex* part : rvdbOwnedObjects<AcDbVertex>(mVertexIds, mPending)) {
    if (auto* corner = AcDbPolyFaceMeshVertex::cast(part)) corners.push_back(corner->mPosition);
    if (auto* face = AcDbFaceRecord::cast(part)) faces.push_back(face);
  }
}

Adesk::Int16 AcDbPolyFaceMesh::numVertices() const {
  assertReadEnabled();
  std::vector<AcGePoint3d> corners;
  std::vector<const AcDbFaceRecord*> faces;
  parts(corners, faces);
  return Adesk::Int16(corners.size());
}

Adesk::Int16 AcDbPolyFaceMesh::numFaces() const {
  assertReadEnabled();
  std::vector<AcGePoint3d> corners;
  std::vector<const AcDbFaceRecord*> faces;
  parts(corners, faces);
  return Adesk::Int16(faces.size());
}

Acad::ErrorStatus AcDbPolyFaceMesh::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  std::vector<AcGePoint3d> corners;
  std::vector<const AcDbFaceRecord*> faces;
  parts(corners, faces);
  // Every corner counts towards the extents, whether or not a face names it. With no corners, the
  // caller's extents are left unchanged.
  if (corners.empty()) return Acad::eInvalidExtents;
  extents = AcDbExtents();
  for (const AcGePoint3d& p : corners) extents.addPoint(p);
  return Acad::eOk;
}

// Each face's visible edges, as runs of joined edges (a face whose edges are all visible as one closed
// run). A face that names a corner the mesh lacks draws nothing; a fourth corner 0 makes a triangle.
Adesk::Boolean AcDbPolyFaceMesh::subWorldDraw(AcGiWorldDraw* mode) {
  std::vector<AcGePoint3d> corners;
  std::vector<const AcDbFaceRecord*> faces;
  parts(corners, faces);
  for (const AcDbFaceRecord* face : faces) {
    std::vector<AcGePoint3d> at;
    std::vector<bool> visible;
    bool named = true;
    for (Adesk::UInt16 k = 0; k < kFaceCorners; ++k) {
      const int number = face->mVertex[k];
      // An unused slot is dropped together with its edge flag, so at and visible stay in step and
      // the last remaining corner joins back to the first.
      if (number == 0) continue;
      // Numbers are 1-based, so one equal to the corner count is still valid. A negative number
      // becomes a huge size_t and fails this test too.
      if (size_t(number) > corners.size()) named = false;
      if (!named) break;
      at.push_back(corners[size_t(number) - 1]);
      visible.push_back(face->mVisible[k]);
    }
    if (!named || at.size() < 2) continue;
    const size_t n = at.size();
    size_t first = 0;  // a run starts after an invisible edge, so that none wraps round
    while (first < n && visible[first]) ++first;
    if (first == n) {
      // Repeating the first corner closes the outline; a triangle is drawn with four points.
      at.push_back(at[0]);
      mode->geometry().polyline(Adesk::UInt32(at.size()), at.data());
      continue;
    }
    std::vector<AcGePoint3d> run;
    // Starts just past the invisible edge and ends on it, which flushes the last run. With four
    // corners and only edge 2 invisible, first is 2 and k goes 3, 0, 1, 2: the run collects
    // corners 3, 0, 1, 2 and is drawn as one polyline of three edges when k reaches 2.
    for (size_t step = 1; step <= n; ++step) {
      const size_t k = (first + step) % n;
      if (visible[k]) {
        if (run.empty()) run.push_back(at[k]);
        run.push_back(at[(k + 1) % n]);
        continue;
      }
      if (run.size() >= 2) mode->geometry().polyline(Adesk::UInt32(run.size()), run.data());
      run.clear();
    }
    if (run.size() >= 2) mode->geometry().polyline(Adesk::UInt32(run.size()), run.data());
  }
  return true;
}

// The corners move with the mesh.
Acad::ErrorStatus AcDbPolyFaceMesh::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Faces need no change, since they hold corner numbers and not coordinates.
  for (AcDbPolyFaceMeshVertex* corner : rvdbOwnedObjects<AcDbPolyFaceMeshVertex>(mVertexIds, mPending))
    corner->mPosition.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subErase(Adesk::Boolean erasing) {
  // The flag is passed on, so that the parts follow the mesh both when it is erased and when it is
  // restored.
  rvdbEraseOwned(mVertexIds, erasing);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subClose() {
  rvdbAddPending(this, mPending, mVertexIds);
  return Acad::eOk;
}

// In a file the corners and faces are objects of their own; in copies they travel with the mesh (each
// marked as a corner or a face), so that a copy owns new ones.
Acad::ErrorStatus AcDbPolyFaceMesh::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kPolyFaceVersion);
  if (rvdbWriteOwnedAsObjects(f, mPending, mVertexIds)) return f->filerStatus();
  std::vector<AcGePoint3d> corners;
  std::vector<const AcDbFaceRecord*> faces;
  parts(corners, faces);
  // All corners go before all faces, each group behind its count. Any interleaving in the list is
  // lost, but face numbers stay right because they count corners only.
  f->writeUInt32(Adesk::UInt32(corners.size()));
  for (const AcGePoint3d& p : corners) f->writePoint3d(p);
  f->writeUInt32(Adesk::UInt32(faces.size()));
  for (const AcDbFaceRecord* face : faces)
    for (Adesk::UInt16 k = 0; k < kFaceCorners; ++k) {
      f->writeInt16(face->mVertex[k]);
      f->writeBool(face->mVisible[k]);
    }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbPolyFaceMesh::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, n = 0;
  bool asObjects = false;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kPolyFaceVersion) return Acad::eMakeMeProxy;
  f->readBool(&asObjects);
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  // For parts stored as objects, this count covers corners and faces together, hence twice the
  // limit, 131072. It is tested before the lists are cleared, so a refused count leaves the
  // present parts in place.
  if (n > 2 * kPolyFaceMaxParts) return Acad::eFilerError;
  rvdbClearOwned(mPending, mVertexIds);
  if (asObjects) {
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) rvdbReadOwnedId(f, mVertexIds);
    return f->filerStatus();
  }
  // Testing the status on each pass stops a large count from creating corners long after the data
  // has run out.
  for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    f->readPoint3d(&p);
    mPending.push_back(new AcDbPolyFaceMeshVertex(p));
  }
  // From here n is the number of faces, which follow the corners in the order dwgOutFields writes
  // them.
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n > kPolyFaceMaxParts) return Acad::eFilerError;
  for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    auto* face = new AcDbFaceRecord;
    // Handed to mPending before it is filled, so the early return below doesn't leak it.
    mPending.push_back(face);
    for (Adesk::UInt16 k = 0; k < kFaceCorners; ++k) {
      f->readInt16(&face->mVertex[k]);
      f->readBool(&face->mVisible[k]);
      if (face->mVertex[k] < 0) return Acad::eFilerError;
    }
  }
  return f->filerStatus();
}
