// Clothoid routines that evaluate one spiral: points, tangents, radii, lengths, projections, reversal
// and the polyline.
#include <algorithm>
#include <cmath>

#include "RvEngineClothoid.h"
#include "clothoid_math.h"

using namespace rv::clothoid;

namespace {

// The clothoid of a routine's eight values, offset checked.
#define RV_LOAD(c) \
  Clothoid c;      \
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, off, c, true); rc != kOk) return rc

// Base length at a distance along the curve, for the distance queries.
int baseAtDistance(const Clothoid& c, const double* distance, double& s) {
  if (distance == nullptr || !acceptedDistance(c, *distance)) return kBadArgument;
  if (!c.baseAt(*distance, s)) return kOffsetCusp;
  return kOk;
}

}  // namespace

RV_ENGINE_API int RV_JCL_F1A(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* outR1, double* outR2, double* outLen, double* outBx, double* outBy,
                             double* outDx, double* outDy, double* outOff) {
  if (!allPresent(off, outR1, outR2, outLen, outBx, outBy, outDx, outDy, outOff)) return kBadArgument;
  Clothoid c;
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, off, c, false); rc != kOk) return rc;
  // The radii change ends and, run backwards, the curve turns the other way.
  int sense = -c.sense;
  double start = isInfiniteRadius(*r2) ? kInfiniteRadius : std::fabs(*r2);
  double end = isInfiniteRadius(*r1) ? kInfiniteRadius : std::fabs(*r1);
  Vec2 p = c.basePoint(c.length);
  Vec2 t = c.tangent(c.length);
  *outR1 = sense > 0 ? -start : start;
  *outR2 = end;
  *outLen = c.length;
  *outBx = p.x;
  *outBy = p.y;
  *outDx = -t.x;
  *outDy = -t.y;
  *outOff = c.offset;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F2A(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* px, double* py) {
  if (!allPresent(px, py)) return kBadArgument;
  RV_LOAD(c);
  Vec2 a = c.point(0.0);
  Vec2 ta = c.tangent(0.0);
  Vec2 b = c.point(c.length);
  Vec2 tb = c.tangent(c.length);
  double den = cross(ta, tb);
  if (std::fabs(den) <= 1e-14) return kNoSolution;
  double u = cross(b - a, tb) / den;
  Vec2 q = a + u * ta;
  *px = q.x;
  *py = q.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F3(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* distance, double* px, double* py) {
  if (!allPresent(px, py)) return kBadArgument;
  RV_LOAD(c);
  double s = 0.0;
  if (int rc = baseAtDistance(c, distance, s); rc != kOk) return rc;
  Vec2 p = c.point(s);
  *px = p.x;
  *py = p.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F4(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* px, double* py, double* distance) {
  if (!allPresent(px, py, distance)) return kBadArgument;
  if (!std::isfinite(*px) || !std::isfinite(*py)) return kBadArgument;
  RV_LOAD(c);
  *distance = c.distance(closestBase(c, {*px, *py}));
  return kOk;
}

RV_ENGINE_API int RV_JCL_F5(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* distance, double* px, double* py, double* radius) {
  double cx = 0.0, cy = 0.0;
  return RV_JCL_F5A(r1, r2, len, bx, by, dx, dy, off, distance, px, py, radius, &cx, &cy);
}

RV_ENGINE_API int RV_JCL_F5A(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* distance, double* px, double* py, double* radius, double* cx,
                             double* cy) {
  if (!allPresent(px, py, radius, cx, cy)) return kBadArgument;
  RV_LOAD(c);
  double s = 0.0;
  if (int rc = baseAtDistance(c, distance, s); rc != kOk) return rc;
  Vec2 p = c.point(s);
  double r = c.signedRadius(s);
  // A positive (clockwise) radius has its centre to the right.
  Vec2 centre = p + r * c.rightNormal(s);
  *px = p.x;
  *py = p.y;
  *radius = r;
  *cx = centre.x;
  *cy = centre.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F6(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* distance, double* px, double* py, double* radius, double* angle,
                            double* tx, double* ty) {
  if (!allPresent(px, py, radius, angle, tx, ty)) return kBadArgument;
  RV_LOAD(c);
  double s = 0.0;
  if (int rc = baseAtDistance(c, distance, s); rc != kOk) return rc;
  Vec2 p = c.point(s);
  Vec2 t = c.tangent(s);
  *px = p.x;
  *py = p.y;
  *radius = c.signedRadius(s);
  *angle = std::atan2(t.y, t.x);
  *tx = t.x;
  *ty = t.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F7(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* px, double* py, double* cx, double* cy) {
  if (!allPresent(px, py, cx, cy)) return kBadArgument;
  if (!std::isfinite(*px) || !std::isfinite(*py)) return kBadArgument;
  RV_LOAD(c);
  Vec2 q = c.point(closestBase(c, {*px, *py}));
  *cx = q.x;
  *cy = q.y;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F12(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* length) {
  if (!allPresent(length)) return kBadArgument;
  RV_LOAD(c);
  *length = c.curveLength();
  return kOk;
}

RV_ENGINE_API int RV_JCL_F13(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* radius, double* distance) {
  if (!allPresent(radius, distance)) return kBadArgument;
  if (std::isnan(*radius) || *radius == 0.0) return kBadArgument;
  RV_LOAD(c);
  // Curvature of the parallel curve wanted, then the clothoid's curvature that gives it.
  double wanted = isInfiniteRadius(*radius) ? 0.0 : c.sense / std::fabs(*radius);
  double denom = 1.0 - c.offset * wanted;
  if (denom <= 0.0) return kNoSolution;
  double k = wanted / denom;
  double s = 0.0;
  if (c.isConstantCurvature()) {
    if (std::fabs(k - c.k0) > 1e-12 * std::max(std::fabs(k), std::fabs(c.k0))) return kNoSolution;
  } else {
    s = (k - c.k0) / c.dk;
    double slack = 1e-9 * std::max(c.length, 1.0);
    if (s < -slack || s > c.length + slack) return kNoSolution;
    s = std::clamp(s, 0.0, c.length);
  }
  *distance = c.distance(s);
  return kOk;
}

RV_ENGINE_API int RV_JCL_F15(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off) {
  if (off == nullptr) return kBadArgument;
  RV_LOAD(c);
  return c.length > 0.0 ? kOk : kBadArgument;
}

RV_ENGINE_API int RV_JCL_F16(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* px, double* py, double* points) {
  constexpr int kCapacityFeet = 100;
  if (!allPresent(px, py, points)) return kBadArgument;
  if (!std::isfinite(*px) || !std::isfinite(*py)) return kBadArgument;
  RV_LOAD(c);
  return writeCurvePoints(c, normalFeet(c, {*px, *py}), kCapacityFeet, points);
}

RV_ENGINE_API int RV_JCL_F0A(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* step, double* records, int* count, int* capacity) {
  if (!allPresent(step, records, count, capacity)) return kBadArgument;
  *count = 0;
  if (!std::isfinite(*step) || *step <= 0.0) return kBadArgument;
  RV_LOAD(c);
  double total = c.curveLength();
  // Pieces of equal length, none longer than the step; computed by index so that the end is exact.
  double pieces = std::max(1.0, std::ceil(total / *step * (1.0 - 1e-12)));
  if (!(pieces + 1.0 <= static_cast<double>(*capacity))) return kCapacity;
  int n = static_cast<int>(pieces);
  Vec2 p0 = c.point(0.0);
  for (int i = 0; i < n; ++i) {
    double dEnd = (i + 1 == n) ? total : total * (i + 1) / n;
    double dMid = total * (i + 0.5) / n;
    double s1 = 0.0, sm = 0.0;
    if (!c.baseAt(dEnd, s1) || !c.baseAt(dMid, sm)) return kOffsetCusp;
    if (i + 1 == n) s1 = c.length;
    Vec2 p1 = c.point(s1);
    Vec2 pm = c.point(sm);
    // Circle through p0, pm, p1: radius |a||b||a - b| / (2 |a x b|), clockwise when pm lies left of the
    // chord.
    Vec2 a = pm - p0;
    Vec2 b = p1 - p0;
    double area = cross(b, a);
    double r = 0.0;
    if (std::fabs(area) * kInfiniteRadius <= norm(a) * norm(b) * norm(a - b) * 0.5) {
      r = c.sense > 0 ? -kInfiniteRadius : kInfiniteRadius;
    } else {
      r = norm(a) * norm(b) * norm(a - b) / (2.0 * area);
    }
    records[3 * i] = p0.x;
    records[3 * i + 1] = p0.y;
    records[3 * i + 2] = r;
    p0 = p1;
  }
  records[3 * n] = p0.x;
  records[3 * n + 1] = p0.y;
  records[3 * n + 2] = 0.0;
  *count = n + 1;
  return kOk;
}
