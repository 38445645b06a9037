#pragma once
// Clothoid mathematics shared by the clothoid routines and the fillet routines built on them.
//
// A clothoid is a curve whose curvature changes linearly with its length. Everything here works in the
// mathematical orientation: angles and curvatures are positive counter-clockwise. The routines' own
// convention (radius positive = clockwise, 1e20 = straight, offset positive to the right) is translated
// in exactly one place, makeClothoid().
//
// Accuracy: a piece over which the tangent turns by at most one radian comes from the power series of
// the clothoid integral, which keeps every coordinate to a few units of the last place, also the small
// lateral coordinate of a nearly straight piece. Longer pieces come from the Fresnel integrals written
// with their decaying auxiliary part, at a cost that does not grow with the turn.
#include <cmath>
#include <utility>
#include <vector>

// The two integrals are visible outside the library so that their accuracy is tested on their own.
#define RV_CLOTHOID_VISIBLE __attribute__((visibility("default")))

namespace rv::clothoid {

inline constexpr double kInfiniteRadius = 1e20;
inline constexpr double kNoValue = -1e20;

// Result codes of the clothoid routines.
inline constexpr int kOk = 0;
inline constexpr int kBadArgument = -1;    // a value is not finite, a radius 0, a direction of length 0 ...
inline constexpr int kNoSolution = -2;     // the asked geometry does not exist
inline constexpr int kCapacity = -3;       // the result does not fit the caller's buffer
inline constexpr int kOffsetCusp = -4;     // the offset reaches the centre of curvature: no parallel curve
inline constexpr int kNoConvergence = -5;  // an iterative construction did not reach its accuracy

struct Vec2 {
  double x = 0.0;
  double y = 0.0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(double k, Vec2 a) { return {k * a.x, k * a.y}; }
inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double norm(Vec2 a) { return std::hypot(a.x, a.y); }
// a turned by the unit vector u (complex product).
inline Vec2 rotate(Vec2 a, Vec2 u) { return {a.x * u.x - a.y * u.y, a.x * u.y + a.y * u.x}; }

// A radius of this magnitude or more is a straight line.
inline bool isInfiniteRadius(double r) { return std::fabs(r) >= 1e19; }

// The Fresnel integrals C(x) = int_0^x cos(pi t^2 / 2) dt and S(x) = int_0^x sin(pi t^2 / 2) dt, to
// full double precision for every finite x.
struct Fresnel {
  double c = 0.0;
  double s = 0.0;
};
RV_CLOTHOID_VISIBLE Fresnel fresnel(double x);

// int_0^h exp(i (k t + c t^2 / 2)) dt as (real, imaginary): the end point of a clothoid piece of length h
// that starts at the origin along the X axis with curvature k and curvature rate c. h may be negative
// (the piece behind the start).
RV_CLOTHOID_VISIBLE Vec2 clothoidIntegral(double k, double c, double h);

// A clothoid with its parallel curve. The base clothoid starts at `start` along the unit vector `dir`
// with curvature k0 and curvature rate dk; `offset` moves the curve to the right of its direction.
// s is the length along the base clothoid; the curve's own length (along the parallel curve) is
// distance(s).
struct Clothoid {
  Vec2 start;
  Vec2 dir{1.0, 0.0};
  double k0 = 0.0;
  double dk = 0.0;
  double length = 0.0;
  double offset = 0.0;
  int sense = 1;  // +1 counter-clockwise, -1 clockwise: the turning sense of the stored spiral

  double curvature(double s) const { return k0 + dk * s; }
  // Tangent angle at s, relative to the start direction.
  double turn(double s) const { return s * (k0 + 0.5 * dk * s); }
  Vec2 tangent(double s) const;
  // Unit normal to the right of the direction of travel.
  Vec2 rightNormal(double s) const {
    Vec2 t = tangent(s);
    return {t.y, -t.x};
  }
  Vec2 basePoint(double s) const { return start + rotate(clothoidIntegral(k0, dk, s), dir); }
  Vec2 point(double s) const;
  // Speed of the parallel curve relative to the base clothoid; positive where the parallel curve exists.
  double speed(double s) const { return 1.0 + offset * curvature(s); }
  // Curvature of the parallel curve (counter-clockwise positive).
  double offsetCurvature(double s) const { return curvature(s) / speed(s); }
  // Length along the parallel curve from the start to s.
  double distance(double s) const { return s + offset * turn(s); }
  // The base length s at which the parallel curve has run the given distance; false when none.
  bool baseAt(double distance, double& s) const;
  // Whether the parallel curve exists without a cusp between base lengths a and b.
  bool offsetRegular(double a, double b) const { return speed(a) > 0.0 && speed(b) > 0.0; }
  double curveLength() const { return distance(length); }

  // Signed radius of the parallel curve at s in the routines' convention (positive clockwise,
  // +-1e20 straight, the sign of a straight piece being the spiral's sense).
  double signedRadius(double s) const;
  // Whether the curvature rate is zero: an arc or a straight line, not a true clothoid.
  bool isConstantCurvature() const { return dk == 0.0; }
};

// Builds the clothoid from the routines' values (signed start radius, end radius magnitude, base length,
// base point, start direction, offset). Returns kOk or kBadArgument. checkOffset also requires the
// parallel curve to be regular over the whole spiral (kOffsetCusp otherwise).
int makeClothoid(double startRadius, double endRadius, double baseLength, double baseX, double baseY, double dirX,
                 double dirY, double offset, Clothoid& out, bool checkOffset);

// makeClothoid() from the routines' argument pointers; off may be null (seven values, offset 0). Every
// other pointer must be set (kBadArgument otherwise).
int loadClothoid(const double* r1, const double* r2, const double* len, const double* bx, const double* by,
                 const double* dx, const double* dy, const double* off, Clothoid& out, bool checkOffset);

// Writes a clothoid's seven values (offset left out) in the routines' convention.
void storeClothoid(const Clothoid& c, double* r1, double* r2, double* len, double* bx, double* by, double* dx,
                   double* dy);

// Writes the curve's points at the base lengths as (x, y) pairs, at most `capacity`; returns the count.
int writeCurvePoints(const Clothoid& c, const std::vector<double>& at, int capacity, double* xy);

template <class... P>
bool allPresent(P*... p) {
  return ((p != nullptr) && ...);
}

// Radius in the routines' convention for a counter-clockwise curvature, sense used for straight pieces.
double radiusFromCurvature(double curvature, int sense);

// A distance along the curve that a query accepts: within one base length before the start or after the
// end (the clothoid extended), so that a rounded end parameter still works.
bool acceptedDistance(const Clothoid& c, double d);

// Number of pieces for scanning the spiral: the tangent turns by at most `maxTurn` radians per piece,
// with at least `minPieces` pieces.
int scanPieces(const Clothoid& c, double maxTurn, int minPieces);

// Searches on the curve between base lengths 0 and c.length (clothoid_search.cpp). Each returns base
// lengths s, ascending.
// Feet of the normals from p (the normals of the parallel curve are those of the clothoid).
std::vector<double> normalFeet(const Clothoid& c, Vec2 p);
// Base length of the point of the curve closest to p (an end or a foot of a normal).
double closestBase(const Clothoid& c, Vec2 p);
// Points whose tangent line passes through p.
std::vector<double> tangentPointsFrom(const Clothoid& c, Vec2 p);
// Crossings with the line through a along the unit vector u; touching[i] tells a touching point.
std::vector<double> lineCrossings(const Clothoid& c, Vec2 a, Vec2 u, std::vector<bool>& touching);
// Crossings with the circle about q of radius r.
std::vector<double> circleCrossings(const Clothoid& c, Vec2 q, double r);
// Crossings of two curves as pairs of base lengths (s on a, t on b), ordered by s.
std::vector<std::pair<double, double>> curveCrossings(const Clothoid& a, const Clothoid& b);

// All roots of f on [a, b], ascending. df is the derivative of f. The interval is cut into `pieces`;
// a piece whose ends differ in sign gives one root; a piece whose ends agree but whose derivative changes
// sign gives the roots on both sides of its extremum, or the extremum itself when |f| there is within
// touchTol (a touching root). touching (optional) receives, per root, whether it is a touching root.
template <class F, class DF>
void findRoots(const F& f, const DF& df, double a, double b, int pieces, double touchTol, std::vector<double>& roots,
               std::vector<bool>* touching = nullptr);

// Root of f in [lo, hi] where f(lo) and f(hi) differ in sign: Newton steps kept inside the bracket,
// bisection when a step would leave it.
template <class F, class DF>
double bracketedRoot(const F& f, const DF& df, double lo, double hi, double flo);

// Root of g in [lo, hi] where g(lo), g(hi) differ in sign, by the Illinois variant of regula falsi.
template <class G>
double illinoisRoot(const G& g, double lo, double hi, double glo, double ghi);

}  // namespace rv::clothoid

#include "clothoid_roots.inl"
