// Point, ray, xline, face and text.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "DbCurvePath.h"
#include "DbImpl.h"
#include "DbList.h"
#include "DbStub.h"
#include "DbTextPlacement.h"
#include "acgi.h"
#include "dbents.h"
#include "gitextstyle.h"
#include "rvgifont.h"
#include "acutads.h"
#include "dbsymtb.h"

// Stores, files, draws and edits a handful of small drawing entities. Accessors check read or
// write access and work on plain members, and the sub... overrides compute drawing, transforms,
// extents, grips, snaps and listings from those same members. Filing runs the base class first,
// then a shared version number, then the fields in one fixed order that writer and reader must
// both keep. The xline derives from the ray and shares its code, which branches on isBothWays().
// Text keeps its points, angles and modes as they were set and works out the placed position each
// time it is drawn or measured.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbVertex, AcDbEntity)
ACRX_DXF_DEFINE_MEMBERS(AcDbSequenceEnd, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SEQEND, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POINT, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbRay, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RAY, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbXline, AcDbRay, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, XLINE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbFace, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, 3DFACE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbText, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TEXT, "AcDb")

namespace {
// Written ahead of the fields of the point, ray, face and text alike, so raising it for one layout
// raises it for all four. A reader that still has to accept older files must then branch on the
// number it read.
constexpr Adesk::UInt32 kSimpleEntityVersion = 1;

// Called right after the base class has read its part. A number above the known one, such as 2,
// gives eMakeMeProxy, and the callers return it before touching a single field, so an unknown
// layout is not read as this one. A failed read gives the filer's own status.
Acad::ErrorStatus readSimpleEntityVersion(AcDbDwgFiler* f) {
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  return v > kSimpleEntityVersion ? Acad::eMakeMeProxy : Acad::eOk;
}

// A zero-length vector has no direction to normalise, so the fallback is returned as it stands and
// must already be a unit vector. The transforms pass the old direction here, which keeps it when a
// matrix flattens the new one to nothing.
AcGeVector3d unitOr(const AcGeVector3d& v, const AcGeVector3d& fallback) {
  return v.isZeroLength() ? fallback : v.normal();
}
}  // namespace

// --- point ------------------------------------------------------------------------------------

AcDbPoint::AcDbPoint() = default;
AcDbPoint::AcDbPoint(const AcGePoint3d& position) : mPosition(position) {}
AcGePoint3d AcDbPoint::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mPosition = pt;
  return Acad::eOk;
}
double AcDbPoint::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus AcDbPoint::setThickness(double t) {
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}
AcGeVector3d AcDbPoint::normal() const {
  assertReadEnabled();
  return mNormal;
}
// The zero check precedes the write assertion, so a refused vector changes nothing. Any other
// length is accepted and reduced: (0, 0, 5) is stored as (0, 0, 1).
Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& v) {
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  return Acad::eOk;
}
double AcDbPoint::ecsRotation() const {
  assertReadEnabled();
  return mRotation;
}
Acad::ErrorStatus AcDbPoint::setEcsRotation(double a) {
  assertWriteEnabled();
  mRotation = a;
  return Acad::eOk;
}

Adesk::Boolean AcDbPoint::subWorldDraw(AcGiWorldDraw* mode) {
  // The point goes out as a polyline of two equal vertices, a segment of no length.
  AcGePoint3d pts[2] = {mPosition, mPosition};
  mode->geometry().polyline(2, pts);
  return true;
}
Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mPosition.transformBy(xform);
  // transformBy changes the vector in place, so a copy is transformed and mNormal stays intact to
  // serve as the fallback.
  AcGeVector3d n = mNormal;
  mNormal = unitOr(n.transformBy(xform), mNormal);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPoint::subGetGeomExtents(AcDbExtents& extents) const {
  // Both corners are the position, so the box is valid but has no size.
  extents = AcDbExtents(mPosition, mPosition);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPoint::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  grips.append(mPosition);
  return Acad::eOk;
}
// The order of the writes is the file layout. A field added, dropped or moved here needs the same
// change in dwgInFields, or every later value is read from the wrong place.
Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kSimpleEntityVersion);
  f->writePoint3d(mPosition);
  f->writeDouble(mThickness);
  f->writeDouble(mRotation);
  f->writeVector3d(mNormal);
  return f->filerStatus();
}
// The single reads go unchecked and the filer's status is asked once at the end. Values land
// directly in the members, so after a failure the point may hold a mix of old and new ones.
Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es == Acad::eOk) es = readSimpleEntityVersion(f);
  if (es != Acad::eOk) return es;
  f->readMeasure(&mPosition);
  f->readMeasure(&mThickness);
  f->readFinite(&mRotation);
  f->readVector3d(&mNormal);
  return f->filerStatus();
}

// --- ray and xline ----------------------------------------------------------------------------

AcDbRay::AcDbRay() = default;
AcGePoint3d AcDbRay::basePoint() const {
  assertReadEnabled();
  return mBase;
}
void AcDbRay::setBasePoint(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mBase = pt;
}
AcGeVector3d AcDbRay::unitDir() const {
  assertReadEnabled();
  return mDir;
}
// Having no status to return, it ignores a zero-length vector and keeps the old direction.
// Otherwise (3, 4, 0) is stored as (0.6, 0.8, 0). The unit length matters: the parameter and
// closest-point code takes a dot product with mDir as a distance along the line.
void AcDbRay::setUnitDir(const AcGeVector3d& v) {
  if (v.isZeroLength()) return;
  assertWriteEnabled();
  mDir = v.normal();
}
// Lies one unit from the base, whatever point was last given to setSecondPoint. With the base at
// the origin, setting (3, 4, 0) reads back as (0.6, 0.8, 0), because the distance is not kept.
AcGePoint3d AcDbRay::secondPoint() const {
  assertReadEnabled();
  return mBase + mDir;
}
// The direction is measured from the current base, so set the base point first. A point equal to
// the base gives a zero vector, which setUnitDir ignores.
void AcDbRay::setSecondPoint(const AcGePoint3d& pt) { setUnitDir(pt - mBase); }

Acad::ErrorStatus AcDbRay::getStartParam(double& param) const {
  param = 0;
  return Acad::eOk;
}
// The far side has no end, yet a parameter is still reported with eOk, while getEndPoint refuses
// with eNotApplicable. A caller must not take success here to mean that an end point can be had.
Acad::ErrorStatus AcDbRay::getEndParam(double& param) const {
  param = 1e99;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbRay::getStartPoint(AcGePoint3d& point) const {
  point = basePoint();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbRay::getEndPoint(AcGePoint3d&) const { return Acad::eNotApplicable; }
// The parameter is the distance from the base, since mDir has unit length: base (1, 0, 0),
// direction (0, 1, 0) and parameter 5 give (1, 5, 0). Negative values lie behind the base and are
// refused unless the line runs both ways.
Acad::ErrorStatus AcDbRay::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (!isBothWays() && param < 0) return Acad::eInvalidInput;
  point = mBase + mDir * param;
  return Acad::eOk;
}
// Splits the offset from the base into a part along the direction, t, and a remainder across it.
// For a ray from the origin along x, the point (3, 0.5, 0) has t = 3 and a remainder of 0.5, so it
// is refused unless the tolerance is that wide. The tolerance also applies just behind the base,
// and param is written only on success.
Acad::ErrorStatus AcDbRay::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  AcGeVector3d v = point - mBase;
  double t = v.dotProduct(mDir);
  if ((v - mDir * t).length() > rvdbOnCurveTol(point)) return Acad::eInvalidInput;
  if (!isBothWays() && t < -rvdbOnCurveTol(point)) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbRay::getFirstDeriv(double, AcGeVector3d& firstDeriv) const {
  firstDeriv = unitDir();
  return Acad::eOk;
}
// Drops a perpendicular onto the line and, for a ray, clamps it to the base unless extend is set.
// For a ray from the origin along x, the point (-2, 3, 0) gives the origin, or (-2, 0, 0) with
// extend.
Acad::ErrorStatus AcDbRay::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                             Adesk::Boolean extend) const {
  assertReadEnabled();
  double t = (givenPoint - mBase).dotProduct(mDir);
  if (!isBothWays() && !extend && t < 0) t = 0;
  pointOnCurve = mBase + mDir * t;
  return Acad::eOk;
}
// Leaves the intersection to a line segment laid along the ray and afterwards discards the hits
// behind the base. Hits are appended, so what the caller already had in points stays, and an error
// adds nothing.
Acad::ErrorStatus AcDbRay::rayIntersect(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane* projPlane,
                                        AcGePoint3dArray& points) const {
  assertReadEnabled();
  if (!pEnt) return Acad::eNullEntityPointer;
  const bool extendOther = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth;
  // The carrier is one unit long, so it has to be extended in every case, or hits further out
  // would be lost. The caller's type therefore decides just whether the other entity is extended
  // too: kExtendArg and kExtendBoth become kExtendBoth, the rest kExtendThis.
  const AcDb::Intersect carried = extendOther ? AcDb::kExtendBoth : AcDb::kExtendThis;
  const AcDbLine carrier(mBase, mBase + mDir);
  AcGePoint3dArray found;
  const Acad::ErrorStatus es =
      projPlane ? carrier.intersectWith(pEnt, carried, *projPlane, found) : carrier.intersectWith(pEnt, carried, found);
  if (es != Acad::eOk) return es;
  // For a ray from the origin along x, a hit at (7, 0, 0) stays and one at (-2, 0, 0) goes. The
  // small negative allowance keeps a hit on the base point that rounding has put slightly behind
  // it.
  for (const AcGePoint3d& p : found)
    if (isBothWays() || (p - mBase).dotProduct(mDir) >= -rvdbOnCurveTol(p)) points.append(p);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbRay::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                            Adesk::GsMarker, Adesk::GsMarker) const {
  return rayIntersect(pEnt, intType, nullptr, points);
}
Acad::ErrorStatus AcDbRay::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                            AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {
  return rayIntersect(pEnt, intType, &projPlane, points);
}
Adesk::Boolean AcDbRay::subWorldDraw(AcGiWorldDraw* mode) {
  // The second point serves to give the direction, and the primitive chosen decides whether the
  // line runs on one side or both.
  if (isBothWays()) mode->geometry().xline(mBase, mBase + mDir);
  else mode->geometry().ray(mBase, mBase + mDir);
  return true;
}
Acad::ErrorStatus AcDbRay::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Direction is carried as a second point, taken before the base moves, and recovered as the
  // difference of the two moved points. Scaling by 3 about the origin takes (1, 0, 0) to (3, 0,
  // 0), and unitOr brings the direction back to unit length.
  AcGePoint3d second = mBase + mDir;
  mBase.transformBy(xform);
  second.transformBy(xform);
  mDir = unitOr(second - mBase, mDir);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbRay::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kSimpleEntityVersion);
  f->writePoint3d(mBase);
  f->writeVector3d(mDir);
  return f->filerStatus();
}
// Base and direction are read back in the order dwgOutFields wrote them, after the curve's own
// fields and the version.
Acad::ErrorStatus AcDbRay::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es == Acad::eOk) es = readSimpleEntityVersion(f);
  if (es != Acad::eOk) return es;
  f->readPoint3d(&mBase);
  f->readVector3d(&mDir);
  return f->filerStatus();
}

AcDbXline::AcDbXline() = default;
// Mirrors the ray's end parameter, so an xline's range runs from -1e99 to 1e99 with the base point
// at 0.
Acad::ErrorStatus AcDbXline::getStartParam(double& param) const {
  param = -1e99;
  return Acad::eOk;
}

// --- face -------------------------------------------------------------------------------------

AcDbFace::AcDbFace() = default;
// Edge i runs from corner i to the next, and the last one returns to corner 0. The flags are
// stored inverted, a set bit meaning hidden: with e1vis and e3vis false, mInvisible is 2 | 8 = 10.
AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3,
                   Adesk::Boolean e0vis, Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : mPts{pt0, pt1, pt2, pt3} {
  mInvisible = Adesk::UInt8((e0vis ? 0 : 1) | (e1vis ? 0 : 2) | (e2vis ? 0 : 4) | (e3vis ? 0 : 8));
}
// A triangle is a face whose fourth corner repeats the third. Edge 2 then has no length and is not
// drawn whatever e2vis says, and the closing side from pt2 to pt0 is edge 3, ruled by e3vis.
AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, Adesk::Boolean e0vis,
                   Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : AcDbFace(pt0, pt1, pt2, pt2, e0vis, e1vis, e2vis, e3vis) {}

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& pt) const {
  assertReadEnabled();
  // The index is unsigned, so the upper bound is the whole check.
  if (index > 3) return Acad::eInvalidIndex;
  pt = mPts[index];
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& pt) {
  if (index > 3) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mPts[index] = pt;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidIndex;
  visible = !(mInvisible & (1 << index));
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(Adesk::UInt16 index) {
  if (index > 3) return Acad::eInvalidIndex;
  assertWriteEnabled();
  // Clears one bit and leaves the others: flags 10 with index 1 become 8. The cast is needed
  // because the operators widen the byte to int.
  mInvisible = Adesk::UInt8(mInvisible & ~(1 << index));
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(Adesk::UInt16 index) {
  if (index > 3) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mInvisible = Adesk::UInt8(mInvisible | (1 << index));
  return Acad::eOk;
}
Adesk::Boolean AcDbFace::subWorldDraw(AcGiWorldDraw* mode) {
  // Edges are sent one by one, not as a closed outline, because each can be hidden by itself. The
  // remainder brings edge 3 back to corner 0.
  for (int i = 0; i < 4; ++i) {
    if (mInvisible & (1 << i)) continue;
    AcGePoint3d edge[2] = {mPts[i], mPts[(i + 1) % 4]};
    // Passes over an edge between equal corners, such as edge 2 of a triangle.
    if (edge[0].isEqualTo(edge[1])) continue;
    mode->geometry().polyline(2, edge);
  }
  return true;
}
Acad::ErrorStatus AcDbFace::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : mPts) p.transformBy(xform);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::subGetGeomExtents(AcDbExtents& extents) const {
  // Starting from an empty box discards whatever the caller had in extents.
  extents = AcDbExtents();
  for (const AcGePoint3d& p : mPts) extents.addPoint(p);
  return Acad::eOk;
}
// Grips go out in corner order, so a grip's index is the corner that subMoveGripPointsAt shifts. A
// triangle yields two grips at the same place, 2 and 3.
Acad::ErrorStatus AcDbFace::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  for (const AcGePoint3d& p : mPts) grips.append(p);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kSimpleEntityVersion);
  for (const AcGePoint3d& p : mPts) f->writePoint3d(p);
  f->writeUInt8(mInvisible);
  return f->filerStatus();
}
Acad::ErrorStatus AcDbFace::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es == Acad::eOk) es = readSimpleEntityVersion(f);
  if (es != Acad::eOk) return es;
  for (AcGePoint3d& p : mPts) f->readPoint3d(&p);
  Adesk::UInt8 invisible = 0;
  f->readUInt8(&invisible);
  // The status is settled before the flags are judged, so a failed read is reported as such and
  // not as a damaged value. mInvisible itself is assigned last and keeps its old value on every
  // early return.
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  // One bit for each of the four edges: a flag beyond them is damage, kept to the edges' bits and said
  // by the audit (refused where no audit reads it).
  if ((invisible & ~0x0Fu) != 0) {
    const std::string text = std::to_string(invisible);
    if (!rvdbMendValue(f, u"the invisible edges' flags " + std::u16string(text.begin(), text.end()) +
                              u", beyond the four edges; kept to the edges' bits"))
      return Acad::eInvalidInput;
    // Flags of 19 (binary 10011) become 3, which hides edges 0 and 1.
    invisible &= 0x0F;
  }
  mInvisible = invisible;
  return Acad::eOk;
}

// --- text -------------------------------------------------------------------------------------

AcDbText::AcDbText() = default;
// The alignment point starts on the position, so it has a sensible place before a justification is
// chosen. A null string is stored as an empty one.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height, double rotation)
    : mPosition(position),
      mAlignment(position),
      mRotation(rotation),
      mHeight(height),
      mText(text ? text : u""),
      mStyle(style) {}
AcGePoint3d AcDbText::position() const {
  assertReadEnabled();
  return mPosition;
}
// Leaves the alignment point where it is. Moving the text as a whole takes both points, as
// subMoveGripPointsAt does.
Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mPosition = pt;
  return Acad::eOk;
}
AcGePoint3d AcDbText::alignmentPoint() const {
  assertReadEnabled();
  return mAlignment;
}
Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mAlignment = pt;
  return Acad::eOk;
}
// Both modes must be at their defaults. The answer picks which point the grip and the insertion
// snap use, and whether the listing shows the alignment point.
bool AcDbText::isDefaultAlignment() const {
  return horizontalMode() == AcDb::kTextLeft && verticalMode() == AcDb::kTextBase;
}
AcGeVector3d AcDbText::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& v) {
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  return Acad::eOk;
}
double AcDbText::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus AcDbText::setThickness(double t) {
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}
double AcDbText::oblique() const {
  assertReadEnabled();
  return mOblique;
}
Acad::ErrorStatus AcDbText::setOblique(double a) {
  assertWriteEnabled();
  mOblique = a;
  return Acad::eOk;
}
double AcDbText::rotation() const {
  assertReadEnabled();
  return mRotation;
}
Acad::ErrorStatus AcDbText::setRotation(double a) {
  assertWriteEnabled();
  mRotation = a;
  return Acad::eOk;
}
double AcDbText::height() const {
  assertReadEnabled();
  return mHeight;
}
Acad::ErrorStatus AcDbText::setHeight(double h) {
  // Written as a negated comparison so that NaN is refused along with zero and negative heights; h
  // <= 0 would let NaN through.
  if (!(h > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHeight = h;
  return Acad::eOk;
}
double AcDbText::widthFactor() const {
  assertReadEnabled();
  return mWidth;
}
Acad::ErrorStatus AcDbText::setWidthFactor(double w) {
  // The same negated form as in setHeight, keeping NaN out as well.
  if (!(w > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mWidth = w;
  return Acad::eOk;
}
// Returns a fresh copy that the caller owns and must release with acutDelString.
ACHAR* AcDbText::textString() const {
  assertReadEnabled();
  return acutNewString(mText.c_str());
}
// Points into the entity's own string, so it holds only until the text is changed or the entity
// goes away.
const ACHAR* AcDbText::textStringConst() const {
  assertReadEnabled();
  return mText.c_str();
}
// Null is refused, but an empty string is accepted and clears the text.
Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
  if (!text) return Acad::eInvalidInput;
  assertWriteEnabled();
  mText = text;
  return Acad::eOk;
}
AcDbObjectId AcDbText::textStyle() const {
  assertReadEnabled();
  return mStyle;
}
Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId id) {
  assertWriteEnabled();
  mStyle = id;
  return Acad::eOk;
}
// The mode is kept as a 16-bit integer. The cast back is sound because both the setter and
// dwgInFields keep the value within the enumeration.
AcDb::TextHorzMode AcDbText::horizontalMode() const {
  assertReadEnabled();
  return AcDb::TextHorzMode(mHorz);
}
Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
  // Only the enumeration's modes: a text holds nothing its file could not give back.
  if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHorz = Adesk::Int16(mode);
  return Acad::eOk;
}
AcDb::TextVertMode AcDbText::verticalMode() const {
  assertReadEnabled();
  return AcDb::TextVertMode(mVert);
}
Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
  if (mode < AcDb::kTextBase || mode > AcDb::kTextTop) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVert = Adesk::Int16(mode);
  return Acad::eOk;
}
bool AcDbText::isMirroredInX() const {
  assertReadEnabled();
  return mMirror & 2;
}
// Bit 2 holds the mirror in x and bit 4 the one in y, and each setter leaves the other's bit
// alone: flags 4 become 6 when x is switched on and 4 again when it is switched off.
Acad::ErrorStatus AcDbText::mirrorInX(bool m) {
  assertWriteEnabled();
  mMirror = Adesk::UInt8(m ? mMirror | 2 : mMirror & ~2);
  return Acad::eOk;
}
bool AcDbText::isMirroredInY() const {
  assertReadEnabled();
  return mMirror & 4;
}
Acad::ErrorStatus AcDbText::mirrorInY(bool m) {
  assertWriteEnabled();
  mMirror = Adesk::UInt8(m ? mMirror | 4 : mMirror & ~4);
  return Acad::eOk;
}

// The string is a parameter, so a caller can draw something other than mText with this entity's
// placement. The advance handed to rvdbPlaceText is measured on that same string, so the
// justification fits what is drawn.
void AcDbText::drawAs(AcGiWorldDraw* mode, const std::u16string& shown) const {
  // Drawn where its justification puts it, whether or not adjustAlignment has run yet.
  const RvDbTextPlacement placed = rvdbPlaceText(horizontalMode(), verticalMode(), mPosition, mAlignment, mNormal,
                                                 mRotation, mHeight, mWidth, rvgiTextAdvance(rvgiShownText(shown)));
  // The rotation is an angle within the text's own plane, so the direction is built there and then
  // turned into world space. With normal (0, 0, 1) the two agree, and a rotation of a quarter turn
  // gives (0, 1, 0).
  AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(mNormal);
  AcGeVector3d dir = AcGeVector3d(std::cos(placed.rotation), std::sin(placed.rotation), 0).transformBy(toWorld);
  mode->geometry().text(placed.position, mNormal, dir, placed.height, placed.widthFactor, mOblique, shown.c_str());
}

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw* mode) {
  drawAs(mode, mText);
  return true;
}
// Rotation and height are not transformed as numbers but measured again from geometry: a direction
// and a point at the top of the text are taken in world space, moved by the matrix and read back.
Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(mNormal);
  AcGeVector3d dir = AcGeVector3d(std::cos(mRotation), std::sin(mRotation), 0).transformBy(toWorld);
  // Must be built from the old position, normal and rotation, before any of them changes. It
  // stands one text height above the position, along the text's own up direction.
  AcGePoint3d top = mPosition + AcGeVector3d(0, mHeight, 0).transformBy(toWorld).rotateBy(mRotation, mNormal);
  mPosition.transformBy(xform);
  mAlignment.transformBy(xform);
  top.transformBy(xform);
  AcGeVector3d n = mNormal;
  mNormal = unitOr(n.transformBy(xform), mNormal);
  dir.transformBy(xform);
  // The angle is taken in the plane of the new normal, so mNormal has to be updated first. A
  // quarter turn about z takes the direction (1, 0, 0) to (0, 1, 0), and atan2(1, 0) gives a
  // quarter turn.
  AcGeVector3d inPlane = dir.transformBy(AcGeMatrix3d::worldToPlane(mNormal));
  mRotation = std::atan2(inPlane.y, inPlane.x);
  // With the text at the origin and height 3, scaling by 2 takes the top from (0, 3, 0) to (0, 6,
  // 0), so the height becomes 6.
  mHeight = mPosition.distanceTo(top);
  if (!mDxfMultiline.empty()) transformMultiline(xform);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents& extents) const {
  // The box of the text's cell in the stand-in's one font (rvgifont.h).
  const RvDbTextPlacement placed = rvdbPlaceText(horizontalMode(), verticalMode(), mPosition, mAlignment, mNormal,
                                                 mRotation, mHeight, mWidth, rvgiTextAdvance(rvgiShownText(mText)));
  AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(mNormal);
  AcGeVector3d dir = AcGeVector3d(std::cos(placed.rotation), std::sin(placed.rotation), 0).transformBy(toWorld);
  // Normal cross direction gives the up direction within the text's plane. Both are unit vectors
  // at right angles, so the result needs no normalising.
  AcGeVector3d up = mNormal.crossProduct(dir);
  const double w = rvgiTextWidth(mText, placed.height, placed.widthFactor);
  const AcGePoint3d& at = placed.position;
  extents = AcDbExtents();
  // All four corners are added because a turned text has its extremes at different ones. With
  // width 4, height 1 and a quarter turn at the origin, the box runs from (-1, 0, 0) to (0, 4, 0).
  extents.addPoint(at);
  extents.addPoint(at + dir * w);
  extents.addPoint(at + up * placed.height);
  extents.addPoint(at + dir * w + up * placed.height);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kSimpleEntityVersion);
  f->writePoint3d(mPosition);
  f->writePoint3d(mAlignment);
  f->writeVector3d(mNormal);
  f->writeDouble(mThickness);
  f->writeDouble(mOblique);
  f->writeDouble(mRotation);
  f->writeDouble(mHeight);
  f->writeDouble(mWidth);
  f->writeString(mText.c_str());
  // A hard pointer marks the style as needed by this text, which keeps it from being purged while
  // the text refers to it.
  f->writeHardPointerId(mStyle);
  f->writeInt16(mHorz);
  f->writeInt16(mVert);
  f->writeUInt8(mMirror);
  return f->filerStatus();
}
Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es == Acad::eOk) es = readSimpleEntityVersion(f);
  if (es != Acad::eOk) return es;
  ACHAR* text = nullptr;
  AcDbHardPointerId style;
  f->readMeasure(&mPosition);
  f->readMeasure(&mAlignment);
  f->readVector3d(&mNormal);
  f->readMeasure(&mThickness);
  f->readFinite(&mOblique);
  f->readFinite(&mRotation);
  f->readMeasure(&mHeight);
  f->readFinite(&mWidth);
  f->readString(&text);
  f->readHardPointerIdOfKind(&style, AcDbTextStyleTableRecord::desc());
  // The modes are read into locals and reach the members only at the very end, so a refused value
  // leaves the stored modes as they were.
  Adesk::Int16 horz = AcDb::kTextLeft, vert = AcDb::kTextBase;
  f->readInt16(&horz);
  f->readInt16(&vert);
  f->readUInt8(&mMirror);
  mText = text ? text : u"";
  // The filer hands over an allocated string. It is copied and freed before the status is checked,
  // so the early return below cannot leak it.
  std::free(text);
  mStyle = style;
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  // The justification's modes are enumerations: a mode beyond them is damage, set to the left or the
  // base line and said by the audit (refused where no audit reads it).
  const auto mend = [f](const char16_t* what, Adesk::Int16& mode, Adesk::Int16 last, Adesk::Int16 fallback,
                        const char16_t* fallbackName) {
    // A mode within the range passes untouched. A horizontal mode of 7 lies beyond kTextFit (5),
    // so it is either mended to kTextLeft or, when rvdbMendValue declines, fails the whole read
    // with eInvalidInput.
    if (mode >= 0 && mode <= last) return true;
    const std::string text = std::to_string(mode);
    if (!rvdbMendValue(f, std::u16string(what) + std::u16string(text.begin(), text.end()) +
                              u", which is none; set to " + fallbackName))
      return false;
    mode = fallback;
    return true;
  };
  if (!mend(u"the horizontal mode ", horz, AcDb::kTextFit, AcDb::kTextLeft, u"left") ||
      !mend(u"the vertical mode ", vert, AcDb::kTextTop, AcDb::kTextBase, u"the base line"))
    return Acad::eInvalidInput;
  // Mirrored in x (2) and in y (4): other bits are kept to those, as a DXF file's are.
  if ((mMirror & ~0x06u) != 0) {
    const std::string flags = std::to_string(mMirror);
    if (!rvdbMendValue(f, u"the mirror flags " + std::u16string(flags.begin(), flags.end()) +
                              u", beyond mirrored in x and in y; kept to those"))
      return Acad::eInvalidInput;
    // Flags of 7 become 6, mirrored both ways, and flags of 3 become 2, mirrored in x alone.
    mMirror &= 0x06;
  }
  mHorz = horz;
  mVert = vert;
  return Acad::eOk;
}

// Grips, snaps and the list report of the point, ray, xline, face and text.

Acad::ErrorStatus AcDbPoint::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // The point has one grip, so looking at the first index is enough. An empty list or another
  // index counts as success and moves nothing.
  if (indices.length() == 0 || indices[0] != 0) return Acad::eOk;
  assertWriteEnabled();
  mPosition += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  // Near gives the same answer as Node, since a point has no other place to be near to. Other
  // modes add nothing and still return eOk.
  if (mode == AcDb::kOsModeNode || mode == AcDb::kOsModeNear) snaps.append(mPosition);
  return Acad::eOk;
}

void AcDbPoint::subList() const {
  AcDbEntity::subList();
  rvdbListPoint(u"at point,", mPosition);
}

// Grip 0 is the base point and moves the whole line; grip 1 (base + direction) and, on an xline,
// grip 2 (base - direction) turn it about the base point.
Acad::ErrorStatus AcDbRay::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  grips.append(mBase);
  grips.append(mBase + mDir);
  if (isBothWays()) grips.append(mBase - mDir);
  return Acad::eOk;
}

// The whole list is searched for the base grip before a turn is considered. With indices {1, 0}
// the line is therefore moved, not turned, which is what dragging several of its grips together
// should give.
Acad::ErrorStatus AcDbRay::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i) {
    int k = indices[i];
    if (k == 0) {
      assertWriteEnabled();
      mBase += offset;
      return Acad::eOk;
    }
  }
  for (int i = 0; i < indices.length(); ++i) {
    int k = indices[i];
    if (k != 1 && !(k == 2 && isBothWays())) continue;
    // The vector from the base to where the dragged grip ends up. With direction (1, 0, 0) and
    // offset (0, 1, 0), grip 1 lands at (1, 1, 0) from the base, and the new direction is about
    // (0.707, 0.707, 0).
    AcGeVector3d toGrip = (k == 1 ? mDir : -mDir) + offset;
    // A grip dropped on the base point leaves no direction to take, so the move is refused with
    // the line unchanged.
    if (toGrip.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Grip 2 sits on the opposite side, so its vector is negated to give the forward direction.
    // Only the first direction grip in the list is used, as the two would otherwise turn the line
    // twice.
    mDir = k == 1 ? toGrip.normal() : -toGrip.normal();
    return Acad::eOk;
  }
  return Acad::eOk;
}

// End: the ray's base point (an xline has none). Near and Perp on the infinite line (the ray's
// half of it).
Acad::ErrorStatus AcDbRay::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                             const AcGePoint3d& last, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                             AcDbIntArray&) const {
  assertReadEnabled();
  // Returns the parameter with the point, so that the caller can tell on which side of the base
  // the foot fell.
  auto foot = [&](const AcGePoint3d& p, bool clampToRay) {
    double t = (p - mBase).dotProduct(mDir);
    if (clampToRay && !isBothWays() && t < 0) t = 0;
    return std::pair<double, AcGePoint3d>(t, mBase + mDir * t);
  };
  if (mode == AcDb::kOsModeEnd && !isBothWays()) snaps.append(mBase);
  if (mode == AcDb::kOsModeNear) snaps.append(foot(pick, true).second);
  if (mode == AcDb::kOsModePerp) {
    // Not clamped, unlike Near: the base point would not be the foot of a perpendicular, so a foot
    // behind a ray's base is dropped and no snap is offered.
    auto [t, q] = foot(last, false);
    if (isBothWays() || t >= 0) snaps.append(q);
  }
  return Acad::eOk;
}

void AcDbRay::subList() const {
  AcDbEntity::subList();
  rvdbListPoint(u"basepoint,", mBase);
  rvdbListVector(u"unit direction,", mDir);
}

Acad::ErrorStatus AcDbFace::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Indices outside the four corners are skipped. On a triangle, corners 2 and 3 share a place,
  // and it stays a triangle only if both are moved.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] >= 0 && indices[i] < 4) mPts[indices[i]] += offset;
  return Acad::eOk;
}

// End: the distinct corners; Mid: the midpoints of the edges between distinct corners; Near: the
// nearest point of the edges.
Acad::ErrorStatus AcDbFace::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                              AcDbIntArray&) const {
  assertReadEnabled();
  // A fourth corner equal to the third makes it a triangle. With n = 3 the loops below wrap from
  // corner 2 to corner 0, so neither the repeated corner nor the edge of no length gives a snap.
  // The visibility flags are not consulted, so hidden edges snap too.
  int n = mPts[3].isEqualTo(mPts[2]) ? 3 : 4;
  if (mode == AcDb::kOsModeEnd)
    for (int i = 0; i < n; ++i) snaps.append(mPts[i]);
  if (mode == AcDb::kOsModeMid)
    for (int i = 0; i < n; ++i) snaps.append(mPts[i] + (mPts[(i + 1) % n] - mPts[i]) * 0.5);
  if (mode == AcDb::kOsModeNear) {
    RvDbCurvePath edges;
    // Each edge takes the parameter range from i to i + 1, so the ranges join end to end. Only the
    // nearest point is used afterwards.
    for (int i = 0; i < n; ++i) edges.addLine(mPts[i], mPts[(i + 1) % n], i, i + 1.0);
    AcGePoint3d nearest;
    edges.closestParam(pick, false, nearest);
    snaps.append(nearest);
  }
  return Acad::eOk;
}

void AcDbFace::subList() const {
  AcDbEntity::subList();
  static const char16_t* const kLabels[4] = {u"first point,", u"second point,", u"third point,", u"fourth point,"};
  for (int i = 0; i < 4; ++i) rvdbListPoint(kLabels[i], mPts[i]);
}

// One grip at the point the text hangs on (the position for left-on-base text, the alignment point
// otherwise); moving it moves the text.
Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  grips.append(isDefaultAlignment() ? mPosition : mAlignment);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0 || indices[0] != 0) return Acad::eOk;
  assertWriteEnabled();
  // Both points shift by the same offset, which keeps their relation and moves the text whichever
  // of the two it hangs on.
  mPosition += offset;
  mAlignment += offset;
  return Acad::eOk;
}

// Ins: the point the grip stands on.
Acad::ErrorStatus AcDbText::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                              AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeIns) snaps.append(isDefaultAlignment() ? mPosition : mAlignment);
  return Acad::eOk;
}

void AcDbText::subList() const {
  AcDbEntity::subList();
  acutPrintf(u"Text: \"%s\"\n", mText.c_str());
  rvdbListPoint(u"start point,", mPosition);
  if (!isDefaultAlignment()) rvdbListPoint(u"alignment point,", mAlignment);
  rvdbListValue(u"height", mHeight);
  // The angle is stored in radians and listed in degrees: a quarter turn, about 1.5708, shows as
  // 90.
  rvdbListValue(u"rotation angle", mRotation * 180 / 3.14159265358979323846);
  rvdbListValue(u"width scale factor", mWidth);
}

AcDbVertex::AcDbVertex() = default;
AcDbSequenceEnd::AcDbSequenceEnd() = default;
