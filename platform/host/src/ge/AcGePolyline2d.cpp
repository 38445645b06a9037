/*
 * Evaluates a 2D polyline from its stored fit points. The parameter interval spans one unit per
 * segment, and the queries hand the point array to the shared rvge polyline templates. Edits
 * change that array in place, so later queries work on the new shape.
 */
#include <cmath>

#include "gePolylineImpl.h"
#include "gepoly2d.h"

AcGePoint2d AcGePolyline2d::fitPointAt(int index) const {
  if (!mPoints.isValid(index)) return AcGePoint2d();
  return mPoints[index];
}

AcGePolyline2d& AcGePolyline2d::setFitPointAt(int index, const AcGePoint2d& point) {
  if (mPoints.isValid(index)) mPoints[index] = point;
  return *this;
}

// Three points give [0, 2]. An empty or single-point polyline gets [0, 0], which keeps the upper
// bound from falling to -1.
void AcGePolyline2d::getInterval(AcGeInterval& range) const {
  range.set(0.0, mPoints.length() > 1 ? mPoints.length() - 1.0 : 0.0);
}

AcGePoint2d AcGePolyline2d::evalPoint(double param) const { return rvge::polyEval<AcGePoint2d>(mPoints, param); }

AcGeVector2d AcGePolyline2d::evalDerivative(double param) const {
  return rvge::polyDerivative<AcGeVector2d>(mPoints, param);
}

double AcGePolyline2d::paramOf(const AcGePoint2d& pnt, const AcGeTol&) const { return rvge::polyParamOf(mPoints, pnt); }

AcGePoint2d AcGePolyline2d::closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  return evalPoint(paramOf(pnt, tol));
}

double AcGePolyline2d::length(double fromParam, double toParam, double) const {
  return std::fabs(rvge::polyLengthTo(mPoints, toParam) - rvge::polyLengthTo(mPoints, fromParam));
}

// Works on length from the start: a datum at length 5 with len 2 looks up 7 forwards and 3
// backwards.
double AcGePolyline2d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  const double at = rvge::polyLengthTo(mPoints, datumParam) + (posParamDir ? len : -len);
  return rvge::polyParamAtLength(mPoints, at);
}

AcGeCurve2d& AcGePolyline2d::reverseParam() {
  mPoints.reverse();
  return *this;
}

AcGeEntity2d& AcGePolyline2d::transformBy(const AcGeMatrix2d& xfm) {
  for (AcGePoint2d& p : mPoints) p.transformBy(xfm);
  return *this;
}

void AcGePolyline2d::appendSamples(double a, double b, double, AcGePoint2dArray& pts, AcGeDoubleArray& params) const {
  rvge::polySamples(mPoints, a, b, pts, params);
}
