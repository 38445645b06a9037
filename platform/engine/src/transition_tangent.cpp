// Transition clothoids from a tangent: to a circle (RV_JCL_R13) and by length and radius (RV_JCL_R4,
// RV_JCL_R1). The chain and circle-to-circle routines of RvEngineTransition.h answer -1 (not computed).
#include <cmath>

#include "RvEngineTransition.h"
#include "clothoid_math.h"

using namespace rv::clothoid;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The tangent as its first point and unit direction; false for two equal points or a value not finite.
bool loadTangent(const double* t1x, const double* t1y, const double* t2x, const double* t2y, Vec2& origin,
                 Vec2& dir) {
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
  double x;     // along the tangent from the start
  double shift; // beyond R, away from the tangent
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

} // namespace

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
  double lo = 0.0, hi = 2.0 * kPi * radius;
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

RV_ENGINE_API int RV_JCL_R4(RV_TRANSITION_TANGENT, double* length, double* radius, double* cx, double* cy,
                            double* mx, double* my, double* a, double* turn, RV_TRANSITION_SPIRAL(s), double* qx,
                            double* qy, double* fx, double* fy) {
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

RV_ENGINE_API int RV_JCL_R1(RV_TRANSITION_TANGENT, double* px, double* py, double* length, double* radius,
                            double* cx, double* cy, double* mx, double* my, double* a, double* turn,
                            RV_TRANSITION_SPIRAL(s)) {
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

// --- Not computed yet: -1, no argument touched -------------------------------------------------------

RV_ENGINE_API int RV_JCL_A1(double*, double*, double*, double*, double*, double*, double*, double*,
                            RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b)) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCS_A1(double*, double*, double*, double*, double*, double*, double*, double*,
                            RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b)) {
  return kBadArgument;
}
#define RV_TRANSITION_MOVED_CIRCLE(name)                                                                    \
  RV_ENGINE_API int name(double*, double*, double*, double*, double*, int*, double*, double*, double*, double*, \
                         double*, RV_TRANSITION_SPIRAL(s)) {                                                  \
    return kBadArgument;                                                                                     \
  }
RV_TRANSITION_MOVED_CIRCLE(RV_JCL_A2)
RV_TRANSITION_MOVED_CIRCLE(RV_JCS_A2)
RV_TRANSITION_MOVED_CIRCLE(RV_JCL_A3)
RV_TRANSITION_MOVED_CIRCLE(RV_JCS_A3)
#undef RV_TRANSITION_MOVED_CIRCLE

RV_ENGINE_API int RV_JCL_RA4(RV_TRANSITION_TANGENT, double*, double*, double*, double*, int*,
                             RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_BULGE) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_RA4A(RV_TRANSITION_TANGENT, double*, double*, double*, double*, RV_TRANSITION_SPIRAL(a),
                              RV_TRANSITION_SPIRAL(b), RV_TRANSITION_BULGE) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_RA4B(RV_TRANSITION_TANGENT, double*, double*, double*, double*, RV_TRANSITION_SPIRAL(a),
                              RV_TRANSITION_SPIRAL(b), RV_TRANSITION_BULGE) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_RA3(RV_TRANSITION_TANGENT, double*, double*, double*, double*, int*,
                             RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_SPIRAL(c),
                             RV_TRANSITION_BULGE) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_RA3A(RV_TRANSITION_TANGENT, double*, double*, double*, double*, RV_TRANSITION_SPIRAL(a),
                              RV_TRANSITION_SPIRAL(b), RV_TRANSITION_SPIRAL(c), RV_TRANSITION_BULGE) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_RA3B(RV_TRANSITION_TANGENT, double*, double*, double*, double*, RV_TRANSITION_SPIRAL(a),
                              RV_TRANSITION_SPIRAL(b), RV_TRANSITION_SPIRAL(c), RV_TRANSITION_BULGE) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_R40(RV_TRANSITION_TANGENT, double*, double*, double*, double*, RV_TRANSITION_SPIRAL(s),
                             double*, double*, double*, double*, double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_RA3V(RV_TRANSITION_TANGENT, double*, double*, double*, double*, double*, double*, double*,
                              double*, int*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_RA3W(RV_TRANSITION_TANGENT, double*, double*, double*, double*, double*, double*, double*,
                              double*, int*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_RA3R(RV_TRANSITION_TANGENT, double*, double*, double*, double*, double*, double*, int*,
                              double*, double*, double*, double*) {
  return kBadArgument;
}
