// Transition clothoids from a tangent: to a circle (RV_JCL_R13) and by length and radius (RV_JCL_R4,
// RV_JCL_R1); the clothoid between two nested circles (RV_JCL_A1) and from a point of a circle to a moved
// circle (RV_JCL_A2, RV_JCL_A3); the chains from a tangent to a circle: clothoid-arc-clothoid
// (RV_JCL_RA4*), clothoid-arc-clothoid-clothoid (RV_JCL_RA3*) and clothoid-arc (RV_JCL_R40).
#include <cmath>
#include <vector>

#include "RvEngineTransition.h"
#include "clothoid_math.h"
#include "transition_chain.h"

using namespace rv::clothoid;

namespace {

constexpr double kTangentPi = 3.14159265358979323846;

// The tangent as its first point and unit direction; false for two equal points or a value not finite.
bool loadTangent(const double* t1x, const double* t1y, const double* t2x, const double* t2y, Vec2& origin, Vec2& dir) {
  if (!allPresent(t1x, t1y, t2x, t2y)) return false;
  origin = {*t1x, *t1y};
  Vec2 d = Vec2{*t2x, *t2y} - origin;
  double len = norm(d);
  if (!std::isfinite(len) || !(len > 0.0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return false;
  dir = (1.0 / len) * d;
  return true;
}

// The clothoid from straight at `start` along `dir`, of the given length, reaching curvature
// side / radius (side +1: turning counter-clockwise).
Clothoid straightToRadius(Vec2 start, Vec2 dir, double length, double radius, int side) {
  Clothoid c;
  c.start = start;
  c.dir = dir;
  c.k0 = 0.0;
  c.dk = side / (radius * length);
  c.length = length;
  c.sense = side;
  return c;
}

// Lateral shift of the end circle of a clothoid from straight to radius R over length L, in the frame
// of the tangent turned towards the circle: the centre of curvature at the end lies at (x, R + shift).
struct EndCircle {
  double x;      // along the tangent from the start
  double shift;  // beyond R, away from the tangent
};
EndCircle endCircle(double length, double radius) {
  Vec2 e = clothoidIntegral(0.0, 1.0 / (radius * length), length);
  double tau = length / (2.0 * radius);
  return {e.x - radius * std::sin(tau), e.y + radius * std::cos(tau) - radius};
}

void storeSpiral(const Clothoid& c, double* r1, double* r2, double* len, double* bx, double* by, double* dx,
                 double* dy) {
  storeClothoid(c, r1, r2, len, bx, by, dx, dy);
}

// Clothoid of length L to the signed radius (positive clockwise) from `start` along `dir`; writes its
// end circle's centre, end point, A and total turn. The spiral block and the extra points follow.
int lengthRadius(Vec2 start, Vec2 dir, double length, double signedRadius, Clothoid& c, Vec2& centre, Vec2& end,
                 double& a, double& turn) {
  if (!std::isfinite(length) || !std::isfinite(signedRadius) || !(length > 0.0) || signedRadius == 0.0 ||
      isInfiniteRadius(signedRadius))
    return kBadArgument;
  const double r = std::fabs(signedRadius);
  const int side = signedRadius > 0.0 ? -1 : 1;
  c = straightToRadius(start, dir, length, r, side);
  end = c.basePoint(length);
  Vec2 t = c.tangent(length);
  Vec2 left{-t.y, t.x};
  centre = end + (side * r) * left;
  a = std::sqrt(r * length);
  turn = length / (2.0 * r);
  return kOk;
}

}  // namespace

RV_ENGINE_API int RV_JCL_R13(RV_TRANSITION_TANGENT, double* r, double* cx, double* cy, double* mx, double* my,
                             double* a, double* turn, RV_TRANSITION_SPIRAL(s)) {
  Vec2 origin, dir;
  if (!loadTangent(t1x, t1y, t2x, t2y, origin, dir)) return kBadArgument;
  if (!allPresent(r, cx, cy, mx, my, a, turn, sR1, sR2, sLen, sBx, sBy, sDx, sDy)) return kBadArgument;
  const double radius = std::fabs(*r);
  const Vec2 centre{*cx, *cy};
  if (!std::isfinite(radius) || !(radius > 0.0) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
    return kBadArgument;

  const double lateral = cross(dir, centre - origin);
  const int side = lateral > 0.0 ? 1 : -1;
  const double shift = std::fabs(lateral) - radius;
  if (!(shift > 0.0)) return kNoSolution;
  // The shift grows strictly with L while the tangent turns by less than pi (its derivative is
  // sin(tau) / 2), so bisection over that range finds the one clothoid; beyond it there is none.
  double lo = 0.0, hi = 2.0 * kTangentPi * radius;
  if (endCircle(hi, radius).shift < shift) return kNoSolution;
  for (int i = 0; i < 200 && hi - lo > 0.0; ++i) {
    double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    (endCircle(mid, radius).shift < shift ? lo : hi) = mid;
  }
  const double length = 0.5 * (lo + hi);
  const EndCircle ec = endCircle(length, radius);
  const Vec2 foot = origin + dot(centre - origin, dir) * dir;
  Clothoid c = straightToRadius(foot - ec.x * dir, dir, length, radius, side);
  Vec2 end = c.basePoint(length);
  *mx = end.x;
  *my = end.y;
  *a = std::sqrt(radius * length);
  *turn = length / (2.0 * radius);
  storeSpiral(c, sR1, sR2, sLen, sBx, sBy, sDx, sDy);
  return kOk;
}

RV_ENGINE_API int RV_JCL_R4(RV_TRANSITION_TANGENT, double* length, double* radius, double* cx, double* cy, double* mx,
                            double* my, double* a, double* turn, RV_TRANSITION_SPIRAL(s), double* qx, double* qy,
                            double* fx, double* fy) {
  Vec2 origin, dir;
  if (!loadTangent(t1x, t1y, t2x, t2y, origin, dir)) return kBadArgument;
  if (!allPresent(length, radius, cx, cy, mx, my, a, turn, sR1, sR2, sLen, sBx, sBy, sDx, sDy, qx, qy, fx, fy))
    return kBadArgument;
  Clothoid c;
  Vec2 centre, end;
  double av = 0, tv = 0;
  int code = lengthRadius(origin, dir, *length, *radius, c, centre, end, av, tv);
  if (code != kOk) return code;
  Vec2 foot = origin + dot(centre - origin, dir) * dir;
  *cx = centre.x;
  *cy = centre.y;
  *mx = end.x;
  *my = end.y;
  *a = av;
  *turn = tv;
  storeSpiral(c, sR1, sR2, sLen, sBx, sBy, sDx, sDy);
  *qx = end.x;
  *qy = end.y;
  *fx = foot.x;
  *fy = foot.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_R1(RV_TRANSITION_TANGENT, double* px, double* py, double* length, double* radius, double* cx,
                            double* cy, double* mx, double* my, double* a, double* turn, RV_TRANSITION_SPIRAL(s)) {
  Vec2 origin, dir;
  if (!loadTangent(t1x, t1y, t2x, t2y, origin, dir)) return kBadArgument;
  if (!allPresent(px, py, length, radius, cx, cy, mx, my, a, turn, sR1, sR2, sLen, sBx, sBy, sDx, sDy))
    return kBadArgument;
  const Vec2 p{*px, *py};
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return kBadArgument;
  const Vec2 start = origin + dot(p - origin, dir) * dir;
  Clothoid c;
  Vec2 centre, end;
  double av = 0, tv = 0;
  int code = lengthRadius(start, dir, *length, *radius, c, centre, end, av, tv);
  if (code != kOk) return code;
  *cx = centre.x;
  *cy = centre.y;
  *mx = end.x;
  *my = end.y;
  *a = av;
  *turn = tv;
  storeSpiral(c, sR1, sR2, sLen, sBx, sBy, sDx, sDy);
  return kOk;
}


// --- Clothoids between two circles and chains from a tangent to a circle ----------------------------------

namespace {

namespace tr = rv::transition;
using tr::Piece;
using tr::Placed;
using tr::Pose;

// A radius the chains accept: finite, positive, not a straight.
bool properRadius(double r) { return std::isfinite(r) && r > 0.0 && !isInfiniteRadius(r); }
bool properLength(double l) { return std::isfinite(l) && l > 0.0; }

// The pointers of a spiral block (seven slots) and of a bulge block (six).
struct Block7 {
  double* p[7];
  bool present() const { return tr::presentOutputs({p[0], p[1], p[2], p[3], p[4], p[5], p[6]}); }
};
#define RV_BLOCK7(n)                                     \
  Block7 {                                               \
    { n##R1, n##R2, n##Len, n##Bx, n##By, n##Dx, n##Dy } \
  }

// Design branch of a clothoid of parameter a whose sharper end has curvature kmax: from its straight point
// the tangent turns by at most a right angle up to that end (a kmax <= sqrt(pi)).
bool onDesignBranch(double a, double kmax) { return a * kmax <= std::sqrt(kTangentPi) * (1.0 + 1e-12); }

// The egg clothoid from the circle (a, ra) to the circle (b, rb), turning with `sense`: the shortest one
// whose end circle is the second circle. False when there is none.
bool eggClothoid(Vec2 a, double ra, Vec2 b, double rb, int sense, Placed& out) {
  const double ka = sense / ra, kb = sense / rb;
  // Up to two full turns of the tangent; the centre distance falls from |ra - rb| as the length grows.
  const double hi = 8.0 * kTangentPi / (1.0 / ra + 1.0 / rb);
  std::vector<Placed> placed;
  tr::circleToCircle(
      [&](double l, std::vector<Piece>& chain) {
        chain = {{ka, kb, l}};
        return l > 0.0;
      },
      a, ka, b, kb, 1e-9 * std::fmin(ra, rb), hi, placed);
  if (placed.empty()) return false;
  out = placed.front();
  return true;
}

int circleClothoid(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* v1, double* v2,
                   const Block7& s1, const Block7& s2, bool designBranch) {
  if (!tr::finiteInputs({ax, ay, ar, bx, by, br}) || !tr::presentOutputs({v1, v2}) || !s1.present() || !s2.present())
    return kBadArgument;
  const double ra = std::fabs(*ar), rb = std::fabs(*br);
  if (!properRadius(ra) || !properRadius(rb)) return kBadArgument;
  const Vec2 a{*ax, *ay}, b{*bx, *by};
  const double d = norm(b - a);
  // Only nested circles, neither touching nor concentric, are joined by one clothoid.
  if (ra == rb || !(d > 0.0) || !(d < std::fabs(ra - rb))) return kNoSolution;
  Placed ccw, cw;
  if (!eggClothoid(a, ra, b, rb, 1, ccw) || !eggClothoid(a, ra, b, rb, -1, cw)) return kNoSolution;
  const double length = ccw.pieces[0].length;
  const double param = std::sqrt(length / std::fabs(1.0 / rb - 1.0 / ra));
  if (designBranch && !onDesignBranch(param, 1.0 / std::fmin(ra, rb))) return kNoSolution;
  *v1 = param;
  *v2 = length;
  tr::storeSpiral(ccw.pieces[0], ccw.poses[0], s1.p);
  tr::storeSpiral(cw.pieces[0], cw.poses[0], s2.p);
  return kOk;
}

// The clothoid of the given length between a fixed circle and a moved circle of the given radius, touching
// the fixed circle at the point's projection onto it (its start when the moved circle is the second,
// atStart, its end otherwise); flag 0: the fixed circle run counter-clockwise, otherwise clockwise.
int movedCircle(double* ax, double* ay, double* ar, double* px, double* py, int* flag, double* movedR, double* w1,
                double* value, double* ncx, double* ncy, const Block7& s, bool atStart, bool designBranch) {
  if (!tr::finiteInputs({ax, ay, ar, px, py, movedR, w1}) || flag == nullptr ||
      !tr::presentOutputs({value, ncx, ncy}) || !s.present())
    return kBadArgument;
  const double rf = std::fabs(*ar), rm = std::fabs(*movedR), length = *w1;
  if (!properRadius(rf) || !properRadius(rm) || !properLength(length)) return kBadArgument;
  const Vec2 a{*ax, *ay}, p{*px, *py};
  const double dist = norm(p - a);
  if (!(dist > 0.0)) return kBadArgument;
  if (rf == rm) return kNoSolution;  // equal curvatures: an arc, not a clothoid
  const int sense = *flag == 0 ? 1 : -1;
  const double kf = sense / rf, km = sense / rm;
  const double param = std::sqrt(length / std::fabs(km - kf));
  if (designBranch && !onDesignBranch(param, 1.0 / std::fmin(rf, rm))) return kNoSolution;
  const Vec2 radial = (1.0 / dist) * (p - a);
  const Pose touch{a + rf * radial, sense * tr::leftOf(radial)};
  Piece piece;
  Pose start;
  if (atStart) {
    piece = {kf, km, length};
    start = touch;
  } else {
    // Built from the origin and moved so that its end lies on the touching pose.
    piece = {km, kf, length};
    const Pose end = tr::advance(Pose{}, piece);
    const tr::Motion motion{end.point, touch.point, rotate(touch.dir, Vec2{end.dir.x, -end.dir.y})};
    start = motion.pose(Pose{});
  }
  const Pose end = tr::advance(start, piece);
  const Vec2 centre = atStart ? tr::centreOf(end, km) : tr::centreOf(start, km);
  *value = param;
  *ncx = centre.x;
  *ncy = centre.y;
  tr::storeSpiral(piece, start, s.p);
  return kOk;
}

// A tangent (the line through p along u) and a circle (centre c, radius r).
struct TangentCircle {
  Vec2 p, u, c;
  double r = 0.0;
  // +1 when the circle's centre lies left of the tangent or on it, -1 right of it.
  int side() const { return cross(u, c - p) < 0.0 ? -1 : 1; }
};

bool loadTangentCircle(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                       TangentCircle& tc) {
  if (!tr::finiteInputs({t1x, t1y, t2x, t2y, cx, cy, cr})) return false;
  if (!loadTangent(t1x, t1y, t2x, t2y, tc.p, tc.u)) return false;
  tc.c = {*cx, *cy};
  tc.r = std::fabs(*cr);
  return properRadius(tc.r);
}

// The chains from the tangent: a clothoid from straight to the arc's radius, the arc (its length free),
// then the tail to the circle:
//   Egg: a clothoid from the arc's curvature to the circle's (same turning sense);
//   C:   a clothoid back to straight, then one to the circle's curvature turning the same way;
//   S:   the same turning the other way (an inflection point between them);
//   SLine: as S with a straight of the given length between the two clothoids;
//   None: the arc touches the circle, both turning the same way (a compound curve).
enum class Tail { Egg, C, S, SLine, None };

struct ChainSpec {
  Tail tail = Tail::Egg;
  double radius = 0.0;     // of the arc
  double lengths[3] = {};  // of the clothoids, in order
  double straight = 0.0;   // SLine only
  int clothoids() const {
    switch (tail) {
      case Tail::Egg: return 2;
      case Tail::None: return 1;
      default: return 3;
    }
  }
  bool reversesSense() const { return tail == Tail::S || tail == Tail::SLine; }
};

// Every chain turning first with `sense` (+1 counter-clockwise) along the direction u of the tangent,
// ascending arc length (the arc turning less than a full turn).
void chainsFor(const TangentCircle& tc, Vec2 u, const ChainSpec& spec, int sense, std::vector<Placed>& out) {
  const double k = sense / spec.radius;
  const double kc = (spec.reversesSense() ? -sense : sense) / tc.r;
  auto chainAt = [&](double t, std::vector<Piece>& chain) {
    if (!(t >= 0.0)) return false;
    chain = {{0.0, k, spec.lengths[0]}, {k, k, t}};
    switch (spec.tail) {
      case Tail::Egg: chain.push_back({k, kc, spec.lengths[1]}); break;
      case Tail::None: break;
      case Tail::C:
      case Tail::S:
        chain.push_back({k, 0.0, spec.lengths[1]});
        chain.push_back({0.0, kc, spec.lengths[2]});
        break;
      case Tail::SLine:
        chain.push_back({k, 0.0, spec.lengths[1]});
        chain.push_back({0.0, 0.0, spec.straight});
        chain.push_back({0.0, kc, spec.lengths[2]});
        break;
    }
    return true;
  };
  tr::lineToCircle(chainAt, tc.p, u, tc.c, kc, 0.0, 2.0 * kTangentPi * spec.radius, out);
}

// Arguments of a chain: radius and clothoid lengths given, equal curvatures at a clothoid refused.
int checkSpec(const ChainSpec& spec, const TangentCircle& tc) {
  if (!properRadius(spec.radius)) return kBadArgument;
  for (int i = 0; i < spec.clothoids(); ++i)
    if (!properLength(spec.lengths[i])) return kBadArgument;
  if (spec.tail == Tail::SLine && !(std::isfinite(spec.straight) && spec.straight >= 0.0)) return kBadArgument;
  // From the arc straight onto the circle (egg clothoid, compound curve): equal radii leave no transition.
  if ((spec.tail == Tail::Egg || spec.tail == Tail::None) && spec.radius == tc.r) return kNoSolution;
  return kOk;
}

// Indices of the pieces in a placed chain: first clothoid, arc, second clothoid, straight, third clothoid.
struct ChainIndex {
  int second = 2, straight = -1, third = 3;
};
ChainIndex indexOf(const ChainSpec& spec) {
  ChainIndex ix;
  if (spec.tail == Tail::SLine) ix.straight = 3, ix.third = 4;
  return ix;
}

// How a single-outcome chain is oriented: along the tangent or against it, and its turning sense.
enum class Run { Choice, Forward, Backward };

// The chain with one outcome: the shortest arc of the chosen run.
int oneChain(const TangentCircle& tc, const ChainSpec& spec, Run run, int choice, Placed& out) {
  if (run == Run::Choice && choice != 1 && choice != 2) return kBadArgument;
  int code = checkSpec(spec, tc);
  if (code != kOk) return code;
  Vec2 u = tc.u;
  int sense = 0;
  switch (run) {
    case Run::Choice: sense = choice == 1 ? 1 : -1; break;
    case Run::Forward: sense = tc.side(); break;
    case Run::Backward:
      u = -1.0 * tc.u;
      sense = -tc.side();  // towards the circle along the reversed tangent
      break;
  }
  std::vector<Placed> placed;
  chainsFor(tc, u, spec, sense, placed);
  if (placed.empty()) return kNoSolution;
  out = placed.front();
  return kOk;
}

// Writes a chain's record: three spiral blocks (the third left as it is in a two-clothoid chain) and
// the bulge block of the arc.
void storeChain(const Placed& chain, const ChainSpec& spec, const Block7& s1, const Block7& s2, const Block7* s3,
                double* const bulge[6]) {
  const ChainIndex ix = indexOf(spec);
  tr::storeSpiral(chain.pieces[0], chain.poses[0], s1.p);
  tr::storeBulge(chain.pieces[1], chain.poses[1], chain.poses[2], bulge);
  tr::storeSpiral(chain.pieces[ix.second], chain.poses[ix.second], s2.p);
  if (s3 != nullptr) tr::storeSpiral(chain.pieces[ix.third], chain.poses[ix.third], s3->p);
}

// A chain with one outcome: RA4 (two clothoids, egg tail) when c is null, RA3 (three, C-shaped) otherwise.
int singleChain(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, Run run, const int* choice,
                const Block7& a, const Block7& b, const Block7* c, double* const bulge[6]) {
  TangentCircle tc;
  double* const cLen = c != nullptr ? c->p[2] : w1;
  if (!loadTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, tc) || !tr::finiteInputs({w1, a.p[2], b.p[2], cLen}) ||
      !a.present() || !b.present() || (c != nullptr && !c->present()) ||
      !tr::presentOutputs({bulge[0], bulge[1], bulge[2], bulge[3], bulge[4], bulge[5]}))
    return kBadArgument;
  if (run == Run::Choice && choice == nullptr) return kBadArgument;
  ChainSpec spec;
  spec.tail = c != nullptr ? Tail::C : Tail::Egg;
  spec.radius = *w1;
  spec.lengths[0] = *a.p[2];
  spec.lengths[1] = *b.p[2];
  spec.lengths[2] = *cLen;
  Placed chain;
  const int code = oneChain(tc, spec, run, choice != nullptr ? *choice : 0, chain);
  if (code != kOk) return code;
  storeChain(chain, spec, a, b, c, bulge);
  return kOk;
}

constexpr int kChainRecord = 27;
constexpr int kSegmentRecord = 4;
constexpr int kMostChains = 10;

// Every chain of both turning senses (counter-clockwise first, each by ascending arc length), written as
// chain records (and segment records of the straight piece when `segments` is set); -3 beyond ten.
int everyChain(const TangentCircle& tc, const ChainSpec& spec, double* chains, double* segments, int* count) {
  int code = checkSpec(spec, tc);
  if (code != kOk) return code;
  std::vector<Placed> placed;
  chainsFor(tc, tc.u, spec, 1, placed);
  chainsFor(tc, tc.u, spec, -1, placed);
  if (placed.empty()) return kNoSolution;
  if (placed.size() > static_cast<size_t>(kMostChains)) return kCapacity;
  const ChainIndex ix = indexOf(spec);
  for (size_t i = 0; i < placed.size(); ++i) {
    double* rec = chains + kChainRecord * i;
    auto block = [&](int at) {
      return Block7{{rec + at, rec + at + 1, rec + at + 2, rec + at + 3, rec + at + 4, rec + at + 5, rec + at + 6}};
    };
    double* const bulge[6] = {rec + 21, rec + 22, rec + 23, rec + 24, rec + 25, rec + 26};
    const Block7 c = block(14);
    storeChain(placed[i], spec, block(0), block(7), &c, bulge);
    if (segments != nullptr) {
      const Pose& from = placed[i].poses[ix.straight];
      const Pose& to = placed[i].poses[ix.straight + 1];
      double* seg = segments + kSegmentRecord * i;
      seg[0] = from.point.x;
      seg[1] = from.point.y;
      seg[2] = to.point.x;
      seg[3] = to.point.y;
    }
  }
  *count = static_cast<int>(placed.size());
  return kOk;
}

int everyChainOf(Tail tail, RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, double* w2,
                 double* w3, double* w4, double* chains, int* count) {
  TangentCircle tc;
  if (!loadTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, tc) || !tr::finiteInputs({w1, w2, w3, w4}) ||
      chains == nullptr || count == nullptr)
    return kBadArgument;
  ChainSpec spec;
  spec.tail = tail;
  spec.radius = *w1;
  spec.lengths[0] = *w2;
  spec.lengths[1] = *w3;
  spec.lengths[2] = *w4;
  return everyChain(tc, spec, chains, nullptr, count);
}

}  // namespace

RV_ENGINE_API int RV_JCL_A1(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* v1,
                            double* v2, RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b)) {
  return circleClothoid(ax, ay, ar, bx, by, br, v1, v2, RV_BLOCK7(a), RV_BLOCK7(b), false);
}
RV_ENGINE_API int RV_JCS_A1(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* v1,
                            double* v2, RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b)) {
  return circleClothoid(ax, ay, ar, bx, by, br, v1, v2, RV_BLOCK7(a), RV_BLOCK7(b), true);
}

#define RV_TRANSITION_MOVED_CIRCLE(name, atStart, designBranch)                                                     \
  RV_ENGINE_API int name(double* ax, double* ay, double* ar, double* px, double* py, int* flag, double* movedR,     \
                         double* w1, double* value, double* ncx, double* ncy, RV_TRANSITION_SPIRAL(s)) {            \
    return movedCircle(ax, ay, ar, px, py, flag, movedR, w1, value, ncx, ncy, RV_BLOCK7(s), atStart, designBranch); \
  }
RV_TRANSITION_MOVED_CIRCLE(RV_JCL_A2, true, false)
RV_TRANSITION_MOVED_CIRCLE(RV_JCS_A2, true, true)
RV_TRANSITION_MOVED_CIRCLE(RV_JCL_A3, false, false)
RV_TRANSITION_MOVED_CIRCLE(RV_JCS_A3, false, true)
#undef RV_TRANSITION_MOVED_CIRCLE

#define RV_BULGE_POINTERS \
  { asx, asy, aex, aey, rho, lambda }

RV_ENGINE_API int RV_JCL_RA4(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, int* choice,
                             RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_BULGE) {
  double* const bulge[6] = RV_BULGE_POINTERS;
  return singleChain(t1x, t1y, t2x, t2y, cx, cy, cr, w1, Run::Choice, choice, RV_BLOCK7(a), RV_BLOCK7(b), nullptr,
                     bulge);
}
RV_ENGINE_API int RV_JCL_RA3(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, int* choice,
                             RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_SPIRAL(c),
                             RV_TRANSITION_BULGE) {
  double* const bulge[6] = RV_BULGE_POINTERS;
  const Block7 third = RV_BLOCK7(c);
  return singleChain(t1x, t1y, t2x, t2y, cx, cy, cr, w1, Run::Choice, choice, RV_BLOCK7(a), RV_BLOCK7(b), &third,
                     bulge);
}

// The backward (A) and forward (B) twins.
#define RV_TWO_SPIRAL_RUN(name, run)                                                                                  \
  RV_ENGINE_API int name(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1,                       \
                         RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_BULGE) {                     \
    double* const bulge[6] = RV_BULGE_POINTERS;                                                                       \
    return singleChain(t1x, t1y, t2x, t2y, cx, cy, cr, w1, run, nullptr, RV_BLOCK7(a), RV_BLOCK7(b), nullptr, bulge); \
  }
#define RV_THREE_SPIRAL_RUN(name, run)                                                                               \
  RV_ENGINE_API int name(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1,                      \
                         RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_SPIRAL(c),                  \
                         RV_TRANSITION_BULGE) {                                                                      \
    double* const bulge[6] = RV_BULGE_POINTERS;                                                                      \
    const Block7 third = RV_BLOCK7(c);                                                                               \
    return singleChain(t1x, t1y, t2x, t2y, cx, cy, cr, w1, run, nullptr, RV_BLOCK7(a), RV_BLOCK7(b), &third, bulge); \
  }
RV_TWO_SPIRAL_RUN(RV_JCL_RA4A, Run::Backward)
RV_TWO_SPIRAL_RUN(RV_JCL_RA4B, Run::Forward)
RV_THREE_SPIRAL_RUN(RV_JCL_RA3A, Run::Backward)
RV_THREE_SPIRAL_RUN(RV_JCL_RA3B, Run::Forward)
#undef RV_TWO_SPIRAL_RUN
#undef RV_THREE_SPIRAL_RUN
#undef RV_BULGE_POINTERS

RV_ENGINE_API int RV_JCL_R40(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1,
                             RV_TRANSITION_SPIRAL(s), double* asx, double* asy, double* aex, double* aey, double* vx,
                             double* vy, double* rho, double* lambda) {
  TangentCircle tc;
  const Block7 block = RV_BLOCK7(s);
  if (!loadTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, tc) || !tr::finiteInputs({w1, sLen}) || !block.present() ||
      !tr::presentOutputs({asx, asy, aex, aey, vx, vy, rho, lambda}))
    return kBadArgument;
  ChainSpec spec;
  spec.tail = Tail::None;
  spec.radius = *w1;
  spec.lengths[0] = *sLen;
  Placed chain;
  const int code = oneChain(tc, spec, Run::Forward, 0, chain);
  if (code != kOk) return code;
  double* const bulge[6] = {asx, asy, aex, aey, rho, lambda};
  tr::storeSpiral(chain.pieces[0], chain.poses[0], block.p);
  tr::storeBulge(chain.pieces[1], chain.poses[1], chain.poses[2], bulge);
  *vx = chain.poses[2].dir.x;
  *vy = chain.poses[2].dir.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_RA3V(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, double* w2,
                              double* w3, double* w4, double* chains, int* count) {
  return everyChainOf(Tail::C, t1x, t1y, t2x, t2y, cx, cy, cr, w1, w2, w3, w4, chains, count);
}
RV_ENGINE_API int RV_JCL_RA3W(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, double* w2,
                              double* w3, double* w4, double* chains, int* count) {
  return everyChainOf(Tail::S, t1x, t1y, t2x, t2y, cx, cy, cr, w1, w2, w3, w4, chains, count);
}
RV_ENGINE_API int RV_JCL_RA3R(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, double* chains,
                              double* segments, int* count, double* w3, double* w4, double* w5, double* w2) {
  TangentCircle tc;
  if (!loadTangentCircle(t1x, t1y, t2x, t2y, cx, cy, cr, tc) || !tr::finiteInputs({w1, w2, w3, w4, w5}) ||
      chains == nullptr || segments == nullptr || count == nullptr)
    return kBadArgument;
  ChainSpec spec;
  spec.tail = Tail::SLine;
  spec.radius = *w1;
  spec.lengths[0] = *w3;
  spec.lengths[1] = *w4;
  spec.lengths[2] = *w5;
  spec.straight = *w2;
  return everyChain(tc, spec, chains, segments, count);
}
