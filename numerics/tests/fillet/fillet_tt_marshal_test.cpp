// What the tangent-tangent members of RvGeFillet hand to the fillet routines and do with their answers,
// against the recording stand-in.
#include <functional>

#include "../spiral/spiral_standin.h"
#include "fillet_support.h"

namespace {

// The eight coordinates all differ, so a swapped point or a swapped x and y shows up as a wrong
// value in some slot.
const AcGePoint2d kP1(-100, 1), kV(2, 3), kP3(4, 105), kQ(7, 8);

// The first six values of a call: the corner points.
void expectCorner(const StandInCall& call) {
  // Compared exactly, without a tolerance: the members must pass the coordinates on uncomputed, as
  // P1, V, P3 with x before y.
  const double expected[6] = {kP1.x, kP1.y, kV.x, kV.y, kP3.x, kP3.y};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(call.v(i), expected[i]) << i;
}

// Writes an arc block (r, centre, start, end) into the slots from `at` on.
void writeArcBlock(const StandInCall& call, size_t at, double r) {
  // A quarter circle about the origin from (10, 0) to (0, 10). Only r varies between callers; its
  // sign, not the points, decides which way round the arc runs.
  const double v[7] = {r, 0, 0, 10, 0, 0, 10};
  // d() reaches the live argument slot, so this plays the routine's output. v(), read later by the
  // tests, still gives the value passed in.
  for (size_t i = 0; i < 7; ++i) call.d(at + i) = v[i];
}

// --- Single arcs ---------------------------------------------------------------------------------------

struct SingleArcCase {
  // The routine the member is expected to call, compared with the recorded name. Each RV_JCL_
  // entry is followed by its RV_JCS_ twin, which uses the same slots.
  const char* routine;
  std::function<int(AcGeCircArc2d&, int*)> member;
  size_t slots;     // number of arguments
  // Start of the seven-value arc block. With r at 6 the centre is at 7 and 8, the start at 9 and
  // 10, the end at 11 and 12, and slot 13 follows the block. The point-on members put their point
  // at 6 and 7, which moves r to 8.
  size_t radiusAt;  // the r slot
  size_t presetAt;  // a slot preset with a given value (or slots when none)
  double preset;
};

// Wraps members with different inputs in one signature, so that the same checks run over all of
// them. The fixed inputs are bound in the lambdas; a row's preset repeats the input that must turn
// up in its slot.
std::vector<SingleArcCase> singleArcCases() {
  using F = RvGeFillet;
  return {
      {"RV_JCL_C1", [](AcGeCircArc2d& a, int* c) { return F::math_fillet_TT_arc_radius(kP1, kV, kP3, -12.5, a, c); },
       14, 6, 6, -12.5},
      {"RV_JCS_C1",
       [](AcGeCircArc2d& a, int* c) { return F::math_fillet_fix_TT_arc_radius(kP1, kV, kP3, -12.5, a, c); }, 14, 6, 6,
       -12.5},
      {"RV_JCL_C2", [](AcGeCircArc2d& a, int* c) { return F::math_fillet_TT_arc_length(kP1, kV, kP3, 33, a, c); }, 14,
       6, 13, 33},
      {"RV_JCS_C2", [](AcGeCircArc2d& a, int* c) { return F::math_fillet_fix_TT_arc_length(kP1, kV, kP3, 33, a, c); },
       14, 6, 13, 33},
      {"RV_JCL_C3", [](AcGeCircArc2d& a, int* c) { return F::math_fillet_TT_arc_point_start(kP1, kV, kP3, kQ, a, c); },
       14, 6, 9, kQ.x},
      {"RV_JCS_C3",
       [](AcGeCircArc2d& a, int* c) { return F::math_fillet_fix_TT_arc_point_start(kP1, kV, kP3, kQ, a, c); }, 14, 6, 9,
       kQ.x},
      {"RV_JCL_C4", [](AcGeCircArc2d& a, int* c) { return F::math_fillet_TT_arc_point_end(kP1, kV, kP3, kQ, a, c); },
       14, 6, 11, kQ.x},
      {"RV_JCS_C4",
       [](AcGeCircArc2d& a, int* c) { return F::math_fillet_fix_TT_arc_point_end(kP1, kV, kP3, kQ, a, c); }, 14, 6, 11,
       kQ.x},
      {"RV_JCL_C5", [](AcGeCircArc2d& a, int* c) { return F::math_fillet_TT_arc_point_on(kP1, kV, kP3, kQ, a, c); }, 16,
       8, 6, kQ.x},
      {"RV_JCS_C5", [](AcGeCircArc2d& a, int* c) { return F::math_fillet_fix_TT_arc_point_on(kP1, kV, kP3, kQ, a, c); },
       16, 8, 6, kQ.x},
  };
}

TEST(FilletTTMarshal, SingleArcsSlotsAndArcRule) {
  for (const SingleArcCase& c : singleArcCases()) {
    for (double r : {-10.0, 10.0}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        writeArcBlock(call, c.radiusAt, r);
        return 0;
      });
      AcGeCircArc2d arc;
      int code = 77;
      ASSERT_EQ(c.member(arc, &code), 1) << c.routine;
      ASSERT_EQ(standIn->calls.size(), 1u);
      const StandInCall& call = standIn->calls[0];
      EXPECT_EQ(call.routine, c.routine);
      ASSERT_EQ(call.args.size(), c.slots);
      expectCorner(call);
      for (size_t i = 6; i < c.slots; ++i) {
        // A given point fills two slots but presetAt names just the x, so the y slot has to be
        // exempted from the zero check as well: 7, 10 or 12. The test for 16 slots tells a point
        // at 6 and 7 from a radius at 6, after which slot 7 is the centre's x and must be zero.
        const bool given = i == c.presetAt || (c.presetAt == 6 && c.slots == 16 && i == 7) ||
                           (c.presetAt == 9 && i == 10) || (c.presetAt == 11 && i == 12);
        if (!given) { EXPECT_EQ(call.v(i), 0.0) << c.routine << " slot " << i; }
      }
      EXPECT_EQ(call.v(c.presetAt), c.preset) << c.routine;
      EXPECT_EQ(code, 0);
      // Negative radius: counter-clockwise from (10, 0) to (0, 10); positive: the clockwise complement.
      expectArc(arc, AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), r > 0);
      // From angle 0 to 90 degrees is a quarter turn counter-clockwise; clockwise between the same
      // two points covers the other 270 degrees, 1.5 pi.
      EXPECT_NEAR(arc.includedAngle(), r > 0 ? 1.5 * kFilletPi : 0.5 * kFilletPi, 1e-12);
    }
  }
}

// For single arcs, positive codes are failures just like negative ones, unlike the unsymmetrical
// biclothoids below, where small positive codes pass.
TEST(FilletTTMarshal, SingleArcsFailOnAnyNonZeroCode) {
  for (const SingleArcCase& c : singleArcCases()) {
    for (int result : {-1, 1, 3}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        // A full answer is written although the code reports failure. A member that used it anyway
        // would move the centre from (1, 2) to (0, 0), which the checks below would catch.
        writeArcBlock(call, c.radiusAt, 5);
        return result;
      });
      AcGeCircArc2d arc(AcGePoint2d(1, 2), 3);
      int code = 77;
      EXPECT_EQ(c.member(arc, &code), 0) << c.routine;
      // The code is handed out on failure too, so the caller can tell why the member returned 0.
      EXPECT_EQ(code, result);
      EXPECT_EQ(arc.center(), AcGePoint2d(1, 2));
      EXPECT_EQ(arc.radius(), 3);
      EXPECT_EQ(c.member(arc, nullptr), 0);  // a null code is allowed
    }
  }
}

// The start slots are both input and output: the point goes in as kQ, and the arc must be built
// from what the routine leaves there.
TEST(FilletTTMarshal, StartPointTakenBackFromTheRoutine) {
  ScopedStandIn standIn(0, [](const StandInCall& call) {
    const double v[7] = {-5, 0, 0, 0, 5, 5, 0};  // the routine moved the start point to (0, 5)
    for (size_t i = 0; i < 7; ++i) call.d(6 + i) = v[i];
    return 0;
  });
  AcGeCircArc2d arc;
  ASSERT_EQ(RvGeFillet::math_fillet_TT_arc_point_start(kP1, kV, kP3, kQ, arc), 1);
  // Slots 9 and 10 now hold (0, 5), but the record keeps the values at entry, so this proves that
  // kQ was passed, y included.
  EXPECT_EQ(standIn->calls[0].v(9), kQ.x);
  EXPECT_EQ(standIn->calls[0].v(10), kQ.y);
  EXPECT_NEAR(arc.startPoint().distanceTo(AcGePoint2d(0, 5)), 0, 1e-12);
}

// When the routine throws, the member reports through acrx_abort and returns normally, so the
// caller sees only a failing return value. The recorder has to be in place before the first call.
TEST(FilletTTMarshal, AbortReturnsZeroAndWritesNothing) {
  FilletAbortRecorder aborts;
  ScopedStandIn standIn;
  standIn->throwing = true;
  AcGeCircArc2d arc(AcGePoint2d(1, 2), 3);
  int code = 77;
  EXPECT_EQ(RvGeFillet::math_fillet_TT_arc_radius(kP1, kV, kP3, 5, arc, &code), 0);
  // Unlike a routine that returns a failing code, an aborted call has no code to give, so the
  // caller's variable keeps its old value.
  EXPECT_EQ(code, 77);
  EXPECT_EQ(arc.radius(), 3);
  AcArray<void*> arcs;
  // This overload returns the routine's code itself, where 0 means success, so an abort needs a
  // non-zero value of its own: -10 instead of the 0 returned above.
  EXPECT_EQ(RvGeFillet::math_fillet_TT_arc_point_on(kP1, kV, kP3, kQ, arcs), -10);
  ASSERT_EQ(aborts.messages.size(), 2u);
  EXPECT_NE(aborts.messages[0].find(u"RvGeFilletTT.cpp"), std::u16string::npos);
}

// --- Several arcs ----------------------------------------------------------------------------------------

// Writes two solution records and their count.
int twoRecords(const StandInCall& call, size_t bufferAt, int result) {
  double* rec = call.buffer(bufferAt);
  // Each record holds the centre, then the signed radius, then start and end, whereas the
  // single-arc block has the radius first. The two records differ only in the sign of the radius,
  // 10 against -10, and so must give arcs of opposite sense.
  const double v[14] = {0, 0, -10, 10, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10};
  std::copy(v, v + 14, rec);
  // The count slot directly follows the buffer slot. It is preset to 0 by the member, and the
  // routine sets how many records are to be read.
  call.n(bufferAt + 1) = 2;
  return result;
}

// The overload with a limit returns 1 or 0 and hands the routine's code out separately. The array
// is exchanged as a whole or not touched at all.
TEST(FilletTTMarshal, ArraysReplacedOnlyOnSuccess) {
  // These arcs live on the stack, so a member that deleted the pointers it drops from the array
  // would corrupt memory. The array does not own what it holds.
  AcGeCircArc2d held1, held2;
  for (int result : {0, -2, 1}) {
    AcArray<void*> arcs;
    arcs.append(&held1);
    arcs.append(&held2);
    // Slots 6 and 7 carry the point, 8 the buffer, 9 the count and 10 the limit, which makes the
    // eleven arguments checked below.
    ScopedStandIn standIn(0, [&](const StandInCall& call) { return twoRecords(call, 8, result); });
    int code = 77;
    const int done = RvGeFillet::math_fillet_TT_arc_point_on(kP1, kV, kP3, kQ, arcs, 250.0, &code);
    const StandInCall& call = standIn->calls.at(0);
    EXPECT_EQ(call.routine, "RV_JCL_C5S");
    ASSERT_EQ(call.args.size(), 11u);
    expectCorner(call);
    EXPECT_EQ(call.v(6), kQ.x);
    EXPECT_EQ(call.v(9), 0.0);  // count preset
    EXPECT_EQ(call.v(10), 250.0);
    EXPECT_EQ(code, result);
    if (result != 0) {
      // A failing routine leaves the caller's array (and its objects) as they were.
      EXPECT_EQ(done, 0);
      ASSERT_EQ(arcs.length(), 2);
      EXPECT_EQ(arcs[0], &held1);
      continue;
    }
    EXPECT_EQ(done, 1);
    // Two arcs were held before the call as well, so the length alone does not show a replacement;
    // the comparisons that follow do.
    ASSERT_EQ(arcs.length(), 2);
    expectArc(*static_cast<AcGeCircArc2d*>(arcs[0]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
    expectArc(*static_cast<AcGeCircArc2d*>(arcs[1]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), true);
    // The new arcs are heap objects that belong to the caller, so each successful pass has to free
    // them.
    deleteArcs(arcs);
  }
}

// Without the limit argument another overload is chosen. It calls a different routine with one
// slot fewer and returns the code unchanged, so here 0 is the success value and 2 a failure.
TEST(FilletTTMarshal, ArrayWithoutLimitReturnsTheCodeAndBuildsOnlyOnSuccess) {
  for (int result : {0, -2, 2}) {
    AcGeCircArc2d held;
    AcArray<void*> arcs;
    arcs.append(&held);
    ScopedStandIn standIn(0, [&](const StandInCall& call) { return twoRecords(call, 8, result); });
    EXPECT_EQ(RvGeFillet::math_fillet_TT_arc_point_on(kP1, kV, kP3, kQ, arcs), result);
    EXPECT_EQ(standIn->calls.at(0).routine, "RV_JCL_C6");
    EXPECT_EQ(standIn->calls.at(0).args.size(), 10u);
    if (result != 0) {
      ASSERT_EQ(arcs.length(), 1);
      EXPECT_EQ(arcs[0], &held);
      continue;
    }
    ASSERT_EQ(arcs.length(), 2);  // the held pointer dropped, not deleted
    deleteArcs(arcs);
  }
}

// --- Biclothoids -----------------------------------------------------------------------------------------------

// Fills both spiral blocks that end the argument list.
int spiralBlocks(const StandInCall& call, int result) {
  // The blocks are located from the end because the number of slots before them varies. With 25
  // arguments they start at 11 and 18, with 29 at 15 and 22.
  const size_t n = call.args.size();
  // Order of a block: start radius, end radius, base length, base point, start direction. The
  // negative radii are there to show that signs are kept.
  const double a[7] = {-1e20, -250, 40, 1, 2, 0.6, 0.8};
  const double b[7] = {250, 1e20, 60, 3, 4, -0.8, 0.6};
  for (size_t i = 0; i < 7; ++i) {
    call.d(n - 14 + i) = a[i];
    call.d(n - 7 + i) = b[i];
  }
  return result;
}

struct BiCase {
  const char* routine;
  std::function<int(RvGeSpiral&, RvGeSpiral&, int*)> member;
  size_t slots;
  // Codes from 0 up to this limit count as success. It is 0 for the symmetrical members and 3 for
  // the unsymmetrical ones, except the point-end member, which stops at 1.
  int limit;  // largest code accepted
};

// Unlike the single arcs, not every member appears with both its RV_JCL_ and RV_JCS_ routine. The
// limit belongs to the member, so a new row needs its own value.
std::vector<BiCase> biCases() {
  using F = RvGeFillet;
  return {
      {"RV_JCL_B1",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_TT_symmetrical_biclothoid_radius(kP1, kV, kP3, 50, a, b, c);
       },
       25, 0},
      {"RV_JCS_B1",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_fix_TT_symmetrical_biclothoid_radius(kP1, kV, kP3, 50, a, b, c);
       },
       25, 0},
      {"RV_JCL_B2",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_TT_symmetrical_biclothoid_point_start(kP1, kV, kP3, kQ, a, b, c);
       },
       26, 0},
      {"RV_JCS_B3",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_fix_TT_symmetrical_biclothoid_point_end(kP1, kV, kP3, kQ, a, b, c);
       },
       26, 0},
      {"RV_JCL_B4",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_TT_symmetrical_biclothoid_length(kP1, kV, kP3, 50, a, b, c);
       },
       26, 0},
      {"RV_JCL_B5",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_TT_unsymmetrical_biclothoid_point_start(kP1, kV, kP3, kQ, 2, a, b, c);
       },
       29, 3},
      {"RV_JCS_B7",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_fix_TT_unsymmetrical_biclothoid_radius(kP1, kV, kP3, 50, 2, a, b, c);
       },
       28, 3},
      {"RV_JCL_B8",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_TT_unsymmetrical_biclothoid_length(kP1, kV, kP3, 30, 70, a, b, c);
       },
       27, 3},
      {"RV_JCL_B9",
       [](RvGeSpiral& a, RvGeSpiral& b, int* c) {
         return F::math_fillet_TT_unsymmetrical_biclothoid_point_end(kP1, kV, kP3, kQ, 2, a, b, c);
       },
       29, 1},
  };
}

TEST(FilletTTMarshal, BiclothoidsSuccessTestsAndSpiralFields) {
  for (const BiCase& c : biCases()) {
    // The range goes one step past the smallest and the largest accepted code, so each limit is
    // tried from both sides.
    for (int result : {-1, 0, 1, 2, 3, 4}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) { return spiralBlocks(call, result); });
      // Recognisable old contents: base point (9, 9) and length 10 reveal any write after a
      // failure, and the offset 0.25 reveals whether a success resets it.
      RvGeSpiral first(AcGePoint2d(9, 9), AcGeVector2d(1, 0), 1e20, 100, 10, 0.25), second(first);
      int code = 77;
      const int done = c.member(first, second, &code);
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.routine, c.routine);
      ASSERT_EQ(call.args.size(), c.slots);
      expectCorner(call);
      EXPECT_EQ(code, result);
      // A negative code is a failure also where small positive codes pass.
      const bool success = result >= 0 && result <= c.limit;
      // Code 2, for example, passes for RV_JCL_B5 with limit 3 but fails for RV_JCL_B9 with limit
      // 1 and for the symmetrical members with limit 0.
      EXPECT_EQ(done, success ? 1 : 0) << c.routine << " " << result;
      if (!success) {
        EXPECT_EQ(first.basePoint(), AcGePoint2d(9, 9));
        EXPECT_EQ(second.baseLength(), 10);
        continue;
      }
      // The values exactly as the routine gave them (a negative end radius too); the offset stays.
      EXPECT_EQ(first.startRadius(), -1e20);
      EXPECT_EQ(first.endRadius(), -250);
      EXPECT_EQ(first.baseLength(), 40);
      EXPECT_EQ(first.basePoint(), AcGePoint2d(1, 2));
      EXPECT_EQ(first.startDirection(), AcGeVector2d(0.6, 0.8));
      // A spiral block has no slot for an offset, so the member must set the other fields without
      // rebuilding the spiral from scratch.
      EXPECT_EQ(first.offset(), 0.25);
      EXPECT_EQ(second.startRadius(), 250);
      EXPECT_EQ(second.basePoint(), AcGePoint2d(3, 4));
      EXPECT_EQ(second.startDirection(), AcGeVector2d(-0.8, 0.6));
    }
  }
}

// The two lengths travel in slots that otherwise serve as output, so the member has to fill them
// before the call.
TEST(FilletTTMarshal, BiclothoidLengthsGoInTheBaseLengthSlots) {
  ScopedStandIn standIn(0);
  RvGeSpiral first, second;
  RvGeFillet::math_fillet_TT_unsymmetrical_biclothoid_length(kP1, kV, kP3, 30, 70, first, second);
  const StandInCall& call = standIn->calls.at(0);
  // Corner, one unread, M, four unread, then the blocks with their base lengths third.
  for (size_t i = 6; i < 27; ++i) {
    // With 27 arguments the blocks start at 13 and 20, and the base length is the third value of
    // each: 13 + 2 = 15 and 20 + 2 = 22.
    if (i == 15 || i == 22) continue;
    EXPECT_EQ(call.v(i), 0.0) << i;
  }
  EXPECT_EQ(call.v(15), 30.0);
  EXPECT_EQ(call.v(22), 70.0);
}

// --- Chains ------------------------------------------------------------------------------------------------------

TEST(FilletTTMarshal, ChainCodeWrittenOnlyOnSuccessExceptRadiusLength) {
  for (int result : {-1, 4}) {
    ScopedStandIn standIn(result);
    RvGeSpiral first, second;
    AcGeCircArc2d arc;
    int code = 77;
    EXPECT_EQ(RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_point_start(kP1, kV, kP3, kQ, 1, 2, 3, first, arc,
                                                                             second, &code),
              0);
    EXPECT_EQ(code, 77);
    EXPECT_EQ(RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_length(kP1, kV, kP3, 1, 2, 3, first, arc,
                                                                               second, &code),
              0);
    // The radius-length member writes the code before judging it, so the 77 left by the
    // point-start member is replaced here even though the call fails.
    EXPECT_EQ(code, result);
  }
}

// A reverse member must fill the same slots with the same values as its forward twin; only the
// routine name, with an S added, differs.
TEST(FilletTTMarshal, ChainSlotsAndTwins) {
  struct Case {
    const char* routine;
    std::function<int(RvGeSpiral&, AcGeCircArc2d&, RvGeSpiral&)> member;
    size_t slots;
    // Slot and value of each input beyond the corner. The slots need not follow the parameter
    // order: the radius-length members take 11, -22, 33 but pass them as 11, 33, -22.
    std::vector<std::pair<size_t, double>> given;
  };
  using F = RvGeFillet;
  const Case cases[] = {
      {"RV_JCL_D1",
       [](RvGeSpiral& a, AcGeCircArc2d& r, RvGeSpiral& b) {
         return F::math_fillet_TT_clothoid_curve_clothoid_radius_length(kP1, kV, kP3, 11, -22, 33, a, r, b);
       },
       32,
       {{6, 11}, {7, 33}, {8, -22}}},
      {"RV_JCL_D1S",
       [](RvGeSpiral& a, AcGeCircArc2d& r, RvGeSpiral& b) {
         return F::math_fillet_TT_clothoid_curve_clothoid_radius_length_reverse(kP1, kV, kP3, 11, -22, 33, a, r, b);
       },
       32,
       {{6, 11}, {7, 33}, {8, -22}}},
      {"RV_JCL_D2",
       [](RvGeSpiral& a, AcGeCircArc2d& r, RvGeSpiral& b) {
         return F::math_fillet_TT_clothoid_curve_clothoid_radius_center(kP1, kV, kP3, -22, kQ, a, r, b);
       },
       30,
       {{6, -22}, {7, kQ.x}, {8, kQ.y}}},
      {"RV_JCL_D2S",
       [](RvGeSpiral& a, AcGeCircArc2d& r, RvGeSpiral& b) {
         return F::math_fillet_TT_clothoid_curve_clothoid_radius_center_reverse(kP1, kV, kP3, -22, kQ, a, r, b);
       },
       30,
       {{6, -22}, {7, kQ.x}, {8, kQ.y}}},
      {"RV_JCL_D3",
       [](RvGeSpiral& a, AcGeCircArc2d& r, RvGeSpiral& b) {
         return F::math_fillet_TT_clothoid_curve_clothoid_point_start(kP1, kV, kP3, kQ, 11, 22, 33, a, r, b);
       },
       35,
       {{6, kQ.x}, {7, kQ.y}, {8, 11}, {9, 22}, {10, 33}}},
      {"RV_JCL_D3S",
       [](RvGeSpiral& a, AcGeCircArc2d& r, RvGeSpiral& b) {
         return F::math_fillet_TT_clothoid_curve_clothoid_point_start_reverse(kP1, kV, kP3, kQ, 11, 22, 33, a, r, b);
       },
       35,
       {{6, kQ.x}, {7, kQ.y}, {8, 11}, {9, 22}, {10, 33}}},
      {"RV_JCL_D4",
       [](RvGeSpiral& a, AcGeCircArc2d& r, RvGeSpiral& b) {
         return F::math_fillet_TT_clothoid_curve_clothoid_point_end(kP1, kV, kP3, kQ, 11, 22, 33, a, r, b);
       },
       35,
       {{6, kQ.x}, {7, kQ.y}, {8, 11}, {9, 22}, {10, 33}}},
      {"RV_JCL_D4S",
       [](RvGeSpiral& a, AcGeCircArc2d& r, RvGeSpiral& b) {
         return F::math_fillet_TT_clothoid_curve_clothoid_point_end_reverse(kP1, kV, kP3, kQ, 11, 22, 33, a, r, b);
       },
       35,
       {{6, kQ.x}, {7, kQ.y}, {8, 11}, {9, 22}, {10, 33}}},
  };
  for (const Case& c : cases) {
    ScopedStandIn standIn(5);  // failing: only the call is looked at
    RvGeSpiral first, second;
    AcGeCircArc2d arc;
    EXPECT_EQ(c.member(first, arc, second), 0);
    const StandInCall& call = standIn->calls.at(0);
    EXPECT_EQ(call.routine, c.routine);
    ASSERT_EQ(call.args.size(), c.slots);
    expectCorner(call);
    // Slots not listed as given must be 0, so an input written to a wrong place fails twice: at
    // its own slot and at the one it landed in.
    for (size_t i = 6; i < c.slots; ++i) {
      double expected = 0.0;
      for (auto [at, v] : c.given)
        if (at == i) expected = v;
      EXPECT_EQ(call.v(i), expected) << c.routine << " slot " << i;
    }
  }
}

// Radius-length chain answers: arc block at 8..14, SB1 at 16..22, SB2 at 24..30.
int chainAnswer(const StandInCall& call, double firstLength, double secondLength, int result) {
  // A negative radius, so the arc runs counter-clockwise from (10, 0) to (0, 10). It leaves the
  // start heading (0, 1) and arrives heading (-1, 0), the directions of the two clothoids.
  const double arc[7] = {-10, 0, 0, 10, 0, 0, 10};
  // First clothoid: a straight piece from (10, -firstLength) up to (10, 0); second from (0, 10) leftwards.
  const double a[7] = {1e20, 1e20, firstLength, 10, -firstLength, 0, 1};
  const double b[7] = {1e20, 1e20, secondLength, 0, 10, -1, 0};
  // The three blocks are eight slots apart, so slots 15 and 23 between them stay as the member
  // passed them.
  for (size_t i = 0; i < 7; ++i) {
    call.d(8 + i) = arc[i];
    call.d(16 + i) = a[i];
    call.d(24 + i) = b[i];
  }
  return result;
}

// With length 0 the first clothoid's base point, (10, 0), is already the arc's start, and the arc
// must come out with the routine's own end points. Code 2 also shows that this member accepts a
// positive code.
TEST(FilletTTMarshal, RadiusLengthChainKeepsTheArcSamplesOfEmptyClothoids) {
  ScopedStandIn standIn(0, [](const StandInCall& call) { return chainAnswer(call, 0, 0, 2); });
  RvGeSpiral first, second;
  AcGeCircArc2d arc;
  int code = 77;
  ASSERT_EQ(RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_length(kP1, kV, kP3, 1, -10, 2, first, arc,
                                                                             second, &code),
            1);
  EXPECT_EQ(code, 2);
  expectArc(arc, AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
  EXPECT_EQ(first.basePoint(), AcGePoint2d(10, 0));
  EXPECT_EQ(second.startDirection(), AcGeVector2d(-1, 0));
}

// A first clothoid that cannot be evaluated gives no joint: the member fails and writes nothing.
TEST(FilletTTMarshal, RadiusLengthChainFailsWhenTheClothoidCannotBeEvaluated) {
  // The chain routine succeeds with two clothoids of length 5, so the first one runs from (10, -5)
  // to (10, 0). Calls to other routines get -1, which makes evaluating that end point fail.
  ScopedStandIn standIn(0, [](const StandInCall& call) {
    return call.routine == "RV_JCL_D1" ? chainAnswer(call, 5, 5, 0) : -1;  // every spiral query fails
  });
  RvGeSpiral first(AcGePoint2d(9, 9)), second(first);
  AcGeCircArc2d arc(AcGePoint2d(1, 2), 3);
  int code = 77;
  EXPECT_EQ(RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_length(kP1, kV, kP3, 1, -10, 2, first, arc,
                                                                             second, &code),
            0);
  // The code is that of the chain routine, which did succeed. A code of 0 therefore does not prove
  // that the member succeeded; its return value has to be checked.
  EXPECT_EQ(code, 0);
  EXPECT_EQ(arc.center(), AcGePoint2d(1, 2));
  EXPECT_EQ(first.basePoint(), AcGePoint2d(9, 9));
  EXPECT_EQ(second.basePoint(), AcGePoint2d(9, 9));
}

TEST(FilletTTMarshal, RadiusCentreChainSetsTheRadiusUnchanged) {
  ScopedStandIn standIn(0, [](const StandInCall& call) {
    // The block starts at slot 6, where the radius went in, and its points fit radius 7 about (1,
    // 1): the start is (8, 1) and the end (1, 8).
    const double block[7] = {-7, 1, 1, 8, 1, 1, 8};  // r, centre, start, end
    for (size_t i = 0; i < 7; ++i) call.d(6 + i) = block[i];
    return 3;
  });
  RvGeSpiral first, second;
  // Clockwise on purpose: a member that derived the sense from the negative radius, as the
  // single-arc members do, would turn it counter-clockwise.
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 2, 0, 1, AcGeVector2d::kXAxis, true);
  int code = 77;
  ASSERT_EQ(
      RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_center(kP1, kV, kP3, -7, kQ, first, arc, second, &code),
      1);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(arc.center(), AcGePoint2d(1, 1));
  // The sign is kept in the arc itself, so code that uses the result of this member must be
  // prepared for a negative radius.
  EXPECT_EQ(arc.radius(), -7);
  EXPECT_TRUE(arc.isClockWise());  // the caller's sense stays
  // Seen from the centre (1, 1), the start point (8, 1) lies along the positive x axis, which is
  // angle 0.
  EXPECT_NEAR(arc.startAng(), 0.0, 1e-15);
}

}  // namespace
