#pragma once
// Base of the 3D straight entities (line, ray, segment): points at pointOnLine + t * vector, the kind
// fixing the interval of t: all reals, t >= 0, or [0, 1].
#include "gecurv3d.h"

class AcGeLine3d;
class AcGePlane;

class AcGeLinearEnt3d : public AcGeCurve3d {
public:
  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kLinearEnt3d || AcGeCurve3d::isKindOf(entType);
  }

  // The single point where the two entities meet within their extents: the closest points of the two
  // carriers must be within equalPoint. False for parallel entities.
  bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& intPnt, const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGePlane& plane, AcGePoint3d& intPnt, const AcGeTol& tol = AcGeContext::gTol) const;
  // Where the two entities cross when seen along projDir: the point of this entity and the point of
  // `line` that lie on one line parallel to projDir, both within their extents. False when projDir is
  // zero or parallel to either entity, or the projections are parallel or meet outside an extent.
  bool projIntersectWith(const AcGeLinearEnt3d& line, const AcGeVector3d& projDir, AcGePoint3d& pntOnThisLine,
                         AcGePoint3d& pntOnOtherLine, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  void getLine(AcGeLine3d& line) const;

  AcGePoint3d pointOnLine() const { return mPoint; }
  AcGeVector3d direction() const { return mVector.normal(); }

  AcGePoint3d evalPoint(double param) const override { return mPoint + mVector * param; }
  AcGeVector3d evalDerivative(double) const override { return mVector; }
  double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeEntity3d& transformBy(const AcGeMatrix3d& xfm) override;
  AcGeCurve3d& reverseParam() override;

protected:
  // A straight entity needs only its two end points.
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                     AcGeDoubleArray& params) const override;
  AcGeLinearEnt3d() = default;
  AcGeLinearEnt3d(const AcGePoint3d& pnt, const AcGeVector3d& vec) : mPoint(pnt), mVector(vec) {}
  double clampParam(double param) const;

  AcGePoint3d mPoint;
  AcGeVector3d mVector{1.0, 0.0, 0.0};
};
