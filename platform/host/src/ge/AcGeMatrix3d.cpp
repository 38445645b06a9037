#include <cmath>

#include "gemat3d.h"
#include "gemat2d.h"
#include "geline3d.h"
#include "geplane.h"

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d::AcGeMatrix3d() { setToIdentity(); }

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) entry[i][j] = i == j ? 1.0 : 0.0;
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k) s += entry[i][k] * m.entry[k][j];
      r.entry[i][j] = s;
    }
  return r;
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& m) { return *this = *this * m; }
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) { return *this = left * *this; }
AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) { return *this = *this * right; }
AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) { return *this = a * b; }

namespace {
// Gauss-Jordan elimination with partial pivoting; false when a pivot vanishes.
bool invert4(const double (&in)[4][4], double (&out)[4][4], double pivotTol) {
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a[i][j] = in[i][j];
      a[i][j + 4] = i == j ? 1.0 : 0.0;
    }
  for (int col = 0; col < 4; ++col) {
    int piv = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[piv][col])) piv = r;
    if (!(std::fabs(a[piv][col]) > pivotTol)) return false;
    if (piv != col)
      for (int j = 0; j < 8; ++j) std::swap(a[piv][j], a[col][j]);
    const double p = a[col][col];
    for (int j = 0; j < 8; ++j) a[col][j] /= p;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = a[r][col];
      if (f == 0.0) continue;
      for (int j = 0; j < 8; ++j) a[r][j] -= f * a[col][j];
    }
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) out[i][j] = a[i][j + 4];
  return true;
}
}  // namespace

bool AcGeMatrix3d::inverse(AcGeMatrix3d& inv, double tol) const {
  if (std::fabs(det()) <= tol) return false;
  AcGeMatrix3d r;
  if (!invert4(entry, r.entry, 0.0)) return false;
  inv = r;
  return true;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  AcGeMatrix3d r;
  if (!invert4(entry, r.entry, 0.0)) return *this;
  return r;
}

AcGeMatrix3d& AcGeMatrix3d::invert() { return *this = inverse(); }

double AcGeMatrix3d::det() const {
  // Cofactor expansion along the first row of the 4x4 matrix.
  auto det3 = [this](int r0, int r1, int r2, int c0, int c1, int c2) {
    const auto& e = entry;
    return e[r0][c0] * (e[r1][c1] * e[r2][c2] - e[r1][c2] * e[r2][c1]) -
           e[r0][c1] * (e[r1][c0] * e[r2][c2] - e[r1][c2] * e[r2][c0]) +
           e[r0][c2] * (e[r1][c0] * e[r2][c1] - e[r1][c1] * e[r2][c0]);
  };
  return entry[0][0] * det3(1, 2, 3, 1, 2, 3) - entry[0][1] * det3(1, 2, 3, 0, 2, 3) +
         entry[0][2] * det3(1, 2, 3, 0, 1, 3) - entry[0][3] * det3(1, 2, 3, 0, 1, 2);
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const { return std::fabs(det()) <= tol.equalVector(); }

AcGeMatrix3d AcGeMatrix3d::transpose() const {
  AcGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.entry[i][j] = entry[j][i];
  return r;
}

AcGeMatrix3d& AcGeMatrix3d::transposeIt() { return *this = transpose(); }

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::fabs(entry[i][j] - m.entry[i][j]) > tol.equalVector()) return false;
  return true;
}

bool AcGeMatrix3d::isScaledOrtho(const AcGeTol& tol) const {
  const AcGeVector3d x = getCsXAxis(), y = getCsYAxis(), z = getCsZAxis();
  if (x.isZeroLength(tol) || y.isZeroLength(tol) || z.isZeroLength(tol)) return false;
  return x.isPerpendicularTo(y, tol) && y.isPerpendicularTo(z, tol) && z.isPerpendicularTo(x, tol);
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
  if (!isScaledOrtho(tol)) return false;
  const double lx = getCsXAxis().length(), ly = getCsYAxis().length(), lz = getCsZAxis().length();
  return std::fabs(lx - ly) <= tol.equalVector() * lx && std::fabs(lx - lz) <= tol.equalVector() * lx;
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y,
                                           const AcGeVector3d& z) {
  setToIdentity();
  for (unsigned int i = 0; i < 3; ++i) {
    entry[i][0] = x[i];
    entry[i][1] = y[i];
    entry[i][2] = z[i];
    entry[i][3] = o[i];
  }
  return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& o, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  o = getCsOrigin();
  x = getCsXAxis();
  y = getCsYAxis();
  z = getCsZAxis();
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& c) {
  setToIdentity();
  const AcGeVector3d u = axis.normal();
  if (u.isZeroLength()) return *this;
  // Rodrigues' formula: R = cos I + sin [u]x + (1 - cos) u u^T.
  const double co = std::cos(angle), si = std::sin(angle), t = 1.0 - co;
  entry[0][0] = co + t * u.x * u.x;
  entry[0][1] = t * u.x * u.y - si * u.z;
  entry[0][2] = t * u.x * u.z + si * u.y;
  entry[1][0] = t * u.x * u.y + si * u.z;
  entry[1][1] = co + t * u.y * u.y;
  entry[1][2] = t * u.y * u.z - si * u.x;
  entry[2][0] = t * u.x * u.z - si * u.y;
  entry[2][1] = t * u.y * u.z + si * u.x;
  entry[2][2] = co + t * u.z * u.z;
  for (unsigned int i = 0; i < 3; ++i) entry[i][3] = c[i] - (entry[i][0] * c.x + entry[i][1] * c.y + entry[i][2] * c.z);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double s, const AcGePoint3d& c) {
  setToIdentity();
  for (unsigned int i = 0; i < 3; ++i) {
    entry[i][i] = s;
    entry[i][3] = c[i] * (1.0 - s);
  }
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& p) { return setToScaling(-1.0, p); }

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
  // Householder reflection I - 2 n n^T about a point of the plane.
  const AcGeVector3d n = plane.normal();
  const AcGePoint3d p = plane.pointOnPlane();
  setToIdentity();
  for (unsigned int i = 0; i < 3; ++i)
    for (unsigned int j = 0; j < 3; ++j) entry[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * n[i] * n[j];
  for (unsigned int i = 0; i < 3; ++i) entry[i][3] = p[i] - (entry[i][0] * p.x + entry[i][1] * p.y + entry[i][2] * p.z);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line) {
  // Half-turn about the line: 2 u u^T - I.
  const AcGeVector3d u = line.direction();
  const AcGePoint3d p = line.pointOnLine();
  setToIdentity();
  for (unsigned int i = 0; i < 3; ++i)
    for (unsigned int j = 0; j < 3; ++j) entry[i][j] = 2.0 * u[i] * u[j] - (i == j ? 1.0 : 0.0);
  for (unsigned int i = 0; i < 3; ++i) entry[i][3] = p[i] - (entry[i][0] * p.x + entry[i][1] * p.y + entry[i][2] * p.z);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToProjection(const AcGePlane& plane, const AcGeVector3d& dir) {
  // p' = p - d (n.(p - o)) / (n.d)
  const AcGeVector3d n = plane.normal();
  const AcGePoint3d o = plane.pointOnPlane();
  setToIdentity();
  const double nd = n.dotProduct(dir);
  if (std::fabs(nd) <= AcGeContext::gTol.equalVector()) return *this;
  const double no = n.dotProduct(o.asVector());
  for (unsigned int i = 0; i < 3; ++i) {
    for (unsigned int j = 0; j < 3; ++j) entry[i][j] = (i == j ? 1.0 : 0.0) - dir[i] * n[j] / nd;
    entry[i][3] = dir[i] * no / nd;
  }
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                               const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                               const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  AcGeMatrix3d from, to;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  return *this = to * from.inverse();
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
  return setToPlaneToWorld(AcGePlane(AcGePoint3d::kOrigin, normal));
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane) {
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  return setCoordSystem(o, u, v, plane.normal());
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) { return setToPlaneToWorld(normal).invert(); }

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane) { return setToPlaneToWorld(plane).invert(); }

AcGeMatrix3d& AcGeMatrix3d::setToMatrix2d(const AcGeMatrix2d& m) {
  setToIdentity();
  entry[0][0] = m.entry[0][0];
  entry[0][1] = m.entry[0][1];
  entry[0][3] = m.entry[0][2];
  entry[1][0] = m.entry[1][0];
  entry[1][1] = m.entry[1][1];
  entry[1][3] = m.entry[1][2];
  return *this;
}

double AcGeMatrix3d::scale() const {
  const double a = getCsXAxis().length(), b = getCsYAxis().length(), c = getCsZAxis().length();
  return std::fmax(a, std::fmax(b, c));
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) { return AcGeMatrix3d().setToTranslation(v); }
AcGeMatrix3d AcGeMatrix3d::rotation(double a, const AcGeVector3d& axis, const AcGePoint3d& c) {
  return AcGeMatrix3d().setToRotation(a, axis, c);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double s, const AcGePoint3d& c) { return AcGeMatrix3d().setToScaling(s, c); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& p) { return AcGeMatrix3d().setToMirroring(p); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& p) { return AcGeMatrix3d().setToMirroring(p); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& l) { return AcGeMatrix3d().setToMirroring(l); }
AcGeMatrix3d AcGeMatrix3d::projection(const AcGePlane& p, const AcGeVector3d& d) {
  return AcGeMatrix3d().setToProjection(p, d);
}
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis, toYAxis,
                                           toZAxis);
}
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& n) { return AcGeMatrix3d().setToPlaneToWorld(n); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& p) { return AcGeMatrix3d().setToPlaneToWorld(p); }
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& n) { return AcGeMatrix3d().setToWorldToPlane(n); }
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& p) { return AcGeMatrix3d().setToWorldToPlane(p); }
