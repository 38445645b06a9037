/*
 * Gives 3d curves their common queries in terms of the interval, evalPoint(), paramOf() and
 * closestPointTo(). On-curve tests compare the distance to the closest point with the tolerance,
 * and closure compares the two end points. Boxes come from evenly spaced samples for every bounded
 * curve that uses this code, with no special case for lines or arcs.
 */
#include <cmath>

#include "gecurv3d.h"
#include "geCurveImpl.h"
#include "geblok3d.h"

void AcGeCurve3d::getInterval(AcGeInterval& range, AcGePoint3d& startPoint, AcGePoint3d& endPoint) const {
  getInterval(range);
  // Each point is written only if the curve is bounded on that side; otherwise the argument keeps
  // its value.
  if (range.isBoundedBelow()) startPoint = evalPoint(range.lowerBound());
  if (range.isBoundedAbove()) endPoint = evalPoint(range.upperBound());
}

double AcGeCurve3d::distanceTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return closestPointTo(pnt, tol).distanceTo(pnt);
}

bool AcGeCurve3d::isOn(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return distanceTo(pnt, tol) <= tol.equalPoint();
}

bool AcGeCurve3d::isOn(const AcGePoint3d& pnt, double& param, const AcGeTol& tol) const {
  if (!isOn(pnt, tol)) return false;
  // The parameter is looked up only after the distance test has passed, so a false result leaves
  // param alone.
  param = paramOf(pnt, tol);
  return true;
}

bool AcGeCurve3d::isOn(double param, const AcGeTol&) const { return rvge::intervalOf(*this).contains(param); }

double AcGeCurve3d::length() const { return rvge::wholeLength(*this); }

bool AcGeCurve3d::hasStartPoint(AcGePoint3d& startPnt) const { return rvge::boundPoint(*this, true, startPnt); }

bool AcGeCurve3d::hasEndPoint(AcGePoint3d& endPnt) const { return rvge::boundPoint(*this, false, endPnt); }

bool AcGeCurve3d::isClosed(const AcGeTol& tol) const {
  AcGePoint3d s, e;
  // Short-circuiting makes an unbounded curve report false without comparing points.
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

AcGeBoundBlock3d AcGeCurve3d::boundBlock() const { return orthoBoundBlock(); }

AcGeBoundBlock3d AcGeCurve3d::orthoBoundBlock() const {
  // Dense sampling of a bounded curve; unbounded curves give an empty box.
  AcGeBoundBlock3d box;
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded()) return box;
  const int n = 256;
  const double a = range.lowerBound(), b = range.upperBound();
  // Index n gives the upper bound itself, so both ends are in the box; between samples the curve
  // may reach slightly past it.
  for (int i = 0; i <= n; ++i) box.extend(evalPoint(a + (b - a) * i / n));
  return box;
}

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray& pointArray) const {
  rvge::samplesByCount(*this, numSample, pointArray);
}

void AcGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& pointArray,
                                  AcGeDoubleArray& paramArray) const {
  // Non-finite bounds are turned away before sampling, with nothing appended.
  if (!std::isfinite(fromParam) || !std::isfinite(toParam)) return;
  appendSamples(fromParam, toParam, approxEps, pointArray, paramArray);
}

void AcGeCurve3d::appendSamples(double a, double b, double eps, AcGePoint3dArray& pts, AcGeDoubleArray& params) const {
  rvge::bisectedSamples(*this, a, b, eps, pts, params);
}
