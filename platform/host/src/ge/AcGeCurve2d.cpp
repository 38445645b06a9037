/*
 * Supplies the queries that 2d curves have in common, built on the interval, evalPoint(),
 * paramOf() and closestPointTo(). Distance and on-curve tests rest on the closest point, closure
 * on the two end points, and boxes and samples on evaluation over the interval. Linear curves and
 * circular arcs get their own handling for boxes and offsets; any other curve has its box sampled
 * and receives no offset.
 */
#include <cmath>

#include "gearc2d.h"
#include "geblok2d.h"
#include "gecurv2d.h"
#include "geCurveImpl.h"
#include "gelent2d.h"

void AcGeCurve2d::getInterval(AcGeInterval& range, AcGePoint2d& startPoint, AcGePoint2d& endPoint) const {
  getInterval(range);
  // An unbounded end leaves its point argument as the caller passed it, so the range must be
  // checked before the point is used.
  if (range.isBoundedBelow()) startPoint = evalPoint(range.lowerBound());
  if (range.isBoundedAbove()) endPoint = evalPoint(range.upperBound());
}

double AcGeCurve2d::distanceTo(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  return closestPointTo(pnt, tol).distanceTo(pnt);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  return distanceTo(pnt, tol) <= tol.equalPoint();
}

bool AcGeCurve2d::isOn(const AcGePoint2d& pnt, double& param, const AcGeTol& tol) const {
  if (!isOn(pnt, tol)) return false;
  // Set only when the point is on the curve; on false the caller's param is unchanged.
  param = paramOf(pnt, tol);
  return true;
}

bool AcGeCurve2d::isOn(double param, const AcGeTol&) const { return rvge::intervalOf(*this).contains(param); }

double AcGeCurve2d::length() const { return rvge::wholeLength(*this); }

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& startPnt) const { return rvge::boundPoint(*this, true, startPnt); }

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& endPnt) const { return rvge::boundPoint(*this, false, endPnt); }

bool AcGeCurve2d::isClosed(const AcGeTol& tol) const {
  AcGePoint2d s, e;
  // A curve lacking either end is never closed, and the points are compared only once both have
  // been filled in.
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

AcGeBoundBlock2d AcGeCurve2d::boundBlock() const { return orthoBoundBlock(); }

AcGeBoundBlock2d AcGeCurve2d::orthoBoundBlock() const {
  AcGeBoundBlock2d box;
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded()) return box;  // unbounded curves give an empty box
  const double a = range.lowerBound(), b = range.upperBound();
  if (type() == AcGe::kCircArc2d) {
    // The ends and the points where the arc runs parallel to an axis: 0, 1/4, 1/2, 3/4 of a turn from
    // the X axis, found as parameters of the arc.
    const AcGeCircArc2d* arc = static_cast<const AcGeCircArc2d*>(this);
    // The ends are added on their own because a short arc may contain none of the four axis
    // extremes.
    box.extend(evalPoint(a));
    box.extend(evalPoint(b));
    const AcGePoint2d c = arc->center();
    const double r = std::fabs(arc->radius());
    const AcGePoint2d extremes[4] = {c + AcGeVector2d(r, 0), c + AcGeVector2d(0, r), c - AcGeVector2d(r, 0),
                                     c - AcGeVector2d(0, r)};
    for (const AcGePoint2d& p : extremes)
      if (arc->paramOf(p) <= b) box.extend(p);
    return box;
  }
  if (isKindOf(AcGe::kLinearEnt2d)) {
    // A straight piece never leaves the box spanned by its two ends.
    box.extend(evalPoint(a));
    return box.extend(evalPoint(b));
  }
  // Other curves: dense sampling.
  const int n = 256;
  // Takes 257 points, both ends included. The curve may bulge slightly beyond the box between two
  // samples.
  for (int i = 0; i <= n; ++i) box.extend(evalPoint(a + (b - a) * i / n));
  return box;
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& pointArray) const {
  rvge::samplesByCount(*this, numSample, pointArray);
}

void AcGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& pointArray,
                                  AcGeDoubleArray& paramArray) const {
  // With a non-finite bound nothing is appended and both arrays stay as they were.
  if (!std::isfinite(fromParam) || !std::isfinite(toParam)) return;
  appendSamples(fromParam, toParam, approxEps, pointArray, paramArray);
}

void AcGeCurve2d::appendSamples(double a, double b, double eps, AcGePoint2dArray& pts, AcGeDoubleArray& params) const {
  rvge::bisectedSamples(*this, a, b, eps, pts, params);
}

void AcGeCurve2d::getTrimmedOffset(double distance, AcGeVoidPointerArray& offsetCurveList, AcGe::OffsetCrvExtType,
                                   const AcGeTol& tol) const {
  if (!std::isfinite(distance)) return;
  if (isKindOf(AcGe::kLinearEnt2d)) {
    // A positive distance moves the curve to the left of its direction, a negative one to the
    // right. The copy is appended as a raw pointer that nothing here frees, so it falls to the
    // caller.
    const AcGeVector2d left = static_cast<const AcGeLinearEnt2d*>(this)->direction().perpVector();
    AcGeCurve2d* copyCurve = static_cast<AcGeCurve2d*>(copy());
    copyCurve->translateBy(left * distance);
    offsetCurveList.append(copyCurve);
    return;
  }
  if (type() == AcGe::kCircArc2d) {
    // Left of a counter-clockwise arc is towards its centre.
    const AcGeCircArc2d* arc = static_cast<const AcGeCircArc2d*>(this);
    // With radius 5 and distance 2, a counter-clockwise arc shrinks to 3 and a clockwise one grows
    // to 7.
    const double radius = std::fabs(arc->radius()) + (arc->isClockWise() ? distance : -distance);
    // An offset that reaches or passes the centre leaves no arc, so the list gets nothing.
    if (radius <= tol.equalPoint()) return;
    AcGeCircArc2d* result = new AcGeCircArc2d(*arc);
    result->setRadius(radius);
    offsetCurveList.append(result);
  }
}
