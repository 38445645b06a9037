// The ellipse entity.
#include <algorithm>
#include <cmath>

#include "DbCurvePath.h"
#include "DbList.h"
#include "DbSmoothCurve.h"
#include "acgi.h"
#include "dbelipse.h"
#include "dbspline.h"
#include "geplane.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ELLIPSE, "AcDb")

namespace {

constexpr Adesk::UInt32 kEllipseVersion = 1;
constexpr double kTwoPi = 6.28318530717958647692;
// Chords per ellipse for drawing, extents and crossings.
constexpr int kChords = 256;

bool finite(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether the values make an ellipse: unit-able normal, major axis in its plane, ratio in (0, 1].
bool valid(const AcGePoint3d& c, const AcGeVector3d& n, const AcGeVector3d& major, double ratio) {
  if (!finite(n) || !finite(major) || !std::isfinite(c.x + c.y + c.z) || !std::isfinite(ratio)) return false;
  if (n.isZeroLength() || major.isZeroLength() || !(ratio > 0.0 && ratio <= 1.0)) return false;
  return std::fabs(n.normal().dotProduct(major.normal())) < 1e-9;
}

}  // namespace

AcDbEllipse::AcDbEllipse() = default;

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle) {
  set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle) {
  if (!valid(center, unitNormal, majorAxis, radiusRatio) || !std::isfinite(startAngle) || !std::isfinite(endAngle))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mCenter = center;
  mNormal = unitNormal.normal();
  mMajor = majorAxis;
  mRatio = radiusRatio;
  mStartParam = paramAtAngle(startAngle);
  mEndParam = paramAtAngle(endAngle);
  // Equal angles, or angles a full turn apart, make the whole ellipse.
  while (mEndParam <= mStartParam + 1e-12) mEndParam += kTwoPi;
  return Acad::eOk;
}

AcGePoint3d AcDbEllipse::center() const {
  assertReadEnabled();
  return mCenter;
}
Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& c) {
  assertWriteEnabled();
  mCenter = c;
  return Acad::eOk;
}
AcGeVector3d AcDbEllipse::normal() const {
  assertReadEnabled();
  return mNormal;
}
AcGeVector3d AcDbEllipse::majorAxis() const {
  assertReadEnabled();
  return mMajor;
}
AcGeVector3d AcDbEllipse::minorAxis() const {
  assertReadEnabled();
  return mNormal.crossProduct(mMajor) * mRatio;
}
double AcDbEllipse::majorRadius() const {
  assertReadEnabled();
  return mMajor.length();
}
double AcDbEllipse::minorRadius() const {
  assertReadEnabled();
  return mMajor.length() * mRatio;
}
double AcDbEllipse::radiusRatio() const {
  assertReadEnabled();
  return mRatio;
}
double AcDbEllipse::startParam() const {
  assertReadEnabled();
  return mStartParam;
}
double AcDbEllipse::endParam() const {
  assertReadEnabled();
  return mEndParam;
}
double AcDbEllipse::startAngle() const { return angleAtParam(startParam()); }
double AcDbEllipse::endAngle() const { return angleAtParam(endParam()); }
bool AcDbEllipse::isNull() const {
  assertReadEnabled();
  return mMajor.isZeroLength();
}

Acad::ErrorStatus AcDbEllipse::setStartAngle(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  const double sweep = mEndParam - mStartParam;
  mStartParam = paramAtAngle(angle);
  if (sweep < kTwoPi - 1e-12) {
    while (mEndParam <= mStartParam) mEndParam += kTwoPi;
    while (mEndParam - mStartParam > kTwoPi) mEndParam -= kTwoPi;
  } else {
    mEndParam = mStartParam + kTwoPi;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setEndAngle(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mEndParam = paramAtAngle(angle);
  while (mEndParam <= mStartParam + 1e-12) mEndParam += kTwoPi;
  while (mEndParam - mStartParam > kTwoPi) mEndParam -= kTwoPi;
  return Acad::eOk;
}

// The parameter whose point lies at the polar angle (same turn as the angle).
double AcDbEllipse::paramAtAngle(double angle) const {
  const double t = std::atan2(std::sin(angle), mRatio * std::cos(angle));
  const double turns = std::floor((angle - t + kTwoPi / 2) / kTwoPi);
  return t + turns * kTwoPi;
}

double AcDbEllipse::angleAtParam(double param) const {
  const double a = std::atan2(mRatio * std::sin(param), std::cos(param));
  const double turns = std::floor((param - a + kTwoPi / 2) / kTwoPi);
  return a + turns * kTwoPi;
}

Adesk::Boolean AcDbEllipse::isClosed() const {
  assertReadEnabled();
  return mEndParam - mStartParam >= kTwoPi - 1e-12;
}

bool AcDbEllipse::getSmooth(RvDbSmoothCurve& smooth) const {
  const AcGePoint3d c = mCenter;
  const AcGeVector3d u = mMajor, v = mNormal.crossProduct(mMajor) * mRatio;
  smooth.point = [=](double t) { return c + u * std::cos(t) + v * std::sin(t); };
  smooth.deriv = [=](double t) { return v * std::cos(t) - u * std::sin(t); };
  smooth.breaks = {mStartParam, mEndParam};
  return true;
}

bool AcDbEllipse::getPath(RvDbCurvePath& path) const {
  RvDbSmoothCurve smooth;
  getSmooth(smooth);
  const int chords = std::max(8, static_cast<int>(std::ceil(kChords * (mEndParam - mStartParam) / kTwoPi)));
  smooth.chordPath(path, chords);
  path.closed = isClosed();
  return true;
}

Acad::ErrorStatus AcDbEllipse::getArea(double& area) const {
  assertReadEnabled();
  const double a = mMajor.length(), b = a * mRatio, sweep = mEndParam - mStartParam;
  // The sector of the parameter range minus the triangle of the chord (the segment), as for arcs.
  area = 0.5 * a * b * (sweep - std::sin(sweep));
  if (isClosed()) area = kTwoPi / 2 * a * b;
  return Acad::eOk;
}

AcDbCurve* AcDbEllipse::subCurve(double from, double to) const {
  auto* piece = new AcDbEllipse();
  piece->setPropertiesFrom(this);
  piece->mCenter = mCenter;
  piece->mNormal = mNormal;
  piece->mMajor = mMajor;
  piece->mRatio = mRatio;
  piece->mStartParam = from;
  piece->mEndParam = to;
  return piece;
}

// An ellipse moved along a direction onto a plane is an ellipse whose conjugate semi-diameters are
// the moved axes; its principal axes are those of longest and shortest radius.
AcDbCurve* AcDbEllipse::projected(const AcGePlane& plane, const AcGeVector3d& dir) const {
  const AcGePoint3d c = mCenter.project(plane, dir);
  const AcGeVector3d u = (mCenter + mMajor).project(plane, dir) - c;
  const AcGeVector3d v = (mCenter + minorAxis()).project(plane, dir) - c;
  const AcGeVector3d n = u.crossProduct(v);
  if (n.length() <= 1e-12 * std::max(1.0, u.lengthSqrd() + v.lengthSqrd())) return nullptr;
  double t0 = 0.5 * std::atan2(2.0 * u.dotProduct(v), u.lengthSqrd() - v.lengthSqrd());
  AcGeVector3d major = u * std::cos(t0) + v * std::sin(t0);
  AcGeVector3d minor = v * std::cos(t0) - u * std::sin(t0);
  if (minor.length() > major.length()) {
    t0 += kTwoPi / 4;
    major = u * std::cos(t0) + v * std::sin(t0);
    minor = v * std::cos(t0) - u * std::sin(t0);
  }
  auto* e = static_cast<AcDbEllipse*>(subCurve(mStartParam - t0, mEndParam - t0));
  e->mCenter = c;
  e->mNormal = n.normal();
  e->mMajor = major;
  e->mRatio = std::min(1.0, minor.length() / major.length());
  return e;
}

// Offsets of an ellipse are not ellipses: the host answers with a spline through offset points.
Acad::ErrorStatus AcDbEllipse::offsetCurves(double dist, AcDbVoidPtrArray& out) const {
  RvDbSmoothCurve smooth;
  getSmooth(smooth);
  AcDbSpline* spline = rvdbOffsetSpline(smooth, mNormal, dist, isClosed(), 64);
  if (spline == nullptr) return Acad::eDegenerateGeometry;
  spline->setPropertiesFrom(this);
  out.append(spline);
  return Acad::eOk;
}

// Drawn to the deviation the drawing asks (the picture's), at least a chord for each eighth of a turn.
Adesk::Boolean AcDbEllipse::subWorldDraw(AcGiWorldDraw* mode) {
  RvDbSmoothCurve smooth;
  getSmooth(smooth);
  RvDbCurvePath path;
  const int eighths = std::max(1, static_cast<int>(std::ceil(8 * (mEndParam - mStartParam) / kTwoPi)));
  smooth.chordPathWithin(path, mode->deviation(kAcGiMaxDevForCurve, mCenter), eighths);
  path.closed = isClosed();
  rvdbDrawPath(mode, path);
  return true;
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  const AcGePoint3d c = AcGePoint3d(mCenter).transformBy(xform);
  AcGeVector3d u = mMajor, v = minorAxis();
  u.transformBy(xform);
  v.transformBy(xform);
  const double l2u = u.lengthSqrd(), l2v = v.lengthSqrd();
  // Similarities keep the axes perpendicular; others are refused as the host refuses them.
  if (std::fabs(u.dotProduct(v)) > 1e-9 * (l2u + l2v) || u.isZeroLength() || v.isZeroLength())
    return Acad::eInvalidInput;
  const AcGeVector3d n = u.crossProduct(v).normal();
  if (l2v > l2u) {
    // The minor axis grew past the major: the old minor axis leads, a quarter turn on.
    mMajor = v;
    mRatio = std::sqrt(l2u / l2v);
    mStartParam -= kTwoPi / 4;
    mEndParam -= kTwoPi / 4;
  } else {
    mMajor = u;
    mRatio = std::sqrt(l2v / l2u);
  }
  mCenter = c;
  mNormal = n;
  return Acad::eOk;
}

void AcDbEllipse::subList() const {
  AcDbEntity::subList();
  rvdbListPoint(u"center point,", mCenter);
  rvdbListValue(u"major radius", mMajor.length());
  rvdbListValue(u"minor radius", mMajor.length() * mRatio);
  rvdbListValue(u"radius ratio", mRatio);
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kEllipseVersion);
  f->writePoint3d(mCenter);
  f->writeVector3d(mNormal);
  f->writeVector3d(mMajor);
  f->writeDouble(mRatio);
  f->writeDouble(mStartParam);
  f->writeDouble(mEndParam);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kEllipseVersion) return Acad::eMakeMeProxy;
  AcGePoint3d c;
  AcGeVector3d n, major;
  double ratio = 0, t0 = 0, t1 = 0;
  f->readPoint3d(&c);
  f->readVector3d(&n);
  f->readVector3d(&major);
  f->readDouble(&ratio);
  f->readDouble(&t0);
  f->readDouble(&t1);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (!valid(c, n, major, ratio) || !std::isfinite(t0) || !std::isfinite(t1) || !(t1 > t0) || t1 - t0 > kTwoPi + 1e-9)
    return Acad::eFilerError;
  mCenter = c;
  mNormal = n;
  mMajor = major;
  mRatio = ratio;
  mStartParam = t0;
  mEndParam = t1;
  return Acad::eOk;
}
