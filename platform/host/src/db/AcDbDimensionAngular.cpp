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
ACRX_DXF_DEFINE_MEMBERS(AcDbOrdinateDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, DIMENSION,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbArcDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ARC_DIMENSION,
                        "AcDb")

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
  AcGePoint3d at(double angle) const { return center + AcGeVector3d(std::cos(angle), std::sin(angle), 0) * radius; }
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

}  // namespace

// --- what they share ---------------------------------------------------------------------------------

RvDbBlockDrawnDimension::RvDbBlockDrawnDimension(std::initializer_list<int> codes)
    : mPoints(codes.size()), mCodes(codes) {}

void RvDbBlockDrawnDimension::assignPoints(std::initializer_list<AcGePoint3d> points) {
  assertWriteEnabled();
  size_t k = 0;
  for (const AcGePoint3d& p : points)
    if (k < mPoints.size()) mPoints[k++] = p;
}

Adesk::Boolean RvDbBlockDrawnDimension::subWorldDraw(AcGiWorldDraw* mode) {
  if (!drawPicture(mode)) drawOwn(mode);
  return Adesk::kTrue;
}

void RvDbBlockDrawnDimension::transformPoints(const AcGeMatrix3d& xform) {
  for (AcGePoint3d& p : mPoints) p.transformBy(xform);
}

Acad::ErrorStatus RvDbBlockDrawnDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kAngularDimensionVersion);
  dwgFileExtra(f, true);
  for (const AcGePoint3d& p : mPoints) f->writePoint3d(p);
  dwgFileExtra(f, false);
  return f->filerStatus();
}

Acad::ErrorStatus RvDbBlockDrawnDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(f);
  Adesk::UInt32 v = 0;
  if (es != Acad::eOk || f->readUInt32(&v) != Acad::eOk) return es != Acad::eOk ? es : f->filerStatus();
  if (v > kAngularDimensionVersion) return Acad::eMakeMeProxy;
  dwgReadExtra(f, true);
  for (AcGePoint3d& p : mPoints) f->readPoint3d(&p);
  dwgReadExtra(f, false);
  return f->filerStatus();
}

// --- angular by two lines --------------------------------------------------------------------------

AcDb2LineAngularDimension::AcDb2LineAngularDimension() : RvDbBlockDrawnDimension({13, 14, 15, 10, 16}) {}
AcGePoint3d AcDb2LineAngularDimension::xLine1Start() const { return pointForRead(0); }
AcGePoint3d AcDb2LineAngularDimension::xLine1End() const { return pointForRead(1); }
AcGePoint3d AcDb2LineAngularDimension::xLine2Start() const { return pointForRead(2); }
AcGePoint3d AcDb2LineAngularDimension::xLine2End() const { return pointForRead(3); }
AcGePoint3d AcDb2LineAngularDimension::arcPoint() const { return pointForRead(4); }
Acad::ErrorStatus AcDb2LineAngularDimension::setLines(const AcGePoint3d& s1, const AcGePoint3d& e1,
                                                      const AcGePoint3d& s2, const AcGePoint3d& e2) {
  assignPoints({s1, e1, s2, e2, point(4)});
  return Acad::eOk;
}
Acad::ErrorStatus AcDb2LineAngularDimension::setArcPoint(const AcGePoint3d& p) {
  assignPoints({point(0), point(1), point(2), point(3), p});
  return Acad::eOk;
}
double AcDb2LineAngularDimension::measure() const {
  return angularLinesSectorOf(point(0), point(1), point(2), point(3), point(4)).sweep;
}
AcGePoint3d AcDb2LineAngularDimension::defaultTextPosition() const {
  const AngularArc a = angularLinesSectorOf(point(0), point(1), point(2), point(3), point(4));
  return a.at(a.start + a.sweep / 2);
}
void AcDb2LineAngularDimension::drawOwn(AcGiWorldDraw* mode) const {
  const AngularArc a = angularLinesSectorOf(point(0), point(1), point(2), point(3), point(4));
  drawAngularArc(mode, a);
  drawText(mode, angularTextDirection(a));
}

// --- of a centre and two points: angular by three points, arc length ------------------------------------

AcGePoint3d RvDbArcSectorDimension::centerPoint() const { return pointForRead(0); }
AcGePoint3d RvDbArcSectorDimension::xLine1Point() const { return pointForRead(1); }
AcGePoint3d RvDbArcSectorDimension::xLine2Point() const { return pointForRead(2); }
AcGePoint3d RvDbArcSectorDimension::arcPoint() const { return pointForRead(3); }
Acad::ErrorStatus RvDbArcSectorDimension::setPoints(const AcGePoint3d& center, const AcGePoint3d& p1,
                                                    const AcGePoint3d& p2, const AcGePoint3d& arc) {
  assignPoints({center, p1, p2, arc});
  return Acad::eOk;
}
double RvDbArcSectorDimension::measure() const { return angularSectorOf(point(0), point(1), point(2), point(3)).sweep; }
AcGePoint3d RvDbArcSectorDimension::defaultTextPosition() const {
  const AngularArc a = angularSectorOf(point(0), point(1), point(2), point(3));
  return a.at(a.start + a.sweep / 2);
}
void RvDbArcSectorDimension::drawOwn(AcGiWorldDraw* mode) const {
  const AngularArc a = angularSectorOf(point(0), point(1), point(2), point(3));
  drawAngularArc(mode, a);
  drawAngularExtension(mode, a, point(1), angularAngleOf(point(1) - point(0)));
  drawAngularExtension(mode, a, point(2), angularAngleOf(point(2) - point(0)));
  drawText(mode, angularTextDirection(a));
}

AcDb3PointAngularDimension::AcDb3PointAngularDimension() : RvDbArcSectorDimension({15, 13, 14, 10, 16}) {}

AcDbArcDimension::AcDbArcDimension() : RvDbArcSectorDimension({15, 13, 14, 10, 16, 17}) {}
double AcDbArcDimension::measure() const { return point(0).distanceTo(point(1)) * RvDbArcSectorDimension::measure(); }
void AcDbArcDimension::dwgFileExtra(AcDbDwgFiler* f, bool beforePoints) const {
  if (beforePoints) return;
  f->writeDouble(mStartParam);
  f->writeDouble(mEndParam);
  f->writeInt16(mPartial);
  f->writeInt16(mHasLeader);
}
void AcDbArcDimension::dwgReadExtra(AcDbDwgFiler* f, bool beforePoints) {
  if (beforePoints) return;
  f->readDouble(&mStartParam);
  f->readDouble(&mEndParam);
  f->readInt16(&mPartial);
  f->readInt16(&mHasLeader);
}

// --- ordinate ----------------------------------------------------------------------------------------

AcDbOrdinateDimension::AcDbOrdinateDimension() : RvDbBlockDrawnDimension({10, 13, 14}) {}
bool AcDbOrdinateDimension::isUsingXAxis() const {
  assertReadEnabled();
  return mXAxis;
}
AcGePoint3d AcDbOrdinateDimension::origin() const { return pointForRead(0); }
AcGePoint3d AcDbOrdinateDimension::definingPoint() const { return pointForRead(1); }
AcGePoint3d AcDbOrdinateDimension::leaderEndPoint() const { return pointForRead(2); }
Acad::ErrorStatus AcDbOrdinateDimension::setPoints(bool usingXAxis, const AcGePoint3d& origin,
                                                   const AcGePoint3d& definingPoint, const AcGePoint3d& leaderEnd) {
  assignPoints({origin, definingPoint, leaderEnd});
  mXAxis = usingXAxis;
  return Acad::eOk;
}
double AcDbOrdinateDimension::measure() const {
  return std::fabs(mXAxis ? point(1).x - point(0).x : point(1).y - point(0).y);
}
AcGePoint3d AcDbOrdinateDimension::defaultTextPosition() const { return point(2); }
void AcDbOrdinateDimension::drawOwn(AcGiWorldDraw* mode) const {
  const AcGePoint3d line[2] = {point(1), point(2)};
  mode->geometry().polyline(2, line);
  drawText(mode, mXAxis ? AcGeVector3d::kYAxis : AcGeVector3d::kXAxis);
}
void AcDbOrdinateDimension::dwgFileExtra(AcDbDwgFiler* f, bool beforePoints) const {
  if (beforePoints) f->writeBool(mXAxis);
}
void AcDbOrdinateDimension::dwgReadExtra(AcDbDwgFiler* f, bool beforePoints) {
  if (beforePoints) f->readBool(&mXAxis);
}
