#pragma once
// A 3D line segment from its start point (parameter 0) to its end point (parameter 1).
#include "gelent3d.h"

class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
  AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d(1.0, 0.0, 0.0)) {}
  AcGeLineSeg3d(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) : AcGeLinearEnt3d(pnt1, pnt2 - pnt1) {}
  AcGeLineSeg3d(const AcGePoint3d& pnt, const AcGeVector3d& vec) : AcGeLinearEnt3d(pnt, vec) {}

  AcGeLineSeg3d& set(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) { mPoint = pnt1; mVector = pnt2 - pnt1; return *this; }
  AcGeLineSeg3d& set(const AcGePoint3d& pnt, const AcGeVector3d& vec) { mPoint = pnt; mVector = vec; return *this; }

  AcGePoint3d startPoint() const { return mPoint; }
  AcGePoint3d endPoint() const { return mPoint + mVector; }
  AcGePoint3d midPoint() const { return mPoint + mVector * 0.5; }
  AcGePoint3d baryComb(double blendCoeff) const { return mPoint + mVector * blendCoeff; }
  using AcGeLinearEnt3d::length;
  double length() const { return mVector.length(); }

  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
  AcGeEntity3d* copy() const override { return new AcGeLineSeg3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(0.0, 1.0); }
};
