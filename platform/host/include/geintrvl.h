#pragma once
// A parameter interval, bounded or unbounded at either end.
#include "gegbl.h"

class AcGeInterval {
public:
  AcGeInterval() = default;  // unbounded at both ends
  AcGeInterval(double lower, double upper) { set(lower, upper); }
  AcGeInterval(bool boundedBelow, double bound);

  AcGeInterval& set(double lower, double upper);
  AcGeInterval& set(bool boundedBelow, double bound);
  AcGeInterval& set() {
    mBoundedBelow = mBoundedAbove = false;
    return *this;
  }

  double lowerBound() const { return mLower; }
  double upperBound() const { return mUpper; }
  void getBounds(double& lower, double& upper) const {
    lower = mLower;
    upper = mUpper;
  }
  bool isBoundedBelow() const { return mBoundedBelow; }
  bool isBoundedAbove() const { return mBoundedAbove; }
  bool isBounded() const { return mBoundedBelow && mBoundedAbove; }
  bool isUnBounded() const { return !mBoundedBelow && !mBoundedAbove; }
  double length() const { return isBounded() ? mUpper - mLower : -1.0; }
  double tolerance() const { return mTol; }
  // Whether `val` lies in the interval, the bounds widened by the interval's tolerance.
  bool contains(double val) const;

private:
  double mLower = 0.0;
  double mUpper = 0.0;
  bool mBoundedBelow = false;
  bool mBoundedAbove = false;
  double mTol = 1.e-12;
};
