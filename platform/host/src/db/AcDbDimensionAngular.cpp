// Angular (by two lines and by three points), ordinate and arc-length dimensions. A file's dimension
// of these kinds is drawn by the block its writer drew it by while it is as read; otherwise by its
// own geometry: the arc of the angle (or of the arc's length) with its extension lines, or the
// ordinate's leader, and the text.
#include <cmath>

#include "acgi.h"
#include "dbdim.h"
#include "dbfiler.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb2LineAngularDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        DIMENSION, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        DIMENSION, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbOrdinateDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        DIMENSION, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbArcDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        ARC_DIMENSION, "AcDb")

namespace {
constexpr Adesk::UInt32 kAngularDimensionVersion = 1;
constexpr double kAngularTurn = 6.28318530717958647692;

// The sweep from one angle to another, counter-clockwise, in [0, a turn).
double angularSweep(double from, double to) {
  double d = std::fmod(to - from, kAngularTurn);
  return d < 0 ? d + kAngularTurn : d;
}

double angularAngleOf(const AcGeVector3d& v) { return std::atan2(v.y, v.x); }

// The arc of an angle in the plane: its centre, radius, start angle and counter-clockwise sweep.
struct AngularArc {
  AcGePoint3d center;
  double radius = 0, start = 0, sweep = 0;
  AcGePoint3d at(double angle) const {
    return center + AcGeVector3d(std::cos(angle), std::sin(angle), 0) * radius;
  }
};

// The sector between the directions from the centre to two points that holds the arc point.
AngularArc angularSectorOf(const AcGePoint3d& center, const AcGePoint3d& first, const AcGePoint3d& second,
                           const AcGePoint3d& arc) {
  AngularArc a;
  a.center = center;
  a.radius = center.distanceTo(arc);
  const double a1 = angularAngleOf(first - center), a2 = angularAngleOf(second - center);
  const double at = angularAngleOf(arc - center);
  if (angularSweep(a1, at) <= angularSweep(a1, a2)) a.start = a1, a.sweep = angularSweep(a1, a2);
  else a.start = a2, a.sweep = angularSweep(a2, a1);
  return a;
}

// Of two lines: the sector about their crossing, less than half a turn, that holds the arc point.
AngularArc angularLinesSectorOf(const AcGePoint3d& s1, const AcGePoint3d& e1, const AcGePoint3d& s2,
                                const AcGePoint3d& e2, const AcGePoint3d& arc) {
  const AcGeVector3d d1 = e1 - s1, d2 = e2 - s2;
  const double cross = d1.x * d2.y - d1.y * d2.x;
  AcGePoint3d center = e2;
  if (std::fabs(cross) > 1e-12 * (d1.length() * d2.length())) {
    const AcGeVector3d w = s2 - s1;
    center = s1 + d1 * ((w.x * d2.y - w.y * d2.x) / cross);
  }
  AngularArc a;
  a.center = center;
  a.radius = center.distanceTo(arc);
  const double at = angularAngleOf(arc - center);
  for (double u : {angularAngleOf(d1), angularAngleOf(-d1)})
    for (double v : {angularAngleOf(d2), angularAngleOf(-d2)})
      for (int turn = 0; turn < 2; ++turn) {
        const double from = turn ? v : u, to = turn ? u : v;
        const double sweep = angularSweep(from, to);
        if (sweep <= kAngularTurn / 2 && angularSweep(from, at) <= sweep) {
          a.start = from;
          a.sweep = sweep;
          return a;
        }
      }
  return a;
}

void drawAngularArc(AcGiWorldDraw* mode, const AngularArc& a) {
  if (!(a.radius > 0) || !(a.sweep > 0)) return;
  const AcGeVector3d startVector(std::cos(a.start), std::sin(a.start), 0);
  mode->geometry().circularArc(a.center, a.radius, AcGeVector3d::kZAxis, startVector, a.sweep);
}

// An extension line from a point of the measured geometry out to the dimension's arc.
void drawAngularExtension(AcGiWorldDraw* mode, const AngularArc& a, const AcGePoint3d& from, double angle) {
  const AcGePoint3d line[2] = {from, a.at(angle)};
  if (!line[0].isEqualTo(line[1])) mode->geometry().polyline(2, line);
}

AcGeVector3d angularTextDirection(const AngularArc& a) {
  const double middle = a.start + a.sweep / 2;
  return AcGeVector3d(-std::sin(middle), std::cos(middle), 0).negate();
}

void readAngularPoints(AcDbDwgFiler* f, std::initializer_list<AcGePoint3d*> points) {
  for (AcGePoint3d* p : points) f->readPoint3d(p);
}
void writeAngularPoints(AcDbDwgFiler* f, std::initializer_list<AcGePoint3d> points) {
  for (const AcGePoint3d& p : points) f->writePoint3d(p);
}
Acad::ErrorStatus readAngularVersion(AcDbDwgFiler* f) {
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  return v > kAngularDimensionVersion ? Acad::eMakeMeProxy : Acad::eOk;
}
}  // namespace

// --- angular by two lines --------------------------------------------------------------------------

AcDb2LineAngularDimension::AcDb2LineAngularDimension() = default;
AcGePoint3d AcDb2LineAngularDimension::xLine1Start() const {
  assertReadEnabled();
  return mLine1Start;
}
AcGePoint3d AcDb2LineAngularDimension::xLine1End() const {
  assertReadEnabled();
  return mLine1End;
}
AcGePoint3d AcDb2LineAngularDimension::xLine2Start() const {
  assertReadEnabled();
  return mLine2Start;
}
AcGePoint3d AcDb2LineAngularDimension::xLine2End() const {
  assertReadEnabled();
  return mLine2End;
}
AcGePoint3d AcDb2LineAngularDimension::arcPoint() const {
  assertReadEnabled();
  return mArc;
}
Acad::ErrorStatus AcDb2LineAngularDimension::setLines(const AcGePoint3d& s1, const AcGePoint3d& e1,
                                                      const AcGePoint3d& s2, const AcGePoint3d& e2) {
  assertWriteEnabled();
  mLine1Start = s1, mLine1End = e1, mLine2Start = s2, mLine2End = e2;
  return Acad::eOk;
}
Acad::ErrorStatus AcDb2LineAngularDimension::setArcPoint(const AcGePoint3d& p) {
  assertWriteEnabled();
  mArc = p;
  return Acad::eOk;
}
double AcDb2LineAngularDimension::measure() const {
  return angularLinesSectorOf(mLine1Start, mLine1End, mLine2Start, mLine2End, mArc).sweep;
}
AcGePoint3d AcDb2LineAngularDimension::defaultTextPosition() const {
  const AngularArc a = angularLinesSectorOf(mLine1Start, mLine1End, mLine2Start, mLine2End, mArc);
  return a.at(a.start + a.sweep / 2);
}
Adesk::Boolean AcDb2LineAngularDimension::subWorldDraw(AcGiWorldDraw* mode) {
  if (drawPicture(mode)) return Adesk::kTrue;
  const AngularArc a = angularLinesSectorOf(mLine1Start, mLine1End, mLine2Start, mLine2End, mArc);
  drawAngularArc(mode, a);
  drawText(mode, angularTextDirection(a));
  return Adesk::kTrue;
}
void AcDb2LineAngularDimension::transformPoints(const AcGeMatrix3d& xform) {
  for (AcGePoint3d* p : {&mLine1Start, &mLine1End, &mLine2Start, &mLine2End, &mArc}) p->transformBy(xform);
}
Acad::ErrorStatus AcDb2LineAngularDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kAngularDimensionVersion);
  writeAngularPoints(f, {mLine1Start, mLine1End, mLine2Start, mLine2End, mArc});
  return f->filerStatus();
}
Acad::ErrorStatus AcDb2LineAngularDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(f);
  if (es == Acad::eOk) es = readAngularVersion(f);
  if (es != Acad::eOk) return es;
  readAngularPoints(f, {&mLine1Start, &mLine1End, &mLine2Start, &mLine2End, &mArc});
  return f->filerStatus();
}

// --- angular by three points -----------------------------------------------------------------------

AcDb3PointAngularDimension::AcDb3PointAngularDimension() = default;
AcGePoint3d AcDb3PointAngularDimension::centerPoint() const {
  assertReadEnabled();
  return mCenter;
}
AcGePoint3d AcDb3PointAngularDimension::xLine1Point() const {
  assertReadEnabled();
  return mXLine1;
}
AcGePoint3d AcDb3PointAngularDimension::xLine2Point() const {
  assertReadEnabled();
  return mXLine2;
}
AcGePoint3d AcDb3PointAngularDimension::arcPoint() const {
  assertReadEnabled();
  return mArc;
}
Acad::ErrorStatus AcDb3PointAngularDimension::setPoints(const AcGePoint3d& center, const AcGePoint3d& p1,
                                                        const AcGePoint3d& p2, const AcGePoint3d& arc) {
  assertWriteEnabled();
  mCenter = center, mXLine1 = p1, mXLine2 = p2, mArc = arc;
  return Acad::eOk;
}
double AcDb3PointAngularDimension::measure() const { return angularSectorOf(mCenter, mXLine1, mXLine2, mArc).sweep; }
AcGePoint3d AcDb3PointAngularDimension::defaultTextPosition() const {
  const AngularArc a = angularSectorOf(mCenter, mXLine1, mXLine2, mArc);
  return a.at(a.start + a.sweep / 2);
}
Adesk::Boolean AcDb3PointAngularDimension::subWorldDraw(AcGiWorldDraw* mode) {
  if (drawPicture(mode)) return Adesk::kTrue;
  const AngularArc a = angularSectorOf(mCenter, mXLine1, mXLine2, mArc);
  drawAngularArc(mode, a);
  drawAngularExtension(mode, a, mXLine1, angularAngleOf(mXLine1 - mCenter));
  drawAngularExtension(mode, a, mXLine2, angularAngleOf(mXLine2 - mCenter));
  drawText(mode, angularTextDirection(a));
  return Adesk::kTrue;
}
void AcDb3PointAngularDimension::transformPoints(const AcGeMatrix3d& xform) {
  for (AcGePoint3d* p : {&mCenter, &mXLine1, &mXLine2, &mArc, &mTextPoint}) p->transformBy(xform);
}
Acad::ErrorStatus AcDb3PointAngularDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kAngularDimensionVersion);
  writeAngularPoints(f, {mCenter, mXLine1, mXLine2, mArc, mTextPoint});
  return f->filerStatus();
}
Acad::ErrorStatus AcDb3PointAngularDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(f);
  if (es == Acad::eOk) es = readAngularVersion(f);
  if (es != Acad::eOk) return es;
  readAngularPoints(f, {&mCenter, &mXLine1, &mXLine2, &mArc, &mTextPoint});
  return f->filerStatus();
}

// --- ordinate ----------------------------------------------------------------------------------------

AcDbOrdinateDimension::AcDbOrdinateDimension() = default;
bool AcDbOrdinateDimension::isUsingXAxis() const {
  assertReadEnabled();
  return mXAxis;
}
AcGePoint3d AcDbOrdinateDimension::origin() const {
  assertReadEnabled();
  return mOrigin;
}
AcGePoint3d AcDbOrdinateDimension::definingPoint() const {
  assertReadEnabled();
  return mFeature;
}
AcGePoint3d AcDbOrdinateDimension::leaderEndPoint() const {
  assertReadEnabled();
  return mLeaderEnd;
}
Acad::ErrorStatus AcDbOrdinateDimension::setPoints(bool usingXAxis, const AcGePoint3d& origin,
                                                   const AcGePoint3d& definingPoint, const AcGePoint3d& leaderEnd) {
  assertWriteEnabled();
  mXAxis = usingXAxis, mOrigin = origin, mFeature = definingPoint, mLeaderEnd = leaderEnd;
  return Acad::eOk;
}
double AcDbOrdinateDimension::measure() const {
  return std::fabs(mXAxis ? mFeature.x - mOrigin.x : mFeature.y - mOrigin.y);
}
AcGePoint3d AcDbOrdinateDimension::defaultTextPosition() const { return mLeaderEnd; }
Adesk::Boolean AcDbOrdinateDimension::subWorldDraw(AcGiWorldDraw* mode) {
  if (drawPicture(mode)) return Adesk::kTrue;
  const AcGePoint3d line[2] = {mFeature, mLeaderEnd};
  mode->geometry().polyline(2, line);
  drawText(mode, mXAxis ? AcGeVector3d::kYAxis : AcGeVector3d::kXAxis);
  return Adesk::kTrue;
}
void AcDbOrdinateDimension::transformPoints(const AcGeMatrix3d& xform) {
  for (AcGePoint3d* p : {&mOrigin, &mFeature, &mLeaderEnd}) p->transformBy(xform);
}
Acad::ErrorStatus AcDbOrdinateDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kAngularDimensionVersion);
  f->writeBool(mXAxis);
  writeAngularPoints(f, {mOrigin, mFeature, mLeaderEnd});
  return f->filerStatus();
}
Acad::ErrorStatus AcDbOrdinateDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(f);
  if (es == Acad::eOk) es = readAngularVersion(f);
  if (es != Acad::eOk) return es;
  f->readBool(&mXAxis);
  readAngularPoints(f, {&mOrigin, &mFeature, &mLeaderEnd});
  return f->filerStatus();
}

// --- arc length --------------------------------------------------------------------------------------

AcDbArcDimension::AcDbArcDimension() = default;
AcGePoint3d AcDbArcDimension::centerPoint() const {
  assertReadEnabled();
  return mCenter;
}
AcGePoint3d AcDbArcDimension::xLine1Point() const {
  assertReadEnabled();
  return mXLine1;
}
AcGePoint3d AcDbArcDimension::xLine2Point() const {
  assertReadEnabled();
  return mXLine2;
}
AcGePoint3d AcDbArcDimension::arcPoint() const {
  assertReadEnabled();
  return mArc;
}
Acad::ErrorStatus AcDbArcDimension::setPoints(const AcGePoint3d& center, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                              const AcGePoint3d& arc) {
  assertWriteEnabled();
  mCenter = center, mXLine1 = p1, mXLine2 = p2, mArc = arc;
  return Acad::eOk;
}
double AcDbArcDimension::measure() const {
  return mCenter.distanceTo(mXLine1) * angularSectorOf(mCenter, mXLine1, mXLine2, mArc).sweep;
}
AcGePoint3d AcDbArcDimension::defaultTextPosition() const {
  const AngularArc a = angularSectorOf(mCenter, mXLine1, mXLine2, mArc);
  return a.at(a.start + a.sweep / 2);
}
Adesk::Boolean AcDbArcDimension::subWorldDraw(AcGiWorldDraw* mode) {
  if (drawPicture(mode)) return Adesk::kTrue;
  const AngularArc a = angularSectorOf(mCenter, mXLine1, mXLine2, mArc);
  drawAngularArc(mode, a);
  drawAngularExtension(mode, a, mXLine1, angularAngleOf(mXLine1 - mCenter));
  drawAngularExtension(mode, a, mXLine2, angularAngleOf(mXLine2 - mCenter));
  drawText(mode, angularTextDirection(a));
  return Adesk::kTrue;
}
void AcDbArcDimension::transformPoints(const AcGeMatrix3d& xform) {
  for (AcGePoint3d* p : {&mCenter, &mXLine1, &mXLine2, &mArc, &mLeader1, &mLeader2}) p->transformBy(xform);
}
Acad::ErrorStatus AcDbArcDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kAngularDimensionVersion);
  writeAngularPoints(f, {mCenter, mXLine1, mXLine2, mArc, mLeader1, mLeader2});
  f->writeDouble(mStartParam);
  f->writeDouble(mEndParam);
  f->writeInt16(mPartial);
  f->writeInt16(mHasLeader);
  return f->filerStatus();
}
Acad::ErrorStatus AcDbArcDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(f);
  if (es == Acad::eOk) es = readAngularVersion(f);
  if (es != Acad::eOk) return es;
  readAngularPoints(f, {&mCenter, &mXLine1, &mXLine2, &mArc, &mLeader1, &mLeader2});
  f->readDouble(&mStartParam);
  f->readDouble(&mEndParam);
  f->readInt16(&mPartial);
  f->readInt16(&mHasLeader);
  return f->filerStatus();
}
