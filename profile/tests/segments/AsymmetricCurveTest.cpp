// The asymmetric vertical curve as a station-elevation object: its halves and shift point, the
// constructors and the end fit, the start, end and shift-point edits, extremes, areas and registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "SegmentTestSupport.h"
#include "rxclass.h"

namespace rvpfasymtest {

void registerAsymmetricClass() {
  static const bool registered = [] {
    rvpfsegtest::registerSegmentClasses();
    RvDbProfileEntityCurveAsymmetric::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

}  // namespace rvpfasymtest

namespace {

using Asym = RvDbProfileEntityCurveAsymmetric;

// y = y0 + g0·t + (g1 − g0)·t²/(2L) of a half.
double halfElevation(double y0, double g0, double g1, double length, double t) {
  return y0 + g0 * t + (g1 - g0) * t * t / (2 * length);
}

struct AsymValues {
  double x0, y0, g0, gm, g2, l1, l2;
};

void expectAsymValues(const Asym& c, const AsymValues& v, double tol = 1e-9) {
  EXPECT_NEAR(c.startStationElevation().x, v.x0, tol);
  EXPECT_NEAR(c.startStationElevation().y, v.y0, tol);
  EXPECT_NEAR(c.startGrade(), v.g0, tol);
  EXPECT_NEAR(c.shiftGrade(), v.gm, tol);
  EXPECT_NEAR(c.endGrade(), v.g2, tol);
  EXPECT_NEAR(c.lengthProj1(), v.l1, tol);
  EXPECT_NEAR(c.lengthProj2(), v.l2, tol);
}

const AsymValues kAsymDefaults = {0, 0, 0, 0.5, 1, 1, 1};

TEST(AsymmetricCurveTest, DefaultCurveHalvesShiftAndEnd) {
  const Asym c;
  expectAsymValues(c, kAsymDefaults, 0);
  EXPECT_EQ(c.profileEntityType(), RvDbProfileEntity::kCurveAsymmetric);
  EXPECT_EQ(c.shiftPoint(), AcGePoint2d(1, 0.25));
  EXPECT_EQ(c.endStationElevation(), AcGePoint2d(2, 1));
  EXPECT_EQ(c.lengthProj(), 2);
  EXPECT_EQ(c.minElevation(), 0);  // the first half's vertex lies at its start
  EXPECT_EQ(c.maxElevation(), 1);
  EXPECT_EQ(c.minStation(), 0);
  EXPECT_EQ(c.maxStation(), 2);
  EXPECT_EQ(c.segmentCount(), Asym::kDefaultSegmentCount);
  const RvGeParabola p2 = c.parabola2();
  EXPECT_EQ(p2.basePoint(), AcGePoint2d(1, 0.25));
  EXPECT_EQ(p2.gradeIn(), 0.5);
  EXPECT_EQ(p2.gradeOut(), 1);
  EXPECT_EQ(p2.lengthProj(), 1);
}

TEST(AsymmetricCurveTest, FourPointsInAnyOrderGiveTheSameCurve) {
  AcGePoint2d points[4] = {{0, 0}, {10, 1}, {20, 0}, {40, -3}};
  std::sort(points, points + 4, [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.x < b.x; });
  do {
    const Asym c(points[0], points[1], points[2], points[3]);
    expectAsymValues(c, {0, 0, 0.2, -0.2, -0.1, 20, 20});
    EXPECT_NEAR(c.maxElevation(), 1, 1e-12);   // the first half's vertex at station 10
    EXPECT_NEAR(c.minElevation(), -3, 1e-12);  // the second half's vertex lies beyond its end
  } while (
      std::next_permutation(points, points + 4, [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.x < b.x; }));
}

TEST(AsymmetricCurveTest, HalvesMeetAtTheShiftPointWithACommonGrade) {
  const Asym c(AcGePoint2d(60, 48.8), 0.03, 0.01 / 3, -0.01, 40, 80);
  EXPECT_NEAR(c.shiftPoint().x, 100, 1e-12);
  EXPECT_NEAR(c.shiftPoint().y, 49.466666666666667, 1e-9);
  EXPECT_NEAR(c.endStationElevation().x, 180, 1e-12);
  EXPECT_NEAR(c.endStationElevation().y, 49.2, 1e-9);
  // The second half's vertex: station 120, elevation 49.5.
  EXPECT_NEAR(c.maxElevation(), 49.5, 1e-9);
  EXPECT_NEAR(c.minElevation(), 48.8, 1e-12);
  const RvGeParabola p1 = c.parabola1();
  const RvGeParabola p2 = c.parabola2();
  EXPECT_NEAR(p1.gradeAtParam(40), p2.gradeAtParam(0), 1e-15);
  EXPECT_TRUE(p1.endPoint().isEqualTo(p2.basePoint()));
  // Each half follows its closed formula.
  for (double t : {0.0, 13.0, 27.5, 40.0}) {
    EXPECT_NEAR(p1.pointAtLengthProj(t).y, halfElevation(48.8, 0.03, 0.01 / 3, 40, t), 1e-9) << t;
  }
  for (double u : {0.0, 20.0, 55.0, 80.0}) {
    EXPECT_NEAR(p2.pointAtLengthProj(u).y, halfElevation(c.shiftPoint().y, 0.01 / 3, -0.01, 80, u), 1e-9) << u;
  }
}

// The arc length of y' = a + b·t over [0, L]: ∫ √(1 + (a + b·t)²) dt.
double halfArcLength(double g0, double g1, double length) {
  const double b = (g1 - g0) / length;
  auto primitive = [](double u) { return (u * std::sqrt(1 + u * u) + std::asinh(u)) / 2; };
  if (b == 0) return length * std::sqrt(1 + g0 * g0);
  return (primitive(g1) - primitive(g0)) / b;
}

TEST(AsymmetricCurveTest, LengthFullIsTheSumOfBothArcLengths) {
  const Asym c(AcGePoint2d(60, 48.8), 0.03, 0.01 / 3, -0.01, 40, 80);
  EXPECT_NEAR(c.lengthFull(), halfArcLength(0.03, 0.01 / 3, 40) + halfArcLength(0.01 / 3, -0.01, 80), 1e-6);
}

TEST(AsymmetricCurveTest, ConstructorsFromDirectionAndFromFirstParabola) {
  // From (0, 0) with slope 0.2 through (10, 1): the first half ends with grade 0.
  const Asym fromDirection(AcGePoint2d(40, -3), AcGeVector2d(5, 1), AcGePoint2d(10, 1), AcGePoint2d(0, 0));
  // The direction applies at the point of smallest station whichever argument it came with.
  expectAsymValues(fromDirection, {0, 0, 0.2, 0, 2.0 * (-3 - 1) / 30, 10, 30});
  EXPECT_TRUE(fromDirection.endStationElevation().isEqualTo(AcGePoint2d(40, -3)));
  const RvGeParabola first(AcGePoint2d(5, 1), 0, 0.5, 1);
  const Asym byEnd(first, AcGePoint2d(8, 0));
  expectAsymValues(byEnd, {5, 1, 0, 0.5, 2 * (0 - 1.25) / 2 - 0.5, 1, 2});
  EXPECT_TRUE(byEnd.endStationElevation().isEqualTo(AcGePoint2d(8, 0)));
  const Asym byLength(first, 2, -0.5);
  expectAsymValues(byLength, {5, 1, 0, 0.5, -0.5, 1, 2});
  // The plain set stores what it is given.
  Asym stored;
  stored.set(first, -4, 7);
  expectAsymValues(stored, {5, 1, 0, 0.5, 7, 1, -4}, 0);
}

TEST(AsymmetricCurveTest, FitsThatCannotBeMadeGiveTheDefaultCurve) {
  const RvGeParabola first(AcGePoint2d(5, 1), 0, 0.5, 1);
  const Asym cases[] = {
      Asym(AcGePoint2d(0, 0), AcGePoint2d(10, 1), AcGePoint2d(20, 0), AcGePoint2d(20, 5)),
      Asym(AcGePoint2d(0, 0), AcGePoint2d(0, 1), AcGePoint2d(20, 0), AcGePoint2d(30, 5)),
      Asym(AcGePoint2d(0, 0), AcGeVector2d(1, 1), AcGePoint2d(10, 1), AcGePoint2d(10, 2)),
      Asym(AcGePoint2d(0, 0), AcGeVector2d(1, 1), AcGePoint2d(0, 1), AcGePoint2d(10, 2)),
      Asym(first, AcGePoint2d(6, 3)),
      Asym(first, AcGePoint2d(2, 3)),
      Asym(first, 0.0, 1.0),
      Asym(first, -2.0, 1.0),
  };
  for (const Asym& c : cases) expectAsymValues(c, kAsymDefaults, 0);
}

TEST(AsymmetricCurveTest, EndFitRefusesAnEndNotBeyondTheFirstHalf) {
  Asym c(AcGePoint2d(1, 2), 0.1, 0.2, 0.3, 4, 5);
  const RvGeParabola first(AcGePoint2d(0, 0), 0, 1, 2);
  EXPECT_EQ(c.set(first, AcGePoint2d(2, 7)), 0);
  expectAsymValues(c, {1, 2, 0.1, 0.2, 0.3, 4, 5}, 0);
  EXPECT_EQ(c.set(first, AcGePoint2d(3, 2)), 1);
  // The second half leaves (2, 1) with grade 1 and reaches (3, 2): 1·(1 + g2)/2 = 1.
  expectAsymValues(c, {0, 0, 0, 1, 1, 2, 1});
}

TEST(AsymmetricCurveTest, MovingTheEndBeforeOrBeyondTheShiftStation) {
  Asym c;
  ASSERT_EQ(c.setEndStationElevation(1, 0), 1);
  expectAsymValues(c, {0, 0, 0, 0.25, -0.5, 0.5, 0.5});
  EXPECT_TRUE(c.shiftPoint().isEqualTo(AcGePoint2d(0.5, 0.0625)));
  EXPECT_TRUE(c.endStationElevation().isEqualTo(AcGePoint2d(1, 0)));
  // Beyond the shift station the first half stays: L2 (0.5 + g2)/2 = 3 − 0.25 over L2 = 2.
  Asym d;
  ASSERT_EQ(d.setEndStationElevation(AcGePoint2d(3, 3)), 1);
  expectAsymValues(d, {0, 0, 0, 0.5, 2 * 2.75 / 2 - 0.5, 1, 2});
  EXPECT_EQ(d.setEndStationElevation(0, 5), 0);
  EXPECT_EQ(d.setEndStationElevation(-1, 5), 0);
  EXPECT_EQ(d.lengthProj2(), 2);
  // The station overload keeps the end elevation, the elevation overload the end station.
  Asym e;
  ASSERT_EQ(e.setEndStation(3), 1);
  EXPECT_TRUE(e.endStationElevation().isEqualTo(AcGePoint2d(3, 1)));
  ASSERT_EQ(e.setEndElevation(2), 1);
  EXPECT_TRUE(e.endStationElevation().isEqualTo(AcGePoint2d(3, 2)));
  EXPECT_TRUE(e.shiftPoint().isEqualTo(AcGePoint2d(1, 0.25)));
}

TEST(AsymmetricCurveTest, MovingTheStartBeforeOrBeyondTheShiftStation) {
  // Beyond the shift station: the new shift station lies halfway to the unchanged end.
  Asym c;
  ASSERT_EQ(c.setStartStationElevation(1.5, 0.6), 1);
  // The old second half y = 0.25 + 0.5u + 0.25u²: grade 0.75 at u 0.5 and 0.875 at u 0.75.
  expectAsymValues(c, {1.5, 0.6, 0.75, 0.875, 2 * (1 - (0.6 + 0.25 * (0.75 + 0.875) / 2)) / 0.25 - 0.875, 0.25, 0.25});
  EXPECT_NEAR(c.shiftPoint().x, 1.75, 1e-12);
  EXPECT_TRUE(c.endStationElevation().isEqualTo(AcGePoint2d(2, 1)));
  // At or beyond the end station nothing changes.
  Asym d;
  EXPECT_EQ(d.setStartStationElevation(2, 0), 0);
  EXPECT_EQ(d.setStartStationElevation(AcGePoint2d(3, 0)), 0);
  expectAsymValues(d, kAsymDefaults, 0);
  // Onto the curve before the shift station: the same curve, shorter.
  ASSERT_EQ(d.setStartStationElevation(0.5, 0.0625), 1);
  expectAsymValues(d, {0.5, 0.0625, 0.25, 0.5, 1, 0.5, 1});
  // Backwards along the first parabola: y = 0.25t², grade 0.5t.
  Asym e;
  ASSERT_EQ(e.setStartStationElevation(-1, 0.25), 1);
  expectAsymValues(e, {-1, 0.25, -0.5, 0.5, 1, 2, 1});
}

TEST(AsymmetricCurveTest, StartStationKeepsItsElevationAndStartElevationLiftsTheShift) {
  Asym c;
  ASSERT_EQ(c.setStartStation(0.5), 1);
  // Start (0.5, 0) with grade 0.25: the shift point (1, 0.1875); the second half refit to (2, 1).
  expectAsymValues(c, {0.5, 0, 0.25, 0.5, 2 * (1 - 0.1875) - 0.5, 0.5, 1});
  Asym d;
  ASSERT_EQ(d.setStartElevation(0.1), 1);
  EXPECT_TRUE(d.shiftPoint().isEqualTo(AcGePoint2d(1, 0.35)));
  EXPECT_TRUE(d.endStationElevation().isEqualTo(AcGePoint2d(2, 1)));
  EXPECT_NEAR(d.endGrade(), 2 * (1 - 0.35) - 0.5, 1e-12);
}

TEST(AsymmetricCurveTest, GradeEditsMoveWhatFollowsFromThem) {
  Asym c;
  EXPECT_EQ(c.setStartGrade(0.1), 1);
  EXPECT_NEAR(c.shiftPoint().y, 0.3, 1e-12);
  EXPECT_NEAR(c.endStationElevation().y, 1.05, 1e-12);
  expectAsymValues(c, {0, 0, 0.1, 0.5, 1, 1, 1}, 0);
  EXPECT_EQ(c.setEndGrade(-1), 1);
  EXPECT_NEAR(c.endStationElevation().y, 0.3 - 0.25, 1e-12);
  EXPECT_NEAR(c.shiftPoint().y, 0.3, 1e-12);
  c.flip();
  expectAsymValues(c, {0, 0, 0.1, 0.5, -1, 1, 1}, 0);
}

TEST(AsymmetricCurveTest, ShiftPointMovesWithinTheStationsOnly) {
  // Along the first parabola's extension (y = 0.25t²) to station 1.5.
  Asym c;
  ASSERT_EQ(c.setShiftPoint(AcGePoint2d(1.5, 0.5625)), 1);
  expectAsymValues(c, {0, 0, 0, 0.75, 2 * (1 - 0.5625) / 0.5 - 0.75, 1.5, 0.5});
  // At or outside the curve's stations the curve stays as it was.
  for (const AcGePoint2d& p : {AcGePoint2d(0, 3), AcGePoint2d(-1, 3), AcGePoint2d(2, 3), AcGePoint2d(5, -1)}) {
    Asym d;
    EXPECT_EQ(d.setShiftPoint(p), 1);
    expectAsymValues(d, kAsymDefaults, 1e-12);
  }
}

TEST(AsymmetricCurveTest, ShiftPointBeforeTheFirstMiddleKeepsTheStartAndItsGrade) {
  Asym c;
  ASSERT_EQ(c.setShiftPoint(AcGePoint2d(0.25, 0.1)), 1);
  // From (0, 0) with grade 0 through (0.25, 0.1): the end grade 2·0.1/0.25.
  expectAsymValues(c, {0, 0, 0, 0.8, 2 * (1 - 0.1) / 1.75 - 0.8, 0.25, 1.75});
  EXPECT_TRUE(c.shiftPoint().isEqualTo(AcGePoint2d(0.25, 0.1)));
  EXPECT_TRUE(c.endStationElevation().isEqualTo(AcGePoint2d(2, 1)));
}

TEST(AsymmetricCurveTest, IsOnTestsBothHalvesWhateverTheFlag) {
  const Asym c;
  for (int flag : {0, 1, 7}) {
    EXPECT_EQ(c.isOn(AcGePoint2d(0.5, 0.0625), flag), 1);
    EXPECT_EQ(c.isOn(AcGePoint2d(1.5, 0.25 + 0.25 + 0.0625), flag), 1);
    EXPECT_EQ(c.isOn(AcGePoint2d(1.5, 0.7), flag), 0);
    EXPECT_EQ(c.isOn(AcGePoint2d(2.5, 1.5), flag), 0);  // beyond the end
  }
}

// ∫ (y0 + shift + g0·t + c·t²) dt over [a, b] of one half, c = (g1 − g0)/(2L); the curve stays above zero.
double halfArea(double y0, double g0, double g1, double length, double shift, double a, double b) {
  const double c = (g1 - g0) / (2 * length);
  auto primitive = [&](double t) { return (y0 + shift) * t + g0 * t * t / 2 + c * t * t * t / 3; };
  return primitive(b) - primitive(a);
}

TEST(AsymmetricCurveTest, AreaAcrossTheShiftIsTheSumOfBothHalves) {
  const Asym c(AcGePoint2d(60, 48.8), 0.03, 0.01 / 3, -0.01, 40, 80);
  const double yS = c.shiftPoint().y;
  const double across = halfArea(48.8, 0.03, 0.01 / 3, 40, 1.5, 20, 40) + halfArea(yS, 0.01 / 3, -0.01, 80, 1.5, 0, 50);
  EXPECT_NEAR(c.areaAt(80, 150, 1.5), across, 1e-6);
  EXPECT_NEAR(c.areaAt(150, 80, 1.5), across, 1e-6);
  // Inside one half, and clamped to the curve.
  EXPECT_NEAR(c.areaAt(65, 95, 0), halfArea(48.8, 0.03, 0.01 / 3, 40, 0, 5, 35), 1e-6);
  EXPECT_NEAR(c.areaAt(0, 1000, 0),
              halfArea(48.8, 0.03, 0.01 / 3, 40, 0, 0, 40) + halfArea(yS, 0.01 / 3, -0.01, 80, 0, 0, 80), 1e-6);
  // A simple quadrature of the whole curve agrees.
  const RvGeParabola p1 = c.parabola1();
  const RvGeParabola p2 = c.parabola2();
  double sum = 0.0;
  const int steps = 12000;
  for (int i = 0; i < steps; ++i) {
    const double x = 60 + (i + 0.5) * 120.0 / steps;
    sum += (x <= 100 ? p1.pointAtLengthProj(x - 60).y : p2.pointAtLengthProj(x - 100).y) * 120.0 / steps;
  }
  EXPECT_NEAR(c.areaAt(60, 180, 0), sum, 1e-6);
  // Equal stations and ranges that miss the curve measure nothing.
  EXPECT_EQ(c.areaAt(90, 90, 1), 0);
  EXPECT_EQ(c.areaAt(180, 200, 1), 0);
  EXPECT_EQ(c.areaAt(0, 60, 1), 0);
}

TEST(AsymmetricCurveTest, CopiesKeepEveryValueButNotTheGripRecords) {
  rvpfasymtest::registerAsymmetricClass();
  Asym source(AcGePoint2d(3, 4), 0.1, -0.2, 0.3, 7, 9);
  source.setSegmentCount(17);
  source.setArrowVisible(false);
  source.setIndexPVI(5);
  const Asym copy(source);
  expectAsymValues(copy, {3, 4, 0.1, -0.2, 0.3, 7, 9}, 0);
  EXPECT_EQ(copy.segmentCount(), 17);
  EXPECT_FALSE(copy.isArrowVisible());
  EXPECT_EQ(copy.indexPVI(), 5);
  EXPECT_EQ(copy.gripRecordCount(), 0);
  std::unique_ptr<AcRxObject> cloned(source.clone());
  const auto* asClone = Asym::cast(cloned.get());
  ASSERT_NE(asClone, nullptr);
  expectAsymValues(*asClone, {3, 4, 0.1, -0.2, 0.3, 7, 9}, 0);
}

TEST(AsymmetricCurveTest, RegisteredUnderItsNames) {
  rvpfasymtest::registerAsymmetricClass();
  AcRxClass* cls = Asym::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->name()), u"RvDbProfileEntityCurveAsymmetric");
  ASSERT_NE(cls->myParent(), nullptr);
  EXPECT_EQ(std::u16string(cls->myParent()->name()), u"RvDbProfileEntity");
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RVDBPROFILEENTITYCURVEASYMMETRIC");
  EXPECT_EQ(std::u16string(cls->appName()), u"RvProfile|Product Desc: Примитив профиля - Асимметричная параболя");
  EXPECT_EQ(cls->proxyFlags(), 3071);
  EXPECT_EQ(Asym::kCurrentVersionNumber, 1u);
  // Registering again with the same class changes nothing.
  Asym::rxInit();
  EXPECT_EQ(Asym::desc(), cls);
  std::unique_ptr<AcRxObject> made(cls->create());
  ASSERT_NE(Asym::cast(made.get()), nullptr);
  expectAsymValues(*Asym::cast(made.get()), kAsymDefaults, 0);
}

}  // namespace
