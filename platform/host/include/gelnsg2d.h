#pragma once
// A 2D line segment from its start point (parameter 0) to its end point (parameter 1).
#include "gelent2d.h"

class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
  AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d(1.0, 0.0)) {}
  AcGeLineSeg2d(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) : AcGeLinearEnt2d(pnt1, pnt2 - pnt1) {}
  // The segment from `pnt` to `pnt + vec`.
  AcGeLineSeg2d(const AcGePoint2d& pnt, const AcGeVector2d& vec) : AcGeLinearEnt2d(pnt, vec) {}

  AcGeLineSeg2d& set(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) { mPoint = pnt1; mVector = pnt2 - pnt1; return *this; }
  AcGeLineSeg2d& set(const AcGePoint2d& pnt, const AcGeVector2d& vec) { mPoint = pnt; mVector = vec; return *this; }

  AcGePoint2d startPoint() const { return mPoint; }
  AcGePoint2d endPoint() const { return mPoint + mVector; }
  AcGePoint2d midPoint() const { return mPoint + mVector * 0.5; }
  // The point (1 - blendCoeff) * start + blendCoeff * end.
  AcGePoint2d baryComb(double blendCoeff) const { return mPoint + mVector * blendCoeff; }
  using AcGeLinearEnt2d::length;
  double length() const { return mVector.length(); }
  // The perpendicular bisector, through the midpoint.
  void getBisector(AcGeLine2d& line) const;

  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
  AcGeEntity2d* copy() const override { return new AcGeLineSeg2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(0.0, 1.0); }
};
