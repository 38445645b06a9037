/*
 * Keeps an axis-aligned 2D box as its lowest and highest corners plus an empty flag. While the
 * flag is set the corners mean nothing, so the first extend goes through set, which is what clears
 * it. Methods that change the box return it for chaining.
 */
#include <cmath>

#include "geblok2d.h"

AcGeBoundBlock2d& AcGeBoundBlock2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) {
  mMin.set(std::fmin(p1.x, p2.x), std::fmin(p1.y, p2.y));
  mMax.set(std::fmax(p1.x, p2.x), std::fmax(p1.y, p2.y));
  mEmpty = false;
  return *this;
}

AcGeBoundBlock2d& AcGeBoundBlock2d::extend(const AcGePoint2d& p) {
  if (mEmpty) return set(p, p);
  mMin.set(std::fmin(mMin.x, p.x), std::fmin(mMin.y, p.y));
  mMax.set(std::fmax(mMax.x, p.x), std::fmax(mMax.y, p.y));
  return *this;
}

AcGeBoundBlock2d& AcGeBoundBlock2d::extend(const AcGeBoundBlock2d& block) {
  if (block.mEmpty) return *this;
  extend(block.mMin);
  return extend(block.mMax);
}

// A negative distance shrinks the box, but no side passes the centre: 0 to 4 swollen by -3 gives 2
// to 2, not 3 to 1.
AcGeBoundBlock2d& AcGeBoundBlock2d::swell(double distance) {
  if (mEmpty) return *this;
  const AcGePoint2d c((mMin.x + mMax.x) * 0.5, (mMin.y + mMax.y) * 0.5);
  mMin.set(std::fmin(mMin.x - distance, c.x), std::fmin(mMin.y - distance, c.y));
  mMax.set(std::fmax(mMax.x + distance, c.x), std::fmax(mMax.y + distance, c.y));
  return *this;
}

bool AcGeBoundBlock2d::contains(const AcGePoint2d& p) const {
  return !mEmpty && p.x >= mMin.x && p.x <= mMax.x && p.y >= mMin.y && p.y <= mMax.y;
}

// Boxes that only touch share an edge and are not disjoint.
bool AcGeBoundBlock2d::isDisjoint(const AcGeBoundBlock2d& b) const {
  if (mEmpty || b.mEmpty) return true;
  return b.mMin.x > mMax.x || b.mMax.x < mMin.x || b.mMin.y > mMax.y || b.mMax.y < mMin.y;
}

AcGeBoundBlock2d& AcGeBoundBlock2d::translateBy(const AcGeVector2d& v) {
  mMin += v;
  mMax += v;
  return *this;
}
