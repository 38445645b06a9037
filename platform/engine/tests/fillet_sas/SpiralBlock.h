#pragma once
// A spiral block evaluated on its own, for checking the engine's chains: the seven values start radius
// (signed, positive clockwise, magnitude 1e19 or more straight, its sign then the turning sense), end
// radius (magnitude, turning with the start), base length, base point, start direction. Points come from
// Simpson's rule on the tangent angle, independently of the engine's series.
#include <cmath>

namespace sas_test {

constexpr double kPi = 3.14159265358979323846;

struct P2 {
  double x = 0, y = 0;
};
inline P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
inline P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
inline P2 operator*(double k, P2 a) { return {k * a.x, k * a.y}; }
inline double dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
inline double len(P2 a) { return std::hypot(a.x, a.y); }
inline P2 left(P2 d) { return {-d.y, d.x}; }
inline P2 unit(double angle) { return {std::cos(angle), std::sin(angle)}; }

struct Spiral {
  double k0 = 0, k1 = 0, L = 0, dir = 0;  // curvatures counter-clockwise positive, start angle
  P2 base;

  static double curvature(double radius, int sense) {
    return std::fabs(radius) >= 1e19 ? 0.0 : sense / std::fabs(radius);
  }
  static Spiral of(const double* b) {
    Spiral s;
    const int sense = b[0] > 0 ? -1 : 1;
    s.k0 = curvature(b[0], sense);
    s.k1 = curvature(b[1], sense);
    s.L = b[2];
    s.base = {b[3], b[4]};
    s.dir = std::atan2(b[6], b[5]);
    return s;
  }
  double k(double s) const { return L > 0 ? k0 + (k1 - k0) * s / L : k0; }
  double angle(double s) const { return dir + k0 * s + (L > 0 ? (k1 - k0) * s * s / (2 * L) : 0.0); }
  P2 tangent(double s) const { return unit(angle(s)); }
  P2 point(double s) const {
    const int n = 4000;
    const double h = s / n;
    P2 sum;
    for (int i = 0; i <= n; ++i) {
      const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
      sum = sum + w * tangent(i * h);
    }
    return base + (h / 3) * sum;
  }
  P2 end() const { return point(L); }
  // Centre of curvature at s (k(s) not 0).
  P2 centre(double s) const { return point(s) + (1.0 / k(s)) * left(tangent(s)); }
};

// Turn from a to b about c in the sense of the curvature k, in [0, 2 pi).
inline double turnAbout(P2 c, P2 a, P2 b, double k) {
  double t = std::atan2(cross(a - c, b - c), dot(a - c, b - c));
  if (k < 0) t = -t;
  return t < 0 ? t + 2 * kPi : t;
}

}  // namespace sas_test
