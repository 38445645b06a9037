#pragma once
// A 3D point. Points are equal when their distance is within the tolerance's equalPoint.
#include "gepnt2d.h"
#include "gevec3d.h"

class AcGeLine3d;
class AcGePlane;

class AcGePoint3d {
public:
  AcGePoint3d() = default;
  AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The point of `plane`'s coordinate system with plane coordinates `pnt`.
  AcGePoint3d(const AcGePlanarEnt& plane, const AcGePoint2d& pnt);

  static const AcGePoint3d kOrigin;

  AcGePoint3d& set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }
  AcGePoint3d& set(const AcGePlanarEnt& plane, const AcGePoint2d& pnt);
  AcGePoint3d& setToProduct(const AcGeMatrix3d& mat, const AcGePoint3d& pnt);
  AcGePoint3d& setToSum(const AcGePoint3d& pnt, const AcGeVector3d& vec) {
    return set(pnt.x + vec.x, pnt.y + vec.y, pnt.z + vec.z);
  }

  AcGePoint3d& transformBy(const AcGeMatrix3d& mat);
  AcGePoint3d& rotateBy(double angle, const AcGeVector3d& vec, const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& mirror(const AcGePlane& plane);
  AcGePoint3d& scaleBy(double scaleFactor, const AcGePoint3d& wrtPoint = kOrigin);
  // Plane coordinates of the point's orthogonal projection onto the plane.
  AcGePoint2d convert2d(const AcGePlanarEnt& plane) const;
  AcGePoint2d convert2d() const { return {x, y}; }
  AcGePoint3d orthoProject(const AcGePlane& plane) const;
  // Projection onto the plane along `vec`; the point itself when `vec` is parallel to the plane.
  AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& vec) const;

  AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d& operator+=(const AcGeVector3d& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGePoint3d& operator-=(const AcGeVector3d& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d operator*(double scl) const { return {x * scl, y * scl, z * scl}; }
  friend AcGePoint3d operator*(double scl, const AcGePoint3d& p) { return p * scl; }
  friend AcGePoint3d operator*(const AcGeMatrix3d& mat, const AcGePoint3d& pnt);
  AcGePoint3d& operator*=(double scl) {
    x *= scl;
    y *= scl;
    z *= scl;
    return *this;
  }
  AcGePoint3d operator/(double scl) const { return {x / scl, y / scl, z / scl}; }
  AcGePoint3d& operator/=(double scl) {
    x /= scl;
    y /= scl;
    z /= scl;
    return *this;
  }
  double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }

  double distanceTo(const AcGePoint3d& p) const;
  AcGeVector3d asVector() const { return {x, y, z}; }

  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};
