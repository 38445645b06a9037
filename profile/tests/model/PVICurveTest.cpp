// Vertical curves of a PVI: fits by length, radius and point, checked against closed formulas of arcs
// and parabolas; their points and measures; elevation, grade and area over the PVI's span.
#include <gtest/gtest.h>

#include <cmath>

#include "PVITestSupport.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "../segments/SegmentTestSupport.h"

using rvpfpvitest::PVIChain;

namespace {

// The corner of a circular fit: the directions of both grade lines and the tangent length R·tan(Δθ/2).
struct PVIArcCorner {
  double thetaIn;
  double thetaOut;
  double delta() const { return std::fabs(thetaIn - thetaOut); }
  double tangentLength(double radius) const { return radius * std::tan(delta() / 2); }
};

PVIArcCorner pviCorner(double gIn, double gOut) { return {std::atan(gIn), std::atan(gOut)}; }

// The developed length of a parabola whose grade runs linearly from g0 to g1 over the projected length L.
double pviParabolaLength(double g0, double g1, double L) {
  const auto F = [](double g) { return 0.5 * (g * std::sqrt(1 + g * g) + std::asinh(g)); };
  return L / (g1 - g0) * (F(g1) - F(g0));
}

class PVICurveTest : public ::testing::Test {
protected:
  // The curve evaluation makes temporary segments, whose classes must be known.
  static void SetUpTestSuite() { rvpfsegtest::registerSegmentClasses(); }
};

TEST_F(PVICurveTest, CircularByProjectedLengthFitsTheClosedRadius) {
  // Grades +0.02 and -0.03 meeting at (100, 2).
  PVIChain chain{{0, 0}, {100, 2}, {200, -1}};
  ASSERT_TRUE(chain[1].setCurveCircular(0, 10, 0));
  const double radius = 10 / (0.02 / std::sqrt(1.0004) + 0.03 / std::sqrt(1.0009));
  EXPECT_NEAR(radius, 200.06998, 1e-5);
  EXPECT_NEAR(chain[1].curveRadius(), radius, 1e-9);
  EXPECT_NEAR(chain[1].lengthProjection(), 10, 1e-9);
  EXPECT_NEAR(chain[1].curveEndStation() - chain[1].curveStartStation(), 10, 1e-9);
  // Tangent points at R·tan(Δθ/2) from the PVI along each grade line.
  const PVIArcCorner corner = pviCorner(0.02, -0.03);
  const double t = corner.tangentLength(radius);
  EXPECT_NEAR(chain[1].curveStartStation(), 100 - t * std::cos(corner.thetaIn), 1e-9);
  EXPECT_NEAR(chain[1].curveStartElevation(), 2 - t * std::sin(corner.thetaIn), 1e-9);
  EXPECT_NEAR(chain[1].curveEndStation(), 100 + t * std::cos(corner.thetaOut), 1e-9);
  EXPECT_NEAR(chain[1].curveEndElevation(), 2 + t * std::sin(corner.thetaOut), 1e-9);
  // The condition's value stays what was given.
  EXPECT_EQ(chain[1].curveConditionalLengthProjection(), 10);
  EXPECT_EQ(chain[1].curveType(), RvRsProfilePVI::kCurveCircular);
  EXPECT_EQ(chain[1].curveCondition(), RvRsProfilePVI::kByLengthProjection);
}

TEST_F(PVICurveTest, CircularMeasuresFollowTheArc) {
  PVIChain chain{{0, 0}, {100, 2}, {200, -1}};
  const double radius = 1000;
  ASSERT_TRUE(chain[1].setCurveCircular(1, radius, 0));
  const PVIArcCorner corner = pviCorner(0.02, -0.03);
  const double delta = corner.delta();
  const double t = corner.tangentLength(radius);
  const RvRsProfilePVI& pvi = chain[1];
  EXPECT_NEAR(pvi.curveRadius(), radius, 1e-9);
  EXPECT_NEAR(pvi.lengthFull(), radius * delta, 1e-9);
  EXPECT_NEAR(pvi.curveTangent(), t, 1e-9);
  EXPECT_NEAR(pvi.curveChord(), 2 * radius * std::sin(delta / 2), 1e-9);
  EXPECT_NEAR(pvi.curveDomer(), 2 * t - radius * delta, 1e-9);
  EXPECT_NEAR(pvi.curveBisector(), radius * (1 / std::cos(delta / 2) - 1), 1e-9);
  EXPECT_EQ(pvi.curveSide(), RvRsProfilePVI::kSideCrest);
  // A crest: the top of the circle, which lies on the arc since the grades change sign.
  const AcGePoint2d centre = pvi.curveCenter();
  EXPECT_TRUE(pvi.curveIsExtremumPointExist());
  EXPECT_NEAR(pvi.curveExtremumPoint().x, centre.x, 1e-12);
  EXPECT_NEAR(pvi.curveExtremumPoint().y, centre.y + radius, 1e-9);
  EXPECT_NEAR(pvi.curveHighPoint().y, centre.y + radius, 1e-9);
  // The middle of the arc lies on the bisector of the corner.
  const AcGePoint2d mid = pvi.curveMidPoint();
  EXPECT_NEAR(mid.distanceTo(centre), radius, 1e-9);
  EXPECT_NEAR(mid.distanceTo(pvi.position()), radius * (1 / std::cos(delta / 2) - 1), 1e-9);
  AcGeCircArc2d arc;
  EXPECT_TRUE(pvi.getCurveCircular(arc));
  EXPECT_NEAR(arc.radius(), radius, 1e-9);
  RvRsPlanEntityCurve element;
  ASSERT_TRUE(pvi.getCurveCircular(element));
  EXPECT_NEAR(element.radius(), radius, 1e-9);
  EXPECT_NEAR(element.centerPoint().x, centre.x, 1e-9);
  EXPECT_NEAR(element.centerPoint().y, centre.y, 1e-9);
  EXPECT_FALSE(chain[0].getCurveCircular(element));
}

TEST_F(PVICurveTest, CircularThroughPointStoresTheRadiusFound) {
  PVIChain chain{{0, 0}, {100, 2}, {200, -1}};
  const double radius = 1000;
  const PVIArcCorner corner = pviCorner(0.02, -0.03);
  // The middle of the arc of radius 1000: on the bisector, R·(sec(Δθ/2) − 1) below the PVI.
  const AcGeVector2d back(-std::cos(corner.thetaIn), -std::sin(corner.thetaIn));
  const AcGeVector2d ahead(std::cos(corner.thetaOut), std::sin(corner.thetaOut));
  const AcGeVector2d bisector = (back + ahead).normal();
  const double shift = radius * (1 / std::cos(corner.delta() / 2) - 1);
  const AcGePoint2d through(100 + bisector.x * shift, 2 + bisector.y * shift);
  ASSERT_TRUE(chain[1].setCurveCircular(2, through.x, through.y));
  EXPECT_NEAR(chain[1].curveConditionalRadius(), radius, 1e-6);
  EXPECT_NEAR(chain[1].curveRadius(), radius, 1e-6);
  EXPECT_EQ(chain[1].curveMidPoint(), through);
}

TEST_F(PVICurveTest, ParabolaByRadiusHasTheLengthOfItsGradeChange) {
  PVIChain chain{{0, 0}, {100, 1}, {200, 0}};
  ASSERT_TRUE(chain[1].setCurveParabolic(1, 3000, 0));
  EXPECT_NEAR(chain[1].lengthProjection(), 60, 1e-9);
  EXPECT_NEAR(chain[1].curveRadius(), 3000, 1e-6);
  EXPECT_NEAR(chain[1].curveStartStation(), 70, 1e-9);
  EXPECT_NEAR(chain[1].curveStartElevation(), 0.7, 1e-9);
  EXPECT_NEAR(chain[1].curveEndStation(), 130, 1e-9);
}

// Grades ±0.02 at (100, 10) with L = 40: ends (80, 9.6) and (120, 9.6); y0 + g0·x + (g1 − g0)·x²/(2L).
class PVIParabolaCurveTest : public PVICurveTest {
protected:
  void SetUp() override { ASSERT_TRUE(chain[1].setCurveParabolic(0, 40, 0)); }
  static double elevationAt(double station) {
    const double x = station - 80;
    return 9.6 + 0.02 * x - 0.04 * x * x / 80;
  }
  PVIChain chain{{0, 8}, {100, 10}, {200, 8}};
};

TEST_F(PVIParabolaCurveTest, EndsMiddleAndVertexAreThoseOfTheEquation) {
  const RvRsProfilePVI& pvi = chain[1];
  EXPECT_NEAR(pvi.curveStartStation(), 80, 1e-9);
  EXPECT_NEAR(pvi.curveStartElevation(), 9.6, 1e-9);
  EXPECT_NEAR(pvi.curveEndStation(), 120, 1e-9);
  EXPECT_NEAR(pvi.curveEndElevation(), 9.6, 1e-9);
  const RvGeParabola parabola = pvi.curveParabolic();
  EXPECT_NEAR(parabola.gradeIn(), 0.02, 1e-12);
  EXPECT_NEAR(parabola.gradeOut(), -0.02, 1e-12);
  EXPECT_NEAR(parabola.pointAtLengthProj(30).y, 9.75, 1e-9);
  // Vertex at g0·L/(g0 − g1) = 20 from the start; symmetric grades put the developed middle there too.
  EXPECT_NEAR(pvi.curveExtremumPoint().x, 100, 1e-9);
  EXPECT_NEAR(pvi.curveExtremumPoint().y, elevationAt(100), 1e-9);
  EXPECT_NEAR(pvi.curveMidPoint().x, 100, 1e-6);
  EXPECT_NEAR(pvi.curveMidPoint().y, 9.8, 1e-6);
  EXPECT_NEAR(pvi.curveHighPoint().y, 9.8, 1e-9);
  EXPECT_NEAR(pvi.curveLowPoint().x, 80, 1e-9);  // the end is not strictly lower than the start
  const AcGeLineSeg2d dimension = pvi.curveDimension();
  EXPECT_NEAR(dimension.startPoint().x, 80, 1e-9);
  EXPECT_NEAR(dimension.endPoint().x, 120, 1e-9);
  EXPECT_NEAR(dimension.startPoint().y, 9.8, 1e-9);
  EXPECT_NEAR(dimension.endPoint().y, 9.8, 1e-9);
}

TEST_F(PVIParabolaCurveTest, MeasuresFollowTheParabola) {
  const RvRsProfilePVI& pvi = chain[1];
  const double tangent = std::sqrt(20 * 20 + 0.4 * 0.4);
  const double full = pviParabolaLength(0.02, -0.02, 40);
  EXPECT_NEAR(pvi.lengthProjection(), 40, 1e-9);
  EXPECT_NEAR(pvi.lengthFull(), full, 1e-9);
  EXPECT_NEAR(pvi.curveRadius(), 1000, 1e-9);
  EXPECT_NEAR(pvi.curveTangent(), tangent, 1e-9);
  EXPECT_NEAR(pvi.curveDomer(), 2 * tangent - full, 1e-9);
  EXPECT_NEAR(pvi.curveChord(), 40, 1e-9);
  EXPECT_NEAR(pvi.curveBisector(), 0.2, 1e-6);
  EXPECT_EQ(pvi.curveSide(), RvRsProfilePVI::kSideCrest);
  AcGeCircArc2d arc;
  EXPECT_FALSE(pvi.getCurveCircular(arc));
}

TEST_F(PVIParabolaCurveTest, DataAtStationsOfTheSpan) {
  struct Case {
    double station;
    bool answered;
    double elevation;
    double grade;
  };
  const double tol = AcGeContext::gTol.equalPoint();
  const Case cases[] = {
      {80 - 10 * tol, false, 0, 0}, {80 - tol / 2, true, 9.6, 0.02},  // within the tolerance: the span's start
      {80, true, 9.6, 0.02},        {110, true, 9.75, -0.01},
      {120, true, 9.6, -0.02},      {150, true, 9.0, -0.02},  // on the tangent after, to the plain next PVI
      {200, true, 8.0, -0.02},      {200 + 10 * tol, false, 0, 0},
  };
  for (const Case& c : cases) {
    double elevation = 0, grade = 0, radius = 0;
    EXPECT_EQ(chain[1].getDataAt(c.station, elevation, grade, &radius), c.answered) << c.station;
    if (!c.answered) continue;
    EXPECT_NEAR(elevation, c.elevation, 1e-9) << c.station;
    EXPECT_NEAR(grade, c.grade, 1e-9) << c.station;
  }
  double elevation = 0, grade = 0, radius = 0;
  ASSERT_TRUE(chain[1].getDataAt(100, elevation, grade, &radius));
  EXPECT_NEAR(std::fabs(radius), 1000, 1e-9);
  ASSERT_TRUE(chain[1].getDataAt(150, elevation, grade, &radius));
  EXPECT_EQ(radius, -1e20);
  // The first PVI answers from its tangent after, up to the curve's start.
  ASSERT_TRUE(chain[0].getDataAt(40, elevation, grade));
  EXPECT_NEAR(elevation, 8.8, 1e-9);
  EXPECT_NEAR(grade, 0.02, 1e-12);
  EXPECT_FALSE(chain[0].getDataAt(81, elevation, grade));
}

TEST_F(PVIParabolaCurveTest, AreaIsTheIntegralOverTheSpan) {
  // ∫ (9.6 + 0.02x − 0.0005x²) dx over the curve's offsets, plus trapezoids on the tangent after.
  const auto curveIntegral = [](double x0, double x1, double reference) {
    const auto F = [reference](double x) { return (9.6 + reference) * x + 0.01 * x * x - 0.0005 * x * x * x / 3; };
    return F(x1) - F(x0);
  };
  EXPECT_NEAR(chain[1].areaAt(80, 120, 0), curveIntegral(0, 40, 0), 1e-9);
  EXPECT_NEAR(chain[1].areaAt(120, 80, -8), curveIntegral(0, 40, -8), 1e-9);
  EXPECT_NEAR(chain[1].areaAt(100, 160, 0), curveIntegral(20, 40, 0) + 40 * (9.6 + 8.8) / 2, 1e-9);
  EXPECT_NEAR(chain[1].areaAt(0, 300, 0), curveIntegral(0, 40, 0) + 80 * (9.6 + 8) / 2, 1e-9);
  EXPECT_EQ(chain[1].areaAt(90, 90, 0), -1e20);
  EXPECT_EQ(chain[1].areaAt(200, 250, 0), 0);
  EXPECT_EQ(chain[1].areaAt(10, 80, 0), 0);
}

TEST_F(PVICurveTest, AsymmetricHalvesMeetBelowThePVI) {
  // Grades +0.03 and -0.01 at (100, 50); L1 = 40, L2 = 80, no shift.
  PVIChain chain{{0, 47}, {100, 50}, {200, 49}};
  ASSERT_TRUE(chain[1].setCurveAsymmetric(0, 40, 80, 0));
  const RvRsProfilePVI& pvi = chain[1];
  // The junction lies L1·L2·(g1 − g2)/(2(L1 + L2)) below the PVI.
  const double junction = 50 - 40 * 80 * 0.04 / (2 * 120);
  EXPECT_NEAR(junction, 49.466667, 1e-6);
  const RvGeParabola first = pvi.curveAsymmetric1();
  const RvGeParabola second = pvi.curveAsymmetric2();
  EXPECT_NEAR(first.basePoint().x, 60, 1e-9);
  EXPECT_NEAR(first.basePoint().y, 48.8, 1e-9);
  EXPECT_NEAR(first.endPoint().x, 100, 1e-9);
  EXPECT_NEAR(first.endPoint().y, junction, 1e-9);
  EXPECT_NEAR(second.basePoint().y, junction, 1e-9);
  EXPECT_NEAR(pvi.curveEndStation(), 180, 1e-9);
  EXPECT_NEAR(pvi.curveEndElevation(), 49.2, 1e-9);
  EXPECT_NEAR(pvi.lengthProjection(), 120, 1e-9);
  EXPECT_NEAR(pvi.lengthProjectionAsymmetric1(), 40, 1e-9);
  EXPECT_NEAR(pvi.lengthProjectionAsymmetric2(), 80, 1e-9);
  // The vertex of the second half, where its grade (0.01/3 → −0.01) passes zero.
  EXPECT_NEAR(pvi.curveExtremumPoint().x, 120, 1e-9);
  EXPECT_NEAR(pvi.curveExtremumPoint().y, 49.5, 1e-9);
  EXPECT_NEAR(pvi.curveHighPoint().x, 120, 1e-9);
  EXPECT_NEAR(pvi.curveHighPoint().y, 49.5, 1e-9);
  // Half of the projected length: 20 after the junction on the second half.
  EXPECT_NEAR(pvi.curveMidPoint().x, 120, 1e-9);
  EXPECT_NEAR(pvi.curveMidPoint().y, 49.5, 1e-9);
  // The curvature radius of the second half at its start, (1 + g²)^(3/2)·L/|g1 − g0|.
  const double gm = 0.01 / 3;
  EXPECT_NEAR(pvi.curveRadius(), std::pow(1 + gm * gm, 1.5) * 80 / (gm + 0.01), 1e-6);
  double elevation = 0, grade = 0;
  ASSERT_TRUE(chain[1].getDataAt(80, elevation, grade));
  EXPECT_NEAR(grade, 0.03 + (0.01 / 3 - 0.03) * 20 / 40, 1e-12);
  EXPECT_NEAR(elevation, 48.8 + 0.03 * 20 + (0.01 / 3 - 0.03) * 400 / 80, 1e-9);
  EXPECT_EQ(pvi.curveMaxRadius(0), 0);
}

TEST_F(PVICurveTest, AsymmetricMiddleOnTheLongerHalf) {
  PVIChain chain{{0, 47}, {100, 50}, {200, 49}};
  ASSERT_TRUE(chain[1].setCurveAsymmetric(0, 80, 40, 0));
  const RvGeParabola first = chain[1].curveAsymmetric1();
  EXPECT_NEAR(chain[1].curveMidPoint().x, first.basePoint().x + 60, 1e-9);
  EXPECT_NEAR(chain[1].curveMidPoint().y, first.pointAtLengthProj(60).y, 1e-12);
  EXPECT_FALSE(chain[1].setCurveAsymmetric(1, 80, 40, 0));
}

TEST_F(PVICurveTest, CurvesThatCannotBeFittedAreRefused) {
  PVIChain chain{{0, 0}, {100, 1}, {200, 2}, {300, 0}};
  // The first and the last PVI have no neighbour on one side; equal grades have no break.
  for (int type = 1; type <= 3; ++type) {
    EXPECT_FALSE(chain[0].setCurve(type, 0, 20, 20, 0)) << type;
    EXPECT_FALSE(chain[3].setCurve(type, 0, 20, 20, 0)) << type;
    EXPECT_FALSE(chain[1].setCurve(type, 0, 20, 20, 0)) << type;
    EXPECT_EQ(chain[1].curveType(), RvRsProfilePVI::kCurveNone) << type;
  }
  EXPECT_FALSE(chain[2].setCurve(7, 0, 20, 0, 0));
  // Too long for the tangents: nothing changes, the previous curve stays.
  ASSERT_TRUE(chain[2].setCurveParabolic(0, 40, 0));
  const RvGeParabola before = chain[2].curveParabolic();
  EXPECT_FALSE(chain[2].setCurveParabolic(0, 500, 0));
  EXPECT_EQ(chain[2].curveConditionalLengthProjection(), 40);
  rvpfpvitest::expectSameParabola(chain[2].curveParabolic(), before, 1e-12);
  EXPECT_FALSE(chain[2].setCurveConditionalLengthProjection(500));
  EXPECT_EQ(chain[2].curveConditionalLengthProjection(), 40);
  EXPECT_FALSE(chain[2].setCurveParabolic(5, 40, 0));
  EXPECT_TRUE(chain.recalculate());
  EXPECT_NEAR(chain[2].lengthProjection(), 40, 1e-9);
}

TEST_F(PVICurveTest, SettersRefuseKindsTheyDoNotApplyTo) {
  PVIChain chain{{0, 0}, {100, 2}, {200, 0}};
  RvRsProfilePVI& pvi = chain[1];
  EXPECT_FALSE(pvi.setCurveConditionalRadius(500));
  EXPECT_FALSE(pvi.setCurveConditionalThroughPoint(AcGePoint2d(100, 1)));
  EXPECT_FALSE(pvi.setCurveConditionalAsymmetricLengthProjection1(10));
  EXPECT_FALSE(pvi.setCurveConditionalAsymmetricLengthProjection2(10));
  EXPECT_FALSE(pvi.setCurveConditionalAsymmetricMidShift(1));
  EXPECT_EQ(pvi.curveConditionalRadius(), 0);
  EXPECT_TRUE(pvi.setCurveConditionalLengthProjection(25));
  EXPECT_EQ(pvi.curveConditionalLengthProjection(), 25);
  // The through point is the middle point even before anything is computed.
  pvi.setCurveCondition(RvRsProfilePVI::kByThroughPoint);
  EXPECT_EQ(pvi.curveMidPoint(), AcGePoint2d(0, 0));
  ASSERT_TRUE(pvi.setCurveParabolic(1, 2000, 0));
  EXPECT_TRUE(pvi.setCurveConditionalRadius(1000));
  EXPECT_NEAR(pvi.lengthProjection(), 40, 1e-9);
  EXPECT_TRUE(pvi.setCurveConditionalThroughPoint(AcGePoint2d(100, 1.5)));
  EXPECT_EQ(pvi.curveCondition(), RvRsProfilePVI::kByRadius);
  pvi.setCurveCondition(RvRsProfilePVI::kByThroughPoint);
  EXPECT_EQ(pvi.curveMidPoint(), AcGePoint2d(100, 1.5));
  // Through a point 0.5 below the PVI: L·|g1 − g0|/8 = 0.5 gives L = 100; the radius stays as it was.
  ASSERT_TRUE(chain[1].calculate());
  EXPECT_NEAR(pvi.lengthProjection(), 100, 1e-6);
  EXPECT_EQ(pvi.curveConditionalRadius(), 1000);
}

TEST_F(PVICurveTest, RemovingTheCurveKeepsItsConditions) {
  PVIChain chain{{0, 0}, {100, 2}, {200, 0}};
  ASSERT_TRUE(chain[1].setCurveCircular(1, 800, 0));
  ASSERT_TRUE(chain[1].setCurve(0, 2, 1, 2, 3));
  EXPECT_EQ(chain[1].curveType(), RvRsProfilePVI::kCurveNone);
  EXPECT_EQ(chain[1].curveCondition(), RvRsProfilePVI::kByRadius);
  EXPECT_EQ(chain[1].curveConditionalRadius(), 800);
  EXPECT_EQ(chain[1].curveStartPoint(), chain[1].position());
  EXPECT_EQ(chain[1].lengthFull(), 0);
  EXPECT_EQ(chain[1].curveRadius(), 0);
  EXPECT_EQ(chain[1].curveCenter(), AcGePoint2d(-1e20, -1e20));
  EXPECT_EQ(chain[1].curveHighPoint(), chain[1].position());
  // Another PVI's curve comes over by its condition's values.
  PVIChain other{{0, 0}, {100, 2}, {200, 0}};
  ASSERT_TRUE(other[1].setCurveParabolic(0, 30, 0));
  ASSERT_TRUE(chain[1].setCurve(other[1]));
  EXPECT_EQ(chain[1].curveType(), RvRsProfilePVI::kCurveParabolic);
  EXPECT_NEAR(chain[1].lengthProjection(), 30, 1e-9);
  ASSERT_TRUE(other[1].setCurveAsymmetric(0, 20, 30, 2));
  ASSERT_TRUE(chain[1].setCurve(other[1]));
  EXPECT_EQ(chain[1].curveConditionalAsymmetricMidShift(), 2);
  EXPECT_NEAR(chain[1].lengthProjection(), 50, 1e-9);
}

TEST_F(PVICurveTest, ExtremumBeyondTheCurveIsNotItsHighPoint) {
  // Both grades rise: the vertex of the parabola lies beyond its end.
  PVIChain chain{{0, 0}, {100, 2}, {200, 3}};
  ASSERT_TRUE(chain[1].setCurveParabolic(0, 40, 0));
  const RvRsProfilePVI& pvi = chain[1];
  EXPECT_FALSE(pvi.curveIsExtremumPointExist());
  EXPECT_GT(pvi.curveExtremumPoint().x, pvi.curveEndStation());
  EXPECT_EQ(pvi.curveHighPoint(), pvi.curveEndPoint());
  EXPECT_EQ(pvi.curveLowPoint(), pvi.curveStartPoint());
  const AcGeLineSeg2d dimension = pvi.curveDimension();
  EXPECT_NEAR(dimension.startPoint().y, pvi.curveEndElevation(), 1e-12);
}

TEST_F(PVICurveTest, LargestRadiusFillsTheShorterTangent) {
  PVIChain chain{{0, 0}, {100, 2}, {200, -1}};
  const PVIArcCorner corner = pviCorner(0.02, -0.03);
  const double before = std::hypot(100.0, 2.0);
  EXPECT_NEAR(chain[1].curveMaxRadius(1), before / std::tan(corner.delta() / 2), 1e-6);
  // A parabola from the previous PVI reaches as far after the PVI: L = 200 over a grade change of 0.05.
  EXPECT_NEAR(chain[1].curveMaxRadius(2), 200 / 0.05, 1e-6);
  EXPECT_EQ(chain[1].curveMaxRadius(0), 0);
  EXPECT_EQ(chain[1].curveMaxRadius(3), 0);
  // Without a tangent on one side nothing fits.
  EXPECT_EQ(chain[0].curveMaxRadius(1), 0);
  EXPECT_EQ(chain[2].curveMaxRadius(2), 0);
}

TEST_F(PVICurveTest, SideOfTheTurn) {
  PVIChain crest{{0, 0}, {100, 2}, {200, 0}};
  PVIChain sag{{0, 2}, {100, 0}, {200, 2}};
  PVIChain straight{{0, 0}, {100, 1}, {200, 2}};
  EXPECT_EQ(crest[1].curveSide(), RvRsProfilePVI::kSideCrest);
  EXPECT_EQ(sag[1].curveSide(), RvRsProfilePVI::kSideSag);
  EXPECT_EQ(straight[1].curveSide(), RvRsProfilePVI::kSideNone);
  EXPECT_EQ(crest[0].curveSide(), RvRsProfilePVI::kSideNone);
  EXPECT_EQ(crest[2].curveSide(), RvRsProfilePVI::kSideNone);
  // A sag's arc has its lowest point at the bottom of the circle.
  ASSERT_TRUE(sag[1].setCurveCircular(1, 500, 0));
  EXPECT_NEAR(sag[1].curveExtremumPoint().y, sag[1].curveCenter().y - 500, 1e-9);
  EXPECT_NEAR(sag[1].curveLowPoint().y, sag[1].curveCenter().y - 500, 1e-9);
  EXPECT_NEAR(sag[1].curveDimension().startPoint().y, sag[1].curveCenter().y - 500, 1e-9);
}

TEST_F(PVICurveTest, GripsGiveTheConditionsValue) {
  PVIChain chain{{0, 0}, {100, 2}, {200, -1}};
  ASSERT_TRUE(chain[1].setCurveCircular(1, 500, 0));
  const PVIArcCorner corner = pviCorner(0.02, -0.03);
  // A start grip 30 before the PVI along the incoming line: the arc with tangent length 30.
  // The grip is dragged 0.5 off the line and projected back onto it.
  const AcGePoint2d start(100 - 30 * std::cos(corner.thetaIn), 2 - 30 * std::sin(corner.thetaIn));
  const AcGePoint2d dragged(start.x - 0.5 * std::sin(corner.thetaIn), start.y + 0.5 * std::cos(corner.thetaIn));
  ASSERT_TRUE(chain[1].setCurveStartPoint(dragged));
  EXPECT_NEAR(chain[1].curveConditionalRadius(), 30 / std::tan(corner.delta() / 2), 1e-6);
  // The curve itself waits for the caller's computation.
  EXPECT_NEAR(chain[1].curveRadius(), 500, 1e-9);
  ASSERT_TRUE(chain[1].calculate());
  EXPECT_NEAR(chain[1].curveTangent(), 30, 1e-6);

  chain[1].setCurveCondition(RvRsProfilePVI::kByLengthProjection);
  const AcGePoint2d end(100 + 20 * std::cos(corner.thetaOut), 2 + 20 * std::sin(corner.thetaOut));
  ASSERT_TRUE(chain[1].setCurveEndPoint(end));
  EXPECT_NEAR(chain[1].curveConditionalLengthProjection(), 20 * (std::cos(corner.thetaIn) + std::cos(corner.thetaOut)),
              1e-6);

  PVIChain parabolic{{0, 8}, {100, 10}, {200, 8}};
  ASSERT_TRUE(parabolic[1].setCurveParabolic(0, 40, 0));
  ASSERT_TRUE(parabolic[1].setCurveEndPoint(AcGePoint2d(130, 9.4)));
  EXPECT_NEAR(parabolic[1].curveConditionalLengthProjection(), 60, 1e-6);
  parabolic[1].setCurveCondition(RvRsProfilePVI::kByRadius);
  ASSERT_TRUE(parabolic[1].setCurveStartPoint(AcGePoint2d(75, 9.5)));
  EXPECT_NEAR(parabolic[1].curveConditionalRadius(), 50 / 0.04, 1e-6);
  parabolic[1].setCurveCondition(RvRsProfilePVI::kByThroughPoint);
  ASSERT_TRUE(parabolic[1].setCurveMidPoint(AcGePoint2d(100, 9.7)));
  EXPECT_EQ(parabolic[1].curveConditionalThroughPoint(), AcGePoint2d(100, 9.7));
}

TEST_F(PVICurveTest, GripsLeaveOtherKindsAlone) {
  PVIChain chain{{0, 47}, {100, 50}, {200, 49}};
  ASSERT_TRUE(chain[1].setCurveAsymmetric(0, 40, 80, 0));
  EXPECT_TRUE(chain[1].setCurveStartPoint(AcGePoint2d(70, 49)));
  EXPECT_TRUE(chain[1].setCurveMidPoint(AcGePoint2d(100, 49)));
  EXPECT_EQ(chain[1].curveConditionalAsymmetricLengthProjection1(), 40);
  EXPECT_EQ(chain[1].curveConditionalLengthProjection(), 0);
  EXPECT_TRUE(chain[0].setCurveEndPoint(AcGePoint2d(10, 1)));
  EXPECT_EQ(chain[0].curveConditionalLengthProjection(), 0);
}

TEST_F(PVICurveTest, CircularDataAtStations) {
  PVIChain chain{{0, 0}, {100, 2}, {200, -1}};
  ASSERT_TRUE(chain[1].setCurveCircular(1, 1000, 0));
  const AcGePoint2d centre = chain[1].curveCenter();
  for (double station : {chain[1].curveStartStation() + 1, 100.0, chain[1].curveEndStation() - 1}) {
    double elevation = 0, grade = 0, radius = 0;
    ASSERT_TRUE(chain[1].getDataAt(station, elevation, grade, &radius)) << station;
    const double dx = station - centre.x;
    EXPECT_NEAR(elevation, centre.y + std::sqrt(1000 * 1000 - dx * dx), 1e-9) << station;
    EXPECT_NEAR(grade, -dx / std::sqrt(1000 * 1000 - dx * dx), 1e-9) << station;
    EXPECT_NEAR(radius, 1000, 1e-9);
  }
}

}  // namespace
