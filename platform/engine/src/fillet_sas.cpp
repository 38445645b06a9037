// Fillets next to a clothoid and common tangents (RV_JCL_CA*, RV_JCS_CA*, RV_JC_RA41, RV_JCL_RR*).
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "RvEngineFillet.h"
#include "fillet_math.h"
#include "transition_chain.h"

using namespace rv::fillet;

namespace {

using rv::clothoid::Clothoid;
using rv::clothoid::cross;
using rv::clothoid::dot;
using rv::clothoid::norm;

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
  if (rv::clothoid::loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false) != kOk || *radius <= 0.0 || *cr <= 0.0)
    return kBadArgument;
  if (design && !onDesignBranch(c)) return kNoSolution;
  *count = 0;
  return arcsCircleClothoid(Vec2{*cx, *cy}, *cr, c, *radius, records, count);
}

}  // namespace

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

// --- Clothoid-arc-clothoid next to a clothoid; clothoid-arc pairs from a tangent to a circle --------------

namespace {

namespace tr = rv::transition;

constexpr double kSasTwoPi = 6.283185307179586;
constexpr int kTangentChainRecord = 21;
constexpr int kCircleChainRecord = 23;
constexpr int kPairRecord = 15;
// The parameter A of a piece of constant curvature (no clothoid): unbounded.
constexpr double kUnboundedParameter = 1e20;
// A transition shorter than this part of its radius is no transition (the elements already touch).
constexpr double kShortestTransition = 1e-9;

tr::Pose reversed(const tr::Pose& p) { return {p.point, -1.0 * p.dir}; }

// Turn from a to b about c in the sense of the curvature k, in [0, 2 pi).
double turnAbout(Vec2 c, Vec2 a, Vec2 b, double k) {
  const Vec2 u = a - c, w = b - c;
  double t = std::atan2(cross(u, w), dot(u, w));
  if (k < 0.0) t = -t;
  if (std::fabs(t) <= 1e-14) return 0.0;
  return t < 0.0 ? t + kSasTwoPi : t;
}

// A = sqrt(L / |k1 - k0|) of a clothoid piece.
double pieceParameter(const tr::Piece& p) {
  const double rate = std::fabs(p.k1 - p.k0);
  return rate > 0.0 ? std::sqrt(p.length / rate) : kUnboundedParameter;
}

// One clothoid-arc-clothoid chain in its direction of travel; the arc turns about `centre` from the end
// of the first clothoid to the start of the second.
struct SasChain {
  tr::Piece first, second;
  tr::Pose firstStart, secondStart;
  Vec2 centre;
  double arcLength = 0.0;
};

// The clothoid between the element the chain reaches (a line or a circle) and the arc's circle (centre c,
// curvature k): run from the element to the circle (fromElement) or from the circle to the element.
// Writes the piece and its start pose; false when there is none.
using ElementClothoid = std::function<bool(Vec2 c, double k, bool fromElement, tr::Piece&, tr::Pose&)>;

// The clothoid between the line through p along the unit w and the circle: straight on the line, the
// circle's curvature at the other end; the line is run the way that keeps the circle on the turning side.
// Its length follows from the circle's distance to the line (the shift grows with the length while the
// tangent turns by less than pi); none when the circle touches or crosses the line.
bool lineClothoid(Vec2 p, Vec2 w, Vec2 c, double k, bool fromLine, tr::Piece& piece, tr::Pose& start) {
  // Run towards the line, the clothoid is the reverse of one run from the line turning with -k.
  const double kl = fromLine ? k : -k;
  const double side = cross(w, c - p);
  if (side == 0.0) return false;
  const Vec2 u = (side > 0.0) == (kl > 0.0) ? w : -1.0 * w;
  std::vector<tr::Placed> placed;
  tr::lineToCircle(
      [&](double t, std::vector<tr::Piece>& chain) {
        chain = {{0.0, kl, t}};
        return true;
      },
      p, u, c, kl, 0.0, kSasTwoPi / std::fabs(kl), placed);
  for (const tr::Placed& found : placed) {
    const double length = found.pieces.front().length;
    if (!(length > kShortestTransition / std::fabs(k))) continue;
    piece = fromLine ? found.pieces.front() : tr::Piece{k, 0.0, length};
    start = fromLine ? found.poses.front() : reversed(found.poses.back());
    return true;
  }
  return false;
}

// The egg-shaped clothoid between the given circle (centre q, curvature kq of the arc's sense) and the
// arc's circle: the shortest, turning by at most a full turn; none unless one circle lies inside the other.
bool circleClothoid(Vec2 q, double kq, Vec2 c, double k, bool fromCircle, tr::Piece& piece, tr::Pose& start) {
  if (kq == k) return false;
  const double ka = fromCircle ? kq : k, kb = fromCircle ? k : kq;
  std::vector<tr::Placed> placed;
  tr::circleToCircle(
      [&](double t, std::vector<tr::Piece>& chain) {
        chain = {{ka, kb, t}};
        return true;
      },
      fromCircle ? q : c, ka, fromCircle ? c : q, kb, 0.0, 2.0 * kSasTwoPi / std::fabs(ka + kb), placed);
  const double shortest = kShortestTransition * std::fmin(1.0 / std::fabs(ka), 1.0 / std::fabs(kb));
  for (const tr::Placed& found : placed) {
    if (!(found.pieces.front().length > shortest)) continue;
    piece = found.pieces.front();
    start = found.poses.front();
    return true;
  }
  return false;
}

// The chain through the joint on the given clothoid (pose j, curvature kj): leaving it, the clothoid of
// length v runs from the joint to the arc (curvature k) and the element's clothoid follows the arc;
// arriving, the element's clothoid comes first and the clothoid of length v ends at the joint. The
// clothoid of length v may not change the sign of its curvature (a spiral block cannot hold that).
bool sasChain(const tr::Pose& j, double kj, double k, double v, bool leaving, const ElementClothoid& element,
              bool design, SasChain& out) {
  if (kj * k < 0.0) return false;
  SasChain chain;
  tr::Piece& adjacent = leaving ? chain.first : chain.second;
  tr::Pose& adjacentStart = leaving ? chain.firstStart : chain.secondStart;
  adjacent = leaving ? tr::Piece{kj, k, v} : tr::Piece{k, kj, v};
  adjacentStart = leaving ? j : reversed(tr::advance(reversed(j), {-kj, -k, v}));
  const tr::Pose onArc = leaving ? tr::advance(j, adjacent) : adjacentStart;
  chain.centre = tr::centreOf(onArc, k);
  tr::Piece& other = leaving ? chain.second : chain.first;
  tr::Pose& otherStart = leaving ? chain.secondStart : chain.firstStart;
  if (!element(chain.centre, k, !leaving, other, otherStart)) return false;
  if (design && (std::fabs(chain.first.turn()) > kRightAngle || std::fabs(chain.second.turn()) > kRightAngle))
    return false;
  const tr::Pose arcStart = tr::advance(chain.firstStart, chain.first);
  chain.arcLength = turnAbout(chain.centre, arcStart.point, chain.secondStart.point, k) / std::fabs(k);
  out = chain;
  return true;
}

// Record: first spiral block, second spiral block, arc centre, arc start, arc end, the arc's length, and
// in the circle form A of the first and of the second clothoid.
void writeChain(const SasChain& chain, int size, double* rec) {
  double* const first[7] = {rec, rec + 1, rec + 2, rec + 3, rec + 4, rec + 5, rec + 6};
  double* const second[7] = {rec + 7, rec + 8, rec + 9, rec + 10, rec + 11, rec + 12, rec + 13};
  tr::storeSpiral(chain.first, chain.firstStart, first);
  tr::storeSpiral(chain.second, chain.secondStart, second);
  const Vec2 arcStart = tr::advance(chain.firstStart, chain.first).point;
  const double values[] = {
      chain.centre.x, chain.centre.y, arcStart.x, arcStart.y, chain.secondStart.point.x, chain.secondStart.point.y,
      chain.arcLength};
  std::copy(std::begin(values), std::end(values), rec + 14);
  if (size == kCircleChainRecord) {
    rec[21] = pieceParameter(chain.first);
    rec[22] = pieceParameter(chain.second);
  }
}

// Both candidates through the point of the given clothoid nearest p: the first leaves the clothoid there,
// the second arrives on it, each following the clothoid's direction of travel with the arc turning as the
// signed radius R says. Each candidate's code is 0 or -2; -2 for the routine when neither exists.
int spiralArcSpiral(const Clothoid& given, Vec2 p, double R, double v, const ElementClothoid& element, bool design,
                    int size, double* first, int* firstCode, double* second, int* secondCode) {
  if (design && !onDesignBranch(given)) return kNoSolution;
  const double s = rv::clothoid::closestBase(given, p);
  const tr::Pose joint{given.point(s), given.tangent(s)};
  std::vector<double> rec[2];
  for (int i = 0; i < 2; ++i) {
    SasChain chain;
    if (!sasChain(joint, given.curvature(s), -1.0 / R, v, i == 0, element, design, chain)) continue;
    rec[i].assign(size, 0.0);
    writeChain(chain, size, rec[i].data());
  }
  if (rec[0].empty() && rec[1].empty()) return kNoSolution;
  double* out[2] = {first, second};
  int* codes[2] = {firstCode, secondCode};
  for (int i = 0; i < 2; ++i) {
    *codes[i] = rec[i].empty() ? kNoSolution : kOk;
    std::copy(rec[i].begin(), rec[i].end(), out[i]);
  }
  return kOk;
}

// The values every spiral-arc-spiral routine checks: a real arc (R neither 0 nor straight), a positive
// length v, the output slots.
bool sasArguments(const double* R, const double* px, const double* py, const double* v, const double* first,
                  const int* firstCode, const double* second, const int* secondCode) {
  return finiteValues(R, px, py, v) && rv::clothoid::allPresent(first, firstCode, second, secondCode) && *R != 0.0 &&
         !rv::clothoid::isInfiniteRadius(*R) && *v > 0.0;
}

int tsSpiralArcSpiral(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* t1x,
                      double* t1y, double* t2x, double* t2y, double* radius, double* px, double* py, double* value,
                      double* first, int* firstCode, double* second, int* secondCode, bool design) {
  if (!sasArguments(radius, px, py, value, first, firstCode, second, secondCode) || !finiteValues(t1x, t1y, t2x, t2y))
    return kBadArgument;
  Clothoid c;
  if (rv::clothoid::loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false) != kOk) return kBadArgument;
  const Vec2 a{*t1x, *t1y}, b{*t2x, *t2y};
  const double l = norm(b - a);
  if (!(l > 0.0)) return kBadArgument;
  const Vec2 w = (1.0 / l) * (b - a);
  auto line = [&](Vec2 centre, double k, bool fromLine, tr::Piece& piece, tr::Pose& start) {
    return lineClothoid(a, w, centre, k, fromLine, piece, start);
  };
  return spiralArcSpiral(c, {*px, *py}, *radius, *value, line, design, kTangentChainRecord, first, firstCode, second,
                         secondCode);
}

int csSpiralArcSpiral(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* cx,
                      double* cy, double* cr, double* radius, double* px, double* py, double* value, double* first,
                      int* firstCode, double* second, int* secondCode, bool design) {
  if (!sasArguments(radius, px, py, value, first, firstCode, second, secondCode) || !finiteValues(cx, cy, cr))
    return kBadArgument;
  Clothoid c;
  if (rv::clothoid::loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false) != kOk || !(*cr > 0.0))
    return kBadArgument;
  const Vec2 q{*cx, *cy};
  const double r = *cr;
  // The circle is run in the arc's sense, so one clothoid (egg-shaped) joins them.
  auto circle = [&](Vec2 centre, double k, bool fromCircle, tr::Piece& piece, tr::Pose& start) {
    return circleClothoid(q, k > 0.0 ? 1.0 / r : -1.0 / r, centre, k, fromCircle, piece, start);
  };
  return spiralArcSpiral(c, {*px, *py}, *radius, *value, circle, design, kCircleChainRecord, first, firstCode, second,
                         secondCode);
}

}  // namespace

int RV_JCL_CA5(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* t1x,
               double* t1y, double* t2x, double* t2y, double* radius, double* px, double* py, double* value,
               double* first, int* firstCode, double* second, int* secondCode) {
  return tsSpiralArcSpiral(r1, r2, len, bx, by, dx, dy, t1x, t1y, t2x, t2y, radius, px, py, value, first, firstCode,
                           second, secondCode, false);
}
int RV_JCS_CA5(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* t1x,
               double* t1y, double* t2x, double* t2y, double* radius, double* px, double* py, double* value,
               double* first, int* firstCode, double* second, int* secondCode) {
  return tsSpiralArcSpiral(r1, r2, len, bx, by, dx, dy, t1x, t1y, t2x, t2y, radius, px, py, value, first, firstCode,
                           second, secondCode, true);
}
int RV_JCL_CA6(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* cx,
               double* cy, double* cr, double* radius, double* px, double* py, double* value, double* first,
               int* firstCode, double* second, int* secondCode) {
  return csSpiralArcSpiral(r1, r2, len, bx, by, dx, dy, cx, cy, cr, radius, px, py, value, first, firstCode, second,
                           secondCode, false);
}
int RV_JCS_CA6(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy, double* cx,
               double* cy, double* cr, double* radius, double* px, double* py, double* value, double* first,
               int* firstCode, double* second, int* secondCode) {
  return csSpiralArcSpiral(r1, r2, len, bx, by, dx, dy, cx, cy, cr, radius, px, py, value, first, firstCode, second,
                           secondCode, true);
}

// Clothoid-arc pairs from a tangent to a circle: a clothoid of length d1 from straight on the tangent (run
// from its first point to its second) to the radius d2, then an arc of that radius ending where it touches
// the circle. The pair's shape is fixed, so only its place along the tangent is free: the arc's centre runs
// on a parallel to the tangent, and touching asks for its distance D from the circle's centre (r + d2
// outside, |r - d2| inside): up to two places per side and contact. Order: turning left, then right; each
// touching from outside, then from inside; by the clothoid's start along the tangent.
int RV_JC_RA41(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr, double* d1,
               double* d2, double* records, int* count, int* capacity, double* tolerance) {
  if (!finiteValues(t1x, t1y, t2x, t2y, cx, cy, cr, d1, d2, tolerance) ||
      !rv::clothoid::allPresent(records, count, capacity) || *capacity < 0)
    return kBadArgument;
  const Vec2 p{*t1x, *t1y}, q{*cx, *cy};
  const double l = norm(Vec2{*t2x, *t2y} - p), r = *cr, length = *d1, rho = *d2;
  if (!(l > 0.0) || !(r > 0.0) || !(length > 0.0) || !(rho > 0.0) || rv::clothoid::isInfiniteRadius(rho))
    return kBadArgument;
  const Vec2 u = (1.0 / l) * (Vec2{*t2x, *t2y} - p), left = leftNormal(u);
  auto world = [&](Vec2 local) { return p + local.x * u + local.y * left; };
  const Vec2 qLocal{dot(q - p, u), dot(q - p, left)};
  const double slack = std::fabs(*tolerance) * std::max({1.0, r, rho, std::fabs(qLocal.y)});
  std::vector<double> found;
  for (int side : {1, -1}) {
    const double k = side / rho;
    const tr::Piece spiral{0.0, k, length};
    const tr::Pose end = tr::advance({}, spiral);
    const Vec2 m = tr::centreOf(end, k);  // the arc's centre for the pair started at the local origin
    for (bool outside : {true, false}) {
      const double D = outside ? r + rho : std::fabs(r - rho);
      const double e = std::fabs(qLocal.y - m.y);
      if (!(D > slack) || e > D + slack) continue;  // coinciding circles, or the parallel misses
      const double h = e >= D - slack ? 0.0 : std::sqrt(D * D - e * e);
      for (double sign : {-1.0, 1.0}) {
        const Vec2 shift{qLocal.x - m.x + sign * h, 0.0};
        const Vec2 centre = m + shift, arcStart = end.point + shift;
        const Vec2 towards = (1.0 / norm(qLocal - centre)) * (qLocal - centre);
        const Vec2 touch = centre + ((outside || r < rho ? rho : -rho) * towards);
        const double arcLength = turnAbout(centre, arcStart, touch, k) * rho;
        const size_t at = found.size();
        found.resize(at + kPairRecord, 0.0);
        double* rec = found.data() + at;
        double* const block[7] = {rec, rec + 1, rec + 2, rec + 3, rec + 4, rec + 5, rec + 6};
        tr::storeSpiral(spiral, {world(shift), u}, block);
        double* const arc[6] = {rec + 7, rec + 8, rec + 9, rec + 10, rec + 13, rec + 14};
        tr::storeBulge({k, k, arcLength}, {world(arcStart), u}, {world(touch), u}, arc);
        const Vec2 centreWorld = world(centre);
        rec[11] = centreWorld.x;
        rec[12] = centreWorld.y;
        if (h == 0.0) break;  // touching the parallel: one place
      }
    }
  }
  const int pairs = static_cast<int>(found.size()) / kPairRecord;
  if (pairs == 0) return kNoSolution;
  if (pairs > *capacity) return rv::clothoid::kCapacity;
  std::copy(found.begin(), found.end(), records);
  *count = pairs;
  return kOk;
}

// The tangents of two clothoids: for each s on the first, the points u of the second whose tangent is
// parallel (turned by the same angle, modulo pi, branch by branch), and the roots in s of the second point's
// distance from the first tangent line. Each segment runs from the first clothoid's point of contact to the
// second's; straight pieces parallel to each other give none.
int RV_JCL_RR3(double* ar1, double* ar2, double* alen, double* abx, double* aby, double* adx, double* ady, double* br1,
               double* br2, double* blen, double* bbx, double* bby, double* bdx, double* bdy, double* tolerance,
               double* records, int* count) {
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
  std::vector<std::pair<double, double>> found;  // (s, u)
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
          if (std::fabs(fs - s) <= 1e-9 * std::max(1.0, a.length) &&
              std::fabs(fu - u) <= 1e-9 * std::max(1.0, b.length))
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
    if (gap < -slack) continue;  // one circle inside the other, or overlapping (no inner pair)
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
