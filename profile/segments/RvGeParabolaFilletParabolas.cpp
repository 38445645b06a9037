// Parabolas fitted to join an existing parabola, and common tangent lines of a parabola with a second
// parabola or an arc.
#include "RvGeParabola.h"

#include "RvGeFillet.h"
#include "RvParabolaSearchHelpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Stands for the miss of a start from which no curve can be built, so that the halving searches
// turn away from it.
constexpr double kJoinMissLarge = 1e20;
constexpr double kJoinPointOnTol = 1e-8;
constexpr double kJoinChordShortest = 1e-12;
constexpr int kJoinHalvingLimit = 400;
constexpr double kJoinPi = 3.141592653589793;
// The march for common tangents ends when its step falls to this size; kTangentAccept is then the
// largest distance at which line and partner point count as touching.
constexpr double kTangentMarchEnd = 1e-12;
constexpr double kTangentAccept = 1e-7;
constexpr int kTangentMarchLimit = 100000;

// Read at each call, so it follows changes to the global tolerance. PP_PointOn stops at this
// value, while TP_PointOn uses the fixed 1e-8.
double joinTol() { return AcGeContext::gTol.equalPoint(); }

bool onParabola(const RvGeParabola& p, const AcGePoint2d& point) { return p.isOn(point, false) != 0; }

AcGePoint2d joinMirrored(const AcGePoint2d& p, double x) { return {2 * x - p.x, p.y}; }

// Works on its by-value copy, so the caller's parabola keeps its position.
RvGeParabola joinMirroredParabola(RvGeParabola p, double x) {
  p.mirrorVert(AcGePoint2d(x, 0));
  return p;
}

// The miss of a candidate at the station of q: its elevation there minus q's.
double joinMiss(const RvGeParabola& candidate, const AcGePoint2d& q) {
  return candidate.pointAtLengthProj(q.x - candidate.basePoint().x).y - q.y;
}

// The arc through the start, the middle by arc length and the end of a parabola.
AcGeCircArc2d arcThroughSamples(const RvGeParabola& p) {
  AcArray<AcGePoint2d> samples;
  p.getSamplePoints(3, samples);
  return AcGeCircArc2d(samples[0], samples[1], samples[2]);
}

std::vector<AcGePoint2d> radiusGuessStarts(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double radius) {
  AcArray<void*> arcs;
  RvGeFillet::math_fillet_CC_arc_radius_new(first, second, radius, arcs);
  std::vector<AcGePoint2d> starts;
  for (const AcGeCircArc2d& arc : rvparabola::takeGuessArcs(arcs))
    if (first.isOn(arc.startPoint()) && second.isOn(arc.endPoint())) starts.push_back(arc.startPoint());
  return starts;
}

}  // namespace

// --- The closed form and its reductions --------------------------------------------------------------

int RvGeParabola::fillet_VP_PointStart(AcGeVector2d v, RvGeParabola p2, AcGePoint2d start, RvGeParabola& out,
                                       int extend) {
  if (v.x == 0) return 0;  // a vertical direction has no grade
  const double g = v.y / v.x;
  // Change of grade per unit of station, zero for a straight p2, which the same formula then
  // handles as a line.
  const double a2 = p2.isStraight() ? 0 : (p2.mG1 - p2.mG0) / p2.mL;
  const double d = p2.mBase.x - start.x;
  const double denominator = (p2.mG0 + g + d * a2) / 2 - p2.mG0;
  // No single join exists, for instance when p2 is straight and parallel to the start direction.
  if (denominator == 0) return 0;
  const double b = (p2.mBase.y - start.y - d * (p2.mG0 + g) / 2) / denominator;
  // The length is negative when the join lies left of start. out is written before the check
  // below, so it holds the curve on p2's continuation even when the result is 0.
  out.set(start, g, p2.mG0 + a2 * b, p2.mBase.x + b - start.x);
  if (extend != 0) return 1;
  return onParabola(p2, out.endPoint()) ? 1 : 0;
}

int RvGeParabola::fillet_PV_PointEnd(RvGeParabola p1, AcGeVector2d v, AcGePoint2d end, RvGeParabola& out, int extend) {
  // Mirrored about the end itself, so that point stays in place and can serve as the start. Only
  // the direction changes: (4, 1) becomes (-4, 1).
  p1.mirrorVert(end);
  const int found = fillet_VP_PointStart(AcGeVector2d(-v.x, v.y), p1, end, out, extend);
  out.mirrorVert(end);
  return found;
}

// Only the direction of t is used. Whether start lies on t is not tested here, so that is up to
// the caller.
int RvGeParabola::fillet_TP_PointStart(AcGeLineSeg2d t, RvGeParabola p2, AcGePoint2d start, RvGeParabola& out,
                                       int extend) {
  if (rvparabola::isVerticalTangent(t)) return 0;
  return fillet_VP_PointStart(t.endPoint() - t.startPoint(), p2, start, out, extend);
}

int RvGeParabola::fillet_CP_PointStart(AcGeCircArc2d k, RvGeParabola p2, AcGePoint2d start, RvGeParabola& out,
                                       int extend) {
  AcGeLine2d line;
  // The start must lie on the arc itself. The tangent's sense does not matter, as only its grade
  // enters the closed form.
  if (!k.isOn(start) || !k.tangent(start, line)) return 0;
  return fillet_VP_PointStart(line.direction(), p2, start, out, extend);
}

int RvGeParabola::fillet_PP_PointStart(RvGeParabola p1, RvGeParabola p2, AcGePoint2d start, RvGeParabola& out,
                                       int extend) {
  // The grade is taken from p1 at start, so a point off p1 is refused instead of being moved onto
  // it.
  if (!onParabola(p1, start)) return 0;
  return fillet_VP_PointStart(p1.tangentAtPointOn(start), p2, start, out, extend);
}

// At a known end the tangent of p2 says all that the join needs, so p2 is replaced by a short
// segment through that point and the task becomes one of two tangents. extend then concerns t, not
// p2.
int RvGeParabola::fillet_TP_PointEnd(AcGeLineSeg2d t, RvGeParabola p2, AcGePoint2d end, RvGeParabola& out, int extend) {
  if (!onParabola(p2, end)) return 0;
  const AcGeVector2d d = p2.tangentAtPointOn(end);
  return fillet_TT_PointEnd(t, AcGeLineSeg2d(end - d, end + d), end, out, extend);
}

int RvGeParabola::fillet_CP_PointEnd(AcGeCircArc2d k, RvGeParabola p2, AcGePoint2d end, AcArray<RvGeParabola>& out) {
  // Returns before out is touched, so earlier entries remain in the list in this case.
  if (!onParabola(p2, end)) return 0;
  const AcGeVector2d d = p2.tangentAtPointOn(end);
  return fillet_CT_PointEnd(k, AcGeLineSeg2d(end - d, end + d), end, out);
}

int RvGeParabola::fillet_PC_PointStart(RvGeParabola p1, AcGeCircArc2d k, AcGePoint2d start,
                                       AcArray<RvGeParabola>& out) {
  if (!onParabola(p1, start)) return 0;
  const AcGeVector2d d = p1.tangentAtPointOn(start);
  // The segment reaches to both sides of start, because the tangent-to-arc member demands that
  // start lies on it.
  return fillet_TC_PointStart(AcGeLineSeg2d(start - d, start + d), k, start, out);
}

int RvGeParabola::fillet_PC_PointEnd(RvGeParabola p1, AcGeCircArc2d k, AcGePoint2d end, RvGeParabola& out, int extend) {
  AcGeLine2d line;
  if (!k.tangent(end, line)) return 0;
  const AcGeVector2d d = line.direction();
  // Here the end is fixed on the arc and the start is the unknown, so extend tells whether the
  // start may lie beyond p1.
  return fillet_PT_PointEnd(p1, AcGeLineSeg2d(end - d, end + d), end, out, extend);
}

int RvGeParabola::fillet_PP_PointEnd(RvGeParabola p1, RvGeParabola p2, AcGePoint2d end, RvGeParabola& out, int extend) {
  if (!onParabola(p2, end)) return 0;
  return fillet_PV_PointEnd(p1, p2.tangentAtPointOn(end), end, out, extend);
}

// --- Mirrored members --------------------------------------------------------------------------------

int RvGeParabola::fillet_PT_PointStart(RvGeParabola p1, AcGeLineSeg2d t, AcGePoint2d start, RvGeParabola& out,
                                       int extend) {
  // Mirroring through start keeps it in place, so it can be passed on unchanged as the end of the
  // mirrored curve.
  const double x = start.x;
  t.transformBy(rvparabola::mirrorAtStation(x));
  const int found = fillet_TP_PointEnd(t, joinMirroredParabola(p1, x), start, out, extend);
  out.mirrorVert(start);
  return found;
}

int RvGeParabola::fillet_PT_PointOn(RvGeParabola p1, AcGeLineSeg2d t, AcGePoint2d point, RvGeParabola& out,
                                    int extend) {
  const double x = point.x;
  t.transformBy(rvparabola::mirrorAtStation(x));
  // The mirror line runs through the point, so the point is the same in both frames and only p1
  // and t have to be moved.
  const int found = fillet_TP_PointOn(t, joinMirroredParabola(p1, x), point, out, extend);
  out.mirrorVert(point);
  return found;
}

int RvGeParabola::fillet_PT_PointEnd(RvGeParabola p1, AcGeLineSeg2d t, AcGePoint2d end, RvGeParabola& out, int extend) {
  // The closed form would also refuse a vertical direction, but by then out would be mirrored back
  // although nothing was set.
  if (rvparabola::isVerticalTangent(t)) return 0;
  const double x = end.x;
  t.transformBy(rvparabola::mirrorAtStation(x));
  const int found = fillet_VP_PointStart(t.endPoint() - t.startPoint(), joinMirroredParabola(p1, x), end, out, extend);
  out.mirrorVert(end);
  return found;
}

int RvGeParabola::fillet_PT_Radius(RvGeParabola p1, AcGeLineSeg2d t, double radius, AcArray<RvGeParabola>& out,
                                   int extend) {
  // Any vertical mirror line serves; the centre of p1 is taken when it exists.
  const AcGePoint2d c = p1.center();
  const double x = c.x > -1e19 ? c.x : p1.basePoint().x;
  t.transformBy(rvparabola::mirrorAtStation(x));
  // The radius keeps its sign: a mirror in a vertical line turns grades around but leaves the
  // curvature as it is.
  const int found = fillet_TP_Radius(t, joinMirroredParabola(p1, x), radius, out, extend);
  for (int i = 0; i < out.length(); ++i) out[i].mirrorVert(AcGePoint2d(x, 0));
  return found;
}

int RvGeParabola::fillet_PC_PointOn(RvGeParabola p1, AcGeCircArc2d k, AcGePoint2d point, AcArray<RvGeParabola>& out,
                                    int extend) {
  const double x = k.center().x;
  k.transformBy(rvparabola::mirrorAtStation(x));
  // The line runs through the arc's centre and not through the point, so the point has to be
  // mirrored as well.
  const int found = fillet_CP_PointOn(k, joinMirroredParabola(p1, x), joinMirrored(point, x), out, extend);
  for (int i = 0; i < out.length(); ++i) out[i].mirrorVert(AcGePoint2d(x, 0));
  return found;
}

int RvGeParabola::fillet_PC_Radius(RvGeParabola p1, AcGeCircArc2d k, double radius, AcArray<RvGeParabola>& out,
                                   int extend) {
  const double x = k.center().x;
  k.transformBy(rvparabola::mirrorAtStation(x));
  const int found = fillet_CP_Radius(k, joinMirroredParabola(p1, x), radius, out, extend);
  for (int i = 0; i < out.length(); ++i) out[i].mirrorVert(AcGePoint2d(x, 0));
  return found;
}

// --- Radius and through-point searches ---------------------------------------------------------------

int RvGeParabola::fillet_TP_Radius(AcGeLineSeg2d t, RvGeParabola p2, double radius, AcArray<RvGeParabola>& out,
                                   int extend) {
  out.removeAll();
  // A straight p2 has no finite top radius, and the formulas divide by the wanted one.
  if (rvparabola::isVerticalTangent(t) || p2.isStraight() || radius == 0) return 0;
  const double r2 = p2.topRadius();
  if (radius == r2) return 0;  // the equation loses its only term in v: no single curve
  const AcGeVector2d dir = t.endPoint() - t.startPoint();
  const double s = dir.y / dir.x;
  const double k0 = t.startPoint().y - s * t.startPoint().x;
  const double r = p2.mG0 - s;
  AcArray<double> roots;
  rvmtSolveSqareEq(1 / (2 * radius) - r2 / (2 * radius * radius), 0, p2.mBase.y - k0 - s * p2.mBase.x + r * r * r2 / 2,
                   roots);
  for (int i = 0; i < roots.length(); ++i) {
    const double v = roots[i];
    // The roots come as a pair of opposite sign; only the one with a length to the right is used.
    if (v < 0) continue;
    const double w = p2.mBase.x + r2 * r + v * r2 / radius - v;
    const RvGeParabola candidate(AcGePoint2d(w, s * w + k0), s, s - v / radius, v);
    // The equations treat p2 and t as unbounded, so the bounds are applied here: the join must
    // always lie on p2, while extend frees only the start.
    if (onParabola(p2, candidate.endPoint()) && (extend != 0 || t.isOn(candidate.basePoint()))) out.append(candidate);
  }
  return out.isEmpty() ? 0 : 1;
}

// Halves the range of starts on t, keeping the half whose middle misses the point by less: on 0 to
// 100 it tests 50, then compares 25 with 75. This relies on the miss having a single minimum along
// t. Starts stay within t, and extend concerns only p2.
int RvGeParabola::fillet_TP_PointOn(AcGeLineSeg2d t, RvGeParabola p2, AcGePoint2d point, RvGeParabola& out,
                                    int extend) {
  if (rvparabola::isVerticalTangent(t)) return 0;
  const AcGeVector2d dir = t.endPoint() - t.startPoint();
  AcGePoint2d a = t.startPoint(), b = t.endPoint();
  // Ordering the ends from left to right needs no change to dir, since both senses have the same
  // grade.
  if (b.x < a.x) std::swap(a, b);
  const auto missAt = [&](const AcGePoint2d& start) {
    RvGeParabola candidate;
    if (fillet_VP_PointStart(dir, p2, start, candidate, 1) == 0) return kJoinMissLarge;
    return std::fabs(joinMiss(candidate, point));
  };
  for (int i = 0; i < kJoinHalvingLimit && a.distanceTo(b) > kJoinChordShortest; ++i) {
    const AcGePoint2d mid = a + (b - a) * 0.5;
    // A middle start without a solution ends the search, while the two quarter points only count
    // as a very large miss.
    if (fillet_VP_PointStart(dir, p2, mid, out, 1) == 0) return 0;
    if (std::fabs(joinMiss(out, point)) < kJoinPointOnTol)
      return extend == 0 && !onParabola(p2, out.endPoint()) ? 0 : 1;
    const double firstMiss = missAt(a + (mid - a) * 0.5), secondMiss = missAt(mid + (b - mid) * 0.5);
    if (secondMiss > firstMiss) b = mid;
    else a = mid;
  }
  return 0;
}

int RvGeParabola::fillet_PP_PointOn(RvGeParabola p1, RvGeParabola p2, AcGePoint2d point, RvGeParabola& out,
                                    int extend) {
  // Point and direction are both taken from p1 at the same h, so the test that the start lies on
  // p1 is not needed. Building with extend set keeps the search going where the join is off p2.
  const auto build = [&](double h, RvGeParabola& candidate) {
    return fillet_VP_PointStart(p1.tangentAtParam(h), p2, p1.pointAtLengthProj(h), candidate, 1) != 0;
  };
  const auto missAt = [&](double h) {
    RvGeParabola candidate;
    return build(h, candidate) ? std::fabs(joinMiss(candidate, point)) : kJoinMissLarge;
  };
  double lo = 0, hi = p1.lengthProj();
  // The projected length can be negative, so hi may be smaller than lo; the absolute difference
  // lets the halving work in both directions.
  for (int i = 0; i < kJoinHalvingLimit && std::fabs(hi - lo) > kJoinChordShortest; ++i) {
    const double h = 0.5 * (lo + hi);
    if (!build(h, out)) return 0;
    if (std::fabs(joinMiss(out, point)) < joinTol()) return extend != 0 || onParabola(p2, out.endPoint()) ? 1 : 0;
    if (missAt(0.5 * (h + hi)) < missAt(0.5 * (h + lo))) lo = h;
    else hi = h;
  }
  return 0;
}

int RvGeParabola::fillet_CP_PointOn(AcGeCircArc2d k, RvGeParabola p2, AcGePoint2d point, AcArray<RvGeParabola>& out,
                                    int extend) {
  out.removeAll();
  // The walk covers the whole circle, and accept then asks whether the start lies on the given
  // arc.
  const AcGeCircArc2d circle(k.center(), std::fabs(k.radius()));
  const auto build = [&](const AcGePoint2d& start, RvGeParabola& candidate) {
    return fillet_CP_PointStart(circle, p2, start, candidate, 1) != 0;
  };
  const auto accept = [&](const RvGeParabola& candidate) {
    return k.isOn(candidate.basePoint()) && (extend != 0 || onParabola(p2, candidate.endPoint()));
  };
  searchThroughPoint(circle, build, point, accept, out);
  return out.isEmpty() ? 0 : 1;
}

int RvGeParabola::fillet_CP_Radius(AcGeCircArc2d k, RvGeParabola p2, double radius, AcArray<RvGeParabola>& out,
                                   int extend) {
  out.removeAll();
  // p2 is replaced by an arc through three of its points to get circular fillets; from then on the
  // curves are built against p2 itself.
  const std::vector<AcGePoint2d> starts = radiusGuessStarts(k, arcThroughSamples(p2), radius);
  const double step = rvparabola::slideStartStep(starts);
  AcGeInterval range;
  k.getInterval(range);
  const double lower = range.lowerBound();
  const double total = k.length(lower, range.upperBound());
  const Builder build = [&](double position, RvGeParabola& candidate) {
    // extend is applied during the slide here. With zero, a position whose join leaves p2 counts
    // as not buildable, and the search stays away from it.
    return fillet_CP_PointStart(k, p2, k.evalPoint(k.paramAtLength(lower, position, true)), candidate, extend) != 0;
  };
  const ErrorOf error = [radius](const RvGeParabola& p) {
    // Signs are ignored, so both a crest and a sag of the wanted size are accepted.
    return std::fabs(std::fabs(p.topRadius()) - std::fabs(radius));
  };
  for (const AcGePoint2d& start : starts) {
    RvGeParabola first, found;
    if (fillet_CP_PointStart(k, p2, start, first, extend) == 0) continue;
    if (slideSearch(build, error, total, k.length(lower, k.paramOf(start)), first, step, found))
      rvparabola::appendNewSolution(out, found);
  }
  return out.isEmpty() ? 0 : 1;
}

int RvGeParabola::fillet_PP_Radius(RvGeParabola p1, RvGeParabola p2, double radius, AcArray<RvGeParabola>& out,
                                   int extend) {
  out.removeAll();
  const std::vector<AcGePoint2d> starts = radiusGuessStarts(arcThroughSamples(p1), arcThroughSamples(p2), radius);
  const double step = rvparabola::slideStartStep(starts, true);
  // The slide works with positions from 0 upwards. For a p1 of negative length the sign turns them
  // around: base station 100 and start 70 give position 30, and 30 leads back to 70.
  const double sign = p1.lengthProj() >= 0 ? 1.0 : -1.0;
  const Builder build = [&](double position, RvGeParabola& candidate) {
    return fillet_PP_PointStart(p1, p2, p1.pointAtLengthProj(sign * position), candidate, extend) != 0;
  };
  const ErrorOf error = [radius](const RvGeParabola& p) {
    return std::fabs(std::fabs(p.topRadius()) - std::fabs(radius));
  };
  for (const AcGePoint2d& guess : starts) {
    // The guess lies on the arc through p1's samples, so it is moved onto p1; otherwise the
    // start-point member would refuse it.
    const AcGePoint2d start = p1.closestPointTo(guess, false);
    RvGeParabola first, found;
    if (fillet_PP_PointStart(p1, p2, start, first, extend) == 0) continue;
    if (slideSearch(build, error, std::fabs(p1.lengthProj()), sign * (start.x - p1.basePoint().x), first, step, found))
      rvparabola::appendNewSolution(out, found);
  }
  return out.isEmpty() ? 0 : 1;
}

// --- Common tangents ---------------------------------------------------------------------------------

AcGePoint2d RvGeParabola::mathPointByGrade(const AcGeCircArc2d& k, double grade) {
  AcGeVector2d v(-grade, 1);
  const double s = k.startAng(), e = k.endAng();
  const bool reverse = (!k.isClockWise() && s < e && s < kJoinPi) || (k.isClockWise() && s > e && s <= kJoinPi);
  if (reverse) v = AcGeVector2d(grade, -1);
  return k.center() + v.normal() * std::fabs(k.radius());
}

namespace {
// The march over the param of the first parabola: the partner point of each tangent line has the same
// grade; the line that passes nearest to its partner is refined until the step is spent.
int marchCommonTangent(const RvGeParabola& p1, const std::function<AcGePoint2d(double)>& partnerOf,
                       AcGeLineSeg2d& segment) {
  const double l1 = p1.lengthProj();
  double a = l1 / 10;
  // Also refuses a p1 whose projected length is zero or negative.
  if (!(a > kTangentMarchEnd)) return 0;
  // One step before the start, so that the first position tested is 0.
  double b = -a, c = kJoinMissLarge, q = kJoinMissLarge;
  AcGePoint2d first, second;
  for (int i = 0; i < kTangentMarchLimit && a > kTangentMarchEnd; ++i) {
    // Capped at the end of p1. Once there, the distance no longer falls, so the step shrinks and
    // the march ends.
    const double h = std::min(b + a, l1);
    const AcGePoint2d on = p1.pointAtLengthProj(h);
    const AcGeLine2d line(on, p1.tangentAtParam(h));
    const AcGePoint2d partner = partnerOf(p1.gradeAtParam(h));
    const double w = line.distanceTo(partner);
    if (w < c) {
      first = on;
      second = partner;
      q = c;
      c = w;
      b = h;
    } else {
      // Goes back one step before the best position, because the minimum may lie on either side of
      // it. With the minimum at 3.4 and step 1, the distance falls up to 3 and rises at 4; the
      // march resumes from 2 with step 0.1.
      b = std::max(b - a, 0.0);
      // The limit goes back to the distance before the best one. Otherwise the finer positions
      // after b would not beat it and the march would stall.
      c = q;
      a /= 10;
    }
  }
  if (!(c < kTangentAccept)) return 0;
  // Ordered by station, so the first point of the segment may belong to either curve.
  segment = first.x <= second.x ? AcGeLineSeg2d(first, second) : AcGeLineSeg2d(second, first);
  return 1;
}
}  // namespace

int RvGeParabola::fillet_Tangent_PP(const RvGeParabola& p1, const RvGeParabola& p2, AcGeLineSeg2d& segment) {
  // A straight line has one grade throughout, so there is no single partner point to look up.
  if (p2.isStraight()) return 0;
  return marchCommonTangent(
      p1, [&](double g) { return p2.pointAtGrade(g); }, segment);
}

// p1 leads the march and the circle supplies the partner for each grade, so the result depends on
// which half of the circle mathPointByGrade picks for k.
int RvGeParabola::fillet_Tangent_PC(const RvGeParabola& p1, const AcGeCircArc2d& k, AcGeLineSeg2d& segment) {
  return marchCommonTangent(
      p1, [&](double g) { return mathPointByGrade(k, g); }, segment);
}
