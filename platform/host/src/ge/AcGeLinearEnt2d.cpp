#include <cmath>

#include "geCurveImpl.h"
#include "geline2d.h"
#include "gelnsg2d.h"

double AcGeLinearEnt2d::clampParam(double param) const { return rvge::clampToInterval(*this, param); }

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& pnt, const AcGeTol&) const {
  const double vv = mVector.lengthSqrd();
  if (vv == 0.0) return 0.0;
  return (pnt - mPoint).dotProduct(mVector) / vv;
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  return evalPoint(clampParam(paramOf(pnt, tol)));
}

double AcGeLinearEnt2d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * mVector.length();
}

double AcGeLinearEnt2d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  const double vl = mVector.length();
  if (vl == 0.0) return datumParam;
  return datumParam + (posParamDir ? len : -len) / vl;
}

AcGeEntity2d& AcGeLinearEnt2d::transformBy(const AcGeMatrix2d& xfm) {
  mPoint.transformBy(xfm);
  mVector.transformBy(xfm);
  return *this;
}

AcGeCurve2d& AcGeLinearEnt2d::reverseParam() {
  // A segment keeps its interval and runs from its old end; a line just turns round; a ray cannot
  // be run the other way and stays as it is.
  if (type() == AcGe::kLineSeg2d) {
    AcGeInterval range;
    getInterval(range);
    mPoint += mVector * (range.lowerBound() + range.upperBound());
  }
  if (type() != AcGe::kRay2d) mVector.negate();
  return *this;
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& line, AcGePoint2d& intPnt, const AcGeTol& tol) const {
  const AcGeVector2d& u = mVector;
  const AcGeVector2d& v = line.mVector;
  const double ul = u.length(), vl = v.length();
  if (ul == 0.0 || vl == 0.0) return false;
  if (u.isParallelTo(v, tol)) return false;
  // Solve p + s u = q + t v.
  const double den = u.x * v.y - u.y * v.x;
  const AcGeVector2d w = line.mPoint - mPoint;
  const double s = (w.x * v.y - w.y * v.x) / den;
  const double t = (w.x * u.y - w.y * u.x) / den;
  if (!rvge::withinInterval(*this, s, tol.equalPoint() / ul) || !rvge::withinInterval(line, t, tol.equalPoint() / vl))
    return false;
  intPnt = evalPoint(s);
  return true;
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
  return mVector.isParallelTo(line.mVector, tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
  return mVector.isPerpendicularTo(line.mVector, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
  if (!isParallelTo(line, tol)) return false;
  AcGeLine2d carrier;
  getLine(carrier);
  return carrier.isOn(line.mPoint, tol);
}

void AcGeLinearEnt2d::getPerpLine(const AcGePoint2d& pnt, AcGeLine2d& perpLine) const {
  perpLine.set(pnt, mVector.perpVector());
}

void AcGeLinearEnt2d::getLine(AcGeLine2d& line) const { line.set(mPoint, mVector); }

const AcGeLine2d AcGeLine2d::kXAxis(AcGePoint2d(0.0, 0.0), AcGeVector2d(1.0, 0.0));
const AcGeLine2d AcGeLine2d::kYAxis(AcGePoint2d(0.0, 0.0), AcGeVector2d(0.0, 1.0));

void AcGeLineSeg2d::getBisector(AcGeLine2d& line) const { line.set(midPoint(), mVector.perpVector()); }

void AcGeLinearEnt2d::appendSamples(double a, double b, double, AcGePoint2dArray& pts, AcGeDoubleArray& params) const {
  rvge::endSamples(*this, a, b, pts, params);
}
