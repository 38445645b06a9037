// Clothoid-arc-clothoid chains between two tangents (RV_JCL_D1 to D4 and their S twins).
#include <algorithm>

#include "RvEngineFillet.h"
#include "fillet_math.h"

using namespace rv::fillet;
using rv::clothoid::cross;
using rv::clothoid::dot;
using rv::clothoid::norm;

namespace {

// Joins two tangents by a clothoid, an arc and a second clothoid. Depending on the entry, the
// chain is fixed by radius and both lengths, by radius and centre, or by both lengths and a point
// on one tangent. The last two search for the missing values by bisection and then place the chain
// with placeChain, as the direct case does. All of them end in finishChain, which tests the chain
// against the legs and fills the output slots.
struct SpiralSlots {
  double *r1, *r2, *len, *bx, *by, *dx, *dy;
};

// The members are filled by position in RV_OUT, so their order must match that macro. Some solvers
// also read r, cx and cy as input, so those must hold values before the call.
struct ChainOut {
  double *r, *cx, *cy, *sx, *sy, *ex, *ey, *arcLength;
  SpiralSlots a;
  double* a1;
  SpiralSlots b;
  double* a2;
  bool present() const {
    return rv::clothoid::allPresent(r, cx, cy, sx, sy, ex, ey, arcLength, a1, a2, a.r1, a.r2, a.len, a.bx, a.by, a.dx,
                                    a.dy, b.r1, b.r2, b.len, b.bx, b.by, b.dx, b.dy);
  }
};

int finishChain(const Corner& c, const Chain& ch, double R, const ChainOut& out) {
  // The solvers look for a chain without asking whether the legs are long enough; that is decided
  // here, before any slot is written.
  if (!c.fits(ch.t1, ch.t2)) return kNoSolution;
  writeArc(ch.arc, out.r, out.cx, out.cy, out.sx, out.sy, out.ex, out.ey);
  *out.arcLength = ch.arcLength;
  writeSpiral(ch.first, out.a.r1, out.a.r2, out.a.len, out.a.bx, out.a.by, out.a.dx, out.a.dy);
  writeSpiral(ch.second, out.b.r1, out.b.r2, out.b.len, out.b.bx, out.b.by, out.b.dx, out.b.dy);
  *out.a1 = parameterA(R, ch.first.len);
  *out.a2 = parameterA(R, ch.second.len);
  return kOk;
}

int byRadiusLengths(double* p[6], double* l1, double* l2, const ChainOut& out) {
  Corner c;
  if (!out.present() || !finiteValues(l1, l2, out.r)) return kBadArgument;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  const double R = std::fabs(*out.r);
  Chain ch;
  if (int code = placeChain(c, R, *l1, *l2, ch); code != kOk) return code;
  return finishChain(c, ch, R, out);
}

// Length of the clothoid from straight to R whose circle is shifted by `shift` from the tangent:
// shift(L) = y(L) + R cos(tau) - R, growing with L up to a right-angle turn.
int lengthForShift(double R, double shift, double& L) {
  // Without a shift the circle touches the tangent itself. This case has to leave early, since a
  // zero length would divide by zero in shiftOf.
  if (shift == 0.0) {
    L = 0.0;
    return kOk;
  }
  // Curvature rises evenly from 0 to 1/R, so the end heading is len / (2R). With R = 100 and len =
  // 60 the heading is 0.3, y is about 5.96 and R cos(tau) - R about -4.47, a shift of about 1.5.
  auto shiftOf = [R](double len) {
    rv::clothoid::Clothoid k;
    k.dk = 1.0 / (R * len);
    k.length = len;
    const double tau = 0.5 * len / R;
    return k.basePoint(len).y + R * std::cos(tau) - R;
  };
  double lo = 0.0, hi = R * 3.141592653589793;  // a right-angle turn
  // A centre closer to the tangent than R gives a negative shift, which no clothoid produces; a
  // shift beyond that of the right-angle turn is refused as well.
  if (!(shift > 0.0) || shiftOf(hi) < shift) return kNoSolution;
  // The shift at lo stays below the target and the shift at hi at or above it, so the root remains
  // enclosed. The count bounds the loop whatever the rounding does.
  for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    (shiftOf(mid) < shift ? lo : hi) = mid;
  }
  L = 0.5 * (lo + hi);
  return kOk;
}

int byRadiusCentre(double* p[6], const ChainOut& out) {
  Corner c;
  if (!out.present() || !finiteValues(out.r, out.cx, out.cy)) return kBadArgument;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  const double R = std::fabs(*out.r);
  if (!(R > 0.0)) return kBadArgument;
  // The wanted centre is copied because finishChain overwrites the same slots with the centre of
  // the placed chain.
  const Vec2 z{*out.cx, *out.cy};
  // Distances of the centre from the tangents, on the inside of the turn.
  const double h1 = dot(z - c.v, c.inward(c.d1)), h2 = dot(z - c.v, c.inward(c.d2));
  double l1 = 0.0, l2 = 0.0;
  // The distance from a tangent less R is the shift on that side. For R = 100 and a centre 101.5
  // away, the shift of 1.5 leads to a length of about 60.
  if (int code = lengthForShift(R, h1 - R, l1); code != kOk) return code;
  if (int code = lengthForShift(R, h2 - R, l2); code != kOk) return code;
  Chain ch;
  if (int code = placeChain(c, R, l1, l2, ch); code != kOk) return code;
  // The centre is fixed up to its position along the corner: a centre off the chain's own is refused.
  if (norm(ch.arc.centre - z) > 1e-7 * std::max(1.0, R)) return kNoSolution;
  return finishChain(c, ch, R, out);
}

// The radius that puts the chain's start (atStart) or end at the given point of its tangent.
int byPoint(double* p[6], double* qx, double* qy, double* l1, double* l2, double* maxRadius, bool atStart,
            const ChainOut& out) {
  Corner c;
  if (!out.present() || !finiteValues(qx, qy, l1, l2, maxRadius)) return kBadArgument;
  if (!(*l1 >= 0.0) || !(*l2 >= 0.0)) return kBadArgument;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  const Vec2 q{*qx, *qy};
  // The distance from the vertex to q along the chosen tangent, positive before the vertex for a
  // start and after it for an end.
  const double target = atStart ? dot(c.v - q, c.d1) : dot(q - c.v, c.d2);
  if (!(target > 0.0)) return kNoSolution;
  // The clothoids alone turn by (l1 + l2) / (2R), which must not exceed delta. Two lengths of 50
  // in a turn of 1 radian need R of at least 50. The floor keeps the radius positive when both
  // lengths are zero.
  const double rMin = std::max(0.5 * (*l1 + *l2) / c.delta, 1e-12);
  const double rMax = *maxRadius > 0.0 ? *maxRadius : 1e6 * std::max(c.leg1, c.leg2);
  // Gives the tangent length for a trial radius, or false when placeChain refuses it. The
  // bisection below relies on this length growing with R.
  auto tangent = [&](double R, double& t) {
    Chain ch;
    if (placeChain(c, R, *l1, *l2, ch) != kOk) return false;
    t = atStart ? ch.t1 : ch.t2;
    return true;
  };
  double lo = rMin, hi = rMax, t = 0.0;
  // The smallest radius may leave the arc no turn at all; a whisker above it is the chain's start.
  if (!tangent(lo, t) && !tangent(lo *= 1.0 + 1e-12, t)) return kNoSolution;
  if (t > target) return kNoSolution;
  // If even the largest radius falls short of the point, the search has no upper bound to work
  // from.
  if (!tangent(hi, t) || t < target) return kNoSolution;
  for (int i = 0; i < 300 && hi - lo > 1e-15 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    // Both ends of the interval could be placed, so a refusal between them is reported as a failed
    // search rather than as a missing solution.
    if (!tangent(mid, t)) return kNoConvergence;
    (t < target ? lo : hi) = mid;
  }
  const double R = 0.5 * (lo + hi);
  // The trial chains lived only inside the lambda, so the chain is placed once more at the final
  // radius.
  Chain ch;
  if (int code = placeChain(c, R, *l1, *l2, ch); code != kOk) return code;
  return finishChain(c, ch, R, out);
}

}  // namespace

// Pastes the prefix onto the parameter names, so RV_SLOTS(a) reads aR1, aR2, aLen and so on.
#define RV_SLOTS(n) \
  SpiralSlots { n##R1, n##R2, n##Len, n##Bx, n##By, n##Dx, n##Dy }
#define RV_D1_ARGS                                                                                                 \
  RV_FILLET_CORNER, double *l1, double *l2, double *r, double *cx, double *cy, double *sx, double *sy, double *ex, \
      double *ey, double *arcLength, RV_FILLET_SPIRAL(a), double *a1, RV_FILLET_SPIRAL(b), double *a2
#define RV_D2_ARGS                                                                                     \
  RV_FILLET_CORNER, double *r, double *cx, double *cy, double *sx, double *sy, double *ex, double *ey, \
      double *arcLength, RV_FILLET_SPIRAL(a), double *a1, RV_FILLET_SPIRAL(b), double *a2
// Here r comes after arcLength, unlike in the other two lists. RV_OUT picks the parameters by
// name, so it serves all three.
#define RV_D3_ARGS                                                                                                   \
  RV_FILLET_CORNER, double *qx, double *qy, double *l1, double *l2, double *maxRadius, double *cx, double *cy,       \
      double *sx, double *sy, double *ex, double *ey, double *arcLength, double *r, RV_FILLET_SPIRAL(a), double *a1, \
      RV_FILLET_SPIRAL(b), double *a2
#define RV_OUT \
  ChainOut { r, cx, cy, sx, sy, ex, ey, arcLength, RV_SLOTS(a), a1, RV_SLOTS(b), a2 }

RV_ENGINE_API int RV_JCL_D1(RV_D1_ARGS) {
  double* p[6] = {p1x, p1y, vx, vy, p3x, p3y};
  return byRadiusLengths(p, l1, l2, RV_OUT);
}
RV_ENGINE_API int RV_JCL_D2(RV_D2_ARGS) {
  double* p[6] = {p1x, p1y, vx, vy, p3x, p3y};
  return byRadiusCentre(p, RV_OUT);
}
RV_ENGINE_API int RV_JCL_D3(RV_D3_ARGS) {
  double* p[6] = {p1x, p1y, vx, vy, p3x, p3y};
  return byPoint(p, qx, qy, l1, l2, maxRadius, true, RV_OUT);
}
RV_ENGINE_API int RV_JCL_D4(RV_D3_ARGS) {
  double* p[6] = {p1x, p1y, vx, vy, p3x, p3y};
  return byPoint(p, qx, qy, l1, l2, maxRadius, false, RV_OUT);
}

// The S twins run the corner the other way round.
RV_ENGINE_API int RV_JCL_D1S(RV_D1_ARGS) {
  double* p[6] = {p3x, p3y, vx, vy, p1x, p1y};
  return byRadiusLengths(p, l1, l2, RV_OUT);
}
RV_ENGINE_API int RV_JCL_D2S(RV_D2_ARGS) {
  double* p[6] = {p3x, p3y, vx, vy, p1x, p1y};
  return byRadiusCentre(p, RV_OUT);
}
// With the corner reversed, the start is on the tangent through p3, so q is measured there, and l1
// and the a slots belong to the clothoid on that side.
RV_ENGINE_API int RV_JCL_D3S(RV_D3_ARGS) {
  double* p[6] = {p3x, p3y, vx, vy, p1x, p1y};
  return byPoint(p, qx, qy, l1, l2, maxRadius, true, RV_OUT);
}
RV_ENGINE_API int RV_JCL_D4S(RV_D3_ARGS) {
  double* p[6] = {p3x, p3y, vx, vy, p1x, p1y};
  return byPoint(p, qx, qy, l1, l2, maxRadius, false, RV_OUT);
}
