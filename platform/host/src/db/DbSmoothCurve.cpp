// Curve protocol of smooth curves by quadrature and refinement.
#include "DbSmoothCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

void RvDbSmoothCurve::chordPathWithin(RvDbCurvePath& path, double deviation, int perSpan) const {
  if (!(deviation > 0.0) || !std::isfinite(deviation)) return chordPath(path, perSpan);
  // The parameters of the chords' ends, from the even ones on: a chord is halved while the curve's points a
  // quarter, half and three quarters along it stray from it by more than nine tenths of the deviation (the
  // curve may stray a little more between them), as long as the chords stay within their count (and the
  // halves apart as numbers).
  const size_t spans = breaks.size() > 1 ? breaks.size() - 1 : 0;
  const size_t most = std::max(kMostDrawnChords, spans * size_t(perSpan));
  std::vector<std::pair<double, AcGePoint3d>> ends;
  for (size_t i = 0; i < spans; ++i) {
    const double h = (breaks[i + 1] - breaks[i]) / perSpan;
    if (!(h > 0.0)) continue;
    for (int k = 0; k < perSpan; ++k) {
      const double t = breaks[i] + k * h;
      ends.emplace_back(t, point(t));
    }
  }
  if (ends.empty()) return;
  ends.emplace_back(breaks.back(), point(breaks.back()));
  auto strays = [&](const std::pair<double, AcGePoint3d>& a, const std::pair<double, AcGePoint3d>& b) {
    const AcGeVector3d chord = b.second - a.second;
    const double length = chord.length();
    for (double f : {0.25, 0.5, 0.75}) {
      const AcGeVector3d off = point(a.first + (b.first - a.first) * f) - a.second;
      const double away = length > 0.0 ? off.crossProduct(chord).length() / length : off.length();
      if (away > 0.9 * deviation) return true;
    }
    return false;
  };
  std::vector<std::pair<double, AcGePoint3d>> drawn{ends.front()};
  // Each even chord in turn, halved depth first: its right halves wait on a stack.
  for (size_t k = 0; k + 1 < ends.size(); ++k) {
    std::vector<std::pair<double, AcGePoint3d>> waiting{ends[k + 1]};
    while (!waiting.empty()) {
      const std::pair<double, AcGePoint3d>& from = drawn.back();
      const std::pair<double, AcGePoint3d> to = waiting.back();
      const double middle = from.first + (to.first - from.first) / 2;
      const bool room = drawn.size() + waiting.size() + (ends.size() - k) < most;
      if (room && middle > from.first && middle < to.first && strays(from, to)) {
        waiting.emplace_back(middle, point(middle));
        continue;
      }
      drawn.push_back(to);
      waiting.pop_back();
    }
  }
  for (size_t k = 0; k + 1 < drawn.size(); ++k)
    path.addLine(drawn[k].second, drawn[k + 1].second, drawn[k].first, drawn[k + 1].first);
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
