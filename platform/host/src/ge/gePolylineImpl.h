#pragma once
// Evaluation of a polyline through its points, shared by the 2D and 3D polylines: fit point i lies at
// parameter i and the parameter runs linearly along each piece.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "gedblar.h"

namespace rvge {

template <class Points>
int pieceOf(const Points& pts, double t) {
  const int n = pts.length();
  if (n < 2 || !(t > 0.0)) return 0;
  return std::min(static_cast<int>(std::floor(t)), n - 2);
}

template <class Point, class Points>
Point polyEval(const Points& pts, double t) {
  const int n = pts.length();
  if (n == 0) return Point();
  if (n == 1 || !std::isfinite(t)) return pts[0];
  const int i = pieceOf(pts, t);
  return pts[i] + (pts[i + 1] - pts[i]) * (t - i);
}

template <class Vector, class Points>
Vector polyDerivative(const Points& pts, double t) {
  if (pts.length() < 2) return Vector();
  const int i = pieceOf(pts, t);
  return pts[i + 1] - pts[i];
}

// Parameter of the point of the polyline nearest to p; the first piece wins a tie.
template <class Point, class Points>
double polyParamOf(const Points& pts, const Point& p) {
  const int n = pts.length();
  if (n < 2) return 0.0;
  double best = 0.0, bestDist = -1.0;
  for (int i = 0; i + 1 < n; ++i) {
    const auto v = pts[i + 1] - pts[i];
    const double vv = v.lengthSqrd();
    double s = vv > 0.0 ? (p - pts[i]).dotProduct(v) / vv : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    const double d = (pts[i] + v * s).distanceTo(p);
    if (bestDist < 0.0 || d < bestDist) {
      bestDist = d;
      best = i + s;
    }
  }
  return best;
}

// Arc length from parameter 0 to t (t within the interval).
template <class Points>
double polyLengthTo(const Points& pts, double t) {
  const int n = pts.length();
  if (n < 2) return 0.0;
  t = std::clamp(t, 0.0, static_cast<double>(n - 1));
  const int k = pieceOf(pts, t);
  double len = 0.0;
  for (int i = 0; i < k; ++i) len += pts[i].distanceTo(pts[i + 1]);
  return len + pts[k].distanceTo(pts[k + 1]) * (t - k);
}

// Parameter at arc length s from the start (clamped to the polyline).
template <class Points>
double polyParamAtLength(const Points& pts, double s) {
  const int n = pts.length();
  if (n < 2 || !(s > 0.0)) return 0.0;
  for (int i = 0; i + 1 < n; ++i) {
    const double piece = pts[i].distanceTo(pts[i + 1]);
    if (s <= piece) return piece > 0.0 ? i + s / piece : static_cast<double>(i);
    s -= piece;
  }
  return n - 1.0;
}

// The points from parameter a to b: the two ends and the fit points strictly between, in that order.
template <class Points>
void polySamples(const Points& fit, double a, double b, Points& pts, AcGeDoubleArray& params) {
  using Point = std::remove_cv_t<std::remove_reference_t<decltype(fit[0])>>;
  pts.append(polyEval<Point>(fit, a));
  params.append(a);
  if (a == b) return;
  const int n = fit.length();
  if (a < b) {
    for (int i = static_cast<int>(std::floor(a)) + 1; i < n && i < b; ++i) {
      if (i <= a) continue;
      pts.append(fit[i]);
      params.append(i);
    }
  } else {
    for (int i = static_cast<int>(std::ceil(a)) - 1; i >= 0 && i > b; --i) {
      if (i >= a || i >= n) continue;
      pts.append(fit[i]);
      params.append(i);
    }
  }
  pts.append(polyEval<Point>(fit, b));
  params.append(b);
}

}  // namespace rvge
