// The curve decorator's measures of host and kernel curves against closed formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../PresentationTestObjects.h"
#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbCurveDecorator.h"
#include "RvDbEntityDecorator.h"
#include "RvDbLine.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbspline.h"
#include "gecurv3d.h"


namespace {
constexpr double kCurveDecoratorPi = 3.14159265358979323846;
// Tight tolerance for lines, arcs and host polylines; the kernel 3D polyline, the spline and the
// lengths of returned geometry are checked to 1e-6 instead.
constexpr double kEps = 1e-9;
// What the decorator gives in place of a measure it can't supply. It is a fixed mark, not a
// computed number, so the tests compare it exactly.
constexpr double kNo = -1e20;

class CurveDecoratorTest : public PresentationTest {
protected:
  // Both decorator classes must be registered before the class hierarchy is built, and the base
  // fixture is set up ahead of them.
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvDbCurveDecorator::rxInit();
    RvDbEntityDecorator::rxInit();
    acrxBuildClassHierarchy();
  }
};

// Closing adds the edge from (0, 10) back to (0, 0) without a fifth vertex, so the length goes
// from 30 to 40 while the vertex count stays 4.
std::unique_ptr<AcDbPolyline> square(bool closed) {
  auto polyline = std::make_unique<AcDbPolyline>();
  const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (unsigned i = 0; i < 4; ++i) polyline->addVertexAt(i, corners[i]);
  polyline->setClosed(closed);
  return polyline;
}

void expectPoint(const AcGePoint3d& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.x, x, kEps);
  EXPECT_NEAR(actual.y, y, kEps);
  EXPECT_NEAR(actual.z, z, kEps);
}

// A sloped line from (0, 0, 0) to (3, 4, 12): plan length 5, 3D length 13, both as host and kernel line.
TEST_F(CurveDecoratorTest, SlopedLineOfEitherKindIsMeasuredInPlanWithParameterZeroToOne) {
  AcDbLine host(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 12));
  RvDbLine kernel(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 12));
  // The casts give both pointers one type, which the braced list needs. Each curve then has to
  // meet the same expectations, so callers need not know which kind they hold.
  for (AcDbCurve* curve : {static_cast<AcDbCurve*>(&host), static_cast<AcDbCurve*>(&kernel)}) {
    SCOPED_TRACE(curve == &host ? "host" : "kernel");
    RvDbCurveDecorator decorator(curve);
    double value = 0;
    // Plan length drops the rise: sqrt(9 + 16) = 5, against sqrt(9 + 16 + 144) = 13 in space.
    // Stations are plan distances too, so the end station is 5 and not 13.
    EXPECT_NEAR(decorator.length2d(), 5.0, kEps);
    EXPECT_NEAR(decorator.endStation(), 5.0, kEps);
    EXPECT_EQ(decorator.startStation(), 0.0);
    EXPECT_NEAR(decorator.length3d(), 13.0, kEps);
    // The parameter is a share of the curve from 0 to 1, while the distance is measured in plan:
    // parameter 1 is distance 5, and distance 2.5 is parameter 0.5.
    ASSERT_EQ(decorator.getDistAtParam(1.0, value), Acad::eOk);
    EXPECT_NEAR(value, 5.0, kEps);
    ASSERT_EQ(decorator.getParamAtDist(2.5, value), Acad::eOk);
    EXPECT_NEAR(value, 0.5, kEps);
    ASSERT_EQ(decorator.getEndParam(value), Acad::eOk);
    EXPECT_EQ(value, 1.0);
    ASSERT_EQ(decorator.getStartParam(value), Acad::eOk);
    EXPECT_EQ(value, 0.0);
    AcGePoint3d point;
    // Although distances ignore height, the point returned lies on the curve in space, so half way
    // along has z = 6.
    ASSERT_EQ(decorator.getPointAtParam(0.5, point), Acad::eOk);
    expectPoint(point, 1.5, 2.0, 6.0);
    // A parameter past the end by rounding alone is accepted and gives the end point, so callers
    // that compute 1.0 inexactly don't fail.
    ASSERT_EQ(decorator.getPointAtParam(1.0 + 1e-12, point), Acad::eOk);
    expectPoint(point, 3.0, 4.0, 12.0);
    ASSERT_EQ(decorator.getParamAtPoint(AcGePoint3d(1.5, 2.0, 6.0), value), Acad::eOk);
    EXPECT_NEAR(value, 0.5, kEps);
    // station() and pointLocation() are inverse to each other in plan: (1.5, 2) is at 2.5, and 2.5
    // leads back to (1.5, 2).
    EXPECT_NEAR(decorator.station(AcGePoint2d(1.5, 2.0)), 2.5, kEps);
    const AcGePoint2d located = decorator.pointLocation(2.5);
    EXPECT_NEAR(located.x, 1.5, kEps);
    EXPECT_NEAR(located.y, 2.0, kEps);
    EXPECT_NEAR(decorator.param3dAtStation(2.5), 0.5, kEps);
    // Compared exactly: the full plan length has to give 1.0 itself, with no rounding left over
    // that would put it beside the end.
    EXPECT_EQ(decorator.param3dAtStation(5.0), 1.0);
    // The direction is the plan angle in radians, about 0.927 here, whatever the slope.
    EXPECT_NEAR(decorator.startDirection(), std::atan2(4.0, 3.0), kEps);
    // curveParam() gives the curve's own parameter, whose scale may differ between the two line
    // kinds. The ratio of half to full removes the scale.
    EXPECT_NEAR(decorator.curveParam(0.5) / decorator.curveParam(1.0), 0.5, kEps);
    expectPoint(decorator.startPosition(), 0, 0, 0);
    expectPoint(decorator.endPosition(), 3, 4, 12);
  }
}

// A quarter arc of radius 10 about the origin from (10, 0) to (0, 10): length 5 pi, the middle at 45 degrees.
TEST_F(CurveDecoratorTest, QuarterArcOfEitherKindIsMeasuredAlongThePlanArc) {
  AcDbArc host(AcGePoint3d(0, 0, 0), 10.0, 0.0, kCurveDecoratorPi / 2);
  RvDbArc kernel(AcGePoint3d(0, 0, 0), 10.0, 0.0, kCurveDecoratorPi / 2);
  // The middle of the arc at 45 degrees, about (7.071, 7.071).
  const double half = 10.0 / std::sqrt(2.0);
  for (AcDbCurve* curve : {static_cast<AcDbCurve*>(&host), static_cast<AcDbCurve*>(&kernel)}) {
    SCOPED_TRACE(curve == &host ? "host" : "kernel");
    RvDbCurveDecorator decorator(curve);
    double value = 0;
    // Radius 10 times the angle pi / 2 is 5 pi, about 15.708. The parameter is again a share from
    // 0 to 1, so half of that distance is 0.5.
    ASSERT_EQ(decorator.getDistAtParam(1.0, value), Acad::eOk);
    EXPECT_NEAR(value, 5 * kCurveDecoratorPi, kEps);
    EXPECT_NEAR(decorator.length2d(), 5 * kCurveDecoratorPi, kEps);
    ASSERT_EQ(decorator.getParamAtPoint(AcGePoint3d(half, half, 0), value), Acad::eOk);
    EXPECT_NEAR(value, 0.5, kEps);
    ASSERT_EQ(decorator.getParamAtDist(5 * kCurveDecoratorPi / 2, value), Acad::eOk);
    EXPECT_NEAR(value, 0.5, kEps);
    AcGePoint3d point;
    ASSERT_EQ(decorator.getPointAtParam(0.5, point), Acad::eOk);
    expectPoint(point, half, half, 0);
    // For an arc the curve's own parameter is the angle, so the share 0.5 of a quarter turn
    // becomes pi / 4.
    EXPECT_NEAR(decorator.curveParam(0.5), kCurveDecoratorPi / 4, kEps);
    // Directions are tangents of the counterclockwise run: straight up at (10, 0), which is pi /
    // 2, and towards negative x at (0, 10), which is pi.
    EXPECT_NEAR(decorator.startDirection(), kCurveDecoratorPi / 2, kEps);
    EXPECT_NEAR(decorator.endDirection(), kCurveDecoratorPi, kEps);
    // An arc counts as having two vertices, its ends, so the array holds 0 and the full length.
    // The length is asserted before the index is used.
    AcArray<double> distances;
    ASSERT_TRUE(decorator.getVertexDistArray(distances));
    ASSERT_EQ(distances.length(), 2);
    EXPECT_NEAR(distances[1], 5 * kCurveDecoratorPi, kEps);
    // The plan arc as geometry: the same length, through the same middle point.
    AcGeCurve3d* geometry = nullptr;
    ASSERT_EQ(decorator.getAcGeCurve(geometry), Acad::eOk);
    ASSERT_NE(geometry, nullptr);
    AcGeInterval range;
    // The geometry has its own parameter range, so the bounds are read from it and not taken as 0
    // and 1.
    geometry->getInterval(range);
    EXPECT_NEAR(geometry->length(range.lowerBound(), range.upperBound()), 5 * kCurveDecoratorPi, 1e-6);
    // Length alone would also fit an arc lying elsewhere; a zero distance to the middle point ties
    // the geometry to its place.
    EXPECT_NEAR(geometry->distanceTo(AcGePoint3d(half, half, 0)), 0.0, 1e-6);
    // Samples along the geometry, as distances along the arc: from 0 to 5 pi, increasing.
    AcArray<double> samples;
    // The bounds go in as parameters of the geometry, but what comes back are distances, hence a
    // last sample of 5 pi.
    ASSERT_TRUE(decorator.getSamplePointsDist(range.lowerBound(), range.upperBound(), 0.01, samples));
    EXPECT_GE(samples.length(), 3);
    EXPECT_NEAR(samples[0], 0.0, 1e-6);
    EXPECT_NEAR(samples[samples.length() - 1], 5 * kCurveDecoratorPi, 1e-6);
    // Strictly increasing, so two equal neighbours fail as well.
    for (int i = 1; i < samples.length(); ++i) EXPECT_GT(samples[i], samples[i - 1]);
    // The caller owns the curve from getAcGeCurve(), and each pass of the loop receives a new one.
    delete geometry;
  }
}

TEST_F(CurveDecoratorTest, ArcPointOffTheArcHasNoParameter) {
  AcDbArc arc(AcGePoint3d(0, 0, 0), 10.0, 0.0, kCurveDecoratorPi / 2);
  RvDbCurveDecorator decorator(&arc);
  double value = 0;
  // (-10, -10) lies about 14.14 from the centre and in the opposite quadrant, so no point of the
  // arc matches it. As value began at 0, finding kNo proves that it is overwritten on failure too.
  EXPECT_NE(decorator.getParamAtPoint(AcGePoint3d(-10, -10, 0), value), Acad::eOk);
  EXPECT_EQ(value, kNo);
}

// A circle of radius 2 about (1, 1): plan length 4 pi, area 4 pi, geometry a closed curve from (3, 1).
TEST_F(CurveDecoratorTest, CircleGivesItsLengthAreaAndAClosedGeometryFromTheRightmostPoint) {
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0);
  RvDbCurveDecorator decorator(&circle);
  // Circumference 2 pi * 2 and area pi * 2 * 2 happen to be the same number for radius 2.
  EXPECT_NEAR(decorator.length2d(), 4 * kCurveDecoratorPi, 1e-9);
  EXPECT_NEAR(decorator.area(), 4 * kCurveDecoratorPi, 1e-9);
  AcArray<double> distances;
  // A circle has no vertices, which is answered with false and not with an empty success.
  EXPECT_FALSE(decorator.getVertexDistArray(distances));
  AcGeCurve3d* geometry = nullptr;
  ASSERT_EQ(decorator.getAcGeCurve(geometry), Acad::eOk);
  ASSERT_NE(geometry, nullptr);
  AcGeInterval range;
  geometry->getInterval(range);
  EXPECT_NEAR(geometry->length(range.lowerBound(), range.upperBound()), 4 * kCurveDecoratorPi, 1e-6);
  // Both ends of the range evaluate to the same point, so the curve is closed and starts at the
  // centre's x plus the radius: 1 + 2 = 3.
  expectPoint(geometry->evalPoint(range.lowerBound()), 3, 1, 0);
  expectPoint(geometry->evalPoint(range.upperBound()), 3, 1, 0);
  // Clockwise: the first half runs through the lowest point (1, -1).
  expectPoint(geometry->evalPoint(range.lowerBound() + (range.upperBound() - range.lowerBound()) / 4), 1, -1, 0);
  delete geometry;
}

// The square of side 10: open, vertices at 0, 10, 20, 30; closed, one more at the full length 40.
TEST_F(CurveDecoratorTest, PolylineVertexDistancesOpenAndClosed) {
  // count is the number of distances expected, not of vertices: the closed square has four
  // corners, but the start is listed again at 40.
  struct Case {
    bool closed;
    int count;
    double length;
  } cases[] = {{false, 4, 30.0}, {true, 5, 40.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closed);
    auto polyline = square(c.closed);
    RvDbCurveDecorator decorator(polyline.get());
    AcArray<double> distances;
    // No distance can be negative, so -7 can't be mistaken for a result.
    distances.append(-7.0);  // what the array held stays
    ASSERT_TRUE(decorator.getVertexDistArray(distances));
    ASSERT_EQ(distances.length(), c.count + 1);
    EXPECT_EQ(distances[0], -7.0);
    // Results start behind the preloaded element, hence the index i + 1. In the closed case i = 4
    // checks the final 40.
    for (int i = 0; i < c.count; ++i) EXPECT_NEAR(distances[i + 1], 10.0 * i, kEps);
    EXPECT_NEAR(decorator.length2d(), c.length, kEps);
    // Polylines keep their own parameter: vertex 2 is at parameter 2.
    AcGePoint3d point;
    // Unlike the lines and arcs above, whose parameter runs from 0 to 1, the value here goes on
    // past 1: each segment adds one.
    ASSERT_EQ(decorator.getPointAtParam(2.0, point), Acad::eOk);
    expectPoint(point, 10, 10, 0);
  }
  // The polyline is kept in a variable because the decorator is given a plain pointer and the
  // polyline must outlive it.
  auto closed = square(true);
  EXPECT_NEAR(RvDbCurveDecorator(closed.get()).area(), 100.0, kEps);
}

TEST_F(CurveDecoratorTest, RegularDistancesEndWithThePlanLength) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(25, 0, 0));
  RvDbCurveDecorator decorator(&line);
  AcArray<double> distances;
  // Steps of 10 from 0 give 0, 10 and 20; the next, 30, is past the length 25, so the end itself
  // closes the list with a shorter last step.
  ASSERT_TRUE(decorator.getPointDistArray(10.0, distances, 0.0));
  const double expected[] = {0, 10, 20, 25};
  ASSERT_EQ(distances.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(distances[i], expected[i], kEps);
  AcArray<double> late;
  // A start beyond the end leaves no regular step, and just the end distance 25 is returned.
  ASSERT_TRUE(decorator.getPointDistArray(10.0, late, 30.0));
  ASSERT_EQ(late.length(), 1);
  EXPECT_NEAR(late[0], 25.0, kEps);
  AcArray<double> none;
  // A step of 0 would never advance, so it is refused and nothing is appended.
  EXPECT_FALSE(decorator.getPointDistArray(0.0, none, 0.0));
  EXPECT_TRUE(none.isEmpty());
}

// A host 3D polyline (0,0,0) - (3,4,12) - (6,8,12): plan length 10, along the curve 13 and 18.
TEST_F(CurveDecoratorTest, Host3dPolylineMeasuresPlanAndSpace) {
  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(0, 0, 0));
  vertices.append(AcGePoint3d(3, 4, 12));
  vertices.append(AcGePoint3d(6, 8, 12));
  // A simple polyline runs straight between its vertices, which makes the sums exact: the first
  // segment is 5 in plan and 13 in space, the second, being level, is 5 in both.
  AcDb3dPolyline polyline(AcDb::k3dSimplePoly, vertices);
  RvDbCurveDecorator decorator(&polyline);
  EXPECT_NEAR(decorator.length2d(), 10.0, kEps);
  EXPECT_NEAR(decorator.length3d(), 18.0, kEps);
  AcArray<double> distances;
  // Vertex distances of a 3D polyline run along the curve in space, so the middle vertex is at 13.
  // Its station, checked last, is in plan and is 5: the two must not be mixed.
  ASSERT_TRUE(decorator.getVertexDistArray(distances));
  ASSERT_EQ(distances.length(), 3);
  EXPECT_NEAR(distances[0], 0.0, kEps);
  EXPECT_NEAR(distances[1], 13.0, kEps);
  EXPECT_NEAR(distances[2], 18.0, kEps);
  EXPECT_NEAR(decorator.station(AcGePoint2d(3, 4)), 5.0, kEps);
}

// The kernel 3D polyline (0,0,0) - (3,4,12) - (6,8,12): the same plan and space lengths.
TEST_F(CurveDecoratorTest, Kernel3dPolylineMeasuresPlanAndSpace) {
  RvDb3dPolyline polyline;
  polyline.addVertexAt(0, AcGePoint3d(0, 0, 0));
  polyline.addVertexAt(1, AcGePoint3d(3, 4, 12));
  polyline.addVertexAt(2, AcGePoint3d(6, 8, 12));
  RvDbCurveDecorator decorator(&polyline);
  EXPECT_NEAR(decorator.length2d(), 10.0, 1e-6);
  EXPECT_NEAR(decorator.length3d(), 18.0, 1e-6);
  AcArray<double> distances;
  // As with the host polyline, distances at vertices are taken in space: 13 and then 13 + 5.
  ASSERT_TRUE(decorator.getVertexDistArray(distances));
  ASSERT_EQ(distances.length(), 3);
  EXPECT_NEAR(distances[1], 13.0, 1e-6);
  EXPECT_NEAR(distances[2], 18.0, 1e-6);
}

// A spline through three points of one sloped line is that line: plan length 10, 3D length 26.
TEST_F(CurveDecoratorTest, SplineAlongASlopedLineAndNoVertexDistances) {
  // The points are evenly spaced on one line, (6, 8, 24) being twice (3, 4, 12), so the lengths
  // are twice 5 and twice 13.
  AcGePoint3dArray fit;
  fit.append(AcGePoint3d(0, 0, 0));
  fit.append(AcGePoint3d(3, 4, 12));
  fit.append(AcGePoint3d(6, 8, 24));
  AcDbSpline spline(fit);
  RvDbCurveDecorator decorator(&spline);
  EXPECT_NEAR(decorator.length2d(), 10.0, 1e-6);
  EXPECT_NEAR(decorator.length3d(), 26.0, 1e-6);
  AcArray<double> distances;
  // Fit points don't count as vertices: the answer is false and the array stays empty.
  EXPECT_FALSE(decorator.getVertexDistArray(distances));
  EXPECT_TRUE(distances.isEmpty());
}

TEST_F(CurveDecoratorTest, EndStationLocatesThePlanEnd) {
  AcDbArc arc(AcGePoint3d(0, 0, 0), 10.0, 0.0, kCurveDecoratorPi / 2);
  RvDbCurveDecorator decorator(&arc);
  // endStation() has to be usable as input: the last station must lead to the end (0, 10) and not
  // fall outside the range through rounding.
  const AcGePoint2d end = decorator.pointLocation(decorator.endStation());
  EXPECT_NEAR(end.x, 0.0, kEps);
  EXPECT_NEAR(end.y, 10.0, kEps);
  // A station 1e-10 past the end still gives a point there and not the no-value mark.
  const AcGePoint2d hair = decorator.pointLocation(decorator.endStation() + 1e-10);
  EXPECT_NEAR(hair.y, 10.0, kEps);
}

TEST_F(CurveDecoratorTest, NullCurveAnswersNotApplicableAndNoValues) {
  // A null curve is a permitted state: every query below has a defined answer, an error status, a
  // mark or false.
  RvDbCurveDecorator decorator(nullptr);
  double value = 0;
  AcGePoint3d point;
  AcGeCurve3d* geometry = nullptr;
  EXPECT_EQ(decorator.getStartParam(value), Acad::eNotApplicable);
  EXPECT_EQ(decorator.getEndParam(value), Acad::eNotApplicable);
  EXPECT_EQ(decorator.getPointAtParam(0.5, point), Acad::eNotApplicable);
  EXPECT_EQ(decorator.getParamAtPoint(point, value), Acad::eNotApplicable);
  EXPECT_EQ(decorator.getDistAtParam(0.5, value), Acad::eNotApplicable);
  EXPECT_EQ(decorator.getParamAtDist(0.5, value), Acad::eNotApplicable);
  EXPECT_EQ(decorator.getAcGeCurve(geometry), Acad::eNotApplicable);
  // The start station stays 0 even without a curve, whereas the measures listed next all turn to
  // kNo.
  EXPECT_EQ(decorator.startStation(), 0.0);
  for (double measure :
       {decorator.length2d(), decorator.length3d(), decorator.area(), decorator.station(AcGePoint2d(0, 0)),
        decorator.param3dAtStation(0), decorator.startDirection(), decorator.endDirection(), decorator.curveParam(0.5)})
    EXPECT_EQ(measure, kNo);
  EXPECT_EQ(decorator.pointLocation(0.0), AcGePoint2d(kNo, kNo));
  EXPECT_EQ(decorator.startPosition(), AcGePoint3d(kNo, kNo, kNo));
  EXPECT_EQ(decorator.endPosition(), AcGePoint3d(kNo, kNo, kNo));
  AcArray<double> distances;
  EXPECT_FALSE(decorator.getVertexDistArray(distances));
  EXPECT_FALSE(decorator.getPointDistArray(1.0, distances, 0.0));
  EXPECT_EQ(decorator.curve3d(), nullptr);
  EXPECT_EQ(decorator.curve2d(), nullptr);
}

TEST_F(CurveDecoratorTest, CopiesAndRebindingMakeTheirOwnPlanProjection) {
  AcDbLine first(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  AcDbLine second(AcGePoint3d(0, 0, 0), AcGePoint3d(6, 8, 0));
  RvDbCurveDecorator decorator(&first);
  // The copy refers to the same line as the original, since curve3d() is the caller's object, but
  // has a plan projection of its own.
  RvDbCurveDecorator copy(decorator);
  EXPECT_EQ(copy.curve3d(), &first);
  EXPECT_NE(copy.curve2d(), decorator.curve2d());
  // Assigning a curve rebinds the decorator and renews its projection, so the length becomes 10.
  // The copy still measures the first line, 5, which would fail if the projection were shared.
  decorator = &second;
  EXPECT_NEAR(decorator.length2d(), 10.0, kEps);
  EXPECT_NEAR(copy.length2d(), 5.0, kEps);
}
}  // namespace
