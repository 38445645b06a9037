// Checking plans against the design norms of a check style, and the spiral length table lookups.
#include <cmath>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvMtAlignment.h"
#include "RvStValueAngle.h"
#include "RvStValueDistance.h"
#include "dbapserv.h"
#include "dbpl.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

// What a length lookup writes into both limits when it finds no range. It is far outside real
// lengths, so it can't be mistaken for a limit.
constexpr double kCheckNoValue = -1e20;
constexpr double kCheckPi = 3.141592653589793;

// The three arrays receive the results of validatePlan, entry i of each describing the same
// failure. Tests call it several times on the same arrays, since each call replaces what the last
// one left.
class PlanValidationTest : public ::testing::Test {
protected:
  // Runs once, before the first test of the suite, because the class registration is shared by all
  // of them.
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  // A style with every check off, so that a test switches on only what it looks at.
  static void allChecksOff(RvDbAlignmentErrorStyle& style) {
    // Touches only these two checks and counts on the others being off in a newly built style.
    // Call it before switching on the check under test.
    style.setTangentCheckAngle(false);
    style.setTangentCheckMinLength(false);
  }
  AcArray<int> codes;
  AcArray<double> stations;
  AcArray<CString> messages;
};

// Expected messages are built with the same value formatter, so the tests don't depend on units or
// on the number of decimals.
CString distanceCaption(double value) { return RvStValueDistance().valueToPrompt(value); }

// ---- Table lookups ------------------------------------------------------------------------------

TEST_F(PlanValidationTest, DefaultTableLookupsInterpolateBetweenRows) {
  RvDbAlignmentErrorStyle style;
  struct Case {
    double radius;
    // With 1 a radius outside the table takes the limits of the nearest end, as 200 takes the 80
    // to 160 found for 250. With 0 it gets no value, while the end radii themselves still do.
    int extend;
    double minLength, maxLength;
  };
  // Between rows the limits run linearly: 450 lies halfway between 400 (60-100) and 500 (30-60),
  // 1100 halfway between 1000 (30-40) and 1200 (20-20).
  const Case cases[] = {
      {1000, 1, 30, 40},
      {900, 1, 30, 40},
      {450, 1, 45, 80},
      {1100, 1, 25, 30},
      {250, 0, 80, 160},
      {4000, 0, 20, 20},
      {200, 1, 80, 160},
      {5000, 1, 20, 20},
      {200, 0, kCheckNoValue, kCheckNoValue},
      {4500, 0, kCheckNoValue, kCheckNoValue},
  };
  for (const Case& c : cases) {
    // No expected limit is 0, so a lookup that left its outputs untouched would fail.
    double lo = 0, hi = 0;
    style.getSpiralLength(c.radius, lo, hi, c.extend);
    EXPECT_NEAR(lo, c.minLength, 1e-9) << c.radius;
    EXPECT_NEAR(hi, c.maxLength, 1e-9) << c.radius;
  }
  double lo = 0, hi = 0;
  // The overload with two radii keeps what both ranges have in common. The range for 400 starts at
  // 60 and the one for 600 ends there, so both limits come out as 60.
  style.getSpiralLength(600, 400, lo, hi, 1);
  EXPECT_EQ(lo, 60);
  EXPECT_EQ(hi, 60);
  // 1200 (20-20) and 400 (60-100) do not overlap.
  style.getSpiralLength(1200, 400, lo, hi, 1);
  EXPECT_EQ(lo, kCheckNoValue);
  EXPECT_EQ(hi, kCheckNoValue);
  // The lookups sort a copy: the style's own table keeps its order.
  EXPECT_EQ(style.findRadius(1000), 7);
  EXPECT_EQ(style.spiralLengthArray()[0].radius, 4000);
}

TEST_F(PlanValidationTest, EmptyTableGivesNoRange) {
  RvDbAlignmentErrorStyle style;
  style.spiralLengthArray().removeAll();
  double lo = 0, hi = 0;
  // Extending is on, but without rows there is no nearest end to take limits from.
  style.getSpiralLength(500, lo, hi, 1);
  EXPECT_EQ(lo, kCheckNoValue);
  EXPECT_EQ(hi, kCheckNoValue);
}

// ---- Plans -------------------------------------------------------------------------------------

// Tangent, quarter arc R 100 turning right, tangent of 150, quarter arc R 100 turning right (or left),
// tangent.
RvRsAlignmentPlan twoCurvePlan(bool secondTurnsRight) {
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(-100, 0), AcGePoint2d(0, 0)));
  // The arc starts above its centre heading along +x and, turning clockwise (last argument 1),
  // ends at (100, -100) heading down. The tangent of 150 continues in that direction.
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(0, 0), AcGePoint2d(0, -100), AcGePoint2d(100, -100), 1));
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(100, -100), AcGePoint2d(100, -250)));
  if (secondTurnsRight) {
    // Coming down the tangent, a centre to the left in the drawing means a right turn and an end
    // heading along -x. The other branch mirrors this about x = 100, with the last argument 0.
    plan.append(new RvRsPlanEntityCurve(AcGePoint2d(100, -250), AcGePoint2d(0, -250), AcGePoint2d(0, -350), 1));
    plan.append(new RvRsPlanEntityTangent(AcGePoint2d(0, -350), AcGePoint2d(-100, -350)));
  } else {
    plan.append(new RvRsPlanEntityCurve(AcGePoint2d(100, -250), AcGePoint2d(200, -250), AcGePoint2d(200, -350), 0));
    plan.append(new RvRsPlanEntityTangent(AcGePoint2d(200, -350), AcGePoint2d(300, -350)));
  }
  return plan;
}

TEST_F(PlanValidationTest, DefaultStyleReportsTheTurningAngleOfTheCornerAtItsPI) {
  RvDbAlignmentErrorStyle style;
  // The angle limit of a new style is 0, so the corner's turn of 60 degrees is already too much.
  ASSERT_TRUE(style.validatePlan(rvagtest::cornerPlanR50(), codes, stations, messages, true));
  ASSERT_EQ(codes.length(), 1);
  EXPECT_EQ(codes[0], 1);
  // The PI lies T = 28.86751 beyond the arc's start at 71.13249: station 100.
  EXPECT_NEAR(stations[0], 100, 1e-6);
  EXPECT_EQ(messages[0], CString(u"Угол поворота больше допустимого (угол: ") +
                             RvStValueAngle().valueToPrompt(kCheckPi / 3) + CString(u")"));
  // A limit above the turn passes; an empty plan yields nothing.
  style.setTangentMaxAngle(kCheckPi / 2);
  EXPECT_FALSE(style.validatePlan(rvagtest::cornerPlanR50(), codes, stations, messages, true));
  // A check without findings also empties the arrays, so the entry from the first call is gone.
  EXPECT_EQ(codes.length(), 0);
  EXPECT_FALSE(style.validatePlan(RvRsAlignmentPlan(), codes, stations, messages, false));
}

TEST_F(PlanValidationTest, TangentLimitsDependOnTheTurnsAround) {
  RvDbAlignmentErrorStyle style;
  allChecksOff(style);
  style.setTangentCheckMinLength(true);
  // The two limits lie on either side of the middle tangent's 150, so the result shows which of
  // them was used: 100 between turns the same way, 200 between opposite ones.
  style.setTangentMinLengthSameDegree(100);
  style.setTangentMinLengthDifferentDegree(200);
  // Same way: 150 passes; the tangents at the plan's ends (100 long) are never checked.
  EXPECT_FALSE(style.validatePlan(twoCurvePlan(true), codes, stations, messages, true));
  // Opposite ways: 150 is below 200.
  const RvRsAlignmentPlan plan = twoCurvePlan(false);
  ASSERT_TRUE(style.validatePlan(plan, codes, stations, messages, true));
  ASSERT_EQ(codes.length(), 1);
  EXPECT_EQ(codes[0], 5);
  const double arc = 100 * kCheckPi / 2;
  // A length failure is placed at the middle of the element: 100 for the first tangent, 157.08 for
  // the arc and half of 150 give 332.08.
  EXPECT_NEAR(stations[0], 100 + arc + 75, 1e-6);
  EXPECT_EQ(messages[0], CString(u"Длина прямой меньше допустимой (прямая: ") + distanceCaption(150) + CString(u")"));
  // The longest-tangent check the same way.
  style.setTangentCheckMinLength(false);
  style.setTangentCheckMaxLength(true);
  // Only this limit is set because the middle tangent of this plan lies between opposite turns.
  // 150 is above 120.
  style.setTangentMaxLengthDifferentDegree(120);
  ASSERT_TRUE(style.validatePlan(plan, codes, stations, messages, false));
  EXPECT_EQ(messages[0], CString(u"Длина прямой больше допустимой (прямая: ") + distanceCaption(150) + CString(u")"));
}

TEST_F(PlanValidationTest, CurveFailuresJoinInCombinedModeAndStaySeparateOtherwise) {
  RvDbAlignmentErrorStyle style;
  allChecksOff(style);
  style.setCurveCheckMinRadius(true);  // 100 < 1200
  style.setCurveCheckMinLength(true);  // 157.08 < 200
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(-100, 0), AcGePoint2d(0, 0)));
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(0, 0), AcGePoint2d(0, -100), AcGePoint2d(100, -100), 1));
  // The arc is 157.08 long and starts at station 100, so its middle is at 178.54. Both curve
  // failures are reported there.
  const double arc = 100 * kCheckPi / 2, middle = 100 + arc / 2;
  const CString radiusText = CString(u"Радиус кривой меньше допустимого (радиус: ") + distanceCaption(100) + u")";
  const CString lengthText = CString(u"Длина кривой меньше допустимой (длина: ") + distanceCaption(arc) + u")";
  ASSERT_TRUE(style.validatePlan(plan, codes, stations, messages, true));
  ASSERT_EQ(codes.length(), 1);
  // Joined failures share one entry under code 6, and their texts are separated by a line break,
  // the radius first.
  EXPECT_EQ(codes[0], 6);
  EXPECT_NEAR(stations[0], middle, 1e-6);
  EXPECT_EQ(messages[0], radiusText + CString(u"\n") + lengthText);
  ASSERT_TRUE(style.validatePlan(plan, codes, stations, messages, false));
  // In separate mode each failure keeps its own code, 4 for the radius and 5 for the length. Both
  // have the same station, and the radius still comes first.
  ASSERT_EQ(codes.length(), 2);
  EXPECT_EQ(codes[0], 4);
  EXPECT_EQ(codes[1], 5);
  EXPECT_NEAR(stations[0], middle, 1e-6);
  EXPECT_NEAR(stations[1], middle, 1e-6);
  EXPECT_EQ(messages[0], radiusText);
  EXPECT_EQ(messages[1], lengthText);
  // A radius within the tolerance of the limit passes, whichever way the curve turns.
  style.setCurveCheckMinLength(false);
  // The radius of 100 is now below the limit, but only by 1e-12, which the comparison has to
  // forgive.
  style.setCurveMinRadius(100 + 1e-12);
  EXPECT_FALSE(style.validatePlan(plan, codes, stations, messages, true));
  style.setCurveMinRadius(100 - 1e-12);
  // This plan has one arc turning each way, so a radius that took its sign from the turning
  // direction would fail here.
  EXPECT_FALSE(style.validatePlan(twoCurvePlan(false), codes, stations, messages, true));
}

TEST_F(PlanValidationTest, CurvatureDifferenceIsReportedAtTheJunction) {
  RvDbAlignmentErrorStyle style;
  allChecksOff(style);
  style.setCurveCheckMaxDeltaSameDegree(true);
  // Far below the difference of 0.005 between the two arcs, so the pair is reported.
  style.setCurveMaxDeltaSameDegree(0.001);
  // Two clockwise quarter arcs, R 100 then R 200, tangent to each other: |1/100 - 1/200| = 0.005.
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(-100, 0), AcGePoint2d(0, 0)));
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(0, 0), AcGePoint2d(0, -100), AcGePoint2d(100, -100), 1));
  // The centre lies on the line through the joint and the first centre, so the direction runs on
  // without a kink and only the curvature jumps.
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(100, -100), AcGePoint2d(-100, -100), AcGePoint2d(-100, -300), 1));
  ASSERT_TRUE(style.validatePlan(plan, codes, stations, messages, true));
  ASSERT_EQ(codes.length(), 1);
  EXPECT_EQ(codes[0], 1);
  // The end of the first arc, 100 + 157.08 = 257.08, not the middle of either curve.
  EXPECT_NEAR(stations[0], 100 + 100 * kCheckPi / 2, 1e-6);
  EXPECT_EQ(messages[0].Find(u"Разность кривизны больше допустимой (первая кривая: "), 0);
}

TEST_F(PlanValidationTest, CompoundCurvesWithTooManyRadii) {
  RvDbAlignmentErrorStyle style;
  allChecksOff(style);
  style.setCurveCheckSameDegreeCount(true);
  style.setCurveSameDegreeCount(1);
  // Tangent, two clockwise arcs tangent to each other, tangent: one PI whose run holds two radii.
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(-100, 0), AcGePoint2d(0, 0)));
  // The sine and cosine of 45 degrees: the first arc covers half a quarter and ends at about
  // (70.71, -29.29).
  const double s = std::sqrt(0.5);
  plan.append(
      new RvRsPlanEntityCurve(AcGePoint2d(0, 0), AcGePoint2d(0, -100), AcGePoint2d(100 * s, -100 + 100 * s), 1));
  const AcGePoint2d joint(100 * s, -100 + 100 * s);
  // The second arc continues with R 200 about the point on the same normal, 200 from the joint.
  const AcGePoint2d centre(joint.x - 200 * s, joint.y - 200 * s);
  // The end lies level with the centre on its right, where a clockwise arc heads straight down.
  // That is why the last tangent only changes y.
  const AcGePoint2d end(centre.x + 200, centre.y);
  plan.append(new RvRsPlanEntityCurve(joint, centre, end, 1));
  plan.append(new RvRsPlanEntityTangent(end, AcGePoint2d(end.x, end.y - 100)));
  ASSERT_TRUE(style.validatePlan(plan, codes, stations, messages, false));
  ASSERT_EQ(codes.length(), 1);
  EXPECT_EQ(codes[0], 1);
  EXPECT_EQ(messages[0], CString(u"Слишком много радиусов в составной кривой (радиусов: 2)"));
  // A count equal to the limit passes: two radii are too many for 1 but not for 2.
  style.setCurveSameDegreeCount(2);
  EXPECT_FALSE(style.validatePlan(plan, codes, stations, messages, false));
}

RvRsAlignmentPlan spiralPlan(double length, double startRadius, double endRadius) {
  RvRsAlignmentPlan plan;
  // The spiral is the whole plan and starts it, so stations are simply lengths along the spiral. A
  // radius of 1e20 stands for the straight end.
  plan.append(new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), startRadius, 0.0, endRadius, length, 0.0));
  return plan;
}

TEST_F(PlanValidationTest, SpiralLengthsFromTheTableInBothTurningDirections) {
  RvDbAlignmentErrorStyle style;
  allChecksOff(style);
  // Limits now come from the table by radius, so no fixed length limit has to be switched on.
  style.setSpiralUseSpiralLengthArray(true);
  struct Case {
    double length, startRadius, endRadius;
    int code;  // 0: passes
    const char16_t* head;
  };
  // Straight into R 450: 45 to 80.
  const Case cases[] = {
      {40, 1e20, 450, 5, u"Длина переходной кривой меньше допустимой (переходная кривая: "},
      {90, 1e20, 450, 5, u"Длина переходной кривой больше допустимой (переходная кривая: "},
      {60, 1e20, 450, 0, nullptr},
      {40, -1e20, 450, 5, u"Длина переходной кривой меньше допустимой (переходная кривая: "},
      {60, -1e20, 450, 0, nullptr},
      // Between R 600 and R 400: exactly 60.
      {60, 600, 400, 0, nullptr},
      {61, 600, 400, 5, u"Длина переходной кривой больше допустимой (переходная кривая: "},
  };
  for (const Case& c : cases) {
    const bool found =
        style.validatePlan(spiralPlan(c.length, c.startRadius, c.endRadius), codes, stations, messages, true);
    EXPECT_EQ(found, c.code != 0) << c.length << " " << c.startRadius;
    // Cases that pass have no entry to look at, and their head is null.
    if (!found) continue;
    ASSERT_EQ(codes.length(), 1);
    EXPECT_EQ(codes[0], c.code);
    // The middle of the spiral, as for other length failures: 20 for a length of 40.
    EXPECT_NEAR(stations[0], c.length / 2, 1e-6);
    EXPECT_EQ(messages[0], CString(c.head) + distanceCaption(c.length) + CString(u")"));
  }
  // Ranges that give no limit report nothing: an empty table, radii whose ranges do not overlap.
  EXPECT_FALSE(style.validatePlan(spiralPlan(61, 1200, 400), codes, stations, messages, true));
  style.spiralLengthArray().removeAll();
  // 500 would be far too long for R 450 with the default table; without rows there is no limit to
  // exceed.
  EXPECT_FALSE(style.validatePlan(spiralPlan(500, 1e20, 450), codes, stations, messages, true));
}

TEST_F(PlanValidationTest, SpiralStepChecksAndFixedLimits) {
  RvDbAlignmentErrorStyle style;
  allChecksOff(style);
  style.setSpiralCheckSamplingStep(true);
  // Whole multiples of the default step of 5. The 52.5 below is ten and a half steps and fails.
  for (double length : {50.0, 55.0})
    EXPECT_FALSE(style.validatePlan(spiralPlan(length, 1e20, 300), codes, stations, messages, true));
  ASSERT_TRUE(style.validatePlan(spiralPlan(52.5, 1e20, 300), codes, stations, messages, true));
  EXPECT_EQ(codes[0], 1);
  EXPECT_EQ(messages[0],
            CString(u"Длина переходной кривой не кратна заданной (переходная кривая: ") + distanceCaption(52.5) + u")");
  // A step of 0 or less skips the check.
  for (double step : {0.0, -5.0}) {
    style.setSpiralSamplingStep(step);
    EXPECT_FALSE(style.validatePlan(spiralPlan(52.5, 1e20, 300), codes, stations, messages, true)) << step;
  }
  // Fixed limits, and a length failure joined by a step failure in combined mode.
  style.setSpiralSamplingStep(5.0);
  style.setSpiralCheckMinLength(true);
  // 42.5 fails twice: it is below the default shortest length and is eight and a half steps of 5.
  ASSERT_TRUE(style.validatePlan(spiralPlan(42.5, 1e20, 300), codes, stations, messages, true));
  ASSERT_EQ(codes.length(), 1);
  EXPECT_EQ(codes[0], 6);
  EXPECT_NE(messages[0].Find(u"\n"), -1);
  ASSERT_TRUE(style.validatePlan(spiralPlan(42.5, 1e20, 300), codes, stations, messages, false));
  ASSERT_EQ(codes.length(), 2);
  // The length failure comes before the step failure, and each keeps the code it has when it
  // occurs alone.
  EXPECT_EQ(codes[0], 5);
  EXPECT_EQ(codes[1], 1);
}

TEST_F(PlanValidationTest, EntriesComeOutSortedByStation) {
  RvDbAlignmentErrorStyle style;  // the angle check is on with limit 0
  // Above the 150 of the middle tangent, so that a tangent failure can fall between those of the
  // two curves.
  style.setTangentMinLengthDifferentDegree(200);
  // Makes the order matter. The first arc's radius failure lies at its middle, 178.54, while its
  // angle failure lies at the PI, 100 + 100 = 200, so entries grouped by kind of check would be
  // out of order.
  style.setCurveCheckMinRadius(true);
  ASSERT_TRUE(style.validatePlan(twoCurvePlan(false), codes, stations, messages, false));
  // Two corners with an angle and a radius failure each give at least four entries. Fewer would
  // leave the order below hardly tested.
  ASSERT_GE(codes.length(), 4);
  // Equal neighbours are allowed, since separate failures of one element share a station.
  for (int i = 1; i < stations.length(); ++i) EXPECT_LE(stations[i - 1], stations[i]) << i;
}

}  // namespace
