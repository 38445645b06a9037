#pragma once
// The two halves of an asymmetric vertical curve as plain parabolas: their points, grades, range test and
// the rebuilds the edits and grips share.
#include <cmath>

#include "RvGeParabola.h"

namespace rvpfasym {

inline double signOf(double length) { return length < 0 ? -1.0 : 1.0; }

// The range test of a half: sign(L)·t ≥ 0 and |t| ≤ |L|.
inline bool inHalf(double t, double length) { return signOf(length) * t >= 0 && std::fabs(t) <= std::fabs(length); }

// The offset of a half's vertex (its point of zero grade); not finite for equal grades.
inline double vertexOffset(double gradeIn, double gradeOut, double length) {
  return -gradeIn * std::fabs(length) / (gradeOut - gradeIn);
}

inline double elevationOn(const RvGeParabola& half, double t) {
  const double l = half.lengthProj();
  const double bend = l == 0 ? 0.0 : (half.gradeOut() - half.gradeIn()) * t * t / (2 * l);
  return half.basePoint().y + half.gradeIn() * t + bend;
}

inline double gradeOn(const RvGeParabola& half, double t) {
  const double l = half.lengthProj();
  if (l == 0) return half.gradeIn();
  if (t == l) return half.gradeOut();
  return half.gradeIn() + (half.gradeOut() - half.gradeIn()) * t / l;
}

inline AcGePoint2d pointOn(const RvGeParabola& half, double t) {
  return AcGePoint2d(half.basePoint().x + t, elevationOn(half, t));
}

inline AcGePoint2d endOf(const RvGeParabola& half) { return pointOn(half, half.lengthProj()); }

// The parabola from `start` with the start grade that passes `end`.
inline RvGeParabola fromStartGrade(const AcGePoint2d& start, double startGrade, const AcGePoint2d& end) {
  const double l = end.x - start.x;
  return RvGeParabola(start, startGrade, 2 * (end.y - start.y) / l - startGrade, l);
}

// The parabola from `start` that reaches `end` with the end grade.
inline RvGeParabola toEndGrade(const AcGePoint2d& start, const AcGePoint2d& end, double endGrade) {
  const double l = end.x - start.x;
  return RvGeParabola(start, 2 * (end.y - start.y) / l - endGrade, endGrade, l);
}

// The three-point parabola when the middle lies strictly between the ends in station. Otherwise the
// half is built from the end that stays and its grade to the point that moved, so that a degenerate
// drag never snaps the curve to the default parabola at the origin.
inline RvGeParabola throughThree(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, bool keepStart,
                                 double keptGrade) {
  if (a.x < b.x && b.x < c.x) return RvGeParabola(a, b, c);
  return keepStart ? fromStartGrade(a, keptGrade, c) : toEndGrade(a, c, keptGrade);
}

}  // namespace rvpfasym
