// What the S and U transition members of RvGeFillet hand to the routines and do with their answers,
// against the recording stand-in.
#include <functional>

#include "../fillet/fillet_support.h"
#include "../spiral/spiral_standin.h"

namespace {

using F = RvGeFillet;

// The angles never reach the routines: a circle is passed as centre x, centre y and radius, here
// 40, 50, 25.
const AcGeCircArc2d kCcFirst(AcGePoint2d(40, 50), 25.0, 0.0, 1.0);
const AcGeCircArc2d kCcSecond(AcGePoint2d(-30, 60), 12.0, 0.5, 2.0);
const AcGePoint2d kCcP(7, 8);

// One row is one spiral as the routines answer it: start radius, end radius, base length, base
// point x and y, start direction x and y. The rows differ, so spirals returned in the wrong order
// are noticed.
const double kCcBlock[4][7] = {{1e20, 150, 40, 1, 2, 0.6, 0.8},
                               {-1e20, -90, 25, 3, 4, 0, 1},
                               {200, 300, 10, 5, 6, 1, 0},
                               {-70, 80, 15, 7, 8, -1, 0}};

// Plays the routine's part by filling seven output slots from position at with the chosen row.
void writeBlock(const StandInCall& call, size_t at, int which) {
  for (size_t i = 0; i < 7; ++i) call.d(at + i) = kCcBlock[which][i];
}
// Exact comparison is intended: the values must pass from the slots to the spiral unchanged,
// including the 1e20 radius and the negative ones.
void expectSpiral(const RvGeSpiral& s, int which) {
  const double* b = kCcBlock[which];
  EXPECT_EQ(s.startRadius(), b[0]);
  EXPECT_EQ(s.endRadius(), b[1]);
  EXPECT_EQ(s.baseLength(), b[2]);
  EXPECT_EQ(s.basePoint(), AcGePoint2d(b[3], b[4]));
  EXPECT_EQ(s.startDirection(), AcGeVector2d(b[5], b[6]));
  EXPECT_EQ(s.offset(), 4.0);  // the offset is never written
}
// The start radius 77 and base length 55 occur in no row of kCcBlock, so any write to the spiral
// shows. The last argument is the offset 4 that expectSpiral looks for.
RvGeSpiral untouchedCcSpiral() { return RvGeSpiral(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 77, 66, 55, 4); }
void expectCcUntouched(const RvGeSpiral& s) {
  EXPECT_EQ(s.startRadius(), 77);
  EXPECT_EQ(s.baseLength(), 55);
}

// Inputs as the routine received them; every output slot is 0 at the call.
void expectCall(const StandInCall& call, const char* routine, const std::vector<double>& inputs, size_t slots) {
  EXPECT_EQ(call.routine, routine);
  // The count is asserted before the loops because they index up to slots.
  ASSERT_EQ(call.values.size(), slots) << routine;
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(call.v(i), inputs[i]) << routine << " slot " << i;
  for (size_t i = inputs.size(); i < slots; ++i) EXPECT_EQ(call.v(i), 0.0) << routine << " slot " << i;
}

// Pairs a member with the routine it must reach, so that S and U variants with the same argument
// list cannot be mixed up unnoticed.
struct TwoCase {
  const char* routine;
  std::vector<double> inputs;  // with the choice code for choice 5
  std::function<int(int, RvGeSpiral&, RvGeSpiral&)> member;
};

TEST(TransitionCCMarshal, TwoClothoids) {
  // The two circles as the routines take them; 33 in the cases below is the single length or ratio
  // argument.
  const std::vector<double> a{40, 50, 25}, b{-30, 60, 12};
  // Joins the parts in slot order. The in-length members put 33 between the circles, the
  // out-length and ratio members after both.
  auto cat = [](std::vector<std::vector<double>> parts) {
    std::vector<double> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  TwoCase cases[] = {
      {"RV_JCL_S1", cat({a, {33}, b}),
       [](int c, RvGeSpiral& s, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_S_clothoid_in_length(kCcFirst, kCcSecond, 33, c, s, t);
       }},
      {"RV_JCL_U1", cat({a, {33}, b}),
       [](int c, RvGeSpiral& s, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_U_clothoid_in_length(kCcFirst, kCcSecond, 33, c, s, t);
       }},
      {"RV_JCL_S2", cat({a, b, {33}}),
       [](int c, RvGeSpiral& s, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_S_clothoid_out_length(kCcFirst, kCcSecond, 33, c, s, t);
       }},
      {"RV_JCL_U2", cat({a, b, {33}}),
       [](int c, RvGeSpiral& s, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_U_clothoid_out_length(kCcFirst, kCcSecond, 33, c, s, t);
       }},
      {"RV_JCL_S3", cat({a, b, {33}}),
       [](int c, RvGeSpiral& s, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_S_clothoid_length_ratio(kCcFirst, kCcSecond, 33, c, s, t);
       }},
      {"RV_JCL_U3", cat({a, b, {33}}),
       [](int c, RvGeSpiral& s, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_U_clothoid_length_ratio(kCcFirst, kCcSecond, 33, c, s, t);
       }},
  };
  for (const TwoCase& c : cases) {
    // The caller's choice is turned into a code: 5 and 1 both become 1, and 0 becomes 2.
    for (auto [choice, code] : {std::pair{5, 1.0}, {1, 1.0}, {0, 2.0}}) {
      for (int result : {0, -1, 2}) {
        ScopedStandIn standIn(0, [&](const StandInCall& call) {
          // Seven inputs and the code fill slots 0 to 7, so the spirals start at 8 and 15 and the
          // call has 22 slots.
          writeBlock(call, 8, 0);
          writeBlock(call, 15, 1);
          return result;
        });
        RvGeSpiral s = untouchedCcSpiral(), t = untouchedCcSpiral();
        // The routine's answer comes back unchanged, whether it is zero, negative or positive.
        EXPECT_EQ(c.member(choice, s, t), result);
        std::vector<double> in = c.inputs;
        in.push_back(code);
        expectCall(standIn->calls.at(0), c.routine, in, 22);
        if (result == 0) {
          expectSpiral(s, 0);
          expectSpiral(t, 1);
        } else {
          expectCcUntouched(s);
          expectCcUntouched(t);
        }
      }
    }
  }
}

using TangentMember = std::function<int(RvGeSpiral&, AcGePoint2d&, AcGePoint2d&, RvGeSpiral&)>;
// Here the inputs already end with the choice code, so their number is also the position of the
// first output slot.
struct CcTangentCase {
  const char* routine;
  std::vector<double> inputs;
  TangentMember member;
};

TEST(TransitionCCMarshal, TangentTransitionsOrderAndOutputs) {
  // d1 = 33, d2 = 44; the out-length members pass d2 before d1.
  CcTangentCase cases[] = {
      {"RV_JCL_S4",
       {40, 50, 25, 33, 44, -30, 60, 12, 2},
       [](RvGeSpiral& s, AcGePoint2d& p, AcGePoint2d& q, RvGeSpiral& t) {
         // Choice 0 goes out as code 2 in the last input slot. Both lengths stand between the
         // circles, in the caller's order.
         return F::math_fillet_CC_clothoid_S_tangent_clothoid_in_length_tangent_length(kCcFirst, kCcSecond, 33, 44, 0,
                                                                                       s, p, q, t);
       }},
      {"RV_JCL_U4",
       {40, 50, 25, 33, 44, -30, 60, 12, 2},
       [](RvGeSpiral& s, AcGePoint2d& p, AcGePoint2d& q, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_U_tangent_clothoid_in_length_tangent_length(kCcFirst, kCcSecond, 33, 44, 0,
                                                                                       s, p, q, t);
       }},
      {"RV_JCL_S5",
       {40, 50, 25, -30, 60, 12, 44, 33, 2},
       [](RvGeSpiral& s, AcGePoint2d& p, AcGePoint2d& q, RvGeSpiral& t) {
         // The arguments are still 33, 44, but the slots after the second circle hold 44, 33, so
         // swapping them back would break these two routines.
         return F::math_fillet_CC_clothoid_S_tangent_clothoid_out_length_tangent_length(kCcFirst, kCcSecond, 33, 44, 0,
                                                                                        s, p, q, t);
       }},
      {"RV_JCL_U5",
       {40, 50, 25, -30, 60, 12, 44, 33, 2},
       [](RvGeSpiral& s, AcGePoint2d& p, AcGePoint2d& q, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_U_tangent_clothoid_out_length_tangent_length(kCcFirst, kCcSecond, 33, 44, 0,
                                                                                        s, p, q, t);
       }},
      {"RV_JCL_S6",
       {40, 50, 25, 33, -30, 60, 12, 44, 1},
       [](RvGeSpiral& s, AcGePoint2d& p, AcGePoint2d& q, RvGeSpiral& t) {
         // A choice of -4 gives code 1, so any non-zero sign of choice tried here counts the same.
         // Each length follows its own circle.
         return F::math_fillet_CC_clothoid_S_tangent_clothoid_in_length_out_length(kCcFirst, kCcSecond, 33, 44, -4, s,
                                                                                   p, q, t);
       }},
      {"RV_JCL_U6",
       {40, 50, 25, 33, -30, 60, 12, 44, 1},
       [](RvGeSpiral& s, AcGePoint2d& p, AcGePoint2d& q, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_U_tangent_clothoid_in_length_out_length(kCcFirst, kCcSecond, 33, 44, -4, s,
                                                                                   p, q, t);
       }},
      {"RV_JCL_S7",
       {40, 50, 25, -30, 60, 12, 7, 8, 33, 1},
       [](RvGeSpiral& s, AcGePoint2d& p, AcGePoint2d& q, RvGeSpiral& t) {
         // The extra point takes two slots after the circles, which makes ten inputs instead of
         // nine and moves the outputs on by one.
         return F::math_fillet_CC_clothoid_S_tangent_clothoid_tangent_length(kCcFirst, kCcSecond, kCcP, 33, 1, s, p, q,
                                                                             t);
       }},
      {"RV_JCL_U7",
       {40, 50, 25, -30, 60, 12, 7, 8, 33, 1},
       [](RvGeSpiral& s, AcGePoint2d& p, AcGePoint2d& q, RvGeSpiral& t) {
         return F::math_fillet_CC_clothoid_U_tangent_clothoid_tangent_length(kCcFirst, kCcSecond, kCcP, 33, 1, s, p, q,
                                                                             t);
       }},
  };
  for (const CcTangentCase& c : cases) {
    // Outputs are a spiral (7), two points (4) and a spiral (7), 18 in all. With nine inputs they
    // start at 9, 16 and 20, and the call has 27 slots.
    const size_t out = c.inputs.size();
    for (int result : {0, -2, 1}) {
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        writeBlock(call, out, 2);
        const double pts[4] = {1.5, 2.5, 3.5, 4.5};
        for (size_t i = 0; i < 4; ++i) call.d(out + 7 + i) = pts[i];
        writeBlock(call, out + 11, 3);
        return result;
      });
      RvGeSpiral s = untouchedCcSpiral(), t = untouchedCcSpiral();
      AcGePoint2d p(-1, -1), q(-2, -2);
      EXPECT_EQ(c.member(s, p, q, t), result);
      expectCall(standIn->calls.at(0), c.routine, c.inputs, out + 18);
      if (result == 0) {
        expectSpiral(s, 2);
        EXPECT_EQ(p, AcGePoint2d(1.5, 2.5));
        EXPECT_EQ(q, AcGePoint2d(3.5, 4.5));
        expectSpiral(t, 3);
      } else {
        expectCcUntouched(s);
        expectCcUntouched(t);
        EXPECT_EQ(p, AcGePoint2d(-1, -1));
        EXPECT_EQ(q, AcGePoint2d(-2, -2));
      }
    }
  }
}

TEST(TransitionCCMarshal, CurveChainsSpiralsAndArc) {
  using Member = std::function<int(int, RvGeSpiral*, AcGeCircArc2d&)>;
  struct Case {
    const char* routine;
    Member member;
  } cases[] = {
      {"RV_JCL_SS1",
       [](int c, RvGeSpiral* s, AcGeCircArc2d& a) {
         // The arc is the third output argument but the last in the slots, after all four spirals,
         // so slot order and argument order differ here.
         return F::math_fillet_CC_clothoid_clothoid_S_curve_clothoid_clothoid(kCcFirst, kCcSecond, 1, 2, 3, 4, 5, c,
                                                                              s[0], s[1], a, s[2], s[3]);
       }},
      {"RV_JCL_UU1",
       [](int c, RvGeSpiral* s, AcGeCircArc2d& a) {
         return F::math_fillet_CC_clothoid_clothoid_U_curve_clothoid_clothoid(kCcFirst, kCcSecond, 1, 2, 3, 4, 5, c,
                                                                              s[0], s[1], a, s[2], s[3]);
       }},
  };
  for (const Case& c : cases) {
    // Both values are tried with success and with failure, because a zero rho changes what happens
    // to the arc alone.
    for (double rho : {-10.0, 0.0}) {
      for (int result : {0, -1}) {
        ScopedStandIn standIn(0, [&](const StandInCall& call) {
          // Six circle values, five numbers and the code make 12 inputs; the spirals then start at
          // 12, 19, 26 and 33.
          for (int i = 0; i < 4; ++i) writeBlock(call, 12 + 7 * i, i);
          // Slots 40 to 45 describe a quarter circle of radius 10 from (10, 0) to (0, 10), and the
          // last one is its length, 10 times pi / 2.
          const double bulge[6] = {10, 0, 0, 10, rho, 10 * kFilletPi / 2};
          for (size_t i = 0; i < 6; ++i) call.d(40 + i) = bulge[i];
          return result;
        });
        RvGeSpiral s[4] = {untouchedCcSpiral(), untouchedCcSpiral(), untouchedCcSpiral(), untouchedCcSpiral()};
        // The centre (1, 1) marks an arc that was not assigned.
        AcGeCircArc2d arc(AcGePoint2d(1, 1), 2.0, 0.0, 1.0);
        EXPECT_EQ(c.member(0, s, arc), result);
        expectCall(standIn->calls.at(0), c.routine, {40, 50, 25, -30, 60, 12, 1, 2, 3, 4, 5, 2}, 46);
        if (result == 0) {
          for (int i = 0; i < 4; ++i) expectSpiral(s[i], i);
        } else {
          for (const RvGeSpiral& sp : s) expectCcUntouched(sp);
        }
        // The arc is set when the answer is 0 and rho is not 0. With rho 0 the spirals are still
        // written, but the arc keeps its old centre.
        if (result == 0 && rho != 0.0) expectArc(arc, AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
        else EXPECT_EQ(arc.center(), AcGePoint2d(1, 1));
      }
    }
  }
}

TEST(TransitionCCMarshal, AbortReturnsMinusTen) {
  FilletAbortRecorder aborts;
  ScopedStandIn standIn;
  standIn->throwing = true;
  RvGeSpiral s = untouchedCcSpiral(), t = untouchedCcSpiral();
  AcGePoint2d p(-1, -1), q(-2, -2);
  // One two-spiral member and one with a tangent are tried; both turn the exception into -10 and
  // do not let it reach the caller.
  EXPECT_EQ(F::math_fillet_CC_clothoid_S_clothoid_in_length(kCcFirst, kCcSecond, 1, 1, s, t), -10);
  EXPECT_EQ(F::math_fillet_CC_clothoid_U_tangent_clothoid_tangent_length(kCcFirst, kCcSecond, kCcP, 1, 1, s, p, q, t),
            -10);
  // One message per failed call.
  EXPECT_EQ(aborts.messages.size(), 2u);
  // The outputs keep their values after an abort, just as they do after a non-zero answer.
  expectCcUntouched(s);
  EXPECT_EQ(p, AcGePoint2d(-1, -1));
}

}  // namespace
