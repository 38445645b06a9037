// What the fillet service members of RvGeFillet hand to the routines and do with their answers, against
// the recording stand-in: argument orders, outputs written on success only, -10 after an abort.
#include <functional>
#include <vector>

#include "../fillet/fillet_support.h"
#include "../spiral/spiral_standin.h"

namespace {

using F = RvGeFillet;

const AcGeLineSeg2d kSeg(AcGePoint2d(1, 2), AcGePoint2d(3, 4));
// Centre and radius are the parts that get sent, as 40, 50, 25; the angles 0 and 1 are there to be
// ignored.
const AcGeCircArc2d kServiceCircle(AcGePoint2d(40, 50), 25.0, 0.0, 1.0);
const AcGeCircArc2d kServiceSecond(AcGePoint2d(-30, 60), 12.0, 0.5, 2.0);
// Differs from every value the responders write, so an output still holding it was not assigned by
// the member.
constexpr double kUnset = -777;

// The length is checked first, so that a missing or extra argument is reported as such and no slot
// beyond the recorded ones is read. A failed ASSERT leaves this helper only; the calling test goes
// on.
void expectValues(const StandInCall& call, const std::vector<double>& expected) {
  ASSERT_EQ(call.args.size(), expected.size()) << call.routine;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(call.v(i), expected[i]) << call.routine << " slot " << i;
}

// Writes 1, 2, 3, ... into the given slots, in order, and answers `code`.
std::function<int(const StandInCall&)> writer(std::vector<size_t> slots, int code) {
  // Slots and code are copied into the closure, which outlives this call. The numbering follows
  // the order of the list, not of the slots: {2, 0} would put 1 in slot 2 and 2 in slot 0.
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
  // Covers the whole argument list, output slots included; those are expected as 0 because the
  // member passes zeroed copies, not the caller's variables.
  std::vector<double> inputs;
  std::vector<size_t> outputSlots;
  std::function<int(std::vector<double>&)> call;
};

std::vector<Case> cases() {
  return {
      {"RV_JCL_F27",
       {1, 2, 3, 4, 40, 50, 25, 0, 0},
       {7, 8},
       [](std::vector<double>& o) { return F::math_service_TC_sp_cr_sp_radius(kSeg, kServiceCircle, o[0], o[1]); }},
      {"RV_JCL_F31",
       {1, 2, 3, 4, 40, 50, 25, 0, 0, 0, 0},
       {7, 8, 9, 10},
       [](std::vector<double>& o) {
         // The overload with four outputs goes to a different routine than the one with two, while
         // the inputs stay in slots 0 to 6.
         return F::math_service_TC_sp_cr_sp_radius(kSeg, kServiceCircle, o[0], o[1], o[2], o[3]);
       }},
      {"RV_JCL_F17",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},
       {9},
       [](std::vector<double>& o) {
         // The three points flatten to 1 to 6, the three values follow as 7, 8, 9, and the single
         // output is slot 9.
         return F::math_service_TT_sp_cr_sp_length(AcGePoint2d(1, 2), AcGePoint2d(3, 4), AcGePoint2d(5, 6), 7, 8, 9,
                                                   o[0]);
       }},
      // The circle's radius, then the value.
      {"RV_JCL_F40",
       {25, 6, 0, 0},
       {2, 3},
       [](std::vector<double>& o) { return F::math_service_TC_sp_length(kServiceCircle, o[0], o[1], 6); }},
      // Given the radius in the second slot; the first length comes back in the third.
      {"RV_JCL_FRA1",
       {11, 12, 0, 0, 0, 0},
       {2, 3, 4, 5},
       [](std::vector<double>& o) { return F::math_service_TC_by_rad(11, 12, o[0], o[1], o[2], o[3]); }},
      // Given the first length in the third slot; the radius comes back in the second.
      {"RV_JCL_FRA2",
       {11, 0, 12, 0, 0, 0},
       {1, 3, 4, 5},
       [](std::vector<double>& o) { return F::math_service_TC_by_len1(11, 12, o[0], o[1], o[2], o[3]); }},
      {"RV_JCL_AF01",
       {40, 50, 25, -30, 60, 12, 0, 0},
       {6, 7},
       [](std::vector<double>& o) { return F::math_service_CC_A_radius(kServiceCircle, kServiceSecond, o[0], o[1]); }},
      {"RV_JCL_EF01",
       {40, 50, 25, -30, 60, 12, 0, 0},
       {6, 7},
       [](std::vector<double>& o) { return F::math_service_CC_E_radius(kServiceCircle, kServiceSecond, o[0], o[1]); }},
      {"RV_JCL_AF02",
       {1, 2, 3, 0, 0},
       {3, 4},
       [](std::vector<double>& o) { return F::math_service_CC_A_distances(1, 2, 3, o[0], o[1]); }},
      {"RV_JCL_EF02",
       {1, 2, 3, 0, 0},
       {3, 4},
       [](std::vector<double>& o) { return F::math_service_CC_E_distances(1, 2, 3, o[0], o[1]); }},
      {"RV_JCL_AF03",
       {40, 50, 25, -30, 60, 12, 5, 0, 0, 0, 0, 0, 0},
       {7, 8, 9, 10, 11, 12},
       [](std::vector<double>& o) {
         return F::math_service_CC_A_lengths(kServiceCircle, kServiceSecond, 5, o[0], o[1], o[2], o[3], o[4], o[5]);
       }},
      {"RV_JCL_EF03",
       {40, 50, 25, -30, 60, 12, 5, 0, 0, 0, 0, 0, 0},
       {7, 8, 9, 10, 11, 12},
       [](std::vector<double>& o) {
         return F::math_service_CC_E_lengths(kServiceCircle, kServiceSecond, 5, o[0], o[1], o[2], o[3], o[4], o[5]);
       }},
      {"RV_JCL_AF04",
       {40, 50, 25, -30, 60, 12, 1, 2, 0, 0, 0, 0, 0},
       {9, 10, 11, 12},
       [](std::vector<double>& o) {
         // Slot 8 holds the length table, so the outputs begin at 9. A null array is accepted, and
         // the table is then not handed back; it has its own tests below.
         double p = 1, q = 2;
         return F::math_service_CC_A_lengths_by_rad(kServiceCircle, kServiceSecond, p, q, o[0], o[1], o[2], o[3],
                                                    nullptr);
       }},
      {"RV_JCL_EF04",
       {40, 50, 25, -30, 60, 12, 1, 2, 0, 0, 0, 0, 0, 3, 4},
       {9, 10, 11, 12},
       [](std::vector<double>& o) {
         // r and s travel behind the outputs, in slots 13 and 14, which is why the expected list
         // ends in 3, 4 after the zeros.
         double p = 1, q = 2, r = 3, s = 4;
         return F::math_service_CC_E_lengths_by_rad(kServiceCircle, kServiceSecond, p, q, o[0], o[1], o[2], o[3], r, s,
                                                    nullptr);
       }},
      {"RV_JCL_AF05",
       {40, 50, 25, -30, 60, 12, 1, 2, 3, 0, 0},
       {9, 10},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3;
         return F::math_service_CC_A_lengths_by_length1(kServiceCircle, kServiceSecond, p, q, r, o[0], o[1]);
       }},
      {"RV_JCL_AF06",
       {40, 50, 25, -30, 60, 12, 1, 2, 3, 0, 0},
       {9, 10},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3;
         return F::math_service_CC_A_lengths_by_length2(kServiceCircle, kServiceSecond, p, q, r, o[0], o[1]);
       }},
      {"RV_JCL_EF05",
       {40, 50, 25, -30, 60, 12, 1, 2, 3, 0, 0},
       {9, 10},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3;
         return F::math_service_CC_E_lengths_by_length1(kServiceCircle, kServiceSecond, p, q, r, o[0], o[1]);
       }},
      {"RV_JCL_EF06",
       {40, 50, 25, -30, 60, 12, 1, 2, 3, 0, 0},
       {9, 10},
       [](std::vector<double>& o) {
         double p = 1, q = 2, r = 3;
         return F::math_service_CC_E_lengths_by_length2(kServiceCircle, kServiceSecond, p, q, r, o[0], o[1]);
       }},
      // A non-zero choice goes as 1, 0 as 2; points and values interleaved as the routine lays them out.
      {"RV_JCL_SF0",
       {40, 50, 25, -30, 60, 12, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {12, 13, 18, 19, 20, 21},
       [](std::vector<double>& o) {
         // Slot 7 carries the choice: 7 is turned into 1. The point pairs sit in slots 8 to 11 and
         // 14 to 17 and are left out of the output slots because both arrays are null here.
         double p = 5;
         return F::math_service_CC_S_all(kServiceCircle, kServiceSecond, p, 7, o[0], o[1], o[2], o[3], o[4], o[5],
                                         nullptr, nullptr);
       }},
      {"RV_JCL_UF0",
       {40, 50, 25, -30, 60, 12, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {12, 13, 18, 19, 20, 21},
       [](std::vector<double>& o) {
         // The same layout with a choice of 0, which must arrive as 2 and not as 0.
         double p = 5;
         return F::math_service_CC_U_all(kServiceCircle, kServiceSecond, p, 0, o[0], o[1], o[2], o[3], o[4], o[5],
                                         nullptr, nullptr);
       }},
      // p between the two circles.
      {"RV_JCL_SF2",
       {40, 50, 25, 5, -30, 60, 12, 7, 8, 0, 0},
       {9, 10},
       [](std::vector<double>& o) {
         // p goes into slot 3, ahead of the second circle, though the member takes it after both.
         // q and r are input and output at once, in slots 7 and 8; their write-back is tested
         // separately.
         double p = 5, q = 7, r = 8;
         return F::math_service_CC_S_tangent(kServiceCircle, kServiceSecond, p, q, r, o[0], o[1]);
       }},
      {"RV_JCL_UF2",
       {40, 50, 25, 5, -30, 60, 12, 7, 8, 0, 0},
       {9, 10},
       [](std::vector<double>& o) {
         double p = 5, q = 7, r = 8;
         return F::math_service_CC_U_tangent(kServiceCircle, kServiceSecond, p, q, r, o[0], o[1]);
       }},
      {"RV_JCL_SF3",
       {1, 2, 3, 0, 0},
       {3, 4},
       [](std::vector<double>& o) { return F::math_service_CC_S_distances(1, 2, 3, o[0], o[1]); }},
      {"RV_JCL_UF3",
       {1, 2, 3, 0, 0},
       {3, 4},
       [](std::vector<double>& o) { return F::math_service_CC_U_distances(1, 2, 3, o[0], o[1]); }},
      {"RV_JCL_SSF2",
       {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {3, 4, 5, 6, 7, 8, 9, 10, 11},
       [](std::vector<double>& o) {
         return F::math_service_CC_ss_by_rad(1, 2, 3, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8]);
       }},
      {"RV_JCL_UUF2",
       {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {3, 4, 5, 6, 7, 8, 9, 10, 11},
       [](std::vector<double>& o) {
         return F::math_service_CC_uu_by_rad(1, 2, 3, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8]);
       }},
      // The routine writes the member's o2, o4, o1, o3, o6, o5 in that order.
      {"RV_JCL_FB2",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {11, 9, 12, 10, 14, 13},
       [](std::vector<double>& o) {
         // Slot 9 feeds o2, 10 feeds o4, 11 feeds o1, 12 feeds o3, 13 feeds o6 and 14 feeds o5.
         // Read the other way, o1 to o6 come from 11, 9, 12, 10, 14, 13, the list above. Slots 15
         // to 22 are the two point pairs.
         return F::math_service_TT_sp_sp_ratio(AcGePoint2d(1, 2), AcGePoint2d(3, 4), AcGePoint2d(5, 6),
                                               AcGePoint2d(7, 8), 9, o[0], o[1], o[2], o[3], o[4], o[5], nullptr,
                                               nullptr);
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
    // Output i must hold i + 1, since writer numbers the slots in the order of the outputs. For
    // RV_JCL_FRA2, slot 1 gets 1 and slot 3 gets 2; swapping two outputs in the member would show
    // up here.
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], double(i + 1)) << c.routine << " output " << i;
  }
}

TEST(FilletServiceMarshal, FailureReturnsTheCodeAndLeavesOutputsUntouched) {
  // Anything but 0 counts as failure, the positive 3 included. The routine fills its output slots
  // before failing, so the members have to look at the code before copying.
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
    // An abort must be reported exactly once per call, besides being turned into the return value
    // -10.
    EXPECT_EQ(aborts.messages.size(), 1u) << c.routine;
    for (double v : out) EXPECT_EQ(v, kUnset) << c.routine;
  }
}

TEST(FilletServiceMarshal, OnlyTheCircleCentreAndRadiusAreRead) {
  // Two circles of the same centre and radius but other angles give the same inputs.
  ScopedStandIn script(0);
  double a = 0, b = 0;
  // Angles 2 and 3 instead of the 0 and 1 of kServiceCircle; the expected list is that of the
  // RV_JCL_F27 case.
  F::math_service_TC_sp_cr_sp_radius(kSeg, AcGeCircArc2d(AcGePoint2d(40, 50), 25.0, 2.0, 3.0), a, b);
  ASSERT_EQ(script->calls.size(), 1u);
  expectValues(script->calls[0], {1, 2, 3, 4, 40, 50, 25, 0, 0});
}

// Writes 100 + i into slot i of the length table (and 55 into every other double it is given) and
// answers `code`.
std::function<int(const StandInCall&)> tableWriter(int code) {
  return [code](const StandInCall& call) {
    // Inputs are overwritten along with the outputs, which exposes a member that hands over the
    // caller's own variables. Slot 8 is left out because it points to the table, which gets its
    // own values next.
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
    int code =
        e ? F::math_service_CC_E_lengths_by_rad(kServiceCircle, kServiceSecond, p, q, o[0], o[1], o[2], o[3], r, s,
                                                &lengths)
          : F::math_service_CC_A_lengths_by_rad(kServiceCircle, kServiceSecond, p, q, o[0], o[1], o[2], o[3], &lengths);
    EXPECT_EQ(code, 0);
    // Three old values plus 77 from the table. The first table value lands at index 3 as 100, the
    // last at index 79 as 176.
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
      // Copies the table during the call, while the buffer is sure to exist; the check comes after
      // the member has returned.
      seen.assign(call.buffer(8), call.buffer(8) + 77);
      return 0;
    });
    AcArray<double> lengths;
    double p = 1, q = 2, o[4] = {};
    F::math_service_CC_A_lengths_by_rad(kServiceCircle, kServiceSecond, p, q, o[0], o[1], o[2], o[3], &lengths);
    ASSERT_EQ(seen.size(), 77u);
    for (double v : seen) EXPECT_EQ(v, 0);
    // All 77 values are appended even though the routine wrote none: the code decides, not the
    // contents.
    EXPECT_EQ(lengths.length(), 77);
  }
  {
    // The responder fills the table and the outputs and then answers -2, so nothing may reach the
    // array or the four values.
    ScopedStandIn script(0, tableWriter(-2));
    AcArray<double> lengths;
    lengths.append(9);
    double p = 1, q = 2, o[4] = {kUnset, kUnset, kUnset, kUnset};
    EXPECT_EQ(
        F::math_service_CC_A_lengths_by_rad(kServiceCircle, kServiceSecond, p, q, o[0], o[1], o[2], o[3], &lengths),
        -2);
    ASSERT_EQ(lengths.length(), 1);
    EXPECT_EQ(lengths[0], 9);
    for (double v : o) EXPECT_EQ(v, kUnset);
  }
}

TEST(FilletServiceMarshal, ReadOnlyLengthArgumentsKeepTheirValues) {
  ScopedStandIn script(0, [](const StandInCall& call) {
    // Writes over every slot, circle values and lengths alike. p, q and r must survive while o1
    // and o2 take the 55, so the member has to work on copies and bring back just the two outputs.
    for (size_t i = 0; i < call.args.size(); ++i) call.d(i) = 55;
    return 0;
  });
  double p = 1, q = 2, r = 3, o1 = 0, o2 = 0;
  EXPECT_EQ(F::math_service_CC_A_lengths_by_length1(kServiceCircle, kServiceSecond, p, q, r, o1, o2), 0);
  EXPECT_EQ(F::math_service_CC_E_lengths_by_length2(kServiceCircle, kServiceSecond, p, q, r, o1, o2), 0);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(q, 2);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(o1, 55);
  EXPECT_EQ(o2, 55);
}

// Writes 1, 2, ... 8 into the point slots and 50 + i into the value slots, then answers `code`.
std::function<int(const StandInCall&)> pointWriter(std::vector<size_t> points, std::vector<size_t> values, int code) {
  // The two counters are independent: points get 1, 2, 3 and so on, and values restart at 50. A
  // slot listed in both would keep the number from the value list.
  return [points, values, code](const StandInCall& call) {
    double v = 1;
    for (size_t s : points) call.d(s) = v++;
    v = 50;
    for (size_t s : values) call.d(s) = v++;
    return code;
  };
}

void expectPair(const AcArray<AcGePoint2d>& pair, AcGePoint2d a, AcGePoint2d b) {
  ASSERT_EQ(pair.length(), 2);
  EXPECT_EQ(pair[0], a);
  EXPECT_EQ(pair[1], b);
}

TEST(FilletServiceMarshal, AllMembersEmptyThePairsAndFillThemInOrder) {
  for (bool u : {false, true}) {
    // The first pair comes from slots 8 to 11, the second from 14 to 17; the values lie between
    // and behind them in 12, 13 and 18 to 21. So slot 14 holds 5 and is the x of second[0], while
    // slot 12 holds 50 and goes to o[0].
    ScopedStandIn script(0, pointWriter({8, 9, 10, 11, 14, 15, 16, 17}, {12, 13, 18, 19, 20, 21}, 0));
    AcArray<AcGePoint2d> first, second;
    // Old entries must go: if the member only appended, the pairs would end with length 3.
    first.append(AcGePoint2d(-9, -9));
    second.append(AcGePoint2d(-8, -8));
    double p = 5, o[6] = {};
    // The two members share one signature, which is what allows picking a function pointer with
    // the conditional.
    auto member = u ? F::math_service_CC_U_all : F::math_service_CC_S_all;
    EXPECT_EQ(member(kServiceCircle, kServiceSecond, p, -3, o[0], o[1], o[2], o[3], o[4], o[5], &first, &second), 0);
    EXPECT_EQ(script->calls[0].v(7), 1);  // a negative choice is non-zero
    expectPair(first, AcGePoint2d(1, 2), AcGePoint2d(3, 4));
    expectPair(second, AcGePoint2d(5, 6), AcGePoint2d(7, 8));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(o[i], 50 + i);
    EXPECT_EQ(p, 5);
  }
}

TEST(FilletServiceMarshal, PairsUntouchedOnFailure) {
  ScopedStandIn script(0, pointWriter({8, 9, 10, 11, 14, 15, 16, 17}, {12, 13, 18, 19, 20, 21}, -2));
  AcArray<AcGePoint2d> first, second;
  // first starts with one point and second with none, so both an emptied and a filled array would
  // be noticed.
  first.append(AcGePoint2d(-9, -9));
  double p = 5, o[6] = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
  EXPECT_EQ(F::math_service_CC_S_all(kServiceCircle, kServiceSecond, p, 1, o[0], o[1], o[2], o[3], o[4], o[5], &first,
                                     &second),
            -2);
  ASSERT_EQ(first.length(), 1);
  EXPECT_EQ(first[0], AcGePoint2d(-9, -9));
  EXPECT_EQ(second.length(), 0);
  for (double v : o) EXPECT_EQ(v, kUnset);
}

TEST(FilletServiceMarshal, RatioReordersTheValuesAndFillsThePairs) {
  // The routine writes 1..6 into its six value slots in order.
  ScopedStandIn script(0, pointWriter({15, 16, 17, 18, 19, 20, 21, 22}, {}, 0));
  // inner takes a copy of the old responder before the new one is assigned; capturing by reference
  // would make the new responder call itself without end. Slots 9 to 14 get 1 to 6, then the old
  // one fills the point slots.
  script->respond = [inner = script->respond](const StandInCall& call) {
    for (size_t i = 0; i < 6; ++i) call.d(9 + i) = double(i + 1);
    return inner(call);
  };
  AcArray<AcGePoint2d> first, second;
  double o[6] = {};
  EXPECT_EQ(F::math_service_TT_sp_sp_ratio(AcGePoint2d(1, 2), AcGePoint2d(3, 4), AcGePoint2d(5, 6), AcGePoint2d(7, 8),
                                           9, o[0], o[1], o[2], o[3], o[4], o[5], &first, &second),
            0);
  // o1 is read from slot 11, which holds 3; o2 from slot 9, which holds 1; o5 from slot 14, which
  // holds 6. A copy without reordering would give 1 to 6.
  const double expected[6] = {3, 1, 4, 2, 6, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(o[i], expected[i]) << "o" << i + 1;
  expectPair(first, AcGePoint2d(1, 2), AcGePoint2d(3, 4));
  expectPair(second, AcGePoint2d(5, 6), AcGePoint2d(7, 8));
}

TEST(FilletServiceMarshal, TangentWritesBackTheInOutValuesOnly) {
  for (bool u : {false, true}) {
    ScopedStandIn script(0, [](const StandInCall& call) {
      // Slot i gets 60 + i, so a value names its source: q 67 is slot 7, r 68 slot 8, o1 69 slot
      // 9. Slot 3, the copy of p, becomes 63, yet p must remain 5.
      for (size_t i = 0; i < call.args.size(); ++i) call.d(i) = 60 + double(i);
      return 0;
    });
    double p = 5, q = 7, r = 8, o1 = 0, o2 = 0;
    auto member = u ? F::math_service_CC_U_tangent : F::math_service_CC_S_tangent;
    EXPECT_EQ(member(kServiceCircle, kServiceSecond, p, q, r, o1, o2), 0);
    EXPECT_EQ(p, 5);
    EXPECT_EQ(q, 67);
    EXPECT_EQ(r, 68);
    EXPECT_EQ(o1, 69);
    EXPECT_EQ(o2, 70);
  }
  // A failing call leaves the in-out values as they were.
  ScopedStandIn script(0, [](const StandInCall& call) {
    // The in-out slots are written before the failure, so q and r can keep 7 and 8 only if the
    // routine was given copies of them.
    call.d(7) = 1;
    call.d(8) = 1;
    return -1;
  });
  double p = 5, q = 7, r = 8, o1 = 0, o2 = 0;
  EXPECT_EQ(F::math_service_CC_S_tangent(kServiceCircle, kServiceSecond, p, q, r, o1, o2), -1);
  EXPECT_EQ(q, 7);
  EXPECT_EQ(r, 8);
}

// Members whose routine starts from the caller's value of the output: (routine, inputs before the output,
// output slot, member call).
struct DirectCase {
  const char* routine;
  std::vector<double> inputs;  // with the caller's output value in place
  size_t slot;
  std::function<int(double&)> call;
};

// These members do not preset the slot to 0: the routine must see the caller's 33. Success
// replaces it by 44 and failure leaves 33, so a copy goes to the routine here too.
TEST(FilletServiceMarshal, DirectOutputsStartFromTheCallersValue) {
  const std::vector<DirectCase> cases = {
      {"RV_JCL_SF1",
       {1, 2, 3, 4, 5, 33},
       5,
       [](double& o) { return F::math_service_CC_S_getdistancebycenters(1, 2, 3, 4, 5, o); }},
      {"RV_JCL_UF1",
       {1, 2, 3, 4, 5, 33},
       5,
       [](double& o) { return F::math_service_CC_U_getdistancebycenters(1, 2, 3, 4, 5, o); }},
      // Layout (d1, d2, length, shift): shift_by_length gives the length, length_by_shift the shift.
      {"RV_JCL_FA1", {1, 2, 3, 33}, 3, [](double& o) { return F::math_get_CC_clotoid_shift_by_length(1, 2, 3, o); }},
      {"RV_JCL_FA2", {1, 2, 33, 3}, 2, [](double& o) { return F::math_get_CC_clotoid_length_by_shift(1, 2, 3, o); }},
  };
  for (const DirectCase& c : cases) {
    for (int code : {0, -2}) {
      ScopedStandIn script(0, [&c, code](const StandInCall& call) {
        call.d(c.slot) = 44;
        return code;
      });
      double out = 33;
      EXPECT_EQ(c.call(out), code) << c.routine;
      ASSERT_EQ(script->calls.size(), 1u);
      EXPECT_EQ(script->calls[0].routine, c.routine);
      expectValues(script->calls[0], c.inputs);
      EXPECT_EQ(out, code == 0 ? 44 : 33) << c.routine;
    }
  }
}

TEST(FilletServiceMarshal, ClothoidByStartPointAndShift) {
  for (bool fix : {false, true}) {
    ScopedStandIn script(0, [](const StandInCall& call) {
      call.d(8) = 70;
      call.d(9) = 71;
      // The second value, 999, stands where a block has the end radius. The member must ignore it:
      // endRadius() stays 66 and the offset 4, while start radius, length, base point and
      // direction are replaced.
      const double block[7] = {150, 999, 40, 1, 2, 0.6, 0.8};
      for (size_t i = 0; i < 7; ++i) call.d(10 + i) = block[i];
      return 0;
    });
    AcGePoint2d point(3, 4);
    RvGeSpiral clothoid(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 77, 66, 55, 4);
    auto member = fix ? F::math_fillet_fix_CC_clotoid_start_point_shift : F::math_fillet_CC_clotoid_start_point_shift;
    EXPECT_EQ(member(AcGePoint2d(1, 2), 5, AcGePoint2d(6, 7), -3, 8, 9, point, clothoid), 0);
    ASSERT_EQ(script->calls.size(), 1u);
    EXPECT_EQ(script->calls[0].routine, fix ? "RV_JCS_A2F" : "RV_JCL_A2F");
    // The -3 goes through as it is, unlike the choice of the S_all and U_all members. The point
    // (3, 4) is sent as input in slots 8 and 9, but the clothoid's own values are not: its seven
    // slots arrive as 0.
    expectValues(script->calls[0], {1, 2, 5, 6, 7, -3, 8, 9, 3, 4, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(point, AcGePoint2d(70, 71));
    EXPECT_EQ(clothoid.startRadius(), 150);
    EXPECT_EQ(clothoid.baseLength(), 40);
    EXPECT_EQ(clothoid.basePoint(), AcGePoint2d(1, 2));
    EXPECT_EQ(clothoid.startDirection(), AcGeVector2d(0.6, 0.8));
    EXPECT_EQ(clothoid.endRadius(), 66);
    EXPECT_EQ(clothoid.offset(), 4);
  }
  // A failing call leaves the point and the clothoid as they were.
  ScopedStandIn script(0, [](const StandInCall& call) {
    // Fills the point and the whole clothoid block and then fails, so leaving both as they were
    // requires checking the code before any copy back.
    for (size_t i = 8; i < 17; ++i) call.d(i) = 1;
    return -2;
  });
  AcGePoint2d point(3, 4);
  RvGeSpiral clothoid(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 77, 66, 55, 4);
  EXPECT_EQ(
      F::math_fillet_CC_clotoid_start_point_shift(AcGePoint2d(1, 2), 5, AcGePoint2d(6, 7), 0, 8, 9, point, clothoid),
      -2);
  EXPECT_EQ(point, AcGePoint2d(3, 4));
  EXPECT_EQ(clothoid.startRadius(), 77);
  EXPECT_EQ(clothoid.baseLength(), 55);
  EXPECT_EQ(clothoid.basePoint(), AcGePoint2d(9, 9));
}

}  // namespace
