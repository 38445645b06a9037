// Single arcs between two tangents (RV_JCL_C1 to C6 and their JCS twins).
#include <algorithm>
#include <vector>

#include "RvEngineFillet.h"
#include "fillet_math.h"

using namespace rv::fillet;
using rv::clothoid::cross;
using rv::clothoid::dot;
using rv::clothoid::norm;

namespace {

// Fits one circular arc into the corner of two tangents, fixed by its radius, its length, one of
// its tangent points or a point it passes through. The exported entries pack six corner pointers
// and the output slots, and each solver turns its given value into a radius. Solvers for a single
// arc end in finishArc, which checks the fit and writes the slots, while arcsThrough writes
// records of its own. Some slots also carry the input, so a solver reads its value before anything
// is written.
struct ArcSlots {
  double *r, *cx, *cy, *sx, *sy, *ex, *ey, *length;
  bool present() const { return rv::clothoid::allPresent(r, cx, cy, sx, sy, ex, ey, length); }
};

// Writes the arc of radius R in the corner when its tangent points fit the legs.
int finishArc(const Corner& c, double R, const ArcSlots& out) {
  // The negated comparison also refuses NaN, which would pass a plain R <= 0.0 test.
  if (!(R > 0.0) || !std::isfinite(R)) return kNoSolution;
  const double t = tangentLength(c, R);
  // The fit is tested before the first write, so a refused arc leaves the caller's slots as they
  // were.
  if (!c.fits(t, t)) return kNoSolution;
  writeArc(cornerArc(c, R), out.r, out.cx, out.cy, out.sx, out.sy, out.ex, out.ey);
  *out.length = R * c.delta;
  return kOk;
}

int arcByRadius(double* p[6], const ArcSlots& out) {
  Corner c;
  if (!out.present() || !finiteValues(out.r)) return kBadArgument;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  // The sign of the given radius is dropped, so -50 asks for the same arc as 50; zero is a bad
  // argument, not a missing solution.
  const double R = std::fabs(*out.r);
  if (!(R > 0.0)) return kBadArgument;
  return finishArc(c, R, out);
}

int arcByLength(double* p[6], const ArcSlots& out) {
  Corner c;
  if (!out.present() || !finiteValues(out.length)) return kBadArgument;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  if (!(*out.length > 0.0)) return kBadArgument;
  // An arc that turns by delta has length R * delta, so a length of 50 over a turn of 2 radians
  // gives R = 25.
  return finishArc(c, *out.length / c.delta, out);
}

// The tangent length is the given point's distance from the vertex along its tangent.
int arcByTangentPoint(double* p[6], const ArcSlots& out, bool atStart) {
  Corner c;
  if (!out.present()) return kBadArgument;
  double* qx = atStart ? out.sx : out.ex;
  double* qy = atStart ? out.sy : out.ey;
  if (!finiteValues(qx, qy)) return kBadArgument;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  const Vec2 q{*qx, *qy};
  // The start lies before the vertex and the end after it, hence the opposite differences. Only
  // the component along the tangent counts, so a point beside the line acts as its foot on it.
  const double t = atStart ? dot(c.v - q, c.d1) : dot(q - c.v, c.d2);
  if (!(t > 0.0)) return kNoSolution;
  return finishArc(c, t / std::tan(0.5 * c.delta), out);
}

// Radii of the circles tangent to both tangent lines through q, inside the corner, ascending.
std::vector<double> radiiThrough(const Corner& c, Vec2 q) {
  const Vec2 bisector = c.d2 - c.d1;
  const Vec2 u = (1.0 / norm(bisector)) * bisector;
  const Vec2 w = q - c.v;
  // A centre at distance t from the vertex along the bisector has radius t cos(half), and passing
  // through q gives a t^2 - 2 b t + w.w = 0. For a right-angle corner at the origin with d1 =
  // (1,0), d2 = (0,1) and q = (-2,1), a is 0.5 and disc is 2, which gives radii 1 and 5.
  const double half = 0.5 * c.delta, a = std::sin(half) * std::sin(half), b = dot(u, w);
  const double disc = b * b - a * dot(w, w);
  std::vector<double> radii;
  // A negative disc means that no such circle reaches q; b <= 0 puts q at the vertex or on its
  // outer side.
  if (b <= 0.0 || disc < 0.0) return radii;
  for (double t : {(b - std::sqrt(disc)) / a, (b + std::sqrt(disc)) / a}) {
    // When disc is zero both roots coincide, and the comparison with the last radius keeps one of
    // them.
    if (t > 0.0 && (radii.empty() || t * std::cos(half) != radii.back())) radii.push_back(t * std::cos(half));
  }
  return radii;
}

// Whether q lies on the arc between its tangent points (angles within a small tolerance).
bool holds(const Corner& c, const Arc& arc, Vec2 q) {
  const Vec2 a = arc.start - arc.centre, b = q - arc.centre;
  // The angle from the start point to q, made positive in the direction of the turn by the sense.
  const double phi = c.sense * std::atan2(cross(a, b), dot(a, b));
  return phi >= -1e-12 && phi <= c.delta + 1e-12;
}

int arcThrough(double* p[6], double* qx, double* qy, const ArcSlots& out) {
  Corner c;
  if (!out.present() || !finiteValues(qx, qy)) return kBadArgument;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  const Vec2 q{*qx, *qy};
  for (double R : radiiThrough(c, q)) {
    // Of radii 1 and 5 in the example of radiiThrough, q is on the far side of the small circle
    // and on the corner arc of the large one, so 5 is taken.
    if (holds(c, cornerArc(c, R), q)) return finishArc(c, R, out);
  }
  return kNoSolution;
}

int arcsThrough(double* p[6], double* qx, double* qy, double* records, int* count, double maxRadius) {
  Corner c;
  if (!rv::clothoid::allPresent(records, count) || !finiteValues(qx, qy)) return kBadArgument;
  *count = 0;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  // Unlike arcThrough, this keeps a circle even when q is off its corner arc. A maxRadius of zero
  // or less sets no limit.
  for (double R : radiiThrough(c, {*qx, *qy})) {
    const double t = tangentLength(c, R);
    if (!c.fits(t, t) || (maxRadius > 0.0 && R > maxRadius)) continue;
    const Arc arc = cornerArc(c, R);
    // Each record takes seven doubles: centre, radius, start, end. There are at most two radii, so
    // 14 doubles are enough.
    double* rec = records + 7 * *count;
    writeArc(arc, rec + 2, rec, rec + 1, rec + 3, rec + 4, rec + 5, rec + 6);
    ++*count;
  }
  return *count > 0 ? kOk : kNoSolution;
}

}  // namespace

#define RV_CORNER_ARGS double *p1x, double *p1y, double *vx, double *vy, double *p3x, double *p3y
#define RV_CORNER p1x, p1y, vx, vy, p3x, p3y
#define RV_ARC_ARGS double *r, double *cx, double *cy, double *sx, double *sy, double *ex, double *ey, double *length
// The braces fill ArcSlots by position, so this order must follow the order of its members.
#define RV_ARC \
  ArcSlots { r, cx, cy, sx, sy, ex, ey, length }

RV_ENGINE_API int RV_JCL_C1(RV_CORNER_ARGS, RV_ARC_ARGS) {
  double* p[6] = {RV_CORNER};
  return arcByRadius(p, RV_ARC);
}
RV_ENGINE_API int RV_JCL_C2(RV_CORNER_ARGS, RV_ARC_ARGS) {
  double* p[6] = {RV_CORNER};
  return arcByLength(p, RV_ARC);
}
RV_ENGINE_API int RV_JCL_C3(RV_CORNER_ARGS, RV_ARC_ARGS) {
  double* p[6] = {RV_CORNER};
  return arcByTangentPoint(p, RV_ARC, true);
}
RV_ENGINE_API int RV_JCL_C4(RV_CORNER_ARGS, RV_ARC_ARGS) {
  double* p[6] = {RV_CORNER};
  return arcByTangentPoint(p, RV_ARC, false);
}
RV_ENGINE_API int RV_JCL_C5(RV_CORNER_ARGS, double* qx, double* qy, RV_ARC_ARGS) {
  double* p[6] = {RV_CORNER};
  return arcThrough(p, qx, qy, RV_ARC);
}
RV_ENGINE_API int RV_JCL_C5S(RV_CORNER_ARGS, double* qx, double* qy, double* records, int* count, double* maxRadius) {
  double* p[6] = {RV_CORNER};
  if (!finiteValues(maxRadius)) return kBadArgument;
  return arcsThrough(p, qx, qy, records, count, *maxRadius);
}
RV_ENGINE_API int RV_JCL_C6(RV_CORNER_ARGS, double* qx, double* qy, double* records, int* count) {
  double* p[6] = {RV_CORNER};
  return arcsThrough(p, qx, qy, records, count, 0.0);
}

// An arc has no design branch: the JCS twins are the JCL routines.
RV_ENGINE_API int RV_JCS_C1(RV_CORNER_ARGS, RV_ARC_ARGS) {
  return RV_JCL_C1(RV_CORNER, r, cx, cy, sx, sy, ex, ey, length);
}
RV_ENGINE_API int RV_JCS_C2(RV_CORNER_ARGS, RV_ARC_ARGS) {
  return RV_JCL_C2(RV_CORNER, r, cx, cy, sx, sy, ex, ey, length);
}
RV_ENGINE_API int RV_JCS_C3(RV_CORNER_ARGS, RV_ARC_ARGS) {
  return RV_JCL_C3(RV_CORNER, r, cx, cy, sx, sy, ex, ey, length);
}
RV_ENGINE_API int RV_JCS_C4(RV_CORNER_ARGS, RV_ARC_ARGS) {
  return RV_JCL_C4(RV_CORNER, r, cx, cy, sx, sy, ex, ey, length);
}
RV_ENGINE_API int RV_JCS_C5(RV_CORNER_ARGS, double* qx, double* qy, RV_ARC_ARGS) {
  return RV_JCL_C5(RV_CORNER, qx, qy, r, cx, cy, sx, sy, ex, ey, length);
}
