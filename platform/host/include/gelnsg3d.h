#pragma once
// A 3D line segment from its start point (parameter 0) to its end point (parameter 1).
#include "gelent3d.h"

class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
  AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d(1.0, 0.0, 0.0)) {}
  AcGeLineSeg3d(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) : AcGeLinearEnt3d(pnt1, pnt2 - pnt1) {}
  AcGeLineSeg3d(const AcGePoint3d& pnt, const AcGeVector3d& vec) : AcGeLinearEnt3d(pnt, vec) {}

  AcGeLineSeg3d& set(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) { return set(pnt1, pnt2 - pnt1); }
  AcGeLineSeg3d& set(const AcGePoint3d& pnt, const AcGeVector3d& vec) {
    mPoint = pnt;
    mVector = vec;
    mLower = 0.0;
    mUpper = 1.0;
    return *this;
  }

  AcGePoint3d startPoint() const { return evalPoint(mLower); }
  AcGePoint3d endPoint() const { return evalPoint(mUpper); }
  AcGePoint3d midPoint() const { return evalPoint(0.5 * (mLower + mUpper)); }
  AcGePoint3d baryComb(double blendCoeff) const { return startPoint() + (endPoint() - startPoint()) * blendCoeff; }
  using AcGeLinearEnt3d::length;
  double length() const { return mVector.length() * (mUpper - mLower); }

  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
  AcGeEntity3d* copy() const override { return new AcGeLineSeg3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(mLower, mUpper); }
  // The segment keeps its carrier and parameters: the new ends are the points at the interval's bounds.
  bool setInterval(const AcGeInterval& range) override {
    if (!range.isBounded()) return false;
    mLower = range.lowerBound();
    mUpper = range.upperBound();
    return true;
  }

private:
  double mLower = 0.0;
  double mUpper = 1.0;
};
