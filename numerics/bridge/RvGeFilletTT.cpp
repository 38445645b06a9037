// RvGeFillet: fillets between two tangents (single arcs, biclothoids, clothoid-arc-clothoid chains).
#include <vector>

#include "RvGeFillet.h"
#include "RvGeFilletBuild.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

using namespace rvfillet;

namespace {

// The three corner points as the routines take them: x, y of each.
struct CornerSlots {
  // Filled in the order first point, vertex, third point. The vertex is in the middle, at v[2] and
  // v[3].
  double v[6];
  CornerSlots(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3)
      : v{p1.x, p1.y, vertex.x, vertex.y, p3.x, p3.y} {}
};

// Expands to six separate arguments, since the routines take one pointer per coordinate. The name
// is repeated six times, so pass a plain variable and not an expression with side effects.
#define RV_CORNER_SLOTS(c) &c.v[0], &c.v[1], &c.v[2], &c.v[3], &c.v[4], &c.v[5]

// --- Single arcs ---------------------------------------------------------------------------------------

using ArcRoutine = int (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                           double*, double*, double*, double*);
using ArcThroughRoutine = int (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                                  double*, double*, double*, double*, double*, double*, double*);

// Arc block: r, centre x, y, start x, y, end x, y, then the length slot.
struct ArcBlock {
  // The slots serve both ways: a caller presets the one it knows and the routine fills in the
  // rest. Those not preset go in as 0.
  double r = 0, cx = 0, cy = 0, sx = 0, sy = 0, ex = 0, ey = 0, length = 0;
  // Uses the radius, centre and end points as the routine left them. The length slot is not used,
  // because the other values already determine the arc.
  void build(AcGeCircArc2d& arc) const { arcFromCentre(arc, r, cx, cy, sx, sy, ex, ey); }
};

// Common end of the three preset-slot helpers. The corners and the block are taken by value, so
// the routine writes to local copies. Returns 1 with the arc built, or 0 with the arc as it was.
int singleArc(ArcRoutine routine, CornerSlots c, ArcBlock b, AcGeCircArc2d& arc, int* code) {
  if (!rvmtGuardFlag(RV_MT_SITE, code, [&] {
        return routine(RV_CORNER_SLOTS(c), &b.r, &b.cx, &b.cy, &b.sx, &b.sy, &b.ex, &b.ey, &b.length);
      }))
    return 0;
  b.build(arc);
  return 1;
}

// The given radius goes in the r slot. The arc is later built from that same slot, so if the
// routine changes the radius, the changed value is the one used.
int arcRadius(ArcRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3, double radius,
              AcGeCircArc2d& arc, int* code) {
  ArcBlock b;
  b.r = radius;
  return singleArc(routine, CornerSlots(p1, v, p3), b, arc, code);
}

// The given length goes in the last slot and the radius starts at 0 for the routine to fill in.
int arcLength(ArcRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3, double length,
              AcGeCircArc2d& arc, int* code) {
  ArcBlock b;
  b.length = length;
  return singleArc(routine, CornerSlots(p1, v, p3), b, arc, code);
}

// A given start or end point goes in its slot of the arc block, which the routine may move.
int arcAtPoint(ArcRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
               const AcGePoint2d& point, bool atStart, AcGeCircArc2d& arc, int* code) {
  // The flag picks which end point is preset; the other stays at 0. With point (3, 4) and atStart
  // false, ex = 3 and ey = 4 while sx and sy remain 0. The flag must agree with the routine passed
  // in, since nothing here checks the two against each other.
  ArcBlock b;
  (atStart ? b.sx : b.ex) = point.x;
  (atStart ? b.sy : b.ey) = point.y;
  return singleArc(routine, CornerSlots(p1, v, p3), b, arc, code);
}

// A point on the arc has no slot in the arc block, so it travels as two extra arguments after the
// corners. That makes 16 arguments instead of 14 and is why this helper needs its own routine type
// and cannot go through singleArc.
int arcThrough(ArcThroughRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
               const AcGePoint2d& point, AcGeCircArc2d& arc, int* code) {
  CornerSlots c(p1, v, p3);
  // Local copies, because the routine takes writable pointers and the caller's point is const.
  double qx = point.x, qy = point.y;
  ArcBlock b;
  if (!rvmtGuardFlag(RV_MT_SITE, code, [&] {
        return routine(RV_CORNER_SLOTS(c), &qx, &qy, &b.r, &b.cx, &b.cy, &b.sx, &b.sy, &b.ex, &b.ey, &b.length);
      }))
    return 0;
  b.build(arc);
  return 1;
}

// --- Biclothoids ------------------------------------------------------------------------------------------

// The two spiral blocks and the values no member reads.
struct BiBlocks {
  // m and extra give the routines somewhere to write the values that are not passed on. Which
  // entries of extra are used differs between the helpers below.
  double m[2] = {0, 0};
  double extra[5] = {0, 0, 0, 0, 0};
  // Seven slots for each spiral, in the layout that fillSpiral reads. Index 2 is the base length,
  // which biLengths and the chain code depend on.
  double a[7] = {0, 0, 0, 0, 0, 0, 0};
  double b[7] = {0, 0, 0, 0, 0, 0, 0};
  // Runs after the code has passed its test, so a rejected solution never reaches the caller's
  // spirals.
  void build(RvGeSpiral& first, RvGeSpiral& second) const {
    fillSpiral(first, a);
    fillSpiral(second, b);
  }
};

// Seven pointers, one for each slot of a spiral block. As with the corner macro, the argument is
// repeated and must be a plain array name.
#define RV_SPIRAL_SLOTS(s) &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6]

using BiValueRoutine = decltype(&RV_JCL_B1);
using BiPointRoutine = decltype(&RV_JCL_B2);
using BiLengthRoutine = decltype(&RV_JCL_B4);
using BiPointRatioRoutine = decltype(&RV_JCL_B5);
using BiTwoValueRoutine = decltype(&RV_JCL_B7);
using BiLengthsRoutine = decltype(&RV_JCL_B8);

// Runs a biclothoid routine and fills both spirals when its code passes the test.
template <class Call, class Test = RvMtCodeIsZero>
int biclothoid(Call call, BiBlocks& k, RvGeSpiral& first, RvGeSpiral& second, int* code, Test test = {}) {
  // The call object writes into the same k that build reads next, so k has to be the block the
  // lambda captured. With the default test a code other than 0 fails; helpers whose routines also
  // succeed with other codes pass CodeWithin instead.
  if (!rvmtGuardFlag(RV_MT_SITE, code, call, test)) return 0;
  k.build(first, second);
  return 1;
}

// One given value follows the corners. This helper keeps the default test, so just code 0 counts
// as success.
int biRadius(BiValueRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3, double radius,
             RvGeSpiral& first, RvGeSpiral& second, int* code) {
  CornerSlots c(p1, v, p3);
  BiBlocks k;
  return biclothoid(
      [&] {
        return routine(RV_CORNER_SLOTS(c), &radius, &k.m[0], &k.m[1], &k.extra[0], &k.extra[1], RV_SPIRAL_SLOTS(k.a),
                       RV_SPIRAL_SLOTS(k.b));
      },
      k, first, second, code);
}

// Like biRadius, with the two coordinates of the given point in place of the radius. The start and
// end members share it; the routine alone decides which end the point belongs to.
int biPoint(BiPointRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
            const AcGePoint2d& point, RvGeSpiral& first, RvGeSpiral& second, int* code) {
  CornerSlots c(p1, v, p3);
  double qx = point.x, qy = point.y;
  BiBlocks k;
  return biclothoid(
      [&] {
        return routine(RV_CORNER_SLOTS(c), &qx, &qy, &k.m[0], &k.m[1], &k.extra[0], &k.extra[1], RV_SPIRAL_SLOTS(k.a),
                       RV_SPIRAL_SLOTS(k.b));
      },
      k, first, second, code);
}

// This routine has one more slot directly after the length, served by extra[4]. Leaving it out
// would shift each later pointer by one place.
int biLength(BiLengthRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3, double length,
             RvGeSpiral& first, RvGeSpiral& second, int* code) {
  CornerSlots c(p1, v, p3);
  BiBlocks k;
  return biclothoid(
      [&] {
        return routine(RV_CORNER_SLOTS(c), &length, &k.extra[4], &k.m[0], &k.m[1], &k.extra[0], &k.extra[1],
                       RV_SPIRAL_SLOTS(k.a), RV_SPIRAL_SLOTS(k.b));
      },
      k, first, second, code);
}

// Limit is the highest code accepted as success. The start member uses 3 and the end member uses
// 1, so a code of 2 builds spirals for the first and counts as failure for the second. Being a
// template argument, it is fixed per member and not a run-time choice.
template <int Limit>
int biPointRatio(BiPointRatioRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                 const AcGePoint2d& point, double ratio, RvGeSpiral& first, RvGeSpiral& second, int* code) {
  CornerSlots c(p1, v, p3);
  double qx = point.x, qy = point.y;
  BiBlocks k;
  return biclothoid(
      [&] {
        // Against biPoint, this list adds the ratio after the point and two more slots, extra[2]
        // and extra[3], ahead of the spiral blocks.
        return routine(RV_CORNER_SLOTS(c), &qx, &qy, &ratio, &k.m[0], &k.m[1], &k.extra[0], &k.extra[1], &k.extra[2],
                       &k.extra[3], RV_SPIRAL_SLOTS(k.a), RV_SPIRAL_SLOTS(k.b));
      },
      k, first, second, code, CodeWithin{Limit});
}

// Two plain values follow the corners, in the order given; the unsymmetrical radius members pass
// the radius as w1 and the ratio as w2. Codes up to 3 count as success.
int biTwoValues(BiTwoValueRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                double w1, double w2, RvGeSpiral& first, RvGeSpiral& second, int* code) {
  CornerSlots c(p1, v, p3);
  BiBlocks k;
  return biclothoid(
      [&] {
        return routine(RV_CORNER_SLOTS(c), &w1, &w2, &k.m[0], &k.m[1], &k.extra[0], &k.extra[1], &k.extra[2],
                       &k.extra[3], RV_SPIRAL_SLOTS(k.a), RV_SPIRAL_SLOTS(k.b));
      },
      k, first, second, code, CodeWithin{3});
}

// The two lengths go in the base-length slots of the spiral blocks.
int biLengths(BiLengthsRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
              double firstLength, double secondLength, RvGeSpiral& first, RvGeSpiral& second, int* code) {
  // No given value follows the corners here, because the lengths travel inside the spiral blocks.
  // The slot right after the corners is extra[4], as in biLength but without a length before it.
  CornerSlots c(p1, v, p3);
  BiBlocks k;
  // Must come before the call, as the routine reads its inputs from here. With lengths 30 and 20,
  // a[2] = 30 and b[2] = 20 go in, and the spirals are built from whatever the same slots hold
  // afterwards.
  k.a[2] = firstLength;
  k.b[2] = secondLength;
  return biclothoid(
      [&] {
        return routine(RV_CORNER_SLOTS(c), &k.extra[4], &k.m[0], &k.m[1], &k.extra[0], &k.extra[1], &k.extra[2],
                       &k.extra[3], RV_SPIRAL_SLOTS(k.a), RV_SPIRAL_SLOTS(k.b));
      },
      k, first, second, code, CodeWithin{3});
}

// --- Clothoid-arc-clothoid chains ---------------------------------------------------------------------------

struct ChainBlocks {
  // Working storage for one chain: the arc in the middle, a spiral block for each side and one
  // further slot after each spiral.
  ArcBlock arc;
  double a[7] = {0, 0, 0, 0, 0, 0, 0};
  double b[7] = {0, 0, 0, 0, 0, 0, 0};
  double extra[2] = {0, 0};
};

// The last 16 arguments of each chain routine: seven for the first spiral, one extra, seven for
// the second spiral, one extra. The extra slots sit between the blocks, so the two spirals are not
// adjacent in the list.
#define RV_CHAIN_TAIL(k) RV_SPIRAL_SLOTS(k.a), &k.extra[0], RV_SPIRAL_SLOTS(k.b), &k.extra[1]

// Runs a chain routine; success is a code in 0..3. The code goes to *code at once (writeFirst) or only
// on success.
template <class Call>
bool chainCall(Call call, int* code, bool writeFirst) {
  // Assigned when the routine returns. If the guard reports failure, the function leaves before
  // *code is touched, whichever mode is set.
  int result = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] { result = call(); })) return false;
  // With writeFirst a rejected code such as 5 still reaches the caller; without it, *code keeps
  // its old value on every failure. A null pointer means that the code is not wanted.
  if (writeFirst && code != nullptr) *code = result;
  if (!CodeWithin{3}(result)) return false;
  if (!writeFirst && code != nullptr) *code = result;
  return true;
}

// Builds the chain from two clothoid lengths and a radius. The routine wants the two lengths side
// by side with the radius in the arc block, so the order differs from this signature. As the code
// is written before the joints are made, a return of 0 can go with a code in 0..3: test the return
// value, not the code.
int chainRadiusLength(decltype(&RV_JCL_D1) routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                      double firstLength, double radius, double secondLength, RvGeSpiral& first, AcGeCircArc2d& arc,
                      RvGeSpiral& second, int* code) {
  CornerSlots c(p1, v, p3);
  ChainBlocks k;
  k.arc.r = radius;
  // Refers to the block inside k, not to a copy, so what the routine writes through b is what k
  // holds.
  ArcBlock& b = k.arc;
  if (!chainCall(
          [&] {
            return routine(RV_CORNER_SLOTS(c), &firstLength, &secondLength, &b.r, &b.cx, &b.cy, &b.sx, &b.sy, &b.ex,
                           &b.ey, &b.length, RV_CHAIN_TAIL(k));
          },
          code, true))
    return 0;
  // The arc is threaded through the first clothoid's end, its own middle and the second clothoid's start,
  // so that the joints meet exactly; all of it is computed before any output is written.
  AcGeCircArc2d joined;
  b.build(joined);
  // Copies of the caller's spirals take the new values first. The later steps can still fail, and
  // the caller's objects must not be half updated by then.
  RvGeSpiral one(first), two(second);
  fillSpiral(one, k.a);
  fillSpiral(two, k.b);
  AcGePoint2dArray samples;
  joined.getSamplePoints(3, samples);
  // The code below indexes samples[0] to samples[2], so any other count has to stop here. The
  // three samples stand for the arc's start, middle and end.
  if (samples.length() != 3) return 0;
  // A base length of 0 means that there is no clothoid on this side, so the arc keeps its own
  // start point.
  if (k.a[2] > 0.0) {
    const AcGePoint2d end = one.endPoint();
    // A clothoid that cannot be evaluated gives no joint: fail rather than thread the arc through the
    // failure point.
    if (end.x == kRvGeNoValue && end.y == kRvGeNoValue) return 0;
    samples[0] = end;
  }
  // The same rule for the far side: with a second clothoid the arc ends at its base point, without
  // one at its own end.
  if (k.b[2] > 0.0) samples[2] = two.basePoint();
  // Rebuilds the arc through the three points, so its radius and centre follow from them and may
  // differ slightly from the values the routine returned. The joints take precedence over the
  // exact radius.
  joined.set(samples[0], samples[1], samples[2]);
  // From here on nothing can return 0, so the three outputs change together.
  first = one;
  second = two;
  arc = joined;
  return 1;
}

// Solves the chain for a given radius and centre. Unlike chainRadiusLength it keeps the routine's
// arc without rethreading it, and reports a code on success only.
int chainRadiusCentre(decltype(&RV_JCL_D2) routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                      double radius, const AcGePoint2d& centre, RvGeSpiral& first, AcGeCircArc2d& arc,
                      RvGeSpiral& second, int* code) {
  CornerSlots c(p1, v, p3);
  ChainBlocks k;
  ArcBlock& b = k.arc;
  // Presets the first three slots of the arc block. The routine may change them, and the arc below
  // is set from their final values.
  b.r = radius;
  b.cx = centre.x;
  b.cy = centre.y;
  if (!chainCall(
          [&] {
            return routine(RV_CORNER_SLOTS(c), &b.r, &b.cx, &b.cy, &b.sx, &b.sy, &b.ex, &b.ey, &b.length,
                           RV_CHAIN_TAIL(k));
          },
          code, false))
    return 0;
  // The caller's arc keeps its reference vector and sense; the radius goes as the routine left it.
  const AcGePoint2d o(b.cx, b.cy);
  // The order of the setters is free, but the angles need the final centre o. Each is the
  // direction from the centre to an end point: with centre (10, 0) and start (10, 5) the vector is
  // (0, 5) and the angle pi/2.
  arc.setCenter(o);
  arc.setAngles((AcGePoint2d(b.sx, b.sy) - o).angle(), (AcGePoint2d(b.ex, b.ey) - o).angle());
  arc.setRadius(b.r);
  fillSpiral(first, k.a);
  fillSpiral(second, k.b);
  return 1;
}

// Shared by the start-point and end-point chains. There is no flag for the side; the routine
// passed in gives the point its meaning.
int chainPoint(decltype(&RV_JCL_D3) routine, const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
               const AcGePoint2d& point, double w1, double w2, double w3, RvGeSpiral& first, AcGeCircArc2d& arc,
               RvGeSpiral& second, int* code) {
  CornerSlots c(p1, v, p3);
  double qx = point.x, qy = point.y;
  ChainBlocks k;
  ArcBlock& b = k.arc;
  if (!chainCall(
          [&] {
            // In this list the radius comes after the length, at the end of the arc values,
            // whereas the other chain routines take it first. The named fields of the block keep
            // build independent of that order.
            return routine(RV_CORNER_SLOTS(c), &qx, &qy, &w1, &w2, &w3, &b.cx, &b.cy, &b.sx, &b.sy, &b.ex, &b.ey,
                           &b.length, &b.r, RV_CHAIN_TAIL(k));
          },
          code, false))
    return 0;
  // The arc and both spirals are written after chainCall has accepted the code, so a failure
  // leaves all three alone.
  b.build(arc);
  fillSpiral(first, k.a);
  fillSpiral(second, k.b);
  return 1;
}

// --- Several arcs through a point -----------------------------------------------------------------------------

// Runs the routine on a scratch buffer of solution records; on success (code 0) the array's old pointers are
// dropped (not deleted) and the new arcs put in their place.
template <class Call>
int arcsThrough(Call call, AcArray<void*>& arcs, int& result) {
  // Room for kRecordCapacity solutions of kRecordSize doubles each, zeroed. The vector owns the
  // buffer and frees it on each way out, including the early returns.
  std::vector<double> records(kRecordCapacity * kRecordSize, 0.0);
  int count = 0;
  // Set before the call and replaced when the routine returns, so the caller can tell a call that
  // did not complete from a code the routine chose itself.
  result = kRvMtAbortedCode;
  if (!rvmtGuard(RV_MT_SITE, [&] { result = call(records.data(), &count); })) return 0;
  if (result != 0) return 0;
  // Comes after both failure tests, so a failed call keeps the old list. On success the old
  // pointers are lost from the array; a caller that owns those arcs must hold them elsewhere or
  // delete them first.
  arcs.setLogicalLength(0);
  appendRecords(records.data(), count, arcs);
  return 1;
}

}  // namespace

// --- Single arcs -----------------------------------------------------------------------------------------------

int RvGeFillet::math_fillet_TT_arc_radius(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                          double radius, AcGeCircArc2d& arc, int* code) {
  return arcRadius(RV_JCL_C1, p1, v, p3, radius, arc, code);
}
// Each "fix" member in this group repeats its partner with the RV_JCS_ routine in place of the
// RV_JCL_ one. Parameters, return value and handling of the code are the same.
int RvGeFillet::math_fillet_fix_TT_arc_radius(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                              double radius, AcGeCircArc2d& arc, int* code) {
  return arcRadius(RV_JCS_C1, p1, v, p3, radius, arc, code);
}
int RvGeFillet::math_fillet_TT_arc_length(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                          double length, AcGeCircArc2d& arc, int* code) {
  return arcLength(RV_JCL_C2, p1, v, p3, length, arc, code);
}
int RvGeFillet::math_fillet_fix_TT_arc_length(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                              double length, AcGeCircArc2d& arc, int* code) {
  return arcLength(RV_JCS_C2, p1, v, p3, length, arc, code);
}
int RvGeFillet::math_fillet_TT_arc_point_start(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                               const AcGePoint2d& start, AcGeCircArc2d& arc, int* code) {
  // RV_JCL_C3 goes with true, so the point is put in the start slots; the end-point members pair
  // RV_JCL_C4 and RV_JCS_C4 with false. Change the routine and the flag together.
  return arcAtPoint(RV_JCL_C3, p1, v, p3, start, true, arc, code);
}
int RvGeFillet::math_fillet_fix_TT_arc_point_start(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                                   const AcGePoint2d& start, AcGeCircArc2d& arc, int* code) {
  return arcAtPoint(RV_JCS_C3, p1, v, p3, start, true, arc, code);
}
int RvGeFillet::math_fillet_TT_arc_point_end(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                             const AcGePoint2d& end, AcGeCircArc2d& arc, int* code) {
  return arcAtPoint(RV_JCL_C4, p1, v, p3, end, false, arc, code);
}
int RvGeFillet::math_fillet_fix_TT_arc_point_end(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                                 const AcGePoint2d& end, AcGeCircArc2d& arc, int* code) {
  return arcAtPoint(RV_JCS_C4, p1, v, p3, end, false, arc, code);
}
int RvGeFillet::math_fillet_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                            const AcGePoint2d& point, AcGeCircArc2d& arc, int* code) {
  // Gives a single arc. The two overloads that take an array collect several solutions through
  // arcsThrough instead.
  return arcThrough(RV_JCL_C5, p1, v, p3, point, arc, code);
}
int RvGeFillet::math_fillet_fix_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                                const AcGePoint2d& point, AcGeCircArc2d& arc, int* code) {
  return arcThrough(RV_JCS_C5, p1, v, p3, point, arc, code);
}

// Collects the arcs through the point into an array. Returns 1 or 0 like the single-arc members,
// while maxRadius goes to the routine as its last argument; no filtering by radius takes place
// here.
int RvGeFillet::math_fillet_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                            const AcGePoint2d& point, AcArray<void*>& arcs, double maxRadius,
                                            int* code) {
  CornerSlots c(p1, v, p3);
  double qx = point.x, qy = point.y;
  int result = 0;
  const int done = arcsThrough(
      [&](double* records, int* count) { return RV_JCL_C5S(RV_CORNER_SLOTS(c), &qx, &qy, records, count, &maxRadius); },
      arcs, result);
  // Passes on the routine's own codes, failures included. When the call did not complete there is
  // no such code, and *code stays as it was, so a caller should preset it.
  if (code != nullptr && result != kRvMtAbortedCode) *code = result;
  return done;
}

// Returns the routine's code and not a success flag, so here 0 means success, the opposite of the
// other overloads. A call that did not complete returns kRvMtAbortedCode.
int RvGeFillet::math_fillet_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,
                                            const AcGePoint2d& point, AcArray<void*>& arcs) {
  CornerSlots c(p1, v, p3);
  double qx = point.x, qy = point.y;
  int result = 0;
  // The 1 or 0 of arcsThrough is dropped because result already carries the outcome.
  arcsThrough([&](double* records, int* count) { return RV_JCL_C6(RV_CORNER_SLOTS(c), &qx, &qy, records, count); },
              arcs, result);
  return result;
}

// --- Biclothoids --------------------------------------------------------------------------------------------------

#define RV_BI_PAIR(NAME, ROUTINE, HELPER, PARAMS, ARGS)                                                             \
  int RvGeFillet::math_fillet_TT_##NAME(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3, PARAMS, \
                                        RvGeSpiral& first, RvGeSpiral& second, int* code) {                         \
    return HELPER(RV_JCL_##ROUTINE, ARGS, first, second, code);                                                     \
  }                                                                                                                 \
  int RvGeFillet::math_fillet_fix_TT_##NAME(const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3,     \
                                            PARAMS, RvGeSpiral& first, RvGeSpiral& second, int* code) {             \
    return HELPER(RV_JCS_##ROUTINE, ARGS, first, second, code);                                                     \
  }
// Lets one macro argument contain several parameters. A literal comma would split the argument,
// while this name counts as one token when the arguments are collected and turns into a comma
// afterwards.
#define RV_COMMA ,

// Each use defines two members, so their full names do not appear in the text. This one yields
// math_fillet_TT_symmetrical_biclothoid_radius with RV_JCL_B1 and
// math_fillet_fix_TT_symmetrical_biclothoid_radius with RV_JCS_B1. PARAMS and ARGS must list the
// same values in the same order, with the corner points first in ARGS.
RV_BI_PAIR(symmetrical_biclothoid_radius, B1, biRadius, double radius, p1 RV_COMMA v RV_COMMA p3 RV_COMMA radius)
RV_BI_PAIR(symmetrical_biclothoid_point_start, B2, biPoint, const AcGePoint2d& start,
           p1 RV_COMMA v RV_COMMA p3 RV_COMMA start)
RV_BI_PAIR(symmetrical_biclothoid_point_end, B3, biPoint, const AcGePoint2d& end,
           p1 RV_COMMA v RV_COMMA p3 RV_COMMA end)
RV_BI_PAIR(symmetrical_biclothoid_length, B4, biLength, double length, p1 RV_COMMA v RV_COMMA p3 RV_COMMA length)
RV_BI_PAIR(unsymmetrical_biclothoid_point_start, B5, biPointRatio<3>, const AcGePoint2d& start RV_COMMA double ratio,
           p1 RV_COMMA v RV_COMMA p3 RV_COMMA start RV_COMMA ratio)
RV_BI_PAIR(unsymmetrical_biclothoid_radius, B7, biTwoValues, double radius RV_COMMA double ratio,
           p1 RV_COMMA v RV_COMMA p3 RV_COMMA radius RV_COMMA ratio)
RV_BI_PAIR(unsymmetrical_biclothoid_length, B8, biLengths, double firstLength RV_COMMA double secondLength,
           p1 RV_COMMA v RV_COMMA p3 RV_COMMA firstLength RV_COMMA secondLength)
RV_BI_PAIR(unsymmetrical_biclothoid_point_end, B9, biPointRatio<1>, const AcGePoint2d& end RV_COMMA double ratio,
           p1 RV_COMMA v RV_COMMA p3 RV_COMMA end RV_COMMA ratio)

// --- Clothoid-arc-clothoid chains -----------------------------------------------------------------------------------

int RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_length(const AcGePoint2d& p1, const AcGePoint2d& v,
                                                                     const AcGePoint2d& p3, double firstLength,
                                                                     double radius, double secondLength,
                                                                     RvGeSpiral& first, AcGeCircArc2d& arc,
                                                                     RvGeSpiral& second, int* code) {
  return chainRadiusLength(RV_JCL_D1, p1, v, p3, firstLength, radius, secondLength, first, arc, second, code);
}
// The reverse form passes its arguments on unchanged, without swapping the lengths or corner
// points. What is reversed is left to RV_JCL_D1S.
int RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_length_reverse(
    const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3, double firstLength, double radius,
    double secondLength, RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second, int* code) {
  return chainRadiusLength(RV_JCL_D1S, p1, v, p3, firstLength, radius, secondLength, first, arc, second, code);
}
int RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_center(const AcGePoint2d& p1, const AcGePoint2d& v,
                                                                     const AcGePoint2d& p3, double radius,
                                                                     const AcGePoint2d& centre, RvGeSpiral& first,
                                                                     AcGeCircArc2d& arc, RvGeSpiral& second,
                                                                     int* code) {
  // The caller's arc is modified in place here, so its reference vector and sense should be set
  // before the call.
  return chainRadiusCentre(RV_JCL_D2, p1, v, p3, radius, centre, first, arc, second, code);
}
int RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_center_reverse(
    const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3, double radius, const AcGePoint2d& centre,
    RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second, int* code) {
  return chainRadiusCentre(RV_JCL_D2S, p1, v, p3, radius, centre, first, arc, second, code);
}
int RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_point_start(const AcGePoint2d& p1, const AcGePoint2d& v,
                                                                   const AcGePoint2d& p3, const AcGePoint2d& start,
                                                                   double w1, double w2, double w3, RvGeSpiral& first,
                                                                   AcGeCircArc2d& arc, RvGeSpiral& second, int* code) {
  // The three values w1, w2 and w3 go to the routine in this order, directly after the point.
  return chainPoint(RV_JCL_D3, p1, v, p3, start, w1, w2, w3, first, arc, second, code);
}
int RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_point_start_reverse(
    const AcGePoint2d& p1, const AcGePoint2d& v, const AcGePoint2d& p3, const AcGePoint2d& start, double w1, double w2,
    double w3, RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second, int* code) {
  return chainPoint(RV_JCL_D3S, p1, v, p3, start, w1, w2, w3, first, arc, second, code);
}
// Differs from the start-point member in the routine alone, RV_JCL_D4 for RV_JCL_D3; the end point
// takes the same two argument places.
int RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_point_end(const AcGePoint2d& p1, const AcGePoint2d& v,
                                                                 const AcGePoint2d& p3, const AcGePoint2d& end,
                                                                 double w1, double w2, double w3, RvGeSpiral& first,
                                                                 AcGeCircArc2d& arc, RvGeSpiral& second, int* code) {
  return chainPoint(RV_JCL_D4, p1, v, p3, end, w1, w2, w3, first, arc, second, code);
}
int RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_point_end_reverse(const AcGePoint2d& p1, const AcGePoint2d& v,
                                                                         const AcGePoint2d& p3, const AcGePoint2d& end,
                                                                         double w1, double w2, double w3,
                                                                         RvGeSpiral& first, AcGeCircArc2d& arc,
                                                                         RvGeSpiral& second, int* code) {
  return chainPoint(RV_JCL_D4S, p1, v, p3, end, w1, w2, w3, first, arc, second, code);
}
