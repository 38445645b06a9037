#pragma once
// Base of the planar entities: an origin and two unit axes spanning the plane, with the normal u x v.
#include "geent3d.h"

class AcGeLinearEnt3d;

class AcGePlanarEnt : public AcGeEntity3d {
public:
  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kPlanarEnt || AcGeEntity3d::isKindOf(entType);
  }

  AcGePoint3d pointOnPlane() const { return mOrigin; }
  AcGeVector3d normal() const { return mU.crossProduct(mV).normal(); }
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const {
    origin = mOrigin;
    axis1 = mU;
    axis2 = mV;
  }
  AcGePoint3d closestPointTo(const AcGePoint3d& pnt) const;
  bool isOn(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isParallelTo(const AcGePlanarEnt& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCoplanarTo(const AcGePlanarEnt& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeEntity3d& transformBy(const AcGeMatrix3d& xfm) override;

protected:
  AcGePlanarEnt() = default;
  AcGePoint3d mOrigin;
  AcGeVector3d mU{1.0, 0.0, 0.0};
  AcGeVector3d mV{0.0, 1.0, 0.0};
};
