/*
 * Implements 3D vector and point arithmetic, including the passage between space and the 2D
 * coordinates of a plane. Rotations and point mirroring build a matrix and go through transformBy,
 * which ends in setToProduct; there points pick up the translation column and vectors do not.
 * Conversions to and from a plane share the origin and axes that getCoordSystem reports. Lengths
 * and directions are judged by the vector tolerance, distances between points by the point
 * tolerance.
 */
#include <cmath>

#include "gemat3d.h"
#include "geplane.h"
#include "geAngles.h"

const AcGeVector3d AcGeVector3d::kIdentity(1.0, 1.0, 1.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

// The plane's origin is fetched but left out, since a vector has direction and length but no
// position.
AcGeVector3d::AcGeVector3d(const AcGePlanarEnt& plane, const AcGeVector2d& vec) {
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  *this = u * vec.x + v * vec.y;
}

AcGeVector3d& AcGeVector3d::setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  return set(m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z,
             m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z,
             m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z);
}

AcGeVector3d operator*(const AcGeMatrix3d& mat, const AcGeVector3d& vec) {
  AcGeVector3d r;
  return r.setToProduct(mat, vec);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& mat) { return *this = mat * *this; }

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  return transformBy(AcGeMatrix3d::rotation(angle, axis));
}

// Removes the component along the normal twice, which flips it: (1, 2, 3) with the Z axis as
// normal becomes (1, 2, -3). Here the argument is the plane's normal, whereas the 2D mirror takes
// the direction of the line itself.
AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
  const AcGeVector3d n = normalToPlane.normal();
  return *this -= n * (2.0 * dotProduct(n));
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
  const AcGeVector3d n = planeNormal.normal();
  return *this - n * dotProduct(n);
}

// The dot products undo the constructor from a plane and a 2D vector when the plane's axes are
// perpendicular unit vectors. Any component along the plane's normal is lost.
AcGeVector2d AcGeVector3d::convert2d(const AcGePlanarEnt& plane) const {
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  return {dotProduct(u), dotProduct(v)};
}

// Unsigned angle in [0, pi]. Neither vector needs unit length, because both lengths scale the
// cross and dot products alike.
double AcGeVector3d::angleTo(const AcGeVector3d& vec) const {
  return std::atan2(crossProduct(vec).length(), dotProduct(vec));
}

// Angle in [0, 2pi) turning from this vector to vec, with refVec choosing the side. From X to Y
// the cross product is +Z, so refVec +Z gives pi/2 and refVec -Z gives 3pi/2. When the cross
// product is zero or perpendicular to refVec, the plain angle is returned.
double AcGeVector3d::angleTo(const AcGeVector3d& vec, const AcGeVector3d& refVec) const {
  const AcGeVector3d c = crossProduct(vec);
  const double a = std::atan2(c.length(), dotProduct(vec));
  return c.dotProduct(refVec) < 0.0 ? rvge::normalizeAngle(AcGe::k2Pi - a) : a;
}

double AcGeVector3d::angleOnPlane(const AcGePlanarEnt& plane) const {
  const AcGeVector2d v = convert2d(plane);
  return v.angle();
}

double AcGeVector3d::length() const { return std::sqrt(x * x + y * y + z * z); }

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  AcGeVector3d v(*this);
  return v.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  AcGe::ErrorCondition flag;
  return normalize(tol, flag);
}

// At or below the tolerance the components stay as they are and only the flag tells; dividing by
// so small a length would blow up rounding noise or divide by zero.
AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag) {
  const double len = length();
  if (len <= tol.equalVector()) {
    flag = AcGe::k0This;
    return *this;
  }
  flag = AcGe::kOk;
  x /= len;
  y /= len;
  z /= len;
  return *this;
}

// Crosses the Z axis with this vector, or the Y axis when the vector lies so near Z that the first
// product would almost vanish. The result is not normalized: (0, 0, 2) gives (2, 0, 0).
AcGeVector3d AcGeVector3d::perpVector() const {
  const AcGeVector3d n = normal();
  const double limit = 1.0 / 64.0;
  if (std::fabs(n.x) < limit && std::fabs(n.y) < limit) return kYAxis.crossProduct(*this);
  return kZAxis.crossProduct(*this);
}

// Index of the component largest in magnitude; ties go to the lower index, so (3, -5, 5) gives 1.
unsigned int AcGeVector3d::largestElement() const {
  const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  if (ax >= ay && ax >= az) return 0;
  return ay >= az ? 1 : 2;
}

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }
bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isParallelTo(const AcGeVector3d& vec, const AcGeTol& tol) const {
  if (isZeroLength(tol) || vec.isZeroLength(tol)) return false;
  return normal(tol).crossProduct(vec.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& vec, const AcGeTol& tol) const {
  if (isZeroLength(tol) || vec.isZeroLength(tol)) return false;
  return (normal(tol) - vec.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& vec, const AcGeTol& tol) const {
  if (isZeroLength(tol) || vec.isZeroLength(tol)) return false;
  return std::fabs(normal(tol).dotProduct(vec.normal(tol))) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& vec, const AcGeTol& tol) const {
  return (*this - vec).length() <= tol.equalVector();
}

// ---- AcGePoint3d

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

AcGePoint3d::AcGePoint3d(const AcGePlanarEnt& plane, const AcGePoint2d& pnt) { set(plane, pnt); }

AcGePoint3d& AcGePoint3d::set(const AcGePlanarEnt& plane, const AcGePoint2d& pnt) {
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  return *this = o + u * pnt.x + v * pnt.y;
}

// The fourth column is added unscaled, and the bottom row of the matrix is not read, so no
// perspective division takes place.
AcGePoint3d& AcGePoint3d::setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  return set(m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2] * p.z + m.entry[0][3],
             m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2] * p.z + m.entry[1][3],
             m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2] * p.z + m.entry[2][3]);
}

AcGePoint3d operator*(const AcGeMatrix3d& mat, const AcGePoint3d& pnt) {
  AcGePoint3d r;
  return r.setToProduct(mat, pnt);
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& mat) { return *this = mat * *this; }

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& vec, const AcGePoint3d& wrtPoint) {
  return transformBy(AcGeMatrix3d::rotation(angle, vec, wrtPoint));
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) { return transformBy(AcGeMatrix3d::mirroring(plane)); }

AcGePoint3d& AcGePoint3d::scaleBy(double f, const AcGePoint3d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * f;
}

// Measures from the plane's origin, unlike the vector version, and drops the height above the
// plane.
AcGePoint2d AcGePoint3d::convert2d(const AcGePlanarEnt& plane) const {
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  const AcGeVector3d d = *this - o;
  return {d.dotProduct(u), d.dotProduct(v)};
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const { return plane.closestPointTo(*this); }

// Slides the point along vec until it meets the plane. From (0, 0, 5) along (1, 0, -1) to the
// plane z = 0, t is 5 and the result (5, 0, 0). The length of vec cancels out, and t may be
// negative, so the plane can lie on either side.
AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& vec) const {
  const AcGeVector3d n = plane.normal();
  const double denom = vec.dotProduct(n);
  // A direction parallel to the plane, or of zero length, never reaches it; the point comes back
  // unchanged, so callers cannot assume that the result lies on the plane.
  if (std::fabs(denom) <= AcGeContext::gTol.equalVector() * vec.length()) return *this;
  const double t = (plane.pointOnPlane() - *this).dotProduct(n) / denom;
  return *this + vec * t;
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}
