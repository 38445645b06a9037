// Projections, tangents and intersections on a clothoid curve.
//
// Each search is a root of a smooth function of the base length whose derivative is known in closed
// form; findRoots() cuts the spiral into pieces over which the tangent turns by at most 0.1 radian, so
// that each piece holds at most one extremum of the function.
#include <algorithm>

#include "clothoid_math.h"

namespace rv::clothoid {
namespace {

constexpr double kPieceTurn = 0.1;
constexpr int kMinPieces = 8;

Vec2 searchLeftOf(Vec2 t) { return {-t.y, t.x}; }

// The point and tangent at the last base length asked for: findRoots() asks for a function and its
// derivative at the same places, and each point costs a clothoid integral.
class PointCache {
public:
  explicit PointCache(const Clothoid& c, bool onCurve) : c_(c), onCurve_(onCurve) {}
  const PointCache& at(double s) {
    if (s != s_) {
      s_ = s;
      t = c_.tangent(s);
      p = onCurve_ ? c_.point(s) : c_.basePoint(s);
    }
    return *this;
  }
  Vec2 p;
  Vec2 t;

private:
  const Clothoid& c_;
  bool onCurve_;
  double s_ = std::nan("");
};

// Size of the problem, for tolerances on function values.
double scaleOf(const Clothoid& c, Vec2 p) { return c.length + norm(p - c.start) + std::fabs(c.offset) + 1.0; }

}  // namespace

std::vector<double> normalFeet(const Clothoid& c, Vec2 p) {
  // g(s) = (p - C(s)) . T(s); g'(s) = -1 + k(s) (p - C(s)) . N(s), N the left normal.
  PointCache at(c, false);
  auto g = [&](double s) {
    const PointCache& q = at.at(s);
    return dot(p - q.p, q.t);
  };
  auto dg = [&](double s) {
    const PointCache& q = at.at(s);
    return -1.0 + c.curvature(s) * dot(p - q.p, searchLeftOf(q.t));
  };
  std::vector<double> roots;
  findRoots(g, dg, 0.0, c.length, scanPieces(c, kPieceTurn, kMinPieces), 1e-13 * scaleOf(c, p), roots);
  return roots;
}

double closestBase(const Clothoid& c, Vec2 p) {
  double best = 0.0;
  double bestDistance = norm(p - c.point(0.0));
  auto consider = [&](double s) {
    double d = norm(p - c.point(s));
    if (d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  };
  consider(c.length);
  for (double s : normalFeet(c, p)) consider(s);
  return best;
}

std::vector<double> tangentPointsFrom(const Clothoid& c, Vec2 p) {
  // q(s) = T(s) x (p - P(s)); q'(s) = -k(s) T(s) . (p - P(s)).
  PointCache at(c, true);
  auto q = [&](double s) {
    const PointCache& k = at.at(s);
    return cross(k.t, p - k.p);
  };
  auto dq = [&](double s) {
    const PointCache& k = at.at(s);
    return -c.curvature(s) * dot(k.t, p - k.p);
  };
  std::vector<double> roots;
  findRoots(q, dq, 0.0, c.length, scanPieces(c, kPieceTurn, kMinPieces), 1e-13 * scaleOf(c, p), roots);
  return roots;
}

std::vector<double> lineCrossings(const Clothoid& c, Vec2 a, Vec2 u, std::vector<bool>& touching) {
  // h(s) = u x (P(s) - a); h'(s) = speed(s) u x T(s).
  PointCache at(c, true);
  auto h = [&](double s) { return cross(u, at.at(s).p - a); };
  auto dh = [&](double s) { return c.speed(s) * cross(u, at.at(s).t); };
  std::vector<double> roots;
  touching.clear();
  findRoots(h, dh, 0.0, c.length, scanPieces(c, kPieceTurn, kMinPieces), 1e-12 * scaleOf(c, a), roots, &touching);
  return roots;
}

std::vector<double> circleCrossings(const Clothoid& c, Vec2 q, double r) {
  // f(s) = |P(s) - q| - r; f'(s) = speed(s) T(s) . (P(s) - q) / |P(s) - q|.
  PointCache at(c, true);
  auto f = [&](double s) { return norm(at.at(s).p - q) - r; };
  auto df = [&](double s) {
    const PointCache& k = at.at(s);
    Vec2 v = k.p - q;
    double n = norm(v);
    return n > 0.0 ? c.speed(s) * dot(k.t, v) / n : 0.0;
  };
  std::vector<double> roots;
  findRoots(f, df, 0.0, c.length, scanPieces(c, kPieceTurn, kMinPieces), 1e-12 * (scaleOf(c, q) + r), roots);
  return roots;
}

std::vector<std::pair<double, double>> curveCrossings(const Clothoid& a, const Clothoid& b) {
  // Both curves are cut into nearly straight pieces; each pair of pieces whose widened boxes meet is
  // solved by Newton's method in (s, t) from the crossing of their chords.
  struct Piece {
    double s0, s1;
    Vec2 p0, p1;
    double lo[2], hi[2];
  };
  auto cut = [](const Clothoid& c) {
    int n = scanPieces(c, kPieceTurn, kMinPieces);
    std::vector<Piece> pieces;
    Vec2 prev = c.point(0.0);
    for (int j = 0; j < n; ++j) {
      Piece pc;
      pc.s0 = c.length * j / n;
      pc.s1 = (j + 1 == n) ? c.length : c.length * (j + 1) / n;
      pc.p0 = prev;
      pc.p1 = c.point(pc.s1);
      prev = pc.p1;
      // A piece turning by at most 0.1 rad stays within 0.1 of its length from its chord.
      double reach = 0.1 * std::fabs(c.distance(pc.s1) - c.distance(pc.s0)) + 1e-9 * (c.length + 1.0);
      pc.lo[0] = std::min(pc.p0.x, pc.p1.x) - reach;
      pc.hi[0] = std::max(pc.p0.x, pc.p1.x) + reach;
      pc.lo[1] = std::min(pc.p0.y, pc.p1.y) - reach;
      pc.hi[1] = std::max(pc.p0.y, pc.p1.y) + reach;
      pieces.push_back(pc);
    }
    return pieces;
  };
  std::vector<Piece> pa = cut(a);
  std::vector<Piece> pb = cut(b);
  double scale = a.length + b.length + norm(a.start - b.start) + 1.0;
  std::vector<std::pair<double, double>> found;
  for (const Piece& x : pa) {
    for (const Piece& y : pb) {
      if (x.hi[0] < y.lo[0] || y.hi[0] < x.lo[0] || x.hi[1] < y.lo[1] || y.hi[1] < x.lo[1]) continue;
      // Start from the crossing of the chords (their middles when parallel).
      Vec2 cx = x.p1 - x.p0;
      Vec2 cy = y.p1 - y.p0;
      double den = cross(cx, cy);
      double u = 0.5, v = 0.5;
      if (std::fabs(den) > 1e-14 * norm(cx) * norm(cy)) {
        u = std::clamp(cross(y.p0 - x.p0, cy) / den, 0.0, 1.0);
        v = std::clamp(cross(y.p0 - x.p0, cx) / den, 0.0, 1.0);
      }
      double s = x.s0 + u * (x.s1 - x.s0);
      double t = y.s0 + v * (y.s1 - y.s0);
      bool converged = false;
      for (int it = 0; it < 50; ++it) {
        Vec2 r = a.point(s) - b.point(t);
        Vec2 ta = a.speed(s) * a.tangent(s);
        Vec2 tb = b.speed(t) * b.tangent(t);
        // ta ds - tb dt = -r, by Cramer's rule.
        double det = -cross(ta, tb);
        if (det == 0.0) break;
        double ds = cross(r, tb) / det;
        double dt = -cross(ta, r) / det;
        s = std::clamp(s + ds, -a.length, 2.0 * a.length);
        t = std::clamp(t + dt, -b.length, 2.0 * b.length);
        if (std::fabs(ds) + std::fabs(dt) <= 1e-15 * scale) {
          converged = true;
          break;
        }
      }
      if (!converged) {
        if (!(norm(a.point(s) - b.point(t)) <= 1e-10 * scale)) continue;
      }
      double slack = 1e-12 * scale;
      if (s < -slack || s > a.length + slack || t < -slack || t > b.length + slack) continue;
      s = std::clamp(s, 0.0, a.length);
      t = std::clamp(t, 0.0, b.length);
      if (norm(a.point(s) - b.point(t)) > 1e-9 * scale) continue;
      bool seen = false;
      for (const auto& f : found) {
        // Crossings where the curves touch converge only to about the square root of the precision.
        if (norm(a.point(f.first) - a.point(s)) <= 1e-6 * scale) seen = true;
      }
      if (!seen) found.emplace_back(s, t);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace rv::clothoid
