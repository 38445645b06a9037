// Fillets next to a clothoid and common tangents (RV_JCL_CA*, RV_JCS_CA*, RV_JC_RA41, RV_JCL_RR*).
#include <algorithm>
#include <cmath>

#include "RvEngineFillet.h"
#include "fillet_math.h"

using namespace rv::fillet;

namespace {

constexpr int kNotComputed = -1;
constexpr int kTangentRecord = 4;

} // namespace

// The constructions next to a clothoid are not computed yet: each rejects the call and writes nothing.
int RV_JCL_CA1(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, int*) {
  return kNotComputed;
}
int RV_JCL_CA2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, int*) {
  return kNotComputed;
}
int RV_JCS_CA2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, int*) {
  return kNotComputed;
}
int RV_JCL_CA3(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, int*) {
  return kNotComputed;
}
int RV_JCS_CA3(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, int*) {
  return kNotComputed;
}
int RV_JCL_CA4(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, int*) {
  return kNotComputed;
}
int RV_JCS_CA4(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, int*) {
  return kNotComputed;
}
int RV_JCL_CA5(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, double*, int*, double*, int*) {
  return kNotComputed;
}
int RV_JCS_CA5(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, double*, int*, double*, int*) {
  return kNotComputed;
}
int RV_JCL_CA6(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, int*, double*, int*) {
  return kNotComputed;
}
int RV_JCS_CA6(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, int*, double*, int*) {
  return kNotComputed;
}
int RV_JC_RA41(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, int*, int*,
               double*) {
  return kNotComputed;
}
int RV_JCL_RR2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, int*) {
  return kNotComputed;
}
int RV_JCL_RR3(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
               double*, double*, double*, double*, double*, int*) {
  return kNotComputed;
}

// A common tangent is the line at distance r1 from the first centre along its unit normal n and at
// signed distance k r2 from the second (k = 1 outer, k = -1 inner): n.d = r1 - k r2 with d the centre
// offset, solved for n on the unit circle. Its points of contact are c1 + r1 n and c2 + k r2 n.
int RV_JCL_RR4(double* c1x, double* c1y, double* r1, double* c2x, double* c2y, double* r2, double* tolerance,
               double* records, int* count) {
  if (records == nullptr || count == nullptr || !finiteValues(c1x, c1y, r1, c2x, c2y, r2, tolerance))
    return kBadArgument;
  if (*r1 <= 0.0 || *r2 <= 0.0) return kBadArgument;
  *count = 0;
  const double tol = std::fabs(*tolerance);
  const Vec2 c1{*c1x, *c1y}, c2{*c2x, *c2y};
  const Vec2 d = c2 - c1;
  const double D2 = d.x * d.x + d.y * d.y;
  const double D = std::sqrt(D2);
  if (D <= tol) return kNoSolution;
  int n = 0;
  for (int k : {1, -1}) {
    const double q = *r1 - k * *r2;
    const double gap = D - std::fabs(q), slack = tol * std::max(1.0, D);
    if (gap < -slack) continue; // one circle inside the other, or overlapping (no inner pair)
    const bool touching = gap <= slack;
    const double h = touching ? 0.0 : std::sqrt(D2 - q * q);
    for (int s : {1, -1}) {
      if (touching && s < 0) break;
      const Vec2 nrm{(q * d.x - s * h * d.y) / D2, (q * d.y + s * h * d.x) / D2};
      const Vec2 a{c1.x + *r1 * nrm.x, c1.y + *r1 * nrm.y};
      const Vec2 b{c2.x + k * *r2 * nrm.x, c2.y + k * *r2 * nrm.y};
      double* rec = records + kTangentRecord * n;
      rec[0] = a.x;
      rec[1] = a.y;
      rec[2] = b.x;
      rec[3] = b.y;
      ++n;
    }
  }
  *count = n;
  return n > 0 ? kOk : kNoSolution;
}
