// Clipping to a box, closest points on polylines and conversions between geometry containers:
// hand-worked cases.
#include <gtest/gtest.h>

#include "dbents.h"
#include "rvgeGeometry.h"

namespace geometrycontainers {
AcGePoint2dArray points2d(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}
}  // namespace geometrycontainers

TEST(GeometryContainers, ClipLineToBox) {
  const AcGeBoundBlock2d box(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
  struct Case {
    AcGePoint3d start, end;
    bool inside;
    AcGePoint3d clippedStart, clippedEnd;
  } cases[] = {
      // Wholly inside: unchanged.
      {{1, 1, 3}, {9, 2, 4}, true, {1, 1, 3}, {9, 2, 4}},
      // Across the box on y = 5: cut at x = 0 and x = 10; z stays with each end.
      {{-5, 5, 1}, {15, 5, 2}, true, {0, 5, 1}, {10, 5, 2}},
      // The diagonal from (-2,-2) to (12,12) leaves the box at its corners.
      {{-2, -2, 0}, {12, 12, 0}, true, {0, 0, 0}, {10, 10, 0}},
      // Entering from above: x = 5 from y = 20 down to y = 5.
      {{5, 20, 0}, {5, 5, 0}, true, {5, 10, 0}, {5, 5, 0}},
      // Wholly outside beside the box, and passing by a corner.
      {{11, 0, 0}, {15, 10, 0}, false, {11, 0, 0}, {15, 10, 0}},
      {{-3, 1, 0}, {1, -3, 0}, false, {-3, 1, 0}, {1, -3, 0}},
      // x + y = 11 cuts the box from (1,10) to (10,1).
      {{-1, 12, 0}, {12, -1, 0}, true, {1, 10, 0}, {10, 1, 0}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    AcGePoint3d s = cases[i].start, e = cases[i].end;
    ASSERT_EQ(rvstClipLine(box, s, e), cases[i].inside) << i;
    if (!cases[i].inside) continue;
    EXPECT_TRUE(s.isEqualTo(cases[i].clippedStart, AcGeTol(1e-9, 1e-9))) << i << " " << s.x << "," << s.y;
    EXPECT_TRUE(e.isEqualTo(cases[i].clippedEnd, AcGeTol(1e-9, 1e-9))) << i << " " << e.x << "," << e.y;
  }
}

TEST(GeometryContainers, ClosestPointOnPolyline) {
  using geometrycontainers::points2d;
  // An L from (0,0) over (10,0) to (10,10).
  const AcGePolyline2d l(points2d({{0, 0}, {10, 0}, {10, 10}}));
  struct Case {
    AcGePoint2d point, closest;
  } cases[] = {
      {{4, 3}, {4, 0}},      // above the first leg
      {{13, 6}, {10, 6}},    // right of the second leg
      {{-5, -1}, {0, 0}},    // before the start: not extended
      {{10, 15}, {10, 10}},  // beyond the end
      {{12, -2}, {10, 0}},   // outside the corner
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    AcGePoint2d out;
    ASSERT_TRUE(rvgeGetClosestPoint(l, cases[i].point, out)) << i;
    EXPECT_NEAR(out.x, cases[i].closest.x, 1e-9) << i;
    EXPECT_NEAR(out.y, cases[i].closest.y, 1e-9) << i;
  }
  AcGePoint2d untouched(7, 7);
  EXPECT_FALSE(rvgeGetClosestPoint(AcGePolyline2d(), AcGePoint2d(1, 1), untouched));
  EXPECT_EQ(untouched, AcGePoint2d(7, 7));
}

TEST(GeometryContainers, PolylineConversions) {
  using geometrycontainers::points2d;
  using geometrycontainers::points3d;
  const AcGePolyline2d flat(points2d({{1, 2}, {3, 4}, {-5, 6}}));
  const AcGePolyline3d lifted = asPolyline3d(flat);
  ASSERT_EQ(lifted.numFitPoints(), 3);
  EXPECT_EQ(lifted.fitPointAt(0), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(lifted.fitPointAt(2), AcGePoint3d(-5, 6, 0));

  const AcGePolyline3d spatial(points3d({{1, 2, 9}, {3, 4, -1}}));
  const AcGePolyline2d dropped = asPolyline2d(spatial);
  ASSERT_EQ(dropped.numFitPoints(), 2);
  EXPECT_EQ(dropped.fitPointAt(0), AcGePoint2d(1, 2));
  EXPECT_EQ(dropped.fitPointAt(1), AcGePoint2d(3, 4));

  const AcGePoint3dArray fit3 = asPoint3dArrayGe(spatial);
  ASSERT_EQ(fit3.length(), 2);
  EXPECT_EQ(fit3[0], AcGePoint3d(1, 2, 9));
  EXPECT_EQ(fit3[1], AcGePoint3d(3, 4, -1));
  const AcGePoint2dArray fit2 = asPoint2dArrayGe(flat);
  ASSERT_EQ(fit2.length(), 3);
  EXPECT_EQ(fit2[1], AcGePoint2d(3, 4));

  EXPECT_EQ(asPolyline3d(AcGePolyline2d()).numFitPoints(), 0);
  EXPECT_EQ(asPolyline2d(AcGePolyline3d()).numFitPoints(), 0);

  AcGePoint3dArray vertices = points3d({{0, 0, 1}, {5, 0, 2}, {5, 5, 3}});
  const AcDb3dPolyline entity(AcDb::k3dSimplePoly, vertices, true);
  const AcGePoint3dArray positions = asPoint3dArrayDb(entity);
  ASSERT_EQ(positions.length(), 3);
  EXPECT_EQ(positions[0], AcGePoint3d(0, 0, 1));
  EXPECT_EQ(positions[2], AcGePoint3d(5, 5, 3));
}
