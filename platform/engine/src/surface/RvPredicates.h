#pragma once
// Robust plane predicates: a floating-point filter with a certified error bound, then exact expansion
// arithmetic when the filter cannot decide. The sign of the result is always exact. The filters are
// inline, since the triangulation calls them a few times per triangle it visits; the exact stages are
// out of line.

#include <cmath>

namespace rv::engine {

namespace predicates_exact {

constexpr double kEps = 1.1102230246251565e-16;  // 2^-53, half a unit in the last place of 1
constexpr double kOrientBound = (3.0 + 16.0 * kEps) * kEps;

double orientExact(double ax, double ay, double bx, double by, double cx, double cy);
double incircleExact(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

}  // namespace predicates_exact

// > 0 when a, b, c turn counter-clockwise, < 0 clockwise, 0 when collinear.
inline double orient2d(double ax, double ay, double bx, double by, double cx, double cy) {
  const double left = (ax - cx) * (by - cy);
  const double right = (ay - cy) * (bx - cx);
  const double det = left - right;
  // Terms of opposite signs (or a zero term) cannot cancel: the rounded difference has the exact sign.
  if ((left > 0.0 && right <= 0.0) || (left < 0.0 && right >= 0.0) || (left == 0.0 && right == 0.0)) return det;
  const double bound = predicates_exact::kOrientBound * (std::fabs(left) + std::fabs(right));
  if (det > bound || -det > bound) return det;
  return predicates_exact::orientExact(ax, ay, bx, by, cx, cy);
}

// The in-circle determinant of d against a, b, c evaluated in Real from the coordinates, and its
// permanent (the same terms taken by magnitude), from which the error bound of the evaluation follows.
template <class Real>
struct InCircleTerms {
  Real det, permanent;

  InCircleTerms(Real ax, Real ay, Real bx, Real by, Real cx, Real cy, Real dx, Real dy) {
    const Real adx = ax - dx, ady = ay - dy;
    const Real bdx = bx - dx, bdy = by - dy;
    const Real cdx = cx - dx, cdy = cy - dy;
    const Real bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const Real cdxady = cdx * ady, adxcdy = adx * cdy;
    const Real adxbdy = adx * bdy, bdxady = bdx * ady;
    const Real alift = adx * adx + ady * ady;
    const Real blift = bdx * bdx + bdy * bdy;
    const Real clift = cdx * cdx + cdy * cdy;
    det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift + (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
  }
  // Whether the evaluation's sign is certain, for the unit roundoff eps of Real.
  bool decided(Real eps) const {
    const Real bound = (10 + 96 * eps) * eps * permanent;
    return det > bound || -det > bound;
  }
};

// > 0 when d lies inside the circle through the counter-clockwise a, b, c; < 0 outside; 0 on it. Only
// the sign is the answer: where the exact stage decides, the value may be scaled by a power of two.
inline double incircle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const InCircleTerms<double> terms(ax, ay, bx, by, cx, cy, dx, dy);
  if (terms.decided(predicates_exact::kEps)) return terms.det;
  return predicates_exact::incircleExact(ax, ay, bx, by, cx, cy, dx, dy);
}

}  // namespace rv::engine
