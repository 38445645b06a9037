// Arcs between two circles (RV_JCL_OK*) and between a tangent and a circle (RV_JCL_RC*).
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "RvEngineFillet.h"
#include "RvEngineSurface.h"
#include "fillet_math.h"

using namespace rv::fillet;
using rv::clothoid::cross;
using rv::clothoid::dot;
using rv::clothoid::norm;

namespace {

// Builds circular arcs that join two circles, or a tangent and a circle, and writes them as flat
// blocks of doubles. The tangent routines read their input through readTangentCircle, then look
// for centres: in closed form when the radius or a touching point is given, by sampling and
// bisection when the length or a further point is given. touching() completes a centre and radius
// into a Fillet wherever the end is not known beforehand. The two-circle routines solve for a
// given touching point here and otherwise call the RV_J_OKR3* routines. No state is kept between
// calls.
constexpr int kArcCapacityExceeded = rv::clothoid::kCapacity;
// Doubles per record: centre, signed radius, start, end. Buffers are stepped through by this
// stride, so it must change together with writeRecord and touchingAt, which both fill records.
// RV_JCL_RC3 has its own layout of six values.
constexpr int kRecordSize = 7;
constexpr double kArcTwoPi = 6.283185307179586;

// Copies up to *capacity records from a scratch result of n records.
int deliver(const std::vector<double>& scratch, int n, double* records, int* count, const int* capacity) {
  // A negative n is an error code and is passed on. *count keeps its old value then, and also when
  // the capacity is too small.
  if (n < 0) return n;
  if (n > *capacity) return kArcCapacityExceeded;
  std::copy(scratch.begin(), scratch.begin() + kRecordSize * n, records);
  *count = n;
  return kOk;
}

// v must not have length 0, so callers test the norm first.
Vec2 unit(Vec2 v) { return (1.0 / norm(v)) * v; }

// --- Tangent and circle ----------------------------------------------------------------------------------

struct Line {
  // height() and foot() give true distances only because d has length 1, which readTangentCircle
  // ensures.
  Vec2 a, d;  // a point and the unit direction of travel
  Vec2 left() const { return {-d.y, d.x}; }
  double height(Vec2 x) const { return cross(d, x - a); }  // positive to the left
  Vec2 foot(Vec2 x) const { return a + dot(x - a, d) * d; }
};

struct Circle {
  Vec2 c;
  double r = 0.0;
};

int readTangentCircle(const double* t1x, const double* t1y, const double* t2x, const double* t2y, const double* cx,
                      const double* cy, const double* cr, Line& line, Circle& circle) {
  // Null and non-finite values are refused before anything is dereferenced below.
  if (!finiteValues(t1x, t1y, t2x, t2y, cx, cy, cr)) return kBadArgument;
  const Vec2 a{*t1x, *t1y}, b{*t2x, *t2y};
  // Two equal tangent points give no direction of travel, and a radius of 0 gives no circle. The
  // sign of the radius is dropped.
  if (!(norm(b - a) > 0.0) || !(std::fabs(*cr) > 0.0)) return kBadArgument;
  line = {a, unit(b - a)};
  circle = {{*cx, *cy}, std::fabs(*cr)};
  return kOk;
}

// Length against which tolerances and sampling ranges are measured; the floor keeps them from
// shrinking to nothing for tiny input.
double scaleOf(const Line& l, const Circle& k) { return std::max({k.r, norm(k.c - l.a), 1e-12}); }

// An arc leaving start along the tangent's direction, about centre, radius rho, ending at end.
struct Fillet {
  Vec2 centre, start, end;
  double rho = 0.0;
  int sense = 1;  // +1 counter-clockwise
  // Written radii are negative for counter-clockwise arcs: rho 5 with sense +1 goes out as -5.
  double signedRadius() const { return sense > 0 ? -rho : rho; }
  double length() const {
    const Vec2 a = start - centre, b = end - centre;
    // atan2 gives the shorter turn, and sense measures it in the direction of travel. With sense
    // -1 and the end a quarter turn counter-clockwise from the start, phi is -pi/2, which becomes
    // 3 pi/2, the long way round.
    double phi = sense * std::atan2(cross(a, b), dot(a, b));
    if (phi < 0.0) phi += kArcTwoPi;
    return rho * phi;
  }
};

// The fillet circle about centre with radius rho, started at its foot on the tangent and ended where it
// touches the circle (from outside, or inside either way).
Fillet touching(const Line& l, const Circle& k, Vec2 centre, double rho) {
  Fillet f;
  f.centre = centre;
  f.rho = rho;
  f.start = l.foot(centre);
  // An arc that leaves along the tangent bends towards its centre, so a centre on the left means
  // counter-clockwise travel.
  f.sense = l.height(centre) > 0.0 ? 1 : -1;
  const double D = norm(k.c - centre);
  // Coinciding centres have no direction between them; a fixed one avoids dividing by 0.
  const Vec2 u = D > 0.0 ? (1.0 / D) * (k.c - centre) : Vec2{1.0, 0.0};
  // The kind of contact is read from the centre distance, whichever of the two expected distances
  // is nearer. With k.r = 10, rho = 4 and D = 6, the sum 14 misses by 8 and the difference 6 fits,
  // so contact is inside. The smaller fillet then touches on the side away from the circle's
  // centre.
  const bool external = std::fabs(D - (rho + k.r)) <= std::fabs(D - std::fabs(rho - k.r));
  f.end = (external || rho >= k.r) ? centre + rho * u : centre - rho * u;
  return f;
}

// Search branches can meet, for example where both roots coincide, and would report one arc twice.
// The first copy is kept, so the order of the branches sets the order of the records.
void addUnique(std::vector<Fillet>& out, const Fillet& f, double scale) {
  for (const Fillet& o : out) {
    if (norm(o.centre - f.centre) <= 1e-9 * scale && std::fabs(o.rho - f.rho) <= 1e-9 * scale) return;
  }
  out.push_back(f);
}

void writeRecord(const Fillet& f, double* rec) {
  const double v[kRecordSize] = {f.centre.x, f.centre.y, f.signedRadius(), f.start.x, f.start.y, f.end.x, f.end.y};
  std::copy(v, v + kRecordSize, rec);
}

// The centre of a branch of the fillets of radius rho: side (+1 left of the tangent), kind (0 outside the
// circle, 1 inside), root (+1 or -1 along the tangent).
std::optional<Vec2> branchCentre(const Line& l, const Circle& k, double rho, int side, int kind, int root) {
  const double D = kind == 0 ? rho + k.r : std::fabs(rho - k.r);
  // Inside contact with equal radii would make both circles the same, with no single touching
  // point.
  if (!(D > 0.0)) return std::nullopt;
  const Vec2 a = l.a + side * rho * l.left();
  const Vec2 q = k.c - a;
  // Centres of radius rho lie on a parallel to the tangent, cut here with a circle of radius D
  // about k.c. For the x axis, a circle of radius 5 about (0, 10), rho = 3, left and outside: D =
  // 8, perp = 7, disc = 15, so the centres are at x = -3.87 and 3.87, y = 3.
  const double along = dot(q, l.d), perp = cross(l.d, q), disc = D * D - perp * perp;
  if (disc < 0.0) return std::nullopt;
  return a + (along + root * std::sqrt(disc)) * l.d;
}

// Tries eight branches, so at most eight arcs come back, those left of the tangent first.
std::vector<Fillet> byRadius(const Line& l, const Circle& k, double rho) {
  std::vector<Fillet> out;
  for (int side : {1, -1})
    for (int kind : {0, 1})
      for (int root : {-1, 1}) {
        if (auto c = branchCentre(l, k, rho, side, kind, root)) addUnique(out, touching(l, k, *c, rho), scaleOf(l, k));
      }
  return out;
}

// Roots of f over samples of x (ascending), refined by bisection; f answers nullopt where undefined.
template <class F>
std::vector<double> sampledRoots(const F& f, const std::vector<double>& xs) {
  std::vector<double> roots;
  std::optional<double> prev;
  for (size_t i = 0; i < xs.size(); ++i) {
    const std::optional<double> v = f(xs[i]);
    // prev is empty at the first sample, so xs[i - 1] is not read there. An undefined sample also
    // empties it, so no bracket has an undefined end. A jump across 0 passes this test like a root
    // does, which is why callers check each result again.
    if (v && prev && (*v == 0.0 || (*v > 0.0) != (*prev > 0.0))) {
      double lo = xs[i - 1], hi = xs[i], flo = *prev;
      // The bound is relative and shrinks along with a root near x = 0; the limit of 200 halvings
      // ends the loop in that case.
      for (int it = 0; it < 200 && hi - lo > 1e-15 * std::max(std::fabs(lo), std::fabs(hi)); ++it) {
        const double mid = 0.5 * (lo + hi);
        const std::optional<double> fm = f(mid);
        // f can be undefined between two defined samples. The middle of the bracket reached so far
        // is then reported and left to the caller's check.
        if (!fm) break;
        if ((*fm > 0.0) == (flo > 0.0)) {
          lo = mid;
          flo = *fm;
        } else {
          hi = mid;
        }
      }
      roots.push_back(0.5 * (lo + hi));
    }
    // A sample of exactly 0 can end one bracket and begin the next, giving the same root twice;
    // addUnique drops the copy.
    prev = v;
  }
  return roots;
}

// Samples at equal ratios, so lo must be above 0. For the range in byLength, 1e-6 to 1e6 times the
// scale in 1200 steps, neighbours differ by a factor of 10^0.01, about 2.3 percent.
std::vector<double> logSamples(double lo, double hi, int n) {
  std::vector<double> xs(n + 1);
  for (int i = 0; i <= n; ++i) xs[i] = lo * std::pow(hi / lo, static_cast<double>(i) / n);
  return xs;
}

// On a fixed branch the arc length depends on the radius alone, so each branch is searched for
// radii where it equals L. Radii outside the sampled range are not found.
std::vector<Fillet> byLength(const Line& l, const Circle& k, double L) {
  const double scale = scaleOf(l, k);
  std::vector<Fillet> out;
  const std::vector<double> radii = logSamples(1e-6 * scale, 1e6 * scale, 1200);
  for (int side : {1, -1})
    for (int kind : {0, 1})
      for (int root : {-1, 1}) {
        auto excess = [&](double rho) -> std::optional<double> {
          auto c = branchCentre(l, k, rho, side, kind, root);
          if (!c) return std::nullopt;
          return touching(l, k, *c, rho).length() - L;
        };
        for (double rho : sampledRoots(excess, radii)) {
          auto c = branchCentre(l, k, rho, side, kind, root);
          if (!c) continue;
          const Fillet f = touching(l, k, *c, rho);
          // A jump of the length (the end passing the start) is no solution.
          if (std::fabs(f.length() - L) <= 1e-7 * std::max(L, 1.0)) addUnique(out, f, scale);
        }
      }
  return out;
}

// The unknown is u, the position of the arc's start along the tangent. Touching the tangent there
// and passing through p fixes the circle, and the roots of miss() are the starts for which it also
// touches k. The condition on p concerns the full circle.
std::vector<Fillet> throughPoint(const Line& l, const Circle& k, Vec2 p) {
  const double scale = scaleOf(l, k) + norm(p - l.a);
  const double up = dot(p - l.a, l.d);
  std::vector<double> xs;
  const double reach = std::asinh(1e4);
  // sinh places the samples densely around the foot of p and ever wider outwards, to 1e4 times the
  // scale on both sides.
  for (int i = 0; i <= 4000; ++i) xs.push_back(up + scale * std::sinh(-reach + 2.0 * reach * i / 4000));
  std::vector<Fillet> out;
  for (int side : {1, -1}) {
    const Vec2 n = side * l.left();
    auto centreAt = [&](double u, double& rho) -> std::optional<Vec2> {
      const Vec2 s = l.a + u * l.d, w = p - s;
      const double h = dot(n, w);
      // h does not change with u, so only the side on which p lies gives centres, and a p on the
      // tangent gives none.
      if (!(h > 0.0)) return std::nullopt;
      // From |w - rho n| = rho. With p 3 along and 1 above s, rho = 10 / 2 = 5, and the centre 5
      // above s is indeed 5 away from p.
      rho = dot(w, w) / (2.0 * h);
      return s + rho * n;
    };
    for (int kind : {0, 1}) {
      auto miss = [&](double u) -> std::optional<double> {
        double rho = 0.0;
        auto c = centreAt(u, rho);
        if (!c) return std::nullopt;
        const double D = norm(k.c - *c);
        return kind == 0 ? D - (rho + k.r) : D - std::fabs(rho - k.r);
      };
      for (double u : sampledRoots(miss, xs)) {
        double rho = 0.0;
        auto c = centreAt(u, rho);
        auto m = miss(u);
        // Flat arcs have distant centres and larger rounding errors, so the tolerance grows with
        // rho.
        if (c && m && std::fabs(*m) <= 1e-8 * std::max(scale, rho)) addUnique(out, touching(l, k, *c, rho), scale);
      }
    }
  }
  return out;
}

// *count is set to 0 first, so both failures report no records, and a result that exceeds the
// capacity is not written in part.
int writeFillets(const std::vector<Fillet>& found, double* records, int* count, const int* capacity) {
  *count = 0;
  if (found.empty()) return kNoSolution;
  if (static_cast<int>(found.size()) > *capacity) return kArcCapacityExceeded;
  for (size_t i = 0; i < found.size(); ++i) writeRecord(found[i], records + kRecordSize * i);
  *count = static_cast<int>(found.size());
  return kOk;
}

// --- Two circles -------------------------------------------------------------------------------------------

// Arcs touching the first circle at q (on it) and touching the second circle: centres on the normal at q.
int touchingAt(const Circle& a, const Circle& b, Vec2 q, double* records) {
  const Vec2 m = unit(q - a.c);
  const double scale = std::max({a.r, b.r, norm(b.c - a.c)});
  int n = 0;
  std::vector<Vec2> centres;
  // Centre q + t m (t may be negative, radius |t|); |q + t m - b.c| = |t| + b.r or ||t| - b.r|:
  // with w = q - b.c, |w|^2 + 2t (m.w) = D^2 - t^2 for D = e|t| + f b.r, linear in t per sign of t.
  const Vec2 w = q - b.c;
  for (int sign : {1, -1})
    for (double f : {1.0, -1.0}) {
      // (sign t) + f r = D, D^2 = t^2 + 2 sign f t r + r^2.
      const double denom = 2.0 * (dot(m, w) - sign * f * b.r);
      if (std::fabs(denom) < 1e-300) continue;
      // For q = (5, 0), m = (-1, 0) and a circle of radius 3 about the origin the numerator is
      // -16. Denominators -16 and -4 give t = 1, touching outside (D = 4 = 1 + 3), and t = 4,
      // enclosing the circle (D = 1 = 4 - 3).
      const double t = (b.r * b.r - dot(w, w)) / denom;
      if (!(sign * t > 0.0) || !(sign * t + f * b.r >= 0.0)) continue;
      const Vec2 c = q + t * m;
      bool seen = false;
      for (Vec2 o : centres) seen = seen || norm(o - c) <= 1e-9 * scale;
      if (seen) continue;
      centres.push_back(c);
      const double rho = std::fabs(t);
      const double D = norm(b.c - c);
      const Vec2 u = (1.0 / D) * (b.c - c);
      const bool external = std::fabs(D - (rho + b.r)) <= std::fabs(D - std::fabs(rho - b.r));
      const Vec2 e = (external || rho >= b.r) ? c + rho * u : c - rho * u;
      // The shorter way round from q to e.
      const double turn = cross(q - c, e - c);
      // A turn of exactly 0, as for a half circle, takes the counter-clockwise sign.
      const double rec[kRecordSize] = {c.x, c.y, turn >= 0.0 ? -rho : rho, q.x, q.y, e.x, e.y};
      std::copy(rec, rec + kRecordSize, records + kRecordSize * n);
      ++n;
    }
  return n;
}

}  // namespace

// The value of tolerance is not used; the pointer only has to be present.
RV_ENGINE_API int RV_JCL_OK1(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* radius,
                             double* records, double* tolerance) {
  if (tolerance == nullptr) return kBadArgument;
  return RV_J_OKR3R(radius, ax, ay, ar, bx, by, br, records);
}

// p need not lie on the first circle: it is moved radially onto it, so only the centre itself is
// refused. The result is the number of records.
RV_ENGINE_API int RV_JCL_OK2(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* px,
                             double* py, double* records, double* tolerance) {
  if (!finiteValues(ax, ay, ar, bx, by, br, px, py) || records == nullptr || tolerance == nullptr) return kBadArgument;
  const Circle a{{*ax, *ay}, std::fabs(*ar)}, b{{*bx, *by}, std::fabs(*br)};
  const Vec2 p{*px, *py};
  if (!(a.r > 0.0) || !(b.r > 0.0) || !(norm(p - a.c) > 0.0)) return kBadArgument;
  return touchingAt(a, b, a.c + a.r * unit(p - a.c), records);
}

RV_ENGINE_API int RV_JCL_OK4(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* px,
                             double* py, double* records, int* count, int* capacity, double* tolerance) {
  if (!rv::clothoid::allPresent(records, count, capacity, tolerance)) return kBadArgument;
  // The called routine is given no capacity, so it writes to a scratch block of 1000 records and
  // deliver() checks the caller's capacity before copying.
  std::vector<double> scratch(kRecordSize * 1000, 0.0);
  return deliver(scratch, RV_J_OKR3U(px, py, ax, ay, ar, bx, by, br, scratch.data()), records, count, capacity);
}

// Works as RV_JCL_OK4 does, with the arc length as the condition instead of a point.
RV_ENGINE_API int RV_JCL_OK5(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* length,
                             double* records, int* count, int* capacity, double* tolerance) {
  if (!rv::clothoid::allPresent(records, count, capacity, tolerance)) return kBadArgument;
  std::vector<double> scratch(kRecordSize * 1000, 0.0);
  return deliver(scratch, RV_J_OKR3L(length, ax, ay, ar, bx, by, br, scratch.data()), records, count, capacity);
}

// Returns the number of arcs, 0 if none. No capacity is passed, so records must have room for
// eight arcs of six values.
RV_ENGINE_API int RV_JCL_RC3(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* radius, double* records, double* tolerance) {
  Line l;
  Circle k;
  if (records == nullptr || tolerance == nullptr || !finiteValues(radius)) return kBadArgument;
  if (int code = readTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, l, k); code != kOk) return code;
  const double rho = std::fabs(*radius);
  if (!(rho > 0.0)) return kBadArgument;
  const std::vector<Fillet> found = byRadius(l, k, rho);
  for (size_t i = 0; i < found.size(); ++i) {
    const Fillet& f = found[i];
    // The radius is left out because the caller supplied it; the sign of the turn is therefore not
    // reported.
    const double rec[6] = {f.centre.x, f.centre.y, f.start.x, f.start.y, f.end.x, f.end.y};
    std::copy(rec, rec + 6, records + 6 * i);
  }
  return static_cast<int>(found.size());
}

RV_ENGINE_API int RV_JCL_RC5(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* length, double* records, int* count, int* capacity, double* tolerance) {
  Line l;
  Circle k;
  if (!rv::clothoid::allPresent(records, count, capacity, tolerance) || !finiteValues(length)) return kBadArgument;
  if (int code = readTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, l, k); code != kOk) return code;
  if (!(*length > 0.0)) return kBadArgument;
  return writeFillets(byLength(l, k, *length), records, count, capacity);
}

RV_ENGINE_API int RV_JCL_RC4(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* px, double* py, double* records, int* count, int* capacity, double* tolerance) {
  Line l;
  Circle k;
  if (!rv::clothoid::allPresent(records, count, capacity, tolerance) || !finiteValues(px, py)) return kBadArgument;
  if (int code = readTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, l, k); code != kOk) return code;
  return writeFillets(throughPoint(l, k, {*px, *py}), records, count, capacity);
}

// The arcs start at the foot of p on the tangent, which leaves the radius as the only unknown.
RV_ENGINE_API int RV_JCL_RC1(double* t1x, double* t1y, double* t2x, double* t2y, double* px, double* py, double* cx,
                             double* cy, double* cr, double* e1x, double* e1y, double* c1x, double* c1y, double* r1,
                             double* e2x, double* e2y, double* c2x, double* c2y, double* r2, double* tolerance) {
  Line l;
  Circle k;
  if (!rv::clothoid::allPresent(e1x, e1y, c1x, c1y, r1, e2x, e2y, c2x, c2y, r2, tolerance) || !finiteValues(px, py))
    return kBadArgument;
  if (int code = readTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, l, k); code != kOk) return code;
  const Vec2 s = l.foot({*px, *py});
  const Vec2 w = s - k.c;
  // Centre s + t n with |s + t n - c| = t + r (outside) or |t - r| (inside), left side first.
  std::vector<Fillet> found;
  for (int sign : {1, -1}) {
    const Vec2 n = sign * l.left();
    for (double f : {-1.0, 1.0}) {
      // f = -1 is contact outside, f = 1 inside. With s at the origin of the x axis and a circle
      // of radius 3 about (6, 5), the left side gives t = -52 / -16 = 3.25 and t = -52 / -4 = 13.
      // A zero denominator gives a non-finite t, which the next test drops.
      const double t = (k.r * k.r - dot(w, w)) / (2.0 * (dot(n, w) + f * k.r));
      if (t > 0.0 && std::isfinite(t)) found.push_back(touching(l, k, s + t * n, t));
    }
  }
  // Two arcs are the normal result. Fewer remain when s lies on the circle or the circle touches
  // the tangent, and no output is written then.
  if (found.size() < 2) return kNoSolution;
  double* slots[2][5] = {{e1x, e1y, c1x, c1y, r1}, {e2x, e2y, c2x, c2y, r2}};
  for (int i = 0; i < 2; ++i) {
    const double v[5] = {found[i].end.x, found[i].end.y, found[i].centre.x, found[i].centre.y, found[i].signedRadius()};
    for (int j = 0; j < 5; ++j) *slots[i][j] = v[j];
  }
  return kOk;
}

// The arcs end where the ray from the circle's centre through p meets the circle, so the end is
// known and touching() is not needed.
RV_ENGINE_API int RV_JCL_RC2(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* px, double* py, double* c1x, double* c1y, double* r1, double* s1x, double* s1y,
                             double* c2x, double* c2y, double* r2, double* s2x, double* s2y, double* tolerance) {
  Line l;
  Circle k;
  if (!rv::clothoid::allPresent(c1x, c1y, r1, s1x, s1y, c2x, c2y, r2, s2x, s2y, tolerance) || !finiteValues(px, py))
    return kBadArgument;
  if (int code = readTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, l, k); code != kOk) return code;
  const Vec2 p{*px, *py};
  if (!(norm(p - k.c) > 0.0)) return kBadArgument;
  const Vec2 m = unit(p - k.c), q = k.c + k.r * m;
  const double hq = l.height(q), hm = cross(l.d, m);
  // Centre q + s m at height hq + s hm from the tangent, equal to +-s.
  const double denominators[2] = {1.0 - hm, -(1.0 + hm)};
  Fillet found[2];
  for (int i = 0; i < 2; ++i) {
    // If the radius through q is perpendicular to the tangent, one denominator vanishes and the
    // whole call fails. Outputs are written only once both arcs exist.
    if (std::fabs(denominators[i]) < 1e-12) return kNoSolution;
    const double s = hq / denominators[i];
    const Vec2 c = q + s * m;
    Fillet f;
    f.centre = c;
    f.rho = std::fabs(s);
    f.start = l.foot(c);
    f.end = q;
    f.sense = l.height(c) > 0.0 ? 1 : -1;
    // Happens when q lies on the tangent, where the arc shrinks to a point.
    if (!(f.rho > 0.0)) return kNoSolution;
    found[i] = f;
  }
  *c1x = found[0].centre.x;
  *c1y = found[0].centre.y;
  *r1 = found[0].signedRadius();
  *s1x = found[0].start.x;
  *s1y = found[0].start.y;
  *c2x = found[1].centre.x;
  *c2y = found[1].centre.y;
  *r2 = found[1].signedRadius();
  *s2x = found[1].start.x;
  *s2y = found[1].start.y;
  return kOk;
}
