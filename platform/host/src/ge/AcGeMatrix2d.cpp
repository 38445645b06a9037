#include <cmath>

#include "gemat2d.h"
#include "geline2d.h"

const AcGeMatrix2d AcGeMatrix2d::kIdentity;

AcGeMatrix2d::AcGeMatrix2d() { setToIdentity(); }

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) entry[i][j] = i == j ? 1.0 : 0.0;
  return *this;
}

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
  AcGeMatrix2d r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += entry[i][k] * m.entry[k][j];
      r.entry[i][j] = s;
    }
  return r;
}

AcGeMatrix2d& AcGeMatrix2d::operator*=(const AcGeMatrix2d& m) { return *this = *this * m; }
AcGeMatrix2d& AcGeMatrix2d::preMultBy(const AcGeMatrix2d& left) { return *this = left * *this; }
AcGeMatrix2d& AcGeMatrix2d::postMultBy(const AcGeMatrix2d& right) { return *this = *this * right; }
AcGeMatrix2d& AcGeMatrix2d::setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b) { return *this = a * b; }

double AcGeMatrix2d::det() const {
  const auto& e = entry;
  return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
         e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

bool AcGeMatrix2d::isSingular(const AcGeTol& tol) const { return std::fabs(det()) <= tol.equalVector(); }

AcGeMatrix2d AcGeMatrix2d::inverse() const {
  const double d = det();
  if (d == 0.0 || !std::isfinite(d)) return *this;
  const auto& e = entry;
  AcGeMatrix2d r;
  r.entry[0][0] = (e[1][1] * e[2][2] - e[1][2] * e[2][1]) / d;
  r.entry[0][1] = (e[0][2] * e[2][1] - e[0][1] * e[2][2]) / d;
  r.entry[0][2] = (e[0][1] * e[1][2] - e[0][2] * e[1][1]) / d;
  r.entry[1][0] = (e[1][2] * e[2][0] - e[1][0] * e[2][2]) / d;
  r.entry[1][1] = (e[0][0] * e[2][2] - e[0][2] * e[2][0]) / d;
  r.entry[1][2] = (e[0][2] * e[1][0] - e[0][0] * e[1][2]) / d;
  r.entry[2][0] = (e[1][0] * e[2][1] - e[1][1] * e[2][0]) / d;
  r.entry[2][1] = (e[0][1] * e[2][0] - e[0][0] * e[2][1]) / d;
  r.entry[2][2] = (e[0][0] * e[1][1] - e[0][1] * e[1][0]) / d;
  return r;
}

AcGeMatrix2d& AcGeMatrix2d::invert() { return *this = inverse(); }

AcGeMatrix2d& AcGeMatrix2d::transposeIt() { return *this = transpose(); }

AcGeMatrix2d AcGeMatrix2d::transpose() const {
  AcGeMatrix2d r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.entry[i][j] = entry[j][i];
  return r;
}

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(entry[i][j] - m.entry[i][j]) > tol.equalVector()) return false;
  return true;
}

AcGeMatrix2d& AcGeMatrix2d::setCoordSystem(const AcGePoint2d& o, const AcGeVector2d& e0, const AcGeVector2d& e1) {
  setToIdentity();
  entry[0][0] = e0.x;
  entry[1][0] = e0.y;
  entry[0][1] = e1.x;
  entry[1][1] = e1.y;
  entry[0][2] = o.x;
  entry[1][2] = o.y;
  return *this;
}

void AcGeMatrix2d::getCoordSystem(AcGePoint2d& o, AcGeVector2d& e0, AcGeVector2d& e1) const {
  o.set(entry[0][2], entry[1][2]);
  e0.set(entry[0][0], entry[1][0]);
  e1.set(entry[0][1], entry[1][1]);
}

AcGeMatrix2d& AcGeMatrix2d::setToTranslation(const AcGeVector2d& v) {
  setToIdentity();
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToRotation(double angle, const AcGePoint2d& c) {
  const double co = std::cos(angle), si = std::sin(angle);
  setToIdentity();
  entry[0][0] = co;
  entry[0][1] = -si;
  entry[1][0] = si;
  entry[1][1] = co;
  // The centre stays where it is: t = c - R c.
  entry[0][2] = c.x - (co * c.x - si * c.y);
  entry[1][2] = c.y - (si * c.x + co * c.y);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToScaling(double s, const AcGePoint2d& c) {
  setToIdentity();
  entry[0][0] = s;
  entry[1][1] = s;
  entry[0][2] = c.x * (1.0 - s);
  entry[1][2] = c.y * (1.0 - s);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGePoint2d& p) { return setToScaling(-1.0, p); }

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGeLine2d& line) {
  const AcGeVector2d u = line.direction();
  const AcGePoint2d p = line.pointOnLine();
  setToIdentity();
  entry[0][0] = 2.0 * u.x * u.x - 1.0;
  entry[0][1] = 2.0 * u.x * u.y;
  entry[1][0] = 2.0 * u.x * u.y;
  entry[1][1] = 2.0 * u.y * u.y - 1.0;
  entry[0][2] = p.x - (entry[0][0] * p.x + entry[0][1] * p.y);
  entry[1][2] = p.y - (entry[1][0] * p.x + entry[1][1] * p.y);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToAlignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                               const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                               const AcGeVector2d& toE0, const AcGeVector2d& toE1) {
  AcGeMatrix2d from, to;
  from.setCoordSystem(fromOrigin, fromE0, fromE1);
  to.setCoordSystem(toOrigin, toE0, toE1);
  return *this = to * from.inverse();
}

double AcGeMatrix2d::scale() const {
  const double a = std::hypot(entry[0][0], entry[1][0]);
  const double b = std::hypot(entry[0][1], entry[1][1]);
  return a > b ? a : b;
}

AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& v) { return AcGeMatrix2d().setToTranslation(v); }
AcGeMatrix2d AcGeMatrix2d::rotation(double a, const AcGePoint2d& c) { return AcGeMatrix2d().setToRotation(a, c); }
AcGeMatrix2d AcGeMatrix2d::scaling(double s, const AcGePoint2d& c) { return AcGeMatrix2d().setToScaling(s, c); }
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& p) { return AcGeMatrix2d().setToMirroring(p); }
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGeLine2d& l) { return AcGeMatrix2d().setToMirroring(l); }
AcGeMatrix2d AcGeMatrix2d::alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                         const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                         const AcGeVector2d& toE0, const AcGeVector2d& toE1) {
  return AcGeMatrix2d().setToAlignCoordSys(fromOrigin, fromE0, fromE1, toOrigin, toE0, toE1);
}
