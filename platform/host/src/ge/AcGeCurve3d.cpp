#include <cmath>
#include <limits>

#include "gecurv3d.h"
#include "geblok3d.h"

void AcGeCurve3d::getInterval(AcGeInterval& range, AcGePoint3d& startPoint, AcGePoint3d& endPoint) const {
  getInterval(range);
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
  param = paramOf(pnt, tol);
  return true;
}

bool AcGeCurve3d::isOn(double param, const AcGeTol&) const {
  AcGeInterval range;
  getInterval(range);
  return range.contains(param);
}

double AcGeCurve3d::length() const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded()) return std::numeric_limits<double>::infinity();
  return length(range.lowerBound(), range.upperBound());
}

bool AcGeCurve3d::hasStartPoint(AcGePoint3d& startPnt) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBoundedBelow()) return false;
  startPnt = evalPoint(range.lowerBound());
  return true;
}

bool AcGeCurve3d::hasEndPoint(AcGePoint3d& endPnt) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBoundedAbove()) return false;
  endPnt = evalPoint(range.upperBound());
  return true;
}

bool AcGeCurve3d::isClosed(const AcGeTol& tol) const {
  AcGePoint3d s, e;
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
  for (int i = 0; i <= n; ++i) box.extend(evalPoint(a + (b - a) * i / n));
  return box;
}
