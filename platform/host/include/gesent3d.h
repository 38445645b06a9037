#pragma once
// Base of the 3D spline curves: a degree, a knot vector and control points.
#include "gecurv3d.h"
#include "gekvec.h"

class AcGeSplineEnt3d : public AcGeCurve3d {
public:
  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kSplineEnt3d || AcGeCurve3d::isKindOf(entType);
  }

  virtual int degree() const = 0;
  int order() const { return degree() + 1; }
  virtual bool isRational() const = 0;
  virtual int numKnots() const = 0;
  virtual const AcGeKnotVector& knots() const = 0;
  double knotAt(int index) const { return knots()[index]; }
  virtual int numControlPoints() const = 0;
  virtual AcGePoint3d controlPointAt(int index) const = 0;
  double startParam() const;
  double endParam() const;
  AcGePoint3d startPoint() const { return evalPoint(startParam()); }
  AcGePoint3d endPoint() const { return evalPoint(endParam()); }
  virtual bool hasFitData() const = 0;
};
