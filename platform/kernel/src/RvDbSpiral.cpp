#include "RvDbSpiral.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "acgi.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvobBounds.h"
#include "rvobFiling.h"

namespace {
constexpr Adesk::UInt16 kSpiralVersion = 1;
constexpr double kTol = 1e-9;
// Pieces of the base spiral integrated for one point: a tenth of a radian each up to this many.
constexpr int kMaxIntegrationPieces = 256;

// The inverse of a radius (0 for a straight of radius 0); its magnitude counts the drawn pieces.
double inverse(double radius) { return radius == 0 ? 0.0 : 1.0 / radius; }

// The spiral's numbers mean what they mean to the numerics module's spiral, so that the same six numbers
// give the same curve on either side: the start radius is signed (positive turns clockwise), the end
// radius is a magnitude turning the same way, a radius of 0 or of magnitude 1e19 or more is a straight,
// and the offset is positive to the right. Inside, curvatures are counter-clockwise positive.
constexpr double kStraightRadius = 1e20;
bool isStraight(double radius) { return radius == 0 || std::fabs(radius) >= 1e19; }
// +1 counter-clockwise, -1 clockwise; a straight start of +0 or +1e20 counts as clockwise.
double turningSense(double startRadius) { return std::signbit(startRadius) ? 1.0 : -1.0; }
double startCurvature(double startRadius) { return isStraight(startRadius) ? 0.0 : -1.0 / startRadius; }
double endCurvature(double startRadius, double endRadius) {
  return isStraight(endRadius) ? 0.0 : turningSense(startRadius) / std::fabs(endRadius);
}

// Gauss-Legendre nodes and weights on [-1, 1], five points: exact for the smooth integrands of a
// clothoid piece short enough (pieces are kept below a tenth of a radian of turning).
constexpr double kNodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
constexpr double kWeights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                0.2369268850561891};
}  // namespace

ACRX_DXF_DEFINE_MEMBERS(RvDbSpiral, RvDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBSPIRAL, RvKernel)

RvDbSpiral::RvDbSpiral() = default;

RvDbSpiral::RvDbSpiral(const AcGePoint3d& basePoint, const AcGeVector3d& startDirection, double startRadius,
                       double endRadius, double baseLength, double offset, int approximation)
    : mApproximation(std::max(1, approximation)) {
  set(basePoint, startDirection, startRadius, endRadius, baseLength, offset);
}

RvDbSpiral::~RvDbSpiral() = default;

Acad::ErrorStatus RvDbSpiral::set(const AcGePoint3d& basePoint, const AcGeVector3d& startDirection, double startRadius,
                                  double endRadius, double baseLength, double offset) {
  const double dl = std::hypot(startDirection.x, startDirection.y);
  if (!(dl > 0) || !(baseLength >= 0) || !std::isfinite(baseLength)) return Acad::eInvalidInput;
  if (isDatabaseResident()) assertWriteEnabled();
  mBase = basePoint;
  mDirection = AcGeVector3d(startDirection.x / dl, startDirection.y / dl, 0);
  mStartRadius = startRadius;
  mEndRadius = endRadius;
  mLength = baseLength;
  mOffset = offset;
  return Acad::eOk;
}

AcGePoint3d RvDbSpiral::basePoint() const {
  assertReadEnabled();
  return mBase;
}
AcGeVector3d RvDbSpiral::startDirection() const {
  assertReadEnabled();
  return mDirection;
}
double RvDbSpiral::startRadius() const {
  assertReadEnabled();
  return mStartRadius;
}
double RvDbSpiral::endRadius() const {
  assertReadEnabled();
  return mEndRadius;
}
double RvDbSpiral::baseLength() const {
  assertReadEnabled();
  return mLength;
}
double RvDbSpiral::offset() const {
  assertReadEnabled();
  return mOffset;
}
int RvDbSpiral::approximation() const {
  assertReadEnabled();
  return mApproximation;
}

double RvDbSpiral::curvature(double s) const {
  const double k0 = startCurvature(mStartRadius), k1 = endCurvature(mStartRadius, mEndRadius);
  return mLength > 0 ? k0 + (k1 - k0) * s / mLength : k0;
}

// The counter-clockwise turn of the tangent from the start to s.
double RvDbSpiral::turn(double s) const {
  const double k0 = startCurvature(mStartRadius), k1 = endCurvature(mStartRadius, mEndRadius);
  return mLength > 0 ? k0 * s + (k1 - k0) * s * s / (2 * mLength) : 0.0;
}

double RvDbSpiral::heading(double s) const { return std::atan2(mDirection.y, mDirection.x) + turn(s); }

// The base spiral integrated piece by piece.
AcGePoint3d RvDbSpiral::basePointAt(double s) const {
  const double maxK = std::max(std::fabs(inverse(mStartRadius)), std::fabs(inverse(mEndRadius)));
  const int pieces = rvob::boundedCount(s * maxK / 0.1, 1, kMaxIntegrationPieces);
  const double h = s / pieces;
  double x = 0, y = 0;
  for (int i = 0; i < pieces; ++i) {
    const double mid = (i + 0.5) * h;
    for (int k = 0; k < 5; ++k) {
      const double t = mid + 0.5 * h * kNodes[k];
      x += 0.5 * h * kWeights[k] * std::cos(heading(t));
      y += 0.5 * h * kWeights[k] * std::sin(heading(t));
    }
  }
  return AcGePoint3d(mBase.x + x, mBase.y + y, mBase.z);
}

// The base spiral's point moved sideways by the offset, to the right of the direction of travel.
AcGePoint3d RvDbSpiral::pointAt(double s) const {
  const AcGePoint3d p = basePointAt(s);
  const double a = heading(s);
  return AcGePoint3d(p.x + mOffset * std::sin(a), p.y - mOffset * std::cos(a), p.z);
}

// Along a parallel curve at offset o (to the right) the element of length is (1 + o k(s)) ds.
double RvDbSpiral::distAt(double s) const { return s + mOffset * turn(s); }

double RvDbSpiral::length() const {
  assertReadEnabled();
  return distAt(mLength);
}

CString RvDbSpiral::typeString() const { return CString(u"RvDbSpiral"); }
RvSt::EntityType RvDbSpiral::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeRvDbSpiral); }

void RvDbSpiral::samples(AcGePoint3dArray& points) const {
  const double maxK = std::max(std::fabs(inverse(mStartRadius)), std::fabs(inverse(mEndRadius)));
  const int n = rvob::boundedCount(std::max<double>(mApproximation, mLength * maxK / 0.02), 1);
  for (int i = 0; i <= n; ++i) points.append(pointAt(mLength * i / n));
}

bool RvDbSpiral::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  samples(points);
  auto* pl = new AcDbPolyline(points.length());
  for (int i = 0; i < points.length(); ++i) pl->addVertexAt(i, AcGePoint2d(points[i].x, points[i].y));
  pl->setPropertiesFrom(this);
  entities.append(pl);
  return true;
}

bool RvDbSpiral::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  samples(points);
  auto* poly = new AcDb3dPolyline(AcDb::k3dSimplePoly, points);
  poly->setPropertiesFrom(this);
  entities.append(poly);
  return true;
}

Acad::ErrorStatus RvDbSpiral::getStartParam(double& param) const {
  param = 0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::getEndParam(double& param) const {
  assertReadEnabled();
  param = mLength;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::getStartPoint(AcGePoint3d& point) const { return getPointAtParam(0, point); }
Acad::ErrorStatus RvDbSpiral::getEndPoint(AcGePoint3d& point) const { return getPointAtParam(mLength, point); }

Acad::ErrorStatus RvDbSpiral::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (param < -kTol || param > mLength + kTol) return Acad::eInvalidInput;
  point = pointAt(std::clamp(param, 0.0, mLength));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  AcGePoint3d onCurve;
  Acad::ErrorStatus es = getClosestPointTo(point, onCurve);
  if (es != Acad::eOk) return es;
  const AcGePoint3d flat(point.x, point.y, mBase.z);
  if (onCurve.distanceTo(flat) > 1e-6) return Acad::eInvalidInput;
  // The parameter of the point found: the nearest base distance.
  double lo = 0, hi = mLength;
  for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (pointAt(a).distanceTo(flat) < pointAt(b).distanceTo(flat)) hi = b;
    else lo = a;
  }
  param = 0.5 * (lo + hi);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  if (param < -kTol || param > mLength + kTol) return Acad::eInvalidInput;
  dist = distAt(std::clamp(param, 0.0, mLength));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  const double total = distAt(mLength);
  if (dist < -kTol || dist > total + kTol) return Acad::eInvalidInput;
  double lo = 0, hi = mLength;  // distAt grows with s while the offset stays inside every radius
  for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
    const double mid = 0.5 * (lo + hi);
    (distAt(mid) < dist ? lo : hi) = mid;
  }
  param = 0.5 * (lo + hi);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double param = 0;
  Acad::ErrorStatus es = getParamAtPoint(point, param);
  return es != Acad::eOk ? es : getDistAtParam(param, dist);
}

Acad::ErrorStatus RvDbSpiral::getPointAtDist(double dist, AcGePoint3d& point) const {
  double param = 0;
  Acad::ErrorStatus es = getParamAtDist(dist, param);
  return es != Acad::eOk ? es : getPointAtParam(param, point);
}

Acad::ErrorStatus RvDbSpiral::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  if (param < -kTol || param > mLength + kTol) return Acad::eInvalidInput;
  const double a = heading(param), scale = 1 + mOffset * curvature(param);
  firstDeriv = AcGeVector3d(std::cos(a) * scale, std::sin(a) * scale, 0);
  return Acad::eOk;
}

// The nearest sample, then a ternary search on the two pieces around it.
Acad::ErrorStatus RvDbSpiral::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean) const {
  assertReadEnabled();
  const AcGePoint3d flat(givenPoint.x, givenPoint.y, mBase.z);
  AcGePoint3dArray points;
  samples(points);
  const int n = points.length() - 1;
  int best = 0;
  for (int i = 1; i <= n; ++i)
    if (points[i].distanceTo(flat) < points[best].distanceTo(flat)) best = i;
  double lo = mLength * std::max(0, best - 1) / n, hi = mLength * std::min(n, best + 1) / n;
  for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (pointAt(a).distanceTo(flat) < pointAt(b).distanceTo(flat)) hi = b;
    else lo = a;
  }
  pointOnCurve = pointAt(0.5 * (lo + hi));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  if (!(mLength > 0)) return Acad::eDegenerateGeometry;
  std::vector<double> cuts{0.0};
  for (int i = 0; i < params.length(); ++i)
    if (params[i] > kTol && params[i] < mLength - kTol) cuts.push_back(params[i]);
  cuts.push_back(mLength);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a <= kTol; }), cuts.end());
  // A piece's start radius carries the spiral's turning sense (also where it is straight), its end
  // radius is the magnitude.
  const double sense = turningSense(mStartRadius);
  const auto startRadiusAt = [&](double s) {
    const double k = curvature(s);
    return k == 0 ? -sense * kStraightRadius : -1.0 / k;
  };
  const auto endRadiusAt = [this](double s) {
    const double k = curvature(s);
    return k == 0 ? kStraightRadius : 1.0 / std::fabs(k);
  };
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double from = cuts[i], to = cuts[i + 1];
    const double a = heading(from);
    auto* piece = new RvDbSpiral(basePointAt(from), AcGeVector3d(std::cos(a), std::sin(a), 0), startRadiusAt(from),
                                 endRadiusAt(to), to - from, mOffset, mApproximation);
    piece->setPropertiesFrom(this);
    curveSegments.append(piece);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  if (!std::isfinite(offsetDist)) return Acad::eInvalidInput;
  const double offset = mOffset + offsetDist;
  // The parallel curve stays regular while 1 + offset * curvature stays positive; the curvature is
  // linear, so its two ends decide.
  if (!(1 + offset * curvature(0) > 0) || !(1 + offset * curvature(mLength) > 0)) return Acad::eInvalidInput;
  auto* made = new RvDbSpiral(mBase, mDirection, mStartRadius, mEndRadius, mLength, offset, mApproximation);
  made->setPropertiesFrom(this);
  offsetCurves.append(made);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::writeVersion(filer, kSpiralVersion)) != Acad::eOk) return es;
  filer->writePoint3d(mBase);
  filer->writeVector3d(mDirection);
  filer->writeDouble(mStartRadius);
  filer->writeDouble(mEndRadius);
  filer->writeDouble(mLength);
  filer->writeDouble(mOffset);
  filer->writeInt32(mApproximation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSpiral::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::readVersion(filer, kSpiralVersion)) != Acad::eOk) return es;
  filer->readMeasure(&mBase);
  filer->readVector3d(&mDirection);
  filer->readFinite(&mStartRadius);  // 1e20: an infinite radius
  filer->readFinite(&mEndRadius);
  filer->readMeasure(&mLength);
  filer->readMeasure(&mOffset);
  filer->readInt32(&mApproximation);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  const bool finite = rvob::allFinite({mBase.x, mBase.y, mBase.z, mDirection.x, mDirection.y, mDirection.z,
                                       mStartRadius, mEndRadius, mLength, mOffset});
  if (!finite || !(mLength >= 0) || mApproximation < 1) return Acad::eInvalidInput;  // damaged data
  return Acad::eOk;
}

// DXF: 10 base point, 11 start direction, 40 and 41 start and end radius, 42 base length, 43 offset,
// 90 the least number of drawn pieces.
Acad::ErrorStatus RvDbSpiral::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDbSpiral", kSpiralVersion);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(AcDb::kDxfXCoord, mBase);
  filer->writeVector3d(AcDb::DxfCode(11), mDirection);
  filer->writeDouble(AcDb::kDxfReal, mStartRadius);
  filer->writeDouble(AcDb::DxfCode(41), mEndRadius);
  filer->writeDouble(AcDb::DxfCode(42), mLength);
  filer->writeDouble(AcDb::DxfCode(43), mOffset);
  filer->writeInt32(AcDb::DxfCode(90), mApproximation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSpiral::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDbSpiral", kSpiralVersion);
  if (es != Acad::eOk) return es;
  AcGePoint3d base;
  AcGeVector3d direction;
  double values[4] = {};
  if (!rvob::readDxfTriple(filer, 10, base) || !rvob::readDxfTriple(filer, 11, direction)) return filer->filerStatus();
  for (int k = 0; k < 4; ++k)
    if (!rvob::readDxfReal(filer, 40 + k, values[k])) return filer->filerStatus();
  resbuf rb;
  if (!rvob::readDxfGroup(filer, 90, rb)) return filer->filerStatus();
  // Values that make no spiral leave it as it was.
  if (rb.resval.rlong < 1 || set(base, direction, values[0], values[1], values[2], values[3]) != Acad::eOk)
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid spiral");
  // A direction filed as a unit vector is kept as it stands, as the drawing file keeps it: making it
  // unit again would move it by its own rounding (0.7071067811865475 becomes 0.7071067811865476).
  if (direction.z == 0 && std::fabs(std::hypot(direction.x, direction.y) - 1) <= 1e-12) mDirection = direction;
  mApproximation = rb.resval.rlong;
  return filer->filerStatus();
}

Adesk::Boolean RvDbSpiral::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcGePoint3dArray points;
  samples(points);
  std::vector<AcGePoint3d> list(points.begin(), points.end());
  mode->geometry().polyline(static_cast<Adesk::UInt32>(list.size()), list.data());
  return Adesk::kTrue;
}

// Moves and turns in plan; other transformations do not keep a clothoid of the same lengths.
Acad::ErrorStatus RvDbSpiral::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d dir = mDirection, ex = AcGeVector3d::kXAxis, ey = AcGeVector3d::kYAxis;
  dir.transformBy(xform);
  ex.transformBy(xform);
  ey.transformBy(xform);
  if (std::fabs(ex.length() - 1) > 1e-9 || std::fabs(dir.z) > 1e-9) return Acad::eNotApplicable;
  assertWriteEnabled();
  mBase.transformBy(xform);
  mDirection = dir;
  if (ex.x * ey.y - ex.y * ey.x < 0) {  // a mirror turns the spiral the other way (the end radius is a magnitude)
    mStartRadius = -mStartRadius;
    mOffset = -mOffset;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  samples(points);
  for (const AcGePoint3d& p : points) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSpiral::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(pointAt(0));
  gripPoints.append(pointAt(mLength));
  return Acad::eOk;
}
