// Crossings of point chains with host lines, arcs, circles and polylines, and of lightweight polylines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dbents.h"
#include "dbpl.h"
#include "gearc3d.h"
#include "geline3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "geplane.h"
#include "plan/RvGeIntersection.h"

namespace {
constexpr double kPiCross = 3.14159265358979323846;

AcGePoint3dArray crossChain(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray chain;
  for (const AcGePoint3d& p : points) chain.append(p);
  return chain;
}

// The chain (0, -10, 0)-(0, 10, 0).
AcGePoint3dArray verticalChain() { return crossChain({{0, -10, 0}, {0, 10, 0}}); }

// The points sorted by y, for comparisons that do not depend on the order found.
std::vector<AcGePoint3d> byY(const AcGePoint3dArray& points) {
  std::vector<AcGePoint3d> sorted(points.begin(), points.end());
  std::sort(sorted.begin(), sorted.end(), [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.y < b.y; });
  return sorted;
}

void expectCross(const AcGePoint3d& p, double x, double y, double z, double tol = 1e-9) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}
}  // namespace

TEST(PlanIntersection, CircleArcAndSegmentAgainstAVerticalChain) {
  const AcGePoint3dArray chain = verticalChain();
  AcGePoint3dArray result;
  const AcGeCircArc3d circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5);
  EXPECT_EQ(RvGeIntersection::intCircle(chain, circle, AcDb::kOnBothOperands, nullptr, result), Acad::eOk);
  ASSERT_EQ(result.length(), 2);
  const auto sorted = byY(result);
  expectCross(sorted[0], 0, -5, 0);
  expectCross(sorted[1], 0, 5, 0);

  result.setLogicalLength(0);
  const AcGeCircArc3d upper(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5, 0, kPiCross);
  EXPECT_EQ(RvGeIntersection::intArc(chain, upper, AcDb::kOnBothOperands, nullptr, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 0, 5, 0);
  // Extending the arc makes it its full circle.
  EXPECT_EQ(RvGeIntersection::intArc(chain, upper, AcDb::kExtendArg, nullptr, result), Acad::eOk);
  EXPECT_EQ(result.length(), 3);

  // The segment (10, 5)-(20, 5): nothing unless the other object is extended.
  const AcGeLineSeg3d segment(AcGePoint3d(10, 5, 0), AcGePoint3d(20, 5, 0));
  const struct {
    AcDb::Intersect mode;
    int found;
  } modes[] = {{AcDb::kOnBothOperands, 0}, {AcDb::kExtendThis, 0}, {AcDb::kExtendArg, 1}, {AcDb::kExtendBoth, 1}};
  for (const auto& c : modes) {
    SCOPED_TRACE(int(c.mode));
    result.setLogicalLength(0);
    EXPECT_EQ(RvGeIntersection::intLine(chain, segment, c.mode, nullptr, result), Acad::eOk);
    ASSERT_EQ(result.length(), c.found);
    if (c.found) expectCross(result[0], 0, 5, 0);
    AcDbLine line(AcGePoint3d(10, 5, 0), AcGePoint3d(20, 5, 0));
    result.setLogicalLength(0);
    EXPECT_EQ(RvGeIntersection::intLine(chain, &line, c.mode, nullptr, result), Acad::eOk);
    EXPECT_EQ(result.length(), c.found);
  }
  // The unbounded line form and a chain of one point (no segments).
  result.setLogicalLength(0);
  EXPECT_EQ(RvGeIntersection::intLine(chain, AcGeLine3d(AcGePoint3d(10, 5, 0), AcGeVector3d::kXAxis), result),
            Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  result.setLogicalLength(0);
  EXPECT_EQ(RvGeIntersection::intCircle(crossChain({{0, 0, 0}}), circle, AcDb::kOnBothOperands, nullptr, result),
            Acad::eOk);
  EXPECT_EQ(result.length(), 0);
}

TEST(PlanIntersection, HostObjectsSeenAlongAPlaneNormal) {
  const AcGePoint3dArray chain = verticalChain();
  const AcGePlane ground(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis);
  AcGePoint3dArray result;
  // A circle 4 above the chain: no crossing in space; seen from above the points on the circle.
  AcDbCircle circle(AcGePoint3d(0, 0, 4), AcGeVector3d::kZAxis, 5);
  EXPECT_EQ(RvGeIntersection::intCircle(chain, &circle, AcDb::kOnBothOperands, nullptr, result), Acad::eOk);
  EXPECT_EQ(result.length(), 0);
  EXPECT_EQ(RvGeIntersection::intCircle(chain, &circle, AcDb::kOnBothOperands, &ground, result), Acad::eOk);
  ASSERT_EQ(result.length(), 2);
  const auto sorted = byY(result);
  expectCross(sorted[0], 0, -5, 4);
  expectCross(sorted[1], 0, 5, 4);
  // A host arc over the upper half.
  result.setLogicalLength(0);
  AcDbArc arc(AcGePoint3d(0, 0, 4), 5, 0, kPiCross);
  EXPECT_EQ(RvGeIntersection::intArc(chain, &arc, AcDb::kOnBothOperands, &ground, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 0, 5, 4);
  // A line climbing across the chain: with the plane the point on the chain.
  result.setLogicalLength(0);
  AcDbLine line(AcGePoint3d(-5, 3, 7), AcGePoint3d(5, 3, 9));
  EXPECT_EQ(RvGeIntersection::intLine(chain, &line, AcDb::kOnBothOperands, nullptr, result), Acad::eOk);
  EXPECT_EQ(result.length(), 0);
  EXPECT_EQ(RvGeIntersection::intLine(chain, &line, AcDb::kOnBothOperands, &ground, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 0, 3, 0);
}

TEST(PlanIntersection, OldStylePolylinesExtendOnlyTheirLastSegment) {
  const AcGePoint3dArray chain = verticalChain();
  // The first segment points at the chain but stops short; the last one too.
  AcGePoint3dArray vertices = crossChain({{5, -3, 0}, {2, -3, 0}, {2, 6, 0}, {1, 6, 0}});
  AcDb2dPolyline polyline(AcDb::k2dSimplePoly, vertices);
  AcGePoint3dArray result;
  EXPECT_EQ(RvGeIntersection::intPline(chain, &polyline, AcDb::kOnBothOperands, nullptr, result), Acad::eOk);
  EXPECT_EQ(result.length(), 0);
  EXPECT_EQ(RvGeIntersection::intPline(chain, &polyline, AcDb::kExtendArg, nullptr, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 0, 6, 0);
}

TEST(PlanIntersection, BulgedSegmentsOfEitherSenseAreArcs) {
  // (-5, 0) to (5, 0): bulge -1 runs clockwise over (0, 5), bulge 1 counter-clockwise under (0, -5).
  for (const double bulge : {-1.0, 1.0, -0.5, 0.25}) {
    SCOPED_TRACE(bulge);
    AcGePoint3dArray vertices = crossChain({{-5, 0, 0}, {5, 0, 0}});
    AcGeDoubleArray bulges;
    bulges.append(bulge);
    bulges.append(0.0);
    AcDb2dPolyline polyline(AcDb::k2dSimplePoly, vertices, 0.0, false, 0, 0, &bulges);
    AcGePoint3dArray result;
    EXPECT_EQ(RvGeIntersection::intPline(verticalChain(), &polyline, AcDb::kOnBothOperands, nullptr, result),
              Acad::eOk);
    ASSERT_EQ(result.length(), 1);
    // The sagitta of a bulge b over the half chord 5 is 5 b, on the side the bulge's sign gives.
    expectCross(result[0], 0, -5 * bulge, 0);
  }
}

TEST(PlanIntersection, ThreeDimensionalPolylinesSimpleAndSplineFit) {
  const AcGePoint3dArray chain = verticalChain();
  AcGePoint3dArray vertices = crossChain({{-5, -8, 0}, {5, -8, 0}, {5, 8, 2}, {-5, 8, 0}});
  AcDb3dPolyline polyline(AcDb::k3dSimplePoly, vertices);
  AcGePoint3dArray result;
  EXPECT_EQ(RvGeIntersection::intPline(chain, &polyline, AcDb::kOnBothOperands, nullptr, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 0, -8, 0);
  const AcGePlane ground(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis);
  result.setLogicalLength(0);
  EXPECT_EQ(RvGeIntersection::intPline(chain, &polyline, AcDb::kOnBothOperands, &ground, result), Acad::eOk);
  ASSERT_EQ(result.length(), 2);
  expectCross(result[1], 0, 8, 0);

  // A quadratic frame (-10, 0), (0, 10), (10, 0): x = 20 t - 10, y = 20 t (1 - t), so (0, 5); the
  // spline is crossed on its chords.
  AcGePoint3dArray frame = crossChain({{-10, 0, 0}, {0, 10, 0}, {10, 0, 0}});
  AcDb3dPolyline fitted(AcDb::k3dQuadSplinePoly, frame);
  result.setLogicalLength(0);
  EXPECT_EQ(RvGeIntersection::intPline(chain, &fitted, AcDb::kOnBothOperands, nullptr, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 0, 5, 0, 0.1);
  AcDb2dPolyline fitted2d(AcDb::k2dCubicSplinePoly, frame);
  result.setLogicalLength(0);
  // Three vertices are too few for a cubic: the spline's refusal is returned.
  EXPECT_EQ(RvGeIntersection::intPline(chain, &fitted2d, AcDb::kOnBothOperands, nullptr, result), Acad::eInvalidInput);
  ASSERT_EQ(fitted2d.convertToPolyType(AcDb::k2dQuadSplinePoly), Acad::eOk);
  EXPECT_EQ(RvGeIntersection::intPline(chain, &fitted2d, AcDb::kOnBothOperands, nullptr, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 0, 5, 0, 0.1);
}

TEST(PlanIntersection, LightweightPolylinePairs) {
  AcDbPolyline a, b, far;
  a.addVertexAt(0, AcGePoint2d(0, 0), 0, -1, -1);
  a.addVertexAt(1, AcGePoint2d(10, 10), 0, -1, -1);
  b.addVertexAt(0, AcGePoint2d(0, 10), 0, -1, -1);
  b.addVertexAt(1, AcGePoint2d(10, 0), 0, -1, -1);
  far.addVertexAt(0, AcGePoint2d(20, 0), 0, -1, -1);
  far.addVertexAt(1, AcGePoint2d(30, 0), 0, -1, -1);
  AcGePoint3dArray result;
  EXPECT_EQ(RvGeIntersection::intPline(&a, &b, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 5, 5, 0);
  AcGePoint3dArray none;
  EXPECT_EQ(RvGeIntersection::intPline(&a, &far, none), Acad::eNotImplementedYet);
  EXPECT_EQ(none.length(), 0);

  // An arc segment: bulge 1 from (0, 0) to (10, 0) passes under the chord through (5, -5).
  AcDbPolyline bulged;
  bulged.addVertexAt(0, AcGePoint2d(0, 0), 1, -1, -1);
  bulged.addVertexAt(1, AcGePoint2d(10, 0), 0, -1, -1);
  result.setLogicalLength(0);
  EXPECT_EQ(RvGeIntersection::intPline(&bulged, AcGeLineSeg2d(AcGePoint2d(5, -10), AcGePoint2d(5, 10)), result),
            Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 5, -5, 0);

  // The closing segment of (0,0), (10,0), (10,10) is taken only when the polyline is closed.
  AcDbPolyline corner;
  corner.addVertexAt(0, AcGePoint2d(0, 0), 0, -1, -1);
  corner.addVertexAt(1, AcGePoint2d(10, 0), 0, -1, -1);
  corner.addVertexAt(2, AcGePoint2d(10, 10), 0, -1, -1);
  const AcGeLineSeg2d across(AcGePoint2d(4, 6), AcGePoint2d(6, 4));
  result.setLogicalLength(0);
  EXPECT_EQ(RvGeIntersection::intPline(&corner, across, result), Acad::eNotImplementedYet);
  corner.setClosed(true);
  EXPECT_EQ(RvGeIntersection::intPline(&corner, across, result), Acad::eOk);
  ASSERT_EQ(result.length(), 1);
  expectCross(result[0], 5, 5, 0);
}
