/*
 * Holds a polygon mesh as a grid of M by N corner vertices and carries out its editing, drawing,
 * transforming and filing. New corners wait in a pending list of raw pointers that the mesh owns,
 * while corners held as database objects are reached through a list of ids; work on the corners
 * takes both lists together. The grid runs row by row with N corners to a row, and the sizes are
 * stored apart from the corners, so the two can disagree until drawing compares them.
 */
#include "DbImpl.h"
#include "acgi.h"
#include "dbents.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMesh, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, "AcDb")

namespace {
// Written ahead of the fields of both classes; a reader that meets a higher number answers
// eMakeMeProxy and reads no further.
constexpr Adesk::UInt32 kPolygonMeshVersion = 1;
constexpr Adesk::UInt32 kPolygonMeshMaxVerts = 1u << 26;

// Closes or opens one direction of the mesh (its member `direction`).
Acad::ErrorStatus setClosed(AcDbPolygonMesh* mesh, bool& direction, bool closed) {
  mesh->assertWriteEnabled();
  direction = closed;
  return Acad::eOk;
}

// The constructor ignores a type that fails this test, while dwgInFields rejects the whole record.
bool knownMeshType(Adesk::Int16 type) {
  return type == AcDb::kSimpleMesh || type == AcDb::kQuadSurfaceMesh || type == AcDb::kCubicSurfaceMesh ||
         type == AcDb::kBezierSurfaceMesh;
}
}  // namespace

// --- corner -----------------------------------------------------------------------------------

AcDbPolygonMeshVertex::AcDbPolygonMeshVertex() = default;
AcDbPolygonMeshVertex::AcDbPolygonMeshVertex(const AcGePoint3d& pt) : mPosition(pt) {}
AcDb::Vertex3dType AcDbPolygonMeshVertex::vertexType() const {
  assertReadEnabled();
  return AcDb::Vertex3dType(mType);
}
AcGePoint3d AcDbPolygonMeshVertex::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDbPolygonMeshVertex::setPosition(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mPosition = pt;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolygonMeshVertex::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbVertex::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kPolygonMeshVersion);
  f->writePoint3d(mPosition);
  f->writeInt16(mType);
  return f->filerStatus();
}
Acad::ErrorStatus AcDbPolygonMeshVertex::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbVertex::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kPolygonMeshVersion) return Acad::eMakeMeProxy;
  // Read into a local first, so a value outside k3dSimpleVertex to k3dFitVertex never reaches
  // mType; the position goes straight into its member.
  Adesk::Int16 type = AcDb::k3dSimpleVertex;
  f->readPoint3d(&mPosition);
  f->readInt16(&type);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (type < AcDb::k3dSimpleVertex || type > AcDb::k3dFitVertex) return Acad::eFilerError;
  mType = type;
  return Acad::eOk;
}

// --- mesh -------------------------------------------------------------------------------------

AcDbPolygonMesh::AcDbPolygonMesh() = default;
AcDbPolygonMesh::AcDbPolygonMesh(AcDb::PolyMeshType pType, Adesk::Int16 mSize, Adesk::Int16 nSize,
                                 const AcGePoint3dArray& vertices, Adesk::Boolean mClose, Adesk::Boolean nClose)
    : mM(mSize), mN(nSize), mClosedM(mClose), mClosedN(nClose) {
  // An unknown type leaves mMeshType at its default, since a constructor has no status to return.
  if (knownMeshType(Adesk::Int16(pType))) mMeshType = Adesk::Int16(pType);
  // mPending owns each vertex made here until the destructor deletes what is still in it. The
  // number of points is not compared with mSize times nSize.
  for (int i = 0; i < vertices.length(); ++i) mPending.push_back(new AcDbPolygonMeshVertex(vertices[i]));
}
AcDbPolygonMesh::~AcDbPolygonMesh() {
  for (AcDbPolygonMeshVertex* v : mPending) delete v;
}

AcDb::PolyMeshType AcDbPolygonMesh::polyMeshType() const {
  assertReadEnabled();
  return AcDb::PolyMeshType(mMeshType);
}
Adesk::Int16 AcDbPolygonMesh::mSize() const {
  assertReadEnabled();
  return mM;
}
Adesk::Int16 AcDbPolygonMesh::nSize() const {
  assertReadEnabled();
  return mN;
}
Acad::ErrorStatus AcDbPolygonMesh::setMSize(Adesk::Int16 size) {
  // Zero is accepted, and the mesh then draws nothing. Vertices are neither added nor removed to
  // suit the new size.
  if (size < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mM = size;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolygonMesh::setNSize(Adesk::Int16 size) {
  if (size < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mN = size;
  return Acad::eOk;
}
Adesk::Boolean AcDbPolygonMesh::isMClosed() const {
  assertReadEnabled();
  return mClosedM;
}
Adesk::Boolean AcDbPolygonMesh::isNClosed() const {
  assertReadEnabled();
  return mClosedN;
}
Acad::ErrorStatus AcDbPolygonMesh::makeMClosed() { return setClosed(this, mClosedM, true); }
Acad::ErrorStatus AcDbPolygonMesh::makeMOpen() { return setClosed(this, mClosedM, false); }
Acad::ErrorStatus AcDbPolygonMesh::makeNClosed() { return setClosed(this, mClosedN, true); }
Acad::ErrorStatus AcDbPolygonMesh::makeNOpen() { return setClosed(this, mClosedN, false); }

Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbPolygonMeshVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}
Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbObjectId& objId, AcDbPolygonMeshVertex* vertex) {
  return rvdbAppendOwned(this, mPending, mVertexIds, objId, vertex);
}
AcDbObjectIterator* AcDbPolygonMesh::vertexIterator() const {
  assertReadEnabled();
  return rvdbOwnedIterator(mPending, mVertexIds);
}

// The corners of the mesh's frame in order: a smoothed mesh's fit corners (the surface made of the
// frame) are left out.
std::vector<AcGePoint3d> AcDbPolygonMesh::positions() const {
  std::vector<AcGePoint3d> points;
  // Ids and pending vertices are taken together, so a mesh can be measured and drawn before its
  // pending vertices are handed over in subClose.
  for (const AcDbPolygonMeshVertex* v : rvdbOwnedObjects<AcDbPolygonMeshVertex>(mVertexIds, mPending))
    if (v->mType != AcDb::k3dFitVertex) points.push_back(v->mPosition);
  return points;
}

Acad::ErrorStatus AcDbPolygonMesh::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  const std::vector<AcGePoint3d> corners = positions();
  // Tested before extents is touched, so a mesh without frame corners leaves the caller's value as
  // it was.
  if (corners.empty()) return Acad::eInvalidExtents;
  extents = AcDbExtents();
  for (const AcGePoint3d& p : corners) extents.addPoint(p);
  return Acad::eOk;
}

// The frame's rows and columns as a mesh of M by N corners, a closed direction drawn back to its first
// row or column. A mesh whose corners are not M times N draws nothing.
Adesk::Boolean AcDbPolygonMesh::subWorldDraw(AcGiWorldDraw* mode) {
  const std::vector<AcGePoint3d> corners = positions();
  const size_t m = size_t(mM), n = size_t(mN);
  if (m == 0 || n == 0 || corners.size() != m * n || (m < 2 && n < 2)) return true;
  // A closed direction gets one extra line that repeats the first. With only two rows the closing
  // strip would fall on the one already there, so none is added. For example, 4 by 3 corners
  // closed in M give 5 rows and 3 columns, 15 points in all.
  const size_t rows = m + (mClosedM && m > 2 ? 1 : 0), columns = n + (mClosedN && n > 2 ? 1 : 0);
  std::vector<AcGePoint3d> grid;
  grid.reserve(rows * columns);
  // The remainders bring the extra row or column back to the start: in that 4 by 3 mesh, row 4
  // reads corners 0, 1 and 2 again.
  for (size_t r = 0; r < rows; ++r)
    for (size_t c = 0; c < columns; ++c) grid.push_back(corners[(r % m) * n + c % n]);
  mode->geometry().mesh(Adesk::UInt32(rows), Adesk::UInt32(columns), grid.data());
  return true;
}

Acad::ErrorStatus AcDbPolygonMesh::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Fit vertices are moved too, although positions() leaves them out, so a smoothed surface stays
  // with its frame.
  for (AcDbPolygonMeshVertex* v : rvdbOwnedObjects<AcDbPolygonMeshVertex>(mVertexIds, mPending))
    v->mPosition.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subErase(Adesk::Boolean erasing) {
  // The flag is passed on, so the vertices follow the mesh both when it is erased and when it is
  // brought back.
  rvdbEraseOwned(mVertexIds, erasing);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subClose() {
  rvdbAddPending(this, mPending, mVertexIds);
  return Acad::eOk;
}

// As the 3D polyline's: vertex objects in a file, positions and kinds in copies.
Acad::ErrorStatus AcDbPolygonMesh::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kPolygonMeshVersion);
  f->writeInt16(mMeshType);
  f->writeInt16(mM);
  f->writeInt16(mN);
  f->writeInt16(mDensityM);
  f->writeInt16(mDensityN);
  f->writeBool(mClosedM);
  f->writeBool(mClosedN);
  // A true result means the helper has dealt with the vertices and nothing may follow. The bool
  // that dwgInFields reads ahead of the count is not written in this function, so it has to come
  // from the helper.
  if (rvdbWriteOwnedAsObjects(f, mPending, mVertexIds)) return f->filerStatus();
  const std::vector<AcDbPolygonMeshVertex*> all = rvdbOwnedObjects<AcDbPolygonMeshVertex>(mVertexIds, mPending);
  f->writeUInt32(Adesk::UInt32(all.size()));
  for (const AcDbPolygonMeshVertex* v : all) {
    f->writePoint3d(v->mPosition);
    f->writeInt16(v->mType);
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMesh::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, n = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kPolygonMeshVersion) return Acad::eMakeMeProxy;
  Adesk::Int16 type = 0, m = 0, nn = 0, dm = 0, dn = 0;
  bool closedM = false, closedN = false, asObjects = false;
  // Everything up to the count is read into locals and checked before a member of this class
  // changes, so a rejected header leaves the old sizes and vertices in place.
  f->readInt16(&type);
  f->readInt16(&m);
  f->readInt16(&nn);
  f->readInt16(&dm);
  f->readInt16(&dn);
  f->readBool(&closedM);
  f->readBool(&closedN);
  f->readBool(&asObjects);
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n > kPolygonMeshMaxVerts || !knownMeshType(type) || m < 0 || nn < 0 || dm < 0 || dn < 0) return Acad::eFilerError;
  mMeshType = type;
  mM = m;
  mN = nn;
  mDensityM = dm;
  mDensityN = dn;
  mClosedM = closedM;
  mClosedN = closedN;
  rvdbClearOwned(mPending, mVertexIds);
  for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    if (asObjects) {
      rvdbReadOwnedId(f, mVertexIds);
      continue;
    }
    auto* corner = new AcDbPolygonMeshVertex;
    // Stored before it is read, so the mesh already owns the corner if the type check below
    // returns early.
    mPending.push_back(corner);
    f->readPoint3d(&corner->mPosition);
    f->readInt16(&corner->mType);
    if (corner->mType < AcDb::k3dSimpleVertex || corner->mType > AcDb::k3dFitVertex) return Acad::eFilerError;
  }
  return f->filerStatus();
}
