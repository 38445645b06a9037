// What the fillet service members of RvGeFillet hand to the routines and do with their answers, against
// the recording stand-in: argument orders, outputs written on success only, -10 after an abort.
#include <functional>
#include <vector>

#include "../fillet/fillet_support.h"
#include "../spiral/spiral_standin.h"

namespace {

using F = RvGeFillet;

const AcGeLineSeg2d kSeg(AcGePoint2d(1, 2), AcGePoint2d(3, 4));
const AcGeCircArc2d kCircle(AcGePoint2d(40, 50), 25.0, 0.0, 1.0);
const AcGeCircArc2d kSecond(AcGePoint2d(-30, 60), 12.0, 0.5, 2.0);
constexpr double kUnset = -777;

void expectValues(const StandInCall& call, const std::vector<double>& expected) {
  ASSERT_EQ(call.args.size(), expected.size()) << call.routine;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(call.v(i), expected[i]) << call.routine << " slot " << i;
}

// Writes 1, 2, 3, ... into the given slots, in order, and answers `code`.
std::function<int(const StandInCall&)> writer(std::vector<size_t> slots, int code) {
  return [slots, code](const StandInCall& call) {
    double value = 1;
    for (size_t s : slots) call.d(s) = value++;
    return code;
  };
}

// One member: its routine, the values the routine must receive, the output slots (in the order of the
// member's outputs), and a call of the member into outputs preset to kUnset.
struct Case {
  const char* routine;
  std::vector<double> inputs;
  std::vector<size_t> outputSlots;
  std::function<int(std::vector<double>&)> call;
};

std::vector<Case> cases() {
  return {
      {"RV_JCL_F27", {1, 2, 3, 4, 40, 50, 25, 0, 0}, {7, 8},
       [](std::vector<double>& o) { return F::math_service_TC_sp_cr_sp_radius(kSeg, kCircle, o[0], o[1]); }},
      {"RV_JCL_F31", {1, 2, 3, 4, 40, 50, 25, 0, 0, 0, 0}, {7, 8, 9, 10},
       [](std::vector<double>& o) {
         return F::math_service_TC_sp_cr_sp_radius(kSeg, kCircle, o[0], o[1], o[2], o[3]);
       }},
      {"RV_JCL_F17", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, {9},
       [](std::vector<double>& o) {
         return F::math_service_TT_sp_cr_sp_length(AcGePoint2d(1, 2), AcGePoint2d(3, 4), AcGePoint2d(5, 6), 7, 8, 9,
                                                   o[0]);
       }},
      // The circle's radius, then the value.
      {"RV_JCL_F40", {25, 6, 0, 0}, {2, 3},
       [](std::vector<double>& o) { return F::math_service_TC_sp_length(kCircle, o[0], o[1], 6); }},
      // Given the radius in the second slot; the first length comes back in the third.
      {"RV_JCL_FRA1", {11, 12, 0, 0, 0, 0}, {2, 3, 4, 5},
       [](std::vector<double>& o) { return F::math_service_TC_by_rad(11, 12, o[0], o[1], o[2], o[3]); }},
      // Given the first length in the third slot; the radius comes back in the second.
      {"RV_JCL_FRA2", {11, 0, 12, 0, 0, 0}, {1, 3, 4, 5},
       [](std::vector<double>& o) { return F::math_service_TC_by_len1(11, 12, o[0], o[1], o[2], o[3]); }},
      {"RV_JCL_AF01", {40, 50, 25, -30, 60, 12, 0, 0}, {6, 7},
       [](std::vector<double>& o) { return F::math_service_CC_A_radius(kCircle, kSecond, o[0], o[1]); }},
      {"RV_JCL_EF01", {40, 50, 25, -30, 60, 12, 0, 0}, {6, 7},
       [](std::vector<double>& o) { return F::math_service_CC_E_radius(kCircle, kSecond, o[0], o[1]); }},
      {"RV_JCL_AF02", {1, 2, 3, 0, 0}, {3, 4},
       [](std::vector<double>& o) { return F::math_service_CC_A_distances(1, 2, 3, o[0], o[1]); }},
      {"RV_JCL_EF02", {1, 2, 3, 0, 0}, {3, 4},
       [](std::vector<double>& o) { return F::math_service_CC_E_distances(1, 2, 3, o[0], o[1]); }},
      {"RV_JCL_AF03", {40, 50, 25, -30, 60, 12, 5, 0, 0, 0, 0, 0, 0}, {7, 8, 9, 10, 11, 12},
       [](std::vector<double>& o) {
         return F::math_service_CC_A_lengths(kCircle, kSecond, 5, o[0], o[1], o[2], o[3], o[4], o[5]);
       }},
      {"RV_JCL_EF03", {40, 50, 25, -30, 60, 12, 5, 0, 0, 0, 0, 0, 0}, {7, 8, 9, 10, 11, 12},
       [](std::vector<double>& o) {
         return F::math_service_CC_E_lengths(kCircle, kSecond, 5, o[0], o[1], o[2], o[3], o[4], o[5]);
       }},
      {"RV_JCL_AF04", {40, 50, 25, -30, 60, 12, 1, 2, 0, 0, 0, 0, 0}, {9, 10, 11, 12},
       [](std::vector<double>& o) {
         double p = 1, q = 2;
         return F::math_service_CC_A_lengths_by_rad(kCircle, kSecond, p, q, o[0], o[1], o[2], o[3], nullptr);
       }},
      {"RV_JCL_EF04", {40, 50, 25, -30, 60, 12, 1, 2, 0, 0, 0, 0, 0, 3, 4}, {9, 10, 11, 12},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3, s = 4;
         return F::math_service_CC_E_lengths_by_rad(kCircle, kSecond, p, q, o[0], o[1], o[2], o[3], r, s, nullptr);
       }},
      {"RV_JCL_AF05", {40, 50, 25, -30, 60, 12, 1, 2, 3, 0, 0}, {9, 10},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3;
         return F::math_service_CC_A_lengths_by_length1(kCircle, kSecond, p, q, r, o[0], o[1]);
       }},
      {"RV_JCL_AF06", {40, 50, 25, -30, 60, 12, 1, 2, 3, 0, 0}, {9, 10},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3;
         return F::math_service_CC_A_lengths_by_length2(kCircle, kSecond, p, q, r, o[0], o[1]);
       }},
      {"RV_JCL_EF05", {40, 50, 25, -30, 60, 12, 1, 2, 3, 0, 0}, {9, 10},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3;
         return F::math_service_CC_E_lengths_by_length1(kCircle, kSecond, p, q, r, o[0], o[1]);
       }},
      {"RV_JCL_EF06", {40, 50, 25, -30, 60, 12, 1, 2, 3, 0, 0}, {9, 10},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3;
         return F::math_service_CC_E_lengths_by_length2(kCircle, kSecond, p, q, r, o[0], o[1]);
       }},
  };
}

TEST(FilletServiceMarshal, InputsInOrderAndOutputsPresetToZero) {
  for (const Case& c : cases()) {
    ScopedStandIn script(0);
    std::vector<double> out(c.outputSlots.size(), kUnset);
    EXPECT_EQ(c.call(out), 0) << c.routine;
    ASSERT_EQ(script->calls.size(), 1u) << c.routine;
    EXPECT_EQ(script->calls[0].routine, c.routine);
    expectValues(script->calls[0], c.inputs);
    // A routine that succeeded without writing leaves the preset zeros.
    for (double v : out) EXPECT_EQ(v, 0) << c.routine;
  }
}

TEST(FilletServiceMarshal, SuccessCopiesEachSlotToItsOutput) {
  for (const Case& c : cases()) {
    ScopedStandIn script(0, writer(c.outputSlots, 0));
    std::vector<double> out(c.outputSlots.size(), kUnset);
    EXPECT_EQ(c.call(out), 0) << c.routine;
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], double(i + 1)) << c.routine << " output " << i;
  }
}

TEST(FilletServiceMarshal, FailureReturnsTheCodeAndLeavesOutputsUntouched) {
  for (int code : {-1, -2, 3}) {
    for (const Case& c : cases()) {
      ScopedStandIn script(0, writer(c.outputSlots, code));
      std::vector<double> out(c.outputSlots.size(), kUnset);
      EXPECT_EQ(c.call(out), code) << c.routine;
      for (double v : out) EXPECT_EQ(v, kUnset) << c.routine;
    }
  }
}

TEST(FilletServiceMarshal, AbortReturnsMinusTenAndLeavesOutputsUntouched) {
  for (const Case& c : cases()) {
    FilletAbortRecorder aborts;
    ScopedStandIn script;
    script->throwing = true;
    std::vector<double> out(c.outputSlots.size(), kUnset);
    EXPECT_EQ(c.call(out), -10) << c.routine;
    EXPECT_EQ(aborts.messages.size(), 1u) << c.routine;
    for (double v : out) EXPECT_EQ(v, kUnset) << c.routine;
  }
}

TEST(FilletServiceMarshal, OnlyTheCircleCentreAndRadiusAreRead) {
  // Two circles of the same centre and radius but other angles give the same inputs.
  ScopedStandIn script(0);
  double a = 0, b = 0;
  F::math_service_TC_sp_cr_sp_radius(kSeg, AcGeCircArc2d(AcGePoint2d(40, 50), 25.0, 2.0, 3.0), a, b);
  ASSERT_EQ(script->calls.size(), 1u);
  expectValues(script->calls[0], {1, 2, 3, 4, 40, 50, 25, 0, 0});
}

// Writes 100 + i into slot i of the length table (and 55 into every other double it is given) and
// answers `code`.
std::function<int(const StandInCall&)> tableWriter(int code) {
  return [code](const StandInCall& call) {
    for (size_t i = 0; i < call.args.size(); ++i)
      if (i != 8) call.d(i) = 55;
    for (int i = 0; i < 77; ++i) call.buffer(8)[i] = 100 + i;
    return code;
  };
}

TEST(FilletServiceMarshal, LengthTableAppendedRowByRowAfterTheOldValues) {
  for (bool e : {false, true}) {
    ScopedStandIn script(0, tableWriter(0));
    AcArray<double> lengths;
    for (double v : {-1.0, -2.0, -3.0}) lengths.append(v);
    double p = 1, q = 2, r = 3, s = 4, o[4] = {};
    int code = e ? F::math_service_CC_E_lengths_by_rad(kCircle, kSecond, p, q, o[0], o[1], o[2], o[3], r, s, &lengths)
                 : F::math_service_CC_A_lengths_by_rad(kCircle, kSecond, p, q, o[0], o[1], o[2], o[3], &lengths);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(lengths.length(), 80);
    EXPECT_EQ(lengths[0], -1);
    EXPECT_EQ(lengths[1], -2);
    EXPECT_EQ(lengths[2], -3);
    for (int i = 0; i < 77; ++i) EXPECT_EQ(lengths[3 + i], 100 + i);
    // The read-only arguments keep their values although the routine wrote its copies.
    EXPECT_EQ(p, 1);
    EXPECT_EQ(q, 2);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(s, 4);
    for (double v : o) EXPECT_EQ(v, 55);
  }
}

TEST(FilletServiceMarshal, LengthTableZeroFilledAndUntouchedOnFailure) {
  {
    // The routine receives a zero-filled table of 77 values.
    std::vector<double> seen;
    ScopedStandIn script(0, [&](const StandInCall& call) {
      seen.assign(call.buffer(8), call.buffer(8) + 77);
      return 0;
    });
    AcArray<double> lengths;
    double p = 1, q = 2, o[4] = {};
    F::math_service_CC_A_lengths_by_rad(kCircle, kSecond, p, q, o[0], o[1], o[2], o[3], &lengths);
    ASSERT_EQ(seen.size(), 77u);
    for (double v : seen) EXPECT_EQ(v, 0);
    EXPECT_EQ(lengths.length(), 77);
  }
  {
    ScopedStandIn script(0, tableWriter(-2));
    AcArray<double> lengths;
    lengths.append(9);
    double p = 1, q = 2, o[4] = {kUnset, kUnset, kUnset, kUnset};
    EXPECT_EQ(F::math_service_CC_A_lengths_by_rad(kCircle, kSecond, p, q, o[0], o[1], o[2], o[3], &lengths), -2);
    ASSERT_EQ(lengths.length(), 1);
    EXPECT_EQ(lengths[0], 9);
    for (double v : o) EXPECT_EQ(v, kUnset);
  }
}

TEST(FilletServiceMarshal, ReadOnlyLengthArgumentsKeepTheirValues) {
  ScopedStandIn script(0, [](const StandInCall& call) {
    for (size_t i = 0; i < call.args.size(); ++i) call.d(i) = 55;
    return 0;
  });
  double p = 1, q = 2, r = 3, o1 = 0, o2 = 0;
  EXPECT_EQ(F::math_service_CC_A_lengths_by_length1(kCircle, kSecond, p, q, r, o1, o2), 0);
  EXPECT_EQ(F::math_service_CC_E_lengths_by_length2(kCircle, kSecond, p, q, r, o1, o2), 0);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(q, 2);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(o1, 55);
  EXPECT_EQ(o2, 55);
}

} // namespace
