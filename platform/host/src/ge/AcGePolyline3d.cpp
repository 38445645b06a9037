/*
 * Evaluates a 3D polyline, either from given fit points or from points sampled off another curve.
 * Its interval runs from 0 to the index of the last point, and the rvge templates do the work on
 * the point array. Reversing and transforming rewrite that array in place.
 */
#include <cmath>

#include "gePolylineImpl.h"
#include "gepoly3d.h"

// The samples become the fit points and their parameters on the source curve are dropped, so a
// parameter of the polyline is not one of crv. An unbounded crv has no ends to sample between and
// leaves the polyline without points.
AcGePolyline3d::AcGePolyline3d(const AcGeCurve3d& crv, double apprEps) {
  AcGeInterval range;
  crv.getInterval(range);
  if (!range.isBounded()) return;
  AcGeDoubleArray params;
  crv.getSamplePoints(range.lowerBound(), range.upperBound(), apprEps, mPoints, params);
}

AcGePoint3d AcGePolyline3d::fitPointAt(int index) const {
  if (!mPoints.isValid(index)) return AcGePoint3d();
  return mPoints[index];
}

AcGePolyline3d& AcGePolyline3d::setFitPointAt(int index, const AcGePoint3d& point) {
  if (mPoints.isValid(index)) mPoints[index] = point;
  return *this;
}

void AcGePolyline3d::getInterval(AcGeInterval& range) const {
  range.set(0.0, mPoints.length() > 1 ? mPoints.length() - 1.0 : 0.0);
}

AcGePoint3d AcGePolyline3d::evalPoint(double param) const { return rvge::polyEval<AcGePoint3d>(mPoints, param); }

AcGeVector3d AcGePolyline3d::evalDerivative(double param) const {
  return rvge::polyDerivative<AcGeVector3d>(mPoints, param);
}

double AcGePolyline3d::paramOf(const AcGePoint3d& pnt, const AcGeTol&) const { return rvge::polyParamOf(mPoints, pnt); }

AcGePoint3d AcGePolyline3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return evalPoint(paramOf(pnt, tol));
}

// The absolute difference makes the order of the two parameters irrelevant.
double AcGePolyline3d::length(double fromParam, double toParam, double) const {
  return std::fabs(rvge::polyLengthTo(mPoints, toParam) - rvge::polyLengthTo(mPoints, fromParam));
}

double AcGePolyline3d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  const double at = rvge::polyLengthTo(mPoints, datumParam) + (posParamDir ? len : -len);
  return rvge::polyParamAtLength(mPoints, at);
}

AcGeCurve3d& AcGePolyline3d::reverseParam() {
  mPoints.reverse();
  return *this;
}

AcGeEntity3d& AcGePolyline3d::transformBy(const AcGeMatrix3d& xfm) {
  for (AcGePoint3d& p : mPoints) p.transformBy(xfm);
  return *this;
}

void AcGePolyline3d::appendSamples(double a, double b, double, AcGePoint3dArray& pts, AcGeDoubleArray& params) const {
  rvge::polySamples(mPoints, a, b, pts, params);
}
