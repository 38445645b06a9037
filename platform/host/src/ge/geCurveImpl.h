#pragma once
// Curve algorithms written once for the 2D and the 3D curves. C is a curve class (AcGeCurve2d or
// AcGeCurve3d and their kin), P its point, Pts its point array.
#include <algorithm>
#include <cmath>
#include <limits>

#include "geAngles.h"
#include "gedblar.h"
#include "geintrvl.h"
#include "gepnt3d.h"

namespace rvge {

inline double chordDeviation(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
  const AcGeVector2d ab = b - a;
  const double len = ab.length();
  if (len == 0.0) return p.distanceTo(a);
  return std::fabs(ab.x * (p.y - a.y) - ab.y * (p.x - a.x)) / len;
}

inline double chordDeviation(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGeVector3d ab = b - a;
  const double len = ab.length();
  if (len == 0.0) return p.distanceTo(a);
  return ab.crossProduct(p - a).length() / len;
}

template <class C>
AcGeInterval intervalOf(const C& c) {
  AcGeInterval range;
  c.getInterval(range);
  return range;
}

// The point at the lower (start) or upper (end) bound, when the curve has that bound.
template <class C, class P>
bool boundPoint(const C& c, bool start, P& out) {
  const AcGeInterval range = intervalOf(c);
  if (start ? !range.isBoundedBelow() : !range.isBoundedAbove()) return false;
  out = c.evalPoint(start ? range.lowerBound() : range.upperBound());
  return true;
}

template <class C>
double wholeLength(const C& c) {
  const AcGeInterval range = intervalOf(c);
  if (!range.isBounded()) return std::numeric_limits<double>::infinity();
  return c.length(range.lowerBound(), range.upperBound());
}

// The parameter brought into the curve's interval.
template <class C>
double clampToInterval(const C& c, double param) {
  const AcGeInterval range = intervalOf(c);
  if (range.isBoundedBelow() && param < range.lowerBound()) return range.lowerBound();
  if (range.isBoundedAbove() && param > range.upperBound()) return range.upperBound();
  return param;
}

// Whether the parameter lies in the interval widened by `pad` at its bounds.
template <class C>
bool withinInterval(const C& c, double param, double pad) {
  const AcGeInterval range = intervalOf(c);
  if (range.isBoundedBelow() && param < range.lowerBound() - pad) return false;
  if (range.isBoundedAbove() && param > range.upperBound() + pad) return false;
  return true;
}

// numSample points evenly spaced in parameter, both ends included; nothing for an unbounded curve.
template <class C, class Pts>
void samplesByCount(const C& c, int numSample, Pts& pts) {
  const AcGeInterval range = intervalOf(c);
  if (numSample <= 0 || !range.isBounded()) return;
  const double a = range.lowerBound(), b = range.upperBound();
  if (numSample == 1) {
    pts.append(c.evalPoint(a));
    return;
  }
  for (int i = 0; i < numSample; ++i) {
    // The last point is evaluated at the end parameter itself, not at a sum that may fall short of it.
    const double t = i == numSample - 1 ? b : a + (b - a) * i / (numSample - 1);
    pts.append(c.evalPoint(t));
  }
}

template <class C, class P, class Pts>
void bisect(const C& c, double a, const P& pa, double b, const P& pb, double eps, int depth, int maxDepth, Pts& pts,
            AcGeDoubleArray& params) {
  const double m = 0.5 * (a + b);
  const P pm = c.evalPoint(m);
  // Two forced levels keep a symmetric bulge from hiding behind a chord through its middle.
  if (depth >= maxDepth || (depth >= 2 && chordDeviation(pm, pa, pb) <= eps)) return;
  bisect(c, a, pa, m, pm, eps, depth + 1, maxDepth, pts, params);
  pts.append(pm);
  params.append(m);
  bisect(c, m, pm, b, pb, eps, depth + 1, maxDepth, pts, params);
}

// Points from a to b, bisecting until each chord is within eps of the curve; without a usable eps the
// subdivision stops at 64 pieces.
template <class C, class Pts>
void bisectedSamples(const C& c, double a, double b, double eps, Pts& pts, AcGeDoubleArray& params) {
  const bool usable = std::isfinite(eps) && eps > 0.0;
  const auto pa = c.evalPoint(a), pb = c.evalPoint(b);
  pts.append(pa);
  params.append(a);
  if (a == b) return;
  bisect(c, a, pa, b, pb, usable ? eps : 0.0, 0, usable ? 20 : 6, pts, params);
  pts.append(pb);
  params.append(b);
}

// The two ends only (straight entities).
template <class C, class Pts>
void endSamples(const C& c, double a, double b, Pts& pts, AcGeDoubleArray& params) {
  pts.append(c.evalPoint(a));
  params.append(a);
  if (a == b) return;
  pts.append(c.evalPoint(b));
  params.append(b);
}

// Pieces of an arc of this radius and sweep whose chords stay within `eps` of it (at least 1; 64 pieces a
// full turn when eps is not usable).
inline int arcPieces(double radius, double sweep, double eps) {
  const double r = std::fabs(radius);
  double step = AcGe::k2Pi / 64.0;
  if (std::isfinite(eps) && eps > 0.0) step = eps >= r ? AcGe::kPi / 2 : 2.0 * std::acos(1.0 - eps / r);
  if (!(step > 0.0)) step = AcGe::k2Pi / 64.0;
  const double n = std::ceil(std::fabs(sweep) / step);
  if (!(n >= 1.0)) return 1;
  return n > 1e6 ? 1000000 : static_cast<int>(n);
}

// Evenly spaced points of an arc, as many as the chord height allows.
template <class C, class Pts>
void arcSamples(const C& arc, double a, double b, double eps, Pts& pts, AcGeDoubleArray& params) {
  const int n = arcPieces(arc.radius(), b - a, eps);
  for (int i = 0; i <= n; ++i) {
    const double t = i == n ? b : a + (b - a) * i / n;
    pts.append(arc.evalPoint(t));
    params.append(t);
    if (a == b) return;
  }
}

// The parameter of the point at angle `a` of an arc (circular or elliptical) that runs forwards from
// `start` over `included`: the start angle plus the turn from the start, less than a full turn. A point
// within the given angles of an end answers that end's angle exactly (the nearer end; the start on a
// full circle), so that a start point whose angle falls a rounding error short of the start angle does
// not answer start + 2pi.
inline double arcParamOfAngle(double start, double included, double a, double startAngTol, double endAngTol) {
  const double rel = normalizeAngle(a - start);
  if (!std::isfinite(rel)) return start + rel;
  const double toStart = std::min(rel, AcGe::k2Pi - rel);
  const double fromEnd = std::fabs(rel - included);
  const double toEnd = std::min(fromEnd, AcGe::k2Pi - fromEnd);
  const bool nearStart = toStart <= startAngTol, nearEnd = toEnd <= endAngTol;
  if (nearStart && (!nearEnd || toStart <= toEnd)) return start;
  if (nearEnd) return start + included;
  return start + rel;
}

// The same for a circular arc of the radius: the ends are within equalPoint along the circle.
inline double arcParamOfAngle(double radius, double start, double included, double a, const AcGeTol& tol) {
  const double r = std::fabs(radius);
  const double angTol = r > 0.0 ? tol.equalPoint() / r : 0.0;
  return arcParamOfAngle(start, included, a, angTol, angTol);
}

// Refines a parameter of a 3D curve towards the point nearest to p by Newton steps on
// (C(t) - p) . C'(t) = 0, kept within [a, b]; `second` gives C''. Answers the refined parameter when its
// point is no farther from p than the one it started from, else the start.
template <class C, class Second>
double refineNearestParam(const C& c, const AcGePoint3d& p, double t, double a, double b, Second second) {
  const double startDist = p.distanceTo(c.evalPoint(t));
  const double from = t;
  for (int i = 0; i < 40; ++i) {
    const AcGeVector3d r = c.evalPoint(t) - p, d1 = c.evalDerivative(t), d2 = second(t);
    const double f = r.dotProduct(d1), fp = d1.dotProduct(d1) + r.dotProduct(d2);
    if (!(fp > 0.0)) break;
    const double next = std::clamp(t - f / fp, a, b);
    const bool done = std::fabs(next - t) <= 1e-15 * (1.0 + std::fabs(t));
    t = next;
    if (done) break;
  }
  return p.distanceTo(c.evalPoint(t)) <= startDist ? t : from;
}

// Whether an angle (measured like the arc's parameters) lies within the arc from `start` over `included`,
// the ends widened by equalPoint along the circle.
inline bool arcContains(double radius, double start, double included, double param, const AcGeTol& tol) {
  const double angTol = radius > 0.0 ? tol.equalPoint() / radius : 0.0;
  const double rel = normalizeAngle(param - start);
  return rel <= included + angTol || rel >= AcGe::k2Pi - angTol;
}

inline bool arcClosed(double radius, double included, const AcGeTol& tol) {
  return included >= AcGe::k2Pi - (radius > 0.0 ? tol.equalPoint() / radius : 0.0);
}

// The parameter `len` along the circle from `datum`.
inline double arcParamAtLength(double radius, double datum, double len, bool forwards) {
  if (radius == 0.0) return datum;
  const double d = len / std::fabs(radius);
  return forwards ? datum + d : datum - d;
}

// The arc's point nearest to p: on the circle when its angle lies within the arc, else the nearer end.
template <class C, class P>
P arcClosestPoint(const C& arc, const P& p, const P& center, const AcGeTol& tol) {
  const double a = arc.paramOf(p, tol);
  if (!p.isEqualTo(center, tol) && arcContains(arc.radius(), arc.startAng(), arc.endAng() - arc.startAng(), a, tol))
    return arc.evalPoint(a);
  const P s = arc.startPoint(), e = arc.endPoint();
  if (p.isEqualTo(center, tol)) return s;
  return p.distanceTo(s) <= p.distanceTo(e) ? s : e;
}

// Where the line through p along the unit direction u meets the circle about `center` of radius r: two
// points, one for a line within equalPoint of touching, none when it passes by. Returns how many.
template <class P, class V>
int lineCircleCrossings(const P& center, double r, const P& p, const V& u, const AcGeTol& tol, P cand[2]) {
  // Foot of the perpendicular from the centre, then +-h along the line.
  const P foot = p + u * (center - p).dotProduct(u);
  const double dist = foot.distanceTo(center);
  if (dist > r + tol.equalPoint()) return 0;
  const double h = dist >= r - tol.equalPoint() ? 0.0 : std::sqrt(r * r - dist * dist);
  cand[0] = foot - u * h;
  if (h == 0.0) return 1;
  cand[1] = foot + u * h;
  return 2;
}

// Where two coplanar circles meet: two points, one where they touch within equalPoint, none for
// concentric or apart circles. `left` turns a unit vector a quarter turn within their plane. Returns how
// many.
template <class P, class Turn>
int circleCircleCrossings(const P& c1, double r1, const P& c2, double r2, const AcGeTol& tol, Turn left, P cand[2]) {
  const auto cc = c2 - c1;
  const double d = cc.length();
  if (d <= tol.equalPoint()) return 0;
  if (d > r1 + r2 + tol.equalPoint() || d < std::fabs(r1 - r2) - tol.equalPoint()) return 0;
  // Distance a from the first centre to the radical line, half chord h.
  const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  const double h2 = r1 * r1 - a * a;
  const auto u = cc / d;
  const P base = c1 + u * a;
  const double h = h2 <= tol.equalPoint() * tol.equalPoint() ? 0.0 : std::sqrt(h2);
  const auto side = left(u);
  cand[0] = base + side * h;
  if (h == 0.0) return 1;
  cand[1] = base - side * h;
  return 2;
}

// The candidates that `accept` takes, in order, as the first and second intersection points; true when
// there is at least one.
template <class P, class Accept>
bool keepIntersections(const P* cand, int n, Accept accept, int& intn, P& p1, P& p2) {
  intn = 0;
  for (int i = 0; i < n; ++i) {
    if (!accept(cand[i])) continue;
    (intn == 0 ? p1 : p2) = cand[i];
    ++intn;
  }
  return intn > 0;
}

}  // namespace rvge
