// Fillets next to a clothoid and common tangents (RV_JCL_CA*, RV_JCS_CA*, RV_JC_RA41, RV_JCL_RR*).
#include <algorithm>
#include <cmath>
#include <vector>

#include "RvEngineFillet.h"
#include "fillet_math.h"

using namespace rv::fillet;

namespace {

using rv::clothoid::Clothoid;
using rv::clothoid::cross;
using rv::clothoid::dot;
using rv::clothoid::norm;

constexpr int kNotStated = -1;
constexpr int kTangentRecord = 4;
constexpr int kArcRecord = 7;
constexpr int kArcCapacity = 1000;
constexpr int kTangentCapacity = 10;
constexpr double kPieceTurn = 0.1;
constexpr int kMinPieces = 16;
constexpr double kRightAngle = 1.5707963267948966;

Vec2 leftNormal(Vec2 t) { return {-t.y, t.x}; }

// Roots of f (derivative df) along the whole clothoid.
template <class F, class DF>
std::vector<double> rootsAlong(const Clothoid& c, const F& f, const DF& df, double scale) {
  std::vector<double> roots;
  rv::clothoid::findRoots(f, df, 0.0, c.length, rv::clothoid::scanPieces(c, kPieceTurn, kMinPieces),
                          1e-13 * std::max(1.0, scale), roots);
  return roots;
}

// The design branch: the clothoid turns by at most a right angle.
bool onDesignBranch(const Clothoid& c) { return std::fabs(c.turn(c.length)) <= kRightAngle; }

// Writes an arc record: centre, signed radius of the shorter turn from start to end (positive clockwise).
void writeArcRecord(double* rec, Vec2 centre, double R, Vec2 start, Vec2 end) {
  const double turn = cross(start - centre, end - centre);
  rec[0] = centre.x;
  rec[1] = centre.y;
  rec[2] = turn >= 0.0 ? -R : R;
  rec[3] = start.x;
  rec[4] = start.y;
  rec[5] = end.x;
  rec[6] = end.y;
}

// A circle of radius R touching the clothoid at s from side rho (+1 left, -1 right) has its centre at
// P(s) + rho R nL(s); moving along the clothoid it moves by (1 - rho R k(s)) t(s).
Vec2 touchingCentre(const Clothoid& c, double s, int rho, double R) {
  return c.point(s) + (rho * R) * leftNormal(c.tangent(s));
}
double centreSpeed(const Clothoid& c, double s, int rho, double R) { return 1.0 - rho * R * c.curvature(s); }

// Every arc of radius R touching the line through a along unit u and the clothoid: from the point on the
// line to the point on the clothoid.
int arcsLineClothoid(Vec2 a, Vec2 u, const Clothoid& c, double R, double* records, int* count) {
  const Vec2 nT = leftNormal(u);
  int n = 0;
  for (int tau : {1, -1}) {
    for (int rho : {1, -1}) {
      auto g = [&](double s) { return dot(nT, touchingCentre(c, s, rho, R) - a) - tau * R; };
      auto dg = [&](double s) { return centreSpeed(c, s, rho, R) * dot(nT, c.tangent(s)); };
      for (double s : rootsAlong(c, g, dg, R + norm(c.start - a))) {
        if (n >= kArcCapacity) return rv::clothoid::kCapacity;
        const Vec2 centre = touchingCentre(c, s, rho, R);
        writeArcRecord(records + kArcRecord * n, centre, R, centre - (tau * R) * nT, c.point(s));
        ++n;
      }
    }
  }
  *count = n;
  return n > 0 ? kOk : kNoSolution;
}

// Every arc of radius R touching the circle about q of radius r and the clothoid: from the point on the
// circle to the point on the clothoid. Touching from outside, the centres are r + R from q; from inside,
// |r - R|.
int arcsCircleClothoid(Vec2 q, double r, const Clothoid& c, double R, double* records, int* count) {
  int n = 0;
  for (double d : {r + R, std::fabs(r - R)}) {
    if (d <= 0.0) continue;
    for (int rho : {1, -1}) {
      auto h = [&](double s) { return norm(touchingCentre(c, s, rho, R) - q) - d; };
      auto dh = [&](double s) {
        const Vec2 w = touchingCentre(c, s, rho, R) - q;
        const double len = norm(w);
        return len > 0.0 ? centreSpeed(c, s, rho, R) * dot(w, c.tangent(s)) / len : 0.0;
      };
      for (double s : rootsAlong(c, h, dh, R + r + norm(c.start - q))) {
        if (n >= kArcCapacity) return rv::clothoid::kCapacity;
        const Vec2 centre = touchingCentre(c, s, rho, R);
        const Vec2 w = centre - q;
        const Vec2 dir = (1.0 / norm(w)) * w;
        // Outside, and inside with R < r: the point towards the centre; inside with R > r: away from it.
        const double side = (d == r + R || R < r) ? 1.0 : -1.0;
        writeArcRecord(records + kArcRecord * n, centre, R, q + (side * r) * dir, c.point(s));
        ++n;
      }
    }
  }
  *count = n;
  return n > 0 ? kOk : kNoSolution;
}

// Arcs through the point p touching the clothoid: touching at s from side rho, the circle through p has
// the radius R(s) = -|D|^2 / (2 rho D.n) with D = P(s) - p (none where that is not positive). `miss` gives,
// for a centre and radius, how far the circle is from touching the other element (0: touching), `touch`
// the point of contact there. Roots are found on a numeric derivative and kept only where the radius is
// finite and the miss vanishes (the poles of R(s) change sign too).
template <class Miss, class Touch>
int arcsThroughPoint(const Clothoid& c, Vec2 p, double scale, const Miss& miss, const Touch& touch, double* records,
                     int* count) {
  int n = 0;
  for (int rho : {1, -1}) {
    for (int branch : {0, 1}) {
      auto radius = [&](double s) {
        const Vec2 D = c.point(s) - p;
        const double dn = dot(D, leftNormal(c.tangent(s)));
        return dn == 0.0 ? HUGE_VAL : -dot(D, D) / (2.0 * rho * dn);
      };
      auto g = [&](double s) {
        const double R = radius(s);
        if (!(R > 0.0) || !std::isfinite(R)) return 1e6 * scale;
        return miss(touchingCentre(c, s, rho, R), R, branch);
      };
      const double h = 1e-7 * std::max(1.0, c.length);
      auto dg = [&](double s) { return (g(s + h) - g(s - h)) / (2.0 * h); };
      for (double s : rootsAlong(c, g, dg, scale)) {
        const double R = radius(s);
        if (!(R > 0.0) || !std::isfinite(R)) continue;
        const Vec2 centre = touchingCentre(c, s, rho, R);
        if (std::fabs(miss(centre, R, branch)) > 1e-9 * std::max(1.0, scale)) continue;
        if (n >= kArcCapacity) return rv::clothoid::kCapacity;
        writeArcRecord(records + kArcRecord * n, centre, R, touch(centre, R, branch), c.point(s));
        ++n;
      }
    }
  }
  *count = n;
  return n > 0 ? kOk : kNoSolution;
}

int tsArcPoint(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* px,
               double* py, double* t1x, double* t1y, double* t2x, double* t2y, double* tolerance, double* records,
               int* count) {
  if (records == nullptr || count == nullptr || !finiteValues(px, py, t1x, t1y, t2x, t2y, tolerance))
    return kBadArgument;
  Clothoid c;
  if (rv::clothoid::loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false) != kOk) return kBadArgument;
  const Vec2 a{*t1x, *t1y}, b{*t2x, *t2y}, p{*px, *py};
  const double l = norm(b - a);
  if (l <= 0.0) return kBadArgument;
  const Vec2 nT = leftNormal((1.0 / l) * (b - a));
  *count = 0;
  // branch 0: the centre left of the line, 1: right of it.
  auto miss = [&](Vec2 centre, double R, int branch) { return dot(nT, centre - a) - (branch == 0 ? R : -R); };
  auto touch = [&](Vec2 centre, double R, int branch) { return centre - ((branch == 0 ? R : -R) * nT); };
  return arcsThroughPoint(c, p, norm(c.start - p) + norm(a - p), miss, touch, records, count);
}

int csArcPoint(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* px,
               double* py, double* cx, double* cy, double* cr, double* tolerance, double* records, int* count,
               bool design) {
  if (records == nullptr || count == nullptr || !finiteValues(px, py, cx, cy, cr, tolerance)) return kBadArgument;
  Clothoid c;
  if (rv::clothoid::loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false) != kOk || *cr <= 0.0)
    return kBadArgument;
  if (design && !onDesignBranch(c)) return kNoSolution;
  const Vec2 q{*cx, *cy}, p{*px, *py};
  const double r = *cr;
  *count = 0;
  // branch 0: touching the circle from outside (centres r + R away), 1: from inside (|r - R|).
  auto miss = [&](Vec2 centre, double R, int branch) {
    return norm(centre - q) - (branch == 0 ? r + R : std::fabs(r - R));
  };
  auto touch = [&](Vec2 centre, double R, int branch) {
    const Vec2 w = centre - q;
    const double d = norm(w);
    const Vec2 dir = d > 0.0 ? (1.0 / d) * w : Vec2{1.0, 0.0};
    return q + ((branch == 0 || R < r ? r : -r) * dir);
  };
  return arcsThroughPoint(c, p, norm(c.start - p) + norm(q - p) + r, miss, touch, records, count);
}

// Base lengths u on the clothoid at which its tangent has turned by T from its start direction (the roots
// of k0 u + dk u^2 / 2 = T within the clothoid).
std::vector<double> basesAtTurn(const Clothoid& c, double T) {
  std::vector<double> out;
  auto keep = [&](double u) {
    if (u >= 0.0 && u <= c.length) out.push_back(u);
  };
  if (c.dk == 0.0) {
    if (c.k0 != 0.0) keep(T / c.k0);
    return out;
  }
  const double disc = c.k0 * c.k0 + 2.0 * c.dk * T;
  if (disc < 0.0) return out;
  const double root = std::sqrt(disc);
  keep((-c.k0 + root) / c.dk);
  if (root > 0.0) keep((-c.k0 - root) / c.dk);
  return out;
}

int tsArcRadius(double* t1x, double* t1y, double* t2x, double* t2y, double* r1, double* r2, double* len, double* bx,
                double* by, double* dx, double* dy, double* radius, double* tolerance, double* records, int* count,
                bool design) {
  if (records == nullptr || count == nullptr || !finiteValues(t1x, t1y, t2x, t2y, radius, tolerance))
    return kBadArgument;
  Clothoid c;
  if (rv::clothoid::loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false) != kOk || *radius <= 0.0)
    return kBadArgument;
  const Vec2 a{*t1x, *t1y}, b{*t2x, *t2y};
  const double l = norm(b - a);
  if (l <= 0.0) return kBadArgument;
  if (design && !onDesignBranch(c)) return kNoSolution;
  *count = 0;
  return arcsLineClothoid(a, (1.0 / l) * (b - a), c, *radius, records, count);
}

int csArcRadius(double* cx, double* cy, double* cr, double* r1, double* r2, double* len, double* bx, double* by,
                double* dx, double* dy, double* radius, double* tolerance, double* records, int* count, bool design) {
  if (records == nullptr || count == nullptr || !finiteValues(cx, cy, cr, radius, tolerance)) return kBadArgument;
  Clothoid c;
  if (rv::clothoid::loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false) != kOk || *radius <= 0.0 ||
      *cr <= 0.0)
    return kBadArgument;
  if (design && !onDesignBranch(c)) return kNoSolution;
  *count = 0;
  return arcsCircleClothoid(Vec2{*cx, *cy}, *cr, c, *radius, records, count);
}

} // namespace

int RV_JCL_CA1(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* px,
               double* py, double* t1x, double* t1y, double* t2x, double* t2y, double* tolerance, double* records,
               int* count) {
  return tsArcPoint(r1, r2, len, bx, by, dx, dy, px, py, t1x, t1y, t2x, t2y, tolerance, records, count);
}
int RV_JCL_CA2(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* px,
               double* py, double* cx, double* cy, double* cr, double* tolerance, double* records, int* count) {
  return csArcPoint(r1, r2, len, bx, by, dx, dy, px, py, cx, cy, cr, tolerance, records, count, false);
}
int RV_JCS_CA2(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* px,
               double* py, double* cx, double* cy, double* cr, double* tolerance, double* records, int* count) {
  return csArcPoint(r1, r2, len, bx, by, dx, dy, px, py, cx, cy, cr, tolerance, records, count, true);
}

int RV_JCL_CA3(double* t1x, double* t1y, double* t2x, double* t2y, double* r1, double* r2, double* len, double* bx,
               double* by, double* dx, double* dy, double* radius, double* tolerance, double* records, int* count) {
  return tsArcRadius(t1x, t1y, t2x, t2y, r1, r2, len, bx, by, dx, dy, radius, tolerance, records, count, false);
}
int RV_JCS_CA3(double* t1x, double* t1y, double* t2x, double* t2y, double* r1, double* r2, double* len, double* bx,
               double* by, double* dx, double* dy, double* radius, double* tolerance, double* records, int* count) {
  return tsArcRadius(t1x, t1y, t2x, t2y, r1, r2, len, bx, by, dx, dy, radius, tolerance, records, count, true);
}
int RV_JCL_CA4(double* cx, double* cy, double* cr, double* r1, double* r2, double* len, double* bx, double* by,
               double* dx, double* dy, double* radius, double* tolerance, double* records, int* count) {
  return csArcRadius(cx, cy, cr, r1, r2, len, bx, by, dx, dy, radius, tolerance, records, count, false);
}
int RV_JCS_CA4(double* cx, double* cy, double* cr, double* r1, double* r2, double* len, double* bx, double* by,
               double* dx, double* dy, double* radius, double* tolerance, double* records, int* count) {
  return csArcRadius(cx, cy, cr, r1, r2, len, bx, by, dx, dy, radius, tolerance, records, count, true);
}

// The tangents of the circle that touch the clothoid: at s the clothoid's tangent line has the circle's
// centre at signed distance sigma r along its left normal; the segment runs from the circle's point of
// contact to the clothoid's.
int RV_JCL_RR2(double* cx, double* cy, double* cr, double* r1, double* r2, double* len, double* bx, double* by,
               double* dx, double* dy, double* tolerance, double* records, int* count) {
  if (records == nullptr || count == nullptr || !finiteValues(cx, cy, cr, tolerance)) return kBadArgument;
  Clothoid c;
  if (rv::clothoid::loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false) != kOk || *cr <= 0.0)
    return kBadArgument;
  const Vec2 q{*cx, *cy};
  const double r = *cr;
  std::vector<double> found;
  std::vector<int> sides;
  for (int sigma : {1, -1}) {
    auto f = [&](double s) { return cross(c.tangent(s), q - c.point(s)) - sigma * r; };
    auto df = [&](double s) { return -c.curvature(s) * dot(c.tangent(s), q - c.point(s)); };
    for (double s : rootsAlong(c, f, df, r + norm(c.start - q))) {
      found.push_back(s);
      sides.push_back(sigma);
    }
  }
  if (static_cast<int>(found.size()) > kTangentCapacity) return rv::clothoid::kCapacity;
  for (size_t i = 0; i < found.size(); ++i) {
    const Vec2 p = c.point(found[i]);
    const Vec2 touch = q - (sides[i] * r) * leftNormal(c.tangent(found[i]));
    double* rec = records + kTangentRecord * i;
    rec[0] = touch.x;
    rec[1] = touch.y;
    rec[2] = p.x;
    rec[3] = p.y;
  }
  *count = static_cast<int>(found.size());
  return found.empty() ? kNoSolution : kOk;
}

// Clothoid-arc-clothoid transitions and clothoid-arc pairs: what their values v, d1, d2 and the extra
// values stand for is stated nowhere, so each rejects the call and writes nothing.
int RV_JCL_CA5(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, double*, int*, double*, int*) {
  return kNotStated;
}
int RV_JCS_CA5(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, double*, int*, double*, int*) {
  return kNotStated;
}
int RV_JCL_CA6(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, int*, double*, int*) {
  return kNotStated;
}
int RV_JCS_CA6(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, int*, double*, int*) {
  return kNotStated;
}
int RV_JC_RA41(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, int*, int*,
               double*) {
  return kNotStated;
}

// The tangents of two clothoids: for each s on the first, the points u of the second whose tangent is
// parallel (turned by the same angle, modulo pi, branch by branch), and the roots in s of the second point's
// distance from the first tangent line. Each segment runs from the first clothoid's point of contact to the
// second's; straight pieces parallel to each other give none.
int RV_JCL_RR3(double* ar1, double* ar2, double* alen, double* abx, double* aby, double* adx, double* ady,
               double* br1, double* br2, double* blen, double* bbx, double* bby, double* bdx, double* bdy,
               double* tolerance, double* records, int* count) {
  if (records == nullptr || count == nullptr || !finiteValues(tolerance)) return kBadArgument;
  Clothoid a, b;
  if (rv::clothoid::loadClothoid(ar1, ar2, alen, abx, aby, adx, ady, nullptr, a, false) != kOk ||
      rv::clothoid::loadClothoid(br1, br2, blen, bbx, bby, bdx, bdy, nullptr, b, false) != kOk)
    return kBadArgument;
  const double pi = 3.14159265358979323846;
  const double scale = norm(a.start - b.start) + a.length + b.length;
  // The first tangent's angle from the second clothoid's start direction, continuous along s.
  const double startAngle = std::atan2(cross(b.dir, a.dir), dot(b.dir, a.dir));
  auto relative = [&](double s) { return startAngle + a.turn(s); };
  const double span = std::fabs(a.turn(a.length)) + std::fabs(b.turn(b.length)) + std::fabs(relative(0.0));
  const int K = static_cast<int>(std::ceil(span / pi)) + 1;
  std::vector<std::pair<double, double>> found; // (s, u)
  for (int k = -K; k <= K; ++k) {
    for (int branch : {0, 1}) {
      auto partner = [&](double s, double& u) {
        const std::vector<double> us = basesAtTurn(b, relative(s) + k * pi);
        if (static_cast<int>(us.size()) <= branch) return false;
        u = us[branch];
        return true;
      };
      auto f = [&](double s) {
        double u = 0.0;
        if (!partner(s, u)) return 1e6 * scale;
        return cross(a.tangent(s), b.point(u) - a.point(s));
      };
      const double h = 1e-7 * std::max(1.0, a.length);
      auto df = [&](double s) { return (f(s + h) - f(s - h)) / (2.0 * h); };
      for (double s : rootsAlong(a, f, df, scale)) {
        double u = 0.0;
        if (!partner(s, u) || std::fabs(f(s)) > 1e-9 * std::max(1.0, scale)) continue;
        bool known = false;
        for (const auto& [fs, fu] : found)
          if (std::fabs(fs - s) <= 1e-9 * std::max(1.0, a.length) && std::fabs(fu - u) <= 1e-9 * std::max(1.0, b.length))
            known = true;
        if (!known) found.emplace_back(s, u);
      }
    }
  }
  if (static_cast<int>(found.size()) > kTangentCapacity) return rv::clothoid::kCapacity;
  for (size_t i = 0; i < found.size(); ++i) {
    const Vec2 p = a.point(found[i].first), q = b.point(found[i].second);
    double* rec = records + kTangentRecord * i;
    rec[0] = p.x;
    rec[1] = p.y;
    rec[2] = q.x;
    rec[3] = q.y;
  }
  *count = static_cast<int>(found.size());
  return found.empty() ? kNoSolution : kOk;
}

// A common tangent is the line at distance r1 from the first centre along its unit normal n and at
// signed distance k r2 from the second (k = 1 outer, k = -1 inner): n.d = r1 - k r2 with d the centre
// offset, solved for n on the unit circle. Its points of contact are c1 + r1 n and c2 + k r2 n.
int RV_JCL_RR4(double* c1x, double* c1y, double* r1, double* c2x, double* c2y, double* r2, double* tolerance,
               double* records, int* count) {
  if (records == nullptr || count == nullptr || !finiteValues(c1x, c1y, r1, c2x, c2y, r2, tolerance))
    return kBadArgument;
  if (*r1 <= 0.0 || *r2 <= 0.0) return kBadArgument;
  *count = 0;
  const double tol = std::fabs(*tolerance);
  const Vec2 c1{*c1x, *c1y}, c2{*c2x, *c2y};
  const Vec2 d = c2 - c1;
  const double D2 = d.x * d.x + d.y * d.y;
  const double D = std::sqrt(D2);
  if (D <= tol) return kNoSolution;
  int n = 0;
  for (int k : {1, -1}) {
    const double q = *r1 - k * *r2;
    const double gap = D - std::fabs(q), slack = tol * std::max(1.0, D);
    if (gap < -slack) continue; // one circle inside the other, or overlapping (no inner pair)
    const bool touching = gap <= slack;
    const double h = touching ? 0.0 : std::sqrt(D2 - q * q);
    for (int s : {1, -1}) {
      if (touching && s < 0) break;
      const Vec2 nrm{(q * d.x - s * h * d.y) / D2, (q * d.y + s * h * d.x) / D2};
      const Vec2 a{c1.x + *r1 * nrm.x, c1.y + *r1 * nrm.y};
      const Vec2 b{c2.x + k * *r2 * nrm.x, c2.y + k * *r2 * nrm.y};
      double* rec = records + kTangentRecord * n;
      rec[0] = a.x;
      rec[1] = a.y;
      rec[2] = b.x;
      rec[3] = b.y;
      ++n;
    }
  }
  *count = n;
  return n > 0 ? kOk : kNoSolution;
}
