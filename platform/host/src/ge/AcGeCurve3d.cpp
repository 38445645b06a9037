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

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray& pointArray) const {
  AcGeInterval range;
  getInterval(range);
  if (numSample <= 0 || !range.isBounded()) return;
  const double a = range.lowerBound(), b = range.upperBound();
  if (numSample == 1) {
    pointArray.append(evalPoint(a));
    return;
  }
  for (int i = 0; i < numSample; ++i) {
    // The last point is evaluated at the end parameter itself, not at a sum that may fall short of it.
    const double t = i == numSample - 1 ? b : a + (b - a) * i / (numSample - 1);
    pointArray.append(evalPoint(t));
  }
}

void AcGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& pointArray,
                                  AcGeDoubleArray& paramArray) const {
  if (!std::isfinite(fromParam) || !std::isfinite(toParam)) return;
  appendSamples(fromParam, toParam, approxEps, pointArray, paramArray);
}

namespace {
// Distance from p to the chord a-b.
double chordDeviation(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGeVector3d ab = b - a;
  const double len = ab.length();
  if (len == 0.0) return p.distanceTo(a);
  return ab.crossProduct(p - a).length() / len;
}

void bisect(const AcGeCurve3d& c, double a, const AcGePoint3d& pa, double b, const AcGePoint3d& pb, double eps,
            int depth, int maxDepth, AcGePoint3dArray& pts, AcGeDoubleArray& params) {
  const double m = 0.5 * (a + b);
  const AcGePoint3d pm = c.evalPoint(m);
  // Two forced levels keep a symmetric bulge from hiding behind a chord through its middle.
  if (depth >= maxDepth || (depth >= 2 && chordDeviation(pm, pa, pb) <= eps)) return;
  bisect(c, a, pa, m, pm, eps, depth + 1, maxDepth, pts, params);
  pts.append(pm);
  params.append(m);
  bisect(c, m, pm, b, pb, eps, depth + 1, maxDepth, pts, params);
}
}  // namespace

void AcGeCurve3d::appendSamples(double a, double b, double eps, AcGePoint3dArray& pts, AcGeDoubleArray& params) const {
  // Without a usable tolerance the subdivision stops at 64 pieces.
  const bool usable = std::isfinite(eps) && eps > 0.0;
  const AcGePoint3d pa = evalPoint(a), pb = evalPoint(b);
  pts.append(pa);
  params.append(a);
  if (a == b) return;
  bisect(*this, a, pa, b, pb, usable ? eps : 0.0, 0, usable ? 20 : 6, pts, params);
  pts.append(pb);
  params.append(b);
}
