#pragma once
// A 2D vector: a direction with a length. Comparisons take a tolerance (AcGeContext::gTol by default).
#include "gegbl.h"

class AcGeMatrix2d;

class AcGeVector2d {
public:
  AcGeVector2d() = default;
  AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGeVector2d kIdentity;
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;

  AcGeVector2d& set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
  }
  AcGeVector2d& setToProduct(const AcGeMatrix2d& mat, const AcGeVector2d& vec);
  AcGeVector2d& setToProduct(const AcGeVector2d& vec, double scl) { return set(vec.x * scl, vec.y * scl); }
  AcGeVector2d& setToSum(const AcGeVector2d& a, const AcGeVector2d& b) { return set(a.x + b.x, a.y + b.y); }

  AcGeVector2d& transformBy(const AcGeMatrix2d& mat);
  AcGeVector2d& rotateBy(double angle);
  // Mirrors in the line through the origin along `line`.
  AcGeVector2d& mirror(const AcGeVector2d& line);
  AcGeVector2d& negate() {
    x = -x;
    y = -y;
    return *this;
  }

  AcGeVector2d operator*(double scl) const { return {x * scl, y * scl}; }
  friend AcGeVector2d operator*(double scl, const AcGeVector2d& v) { return v * scl; }
  friend AcGeVector2d operator*(const AcGeMatrix2d& mat, const AcGeVector2d& vec);
  AcGeVector2d& operator*=(double scl) {
    x *= scl;
    y *= scl;
    return *this;
  }
  AcGeVector2d operator/(double scl) const { return {x / scl, y / scl}; }
  AcGeVector2d& operator/=(double scl) {
    x /= scl;
    y /= scl;
    return *this;
  }
  AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGeVector2d& operator+=(const AcGeVector2d& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d& operator-=(const AcGeVector2d& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  AcGeVector2d operator-() const { return {-x, -y}; }
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  // Angle from the X axis, counter-clockwise, in [0, 2pi).
  double angle() const;
  // Unsigned angle between the two vectors, in [0, pi].
  double angleTo(const AcGeVector2d& vec) const;

  // Unit vector of the same direction; a vector within equalVector of zero length is returned unchanged.
  AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector2d& normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag);
  double length() const;
  double lengthSqrd() const { return x * x + y * y; }
  double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
  // The vector turned by +90 degrees (same length).
  AcGeVector2d perpVector() const { return {-y, x}; }

  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector2d& vec, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector2d& vec, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector2d& vec, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector2d& vec, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }

  double x = 0.0;
  double y = 0.0;
};
