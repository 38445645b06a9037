/*
 * Implements a 3D polyline that keeps its vertices in one of two lists: mPending holds vertex
 * objects while the polyline is outside a database, and mVertexIds holds their ids once they are
 * database objects. getVertices flattens these lists into an array of points, and length, drawing,
 * exploding, spline, projection and listing all work from that array. subClose hands pending
 * vertices over to the database. dwgOutFields and dwgInFields must keep the same field order,
 * because the data names no fields.
 */
#include "DbCurvePath.h"
#include "DbImpl.h"
#include "DbList.h"
#include "DbSmoothCurve.h"
#include "acgi.h"
#include "acutads.h"
#include "dbents.h"
#include "dbspline.h"
#include "geplane.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, "AcDb")

namespace {
// Filed by both the vertex and the polyline, and both readers refuse a higher number with
// eMakeMeProxy. Raising it for one class therefore changes what the other writes too.
constexpr Adesk::UInt32 k3dPolylineVersion = 2;
// Version 2 added the polyline's kind.
constexpr Adesk::UInt32 k3dPolylineVersionWithKind = 2;
// 67,108,864. dwgInFields rejects a larger count before it creates a single vertex.
constexpr Adesk::UInt32 k3dPolylineMaxVerts = 1u << 26;
}  // namespace

// --- vertex -----------------------------------------------------------------------------------

AcDb3dPolylineVertex::AcDb3dPolylineVertex() = default;
AcDb3dPolylineVertex::AcDb3dPolylineVertex(const AcGePoint3d& pt) : mPosition(pt) {}
AcDb::Vertex3dType AcDb3dPolylineVertex::vertexType() const {
  assertReadEnabled();
  return AcDb::Vertex3dType(mType);
}
// The range is tested before assertWriteEnabled, so a rejected type returns without asking for
// write access.
Acad::ErrorStatus AcDb3dPolylineVertex::setVertexType(AcDb::Vertex3dType type) {
  if (type < AcDb::k3dSimpleVertex || type > AcDb::k3dFitVertex) return Acad::eInvalidInput;
  assertWriteEnabled();
  mType = Adesk::Int16(type);
  return Acad::eOk;
}
AcGePoint3d AcDb3dPolylineVertex::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mPosition = pt;
  return Acad::eOk;
}
Acad::ErrorStatus AcDb3dPolylineVertex::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbVertex::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(k3dPolylineVersion);
  f->writePoint3d(mPosition);
  f->writeInt16(mType);
  return f->filerStatus();
}
Acad::ErrorStatus AcDb3dPolylineVertex::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbVertex::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  // Fields of a newer version have an unknown layout, so reading stops here and the object is left
  // to become a proxy.
  if (v > k3dPolylineVersion) return Acad::eMakeMeProxy;
  f->readPoint3d(&mPosition);
  f->readInt16(&mType);
  return f->filerStatus();
}

// --- iterator ---------------------------------------------------------------------------------

AcDbEntity* AcDbObjectIterator::entity() {
  // The iterator walks either ids or pending pointers, and a non-empty mIds decides which. An id
  // with a null stub gives a null entity instead of a dereference.
  if (done()) return nullptr;
  if (!mIds.empty()) return mIds[mPos].stub() ? AcDbEntity::cast(mIds[mPos].stub()->object) : nullptr;
  return mPending[mPos];
}

// Searches the ids only, so an iterator over pending vertices returns false. A failed search
// leaves the position where it was.
bool AcDbObjectIterator::seek(AcDbObjectId id) {
  for (size_t i = 0; i < mIds.size(); ++i)
    if (mIds[i] == id) {
      mPos = i;
      return true;
    }
  return false;
}

// --- polyline ---------------------------------------------------------------------------------

AcDb3dPolyline::AcDb3dPolyline() = default;
// Makes a new pending vertex for each point, so the caller's array is only read. A type out of
// range is ignored and mPolyType keeps its default.
AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, AcGePoint3dArray& vertices, Adesk::Boolean closed)
    : mClosed(closed) {
  if (type >= AcDb::k3dSimplePoly && type <= AcDb::k3dCubicSplinePoly) mPolyType = Adesk::Int16(type);
  for (int i = 0; i < vertices.length(); ++i) mPending.push_back(new AcDb3dPolylineVertex(vertices[i]));
}
AcDb::Poly3dType AcDb3dPolyline::polyType() const {
  assertReadEnabled();
  return AcDb::Poly3dType(mPolyType);
}

// Changes only the kind and leaves the vertices as they are. The curve that goes with the kind is
// worked out in getSpline.
Acad::ErrorStatus AcDb3dPolyline::convertToPolyType(AcDb::Poly3dType newVal) {
  if (newVal < AcDb::k3dSimplePoly || newVal > AcDb::k3dCubicSplinePoly) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPolyType = Adesk::Int16(newVal);
  return Acad::eOk;
}

// The vertices serve as the spline's frame, with degree 2 for the quadratic kind and 3 otherwise.
// A simple polyline has no spline and returns eInvalidInput with a null pointer.
Acad::ErrorStatus AcDb3dPolyline::getSpline(AcDbSpline*& spline) const {
  spline = nullptr;
  if (mPolyType == AcDb::k3dSimplePoly) return Acad::eInvalidInput;
  AcGePoint3dArray frame;
  getVertices(frame);
  spline = rvdbSplineOfFrame(frame, mPolyType == AcDb::k3dQuadSplinePoly ? 2 : 3, mClosed);
  return spline ? Acad::eOk : Acad::eInvalidInput;
}

AcDb3dPolyline::~AcDb3dPolyline() {
  // Only pending vertices belong to this object in memory. Those listed in mVertexIds are database
  // objects and must not be deleted here.
  for (AcDb3dPolylineVertex* v : mPending) delete v;
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& objId, AcDb3dPolylineVertex* vertex) {
  return rvdbAppendOwned(this, mPending, mVertexIds, objId, vertex);
}

// The new vertex goes after indexVt, or to the front when indexVt is null. With ids A, B, C and
// indexVt B, the index found is 1, so at is 2 and the result is A, B, new, C. An indexVt that is
// not in the list gives eInvalidInput and changes neither list.
Acad::ErrorStatus AcDb3dPolyline::insertVertexAt(const AcDb3dPolylineVertex* indexVt, AcDb3dPolylineVertex* newVertex) {
  if (!newVertex) return Acad::eNullObjectPointer;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  assertWriteEnabled();
  // Outside a database the polyline takes over the pointer itself, and its destructor deletes it.
  if (!database()) {
    auto it = indexVt ? std::find(mPending.begin(), mPending.end(), indexVt) : mPending.begin();
    if (indexVt && it == mPending.end()) return Acad::eInvalidInput;
    mPending.insert(indexVt ? it + 1 : mPending.begin(), newVertex);
    return Acad::eOk;
  }
  auto it = indexVt ? std::find(mVertexIds.begin(), mVertexIds.end(), indexVt->objectId()) : mVertexIds.begin();
  if (indexVt && it == mVertexIds.end()) return Acad::eInvalidInput;
  // The place is kept as an index, since an iterator would not survive a reallocation of the list
  // before the insert below.
  size_t at = size_t(it - mVertexIds.begin()) + (indexVt ? 1 : 0);
  AcDbObjectId id;
  // The vertex joins the database before its id joins the list, so a failed add leaves the list
  // unchanged.
  Acad::ErrorStatus es = database()->addAcDbObject(id, newVertex);
  if (es != Acad::eOk) return es;
  newVertex->setOwnerId(objectId());
  mVertexIds.insert(mVertexIds.begin() + long(at), id);
  return Acad::eOk;
}

AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const {
  assertReadEnabled();
  return rvdbOwnedIterator(mPending, mVertexIds);
}

Acad::ErrorStatus AcDb3dPolyline::openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId vertId, AcDb::OpenMode mode,
                                             bool openErased) const {
  vertex = nullptr;
  // Only a vertex of this polyline may be opened through it. A pending vertex is not in
  // mVertexIds, so it cannot be opened this way.
  if (std::find(mVertexIds.begin(), mVertexIds.end(), vertId) == mVertexIds.end()) return Acad::eInvalidInput;
  return acdbOpenObject(vertex, vertId, mode, openErased);
}

// Appends to points without clearing it, so a caller that wants only the vertices must pass an
// empty array.
Acad::ErrorStatus AcDb3dPolyline::getVertices(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (const AcDb3dPolylineVertex* v : rvdbOwnedObjects<AcDb3dPolylineVertex>(mVertexIds, mPending))
    points.append(v->mPosition);
  return Acad::eOk;
}

int AcDb3dPolyline::numVerts() const {
  AcGePoint3dArray pts;
  getVertices(pts);
  return pts.length();
}

Acad::ErrorStatus AcDb3dPolyline::setClosed(bool closed) {
  assertWriteEnabled();
  mClosed = closed;
  return Acad::eOk;
}

Adesk::Boolean AcDb3dPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}

double AcDb3dPolyline::length() const {
  RvDbCurvePath path;
  return getPath(path) ? path.length() : 0.0;
}

// Builds one line per segment, with the parameter equal to the vertex index. A closed polyline of
// 4 vertices gives the ranges 0-1, 1-2, 2-3 and 3-4, the last running from vertex 3 back to vertex
// 0. Returns false only when there are no vertices.
bool AcDb3dPolyline::getPath(RvDbCurvePath& path) const {
  AcGePoint3dArray pts;
  getVertices(pts);
  int n = pts.length();
  if (n == 0) return false;
  // A single vertex becomes a piece of zero length over the range 0-0, so the path still has a
  // point to offer.
  if (n == 1) {
    path.addLine(pts[0], pts[0], 0, 0);
    return true;
  }
  for (int i = 0; i + 1 < n; ++i) path.addLine(pts[i], pts[i + 1], i, i + 1.0);
  if (mClosed) path.addLine(pts[n - 1], pts[0], n - 1.0, double(n));
  path.closed = mClosed;
  return true;
}

Adesk::Boolean AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3dArray pts;
  getVertices(pts);
  // With two points the closing segment would only retrace the first, so the start is repeated
  // from three points up.
  if (mClosed && pts.length() > 2) pts.append(pts[0]);
  if (pts.length() >= 2) mode->geometry().polyline(Adesk::UInt32(pts.length()), pts.asArrayPtr());
  return true;
}

// Each vertex moves with the polyline, the erased ones too, so that an unerased vertex is where its
// polyline is.
Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The final true asks for erased vertices as well, which getVertices does not do.
  for (AcDb3dPolylineVertex* v : rvdbOwnedObjects<AcDb3dPolylineVertex>(mVertexIds, mPending, true))
    v->mPosition.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
  RvDbCurvePath path;
  // getPath succeeds for a single vertex, so the count is tested too. Otherwise the result would
  // be a line of zero length.
  if (!getPath(path) || numVerts() < 2) return Acad::eNotApplicable;
  for (const auto& pc : path.pieces) {
    auto* line = new AcDbLine(pc.p0, pc.p1);
    line->setPropertiesFrom(this);
    entitySet.append(line);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  return getVertices(grips);
}

Acad::ErrorStatus AcDb3dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // The same call as in getVertices, so grip index i here means the vertex that gave grip point i.
  const std::vector<AcDb3dPolylineVertex*> verts = rvdbOwnedObjects<AcDb3dPolylineVertex>(mVertexIds, mPending);
  // Indices out of range are skipped. An index listed twice moves its vertex by twice the offset.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] >= 0 && size_t(indices[i]) < verts.size()) verts[size_t(indices[i])]->mPosition += offset;
  return Acad::eOk;
}

// Vertices go with their polyline.
Acad::ErrorStatus AcDb3dPolyline::subErase(Adesk::Boolean erasing) {
  // The flag is passed on, so erasing and unerasing both reach the vertices.
  rvdbEraseOwned(mVertexIds, erasing);
  return Acad::eOk;
}

// A polyline built outside the database brings its vertices in at its first close there.
Acad::ErrorStatus AcDb3dPolyline::subClose() {
  rvdbAddPending(this, mPending, mVertexIds);
  return Acad::eOk;
}

// In a file the vertices are objects of their own; in copies the positions travel with the
// polyline, so that a copy owns new vertices.
Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(k3dPolylineVersion);
  f->writeBool(mClosed);
  // The helper returns true when it has filed the vertices as objects. Otherwise the count and
  // positions are written here, and dwgInFields expects a bool before the count that tells the two
  // forms apart.
  if (!rvdbWriteOwnedAsObjects(f, mPending, mVertexIds)) {
    AcGePoint3dArray pts;
    getVertices(pts);
    f->writeUInt32(Adesk::UInt32(pts.length()));
    for (int i = 0; i < pts.length(); ++i) f->writePoint3d(pts[i]);
  }
  // The kind comes last, so version 1 data, which ends before it, can be read by the same code.
  f->writeInt16(mPolyType);
  return f->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, n = 0;
  bool asObjects = false;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > k3dPolylineVersion) return Acad::eMakeMeProxy;
  f->readBool(&mClosed);
  f->readBool(&asObjects);
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n > k3dPolylineMaxVerts) return Acad::eFilerError;
  // The old vertices are dropped only once the version and count have been accepted.
  rvdbClearOwned(mPending, mVertexIds);
  // The status is tested on each pass, so data that ends early stops the loop however large n is.
  for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    if (asObjects) {
      rvdbReadOwnedId(f, mVertexIds);
    } else {
      AcGePoint3d p;
      f->readPoint3d(&p);
      mPending.push_back(new AcDb3dPolylineVertex(p));
    }
  }
  // Version 1 data holds no kind and is read as a simple polyline. If the read fails, the range
  // test is skipped and the last line returns the filer's status.
  Adesk::Int16 kind = AcDb::k3dSimplePoly;
  if (v >= k3dPolylineVersionWithKind && f->readInt16(&kind) == Acad::eOk &&
      (kind < AcDb::k3dSimplePoly || kind > AcDb::k3dCubicSplinePoly))
    return Acad::eFilerError;
  mPolyType = kind;
  return f->filerStatus();
}

// Projects the vertices along dir onto the plane. The result is a new polyline outside the
// database, of the simple kind whatever the source's kind, and it is handed to the caller.
AcDbCurve* AcDb3dPolyline::projected(const AcGePlane& plane, const AcGeVector3d& dir) const {
  AcGePoint3dArray pts;
  getVertices(pts);
  for (int i = 0; i < pts.length(); ++i) pts[i] = pts[i].project(plane, dir);
  auto* pl = new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, mClosed);
  pl->setPropertiesFrom(this);
  return pl;
}

void AcDb3dPolyline::subList() const {
  AcDbEntity::subList();
  acutPrintf(mClosed ? u"Closed\n" : u"Open\n");
  AcGePoint3dArray pts;
  getVertices(pts);
  for (int i = 0; i < pts.length(); ++i) rvdbListPoint(u"VERTEX at point", pts[i]);
  rvdbListValue(u"length", length());
}
