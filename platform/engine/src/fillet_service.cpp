// Value services of the fillet commands: the numbers a command previews before it builds a transition.
//
// Every routine reads its inputs, computes into locals and writes its outputs only on success, so that a
// failed call leaves the caller's values as they were. Radii are magnitudes here (1e19 or more: straight);
// the computations run in the clothoid frame of transition_chain.h (counter-clockwise positive).
//
// The shift of a clothoid whose curvature runs monotonically from ka to kb is the gap between its two
// end circles (or the end circle and the straight): the osculating circles of such a curve are nested,
// so the gap is positive and it is what a transition between two given circles must bridge.
//
// Routines without a stated meaning (AF02, AF05, AF06, EF05, EF06, SSF2, UUF2) answer -1 and
// touch nothing.
#include <algorithm>
#include <array>
#include <cmath>

#include "RvEngineFillet.h"
#include "RvEngineTransition.h"
#include "fillet_math.h"
#include "transition_chain.h"

namespace {

using rv::clothoid::isInfiniteRadius;
using rv::clothoid::kInfiniteRadius;
using rv::transition::advance;
using rv::transition::centreOf;
using rv::transition::finiteInputs;
using rv::transition::kBadArgument;
using rv::transition::kNoSolution;
using rv::transition::kOk;
using rv::transition::Piece;
using rv::transition::Pose;
using rv::transition::presentOutputs;
using rv::transition::scanRoots;
using rv::transition::Vec2;
using rv::transition::walk;

constexpr double kServicePi = 3.14159265358979323846;
constexpr int kScanPieces = 256;

// Curvature of a radius magnitude; 0 for a straight. -1 for a radius that is not positive.
double curvatureOf(double r) {
  if (!(r > 0.0)) return -1.0;
  return isInfiniteRadius(r) ? 0.0 : 1.0 / r;
}

double radiusOf(double k) { return k > 0.0 ? 1.0 / k : kInfiniteRadius; }

// The gap between the end circles of the clothoid of length L whose curvature runs from ka to kb (both
// 0 or more, not both 0). Started at the origin along +X; a zero curvature end is its tangent line.
double shiftOf(double ka, double kb, double L) {
  const Pose end = advance({}, Piece{ka, kb, L});
  const Vec2 ca{0.0, ka > 0.0 ? 1.0 / ka : 0.0};
  if (ka == 0.0) return centreOf(end, kb).y - 1.0 / kb;
  if (kb == 0.0) return rv::clothoid::cross(end.dir, ca - end.point) - 1.0 / ka;
  return std::fabs(1.0 / ka - 1.0 / kb) - rv::clothoid::norm(centreOf(end, kb) - ca);
}

// The shortest length (turning by at most pi) whose clothoid from ka to kb has the shift p.
int lengthForShift(double ka, double kb, double p, double& length) {
  if (!(p > 0.0)) return kNoSolution;
  const double hi = 2.0 * kServicePi / (ka + kb);
  const double scale = 1.0 / std::max(ka, kb);
  const auto roots =
      scanRoots([&](double L) { return shiftOf(ka, kb, L) - p; }, 0.0, hi, kScanPieces, 1e-10 * (p + scale));
  if (roots.empty() || !(roots.front() > 0.0)) return kNoSolution;
  length = roots.front();
  return kOk;
}

// Reads two radius magnitudes as curvatures of a clothoid: both positive, not equal, not both straight.
bool readRadii(const double* r1, const double* r2, double& k1, double& k2) {
  if (!finiteInputs({r1, r2})) return false;
  k1 = curvatureOf(*r1);
  k2 = curvatureOf(*r2);
  return k1 >= 0.0 && k2 >= 0.0 && k1 != k2;
}

// --- Tangent to circle ---------------------------------------------------------------------------------

// The clothoid from straight to the radius R: its length L, the abscissa xm of the circle's centre from
// the straight point along the tangent, the turn.
struct TangentTransition {
  double R = 0.0, L = 0.0, A = 0.0, turn = 0.0, xm = 0.0, shift = 0.0;
};

TangentTransition tangentTransition(double R, double L) {
  TangentTransition t;
  t.R = R;
  t.L = L;
  t.A = std::sqrt(R * L);
  t.turn = L / (2.0 * R);
  const Pose end = advance({}, Piece{0.0, 1.0 / R, L});
  t.xm = centreOf(end, 1.0 / R).x;
  t.shift = shiftOf(0.0, 1.0 / R, L);
  return t;
}

// A tangent from s to e and a circle off it: the transition from the tangent onto the circle, the
// clothoid's straight point on the tangent.
int tangentToCircle(double* sx, double* sy, double* ex, double* ey, double* cx, double* cy, double* cr,
                    TangentTransition& t, Vec2& start) {
  if (!finiteInputs({sx, sy, ex, ey, cx, cy, cr})) return kBadArgument;
  const Vec2 s{*sx, *sy}, e{*ex, *ey}, c{*cx, *cy};
  const double run = rv::clothoid::norm(e - s);
  const double R = *cr;
  if (!(run > 0.0) || !(R > 0.0) || isInfiniteRadius(R)) return kBadArgument;
  const Vec2 u = (1.0 / run) * (e - s);
  const double d = std::fabs(rv::clothoid::cross(u, c - s));
  double L = 0.0;
  if (int code = lengthForShift(0.0, 1.0 / R, d - R, L); code != kOk) return code;
  t = tangentTransition(R, L);
  const Vec2 foot = s + rv::clothoid::dot(c - s, u) * u;
  start = foot - t.xm * u;
  return kOk;
}

// --- Circle to circle ----------------------------------------------------------------------------------

struct ServiceCircle {
  Vec2 c;
  double r = 0.0;
};

int readCircle(const double* x, const double* y, const double* r, ServiceCircle& out) {
  if (!finiteInputs({x, y, r})) return kBadArgument;
  if (!(*r > 0.0) || isInfiniteRadius(*r)) return kBadArgument;
  out = {{*x, *y}, *r};
  return kOk;
}

// A two-clothoid transition k1 -> km -> k2 of common parameter A, with each clothoid's length and turn.
struct Joint {
  double Rm = 0.0, L1 = 0.0, L2 = 0.0, A = 0.0, turn1 = 0.0, turn2 = 0.0;
  // The values the services give: L1, L2, A of each clothoid, the turn of each.
  std::array<double, 6> values() const { return {L1, L2, A, A, turn1, turn2}; }
};

Joint makeJoint(double k1, double km, double k2, double L1, double L2) {
  Joint j;
  j.Rm = radiusOf(km);
  j.L1 = L1;
  j.L2 = L2;
  const double rate = L1 > 0.0 ? std::fabs(k1 - km) / L1 : std::fabs(k2 - km) / L2;
  j.A = 1.0 / std::sqrt(rate);
  j.turn1 = 0.5 * (k1 + km) * L1;
  j.turn2 = 0.5 * (km + k2) * L2;
  return j;
}

// Inner (egg-shaped) transition between nested circles: the one clothoid from circle 1's curvature to
// circle 2's whose shift is the gap between them.
int eggLength(const ServiceCircle& a, const ServiceCircle& b, double& L) {
  const double D = rv::clothoid::norm(b.c - a.c);
  const double gap = std::fabs(a.r - b.r) - D;
  if (a.r == b.r || !(gap > 0.0)) return kNoSolution;
  return lengthForShift(1.0 / a.r, 1.0 / b.r, gap, L);
}

// Inner transition through the joint radius Rm (strictly between the two radii): the egg-shaped clothoid
// split where its radius is Rm (both parts share its parameter).
int innerJoint(const ServiceCircle& a, const ServiceCircle& b, double Rm, Joint& j) {
  const double k1 = 1.0 / a.r, k2 = 1.0 / b.r, km = 1.0 / Rm;
  if (!((km - k1) * (k2 - km) > 0.0)) return kNoSolution;
  double L = 0.0;
  if (int code = eggLength(a, b, L); code != kOk) return code;
  const double L1 = L * (k1 - km) / (k1 - k2);
  j = makeJoint(k1, km, k2, L1, L - L1);
  return kOk;
}

// Distance of the end circles' centres of the chain k1 -> km -> k2 with the common rate 1/t (t = A^2).
double outerCentreDistance(double k1, double km, double k2, double t) {
  const std::vector<Pose> poses = walk({Piece{k1, km, t * (k1 - km)}, Piece{km, k2, t * (k2 - km)}});
  return rv::clothoid::norm(centreOf(poses.back(), k2) - Vec2{0.0, 1.0 / k1});
}

// Outer transition through the joint curvature km (0 <= km < both): curvature falls from circle 1's to
// km and rises to circle 2's, both clothoids of one parameter A; each turns by at most a full turn (as the
// outer transitions themselves). The smallest A that gives the circles' centre distance.
int outerJoint(const ServiceCircle& a, const ServiceCircle& b, double km, Joint& j) {
  const double k1 = 1.0 / a.r, k2 = 1.0 / b.r;
  const double D = rv::clothoid::norm(b.c - a.c);
  if (!(km >= 0.0) || !(km < k1) || !(km < k2)) return kNoSolution;
  if (!(D > std::fabs(a.r - b.r))) return kNoSolution;
  const double hi = std::min(4.0 * kServicePi / (k1 * k1 - km * km), 4.0 * kServicePi / (k2 * k2 - km * km));
  const double scale = std::max({D, a.r, b.r});
  const auto roots =
      scanRoots([&](double t) { return outerCentreDistance(k1, km, k2, t) - D; }, 0.0, hi, kScanPieces, 1e-10 * scale);
  if (roots.empty() || !(roots.front() > 0.0)) return kNoSolution;
  const double t = roots.front();
  j = makeJoint(k1, km, k2, t * (k1 - km), t * (k2 - km));
  return kOk;
}

using JointSolver = int (*)(const ServiceCircle&, const ServiceCircle&, double, Joint&);

int innerByRadius(const ServiceCircle& a, const ServiceCircle& b, double Rm, Joint& j) {
  return innerJoint(a, b, Rm, j);
}
int outerByRadius(const ServiceCircle& a, const ServiceCircle& b, double Rm, Joint& j) {
  return outerJoint(a, b, isInfiniteRadius(Rm) ? 0.0 : 1.0 / Rm, j);
}

// The range of joint radii for which an inner transition exists: between the two radii (open).
int innerRange(const ServiceCircle& a, const ServiceCircle& b, double& lo, double& hi) {
  double L = 0.0;
  if (int code = eggLength(a, b, L); code != kOk) return code;
  lo = std::min(a.r, b.r);
  hi = std::max(a.r, b.r);
  return kOk;
}

// The range of joint radii for which an outer transition exists: the joint curvature is scanned over
// [0, min(k1, k2)) and the ends of the feasible part refined by bisection. A range reaching curvature 0
// ends at the straight (1e20).
int outerRange(const ServiceCircle& a, const ServiceCircle& b, double& lo, double& hi) {
  const double kmax = std::min(1.0 / a.r, 1.0 / b.r);
  Joint j;
  auto feasible = [&](double km) { return outerJoint(a, b, km, j) == kOk; };
  constexpr int n = 128;
  int first = -1, last = -1;
  for (int i = 0; i < n; ++i) {
    if (feasible(kmax * i / n)) {
      if (first < 0) first = i;
      last = i;
    }
  }
  if (first < 0) return kNoSolution;
  auto refine = [&](double in, double out) {
    for (int i = 0; i < 60; ++i) {
      const double mid = 0.5 * (in + out);
      (feasible(mid) ? in : out) = mid;
    }
    return in;
  };
  const double kLow = first == 0 ? 0.0 : refine(kmax * first / n, kmax * (first - 1) / n);
  const double kHigh = refine(kmax * last / n, kmax * (last + 1) / n);
  hi = radiusOf(kLow);
  lo = radiusOf(kHigh);
  return kOk;
}

constexpr int kRows = 11;
constexpr int kRowSize = 7;

// The length table over the joint radius from p to q in 10 equal steps, a row (Rm, L1, L2, A1, A2, turn
// 1, turn 2) each; a row without a transition keeps only its Rm (the rest 0). Outputs: the range of joint
// radii, the number of rows solved, the shortest total length among them.
int lengthTable(JointSolver solve, decltype(&innerRange) range, double* ax, double* ay, double* ar, double* bx,
                double* by, double* br, double* p, double* q, double* table, double* o1, double* o2, double* o3,
                double* o4) {
  ServiceCircle a, b;
  if (readCircle(ax, ay, ar, a) != kOk || readCircle(bx, by, br, b) != kOk) return kBadArgument;
  if (!finiteInputs({p, q}) || !(*p > 0.0) || !(*q > 0.0) || !presentOutputs({table, o1, o2, o3, o4}))
    return kBadArgument;
  double lo = 0.0, hi = 0.0;
  if (int code = range(a, b, lo, hi); code != kOk) return code;
  double rows[kRows * kRowSize] = {};
  int solved = 0;
  double shortest = 0.0;
  for (int i = 0; i < kRows; ++i) {
    const double Rm = *p + (*q - *p) * i / (kRows - 1);
    double* row = rows + i * kRowSize;
    row[0] = Rm;
    Joint j;
    if (solve(a, b, Rm, j) != kOk) continue;
    const std::array<double, 6> values = j.values();
    std::copy(values.begin(), values.end(), row + 1);
    const double total = j.L1 + j.L2;
    if (solved == 0 || total < shortest) shortest = total;
    ++solved;
  }
  std::copy(rows, rows + kRows * kRowSize, table);
  *o1 = lo;
  *o2 = hi;
  *o3 = solved;
  *o4 = shortest;
  return kOk;
}

int jointLengths(JointSolver solve, double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                 double* o1, double* o2, double* o3, double* o4, double* o5, double* o6) {
  ServiceCircle a, b;
  if (readCircle(ax, ay, ar, a) != kOk || readCircle(bx, by, br, b) != kOk) return kBadArgument;
  if (!finiteInputs({d1}) || !(*d1 > 0.0) || !presentOutputs({o1, o2, o3, o4, o5, o6})) return kBadArgument;
  Joint j;
  if (int code = solve(a, b, *d1, j); code != kOk) return code;
  const std::array<double, 6> values = j.values();
  double* const out[6] = {o1, o2, o3, o4, o5, o6};
  for (int i = 0; i < 6; ++i) *out[i] = values[i];
  return kOk;
}

int jointRange(decltype(&innerRange) range, double* ax, double* ay, double* ar, double* bx, double* by, double* br,
               double* o1, double* o2) {
  ServiceCircle a, b;
  if (readCircle(ax, ay, ar, a) != kOk || readCircle(bx, by, br, b) != kOk) return kBadArgument;
  if (!presentOutputs({o1, o2})) return kBadArgument;
  double lo = 0.0, hi = 0.0;
  if (int code = range(a, b, lo, hi); code != kOk) return code;
  *o1 = lo;
  *o2 = hi;
  return kOk;
}

// --- S and U transitions -------------------------------------------------------------------------------

// The two-clothoid transition of the S (opposite turns) or U (same turn) kind in a local frame: from
// circle 1 (radius R1, run counter-clockwise) down to curvature 0 over L1, a straight of length T, then
// up to circle 2 over L2. Returns the chain's end-circle centres.
struct SUChain {
  Vec2 c1, c2, zDir;
};

SUChain suChain(double R1, double L1, double R2, double L2, bool sShape, double T) {
  const double k2 = sShape ? -1.0 / R2 : 1.0 / R2;
  const std::vector<Pose> poses = walk({Piece{1.0 / R1, 0.0, L1}, Piece{0.0, 0.0, T}, Piece{0.0, k2, L2}});
  return {{0.0, R1}, centreOf(poses.back(), k2), poses[1].dir};
}

// S/U distances (R1, R2, A): both clothoids of parameter A, each turning at most a right angle. Outputs:
// the centres' distance and the gap between the circles (negative when they overlap).
int suDistances(bool sShape, double* d1, double* d2, double* d3, double* o1, double* o2) {
  if (!finiteInputs({d1, d2, d3}) || !presentOutputs({o1, o2})) return kBadArgument;
  const double R1 = *d1, R2 = *d2, A = *d3;
  if (!(R1 > 0.0) || !(R2 > 0.0) || !(A > 0.0) || isInfiniteRadius(R1) || isInfiniteRadius(R2)) return kBadArgument;
  const double L1 = A * A / R1, L2 = A * A / R2;
  if (L1 > kServicePi * R1 || L2 > kServicePi * R2) return kNoSolution;
  const SUChain ch = suChain(R1, L1, R2, L2, sShape, 0.0);
  const double D = rv::clothoid::norm(ch.c2 - ch.c1);
  *o1 = D;
  *o2 = D - R1 - R2;
  return kOk;
}

// S/U centre distance (R1, R2, L1, L2, T): the clothoids' lengths and the straight's length between them
// (0: none); each clothoid turns at most a right angle.
int suCentreDistance(bool sShape, double* d1, double* d2, double* d3, double* d4, double* d5, double* o1) {
  if (!finiteInputs({d1, d2, d3, d4, d5}) || !presentOutputs({o1})) return kBadArgument;
  const double R1 = *d1, R2 = *d2, L1 = *d3, L2 = *d4, T = *d5;
  if (!(R1 > 0.0) || !(R2 > 0.0) || isInfiniteRadius(R1) || isInfiniteRadius(R2)) return kBadArgument;
  if (!(L1 > 0.0) || !(L2 > 0.0) || !(T >= 0.0)) return kBadArgument;
  if (L1 > kServicePi * R1 || L2 > kServicePi * R2) return kNoSolution;
  const SUChain ch = suChain(R1, L1, R2, L2, sShape, T);
  *o1 = rv::clothoid::norm(ch.c2 - ch.c1);
  return kOk;
}

// S/U with a straight between the clothoids: circle 1, its clothoid's length p, circle 2, the second
// clothoid's length q (in/out: written back unchanged) and the straight's length r (out). Outputs: A of
// each clothoid.
int suTangent(bool sShape, double* ax, double* ay, double* ar, double* p, double* bx, double* by, double* br, double* q,
              double* r, double* o1, double* o2) {
  ServiceCircle a, b;
  if (readCircle(ax, ay, ar, a) != kOk || readCircle(bx, by, br, b) != kOk) return kBadArgument;
  if (!finiteInputs({p, q}) || !presentOutputs({r, o1, o2})) return kBadArgument;
  const double L1 = *p, L2 = *q;
  if (!(L1 > 0.0) || !(L2 > 0.0)) return kBadArgument;
  if (L1 > kServicePi * a.r || L2 > kServicePi * b.r) return kNoSolution;
  const double D = rv::clothoid::norm(b.c - a.c);
  const SUChain ch = suChain(a.r, L1, b.r, L2, sShape, 0.0);
  // |w + T z| = D for the unit direction z of the straight: the larger root, which must not be negative.
  const Vec2 w = ch.c2 - ch.c1;
  const double wz = rv::clothoid::dot(w, ch.zDir);
  const double disc = wz * wz - rv::clothoid::dot(w, w) + D * D;
  if (disc < 0.0) return kNoSolution;
  const double T = -wz + std::sqrt(disc);
  if (T < -1e-12 * (1.0 + D)) return kNoSolution;
  *q = L2;
  *r = std::max(T, 0.0);
  *o1 = std::sqrt(a.r * L1);
  *o2 = std::sqrt(b.r * L2);
  return kOk;
}

// S/U transition by the ratio p = L2 / L1 (the S3/U3 routines), with its points and values.
using RatioRoutine = decltype(&RV_JCL_S3);

int suAll(RatioRoutine routine, double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
          int* choice, double* p1x, double* p1y, double* p2x, double* p2y, double* o1, double* o2, double* p3x,
          double* p3y, double* p4x, double* p4y, double* o3, double* o4, double* o5, double* o6) {
  if (!presentOutputs({p1x, p1y, p2x, p2y, o1, o2, p3x, p3y, p4x, p4y, o3, o4, o5, o6}) || choice == nullptr)
    return kBadArgument;
  double s[7], t[7];
  const int code = routine(ax, ay, ar, bx, by, br, p, choice, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &t[0],
                           &t[1], &t[2], &t[3], &t[4], &t[5], &t[6]);
  if (code != kOk) return code;
  rv::clothoid::Clothoid second;
  if (rv::clothoid::makeClothoid(t[0], t[1], t[2], t[3], t[4], t[5], t[6], 0.0, second, false) != kOk)
    return rv::transition::kNoConvergence;
  const Vec2 end = second.basePoint(second.length);
  const double R1 = std::fabs(*ar), R2 = std::fabs(*br);
  *p1x = s[3];
  *p1y = s[4];
  *p2x = t[3];
  *p2y = t[4];
  *o1 = s[2];
  *o2 = std::sqrt(R1 * s[2]);
  *p3x = t[3];
  *p3y = t[4];
  *p4x = end.x;
  *p4y = end.y;
  *o3 = t[2];
  *o4 = std::sqrt(R2 * t[2]);
  *o5 = s[2] / (2.0 * R1);
  *o6 = t[2] / (2.0 * R2);
  return kOk;
}

// Clothoid from a start point P in the direction of Q, from the radius d1 to the radius d2, with the shift
// d3; flag 1 turning counter-clockwise, 2 clockwise. The end point and the spiral block. designBranch:
// only a clothoid whose tangent turns by at most a right angle from its straight point.
int clothoidByShift(double* px, double* py, double* d1, double* qx, double* qy, int* flag, double* d2, double* d3,
                    double* ox, double* oy, double* r1, double* r2, double* len, double* bx, double* by, double* dx,
                    double* dy, bool designBranch) {
  if (!finiteInputs({px, py, qx, qy, d3}) || flag == nullptr) return kBadArgument;
  if (!presentOutputs({ox, oy, r1, r2, len, bx, by, dx, dy})) return kBadArgument;
  double ka = 0.0, kb = 0.0;
  if (!readRadii(d1, d2, ka, kb) || (*flag != 1 && *flag != 2)) return kBadArgument;
  const Vec2 P{*px, *py}, Q{*qx, *qy};
  const double run = rv::clothoid::norm(Q - P);
  if (!(run > 0.0) || !(*d3 > 0.0)) return kBadArgument;
  double L = 0.0;
  if (int code = lengthForShift(ka, kb, *d3, L); code != kOk) return code;
  const double kmax = std::max(ka, kb);
  if (designBranch && kmax * kmax * L / (2.0 * std::fabs(kb - ka)) > 0.5 * kServicePi * (1.0 + 1e-12))
    return kNoSolution;
  const double sense = *flag == 1 ? 1.0 : -1.0;
  const Piece piece{sense * ka, sense * kb, L};
  const Pose start{P, (1.0 / run) * (Q - P)};
  const Pose end = advance(start, piece);
  double* const block[7] = {r1, r2, len, bx, by, dx, dy};
  rv::transition::storeSpiral(piece, start, block);
  *ox = end.point.x;
  *oy = end.point.y;
  return kOk;
}

}  // namespace

// --- Tangent and circle -------------------------------------------------------------------------------

RV_ENGINE_API int RV_JCL_F27(double* sx, double* sy, double* ex, double* ey, double* cx, double* cy, double* cr,
                             double* o1, double* o2) {
  if (!presentOutputs({o1, o2})) return kBadArgument;
  TangentTransition t;
  Vec2 start;
  if (int code = tangentToCircle(sx, sy, ex, ey, cx, cy, cr, t, start); code != kOk) return code;
  *o1 = t.L;
  *o2 = t.A;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F31(double* sx, double* sy, double* ex, double* ey, double* cx, double* cy, double* cr,
                             double* o1, double* o2, double* o3, double* o4) {
  if (!presentOutputs({o1, o2, o3, o4})) return kBadArgument;
  TangentTransition t;
  Vec2 start;
  if (int code = tangentToCircle(sx, sy, ex, ey, cx, cy, cr, t, start); code != kOk) return code;
  *o1 = t.L;
  *o2 = t.A;
  *o3 = start.x;
  *o4 = start.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F17(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* d1,
                             double* d2, double* d3, double* o1) {
  if (!presentOutputs({o1}) || !finiteInputs({d1, d2, d3})) return kBadArgument;
  rv::fillet::Corner corner;
  if (int code = rv::fillet::readCorner(q1x, q1y, q2x, q2y, q3x, q3y, corner); code != kOk) return code;
  const double L1 = *d1, L2 = *d2, R = *d3;
  if (!(L1 >= 0.0) || !(L2 >= 0.0) || !(R > 0.0) || isInfiniteRadius(R)) return kBadArgument;
  rv::fillet::Chain chain;
  if (int code = rv::fillet::placeChain(corner, R, L1, L2, chain); code != kOk) return code;
  if (!corner.fits(chain.t1, chain.t2)) return kNoSolution;
  *o1 = L1 + chain.arcLength + L2;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F40(double* radius, double* d1, double* o1, double* o2) {
  if (!finiteInputs({radius, d1}) || !presentOutputs({o1, o2})) return kBadArgument;
  const double R = std::fabs(*radius), L = *d1;
  if (!(R > 0.0) || isInfiniteRadius(R) || !(L > 0.0)) return kBadArgument;
  const TangentTransition t = tangentTransition(R, L);
  *o1 = t.A;
  *o2 = t.shift;
  return kOk;
}

RV_ENGINE_API int RV_JCL_FRA1(double* d1, double* radius, double* length, double* o2, double* o3, double* o4) {
  if (!finiteInputs({d1, radius}) || !presentOutputs({length, o2, o3, o4})) return kBadArgument;
  const double p = *d1, R = *radius;
  if (!(p > 0.0) || !(R > 0.0) || isInfiniteRadius(R)) return kBadArgument;
  double L = 0.0;
  if (int code = lengthForShift(0.0, 1.0 / R, p, L); code != kOk) return code;
  const TangentTransition t = tangentTransition(R, L);
  *length = L;
  *o2 = t.A;
  *o3 = t.turn;
  *o4 = t.xm;
  return kOk;
}

RV_ENGINE_API int RV_JCL_FRA2(double* d1, double* radius, double* length, double* o2, double* o3, double* o4) {
  if (!finiteInputs({d1, length}) || !presentOutputs({radius, o2, o3, o4})) return kBadArgument;
  const double p = *d1, L = *length;
  if (!(p > 0.0) || !(L > 0.0)) return kBadArgument;
  // The shift p = L g(turn): the smallest turn (largest radius) up to pi that gives it.
  const auto roots = scanRoots([&](double k) { return shiftOf(0.0, k, L) - p; }, 1e-12 * kServicePi / L,
                               2.0 * kServicePi / L, kScanPieces, 1e-10 * (p + L));
  if (roots.empty() || !(roots.front() > 0.0)) return kNoSolution;
  const TangentTransition t = tangentTransition(1.0 / roots.front(), L);
  *radius = t.R;
  *o2 = t.A;
  *o3 = t.turn;
  *o4 = t.xm;
  return kOk;
}

// --- Outer (A) and inner (E) circle-circle services ------------------------------------------------------

RV_ENGINE_API int RV_JCL_AF01(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* o1,
                              double* o2) {
  return jointRange(outerRange, ax, ay, ar, bx, by, br, o1, o2);
}
RV_ENGINE_API int RV_JCL_AF02(double*, double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_AF03(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                              double* o1, double* o2, double* o3, double* o4, double* o5, double* o6) {
  return jointLengths(outerByRadius, ax, ay, ar, bx, by, br, d1, o1, o2, o3, o4, o5, o6);
}
RV_ENGINE_API int RV_JCL_AF04(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                              double* q, double* table, double* o1, double* o2, double* o3, double* o4) {
  return lengthTable(outerByRadius, outerRange, ax, ay, ar, bx, by, br, p, q, table, o1, o2, o3, o4);
}
RV_ENGINE_API int RV_JCL_AF05(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_AF06(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*) {
  return kBadArgument;
}

RV_ENGINE_API int RV_JCL_EF01(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* o1,
                              double* o2) {
  return jointRange(innerRange, ax, ay, ar, bx, by, br, o1, o2);
}
RV_ENGINE_API int RV_JCL_EF02(double* d1, double* d2, double* d3, double* o1, double* o2) {
  double k1 = 0.0, k2 = 0.0;
  if (!readRadii(d1, d2, k1, k2) || !finiteInputs({d3}) || !presentOutputs({o1, o2})) return kBadArgument;
  if (k1 == 0.0 || k2 == 0.0 || !(*d3 > 0.0)) return kBadArgument;
  const double L = *d3;
  if (L * (k1 + k2) > 2.0 * kServicePi) return kNoSolution;
  const double shift = shiftOf(k1, k2, L);
  *o1 = std::fabs(*d1 - *d2) - shift;
  *o2 = shift;
  return kOk;
}
RV_ENGINE_API int RV_JCL_EF03(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                              double* o1, double* o2, double* o3, double* o4, double* o5, double* o6) {
  return jointLengths(innerByRadius, ax, ay, ar, bx, by, br, d1, o1, o2, o3, o4, o5, o6);
}
RV_ENGINE_API int RV_JCL_EF04(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                              double* q, double* table, double* o1, double* o2, double* o3, double* o4, double*,
                              double*) {
  // Its two last values are not read: nothing states what they bound.
  return lengthTable(innerByRadius, innerRange, ax, ay, ar, bx, by, br, p, q, table, o1, o2, o3, o4);
}
RV_ENGINE_API int RV_JCL_EF05(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_EF06(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*) {
  return kBadArgument;
}

// --- S, U, ss and uu services ----------------------------------------------------------------------------

RV_ENGINE_API int RV_JCL_SF0(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                             int* choice, double* p1x, double* p1y, double* p2x, double* p2y, double* o1, double* o2,
                             double* p3x, double* p3y, double* p4x, double* p4y, double* o3, double* o4, double* o5,
                             double* o6) {
  return suAll(RV_JCL_S3, ax, ay, ar, bx, by, br, p, choice, p1x, p1y, p2x, p2y, o1, o2, p3x, p3y, p4x, p4y, o3, o4, o5,
               o6);
}
RV_ENGINE_API int RV_JCL_UF0(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                             int* choice, double* p1x, double* p1y, double* p2x, double* p2y, double* o1, double* o2,
                             double* p3x, double* p3y, double* p4x, double* p4y, double* o3, double* o4, double* o5,
                             double* o6) {
  return suAll(RV_JCL_U3, ax, ay, ar, bx, by, br, p, choice, p1x, p1y, p2x, p2y, o1, o2, p3x, p3y, p4x, p4y, o3, o4, o5,
               o6);
}
RV_ENGINE_API int RV_JCL_SF1(double* d1, double* d2, double* d3, double* d4, double* d5, double* o1) {
  return suCentreDistance(true, d1, d2, d3, d4, d5, o1);
}
RV_ENGINE_API int RV_JCL_UF1(double* d1, double* d2, double* d3, double* d4, double* d5, double* o1) {
  return suCentreDistance(false, d1, d2, d3, d4, d5, o1);
}
RV_ENGINE_API int RV_JCL_SF2(double* ax, double* ay, double* ar, double* p, double* bx, double* by, double* br,
                             double* q, double* r, double* o1, double* o2) {
  return suTangent(true, ax, ay, ar, p, bx, by, br, q, r, o1, o2);
}
RV_ENGINE_API int RV_JCL_UF2(double* ax, double* ay, double* ar, double* p, double* bx, double* by, double* br,
                             double* q, double* r, double* o1, double* o2) {
  return suTangent(false, ax, ay, ar, p, bx, by, br, q, r, o1, o2);
}
RV_ENGINE_API int RV_JCL_SF3(double* d1, double* d2, double* d3, double* o1, double* o2) {
  return suDistances(true, d1, d2, d3, o1, o2);
}
RV_ENGINE_API int RV_JCL_UF3(double* d1, double* d2, double* d3, double* o1, double* o2) {
  return suDistances(false, d1, d2, d3, o1, o2);
}
RV_ENGINE_API int RV_JCL_SSF2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_UUF2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*) {
  return kBadArgument;
}

// --- Tangent ratios, shift conversions, clothoid by shift -------------------------------------------------

// Unsymmetrical biclothoid between the tangent Q1 -> Q2 and the tangent Q3 -> Q4, starting at Q2 (where the
// first tangent ends) with the ratio d1 = L2 / L1 (the B5 construction in the corner Q1, vertex, Q4).
// Values in order: A1, A2, L1, L2, the end's and the start's distance from the vertex; points: start,
// joint M, joint M, end.
RV_ENGINE_API int RV_JCL_FB2(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* q4x,
                             double* q4y, double* d1, double* v1, double* v2, double* v3, double* v4, double* v5,
                             double* v6, double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             double* p4x, double* p4y) {
  if (!finiteInputs({q1x, q1y, q2x, q2y, q3x, q3y, q4x, q4y, d1})) return kBadArgument;
  if (!presentOutputs({v1, v2, v3, v4, v5, v6, p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y})) return kBadArgument;
  const Vec2 q1{*q1x, *q1y}, q2{*q2x, *q2y}, q3{*q3x, *q3y}, q4{*q4x, *q4y};
  const Vec2 u = q2 - q1, w = q4 - q3;
  if (!(rv::clothoid::norm(u) > 0.0) || !(rv::clothoid::norm(w) > 0.0) || !(*d1 > 0.0)) return kBadArgument;
  // The vertex: q1 + a u = q3 + b w, ahead of Q2 and before Q4.
  const double den = rv::clothoid::cross(u, w);
  if (std::fabs(den) <= 1e-12 * rv::clothoid::norm(u) * rv::clothoid::norm(w)) return kNoSolution;
  const double a = rv::clothoid::cross(q3 - q1, w) / den, b = rv::clothoid::cross(q3 - q1, u) / den;
  if (!(a > 1.0) || !(b < 1.0)) return kNoSolution;
  Vec2 v = q1 + a * u;
  double mx, my, x[4], sa[7], sb[7];
  double vx = v.x, vy = v.y, sx = q2.x, sy = q2.y, ratio = *d1, ex = q4.x, ey = q4.y, fx = q1.x, fy = q1.y;
  const int code =
      RV_JCL_B5(&fx, &fy, &vx, &vy, &ex, &ey, &sx, &sy, &ratio, &mx, &my, &x[0], &x[1], &x[2], &x[3], &sa[0], &sa[1],
                &sa[2], &sa[3], &sa[4], &sa[5], &sa[6], &sb[0], &sb[1], &sb[2], &sb[3], &sb[4], &sb[5], &sb[6]);
  if (code != kOk) return code;
  rv::clothoid::Clothoid second;
  if (rv::clothoid::makeClothoid(sb[0], sb[1], sb[2], sb[3], sb[4], sb[5], sb[6], 0.0, second, false) != kOk)
    return rv::transition::kNoConvergence;
  const Vec2 start{sa[3], sa[4]}, end = second.basePoint(second.length);
  *v1 = x[0];
  *v2 = x[1];
  *v3 = sa[2];
  *v4 = sb[2];
  *v5 = rv::clothoid::norm(end - v);
  *v6 = rv::clothoid::norm(v - start);
  *p1x = start.x;
  *p1y = start.y;
  *p2x = mx;
  *p2y = my;
  *p3x = mx;
  *p3y = my;
  *p4x = end.x;
  *p4y = end.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_FA1(double* d1, double* d2, double* length, double* shift) {
  double k1 = 0.0, k2 = 0.0;
  if (!readRadii(d1, d2, k1, k2) || !finiteInputs({length}) || !presentOutputs({shift})) return kBadArgument;
  if (!(*length > 0.0)) return kBadArgument;
  *shift = shiftOf(std::min(k1, k2), std::max(k1, k2), *length);
  return kOk;
}

RV_ENGINE_API int RV_JCL_FA2(double* d1, double* d2, double* length, double* shift) {
  double k1 = 0.0, k2 = 0.0;
  if (!readRadii(d1, d2, k1, k2) || !finiteInputs({shift}) || !presentOutputs({length})) return kBadArgument;
  if (!(*shift > 0.0)) return kBadArgument;
  double L = 0.0;
  if (int code = lengthForShift(std::min(k1, k2), std::max(k1, k2), *shift, L); code != kOk) return code;
  *length = L;
  return kOk;
}

RV_ENGINE_API int RV_JCL_A2F(double* px, double* py, double* d1, double* qx, double* qy, int* flag, double* d2,
                             double* d3, double* ox, double* oy, double* r1, double* r2, double* len, double* bx,
                             double* by, double* dx, double* dy) {
  return clothoidByShift(px, py, d1, qx, qy, flag, d2, d3, ox, oy, r1, r2, len, bx, by, dx, dy, false);
}
RV_ENGINE_API int RV_JCS_A2F(double* px, double* py, double* d1, double* qx, double* qy, int* flag, double* d2,
                             double* d3, double* ox, double* oy, double* r1, double* r2, double* len, double* bx,
                             double* by, double* dx, double* dy) {
  return clothoidByShift(px, py, d1, qx, qy, flag, d2, d3, ox, oy, r1, r2, len, bx, by, dx, dy, true);
}
