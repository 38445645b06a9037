// S and U transitions between two circles (RV_JCL_S*, RV_JCL_U*, RV_JCL_SS1, RV_JCL_UU1).
//
// Every transition leaves the first circle on a clothoid whose curvature falls linearly to 0 and reaches
// the second circle on a clothoid whose curvature rises from 0 to the second circle's: of the opposite
// sign (S: the circles turn opposite ways) or the same sign (U: the same way, a C-shaped transition).
// Between the two clothoids lies nothing (an inflection or a C-joint at curvature 0), a straight, or a
// clothoid pair through a middle arc. Each is a transition chain (transition_chain.h) with one free value,
// solved so that its end circle meets the second circle and moved rigidly onto the given centres.
//
// Choice code 1: the first circle is run counter-clockwise; 2: clockwise. Every clothoid turns by at most
// a right angle from its straight point (its length at most pi R); a given length beyond that is no
// transition (-2). Where several values of the free length fit, the shortest transition is taken.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "RvEngineTransition.h"
#include "transition_chain.h"

using namespace rv::transition;
using rv::clothoid::cross;
using rv::clothoid::dot;
using rv::clothoid::illinoisRoot;
using rv::clothoid::norm;
using rv::clothoid::rotate;

namespace {

constexpr double kCirclesPi = 3.14159265358979323846;
// The free length is searched from this fraction of its largest value: a clothoid of length 0 is a jump
// of curvature, not a transition.
constexpr double kShortest = 1e-9;

// The two circles of a transition with their signed curvatures (counter-clockwise positive).
struct Circles {
  Vec2 a, b;
  double r1 = 0.0, r2 = 0.0;
  double k1 = 0.0, k2 = 0.0;
  double distance() const { return norm(b - a); }
};

// Reads the circles and the choice code: kBadArgument for a missing or non-finite value, a radius 0 or a
// choice other than 1 and 2.
int readCircles(const double* ax, const double* ay, const double* ar, const double* bx, const double* by,
                const double* br, const int* choice, bool sShape, Circles& c) {
  if (choice == nullptr || !finiteInputs({ax, ay, ar, bx, by, br})) return kBadArgument;
  c.r1 = std::fabs(*ar);
  c.r2 = std::fabs(*br);
  if (!(c.r1 > 0.0) || !(c.r2 > 0.0) || (*choice != 1 && *choice != 2)) return kBadArgument;
  const double s1 = *choice == 1 ? 1.0 : -1.0;
  c.a = {*ax, *ay};
  c.b = {*bx, *by};
  c.k1 = s1 / c.r1;
  c.k2 = (sShape ? -s1 : s1) / c.r2;
  return kOk;
}

// Whether every given length is finite and positive.
bool positiveLengths(std::initializer_list<const double*> values) {
  if (!finiteInputs(values)) return false;
  for (const double* v : values)
    if (!(*v > 0.0)) return false;
  return true;
}

// The longest clothoid between curvature 0 and a circle of radius r (a right angle of turn).
double longestClothoid(double r) { return kCirclesPi * r; }

// The chain of the shortest free value in [lo, hi] that joins the two circles, if any.
std::optional<Placed> shortestJoin(const ChainAt& chainAt, const Circles& c, double lo, double hi) {
  std::vector<Placed> placed;
  if (circleToCircle(chainAt, c.a, c.k1, c.b, c.k2, lo, hi, placed) < 1) return std::nullopt;
  return std::move(placed.front());
}

// The chain placed so that the centre of its start circle (curvature k1 at the start) falls on a and
// that of its end circle on b; the chain must already fit the circles' distance.
std::optional<Placed> placeBetween(std::vector<Piece> pieces, const Circles& c) {
  const std::vector<Pose> local = walk(pieces);
  const Vec2 c1 = centreOf(local.front(), c.k1), c2 = centreOf(local.back(), c.k2);
  if (!(norm(c2 - c1) > 0.0) || !(c.distance() > 0.0)) return std::nullopt;
  const Motion motion = ontoCentres(c1, c2, c.a, c.b);
  Placed placed{std::move(pieces), {}};
  for (const Pose& p : local) placed.poses.push_back(motion.pose(p));
  return placed;
}

// The pieces of a chain. A clothoid leaving a circle of curvature k towards a straight point, and one from
// a straight point onto a circle.
Piece leaving(double k, double length) { return {k, 0.0, length}; }
Piece reaching(double k, double length) { return {0.0, k, length}; }
Piece straight(double length) { return {0.0, 0.0, length}; }
Piece arc(double k, double length) { return {k, k, length}; }

// The centre of a clothoid's circle seen from its straight point, in the frame of the straight point's
// direction: x along it, y to its left. `leave` for the clothoid that ends at the straight point.
Vec2 centreFromStraightPoint(double k, double length, bool leave) {
  if (!leave) {
    const Pose end = advance({}, reaching(k, length));
    return centreOf(end, k);
  }
  const Pose end = advance({}, leaving(k, length));
  const Vec2 towardsCentre = centreOf(Pose{}, k) - end.point;
  return rotate(towardsCentre, {end.dir.x, -end.dir.y});
}

// ---- Two clothoids ------------------------------------------------------------------------------------

enum class Given { InLength, OutLength, Ratio };

int twoClothoids(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* value, int* choice,
                 double* const s[7], double* const t[7], Given given, bool sShape) {
  if (!presentOutputs({s[0], s[1], s[2], s[3], s[4], s[5], s[6], t[0], t[1], t[2], t[3], t[4], t[5], t[6]}))
    return kBadArgument;
  Circles c;
  if (readCircles(ax, ay, ar, bx, by, br, choice, sShape, c) != kOk) return kBadArgument;
  if (!positiveLengths({value})) return kBadArgument;
  const double v = *value;
  if (given == Given::InLength && v > longestClothoid(c.r1)) return kNoSolution;
  if (given == Given::OutLength && v > longestClothoid(c.r2)) return kNoSolution;

  double hi = longestClothoid(given == Given::InLength ? c.r2 : c.r1);
  if (given == Given::Ratio) hi = std::fmin(longestClothoid(c.r1), longestClothoid(c.r2) / v);
  const auto chainAt = [&](double x, std::vector<Piece>& chain) {
    const double l1 = given == Given::InLength ? v : x;
    const double l2 = given == Given::InLength ? x : given == Given::OutLength ? v : v * x;
    chain = {leaving(c.k1, l1), reaching(c.k2, l2)};
    return true;
  };
  const std::optional<Placed> join = shortestJoin(chainAt, c, kShortest * hi, hi);
  if (!join) return kNoSolution;
  storeSpiral(join->pieces[0], join->poses[0], s);
  storeSpiral(join->pieces[1], join->poses[1], t);
  return kOk;
}

// ---- Two clothoids with a straight between them -------------------------------------------------------

// The routine's outputs: spiral block 1, the straight's start and end point, spiral block 2.
struct TangentOut {
  double* s[7];
  double *p1x, *p1y, *p2x, *p2y;
  double* t[7];
  bool present() const {
    return presentOutputs(
        {s[0], s[1], s[2], s[3], s[4], s[5], s[6], p1x, p1y, p2x, p2y, t[0], t[1], t[2], t[3], t[4], t[5], t[6]});
  }
  int write(const Placed& chain) const {
    storeSpiral(chain.pieces[0], chain.poses[0], s);
    *p1x = chain.poses[1].point.x;
    *p1y = chain.poses[1].point.y;
    *p2x = chain.poses[2].point.x;
    *p2y = chain.poses[2].point.y;
    storeSpiral(chain.pieces[2], chain.poses[2], t);
    return kOk;
  }
};

std::vector<Piece> tangentChain(const Circles& c, double l1, double straightLength, double l2) {
  return {leaving(c.k1, l1), straight(straightLength), reaching(c.k2, l2)};
}

// One clothoid's length and the straight's length given, the other clothoid's length solved.
int tangentByLength(const Circles& c, double given, double straightLength, bool givenIsEntry, const TangentOut& out) {
  if (given > longestClothoid(givenIsEntry ? c.r1 : c.r2)) return kNoSolution;
  const double hi = longestClothoid(givenIsEntry ? c.r2 : c.r1);
  const auto chainAt = [&](double x, std::vector<Piece>& chain) {
    chain = givenIsEntry ? tangentChain(c, given, straightLength, x) : tangentChain(c, x, straightLength, given);
    return true;
  };
  const std::optional<Placed> join = shortestJoin(chainAt, c, kShortest * hi, hi);
  return join ? out.write(*join) : kNoSolution;
}

// Both clothoid lengths given: in the frame of the straight (x along it from its start, y to its left)
// the first centre sits at a fixed point e1 and the second at (T, 0) + e2, so the straight's length T
// follows from the centres' distance D: (T + e2.x - e1.x)^2 + (e2.y - e1.y)^2 = D^2, with the second
// centre ahead of the first. (The other root is negative: each centre lies behind its clothoid's
// straight point only by less than the clothoid's length, on the side of its own circle.)
int tangentByLengths(const Circles& c, double l1, double l2, const TangentOut& out) {
  if (l1 > longestClothoid(c.r1) || l2 > longestClothoid(c.r2)) return kNoSolution;
  const Vec2 e1 = centreFromStraightPoint(c.k1, l1, true);
  const Vec2 e2 = centreFromStraightPoint(c.k2, l2, false);
  const double across = e2.y - e1.y, d = c.distance();
  if (!(d > std::fabs(across))) return kNoSolution;
  const double straightLength = e1.x - e2.x + std::sqrt((d - across) * (d + across));
  if (!(straightLength >= 0.0)) return kNoSolution;
  const std::optional<Placed> placed = placeBetween(tangentChain(c, l1, straightLength, l2), c);
  return placed ? out.write(*placed) : kNoSolution;
}

// The length of the clothoid between a straight point and a circle of curvature k whose centre lies at
// the signed distance `across` to the left of the straight (the circle's shift grows strictly with the
// length over the turn of a right angle); nothing when no clothoid up to a right angle fits.
std::optional<double> lengthForOffset(double k, double across, bool leave) {
  const double sense = k > 0.0 ? 1.0 : -1.0, hi = longestClothoid(1.0 / std::fabs(k));
  const auto g = [&](double l) { return sense * (centreFromStraightPoint(k, l, leave).y - across); };
  const double glo = std::fabs(1.0 / k) - sense * across, ghi = g(hi);
  if (!(glo < 0.0) || !(ghi >= 0.0)) return std::nullopt;
  if (ghi == 0.0) return hi;
  return illinoisRoot(g, 0.0, hi, glo, ghi);
}

// The roots of f on [lo, hi] that a sign change does not show: where the samples of a scan in `pieces`
// steps dip towards 0 without crossing it, the extremum is sought by golden section (a bounded number of
// steps); an extremum within the tolerance of 0 is a touching root, one beyond 0 gives the two roots on
// its sides. Ascending within each dip.
std::vector<double> touchingRoots(const std::function<double(double)>& f, double lo, double hi, int pieces,
                                  double tolerance) {
  std::vector<double> x(pieces + 1), y(pieces + 1);
  for (int i = 0; i <= pieces; ++i) {
    x[i] = i == pieces ? hi : lo + (hi - lo) * i / pieces;
    y[i] = f(x[i]);
  }
  std::vector<double> roots;
  for (int i = 1; i < pieces; ++i) {
    const double a = y[i - 1], m = y[i], b = y[i + 1];
    if (!std::isfinite(a) || !std::isfinite(m) || !std::isfinite(b) || a == 0.0 || m == 0.0 || b == 0.0) continue;
    const double sign = m > 0.0 ? 1.0 : -1.0;
    if (sign * a < 0.0 || sign * b < 0.0 || !(sign * m < sign * a) || !(sign * m <= sign * b)) continue;
    // Golden section for the smallest sign * f on [x[i-1], x[i+1]].
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    double l = x[i - 1], h = x[i + 1];
    double u = h - g * (h - l), v = l + g * (h - l), fu = sign * f(u), fv = sign * f(v);
    for (int k = 0; k < 200 && h - l > 1e-15 * (std::fabs(l) + std::fabs(h)); ++k) {
      if (!(fu <= fv)) {
        l = u, u = v, fu = fv;
        v = l + g * (h - l), fv = sign * f(v);
      } else {
        h = v, v = u, fv = fu;
        u = h - g * (h - l), fu = sign * f(u);
      }
    }
    const double xm = fu <= fv ? u : v, fm = sign * f(xm);
    if (!std::isfinite(fm) || fm > tolerance) continue;
    if (fm >= -tolerance) {
      roots.push_back(xm);
      continue;
    }
    const auto signedF = [&](double t) { return sign * f(t); };
    roots.push_back(illinoisRoot(signedF, x[i - 1], xm, sign * a, fm));
    roots.push_back(illinoisRoot(signedF, xm, x[i + 1], fm, sign * b));
  }
  return roots;
}

// The directions (angles) of lines through p at which the centre's distance from the line, on the side of
// its turning, passes r (a clothoid of length 0) or r plus the shift of the longest clothoid: between such
// angles a clothoid either fits throughout or nowhere.
void offsetBandEnds(Vec2 centre, double k, bool leave, Vec2 p, std::vector<double>& ends) {
  const double r = 1.0 / std::fabs(k), sense = k > 0.0 ? 1.0 : -1.0;
  const double widest = sense * centreFromStraightPoint(k, longestClothoid(r), leave).y;
  const Vec2 v = centre - p;
  const double rho = norm(v), psi = std::atan2(v.y, v.x);
  // dot(leftOf(unitAt(phi)), v) = rho sin(psi - phi).
  for (double across : {r, widest}) {
    if (!(across < rho)) continue;
    const double w = std::asin(sense * across / rho);
    for (double phi : {psi - w, psi - (kCirclesPi - w)}) {
      const double turned = std::fmod(phi, 2.0 * kCirclesPi);
      ends.push_back(turned < 0.0 ? turned + 2.0 * kCirclesPi : turned);
    }
  }
}

// The straight of the given length lies on a line through p, p between its ends. For a direction u of
// the line through p, each centre's distance from the line fixes its clothoid's length; the direction is
// then sought where the centres' distance along the line matches the chain, band by band of directions
// in which both clothoids exist. Of several solutions the one with the shortest clothoids is taken.
int tangentThroughPoint(const Circles& c, Vec2 p, double straightLength, const TangentOut& out) {
  if (!(c.distance() > 0.0)) return kNoSolution;
  struct Lengths {
    double l1, l2;
  };
  const auto lengthsAt = [&](double angle) -> std::optional<Lengths> {
    const Vec2 n = leftOf(unitAt(angle));
    const std::optional<double> l1 = lengthForOffset(c.k1, dot(n, c.a - p), true);
    const std::optional<double> l2 = lengthForOffset(c.k2, dot(n, c.b - p), false);
    if (!l1 || !l2 || !(*l1 > 0.0) || !(*l2 > 0.0)) return std::nullopt;
    return Lengths{*l1, *l2};
  };
  const auto error = [&](double angle) {
    const std::optional<Lengths> l = lengthsAt(angle);
    if (!l) return std::numeric_limits<double>::quiet_NaN();
    const Vec2 e1 = centreFromStraightPoint(c.k1, l->l1, true);
    const Vec2 e2 = centreFromStraightPoint(c.k2, l->l2, false);
    return dot(unitAt(angle), c.b - c.a) - (straightLength + e2.x - e1.x);
  };
  std::vector<double> ends{0.0, 2.0 * kCirclesPi};
  offsetBandEnds(c.a, c.k1, true, p, ends);
  offsetBandEnds(c.b, c.k2, false, p, ends);
  std::sort(ends.begin(), ends.end());

  // A sign change is refined to the last place; a touching root only counts where the chain's mismatch
  // is at the level of rounding (its direction is then known to about the square root of that, and any
  // direction there gives the same figure within it). p must lie on the placed straight to rounding too.
  const double size = c.distance() + c.r1 + c.r2 + straightLength;
  const double tolerance = 1e-9 * size, touching = 1e-13 * size, onLine = 1e-12 * (size + norm(p - c.a));
  std::optional<Placed> best;
  double bestLength = 0.0;
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double width = ends[i + 1] - ends[i];
    if (!(width > 1e-12) || !lengthsAt(ends[i] + 0.5 * width)) continue;
    const double inset = 1e-9 * width;
    std::vector<double> angles = scanRoots(error, ends[i] + inset, ends[i + 1] - inset, 256, tolerance);
    for (double angle : touchingRoots(error, ends[i] + inset, ends[i + 1] - inset, 256, touching))
      angles.push_back(angle);
    for (double angle : angles) {
      const std::optional<Lengths> l = lengthsAt(angle);
      if (!l) continue;
      std::optional<Placed> placed = placeBetween(tangentChain(c, l->l1, straightLength, l->l2), c);
      if (!placed) continue;
      // p on the placed straight, between its ends.
      const Pose& start = placed->poses[1];
      const double along = dot(p - start.point, start.dir);
      if (std::fabs(cross(start.dir, p - start.point)) > onLine) continue;
      if (along < -onLine || along > straightLength + onLine) continue;
      if (best && l->l1 + l->l2 >= bestLength) continue;
      bestLength = l->l1 + l->l2;
      best = std::move(placed);
    }
  }
  return best ? out.write(*best) : kNoSolution;
}

// ---- Clothoid, clothoid, arc, clothoid, clothoid --------------------------------------------------------

// The chain's values: the four clothoid lengths around the middle arc and its radius, in the order of the
// routine's arguments; the middle arc turns as the second circle, its length is solved.
int curveChain(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1, double* d2,
               double* d3, double* d4, double* d5, int* choice, double* const blocks[4][7], double* const bulge[6],
               bool sShape) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 7; ++j)
      if (blocks[i][j] == nullptr) return kBadArgument;
  if (!presentOutputs({bulge[0], bulge[1], bulge[2], bulge[3], bulge[4], bulge[5]})) return kBadArgument;
  Circles c;
  if (readCircles(ax, ay, ar, bx, by, br, choice, sShape, c) != kOk) return kBadArgument;
  if (!positiveLengths({d1, d2, d3, d4, d5})) return kBadArgument;
  const double l1 = *d1, l2 = *d2, rm = *d3, l3 = *d4, l4 = *d5;
  if (l1 > longestClothoid(c.r1) || l2 > longestClothoid(rm) || l3 > longestClothoid(rm) || l4 > longestClothoid(c.r2))
    return kNoSolution;
  const double km = (c.k2 > 0.0 ? 1.0 : -1.0) / rm;
  const double hi = 2.0 * kCirclesPi * rm;
  const auto chainAt = [&](double x, std::vector<Piece>& chain) {
    chain = {leaving(c.k1, l1), reaching(km, l2), arc(km, x), leaving(km, l3), reaching(c.k2, l4)};
    return true;
  };
  const std::optional<Placed> join = shortestJoin(chainAt, c, kShortest * hi, hi);
  if (!join) return kNoSolution;
  const int spiralPieces[4] = {0, 1, 3, 4};
  for (int i = 0; i < 4; ++i) storeSpiral(join->pieces[spiralPieces[i]], join->poses[spiralPieces[i]], blocks[i]);
  storeBulge(join->pieces[2], join->poses[2], join->poses[3], bulge);
  return kOk;
}

}  // namespace

// ---- Entry points -----------------------------------------------------------------------------------------

#define RV_SPIRAL_SLOTS(n) \
  { n##R1, n##R2, n##Len, n##Bx, n##By, n##Dx, n##Dy }

#define RV_TWO_CLOTHOID_ROUTINE(name, order, given, sShape)                         \
  RV_ENGINE_API int name(order, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t)) { \
    double* const sb[7] = RV_SPIRAL_SLOTS(s);                                       \
    double* const tb[7] = RV_SPIRAL_SLOTS(t);                                       \
    return twoClothoids(ax, ay, ar, bx, by, br, d1, choice, sb, tb, given, sShape); \
  }
#define RV_IN_ORDER double *ax, double *ay, double *ar, double *d1, double *bx, double *by, double *br, int *choice
#define RV_OUT_ORDER double *ax, double *ay, double *ar, double *bx, double *by, double *br, double *d1, int *choice
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_S1, RV_IN_ORDER, Given::InLength, true)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_U1, RV_IN_ORDER, Given::InLength, false)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_S2, RV_OUT_ORDER, Given::OutLength, true)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_U2, RV_OUT_ORDER, Given::OutLength, false)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_S3, RV_OUT_ORDER, Given::Ratio, true)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_U3, RV_OUT_ORDER, Given::Ratio, false)

// The tangent routines check their circles, values and output slots alike, then solve.
#define RV_TANGENT_OUT_INIT \
  { RV_SPIRAL_SLOTS(s), p1x, p1y, p2x, p2y, RV_SPIRAL_SLOTS(t) }
#define RV_TANGENT_CHECK(sShape, ...)                                                    \
  const TangentOut out RV_TANGENT_OUT_INIT;                                              \
  Circles c;                                                                             \
  if (!out.present() || readCircles(ax, ay, ar, bx, by, br, choice, sShape, c) != kOk || \
      !positiveLengths({__VA_ARGS__}))                                                   \
    return kBadArgument;

#define RV_IN_TANGENT_ROUTINE(name, sShape)                                                                         \
  RV_ENGINE_API int name(RV_TRANSITION_CIRCLE(a), double* inLength, double* tangentLength, RV_TRANSITION_CIRCLE(b), \
                         int* choice, RV_TRANSITION_TANGENT_OUT) {                                                  \
    RV_TANGENT_CHECK(sShape, inLength, tangentLength)                                                               \
    return tangentByLength(c, *inLength, *tangentLength, true, out);                                                \
  }
#define RV_OUT_TANGENT_ROUTINE(name, sShape)                                                                         \
  RV_ENGINE_API int name(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* tangentLength, double* outLength, \
                         int* choice, RV_TRANSITION_TANGENT_OUT) {                                                   \
    RV_TANGENT_CHECK(sShape, outLength, tangentLength)                                                               \
    return tangentByLength(c, *outLength, *tangentLength, false, out);                                               \
  }
#define RV_IN_OUT_TANGENT_ROUTINE(name, sShape)                                                                 \
  RV_ENGINE_API int name(RV_TRANSITION_CIRCLE(a), double* inLength, RV_TRANSITION_CIRCLE(b), double* outLength, \
                         int* choice, RV_TRANSITION_TANGENT_OUT) {                                              \
    RV_TANGENT_CHECK(sShape, inLength, outLength)                                                               \
    return tangentByLengths(c, *inLength, *outLength, out);                                                     \
  }
#define RV_POINT_TANGENT_ROUTINE(name, sShape)                                                     \
  RV_ENGINE_API int name(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* px, double* py, \
                         double* tangentLength, int* choice, RV_TRANSITION_TANGENT_OUT) {          \
    RV_TANGENT_CHECK(sShape, tangentLength)                                                        \
    if (!finiteInputs({px, py})) return kBadArgument;                                              \
    return tangentThroughPoint(c, {*px, *py}, *tangentLength, out);                                \
  }
RV_IN_TANGENT_ROUTINE(RV_JCL_S4, true)
RV_IN_TANGENT_ROUTINE(RV_JCL_U4, false)
RV_OUT_TANGENT_ROUTINE(RV_JCL_S5, true)
RV_OUT_TANGENT_ROUTINE(RV_JCL_U5, false)
RV_IN_OUT_TANGENT_ROUTINE(RV_JCL_S6, true)
RV_IN_OUT_TANGENT_ROUTINE(RV_JCL_U6, false)
RV_POINT_TANGENT_ROUTINE(RV_JCL_S7, true)
RV_POINT_TANGENT_ROUTINE(RV_JCL_U7, false)

#define RV_CURVE_CHAIN_ROUTINE(name, sShape)                                                                       \
  RV_ENGINE_API int name(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* d1, double* d2, double* d3,     \
                         double* d4, double* d5, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t),    \
                         RV_TRANSITION_SPIRAL(u), RV_TRANSITION_SPIRAL(v), RV_TRANSITION_BULGE) {                  \
    double* const blocks[4][7] = {RV_SPIRAL_SLOTS(s), RV_SPIRAL_SLOTS(t), RV_SPIRAL_SLOTS(u), RV_SPIRAL_SLOTS(v)}; \
    double* const bulge[6] = {asx, asy, aex, aey, rho, lambda};                                                    \
    return curveChain(ax, ay, ar, bx, by, br, d1, d2, d3, d4, d5, choice, blocks, bulge, sShape);                  \
  }
RV_CURVE_CHAIN_ROUTINE(RV_JCL_SS1, true)
RV_CURVE_CHAIN_ROUTINE(RV_JCL_UU1, false)
