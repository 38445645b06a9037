/*
 * Keeps a plane as an origin with two perpendicular unit axes and answers distance, projection and
 * intersection questions through its normal. The distance formulas need a unit normal, so the
 * setters and the transformation normalise and rebuild the axes. Three points and equation
 * coefficients are first reduced to an origin with two directions or one normal, and degenerate
 * input leaves the plane as it was.
 */
#include <cmath>

#include "geline3d.h"
#include "geplane.h"

AcGePoint3d AcGePlanarEnt::closestPointTo(const AcGePoint3d& pnt) const {
  const AcGeVector3d n = normal();
  return pnt - n * (pnt - mOrigin).dotProduct(n);
}

bool AcGePlanarEnt::isOn(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return std::fabs((pnt - mOrigin).dotProduct(normal())) <= tol.equalPoint();
}

bool AcGePlanarEnt::isParallelTo(const AcGePlanarEnt& plane, const AcGeTol& tol) const {
  return normal().isParallelTo(plane.normal(), tol);
}

bool AcGePlanarEnt::isCoplanarTo(const AcGePlanarEnt& plane, const AcGeTol& tol) const {
  return isParallelTo(plane, tol) && isOn(plane.mOrigin, tol);
}

AcGeEntity3d& AcGePlanarEnt::transformBy(const AcGeMatrix3d& xfm) {
  mOrigin.transformBy(xfm);
  // The first axis keeps its transformed direction; the second gives way when scaling or shear
  // spoils the right angle.
  mU = mU.transformBy(xfm).normal();
  AcGeVector3d v = mV;
  v.transformBy(xfm);
  // Keep the axes orthonormal: v is rebuilt from the transformed normal.
  const AcGeVector3d n = mU.crossProduct(v).normal();
  mV = n.crossProduct(mU).normal();
  return *this;
}

const AcGePlane AcGePlane::kXYPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  const AcGeVector3d n = normal.normal();
  if (n.isZeroLength()) return *this;
  // Arbitrary axis rule: the first axis is Wy x N near the Z axis, Wz x N elsewhere.
  const double limit = 1.0 / 64.0;
  // Crossing with an axis far from parallel to n avoids a nearly zero product. For n = (0, 0, 1)
  // the axes come out as X and Y; for n = (1, 0, 0), as Y and Z.
  AcGeVector3d u = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? AcGeVector3d::kYAxis.crossProduct(n)
                                                                      : AcGeVector3d::kZAxis.crossProduct(n);
  mOrigin = origin;
  mU = u.normal();
  mV = n.crossProduct(mU).normal();
  return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& pntU, const AcGePoint3d& origin, const AcGePoint3d& pntV) {
  // Collinear points give a zero cross product, so the plane stays unchanged.
  return set(origin, pntU - origin, pntV - origin);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
  const AcGeVector3d n = uAxis.crossProduct(vAxis);
  if (n.isZeroLength()) return *this;
  mOrigin = origin;
  mU = uAxis.normal();
  // With u = (2, 0, 0) and v = (1, 1, 0) the axes become (1, 0, 0) and (0, 1, 0).
  mV = n.normal().crossProduct(mU).normal();
  return *this;
}

AcGePlane& AcGePlane::set(double a, double b, double c, double d) {
  const AcGeVector3d n(a, b, c);
  const double nn = n.lengthSqrd();
  if (nn == 0.0) return *this;
  // The point of the plane nearest to the origin.
  return set(AcGePoint3d::kOrigin + n * (-d / nn), n);
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& pnt) const { return (pnt - mOrigin).dotProduct(normal()); }

double AcGePlane::distanceTo(const AcGePoint3d& pnt) const { return std::fabs(signedDistanceTo(pnt)); }

void AcGePlane::getCoefficients(double& a, double& b, double& c, double& d) const {
  const AcGeVector3d n = normal();
  a = n.x;
  b = n.y;
  c = n.z;
  // The coefficients belong to the unit normal, so 2z - 6 = 0 is returned as z - 3 = 0.
  d = -n.dotProduct(mOrigin.asVector());
}

bool AcGePlane::intersectWith(const AcGeLinearEnt3d& linEnt, AcGePoint3d& pnt, const AcGeTol& tol) const {
  return linEnt.intersectWith(*this, pnt, tol);
}

bool AcGePlane::intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol) const {
  const AcGeVector3d n1 = normal(), n2 = other.normal();
  const AcGeVector3d dir = n1.crossProduct(n2);
  // The length is the sine of the angle between the planes; parallel planes leave line untouched.
  if (dir.length() <= tol.equalVector()) return false;
  // The point on both planes nearest to the origin.
  const double d1 = n1.dotProduct(mOrigin.asVector()), d2 = n2.dotProduct(other.mOrigin.asVector());
  // For z = 2 and x = 3, dir is the Y axis and the sum gives (3, 0, 2).
  const AcGeVector3d p = (n2.crossProduct(dir) * d1 + dir.crossProduct(n1) * d2) / dir.lengthSqrd();
  line.set(AcGePoint3d::kOrigin + p, dir.normal());
  return true;
}
