// R-series clothoids against a tangent and a circle, the clothoid from a triangle and the value services
// on two circles.
//
// The tangent is run from its first point to its second (R11: from its point along its vector). An entry
// clothoid (R2, R3, R5, R6, R11) leaves the tangent with zero curvature and ends on the circle with the
// circle's curvature; an exit clothoid (R7 to R10, which take the circle first) leaves the circle with its
// curvature and ends straight on the tangent, running on towards the tangent's second point. Either turns
// towards the circle's side of the tangent, by less than a half turn, so its end circle lies clear of the
// tangent by the shift p(L). The circle keeps its radius; the routine moves it where the construction says
// (the centre slot is written back), and R7 moves the tangent instead.
//
// Entry clothoids are those of RV_JCL_R13 (the circle's shift fixes the length) and RV_JCL_R1 (a start
// point and a length); an exit clothoid is the entry clothoid of the reversed tangent, run backwards.
//
// The clothoid from a triangle (A10) is the clothoid inscribed in the corner p1-p2-p3: from straight at
// p1 along p1->p2, ending tangent to the side p2->p3 (on the ray from p2 through p3). The shape of a
// clothoid from straight depends only on its turn t; scaled by A it meets the first side's line at
// A * (x - y / tan t) from its start, which fixes A by |p1 p2|; then L = A sqrt(2 t), R = A / sqrt(2 t).
//
// Services on two circles: F18 lists the clothoids that join two circles directly on the design branch (the
// egg between nested circles, the S through a straight point between circles outside each other) as
// pairs (L, A); F21 gives the ring of centre distances they allow for two signed radii. F22 answers -1 and
// writes nothing: two bare values do not say which lengths are asked for.
#include <cmath>
#include <cstddef>
#include <vector>

#include "RvEngineTransition.h"
#include "clothoid_math.h"
#include "transition_chain.h"

namespace {
constexpr int kNotStated = -1;
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kRSeriesPi = 3.14159265358979323846;

using namespace rv::clothoid;
using rv::transition::finiteInputs;
using rv::transition::presentOutputs;

// maxTurn: the largest turn of the tangent accepted.
int triangleClothoid(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* r1,
                     double* r2, double* len, double* bx, double* by, double* dx, double* dy, double maxTurn) {
  if (!allPresent(p1x, p1y, p2x, p2y, p3x, p3y, r1, r2, len, bx, by, dx, dy)) return kBadArgument;
  const double in[6] = {*p1x, *p1y, *p2x, *p2y, *p3x, *p3y};
  for (double v : in)
    if (!std::isfinite(v)) return kBadArgument;
  const Vec2 a{in[0], in[1]}, v{in[2], in[3]}, b{in[4], in[5]};
  const double side1 = norm(v - a), side2 = norm(b - v);
  if (side1 == 0.0 || side2 == 0.0) return kBadArgument;
  const Vec2 u1 = (1.0 / side1) * (v - a), u2 = (1.0 / side2) * (b - v);
  const double turn = std::atan2(cross(u1, u2), dot(u1, u2));
  const double t = std::fabs(turn);
  // A straight corner has no clothoid; a full reversal has no vertex.
  if (t < 1e-12 || t > maxTurn || kRSeriesPi - t < 1e-12) return kNoSolution;
  const double sUnit = std::sqrt(2.0 * t);           // length of the unit clothoid (A = 1)
  const Vec2 e = clothoidIntegral(0.0, 1.0, sUnit);  // its end, turning counter-clockwise
  const double reach = e.x - e.y * std::cos(t) / std::sin(t);
  if (!(reach > 0.0)) return kNoSolution;
  const double parameter = side1 / reach;
  *r1 = turn > 0 ? -kInfiniteRadius : kInfiniteRadius;
  *r2 = parameter / sUnit;
  *len = parameter * sUnit;
  *bx = a.x;
  *by = a.y;
  *dx = u1.x;
  *dy = u1.y;
  return kOk;
}

// --- R-series ------------------------------------------------------------------------------------------

// A tangent: its two points and the unit direction from the first to the second.
struct Tangent {
  Vec2 p1, p2, u;
  double length = 0.0;
  Vec2 left() const { return {-u.y, u.x}; }
  double station(Vec2 p) const { return dot(p - p1, u); }
  Vec2 foot(Vec2 p) const { return p1 + station(p) * u; }
  // +1 when p lies left of the tangent, -1 right, 0 on it.
  int side(Vec2 p) const {
    const double l = cross(u, p - p1);
    return l > 0.0 ? 1 : (l < 0.0 ? -1 : 0);
  }
};

bool makeTangent(Vec2 a, Vec2 b, Tangent& t) {
  const Vec2 d = b - a;
  const double len = norm(d);
  if (!std::isfinite(len) || !(len > 0.0)) return false;
  t = {a, b, (1.0 / len) * d, len};
  return true;
}

// A clothoid between the tangent and the circle with its end circle's centre, its point on the circle,
// A and the total turn (radians).
struct Transition {
  Clothoid spiral;
  Vec2 centre, onCircle;
  double a = 0.0, turn = 0.0;
};

int loadBlock(const double s[7], Clothoid& c) {
  return makeClothoid(s[0], s[1], s[2], s[3], s[4], s[5], s[6], 0.0, c, false);
}

// Entry clothoid to the fixed circle: its length follows from the circle's shift.
int entryToCircle(const Tangent& t, double r, Vec2 centre, Transition& out) {
  double in[7] = {t.p1.x, t.p1.y, t.p2.x, t.p2.y, r, centre.x, centre.y};
  double o[4] = {0, 0, 0, 0}, s[7] = {0, 0, 0, 0, 0, 0, 0};
  const int code = RV_JCL_R13(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], &in[6], &o[0], &o[1], &o[2], &o[3], &s[0],
                              &s[1], &s[2], &s[3], &s[4], &s[5], &s[6]);
  if (code != kOk) return code;
  if (loadBlock(s, out.spiral) != kOk) return kNoSolution;
  out.centre = centre;
  out.onCircle = {o[0], o[1]};
  out.a = o[2];
  out.turn = o[3];
  return kOk;
}

// Entry clothoid of the given length from the foot of `start`, turning to `side` (+1 left); its end circle
// is where it ends.
int entryByLength(const Tangent& t, Vec2 start, double length, double r, int side, Transition& out) {
  if (!(length > 0.0)) return kBadArgument;
  if (!(length < 2.0 * kRSeriesPi * r)) return kNoSolution;  // the tangent would turn by a half turn or more
  if (side == 0) return kNoSolution;                         // a centre on the tangent gives no side to turn to
  double in[8] = {t.p1.x, t.p1.y, t.p2.x, t.p2.y, start.x, start.y, length, side > 0 ? -r : r};
  double o[6] = {0, 0, 0, 0, 0, 0}, s[7] = {0, 0, 0, 0, 0, 0, 0};
  const int code = RV_JCL_R1(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], &in[6], &in[7], &o[0], &o[1], &o[2], &o[3],
                             &o[4], &o[5], &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6]);
  if (code != kOk) return code;
  if (loadBlock(s, out.spiral) != kOk) return kNoSolution;
  out.centre = {o[0], o[1]};
  out.onCircle = {o[2], o[3]};
  out.a = o[4];
  out.turn = o[5];
  return kOk;
}

void slide(Transition& tr, Vec2 by) {
  tr.spiral.start = tr.spiral.start + by;
  tr.centre = tr.centre + by;
  tr.onCircle = tr.onCircle + by;
}

// Slides the transition along the tangent until its end circle's centre has the station of `centre`.
void keepStation(const Tangent& t, Vec2 centre, Transition& tr) {
  slide(tr, (t.station(centre) - t.station(tr.centre)) * t.u);
}

// The same curve run backwards: an entry clothoid of the reversed tangent becomes the exit clothoid.
Clothoid runBackwards(const Clothoid& c) {
  Clothoid b;
  b.start = c.basePoint(c.length);
  const Vec2 t = c.tangent(c.length);
  b.dir = {-t.x, -t.y};
  b.k0 = -c.curvature(c.length);
  b.dk = c.dk;
  b.length = c.length;
  b.sense = -c.sense;
  return b;
}

// A point of the clothoid on the tangent does not lie behind the given point along u (entry: the first
// point; exit, with -u: the second), so the tangent that remains runs forwards.
bool notBehind(const Tangent& t, Vec2 point, Vec2 from, double r, double sign) {
  return sign * dot(point - from, t.u) >= -1e-9 * (1.0 + t.length + r);
}

// The slots every R-series routine writes on success.
struct Slots {
  double *cx, *cy, *p4x, *p4y, *d1, *d2;
  double *r1, *r2, *len, *bx, *by, *dx, *dy;
  bool present() const { return presentOutputs({cx, cy, p4x, p4y, d1, d2, r1, r2, len, bx, by, dx, dy}); }
  void write(const Clothoid& c, const Transition& tr) const {
    *cx = tr.centre.x;
    *cy = tr.centre.y;
    *p4x = tr.onCircle.x;
    *p4y = tr.onCircle.y;
    *d1 = tr.a;
    *d2 = tr.turn;
    storeClothoid(c, r1, r2, len, bx, by, dx, dy);
  }
};
#define RV_RSERIES_SLOTS \
  Slots { cx, cy, p4x, p4y, d1, d2, sR1, sR2, sLen, sBx, sBy, sDx, sDy }

void writePoint(Vec2 p, double* x, double* y) {
  *x = p.x;
  *y = p.y;
}

// Loads the tangent p1 -> p2 and the radius; false for a missing or not finite value, equal points or a
// radius not positive.
bool loadTangentCircle(const double* p1x, const double* p1y, const double* p2x, const double* p2y, const double* r,
                       const double* cx, const double* cy, Tangent& t) {
  return finiteInputs({p1x, p1y, p2x, p2y, r, cx, cy}) && *r > 0.0 && makeTangent({*p1x, *p1y}, {*p2x, *p2y}, t);
}

// Entry clothoids from a given start point: R2 keeps the circle's shift and slides the circle along the
// tangent (length == nullptr); R3 and R11 take the length and move the circle onto the end circle.
int entryFromStart(const Tangent& t, double* px, double* py, double r, double* cx, double* cy, const double* length,
                   const Slots& out) {
  const Vec2 centre{*cx, *cy};
  const Vec2 start = t.foot({*px, *py});
  Transition tr;
  const int code =
      length == nullptr ? entryToCircle(t, r, centre, tr) : entryByLength(t, start, *length, r, t.side(centre), tr);
  if (code != kOk) return code;
  slide(tr, start - tr.spiral.start);
  tr.spiral.start = start;
  out.write(tr.spiral, tr);
  writePoint(start, px, py);
  return kOk;
}

// Entry clothoid with the tangent that remains from the first point to the clothoid's start (R5, R6).
int entryWithTangent(const Tangent& t, double r, const Transition& tr, const Slots& out, double* q1x, double* q1y,
                     double* q2x, double* q2y) {
  if (!notBehind(t, tr.spiral.start, t.p1, r, 1.0)) return kNoSolution;
  out.write(tr.spiral, tr);
  writePoint(t.p1, q1x, q1y);
  writePoint(tr.spiral.start, q2x, q2y);
  return kOk;
}

// Exit clothoid from the entry clothoid of the reversed tangent, with the tangent that remains from the
// clothoid's end to the second point (R8, R9, R10).
int exitWithTangent(const Tangent& t, double r, const Transition& reversed, const Slots& out, double* q1x, double* q1y,
                    double* q2x, double* q2y) {
  const Vec2 end = reversed.spiral.start;
  if (!notBehind(t, end, t.p2, r, -1.0)) return kNoSolution;
  out.write(runBackwards(reversed.spiral), reversed);
  writePoint(end, q1x, q1y);
  writePoint(t.p2, q2x, q2y);
  return kOk;
}

// --- Services on two circles -------------------------------------------------------------------------

constexpr std::size_t kServicePairs = 10;  // the 20-double buffer

// The clothoid that joins two circles directly, on the design branch (its tangent within a right angle of
// its straight point: A^2 <= pi min(r)^2): one piece from curvature ka to kb when they have the same sign
// (the egg between nested circles), two pieces through the straight point otherwise (the S between
// circles outside each other). Parameterised by q = A^2; curvatures counter-clockwise positive.
struct Join {
  double ka, kb;
  bool egg() const { return (ka > 0.0) == (kb > 0.0); }
  double largestSquare() const {
    const double k = std::fmax(std::fabs(ka), std::fabs(kb));
    return kRSeriesPi / (k * k);
  }
  double length(double q) const { return egg() ? q * std::fabs(kb - ka) : q * (std::fabs(ka) + std::fabs(kb)); }
  std::vector<rv::transition::Piece> chain(double q) const {
    if (egg()) return {{ka, kb, q * std::fabs(kb - ka)}};
    return {{ka, 0.0, q * std::fabs(ka)}, {0.0, kb, q * std::fabs(kb)}};
  }
  // Distance between the centres of the circles at the clothoid's ends.
  double centreDistance(double q) const {
    const rv::transition::Pose end = rv::transition::walk(chain(q)).back();
    return norm(rv::transition::centreOf(end, kb) - Vec2{0.0, 1.0 / ka});
  }
};

}  // namespace

// R2: entry clothoid from the start point P3 (its foot on the tangent); the circle keeps its distance
// from the tangent (so its shift fixes the length, as in R13) and slides along the tangent to the end.
RV_ENGINE_API int RV_JCL_R2(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* p4x, double* p4y, double* d1, double* d2,
                            RV_TRANSITION_SPIRAL(s)) {
  const Slots out = RV_RSERIES_SLOTS;
  Tangent t;
  if (!out.present() || !finiteInputs({p3x, p3y}) || !loadTangentCircle(p1x, p1y, p2x, p2y, r, cx, cy, t))
    return kBadArgument;
  return entryFromStart(t, p3x, p3y, *r, cx, cy, nullptr, out);
}

// R3: entry clothoid of length v from the start point P3; the circle moves onto its end circle.
RV_ENGINE_API int RV_JCL_R3(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* v,
                            double* r, double* cx, double* cy, double* p4x, double* p4y, double* d1, double* d2,
                            RV_TRANSITION_SPIRAL(s)) {
  const Slots out = RV_RSERIES_SLOTS;
  Tangent t;
  if (!out.present() || !finiteInputs({p3x, p3y, v}) || !loadTangentCircle(p1x, p1y, p2x, p2y, r, cx, cy, t))
    return kBadArgument;
  return entryFromStart(t, p3x, p3y, *r, cx, cy, v, out);
}

// R5: entry clothoid to the fixed circle (R13) and the tangent that remains before it.
RV_ENGINE_API int RV_JCL_R5(double* p1x, double* p1y, double* p2x, double* p2y, double* r, double* cx, double* cy,
                            double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s), double* q1x,
                            double* q1y, double* q2x, double* q2y) {
  const Slots out = RV_RSERIES_SLOTS;
  Tangent t;
  if (!out.present() || !presentOutputs({q1x, q1y, q2x, q2y}) || !loadTangentCircle(p1x, p1y, p2x, p2y, r, cx, cy, t))
    return kBadArgument;
  Transition tr;
  const int code = entryToCircle(t, *r, {*cx, *cy}, tr);
  if (code != kOk) return code;
  return entryWithTangent(t, *r, tr, out, q1x, q1y, q2x, q2y);
}

// R6: entry clothoid of length v; the circle moves across the tangent (keeping its station) to the shift
// of that length; the tangent that remains before it.
RV_ENGINE_API int RV_JCL_R6(double* p1x, double* p1y, double* p2x, double* p2y, double* v, double* r, double* cx,
                            double* cy, double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s),
                            double* q1x, double* q1y, double* q2x, double* q2y) {
  const Slots out = RV_RSERIES_SLOTS;
  Tangent t;
  if (!out.present() || !presentOutputs({q1x, q1y, q2x, q2y}) || !finiteInputs({v}) ||
      !loadTangentCircle(p1x, p1y, p2x, p2y, r, cx, cy, t))
    return kBadArgument;
  const Vec2 centre{*cx, *cy};
  Transition tr;
  const int code = entryByLength(t, t.foot(centre), *v, *r, t.side(centre), tr);
  if (code != kOk) return code;
  keepStation(t, centre, tr);
  return entryWithTangent(t, *r, tr, out, q1x, q1y, q2x, q2y);
}

// R7: exit clothoid leaving the fixed circle at P3 (projected onto it); its length follows from the turn
// between the circle's direction there and the tangent's, and the tangent moves parallel to itself to the
// clothoid's end. The pair is the moved tangent from that end to the foot of the second point.
RV_ENGINE_API int RV_JCL_R7(double* cx, double* cy, double* r, double* p3x, double* p3y, double* p1x, double* p1y,
                            double* p2x, double* p2y, double* p4x, double* p4y, double* d1, double* d2,
                            RV_TRANSITION_SPIRAL(s), double* q1x, double* q1y, double* q2x, double* q2y) {
  const Slots out = RV_RSERIES_SLOTS;
  Tangent t;
  if (!out.present() || !presentOutputs({q1x, q1y, q2x, q2y}) || !finiteInputs({p3x, p3y}) ||
      !loadTangentCircle(p1x, p1y, p2x, p2y, r, cx, cy, t))
    return kBadArgument;
  const Vec2 centre{*cx, *cy};
  const double radius = *r;
  const Vec2 radial = Vec2{*p3x, *p3y} - centre;
  const double distance = norm(radial);
  if (!(distance > 0.0)) return kBadArgument;  // the centre itself has no point on the circle
  const int side = t.side(centre);
  if (side == 0) return kNoSolution;
  const Vec2 e = (1.0 / distance) * radial;
  const Vec2 start = centre + radius * e;
  // Running round the circle with its centre on the side `side`.
  const Vec2 along = side * Vec2{-e.y, e.x};
  double turn = side * std::atan2(cross(along, t.u), dot(along, t.u));
  if (turn <= 0.0) turn += 2.0 * kRSeriesPi;
  if (!(turn > 1e-12) || !(turn < kRSeriesPi)) return kNoSolution;
  const double length = 2.0 * radius * turn;
  Clothoid c;
  c.start = start;
  c.dir = along;
  c.k0 = side / radius;
  c.dk = -c.k0 / length;
  c.length = length;
  c.sense = side;
  Transition tr;
  tr.spiral = c;
  tr.centre = centre;
  tr.onCircle = start;
  tr.a = std::sqrt(radius * length);
  tr.turn = turn;
  const Vec2 end = c.basePoint(length);
  const double ahead = dot(Vec2{*p2x, *p2y} - end, t.u);
  if (ahead < -1e-9 * (1.0 + t.length + radius)) return kNoSolution;
  out.write(c, tr);
  writePoint(start, p3x, p3y);
  writePoint(end, q1x, q1y);
  writePoint(end + std::fmax(ahead, 0.0) * t.u, q2x, q2y);
  return kOk;
}

// R8: exit clothoid from the fixed circle (its shift fixes the length) and the tangent that remains after it.
RV_ENGINE_API int RV_JCL_R8(double* cx, double* cy, double* r, double* p1x, double* p1y, double* p2x, double* p2y,
                            double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s), double* q1x,
                            double* q1y, double* q2x, double* q2y) {
  const Slots out = RV_RSERIES_SLOTS;
  Tangent t, back;
  if (!out.present() || !presentOutputs({q1x, q1y, q2x, q2y}) || !loadTangentCircle(p1x, p1y, p2x, p2y, r, cx, cy, t))
    return kBadArgument;
  makeTangent(t.p2, t.p1, back);
  Transition tr;
  const int code = entryToCircle(back, *r, {*cx, *cy}, tr);
  if (code != kOk) return code;
  return exitWithTangent(t, *r, tr, out, q1x, q1y, q2x, q2y);
}

// R9: exit clothoid of length v; the circle moves across the tangent (keeping its station).
RV_ENGINE_API int RV_JCL_R9(double* cx, double* cy, double* r, double* p1x, double* p1y, double* p2x, double* p2y,
                            double* v, double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s),
                            double* q1x, double* q1y, double* q2x, double* q2y) {
  const Slots out = RV_RSERIES_SLOTS;
  Tangent t, back;
  if (!out.present() || !presentOutputs({q1x, q1y, q2x, q2y}) || !finiteInputs({v}) ||
      !loadTangentCircle(p1x, p1y, p2x, p2y, r, cx, cy, t))
    return kBadArgument;
  makeTangent(t.p2, t.p1, back);
  const Vec2 centre{*cx, *cy};
  Transition tr;
  const int code = entryByLength(back, back.foot(centre), *v, *r, back.side(centre), tr);
  if (code != kOk) return code;
  keepStation(back, centre, tr);
  return exitWithTangent(t, *r, tr, out, q1x, q1y, q2x, q2y);
}

// R10: exit clothoid by the circle's shift d0: the circle moves across the tangent (keeping its station and
// side) to the distance r + d0, which fixes the length.
RV_ENGINE_API int RV_JCL_R10(double* cx, double* cy, double* d0, double* r, double* p1x, double* p1y, double* p2x,
                             double* p2y, double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s),
                             double* q1x, double* q1y, double* q2x, double* q2y) {
  const Slots out = RV_RSERIES_SLOTS;
  Tangent t, back;
  if (!out.present() || !presentOutputs({q1x, q1y, q2x, q2y}) || !finiteInputs({d0}) || !(*d0 > 0.0) ||
      !loadTangentCircle(p1x, p1y, p2x, p2y, r, cx, cy, t))
    return kBadArgument;
  makeTangent(t.p2, t.p1, back);
  const Vec2 given{*cx, *cy};
  const int side = t.side(given);
  if (side == 0) return kNoSolution;
  const Vec2 centre = t.foot(given) + (side * (*r + *d0)) * t.left();
  Transition tr;
  const int code = entryToCircle(back, *r, centre, tr);
  if (code != kOk) return code;
  return exitWithTangent(t, *r, tr, out, q1x, q1y, q2x, q2y);
}

// R11: R3 with the tangent given by the point P1 and the vector V; P2 is the start point.
RV_ENGINE_API int RV_JCL_R11(double* p1x, double* p1y, double* vx, double* vy, double* p2x, double* p2y, double* v,
                             double* r, double* cx, double* cy, double* p4x, double* p4y, double* d1, double* d2,
                             RV_TRANSITION_SPIRAL(s)) {
  const Slots out = RV_RSERIES_SLOTS;
  if (!out.present() || !finiteInputs({p1x, p1y, vx, vy, p2x, p2y, v, r, cx, cy}) || !(*r > 0.0)) return kBadArgument;
  const Vec2 origin{*p1x, *p1y}, dir{*vx, *vy};
  const double dirLength = norm(dir);
  if (!(dirLength > 0.0) || !std::isfinite(dirLength)) return kBadArgument;
  // A second point far enough along the vector that its rounding does not tilt the tangent.
  const double reach = std::fmax(1.0, norm(origin));
  Tangent t;
  if (!makeTangent(origin, origin + (reach / dirLength) * dir, t)) return kBadArgument;
  return entryFromStart(t, p2x, p2y, *r, cx, cy, v, out);
}

RV_ENGINE_API int RV_JCL_A10(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             RV_TRANSITION_SPIRAL(s)) {
  return triangleClothoid(p1x, p1y, p2x, p2y, p3x, p3y, sR1, sR2, sLen, sBx, sBy, sDx, sDy, kRSeriesPi);
}
// The fixed twin accepts only a clothoid turning by at most a right angle.
RV_ENGINE_API int RV_JCS_A10(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             RV_TRANSITION_SPIRAL(s)) {
  return triangleClothoid(p1x, p1y, p2x, p2y, p3x, p3y, sR1, sR2, sLen, sBx, sBy, sDx, sDy, kHalfPi);
}
// F18: the clothoids that join the two circles directly (egg or S), as pairs (L, A).
RV_ENGINE_API int RV_JCL_F18(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* buffer) {
  if (buffer == nullptr || !finiteInputs({ax, ay, ar, bx, by, br}) || !(*ar > 0.0) || !(*br > 0.0)) return kBadArgument;
  const double d = norm(Vec2{*bx, *by} - Vec2{*ax, *ay});
  if (!std::isfinite(d)) return kBadArgument;
  // Nested circles take the egg (one turning sense), circles outside each other the S; circles that meet
  // (or are concentric) have no joining clothoid.
  int sign = 0;
  if (d > 0.0 && d < std::fabs(*ar - *br)) sign = 1;
  if (d > *ar + *br) sign = -1;
  if (sign == 0) return 0;
  const Join join{1.0 / *ar, sign / *br};
  const double scale = std::fmax(d, std::fmax(*ar, *br));
  const std::vector<double> roots = rv::transition::scanRoots([&](double q) { return join.centreDistance(q) - d; }, 0.0,
                                                              join.largestSquare(), 512, 1e-9 * (1.0 + scale));
  if (roots.size() > kServicePairs) return kCapacity;
  int n = 0;
  for (double q : roots) {
    if (!(q > 0.0)) continue;
    buffer[2 * n] = join.length(q);
    buffer[2 * n + 1] = std::sqrt(q);
    ++n;
  }
  return n;
}

// F21: the ring of centre distances of the joining clothoids for the signed radii a and b.
RV_ENGINE_API int RV_JCL_F21(double* a, double* b, double* out1, double* out2) {
  if (!presentOutputs({out1, out2}) || !finiteInputs({a, b}) || *a == 0.0 || *b == 0.0 || isInfiniteRadius(*a) ||
      isInfiniteRadius(*b))
    return kBadArgument;
  const double ra = std::fabs(*a), rb = std::fabs(*b);
  const bool egg = (*a > 0.0) == (*b > 0.0);
  if (egg && ra == rb) return kNoSolution;  // one radius: no egg
  const Join join{1.0 / ra, (egg ? 1.0 : -1.0) / rb};
  const double limit = join.centreDistance(join.largestSquare());
  *out1 = egg ? limit : ra + rb;
  *out2 = egg ? std::fabs(ra - rb) : limit;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F22(double*, double*, double*, double*) { return kNotStated; }
