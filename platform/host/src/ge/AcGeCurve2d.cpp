#include <cmath>
#include <limits>

#include "gearc2d.h"
#include "geblok2d.h"
#include "gecurv2d.h"
#include "gelent2d.h"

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
  AcGeBoundBlock2d box;
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded()) return box;  // unbounded curves give an empty box
  const double a = range.lowerBound(), b = range.upperBound();
  if (type() == AcGe::kCircArc2d) {
    // The ends and the points where the arc runs parallel to an axis: 0, 1/4, 1/2, 3/4 of a turn from
    // the X axis, found as parameters of the arc.
    const AcGeCircArc2d* arc = static_cast<const AcGeCircArc2d*>(this);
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
    box.extend(evalPoint(a));
    return box.extend(evalPoint(b));
  }
  // Other curves: dense sampling.
  const int n = 256;
  for (int i = 0; i <= n; ++i) box.extend(evalPoint(a + (b - a) * i / n));
  return box;
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& pointArray) const {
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

void AcGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& pointArray,
                                  AcGeDoubleArray& paramArray) const {
  if (!std::isfinite(fromParam) || !std::isfinite(toParam)) return;
  appendSamples(fromParam, toParam, approxEps, pointArray, paramArray);
}

namespace {
// Distance from p to the chord a-b.
double chordDeviation(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
  const AcGeVector2d ab = b - a;
  const double len = ab.length();
  if (len == 0.0) return p.distanceTo(a);
  return std::fabs(ab.x * (p.y - a.y) - ab.y * (p.x - a.x)) / len;
}

void bisect(const AcGeCurve2d& c, double a, const AcGePoint2d& pa, double b, const AcGePoint2d& pb, double eps,
            int depth, int maxDepth, AcGePoint2dArray& pts, AcGeDoubleArray& params) {
  const double m = 0.5 * (a + b);
  const AcGePoint2d pm = c.evalPoint(m);
  // Two forced levels keep a symmetric bulge from hiding behind a chord through its middle.
  if (depth >= maxDepth || (depth >= 2 && chordDeviation(pm, pa, pb) <= eps)) return;
  bisect(c, a, pa, m, pm, eps, depth + 1, maxDepth, pts, params);
  pts.append(pm);
  params.append(m);
  bisect(c, m, pm, b, pb, eps, depth + 1, maxDepth, pts, params);
}
}  // namespace

void AcGeCurve2d::appendSamples(double a, double b, double eps, AcGePoint2dArray& pts, AcGeDoubleArray& params) const {
  // Without a usable tolerance the subdivision stops at 64 pieces.
  const bool usable = std::isfinite(eps) && eps > 0.0;
  const AcGePoint2d pa = evalPoint(a), pb = evalPoint(b);
  pts.append(pa);
  params.append(a);
  if (a == b) return;
  bisect(*this, a, pa, b, pb, usable ? eps : 0.0, 0, usable ? 20 : 6, pts, params);
  pts.append(pb);
  params.append(b);
}

void AcGeCurve2d::getTrimmedOffset(double distance, AcGeVoidPointerArray& offsetCurveList, AcGe::OffsetCrvExtType,
                                   const AcGeTol& tol) const {
  if (!std::isfinite(distance)) return;
  if (isKindOf(AcGe::kLinearEnt2d)) {
    const AcGeVector2d left = static_cast<const AcGeLinearEnt2d*>(this)->direction().perpVector();
    AcGeCurve2d* copyCurve = static_cast<AcGeCurve2d*>(copy());
    copyCurve->translateBy(left * distance);
    offsetCurveList.append(copyCurve);
    return;
  }
  if (type() == AcGe::kCircArc2d) {
    // Left of a counter-clockwise arc is towards its centre.
    const AcGeCircArc2d* arc = static_cast<const AcGeCircArc2d*>(this);
    const double radius = std::fabs(arc->radius()) + (arc->isClockWise() ? distance : -distance);
    if (radius <= tol.equalPoint()) return;
    AcGeCircArc2d* result = new AcGeCircArc2d(*arc);
    result->setRadius(radius);
    offsetCurveList.append(result);
  }
}
