#include <cmath>

#include "DbBulgeLoop.h"
#include "DbCurvePath.h"
#include "DbImpl.h"
#include "DbPolylineGrips.h"
#include "DbList.h"
#include "DbSmoothCurve.h"
#include "acgi.h"
#include "acutads.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbspline.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, "AcDb")

namespace {
constexpr Adesk::UInt32 kVersion = 2;
// Version 2 added the polyline's kind; the vertices' fields are the same in both versions. Version 3
// of the polyline adds its default widths, written only for a polyline that has them.
constexpr Adesk::UInt32 kVersionWithKind = 2, kVersionWithDefaultWidths = 3;
constexpr Adesk::UInt32 kMaxVerts = 1u << 26;
}  // namespace

AcDb2dVertex::AcDb2dVertex() = default;
AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth, double endWidth)
    : mPosition(position), mBulge(bulge), mStartWidth(startWidth), mEndWidth(endWidth) {}
AcDb::Vertex2dType AcDb2dVertex::vertexType() const {
  assertReadEnabled();
  return AcDb::Vertex2dType(mType);
}
Acad::ErrorStatus AcDb2dVertex::setVertexType(AcDb::Vertex2dType type) {
  if (type < AcDb::k2dVertex || type > AcDb::k2dCurveFitVertex) return Acad::eInvalidInput;
  assertWriteEnabled();
  mType = Adesk::Int16(type);
  return Acad::eOk;
}
AcGePoint3d AcDb2dVertex::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mPosition = pt;
  return Acad::eOk;
}
double AcDb2dVertex::bulge() const {
  assertReadEnabled();
  return mBulge;
}
Acad::ErrorStatus AcDb2dVertex::setBulge(double v) {
  assertWriteEnabled();
  mBulge = v;
  return Acad::eOk;
}
double AcDb2dVertex::startWidth() const {
  assertReadEnabled();
  return mStartWidth;
}
Acad::ErrorStatus AcDb2dVertex::setStartWidth(double v) {
  if (v < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mStartWidth = v;
  return Acad::eOk;
}
double AcDb2dVertex::endWidth() const {
  assertReadEnabled();
  return mEndWidth;
}
Acad::ErrorStatus AcDb2dVertex::setEndWidth(double v) {
  if (v < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mEndWidth = v;
  return Acad::eOk;
}
Acad::ErrorStatus AcDb2dVertex::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbVertex::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kVersion);
  f->writePoint3d(mPosition);
  f->writeDouble(mBulge);
  f->writeDouble(mStartWidth);
  f->writeDouble(mEndWidth);
  f->writeInt16(mType);
  return f->filerStatus();
}
Acad::ErrorStatus AcDb2dVertex::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbVertex::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kVersion) return Acad::eMakeMeProxy;
  f->readPoint3d(&mPosition);
  f->readDouble(&mBulge);
  f->readDouble(&mStartWidth);
  f->readDouble(&mEndWidth);
  f->readInt16(&mType);
  return f->filerStatus();
}

AcDb2dPolyline::AcDb2dPolyline() = default;
AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType type, AcGePoint3dArray& vertices, double elevation,
                               Adesk::Boolean closed, double defStartWidth, double defEndWidth, AcGeDoubleArray* bulges)
    : mClosed(closed), mElevation(elevation) {
  if (type >= AcDb::k2dSimplePoly && type <= AcDb::k2dCubicSplinePoly) mPolyType = Adesk::Int16(type);
  for (int i = 0; i < vertices.length(); ++i) {
    double b = bulges && i < bulges->length() ? (*bulges)[i] : 0.0;
    AcGePoint3d p(vertices[i].x, vertices[i].y, elevation);
    mPending.push_back(new AcDb2dVertex(p, b, defStartWidth, defEndWidth));
  }
}
AcDb2dPolyline::~AcDb2dPolyline() {
  for (AcDb2dVertex* v : mPending) delete v;
}

std::vector<const AcDb2dVertex*> AcDb2dPolyline::vertices() const {
  const std::vector<AcDb2dVertex*> all = rvdbOwnedObjects<AcDb2dVertex>(mVertexIds, mPending);
  return {all.begin(), all.end()};
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& objId, AcDb2dVertex* vertex) {
  return rvdbAppendOwned(this, mPending, mVertexIds, objId, vertex);
}

AcDbObjectIterator* AcDb2dPolyline::vertexIterator() const {
  assertReadEnabled();
  return rvdbOwnedIterator(mPending, mVertexIds);
}

Acad::ErrorStatus AcDb2dPolyline::openVertex(AcDb2dVertex*& vertex, AcDbObjectId vertId, AcDb::OpenMode mode,
                                             bool openErased) const {
  vertex = nullptr;
  if (std::find(mVertexIds.begin(), mVertexIds.end(), vertId) == mVertexIds.end()) return Acad::eInvalidInput;
  return acdbOpenObject(vertex, vertId, mode, openErased);
}

AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vert) const {
  AcGePoint3d p(vert.mPosition.x, vert.mPosition.y, mElevation);
  return mNormal.isEqualTo(AcGeVector3d::kZAxis) ? p : p.transformBy(AcGeMatrix3d::planeToWorld(mNormal));
}

double AcDb2dPolyline::elevation() const {
  assertReadEnabled();
  return mElevation;
}
Acad::ErrorStatus AcDb2dPolyline::setElevation(double elev) {
  assertWriteEnabled();
  mElevation = elev;
  return Acad::eOk;
}
AcGeVector3d AcDb2dPolyline::normal() const {
  assertReadEnabled();
  return mNormal;
}
void AcDb2dPolyline::getEcs(AcGeMatrix3d& retVal) const { retVal.setToPlaneToWorld(normal()); }
Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& v) {
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  return Acad::eOk;
}
Acad::ErrorStatus AcDb2dPolyline::makeClosed() {
  assertWriteEnabled();
  mClosed = true;
  return Acad::eOk;
}
Acad::ErrorStatus AcDb2dPolyline::makeOpen() {
  assertWriteEnabled();
  mClosed = false;
  return Acad::eOk;
}
Adesk::Boolean AcDb2dPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}
int AcDb2dPolyline::numVerts() const { return int(vertices().size()); }
double AcDb2dPolyline::length() const {
  RvDbCurvePath path;
  return getPath(path) ? path.length() : 0.0;
}

bool AcDb2dPolyline::getPath(RvDbCurvePath& path) const {
  std::vector<const AcDb2dVertex*> vs = vertices();
  size_t n = vs.size();
  if (n == 0) return false;
  if (n == 1) {
    AcGePoint3d p = vertexPosition(*vs[0]);
    path.addLine(p, p, 0, 0);
    return true;
  }
  size_t segs = mClosed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i)
    path.addBulge(vertexPosition(*vs[i]), vertexPosition(*vs[(i + 1) % n]), vs[i]->mBulge, mNormal, double(i), i + 1.0);
  path.closed = mClosed;
  return true;
}

double AcDb2dPolyline::defaultStartWidth() const {
  assertReadEnabled();
  return mDefaultStartWidth;
}
Acad::ErrorStatus AcDb2dPolyline::setDefaultStartWidth(double width) {
  if (!(width >= 0) || !std::isfinite(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefaultStartWidth = width;
  return Acad::eOk;
}
double AcDb2dPolyline::defaultEndWidth() const {
  assertReadEnabled();
  return mDefaultEndWidth;
}
Acad::ErrorStatus AcDb2dPolyline::setDefaultEndWidth(double width) {
  if (!(width >= 0) || !std::isfinite(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefaultEndWidth = width;
  return Acad::eOk;
}

// A simple polyline of widths is drawn as the lightweight polyline of its vertices is: each width a
// vertex does not give (0) is the polyline's default.
Adesk::Boolean AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* mode) {
  if (mPolyType == AcDb::k2dSimplePoly) {
    AcDbPolyline widths;
    unsigned int i = 0;
    for (const AcDb2dVertex* v : vertices())
      widths.addVertexAt(i++, AcGePoint2d(v->mPosition.x, v->mPosition.y), v->mBulge,
                         v->mStartWidth != 0 ? v->mStartWidth : mDefaultStartWidth,
                         v->mEndWidth != 0 ? v->mEndWidth : mDefaultEndWidth);
    widths.setClosed(mClosed);
    widths.setElevation(mElevation);
    widths.setNormal(mNormal);
    if (rvdbDrawPolylineWidths(mode, widths)) return true;
  }
  RvDbCurvePath path;
  if (getPath(path)) rvdbDrawPath(mode, path);
  return true;
}

Acad::ErrorStatus AcDb2dPolyline::subErase(Adesk::Boolean erasing) {
  rvdbEraseOwned(mVertexIds, erasing);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subClose() {
  rvdbAddPending(this, mPending, mVertexIds);
  return Acad::eOk;
}

AcDb::Poly2dType AcDb2dPolyline::polyType() const {
  assertReadEnabled();
  return AcDb::Poly2dType(mPolyType);
}

Acad::ErrorStatus AcDb2dPolyline::convertToPolyType(AcDb::Poly2dType newVal) {
  if (newVal < AcDb::k2dSimplePoly || newVal > AcDb::k2dCubicSplinePoly) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPolyType = Adesk::Int16(newVal);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::getSpline(AcDbSpline*& spline) const {
  spline = nullptr;
  if (mPolyType != AcDb::k2dQuadSplinePoly && mPolyType != AcDb::k2dCubicSplinePoly) return Acad::eInvalidInput;
  AcGePoint3dArray frame;
  for (const AcDb2dVertex* v : vertices()) frame.append(vertexPosition(*v));
  spline = rvdbSplineOfFrame(frame, mPolyType == AcDb::k2dQuadSplinePoly ? 2 : 3, mClosed);
  return spline ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  const bool widths = mDefaultStartWidth != 0 || mDefaultEndWidth != 0;
  f->writeUInt32(widths ? kVersionWithDefaultWidths : kVersion);
  f->writeBool(mClosed);
  f->writeDouble(mElevation);
  f->writeVector3d(mNormal);
  if (!rvdbWriteOwnedAsObjects(f, mPending, mVertexIds)) {
    std::vector<const AcDb2dVertex*> vs = vertices();
    f->writeUInt32(Adesk::UInt32(vs.size()));
    for (const AcDb2dVertex* v : vs) {
      f->writePoint3d(v->mPosition);
      f->writeDouble(v->mBulge);
      f->writeDouble(v->mStartWidth);
      f->writeDouble(v->mEndWidth);
    }
  }
  f->writeInt16(mPolyType);
  if (widths) {
    f->writeDouble(mDefaultStartWidth);
    f->writeDouble(mDefaultEndWidth);
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, n = 0;
  bool asObjects = false;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kVersionWithDefaultWidths) return Acad::eMakeMeProxy;
  f->readBool(&mClosed);
  f->readDouble(&mElevation);
  f->readVector3d(&mNormal);
  f->readBool(&asObjects);
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n > kMaxVerts) return Acad::eFilerError;
  rvdbClearOwned(mPending, mVertexIds);
  for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    if (asObjects) {
      rvdbReadOwnedId(f, mVertexIds);
    } else {
      auto* vx = new AcDb2dVertex;
      f->readPoint3d(&vx->mPosition);
      f->readDouble(&vx->mBulge);
      f->readDouble(&vx->mStartWidth);
      f->readDouble(&vx->mEndWidth);
      mPending.push_back(vx);
    }
  }
  Adesk::Int16 kind = AcDb::k2dSimplePoly;
  if (v >= kVersionWithKind && f->readInt16(&kind) == Acad::eOk &&
      (kind < AcDb::k2dSimplePoly || kind > AcDb::k2dCubicSplinePoly))
    return Acad::eFilerError;
  mPolyType = kind;
  double start = 0, end = 0;
  if (v >= kVersionWithDefaultWidths) {
    f->readDouble(&start);
    f->readDouble(&end);
    if (f->filerStatus() == Acad::eOk && (!(start >= 0 && end >= 0) || !std::isfinite(start) || !std::isfinite(end)))
      return Acad::eFilerError;
  }
  mDefaultStartWidth = start;
  mDefaultEndWidth = end;
  return f->filerStatus();
}

// The vertices go through the transform in space and are read back in the plane of the transformed
// normal; a mirror turns every bulge the other way, and widths follow the scale.
Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  if (n.isZeroLength()) return Acad::eInvalidInput;
  AcGeVector3d unitX = AcGeVector3d(1, 0, 0).transformBy(AcGeMatrix3d::planeToWorld(mNormal));
  double scale = AcGeVector3d(unitX).transformBy(xform).length();
  assertWriteEnabled();
  bool mirrored = xform.det() < 0;
  AcGeVector3d newNormal = n.normal();
  AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(newNormal);
  std::vector<const AcDb2dVertex*> vs = vertices();
  std::vector<AcGePoint3d> world;
  for (const AcDb2dVertex* v : vs) world.push_back(vertexPosition(*v).transformBy(xform));
  mNormal = newNormal;
  for (size_t i = 0; i < vs.size(); ++i) {
    auto* v = const_cast<AcDb2dVertex*>(vs[i]);  // vertices this polyline owns
    AcGePoint3d local = world[i].transformBy(toPlane);
    if (i == 0) mElevation = local.z;
    v->mPosition = AcGePoint3d(local.x, local.y, mElevation);
    if (mirrored) v->mBulge = -v->mBulge;
    v->mStartWidth *= scale;
    v->mEndWidth *= scale;
  }
  mDefaultStartWidth *= scale;
  mDefaultEndWidth *= scale;
  if (vs.empty()) mElevation = AcGePoint3d(0, 0, mElevation).transformBy(xform).transformBy(toPlane).z;
  return Acad::eOk;
}

RvDbPlineShape AcDb2dPolyline::planeShape() const {
  RvDbPlineShape shape;
  shape.closed = mClosed;
  for (const AcDb2dVertex* v : vertices()) {
    shape.points.emplace_back(v->mPosition.x, v->mPosition.y);
    shape.bulges.push_back(v->mBulge);
  }
  return shape;
}

namespace {
AcGeVector3d poly2dPlaneOffset(const AcGeVector3d& offset, const AcGeVector3d& normal) {
  AcGeVector3d local = offset;
  local.transformBy(AcGeMatrix3d::worldToPlane(normal));
  return AcGeVector3d(local.x, local.y, 0);
}
}  // namespace

Acad::ErrorStatus AcDb2dPolyline::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  for (const RvDbPlineGrip& g : rvdbPlineGrips(planeShape()))
    grips.append(rvdbPlaneToWorld(g.point, mElevation, mNormal));
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  std::vector<const AcDb2dVertex*> vs = vertices();
  RvDbPlineShape shape = planeShape();
  const AcGeVector3d local = poly2dPlaneOffset(offset, mNormal);
  const Acad::ErrorStatus es = rvdbMovePlineGrips(shape, indices, AcGeVector2d(local.x, local.y));
  if (es != Acad::eOk) return es;
  for (size_t k = 0; k < vs.size(); ++k) {
    auto* v = const_cast<AcDb2dVertex*>(vs[k]);  // vertices this polyline owns
    v->mPosition.x = shape.points[k].x;
    v->mPosition.y = shape.points[k].y;
    v->mBulge = shape.bulges[k];
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (const AcDb2dVertex* v : vertices()) points.append(vertexPosition(*v));
  return Acad::eOk;
}

// Stretch point k moves vertex k within the polyline's plane.
Acad::ErrorStatus AcDb2dPolyline::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  const AcGeVector3d local = poly2dPlaneOffset(offset, mNormal);
  std::vector<const AcDb2dVertex*> vs = vertices();
  for (int i = 0; i < indices.length(); ++i) {
    const int k = indices[i];
    if (k < 0 || size_t(k) >= vs.size()) continue;
    const_cast<AcDb2dVertex*>(vs[size_t(k)])->mPosition += local;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d&, AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  RvDbCurvePath path;
  if (getPath(path)) rvdbMarkedOsnaps(path, marker, mode, pickPoint, lastPoint, snaps);
  return Acad::eOk;
}

void AcDb2dPolyline::subList() const {
  AcDbEntity::subList();
  acutPrintf(mClosed ? u"Closed\n" : u"Open\n");
  rvdbListValue(u"elevation", mElevation);
  for (const AcDb2dVertex* v : vertices()) rvdbListPoint(u"VERTEX at point", vertexPosition(*v));
  rvdbListValue(u"length", length());
}
