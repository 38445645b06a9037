#pragma once
// Base of the 3D curves: a point for each parameter of an interval, with the queries every curve answers.
#include "geent3d.h"
#include "gedblar.h"
#include "geintrvl.h"
#include "gept3dar.h"
#include "gevptar.h"

class AcGeBoundBlock3d;

class AcGeCurve3d : public AcGeEntity3d {
public:
  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kCurve3d || AcGeEntity3d::isKindOf(entType);
  }

  virtual void getInterval(AcGeInterval& range) const = 0;
  // Restricts a bounded curve to the parameters of `range`; false for curves that cannot be restricted.
  virtual bool setInterval(const AcGeInterval& range) { return false; }
  void getInterval(AcGeInterval& range, AcGePoint3d& startPoint, AcGePoint3d& endPoint) const;
  virtual AcGePoint3d evalPoint(double param) const = 0;
  virtual AcGeVector3d evalDerivative(double param) const = 0;
  virtual double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  double distanceTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isOn(const AcGePoint3d& pnt, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(double param, const AcGeTol& tol = AcGeContext::gTol) const;

  virtual double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const = 0;
  // Length over the whole interval (an unbounded curve answers an infinite length).
  double length() const;
  virtual double paramAtLength(double datumParam, double length, bool posParamDir = true,
                               double tol = AcGeContext::gTol.equalPoint()) const = 0;

  bool hasStartPoint(AcGePoint3d& startPnt) const;
  bool hasEndPoint(AcGePoint3d& endPnt) const;
  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
  virtual AcGeCurve3d& reverseParam() = 0;

  AcGeBoundBlock3d boundBlock() const;
  AcGeBoundBlock3d orthoBoundBlock() const;

  // Appends numSample points evenly spaced in parameter over the curve, both ends included (the start
  // point alone for 1). An unbounded curve appends nothing.
  void getSamplePoints(int numSample, AcGePoint3dArray& pointArray) const;
  // Appends points from fromParam to toParam whose chords stay within approxEps of the curve, and their
  // parameters.
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& pointArray,
                       AcGeDoubleArray& paramArray) const;

protected:
  virtual void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                             AcGeDoubleArray& params) const;
};
