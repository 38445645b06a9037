// What the outer and inner transition members of RvGeFillet hand to the routines and do with their
// answers, against the recording stand-in.
#include <cstdint>
#include <functional>

#include "../fillet/fillet_support.h"
#include "../spiral/spiral_standin.h"

namespace transition_outer_marshal {

using F = RvGeFillet;

// Built anew for each use because the members take their first circle by non-const reference; a
// shared constant could not be passed.
AcGeCircArc2d first() { return AcGeCircArc2d(AcGePoint2d(40, 50), 25.0, 0.0, 1.0); }
const AcGeCircArc2d kSecond(AcGePoint2d(-30, 60), 12.0, 0.5, 2.0);
// Slots 0 to 5 of every routine in these tests: centre x, centre y and radius of the first circle,
// then the same for the second.
const std::vector<double> kCircles{40, 50, 25, -30, 60, 12};

const double kTransitionOuterMarshalBlock[2][7] = {{1e20, -150, 40, 1, 2, 0.6, 0.8}, {-1e20, 90, 25, 3, 4, 0, 1}};
void writeBlock(const StandInCall& call, size_t at, int which) {
  for (size_t i = 0; i < 7; ++i) call.d(at + i) = kTransitionOuterMarshalBlock[which][i];
}
// The offset must still be the 4 from untouchedSpiral, because the routine's block has no slot for
// it and filling the spiral leaves it alone.
void expectSpiral(const RvGeSpiral& s, int which) {
  const double* b = kTransitionOuterMarshalBlock[which];
  EXPECT_EQ(s.startRadius(), b[0]);
  EXPECT_EQ(s.endRadius(), b[1]);  // exactly as the block gives it, a negative value included
  EXPECT_EQ(s.baseLength(), b[2]);
  EXPECT_EQ(s.basePoint(), AcGePoint2d(b[3], b[4]));
  EXPECT_EQ(s.startDirection(), AcGeVector2d(b[5], b[6]));
  EXPECT_EQ(s.offset(), 4.0);
}
RvGeSpiral untouchedSpiral() { return RvGeSpiral(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 77, 66, 55, 4); }
void expectUntouched(const RvGeSpiral& s) {
  EXPECT_EQ(s.startRadius(), 77);
  EXPECT_EQ(s.baseLength(), 55);
}
// Start point, end point, rho and lambda in six slots. Lambda is 10 * pi / 2 = 15.708, so a rho of
// -10 gives a quarter turn, and 0 stands for an arc that is not set.
void writeBulge(const StandInCall& call, size_t at, double rho) {
  const double v[6] = {10, 0, 0, 10, rho, 10 * kFilletPi / 2};
  for (size_t i = 0; i < 6; ++i) call.d(at + i) = v[i];
}
// Output slots are 0 at the call, up to zerosEnd (slots the caller's own objects fill lie beyond).
void expectCall(const StandInCall& call, const std::string& routine, std::vector<double> inputs, size_t slots,
                size_t zerosEnd = SIZE_MAX) {
  EXPECT_EQ(call.routine, routine);
  // ASSERT leaves this helper at once if the count is wrong, so the loops below do not index past
  // the recorded values. The calling test itself goes on.
  ASSERT_EQ(call.values.size(), slots) << routine;
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(call.v(i), inputs[i]) << routine << " slot " << i;
  for (size_t i = inputs.size(); i < slots && i < zerosEnd; ++i) EXPECT_EQ(call.v(i), 0.0) << routine << " slot " << i;
}
// Puts the two circles before the member's own values. With a tail of {33, 44, 1} the list has 9
// entries, so the first output block starts at slot 9.
std::vector<double> inputs(std::vector<double> tail) {
  std::vector<double> v = kCircles;
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

using TwoMember = int (*)(AcGeCircArc2d&, const AcGeCircArc2d&, double, double, int, RvGeSpiral&, RvGeSpiral&);

// All the members listed share one signature and one slot layout: circles in 0 to 5, two values in
// 6 and 7, the choice in 8, spiral blocks at 9 and 16, 23 slots in total. A member with another
// layout needs a test of its own.
TEST(TransitionOuterMarshal, TwoClothoidFamilies) {
  struct Case {
    const char* routine;
    TwoMember member;
  } cases[] = {
      {"RV_JCL_A4", &F::math_fillet_CC_ext_clothoid_clothoid_length},
      {"RV_JCS_A4", &F::math_fillet_fix_CC_ext_clothoid_clothoid_length},
      {"RV_JCL_E4", &F::math_fillet_CC_int_clothoid_clothoid_length},
      {"RV_JCL_A5", &F::math_fillet_CC_ext_clothoid_in_length_radius_clothoid},
      {"RV_JCS_A5", &F::math_fillet_fix_CC_ext_clothoid_in_length_radius_clothoid},
      {"RV_JCL_E5", &F::math_fillet_CC_int_clothoid_in_length_radius_clothoid},
      {"RV_JCL_A6", &F::math_fillet_CC_ext_clothoid_out_length_radius_clothoid},
      {"RV_JCS_A6", &F::math_fillet_fix_CC_ext_clothoid_out_length_radius_clothoid},
      {"RV_JCL_E6", &F::math_fillet_CC_int_clothoid_out_length_radius_clothoid},
      {"RV_JCL_A7", &F::math_fillet_CC_ext_clothoid_ratio_radius_clothoid},
      {"RV_JCS_A7", &F::math_fillet_fix_CC_ext_clothoid_ratio_radius_clothoid},
      {"RV_JCL_E7", &F::math_fillet_CC_int_clothoid_ratio_radius_clothoid},
  };
  for (const Case& c : cases) {
    for (auto [choice, code] : {std::pair{3, 1.0}, {0, 2.0}}) {
      for (int result : {0, -1, 4}) {
        ScopedStandIn standIn(0, [&](const StandInCall& call) {
          writeBlock(call, 9, 0);
          writeBlock(call, 16, 1);
          return result;
        });
        AcGeCircArc2d a = first();
        RvGeSpiral s = untouchedSpiral(), t = untouchedSpiral();
        EXPECT_EQ(c.member(a, kSecond, 33, 44, choice, s, t), result);
        // The choice is recoded on the way: 3 arrives as 1 and 0 arrives as 2. This is the reverse
        // of the tangent chains, where a non-zero choice arrives as 2.
        expectCall(standIn->calls.at(0), c.routine, inputs({33, 44, code}), 23);
        EXPECT_EQ(a.center(), first().center());  // only read
        // Both blocks are written for every code, so spirals left alone on -1 and 4 show that the
        // member looks at the code before it copies.
        if (result == 0) {
          expectSpiral(s, 0);
          expectSpiral(t, 1);
        } else {
          expectUntouched(s);
          expectUntouched(t);
        }
      }
    }
  }
}

TEST(TransitionOuterMarshal, ClothoidArcClothoid) {
  using M = int (*)(AcGeCircArc2d&, const AcGeCircArc2d&, double, double, double, int, RvGeSpiral&, AcGeCircArc2d&,
                    RvGeSpiral&);
  std::pair<const char*, M> cases[] = {{"RV_JCL_A8", &F::math_fillet_CC_ext_clothoid_curve_clothoid_length_radius},
                                       {"RV_JCS_A8", &F::math_fillet_fix_CC_ext_clothoid_curve_clothoid_length_radius},
                                       {"RV_JCL_E8", &F::math_fillet_CC_int_clothoid_curve_clothoid_length_radius}};
  for (auto [routine, member] : cases) {
    for (double rho : {-10.0, 0.0}) {
      for (int result : {0, -3}) {
        ScopedStandIn standIn(0, [&](const StandInCall& call) {
          // One more input than in the two-clothoid members moves the first block to slot 10. The
          // arc lies between the spirals, at 17 to 22, and the second block fills 23 to 29.
          writeBlock(call, 10, 0);
          writeBulge(call, 17, rho);
          writeBlock(call, 23, 1);
          return result;
        });
        AcGeCircArc2d a = first(), arc(AcGePoint2d(1, 1), 2.0, 0.0, 1.0);
        RvGeSpiral s = untouchedSpiral(), t = untouchedSpiral();
        EXPECT_EQ(member(a, kSecond, 5, 6, 7, 1, s, arc, t), result);
        expectCall(standIn->calls.at(0), routine, inputs({5, 6, 7, 1}), 30);
        if (result == 0) {
          expectSpiral(s, 0);
          expectSpiral(t, 1);
        } else {
          expectUntouched(s);
          expectUntouched(t);
        }
        // Two conditions have to hold before the arc changes: the code is 0 and rho is not 0. In
        // the other three combinations it keeps its centre (1, 1).
        if (result == 0 && rho != 0.0) expectArc(arc, AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
        else EXPECT_EQ(arc.center(), AcGePoint2d(1, 1));
      }
    }
  }
}

TEST(TransitionOuterMarshal, ClothoidArcAndArcClothoid) {
  using CA =
      int (*)(AcGeCircArc2d&, const AcGeCircArc2d&, double, double, int, RvGeSpiral&, AcGeCircArc2d&, AcGeVector2d&);
  std::pair<const char*, CA> ca[] = {{"RV_JCL_A80", &F::math_fillet_CC_ext_clothoid_curve_length_radius},
                                     {"RV_JCS_A80", &F::math_fillet_fix_CC_ext_clothoid_curve_length_radius},
                                     {"RV_JCL_E80", &F::math_fillet_CC_int_clothoid_curve_length_radius}};
  for (auto [routine, member] : ca) {
    for (int result : {0, -1}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        writeBlock(call, 9, 1);
        writeBulge(call, 16, -10);
        // The vector follows the arc's six values, in slots 22 and 23.
        call.d(22) = 0.5;
        call.d(23) = -0.25;
        return result;
      });
      AcGeCircArc2d a = first(), arc(AcGePoint2d(1, 1), 2.0, 0.0, 1.0);
      RvGeSpiral s = untouchedSpiral();
      AcGeVector2d vector(3, 3);
      EXPECT_EQ(member(a, kSecond, 5, 6, 0, s, arc, vector), result);
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.args[22], &vector.x);  // the caller's vector itself, written also on failure
      EXPECT_EQ(vector, AcGeVector2d(0.5, -0.25));
      // The check for zeros stops at slot 22, because the last two slots are the caller's vector
      // and hold its 3 and 3 on entry.
      expectCall(call, routine, inputs({5, 6, 2}), 24, 22);
      EXPECT_EQ(call.v(22), 3.0);  // the vector as the caller passed it
      EXPECT_EQ(call.v(23), 3.0);
      if (result == 0) {
        expectSpiral(s, 1);
        expectArc(arc, AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
      } else {
        // Spiral and arc pass through the member and are held back on failure, unlike the vector,
        // which the routine has written directly.
        expectUntouched(s);
        EXPECT_EQ(arc.center(), AcGePoint2d(1, 1));
      }
    }
  }
  using AC = int (*)(AcGeCircArc2d&, const AcGeCircArc2d&, double, double, int, AcGeCircArc2d&, RvGeSpiral&);
  std::pair<const char*, AC> ac[] = {{"RV_JCL_A81", &F::math_fillet_CC_ext_curve_clothoid_length_radius},
                                     {"RV_JCS_A81", &F::math_fillet_fix_CC_ext_curve_clothoid_length_radius},
                                     {"RV_JCL_E81", &F::math_fillet_CC_int_curve_clothoid_length_radius}};
  for (auto [routine, member] : ac) {
    ScopedStandIn standIn(0, [](const StandInCall& call) {
      writeBlock(call, 9, 0);  // the spiral block comes first
      writeBulge(call, 16, -10);
      return 0;
    });
    AcGeCircArc2d a = first(), arc;
    RvGeSpiral s = untouchedSpiral();
    // The member takes the arc before the spiral, following the course of the curve, but the
    // routine's slots keep the spiral first. The choice 9 arrives as 1.
    EXPECT_EQ(member(a, kSecond, 5, 6, 9, arc, s), 0);
    expectCall(standIn->calls.at(0), routine, inputs({5, 6, 1}), 22);
    expectSpiral(s, 0);
    expectArc(arc, AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
  }
}

// The arrays hold void pointers to objects the test has to delete, each through its real type.
// Entries before `from` belong to the test's stack and must be skipped.
void deletePair(AcArray<void*>& spirals, AcArray<void*>& arcs, int from) {
  for (int i = from; i < spirals.length(); ++i) delete static_cast<RvGeSpiral*>(spirals[i]);
  for (int i = from; i < arcs.length(); ++i) delete static_cast<AcGeCircArc2d*>(arcs[i]);
}

TEST(TransitionOuterMarshal, LengthCurveAppendsRows) {
  using M = int (*)(AcGeCircArc2d&, const AcGeCircArc2d&, double, double, AcArray<void*>&, AcArray<void*>&);
  std::pair<const char*, M> cases[] = {{"RV_JCL_A83", &F::math_fillet_CC_clothoid_length_curve},
                                       {"RV_JCS_A83", &F::math_fillet_fix_CC_clothoid_length_curve}};
  for (auto [routine, member] : cases) {
    ScopedStandIn standIn(0, [](const StandInCall& call) {
      // The third of the last slots goes in as the number of rows the buffer can take; slot 8 is
      // the buffer and slot 9 the count that comes back.
      EXPECT_EQ(call.n(10), 1000);  // capacity
      double* rows = call.buffer(8);
      // A row is 15 doubles: the spiral block in 0 to 6, the arc's points in 7 to 10, rho in 13
      // and lambda in 14. The 77 and 88 in between make sure that rho is not read right after the
      // points.
      const double row0[15] = {1e20, -25, 40, 1, 2, 0.6, 0.8, 10, 0, 0, 10, 77, 88, -10, 10 * kFilletPi / 2};
      const double row1[15] = {-1e20, 30, 20, 3, 4, 0, 1, 5, 5, 6, 6, 0, 0, 0, 3};
      for (int i = 0; i < 15; ++i) rows[i] = row0[i], rows[15 + i] = row1[i];
      call.n(9) = 2;
      return 0;
    });
    AcArray<void*> spirals, arcs;
    RvGeSpiral heldSpiral;
    AcGeCircArc2d heldArc;
    spirals.append(&heldSpiral);
    arcs.append(&heldArc);
    AcGeCircArc2d a = first();
    EXPECT_EQ(member(a, kSecond, 5, 6, spirals, arcs), 0);
    expectCall(standIn->calls.at(0), routine, inputs({5, 6, 0, 0, 1000}), 11);
    // The element held before plus two rows. These members append to what is there, whereas the
    // members that return every chain drop the old entries.
    ASSERT_EQ(spirals.length(), 3);
    ASSERT_EQ(arcs.length(), 3);
    EXPECT_EQ(spirals[0], &heldSpiral);
    EXPECT_EQ(arcs[0], &heldArc);
    auto* s0 = static_cast<RvGeSpiral*>(spirals[1]);
    // Row 0 gives -25. Spirals created here lose the sign, while spirals filled in place, as in
    // expectSpiral, keep it.
    EXPECT_EQ(s0->endRadius(), 25.0);  // the constructor keeps the magnitude
    EXPECT_EQ(s0->startRadius(), 1e20);
    EXPECT_EQ(s0->baseLength(), 40);
    EXPECT_EQ(s0->offset(), 0.0);
    EXPECT_EQ(static_cast<RvGeSpiral*>(spirals[2])->basePoint(), AcGePoint2d(3, 4));
    expectArc(*static_cast<AcGeCircArc2d*>(arcs[1]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
    const AcGeCircArc2d unset;
    // The second row still gets an arc, so spirals and arcs stay in step and share one index.
    EXPECT_EQ(static_cast<AcGeCircArc2d*>(arcs[2])->radius(), unset.radius());  // rho 0: left default
    deletePair(spirals, arcs, 1);
  }
}

TEST(TransitionOuterMarshal, LengthCurveFailureOrAbortAppendsNothing) {
  {
    ScopedStandIn standIn(0, [](const StandInCall& call) {
      call.n(9) = 2;
      return -2;
    });
    AcArray<void*> spirals, arcs;
    AcGeCircArc2d a = first();
    EXPECT_EQ(F::math_fillet_CC_clothoid_length_curve(a, kSecond, 5, 6, spirals, arcs), -2);
    EXPECT_EQ(spirals.length(), 0);
    EXPECT_EQ(arcs.length(), 0);
  }
  FilletAbortRecorder aborts;
  ScopedStandIn standIn;
  // With a throwing routine both kinds of member, the one that appends and the one that fills,
  // return -10 and leave one message each.
  standIn->throwing = true;
  AcArray<void*> spirals, arcs;
  AcGeCircArc2d a = first();
  RvGeSpiral s = untouchedSpiral(), t = untouchedSpiral();
  EXPECT_EQ(F::math_fillet_fix_CC_clothoid_length_curve(a, kSecond, 5, 6, spirals, arcs), -10);
  EXPECT_EQ(F::math_fillet_CC_int_clothoid_clothoid_length(a, kSecond, 5, 6, 1, s, t), -10);
  EXPECT_EQ(aborts.messages.size(), 2u);
  EXPECT_EQ(spirals.length(), 0);
  expectUntouched(s);
}

// More rows reported than the buffer holds are read only as far as the buffer goes.
TEST(TransitionOuterMarshal, LengthCurveReadsAtMostTheCapacity) {
  ScopedStandIn standIn(0, [](const StandInCall& call) {
    // The count is five times the capacity, so the member has to limit it to 1000 before it walks
    // the rows; both arrays then end at the same length.
    call.n(9) = 5000;
    return 0;
  });
  AcArray<void*> spirals, arcs;
  AcGeCircArc2d a = first();
  EXPECT_EQ(F::math_fillet_CC_clothoid_length_curve(a, kSecond, 5, 6, spirals, arcs), 0);
  EXPECT_EQ(spirals.length(), 1000);
  EXPECT_EQ(arcs.length(), 1000);
  // Nothing was held beforehand, so deletion starts at index 0.
  deletePair(spirals, arcs, 0);
}

}  // namespace transition_outer_marshal
