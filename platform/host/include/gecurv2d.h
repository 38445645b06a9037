#pragma once
// Base of the 2D curves: a point for each parameter of an interval, with the queries every curve answers.
#include "geent2d.h"
#include "gedblar.h"
#include "geintrvl.h"
#include "gept2dar.h"
#include "gevptar.h"

class AcGeBoundBlock2d;

class AcGeCurve2d : public AcGeEntity2d {
public:
  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kCurve2d || AcGeEntity2d::isKindOf(entType);
  }

  virtual void getInterval(AcGeInterval& range) const = 0;
  // Restricts a bounded curve to the parameters of `range`; false for curves that cannot be restricted.
  virtual bool setInterval(const AcGeInterval& range) { return false; }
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

  // Appends numSample points evenly spaced in parameter over the curve, both ends included (the start
  // point alone for 1). An unbounded curve appends nothing.
  void getSamplePoints(int numSample, AcGePoint2dArray& pointArray) const;
  // Appends points from fromParam to toParam, close enough that the chords between them stay within
  // approxEps of the curve, and their parameters.
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& pointArray,
                       AcGeDoubleArray& paramArray) const;
  // Appends to offsetCurveList the curves at `distance` from this one, positive to the left of its
  // direction. The caller owns the new curves (AcGeCurve2d objects). Segments, lines and rays move
  // sideways; an arc changes its radius and vanishes when the radius would not stay positive.
  void getTrimmedOffset(double distance, AcGeVoidPointerArray& offsetCurveList,
                        AcGe::OffsetCrvExtType extensionType = AcGe::kFillet,
                        const AcGeTol& tol = AcGeContext::gTol) const;

protected:
  // The points of getSamplePoints between two parameters; the default bisects until the chords fit.
  virtual void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                             AcGeDoubleArray& params) const;
};
