#pragma once
// A 3D circular arc in the plane through its centre with its normal. The parameter is the angle from the
// reference vector, counter-clockwise when looking against the normal; the arc runs from startAng to
// endAng (startAng <= endAng <= startAng + 2pi). The three-point form puts the reference vector on the
// start point (startAng 0) and the normal on the side that makes the arc counter-clockwise.
#include "gecurv3d.h"

class AcGeLine3d;
class AcGePlane;
class AcGeLinearEnt3d;

class AcGeCircArc3d : public AcGeCurve3d {
public:
  AcGeCircArc3d() = default;  // the unit circle about the origin in the XY plane
  AcGeCircArc3d(const AcGePoint3d& cent, const AcGeVector3d& nrm, double radius);
  AcGeCircArc3d(const AcGePoint3d& cent, const AcGeVector3d& nrm, const AcGeVector3d& refVec, double radius,
                double startAngle, double endAngle);
  AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint);

  AcGeCircArc3d& set(const AcGePoint3d& cent, const AcGeVector3d& nrm, double radius);
  // The reference vector is made perpendicular to the normal (its projection onto the arc's plane).
  AcGeCircArc3d& set(const AcGePoint3d& cent, const AcGeVector3d& nrm, const AcGeVector3d& refVec, double radius,
                     double startAngle, double endAngle);
  // Collinear or coincident points leave the arc unchanged.
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint);
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint,
                     AcGe::ErrorCondition& error);

  AcGePoint3d center() const { return mCenter; }
  AcGeVector3d normal() const { return mNormal; }
  AcGeVector3d refVec() const { return mRefVec; }
  double radius() const { return mRadius; }
  double startAng() const { return mStartAng; }
  double endAng() const { return mEndAng; }
  AcGePoint3d startPoint() const { return evalPoint(mStartAng); }
  AcGePoint3d endPoint() const { return evalPoint(mEndAng); }
  void getPlane(AcGePlane& plane) const;

  AcGeCircArc3d& setCenter(const AcGePoint3d& cent) {
    mCenter = cent;
    return *this;
  }
  AcGeCircArc3d& setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec);
  AcGeCircArc3d& setRadius(double radius) {
    mRadius = radius;
    return *this;
  }
  AcGeCircArc3d& setAngles(double startAngle, double endAngle);

  bool isDegenerate(AcGe::EntityId& degenerateType, const AcGeTol& tol = AcGeContext::gTol) const;
  // The tangent line at `pnt`, when the point lies on the arc. Its direction runs against the arc's
  // direction of travel (clockwise about the normal).
  bool tangent(const AcGePoint3d& pnt, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  // Unit direction of travel at the parameter.
  AcGeVector3d tangentAt(double param) const;
  bool intersectWith(const AcGeLinearEnt3d& line, int& intn, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // Where the arc and the straight entity cross when seen along projDir: up to two pairs of a point of
  // the arc and the point of the line on one line parallel to projDir, both within their extents
  // (the first pair at the lower arc parameter). False (numInt 0) when there is none, when projDir is
  // zero or parallel to the line, or when the arc's plane contains projDir and the line's direction.
  bool projIntersectWith(const AcGeLinearEnt3d& line, const AcGeVector3d& projDir, int& numInt, AcGePoint3d& pntOnArc1,
                         AcGePoint3d& pntOnArc2, AcGePoint3d& pntOnLine1, AcGePoint3d& pntOnLine2,
                         const AcGeTol& tol = AcGeContext::gTol) const;
  // Intersections with a coplanar arc (a tangent contact counts once); arcs in different planes meet
  // where the other arc crosses this arc's plane on both circles.
  bool intersectWith(const AcGeCircArc3d& arc, int& intn, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
  AcGeEntity3d* copy() const override { return new AcGeCircArc3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(mStartAng, mEndAng); }
  bool setInterval(const AcGeInterval& range) override {
    if (!range.isBounded()) return false;
    setAngles(range.lowerBound(), range.upperBound());
    return true;
  }
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d evalDerivative(double param) const override;
  double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCurve3d& reverseParam() override;
  AcGeEntity3d& transformBy(const AcGeMatrix3d& xfm) override;

protected:
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                     AcGeDoubleArray& params) const override;

private:
  bool containsParam(double param, const AcGeTol& tol) const;

  AcGePoint3d mCenter;
  AcGeVector3d mNormal{0.0, 0.0, 1.0};
  AcGeVector3d mRefVec{1.0, 0.0, 0.0};
  double mRadius = 1.0;
  double mStartAng = 0.0;
  double mEndAng = AcGe::k2Pi;
};
