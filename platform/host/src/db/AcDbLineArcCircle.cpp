/*
 * Holds the behaviour of line, arc and circle entities: checked access to their fields, drawing,
 * offsetting, projection, extension, grips, snaps, listing and storage. Positions are kept as
 * points, angles in radians folded into one turn, and arc angles count counter-clockwise about the
 * normal from axes that planeAxes derives from that normal. getPath turns an entity into a
 * parameterised path, and line subcurves, arc transforms and arc grips are worked out from that
 * path. Edits that can be refused mostly test their input before assertWriteEnabled, and stored
 * fields are read back in the order they were written.
 */
#include <algorithm>
#include <cmath>

#include "DbList.h"
#include "DbCurvePath.h"
#include "acgi.h"
#include "dbents.h"
#include "geplane.h"

// The three registrations give each class its parent AcDbCurve and the DXF name its records carry:
// LINE, ARC and CIRCLE.
ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, LINE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ARC, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, CIRCLE, "AcDb")

namespace {
constexpr double kPi = 3.14159265358979323846;
// Written ahead of the fields of all three classes and tested by readVersion. The number is
// shared, so raising it for one class raises it for the others too.
constexpr Adesk::UInt32 kLineArcCircleVersion = 1;

// The plane axes of a normal by the host's arbitrary-axis rule.
void planeAxes(const AcGeVector3d& normal, AcGeVector3d& x, AcGeVector3d& y) {
  // An arc's stored angles have meaning only against these axes, so code that draws, snaps or
  // measures angles must take them from here, not build its own.
  AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(normal);
  x = AcGeVector3d(1, 0, 0).transformBy(m);
  y = AcGeVector3d(0, 1, 0).transformBy(m);
}

double normAngle(double a) {
  // fmod keeps the sign of its first argument, so a negative angle comes out between -2 pi and 0
  // and needs one turn added: -pi/2 becomes 3 pi/2, and 5 pi/2 becomes pi/2.
  a = std::fmod(a, 2 * kPi);
  return a < 0 ? a + 2 * kPi : a;
}

// The angle of p about the centre c in the plane axes of the normal, in [0, 2 pi).
double angleAbout(const AcGePoint3d& c, const AcGeVector3d& normal, const AcGePoint3d& p) {
  AcGeVector3d x, y;
  planeAxes(normal, x, y);
  // Only the two in-plane components of v enter the angle, so height along the normal and distance
  // from c don't affect it. A point straight down the negative y axis gives atan2(-1, 0) = -pi/2,
  // folded to 3 pi/2.
  AcGeVector3d v = p - c;
  return normAngle(std::atan2(v.dotProduct(y), v.dotProduct(x)));
}

Acad::ErrorStatus readVersion(AcDbDwgFiler* f) {
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  // A version above the known one is answered with eMakeMeProxy before a single geometry field is
  // read, since the layout of newer data is not known here.
  return v > kLineArcCircleVersion ? Acad::eMakeMeProxy : Acad::eOk;
}
}  // namespace

// --- line -------------------------------------------------------------------------------------

AcDbLine::AcDbLine() = default;
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : mStart(start), mEnd(end) {}
AcGePoint3d AcDbLine::startPoint() const {
  assertReadEnabled();
  return mStart;
}
Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mStart = pt;
  return Acad::eOk;
}
AcGePoint3d AcDbLine::endPoint() const {
  assertReadEnabled();
  return mEnd;
}
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mEnd = pt;
  return Acad::eOk;
}
double AcDbLine::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus AcDbLine::setThickness(double t) {
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}
AcGeVector3d AcDbLine::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& v) {
  // Tested before assertWriteEnabled, so a refused vector leaves the line unmodified. What is
  // stored has unit length.
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  return Acad::eOk;
}

bool AcDbLine::getPath(RvDbCurvePath& path) const {
  // The line's parameter is the distance from its start, running from 0 to its length.
  // extend(double) uses the same measure, so the two must change together.
  path.addLine(mStart, mEnd, 0.0, mStart.distanceTo(mEnd));
  return true;
}

AcDbCurve* AcDbLine::subCurve(double from, double to) const {
  RvDbCurvePath path;
  getPath(path);
  AcGePoint3d a, b;
  // Both points are found before anything is allocated, so a parameter the path refuses yields
  // nullptr with nothing to free. On success the caller receives a newly allocated line.
  if (path.pointAt(from, a) != Acad::eOk || path.pointAt(to, b) != Acad::eOk) return nullptr;
  auto* line = new AcDbLine(a, b);
  line->setPropertiesFrom(this);
  return line;
}

// Offset to the right of the direction seen from the normal (left for a negative distance).
Acad::ErrorStatus AcDbLine::offsetCurves(double dist, AcDbVoidPtrArray& out) const {
  AcGeVector3d dir = mEnd - mStart;
  if (dir.isZeroLength()) return Acad::eDegenerateGeometry;
  // For a line along (1,0,0) with normal (0,0,1) the cross product is (0,-1,0), so a distance of 2
  // shifts both ends by (0,-2,0). A line parallel to its normal has no sideways direction and
  // gives eNotApplicable.
  AcGeVector3d right = dir.crossProduct(mNormal);
  if (right.isZeroLength()) return Acad::eNotApplicable;
  right = right.normal() * dist;
  auto* line = new AcDbLine(mStart + right, mEnd + right);
  line->setPropertiesFrom(this);
  out.append(line);
  return Acad::eOk;
}

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3d pts[2] = {mStart, mEnd};
  // Must stay a named local: it then lives until after the polyline call, while an unnamed
  // temporary would be destroyed before it.
  const RvDbThicknessScope thick(mode, mThickness);
  mode->geometry().polyline(2, pts, mThickness != 0.0 ? &mNormal : nullptr);
  return true;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mStart.transformBy(xform);
  mEnd.transformBy(xform);
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  // A transform that flattens the normal to zero length leaves the old normal in place, so
  // normalising never divides by zero. The end points are transformed either way.
  if (!n.isZeroLength()) mNormal = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  // The order start, middle, end fixes the grip numbers that subMoveGripPointsAt receives, so the
  // two methods must agree.
  grips.append(mStart);
  grips.append(mStart + (mEnd - mStart) * 0.5);
  grips.append(mEnd);
  return Acad::eOk;
}

// Grip 0 moves the start, 2 the end, 1 (the middle) the whole line.
Acad::ErrorStatus AcDbLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Indices other than 0, 1 and 2 are passed over. The offset is applied whole in space, unlike
  // the arc and the circle, which first cut it down to their plane.
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] == 0) mStart += offset;
    else if (indices[i] == 2) mEnd += offset;
    else if (indices[i] == 1) {
      mStart += offset;
      mEnd += offset;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* f) const {
  // The base class data goes first, and a failure there stops the write. The sequence of version,
  // start, end, thickness and normal is the storage layout, and dwgInFields must follow it
  // exactly.
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kLineArcCircleVersion);
  f->writePoint3d(mStart);
  f->writePoint3d(mEnd);
  f->writeDouble(mThickness);
  f->writeVector3d(mNormal);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  // The version is read only once the base data is in, and the fields only once the version is
  // accepted, because the filer is read strictly in sequence.
  if (es == Acad::eOk) es = readVersion(f);
  if (es != Acad::eOk) return es;
  f->readMeasure(&mStart);
  f->readMeasure(&mEnd);
  f->readMeasure(&mThickness);
  f->readVector3d(&mNormal);
  return f->filerStatus();
}

// --- arc --------------------------------------------------------------------------------------

AcDbArc::AcDbArc() = default;
// Angles are folded on entry, so a caller may pass values outside one turn: an end angle of 7 is
// stored as about 0.717.
AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : mCenter(center), mRadius(radius), mStart(normAngle(startAngle)), mEnd(normAngle(endAngle)) {}
// A constructor can't return an error, so a zero-length normal is replaced by the Z axis here,
// where setNormal would refuse it.
AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : mCenter(center),
      mRadius(radius),
      mStart(normAngle(startAngle)),
      mEnd(normAngle(endAngle)),
      mNormal(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()) {}
AcGePoint3d AcDbArc::center() const {
  assertReadEnabled();
  return mCenter;
}
Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mCenter = pt;
  return Acad::eOk;
}
double AcDbArc::radius() const {
  assertReadEnabled();
  return mRadius;
}
Acad::ErrorStatus AcDbArc::setRadius(double r) {
  // Written as !(r > 0) rather than r <= 0 so that a NaN, for which each comparison is false, is
  // refused along with zero and negative values.
  if (!(r > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRadius = r;
  return Acad::eOk;
}
double AcDbArc::startAngle() const {
  assertReadEnabled();
  return mStart;
}
Acad::ErrorStatus AcDbArc::setStartAngle(double a) {
  assertWriteEnabled();
  mStart = normAngle(a);
  return Acad::eOk;
}
double AcDbArc::endAngle() const {
  assertReadEnabled();
  return mEnd;
}
Acad::ErrorStatus AcDbArc::setEndAngle(double a) {
  assertWriteEnabled();
  mEnd = normAngle(a);
  return Acad::eOk;
}
// The counter-clockwise angle from start to end, in (0, 2 pi]; equal angles make a full turn.
double AcDbArc::totalAngle() const {
  assertReadEnabled();
  // The difference is folded because an arc may cross angle zero: from 3 pi/2 to pi/2 it is -pi,
  // which folds to a sweep of pi.
  double t = normAngle(mEnd - mStart);
  return t == 0 ? 2 * kPi : t;
}
double AcDbArc::length() const { return mRadius * totalAngle(); }
double AcDbArc::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus AcDbArc::setThickness(double t) {
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}
AcGeVector3d AcDbArc::normal() const {
  assertReadEnabled();
  return mNormal;
}
void AcDbArc::getEcs(AcGeMatrix3d& retVal) const { retVal.setToPlaneToWorld(normal()); }
Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& v) {
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  return Acad::eOk;
}

bool AcDbArc::getPath(RvDbCurvePath& path) const {
  AcGeVector3d x, y;
  planeAxes(mNormal, x, y);
  double total = totalAngle();
  // The path's parameter is the angle itself, and its end is start plus sweep, not mEnd, so it
  // keeps rising across angle zero. An arc from 5 to 1 has a sweep of about 2.283 and parameters 5
  // to 7.283.
  path.addArc(mCenter, mRadius, x, y, mStart, total, mStart, mStart + total);
  return true;
}

AcDbCurve* AcDbArc::subCurve(double from, double to) const {
  // The parameters are angles, as set up by getPath, and may pass 2 pi. With from 6 and to 7 the
  // constructor stores the end as about 0.717, and totalAngle still finds a sweep of 1.
  auto* arc = new AcDbArc(mCenter, mNormal, mRadius, from, to);
  arc->setPropertiesFrom(this);
  return arc;
}

Acad::ErrorStatus AcDbArc::offsetCurves(double dist, AcDbVoidPtrArray& out) const {
  // A positive distance moves away from the centre and a negative one towards it, with the angles
  // unchanged. Radius 5 with distance -5 would leave no arc, so it is refused.
  double r = mRadius + dist;
  if (!(r > 0)) return Acad::eDegenerateGeometry;
  auto* arc = new AcDbArc(mCenter, mNormal, r, mStart, mEnd);
  arc->setPropertiesFrom(this);
  out.append(arc);
  return Acad::eOk;
}

// The area between the arc and its chord.
Acad::ErrorStatus AcDbArc::getArea(double& area) const {
  assertReadEnabled();
  double t = totalAngle();
  // This is the sector, r² t / 2, less the triangle on the chord, r² sin(t) / 2. Past half a turn
  // the sine is negative and the triangle is added instead. Radius 2 and sweep pi give 2 pi, a
  // half disc; a full turn gives the whole disc.
  area = 0.5 * mRadius * mRadius * (t - std::sin(t));
  return Acad::eOk;
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* mode) {
  AcGeVector3d x, y;
  planeAxes(mNormal, x, y);
  // The unit direction from the centre to the start point; the draw call turns from it through the
  // sweep about the normal.
  AcGeVector3d startVec = x * std::cos(mStart) + y * std::sin(mStart);
  const RvDbThicknessScope thick(mode, mThickness);
  mode->geometry().circularArc(mCenter, mRadius, mNormal, startVec, totalAngle());
  return true;
}

// The transformed centre, normal and start and end points give the new arc (a similarity keeps it
// an arc; a mirror reverses the direction, so start and end change places).
Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform) {
  RvDbCurvePath path;
  getPath(path);
  // The end points are taken from the old centre, radius, angles and normal, so this must come
  // before those members are overwritten.
  AcGePoint3d c = mCenter, p0 = path.pieces[0].p0, p1 = path.pieces[0].p1;
  AcGeVector3d n = mNormal;
  c.transformBy(xform);
  p0.transformBy(xform);
  p1.transformBy(xform);
  n.transformBy(xform);
  // The work so far is on copies, so a transform that flattens the normal is refused with the arc
  // untouched.
  if (n.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  bool mirrored = xform.det() < 0;
  n = n.normal();
  // Take a quarter arc from 0 to 90 degrees about Z, mirrored by x to -x. Its ends land at 180 and
  // 90 degrees, and without the swap it would run from 180 to 90, three quarters of a turn;
  // swapped, it runs from 90 to 180.
  if (mirrored) std::swap(p0, p1);
  mCenter = c;
  mNormal = n;
  // The radius is measured from the transformed points, which takes in any uniform scale. The
  // angles are measured against the new normal, whose plane axes can differ from the old ones.
  mRadius = c.distanceTo(p0);
  mStart = angleAbout(c, n, p0);
  mEnd = angleAbout(c, n, p1);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  RvDbCurvePath path;
  getPath(path);
  // The order start, middle of the sweep, end, centre sets grip numbers 0 to 3, and
  // subMoveGripPointsAt indexes this list directly.
  grips.append(path.pieces[0].p0);
  grips.append(path.pieces[0].pointAt(0.5));
  grips.append(path.pieces[0].p1);
  grips.append(mCenter);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kLineArcCircleVersion);
  // Centre, radius, start, end, thickness, normal is the stored order, which dwgInFields repeats.
  f->writePoint3d(mCenter);
  f->writeDouble(mRadius);
  f->writeDouble(mStart);
  f->writeDouble(mEnd);
  f->writeDouble(mThickness);
  f->writeVector3d(mNormal);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es == Acad::eOk) es = readVersion(f);
  if (es != Acad::eOk) return es;
  f->readMeasure(&mCenter);
  f->readMeasure(&mRadius);
  f->readFinite(&mStart);
  f->readFinite(&mEnd);
  f->readMeasure(&mThickness);
  f->readVector3d(&mNormal);
  return f->filerStatus();
}

// --- circle -----------------------------------------------------------------------------------

AcDbCircle::AcDbCircle() = default;
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : mCenter(center), mRadius(radius), mNormal(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()) {}
AcGePoint3d AcDbCircle::center() const {
  assertReadEnabled();
  return mCenter;
}
Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mCenter = pt;
  return Acad::eOk;
}
double AcDbCircle::radius() const {
  assertReadEnabled();
  return mRadius;
}
Acad::ErrorStatus AcDbCircle::setRadius(double r) {
  if (!(r > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRadius = r;
  return Acad::eOk;
}
double AcDbCircle::circumference() const { return 2 * kPi * radius(); }
double AcDbCircle::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus AcDbCircle::setThickness(double t) {
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}
AcGeVector3d AcDbCircle::normal() const {
  assertReadEnabled();
  return mNormal;
}
void AcDbCircle::getEcs(AcGeMatrix3d& retVal) const { retVal.setToPlaneToWorld(normal()); }
Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& v) {
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  return Acad::eOk;
}

bool AcDbCircle::getPath(RvDbCurvePath& path) const {
  AcGeVector3d x, y;
  planeAxes(mNormal, x, y);
  // A circle is a full-turn arc starting on the plane's x axis, with the angle from 0 to 2 pi as
  // its parameter. The closed flag is set separately on the path.
  path.addArc(mCenter, mRadius, x, y, 0.0, 2 * kPi, 0.0, 2 * kPi);
  path.closed = true;
  return true;
}

Acad::ErrorStatus AcDbCircle::offsetCurves(double dist, AcDbVoidPtrArray& out) const {
  double r = mRadius + dist;
  if (!(r > 0)) return Acad::eDegenerateGeometry;
  auto* c = new AcDbCircle(mCenter, mNormal, r);
  c->setPropertiesFrom(this);
  out.append(c);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
  assertReadEnabled();
  area = kPi * mRadius * mRadius;
  return Acad::eOk;
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* mode) {
  const RvDbThicknessScope thick(mode, mThickness);
  mode->geometry().circle(mCenter, mRadius, mNormal);
  return true;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeVector3d x, y;
  planeAxes(mNormal, x, y);
  // A point on the rim, taken before the centre moves. Its distance from the transformed centre
  // becomes the new radius, so scaling by 3 turns radius 2 into 6.
  AcGePoint3d onCircle = mCenter + x * mRadius;
  mCenter.transformBy(xform);
  onCircle.transformBy(xform);
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  if (n.isZeroLength()) return Acad::eInvalidInput;
  mNormal = n.normal();
  mRadius = mCenter.distanceTo(onCircle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kLineArcCircleVersion);
  f->writePoint3d(mCenter);
  f->writeDouble(mRadius);
  f->writeDouble(mThickness);
  f->writeVector3d(mNormal);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es == Acad::eOk) es = readVersion(f);
  if (es != Acad::eOk) return es;
  f->readMeasure(&mCenter);
  f->readMeasure(&mRadius);
  f->readMeasure(&mThickness);
  f->readVector3d(&mNormal);
  return f->filerStatus();
}

namespace {
// Circles and arcs stay what they are only when their plane is parallel to the target plane and they
// are moved square to it.
bool keepsCircles(const AcGeVector3d& normal, const AcGePlane& plane, const AcGeVector3d& dir) {
  // isParallelTo also accepts opposite directions, so a plane facing the other way still
  // qualifies.
  return normal.isParallelTo(plane.normal()) && dir.isParallelTo(plane.normal());
}
}  // namespace

AcDbCurve* AcDbLine::projected(const AcGePlane& plane, const AcGeVector3d& dir) const {
  auto* line = new AcDbLine(mStart.project(plane, dir), mEnd.project(plane, dir));
  line->setPropertiesFrom(this);
  // Set after the properties are copied, so the projected line has the target plane's normal, not
  // the source line's.
  line->mNormal = plane.normal();
  return line;
}

AcDbCurve* AcDbArc::projected(const AcGePlane& plane, const AcGeVector3d& dir) const {
  if (!keepsCircles(mNormal, plane, dir)) return nullptr;
  // The arc keeps its own normal, and with it the axes its angles are measured from, so radius and
  // angles carry over and only the centre is projected.
  auto* arc = new AcDbArc(mCenter.project(plane, dir), mNormal, mRadius, mStart, mEnd);
  arc->setPropertiesFrom(this);
  return arc;
}

AcDbCurve* AcDbCircle::projected(const AcGePlane& plane, const AcGeVector3d& dir) const {
  if (!keepsCircles(mNormal, plane, dir)) return nullptr;
  auto* c = new AcDbCircle(mCenter.project(plane, dir), mNormal, mRadius);
  c->setPropertiesFrom(this);
  return c;
}

Acad::ErrorStatus AcDbLine::extend(double newParam) {
  double len = mStart.distanceTo(mEnd);
  if (len == 0) return Acad::eDegenerateGeometry;
  AcGeVector3d dir = (mEnd - mStart) * (1.0 / len);
  // A parameter within the line would shorten it and is refused. On a line from x = 0 to x = 10,
  // 12 moves the end to x = 12, -3 moves the start to x = -3, and 4 is an error.
  if (newParam >= 0 && newParam <= len) return Acad::eInvalidInput;
  assertWriteEnabled();
  AcGePoint3d p = mStart + dir * newParam;
  if (newParam < 0) mStart = p;
  else mEnd = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  double len = mStart.distanceTo(mEnd);
  if (len == 0) return Acad::eDegenerateGeometry;
  AcGeVector3d dir = (mEnd - mStart) * (1.0 / len);
  AcGeVector3d v = toPoint - mStart;
  // Taking away the part of v along the line leaves its perpendicular offset. For a line on the x
  // axis from the origin and a point (12,3,0), that is (0,3,0), 3 units off, which must be within
  // the tolerance.
  if ((v - dir * v.dotProduct(dir)).length() > rvdbOnCurveTol(toPoint)) return Acad::eInvalidInput;
  assertWriteEnabled();
  if (extendStart) mStart = toPoint;
  else mEnd = toPoint;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::extend(double newParam) {
  double total = totalAngle();
  // Parameters already on the arc extend nothing and are refused. For an arc from 1 to 2, the end
  // may go from above 2 up to 1 + 2 pi, and the start from below 1 down to 2 - 2 pi, so the sweep
  // never passes a full turn.
  if (newParam >= mStart && newParam <= mStart + total) return Acad::eInvalidInput;
  if (newParam > mStart + 2 * kPi || newParam < mStart + total - 2 * kPi) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Above the range the end moves, below it the start. On the arc from 1 to 2, parameter -1 stores
  // the start as about 5.283, and the sweep becomes 3.
  if (newParam > mStart + total) mEnd = normAngle(newParam);
  else mStart = normAngle(newParam);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  AcGeVector3d x, y;
  planeAxes(mNormal, x, y);
  AcGeVector3d v = toPoint - mCenter;
  // Two tests are needed: the first keeps the point in the arc's plane, the second at the arc's
  // radius from the centre. Either alone would let through points off the circle.
  if (std::abs(v.dotProduct(mNormal)) > rvdbOnCurveTol(toPoint) ||
      std::abs(v.length() - mRadius) > rvdbOnCurveTol(toPoint))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  double a = normAngle(std::atan2(v.dotProduct(y), v.dotProduct(x)));
  if (extendStart) mStart = a;
  else mEnd = a;
  return Acad::eOk;
}

// Grips, snaps and the list report of the line, the arc and the circle.

void AcDbLine::subList() const {
  AcDbEntity::subList();
  rvdbListPoint(u"from point,", mStart);
  rvdbListPoint(u"to point,", mEnd);
  rvdbListValue(u"Length", mStart.distanceTo(mEnd));
}

namespace {
// The centre of the circle through three points, in their plane; false when they are in a line.
bool circleThrough(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, AcGePoint3d& center) {
  AcGeVector3d u = b - a, v = c - a;
  AcGeVector3d w = u.crossProduct(v);
  double w2 = w.dotProduct(w);
  // w2 equals |u|² |v|² times the squared sine of the angle between u and v, so the limit is
  // relative and works at any drawing scale. Coincident points give zero and are refused too,
  // which keeps the division below valid.
  if (w2 <= 1e-24 * u.dotProduct(u) * v.dotProduct(v) || w2 == 0) return false;
  // For a = (0,0,0), b = (2,0,0) and c = (0,2,0), w is (0,0,4) and w2 is 16. The two terms add up
  // to (32,32,0), and dividing by 32 gives the centre (1,1,0), equally far from all three points.
  AcGeVector3d toCenter = (w.crossProduct(u) * v.dotProduct(v) + v.crossProduct(w) * u.dotProduct(u)) / (2 * w2);
  center = a + toCenter;
  return true;
}

AcGeVector3d inPlane(const AcGeVector3d& offset, const AcGeVector3d& normal) {
  // Relies on a normal of unit length. With normal (0,0,1), offset (3,4,5) becomes (3,4,0).
  return offset - normal * offset.dotProduct(normal);
}
}  // namespace

// Grips 0 (start), 1 (middle) and 2 (end) reshape the arc through the three grip points; grip 3,
// the centre, moves it whole. Offsets count only in the arc's plane. eInvalidInput, the arc kept,
// when the moved grips fall in a line.
Acad::ErrorStatus AcDbArc::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  subGetGripPoints(grips, modes, ids);
  AcGeVector3d d = inPlane(offset, mNormal);
  bool reshape = false;
  AcGeVector3d move;
  for (int i = 0; i < indices.length(); ++i) {
    int k = indices[i];
    if (k == 3) move = d;
    else if (k >= 0 && k < 3) {
      grips[k] += d;
      reshape = true;
    }
  }
  // The centre moves directly only when no shape grip was named. Otherwise the centre follows from
  // the three points, and a move noted for grip 3 is not used; dragging grips 0 to 3 together
  // still shifts the whole arc.
  if (!reshape) {
    assertWriteEnabled();
    mCenter += move;
    return Acad::eOk;
  }
  AcGePoint3d p0 = grips[0], pm = grips[1], p1 = grips[2], c;
  if (!circleThrough(p0, pm, p1, c)) return Acad::eInvalidInput;
  // The arc runs counter-clockwise about the normal; a clockwise triple is the same arc read backwards.
  if ((pm - p0).crossProduct(p1 - pm).dotProduct(mNormal) < 0) std::swap(p0, p1);
  assertWriteEnabled();
  mCenter = c;
  mRadius = c.distanceTo(p0);
  mStart = angleAbout(c, mNormal, p0);
  mEnd = angleAbout(c, mNormal, p1);
  return Acad::eOk;
}

namespace {
// Quadrant points: the circle's points at 0, 90, 180 and 270 degrees of its plane's axes that lie
// on the sweep from `start` turning `total` counter-clockwise.
void quadrants(const AcGePoint3d& c, double r, const AcGeVector3d& normal, double start, double total,
               AcGePoint3dArray& out) {
  AcGeVector3d x, y;
  planeAxes(normal, x, y);
  for (int q = 0; q < 4; ++q) {
    double a = q * kPi / 2;
    // The angle from the start to the quadrant is compared with the sweep; the small margin keeps
    // a quadrant that falls right at the end. Start 300 and sweep 90 degrees keep only 0, which is
    // 60 on. A full turn skips the test, so all four are kept.
    if (normAngle(a - start) > total + 1e-12 && total < 2 * kPi) continue;
    out.append(c + x * (r * std::cos(a)) + y * (r * std::sin(a)));
  }
}
}  // namespace

Acad::ErrorStatus AcDbArc::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                             const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snaps,
                                             AcDbIntArray& ids) const {
  assertReadEnabled();
  // Only quadrant snaps are worked out here; other modes go to the base class.
  if (mode != AcDb::kOsModeQuad) return AcDbCurve::subGetOsnapPoints(mode, marker, pick, last, view, snaps, ids);
  quadrants(mCenter, mRadius, mNormal, mStart, totalAngle(), snaps);
  return Acad::eOk;
}

void AcDbArc::subList() const {
  AcDbEntity::subList();
  rvdbListPoint(u"center point,", mCenter);
  rvdbListValue(u"radius", mRadius);
  // Angles are held in radians and listed in degrees.
  rvdbListValue(u"start angle", mStart * 180 / kPi);
  rvdbListValue(u"end angle", mEnd * 180 / kPi);
  rvdbListValue(u"length", length());
}

// Grip 0 is the centre, 1 to 4 the quadrants at 0, 90, 180 and 270 degrees of the plane's axes.
Acad::ErrorStatus AcDbCircle::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  grips.append(mCenter);
  // The full sweep makes quadrants append all four points, in fixed order. subMoveGripPointsAt
  // depends on this when it indexes grips 1 to 4.
  quadrants(mCenter, mRadius, mNormal, 0, 2 * kPi, grips);
  return Acad::eOk;
}

// The centre grip moves the circle; a quadrant grip sets the radius to the moved grip's distance
// from the centre in the circle's plane (eInvalidInput, circle kept, when that is zero).
Acad::ErrorStatus AcDbCircle::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  subGetGripPoints(grips, modes, ids);
  AcGeVector3d d = inPlane(offset, mNormal);
  // The whole list is searched for the centre grip first, so it wins wherever it stands in the
  // list: the circle moves and its radius stays.
  for (int i = 0; i < indices.length(); ++i) {
    int k = indices[i];
    if (k == 0) {
      assertWriteEnabled();
      mCenter += d;
      return Acad::eOk;
    }
  }
  for (int i = 0; i < indices.length(); ++i) {
    int k = indices[i];
    if (k < 1 || k > 4) continue;
    // The centre stays put and only the distance counts. With radius 5, grip 1 lies 5 along x;
    // dragging it 12 along y gives a radius of 13. The first quadrant grip in the list decides,
    // and later ones are not looked at.
    double r = inPlane((grips[k] + d) - mCenter, mNormal).length();
    if (!(r > 0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    mRadius = r;
    return Acad::eOk;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                                const AcGePoint3d& last, const AcGeMatrix3d& view,
                                                AcGePoint3dArray& snaps, AcDbIntArray& ids) const {
  assertReadEnabled();
  if (mode != AcDb::kOsModeQuad) return AcDbCurve::subGetOsnapPoints(mode, marker, pick, last, view, snaps, ids);
  quadrants(mCenter, mRadius, mNormal, 0, 2 * kPi, snaps);
  return Acad::eOk;
}

void AcDbCircle::subList() const {
  AcDbEntity::subList();
  rvdbListPoint(u"center point,", mCenter);
  rvdbListValue(u"radius", mRadius);
  rvdbListValue(u"circumference", circumference());
  rvdbListValue(u"area", kPi * mRadius * mRadius);
}
