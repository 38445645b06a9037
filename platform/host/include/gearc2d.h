#pragma once
// A 2D circular arc. The parameter is the angle from the reference vector, measured counter-clockwise
// for a counter-clockwise arc and clockwise for a clockwise one; the arc runs from startAng to endAng
// (startAng <= endAng <= startAng + 2pi). The three-point and bulge forms put the reference vector on the
// start point, so that startAng is 0 and endAng the included angle.
#include "gecurv2d.h"

class AcGeLinearEnt2d;
class AcGeLine2d;

class AcGeCircArc2d : public AcGeCurve2d {
public:
  AcGeCircArc2d() = default;  // the unit circle about the origin, counter-clockwise
  AcGeCircArc2d(const AcGePoint2d& cent, double radius);
  AcGeCircArc2d(const AcGePoint2d& cent, double radius, double startAngle, double endAngle,
                const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  // `bulgeFlag` true: `bulge` is the height of the arc over its chord; false: the tangent of a quarter of
  // the included angle. Positive turns counter-clockwise.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag = true);

  AcGeCircArc2d& set(const AcGePoint2d& cent, double radius);
  AcGeCircArc2d& set(const AcGePoint2d& cent, double radius, double startAngle, double endAngle,
                     const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // The arc through three points; collinear or coincident points leave the arc unchanged.
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint,
                     AcGe::ErrorCondition& error);
  // A zero bulge (a straight chord) or coincident end points leave the arc unchanged.
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag = true);

  AcGePoint2d center() const { return mCenter; }
  double radius() const { return mRadius; }
  double startAng() const { return mStartAng; }
  double endAng() const { return mEndAng; }
  bool isClockWise() const { return mClockWise; }
  AcGeVector2d refVec() const { return mRefVec; }
  AcGePoint2d startPoint() const { return evalPoint(mStartAng); }
  AcGePoint2d endPoint() const { return evalPoint(mEndAng); }
  // The included angle, endAng - startAng.
  double includedAngle() const { return mEndAng - mStartAng; }
  // tan(included angle / 4), negative for a clockwise arc.
  double bulge() const;

  AcGeCircArc2d& setCenter(const AcGePoint2d& cent) {
    mCenter = cent;
    return *this;
  }
  AcGeCircArc2d& setRadius(double radius) {
    mRadius = radius;
    return *this;
  }
  AcGeCircArc2d& setAngles(double startAng, double endAng);
  AcGeCircArc2d& setRefVec(const AcGeVector2d& vec);
  // The other part of the same circle between the same start and end points: the sense turns over and the
  // included angle becomes 2pi minus the old one.
  AcGeCircArc2d& setToComplement();

  bool isInside(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const;
  // A zero radius (within equalPoint) is degenerate; degenerateType then answers kPointEnt2d.
  bool isDegenerate(AcGe::EntityId& degenerateType, const AcGeTol& tol = AcGeContext::gTol) const;
  // The tangent line at `pnt`, when the point lies on the arc.
  bool tangent(const AcGePoint2d& pnt, AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  // Unit tangent direction (in the arc's sense) at the parameter.
  AcGeVector2d tangentAt(double param) const;

  // Intersections with a straight entity, ordered along it; a tangent contact counts once.
  bool intersectWith(const AcGeLinearEnt2d& line, int& intn, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // Intersections with another arc; a tangent contact counts once; concentric arcs have none.
  bool intersectWith(const AcGeCircArc2d& arc, int& intn, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
  AcGeEntity2d* copy() const override { return new AcGeCircArc2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(mStartAng, mEndAng); }
  bool setInterval(const AcGeInterval& range) override {
    if (!range.isBounded()) return false;
    setAngles(range.lowerBound(), range.upperBound());
    return true;
  }
  AcGePoint2d evalPoint(double param) const override;
  AcGeVector2d evalDerivative(double param) const override;
  // Angle of the point about the centre in the arc's sense, in [startAng, startAng + 2pi).
  double paramOf(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  // The same path run the other way: start and end exchanged, the sense turned over.
  AcGeCurve2d& reverseParam() override;
  AcGeEntity2d& transformBy(const AcGeMatrix2d& xfm) override;

protected:
  // Evenly spaced points, as many as the chord height allows.
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                     AcGeDoubleArray& params) const override;

private:
  // The unit vector perpendicular to the reference vector in the arc's sense.
  AcGeVector2d sideVec() const;
  // Whether the angle (already in the arc's sense from the reference vector) lies within the arc.
  bool containsParam(double param, const AcGeTol& tol) const;

  AcGePoint2d mCenter;
  double mRadius = 1.0;
  AcGeVector2d mRefVec{1.0, 0.0};
  double mStartAng = 0.0;
  double mEndAng = AcGe::k2Pi;
  bool mClockWise = false;
};
