#pragma once
// Base of the 2D curves: a point for each parameter of an interval, with the queries every curve answers.
#include "geent2d.h"
#include "geintrvl.h"

class AcGeBoundBlock2d;

class AcGeCurve2d : public AcGeEntity2d {
public:
  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kCurve2d || AcGeEntity2d::isKindOf(entType);
  }

  virtual void getInterval(AcGeInterval& range) const = 0;
  void getInterval(AcGeInterval& range, AcGePoint2d& startPoint, AcGePoint2d& endPoint) const;
  virtual AcGePoint2d evalPoint(double param) const = 0;
  // First derivative with respect to the parameter.
  virtual AcGeVector2d evalDerivative(double param) const = 0;
  // Parameter of the curve point nearest to `pnt`.
  virtual double paramOf(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGePoint2d closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  double distanceTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isOn(const AcGePoint2d& pnt, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(double param, const AcGeTol& tol = AcGeContext::gTol) const;

  // Arc length between two parameters (always >= 0).
  virtual double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const = 0;
  // Length over the whole interval (an unbounded curve answers an infinite length).
  double length() const;
  // Parameter at arc length `length` from `datumParam`, forwards when `posParamDir`.
  virtual double paramAtLength(double datumParam, double length, bool posParamDir = true,
                               double tol = AcGeContext::gTol.equalPoint()) const = 0;

  bool hasStartPoint(AcGePoint2d& startPnt) const;
  bool hasEndPoint(AcGePoint2d& endPnt) const;
  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
  virtual AcGeCurve2d& reverseParam() = 0;

  AcGeBoundBlock2d boundBlock() const;
  AcGeBoundBlock2d orthoBoundBlock() const;
};
