// Real roots of quadratic, cubic and quartic equations, each closed form polished by a bounded bisection.
#include "RvGeParabola.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSolverTwoThirdsPi = 2.0943951023931953;
constexpr double kSolverResidual = 1e-8;
constexpr double kCubicPolishWidth = 1e-8;
constexpr double kQuarticPolishWidth = 1e-12;
constexpr int kSolverPolishSteps = 10000;
constexpr double kSolverFarRoots = 1e20;
// Relative size below which the linear term of a depressed quartic counts as absent.
constexpr double kBiquadraticShare = 1e-14;

double smallestRootGap(const AcArray<double>& roots) {
  // With fewer than two roots this value is returned, and the quarter gap of 2.5e19 then acts as a
  // practically unlimited bracket.
  double gap = kSolverFarRoots;
  for (int i = 0; i < roots.length(); ++i)
    for (int j = i + 1; j < roots.length(); ++j) gap = std::min(gap, std::fabs(roots[i] - roots[j]));
  return gap;
}

// Bisection of value on [lo, hi]; returns the centre of the final interval, or x itself when the loop
// ran out of steps or the centre is no better than x.
template <class Value>
double polishRoot(const Value& value, double x, double halfWidth, double width) {
  double lo = x - halfWidth;
  double hi = x + halfWidth;
  for (int step = 0; step < kSolverPolishSteps; ++step) {
    const double mid = 0.5 * (lo + hi);
    const double fm = value(mid);
    // Stops on a small residual, a narrow interval, or a midpoint that rounds onto an end because
    // no double lies between; the negated comparison also stops on NaN.
    if (std::fabs(fm) < kSolverResidual || !(hi - lo > width) || mid == lo || mid == hi) {
      const double centre = 0.5 * (lo + hi);
      return std::fabs(value(centre)) < std::fabs(value(x)) ? centre : x;
    }
    // Keeps the half where the sign changes, which closes on a root only if value has opposite
    // signs at lo and hi.
    if (fm * value(lo) >= 0) lo = mid;
    else hi = mid;
  }
  return x;
}

void appendOnce(AcArray<double>& roots, double x) {
  for (int i = 0; i < roots.length(); ++i)
    if (roots[i] == x) return;
  roots.append(x);
}
}  // namespace

double RvGeParabola::f(double a, double b, double c, double x) { return (a * x + b) * x + c; }
double RvGeParabola::f(double a, double b, double c, double d, double x) { return ((a * x + b) * x + c) * x + d; }
double RvGeParabola::f(double a, double b, double c, double d, double e, double x) {
  return (((a * x + b) * x + c) * x + d) * x + e;
}

void RvGeParabola::rvmtSolveSqareEq(double a, double b, double c, AcArray<double>& roots) {
  roots.removeAll();
  // When a and b are both zero no root is reported, whatever c is.
  if (a == 0) {
    if (b != 0) roots.append(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return;
  const double root = std::sqrt(disc);
  roots.append((root - b) / (2 * a));
  if (disc > 0) roots.append((-b - root) / (2 * a));
}

void RvGeParabola::rvmtSolveCubicEq(double a, double b, double c, double d, AcArray<double>& roots) {
  if (a == 0) {
    rvmtSolveSqareEq(b, c, d, roots);
    return;
  }
  roots.removeAll();
  const double p = b / a, q = c / a, r = d / a;
  const double bigQ = (p * p - 3 * q) / 9;
  const double bigR = (2 * p * p * p - 9 * p * q + 27 * r) / 54;
  const double q3 = bigQ * bigQ * bigQ;
  // Three distinct real roots: x³ - 6x² + 11x - 6 gives bigQ = 1/3, bigR = 0 and theta = π/2, and
  // the loop adds 1, 3 and 2. Passing this test implies bigQ > 0, so the square roots and the
  // division are defined.
  if (bigR * bigR < q3) {
    const double theta = std::acos(std::clamp(bigR / std::sqrt(q3), -1.0, 1.0));
    const double scale = -2 * std::sqrt(bigQ);
    for (double phi : {0.0, kSolverTwoThirdsPi, -kSolverTwoThirdsPi})
      roots.append(scale * std::cos(theta / 3 + phi) - p / 3);
  } else {
    const double sign = bigR >= 0 ? 1.0 : -1.0;
    // The sign lets |bigR| and the square root add instead of cancelling. bigA is 0 only when bigQ
    // and bigR both are, which is the triple root -p / 3, and the next line then avoids 0 / 0.
    const double bigA = -sign * std::cbrt(std::fabs(bigR) + std::sqrt(bigR * bigR - q3));
    const double bigB = bigA == 0 ? 0 : bigQ / bigA;
    roots.append(bigA + bigB - p / 3);
  }
  // A quarter of the smallest gap keeps the brackets of neighbouring roots apart, so two of them
  // are not polished onto the same root.
  const double quarterGap = std::fabs(smallestRootGap(roots) / 4);
  const auto value = [&](double x) { return f(a, b, c, d, x); };
  for (int i = 0; i < roots.length(); ++i)
    if (std::fabs(value(roots[i])) > kSolverResidual)
      roots[i] = polishRoot(value, roots[i], quarterGap, kCubicPolishWidth);
}

void RvGeParabola::rvmtSolveFourExpEq(double a, double b, double c, double d, double e, AcArray<double>& roots) {
  if (a == 0) {
    rvmtSolveCubicEq(b, c, d, e, roots);
    return;
  }
  roots.removeAll();
  const double B = b / a, C = c / a, D = d / a, E = e / a;
  // Substituting x = y - B / 4 removes the cubic term and leaves y⁴ + p·y² + q·y + r = 0.
  const double p = C - 3 * B * B / 8;
  const double q = B * B * B / 8 - B * C / 2 + D;
  const double r = E - B * D / 4 + B * B * C / 16 - 3 * B * B * B * B / 256;
  const double shift = -B / 4;
  // q is a sum of terms of about this size, so its rounding error grows with them; the cutoff is
  // therefore relative, with a floor of 1.
  const double scale = std::max({std::fabs(B * B * B), std::fabs(B * C), std::fabs(D), 1.0});
  AcArray<double> ys;
  if (std::fabs(q) <= kBiquadraticShare * scale) {
    // No linear term: y⁴ + p·y² + r = 0 is a quadratic in y².
    AcArray<double> squares;
    rvmtSolveSqareEq(1, p, r, squares);
    for (int i = 0; i < squares.length(); ++i) {
      if (squares[i] < 0) continue;
      const double y = std::sqrt(squares[i]);
      ys.append(y);
      ys.append(-y);
    }
  } else {
    AcArray<double> resolvent;
    rvmtSolveCubicEq(1, p, p * p / 4 - r, -q * q / 8, resolvent);
    // The resolvent always has a non-negative root (its value at 0 is −q²/8 ≤ 0); the split needs one.
    int best = -1;
    for (int i = 0; i < resolvent.length(); ++i) {
      // z must be strictly positive, because s = sqrt(2z) is a divisor below.
      if (resolvent[i] <= 0) continue;
      const double res = std::fabs(f(1, p, p * p / 4 - r, -q * q / 8, resolvent[i]));
      if (best < 0 || res < std::fabs(f(1, p, p * p / 4 - r, -q * q / 8, resolvent[best]))) best = i;
    }
    if (best < 0) return;
    const double z = resolvent[best];
    const double s = std::sqrt(2 * z);
    AcArray<double> part;
    // With s² = 2z the quartic splits into (y² - s·y + p/2 + z + q/(2s)) · (y² + s·y + p/2 + z -
    // q/(2s)). Each solve clears part, so its roots go to ys before the next one.
    rvmtSolveSqareEq(1, -s, p / 2 + z + q / (2 * s), part);
    ys.append(part);
    rvmtSolveSqareEq(1, s, p / 2 + z - q / (2 * s), part);
    ys.append(part);
  }
  // Exact duplicates collapse here, such as y = 0 entered as both 0 and -0; otherwise the smallest
  // gap would be 0 and the brackets would have no width.
  for (int i = 0; i < ys.length(); ++i) appendOnce(roots, ys[i] + shift);
  const double quarterGap = std::fabs(smallestRootGap(roots) / 4);
  const auto value = [&](double x) { return f(a, b, c, d, e, x); };
  for (int i = 0; i < roots.length(); ++i) {
    const double x = roots[i];
    if (!(std::fabs(value(x)) > kSolverResidual)) continue;
    // Equal signs at both ends, as where the curve only touches zero, give bisection no crossing
    // to close on, so the closed-form root stays.
    if (value(x - quarterGap) * value(x + quarterGap) > 0) continue;
    roots[i] = polishRoot(value, x, quarterGap, kQuarticPolishWidth);
  }
}
