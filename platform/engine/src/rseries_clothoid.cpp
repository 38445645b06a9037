// R-series clothoids against a tangent and a circle, the clothoid from a triangle and the value services
// on two circles.
//
// The clothoid from a triangle (A10) is the clothoid inscribed in the corner p1-p2-p3: from straight at
// p1 along p1->p2, ending tangent to the side p2->p3 (on the ray from p2 through p3). The shape of a
// clothoid from straight depends only on its turn t; scaled by A it meets the first side's line at
// A * (x - y / tan t) from its start, which fixes A by |p1 p2|; then L = A sqrt(2 t), R = A / sqrt(2 t).
//
// For the rest nothing in the system states what they compute (which in-place values are inputs and which
// results, and what the service values mean): they answer -1 and write nothing, so a caller never
// receives a curve it cannot trust.
#include <cmath>

#include "RvEngineTransition.h"
#include "clothoid_math.h"

namespace {
constexpr int kNotStated = -1;
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kPi = 3.14159265358979323846;

using namespace rv::clothoid;

// maxTurn: the largest turn of the tangent accepted.
int triangleClothoid(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* r1,
                     double* r2, double* len, double* bx, double* by, double* dx, double* dy, double maxTurn) {
  if (!allPresent(p1x, p1y, p2x, p2y, p3x, p3y, r1, r2, len, bx, by, dx, dy)) return kBadArgument;
  const double in[6] = {*p1x, *p1y, *p2x, *p2y, *p3x, *p3y};
  for (double v : in)
    if (!std::isfinite(v)) return kBadArgument;
  const Vec2 a{in[0], in[1]}, v{in[2], in[3]}, b{in[4], in[5]};
  const double side1 = norm(v - a), side2 = norm(b - v);
  if (side1 == 0.0 || side2 == 0.0) return kBadArgument;
  const Vec2 u1 = (1.0 / side1) * (v - a), u2 = (1.0 / side2) * (b - v);
  const double turn = std::atan2(cross(u1, u2), dot(u1, u2));
  const double t = std::fabs(turn);
  // A straight corner has no clothoid; a full reversal has no vertex.
  if (t < 1e-12 || t > maxTurn || kPi - t < 1e-12) return kNoSolution;
  const double sUnit = std::sqrt(2.0 * t);          // length of the unit clothoid (A = 1)
  const Vec2 e = clothoidIntegral(0.0, 1.0, sUnit); // its end, turning counter-clockwise
  const double reach = e.x - e.y * std::cos(t) / std::sin(t);
  if (!(reach > 0.0)) return kNoSolution;
  const double parameter = side1 / reach;
  *r1 = turn > 0 ? -kInfiniteRadius : kInfiniteRadius;
  *r2 = parameter / sUnit;
  *len = parameter * sUnit;
  *bx = a.x;
  *by = a.y;
  *dx = u1.x;
  *dy = u1.y;
  return kOk;
}
} // namespace

RV_ENGINE_API int RV_JCL_R2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R3(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R5(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R6(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R7(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R8(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R9(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R10(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R11(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_A10(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             RV_TRANSITION_SPIRAL(s)) {
  return triangleClothoid(p1x, p1y, p2x, p2y, p3x, p3y, sR1, sR2, sLen, sBx, sBy, sDx, sDy, kPi);
}
// The fixed twin accepts only a clothoid turning by at most a right angle.
RV_ENGINE_API int RV_JCS_A10(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             RV_TRANSITION_SPIRAL(s)) {
  return triangleClothoid(p1x, p1y, p2x, p2y, p3x, p3y, sR1, sR2, sLen, sBx, sBy, sDx, sDy, kHalfPi);
}
RV_ENGINE_API int RV_JCL_F18(double*, double*, double*, double*, double*, double*, double*) { return kNotStated; }
RV_ENGINE_API int RV_JCL_F21(double*, double*, double*, double*) { return kNotStated; }
RV_ENGINE_API int RV_JCL_F22(double*, double*, double*, double*) { return kNotStated; }
