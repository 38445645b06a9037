// Biclothoids and clothoid-arc-clothoid chains between two tangents (RV_JCL_B*, RV_JCS_B*, RV_JCL_D*).
#include <algorithm>

#include "RvEngineFillet.h"
#include "fillet_math.h"

using namespace rv::fillet;
using rv::clothoid::dot;
using rv::clothoid::norm;

namespace {

// Fits two clothoids that meet at a common radius, with no arc between them, into the corner of
// two tangents. The radius, a point on either tangent or the two lengths fix the figure, and where
// lengths are not given a ratio shares the turn between the two. The entries generated by
// RV_B_DEFINE gather their pointers into a BiOut and reach fitBi, directly or through a small
// helper. It settles the radius, places the chain and leaves the checks and the writing to
// finishBi. A design flag, passed all the way down, adds a limit on the turn of each clothoid.
constexpr double kTtRightAngle = 1.5707963267948966;

// Pointers for one clothoid, filled by position in RV_SPIRAL_SLOTS. In the entries that are given
// lengths by way of these slots, len is input as well as output.
struct TtSpiralSlots {
  double *r1, *r2, *len, *bx, *by, *dx, *dy;
  bool present() const { return rv::clothoid::allPresent(r1, r2, len, bx, by, dx, dy); }
  void write(const Spiral& s) const { writeSpiral(s, r1, r2, len, bx, by, dx, dy); }
};

// Whether each clothoid of the chain turns by at most a right angle (the design branch).
bool onDesignBranch(const Chain& ch, double R) {
  // A clothoid whose curvature runs from 0 to 1/R turns by len / (2R). With R = 100 the limit is a
  // length of about 314.16, and the small tolerance lets an exact right angle through despite
  // rounding.
  return ch.first.len / (2.0 * R) <= kTtRightAngle + 1e-12 && ch.second.len / (2.0 * R) <= kTtRightAngle + 1e-12;
}

// The biclothoid of radius R and length ratio k (second over first).
int biclothoid(const Corner& c, double R, double k, Chain& ch) {
  // The comparisons refuse zero, negative values and NaN; the product catches an infinite radius
  // or ratio and one that overflows.
  if (!(R > 0.0) || !(k > 0.0) || !std::isfinite(R * k)) return kBadArgument;
  // The two turns, l1 / (2R) and k l1 / (2R), must add up to delta so that nothing is left for the
  // arc. With R = 100, delta = 1 and k = 3 the lengths are 50 and 150, and the turns 0.25 and
  // 0.75.
  const double l1 = 2.0 * R * c.delta / (1.0 + k);
  return placeChain(c, R, l1, k * l1, ch);
}

// The radius that puts the start (atStart) or the end of a biclothoid of ratio k at tangent length t: the
// figure grows with R, so t is R times the tangent length of the biclothoid of radius 1.
int radiusForTangent(const Corner& c, double k, double t, bool atStart, double& R) {
  Chain unit;
  // Solving at radius 1 replaces a search: if the unit figure has a tangent length of 0.6, a
  // wanted length of 30 needs R = 50. This holds because the lengths in biclothoid are
  // proportional to R while the ratio and the turn stay fixed.
  if (int code = biclothoid(c, 1.0, k, unit); code != kOk) return code;
  // A point at the vertex or on the wrong side of it would give a zero or negative radius.
  if (!(t > 0.0)) return kNoSolution;
  R = t / (atStart ? unit.t1 : unit.t2);
  return kOk;
}

// Tangent length of a point on the first (atStart) or second tangent.
double tangentOf(const Corner& c, Vec2 q, bool atStart) { return atStart ? dot(c.v - q, c.d1) : dot(q - c.v, c.d2); }

// Where the results go. The point mx, my is where the two clothoids meet, taken from the start of
// the chain's empty arc.
struct BiOut {
  double *mx, *my;
  double* extra[4];  // A1, A2, then R and the first length (unsymmetrical), null where absent
  TtSpiralSlots a, b;
};

int finishBi(const Corner& c, const Chain& ch, double R, const BiOut& out, bool design) {
  // Both refusals come before the first write, so a figure that does not fit or breaks the design
  // limit changes no output.
  if (!c.fits(ch.t1, ch.t2)) return kNoSolution;
  if (design && !onDesignBranch(ch, R)) return kNoSolution;
  *out.mx = ch.arc.start.x;
  *out.my = ch.arc.start.y;
  // The order must match the extra pointers as the entries list them: x1, x2, x3, x4.
  const double values[4] = {parameterA(R, ch.first.len), parameterA(R, ch.second.len), R, ch.first.len};
  for (int i = 0; i < 4; ++i) {
    // The symmetrical entries B1 to B4 pass null for the last two, which are skipped here.
    if (out.extra[i] != nullptr) *out.extra[i] = values[i];
  }
  out.a.write(ch.first);
  out.b.write(ch.second);
  return kOk;
}

// The extra pointers are left out of this test because some entries pass null for them on purpose.
bool present(const BiOut& o) { return rv::clothoid::allPresent(o.mx, o.my) && o.a.present() && o.b.present(); }

// Which value fixes a biclothoid.
enum class TtGiven { Radius, StartPoint, EndPoint, Lengths };

// The biclothoid of ratio k fixed by R (Radius), by a point on a tangent (q) or by both lengths.
int fitBi(double* p[6], TtGiven given, double R, double k, Vec2 q, double l1, double l2, const BiOut& out,
          bool design) {
  // The corner is read first because every way of finding the radius needs its turn or its
  // directions.
  Corner c;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  // For a point on a tangent, the R passed in is only a placeholder and is replaced here; from
  // then on the case runs like a given radius.
  if (given == TtGiven::StartPoint || given == TtGiven::EndPoint) {
    if (int code =
            radiusForTangent(c, k, tangentOf(c, q, given == TtGiven::StartPoint), given == TtGiven::StartPoint, R);
        code != kOk)
      return code;
  }
  Chain ch;
  int code = kOk;
  if (given == TtGiven::Lengths) {
    if (!(l1 > 0.0) || !(l2 > 0.0)) return kBadArgument;
    // Both clothoids together turn by (l1 + l2) / (2R), which must equal delta. Lengths 60 and 40
    // in a turn of 0.5 give R = 100, with turns of 0.3 and 0.2. The ratio k plays no part in this
    // case.
    R = 0.5 * (l1 + l2) / c.delta;
    code = placeChain(c, R, l1, l2, ch);
  } else {
    code = biclothoid(c, R, k, ch);
  }
  if (code != kOk) return code;
  return finishBi(c, ch, R, out, design);
}

#define RV_SPIRAL_SLOTS(n) \
  TtSpiralSlots { n##R1, n##R2, n##Len, n##Bx, n##By, n##Dx, n##Dy }
#define RV_CORNER_POINTS p1x, p1y, vx, vy, p3x, p3y

// A ratio of 1 makes both clothoids equally long. The sign of the radius is dropped.
int symmetricalRadius(double* p[6], double* radius, const BiOut& out, bool design) {
  if (!present(out) || !finiteValues(radius)) return kBadArgument;
  return fitBi(p, TtGiven::Radius, std::fabs(*radius), 1.0, {}, 0, 0, out, design);
}
// The ratio is not tested here; a zero or negative one is refused by biclothoid when
// radiusForTangent builds the unit figure.
int byPoint(double* p[6], double* qx, double* qy, double k, bool atStart, const BiOut& out, bool design) {
  if (!present(out) || !finiteValues(qx, qy)) return kBadArgument;
  return fitBi(p, atStart ? TtGiven::StartPoint : TtGiven::EndPoint, 0.0, k, {*qx, *qy}, 0, 0, out, design);
}
int symmetricalLength(double* p[6], double* length, double* x0, const BiOut& out, bool design) {
  if (!present(out) || !finiteValues(length) || x0 == nullptr) return kBadArgument;
  if (!(*length > 0.0)) return kBadArgument;
  // This corner only supplies delta for the radius reported in x0; fitBi reads the same points
  // again for itself.
  Corner c;
  if (int code = readCorner(p[0], p[1], p[2], p[3], p[4], p[5], c); code != kOk) return code;
  // Two equal lengths L give (L + L) / (2 delta), so this is the radius fitBi uses. A length of 80
  // in a turn of 0.8 gives 100.
  const double R = *length / c.delta;
  const int code = fitBi(p, TtGiven::Lengths, 0.0, 1.0, {}, *length, *length, out, design);
  // Only a figure that was accepted reports its radius.
  if (code == kOk) *x0 = R;
  return code;
}

}  // namespace

// The body takes qx, x1 and the other names from the function it is expanded in, so those
// parameters must keep their names.
#define RV_B_POINT_BODY(ATSTART, DESIGN)  \
  double* p[6] = {RV_CORNER_POINTS};      \
  return byPoint(p, qx, qy, 1.0, ATSTART, \
                 BiOut{mx, my, {x1, x2, nullptr, nullptr}, RV_SPIRAL_SLOTS(a), RV_SPIRAL_SLOTS(b)}, DESIGN)

// The ratio has to be read and tested first, because byPoint takes it by value.
#define RV_B_RATIO_POINT_BODY(ATSTART, DESIGN)                                                                        \
  double* p[6] = {RV_CORNER_POINTS};                                                                                  \
  if (!finiteValues(ratio)) return kBadArgument;                                                                      \
  return byPoint(p, qx, qy, *ratio, ATSTART, BiOut{mx, my, {x1, x2, x3, x4}, RV_SPIRAL_SLOTS(a), RV_SPIRAL_SLOTS(b)}, \
                 DESIGN)

// Generates one family of exported entries, with FAMILY pasted into each name and DESIGN handed
// down to finishBi. In B8 the lengths come in through aLen and bLen; they are passed by value, so
// writing the results into the same slots does not disturb the calculation.
#define RV_B_DEFINE(FAMILY, DESIGN)                                                                                    \
  RV_ENGINE_API int RV_##FAMILY##_B1(RV_FILLET_CORNER, double* radius, double* mx, double* my, double* x1, double* x2, \
                                     RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b)) {                                       \
    double* p[6] = {RV_CORNER_POINTS};                                                                                 \
    return symmetricalRadius(                                                                                          \
        p, radius, BiOut{mx, my, {x1, x2, nullptr, nullptr}, RV_SPIRAL_SLOTS(a), RV_SPIRAL_SLOTS(b)}, DESIGN);         \
  }                                                                                                                    \
  RV_ENGINE_API int RV_##FAMILY##_B2(RV_FILLET_CORNER, double* qx, double* qy, double* mx, double* my, double* x1,     \
                                     double* x2, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b)) {                           \
    RV_B_POINT_BODY(true, DESIGN);                                                                                     \
  }                                                                                                                    \
  RV_ENGINE_API int RV_##FAMILY##_B3(RV_FILLET_CORNER, double* qx, double* qy, double* mx, double* my, double* x1,     \
                                     double* x2, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b)) {                           \
    RV_B_POINT_BODY(false, DESIGN);                                                                                    \
  }                                                                                                                    \
  RV_ENGINE_API int RV_##FAMILY##_B4(RV_FILLET_CORNER, double* length, double* x0, double* mx, double* my, double* x1, \
                                     double* x2, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b)) {                           \
    double* p[6] = {RV_CORNER_POINTS};                                                                                 \
    return symmetricalLength(                                                                                          \
        p, length, x0, BiOut{mx, my, {x1, x2, nullptr, nullptr}, RV_SPIRAL_SLOTS(a), RV_SPIRAL_SLOTS(b)}, DESIGN);     \
  }                                                                                                                    \
  RV_ENGINE_API int RV_##FAMILY##_B5(RV_FILLET_CORNER, double* qx, double* qy, double* ratio, double* mx, double* my,  \
                                     double* x1, double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a),              \
                                     RV_FILLET_SPIRAL(b)) {                                                            \
    RV_B_RATIO_POINT_BODY(true, DESIGN);                                                                               \
  }                                                                                                                    \
  RV_ENGINE_API int RV_##FAMILY##_B7(RV_FILLET_CORNER, double* radius, double* ratio, double* mx, double* my,          \
                                     double* x1, double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a),              \
                                     RV_FILLET_SPIRAL(b)) {                                                            \
    double* p[6] = {RV_CORNER_POINTS};                                                                                 \
    BiOut out{mx, my, {x1, x2, x3, x4}, RV_SPIRAL_SLOTS(a), RV_SPIRAL_SLOTS(b)};                                       \
    if (!present(out) || !finiteValues(radius, ratio)) return kBadArgument;                                            \
    return fitBi(p, TtGiven::Radius, std::fabs(*radius), *ratio, {}, 0, 0, out, DESIGN);                               \
  }                                                                                                                    \
  RV_ENGINE_API int RV_##FAMILY##_B8(RV_FILLET_CORNER, double* x0, double* mx, double* my, double* x1, double* x2,     \
                                     double* x3, double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b)) {               \
    double* p[6] = {RV_CORNER_POINTS};                                                                                 \
    BiOut out{mx, my, {x1, x2, x3, x4}, RV_SPIRAL_SLOTS(a), RV_SPIRAL_SLOTS(b)};                                       \
    if (!present(out) || x0 == nullptr || !finiteValues(aLen, bLen)) return kBadArgument;                              \
    const int code = fitBi(p, TtGiven::Lengths, 0.0, 1.0, {}, *aLen, *bLen, out, DESIGN);                              \
    if (code == kOk) *x0 = *x3;                                                                                        \
    return code;                                                                                                       \
  }                                                                                                                    \
  RV_ENGINE_API int RV_##FAMILY##_B9(RV_FILLET_CORNER, double* qx, double* qy, double* ratio, double* mx, double* my,  \
                                     double* x1, double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a),              \
                                     RV_FILLET_SPIRAL(b)) {                                                            \
    RV_B_RATIO_POINT_BODY(false, DESIGN);                                                                              \
  }

// The families differ only in the flag. With R = 100, ratio 9 and a turn of 2 radians the lengths
// are 40 and 360; the second clothoid turns by 1.8, more than a right angle, so JCS returns
// kNoSolution where JCL goes on.
RV_B_DEFINE(JCL, false)
RV_B_DEFINE(JCS, true)

#undef RV_SPIRAL_SLOTS
#undef RV_CORNER_POINTS
#undef RV_B_POINT_BODY
#undef RV_B_RATIO_POINT_BODY
#undef RV_B_DEFINE
