// Curve protocol of smooth curves by quadrature and refinement.
#include "DbSmoothCurve.h"

#include <algorithm>
#include <cmath>

namespace {

// Eight-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr double kNodes[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                              0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
constexpr double kWeights[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                                0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
// Each span is integrated in this many pieces; enough for ellipses of ratio 0.01 to 1e-12.
constexpr int kPiecesPerSpan = 32;
constexpr int kSamplesPerSpan = 64;

}  // namespace

double RvDbSmoothCurve::length(double a, double b) const {
  if (b < a) return -length(b, a);
  double total = 0.0;
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    const double lo = std::max(a, breaks[i]), hi = std::min(b, breaks[i + 1]);
    if (!(hi > lo)) continue;
    const double h = (hi - lo) / kPiecesPerSpan;
    for (int k = 0; k < kPiecesPerSpan; ++k) {
      const double mid = lo + (k + 0.5) * h;
      for (int j = 0; j < 8; ++j) total += kWeights[j] * deriv(mid + 0.5 * h * kNodes[j]).length() * 0.5 * h;
    }
  }
  return total;
}

double RvDbSmoothCurve::paramAtLength(double s) const {
  double lo = startParam(), hi = endParam();
  if (s <= 0.0) return lo;
  if (s >= length(lo, hi)) return hi;
  double t = lo + (hi - lo) * s / length(lo, hi);
  for (int round = 0; round < 100; ++round) {
    const double f = length(startParam(), t) - s;
    if (std::fabs(f) < 1e-12 * (1.0 + s)) break;
    if (f > 0) hi = t;
    else lo = t;
    const double speed = deriv(t).length();
    double next = speed > 0.0 ? t - f / speed : 0.5 * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    t = next;
  }
  return t;
}

double RvDbSmoothCurve::closestParam(const AcGePoint3d& p) const {
  double best = startParam(), bestDist = p.distanceTo(point(best));
  double step = 0.0;
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    const double h = (breaks[i + 1] - breaks[i]) / kSamplesPerSpan;
    for (int k = 0; k <= kSamplesPerSpan; ++k) {
      const double t = breaks[i] + k * h;
      const double d = p.distanceTo(point(t));
      if (d < bestDist) {
        bestDist = d;
        best = t;
        step = h;
      }
    }
  }
  // Golden-section search of the distance in the sample's neighbourhood.
  double lo = std::max(startParam(), best - step), hi = std::min(endParam(), best + step);
  const double g = 0.6180339887498949;
  for (int round = 0; round < 200 && hi - lo > 1e-15 * (1.0 + std::fabs(hi)); ++round) {
    const double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
    if (p.distanceTo(point(m1)) < p.distanceTo(point(m2))) hi = m2;
    else lo = m1;
  }
  double t = 0.5 * (lo + hi);
  // The distance is flat at its minimum; its root condition (C(t) - p) . C'(t) = 0 is not, and Newton
  // steps on it give the parameter to full precision.
  for (int round = 0; round < 8; ++round) {
    const AcGeVector3d d1 = deriv(t), off = point(t) - p;
    const double g = off.dotProduct(d1), dg = d1.lengthSqrd() + off.dotProduct(secondDeriv(t));
    if (!(dg > 0.0)) break;
    const double next = std::clamp(t - g / dg, startParam(), endParam());
    if (next == t) break;
    t = next;
  }
  return p.distanceTo(point(t)) <= bestDist ? t : best;
}

void RvDbSmoothCurve::chordPath(RvDbCurvePath& path, int perSpan) const {
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    const double h = (breaks[i + 1] - breaks[i]) / perSpan;
    if (!(h > 0.0)) continue;
    for (int k = 0; k < perSpan; ++k) {
      const double t0 = breaks[i] + k * h, t1 = k + 1 == perSpan ? breaks[i + 1] : t0 + h;
      path.addLine(point(t0), point(t1), t0, t1);
    }
  }
}

bool RvDbSmoothCurve::contains(double t) const {
  const double tol = 1e-10 * std::max(1.0, std::fabs(endParam() - startParam()));
  return t >= startParam() - tol && t <= endParam() + tol;
}

AcGeVector3d RvDbSmoothCurve::secondDeriv(double t) const {
  const double h = 1e-5 * std::max(1.0, std::fabs(endParam() - startParam()));
  const double lo = std::max(startParam(), t - h), hi = std::min(endParam(), t + h);
  if (!(hi > lo)) return AcGeVector3d(0, 0, 0);
  return (deriv(hi) - deriv(lo)) / (hi - lo);
}
