// Arc fillets between two circles: arcs tangent to both circles, fixed by their radius, their length
// or a point they pass through. Each solution is a record of seven values: centre x, centre y, signed
// radius (positive: the arc turns clockwise from start to end), start x, start y (on the first circle),
// end x, end y (on the second circle).

#include "RvEngineSurface.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace rv::engine;

namespace {

constexpr int kRecord = 7;
constexpr int kMaxSolutions = 1000;  // the callers' buffers hold 1,000 records

struct Circle {
  double x, y, r;
};

struct Solution {
  double cx, cy, s, sx, sy, ex, ey;
};

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Centres of circles of radius R tangent to both circles: on each circle's tangency distance, R + r
// (outside) or |R - r| (inside), by branch: 0 left, 1 right of the line from the first circle's centre.
bool centre(const Circle& a, const Circle& b, double R, int outerA, int outerB, int branch, double& cx, double& cy) {
  const double da = outerA ? R + a.r : std::fabs(R - a.r), db = outerB ? R + b.r : std::fabs(R - b.r);
  const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
  if (d == 0.0 || da == 0.0 || db == 0.0) return false;
  const double along = (da * da - db * db + d * d) / (2 * d);
  const double h2 = da * da - along * along;
  if (h2 < 0.0) return false;
  const double h = std::sqrt(h2) * (branch == 0 ? 1.0 : -1.0);
  cx = a.x + along * dx / d - h * dy / d;
  cy = a.y + along * dy / d + h * dx / d;
  return true;
}

// The touching point of the fillet circle (centre c, radius R) with circle k.
void touch(const Circle& k, double cx, double cy, double R, double& tx, double& ty) {
  const double dx = k.x - cx, dy = k.y - cy, d = std::hypot(dx, dy);
  const double side = (R < k.r && d < k.r) ? -1.0 : 1.0;  // inside a larger circle the touch lies away from its centre
  tx = cx + side * R * dx / d;
  ty = cy + side * R * dy / d;
}

// Builds the solution for a centre; sense 0 takes the shorter arc, otherwise the arc through (px, py).
Solution make(const Circle& a, const Circle& b, double cx, double cy, double R, bool throughPoint, double px,
              double py) {
  Solution s{cx, cy, 0, 0, 0, 0, 0};
  touch(a, cx, cy, R, s.sx, s.sy);
  touch(b, cx, cy, R, s.ex, s.ey);
  const double turn = cross(s.sx - cx, s.sy - cy, s.ex - cx, s.ey - cy);
  bool counterClockwise = turn > 0;
  if (throughPoint) {
    // Counter-clockwise angles from the start: the arc holds p when p comes before the end.
    auto angle = [&](double x, double y) {
      double v = std::atan2(y - cy, x - cx) - std::atan2(s.sy - cy, s.sx - cx);
      return v < 0 ? v + 2 * M_PI : v;
    };
    counterClockwise = angle(px, py) <= angle(s.ex, s.ey);
  }
  s.s = counterClockwise ? -R : R;
  return s;
}

double arcLength(const Solution& s) {
  const double R = std::fabs(s.s);
  double a = std::atan2(s.ey - s.cy, s.ex - s.cx) - std::atan2(s.sy - s.cy, s.sx - s.cx);
  if (s.s < 0)  // counter-clockwise
    a = a < 0 ? a + 2 * M_PI : a;
  else a = a > 0 ? 2 * M_PI - a : -a;
  return R * a;
}

void add(std::vector<Solution>& out, const Solution& s, double scale) {
  for (const Solution& o : out)
    if (std::hypot(o.cx - s.cx, o.cy - s.cy) <= 1e-9 * scale && std::fabs(o.s - s.s) <= 1e-9 * scale) return;
  out.push_back(s);
}

int write(const std::vector<Solution>& sols, double* buffer) {
  const int n = std::min(static_cast<int>(sols.size()), kMaxSolutions);
  for (int i = 0; i < n; ++i) {
    const Solution& s = sols[i];
    const double rec[kRecord] = {s.cx, s.cy, s.s, s.sx, s.sy, s.ex, s.ey};
    std::copy(rec, rec + kRecord, buffer + kRecord * i);
  }
  return n;
}

bool readCircles(double* ax, double* ay, double* ar, double* bx, double* by, double* br, Circle& a, Circle& b) {
  if (!ax || !ay || !ar || !bx || !by || !br) return false;
  a = {*ax, *ay, std::fabs(*ar)};
  b = {*bx, *by, std::fabs(*br)};
  for (double v : {a.x, a.y, a.r, b.x, b.y, b.r})
    if (!std::isfinite(v)) return false;
  return a.r > 0 && b.r > 0;
}

double scaleOf(const Circle& a, const Circle& b) {
  return std::max({a.r, b.r, std::hypot(b.x - a.x, b.y - a.y), 1e-12});
}

std::vector<Solution> byRadius(const Circle& a, const Circle& b, double R) {
  std::vector<Solution> out;
  for (int oa = 1; oa >= 0; --oa)
    for (int ob = 1; ob >= 0; --ob)
      for (int br = 0; br < 2; ++br) {
        double cx, cy;
        if (centre(a, b, R, oa, ob, br, cx, cy)) add(out, make(a, b, cx, cy, R, false, 0, 0), scaleOf(a, b));
      }
  return out;
}

}  // namespace

RV_ENGINE_API int RV_J_OKR3R(double* radius, double* ax, double* ay, double* ar, double* bx, double* by, double* br,
                             double* buffer) {
  return guarded([&] {
    Circle a, b;
    if (!radius || !buffer || !readCircles(ax, ay, ar, bx, by, br, a, b) || !(*radius > 0) || !std::isfinite(*radius))
      return int(kBadArgs);
    return write(byRadius(a, b, *radius), buffer);
  });
}

RV_ENGINE_API int RV_J_OKR3L(double* length, double* ax, double* ay, double* ar, double* bx, double* by, double* br,
                             double* buffer) {
  return guarded([&] {
    Circle a, b;
    if (!length || !buffer || !readCircles(ax, ay, ar, bx, by, br, a, b) || !(*length > 0) || !std::isfinite(*length))
      return int(kBadArgs);
    const double L = *length, scale = scaleOf(a, b);
    std::vector<Solution> out;
    // For each kind of tangency and branch, the shorter arc's length as a function of the radius:
    // sampled on a logarithmic scale, each change of sign refined by bisection.
    for (int oa = 1; oa >= 0; --oa)
      for (int ob = 1; ob >= 0; --ob)
        for (int brn = 0; brn < 2; ++brn) {
          auto excess = [&](double R, bool& ok) {
            double cx, cy;
            ok = centre(a, b, R, oa, ob, brn, cx, cy);
            return ok ? arcLength(make(a, b, cx, cy, R, false, 0, 0)) - L : 0.0;
          };
          const int samples = 600;
          const double lo = 1e-6 * scale, hi = 1e6 * scale;
          double prevR = 0, prevV = 0;
          bool prevOk = false;
          for (int k = 0; k <= samples; ++k) {
            const double R = lo * std::pow(hi / lo, static_cast<double>(k) / samples);
            bool ok;
            const double v = excess(R, ok);
            if (ok && prevOk && (v == 0.0 || (v > 0) != (prevV > 0))) {
              double l = prevR, h = R, vl = prevV;
              for (int it = 0; it < 100; ++it) {
                const double m = 0.5 * (l + h);
                bool okm;
                const double vm = excess(m, okm);
                if (!okm) break;
                if ((vm > 0) == (vl > 0)) {
                  l = m;
                  vl = vm;
                } else {
                  h = m;
                }
              }
              const double R0 = 0.5 * (l + h);
              double cx, cy;
              if (centre(a, b, R0, oa, ob, brn, cx, cy)) {
                const Solution s = make(a, b, cx, cy, R0, false, 0, 0);
                if (std::fabs(arcLength(s) - L) <= 1e-7 * std::max(L, 1.0))  // not a jump of the shorter arc
                  add(out, s, scale);
              }
            }
            prevR = R;
            prevV = v;
            prevOk = ok;
          }
        }
    return write(out, buffer);
  });
}

RV_ENGINE_API int RV_J_OKR3U(double* px, double* py, double* ax, double* ay, double* ar, double* bx, double* by,
                             double* br, double* buffer) {
  return guarded([&] {
    Circle a, b;
    if (!px || !py || !buffer || !readCircles(ax, ay, ar, bx, by, br, a, b) || !std::isfinite(*px) ||
        !std::isfinite(*py))
      return int(kBadArgs);
    const double P[2] = {*px, *py};
    std::vector<Solution> out;
    // |C - O_k|^2 - |C - P|^2 = (R + e_k r_k)^2 - R^2 is linear in C and R: C = U + V R, then
    // |C - P| = R gives a quadratic in R.
    for (int ea : {1, -1})
      for (int eb : {1, -1}) {
        // 2 C.(P - O_k) - 2 e_k r_k R = r_k^2 - |O_k|^2 + |P|^2
        const double a11 = 2 * (P[0] - a.x), a12 = 2 * (P[1] - a.y), ka = 2 * ea * a.r;
        const double a21 = 2 * (P[0] - b.x), a22 = 2 * (P[1] - b.y), kb = 2 * eb * b.r;
        const double ra = a.r * a.r - (a.x * a.x + a.y * a.y) + P[0] * P[0] + P[1] * P[1];
        const double rb = b.r * b.r - (b.x * b.x + b.y * b.y) + P[0] * P[0] + P[1] * P[1];
        const double det = a11 * a22 - a12 * a21;
        if (std::fabs(det) < 1e-300) continue;
        const double ux = (ra * a22 - a12 * rb) / det, uy = (a11 * rb - ra * a21) / det;
        const double vx = (ka * a22 - a12 * kb) / det, vy = (a11 * kb - ka * a21) / det;
        // |U + V R - P|^2 = R^2
        const double wx = ux - P[0], wy = uy - P[1];
        const double qa = vx * vx + vy * vy - 1.0, qb = 2 * (wx * vx + wy * vy), qc = wx * wx + wy * wy;
        std::vector<double> roots;
        if (std::fabs(qa) < 1e-14) {
          if (qb != 0.0) roots.push_back(-qc / qb);
        } else {
          const double disc = qb * qb - 4 * qa * qc;
          if (disc >= 0) {
            const double sq = std::sqrt(disc);
            roots.push_back((-qb + sq) / (2 * qa));
            roots.push_back((-qb - sq) / (2 * qa));
          }
        }
        for (double R : roots) {
          if (!(R > 0)) continue;
          const double cx = ux + vx * R, cy = uy + vy * R;
          add(out, make(a, b, cx, cy, R, true, P[0], P[1]), scaleOf(a, b));
        }
      }
    return write(out, buffer);
  });
}
