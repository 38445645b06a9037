#include <cmath>
#include <limits>

#include "gecurv2d.h"
#include "geblok2d.h"

void AcGeCurve2d::getInterval(AcGeInterval& range, AcGePoint2d& startPoint, AcGePoint2d& endPoint) const {
  getInterval(range);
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
  param = paramOf(pnt, tol);
  return true;
}

bool AcGeCurve2d::isOn(double param, const AcGeTol&) const {
  AcGeInterval range;
  getInterval(range);
  return range.contains(param);
}

double AcGeCurve2d::length() const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded()) return std::numeric_limits<double>::infinity();
  return length(range.lowerBound(), range.upperBound());
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& startPnt) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBoundedBelow()) return false;
  startPnt = evalPoint(range.lowerBound());
  return true;
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& endPnt) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBoundedAbove()) return false;
  endPnt = evalPoint(range.upperBound());
  return true;
}

bool AcGeCurve2d::isClosed(const AcGeTol& tol) const {
  AcGePoint2d s, e;
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

AcGeBoundBlock2d AcGeCurve2d::boundBlock() const { return orthoBoundBlock(); }

AcGeBoundBlock2d AcGeCurve2d::orthoBoundBlock() const {
  // Dense sampling of a bounded curve; unbounded curves give an empty box.
  AcGeBoundBlock2d box;
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded()) return box;
  const int n = 256;
  const double a = range.lowerBound(), b = range.upperBound();
  for (int i = 0; i <= n; ++i) box.extend(evalPoint(a + (b - a) * i / n));
  return box;
}
