#pragma once
// A 3D NURBS curve: degree p, knots U, control points P_i and (when rational) positive weights w_i; its
// points are sum N_i,p(t) w_i P_i / sum N_i,p(t) w_i for t in [U_p, U_n+1] (n + 1 control points).
//
// Made from fit points it passes through them: a C2 cubic whose parameter at fit point i is the length of
// the fit polygon up to it (chord length), so its speed is about 1; given end tangents fix the direction
// of its ends (their length does not count), free ends have no curvature. A curve with fit data closes
// (makeClosed, or fit points that return to the first one) as a periodic curve, C2 across its seam.
// It is held as cubic pieces joined at double knots; changing a control point drops the fit data.
// A curve made from invalid definition data (degree below 1, fewer than p + 1 control points, a knot
// count other than points + p + 1, decreasing knots, a weight count that does not match or a weight not
// above 0) has no control points: it is null and evaluates to the origin.
#include "gedblar.h"
#include "gesent3d.h"

class AcGeEllipArc3d;
class AcGeLineSeg3d;

class AcGeNurbCurve3d : public AcGeSplineEnt3d {
public:
  AcGeNurbCurve3d() = default;
  AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                  bool isPeriodic = false);
  AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                  const AcGeDoubleArray& weights, bool isPeriodic = false);
  // The cubic through the fit points with the given end tangents (an undefined or zero tangent leaves
  // that end free). Repeated consecutive fit points (within equalPoint) count once.
  AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
                  bool startTangentDefined = true, bool endTangentDefined = true,
                  const AcGeTol& fitTolerance = AcGeContext::gTol);
  // The cubic through the fit points with free ends; closed and periodic when the last fit point is the
  // first one (and at least three others differ).
  explicit AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeTol& fitTolerance = AcGeContext::gTol);
  // The exact rational quadratic form: numSpans equal pieces (0, or too few for pieces under half a turn:
  // pieces of at most a quarter turn), the knot at each joint being the ellipse's parameter there (so the
  // curve runs over the arc's own parameter range).
  explicit AcGeNurbCurve3d(const AcGeEllipArc3d& ellipse, int numSpans = 0);
  explicit AcGeNurbCurve3d(const AcGeLineSeg3d& lineSeg);

  int degree() const override { return mDegree; }
  bool isRational() const override { return mRational; }
  bool isPeriodic() const { return mPeriodic; }
  bool isNull() const { return mControl.isEmpty(); }
  int numKnots() const override { return mKnots.length(); }
  const AcGeKnotVector& knots() const override { return mKnots; }
  int numControlPoints() const override { return mControl.length(); }
  AcGePoint3d controlPointAt(int index) const override;
  double weightAt(int index) const;
  void getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                         AcGePoint3dArray& controlPoints, AcGeDoubleArray& weights) const;
  // Each drops the fit data; an index out of range (or a weight not above 0) changes nothing.
  AcGeNurbCurve3d& setControlPointAt(int index, const AcGePoint3d& point);
  AcGeNurbCurve3d& setWeightAt(int index, double weight);

  bool hasFitData() const override { return !mFit.isEmpty(); }
  int numFitPoints() const { return mFit.length(); }
  bool getFitPointAt(int index, AcGePoint3d& point) const;
  bool getFitData(AcGePoint3dArray& fitPoints, AcGeTol& fitTolerance, bool& tangentsExist, AcGeVector3d& startTangent,
                  AcGeVector3d& endTangent) const;
  void purgeFitData();

  // Raises the degree by plusDegree (>= 1) without changing the curve: every knot's multiplicity grows
  // by plusDegree. A null curve or plusDegree below 1 changes nothing.
  AcGeNurbCurve3d& elevateDegree(int plusDegree);
  // Makes an open curve closed: one with fit data becomes the periodic cubic through them (at least three
  // distinct fit points); any other gets a straight piece from its end back to its start. A closed or null
  // curve stays as it is.
  AcGeNurbCurve3d& makeClosed();

  AcGe::EntityId type() const override { return AcGe::kNurbCurve3d; }
  AcGeEntity3d* copy() const override { return new AcGeNurbCurve3d(*this); }
  void getInterval(AcGeInterval& range) const override;
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d evalDerivative(double param) const override;
  // The second derivative.
  AcGeVector3d evalSecondDerivative(double param) const;
  // The parameter of the curve's point nearest to pnt; a point within equalPoint of an end answers that
  // end's parameter exactly (the start on a closed curve).
  double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeCurve3d& reverseParam() override;
  // Affine transformations: control points and fit data are transformed.
  AcGeEntity3d& transformBy(const AcGeMatrix3d& xfm) override;

protected:
  // Halving each knot span until the chords keep within approxEps of the curve (checked at interior
  // points of each piece).
  void appendSamples(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                     AcGeDoubleArray& params) const override;

private:
  // The values and derivatives (up to the second) of the homogeneous curve at t: index 0 the point
  // (w P, w) and so on.
  void homogeneous(double t, int derivs, double out[3][4]) const;
  // The point (as a vector from the origin) and its first `count` derivatives (count at most 2).
  void derivatives(double t, int count, AcGeVector3d out[3]) const;
  void setDefinition(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                     const AcGeDoubleArray* weights, bool periodic);
  void fitThrough(const AcGePoint3dArray& fitPoints, const AcGeVector3d* startTangent, const AcGeVector3d* endTangent,
                  bool closed);
  double nearestParam(const AcGePoint3d& pnt) const;
  // The same curve with its degree raised by plusDegree (0 or more) on a clamped knot vector; false
  // (nothing changed) when the collocation cannot be solved.
  bool respace(int plusDegree);

  int mDegree = 1;
  bool mRational = false;
  bool mPeriodic = false;
  AcGeKnotVector mKnots;
  AcGePoint3dArray mControl;
  AcGeDoubleArray mWeights;  // empty unless rational
  AcGePoint3dArray mFit;
  AcGeTol mFitTol;
  bool mTangentsExist = false;
  AcGeVector3d mStartTangent, mEndTangent;
};
