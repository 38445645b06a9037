// Editing a circular curve under fixed quantities: flag implications, the enable predicates as a case
// table, and the constrained edits checked against closed forms of the circle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "RvDbProfileEntityCurveCircular.h"
#include "SegmentTestSupport.h"

namespace {

// Each test builds the same sag arc, applies fixed-quantity flags and one constrained edit, and
// compares the result with values worked out from the circle's geometry. Refusals are tested as
// strictly as successes: the setter must report failure and leave the shape as it was, so a copy
// taken before the call serves as the reference. Flags go in through setBlockByType before the
// edit, because both the enable predicates and the ByBlockType setters choose their behaviour from
// them. Angles are in radians, grades are plain ratios, and points are station and elevation.
constexpr double kEditPi = 3.14159265358979323846;
using Curve = RvDbProfileEntityCurveCircular;

// The sag on the circle of radius 100 about (500, 100) from 240 to 300 degrees, counter-clockwise:
// ends at stations 450 and 550, grades -tan 30 and +tan 30.
Curve sagOfRadius100() { return Curve(AcGePoint2d(500, 100), 100.0, kEditPi * 4 / 3, kEditPi * 5 / 3, 0); }

// The radius is covered indirectly, since equal centres and equal start points give equal radii.
// Points match within the library's default tolerance, not bit for bit. Flags are not compared, so
// a caller that cares about them has to test them itself.
void expectSameShape(const Curve& actual, const Curve& expected) {
  EXPECT_TRUE(actual.startStationElevation().isEqualTo(expected.startStationElevation()));
  EXPECT_TRUE(actual.endStationElevation().isEqualTo(expected.endStationElevation()));
  EXPECT_TRUE(actual.centerStationElevation().isEqualTo(expected.centerStationElevation()));
  EXPECT_EQ(actual.isClockWise(), expected.isClockWise());
}

class CircularCurveEditTest : public rvpfsegtest::SegmentDrawingTest {};

}  // namespace

// Two fixed points also fix the projected length, and adding the radius settles the circle, so
// both grades become fixed too. The implied flags are stored when a flag is set, not worked out on
// reading, which is why they outlive the flag that caused them.
TEST_F(CircularCurveEditTest, FlagImplicationsAreAddedAndNeverTakenBack) {
  Curve curve = sagOfRadius100();
  curve.setBlockByType(Curve::kBlockStartPoint, true);
  EXPECT_FALSE(curve.blockByType(Curve::kBlockLengthProj));
  curve.setBlockByType(Curve::kBlockEndPoint, true);
  EXPECT_TRUE(curve.blockByType(Curve::kBlockLengthProj));
  EXPECT_FALSE(curve.blockByType(Curve::kBlockStartGrade));
  curve.setBlockByType(Curve::kBlockRadius, true);
  EXPECT_TRUE(curve.blockByType(Curve::kBlockStartGrade));
  EXPECT_TRUE(curve.blockByType(Curve::kBlockEndGrade));
  // Clearing the end point removes just that flag. The length and the grades stay fixed although
  // the pair of points that implied them is gone.
  curve.setBlockByType(Curve::kBlockEndPoint, false);
  EXPECT_FALSE(curve.blockByType(Curve::kBlockEndPoint));
  EXPECT_TRUE(curve.blockByType(Curve::kBlockLengthProj));
  EXPECT_TRUE(curve.blockByType(Curve::kBlockEndGrade));
  // Types outside the flag range are ignored on writing and read back as not fixed, with no
  // neighbouring flag touched.
  curve.setBlockByType(6, true);
  curve.setBlockByType(-1, true);
  EXPECT_FALSE(curve.blockByType(6));
  EXPECT_FALSE(curve.blockByType(-1));
}

// Each row starts from a fresh curve, so no implied flag leaks from one row to the next. The rows
// also pin less obvious results: two fixed grades lock the elevations while the radius is free,
// but release them once the radius is fixed; length with both grades locks the radius, since the
// radius is the length divided by the difference of the sines of the end angles.
TEST_F(CircularCurveEditTest, EnablePredicatesFollowTheFlags) {
  struct Case {
    const char* name;
    std::initializer_list<int> flags;
    // start station, end station, start elevation, end elevation, start grade, end grade, length, radius
    std::array<int, 8> enabled;
  };
  const Case cases[] = {
      {"none", {}, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"start point", {Curve::kBlockStartPoint}, {0, 1, 0, 1, 1, 1, 1, 1}},
      {"both grades", {Curve::kBlockStartGrade, Curve::kBlockEndGrade}, {1, 1, 0, 0, 0, 0, 1, 1}},
      {"length and grades",
       {Curve::kBlockLengthProj, Curve::kBlockStartGrade, Curve::kBlockEndGrade},
       {1, 1, 0, 0, 0, 0, 0, 0}},
      {"radius and grades",
       {Curve::kBlockRadius, Curve::kBlockStartGrade, Curve::kBlockEndGrade},
       {1, 1, 1, 1, 0, 0, 0, 0}},
      {"length, radius, end point",
       {Curve::kBlockLengthProj, Curve::kBlockRadius, Curve::kBlockEndPoint},
       {0, 0, 0, 0, 1, 1, 0, 0}},
      {"both points and start grade",
       {Curve::kBlockStartPoint, Curve::kBlockEndPoint, Curve::kBlockStartGrade},
       {0, 0, 0, 0, 0, 0, 0, 0}},
      {"radius and end point", {Curve::kBlockRadius, Curve::kBlockEndPoint}, {1, 0, 1, 0, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    Curve curve = sagOfRadius100();
    // The flags are set one at a time in list order, so implications are added along the way just
    // as they would be in a series of edits.
    for (int flag : c.flags) curve.setBlockByType(flag, true);
    // The order of these calls must match the column order given in Case. A swapped pair would
    // still compile and would compare the wrong quantities.
    const std::array<int, 8> actual = {
        curve.enableStartStation(), curve.enableEndStation(), curve.enableStartElevation(), curve.enableEndElevation(),
        curve.enableStartGrade(),   curve.enableEndGrade(),   curve.enableLengthProj(),     curve.enableRadius()};
    EXPECT_EQ(actual, c.enabled) << c.name;
  }
}

// Each call passes the grade of one end with the selector of the other: +tan 30 with 1, then -tan
// 30 with 0. An arc inside its half circle turns steadily, so it cannot have the same grade at two
// different stations, and the edit has no solution.
TEST_F(CircularCurveEditTest, FixedLengthEditRefusesTheOtherEndsGrade) {
  Curve curve = sagOfRadius100();
  const Curve before = curve;
  EXPECT_FALSE(curve.setCurveByFixPrjGrade(100.0, curve.endGrade(), 1, 1));
  expectSameShape(curve, before);
  EXPECT_FALSE(curve.setCurveByFixPrjGrade(100.0, curve.startGrade(), 0, 1));
  expectSameShape(curve, before);
}

// The start elevation is left unchecked on purpose of the constraint: with the end point and both
// stations held, it is the start's height that may give way to the new grade.
TEST_F(CircularCurveEditTest, StartGradeKeepsTheEndPointAndBothStations) {
  Curve curve = sagOfRadius100();
  const AcGePoint2d end = curve.endStationElevation();
  ASSERT_EQ(curve.setStartGrade(-0.3), 1);
  EXPECT_NEAR(curve.startGrade(), -0.3, 1e-9);
  EXPECT_NEAR(curve.endStationElevation().x, end.x, 1e-9);
  EXPECT_NEAR(curve.endStationElevation().y, end.y, 1e-9);
  EXPECT_NEAR(curve.startStationElevation().x, 450.0, 1e-9);
}

// The ends slide vertically on their stations while the centre stays. A circle about station 500
// crosses stations 450 and 550 only if its radius is at least 50, so 40 fails and 80 works.
TEST_F(CircularCurveEditTest, RadiusWithFixedStationsNeedsToReachBothEnds) {
  Curve curve = sagOfRadius100();
  const Curve before = curve;
  // The centre lies 50 away from either end's station.
  EXPECT_FALSE(curve.setRadiusFixProj(40.0));
  expectSameShape(curve, before);
  ASSERT_TRUE(curve.setRadiusFixProj(80.0));
  EXPECT_NEAR(curve.radius(), 80.0, 1e-9);
  EXPECT_TRUE(curve.centerStationElevation().isEqualTo(AcGePoint2d(500, 100)));
  EXPECT_NEAR(curve.startStationElevation().x, 450.0, 1e-9);
  // The sag uses the lower crossing of the circle: 100 - sqrt(6400 - 2500) is about 37.55, up from
  // 13.40 at radius 100.
  EXPECT_NEAR(curve.startStationElevation().y, 100.0 - std::sqrt(80.0 * 80.0 - 50.0 * 50.0), 1e-9);
  EXPECT_NEAR(curve.endStationElevation().x, 550.0, 1e-9);
  // A negative radius runs the arc the other way over the same stations, which leaves its half
  // circle: refused, nothing changed.
  const Curve scaled = curve;
  EXPECT_FALSE(curve.setRadiusFixProj(-80.0));
  expectSameShape(curve, scaled);
}

// With both grades kept, the length and the radius scale together: the sines of the end angles are
// -0.5 and +0.5, so the radius is 200 / (0.5 + 0.5) = 200. The meeting point of the end tangents
// is what stays in place.
TEST_F(CircularCurveEditTest, DoubledLengthWithoutFlagsDoublesTheRadiusAndKeepsTheGrades) {
  Curve curve = sagOfRadius100();
  const double grade = std::tan(kEditPi / 6);
  // The end tangents meet above the middle station, 50 tan 30 below the ends.
  const double meetY = 100.0 - 100.0 * std::sin(kEditPi / 3) - 50.0 * grade;
  ASSERT_TRUE(curve.setLengthProjectionByBlockType(200.0));
  EXPECT_NEAR(curve.lengthProj(), 200.0, 1e-9);
  EXPECT_NEAR(curve.radius(), 200.0, 1e-9);
  EXPECT_NEAR(curve.startGrade(), -grade, 1e-9);
  EXPECT_NEAR(curve.endGrade(), grade, 1e-9);
  EXPECT_NEAR(curve.startStationElevation().x, 400.0, 1e-9);
  // In numbers, the tangents meet at about -15.47 and the start rises 100 tan 30, about 57.74,
  // above that, to about 42.26.
  EXPECT_NEAR(curve.startStationElevation().y, meetY + 100.0 * grade, 1e-9);
  // A fixed projected length refuses.
  curve.setBlockByType(Curve::kBlockLengthProj, true);
  EXPECT_FALSE(curve.setLengthProjectionByBlockType(100.0));
}

TEST_F(CircularCurveEditTest, LengthOfAVerticalChordIsRefused) {
  Curve curve = sagOfRadius100();
  // The three points lie on the circle of radius 20 about (500, 0). Both ends have station 500, so
  // the projected length is zero and no scale factor can turn it into 10.
  curve.set(AcGePoint2d(500, 20), AcGePoint2d(480, 0), AcGePoint2d(500, -20), false);
  const Curve before = curve;
  EXPECT_FALSE(curve.setLengthProjectionByBlockType(10.0));
  expectSameShape(curve, before);
}

// The return value is 1 for a change and 0 for a refusal, and a refused value leaves the last
// accepted radius, 150, in place rather than the initial 100.
TEST_F(CircularCurveEditTest, RadiusSetterReportsTheChange) {
  Curve curve = sagOfRadius100();
  EXPECT_EQ(curve.setRadius(150.0), 1);
  EXPECT_NEAR(curve.radius(), 150.0, 1e-9);
  EXPECT_EQ(curve.setRadius(-1.0), 0);
  EXPECT_NEAR(curve.radius(), 150.0, 1e-9);
}

// The refused rows are those where the flags already determine the radius: directly, by a chord
// with a tangent at one end, or by a length with two grades. The accepted rows leave one degree of
// freedom for it.
TEST_F(CircularCurveEditTest, RadiusByFlagsKeepsTheFixedQuantity) {
  struct Case {
    const char* name;
    std::initializer_list<int> flags;
    bool accepted;
  };
  const Case cases[] = {
      {"radius fixed", {Curve::kBlockRadius}, false},
      {"points and a grade", {Curve::kBlockStartPoint, Curve::kBlockEndPoint, Curve::kBlockEndGrade}, false},
      {"length and both grades", {Curve::kBlockLengthProj, Curve::kBlockStartGrade, Curve::kBlockEndGrade}, false},
      {"start point", {Curve::kBlockStartPoint}, true},
      {"both points", {Curve::kBlockStartPoint, Curve::kBlockEndPoint}, true},
      {"length", {Curve::kBlockLengthProj}, true},
  };
  for (const Case& c : cases) {
    Curve curve = sagOfRadius100();
    for (int flag : c.flags) curve.setBlockByType(flag, true);
    const Curve before = curve;
    EXPECT_EQ(curve.setRadiusByBlockType(120.0), c.accepted) << c.name;
    if (!c.accepted) {
      expectSameShape(curve, before);
      continue;
    }
    EXPECT_NEAR(curve.radius(), 120.0, 1e-9) << c.name;
    // The checks ask the curve, not the row, which flags hold, so they also cover flags that were
    // implied.
    if (curve.blockByType(Curve::kBlockStartPoint)) {
      EXPECT_TRUE(curve.startStationElevation().isEqualTo(before.startStationElevation())) << c.name;
    }
    // Among the accepted rows an end point is fixed only together with the start point, so the
    // original 100 stations must survive in both cases. With the start point alone the length may
    // change and is not checked.
    if (curve.blockByType(Curve::kBlockEndPoint) || curve.blockByType(Curve::kBlockLengthProj)) {
      EXPECT_NEAR(curve.lengthProj(), 100.0, 1e-9) << c.name;
    }
  }
}

// On fixed ends the two tangent angles are symmetric about the chord, whose slope here is 0.5, or
// 26.57 degrees. The end angle is therefore 53.13 degrees minus the start angle. Grade -1 is -45
// degrees and gives 98.13, past the vertical; grade 0.1 is 5.71 degrees and gives 47.42, which is
// allowed.
TEST_F(CircularCurveEditTest, GradeOnFixedPointsThatLeavesTheHalfCircleIsRefused) {
  Curve curve = sagOfRadius100();
  ASSERT_TRUE(curve.set(AcGePoint2d(450, 0), AcGePoint2d(550, 50), 0.0, 1));
  // The arc has to be valid before the edit, otherwise the refusal below would say nothing about
  // the new grade.
  ASSERT_EQ(curve.isCurveEnable(), 1);
  curve.setBlockByType(Curve::kBlockStartPoint, true);
  curve.setBlockByType(Curve::kBlockEndPoint, true);
  const Curve before = curve;
  // Down at the start, the symmetric arc would turn past the vertical at the end.
  EXPECT_FALSE(curve.setStartGradeByBlockType(-1.0));
  expectSameShape(curve, before);
  ASSERT_TRUE(curve.setStartGradeByBlockType(0.1));
  EXPECT_NEAR(curve.startGrade(), 0.1, 1e-9);
  EXPECT_TRUE(curve.endStationElevation().isEqualTo(AcGePoint2d(550, 50)));
  // A fixed end grade on top of both points refuses.
  curve.setBlockByType(Curve::kBlockEndGrade, true);
  EXPECT_FALSE(curve.setStartGradeByBlockType(0.2));
}

TEST_F(CircularCurveEditTest, StationAndElevationSettersFollowTheFlags) {
  Curve curve = sagOfRadius100();
  const AcGePoint2d start = curve.startStationElevation();
  const AcGePoint2d end = curve.endStationElevation();
  // Both grades fixed with the radius free: no elevation can change.
  curve.setBlockByType(Curve::kBlockStartGrade, true);
  curve.setBlockByType(Curve::kBlockEndGrade, true);
  EXPECT_FALSE(curve.setStartElevationByBlockType(20.0));
  EXPECT_FALSE(curve.setEndElevationByBlockType(20.0));
  expectSameShape(curve, sagOfRadius100());

  // A fixed projected length keeps the start and refits the end to its new elevation.
  curve = sagOfRadius100();
  curve.setBlockByType(Curve::kBlockLengthProj, true);
  ASSERT_TRUE(curve.setEndElevationByBlockType(end.y + 5.0));
  EXPECT_TRUE(curve.startStationElevation().isEqualTo(start));
  EXPECT_TRUE(curve.endStationElevation().isEqualTo(AcGePoint2d(end.x, end.y + 5.0)));
  // and moves the whole curve along with its start station; with the end point fixed too it refuses.
  curve = sagOfRadius100();
  curve.setBlockByType(Curve::kBlockLengthProj, true);
  ASSERT_TRUE(curve.setStartStationByBlockType(430.0));
  EXPECT_TRUE(curve.startStationElevation().isEqualTo(AcGePoint2d(430.0, start.y)));
  EXPECT_TRUE(curve.centerStationElevation().isEqualTo(AcGePoint2d(480.0, 100.0)));
  curve.setBlockByType(Curve::kBlockEndPoint, true);
  EXPECT_FALSE(curve.setStartStationByBlockType(400.0));

  // A fixed radius slides the start along its circle down to the new elevation.
  curve = sagOfRadius100();
  curve.setBlockByType(Curve::kBlockRadius, true);
  ASSERT_TRUE(curve.setStartElevationByBlockType(5.0));
  // The new start is 95 below the centre, so it lies sqrt(10000 - 9025), about 31.22, to the left
  // of station 500, at about 468.78. The left crossing is the right one because the start must
  // stay before the end.
  EXPECT_NEAR(curve.startStationElevation().x, 500.0 - std::sqrt(100.0 * 100.0 - 95.0 * 95.0), 1e-9);
  EXPECT_NEAR(curve.startStationElevation().y, 5.0, 1e-9);
  EXPECT_TRUE(curve.endStationElevation().isEqualTo(end));
  EXPECT_NEAR(curve.radius(), 100.0, 1e-9);
  // Below the circle's lowest point there is nowhere to go.
  EXPECT_FALSE(curve.setStartElevationByBlockType(-5.0));
  EXPECT_NEAR(curve.startStationElevation().y, 5.0, 1e-9);

  // Nothing fixed: the start station refits the arc through the middle point.
  curve = sagOfRadius100();
  // The middle point is taken before the edit, as the refit changes the curve's own middle. Here
  // it is (500, 0).
  const AcGePoint2d middle = curve.middlePoint();
  ASSERT_TRUE(curve.setStartStationByBlockType(440.0));
  EXPECT_TRUE(curve.startStationElevation().isEqualTo(AcGePoint2d(440.0, start.y)));
  EXPECT_TRUE(curve.endStationElevation().isEqualTo(end));
  // The old middle need not be the middle of the new arc. It only has to lie on the new circle,
  // which this distance shows.
  EXPECT_NEAR(curve.centerStationElevation().distanceTo(middle), curve.radius(), 1e-9);
}

// NaN matters here because it compares false with everything, so a plain test for value <= 0 would
// not catch it. A new curve for each value keeps one failure from spoiling the next round, and one
// shape check at the end covers all the calls of a round.
TEST_F(CircularCurveEditTest, UnusableLengthsAndRadiiChangeNothing) {
  const double bad[] = {0.0, -10.0, std::nan(""), HUGE_VAL};
  for (double value : bad) {
    Curve curve = sagOfRadius100();
    const Curve before = curve;
    EXPECT_FALSE(curve.setCurveByFixPrjGrade(value, 0.2, 1, 1)) << value;
    EXPECT_FALSE(curve.setProjectionLengthByGradeFixRadius(value, 1, 0)) << value;
    EXPECT_FALSE(curve.setProjectionLengthByFixRadius(value, 0, 0)) << value;
    EXPECT_FALSE(curve.setLengthProjectionByBlockType(value)) << value;
    EXPECT_EQ(curve.setRadius(value), 0) << value;
    expectSameShape(curve, before);
  }
  // Negative values are left out because setRadiusFixProj reads the sign of the radius as a
  // direction of travel.
  for (double value : {0.0, std::nan(""), HUGE_VAL}) {
    Curve curve = sagOfRadius100();
    const Curve before = curve;
    EXPECT_FALSE(curve.setRadiusFixProj(value)) << value;
    EXPECT_FALSE(curve.setRadiusByGradeFixLength(value, 1, 0)) << value;
    EXPECT_FALSE(curve.setRadiusByBlockType(value)) << value;
    expectSameShape(curve, before);
  }
}
