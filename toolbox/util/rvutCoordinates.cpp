// WCS/UCS transforms through the host's transformation service.
#include "rvutCoordinates.h"

#include <cmath>

#include "RvMtRedirect.h"
#include "acedads.h"
#include "acutads.h"

namespace {

constexpr double kCoordPi = 3.141592653589793;
constexpr double kFullCircleDegrees = 360.0;

// The host's codes of the coordinate systems.
enum CoordinateSystem : short { kWcs = 0, kUcs = 1, kDisplay = 2 };
enum Displacement : int { kPoint = 0, kVector = 1 };

int trans(const double in[3], CoordinateSystem from, CoordinateSystem to, Displacement disp, double out[3]) {
  resbuf fromSystem{};
  fromSystem.restype = RTSHORT;
  fromSystem.resval.rint = from;
  resbuf toSystem{};
  toSystem.restype = RTSHORT;
  toSystem.resval.rint = to;
  return acedTrans(in, &fromSystem, &toSystem, disp, out);
}

// Transforms a copy; `fallback` when the host cannot.
AcGePoint3d transformed(const AcGePoint3d& p, CoordinateSystem from, CoordinateSystem to, Displacement disp,
                        const AcGePoint3d& fallback) {
  const double in[3] = {p.x, p.y, p.z};
  double out[3] = {fallback.x, fallback.y, fallback.z};
  if (trans(in, from, to, disp, out) != RTNORM) return fallback;
  return AcGePoint3d(out[0], out[1], out[2]);
}

AcGeVector2d transformedVector(const AcGeVector2d& v, CoordinateSystem from, CoordinateSystem to) {
  const AcGePoint3d r = transformed(AcGePoint3d(v.x, v.y, 0.0), from, to, kVector, AcGePoint3d(1.0, 0.0, 0.0));
  return AcGeVector2d(r.x, r.y);
}

AcGePoint2d transformedPoint(const AcGePoint2d& p, CoordinateSystem from, CoordinateSystem to) {
  const AcGePoint3d r = transformed(AcGePoint3d(p.x, p.y, 0.0), from, to, kPoint, AcGePoint3d::kOrigin);
  return AcGePoint2d(r.x, r.y);
}

// Transforms in place; the host's status.
int transInPlace(ads_point p, CoordinateSystem from, CoordinateSystem to, Displacement disp) {
  const double in[3] = {p[0], p[1], p[2]};
  return trans(in, from, to, disp, p);
}

// The direction of the line from the image of the origin to the image of a unit step in `angle`, with
// both ends carried from one system to the other.
double carriedDirection(double angle, CoordinateSystem from, CoordinateSystem to) {
  const double origin[3] = {0.0, 0.0, 0.0};
  ads_point start;
  trans(origin, to, from, kPoint, start);
  ads_point step;
  acutPolar(start, angle, 1.0, step);
  transInPlace(start, from, to, kPoint);
  transInPlace(step, from, to, kPoint);
  return acutAngle(start, step);
}

}  // namespace

AcGeVector2d RvUtCoordinateTransformation::transWCStoUCS(const AcGeVector2d& vector) {
  return transformedVector(vector, kWcs, kUcs);
}

AcGeVector2d RvUtCoordinateTransformation::transUCStoWCS(const AcGeVector2d& vector) {
  return transformedVector(vector, kUcs, kWcs);
}

double RvUtCoordinateTransformation::transUCStoWCS(double angle) {
  AcGeVector2d direction(1.0, 0.0);
  direction.rotateBy(angle);
  return transUCStoWCS(direction).angle();
}

AcGePoint2d RvUtCoordinateTransformation::transUCStoWCS(const AcGePoint2d& point) {
  return transformedPoint(point, kUcs, kWcs);
}

AcGePoint2d RvUtCoordinateTransformation::transWCStoUCS(const AcGePoint2d& point) {
  return transformedPoint(point, kWcs, kUcs);
}

AcGePoint3d RvUtCoordinateTransformation::transUCStoWCS(const AcGePoint3d& point) {
  return transformed(point, kUcs, kWcs, kPoint, AcGePoint3d::kOrigin);
}

AcGePoint3d RvUtCoordinateTransformation::transWCStoUCS(const AcGePoint3d& point) {
  return transformed(point, kWcs, kUcs, kPoint, AcGePoint3d::kOrigin);
}

int rvutTransToWcs(ads_point point) { return transInPlace(point, kUcs, kWcs, kPoint); }

int rvutTransToUcs(ads_point point) { return transInPlace(point, kWcs, kUcs, kPoint); }

int rvutTransVector2Ucs(ads_point vector) { return transInPlace(vector, kWcs, kUcs, kVector); }

AcGePoint3d rvutUcsPoint2Wcs(const AcGePoint3d& point) { return RvUtCoordinateTransformation::transUCStoWCS(point); }

AcGePoint3d rvutWcsPoint2Ucs(const AcGePoint3d& point) { return RvUtCoordinateTransformation::transWCStoUCS(point); }

AcGeVector3d rvutGetUcsNormal() {
  const AcGePoint3d z = transformed(AcGePoint3d(0.0, 0.0, 1.0), kUcs, kWcs, kVector, AcGePoint3d(0.0, 0.0, 1.0));
  return AcGeVector3d(z.x, z.y, z.z);
}

void rvutTransToPlane(ads_point point) {
  // Three world points of the XY plane and where the view shows them.
  double p1[3] = {0.0, 0.0, 0.0}, p2[3] = {0.0, 10.0, 0.0}, p3[3] = {10.0, 0.0, 0.0};
  ads_point q1, q2, q3;
  trans(p1, kWcs, kDisplay, kPoint, q1);
  trans(p2, kWcs, kDisplay, kPoint, q2);
  trans(p3, kWcs, kDisplay, kPoint, q3);
  transInPlace(point, kUcs, kWcs, kPoint);
  ads_point d;
  trans(point, kWcs, kDisplay, kPoint, d);
  double x = 0.0, y = 0.0;
  // The affine map that carries the displayed reference points back onto the plane carries the
  // displayed point to where its line of sight meets the plane.
  if (RvMtRedirect::J_AFFTR(&q1[0], &q1[1], &q2[0], &q2[1], &q3[0], &q3[1], &d[0], &d[1], &p1[0], &p1[1], &p2[0],
                            &p2[1], &p3[0], &p3[1], &x, &y) == 0) {
    return;
  }
  point[0] = x;
  point[1] = y;
}

double rvutUcsAngle2Wcs(double degrees) { return carriedDirection(degrees * kCoordPi / 180.0, kUcs, kWcs); }

double rvutWcsAngle2Ucs(double radians) {
  const double degrees = carriedDirection(radians, kWcs, kUcs) / kCoordPi * 180.0;
  return degrees == kFullCircleDegrees ? 0.0 : degrees;
}
