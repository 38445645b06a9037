#include "geintrvl.h"

AcGeInterval::AcGeInterval(bool boundedBelow, double bound) { set(boundedBelow, bound); }

AcGeInterval& AcGeInterval::set(double lower, double upper) {
  mLower = lower < upper ? lower : upper;
  mUpper = lower < upper ? upper : lower;
  mBoundedBelow = mBoundedAbove = true;
  return *this;
}

AcGeInterval& AcGeInterval::set(bool boundedBelow, double bound) {
  mBoundedBelow = boundedBelow;
  mBoundedAbove = !boundedBelow;
  mLower = mUpper = bound;
  return *this;
}

bool AcGeInterval::contains(double val) const {
  if (mBoundedBelow && val < mLower - mTol) return false;
  if (mBoundedAbove && val > mUpper + mTol) return false;
  return true;
}
