#pragma once
// Scale factors along the three axes.
#include "gemat3d.h"

class AcGeScale3d {
public:
  AcGeScale3d() = default;
  explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  AcGeScale3d(double xFactor, double yFactor, double zFactor) : sx(xFactor), sy(yFactor), sz(zFactor) {}

  static const AcGeScale3d kIdentity;

  AcGeScale3d operator*(const AcGeScale3d& s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
  AcGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
  AcGeScale3d& operator*=(const AcGeScale3d& s) {
    sx *= s.sx;
    sy *= s.sy;
    sz *= s.sz;
    return *this;
  }
  AcGeScale3d& setToProduct(const AcGeScale3d& a, const AcGeScale3d& b) { return *this = a * b; }
  AcGeScale3d inverse() const { return {1.0 / sx, 1.0 / sy, 1.0 / sz}; }
  AcGeScale3d& invert() { return *this = inverse(); }
  bool isProportional(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeScale3d& set(double x, double y, double z) {
    sx = x;
    sy = y;
    sz = z;
    return *this;
  }
  // The scaling matrix about the origin.
  AcGeMatrix3d getMatrix() const;
  void getMatrix(AcGeMatrix3d& mat) const { mat = getMatrix(); }
  // Takes the lengths of the matrix's axis columns as the factors.
  AcGeScale3d& extractScale(const AcGeMatrix3d& mat);
  bool isEqualTo(const AcGeScale3d& s, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeScale3d& s) const { return isEqualTo(s); }
  bool operator!=(const AcGeScale3d& s) const { return !isEqualTo(s); }
  double operator[](unsigned int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
  double& operator[](unsigned int i) { return i == 0 ? sx : (i == 1 ? sy : sz); }

  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};
