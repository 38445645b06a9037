#pragma once
// Lengths of smooth curves: the integral of the speed by Gauss-Legendre quadrature, halving each piece
// until two halves agree with the whole.
#include <cmath>

namespace rvge {

// 8-point Gauss-Legendre rule on [a, b].
template <class F>
double gaussLegendre8(const F& f, double a, double b) {
  static constexpr double kNode[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
  static constexpr double kWeight[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
  const double mid = 0.5 * (a + b), half = 0.5 * (b - a);
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += kWeight[i] * (f(mid - half * kNode[i]) + f(mid + half * kNode[i]));
  return sum * half;
}

template <class F>
double adaptiveIntegral(const F& f, double a, double b, double whole, double relTol, int depth) {
  const double m = 0.5 * (a + b);
  const double left = gaussLegendre8(f, a, m), right = gaussLegendre8(f, m, b);
  if (depth <= 0 || std::fabs(left + right - whole) <= relTol * std::fabs(left + right) + 1e-300) return left + right;
  return adaptiveIntegral(f, a, m, left, relTol, depth - 1) + adaptiveIntegral(f, m, b, right, relTol, depth - 1);
}

// The integral of f from a to b (negative when b < a), to about 1e-13 relative.
template <class F>
double integrate(const F& f, double a, double b) {
  if (!(a != b) || !std::isfinite(a) || !std::isfinite(b)) return 0.0;
  if (b < a) return -integrate(f, b, a);
  return adaptiveIntegral(f, a, b, gaussLegendre8(f, a, b), 1e-13, 12);
}

// The parameter at which the integral of the speed from `datum` reaches `len` (len >= 0; backwards when
// forwards is false): Newton steps on the speed, kept inside a bracket that bisection narrows.
template <class F>
double paramAtIntegral(const F& speed, double datum, double len, bool forwards, double reach) {
  if (!(len > 0.0)) return datum;
  const double dir = forwards ? 1.0 : -1.0;
  auto lengthTo = [&](double step) {
    return forwards ? integrate(speed, datum, datum + step) : integrate(speed, datum - step, datum);
  };
  double lo = 0.0, hi = reach;
  // Widen until the bracket holds the length (curves are extended by their own formula).
  for (int i = 0; i < 60 && lengthTo(hi) < len; ++i) {
    lo = hi;
    hi *= 2.0;
  }
  double t = 0.5 * (lo + hi);
  for (int i = 0; i < 100; ++i) {
    const double g = lengthTo(t) - len;
    if (std::fabs(g) <= 1e-12 * (1.0 + len)) break;
    if (g > 0.0) hi = t;
    else lo = t;
    const double v = speed(datum + dir * t);
    double next = v > 0.0 ? t - g / v : 0.5 * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    t = next;
  }
  return datum + dir * t;
}

}  // namespace rvge
