// The parabola's constructions, measures, directions, queries, sampling, edits and intersections.
#include "RvGeParabola.h"

#include <algorithm>
#include <cmath>

namespace {
// Stands in both coordinates of a point that does not exist; kParabolaInfinite plays that part for
// radii and params. Callers have to compare with these values before using a result.
constexpr double kParabolaNoValue = -1e20;
constexpr double kParabolaInfinite = 1e20;
// A height this close to the wanted one ends the chord search at once; a search that stops for
// another reason may still pass under the looser kChordHeightAccept.
constexpr double kChordHeightExact = 1e-9;
constexpr double kChordHeightAccept = 1e-6;
constexpr int kChordSearchSteps = 200;
constexpr int kChordCountLimit = 100000;
constexpr int kSampleStepLimit = 1000000;
constexpr int kDistBisectionSteps = 200;

double equalPointTol() { return AcGeContext::gTol.equalPoint(); }
// Zero counts as positive, so a product with this sign is not wiped out when the length is zero.
double signOfLength(double l) { return l >= 0 ? 1.0 : -1.0; }
}  // namespace

// The curve is y = g0 * t + (g1 - g0) * t^2 / (2 * L), with t the horizontal offset from mBase.
// Grades are dy/dx, and t runs from 0 to mL. A negative length is allowed and means that the curve
// runs towards smaller x.
RvGeParabola::RvGeParabola(const AcGePoint2d& basePoint, double gradeIn, double gradeOut, double lengthProj)
    : mG0(gradeIn), mG1(gradeOut), mL(lengthProj), mBase(basePoint) {}

RvGeParabola::RvGeParabola(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end) {
  set(start, middle, end);
}

RvGeParabola::RvGeParabola(const AcGePoint2d& start, const AcGeVector2d& startDirection, const AcGePoint2d& end) {
  const double l = end.x - start.x;
  if (startDirection.x == 0 || l == 0) return;  // degenerate: the default parabola
  mG0 = startDirection.y / startDirection.x;
  mL = l;
  // The chord's slope is the mean of the two end grades, so the missing grade is twice that slope
  // minus the known one. With a rise of 0 over 100 and a start grade of 0.08, the end grade is
  // -0.08.
  mG1 = 2 * (end.y - start.y) / l - mG0;
  mBase = start;
}

void RvGeParabola::set(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end) {
  // The middle must lie strictly between the ends in x, in either direction. That keeps l and d *
  // l - d * d, which is d * (l - d), away from zero in the divisions below.
  const bool between = (start.x < middle.x && middle.x < end.x) || (start.x > middle.x && middle.x > end.x);
  if (!between) {
    *this = RvGeParabola();
    return;
  }
  const double d = middle.x - start.x;
  const double l = end.x - start.x;
  const double d2 = middle.y - start.y;
  const double d3 = end.y - start.y;
  // Solves the curve equation at the middle and the end for the start grade. Points (0,0), (50,2),
  // (100,0) give (2 * 100 - 0) / (5000 - 2500) = 0.08, and then mG1 = -0.08.
  mG0 = (d2 * l - d3 * d * d / l) / (d * l - d * d);
  mG1 = 2 * d3 / l - mG0;
  mL = l;
  mBase = start;
}

void RvGeParabola::set(const AcGePoint2d& basePoint, double gradeIn, double gradeOut, double lengthProj) {
  mBase = basePoint;
  mG0 = gradeIn;
  mG1 = gradeOut;
  mL = lengthProj;
}

void RvGeParabola::set(const AcGePoint2d& start, const AcGePoint2d& end, const AcGeVector2d& endDirection) {
  const double l = end.x - start.x;
  if (endDirection.x == 0 || l == 0) {  // no finite grade or no length: the default parabola
    *this = RvGeParabola();
    return;
  }
  mG1 = endDirection.y / endDirection.x;
  mL = l;
  mG0 = 2 * (end.y - start.y) / l - mG1;
  mBase = start;
}

// --- Closed forms ------------------------------------------------------------------------------------

bool RvGeParabola::isStraight() const { return mG1 == mG0 || mL == 0; }

// The straight case goes first because it also covers a zero length, which the quadratic term
// would divide by.
double RvGeParabola::f_parabola(double t) const {
  if (isStraight()) return mG0 * t;
  return mG0 * t + (mG1 - mG0) * t * t / (2 * mL);
}

// Antiderivative of sqrt(1 + g^2). The grade changes linearly with t, so getDistAtParam gets the
// arc length from a difference of two of these values scaled by L / (g1 - g0).
double RvGeParabola::f_length(double g) {
  const double root = std::sqrt(g * g + 1);
  return 0.5 * (std::log(root + g) + g * root);
}

// Works for both signs of mL: with mL = -100 the valid params are -100 to 0. Both ends are
// included, and no tolerance is applied.
bool RvGeParabola::inRange(double t) const { return signOfLength(mL) * t >= 0 && std::fabs(t) <= std::fabs(mL); }

double RvGeParabola::gradeAtParam(double t) const {
  if (isStraight()) return mG0;
  return mG0 + (mG1 - mG0) * t / mL;
}

AcGePoint2d RvGeParabola::pointAtLengthProj(double t) const { return {mBase.x + t, mBase.y + f_parabola(t)}; }
AcGePoint2d RvGeParabola::endPoint() const { return pointAtLengthProj(mL); }

double RvGeParabola::paramAtGrade(double g) const {
  if (isStraight()) return 0;
  return std::fabs(mL) * (g - mG0) / (mG1 - mG0);
}

AcGePoint2d RvGeParabola::pointAtGrade(double g) const { return pointAtLengthProj(paramAtGrade(g)); }

// The vertex is where the grade becomes zero. It is not held to the curve's range: grades 0.02 and
// 0.06 over 100 put it at t = -50, before the start.
AcGePoint2d RvGeParabola::topPoint() const {
  if (isStraight()) return mBase;  // a straight piece has no vertex
  return pointAtLengthProj(mG0 * mL / (mG0 - mG1));
}

double RvGeParabola::topRadius() const {
  if (isStraight()) return kParabolaInfinite;
  return mL / (mG0 - mG1);
}

AcGeVector2d RvGeParabola::tangentAtParam(double t, const AcGeTol& tol) const {
  return AcGeVector2d(1, signOfLength(mL) * gradeAtParam(t)).normal(tol);
}
AcGeVector2d RvGeParabola::startDirection() const { return tangentAtParam(0); }
AcGeVector2d RvGeParabola::endDirection() const { return tangentAtParam(mL); }

// Crosses the perpendiculars to the two end directions. This is one point for the whole curve, not
// the centre of curvature at some param.
AcGePoint2d RvGeParabola::center() const {
  const AcGeVector2d n0 = startDirection().rotateBy(1.5707963267948966);
  const AcGeVector2d n1 = endDirection().rotateBy(1.5707963267948966);
  const AcGeLine2d first(mBase, n0);
  const AcGeLine2d second(endPoint(), n1);
  AcGePoint2d meet;
  if (isStraight() || !first.intersectWith(second, meet)) return {kParabolaNoValue, kParabolaNoValue};
  return meet;
}

// The point is written even when the result is 0, taken from the parabola continued past its ends.
int RvGeParabola::getPointAtParam(double t, AcGePoint2d& point, bool extend) const {
  point = pointAtLengthProj(t);
  return inRange(t) || extend ? 1 : 0;
}

// Signed like mL: a curve running towards smaller x has a negative length, and distances along it
// are negative too. Code that needs a size must take the absolute value.
double RvGeParabola::length() const {
  double s = 0;
  getDistAtParam(mL, s, true);
  return s;
}

int RvGeParabola::getDistAtParam(double t, double& s, bool extend) const {
  if (isStraight()) s = t * std::sqrt(1 + mG0 * mG0);
  else s = mL / (mG1 - mG0) * (f_length(gradeAtParam(t)) - f_length(mG0));
  return inRange(t) || extend ? 1 : 0;
}

int RvGeParabola::getDistAtPoint(const AcGePoint2d& p, double& s, bool extend) const {
  return getDistAtParam(p.x - mBase.x, s, extend);
}

int RvGeParabola::getParamAtDist(double s, double& t, bool extend) const {
  const double full = length();
  const double lowS = std::min(0.0, full), highS = std::max(0.0, full);
  // This exit leaves t untouched, so callers that ignore the result set t to 0 beforehand and end
  // up at the curve's start.
  if (!extend && (s < lowS || s > highS)) return 0;
  // The arc length grows with the param for either sign of L: bisect over the param interval.
  double lo = std::min(0.0, mL), hi = std::max(0.0, mL);
  // Each step halves the interval. The step cap ends the loop if the tolerance is too small for
  // the interval ever to reach.
  for (int step = 0; step < kDistBisectionSteps && std::fabs(hi - lo) > equalPointTol(); ++step) {
    const double mid = 0.5 * (lo + hi);
    double sm = 0;
    getDistAtParam(mid, sm, true);
    if (s > sm) lo = mid;
    else hi = mid;
  }
  t = 0.5 * (lo + hi);
  return s >= lowS && s <= highS ? 1 : 0;
}

int RvGeParabola::getPointAtDist(double s, AcGePoint2d& point, bool extend) const {
  double t = 0;
  const int found = getParamAtDist(s, t, false);
  point = pointAtLengthProj(t);
  return found == 1 || extend ? 1 : 0;
}

int RvGeParabola::getParamAtPoint(const AcGePoint2d& p, double& t, bool extend) const {
  const AcGePoint2d q = closestPointTo(p, false);
  t = q.x - mBase.x;
  const bool onCurve = std::fabs(q.y - pointAtLengthProj(t).y) <= equalPointTol();
  return onCurve && (extend || inRange(t)) ? 1 : 0;
}

// Area between the curve and its chord, from integrating their vertical gap (g1 - g0) * t * (L -
// t) / (2 * L). Grades 0.08 and -0.08 over 100 give 0.16 * 10000 / 12, about 133.3.
double RvGeParabola::area() const { return std::fabs(mG1 - mG0) * mL * mL / 12; }

// Positive for a crest and negative for a sag when mL is positive. switchDirection keeps the sign,
// since it reverses both the grade difference and the length.
double RvGeParabola::curvatureAtParam(double t) const {
  if (isStraight()) return 0;
  const double g = gradeAtParam(t);
  return -(mG1 - mG0) / (mL * std::pow(1 + g * g, 1.5));
}

double RvGeParabola::radiusAtParam(double t) const {
  const double k = curvatureAtParam(t);
  return k == 0 ? kParabolaInfinite : 1 / k;
}

double RvGeParabola::paramAtCurvature(double k) const {
  if (isStraight() || k == 0) return kParabolaInfinite;
  const double b = mL / (mG1 - mG0);
  // Inverts the curvature formula for the squared grade, u = g^2. A negative u means a curvature
  // sharper than the one at the vertex, which no point of the parabola has.
  const double u = std::cbrt(std::pow(1 / (b * k), 2)) - 1;
  if (u < 0) return kParabolaInfinite;
  return std::fabs((std::sqrt(u) - mG0) * b);
}

double RvGeParabola::paramAtRadius(double r) const { return r == 0 ? kParabolaInfinite : paramAtCurvature(1 / r); }

double RvGeParabola::gradeAtDist(double s) const {
  double t = 0;
  getParamAtDist(s, t, false);
  return gradeAtParam(t);
}

// The point may lie off the curve: the grade is read at the nearest point between the ends.
double RvGeParabola::gradeAtPoint(const AcGePoint2d& p) const {
  return gradeAtParam(closestPointTo(p, false).x - mBase.x);
}

AcGeVector2d RvGeParabola::tangentAtDist(double s, const AcGeTol& tol) const {
  double t = 0;
  getParamAtDist(s, t, false);
  return tangentAtParam(t, tol);
}

bool RvGeParabola::tangentAtPointOn(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol) const {
  const AcGePoint2d q = closestPointTo(p, false);
  const double t = q.x - mBase.x;
  line.set(p, tangentAtParam(t, tol));
  return std::fabs(q.y - pointAtLengthProj(t).y) <= equalPointTol() && inRange(t);
}

AcGeVector2d RvGeParabola::tangentAtPointOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  return tangentAtParam(closestPointTo(p, false).x - mBase.x, tol);
}

int RvGeParabola::tangentAtPoint(const AcGePoint2d& p, AcArray<AcGeVector2d>& array) const {
  array.removeAll();
  const double dx = p.x - mBase.x;
  if (isStraight()) {
    if (distanceTo(p, false) <= equalPointTol()) array.append(tangentAtParam(0));
    return array.length();
  }
  // A tangent touching at t passes through p when t = dx ± sqrt(disc). For a curve from (0,0) with
  // grades 0.08 and -0.08 over 100, p = (50,4) gives disc = 2500 and touch params 100 and 0, the
  // two ends. A negative disc means p is on the inner side, where no tangent reaches it.
  double disc = dx * dx - 2 * mL * (p.y - mBase.y - dx * mG0) / (mG1 - mG0);
  if (std::fabs(disc) < equalPointTol()) disc = 0;
  if (disc < 0) return 0;
  if (disc == 0) {
    array.append(tangentAtPointOn(p));
    return array.length();
  }
  const double root = std::sqrt(disc);
  // These vectors run from p to the touch points and keep that length, while the case above
  // appends a normalised tangent.
  for (double t : {dx + root, dx - root})
    if (inRange(t)) array.append(pointAtLengthProj(t) - p);
  return array.length();
}

// --- Queries -----------------------------------------------------------------------------------------

int RvGeParabola::getNormalPoints(const AcGePoint2d& p, AcArray<AcGePoint2d>& points, bool extend) const {
  points.removeAll();
  const double dx = p.x - mBase.x, dy = p.y - mBase.y;
  AcArray<double> roots;
  if (isStraight()) {
    roots.append((dx + mG0 * dy) / (1 + mG0 * mG0));
  } else {
    const double dg = mG1 - mG0;
    // The roots are the params where the line from p meets the curve at a right angle, that is (t
    // - dx) + (f(t) - dy) * f'(t) = 0, divided by its leading coefficient. There can be up to
    // three.
    rvmtSolveCubicEq(1, 3 * mG0 * mL / dg, (2 * mL * mL + 2 * mL * mL * mG0 * mG0 - 2 * dg * dy * mL) / (dg * dg),
                     -2 * mL * mL * (dx + mG0 * dy) / (dg * dg), roots);
  }
  for (int i = 0; i < roots.length(); ++i)
    if (extend || inRange(roots[i])) points.append(pointAtLengthProj(roots[i]));
  return points.length();
}

AcGePoint2d RvGeParabola::closestPointTo(const AcGePoint2d& p, bool extend) const {
  const double tv = p.x - mBase.x;
  const AcGePoint2d vertical = pointAtLengthProj(tv);
  // A point already on the curve at its own x is answered here without solving the cubic.
  if ((extend || inRange(tv)) && vertical.distanceTo(p) < equalPointTol()) return vertical;
  AcArray<AcGePoint2d> feet;
  getNormalPoints(p, feet, extend);
  AcGePoint2d best = mBase;
  double bestDistance = best.distanceTo(p);
  // The nearest point of a bounded curve may be an end with no perpendicular foot, so the start
  // begins as best and the end joins the candidates. It must be appended after getNormalPoints,
  // which clears the array.
  feet.append(endPoint());
  for (int i = 0; i < feet.length(); ++i) {
    const double d = feet[i].distanceTo(p);
    if (d < bestDistance) {
      best = feet[i];
      bestDistance = d;
    }
  }
  return best;
}

double RvGeParabola::distanceTo(const AcGePoint2d& p, bool extend) const {
  return closestPointTo(p, extend).distanceTo(p);
}

int RvGeParabola::isOn(const AcGePoint2d& p, bool extend, const AcGeTol& tol) const {
  return distanceTo(p, extend) <= tol.equalPoint() ? 1 : 0;
}

// --- Sampling ----------------------------------------------------------------------------------------

void RvGeParabola::getSamplePointsProj(int count, AcArray<AcGePoint2d>& points) const {
  points.removeAll();
  if (count < 2) return;
  for (int i = 0; i < count; ++i) {
    const double t = mL / (count - 1) * i;
    if (inRange(t)) points.append(pointAtLengthProj(t));
  }
}

void RvGeParabola::getSamplePointsProj(double from, double to, double step, AcArray<AcGePoint2d>& points,
                                       AcArray<double>& params) const {
  points.removeAll();
  params.removeAll();
  if (step < 0 || !std::isfinite(step)) return;
  // Params walk from `from` towards `to` in the curve's direction; a zero step takes only `to`.
  const double dir = signOfLength(mL);
  double t = from;
  // The test is strict so that `to` is left for the append below and is not taken twice: 0 to 100
  // by 30 gives 0, 30, 60, 90, then 100. The step limit stops a step too small to move t.
  for (int i = 0; step > 0 && dir * (to - t) > 0 && i < kSampleStepLimit; ++i) {
    if (inRange(t)) {
      points.append(pointAtLengthProj(t));
      params.append(t);
    }
    t += dir * step;
  }
  if (inRange(to)) {
    points.append(pointAtLengthProj(to));
    params.append(to);
  }
}

void RvGeParabola::getSamplePoints(int count, AcArray<AcGePoint2d>& points) const {
  points.removeAll();
  if (count < 2) return;
  // Carries the sign of the length, so on a reversed curve the distances passed to getParamAtDist
  // are negative, as it expects.
  const double delta = length() / (count - 1);
  for (int i = 0; i < count; ++i) {
    double t = 0;
    // The last distance may exceed the full length by rounding: it is the end itself.
    if (i == count - 1) t = mL;
    else if (getParamAtDist(i * delta, t, false) == 0) t = 0;
    points.append(pointAtLengthProj(t));
  }
}

// Measures from the chord's midpoint to the nearest curve point, not vertically. The chord from
// (0,0) to (100,0) under grades 0.08 and -0.08 has height 2.
double RvGeParabola::chordHeight(double t0, double t1) const {
  const AcGePoint2d a = pointAtLengthProj(t0), b = pointAtLengthProj(t1);
  const AcGePoint2d mid(0.5 * (a.x + b.x), 0.5 * (a.y + b.y));
  return distanceTo(mid, false);
}

int RvGeParabola::getPointByChordHeightAtStartParam(double h, double t0, AcGePoint2d& point, double& tEnd, int) const {
  tEnd = mL;
  double d = chordHeight(t0, mL);
  // Even the chord to the curve's end is flatter than h, so no chord from t0 can reach it. tEnd
  // then holds mL.
  if (h > d) return 0;
  if (std::fabs(d - h) <= kChordHeightExact) {
    point = endPoint();
    return 1;
  }
  const double full = std::fabs(length());
  const double stop = full > 0 ? std::fabs(mL) * 1e-9 / full : 0;
  // Bisection between the last chord that was too flat and the last one that was too high.
  double lo = t0;
  double u = 0.5 * (t0 + mL);
  for (int step = 0; step < kChordSearchSteps; ++step) {
    d = chordHeight(t0, u);
    if (d >= h) tEnd = u;
    else lo = u;
    const double next = 0.5 * (lo + tEnd);
    // Leaves before u moves, so d is still the height measured at u when it is checked below.
    if (std::fabs(next - u) < stop || std::fabs(d - h) <= kChordHeightExact) break;
    u = next;
  }
  // Written as a negated comparison so that a NaN height is refused as well.
  if (!(std::fabs(d - h) < kChordHeightAccept)) return 0;
  point = pointAtLengthProj(u);
  tEnd = u;
  return 1;
}

// Adds to what the array already holds. Each chord starts where the last one ended, until the
// remaining stretch is too flat for h.
void RvGeParabola::getPointsByChordHeight(double h, AcArray<AcGePoint2d>& points, int) const {
  points.append(mBase);
  // A chord height that is not positive cannot be met: the start and the end stand for the curve.
  if (h > 0 && std::isfinite(h)) {
    double t0 = 0;
    for (int i = 0; i < kChordCountLimit; ++i) {
      AcGePoint2d point;
      double tEnd = 0;
      // An unchanged param would repeat the same point until the count limit, so it ends the walk
      // too.
      if (getPointByChordHeightAtStartParam(h, t0, point, tEnd) == 0 || tEnd == t0) break;
      points.append(point);
      t0 = tEnd;
    }
  }
  const AcGePoint2d end = endPoint();
  if (!points.last().isEqualTo(end)) points.append(end);
}

// --- Edits -------------------------------------------------------------------------------------------

void RvGeParabola::mirrorVert(const AcGePoint2d& p) {
  const AcGePoint2d end = endPoint();
  // The image of the old end becomes the new start, so mL keeps its sign while the grades swap and
  // change sign: 0.02 and 0.06 become -0.06 and -0.02. Only p.x matters.
  mBase.set(2 * p.x - end.x, end.y);
  const double g0 = mG0;
  mG0 = -mG1;
  mG1 = -g0;
}

void RvGeParabola::switchDirection() {
  // Must come first, as endPoint() reads the old grades and length. The grades swap without
  // changing sign because dy/dx does not depend on the direction of travel.
  mBase = endPoint();
  std::swap(mG0, mG1);
  mL = -mL;
}

void RvGeParabola::getSplitCurves(double t, RvGeParabola*& first, RvGeParabola*& second) const {
  first = nullptr;
  second = nullptr;
  if (!inRange(t)) return;
  // Three points fix a parabola with a vertical axis, so each piece retraces its part of this
  // curve. A split at an end makes one piece's points coincide, and that piece becomes the default
  // parabola. The caller owns both objects.
  first = new RvGeParabola(mBase, pointAtLengthProj(t / 2), pointAtLengthProj(t));
  second = new RvGeParabola(pointAtLengthProj(t), pointAtLengthProj((t + mL) / 2), endPoint());
}

// --- Intersections -----------------------------------------------------------------------------------

int RvGeParabola::intersectWith(const AcGeLineSeg2d& seg, AcArray<AcGePoint2d>& points, AcDb::Intersect mode) const {
  points.removeAll();
  const AcGePoint2d s = seg.startPoint(), e = seg.endPoint();
  const double d = s.x - mBase.x, o = e.x - s.x, b = s.y - mBase.y, fy = e.y - s.y;
  const double a = isStraight() ? 0 : (mG1 - mG0) / (2 * mL);
  AcArray<double> roots;
  // The unknown is the position u along the segment, 0 at its start and 1 at its end, so a
  // vertical segment needs no special case. For a straight piece a is 0 and the equation is
  // linear.
  rvmtSolveSqareEq(a * o * o, 2 * a * d * o + mG0 * o - fy, a * d * d + mG0 * d - b, roots);
  const bool extendArg = mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
  const bool extendThis = mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth;
  for (int i = 0; i < roots.length(); ++i) {
    const double u = roots[i];
    if (!extendArg && (u < 0 || u > 1)) continue;
    if (extendThis || inRange(d + u * o)) points.append(s + (e - s) * u);
  }
  return points.isEmpty() ? 0 : 1;
}

int RvGeParabola::intersectWith(const AcGeCircArc2d& arc, AcArray<AcGePoint2d>& points, AcDb::Intersect mode) const {
  points.removeAll();
  const double dcx = arc.center().x - mBase.x, dcy = arc.center().y - mBase.y, r = arc.radius();
  const double a = isStraight() ? 0 : (mG1 - mG0) / (2 * mL);
  AcArray<double> roots;
  // Puts the curve into the full circle's equation, with t as the unknown. The arc's own extent
  // plays no part here, so each point is tested against the arc afterwards.
  rvmtSolveFourExpEq(a * a, 2 * a * mG0, mG0 * mG0 - 2 * a * dcy + 1, -2 * (mG0 * dcy + dcx),
                     dcx * dcx + dcy * dcy - r * r, roots);
  const bool extendArg = mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
  const bool extendThis = mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth;
  for (int i = 0; i < roots.length(); ++i) {
    if (!extendThis && !inRange(roots[i])) continue;
    const AcGePoint2d point = pointAtLengthProj(roots[i]);
    if (!extendArg && arc.distanceTo(point) > equalPointTol()) continue;
    points.append(point);
  }
  return points.isEmpty() ? 0 : 1;
}

int RvGeParabola::intersectWith(const RvGeParabola& other, AcArray<AcGePoint2d>& points, AcDb::Intersect mode) const {
  points.removeAll();
  const double a = isStraight() ? 0 : (mG1 - mG0) / (2 * mL);
  const double a2 = other.isStraight() ? 0 : (other.mG1 - other.mG0) / (2 * other.mL);
  const double x0 = mBase.x, y0 = mBase.y, x1 = other.mBase.x, y1 = other.mBase.y;
  AcArray<double> roots;
  // The unknown is the absolute x, since the two curves start at different bases. Each range test
  // below therefore subtracts its own curve's start.
  rvmtSolveSqareEq(a - a2, 2 * a2 * x1 - 2 * a * x0 + mG0 - other.mG0,
                   a * x0 * x0 - a2 * x1 * x1 + other.mG0 * x1 - mG0 * x0 + y0 - y1, roots);
  const bool testThis = mode == AcDb::kOnBothOperands || mode == AcDb::kExtendArg;
  const bool testOther = mode == AcDb::kOnBothOperands || mode == AcDb::kExtendThis;
  for (int i = 0; i < roots.length(); ++i) {
    const double x = roots[i];
    if (testThis && !inRange(x - x0)) continue;
    if (testOther && !other.inRange(x - x1)) continue;
    points.append(pointAtLengthProj(x - x0));
  }
  return points.isEmpty() ? 0 : 1;
}
