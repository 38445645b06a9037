#pragma once
// A 2D ray: from its base point along its direction (parameters t >= 0).
#include "gelent2d.h"

class AcGeRay2d : public AcGeLinearEnt2d {
public:
  AcGeRay2d() = default;
  AcGeRay2d(const AcGePoint2d& pnt, const AcGeVector2d& vec) : AcGeLinearEnt2d(pnt, vec) {}
  AcGeRay2d(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) : AcGeLinearEnt2d(pnt1, pnt2 - pnt1) {}

  AcGeRay2d& set(const AcGePoint2d& pnt, const AcGeVector2d& vec) {
    mPoint = pnt;
    mVector = vec;
    return *this;
  }
  AcGeRay2d& set(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) { return set(pnt1, pnt2 - pnt1); }

  AcGe::EntityId type() const override { return AcGe::kRay2d; }
  AcGeEntity2d* copy() const override { return new AcGeRay2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(true, 0.0); }
};
