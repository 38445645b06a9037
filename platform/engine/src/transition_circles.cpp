// S and U transitions between two circles (RV_JCL_S*, RV_JCL_U*, RV_JCL_SS1, RV_JCL_UU1).
//
// A two-clothoid transition leaves the first circle on a clothoid whose curvature falls linearly to 0 at
// a point Z, then follows a second clothoid from 0 to the second circle's curvature: of the opposite sign
// (S: an inflection at Z) or the same sign (U: the C-shaped transition of two circles outside each other
// turning the same way). Built with Z at the origin along +X, the two end circles' centres lie a distance
// apart that depends on the lengths; the lengths are found by a bounded scan and bisection on that
// distance, then the figure is moved rigidly onto the given centres.
// Choice code 1: the first circle is run counter-clockwise; 2: clockwise.
// The routines with a straight piece and the five-piece chains are not computed yet: they answer -1
// without touching an argument.
#include <cmath>

#include "RvEngineTransition.h"
#include "clothoid_math.h"

using namespace rv::clothoid;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Unit vector of angle a.
Vec2 unit(double a) { return {std::cos(a), std::sin(a)}; }
Vec2 left(Vec2 d) { return {-d.y, d.x}; }

// The transition in the frame of Z: first clothoid behind Z (length l1, ending at Z with curvature 0,
// starting with curvature s1 / r1), second ahead of it (length l2, reaching curvature s2 / r2).
struct Figure {
  double r1, r2, l1, l2;
  int s1, s2;
  Vec2 startPoint() const { return clothoidIntegral(0.0, -s1 / (r1 * l1), -l1); }
  double startAngle() const { return -s1 * l1 / (2.0 * r1); }
  Vec2 firstCentre() const { return startPoint() + (s1 * r1) * left(unit(startAngle())); }
  Vec2 endPoint() const { return clothoidIntegral(0.0, s2 / (r2 * l2), l2); }
  double endAngle() const { return s2 * l2 / (2.0 * r2); }
  Vec2 secondCentre() const { return endPoint() + (s2 * r2) * left(unit(endAngle())); }
  double centreDistance() const { return norm(secondCentre() - firstCentre()); }
};

// How the two lengths follow from the searched parameter t.
enum class Given { InLength, OutLength, Ratio };

Figure figureAt(double t, Given given, double value, double r1, double r2, int s1, int s2) {
  Figure f{r1, r2, 0, 0, s1, s2};
  switch (given) {
  case Given::InLength: f.l1 = value, f.l2 = t; break;
  case Given::OutLength: f.l1 = t, f.l2 = value; break;
  case Given::Ratio: f.l1 = t, f.l2 = value * t; break;
  }
  return f;
}

bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Solves and writes the two spiral blocks. The searched length runs over (0, pi r] of the circle it
// ends on (each clothoid turning by at most a right angle from its straight point).
int twoClothoids(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* value, int* choice,
                 double* s[7], double* t[7], Given given, bool sShape) {
  if (!allPresent(ax, ay, ar, bx, by, br, value, choice)) return kBadArgument;
  for (int i = 0; i < 7; ++i)
    if (!allPresent(s[i], t[i])) return kBadArgument;
  if (!finite({*ax, *ay, *ar, *bx, *by, *br, *value})) return kBadArgument;
  const double r1 = std::fabs(*ar), r2 = std::fabs(*br), v = *value;
  if (!(r1 > 0.0) || !(r2 > 0.0) || !(v > 0.0) || (*choice != 1 && *choice != 2)) return kBadArgument;
  const int s1 = *choice == 1 ? 1 : -1;
  const int s2 = sShape ? -s1 : s1;
  const Vec2 a{*ax, *ay}, b{*bx, *by};
  const double target = norm(b - a);
  if (!(target > 0.0)) return kNoSolution;
  if (given == Given::InLength && v > kPi * r1) return kNoSolution;
  if (given == Given::OutLength && v > kPi * r2) return kNoSolution;

  double hi = given == Given::InLength ? kPi * r2 : kPi * r1;
  if (given == Given::Ratio) hi = std::fmin(kPi * r1, kPi * r2 / v);
  // The first sign change of the distance error on a fine scan, then bisection inside it.
  auto error = [&](double x) { return figureAt(x, given, v, r1, r2, s1, s2).centreDistance() - target; };
  const int pieces = 256;
  double lo = hi / pieces * 1e-6, elo = error(lo);
  bool found = false;
  for (int i = 1; i <= pieces && !found; ++i) {
    double x = hi * i / pieces, ex = error(x);
    if ((elo <= 0.0) != (ex <= 0.0)) {
      hi = x;
      found = true;
    } else {
      lo = x;
      elo = ex;
    }
  }
  if (!found) return kNoSolution;
  for (int i = 0; i < 200; ++i) {
    double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    double em = error(mid);
    if ((em <= 0.0) == (elo <= 0.0))
      lo = mid, elo = em;
    else
      hi = mid;
  }
  const Figure f = figureAt(0.5 * (lo + hi), given, v, r1, r2, s1, s2);
  if (std::fabs(f.centreDistance() - target) > 1e-9 * (1.0 + target)) return kNoConvergence;

  // The rigid motion taking the figure's centres onto the given ones.
  const Vec2 c1 = f.firstCentre(), c2 = f.secondCentre();
  const Vec2 from = (1.0 / norm(c2 - c1)) * (c2 - c1), to = (1.0 / target) * (b - a);
  const Vec2 turn{from.x * to.x + from.y * to.y, from.x * to.y - from.y * to.x};
  auto place = [&](Vec2 p) { return a + rotate(p - c1, turn); };

  Clothoid first;
  first.start = place(f.startPoint());
  first.dir = rotate(unit(f.startAngle()), turn);
  first.k0 = s1 / r1;
  first.dk = -s1 / (r1 * f.l1);
  first.length = f.l1;
  first.sense = s1;
  Clothoid second;
  second.start = place(Vec2{0.0, 0.0});
  second.dir = turn;
  second.k0 = 0.0;
  second.dk = s2 / (r2 * f.l2);
  second.length = f.l2;
  second.sense = s2;
  storeClothoid(first, s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
  storeClothoid(second, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
  return kOk;
}

} // namespace

#define RV_TWO_CLOTHOID_ROUTINE(name, order, given, sShape)                                                  \
  RV_ENGINE_API int name(order, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t)) {                        \
    double* sb[7] = {sR1, sR2, sLen, sBx, sBy, sDx, sDy};                                                   \
    double* tb[7] = {tR1, tR2, tLen, tBx, tBy, tDx, tDy};                                                   \
    return twoClothoids(ax, ay, ar, bx, by, br, d1, choice, sb, tb, given, sShape);                         \
  }
#define RV_IN_ORDER double *ax, double *ay, double *ar, double *d1, double *bx, double *by, double *br, int *choice
#define RV_OUT_ORDER double *ax, double *ay, double *ar, double *bx, double *by, double *br, double *d1, int *choice
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_S1, RV_IN_ORDER, Given::InLength, true)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_U1, RV_IN_ORDER, Given::InLength, false)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_S2, RV_OUT_ORDER, Given::OutLength, true)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_U2, RV_OUT_ORDER, Given::OutLength, false)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_S3, RV_OUT_ORDER, Given::Ratio, true)
RV_TWO_CLOTHOID_ROUTINE(RV_JCL_U3, RV_OUT_ORDER, Given::Ratio, false)

#define RV_NOT_COMPUTED(name, ...)                                                                         \
  RV_ENGINE_API int name(__VA_ARGS__) { return kBadArgument; }

#define RV_TWO_SPIRALS double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, \
                       double*, double*, double*, double*
#define RV_CIRCLE double*, double*, double*
#define RV_TANGENT_OUT RV_TWO_SPIRALS, double*, double*, double*, double*

RV_NOT_COMPUTED(RV_JCL_S4, RV_CIRCLE, double*, double*, RV_CIRCLE, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_U4, RV_CIRCLE, double*, double*, RV_CIRCLE, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_S5, RV_CIRCLE, RV_CIRCLE, double*, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_U5, RV_CIRCLE, RV_CIRCLE, double*, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_S6, RV_CIRCLE, double*, RV_CIRCLE, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_U6, RV_CIRCLE, double*, RV_CIRCLE, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_S7, RV_CIRCLE, RV_CIRCLE, double*, double*, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_U7, RV_CIRCLE, RV_CIRCLE, double*, double*, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_SS1, RV_CIRCLE, RV_CIRCLE, double*, double*, double*, double*, double*, int*, RV_TWO_SPIRALS,
                RV_TWO_SPIRALS, double*, double*, double*, double*, double*, double*)
RV_NOT_COMPUTED(RV_JCL_UU1, RV_CIRCLE, RV_CIRCLE, double*, double*, double*, double*, double*, int*, RV_TWO_SPIRALS,
                RV_TWO_SPIRALS, double*, double*, double*, double*, double*, double*)
