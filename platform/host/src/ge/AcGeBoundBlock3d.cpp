/*
 * Keeps an axis-aligned 3D box as two corners and an empty flag, treating each axis separately.
 * The corners count only once set has cleared the flag, which the first extend does by way of set.
 */
#include <cmath>

#include "geblok3d.h"

AcGeBoundBlock3d& AcGeBoundBlock3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  mMin.set(std::fmin(p1.x, p2.x), std::fmin(p1.y, p2.y), std::fmin(p1.z, p2.z));
  mMax.set(std::fmax(p1.x, p2.x), std::fmax(p1.y, p2.y), std::fmax(p1.z, p2.z));
  mEmpty = false;
  return *this;
}

AcGeBoundBlock3d& AcGeBoundBlock3d::extend(const AcGePoint3d& p) {
  if (mEmpty) return set(p, p);
  mMin.set(std::fmin(mMin.x, p.x), std::fmin(mMin.y, p.y), std::fmin(mMin.z, p.z));
  mMax.set(std::fmax(mMax.x, p.x), std::fmax(mMax.y, p.y), std::fmax(mMax.z, p.z));
  return *this;
}

// An empty block adds nothing; its corners must not be read as points.
AcGeBoundBlock3d& AcGeBoundBlock3d::extend(const AcGeBoundBlock3d& block) {
  if (block.mEmpty) return *this;
  extend(block.mMin);
  return extend(block.mMax);
}

AcGeBoundBlock3d& AcGeBoundBlock3d::swell(double distance) {
  if (mEmpty) return *this;
  for (unsigned int i = 0; i < 3; ++i) {
    const double c = (mMin[i] + mMax[i]) * 0.5;
    // The centre is taken before either side moves and stops both when a negative distance is
    // larger than half the extent.
    mMin[i] = std::fmin(mMin[i] - distance, c);
    mMax[i] = std::fmax(mMax[i] + distance, c);
  }
  return *this;
}

bool AcGeBoundBlock3d::contains(const AcGePoint3d& p) const {
  if (mEmpty) return false;
  for (unsigned int i = 0; i < 3; ++i)
    if (p[i] < mMin[i] || p[i] > mMax[i]) return false;
  return true;
}

// One axis with a gap is enough to separate the boxes; equal bounds count as contact. An empty box
// is disjoint from everything, itself included.
bool AcGeBoundBlock3d::isDisjoint(const AcGeBoundBlock3d& b) const {
  if (mEmpty || b.mEmpty) return true;
  for (unsigned int i = 0; i < 3; ++i)
    if (b.mMin[i] > mMax[i] || b.mMax[i] < mMin[i]) return true;
  return false;
}

AcGeBoundBlock3d& AcGeBoundBlock3d::translateBy(const AcGeVector3d& v) {
  mMin += v;
  mMax += v;
  return *this;
}
