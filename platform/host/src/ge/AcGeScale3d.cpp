/*
 * Compares three axis factors within the vector tolerance and converts them to and from a matrix.
 */
#include <cmath>

#include "gescl3d.h"

const AcGeScale3d AcGeScale3d::kIdentity;

bool AcGeScale3d::isProportional(const AcGeTol& tol) const {
  return std::fabs(sx - sy) <= tol.equalVector() && std::fabs(sx - sz) <= tol.equalVector();
}

AcGeMatrix3d AcGeScale3d::getMatrix() const {
  AcGeMatrix3d m;
  m.entry[0][0] = sx;
  m.entry[1][1] = sy;
  m.entry[2][2] = sz;
  return m;
}

// Takes the lengths of the matrix axes, so the factors are never negative: an axis mirrored to
// (-2, 0, 0) gives 2.
AcGeScale3d& AcGeScale3d::extractScale(const AcGeMatrix3d& mat) {
  return set(mat.getCsXAxis().length(), mat.getCsYAxis().length(), mat.getCsZAxis().length());
}

bool AcGeScale3d::isEqualTo(const AcGeScale3d& s, const AcGeTol& tol) const {
  return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector() &&
         std::fabs(sz - s.sz) <= tol.equalVector();
}
