#include <cmath>

#include "geCurveImpl.h"
#include "geline3d.h"
#include "gelnsg3d.h"
#include "geplane.h"

double AcGeLinearEnt3d::clampParam(double param) const { return rvge::clampToInterval(*this, param); }

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& pnt, const AcGeTol&) const {
  const double vv = mVector.lengthSqrd();
  if (vv == 0.0) return 0.0;
  return (pnt - mPoint).dotProduct(mVector) / vv;
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return evalPoint(clampParam(paramOf(pnt, tol)));
}

double AcGeLinearEnt3d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * mVector.length();
}

double AcGeLinearEnt3d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  const double vl = mVector.length();
  if (vl == 0.0) return datumParam;
  return datumParam + (posParamDir ? len : -len) / vl;
}

AcGeEntity3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& xfm) {
  mPoint.transformBy(xfm);
  mVector.transformBy(xfm);
  return *this;
}

AcGeCurve3d& AcGeLinearEnt3d::reverseParam() {
  // As in 2D: a segment runs from its old end, a line turns round, a ray stays.
  if (type() == AcGe::kLineSeg3d) {
    AcGeInterval range;
    getInterval(range);
    mPoint += mVector * (range.lowerBound() + range.upperBound());
  }
  if (type() != AcGe::kRay3d) mVector.negate();
  return *this;
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& intPnt, const AcGeTol& tol) const {
  const AcGeVector3d& u = mVector;
  const AcGeVector3d& v = line.mVector;
  const double ul = u.length(), vl = v.length();
  if (ul == 0.0 || vl == 0.0 || u.isParallelTo(v, tol)) return false;
  // Closest points of the two carriers: minimise |p + s u - q - t v|.
  const AcGeVector3d w = mPoint - line.mPoint;
  const double a = u.dotProduct(u), b = u.dotProduct(v), c = v.dotProduct(v);
  const double d = u.dotProduct(w), e = v.dotProduct(w);
  const double den = a * c - b * b;
  const double s = (b * e - c * d) / den;
  const double t = (a * e - b * d) / den;
  const AcGePoint3d p1 = evalPoint(s), p2 = line.evalPoint(t);
  if (p1.distanceTo(p2) > tol.equalPoint()) return false;
  if (!rvge::withinInterval(*this, s, tol.equalPoint() / ul) || !rvge::withinInterval(line, t, tol.equalPoint() / vl))
    return false;
  intPnt = p1;
  return true;
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlane& plane, AcGePoint3d& intPnt, const AcGeTol& tol) const {
  const AcGeVector3d n = plane.normal();
  const double den = n.dotProduct(mVector);
  if (std::fabs(den) <= tol.equalVector() * mVector.length()) return false;
  const double s = (plane.pointOnPlane() - mPoint).dotProduct(n) / den;
  if (!rvge::withinInterval(*this, s, tol.equalPoint() / mVector.length())) return false;
  intPnt = evalPoint(s);
  return true;
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  return mVector.isParallelTo(line.mVector, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  return mVector.isPerpendicularTo(line.mVector, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  if (!isParallelTo(line, tol)) return false;
  AcGeLine3d carrier;
  getLine(carrier);
  return carrier.isOn(line.mPoint, tol);
}

void AcGeLinearEnt3d::getLine(AcGeLine3d& line) const { line.set(mPoint, mVector); }

const AcGeLine3d AcGeLine3d::kXAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(1.0, 0.0, 0.0));
const AcGeLine3d AcGeLine3d::kYAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(0.0, 1.0, 0.0));
const AcGeLine3d AcGeLine3d::kZAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(0.0, 0.0, 1.0));

void AcGeLinearEnt3d::appendSamples(double a, double b, double, AcGePoint3dArray& pts, AcGeDoubleArray& params) const {
  rvge::endSamples(*this, a, b, pts, params);
}
