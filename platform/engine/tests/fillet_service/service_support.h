#pragma once
// Independent geometry for the service tests: a curve whose curvature runs linearly is integrated
// numerically (Gauss-Legendre on the cosine and sine of its tangent angle), and the centres of its end
// circles follow from the end poses.
#include <cmath>

namespace service_test {

constexpr double kPi = 3.14159265358979323846;

struct Pt {
  double x = 0.0, y = 0.0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }
inline double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A point of a curve with its tangent angle and signed curvature (counter-clockwise positive).
struct State {
  Pt p;
  double theta = 0.0;
  double k = 0.0;
  Pt centre() const { return p + (1.0 / k) * Pt{-std::sin(theta), std::cos(theta)}; }
  Pt dir() const { return {std::cos(theta), std::sin(theta)}; }
};

// Runs the curve of curvature k(s) = from.k + rate s over the length (5-point Gauss-Legendre on 400
// panels).
inline State run(const State& from, double rate, double length) {
  static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
  static const double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                              0.2369268850561891};
  const int panels = 400;
  const double h = length / panels;
  double cx = 0.0, cy = 0.0;
  for (int i = 0; i < panels; ++i) {
    const double mid = (i + 0.5) * h;
    for (int j = 0; j < 5; ++j) {
      const double s = mid + 0.5 * h * x[j];
      const double a = from.theta + from.k * s + 0.5 * rate * s * s;
      cx += 0.5 * h * w[j] * std::cos(a);
      cy += 0.5 * h * w[j] * std::sin(a);
    }
  }
  State to;
  to.p = from.p + Pt{cx, cy};
  to.theta = from.theta + from.k * length + 0.5 * rate * length * length;
  to.k = from.k + rate * length;
  return to;
}

// The clothoid from curvature k0 to k1 over the length, started at the origin along +X.
inline State clothoid(double k0, double k1, double length) {
  State s;
  s.k = k0;
  return run(s, (k1 - k0) / length, length);
}

}  // namespace service_test
