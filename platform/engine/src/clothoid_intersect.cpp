// Clothoid routines that meet a spiral with other geometry: segments, arcs, other spirals and the
// tangents from a point.
#include <algorithm>
#include <cmath>

#include "RvEngineClothoid.h"
#include "clothoid_math.h"

using namespace rv::clothoid;

namespace {

// Meets a spiral with a segment, an arc or a second spiral, and finds its tangent points from a
// given point. Each entry point checks its own pointers, loads the spiral values and offset into a
// Clothoid, and hands that to a root finder. The curve parameters found there become points
// written to the caller's storage. A failed load ends the call with the loader's code, before any
// result is written.
constexpr int kCapacityTangentPoints = 1000;
constexpr int kCapacityArcCrossings = 1000;
constexpr double kTwoPi = 6.28318530717958647692;

bool finite(const double* v) { return std::isfinite(*v); }

// Whether the direction of v from the arc's centre lies on the arc running counter-clockwise from the
// start direction to the end direction (equal directions: the full circle).
bool onArc(Vec2 v, Vec2 start, Vec2 end, double tol) {
  double a0 = std::atan2(start.y, start.x);
  double sweep = std::atan2(end.y, end.x) - a0;
  while (sweep < 0.0) sweep += kTwoPi;
  // Equal directions give a sweep of zero, which is read as the full circle, so every point
  // passes.
  if (sweep <= tol) return true;
  double a = std::atan2(v.y, v.x) - a0;
  while (a < 0.0) a += kTwoPi;
  while (a >= kTwoPi) a -= kTwoPi;
  // The second test accepts a point just before the start, whose angle has wrapped: with the start
  // at 0, a point at -1e-12 becomes almost 2 pi.
  return a <= sweep + tol || a >= kTwoPi - tol;
}

}  // namespace

// The whole line through the segment is searched, so points beyond its ends are reported too, with
// flag 0. Returns 0 for no point, 1 for a single crossing, 2 for a single touch and 3 for two
// points.
RV_ENGINE_API int RV_JCL_F9(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* sx, double* sy, double* ex, double* ey, double* p1x, double* p1y,
                            int* flag1, double* p2x, double* p2y, int* flag2) {
  if (!allPresent(sx, sy, ex, ey, p1x, p1y, flag1, p2x, p2y, flag2)) return kBadArgument;
  if (!finite(sx) || !finite(sy) || !finite(ex) || !finite(ey)) return kBadArgument;
  Clothoid c;
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, off, c, true); rc != kOk) return rc;
  Vec2 a{*sx, *sy};
  Vec2 chord = Vec2{*ex, *ey} - a;
  double chordLength = norm(chord);
  if (!(chordLength > 0.0)) return kBadArgument;
  Vec2 u = (1.0 / chordLength) * chord;
  std::vector<bool> touching;
  std::vector<double> roots = lineCrossings(c, a, u, touching);
  struct Hit {
    Vec2 p;
    double along;  // position along the segment, 0 at its start, 1 at its end
    bool onSegment;
    bool touch;
  };
  std::vector<Hit> hits;
  // Compared with t, so it is a fraction of the segment length, not a distance.
  double tol = 1e-10;
  for (size_t i = 0; i < roots.size(); ++i) {
    Vec2 p = c.point(roots[i]);
    double t = dot(p - a, u) / chordLength;
    // A crossing where the line runs along the tangent is a touching point, also when rounding let the
    // root finder see it as a crossing.
    bool touch = touching[i] || std::fabs(cross(u, c.tangent(roots[i]))) <= 1e-8;
    hits.push_back({p, t, t >= -tol && t <= 1.0 + tol, touch});
  }
  // Points on the segment first, then by their distance from it; the two kept in order along the line.
  auto gap = [](const Hit& h) { return h.onSegment ? 0.0 : (h.along < 0.0 ? -h.along : h.along - 1.0); };
  std::stable_sort(hits.begin(), hits.end(), [&](const Hit& x, const Hit& y) {
    if (x.onSegment != y.onSegment) return x.onSegment;
    return gap(x) < gap(y);
  });
  // Hits at -0.5, 0.2 and 1.1 along the segment rank as 0.2, 1.1, -0.5; the first two stay and are
  // then put back in line order.
  if (hits.size() > 2) hits.resize(2);
  std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.along < y.along; });
  *p1x = *p1y = *p2x = *p2y = 0.0;
  *flag1 = *flag2 = 0;
  if (hits.empty()) return 0;
  *p1x = hits[0].p.x;
  *p1y = hits[0].p.y;
  *flag1 = hits[0].onSegment ? 1 : 0;
  if (hits.size() == 1) return hits[0].touch ? 2 : 1;
  *p2x = hits[1].p.x;
  *p2y = hits[1].p.y;
  *flag2 = hits[1].onSegment ? 1 : 0;
  return 3;
}

// There is no capacity argument: records needs three doubles and flags one int per crossing, for
// up to 1000 crossings, and further ones are dropped. Crossings with the full circle are all
// listed; the flag tells whether each lies on the arc.
RV_ENGINE_API int RV_JCL_F10(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* cx, double* cy, double* radius, double* sx, double* sy, double* ex,
                             double* ey, double* records, int* flags) {
  if (!allPresent(cx, cy, radius, sx, sy, ex, ey, records, flags)) return kBadArgument;
  for (const double* v : {cx, cy, radius, sx, sy, ex, ey}) {
    if (!finite(v)) return kBadArgument;
  }
  if (*radius <= 0.0) return kBadArgument;
  Clothoid c;
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, off, c, true); rc != kOk) return rc;
  Vec2 q{*cx, *cy};
  std::vector<double> roots = circleCrossings(c, q, *radius);
  int n = static_cast<int>(std::min<size_t>(roots.size(), kCapacityArcCrossings));
  // Only the directions from the centre are used, so the arc's end points need not lie exactly on
  // the circle.
  Vec2 start = Vec2{*sx, *sy} - q;
  Vec2 end = Vec2{*ex, *ey} - q;
  for (int i = 0; i < n; ++i) {
    Vec2 p = c.point(roots[i]);
    records[3 * i] = p.x;
    records[3 * i + 1] = p.y;
    records[3 * i + 2] = c.distance(roots[i]);
    flags[i] = onArc(p - q, start, end, 1e-10) ? 1 : 0;
  }
  return n;
}

RV_ENGINE_API int RV_JCL_F11(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* oR1, double* oR2, double* oLen, double* oBx, double* oBy, double* oDx,
                             double* oDy, double* oOff, double* records, int* capacity) {
  if (!allPresent(oOff, records, capacity)) return kBadArgument;
  Clothoid a, b;
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, off, a, true); rc != kOk) return rc;
  if (int rc = loadClothoid(oR1, oR2, oLen, oBx, oBy, oDx, oDy, oOff, b, true); rc != kOk) return rc;
  auto crossings = curveCrossings(a, b);
  // Capacity counts crossings, so records must hold three times as many doubles. When it is too
  // small, nothing is written.
  if (static_cast<long long>(crossings.size()) > *capacity) return kCapacity;
  int n = static_cast<int>(crossings.size());
  for (int i = 0; i < n; ++i) {
    // Points and distances come from the first spiral's parameter; the second spiral's is not
    // reported.
    Vec2 p = a.point(crossings[i].first);
    records[3 * i] = p.x;
    records[3 * i + 1] = p.y;
    records[3 * i + 2] = a.distance(crossings[i].first);
  }
  return n;
}

RV_ENGINE_API int RV_JCL_F14(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* px, double* py, double* points) {
  if (!allPresent(px, py, points)) return kBadArgument;
  if (!finite(px) || !finite(py)) return kBadArgument;
  Clothoid c;
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, off, c, true); rc != kOk) return rc;
  // The limit of 1000 points is fixed here because the caller passes none, and the writer's result
  // is returned unchanged.
  return writeCurvePoints(c, tangentPointsFrom(c, {*px, *py}), kCapacityTangentPoints, points);
}
