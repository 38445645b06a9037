#pragma once
// A 2D point. Points are equal when their distance is within the tolerance's equalPoint.
#include "gevec2d.h"

class AcGeLine2d;

class AcGePoint2d {
public:
  AcGePoint2d() = default;
  AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGePoint2d kOrigin;

  AcGePoint2d& set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
  }
  AcGePoint2d& setToProduct(const AcGeMatrix2d& mat, const AcGePoint2d& pnt);
  AcGePoint2d& setToSum(const AcGePoint2d& pnt, const AcGeVector2d& vec) { return set(pnt.x + vec.x, pnt.y + vec.y); }

  AcGePoint2d& transformBy(const AcGeMatrix2d& mat);
  AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = kOrigin);
  AcGePoint2d& mirror(const AcGeLine2d& line);
  AcGePoint2d& scaleBy(double scaleFactor, const AcGePoint2d& wrtPoint = kOrigin);

  AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d& operator+=(const AcGeVector2d& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGePoint2d& operator-=(const AcGeVector2d& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d operator*(double scl) const { return {x * scl, y * scl}; }
  friend AcGePoint2d operator*(double scl, const AcGePoint2d& p) { return p * scl; }
  friend AcGePoint2d operator*(const AcGeMatrix2d& mat, const AcGePoint2d& pnt);
  AcGePoint2d& operator*=(double scl) {
    x *= scl;
    y *= scl;
    return *this;
  }
  AcGePoint2d operator/(double scl) const { return {x / scl, y / scl}; }
  AcGePoint2d& operator/=(double scl) {
    x /= scl;
    y /= scl;
    return *this;
  }
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  double distanceTo(const AcGePoint2d& p) const;
  AcGeVector2d asVector() const { return {x, y}; }

  bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }

  double x = 0.0;
  double y = 0.0;
};
