#pragma once
// A 3D ray: from its base point along its direction (parameters t >= 0).
#include "gelent3d.h"

class AcGeRay3d : public AcGeLinearEnt3d {
public:
  AcGeRay3d() = default;
  AcGeRay3d(const AcGePoint3d& pnt, const AcGeVector3d& vec) : AcGeLinearEnt3d(pnt, vec) {}
  AcGeRay3d(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) : AcGeLinearEnt3d(pnt1, pnt2 - pnt1) {}

  AcGeRay3d& set(const AcGePoint3d& pnt, const AcGeVector3d& vec) {
    mPoint = pnt;
    mVector = vec;
    return *this;
  }
  AcGeRay3d& set(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) { return set(pnt1, pnt2 - pnt1); }

  AcGe::EntityId type() const override { return AcGe::kRay3d; }
  AcGeEntity3d* copy() const override { return new AcGeRay3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(true, 0.0); }
};
