#pragma once
// Base of the 2D straight entities (line, ray, segment): a point and a direction vector, points at
// pointOnLine + t * vector. The kind fixes the interval of t: all reals, t >= 0, or [0, 1].
#include "gecurv2d.h"

class AcGeLine2d;

class AcGeLinearEnt2d : public AcGeCurve2d {
public:
  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(entType);
  }

  // The single intersection point of the two entities within their extents (widened by equalPoint);
  // false for parallel entities (also for overlapping ones) and when the crossing lies outside either.
  bool intersectWith(const AcGeLinearEnt2d& line, AcGePoint2d& intPnt, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  void getPerpLine(const AcGePoint2d& pnt, AcGeLine2d& perpLine) const;
  void getLine(AcGeLine2d& line) const;

  AcGePoint2d pointOnLine() const { return mPoint; }
  // Unit direction.
  AcGeVector2d direction() const { return mVector.normal(); }

  AcGePoint2d evalPoint(double param) const override { return mPoint + mVector * param; }
  AcGeVector2d evalDerivative(double) const override { return mVector; }
  double paramOf(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeEntity2d& transformBy(const AcGeMatrix2d& xfm) override;
  AcGeCurve2d& reverseParam() override;

protected:
  // A straight entity needs only its two end points.
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                     AcGeDoubleArray& params) const override;
  AcGeLinearEnt2d() = default;
  AcGeLinearEnt2d(const AcGePoint2d& pnt, const AcGeVector2d& vec) : mPoint(pnt), mVector(vec) {}
  // Clamps a parameter into this entity's interval.
  double clampParam(double param) const;

  AcGePoint2d mPoint;
  AcGeVector2d mVector{1.0, 0.0};
};
