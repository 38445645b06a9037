// Geometry shared by the fillet routines.
#include "fillet_math.h"

#include <algorithm>

namespace rv::fillet {

using clothoid::cross;
using clothoid::dot;
using clothoid::norm;
using clothoid::rotate;

// Reduces a corner to unit directions, leg lengths and a deflection, and fits a single arc or a
// clothoid-arc-clothoid chain between its legs. readCorner has to succeed first, because the
// fitting functions rely on unit directions that are not parallel. Fitting does not look at the
// leg lengths: neither cornerArc nor placeChain calls fits(), so that check is a separate step.
bool Corner::fits(double t1, double t2) const {
  return t1 <= leg1 * (1.0 + kLegTolerance) + kLegTolerance && t2 <= leg2 * (1.0 + kLegTolerance) + kLegTolerance;
}

int readCorner(const double* p1x, const double* p1y, const double* vx, const double* vy, const double* p3x,
               const double* p3y, Corner& c) {
  if (!finiteValues(p1x, p1y, vx, vy, p3x, p3y)) return kBadArgument;
  c.p1 = {*p1x, *p1y};
  c.v = {*vx, *vy};
  c.p3 = {*p3x, *p3y};
  Vec2 a = c.v - c.p1, b = c.p3 - c.v;
  c.leg1 = norm(a);
  c.leg2 = norm(b);
  if (!(c.leg1 > 0.0) || !(c.leg2 > 0.0)) return kBadArgument;
  c.d1 = (1.0 / c.leg1) * a;
  c.d2 = (1.0 / c.leg2) * b;
  const double s = cross(c.d1, c.d2);
  c.delta = std::atan2(s, dot(c.d1, c.d2));
  // Parallel tangents (going on straight, or turning back) leave no room for a fillet.
  if (std::fabs(s) < 1e-12) return kNoSolution;
  c.sense = c.delta > 0.0 ? 1 : -1;
  // From here on delta is the size of the turn and sense alone carries its direction.
  c.delta = std::fabs(c.delta);
  return kOk;
}

void writeArc(const Arc& arc, double* r, double* cx, double* cy, double* sx, double* sy, double* ex, double* ey) {
  *r = arc.r;
  *cx = arc.centre.x;
  *cy = arc.centre.y;
  *sx = arc.start.x;
  *sy = arc.start.y;
  *ex = arc.end.x;
  *ey = arc.end.y;
}

double tangentLength(const Corner& c, double R) { return R * std::tan(0.5 * c.delta); }

// For a left turn of 90 degrees at (10, 0), coming along the x axis, R = 5 gives t = 5, start (5,
// 0), end (10, 5) and centre (5, 5).
Arc cornerArc(const Corner& c, double R) {
  const double t = tangentLength(c, R);
  Arc arc;
  arc.r = c.signedRadius(R);
  arc.start = c.v - t * c.d1;
  arc.end = c.v + t * c.d2;
  arc.centre = arc.start + R * c.inward(c.d1);
  return arc;
}

void writeSpiral(const Spiral& s, double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy) {
  *r1 = s.r1;
  *r2 = s.r2;
  *len = s.len;
  *bx = s.base.x;
  *by = s.base.y;
  *dx = s.dir.x;
  *dy = s.dir.y;
}

void writeSpiral(const Spiral& s, double* block) {
  writeSpiral(s, block, block + 1, block + 2, block + 3, block + 4, block + 5, block + 6);
}

clothoid::Clothoid toClothoid(const Spiral& s) {
  clothoid::Clothoid c;
  clothoid::makeClothoid(s.r1, s.r2, s.len, s.base.x, s.base.y, s.dir.x, s.dir.y, 0.0, c, false);
  return c;
}

int placeChain(const Corner& c, double R, double l1, double l2, Chain& out) {
  if (!(R > 0.0) || !(l1 >= 0.0) || !(l2 >= 0.0) || !std::isfinite(R + l1 + l2)) return kBadArgument;
  // Each clothoid turns by its length over 2R. With delta = 1, R = 100 and both lengths 40 they
  // use 0.4, leaving 0.6 for the arc. A remainder just below 0 is taken as rounding and set to 0
  // further down.
  const double theta = c.delta - 0.5 * (l1 + l2) / R;  // turn left for the arc
  if (theta < -1e-12) return kNoSolution;
  // Built from the origin along d1, then moved so that the end lies on the second tangent.
  Chain ch;
  ch.first = {c.signedRadius(kInfiniteRadius), R, l1, {0.0, 0.0}, c.d1};
  Vec2 p = {0.0, 0.0}, dir = c.d1;
  if (l1 > 0.0) {
    clothoid::Clothoid c1 = toClothoid(ch.first);
    p = c1.basePoint(l1);
    dir = c1.tangent(l1);
  }
  ch.arc.r = c.signedRadius(R);
  ch.arc.start = p;
  ch.arc.centre = p + R * c.inward(dir);
  const double turn = c.sense * std::max(theta, 0.0);
  const Vec2 u{std::cos(turn), std::sin(turn)};
  ch.arc.end = ch.arc.centre + rotate(p - ch.arc.centre, u);
  dir = rotate(dir, u);
  ch.arcLength = R * std::max(theta, 0.0);
  ch.second = {c.signedRadius(R), kInfiniteRadius, l2, ch.arc.end, dir};
  Vec2 e = ch.arc.end;
  if (l2 > 0.0) e = toClothoid(ch.second).basePoint(l2);
  // The start S = V - t1 d1 puts the end S + e on the second tangent: cross(d2, S + e - V) = 0.
  ch.t1 = cross(c.d2, e) / cross(c.d2, c.d1);
  const Vec2 shift = c.v - ch.t1 * c.d1;
  ch.t2 = dot(shift + e - c.v, c.d2);
  if (!(ch.t1 > 0.0) || !(ch.t2 > 0.0)) return kNoSolution;
  // A shift moves points only, so directions, radii and lengths stay as built.
  ch.first.base = ch.first.base + shift;
  ch.second.base = ch.second.base + shift;
  ch.arc.start = ch.arc.start + shift;
  ch.arc.end = ch.arc.end + shift;
  ch.arc.centre = ch.arc.centre + shift;
  // out is assigned only on success; a failed call leaves it unchanged.
  out = ch;
  return kOk;
}

}  // namespace rv::fillet
