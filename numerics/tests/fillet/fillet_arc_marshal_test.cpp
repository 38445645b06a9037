// What the circle-circle and tangent-circle members of RvGeFillet hand to their routines and do with
// their answers, against the recording stand-in.
#include <functional>

#include "../spiral/spiral_standin.h"
#include "fillet_support.h"

namespace {

// The expected argument lists below take the centre and radius of each circle, (1, 2, 3) and (40,
// 5, 6), not the angles 0.5 and 1.0 of the first. The six values differ from one another, so two
// swapped arguments fail the comparison.
const AcGeCircArc2d kFirst(AcGePoint2d(1, 2), 3, 0.5, 1.0), kSecond(AcGePoint2d(40, 5), 6);
const AcGePoint2d kT1(-10, 0), kT2(10, 1), kP(7, 8);

// Writes `n` solution records of seven values into the buffer: arcs about the origin from (10, 0) to
// (0, 10), the radius sign alternating (negative first).
void writeRecords(double* buffer, int n) {
  for (int i = 0; i < n; ++i) {
    // A record is centre, signed radius, start, end. Negative stands for counter-clockwise, so
    // record 0 is a quarter circle while record 1 goes clockwise the long way round between the
    // same two points.
    const double v[7] = {0, 0, i % 2 == 0 ? -10.0 : 10.0, 10, 0, 0, 10};
    // Records are packed seven apart: three of them fill elements 0 to 20, so the buffer must hold
    // at least 7 * n doubles.
    std::copy(v, v + 7, buffer + 7 * i);
  }
}

// Pairs a member, already bound to its inputs, with the call its routine must receive. In each row
// values.size() equals bufferAt, because the buffer follows the inputs directly; a tolerance,
// where there is one, sits at bufferAt + 1.
struct CountCase {
  const char* routine;
  std::function<int(AcArray<void*>&)> member;
  std::vector<double> values;  // the arguments before the buffer, in order
  size_t bufferAt;
  double tolerance;  // 0 when the routine takes none
};

std::vector<CountCase> countCases() {
  using F = RvGeFillet;
  const std::vector<double> c1 = {1, 2, 3}, c2 = {40, 5, 6};
  // The place of a value in the joined list is the index of the argument it is compared with:
  // join({{25}, c1, c2}) gives 25, 1, 2, 3, 40, 5, 6.
  auto join = [](std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  return {
      {"RV_J_OKR3L", [](AcArray<void*>& a) { return F::math_fillet_CC_arc_length(kFirst, kSecond, 25, a); },
       join({{25}, c1, c2}), 7, 0},
      {"RV_J_OKR3R", [](AcArray<void*>& a) { return F::math_fillet_CC_arc_radius(kFirst, kSecond, 25, a); },
       join({{25}, c1, c2}), 7, 0},
      {"RV_J_OKR3U", [](AcArray<void*>& a) { return F::math_fillet_CC_arc_point_old(kFirst, kSecond, kP, a); },
       join({{7, 8}, c1, c2}), 8, 0},
      {"RV_JCL_OK1", [](AcArray<void*>& a) { return F::math_fillet_CC_arc_radius_new(kFirst, kSecond, 25, a); },
       join({c1, c2, {25}}), 7, 1e-10},
      {"RV_JCL_OK2", [](AcArray<void*>& a) { return F::math_fillet_CC_arc_point_on_arc(kFirst, kSecond, kP, a); },
       join({c1, c2, {7, 8}}), 8, 1e-10},
  };
}

TEST(FilletArcMarshal, CountMembersAppendAfterWhatTheArrayHolds) {
  for (const CountCase& c : countCases()) {
    AcGeCircArc2d held1, held2;
    AcArray<void*> arcs;
    arcs.append(&held1);
    arcs.append(&held2);
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      writeRecords(call.buffer(c.bufferAt), 3);
      return 3;
    });
    EXPECT_EQ(c.member(arcs), 3) << c.routine;
    const StandInCall& call = standIn->calls.at(0);
    EXPECT_EQ(call.routine, c.routine);
    // For RV_J_OKR3L this is 7 + 1 = 8 arguments, for RV_JCL_OK1 it is 7 + 2 = 9. It is an ASSERT
    // because the checks after it index into the arguments.
    ASSERT_EQ(call.args.size(), c.bufferAt + (c.tolerance > 0 ? 2 : 1));
    for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(call.v(i), c.values[i]) << c.routine << " " << i;
    if (c.tolerance > 0) { EXPECT_EQ(call.v(c.bufferAt + 1), c.tolerance); }
    ASSERT_EQ(arcs.length(), 5);
    EXPECT_EQ(arcs[0], &held1);
    EXPECT_EQ(arcs[1], &held2);
    // The appended arcs start at index 2, behind the two held ones. Record 0 has radius -10 and
    // must come out counter-clockwise, record 1 has radius 10 and must come out clockwise.
    expectArc(*static_cast<AcGeCircArc2d*>(arcs[2]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
    expectArc(*static_cast<AcGeCircArc2d*>(arcs[3]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), true);
    // Ownership of the appended arcs passes to the caller. The loop starts at 2 because held1 and
    // held2 live on the stack and must not be deleted.
    for (int i = 2; i < 5; ++i) delete static_cast<AcGeCircArc2d*>(arcs[i]);
  }
}

TEST(FilletArcMarshal, CountMembersBuildNothingForNoSolution) {
  for (const CountCase& c : countCases()) {
    // Here the routine's result is itself the count, so both zero and a negative value must come
    // back unchanged and leave the array empty.
    for (int result : {0, -1}) {
      AcArray<void*> arcs;
      ScopedStandIn standIn(result);
      EXPECT_EQ(c.member(arcs), result);
      EXPECT_EQ(arcs.length(), 0);
    }
  }
}

// Members whose routine writes a count and returns a code: the arcs are built only for code 0.
TEST(FilletArcMarshal, CodedMembersBuildOnlyOnSuccess) {
  using F = RvGeFillet;
  struct Case {
    const char* routine;
    std::function<int(AcArray<void*>&)> member;
    size_t bufferAt;
    bool returnsCount;
    double tolerance;
  };
  const Case cases[] = {
      {"RV_JCL_OK4", [](AcArray<void*>& a) { return F::math_fillet_CC_arc_point(kFirst, kSecond, kP, a); }, 8, true,
       1e-10},
      {"RV_JCL_OK5", [](AcArray<void*>& a) { return F::math_fillet_CC_arc_length_new(kFirst, kSecond, 25, a); }, 7,
       true, 1e-10},
      {"RV_JCL_RC5", [](AcArray<void*>& a) { return F::math_fillet_TC_arc_length(kT1, kT2, kFirst, 25, a); }, 8, false,
       AcGeContext::gTol.equalPoint()},
      {"RV_JCL_RC4", [](AcArray<void*>& a) { return F::math_fillet_TC_point(kT1, kT2, kFirst, kP, a); }, 9, false,
       0.001},
  };
  for (const Case& c : cases) {
    // The results 1 and 2 would be solution counts for the members tested above, but here they are
    // failure codes. The script still writes two records and a count of 2 each time, so a member
    // that ignored the code would append two arcs and fail.
    for (int result : {0, 1, 2, -2}) {
      AcArray<void*> arcs;
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        writeRecords(call.buffer(c.bufferAt), 2);
        call.n(c.bufferAt + 1) = 2;
        return result;
      });
      const int returned = c.member(arcs);
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.routine, c.routine);
      ASSERT_EQ(call.args.size(), c.bufferAt + 4);
      // The script has already stored 2 through this pointer, yet 0 is expected: v() gives the
      // value the argument had when the routine was entered.
      EXPECT_EQ(call.v(c.bufferAt + 1), 0.0);     // count preset
      EXPECT_EQ(call.v(c.bufferAt + 2), 1000.0);  // capacity
      EXPECT_EQ(call.v(c.bufferAt + 3), c.tolerance);
      if (result != 0) {
        EXPECT_EQ(returned, result) << c.routine;
        EXPECT_EQ(arcs.length(), 0) << c.routine << " " << result;
        continue;
      }
      // On success the two CC members turn code 0 into the count 2, while the two TC members hand
      // the code itself back.
      EXPECT_EQ(returned, c.returnsCount ? 2 : 0);
      ASSERT_EQ(arcs.length(), 2);
      deleteArcs(arcs);
    }
  }
}

TEST(FilletArcMarshal, TangentCircleByRadiusTakesTheSenseOfTheGivenRadius) {
  for (double radius : {-5.0, 5.0}) {
    AcArray<void*> arcs;
    ScopedStandIn standIn(0, [](const StandInCall& call) {
      // Short records: centre, start, end.
      const double v[12] = {0, 0, 10, 0, 0, 10, 0, 0, 0, 10, 10, 0};
      // These records are six values long, with no radius in them, so the second starts at element
      // 6.
      std::copy(v, v + 12, call.buffer(8));
      return 2;
    });
    EXPECT_EQ(RvGeFillet::math_fillet_TC_arc_radius(kT1, kT2, kFirst, radius, arcs), 2);
    const StandInCall& call = standIn->calls.at(0);
    EXPECT_EQ(call.routine, "RV_JCL_RC3");
    ASSERT_EQ(call.args.size(), 10u);
    const double values[8] = {-10, 0, 10, 1, 1, 2, 3, radius};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(call.v(i), values[i]) << i;
    EXPECT_EQ(call.v(9), 1e-10);
    ASSERT_EQ(arcs.length(), 2);
    // The two records run in opposite directions between the same points, yet both arcs must share
    // one sense: radius -5 gives counter-clockwise, 5 gives clockwise.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(static_cast<AcGeCircArc2d*>(arcs[i])->isClockWise(), radius > 0);
    deleteArcs(arcs);
  }
}

TEST(FilletArcMarshal, TwoArcMembersSetTheArcsOnlyOnSuccess) {
  using F = RvGeFillet;
  for (int result : {0, -2, 1}) {
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      // RC1: per arc end, centre, signed radius; RC2: per arc centre, signed radius, start.
      const double rc1[10] = {0, 10, 0, 0, -10, 0, -10, 0, 0, 10};
      const double rc2[10] = {0, 0, -10, 10, 0, 0, 0, 10, -10, 0};
      // One script serves both members called in this pass, so the answer is picked by the name of
      // the routine.
      const double* v = call.routine == "RV_JCL_RC1" ? rc1 : rc2;
      // The ten results go out through separate pointers, arguments 9 to 18, instead of one
      // buffer, hence d() and not buffer().
      for (size_t i = 0; i < 10; ++i) call.d(9 + i) = v[i];
      return result;
    });
    // The centre (5, 5) occurs in neither answer, so finding it afterwards shows that the arc was
    // left alone.
    AcGeCircArc2d first(AcGePoint2d(5, 5), 1), second(first);
    const AcGePoint2d p(10, 0);
    EXPECT_EQ(F::math_fillet_TC_arc_point_start(kT1, kT2, kFirst, p, first, second), result);
    const StandInCall& call = standIn->calls.at(0);
    ASSERT_EQ(call.args.size(), 20u);
    const double values[9] = {-10, 0, 10, 1, 10, 0, 1, 2, 3};  // T1, T2, P, circle
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(call.v(i), values[i]) << i;
    if (result != 0) {
      EXPECT_EQ(first.center(), AcGePoint2d(5, 5));
      EXPECT_EQ(second.center(), AcGePoint2d(5, 5));
    } else {
      // The routine returns no start point; the arc must begin at the p passed in. Radius -10
      // gives the quarter up to (0, 10), radius 10 the clockwise quarter down to (0, -10).
      expectArc(first, p, AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
      expectArc(second, p, AcGePoint2d(0, -10), AcGePoint2d(0, 0), true);
    }

    AcGeCircArc2d a(AcGePoint2d(5, 5), 1), b(a);
    const AcGePoint2d end(0, 10);
    EXPECT_EQ(F::math_fillet_TC_arc_point_end(kT1, kT2, kFirst, end, a, b), result);
    // Index 1, as the call made by the start-point member is still recorded at index 0.
    const StandInCall& call2 = standIn->calls.at(1);
    EXPECT_EQ(call2.routine, "RV_JCL_RC2");
    const double values2[9] = {-10, 0, 10, 1, 1, 2, 3, 0, 10};  // T1, T2, circle, P
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(call2.v(i), values2[i]) << i;
    if (result != 0) {
      EXPECT_EQ(a.center(), AcGePoint2d(5, 5));
    } else {
      expectArc(a, AcGePoint2d(10, 0), end, AcGePoint2d(0, 0), false);
      expectArc(b, AcGePoint2d(-10, 0), end, AcGePoint2d(0, 0), true);
    }
  }
}

TEST(FilletArcMarshal, AbortReturnsMinusTenAndAppendsNothing) {
  FilletAbortRecorder aborts;
  ScopedStandIn standIn;
  standIn->throwing = true;
  AcArray<void*> arcs;
  EXPECT_EQ(RvGeFillet::math_fillet_CC_arc_radius_new(kFirst, kSecond, 5, arcs), -10);
  EXPECT_EQ(RvGeFillet::math_fillet_TC_point(kT1, kT2, kFirst, kP, arcs), -10);
  AcGeCircArc2d first(AcGePoint2d(5, 5), 1), second(first);
  EXPECT_EQ(RvGeFillet::math_fillet_TC_arc_point_start(kT1, kT2, kFirst, kP, first, second), -10);
  EXPECT_EQ(first.center(), AcGePoint2d(5, 5));
  EXPECT_EQ(arcs.length(), 0);
  // One message for each of the three members that aborted.
  ASSERT_EQ(aborts.messages.size(), 3u);
  EXPECT_NE(aborts.messages[0].find(u"RvGeFilletArc.cpp"), std::u16string::npos);
}

}  // namespace
