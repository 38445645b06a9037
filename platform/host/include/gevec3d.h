#pragma once
// A 3D vector: a direction with a length. Comparisons take a tolerance (AcGeContext::gTol by default).
#include "gegbl.h"
#include "gevec2d.h"

class AcGeMatrix3d;
class AcGePlanarEnt;

class AcGeVector3d {
public:
  AcGeVector3d() = default;
  AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The 2D vector of `plane`'s coordinate system, as a vector in space.
  AcGeVector3d(const AcGePlanarEnt& plane, const AcGeVector2d& vec);

  static const AcGeVector3d kIdentity;
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  AcGeVector3d& set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }
  AcGeVector3d& setToProduct(const AcGeMatrix3d& mat, const AcGeVector3d& vec);
  AcGeVector3d& setToProduct(const AcGeVector3d& vec, double scl) { return set(vec.x * scl, vec.y * scl, vec.z * scl); }
  AcGeVector3d& setToSum(const AcGeVector3d& a, const AcGeVector3d& b) { return set(a.x + b.x, a.y + b.y, a.z + b.z); }

  AcGeVector3d& transformBy(const AcGeMatrix3d& mat);
  // Turns about `axis` by `angle`, counter-clockwise when looking against the axis.
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  // Mirrors in the plane through the origin with normal `normalToPlane`.
  AcGeVector3d& mirror(const AcGeVector3d& normalToPlane);
  AcGeVector3d& negate() {
    x = -x;
    y = -y;
    z = -z;
    return *this;
  }
  // The vector's projection onto the plane through the origin with normal `planeNormal`.
  AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;
  AcGeVector2d convert2d() const { return {x, y}; }
  AcGeVector2d convert2d(const AcGePlanarEnt& plane) const;

  AcGeVector3d operator*(double scl) const { return {x * scl, y * scl, z * scl}; }
  friend AcGeVector3d operator*(double scl, const AcGeVector3d& v) { return v * scl; }
  friend AcGeVector3d operator*(const AcGeMatrix3d& mat, const AcGeVector3d& vec);
  AcGeVector3d& operator*=(double scl) {
    x *= scl;
    y *= scl;
    z *= scl;
    return *this;
  }
  AcGeVector3d operator/(double scl) const { return {x / scl, y / scl, z / scl}; }
  AcGeVector3d& operator/=(double scl) {
    x /= scl;
    y /= scl;
    z /= scl;
    return *this;
  }
  AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d& operator+=(const AcGeVector3d& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d& operator-=(const AcGeVector3d& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }

  // Unsigned angle between the two vectors, in [0, pi].
  double angleTo(const AcGeVector3d& vec) const;
  // Angle from this vector to `vec`, counter-clockwise when looking against `refVec`, in [0, 2pi).
  double angleTo(const AcGeVector3d& vec, const AcGeVector3d& refVec) const;
  // Angle of the vector's projection onto the plane, from the plane's first axis, in [0, 2pi).
  double angleOnPlane(const AcGePlanarEnt& plane) const;

  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector3d& normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag);
  double length() const;
  double lengthSqrd() const { return x * x + y * y + z * z; }
  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  // A vector perpendicular to this one by the arbitrary axis rule: Y x v when the vector lies within 1/64
  // of the Z axis, otherwise Z x v (so a vector in the XY plane turns by +90 degrees, keeping its length).
  AcGeVector3d perpVector() const;
  // Index (0, 1, 2) of the coordinate with the largest absolute value.
  unsigned int largestElement() const;

  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector3d& vec, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector3d& vec, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector3d& vec, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector3d& vec, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};
