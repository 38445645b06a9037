// Parabolas fitted between two tangents, a direction and a tangent, and the asymmetric pair.
#include "RvGeParabola.h"

#include "RvParabolaSearchHelpers.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTangentBeyondLow = -1e-10;
constexpr double kTangentBeyondHigh = 1.0000000001;
constexpr double kFilletLengthTol = 1e-8;
constexpr double kFilletPointOnTol = 1e-8;
constexpr double kFilletPointOnBracket = 1e-10;
constexpr int kFilletBisectionSteps = 400;

double tangentTol() { return AcGeContext::gTol.equalPoint(); }

// Narrows a bisection bracket of projected lengths around l; false when the bracket has closed.
bool narrowLengthBracket(bool tooShort, double& l, double& lo, double& hi, double closed) {
  // l is the length just tested, so it becomes one end of the bracket. If it already equals the
  // opposite end there is nothing left to halve, and l keeps its value.
  if (tooShort) {
    if (l == hi) return false;
    lo = l;
  } else {
    if (l == lo) return false;
    hi = l;
  }
  l = 0.5 * (lo + hi);
  return hi - lo > closed;
}

// The tangent's infinite line meets the horizontal line through a point at the returned distance; a
// horizontal tangent never meets it and gives 0.
double horizontalReach(const AcGeLineSeg2d& t, const AcGePoint2d& from) {
  const AcGePoint2d a = t.startPoint(), b = t.endPoint();
  if (b.y == a.y) return 0;
  const double x = a.x + (from.y - a.y) * (b.x - a.x) / (b.y - a.y);
  return std::fabs(x - from.x);
}
}  // namespace

using namespace rvparabola;

// A parabola's chord has the mean m of its end grades, so the end point is where the line of grade
// m through start meets t2. With grades 0.1 and -0.1, start (0, 0) and t2 from (50, 5) to (150,
// -5), r is 5 / 10 = 0.5 and the curve ends at x = 100. Only the grade of t1 is used.
int RvGeParabola::fillet_TT_PointStart(AcGeLineSeg2d t1, AcGeLineSeg2d t2, AcGePoint2d start, RvGeParabola& out) {
  if (isVerticalTangent(t1) || isVerticalTangent(t2)) return 0;
  const double s1 = tangentGrade(t1), s2 = tangentGrade(t2), m = (s1 + s2) / 2;
  const AcGePoint2d a = t2.startPoint(), b = t2.endPoint();
  const double denominator = (b.x - a.x) * m - (b.y - a.y);
  if (denominator == 0) return 0;  // the chord runs parallel to t2: no end point
  const double r = (a.y - start.y - (a.x - start.x) * m) / denominator;
  const double endX = a.x + r * (b.x - a.x);
  out.set(start, s1, s2, endX - start.x);
  return r >= 0 && r <= 1 ? 1 : 0;
}

int RvGeParabola::fillet_TT_PointEnd(AcGeLineSeg2d t1, AcGeLineSeg2d t2, AcGePoint2d end, RvGeParabola& out,
                                     int extend) {
  if (isVerticalTangent(t1) || isVerticalTangent(t2)) return 0;
  const double s1 = tangentGrade(t1), s2 = tangentGrade(t2), m = (s1 + s2) / 2;
  if (s1 == m) return 0;  // parallel tangents: no curve ends at the point
  const AcGePoint2d a = t1.startPoint();
  // Finds the start where the chord of grade m, drawn back from end, meets t1's line. If that
  // crossing lies at a larger x than end, the absolute value mirrors the start off t1's line, and
  // the distance test below rejects it.
  const double l = std::fabs(((end.x - a.x) * s1 + a.y - end.y) / (s1 - m));
  const AcGePoint2d start(end.x - l, end.y - m * l);
  out.set(start, s1, s2, l);
  AcGeLine2d line;
  t1.getLine(line);
  if (line.distanceTo(start) > tangentTol()) return 0;
  if (extend == 0 && t1.distanceTo(start) > tangentTol()) return 0;
  return 1;
}

int RvGeParabola::fillet_TT_LenProj(AcGeLineSeg2d t1, AcGeLineSeg2d t2, double lengthProj, RvGeParabola& out) {
  if (isVerticalTangent(t1) || isVerticalTangent(t2)) return 0;
  const double s1 = tangentGrade(t1), s2 = tangentGrade(t2), m = (s1 + s2) / 2;
  const AcGePoint2d p1 = t1.startPoint(), p2 = t2.startPoint();
  const AcGeVector2d d1 = t1.endPoint() - p1;
  const double denominator = s2 * d1.x - d1.y;
  if (std::fabs(denominator) < tangentTol()) return 0;
  const double l = lengthProj;
  // share places the start on t1 so that the point l further in x and m * l higher falls on t2's
  // line. For t1 (0, 0) to (100, 10), t2 (100, 10) to (200, 0) and l = 100 it is -10 / -20 = 0.5:
  // the curve runs from (50, 5) to (150, 5).
  const double share = (m * l + p1.y - p2.y - s2 * (p1.x + l - p2.x)) / denominator;
  const AcGePoint2d start = p1 + d1 * share;
  out.set(start, s1, s2, l);
  // out is set before these tests, because fillet_TT_Length and fillet_TT_PointOn measure the
  // trial curve and go on narrowing even when it misses a segment.
  if (share < kTangentBeyondLow || share > kTangentBeyondHigh) return 0;
  return t2.isOn(out.endPoint()) ? 1 : 0;
}

int RvGeParabola::fillet_TT_Length(AcGeLineSeg2d t1, AcGeLineSeg2d t2, double length, RvGeParabola& out) {
  // A curve is never shorter than its horizontal projection, so the projected length sought lies
  // between 0 and length.
  double lo = 0, hi = length, l = length;
  for (int step = 0; step < kFilletBisectionSteps; ++step) {
    const int found = fillet_TT_LenProj(t1, t2, l, out);
    double a = 0;
    out.getDistAtParam(out.lengthProj(), a, true);
    if (std::fabs(a - length) < kFilletLengthTol) return found;
    if (!narrowLengthBracket(a < length, l, lo, hi, kFilletLengthTol)) return 0;
  }
  return 0;
}

int RvGeParabola::fillet_TT_PointOn(AcGeLineSeg2d t1, AcGeLineSeg2d t2, AcGePoint2d point, RvGeParabola& out) {
  if (isVerticalTangent(t1) || isVerticalTangent(t2)) return 0;
  const double s1 = tangentGrade(t1), s2 = tangentGrade(t2);
  // The bracket reaches from each end of t1 to t2's line along the horizontal. A horizontal t2 never
  // meets that line: the bracket is then twice the run from t1's farther end to the tangents'
  // intersection (the symmetric curve that starts there).
  double bound = std::max(horizontalReach(t2, t1.startPoint()), horizontalReach(t2, t1.endPoint()));
  if (s2 == 0) {
    AcGeLine2d l1, l2;
    t1.getLine(l1);
    t2.getLine(l2);
    AcGePoint2d pvi;
    if (!l1.intersectWith(l2, pvi)) return 0;
    bound = 2 * std::max(std::fabs(pvi.x - t1.startPoint().x), std::fabs(pvi.x - t1.endPoint().x));
  }
  double lo = 0, hi = bound, l = bound / 2;
  for (int step = 0; step < kFilletBisectionSteps; ++step) {
    const int found = fillet_TT_LenProj(t1, t2, l, out);
    const double y = out.pointAtLengthProj(point.x - out.basePoint().x).y;
    if (std::fabs(y - point.y) < kFilletPointOnTol) return found;
    // A longer curve passes farther from the tangents' corner: below it on a crest (s1 > s2),
    // above it in a sag. With grades 0.1 and -0.1 it passes 2.5 below the corner at l = 100 and 5
    // below at l = 200, so a crest above the point is too short.
    const bool tooShort = s1 > s2 ? y > point.y : y < point.y;
    if (!narrowLengthBracket(tooShort, l, lo, hi, kFilletPointOnBracket)) return 0;
  }
  return 0;
}

int RvGeParabola::fillet_TT_Radius(AcGeLineSeg2d t1, AcGeLineSeg2d t2, double radius, RvGeParabola& out) {
  if (isVerticalTangent(t1) || isVerticalTangent(t2)) return 0;
  // The radius acts as projected length per unit of grade change: grades 0.1 and -0.1 with radius
  // 1000 give a length of 200. The sign of radius has no effect.
  return fillet_TT_LenProj(t1, t2, std::fabs((tangentGrade(t1) - tangentGrade(t2)) * radius), out);
}

int RvGeParabola::fillet_VT_PointStart(AcGeVector2d startDirection, AcGePoint2d start, AcGeLineSeg2d t2,
                                       RvGeParabola& out) {
  // The segment built here only supplies a grade for t1; a vertical direction makes the call
  // return 0.
  return fillet_TT_PointStart(AcGeLineSeg2d(start - startDirection, start + startDirection), t2, start, out);
}

int RvGeParabola::fillet_TV_PointEnd(AcGeLineSeg2d t1, AcGeVector2d endDirection, AcGePoint2d end, RvGeParabola& out) {
  return fillet_TT_PointEnd(t1, AcGeLineSeg2d(end - endDirection, end + endDirection), end, out, 0);
}

int RvGeParabola::fillet_Asymmetrical_TT_LenProjMidShift(const AcGeLineSeg2d& t1, const AcGeLineSeg2d& t2, double L1,
                                                         double L2, double midShift, RvGeParabola& first,
                                                         RvGeParabola& second, int extendStart, int extendEnd) {
  if (isVerticalTangent(t1) || isVerticalTangent(t2)) return 0;
  AcGeLine2d l1, l2;
  t1.getLine(l1);
  t2.getLine(l2);
  AcGePoint2d pvi;
  if (!l1.intersectWith(l2, pvi) || L1 + L2 == 0) return 0;
  const double s1 = tangentGrade(t1), s2 = tangentGrade(t2);
  const double k1 = t1.startPoint().y - s1 * t1.startPoint().x;
  const double k2 = t2.startPoint().y - s2 * t2.startPoint().x;
  const double c = pvi.x + midShift;
  const AcGePoint2d start(c - L1, s1 * (c - L1) + k1);
  // gm is the grade at the join, chosen so that the two chords, of grades (s1 + gm) / 2 and (gm +
  // s2) / 2, lead from start to end. With midShift 0 it reduces to (s1 * L1 + s2 * L2) / (L1 +
  // L2): 0.1 and -0.1 over 100 and 50 give 5 / 150, about 0.033.
  const double gm = (2 * c * (s2 - s1) + 2 * (k2 - k1) + s2 * L2 + s1 * L1) / (L1 + L2);
  first.set(start, s1, gm, L1);
  const AcGePoint2d end(c + L2, s2 * (c + L2) + k2);
  // Building on the first half's end point and end direction makes the halves share position and
  // grade at the join.
  second = RvGeParabola(first.endPoint(), first.endDirection(), end);
  if (extendStart == 0 && !t1.isOn(start)) return 0;
  if (extendEnd != 0) return 1;
  return t2.isOn(second.endPoint()) ? 1 : 0;
}
