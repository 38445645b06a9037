#pragma once
// An unbounded 2D line.
#include "gelent2d.h"

class AcGeLine2d : public AcGeLinearEnt2d {
public:
  AcGeLine2d() = default;  // the X axis
  AcGeLine2d(const AcGePoint2d& pnt, const AcGeVector2d& vec) : AcGeLinearEnt2d(pnt, vec) {}
  AcGeLine2d(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) : AcGeLinearEnt2d(pnt1, pnt2 - pnt1) {}

  static const AcGeLine2d kXAxis;
  static const AcGeLine2d kYAxis;

  AcGeLine2d& set(const AcGePoint2d& pnt, const AcGeVector2d& vec) {
    mPoint = pnt;
    mVector = vec;
    return *this;
  }
  AcGeLine2d& set(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) { return set(pnt1, pnt2 - pnt1); }

  AcGe::EntityId type() const override { return AcGe::kLine2d; }
  AcGeEntity2d* copy() const override { return new AcGeLine2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(); }
};
