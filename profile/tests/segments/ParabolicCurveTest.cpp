// The parabolic vertical curve: measures against the closed formulas of y = y0 + g0·t + (g1 − g0)·t²/(2L),
// the constructors, the refitting setters, the extreme elevations, the area and the sampling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "RvDbProfileEntityCurveParabolic.h"
#include "SegmentTestSupport.h"
#include "rxclass.h"

namespace {

using Parabolic = RvDbProfileEntityCurveParabolic;

void expectParabolicPoint(const AcGePoint2d& p, double x, double y, double tolerance = 1e-9) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
}

void expectParabolicValues(const Parabolic& c, const AcGePoint2d& start, double g0, double g1, double l) {
  expectParabolicPoint(c.startStationElevation(), start.x, start.y);
  EXPECT_NEAR(c.startGrade(), g0, 1e-9);
  EXPECT_NEAR(c.endGrade(), g1, 1e-9);
  EXPECT_NEAR(c.lengthProj(), l, 1e-9);
}

// Composite Simpson rule of |y + shift| over the stations, sampled from the closed formula.
double parabolicAbsoluteArea(const AcGePoint2d& start, double g0, double g1, double l, double a, double b,
                             double shift) {
  const int n = 200000;
  const double h = (b - a) / n;
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double t = a + i * h - start.x;
    const double y = start.y + g0 * t + (g1 - g0) * t * t / (2 * l) + shift;
    const double weight = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    sum += weight * std::fabs(y);
  }
  return sum * h / 3;
}

TEST(ParabolicCurveTest, DefaultCurveMeasures) {
  const Parabolic c;
  EXPECT_EQ(c.profileEntityType(), RvDbProfileEntity::kCurveParabolic);
  expectParabolicValues(c, AcGePoint2d(0, 0), 0, 1, 1);
  expectParabolicPoint(c.endStationElevation(), 1, 0.5);
  expectParabolicPoint(c.middlePoint(), 0.5, 0.125);
  EXPECT_EQ(c.isCrest(), 0);
  EXPECT_DOUBLE_EQ(c.minElevation(), 0.0);
  EXPECT_DOUBLE_EQ(c.maxElevation(), 0.5);
  EXPECT_DOUBLE_EQ(c.minStation(), 0.0);
  EXPECT_DOUBLE_EQ(c.maxStation(), 1.0);
  EXPECT_EQ(c.segmentCount(), 100);
  for (int type = 0; type < Parabolic::kBlockCount; ++type) EXPECT_FALSE(c.blockByType(type)) << type;
  // The arc length of y = t²/2 over [0, 1]: (√2 + asinh 1)/2.
  EXPECT_NEAR(c.lengthFull(), (std::sqrt(2.0) + std::asinh(1.0)) / 2, 1e-9);
  // The host creates the same curve by name.
  rvpfsegtest::registerSegmentClasses();
  std::unique_ptr<AcRxObject> made(Parabolic::desc()->create());
  const Parabolic* byName = Parabolic::cast(made.get());
  ASSERT_NE(byName, nullptr);
  expectParabolicValues(*byName, AcGePoint2d(0, 0), 0, 1, 1);
}

TEST(ParabolicCurveTest, ThreePointsInEitherOrderGiveTheSameCurve) {
  // y = 10 + 0.02·t − 0.0002·t² from station 100: grades 0.02 and −0.02 over 100.
  const AcGePoint2d p1(100, 10);
  const AcGePoint2d p2(125, 10 + 0.5 - 0.125);
  const AcGePoint2d p3(200, 10);
  const Parabolic forward(p1, p2, p3);
  const Parabolic backward(p3, p2, p1);
  for (const Parabolic* c : {&forward, &backward}) {
    expectParabolicValues(*c, p1, 0.02, -0.02, 100);
    EXPECT_EQ(c->isCrest(), 1);
    // The radius L/(g0 − g1) = 2500; the centre lies below the vertex.
    EXPECT_NEAR(c->maxElevation(), 10.5, 1e-9);
  }
  // A middle point outside the other two stations gives the default parabola.
  const Parabolic outside(p1, AcGePoint2d(250, 3), p3);
  expectParabolicValues(outside, AcGePoint2d(0, 0), 0, 1, 1);
}

TEST(ParabolicCurveTest, PointDirectionPointOrdersTheCurveAndRefusesDegenerateInput) {
  // q right of p: the grade at p is 0.02, the grade at q 2·(6 − 5)/10 − 0.02 = 0.18.
  const Parabolic right(AcGePoint2d(0, 5), AcGeVector2d(1, 0.02), AcGePoint2d(10, 6));
  expectParabolicValues(right, AcGePoint2d(0, 5), 0.02, 0.18, 10);
  // q left of p: the curve starts at q and ends at p with the direction's slope.
  const Parabolic left(AcGePoint2d(10, 5), AcGeVector2d(2, 0.04), AcGePoint2d(0, 4));
  expectParabolicValues(left, AcGePoint2d(0, 4), 0.18, 0.02, 10);
  expectParabolicPoint(left.endStationElevation(), 10, 5);
  // A vertical direction or two points of one station: the default parabola, nothing divided by zero.
  const Parabolic vertical(AcGePoint2d(3, 4), AcGeVector2d(0, 1), AcGePoint2d(9, 4));
  expectParabolicValues(vertical, AcGePoint2d(0, 0), 0, 1, 1);
  const Parabolic sameStation(AcGePoint2d(3, 4), AcGeVector2d(1, 0.5), AcGePoint2d(3, 8));
  expectParabolicValues(sameStation, AcGePoint2d(0, 0), 0, 1, 1);
  EXPECT_TRUE(std::isfinite(sameStation.endElevation()));
}

TEST(ParabolicCurveTest, StartRefitKeepsTheEndStationAndGrade) {
  Parabolic c;
  // To the old point at station 0.5: the curve is the second half of y = t²/2.
  EXPECT_EQ(c.setStartStationElevation(0.5, 0.125), 1);
  expectParabolicValues(c, AcGePoint2d(0.5, 0.125), 0.5, 1, 0.5);
  expectParabolicPoint(c.endStationElevation(), 1, 0.5);
  // Beyond the end: refused, nothing changes.
  EXPECT_EQ(c.setStartStation(1.5), 0);
  expectParabolicValues(c, AcGePoint2d(0.5, 0.125), 0.5, 1, 0.5);
  // The current start point: nothing changes but it reports done.
  EXPECT_EQ(c.setStartStationElevation(AcGePoint2d(0.5, 0.125)), 1);
  expectParabolicValues(c, AcGePoint2d(0.5, 0.125), 0.5, 1, 0.5);
  // Back before the old start: g0 = 0.5 + 0.5·(−1.5)/0.5 = −1, L = 2.
  EXPECT_EQ(c.setStartStation(-1), 1);
  expectParabolicValues(c, AcGePoint2d(-1, 0.125), -1, 1, 2);
}

TEST(ParabolicCurveTest, ElevationAndGradeSettersMoveTheCurve) {
  Parabolic raised;
  EXPECT_EQ(raised.setStartElevation(1), 1);
  expectParabolicValues(raised, AcGePoint2d(0, 1), 0, 1, 1);
  expectParabolicPoint(raised.endStationElevation(), 1, 1.5);
  Parabolic turned;
  EXPECT_EQ(turned.setStartGrade(0.2), 1);
  // End elevation L·(g0 + g1)/2 = 0.6.
  expectParabolicPoint(turned.endStationElevation(), 1, 0.6);
  EXPECT_EQ(turned.setEndGrade(-0.2), 1);
  expectParabolicPoint(turned.endStationElevation(), 1, 0.0);
}

TEST(ParabolicCurveTest, EndRefitPassesTheOldCurveAtHalfTheNewLength) {
  Parabolic c;
  // The point (2, 2) lies on y = t²/2 itself: the refit extends the same parabola.
  EXPECT_EQ(c.setEndStationElevation(2, 2), 1);
  expectParabolicValues(c, AcGePoint2d(0, 0), 0, 2, 2);
  // At or before the start station: refused.
  EXPECT_EQ(c.setEndStation(0), 0);
  EXPECT_EQ(c.setEndStationElevation(AcGePoint2d(-1, 3)), 0);
  expectParabolicValues(c, AcGePoint2d(0, 0), 0, 2, 2);
  // A new end elevation keeps the start and the old point at station 1 (elevation 0.5).
  EXPECT_EQ(c.setEndElevation(4), 1);
  AcGePoint2d through;
  EXPECT_EQ(c.pointByStation(1, through), Acad::eOk);
  expectParabolicPoint(through, 1, 0.5);
  expectParabolicPoint(c.endStationElevation(), 2, 4);
}

TEST(ParabolicCurveTest, ExtremeElevations) {
  struct Case {
    double g0;
    double g1;
    double min;
    double max;
  };
  // Start (0, 10), L = 100: the vertex at t = −g0·L/(g1 − g0).
  const Case cases[] = {
      {-0.02, 0.02, 9.5, 10.0},   // sag, vertex inside at t = 50
      {0.02, -0.02, 10.0, 10.5},  // crest, vertex inside
      {0.01, 0.03, 10.0, 12.0},   // vertex before the start
      {-0.03, -0.01, 8.0, 10.0},  // vertex beyond the end
      {-0.01, -0.01, 9.0, 10.0},  // straight piece
  };
  for (const Case& k : cases) {
    const Parabolic c(AcGePoint2d(0, 10), k.g0, k.g1, 100);
    EXPECT_NEAR(c.minElevation(), k.min, 1e-9) << k.g0 << " " << k.g1;
    EXPECT_NEAR(c.maxElevation(), k.max, 1e-9) << k.g0 << " " << k.g1;
  }
}

TEST(ParabolicCurveTest, PointByStationReportsTheRangeAndStillWritesThePoint) {
  const Parabolic c;
  AcGePoint2d p;
  EXPECT_EQ(c.pointByStation(0.5, p), Acad::eOk);
  expectParabolicPoint(p, 0.5, 0.125);
  EXPECT_EQ(c.pointByStation(2, p), Acad::eInvalidInput);
  expectParabolicPoint(p, 2, 2);
  EXPECT_EQ(c.pointByStation(-1, p), Acad::eInvalidInput);
  expectParabolicPoint(p, -1, 0.5);
}

TEST(ParabolicCurveTest, AreaOfRangesAgainstClosedForms) {
  struct Case {
    double y0;
    double a;
    double b;
    double shift;
    double area;
  };
  // The default shape y = y0 + t²/2 over [0, 1].
  const Case cases[] = {
      {0, 0, 1, 0, 1.0 / 6},                // ∫ t²/2
      {0, 1, 0, 0, 1.0 / 6},                // either order
      {0, -5, 10, 0, 1.0 / 6},              // clamped to the curve
      {0, 0.5, 0.5, 0, 0.0},                // equal stations
      {0, 5, 6, 0, 0.0},                    // misses the curve
      {0, -3, -1, 0, 0.0},                  // misses the curve before it
      {0, 0, 1, 1, 1 + 1.0 / 6},            // raised
      {-2, 0, 1, 0, 2 - 1.0 / 6},           // wholly below zero: positive
      {-0.125, 0, 1, 0, 0.125},             // one crossing at t = 0.5: 1/24 + 1/12
      {0, 0, 1, -0.125, 0.125},             // the same crossing made by the shift
      {0, 0, 0.5, 0, 0.5 * 0.5 * 0.5 / 6},  // a part of the curve
  };
  for (const Case& k : cases) {
    const Parabolic c(AcGePoint2d(0, k.y0), 0, 1, 1);
    EXPECT_NEAR(c.areaAt(k.a, k.b, k.shift), k.area, 1e-12) << k.y0 << " " << k.a << " " << k.b << " " << k.shift;
  }
}

TEST(ParabolicCurveTest, AreaCrossingZeroTwiceIsTheAreaOfTheAbsoluteElevation) {
  // y = −1 + 2t − t²/2 crosses zero at t = 2 ∓ √2, both inside [0, 4].
  const AcGePoint2d start(100, -1);
  const Parabolic c(start, 2, -2, 4);
  EXPECT_NEAR(c.areaAt(100, 104, 0), parabolicAbsoluteArea(start, 2, -2, 4, 100, 104, 0), 1e-8);
  // A sag crossing twice, with a shift and a range cut inside the curve.
  const AcGePoint2d sagStart(0, 3);
  const Parabolic sag(sagStart, -0.5, 0.5, 20);
  EXPECT_NEAR(sag.areaAt(2, 19, 0.25), parabolicAbsoluteArea(sagStart, -0.5, 0.5, 20, 2, 19, 0.25), 1e-8);
  // The signed integral of this one would be smaller: the parts below zero count positive.
  const double signedIntegral = -1 * 4 + 4 * 4 - 64.0 / 6;
  EXPECT_GT(c.areaAt(100, 104, 0), std::fabs(signedIntegral));
}

TEST(ParabolicCurveTest, IsOnTheCurveWithinTolerance) {
  const Parabolic c;
  EXPECT_EQ(c.isOn(AcGePoint2d(0.5, 0.125), 0), 1);
  EXPECT_EQ(c.isOn(AcGePoint2d(0.5, 0.135), 0), 0);
  // Beyond the end, the extended parabola does not count.
  EXPECT_EQ(c.isOn(AcGePoint2d(2, 2), 1), 0);
}

TEST(ParabolicCurveTest, CompareDoublesForSorting) {
  struct Case {
    double a;
    double b;
    int result;
  };
  const Case cases[] = {{1, 2, -1}, {2, 2, 0}, {3, 2, 1}, {-0.5, -1, 1}};
  for (const Case& k : cases) EXPECT_EQ(Parabolic::compareDbl(&k.a, &k.b), k.result) << k.a << " " << k.b;
  double values[] = {3, -1, 2, 0};
  std::qsort(values, 4, sizeof(double), Parabolic::compareDbl);
  EXPECT_EQ(values[0], -1);
  EXPECT_EQ(values[3], 3);
}

TEST(ParabolicCurveTest, CopyKeepsGeometryCountAndFlags) {
  Parabolic source(AcGePoint2d(5, 6), 0.03, -0.01, 40);
  source.setSegmentCount(7);
  source.setBlockFlag(Parabolic::kBlockRadius, true);
  source.setBlockFlag(Parabolic::kBlockEndGrade, true);
  source.setArrowVisible(false);
  std::unique_ptr<AcRxObject> copy(source.clone());
  const Parabolic* c = Parabolic::cast(copy.get());
  ASSERT_NE(c, nullptr);
  expectParabolicValues(*c, AcGePoint2d(5, 6), 0.03, -0.01, 40);
  EXPECT_EQ(c->segmentCount(), 7);
  EXPECT_FALSE(c->isArrowVisible());
  for (int type = 0; type < Parabolic::kBlockCount; ++type) {
    EXPECT_EQ(c->blockByType(type), type == Parabolic::kBlockRadius || type == Parabolic::kBlockEndGrade) << type;
  }
  // The flip keeps the curve: it always runs towards larger stations.
  source.flip();
  expectParabolicValues(source, AcGePoint2d(5, 6), 0.03, -0.01, 40);
}

class ParabolicSamplingTest : public rvpfsegtest::SegmentDrawingTest {};

TEST_F(ParabolicSamplingTest, SamplesAreTheViewImagesOfEvenStations) {
  auto* c = new Parabolic(AcGePoint2d(100, 20), 0.02, -0.02, 100);
  const AcDbObjectId id = addSegment(c);
  Parabolic* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
  RvDbProfileView* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForRead), Acad::eOk);
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(9, 9, 9));
  opened->getSampleAcadPointsByProj(5, points);
  ASSERT_EQ(points.length(), 5);
  for (int i = 0; i < 5; ++i) {
    const double t = 25.0 * i;
    const AcGePoint2d stationPoint(100 + t, 20 + 0.02 * t - 0.0002 * t * t);
    EXPECT_TRUE(points[i].isEqualTo(view->transToAcad(stationPoint, false))) << i;
  }
  AcArray<double> params;
  opened->getSampleAcadPointsByProj(0, 100, 40, points, params);
  ASSERT_EQ(params.length(), 4);
  ASSERT_EQ(points.length(), 4);
  EXPECT_DOUBLE_EQ(params[3], 100);
  EXPECT_TRUE(points[3].isEqualTo(view->transToAcad(AcGePoint2d(200, 20), false)));
  view->close();
  opened->close();
  // Without an owner view the output stays as it was.
  const Parabolic loose;
  AcArray<AcGePoint3d> untouched;
  untouched.append(AcGePoint3d(1, 2, 3));
  loose.getSampleAcadPointsByProj(5, untouched);
  ASSERT_EQ(untouched.length(), 1);
  EXPECT_EQ(untouched[0], AcGePoint3d(1, 2, 3));
}

}  // namespace
