#pragma once
// A polyline through its fit points: straight pieces from point to point. The parameter runs from 0 at
// the first fit point to n - 1 at the last, fit point i lying at parameter i.
#include "gecurv3d.h"

class AcGePolyline3d : public AcGeCurve3d {
public:
  AcGePolyline3d() = default;
  explicit AcGePolyline3d(const AcGePoint3dArray& points) : mPoints(points) {}
  // The polyline through points of a bounded curve from its start to its end whose pieces keep within
  // apprEps of the curve (the curve's own sampling); empty for an unbounded curve.
  AcGePolyline3d(const AcGeCurve3d& crv, double apprEps);

  int numFitPoints() const { return mPoints.length(); }
  // The fit point; the origin for an index outside [0, numFitPoints).
  AcGePoint3d fitPointAt(int index) const;
  // Replaces a fit point; an index outside [0, numFitPoints) changes nothing.
  AcGePolyline3d& setFitPointAt(int index, const AcGePoint3d& point);
  AcGePoint3d startPoint() const { return fitPointAt(0); }
  AcGePoint3d endPoint() const { return fitPointAt(numFitPoints() - 1); }

  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kSplineEnt3d || AcGeCurve3d::isKindOf(entType);
  }
  AcGe::EntityId type() const override { return AcGe::kPolyline3d; }
  AcGeEntity3d* copy() const override { return new AcGePolyline3d(*this); }
  void getInterval(AcGeInterval& range) const override;
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d evalDerivative(double param) const override;
  double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeCurve3d& reverseParam() override;
  AcGeEntity3d& transformBy(const AcGeMatrix3d& xfm) override;

protected:
  // The fit points between the two parameters and the two ends.
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                     AcGeDoubleArray& params) const override;

private:
  AcGePoint3dArray mPoints;
};
