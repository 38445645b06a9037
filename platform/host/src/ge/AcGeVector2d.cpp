/*
 * Implements 2D vector and point arithmetic, with matrices applied from the left. Vectors take
 * only the linear part of a matrix, while points also take its translation. The direction tests
 * normalize both operands first, so their tolerance measures direction and not length, and point
 * comparisons use the separate point tolerance.
 */
#include <cmath>

#include "gemat2d.h"
#include "geline2d.h"
#include "geAngles.h"

const AcGeVector2d AcGeVector2d::kIdentity(1.0, 1.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);

AcGeVector2d& AcGeVector2d::setToProduct(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  return set(m.entry[0][0] * v.x + m.entry[0][1] * v.y, m.entry[1][0] * v.x + m.entry[1][1] * v.y);
}

AcGeVector2d operator*(const AcGeMatrix2d& mat, const AcGeVector2d& vec) {
  AcGeVector2d r;
  return r.setToProduct(mat, vec);
}

// The product is built in a separate object before the assignment, so no component is overwritten
// while it is still needed.
AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& mat) { return *this = mat * *this; }

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return set(c * x - s * y, s * x + c * y);
}

// Reflects about the direction of line as 2(v.u)u - v. For (1, 2) and the X axis, d is 1 and the
// result is (1, -2). The length of line does not matter once it is normalized.
AcGeVector2d& AcGeVector2d::mirror(const AcGeVector2d& line) {
  const AcGeVector2d u = line.normal();
  const double d = dotProduct(u);
  return set(2.0 * d * u.x - x, 2.0 * d * u.y - y);
}

double AcGeVector2d::angle() const { return rvge::normalizeAngle(std::atan2(y, x)); }

double AcGeVector2d::angleTo(const AcGeVector2d& vec) const {
  // atan2 of cross and dot keeps full precision near 0 and pi, unlike acos of the dot product.
  return std::atan2(std::fabs(x * vec.y - y * vec.x), dotProduct(vec));
}

double AcGeVector2d::length() const { return std::hypot(x, y); }

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  AcGeVector2d v(*this);
  return v.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
  AcGe::ErrorCondition flag;
  return normalize(tol, flag);
}

// A vector no longer than the tolerance is left unchanged and flagged k0This, which avoids
// dividing by zero. The overloads without a flag drop that report, so their callers may get back a
// vector that is not of unit length.
AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag) {
  const double len = length();
  if (len <= tol.equalVector()) {
    flag = AcGe::k0This;
    return *this;
  }
  flag = AcGe::kOk;
  x /= len;
  y /= len;
  return *this;
}

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }
bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

// The cross product of two unit vectors is the sine of their angle, so opposite vectors count as
// parallel too. A zero-length vector is parallel to nothing.
bool AcGeVector2d::isParallelTo(const AcGeVector2d& vec, const AcGeTol& tol) const {
  if (isZeroLength(tol) || vec.isZeroLength(tol)) return false;
  const AcGeVector2d a = normal(tol), b = vec.normal(tol);
  return std::fabs(a.x * b.y - a.y * b.x) <= tol.equalVector();
}

// Opposite unit vectors differ by length 2, so unlike isParallelTo this rejects them.
bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& vec, const AcGeTol& tol) const {
  if (isZeroLength(tol) || vec.isZeroLength(tol)) return false;
  return (normal(tol) - vec.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& vec, const AcGeTol& tol) const {
  if (isZeroLength(tol) || vec.isZeroLength(tol)) return false;
  return std::fabs(normal(tol).dotProduct(vec.normal(tol))) <= tol.equalVector();
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& vec, const AcGeTol& tol) const {
  return (*this - vec).length() <= tol.equalVector();
}

// ---- AcGePoint2d

const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);

AcGePoint2d& AcGePoint2d::setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  return set(m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2],
             m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2]);
}

AcGePoint2d operator*(const AcGeMatrix2d& mat, const AcGePoint2d& pnt) {
  AcGePoint2d r;
  return r.setToProduct(mat, pnt);
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& mat) { return *this = mat * *this; }

// Rotates the offset from wrtPoint and adds it back, so wrtPoint itself stays fixed.
AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrtPoint) {
  AcGeVector2d v = *this - wrtPoint;
  return *this = wrtPoint + v.rotateBy(angle);
}

AcGePoint2d& AcGePoint2d::mirror(const AcGeLine2d& line) { return transformBy(AcGeMatrix2d::mirroring(line)); }

AcGePoint2d& AcGePoint2d::scaleBy(double f, const AcGePoint2d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * f;
}

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}
