// The circular vertical curve: measures against the closed formulas of a circle, the summit, the
// direction operations, refitting, the set family, turning to a grade and the area.
#include <gtest/gtest.h>

#include <cmath>

#include "RvDbProfileEntityCurveCircular.h"

namespace {

using Circular = RvDbProfileEntityCurveCircular;
constexpr double kCirclePi = 3.14159265358979323846;

// The tolerance applies to each coordinate on its own, not to the distance between the points.
void expectNearPoint(const AcGePoint2d& p, double x, double y, double tolerance = 1e-9) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
}

// The curve from (0, 0) of grade +0.02 to the point ten stations on where the grade is -0.03.
Circular gradeBreakCurve() {
  // A crest arc heads up at atan(0.02) and leaves downwards at atan(0.03), so its horizontal run
  // is r·(sin t1 + sin t2). Setting that run to 10 gives r ≈ 200.07.
  const double t1 = std::atan(0.02);
  const double t2 = std::atan(0.03);
  const double r = 10.0 / (std::sin(t1) + std::sin(t2));
  // The centre lies r·cos(t1) below the start and the end lies r·cos(t2) above the centre, which
  // puts the end at about (10, -0.05).
  const AcGePoint2d end(10.0, r * (std::cos(t2) - std::cos(t1)));
  Circular c;
  // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
  // function that returns one.
  EXPECT_TRUE(c.set(AcGePoint2d(0, 0), end, 0.02, 1));
  return c;
}

// Composite Simpson rule of the elevation over the stations.
double simpsonArea(const Circular& c, double a, double b, double shift) {
  // Simpson's rule needs an even number of intervals, so any new count must stay even.
  const int n = 2000;
  const double h = (b - a) / n;
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    // Starting from zero for each sample keeps the elevation of the previous station out of the
    // sum if a lookup fails.
    double y = 0.0;
    EXPECT_TRUE(c.elevationByStation(a + i * h, y));
    // The weights run 1, 4, 2, 4, …, 2, 4, 1 over the n + 1 samples.
    const double weight = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    sum += weight * (y + shift);
  }
  return sum * h / 3.0;
}

TEST(CircularCurveTest, GradeBreakMeasuresFollowTheCircle) {
  const Circular c = gradeBreakCurve();
  // The tangent turns from +atan(0.02) to -atan(0.03), so the central angle is the sum of the two.
  const double delta = std::atan(0.02) + std::atan(0.03);
  const double r = 10.0 / (std::sin(std::atan(0.02)) + std::sin(std::atan(0.03)));
  EXPECT_NEAR(c.radius(), r, 1e-7);
  // The literal values do not pass through r or delta, so they still catch a mistake in the
  // formulas above them.
  EXPECT_NEAR(c.radius(), 200.06998, 1e-5);
  EXPECT_NEAR(c.lengthFull(), r * delta, 1e-7);
  EXPECT_NEAR(c.lengthFull(), 10.001166, 1e-6);
  EXPECT_NEAR(c.tangent(), r * std::tan(delta / 2), 1e-7);
  EXPECT_NEAR(c.tangent(), 5.0016246, 1e-7);
  EXPECT_NEAR(c.horda(), 2 * r * std::sin(delta / 2), 1e-7);
  EXPECT_NEAR(c.horda(), 10.000125, 1e-6);
  // The bisector runs from the meeting point of the end tangents to the arc, while the domer runs
  // from the middle of the chord to the arc. They differ here only in the fifth decimal, so the
  // tight tolerance is what tells them apart.
  EXPECT_NEAR(c.bisector(), r * (1 / std::cos(delta / 2) - 1), 1e-7);
  EXPECT_NEAR(c.bisector(), 0.0625090, 1e-7);
  EXPECT_NEAR(c.domer(), r * (1 - std::cos(delta / 2)), 1e-7);
  EXPECT_NEAR(c.domer(), 0.0624895, 1e-7);
  EXPECT_NEAR(c.startGrade(), 0.02, 1e-9);
  EXPECT_NEAR(c.endGrade(), -0.03, 1e-9);
  EXPECT_NEAR(c.lengthProj(), 10.0, 1e-9);
  EXPECT_EQ(c.isCrest(), 1);
  EXPECT_TRUE(c.isClockWise());
}

TEST(CircularCurveTest, SemicircleCrestHasItsSummitOnTheArc) {
  // The arguments are centre, radius, start angle, end angle and a direction flag, where 1 means
  // clockwise. Running clockwise from π to 0 leads over the top, from (-5, 0) to (5, 0).
  const Circular c(AcGePoint2d(0, 0), 5.0, kCirclePi, 0.0, 1);
  expectNearPoint(c.startStationElevation(), -5, 0);
  expectNearPoint(c.endStationElevation(), 5, 0);
  EXPECT_EQ(c.isCrest(), 1);
  AcGePoint2d top;
  EXPECT_EQ(c.extremum(top), 1);
  expectNearPoint(top, 0, 5);
  EXPECT_NEAR(c.lengthFull(), 5 * kCirclePi, 1e-9);
  EXPECT_NEAR(c.maxElevation(), 5.0, 1e-9);
  EXPECT_NEAR(c.minElevation(), 0.0, 1e-9);
  expectNearPoint(c.middlePoint(), 0, 5);
  // The value starts at 1 so that a call that writes nothing cannot pass for the level tangent at
  // the summit.
  double grade = 1.0;
  EXPECT_TRUE(c.gradeByStation(0.0, grade));
  EXPECT_NEAR(grade, 0.0, 1e-12);
  EXPECT_EQ(c.segmentCount(), 10);
}

TEST(CircularCurveTest, DefaultsAndDirectionOperations) {
  Circular fresh;
  EXPECT_EQ(fresh.radius(), 0.0);
  EXPECT_EQ(fresh.segmentCount(), 100);
  for (int type = 0; type < Circular::kBlockCount; ++type) EXPECT_FALSE(fresh.blockByType(type));
  Circular c = gradeBreakCurve();
  const AcGePoint2d start = c.startStationElevation();
  const AcGePoint2d end = c.endStationElevation();
  const double length = c.lengthFull();
  // The curve is clockwise already, so asking for that direction again must leave its ends where
  // they are.
  c.setClockWise(true);
  EXPECT_EQ(c.startStationElevation(), start);
  // Flipping swaps the ends of the same arc, so a second flip restores both the start and the
  // direction.
  c.flip();
  EXPECT_EQ(c.startStationElevation(), end);
  c.flip();
  EXPECT_EQ(c.startStationElevation(), start);
  EXPECT_TRUE(c.isClockWise());
  // The start stays, but the curve now takes the rest of the circle: 2π·200.07 - 10.00 ≈ 1247.08.
  c.negative();
  EXPECT_EQ(c.startStationElevation(), start);
  EXPECT_NEAR(c.lengthFull(), 2 * kCirclePi * c.radius() - length, 1e-6);
}

TEST(CircularCurveTest, PointAngles) {
  // With the flag at 0 the arc runs counterclockwise, so the angles grow from 0 to π.
  const Circular right(AcGePoint2d(0, 0), 2.0, 0.0, kCirclePi, 0);
  EXPECT_NEAR(right.startAngle(), 0.0, 1e-12);
  EXPECT_NEAR(right.endAngle(), kCirclePi, 1e-12);
  EXPECT_NEAR(right.totalAngle(), kCirclePi, 1e-12);
}

TEST(CircularCurveTest, PointsOffTheArcAndRefusedRefits) {
  Circular c = gradeBreakCurve();
  AcGePoint2d untouched(99, 99);
  // Station 20 lies past the end at 10. The call must report an error and leave the output
  // argument as it was, which the odd value (99, 99) makes visible.
  EXPECT_EQ(c.pointByStation(20.0, untouched), Acad::eInvalidInput);
  EXPECT_EQ(untouched, AcGePoint2d(99, 99));
  const AcGePoint2d end = c.endStationElevation();
  // Moving the start onto the end would leave no arc, so the call returns 0 and the old start must
  // survive.
  EXPECT_EQ(c.setStartStationElevation(end), 0);
  EXPECT_EQ(c.startStationElevation(), AcGePoint2d(0, 0));
  EXPECT_EQ(c.setStartStationElevation(AcGePoint2d(-2, -0.05)), 1);
  expectNearPoint(c.startStationElevation(), -2, -0.05);
  expectNearPoint(c.endStationElevation(), end.x, end.y);
}

TEST(CircularCurveTest, DegenerateThreePointsLeaveTheCurve) {
  Circular c = gradeBreakCurve();
  const AcGePoint2d start = c.startStationElevation();
  const AcGePoint2d center = c.centerStationElevation();
  // Three points on one line have no circle through them, and neither do three points of which two
  // coincide. Both calls must refuse before they change the stored start or centre.
  EXPECT_FALSE(c.set(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2)));
  EXPECT_FALSE(c.set(AcGePoint2d(0, 0), AcGePoint2d(0, 0), AcGePoint2d(2, 1)));
  EXPECT_EQ(c.startStationElevation(), start);
  EXPECT_EQ(c.centerStationElevation(), center);
  // The object still accepts a valid set after the refusals. Going from (-5, 0) over (0, 5) to (5,
  // 0) means turning clockwise about the origin.
  EXPECT_TRUE(c.set(AcGePoint2d(-5, 0), AcGePoint2d(0, 5), AcGePoint2d(5, 0)));
  expectNearPoint(c.centerStationElevation(), 0, 0);
  EXPECT_TRUE(c.isClockWise());
}

TEST(CircularCurveTest, ArcByTwoPointsAndARadius) {
  Circular c;
  EXPECT_FALSE(c.set(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 1, 4.0));  // the circles do not meet
  // Half the chord is 4 and the radius 5, so the centre stands √(25 - 16) = 3 away from the chord.
  // In the call above, the chord of 10 is longer than the diameter of 8.
  ASSERT_TRUE(c.set(AcGePoint2d(0, 0), AcGePoint2d(8, 0), 1, 5.0));
  EXPECT_NEAR(c.radius(), 5.0, 1e-9);
  EXPECT_NEAR(c.centerStationElevation().x, 4.0, 1e-9);
  EXPECT_NEAR(std::fabs(c.centerStationElevation().y), 3.0, 1e-9);
  EXPECT_NEAR(c.endStationElevation().distanceTo(c.centerStationElevation()), 5.0, 1e-9);
  EXPECT_TRUE(c.isClockWise());
}

TEST(CircularCurveTest, TurningTheStartGradeKeepsTheEnd) {
  Circular c = gradeBreakCurve();
  const AcGePoint2d end = c.endStationElevation();
  EXPECT_EQ(c.setStartGrade(0.03), 1);
  EXPECT_NEAR(c.startGrade(), 0.03, 1e-9);
  expectNearPoint(c.endStationElevation(), end.x, end.y, 1e-9);
  // Only the station of the start is held. Its elevation is left open, because the end point stays
  // fixed while the grade changes.
  EXPECT_NEAR(c.startStation(), 0.0, 1e-9);
}

TEST(CircularCurveTest, OnTheArcAndOnItsHalfCircle) {
  // The arc covers the angles from 135° down to 45°, so its ends lie at stations ±3.54.
  const Circular c(AcGePoint2d(0, 0), 5.0, 3 * kCirclePi / 4, kCirclePi / 4, 1);
  const double s = 5.0 / std::sqrt(2.0);
  EXPECT_EQ(c.isOn(AcGePoint2d(0, 5), 0), 1);
  EXPECT_EQ(c.isOn(AcGePoint2d(-5, 0), 0), 0);
  // With the second argument at 1 the whole upper half circle counts, so (-5, 0) is accepted
  // although it lies outside the arc. The point at -45° is on the circle but in the lower half,
  // and (0, 4) is one unit inside.
  EXPECT_EQ(c.isOn(AcGePoint2d(-5, 0), 1), 1);
  EXPECT_EQ(c.isOn(AcGePoint2d(s, -s), 1), 0);
  EXPECT_EQ(c.isOn(AcGePoint2d(0, 4), 1), 0);
}

TEST(CircularCurveTest, AreaEqualsQuadratureInBothDirections) {
  const double r = 120.0;
  // These angles put the ends at stations 50 ± 50, that is at 0 and 100.
  const double a0 = std::acos(-50.0 / r);
  const double a1 = std::acos(50.0 / r);
  Circular crest(AcGePoint2d(50, -100), r, a0, a1, 1);
  // The sag uses the mirrored angles and runs counterclockwise, so it also goes from station 0 to
  // 100. Its elevations lie between 10 and about 20.9, those of the crest between about 9.1 and
  // 20. Both stay above zero, so a plain integral can be compared with areaAt.
  Circular sag(AcGePoint2d(50, 130), r, 2 * kCirclePi - a0, 2 * kCirclePi - a1, 0);
  EXPECT_EQ(crest.isCrest(), 1);
  EXPECT_EQ(sag.isCrest(), 0);
  // Pointers are needed here because the flip at the end of each pass must change the curves
  // themselves.
  for (Circular* c : {&crest, &sag}) {
    for (int pass = 0; pass < 2; ++pass) {
      const double whole = simpsonArea(*c, 0, 100, 0);
      EXPECT_NEAR(c->areaAt(0, 100, 0), whole, 1e-6);
      // Swapped bounds must give the same positive area, and bounds beyond the arc are cut back to
      // its stations.
      EXPECT_NEAR(c->areaAt(100, 0, 0), whole, 1e-6);
      EXPECT_NEAR(c->areaAt(-50, 150, 0), whole, 1e-6);
      EXPECT_NEAR(c->areaAt(80, 10, 2.5), simpsonArea(*c, 10, 80, 2.5), 1e-6);
      EXPECT_EQ(c->areaAt(30, 30, 0), 0.0);
      // A range that does not overlap the arc has no area, and the result is expected to be
      // exactly zero.
      EXPECT_EQ(c->areaAt(200, 300, 0), 0.0);
      c->flip();  // the same arc running to smaller stations
    }
  }
}

TEST(CircularCurveTest, AreaAcrossZeroCountsBothSides) {
  // Semicircle crest of radius 5 lowered by 3: above zero between -4 and 4.
  const Circular c(AcGePoint2d(0, 0), 5.0, kCirclePi, 0.0, 1);
  // This is an antiderivative of √(25 - x²), the height of the upper half circle.
  const auto under = [](double x) { return 0.5 * (x * std::sqrt(25 - x * x) + 25 * std::asin(x / 5)); };
  const double above = under(4) - under(-4) - 3 * 8;
  // Each outer strip is 1 wide and holds the part of the 3-high rectangle that the circle leaves
  // open. Above zero there are about 11.18 and below about 1.91, so the total is 13.09; a signed
  // integral would give only 9.27.
  const double below = 2 * (3 * 1 - (under(5) - under(4)));
  EXPECT_NEAR(c.areaAt(-5, 5, -3), above + below, 1e-9);
}

}  // namespace

namespace {

TEST(CircularCurveMoreTest, PointByGradeSummitMovesAndHalfCircles) {
  const Circular c(AcGePoint2d(0, 0), 10.0, kCirclePi * 0.75, kCirclePi * 0.25, 1);
  AcGePoint2d p;
  ASSERT_EQ(c.pointByGrade(0.0, p), Acad::eOk);
  expectNearPoint(p, 0, 10);
  ASSERT_EQ(c.pointByGrade(0.5, p), Acad::eOk);
  // The tangent of grade 0.5 touches where the radius runs along (-0.5, 1).
  const AcGeVector2d radial = AcGeVector2d(-0.5, 1.0).normal() * 10.0;
  // The touch point is about (-4.47, 8.94). Its station lies within the arc, which reaches ±7.07.
  expectNearPoint(p, radial.x, radial.y);
  Circular moved = c;
  // Moving the summit shifts the whole arc: the centre ends one radius below (100, 50), and the
  // ends keep their offsets from it.
  moved.setExtremum(100, 50);
  expectNearPoint(moved.centerStationElevation(), 100, 40);
  expectNearPoint(moved.startStationElevation(), 100 - 10 / std::sqrt(2.0), 40 + 10 / std::sqrt(2.0));
  Circular half = c;
  EXPECT_EQ(half.isCurveEnable(), 1);
  // Running from 45° to 315° by way of 180°, the arc goes out to station -10 and comes back, so a
  // station can have two elevations.
  Circular across(AcGePoint2d(0, 0), 10.0, kCirclePi * 0.25, kCirclePi * 1.75, 0);  // over the left side
  EXPECT_EQ(across.isCurveEnable(), 0);
}

}  // namespace

namespace {

TEST(CircularCurveMoreTest, TurningKeepsTheOtherGradeWhenAsked) {
  Circular c = gradeBreakCurve();
  const double radius = c.radius();
  // Start point, radius and end grade are all kept, so the end point has to move. The horizontal
  // run becomes 2r·sin(atan(0.03)), about 12.0 instead of 10.
  EXPECT_TRUE(c.rotateByGrade(0.03, 1, 0, 0, 1));
  EXPECT_NEAR(c.startGrade(), 0.03, 1e-9);
  EXPECT_NEAR(c.endGrade(), -0.03, 1e-9);
  EXPECT_NEAR(c.radius(), radius, 1e-9);
  EXPECT_TRUE(c.startStationElevation().isEqualTo(AcGePoint2d(0, 0)));
  Circular ends = gradeBreakCurve();
  EXPECT_EQ(ends.setEndGrade(-0.01), 1);
  EXPECT_NEAR(ends.endGrade(), -0.01, 1e-9);
  EXPECT_TRUE(ends.startStationElevation().isEqualTo(AcGePoint2d(0, 0)));
}

}  // namespace
