/*
 * Stores a circular arc in a plane parallel to XY as a centre, a radius and two angles in radians
 * that run counter-clockwise, and files, draws, transforms and converts it to AcDbArc. The
 * direction of travel is a separate flag that leaves the geometry alone and only decides which
 * stored angle counts as the start. The constructors and setAngles pass the end angle through
 * angleFrom, so that it is not below the start angle; sweep, length and midpoint then need no
 * wrap-around handling. Drawing, grips and transformation work from the stored angles, while
 * startPoint and endPoint also consult the flag.
 */
#include "RvDbArc.h"

#include <cmath>

#include "RvKernelCurveForward.h"
#include "acgi.h"
#include "dbents.h"
#include "gearc3d.h"
#include "rvobFiling.h"

namespace {
constexpr Adesk::UInt16 kArcVersion = 1;
constexpr double kTwoPi = 6.283185307179586476925286766559;

double angleOf(const AcGePoint3d& centre, const AcGePoint3d& p) { return std::atan2(p.y - centre.y, p.x - centre.x); }

// The angle brought into [from, from + 2 pi).
double angleFrom(double from, double angle) {
  // fmod keeps the sign of its first operand, so a negative remainder is lifted by one turn. With
  // from = 3 pi/2 and angle = pi/2 the remainder is -pi, which becomes pi, and the result is 5
  // pi/2.
  double a = std::fmod(angle - from, kTwoPi);
  if (a < 0) a += kTwoPi;
  return from + a;
}
}  // namespace

ACRX_DXF_DEFINE_MEMBERS(RvDbArc, RvDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBARC, RvKernel)
RV_KERNEL_DEFINE_CURVE_PROTOCOL(RvDbArc)

RvDbArc::RvDbArc() = default;

// The radius comes from start alone, measured at the centre's height; end supplies only a
// direction and need not lie on the circle.
RvDbArc::RvDbArc(const AcGePoint3d& start, const AcGePoint3d& centre, const AcGePoint3d& end, bool clockwise)
    : mCenter(centre), mRadius(AcGePoint3d(start.x, start.y, centre.z).distanceTo(centre)), mClockwise(clockwise) {
  const double a0 = angleOf(centre, start), a1 = angleOf(centre, end);
  // A clockwise arc is stored with its ends swapped. From (1,0) to (0,1) about the origin,
  // clockwise, a0 = 0 and a1 = pi/2, so the stored range is pi/2 to 2 pi, a sweep of 3 pi/2.
  mStartAngle = clockwise ? a1 : a0;
  mEndAngle = angleFrom(mStartAngle, clockwise ? a0 : a1);
  if (mEndAngle - mStartAngle < 1e-12) mEndAngle = mStartAngle + kTwoPi;  // start and end agree: full turn
}

RvDbArc::RvDbArc(const AcGePoint3d& start, const AcGePoint3d& pointOnArc, const AcGePoint3d& end) {
  // All three points are put at the height of start, which keeps the circle's plane parallel to XY
  // and its normal along plus or minus Z. The sign of that normal then gives the direction of
  // travel.
  const AcGePoint3d s(start.x, start.y, start.z), m(pointOnArc.x, pointOnArc.y, start.z), e(end.x, end.y, start.z);
  AcGeCircArc3d arc(s, m, e);
  mCenter = arc.center();
  mRadius = arc.radius();
  mClockwise = arc.normal().z < 0;
  const double a0 = angleOf(mCenter, s), a1 = angleOf(mCenter, e);
  mStartAngle = mClockwise ? a1 : a0;
  mEndAngle = angleFrom(mStartAngle, mClockwise ? a0 : a1);
}

RvDbArc::RvDbArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle)
    : mCenter(centre), mRadius(radius), mStartAngle(startAngle), mEndAngle(angleFrom(startAngle, endAngle)) {}

RvDbArc::~RvDbArc() = default;

// The host arc always runs counter-clockwise, so for a clockwise arc its start point is this
// object's endPoint().
std::unique_ptr<AcDbCurve> RvDbArc::hostCurve() const {
  return std::make_unique<AcDbArc>(mCenter, mRadius, mStartAngle, mEndAngle);
}

AcGePoint3d RvDbArc::pointAt(double angle) const {
  return AcGePoint3d(mCenter.x + mRadius * std::cos(angle), mCenter.y + mRadius * std::sin(angle), mCenter.z);
}

AcGePoint3d RvDbArc::center() const {
  assertReadEnabled();
  return mCenter;
}
double RvDbArc::radius() const {
  assertReadEnabled();
  return mRadius;
}
double RvDbArc::startAngle() const {
  assertReadEnabled();
  return mStartAngle;
}
double RvDbArc::endAngle() const {
  assertReadEnabled();
  return mEndAngle;
}
bool RvDbArc::isClockWise() const {
  assertReadEnabled();
  return mClockwise;
}

Acad::ErrorStatus RvDbArc::setCenter(const AcGePoint3d& centre) {
  assertWriteEnabled();
  mCenter = centre;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbArc::setRadius(double radius) {
  // Written as a negation so that NaN is refused along with zero and negative values, before the
  // object is touched.
  if (!(radius > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRadius = radius;
  return Acad::eOk;
}

// The end angle may be stored as a different number than was passed: setAngles(6, 1) keeps 6 and
// about 7.283, the same direction one turn on.
Acad::ErrorStatus RvDbArc::setAngles(double startAngle, double endAngle) {
  assertWriteEnabled();
  mStartAngle = startAngle;
  mEndAngle = angleFrom(startAngle, endAngle);
  return Acad::eOk;
}

// Swaps startPoint() and endPoint() without moving the curve or changing the stored angles.
Acad::ErrorStatus RvDbArc::setClockWise(bool clockwise) {
  assertWriteEnabled();
  mClockwise = clockwise;
  return Acad::eOk;
}

AcGePoint3d RvDbArc::startPoint() const {
  assertReadEnabled();
  return pointAt(mClockwise ? mEndAngle : mStartAngle);
}

AcGePoint3d RvDbArc::endPoint() const {
  assertReadEnabled();
  return pointAt(mClockwise ? mStartAngle : mEndAngle);
}

AcGePoint3d RvDbArc::middlePoint() const {
  assertReadEnabled();
  // The plain mean lies on the arc because the end angle is not below the start: 6 and 7.283 give
  // about 6.64, just past a full turn.
  return pointAt(0.5 * (mStartAngle + mEndAngle));
}

double RvDbArc::totalAngle() const {
  assertReadEnabled();
  return mEndAngle - mStartAngle;
}

double RvDbArc::length() const {
  assertReadEnabled();
  return mRadius * (mEndAngle - mStartAngle);
}

CString RvDbArc::typeString() const { return CString(u"RvDbArc"); }
RvSt::EntityType RvDbArc::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeRvDbArc); }

bool RvDbArc::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  // The 2D form is flattened to height 0, whereas model3d keeps the centre's height. Both append a
  // newly allocated entity as a raw pointer, so responsibility for it passes on with the array.
  auto* arc = new AcDbArc(AcGePoint3d(mCenter.x, mCenter.y, 0), mRadius, mStartAngle, mEndAngle);
  arc->setPropertiesFrom(this);
  entities.append(arc);
  return true;
}

bool RvDbArc::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  auto* arc = new AcDbArc(mCenter, mRadius, mStartAngle, mEndAngle);
  arc->setPropertiesFrom(this);
  entities.append(arc);
  return true;
}

Acad::ErrorStatus RvDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::writeVersion(filer, kArcVersion)) != Acad::eOk) return es;
  // The order of these writes is the file layout; dwgInFields has to read the same fields in the
  // same sequence.
  filer->writePoint3d(mCenter);
  filer->writeDouble(mRadius);
  filer->writeDouble(mStartAngle);
  filer->writeDouble(mEndAngle);
  filer->writeBool(mClockwise);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbArc::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::readVersion(filer, kArcVersion)) != Acad::eOk) return es;
  filer->readMeasure(&mCenter);
  filer->readMeasure(&mRadius);
  filer->readFinite(&mStartAngle);
  filer->readFinite(&mEndAngle);
  filer->readBool(&mClockwise);
  return filer->filerStatus();
}

// DXF: 10 centre, 40 radius, 50 and 51 start and end angle (radians), 290 clockwise.
Acad::ErrorStatus RvDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDbArc", kArcVersion);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(AcDb::kDxfXCoord, mCenter);
  filer->writeDouble(AcDb::kDxfReal, mRadius);
  filer->writeDouble(AcDb::DxfCode(50), mStartAngle);
  filer->writeDouble(AcDb::DxfCode(51), mEndAngle);
  filer->writeBool(AcDb::DxfCode(290), mClockwise);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbArc::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDbArc", kArcVersion);
  if (es != Acad::eOk) return es;
  resbuf rb;
  // Groups are read in the order dxfOutFields writes them. A failed read ends the function, and
  // members assigned up to then keep their new values.
  if (!rvob::readDxfTriple(filer, 10, mCenter)) return filer->filerStatus();
  if (!rvob::readDxfReal(filer, 40, mRadius)) return filer->filerStatus();
  if (!rvob::readDxfReal(filer, 50, mStartAngle)) return filer->filerStatus();
  if (!rvob::readDxfReal(filer, 51, mEndAngle)) return filer->filerStatus();
  if (!rvob::readDxfGroup(filer, 290, rb)) return filer->filerStatus();
  mClockwise = rb.resval.rint != 0;
  return filer->filerStatus();
}

Adesk::Boolean RvDbArc::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  // The arc is given by the direction of its first point and a counter-clockwise sweep about Z, so
  // the clockwise flag has no effect on the display.
  mode->geometry().circularArc(mCenter, mRadius, AcGeVector3d::kZAxis,
                               AcGeVector3d(std::cos(mStartAngle), std::sin(mStartAngle), 0), mEndAngle - mStartAngle);
  return Adesk::kTrue;
}

// Moves, turns about Z and scales evenly; other transformations have no arc in a plane parallel to XY.
Acad::ErrorStatus RvDbArc::subTransformBy(const AcGeMatrix3d& xform) {
  // The points are taken in counter-clockwise order whatever the flag says; the middle one fixes
  // which side of the chord the rebuilt arc lies on.
  const AcGePoint3d s = pointAt(mStartAngle), e = pointAt(mEndAngle), m = pointAt(0.5 * (mStartAngle + mEndAngle));
  AcGePoint3d ts = s, te = e, tm = m, tc = mCenter;
  ts.transformBy(xform);
  te.transformBy(xform);
  tm.transformBy(xform);
  tc.transformBy(xform);
  // Tested before write access is asserted, so a refused transformation leaves the object
  // unchanged.
  if (std::fabs(ts.z - tc.z) > 1e-9 || std::fabs(te.z - tc.z) > 1e-9) return Acad::eNotApplicable;
  assertWriteEnabled();
  const bool wasClockwise = mClockwise;
  // The points went in counter-clockwise, so a clockwise result means the transformation mirrored
  // them. Mirroring x on a unit arc from 0 to pi/2 gives (-1,0) to (0,1), travelled clockwise and
  // stored as pi/2 to pi.
  RvDbArc made(ts, tm, te);
  mCenter = made.mCenter;
  mRadius = made.mRadius;
  mStartAngle = made.mStartAngle;
  mEndAngle = made.mEndAngle;
  // A mirror swaps the turning direction of the travelled arc.
  mClockwise = made.mClockwise ? !wasClockwise : wasClockwise;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbArc::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  // Grips follow the stored angles, not the direction of travel: on a clockwise arc the first one
  // sits at endPoint().
  gripPoints.append(pointAt(mStartAngle));
  gripPoints.append(pointAt(0.5 * (mStartAngle + mEndAngle)));
  gripPoints.append(pointAt(mEndAngle));
  gripPoints.append(mCenter);
  return Acad::eOk;
}
