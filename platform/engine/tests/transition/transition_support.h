#pragma once
// Helpers of the transition tests: plane vectors and a spiral block evaluated independently of the engine.
#include <cmath>

namespace transition_test {

struct V {
  double x, y;
};
inline V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
inline V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
inline V operator*(double k, V a) { return {k * a.x, k * a.y}; }
inline V leftOf(V d) { return {-d.y, d.x}; }
inline V unitAt(double a) { return {std::cos(a), std::sin(a)}; }
inline double dot(V a, V b) { return a.x * b.x + a.y * b.y; }
inline double cross(V a, V b) { return a.x * b.y - a.y * b.x; }
inline double norm(V a) { return std::hypot(a.x, a.y); }

// A spiral block evaluated by Simpson's rule on its linear curvature (counter-clockwise positive).
struct Block {
  double r1 = 0, r2 = 0, len = 0, bx = 0, by = 0, dx = 0, dy = 0;
  static bool straight(double r) { return std::fabs(r) >= 1e19; }
  double k0() const { return straight(r1) ? 0.0 : -1.0 / r1; }
  double k1() const {
    if (straight(r2)) return 0.0;
    int sign = straight(r1) ? (r1 > 0 ? -1 : 1) : (k0() > 0 ? 1 : -1);
    return sign / r2;
  }
  double k(double s) const { return k0() + (k1() - k0()) * s / len; }
  double angle(double s) const { return std::atan2(dy, dx) + k0() * s + 0.5 * (k1() - k0()) * s * s / len; }
  V dir(double s) const { return {std::cos(angle(s)), std::sin(angle(s))}; }
  V point(double s) const {
    const int n = 4000;
    double h = s / n, sx = 0, sy = 0;
    for (int i = 0; i <= n; ++i) {
      double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
      V d = dir(i * h);
      sx += w * d.x;
      sy += w * d.y;
    }
    return {bx + sx * h / 3, by + sy * h / 3};
  }
  // Centre of curvature at s.
  V centre(double s) const {
    V p = point(s), d = dir(s);
    double r = 1.0 / k(s);
    return {p.x - r * d.y, p.y + r * d.x};
  }
  // Turning sense: +1 counter-clockwise.
  int sense() const { return (k0() + k1()) > 0 ? 1 : -1; }
};

// One piece of a chain: curvature (counter-clockwise positive) from k0 to k1 over the length, not changing
// sign inside; k0 == k1 is an arc.
struct Piece {
  double k0, k1, len;
};

// The piece as a spiral block started at the point along the unit direction. A piece starting straight
// carries its turning sense in the sign of the straight start radius.
inline Block blockAt(const Piece& piece, V start, V dir) {
  Block b;
  b.r1 = piece.k0 != 0.0 ? -1.0 / piece.k0 : (piece.k1 < 0.0 ? 1e20 : -1e20);
  b.r2 = piece.k1 != 0.0 ? std::fabs(1.0 / piece.k1) : 1e20;
  b.len = piece.len;
  b.bx = start.x;
  b.by = start.y;
  b.dx = dir.x;
  b.dy = dir.y;
  return b;
}

// A bulge block: start, end, signed radius (positive clockwise), length.
struct Bulge {
  double sx = 0, sy = 0, ex = 0, ey = 0, rho = 0, lambda = 0;
  double k() const { return -1.0 / rho; }
  // The arc started along the direction d: its centre, and its end point and end direction by closed forms.
  V centre(V d) const { return V{sx, sy} + (1.0 / k()) * leftOf(d); }
  void endFrom(V d, V& end, V& endDir) const {
    const double turn = k() * lambda;
    const V c = centre(d), r = V{sx, sy} - c;
    end = c + V{r.x * std::cos(turn) - r.y * std::sin(turn), r.x * std::sin(turn) + r.y * std::cos(turn)};
    endDir = V{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
  }
};

}  // namespace transition_test
