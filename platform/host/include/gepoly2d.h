#pragma once
// A polyline through its fit points: straight pieces from point to point. The parameter runs from 0 at
// the first fit point to n - 1 at the last, fit point i lying at parameter i.
#include "gecurv2d.h"

class AcGePolyline2d : public AcGeCurve2d {
public:
  AcGePolyline2d() = default;
  explicit AcGePolyline2d(const AcGePoint2dArray& points) : mPoints(points) {}

  int numFitPoints() const { return mPoints.length(); }
  // The fit point; the origin for an index outside [0, numFitPoints).
  AcGePoint2d fitPointAt(int index) const;
  // Replaces a fit point; an index outside [0, numFitPoints) changes nothing.
  AcGePolyline2d& setFitPointAt(int index, const AcGePoint2d& point);
  AcGePoint2d startPoint() const { return fitPointAt(0); }
  AcGePoint2d endPoint() const { return fitPointAt(numFitPoints() - 1); }

  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kSplineEnt2d || AcGeCurve2d::isKindOf(entType);
  }
  AcGe::EntityId type() const override { return AcGe::kPolyline2d; }
  AcGeEntity2d* copy() const override { return new AcGePolyline2d(*this); }
  void getInterval(AcGeInterval& range) const override;
  AcGePoint2d evalPoint(double param) const override;
  AcGeVector2d evalDerivative(double param) const override;
  double paramOf(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeCurve2d& reverseParam() override;
  AcGeEntity2d& transformBy(const AcGeMatrix2d& xfm) override;

protected:
  // The fit points between the two parameters and the two ends.
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                     AcGeDoubleArray& params) const override;

private:
  AcGePoint2dArray mPoints;
};
