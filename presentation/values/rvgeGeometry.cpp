// Small geometric helpers: bulges, grades, azimuths and bearings, normal points on arcs, interpolated
// elevations and point array conversions.
#include "rvgeGeometry.h"

#include <cmath>

#include "RvMtMathematics.h"
#include "aced.h"
#include "dbents.h"
#include "gemat3d.h"
#include "gevec2d.h"
#include "rvbsServices.h"

namespace rvgeometry {
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kNoValue = -1e20;

// x reduced to [0, 2 pi).
double reduced(double x) {
  double r = std::fmod(x, kTwoPi);
  if (r < 0.0) r += kTwoPi;
  return r >= kTwoPi ? 0.0 : r;
}

// The azimuth formula, which is its own inverse.
double azimuthOf(double a, bool useUcs, double base, bool clockwise) {
  AcGeVector3d x = AcGeVector3d::kXAxis;
  AcGeVector3d y = AcGeVector3d::kYAxis;
  AcGeMatrix3d ucs;
  if (useUcs && acedGetCurrentUCS(ucs) == Acad::eOk) {
    x = ucs.getCsXAxis();
    y = ucs.getCsYAxis();
  }
  const double e = clockwise ? 1.0 : -1.0;
  const double r = std::atan2(x.y, x.x);
  const bool mirrored = x.x * y.y - x.y * y.x < 0.0;
  if (mirrored) return reduced(e * r + base + e * (a + kPi));
  return reduced(e * r + base - e * a);
}
}  // namespace rvgeometry

double rvstBulgeAcGeCircArc2d(const AcGeCircArc2d& arc) {
  const double b = std::fabs(std::tan((arc.endAng() - arc.startAng()) / 4.0));
  return arc.isClockWise() ? -b : b;
}

bool rvstIsPointInside(const AcGeBoundBlock2d& box, const AcGePoint2d& point) { return box.contains(point); }

double rvgeDirectionToAzimuth(double direction, bool useUcs, double base, bool clockwise) {
  return rvgeometry::azimuthOf(direction, useUcs, base, clockwise);
}

double rvgeAzimuthToDirection(double azimuth, bool useUcs, double base, bool clockwise) {
  return rvgeometry::azimuthOf(azimuth, useUcs, base, clockwise);
}

void rvgeAzimuthToBearing(double azimuth, double& bearing, CString& text) {
  using rvgeometry::kPi;
  const double a = rvgeometry::reduced(azimuth);
  if (a < kPi / 2.0) {
    text = u"СВ";
    bearing = a;
  } else if (a < kPi) {
    text = u"ЮВ";
    bearing = kPi - a;
  } else if (a < 1.5 * kPi) {
    text = u"ЮЗ";
    bearing = a - kPi;
  } else {
    text = u"СЗ";
    bearing = rvgeometry::kTwoPi - a;
  }
}

double rvgeBulgeFromRadius(const AcGePoint2d& start, const AcGePoint2d& end, double radius) {
  const double chord = start.distanceTo(end);
  const double r = std::fabs(radius);
  if (chord == 0.0 || chord > 2.0 * r) return 0.0;
  // Height of the arc's middle over the chord: the minor arc's, or for a negative radius the major
  // arc's on the other side.
  double f = r * (1.0 - std::sin(std::acos(chord / (2.0 * r))));
  if (radius < 0.0) f -= 2.0 * r;
  return std::fabs(2.0 * f / chord);
}

double rvgeElevationToGrade(double length, double elevationB, double elevationA) {
  if (length == 0.0) return 0.0;
  return (elevationB - elevationA) / std::fabs(length);
}

double rvgeGradeToElevation(double length, double grade, double startElevation) {
  return std::fabs(length) * grade + startElevation;
}

int rvgeFindDoubleInArray(const AcGeDoubleArray& values, double value, double tolerance) {
  const AcGeTol tol(tolerance, tolerance);
  for (int i = 0; i < values.length(); ++i)
    if (isEqual(values[i], value, tol)) return i;
  return -1;
}

bool rvgeGetNormalPoint(const AcGeCircArc2d& arc, const AcGePoint2d& point, AcGePoint2d& normalPoint) {
  using rvgeometry::reduced;
  normalPoint.set(rvgeometry::kNoValue, rvgeometry::kNoValue);
  const AcGePoint2d c = arc.center();
  const AcGeVector2d toPoint = point - c;
  if (toPoint.isZeroLength()) return false;
  const AcGeVector2d u = toPoint.normal() * arc.radius();
  const AcGePoint2d candidates[2] = {c + u, c - u};
  const auto angleOf = [&c](const AcGePoint2d& p) { return reduced(std::atan2(p.y - c.y, p.x - c.x)); };
  const double start = angleOf(arc.startPoint());
  const double third = angleOf(arc.evalPoint(arc.startAng() + (arc.endAng() - arc.startAng()) / 3.0));
  const double end = angleOf(arc.endPoint());
  // The sense from the start towards the third of the arc, and angles counted from the start in that
  // sense, so that an arc over the zero angle is one run of angles.
  const bool counterClockwise = reduced(third - start) < rvgeometry::kPi;
  const auto fromStart = [&](double a) { return counterClockwise ? reduced(a - start) : reduced(start - a); };
  double sweep = fromStart(end);
  if (sweep == 0.0 && std::fabs(arc.endAng() - arc.startAng()) > rvgeometry::kPi) sweep = rvgeometry::kTwoPi;
  const double slack = 1e-12;
  bool on[2];
  for (int i = 0; i < 2; ++i) on[i] = fromStart(angleOf(candidates[i])) <= sweep + slack;
  if (!on[0] && !on[1]) return false;
  if (on[0] && on[1]) {
    normalPoint = point.distanceTo(candidates[0]) <= point.distanceTo(candidates[1]) ? candidates[0] : candidates[1];
    return true;
  }
  normalPoint = on[0] ? candidates[0] : candidates[1];
  return true;
}

double rvgeInterpolateElevation(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint2d& point) {
  const double d = std::hypot(b.x - a.x, b.y - a.y);
  if (isEqual(d, 0.0, AcGeContext::gTol)) return rvgeometry::kNoValue;
  return a.z + (b.z - a.z) * std::hypot(point.x - a.x, point.y - a.y) / d;
}

AcGePoint3dArray asPoint3dArray2d(const AcGePoint2dArray& points) {
  AcGePoint3dArray out;
  for (const AcGePoint2d& p : points) out.append(AcGePoint3d(p.x, p.y, 0.0));
  return out;
}

AcGePoint2dArray asPoint2dArray3d(const AcGePoint3dArray& points) {
  AcGePoint2dArray out;
  for (const AcGePoint3d& p : points) out.append(AcGePoint2d(p.x, p.y));
  return out;
}

bool rvstClipLine(const AcGeBoundBlock2d& box, AcGePoint3d& start, AcGePoint3d& end) {
  return RvMtMathematics::rvmtClipLine(box, start, end);
}

bool rvgeGetClosestPoint(const AcGePolyline2d& polyline, const AcGePoint2d& point, AcGePoint2d& closest) {
  if (polyline.numFitPoints() == 0) return false;
  closest = polyline.closestPointTo(point);
  return true;
}

AcGePoint3dArray asPoint3dArrayGe(const AcGePolyline3d& polyline) {
  AcGePoint3dArray out;
  for (int i = 0; i < polyline.numFitPoints(); ++i) out.append(polyline.fitPointAt(i));
  return out;
}

AcGePoint2dArray asPoint2dArrayGe(const AcGePolyline2d& polyline) {
  AcGePoint2dArray out;
  for (int i = 0; i < polyline.numFitPoints(); ++i) out.append(polyline.fitPointAt(i));
  return out;
}

AcGePolyline3d asPolyline3d(const AcGePolyline2d& polyline) {
  return AcGePolyline3d(asPoint3dArray2d(asPoint2dArrayGe(polyline)));
}

AcGePolyline2d asPolyline2d(const AcGePolyline3d& polyline) {
  return AcGePolyline2d(asPoint2dArray3d(asPoint3dArrayGe(polyline)));
}

AcGePoint3dArray asPoint3dArrayDb(const AcDb3dPolyline& polyline) {
  AcGePoint3dArray out;
  if (polyline.getVertices(out) != Acad::eOk) out.setLogicalLength(0);
  return out;
}
