#pragma once
// A 3D elliptical arc: the points c + a cos(t) u + b sin(t) v for t from startAng to endAng, with c the
// centre, u and v the unit major and minor axes (perpendicular; the normal is u x v) and a, b the major
// and minor radii. The parameter is the angle of the ellipse's own (affine) circle, so a circular arc
// keeps its angles as parameters. The arc runs forwards: startAng <= endAng <= startAng + 2pi.
#include "gecurv3d.h"

class AcGeCircArc3d;
class AcGePlane;

class AcGeEllipArc3d : public AcGeCurve3d {
public:
  AcGeEllipArc3d() = default;  // the unit circle about the origin in the XY plane
  // The same points and parameters as the circular arc.
  explicit AcGeEllipArc3d(const AcGeCircArc3d& arc);
  AcGeEllipArc3d(const AcGePoint3d& cent, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                 double majorRadius, double minorRadius);
  AcGeEllipArc3d(const AcGePoint3d& cent, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                 double majorRadius, double minorRadius, double startAngle, double endAngle);

  AcGeEllipArc3d& set(const AcGeCircArc3d& arc);
  // The minor axis is made perpendicular to the major one (its part across it); axes that give no plane
  // (zero or parallel) leave the arc unchanged.
  AcGeEllipArc3d& set(const AcGePoint3d& cent, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                      double majorRadius, double minorRadius, double startAngle = 0.0, double endAngle = AcGe::k2Pi);
  AcGeEllipArc3d& setCenter(const AcGePoint3d& cent) {
    mCenter = cent;
    return *this;
  }
  AcGeEllipArc3d& setMajorRadius(double rad) {
    mMajorRadius = rad;
    return *this;
  }
  AcGeEllipArc3d& setMinorRadius(double rad) {
    mMinorRadius = rad;
    return *this;
  }
  AcGeEllipArc3d& setAngles(double startAngle, double endAngle);

  AcGePoint3d center() const { return mCenter; }
  double majorRadius() const { return mMajorRadius; }
  double minorRadius() const { return mMinorRadius; }
  AcGeVector3d majorAxis() const { return mMajorAxis; }
  AcGeVector3d minorAxis() const { return mMinorAxis; }
  AcGeVector3d normal() const { return mMajorAxis.crossProduct(mMinorAxis); }
  double startAng() const { return mStartAng; }
  double endAng() const { return mEndAng; }
  AcGePoint3d startPoint() const { return evalPoint(mStartAng); }
  AcGePoint3d endPoint() const { return evalPoint(mEndAng); }
  void getPlane(AcGePlane& plane) const;
  // Equal radii within equalPoint.
  bool isCircular(const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kEllipArc3d; }
  bool isKindOf(AcGe::EntityId entType) const override {
    return entType == AcGe::kConic3d || AcGeCurve3d::isKindOf(entType);
  }
  AcGeEntity3d* copy() const override { return new AcGeEllipArc3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(mStartAng, mEndAng); }
  bool setInterval(const AcGeInterval& range) override;
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d evalDerivative(double param) const override;
  // The parameter of the arc's point nearest to pnt; a point within equalPoint of an end answers that
  // end's angle exactly.
  double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCurve3d& reverseParam() override;
  // Rigid motions and uniform scalings keep it an ellipse exactly; any other transformation is applied
  // to the centre and the two axis vectors (the image of an ellipse under an affine map whose axes stay
  // perpendicular).
  AcGeEntity3d& transformBy(const AcGeMatrix3d& xfm) override;

protected:
  // Bisection by parameter: for an ellipse the point of a piece farthest from its chord lies at the
  // middle parameter, so each chord stays within approxEps of the arc.
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                     AcGeDoubleArray& params) const override;

private:
  // The angle in the ellipse's own circle of a point (its projection into the plane).
  double angleOf(const AcGePoint3d& pnt) const;

  AcGePoint3d mCenter;
  AcGeVector3d mMajorAxis{1.0, 0.0, 0.0};
  AcGeVector3d mMinorAxis{0.0, 1.0, 0.0};
  double mMajorRadius = 1.0;
  double mMinorRadius = 1.0;
  double mStartAng = 0.0;
  double mEndAng = AcGe::k2Pi;
};
