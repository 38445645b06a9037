// What the transition members of RvGeFillet hand to the routines and do with their answers, against the
// recording stand-in.
#include <functional>

#include "../fillet/fillet_support.h"
#include "../spiral/spiral_standin.h"

namespace transition_marshal {

using F = RvGeFillet;

// The coordinates and radii differ from one another within a routine's inputs, so a swapped pair
// of slots shows up as a wrong value and not as a chance match.
const AcGePoint2d kT1(-100, 1), kT2(2, 3), kQ(7, 8);
const AcGeCircArc2d kCircle(AcGePoint2d(40, 50), 25.0, 0.0, 1.0);
// The second circle has angles of its own, 0.5 to 2.0, so a test can tell a moved centre from a
// circle that was rebuilt with other angles.
const AcGeCircArc2d kSecond(AcGePoint2d(-30, 60), 12.0, 0.5, 2.0);

// A spiral block as a routine might write it (a negative end radius stays as given).
const double kTransitionMarshalBlock[3][7] = {
    {1e20, 150, 40, 1, 2, 0.6, 0.8}, {-1e20, -90, 25, 3, 4, 0, 1}, {200, 300, 10, 5, 6, 1, 0}};

// A spiral takes seven consecutive slots from `at`: start radius, end radius, base length, base
// point x and y, start direction x and y. Block 0 written at slot 11 therefore fills 11 to 17,
// with the base length 40 in slot 13.
void writeBlock(const StandInCall& call, size_t at, int which) {
  for (size_t i = 0; i < 7; ++i) call.d(at + i) = kTransitionMarshalBlock[which][i];
}

// The comparison is exact because the values are copied and not computed. The offset has no slot
// in the block, so it is passed in: 4 where the member fills a spiral made by untouchedSpiral,
// which keeps its own offset, and 0 where the member creates the spiral.
void expectSpiral(const RvGeSpiral& s, int which, double offset) {
  const double* b = kTransitionMarshalBlock[which];
  EXPECT_EQ(s.startRadius(), b[0]);
  EXPECT_EQ(s.endRadius(), b[1]);
  EXPECT_EQ(s.baseLength(), b[2]);
  EXPECT_EQ(s.basePoint(), AcGePoint2d(b[3], b[4]));
  EXPECT_EQ(s.startDirection(), AcGeVector2d(b[5], b[6]));
  EXPECT_EQ(s.offset(), offset);
}

// A spiral nobody wrote: all fields as the test set them.
RvGeSpiral untouchedSpiral() { return RvGeSpiral(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 77, 66, 55, 4); }
// These values appear in none of the blocks, so a single field copied from a routine's answer
// after a failure is enough to fail here.
void expectUntouched(const RvGeSpiral& s) {
  EXPECT_EQ(s.startRadius(), 77);
  EXPECT_EQ(s.endRadius(), 66);
  EXPECT_EQ(s.baseLength(), 55);
  EXPECT_EQ(s.offset(), 4);
}

void expectValues(const StandInCall& call, const std::vector<double>& expected, size_t from = 0) {
  size_t i = from;
  for (double e : expected) {
    EXPECT_EQ(call.v(i), e) << call.routine << " slot " << i;
    ++i;
  }
}

// Bulge block: quarter circle of radius 10 about the origin, from (10, 0) to (0, 10), counter-clockwise
// (rho negative: the included angle -lambda / rho is positive).
constexpr double kQuarter = 10 * kFilletPi / 2;
// Six slots: start x and y, end x and y, rho, lambda. With rho -10 and lambda 15.708 the included
// angle is -15.708 / -10 = 1.5708, a quarter turn counter-clockwise. A rho of 0 marks an arc that
// is not set.
void writeBulge(const StandInCall& call, size_t at, double rho) {
  const double v[6] = {10, 0, 0, 10, rho, kQuarter};
  for (size_t i = 0; i < 6; ++i) call.d(at + i) = v[i];
}

// --- Single clothoids ----------------------------------------------------------------------------------

TEST(TransitionMarshal, TangentClothoidSlotsAndCode) {
  for (int result : {0, -1, 1}) {
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      writeBlock(call, 11, 0);
      return result;
    });
    RvGeSpiral s = untouchedSpiral();
    EXPECT_EQ(F::math_fillet_TC_clothoid(kT1, kT2, kCircle, s), result);
    ASSERT_EQ(standIn->calls.size(), 1u);
    const StandInCall& call = standIn->calls[0];
    EXPECT_EQ(call.routine, "RV_JCL_R13");
    ASSERT_EQ(call.values.size(), 18u);
    // This routine takes the radius before the centre (25, 40, 50), whereas the chain routines
    // further down take the centre first (40, 50, 25). The block starts at 11, so 11 + 7 gives the
    // 18 slots.
    expectValues(call, {-100, 1, 2, 3, 25, 40, 50});
    if (result == 0) expectSpiral(s, 0, 4);
    else expectUntouched(s);
  }
}

// These members turn the routine's code round: 0 from the routine becomes 1 for the caller, and -1
// becomes 0. The spiral follows the routine's code as elsewhere, but the points are the caller's
// own storage and change even when the call fails.
TEST(TransitionMarshal, LengthRadiusMembersWriteTheCallersPoints) {
  for (int result : {0, -1}) {
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      // Slot 6 is the x of the centre. The y in slot 7 is left alone, as are the y of the second
      // point (20) and the x of the third (21).
      call.d(6) = 11;  // centre, written by the routine
      writeBlock(call, 12, 1);
      call.d(19) = 13;  // second point
      call.d(22) = 14;  // third point
      return result;
    });
    RvGeSpiral s = untouchedSpiral();
    AcGePoint2d centre(1, 1), second(2, 2), third(3, 3);
    EXPECT_EQ(F::math_fillet_TC_clothoid_length_radius_center(kT1, kT2, 60, -250, centre, s, second, third),
              result == 0 ? 1 : 0);
    const StandInCall& call = standIn->calls.at(0);
    EXPECT_EQ(call.routine, "RV_JCL_R4");
    ASSERT_EQ(call.values.size(), 23u);
    expectValues(call, {-100, 1, 2, 3, 60, -250, 1, 1});
    // The addresses show that no copy stands between the caller's points and the routine. Because
    // x and y are adjacent, the write to slot 22 lands in third.y, one double after the address
    // held in slot 21.
    EXPECT_EQ(call.args[6], &centre.x);
    EXPECT_EQ(call.args[19], &second.x);
    EXPECT_EQ(call.args[21], &third.x);
    EXPECT_EQ(centre.x, 11);
    EXPECT_EQ(second.x, 13);
    EXPECT_EQ(third.y, 14);
    if (result == 0) expectSpiral(s, 1, 4);
    else expectUntouched(s);
  }

  // The variant with a start point has two more inputs, kQ in slots 4 and 5, which moves the
  // lengths to 6 and 7, the caller's point to 8 and 9 and the spiral block to 14. The last block
  // slot is 20, hence 21 slots.
  ScopedStandIn standIn(0, [](const StandInCall& call) {
    writeBlock(call, 14, 2);
    return 0;
  });
  RvGeSpiral s = untouchedSpiral();
  AcGePoint2d point(5, 5);
  EXPECT_EQ(F::math_fillet_TC_clothoid_length_radius_point_start(kT1, kT2, kQ, 60, 250, s, point), 1);
  const StandInCall& call = standIn->calls.at(0);
  EXPECT_EQ(call.routine, "RV_JCL_R1");
  ASSERT_EQ(call.values.size(), 21u);
  expectValues(call, {-100, 1, 2, 3, 7, 8, 60, 250, 5, 5});
  EXPECT_EQ(call.args[8], &point.x);
  expectSpiral(s, 2, 4);
}

// --- Clothoids between two circles -------------------------------------------------------------------------

TEST(TransitionMarshal, CircleCircleClothoids) {
  // Both routines share one slot layout, so one loop body checks them and only the name and the
  // member differ.
  struct Case {
    const char* routine;
    std::function<int(double&, double&, RvGeSpiral&, RvGeSpiral&)> member;
  } cases[] = {
      {"RV_JCL_A1", [](double& a, double& b, RvGeSpiral& s,
                       RvGeSpiral& t) { return F::math_fillet_CC_clothoid(kCircle, kSecond, a, b, s, t); }},
      {"RV_JCS_A1", [](double& a, double& b, RvGeSpiral& s,
                       RvGeSpiral& t) { return F::math_fillet_fix_CC_clothoid(kCircle, kSecond, a, b, s, t); }},
  };
  for (const Case& c : cases) {
    for (int result : {0, -2}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        // Slots 6 and 7 are read and written: the routine receives 3 and 4 there and answers with
        // 101 and 102. The two spiral blocks follow at 8 and 15, which makes 22 slots.
        call.d(6) = 101;
        call.d(7) = 102;
        writeBlock(call, 8, 0);
        writeBlock(call, 15, 1);
        return result;
      });
      double v1 = 3, v2 = 4;
      RvGeSpiral s = untouchedSpiral(), t = untouchedSpiral();
      EXPECT_EQ(c.member(v1, v2, s, t), result);
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.routine, c.routine);
      ASSERT_EQ(call.values.size(), 22u);
      expectValues(call, {40, 50, 25, -30, 60, 12, 3, 4});
      if (result == 0) {
        EXPECT_EQ(v1, 101);
        EXPECT_EQ(v2, 102);
        expectSpiral(s, 0, 4);
        expectSpiral(t, 1, 4);
      } else {
        // The routine has already written 101 and 102 by now, so the old values survive only
        // because the member hands over its answer after checking the code.
        EXPECT_EQ(v1, 3);
        EXPECT_EQ(v2, 4);
        expectUntouched(s);
        expectUntouched(t);
      }
    }
  }
}

TEST(TransitionMarshal, MovedCircleGetsTheNewCentreOnlyOnSuccess) {
  struct Case {
    const char* routine;
    bool movedFirst;
    std::function<int(AcGeCircArc2d&, RvGeSpiral&, double&)> member;
  } cases[] = {
      {"RV_JCL_A2", false,
       [](AcGeCircArc2d& m, RvGeSpiral& s, double& v) {
         return F::math_fillet_CC_clothoid_point_start(kCircle, m, kQ, 33, 7, s, v);
       }},
      {"RV_JCS_A2", false,
       [](AcGeCircArc2d& m, RvGeSpiral& s, double& v) {
         return F::math_fillet_fix_CC_clothoid_point_start(kCircle, m, kQ, 33, 7, s, v);
       }},
      {"RV_JCL_A3", true,
       [](AcGeCircArc2d& m, RvGeSpiral& s, double& v) {
         return F::math_fillet_CC_clothoid_point_end(m, kCircle, kQ, 33, 7, s, v);
       }},
      {"RV_JCS_A3", true,
       [](AcGeCircArc2d& m, RvGeSpiral& s, double& v) {
         return F::math_fillet_fix_CC_clothoid_point_end(m, kCircle, kQ, 33, 7, s, v);
       }},
  };
  for (const Case& c : cases) {
    for (int result : {0, -1, 3}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        // Slot 8 carries the value in and out, slots 9 and 10 the new centre, and the spiral block
        // fills 11 to 17.
        call.d(8) = 55;   // value
        call.d(9) = 500;  // new centre
        call.d(10) = 600;
        writeBlock(call, 11, 2);
        return result;
      });
      // A fresh copy for each result, since a successful call moves the circle and the next round
      // expects the old centre.
      AcGeCircArc2d moved = kSecond;
      RvGeSpiral s = untouchedSpiral();
      double value = 9;
      EXPECT_EQ(c.member(moved, s, value), result);
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.routine, c.routine);
      // One expectation serves both argument orders. The members ending in point_end take the
      // moved circle first, yet the fixed circle still goes to slots 0 to 2 and the moved circle
      // contributes only its radius, in slot 6.
      ASSERT_EQ(call.values.size(), 18u);
      // Fixed centre, fixed radius, point, flag unchanged, moved radius, w1, value.
      expectValues(call, {40, 50, 25, 7, 8, 7, 12, 33, 9});
      // Only the centre may change. Radius and angles have to stay as they were for every result,
      // success included.
      EXPECT_EQ(moved.radius(), 12.0);
      EXPECT_NEAR(moved.startAng(), 0.5, 1e-12);
      EXPECT_NEAR(moved.endAng(), 2.0, 1e-12);
      if (result == 0) {
        EXPECT_EQ(moved.center(), AcGePoint2d(500, 600));
        EXPECT_EQ(value, 55);
        expectSpiral(s, 2, 4);
      } else {
        EXPECT_EQ(moved.center(), kSecond.center());
        EXPECT_EQ(value, 9);
        expectUntouched(s);
      }
    }
  }
}

// --- Chains with one outcome ---------------------------------------------------------------------------

struct ChainCase {
  const char* routine;
  // Total number of arguments. It equals the start of the bulge block plus 6, for example 23 + 6 =
  // 29.
  size_t slots;
  std::vector<double> head;  // values after the tangent and circle (w1, choice ...)
  // First slot of each spiral block, in the order in which the member takes its spirals; the
  // number of entries also tells the tests how many spirals the chain has.
  std::vector<size_t> spiralsAt;
  std::vector<double> presets;  // base-length presets of the spiral blocks
  // First slot of the arc's six values, which come after the last spiral block although the arc
  // stands between the spirals in the member's argument list.
  size_t bulgeAt;
  // Takes an array of three spirals so that chains of two and of three fit one signature; a chain
  // of two leaves the last one alone.
  std::function<int(RvGeSpiral*, AcGeCircArc2d&)> member;
};

// Seven slots for tangent and circle come first, then w1 and, where the member has one, the
// choice. With a choice the blocks start at 7 + 2 = 9, without it at 8. The choice is recoded: any
// of the non-zero values used here (7, -3) reaches the routine as 2, and 0 as 1.
std::vector<ChainCase> chainCases() {
  return {
      {"RV_JCL_RA4",
       29,
       {5, 2},
       {9, 16},
       {21, 22},
       23,
       [](RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid(kT1, kT2, kCircle, 5, 7, 21, 22, s[0], a, s[1]);
       }},
      {"RV_JCL_RA4",
       29,
       {5, 1},
       {9, 16},
       {21, 22},
       23,
       [](RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid(kT1, kT2, kCircle, 5, 0, 21, 22, s[0], a, s[1]);
       }},
      {"RV_JCL_RA4A",
       28,
       {5},
       {8, 15},
       {21, 22},
       22,
       [](RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid_backward(kT1, kT2, kCircle, 5, 21, 22, s[0], a, s[1]);
       }},
      {"RV_JCL_RA4B",
       28,
       {5},
       {8, 15},
       {21, 22},
       22,
       [](RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid_forward(kT1, kT2, kCircle, 5, 21, 22, s[0], a, s[1]);
       }},
      {"RV_JCL_RA3",
       36,
       {5, 2},
       {9, 16, 23},
       {21, 22, 23},
       30,
       [](RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid_clothoid(kT1, kT2, kCircle, 5, -3, 21, 22, 23, s[0], a, s[1],
                                                                   s[2]);
       }},
      {"RV_JCL_RA3",
       36,
       {5, 1},
       {9, 16, 23},
       {21, 22, 23},
       30,
       [](RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid_clothoid(kT1, kT2, kCircle, 5, 0, 21, 22, 23, s[0], a, s[1],
                                                                   s[2]);
       }},
      {"RV_JCL_RA3A",
       35,
       {5},
       {8, 15, 22},
       {21, 22, 23},
       29,
       [](RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid_clothoid_backward(kT1, kT2, kCircle, 5, 21, 22, 23, s[0], a,
                                                                            s[1], s[2]);
       }},
      {"RV_JCL_RA3B",
       35,
       {5},
       {8, 15, 22},
       {21, 22, 23},
       29,
       [](RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid_clothoid_forward(kT1, kT2, kCircle, 5, 21, 22, 23, s[0], a,
                                                                           s[1], s[2]);
       }},
  };
}

TEST(TransitionMarshal, ChainsSlotsChoiceAndArc) {
  for (const ChainCase& c : chainCases()) {
    // A rho of -10 yields a real arc, while 0 means the routine set none; the call succeeds in
    // both cases and the spirals are filled in both.
    for (double rho : {-10.0, 0.0}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        for (size_t i = 0; i < c.spiralsAt.size(); ++i) writeBlock(call, c.spiralsAt[i], static_cast<int>(i));
        writeBulge(call, c.bulgeAt, rho);
        return 0;
      });
      RvGeSpiral s[3] = {untouchedSpiral(), untouchedSpiral(), untouchedSpiral()};
      AcGeCircArc2d arc(AcGePoint2d(1, 1), 2.0, 0.0, 1.0);
      EXPECT_EQ(c.member(s, arc), 0) << c.routine;
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.routine, c.routine);
      ASSERT_EQ(call.values.size(), c.slots);
      expectValues(call, {-100, 1, 2, 3, 40, 50, 25});
      expectValues(call, c.head, 7);
      for (size_t i = 0; i < c.spiralsAt.size(); ++i) {
        // The caller's spirals hold 77, 66 and 55, yet none of that reaches the routine. Each
        // block goes in as zeros except for its third slot, the base length, which carries the
        // preset (21, 22, 23).
        for (size_t k = 0; k < 7; ++k) EXPECT_EQ(call.v(c.spiralsAt[i] + k), k == 2 ? c.presets[i] : 0.0) << c.routine;
        expectSpiral(s[i], static_cast<int>(i), 4);
      }
      for (size_t k = 0; k < 6; ++k) EXPECT_EQ(call.v(c.bulgeAt + k), 0.0);
      // With rho 0 the arc must still be the one constructed above: centre (1, 1), radius 2,
      // angles 0 to 1, so it starts at (3, 1) and ends at (1 + 2 cos 1, 1 + 2 sin 1).
      if (rho == 0.0)
        expectArc(arc, AcGePoint2d(3, 1), AcGePoint2d(1, 1) + AcGeVector2d(2 * std::cos(1.0), 2 * std::sin(1.0)),
                  AcGePoint2d(1, 1), false);
      else expectArc(arc, AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
    }
  }
}

// A negative code is a failure as a positive one: nothing is filled.
TEST(TransitionMarshal, ChainsFailingLeaveTheOutputs) {
  for (const ChainCase& c : chainCases()) {
    for (int result : {-1, 1}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        for (size_t i = 0; i < c.spiralsAt.size(); ++i) writeBlock(call, c.spiralsAt[i], static_cast<int>(i));
        // A usable arc is written along with the failing code, so an unchanged arc below is due to
        // the code and not to a rho of 0.
        writeBulge(call, c.bulgeAt, -10);
        return result;
      });
      RvGeSpiral s[3] = {untouchedSpiral(), untouchedSpiral(), untouchedSpiral()};
      AcGeCircArc2d arc(AcGePoint2d(1, 1), 2.0, 0.0, 1.0);
      EXPECT_EQ(c.member(s, arc), result);
      for (const RvGeSpiral& sp : s) expectUntouched(sp);
      EXPECT_EQ(arc.center(), AcGePoint2d(1, 1));
      EXPECT_EQ(arc.radius(), 2.0);
    }
  }
}

TEST(TransitionMarshal, ClothoidCurveWritesTheVectorItself) {
  ScopedStandIn standIn(0, [](const StandInCall& call) {
    writeBlock(call, 8, 1);
    // The vector lies inside the arc's values here: points in 15 to 18, vector in 19 and 20, rho
    // in 21, lambda in 22. That is why writeBulge, which expects rho right after the points,
    // cannot be used.
    const double v[8] = {10, 0, 0, 10, 0.25, -0.5, -10, kQuarter};
    for (size_t i = 0; i < 8; ++i) call.d(15 + i) = v[i];
    return 0;
  });
  RvGeSpiral s = untouchedSpiral();
  AcGeCircArc2d arc;
  AcGeVector2d vector(1, 1);
  EXPECT_EQ(F::math_fillet_TC_clothoid_curve(kT1, kT2, kCircle, 5, 44, s, arc, vector), 0);
  const StandInCall& call = standIn->calls.at(0);
  EXPECT_EQ(call.routine, "RV_JCL_R40");
  ASSERT_EQ(call.values.size(), 23u);
  // The 44 in slot 10 is the base-length preset, third slot of the block that starts at 8. The
  // list stops before slot 19, where the caller's vector begins.
  expectValues(call, {-100, 1, 2, 3, 40, 50, 25, 5, 0, 0, 44, 0, 0, 0, 0});
  EXPECT_EQ(call.args[19], &vector.x);
  EXPECT_EQ(vector, AcGeVector2d(0.25, -0.5));
  expectSpiral(s, 1, 4);
  expectArc(arc, AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
}

// --- Every solution ------------------------------------------------------------------------------------------

// Writes `count` chain records: record i holds the blocks (i, i+1, i+2) mod 3 and a quarter arc.
void writeChains(double* buffer, int count, double rho) {
  // A record is 27 doubles: three spiral blocks of 7 at 0, 7 and 14, then the arc's six values at
  // 21.
  for (int i = 0; i < count; ++i) {
    double* rec = buffer + 27 * i;
    // The blocks rotate from record to record: record 0 holds 0, 1, 2 and record 1 holds 1, 2, 0.
    // A member that reads the wrong record or mixes up the spirals therefore yields a visible
    // mismatch.
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 7; ++j) rec[7 * k + j] = kTransitionMarshalBlock[(i + k) % 3][j];
    const double bulge[6] = {10, 0, 0, 10, rho, kQuarter};
    for (int j = 0; j < 6; ++j) rec[21 + j] = bulge[j];
  }
}

// The array stores void pointers, so each element has to be cast back to its real type before
// delete, and only its position tells the type. A chain is spiral, arc, spiral, spiral, or with a
// segment spiral, arc, spiral, segment, spiral. Index 8 of a five-piece array gives 8 % 5 = 3, the
// segment.
void deleteChain(AcArray<void*>& a, bool withSegment) {
  const int per = withSegment ? 5 : 4;
  for (int i = 0; i < a.length(); ++i) {
    int k = i % per;
    if (k == 1) delete static_cast<AcGeCircArc2d*>(a[i]);
    else if (withSegment && k == 3) delete static_cast<AcGeLineSeg2d*>(a[i]);
    else delete static_cast<RvGeSpiral*>(a[i]);
  }
  // Emptied so that no pointer to a deleted object stays in the array.
  a.setLogicalLength(0);
}

TEST(TransitionMarshal, EveryChainAppendsInOrder) {
  struct Case {
    const char* routine;
    std::function<int(AcArray<void*>&)> member;
  } cases[] = {
      {"RV_JCL_RA3V",
       [](AcArray<void*>& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid_clothoid(kT1, kT2, kCircle, 5, 6, 7, 8, a);
       }},
      {"RV_JCL_RA3W",
       [](AcArray<void*>& a) {
         return F::math_fillet_TC_clothoid_curve_clothoid_S_clothoid(kT1, kT2, kCircle, 5, 6, 7, 8, a);
       }},
  };
  for (const Case& c : cases) {
    ScopedStandIn standIn(0, [](const StandInCall& call) {
      writeChains(call.buffer(11), 2, -10);
      // Record 1 starts at 27 and rho is the fifth arc value, 21 + 4 = 25.
      call.buffer(11)[27 + 25] = 0;  // second solution's arc left unset
      call.n(12) = 2;
      return 0;
    });
    AcArray<void*> a;
    AcGeCircArc2d held;
    // The element lives on the stack, so a member that deleted old entries instead of just
    // forgetting them would corrupt memory here.
    a.append(&held);  // dropped, not deleted
    EXPECT_EQ(c.member(a), 0);
    const StandInCall& call = standIn->calls.at(0);
    EXPECT_EQ(call.routine, c.routine);
    ASSERT_EQ(call.values.size(), 13u);
    expectValues(call, {-100, 1, 2, 3, 40, 50, 25, 5, 6, 7, 8, 0, 0});
    // Two solutions of four pieces each; the element held before the call is no longer counted.
    ASSERT_EQ(a.length(), 8);
    // The spirals are new objects, hence offset 0. Their end radius keeps its sign: block 1 must
    // come back with -90.
    for (int i = 0; i < 2; ++i) {
      expectSpiral(*static_cast<RvGeSpiral*>(a[4 * i]), i % 3, 0);
      expectSpiral(*static_cast<RvGeSpiral*>(a[4 * i + 2]), (i + 1) % 3, 0);
      expectSpiral(*static_cast<RvGeSpiral*>(a[4 * i + 3]), (i + 2) % 3, 0);
    }
    // An arc the routine left unset still takes its place in the array as a default arc, so every
    // solution has four entries and the index arithmetic holds.
    expectArc(*static_cast<AcGeCircArc2d*>(a[1]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
    const AcGeCircArc2d unset;
    EXPECT_EQ(static_cast<AcGeCircArc2d*>(a[5])->radius(), unset.radius());
    deleteChain(a, false);
  }
}

TEST(TransitionMarshal, LineAndSChainValueOrderAndSegments) {
  ScopedStandIn standIn(0, [](const StandInCall& call) {
    // This routine has two buffers: chains in slot 8 and segments, four doubles per solution, in
    // slot 9. The count follows in slot 10.
    writeChains(call.buffer(8), 2, -10);
    for (int i = 0; i < 2; ++i) {
      double* seg = call.buffer(9) + 4 * i;
      seg[0] = i;
      seg[1] = 1;
      seg[2] = i + 10;
      seg[3] = 11;
    }
    call.n(10) = 2;
    return -1 + 1;
  });
  AcArray<void*> a;
  EXPECT_EQ(F::math_fillet_TC_clothoid_curve_clothoid_line_S_clothoid(kT1, kT2, kCircle, 5, 6, 7, 8, 9, a), 0);
  const StandInCall& call = standIn->calls.at(0);
  EXPECT_EQ(call.routine, "RV_JCL_RA3R");
  ASSERT_EQ(call.values.size(), 15u);
  expectValues(call, {-100, 1, 2, 3, 40, 50, 25, 5});
  expectValues(call, {0}, 10);
  expectValues(call, {7, 8, 9, 6}, 11);  // w3, w4, w5, then w2
  // Five pieces per solution. The segment sits at position 3, between the second and the third
  // spiral, and is read from the separate buffer by the same solution index.
  ASSERT_EQ(a.length(), 10);
  for (int i = 0; i < 2; ++i) {
    expectSpiral(*static_cast<RvGeSpiral*>(a[5 * i]), i % 3, 0);
    expectSpiral(*static_cast<RvGeSpiral*>(a[5 * i + 2]), (i + 1) % 3, 0);
    auto* seg = static_cast<AcGeLineSeg2d*>(a[5 * i + 3]);
    EXPECT_EQ(seg->startPoint(), AcGePoint2d(i, 1));
    EXPECT_EQ(seg->endPoint(), AcGePoint2d(i + 10, 11));
    expectSpiral(*static_cast<RvGeSpiral*>(a[5 * i + 4]), (i + 2) % 3, 0);
  }
  deleteChain(a, true);
}

TEST(TransitionMarshal, EveryChainFailingLeavesTheArray) {
  for (int result : {-1, 2}) {
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      if (call.routine == "RV_JCL_RA3R") {
        writeChains(call.buffer(8), 1, -10);
        call.n(10) = 1;
      } else {
        writeChains(call.buffer(11), 1, -10);
        call.n(12) = 1;
      }
      return result;
    });
    AcArray<void*> a;
    AcGeCircArc2d held;
    a.append(&held);
    EXPECT_EQ(F::math_fillet_TC_clothoid_curve_clothoid_clothoid(kT1, kT2, kCircle, 5, 6, 7, 8, a), result);
    EXPECT_EQ(F::math_fillet_TC_clothoid_curve_clothoid_S_clothoid(kT1, kT2, kCircle, 5, 6, 7, 8, a), result);
    EXPECT_EQ(F::math_fillet_TC_clothoid_curve_clothoid_line_S_clothoid(kT1, kT2, kCircle, 5, 6, 7, 8, 9, a), result);
    // On failure the earlier element stays, whereas success drops it. The array must therefore not
    // be cleared before the code is known.
    ASSERT_EQ(a.length(), 1);
    EXPECT_EQ(a[0], &held);
  }
}

// More than the buffer's ten solutions is never read past the buffer.
TEST(TransitionMarshal, EveryChainReadsAtMostTenSolutions) {
  ScopedStandIn standIn(0, [](const StandInCall& call) {
    writeChains(call.buffer(11), 10, -10);
    call.n(12) = 50;
    return 0;
  });
  AcArray<void*> a;
  EXPECT_EQ(F::math_fillet_TC_clothoid_curve_clothoid_clothoid(kT1, kT2, kCircle, 5, 6, 7, 8, a), 0);
  EXPECT_EQ(a.length(), 40);
  deleteChain(a, false);
}

TEST(TransitionMarshal, AbortReturnsMinusTenOrZeroAndWritesNothing) {
  FilletAbortRecorder aborts;
  ScopedStandIn standIn;
  // From here each routine call throws instead of returning. The member has to catch this, report
  // it and return its own failure code.
  standIn->throwing = true;
  RvGeSpiral s[3] = {untouchedSpiral(), untouchedSpiral(), untouchedSpiral()};
  AcGeCircArc2d arc(AcGePoint2d(1, 1), 2.0, 0.0, 1.0);
  AcGePoint2d p(1, 2), q(3, 4), r(5, 6);
  AcArray<void*> a;
  double v1 = 1, v2 = 2;
  EXPECT_EQ(F::math_fillet_TC_clothoid(kT1, kT2, kCircle, s[0]), -10);
  // The two length and radius members return 0, since 1 is their success code and 0 their failure;
  // the others return -10.
  EXPECT_EQ(F::math_fillet_TC_clothoid_length_radius_center(kT1, kT2, 1, 2, p, s[0], q, r), 0);
  EXPECT_EQ(F::math_fillet_TC_clothoid_length_radius_point_start(kT1, kT2, kQ, 1, 2, s[0], p), 0);
  EXPECT_EQ(F::math_fillet_CC_clothoid(kCircle, kSecond, v1, v2, s[0], s[1]), -10);
  EXPECT_EQ(F::math_fillet_CC_clothoid_point_start(kCircle, arc, kQ, 1, 0, s[0], v1), -10);
  EXPECT_EQ(F::math_fillet_TC_clothoid_curve_clothoid(kT1, kT2, kCircle, 1, 0, 2, 3, s[0], arc, s[1]), -10);
  EXPECT_EQ(F::math_fillet_TC_clothoid_curve_clothoid_clothoid(kT1, kT2, kCircle, 1, 2, 3, 4, a), -10);
  EXPECT_EQ(F::math_fillet_TC_clothoid_curve_clothoid_line_S_clothoid(kT1, kT2, kCircle, 1, 2, 3, 4, 5, a), -10);
  // One message for each of the eight calls above.
  EXPECT_EQ(aborts.messages.size(), 8u);
  for (const RvGeSpiral& sp : s) expectUntouched(sp);
  EXPECT_EQ(arc.center(), AcGePoint2d(1, 1));
  EXPECT_EQ(v1, 1);
  EXPECT_EQ(a.length(), 0);
}

}  // namespace transition_marshal
