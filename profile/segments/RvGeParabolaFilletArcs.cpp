// Parabolas fitted between a tangent and an arc, an arc and a tangent, or two arcs; the slide search
// that the radius and search conditions share.
#include "RvGeParabola.h"

#include "RvGeFillet.h"
#include "RvParabolaSearchHelpers.h"
#include "geintrvl.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Both values are markers, not tolerances: the first is the coordinate that stands for "no
// candidate", the second is the error given to a position where no curve can be built, so that it
// loses against real errors.
constexpr double kArcNoValue = -1e20;
constexpr double kArcLargeError = 1e20;
// The search stops early below this error, but accepts a result up to kSlideAccept, 1e-4. A curve
// that stalls at 1e-6 is therefore still a solution.
constexpr double kSlideTarget = 1e-8;
// 720 steps over the full circle are half a degree each. Two solutions inside one step cancel
// their sign changes and are not seen.
constexpr int kThroughPointSteps = 720;
constexpr int kThroughPointBisections = 200;
constexpr double kThroughPointTol = 1e-8;
constexpr double kSlideAccept = 1e-4;
constexpr double kSlideSmallestStep = 1e-14;
constexpr int kSlideStepLimit = 20000;
constexpr double kLenProjEndTol = 1e-5;
constexpr double kArcPi = 3.141592653589793;
// First guesses of a projected-length search between two arcs: start positions sampled along the first.
constexpr int kLenProjSeedSamples = 64;


// Positions on an arc are arc lengths from the lower bound of its parameter interval.
struct ArcPositions {
  // Held by reference: the arc must outlive this object and must not be transformed while it is in
  // use, because the bounds are read once in the constructor.
  const AcGeCircArc2d& arc;
  double lower = 0;
  double upper = 0;
  explicit ArcPositions(const AcGeCircArc2d& a) : arc(a) {
    AcGeInterval range;
    arc.getInterval(range);
    lower = range.lowerBound();
    upper = range.upperBound();
  }
  double total() const { return arc.length(lower, upper); }
  double positionOf(const AcGePoint2d& p) const { return arc.length(lower, arc.paramOf(p)); }
  // Inverse of positionOf. Both measure from the same lower bound, so a position found on the arc
  // can be moved by a step and turned back into a point.
  AcGePoint2d pointAt(double position) const { return arc.evalPoint(arc.paramAtLength(lower, position, true)); }
};

// With x = 10, a point at station 3 goes to 17 and keeps its elevation. Left and right change
// places, so the start of a curve becomes its end.
AcGePoint2d mirroredPoint(const AcGePoint2d& p, double x) { return {2 * x - p.x, p.y}; }

// Takes results found in the mirrored frame back to the caller's frame. Entries before from are
// left alone, which matters when the list already held curves that were not mirrored.
void mirrorBackFrom(AcArray<RvGeParabola>& out, int from, double x) {
  for (int i = from; i < out.length(); ++i) out[i].mirrorVert(AcGePoint2d(x, 0));
}

}  // namespace

using namespace rvparabola;

// --- The slide search --------------------------------------------------------------------------------

bool RvGeParabola::slideSearch(const Builder& build, const ErrorOf& error, double total, double position,
                               RvGeParabola candidate, double step, RvGeParabola& found) {
  double e = error(candidate);
  int lastMove = 0;
  for (int i = 0; i < kSlideStepLimit && e > kSlideTarget; ++i) {
    // Clamped to the curve, so a builder is not asked for a position before the start or beyond
    // the end.
    const double lo = std::max(0.0, position - step), hi = std::min(total, position + step);
    RvGeParabola atLo, atHi;
    // A side that cannot be built gets the large error and is not chosen over the current curve.
    // The search can thus stand at the edge of a gap and refine there.
    const double eLo = build(lo, atLo) ? error(atLo) : kArcLargeError;
    const double eHi = build(hi, atHi) ? error(atHi) : kArcLargeError;
    double next = step;
    // Neither side better (also at an end of the curve, where a side is the current position): the
    // step shrinks, so that the search always ends.
    if (!(eLo < e) && !(eHi < e)) {
      next = step / 10;
    } else {
      const int move = eHi <= eLo ? 1 : -1;
      candidate = move > 0 ? atHi : atLo;
      e = move > 0 ? eHi : eLo;
      position = move > 0 ? hi : lo;
      // A turn in direction means the minimum was stepped over, so the next steps are ten times
      // finer. The move itself is kept, since it did lower the error.
      if (lastMove != 0 && move != lastMove) next = step / 10;
      lastMove = move;
    }
    if (next < kSlideSmallestStep) break;
    step = next;
  }
  // Set on failure too: found then holds the best curve reached, and only the return value tells
  // whether it meets the condition.
  found = candidate;
  return e < kSlideAccept;
}

// Distance of a curve from the wanted condition, zero when met. Length, projected length and
// radius are compared without sign, so a top radius of -500 fits a request for 500. Only kPointOn
// reads y.
double RvGeParabola::diffCalculate(const RvGeParabola& p, Condition condition, double x, double y) {
  switch (condition) {
    case kPointOn: return p.distanceTo(AcGePoint2d(x, y), false);
    case kLength: return std::fabs(std::fabs(p.length()) - std::fabs(x));
    case kLenProj: return std::fabs(std::fabs(p.lengthProj()) - std::fabs(x));
    case kRadius: return std::fabs(std::fabs(p.topRadius()) - std::fabs(x));
  }
  return kArcLargeError;
}

RvGeParabola RvGeParabola::selectClosestParabolaTo(AcArray<RvGeParabola>& candidates, Condition condition, double x,
                                                   double y) {
  // An empty list gives a curve based at the marker coordinate. The callers here ask only after a
  // builder has reported at least one candidate.
  if (candidates.isEmpty()) return RvGeParabola(AcGePoint2d(kArcNoValue, kArcNoValue), 0, 1, 1);
  int best = 0;
  double bestError = diffCalculate(candidates[0], condition, x, y);
  for (int i = 1; i < candidates.length(); ++i) {
    const double e = diffCalculate(candidates[i], condition, x, y);
    // Strictly smaller, so of two equally good candidates the earlier one stays.
    if (e < bestError) {
      best = i;
      bestError = e;
    }
  }
  return candidates[best];
}

// Walks the full circle of k in small steps; wherever the elevation of the built curve at the point's
// station passes the point's elevation, bisects to the curve through the point. Curves that do not reach
// the point's station, or that jump between neighbouring steps, are no solutions.
void RvGeParabola::searchThroughPoint(const AcGeCircArc2d& circle, const PointBuilder& build, const AcGePoint2d& point,
                                      const std::function<bool(const RvGeParabola&)>& accept,
                                      AcArray<RvGeParabola>& out) {
  const auto missAt = [&](double angle, RvGeParabola& candidate, double& miss) {
    if (!build(circle.evalPoint(angle), candidate)) return false;
    // The station is measured from the candidate's own base, which moves with the angle, so the
    // range has to be tested again for each candidate.
    const double t = point.x - candidate.basePoint().x;
    if (!candidate.inRange(t)) return false;
    miss = candidate.pointAtLengthProj(t).y - point.y;
    return std::isfinite(miss);
  };
  const double step = 2 * kArcPi / kThroughPointSteps;
  for (int i = 0; i < kThroughPointSteps; ++i) {
    double lo = i * step, hi = lo + step, missLo = 0, missHi = 0;
    RvGeParabola candidate;
    if (!missAt(lo, candidate, missLo) || !missAt(hi, candidate, missHi)) continue;
    // Equal signs mean no crossing in this step. A miss of exactly zero at the low end is let
    // through, since it is already a solution and need not show a sign change.
    if ((missLo < 0) == (missHi < 0) && missLo != 0) continue;
    double miss = missLo;
    // The call for hi has overwritten candidate. It is rebuilt at lo so that curve and miss belong
    // together if the loop below has nothing left to do.
    missAt(lo, candidate, miss);
    for (int j = 0; j < kThroughPointBisections && std::fabs(miss) >= kThroughPointTol; ++j) {
      const double mid = 0.5 * (lo + hi);
      // When the build fails or the point is out of range, miss keeps its last value, which was
      // still at or above the tolerance. The test after the loop then rejects the step.
      if (!missAt(mid, candidate, miss)) break;
      // Keeps the half that holds the sign change. With misses of -2 at lo and +1 at hi, a middle
      // miss of -0.5 moves lo; +0.5 would move hi.
      if ((miss < 0) == (missLo < 0)) {
        lo = mid;
        missLo = miss;
      } else {
        hi = mid;
      }
    }
    if (std::fabs(miss) < kThroughPointTol && accept(candidate)) appendNewSolution(out, candidate);
  }
}

// --- Tangent to arc ----------------------------------------------------------------------------------

int RvGeParabola::fillet_TC_PointStart(AcGeLineSeg2d t, AcGeCircArc2d k, AcGePoint2d start,
                                       AcArray<RvGeParabola>& out) {
  out.removeAll();
  if (!t.isOn(start) || isVerticalTangent(t)) return 0;
  const double s = tangentGrade(t);
  const double cx = k.center().x, cy = k.center().y, r = k.radius(), r2 = r * r;
  const double dx = cx - start.x;
  const double kk = s * dx - 2 * (cy - start.y);
  AcArray<double> roots;
  rvmtSolveFourExpEq(1 + s * s, 2 * kk * s - 2 * dx, dx * dx - 4 * r2 + kk * kk - r2 * s * s,
                     4 * r2 * dx - 2 * r2 * kk * s, 4 * r2 * r2 - r2 * kk * kk, roots);
  for (int i = 0; i < roots.length(); ++i) {
    const double v = roots[i];
    // At v = ±r the circle tangent is vertical and w would be zero; beyond that the root is not on
    // the circle.
    if (std::fabs(v) >= std::fabs(r)) continue;
    const double w = std::sqrt(r2 - v * v);
    double g1 = -v / w;
    // Squaring lost the sign of w. A negative product means that the root belongs to the lower
    // half of the circle, where the grade is the opposite: for r = 5 and v = 3, w is 4 and the
    // grade is -0.75 above, +0.75 below.
    if ((dx * v + 2 * r2 - v * v) * (v * s + kk) * w < 0) g1 = -g1;
    const RvGeParabola candidate(start, s, g1, std::fabs(v + cx - start.x));
    // This test decides: it drops ends outside the arc as well as roots that solve only the
    // squared equation.
    if (k.isOn(candidate.endPoint())) out.append(candidate);
  }
  return out.isEmpty() ? 0 : 1;
}

// The end may lie slightly off the arc: the tangent is taken at the nearest arc point q, while the
// curve still ends at the given point. A short segment on both sides of q stands for the arc,
// which reduces the task to two tangents.
int RvGeParabola::fillet_TC_PointEnd(AcGeLineSeg2d t, AcGeCircArc2d k, AcGePoint2d end, RvGeParabola& out, int extend) {
  const AcGePoint2d q = k.closestPointTo(end);
  AcGeLine2d line;
  if (!k.tangent(q, line)) return 0;
  const AcGeVector2d d = line.direction();
  return fillet_TT_PointEnd(t, AcGeLineSeg2d(q - d, q + d), end, out, extend);
}

int RvGeParabola::fillet_TC_LenProj(AcGeLineSeg2d t, AcGeCircArc2d k, double lengthProj, AcArray<RvGeParabola>& out,
                                    int extend) {
  out.removeAll();
  if (isVerticalTangent(t)) return 0;
  const double s = tangentGrade(t), l = lengthProj;
  const double cx = k.center().x, cy = k.center().y, r = k.radius(), r2 = r * r;
  // Elevation of the tangent's line at station 0, so that its elevation at station x is s * x +
  // k0.
  const double k0 = t.startPoint().y - s * t.startPoint().x;
  const double kk = s * cx - s * l / 2 + k0 - cy;
  AcArray<double> roots;
  // Same method as for a given start, but the length is fixed and the start slides on the
  // tangent's line. Here u is the station of the end relative to the centre, and w(us + kk) = ul/2
  // + r² - u² is squared.
  rvmtSolveFourExpEq(1 + s * s, 2 * s * kk - l, l * l / 4 - 2 * r2 - r2 * s * s + kk * kk, r2 * l - 2 * r2 * s * kk,
                     r2 * r2 - r2 * kk * kk, roots);
  for (int i = 0; i < roots.length(); ++i) {
    // Rounding can put a root just beyond the radius. Clamping keeps the square root real, and the
    // test for w then drops the boundary value.
    const double u = std::clamp(roots[i], -std::fabs(r), std::fabs(r));
    const double w = std::sqrt(r2 - u * u);
    if (w == 0) continue;  // a vertical circle tangent has no grade
    double g1 = -u / w;
    if ((u * s + kk) * w * (u * l / 2 + r2 - u * u) < 0) g1 = -g1;
    const double startX = cx + u - l;
    const RvGeParabola candidate(AcGePoint2d(startX, s * startX + k0), s, g1, l);
    const AcGePoint2d end = candidate.endPoint();
    // With extend zero the start must lie on the segment itself, not only on its line. The end is
    // measured against the nearest point of the arc, which also rejects ends on the rest of the
    // circle.
    if ((extend != 0 || t.isOn(candidate.basePoint())) && k.closestPointTo(end).distanceTo(end) < kLenProjEndTol)
      out.append(candidate);
  }
  return out.isEmpty() ? 0 : 1;
}

int RvGeParabola::fillet_TC_PointOn(AcGeLineSeg2d t, AcGeCircArc2d k, AcGePoint2d point, AcArray<RvGeParabola>& out,
                                    int extend) {
  out.removeAll();
  if (isVerticalTangent(t)) return 0;
  const AcGeCircArc2d circle(k.center(), std::fabs(k.radius()));
  const auto build = [&](const AcGePoint2d& end, RvGeParabola& candidate) {
    // Builds with extend set, so that a start beyond the segment does not interrupt the walk;
    // accept applies the caller's extend afterwards.
    return fillet_TC_PointEnd(t, circle, end, candidate, 1) != 0;
  };
  const auto accept = [&](const RvGeParabola& candidate) {
    return k.isOn(candidate.endPoint()) && (extend != 0 || t.isOn(candidate.basePoint()));
  };
  searchThroughPoint(circle, build, point, accept, out);
  return out.isEmpty() ? 0 : 1;
}

// Circular fillets of the same radius serve as first guesses, and their ends are then slid along
// the arc until the top radius fits. Does not clear out: solutions are added, and the result is 1
// only if this call added one. The radius is compared with its sign, unlike in diffCalculate.
int RvGeParabola::fillet_TC_Radius(const AcGeLineSeg2d& t, const AcGeCircArc2d& k, double radius,
                                   AcArray<RvGeParabola>& out, int extend) {
  AcArray<void*> arcs;
  RvGeFillet::math_fillet_TC_arc_radius(t.startPoint(), t.endPoint(), k, radius, arcs);
  const std::vector<AcGeCircArc2d> guesses = takeGuessArcs(arcs);
  std::vector<AcGePoint2d> starts;
  for (const AcGeCircArc2d& g : guesses) starts.push_back(g.startPoint());
  const double step = slideStartStep(starts);
  const ArcPositions along(k);
  const Builder build = [&](double position, RvGeParabola& candidate) {
    return fillet_TC_PointEnd(t, k, along.pointAt(position), candidate, extend) != 0;
  };
  const ErrorOf error = [radius](const RvGeParabola& p) { return std::fabs(p.topRadius() - radius); };
  const int before = out.length();
  for (const AcGeCircArc2d& g : guesses) {
    const AcGePoint2d end = g.endPoint();
    if (!k.isOn(end)) continue;
    RvGeParabola first;
    // The first curve may begin beyond the tangent, as the guess is only approximate. The slide's
    // later candidates follow the caller's extend.
    if (fillet_TC_PointEnd(t, k, end, first, 1) == 0) continue;
    RvGeParabola found;
    if (slideSearch(build, error, along.total(), along.positionOf(end), first, step, found))
      appendNewSolution(out, found);
  }
  return out.length() > before ? 1 : 0;
}

// --- Arc to tangent: the tangent-to-arc members in the vertical mirror through the arc's centre -------

int RvGeParabola::fillet_CT_PointStart(AcGeCircArc2d k, AcGeLineSeg2d t, AcGePoint2d start, RvGeParabola& out,
                                       int extend) {
  const double x = k.center().x;
  k.transformBy(mirrorAtStation(x));
  t.transformBy(mirrorAtStation(x));
  const int found = fillet_TC_PointEnd(t, k, mirroredPoint(start, x), out, extend);
  out.mirrorVert(AcGePoint2d(x, 0));
  return found;
}

int RvGeParabola::fillet_CT_PointEnd(AcGeCircArc2d k, AcGeLineSeg2d t, AcGePoint2d end, AcArray<RvGeParabola>& out) {
  const double x = k.center().x;
  k.transformBy(mirrorAtStation(x));
  t.transformBy(mirrorAtStation(x));
  const int found = fillet_TC_PointStart(t, k, mirroredPoint(end, x), out);
  // From index 0, because the tangent-to-arc member has emptied the list first.
  mirrorBackFrom(out, 0, x);
  return found;
}

int RvGeParabola::fillet_CT_LenProj(AcGeCircArc2d k, AcGeLineSeg2d t, double lengthProj, AcArray<RvGeParabola>& out,
                                    int) {
  const double x = k.center().x;
  k.transformBy(mirrorAtStation(x));
  t.transformBy(mirrorAtStation(x));
  // Passing 0 means that the end of the curve, which is the start in the mirror, has to lie on the
  // segment.
  const int found = fillet_TC_LenProj(t, k, lengthProj, out, 0);
  mirrorBackFrom(out, 0, x);
  return found;
}

int RvGeParabola::fillet_CT_Radius(const AcGeCircArc2d& k, const AcGeLineSeg2d& t, double radius,
                                   AcArray<RvGeParabola>& out, int) {
  const double x = k.center().x;
  AcGeCircArc2d mk = k;
  AcGeLineSeg2d mt = t;
  mk.transformBy(mirrorAtStation(x));
  mt.transformBy(mirrorAtStation(x));
  // The radius member appends without clearing, so the count before the call marks where the
  // mirrored results begin.
  const int before = out.length();
  const int found = fillet_TC_Radius(mt, mk, radius, out, 0);
  mirrorBackFrom(out, before, x);  // only what this call appended
  return found;
}

int RvGeParabola::fillet_CT_PointOn(AcGeCircArc2d k, AcGeLineSeg2d t, AcGePoint2d point, AcArray<RvGeParabola>& out,
                                    int) {
  const double x = k.center().x;
  k.transformBy(mirrorAtStation(x));
  t.transformBy(mirrorAtStation(x));
  const int found = fillet_TC_PointOn(t, k, mirroredPoint(point, x), out, 0);
  mirrorBackFrom(out, 0, x);
  return found;
}

// --- Arc to arc --------------------------------------------------------------------------------------

int RvGeParabola::fillet_CC_PointStart(AcGeCircArc2d k1, AcGeCircArc2d k2, AcGePoint2d start,
                                       AcArray<RvGeParabola>& out) {
  out.removeAll();
  AcGeLine2d line;
  if (!k1.tangent(start, line)) return 0;
  const AcGeVector2d d = line.direction();
  const AcGeLineSeg2d t(start + d, start - d);
  if (fillet_TC_PointStart(t, k2, start, out) == 0) fillet_CT_PointEnd(k2, t, start, out);
  return out.isEmpty() ? 0 : 1;
}

// Finds start positions on the first arc, then slides each one until the condition is met. Appends
// to out and reports from its total content, so the caller has to empty it first.
int RvGeParabola::fillet_CC(AcGeCircArc2d k1, AcGeCircArc2d k2, Condition condition, double x, double y,
                            AcArray<RvGeParabola>& out) {
  const ArcPositions along(k1);
  std::vector<AcGePoint2d> starts;
  if (condition == kLenProj) {
    // No circular fillet has a projected length: the first guesses are the sampled start positions of
    // K1 whose error is a local minimum along the arc.
    std::vector<double> errors(kLenProjSeedSamples + 1, kArcLargeError);
    for (int i = 0; i <= kLenProjSeedSamples; ++i) {
      AcArray<RvGeParabola> candidates;
      if (fillet_CC_PointStart(k1, k2, along.pointAt(along.total() * i / kLenProjSeedSamples), candidates) == 0)
        continue;
      errors[i] = diffCalculate(selectClosestParabolaTo(candidates, condition, x, y), condition, x, y);
    }
    for (int i = 0; i <= kLenProjSeedSamples; ++i) {
      const bool lowerLeft = i == 0 || errors[i] <= errors[i - 1];
      // Strict on this side only, so a flat stretch gives one guess, its last sample: errors 5, 3,
      // 3, 4 select the second 3.
      const bool lowerRight = i == kLenProjSeedSamples || errors[i] < errors[i + 1];
      if (errors[i] < kArcLargeError && lowerLeft && lowerRight)
        starts.push_back(along.pointAt(along.total() * i / kLenProjSeedSamples));
    }
  } else {
    AcArray<void*> arcs;
    if (condition == kPointOn) RvGeFillet::math_fillet_CC_arc_point(k1, k2, AcGePoint2d(x, y), arcs);
    else if (condition == kLength) RvGeFillet::math_fillet_CC_arc_length_new(k1, k2, x, arcs);
    else RvGeFillet::math_fillet_CC_arc_radius_new(k1, k2, x, arcs);
    for (const AcGeCircArc2d& g : takeGuessArcs(arcs))
      if (k1.isOn(g.startPoint()) && k2.isOn(g.endPoint())) starts.push_back(g.startPoint());
  }
  // One sample spacing reaches the neighbouring samples first: an arc 128 long starts with steps
  // of 2.
  const double step = condition == kLenProj ? along.total() / kLenProjSeedSamples : slideStartStep(starts);
  const Builder build = [&](double position, RvGeParabola& candidate) {
    AcArray<RvGeParabola> candidates;
    if (fillet_CC_PointStart(k1, k2, along.pointAt(position), candidates) == 0) return false;
    // One start can give several curves. Choosing by the same condition that the slide minimises
    // keeps the error at a position independent of the order of the roots.
    candidate = selectClosestParabolaTo(candidates, condition, x, y);
    return true;
  };
  const ErrorOf error = [&](const RvGeParabola& p) { return diffCalculate(p, condition, x, y); };
  for (const AcGePoint2d& start : starts) {
    AcArray<RvGeParabola> candidates;
    if (fillet_CC_PointStart(k1, k2, start, candidates) == 0) continue;
    RvGeParabola found;
    if (slideSearch(build, error, along.total(), along.positionOf(start),
                    selectClosestParabolaTo(candidates, condition, x, y), step, found))
      appendNewSolution(out, found);
  }
  return out.isEmpty() ? 0 : 1;
}

int RvGeParabola::fillet_CC_PointOn(AcGeCircArc2d k1, AcGeCircArc2d k2, AcGePoint2d point, AcArray<RvGeParabola>& out) {
  // Needed in each of these four members: fillet_CC only appends, and old entries would make it
  // report success.
  out.removeAll();
  return fillet_CC(k1, k2, kPointOn, point.x, point.y, out);
}

int RvGeParabola::fillet_CC_Length(AcGeCircArc2d k1, AcGeCircArc2d k2, double length, AcArray<RvGeParabola>& out) {
  out.removeAll();
  // The zero fills y, which only the point condition reads.
  return fillet_CC(k1, k2, kLength, length, 0, out);
}

int RvGeParabola::fillet_CC_LenProj(AcGeCircArc2d k1, AcGeCircArc2d k2, double lengthProj, AcArray<RvGeParabola>& out) {
  out.removeAll();
  return fillet_CC(k1, k2, kLenProj, lengthProj, 0, out);
}

int RvGeParabola::fillet_CC_Radius(AcGeCircArc2d k1, AcGeCircArc2d k2, double radius, AcArray<RvGeParabola>& out) {
  out.removeAll();
  return fillet_CC(k1, k2, kRadius, radius, 0, out);
}
