#pragma once
// The curve protocol of curves that are neither lines nor arcs (ellipses, splines): lengths by
// Gauss-Legendre quadrature of the speed, parameters at a length by Newton steps kept inside a
// bracket, nearest points by sampling and refinement, and a chord path for drawing, extents and
// crossings.
#include <functional>
#include <vector>

#include "DbCurvePath.h"

class RvDbSmoothCurve {
public:
  std::function<AcGePoint3d(double)> point;
  std::function<AcGeVector3d(double)> deriv;
  // Parameters where the curve may change its smoothness (knots), first and last included.
  std::vector<double> breaks;

  double startParam() const { return breaks.front(); }
  double endParam() const { return breaks.back(); }
  bool contains(double t) const;
  // By central differences of the first derivative, inside the span of t.
  AcGeVector3d secondDeriv(double t) const;
  // Length of the curve between two parameters (negative when b < a).
  double length(double a, double b) const;
  // The parameter at a length from the start, clamped to the curve.
  double paramAtLength(double s) const;
  // The parameter of the point of the curve nearest to p.
  double closestParam(const AcGePoint3d& p) const;
  // Chords through points of the curve, `perSpan` of them between two breaks.
  void chordPath(RvDbCurvePath& path, int perSpan) const;
  // Chords that stay within `deviation` of the curve, for drawing: at least `perSpan` between two breaks,
  // each halved while the curve strays from it by more (at most kMostDrawnChords in all); `perSpan` between
  // two breaks for a deviation that is no length.
  static constexpr size_t kMostDrawnChords = 1u << 16;
  void chordPathWithin(RvDbCurvePath& path, double deviation, int perSpan) const;
};

class AcDbSpline;
// A new spline through the points of the curve moved by `dist` to the right of the direction of travel
// seen from `normal` (outwards on counter-clockwise closed curves), `perSpan` points between two
// breaks; null when the offset points collapse.
AcDbSpline* rvdbOffsetSpline(const RvDbSmoothCurve& curve, const AcGeVector3d& normal, double dist, bool closed,
                             int perSpan);

class AcDbSpline;
// The spline whose control frame is `frame`: a clamped uniform B-spline of the given degree; a closed
// frame returns to its first point. Null when the frame has fewer than degree + 1 points.
AcDbSpline* rvdbSplineOfFrame(const AcGePoint3dArray& frame, int degree, bool closed);
