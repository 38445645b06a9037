// Clothoid routines that build a spiral: from points, directions and radii, the full spiral and the
// spiral rebuilt with another length.
#include <algorithm>
#include <cmath>

#include "RvEngineClothoid.h"
#include "clothoid_math.h"

using namespace rv::clothoid;

namespace {

constexpr double kConstructPi = 3.14159265358979323846;

double magnitudeOrInfinite(double r) { return isInfiniteRadius(r) ? kInfiniteRadius : std::fabs(r); }

// Curvature of a radius magnitude in the given sense (+1 counter-clockwise).
double curvatureOf(double radius, int sense) { return isInfiniteRadius(radius) ? 0.0 : sense / std::fabs(radius); }

// Whether a spiral with end curvatures k1, k2 and curvature rate dk lies on the usable branch of its
// clothoid: measured from the straight point, the tangent turns by at most a right angle, u^2 / (2 A^2) <=
// pi / 2 with u = k / dk and A^2 = 1 / |dk|, i.e. k^2 / |dk| <= pi at both ends.
bool inDesignRange(double k1, double k2, double dk) {
  if (dk == 0.0) return false;
  double limit = kConstructPi * std::fabs(dk) * (1.0 + 1e-12);
  return k1 * k1 <= limit && k2 * k2 <= limit;
}

void writeSeven(double r1, double r2, double length, Vec2 base, Vec2 dir, double* outR1, double* outR2, double* outLen,
                double* outBx, double* outBy, double* outDx, double* outDy) {
  *outR1 = r1;
  *outR2 = r2;
  *outLen = length;
  *outBx = base.x;
  *outBy = base.y;
  *outDx = dir.x;
  *outDy = dir.y;
}

// Polar angle of the end point of a unit-length clothoid from straight whose tangent turns by tau.
double chordAngle(double tau) {
  Vec2 e = clothoidIntegral(0.0, 2.0 * tau, 1.0);
  return std::atan2(e.y, e.x);
}

// Spiral from straight at p along u through q (u a unit vector). The end point of a clothoid from
// straight is L (xi(tau), eta(tau)) with tau the turn of the tangent; its polar angle depends on tau only
// and grows with it up to tau = pi, so tau follows from the polar angle of q and L from the distance.
int spiralFromStraight(Vec2 p, Vec2 u, Vec2 q, double* outR1, double* outR2, double* outLen, double* outBx,
                       double* outBy, double* outDx, double* outDy) {
  Vec2 v = q - p;
  double D = norm(v);
  if (!(D > 0.0)) return kBadArgument;
  double X = dot(v, u);
  double Y = cross(u, v);
  if (std::fabs(Y) <= 1e-14 * D) return kNoSolution;
  double target = std::atan2(std::fabs(Y), X);
  double top = chordAngle(kConstructPi);
  if (target >= top) return kNoSolution;
  double tau = illinoisRoot([&](double t) { return chordAngle(t) - target; }, 0.0, kConstructPi, -target, top - target);
  Vec2 e = clothoidIntegral(0.0, 2.0 * tau, 1.0);
  double L = D / norm(e);
  double endRadius = L / (2.0 * tau);
  double startRadius = Y > 0.0 ? -kInfiniteRadius : kInfiniteRadius;
  writeSeven(startRadius, endRadius, L, p, u, outR1, outR2, outLen, outBx, outBy, outDx, outDy);
  return kOk;
}

// The spiral of the start-and-end construction in its own frame.
struct EndFit {
  double length = 0.0;
  double dk = 0.0;
  Vec2 dir;
  double miss = 0.0;
};

// Spiral from s with curvature k1 to e with curvature k2: for a length L the shape is fixed and its chord
// |E(L)| grows with L (as long as the tangent turns less than half a turn); L solves |E(L)| = |e - s|,
// found from below by L <- L |e - s| / |E(L)| (which never passes the first solution) and finished by
// regula falsi. The start direction then turns E(L) onto e - s.
int fitEnds(Vec2 s, double k1, Vec2 e, double k2, double maxTurn, EndFit& fit) {
  Vec2 chord = e - s;
  double D = norm(chord);
  if (!(D > 0.0)) return kBadArgument;
  double sumK = std::fabs(k1 + k2);
  if (sumK == 0.0) return kNoSolution;  // a straight line, not a spiral
  double longest = 2.0 * maxTurn / sumK;
  auto span = [&](double L) { return norm(clothoidIntegral(k1, (k2 - k1) / L, L)) - D; };
  double lo = D;
  double flo = span(lo);
  double L = lo;
  bool done = flo >= 0.0;
  for (int i = 0; i < 500 && !done; ++i) {
    double next = lo * D / (flo + D);
    if (next > longest) return kNoSolution;
    if (next - lo <= 1e-15 * lo) {
      L = next;
      done = true;
      break;
    }
    double fnext = span(next);
    if (fnext >= 0.0) {
      L = fnext == 0.0 ? next : illinoisRoot(span, lo, next, flo, fnext);
      done = true;
      break;
    }
    lo = next;
    flo = fnext;
  }
  if (!done) return kNoConvergence;
  if (L > longest * (1.0 + 1e-12)) return kNoSolution;
  double dk = (k2 - k1) / L;
  Vec2 local = clothoidIntegral(k1, dk, L);
  double ln = norm(local);
  Vec2 towards = (1.0 / D) * chord;
  Vec2 back{local.x / ln, -local.y / ln};
  fit.length = L;
  fit.dk = dk;
  fit.dir = rotate(towards, back);
  fit.miss = norm(s + rotate(local, fit.dir) - e);
  if (fit.miss > 1e-10 * std::max(D, 1.0)) return kNoConvergence;
  return kOk;
}

int startEnd(double* r1, double* sx, double* sy, double* r2, double* ex, double* ey, int* sense, double* maxTurn,
             double* outA, double* outTurn, double* outEndDx, double* outEndDy, double* outMiss, double* outR1,
             double* outR2, double* outLen, double* outBx, double* outBy, double* outDx, double* outDy,
             bool designRange) {
  if (!allPresent(r1, sx, sy, r2, ex, ey, sense, maxTurn, outA, outTurn, outEndDx, outEndDy, outMiss, outR1, outR2,
                  outLen, outBx, outBy, outDx, outDy))
    return kBadArgument;
  for (const double* v : {r1, sx, sy, r2, ex, ey, maxTurn}) {
    if (!std::isfinite(*v)) return kBadArgument;
  }
  if (*r1 == 0.0 || *r2 == 0.0 || (*sense != 1 && *sense != 2)) return kBadArgument;
  int turning = *sense == 1 ? -1 : 1;
  double k1 = curvatureOf(*r1, turning);
  double k2 = curvatureOf(*r2, turning);
  double limit = *maxTurn > 0.0 ? *maxTurn : kConstructPi;
  Vec2 s{*sx, *sy};
  EndFit fit;
  if (int rc = fitEnds(s, k1, {*ex, *ey}, k2, limit, fit); rc != kOk) return rc;
  if (designRange && !inDesignRange(k1, k2, fit.dk)) return kNoSolution;
  double endTurn = fit.length * (k1 + 0.5 * fit.dk * fit.length);
  Vec2 endDir = rotate({std::cos(endTurn), std::sin(endTurn)}, fit.dir);
  *outA = fit.dk == 0.0 ? kInfiniteRadius : 1.0 / std::sqrt(std::fabs(fit.dk));
  *outTurn = std::fabs(endTurn);
  *outEndDx = endDir.x;
  *outEndDy = endDir.y;
  *outMiss = fit.miss;
  double startRadius = magnitudeOrInfinite(*r1);
  writeSeven(turning < 0 ? startRadius : -startRadius, magnitudeOrInfinite(*r2), fit.length, s, fit.dir, outR1, outR2,
             outLen, outBx, outBy, outDx, outDy);
  return kOk;
}

// Spiral from p along u with curvature k1 (non-zero) through q: Newton's method on (L, dk) for
// E(L, dk) = q - p in the frame of u, with halved steps while the miss does not shrink. Starts from the
// arc through p tangent to u and q, whose curvature the spiral has on average.
int spiralFromCurvedStart(Vec2 p, Vec2 u, double k1, Vec2 q, double& length, double& dk) {
  Vec2 v = q - p;
  double D = norm(v);
  if (!(D > 0.0)) return kBadArgument;
  Vec2 target{dot(v, u), cross(u, v)};
  double arcK = 2.0 * target.y / (D * D);
  double arcTurn = 2.0 * std::atan2(target.y, target.x);
  double L = arcK != 0.0 ? arcTurn / arcK : D;
  if (!(L > 0.0)) L = D;
  double c = 3.0 * (arcK - k1) / L;
  auto miss = [&](double len, double rate) { return clothoidIntegral(k1, rate, len) - target; };
  Vec2 r = miss(L, c);
  double rn = norm(r);
  for (int it = 0; it < 100 && rn > 1e-13 * D; ++it) {
    double h = 1e-7 * (std::fabs(c) + 1.0 / (L * L));
    Vec2 dL{std::cos(L * (k1 + 0.5 * c * L)), std::sin(L * (k1 + 0.5 * c * L))};
    Vec2 dC = (0.5 / h) * (miss(L, c + h) - miss(L, c - h));
    double det = cross(dL, dC);
    if (det == 0.0) return kNoConvergence;
    double stepL = -cross(r, dC) / det;
    double stepC = -cross(dL, r) / det;
    double f = 1.0;
    bool improved = false;
    for (int k = 0; k < 40; ++k, f *= 0.5) {
      double nl = L + f * stepL;
      if (!(nl > 0.0)) continue;
      Vec2 nr = miss(nl, c + f * stepC);
      if (norm(nr) < rn) {
        L = nl;
        c += f * stepC;
        r = nr;
        rn = norm(nr);
        improved = true;
        break;
      }
    }
    if (!improved) break;
  }
  if (!(rn <= 1e-10 * std::max(D, 1.0))) return kNoConvergence;
  length = L;
  dk = c;
  return kOk;
}

int pointRadius(double* p1x, double* p1y, double* p2x, double* p2y, double* dx, double* dy, double* radius,
                double* outR1, double* outR2, double* outLen, double* outBx, double* outBy, double* outDx,
                double* outDy, bool designRange) {
  if (!allPresent(p1x, p1y, p2x, p2y, dx, dy, radius, outR1, outR2, outLen, outBx, outBy, outDx, outDy))
    return kBadArgument;
  for (const double* v : {p1x, p1y, p2x, p2y, dx, dy, radius}) {
    if (!std::isfinite(*v)) return kBadArgument;
  }
  double dl = std::hypot(*dx, *dy);
  if (!(dl > 0.0) || *radius == 0.0) return kBadArgument;
  Vec2 p{*p1x, *p1y};
  Vec2 u{*dx / dl, *dy / dl};
  Vec2 q{*p2x, *p2y};
  if (isInfiniteRadius(*radius)) {
    double r1 = 0, r2 = 0, len = 0, bx = 0, by = 0, ux = 0, uy = 0;
    int rc = spiralFromStraight(p, u, q, &r1, &r2, &len, &bx, &by, &ux, &uy);
    if (rc != kOk) return rc;
    if (designRange && !inDesignRange(0.0, 1.0 / r2, 1.0 / (r2 * len))) return kNoSolution;
    writeSeven(r1, r2, len, {bx, by}, {ux, uy}, outR1, outR2, outLen, outBx, outBy, outDx, outDy);
    return kOk;
  }
  double k1 = -1.0 / *radius;
  int sense = k1 > 0.0 ? 1 : -1;
  double L = 0.0, dk = 0.0;
  if (int rc = spiralFromCurvedStart(p, u, k1, q, L, dk); rc != kOk) return rc;
  double k2 = k1 + dk * L;
  // The spiral keeps its sense: its end curvature must not have crossed zero. An end curvature within
  // the construction's accuracy of zero is a straight end.
  if (sense * k2 < -1e-9 * std::fabs(k1)) return kNoSolution;
  if (std::fabs(k2) <= 1e-9 * std::fabs(k1)) k2 = 0.0;
  if (designRange && !inDesignRange(k1, k2, dk)) return kNoSolution;
  writeSeven(*radius, std::fabs(radiusFromCurvature(sense * k2 > 0.0 ? k2 : 0.0, sense)), L, p, u, outR1, outR2, outLen,
             outBx, outBy, outDx, outDy);
  return kOk;
}

}  // namespace

RV_ENGINE_API int RV_JCL_F48(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* length, double* outR1, double* outR2, double* outLen, double* outBx, double* outBy,
                             double* outDx, double* outDy, double* outA) {
  if (!allPresent(length, outR1, outR2, outLen, outBx, outBy, outDx, outDy, outA)) return kBadArgument;
  Clothoid c;
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false); rc != kOk) return rc;
  if (!std::isfinite(*length) || *length <= 0.0 || c.length <= 0.0) return kBadArgument;
  double k = c.curvature(*length);
  double endRadius = magnitudeOrInfinite(*r1);
  if (!c.isConstantCurvature()) {
    if (c.sense * k < -1e-12 * std::fabs(c.dk) * *length) return kNoSolution;
    endRadius = std::fabs(radiusFromCurvature(c.sense * k > 0.0 ? k : 0.0, c.sense));
  }
  *outA = c.isConstantCurvature() ? kInfiniteRadius : 1.0 / std::sqrt(std::fabs(c.dk));
  writeSeven(*r1, endRadius, *length, c.start, c.dir, outR1, outR2, outLen, outBx, outBy, outDx, outDy);
  return kOk;
}

RV_ENGINE_API int RV_JCL_F49(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* a, double* b) {
  if (!allPresent(a, b)) return kBadArgument;
  Clothoid c;
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false); rc != kOk) return rc;
  if (c.isConstantCurvature()) return kNoSolution;
  double A = 1.0 / std::sqrt(std::fabs(c.dk));
  double fromStraight = std::fabs(c.k0 / c.dk);
  bool growing = c.k0 * c.dk >= 0.0;
  *b = A * std::sqrt(kConstructPi);
  *a = growing ? std::max(0.0, *b - fromStraight) : fromStraight;
  return kOk;
}

RV_ENGINE_API int RV_JCL_F50(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* outR1, double* outR2, double* outLen, double* outBx, double* outBy, double* outDx,
                             double* outDy) {
  if (!allPresent(outR1, outR2, outLen, outBx, outBy, outDx, outDy)) return kBadArgument;
  Clothoid c;
  if (int rc = loadClothoid(r1, r2, len, bx, by, dx, dy, nullptr, c, false); rc != kOk) return rc;
  if (c.isConstantCurvature()) return kNoSolution;
  double fromStraight = std::fabs(c.k0 / c.dk);
  double straight = c.sense > 0 ? -kInfiniteRadius : kInfiniteRadius;
  if (c.k0 * c.dk >= 0.0) {
    // Curvature grows: the start moves back to the straight point.
    Vec2 p = c.basePoint(-fromStraight);
    Vec2 t = c.tangent(-fromStraight);
    writeSeven(straight, magnitudeOrInfinite(*r2), c.length + fromStraight, p, t, outR1, outR2, outLen, outBx, outBy,
               outDx, outDy);
  } else {
    // Curvature falls: the end moves on to the straight point.
    writeSeven(*r1, kInfiniteRadius, fromStraight, c.start, c.dir, outR1, outR2, outLen, outBx, outBy, outDx, outDy);
  }
  return kOk;
}

RV_ENGINE_API int RV_JCL_R12(double* p1x, double* p1y, double* dx, double* dy, double* p2x, double* p2y, double* outR1,
                             double* outR2, double* outLen, double* outBx, double* outBy, double* outDx,
                             double* outDy) {
  if (!allPresent(p1x, p1y, dx, dy, p2x, p2y, outR1, outR2, outLen, outBx, outBy, outDx, outDy)) return kBadArgument;
  for (const double* v : {p1x, p1y, dx, dy, p2x, p2y}) {
    if (!std::isfinite(*v)) return kBadArgument;
  }
  double dl = std::hypot(*dx, *dy);
  if (!(dl > 0.0)) return kBadArgument;
  return spiralFromStraight({*p1x, *p1y}, {*dx / dl, *dy / dl}, {*p2x, *p2y}, outR1, outR2, outLen, outBx, outBy, outDx,
                            outDy);
}

RV_ENGINE_API int RV_JCL_A9(double* r1, double* sx, double* sy, double* r2, double* ex, double* ey, int* sense,
                            double* maxTurn, double* outA, double* outTurn, double* outEndDx, double* outEndDy,
                            double* outMiss, double* outR1, double* outR2, double* outLen, double* outBx, double* outBy,
                            double* outDx, double* outDy) {
  return startEnd(r1, sx, sy, r2, ex, ey, sense, maxTurn, outA, outTurn, outEndDx, outEndDy, outMiss, outR1, outR2,
                  outLen, outBx, outBy, outDx, outDy, false);
}

RV_ENGINE_API int RV_JCS_A9(double* r1, double* sx, double* sy, double* r2, double* ex, double* ey, int* sense,
                            double* maxTurn, double* outA, double* outTurn, double* outEndDx, double* outEndDy,
                            double* outMiss, double* outR1, double* outR2, double* outLen, double* outBx, double* outBy,
                            double* outDx, double* outDy) {
  return startEnd(r1, sx, sy, r2, ex, ey, sense, maxTurn, outA, outTurn, outEndDx, outEndDy, outMiss, outR1, outR2,
                  outLen, outBx, outBy, outDx, outDy, true);
}

RV_ENGINE_API int RV_JCL_A11(double* p1x, double* p1y, double* p2x, double* p2y, double* dx, double* dy, double* radius,
                             double* outR1, double* outR2, double* outLen, double* outBx, double* outBy, double* outDx,
                             double* outDy) {
  return pointRadius(p1x, p1y, p2x, p2y, dx, dy, radius, outR1, outR2, outLen, outBx, outBy, outDx, outDy, false);
}

RV_ENGINE_API int RV_JCS_A11(double* p1x, double* p1y, double* p2x, double* p2y, double* dx, double* dy, double* radius,
                             double* outR1, double* outR2, double* outLen, double* outBx, double* outBy, double* outDx,
                             double* outDy) {
  return pointRadius(p1x, p1y, p2x, p2y, dx, dy, radius, outR1, outR2, outLen, outBx, outBy, outDx, outDy, true);
}
