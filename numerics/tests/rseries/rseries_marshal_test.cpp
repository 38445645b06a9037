// What the R-series, triangle and two-circle service members of RvGeFillet hand to the routines and do
// with their answers, against the recording stand-in.
#include <functional>

#include "../fillet/fillet_support.h"
#include "../spiral/spiral_standin.h"

namespace {

using F = RvGeFillet;

const double kBlock[7] = {1e20, -150, 40, 1.5, 2.5, 0.6, 0.8};

void expectSpiral(const RvGeSpiral& s) {
  EXPECT_EQ(s.startRadius(), kBlock[0]);
  EXPECT_EQ(s.endRadius(), kBlock[1]);
  EXPECT_EQ(s.baseLength(), kBlock[2]);
  EXPECT_EQ(s.basePoint(), AcGePoint2d(kBlock[3], kBlock[4]));
  EXPECT_EQ(s.startDirection(), AcGeVector2d(kBlock[5], kBlock[6]));
  EXPECT_EQ(s.offset(), 4);
}
RvGeSpiral untouchedSpiral() { return RvGeSpiral(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 77, 66, 55, 4); }
void expectUntouched(const RvGeSpiral& s) {
  EXPECT_EQ(s.startRadius(), 77);
  EXPECT_EQ(s.endRadius(), 66);
  EXPECT_EQ(s.baseLength(), 55);
  EXPECT_EQ(s.basePoint(), AcGePoint2d(9, 9));
  EXPECT_EQ(s.startDirection(), AcGeVector2d(0, 1));
  EXPECT_EQ(s.offset(), 4);
}

// The caller's arguments of an R-series member: P1 (1, 2), P2 (3, 4), P3 (5, 6), P4 (7, 8), d0 9, d1 10,
// d2 11, the by-value double 12, V (13, 14), the arc about (40, 50) of radius 25.
struct Args {
  AcGePoint2d p1{1, 2}, p2{3, 4}, p3{5, 6}, p4{7, 8};
  double d0 = 9, d1 = 10, d2 = 11;
  AcGeVector2d vec{13, 14};
  AcGeCircArc2d arc{AcGePoint2d(40, 50), 25.0, 0.25, 1.5};
  RvGeSpiral spiral = untouchedSpiral();
};

struct RSeriesCase {
  const char* routine;
  std::function<int(Args&)> call;
  std::vector<double> inputs;  // the values the routine receives before the spiral block
  int radius, centre, value;   // slots of the radius, centre x and the by-value double (-1: none)
  bool pair;                   // two returned points after the spiral block
  bool p3, d0, vec;            // which optional in-place arguments the member has
};

const std::vector<RSeriesCase>& rseriesCases() {
  static const std::vector<RSeriesCase> all = {
      {"RV_JCL_R2",
       [](Args& a) { return F::math_fillet_TC_R2_clothoid(a.p1, a.p2, a.arc, a.p3, a.d1, a.d2, a.p4, a.spiral); },
       {1, 2, 3, 4, 5, 6, 25, 40, 50, 7, 8, 10, 11},
       6,
       7,
       -1,
       false,
       true,
       false,
       false},
      {"RV_JCL_R3",
       [](Args& a) { return F::math_fillet_TC_R3_clothoid(a.p1, a.p2, a.arc, a.p3, 12, a.d1, a.d2, a.p4, a.spiral); },
       {1, 2, 3, 4, 5, 6, 12, 25, 40, 50, 7, 8, 10, 11},
       7,
       8,
       6,
       false,
       true,
       false,
       false},
      {"RV_JCL_R5",
       [](Args& a) { return F::math_fillet_TC_R5_clothoid(a.p1, a.p2, a.arc, a.d1, a.d2, a.p4, a.spiral); },
       {1, 2, 3, 4, 25, 40, 50, 7, 8, 10, 11},
       4,
       5,
       -1,
       true,
       false,
       false,
       false},
      {"RV_JCL_R6",
       [](Args& a) { return F::math_fillet_TC_R6_clothoid(a.p1, a.p2, a.arc, 12, a.d1, a.d2, a.p4, a.spiral); },
       {1, 2, 3, 4, 12, 25, 40, 50, 7, 8, 10, 11},
       5,
       6,
       4,
       true,
       false,
       false,
       false},
      {"RV_JCL_R7",
       [](Args& a) { return F::math_fillet_TC_R7_clothoid(a.p1, a.p2, a.arc, a.p3, a.d1, a.d2, a.p4, a.spiral); },
       {40, 50, 25, 5, 6, 1, 2, 3, 4, 7, 8, 10, 11},
       2,
       0,
       -1,
       true,
       true,
       false,
       false},
      {"RV_JCL_R8",
       [](Args& a) { return F::math_fillet_TC_R8_clothoid(a.p1, a.p2, a.arc, a.d1, a.d2, a.p4, a.spiral); },
       {40, 50, 25, 1, 2, 3, 4, 7, 8, 10, 11},
       2,
       0,
       -1,
       true,
       false,
       false,
       false},
      {"RV_JCL_R9",
       [](Args& a) { return F::math_fillet_TC_R9_clothoid(a.p1, a.p2, a.arc, 12, a.d1, a.d2, a.p4, a.spiral); },
       {40, 50, 25, 1, 2, 3, 4, 12, 7, 8, 10, 11},
       2,
       0,
       7,
       true,
       false,
       false,
       false},
      {"RV_JCL_R10",
       [](Args& a) { return F::math_fillet_TC_R10_clothoid(a.p1, a.p2, a.arc, a.d0, a.d1, a.d2, a.p4, a.spiral); },
       {40, 50, 9, 25, 1, 2, 3, 4, 7, 8, 10, 11},
       3,
       0,
       -1,
       true,
       false,
       true,
       false},
      {"RV_JCL_R11",
       [](Args& a) { return F::math_fillet_TC_R11_clothoid(a.p1, a.p2, a.arc, 12, a.vec, a.d1, a.d2, a.p4, a.spiral); },
       {1, 2, 13, 14, 3, 4, 12, 25, 40, 50, 7, 8, 10, 11},
       7,
       8,
       6,
       false,
       false,
       false,
       true},
      {"RV_JCL_R12",
       [](Args& a) { return F::math_fillet_TC_R12_clothoid(a.p1, a.p2, a.vec, a.spiral); },
       {1, 2, 13, 14, 3, 4},
       -1,
       -1,
       -1,
       false,
       false,
       false,
       true},
  };
  return all;
}

bool inPlace(const RSeriesCase& c, int i) {
  return i != c.radius && i != c.value && (c.centre < 0 || (i != c.centre && i != c.centre + 1));
}

// The routine's answer: it adds 100 to every in-place value, moves the centre by (1000, 2000), writes
// 999 over the radius and 555 over the by-value double, and fills the block and the pair.
int respond(const RSeriesCase& c, const StandInCall& call, int result) {
  const int n = static_cast<int>(c.inputs.size());
  for (int i = 0; i < n; ++i)
    if (inPlace(c, i)) call.d(i) += 100;
  if (c.centre >= 0) {
    call.d(c.centre) += 1000;
    call.d(c.centre + 1) += 2000;
    call.d(c.radius) = 999;
  }
  if (c.value >= 0) call.d(c.value) = 555;
  for (int i = 0; i < 7; ++i) call.d(n + i) = kBlock[i];
  if (c.pair)
    for (int i = 0; i < 4; ++i) call.d(n + 7 + i) = 61 + i;
  return result;
}

void expectAsPassed(const RSeriesCase& c, const Args& a) {
  SCOPED_TRACE(c.routine);
  EXPECT_EQ(a.p1, AcGePoint2d(1, 2));
  EXPECT_EQ(a.p2, AcGePoint2d(3, 4));
  EXPECT_EQ(a.p3, AcGePoint2d(5, 6));
  EXPECT_EQ(a.p4, AcGePoint2d(7, 8));
  EXPECT_EQ(a.d0, 9);
  EXPECT_EQ(a.d1, 10);
  EXPECT_EQ(a.d2, 11);
  EXPECT_EQ(a.vec, AcGeVector2d(13, 14));
  EXPECT_EQ(a.arc.center(), AcGePoint2d(40, 50));
  EXPECT_EQ(a.arc.radius(), 25);
  expectUntouched(a.spiral);
}

TEST(RSeriesMarshal, ArgumentOrderAndZeroedOutputs) {
  for (const RSeriesCase& c : rseriesCases()) {
    SCOPED_TRACE(c.routine);
    ScopedStandIn standIn(-3);
    Args a;
    EXPECT_EQ(c.call(a), -3);
    ASSERT_EQ(standIn->calls.size(), 1u);
    const StandInCall& call = standIn->calls[0];
    EXPECT_EQ(call.routine, c.routine);
    const size_t n = c.inputs.size();
    ASSERT_EQ(call.values.size(), n + 7 + (c.pair ? 4 : 0));
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(call.v(i), c.inputs[i]) << "slot " << i;
    for (size_t i = n; i < call.values.size(); ++i) EXPECT_EQ(call.v(i), 0) << "slot " << i;
  }
}

TEST(RSeriesMarshal, SuccessTakesInPlaceWritesCentrePairAndSpiral) {
  for (const RSeriesCase& c : rseriesCases()) {
    SCOPED_TRACE(c.routine);
    ScopedStandIn standIn(0, [&](const StandInCall& call) { return respond(c, call, 0); });
    Args a;
    ASSERT_EQ(c.call(a), 0);
    // The returned pair replaces the tangent points even though the routine also wrote them in place.
    EXPECT_EQ(a.p1, c.pair ? AcGePoint2d(61, 62) : AcGePoint2d(101, 102));
    EXPECT_EQ(a.p2, c.pair ? AcGePoint2d(63, 64) : AcGePoint2d(103, 104));
    EXPECT_EQ(a.p3, c.p3 ? AcGePoint2d(105, 106) : AcGePoint2d(5, 6));
    EXPECT_EQ(a.p4, c.centre >= 0 ? AcGePoint2d(107, 108) : AcGePoint2d(7, 8));
    EXPECT_EQ(a.d0, c.d0 ? 109 : 9);
    EXPECT_EQ(a.d1, c.centre >= 0 ? 110 : 10);
    EXPECT_EQ(a.d2, c.centre >= 0 ? 111 : 11);
    EXPECT_EQ(a.vec, c.vec ? AcGeVector2d(113, 114) : AcGeVector2d(13, 14));
    // The arc moves to the routine's centre; the radius the routine wrote never reaches it.
    EXPECT_EQ(a.arc.center(), c.centre >= 0 ? AcGePoint2d(1040, 2050) : AcGePoint2d(40, 50));
    EXPECT_EQ(a.arc.radius(), 25);
    EXPECT_EQ(a.arc.startAng(), 0.25);
    expectSpiral(a.spiral);
  }
}

TEST(RSeriesMarshal, SuccessWithTheCentreLeftAloneKeepsTheArc) {
  ScopedStandIn standIn(0);
  Args a;
  ASSERT_EQ(F::math_fillet_TC_R8_clothoid(a.p1, a.p2, a.arc, a.d1, a.d2, a.p4, a.spiral), 0);
  EXPECT_EQ(a.arc.center(), AcGePoint2d(40, 50));
  EXPECT_EQ(a.arc.radius(), 25);
  // The pair the routine left at zero still replaces the tangent points.
  EXPECT_EQ(a.p1, AcGePoint2d(0, 0));
  EXPECT_EQ(a.p2, AcGePoint2d(0, 0));
}

TEST(RSeriesMarshal, FailureLeavesEveryArgumentAsPassed) {
  for (int result : {-1, 2, -10}) {
    for (const RSeriesCase& c : rseriesCases()) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) { return respond(c, call, result); });
      Args a;
      EXPECT_EQ(c.call(a), result) << c.routine;
      expectAsPassed(c, a);
    }
  }
}

TEST(RSeriesMarshal, AbortReturnsMinusTenAndChangesNothing) {
  FilletAbortRecorder aborts;
  for (const RSeriesCase& c : rseriesCases()) {
    ScopedStandIn standIn;
    standIn->throwing = true;
    Args a;
    EXPECT_EQ(c.call(a), -10) << c.routine;
    expectAsPassed(c, a);
  }
  EXPECT_EQ(aborts.messages.size(), rseriesCases().size());
}

// --- Clothoid from a triangle ----------------------------------------------------------------------------

TEST(RSeriesMarshal, TriangleMembers) {
  using Member = int (*)(const AcGePoint2d&, const AcGePoint2d&, const AcGePoint2d&, RvGeSpiral&);
  const struct {
    Member member;
    const char* routine;
  } members[] = {{&F::math_fillet_clothoid_from_triangle, "RV_JCL_A10"},
                 {&F::math_fillet_fix_clothoid_from_triangle, "RV_JCS_A10"}};
  const AcGePoint2d p1(1, 2), p2(3, 4), p3(5, 6);
  for (const auto& m : members) {
    for (int result : {0, -2, 1}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        for (int i = 0; i < 6; ++i) call.d(i) = -7;  // copies: the caller's points stay
        for (int i = 0; i < 7; ++i) call.d(6 + i) = kBlock[i];
        return result;
      });
      RvGeSpiral s = untouchedSpiral();
      EXPECT_EQ(m.member(p1, p2, p3, s), result);
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.routine, m.routine);
      ASSERT_EQ(call.values.size(), 13u);
      const double expected[13] = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0};
      for (int i = 0; i < 13; ++i) EXPECT_EQ(call.v(i), expected[i]) << i;
      EXPECT_EQ(p1, AcGePoint2d(1, 2));
      if (result == 0) expectSpiral(s);
      else expectUntouched(s);
    }
  }
  FilletAbortRecorder aborts;
  ScopedStandIn standIn;
  standIn->throwing = true;
  RvGeSpiral s = untouchedSpiral();
  EXPECT_EQ(F::math_fillet_clothoid_from_triangle(p1, p2, p3, s), -10);
  expectUntouched(s);
}

// --- Services on two circles -----------------------------------------------------------------------------

struct Arrays {
  AcArray<double> v1, v2;
  Arrays() {
    v1.append(-1);
    v1.append(-2);
    v2.append(-3);
  }
};

TEST(RSeriesMarshal, RadiusServiceSlotsAndPairs) {
  AcGeCircArc2d first(AcGePoint2d(1, 2), 3.0, 0.0, 1.0), second(AcGePoint2d(4, 5), 6.0, 0.0, 1.0);
  const std::vector<double> buffer = {10, 20, 11, 21, 12, 22, 13, 23};
  const struct {
    int n;
    std::vector<double> v1, v2;
  } rows[] = {{1, {10}, {20}}, {2, {10, 11}, {20, 21}}, {3, {10, 11, 12}, {20, 21, 22}}, {0, {}, {}}, {4, {}, {}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.n);
    bool zeroed = true;
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      for (int i = 0; i < 20; ++i) zeroed = zeroed && call.buffer(6)[i] == 0;
      for (size_t i = 0; i < buffer.size(); ++i) call.buffer(6)[i] = buffer[i];
      return row.n;
    });
    Arrays a;
    EXPECT_EQ(F::math_service_CC_sp_cr_sp_radius(first, second, a.v1, a.v2), row.n);
    const StandInCall& call = standIn->calls.at(0);
    EXPECT_EQ(call.routine, "RV_JCL_F18");
    ASSERT_EQ(call.values.size(), 7u);
    const double expected[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(call.v(i), expected[i]) << i;
    EXPECT_TRUE(zeroed);
    ASSERT_EQ(a.v1.length(), static_cast<int>(row.v1.size()));
    ASSERT_EQ(a.v2.length(), static_cast<int>(row.v2.size()));
    for (size_t k = 0; k < row.v1.size(); ++k) {
      EXPECT_EQ(a.v1[static_cast<int>(k)], row.v1[k]);
      EXPECT_EQ(a.v2[static_cast<int>(k)], row.v2[k]);
    }
  }
}

TEST(RSeriesMarshal, RadiusServiceFailureAndAbortKeepTheArrays) {
  AcGeCircArc2d first(AcGePoint2d(1, 2), 3.0, 0.0, 1.0), second(AcGePoint2d(4, 5), 6.0, 0.0, 1.0);
  {
    ScopedStandIn standIn(-2);
    Arrays a;
    EXPECT_EQ(F::math_service_CC_sp_cr_sp_radius(first, second, a.v1, a.v2), -2);
    EXPECT_EQ(a.v1.length(), 2);
    EXPECT_EQ(a.v2.length(), 1);
  }
  FilletAbortRecorder aborts;
  ScopedStandIn standIn;
  standIn->throwing = true;
  Arrays a;
  EXPECT_EQ(F::math_service_CC_sp_cr_sp_radius(first, second, a.v1, a.v2), -10);
  EXPECT_EQ(a.v1.length(), 2);
  EXPECT_EQ(a.v1[1], -2);
  EXPECT_EQ(a.v2.length(), 1);
  EXPECT_EQ(aborts.messages.size(), 1u);
}

TEST(RSeriesMarshal, TwoValueServices) {
  using Member = int (*)(double, double, double&, double&);
  const struct {
    Member member;
    const char* routine;
  } members[] = {{&F::math_service_CC_permiss_ring, "RV_JCL_F21"}, {&F::math_service_CC_lengths, "RV_JCL_F22"}};
  for (const auto& m : members) {
    SCOPED_TRACE(m.routine);
    for (int result : {0, 2, -1}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        call.d(0) = 99;  // the copies of a and b
        call.d(2) = 31;
        call.d(3) = 32;
        return result;
      });
      double a = 7, out1 = 5, out2 = 6;
      EXPECT_EQ(m.member(a, 8, out1, out2), result);
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.routine, m.routine);
      ASSERT_EQ(call.values.size(), 4u);
      EXPECT_EQ(call.v(0), 7);
      EXPECT_EQ(call.v(1), 8);
      EXPECT_EQ(call.v(2), 0);  // the outputs start at zero
      EXPECT_EQ(call.v(3), 0);
      EXPECT_EQ(a, 7);
      EXPECT_EQ(out1, result >= 0 ? 31 : 5);
      EXPECT_EQ(out2, result >= 0 ? 32 : 6);
    }
    // A success that writes nothing gives zeros.
    ScopedStandIn standIn(0);
    double out1 = 5, out2 = 6;
    EXPECT_EQ(m.member(1, 2, out1, out2), 0);
    EXPECT_EQ(out1, 0);
    EXPECT_EQ(out2, 0);
  }
  FilletAbortRecorder aborts;
  ScopedStandIn standIn;
  standIn->throwing = true;
  double out1 = 5, out2 = 6;
  EXPECT_EQ(F::math_service_CC_lengths(1, 2, out1, out2), -10);
  EXPECT_EQ(out1, 5);
  EXPECT_EQ(out2, 6);
}

}  // namespace
