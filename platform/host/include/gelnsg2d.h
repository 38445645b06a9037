#pragma once
// A 2D line segment from its start point (parameter 0) to its end point (parameter 1).
#include "gelent2d.h"

class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
  AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d(1.0, 0.0)) {}
  AcGeLineSeg2d(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) : AcGeLinearEnt2d(pnt1, pnt2 - pnt1) {}
  // The segment from `pnt` to `pnt + vec`.
  AcGeLineSeg2d(const AcGePoint2d& pnt, const AcGeVector2d& vec) : AcGeLinearEnt2d(pnt, vec) {}

  AcGeLineSeg2d& set(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) { return set(pnt1, pnt2 - pnt1); }
  AcGeLineSeg2d& set(const AcGePoint2d& pnt, const AcGeVector2d& vec) {
    mPoint = pnt;
    mVector = vec;
    mLower = 0.0;
    mUpper = 1.0;
    return *this;
  }

  AcGePoint2d startPoint() const { return evalPoint(mLower); }
  AcGePoint2d endPoint() const { return evalPoint(mUpper); }
  AcGePoint2d midPoint() const { return evalPoint(0.5 * (mLower + mUpper)); }
  // The point (1 - blendCoeff) * start + blendCoeff * end.
  AcGePoint2d baryComb(double blendCoeff) const { return startPoint() + (endPoint() - startPoint()) * blendCoeff; }
  using AcGeLinearEnt2d::length;
  double length() const { return mVector.length() * (mUpper - mLower); }
  // The perpendicular bisector, through the midpoint.
  void getBisector(AcGeLine2d& line) const;

  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
  AcGeEntity2d* copy() const override { return new AcGeLineSeg2d(*this); }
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
