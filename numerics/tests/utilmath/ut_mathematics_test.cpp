// Point search, duplicate marking and removal, normal feet, polyline order and centre of mass, against
// hand-worked geometry through the engine's own routines.
#include <gtest/gtest.h>

#include <cmath>

#include "RvUtMathematics.h"

namespace {

constexpr double kUtilEps = 1e-9;
const double kUtilPi = std::acos(-1.0);

template <class P>
AcArray<P> list(std::initializer_list<P> values) {
  AcArray<P> a;
  for (const P& p : values) a.append(p);
  return a;
}

using P2 = AcGePoint2d;
using P3 = AcGePoint3d;

TEST(RvUtMathematicsCentreTest, PolygonsAgainstClosedFormulas) {
  struct Case {
    const char* name;
    AcArray<P2> points;
    double x, y;
  } cases[] = {
      {"unit square", list<P2>({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 0.5, 0.5},
      {"unit square closed", list<P2>({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}), 0.5, 0.5},
      {"clockwise square", list<P2>({{0, 0}, {0, 2}, {2, 2}, {2, 0}}), 1.0, 1.0},
      {"triangle", list<P2>({{0, 0}, {6, 0}, {0, 3}}), 2.0, 1.0},
      // L shape: 2x1 at (1, 0.5) area 2 and 1x1 at (0.5, 1.5) area 1 -> (2.5/3, 2.5/3).
      {"L shape", list<P2>({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 2.5 / 3.0, 2.5 / 3.0},
      {"far from origin", list<P2>({{1e6, 2e6}, {1e6 + 4, 2e6}, {1e6 + 4, 2e6 + 2}, {1e6, 2e6 + 2}}), 1e6 + 2, 2e6 + 1},
  };
  for (const Case& c : cases) {
    const P2 centre = RvUtMathematics::getCoordinatesCentreMass(c.points);
    EXPECT_NEAR(centre.x, c.x, 1e-9 * (1 + std::fabs(c.x))) << c.name;
    EXPECT_NEAR(centre.y, c.y, 1e-9 * (1 + std::fabs(c.y))) << c.name;
  }
}

TEST(RvUtMathematicsCentreTest, ThreeDimensionalFormUsesPlanAndClosesIn3d) {
  P2 c = RvUtMathematics::getCoordinatesCentreMass(list<P3>({{0, 0, 5}, {1, 0, 6}, {1, 1, 7}, {0, 1, 8}, {0, 0, 5}}));
  EXPECT_NEAR(c.x, 0.5, kUtilEps);
  EXPECT_NEAR(c.y, 0.5, kUtilEps);
  // A last point equal in plan but not in height is a vertex of its own: the polygon (0,0) (2,0) (0,2) (0,0)
  // then has the same area, so the centroid stays that of the triangle.
  c = RvUtMathematics::getCoordinatesCentreMass(list<P3>({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 1}}));
  EXPECT_NEAR(c.x, 2.0 / 3.0, kUtilEps);
  EXPECT_NEAR(c.y, 2.0 / 3.0, kUtilEps);
}

TEST(RvUtMathematicsCentreTest, FewerThanTwoPointsGiveTheFailurePoint) {
  for (const AcArray<P2>& points : {AcArray<P2>(), list<P2>({{3, 4}})}) {
    const P2 c = RvUtMathematics::getCoordinatesCentreMass(points);
    EXPECT_EQ(c.x, -1e20);
    EXPECT_EQ(c.y, -1e20);
  }
  const P2 c = RvUtMathematics::getCoordinatesCentreMass(list<P3>({{3, 4, 5}}));
  EXPECT_EQ(c.x, -1e20);
  EXPECT_EQ(c.y, -1e20);
}

TEST(RvUtMathematicsFindTest, NearestPointWithinTolerance) {
  const AcArray<P2> points = list<P2>({{5, 5}, {0, 0}, {10, 0}, {0.3, 0}});
  int index = 77;
  ASSERT_EQ(RvUtMathematics::findPoint(points, P2(0.2, 0), index, 0.5), 1);
  EXPECT_EQ(index, 3);  // (0.3, 0) is nearer than (0, 0)
  ASSERT_EQ(RvUtMathematics::findPoint(points, P2(9.9, 0.1), index, 0.5), 1);
  EXPECT_EQ(index, 2);
  ASSERT_EQ(RvUtMathematics::findPoint(points, P2(20, 20), index, 0.5), 1);
  EXPECT_EQ(index, -1);

  const AcArray<P3> points3 = list<P3>({{0, 0, 0}, {0, 0, 10}, {4, 4, 4}});
  ASSERT_EQ(RvUtMathematics::findPoint(points3, P3(0, 0, 9.5), index, 0.1, 1.0), 1);
  EXPECT_EQ(index, 1);
  ASSERT_EQ(RvUtMathematics::findPoint(points3, P3(4, 4, 9), index, 0.1, 1.0), 1);
  EXPECT_EQ(index, -1);  // right place in plan, too far in height
}

TEST(RvUtMathematicsFindTest, EmptyListReturnsZeroAndKeepsIndex) {
  int index = 42;
  EXPECT_EQ(RvUtMathematics::findPoint(AcArray<P2>(), P2(0, 0), index, 1.0), 0);
  EXPECT_EQ(index, 42);
  EXPECT_EQ(RvUtMathematics::findPoint(AcArray<P3>(), P3(0, 0, 0), index, 1.0, 1.0), 0);
  EXPECT_EQ(index, 42);
}

TEST(RvUtMathematicsDuplicatesTest, MarkThenRemoveWithTheSameValue) {
  const AcArray<P3> points = list<P3>({{0, 0, 0}, {5, 0, 0}, {0.001, 0, 0}, {9, 9, 9}, {5, 0.002, 0}});
  AcArray<int> marks;
  int found = 0;
  ASSERT_EQ(RvUtMathematics::markDuplicatesPoints3D(points, marks, found, 300, 0.01), 1);
  EXPECT_EQ(found, 2);
  ASSERT_EQ(marks.length(), 5);
  const int expected[] = {0, 0, 300, 0, 300};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(marks[i], expected[i]) << i;

  // 300 reaches the flag bytes as its low byte 44: removing with 44 drops the marked points.
  AcArray<P3> kept = points;
  ASSERT_EQ(RvUtMathematics::removeDuplicatesPoints3D(kept, marks, 44), 1);
  ASSERT_EQ(kept.length(), 3);
  EXPECT_TRUE(kept[0].isEqualTo(P3(0, 0, 0)));
  EXPECT_TRUE(kept[1].isEqualTo(P3(5, 0, 0)));
  EXPECT_TRUE(kept[2].isEqualTo(P3(9, 9, 9)));
}

TEST(RvUtMathematicsDuplicatesTest, RemovalByToleranceKeepsFirstOfEachGroupInOrder) {
  AcArray<P2> points = list<P2>({{1, 1}, {2, 2}, {1.0005, 1}, {3, 3}, {2, 2.0005}, {1, 0.9995}});
  int found = 0;
  ASSERT_EQ(RvUtMathematics::removeDuplicatesPoints2D(points, found, 0.001), 1);
  EXPECT_EQ(found, 3);
  ASSERT_EQ(points.length(), 3);
  EXPECT_TRUE(points[0].isEqualTo(P2(1, 1)));
  EXPECT_TRUE(points[1].isEqualTo(P2(2, 2)));
  EXPECT_TRUE(points[2].isEqualTo(P2(3, 3)));

  AcArray<P3> points3 = list<P3>({{0, 0, 0}, {0, 0, 1}, {0, 0, 0}});
  ASSERT_EQ(RvUtMathematics::removeDuplicatesPoints3D(points3, found, 0.01), 1);
  EXPECT_EQ(found, 1);
  ASSERT_EQ(points3.length(), 2);  // the height tells the first two apart
  EXPECT_TRUE(points3[1].isEqualTo(P3(0, 0, 1)));
}

TEST(RvUtMathematicsDuplicatesTest, SinglePointChangesNothing) {
  AcArray<P3> one3 = list<P3>({{1, 2, 3}});
  AcArray<P2> one2 = list<P2>({{1, 2}});
  AcArray<int> marks = AcArray<int>({7});
  int found = 99;
  EXPECT_EQ(RvUtMathematics::markDuplicatesPoints3D(one3, marks, found, 5, 1.0), 0);
  EXPECT_EQ(RvUtMathematics::markDuplicatesPoints2D(one2, marks, found, 5, 1.0), 0);
  EXPECT_EQ(RvUtMathematics::removeDuplicatesPoints3D(one3, found, 1.0), 0);
  EXPECT_EQ(RvUtMathematics::removeDuplicatesPoints2D(one2, found, 1.0), 0);
  EXPECT_EQ(RvUtMathematics::removeDuplicatesPoints3D(one3, marks, 7), 0);
  EXPECT_EQ(RvUtMathematics::removeDuplicatesPoints2D(one2, marks, 7), 0);
  EXPECT_EQ(found, 99);
  ASSERT_EQ(marks.length(), 1);
  EXPECT_EQ(marks[0], 7);
  EXPECT_EQ(one3.length(), 1);
  EXPECT_EQ(one2.length(), 1);
}

TEST(RvUtMathematicsDuplicatesTest, MarksLongerThanTheFlagBufferAreRefused) {
  AcArray<P2> points = list<P2>({{0, 0}, {1, 1}});
  AcArray<int> marks;
  for (int i = 0; i < 2 + 2000 + 1; ++i) marks.append(0);
  EXPECT_EQ(RvUtMathematics::removeDuplicatesPoints2D(points, marks, 0), 0);
  EXPECT_EQ(points.length(), 2);
  // Fewer marks than points: the unmarked points stay.
  AcArray<int> shortMarks = AcArray<int>({5});
  ASSERT_EQ(RvUtMathematics::removeDuplicatesPoints2D(points, shortMarks, 5), 1);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(P2(1, 1)));
}

TEST(RvUtMathematicsNormalTest, SegmentFeet) {
  const AcGeLineSeg2d segment(P2(0, 0), P2(10, 0));
  P2 foot(-7, -7);
  double d = -1;
  EXPECT_EQ(RvUtMathematics::getNormalPoint(segment, P2(3, 4), foot, d), 1);
  EXPECT_NEAR(foot.x, 3, kUtilEps);
  EXPECT_NEAR(foot.y, 0, kUtilEps);
  EXPECT_NEAR(d, 4, kUtilEps);

  foot = P2(-7, -7);
  EXPECT_EQ(RvUtMathematics::getNormalPoint(segment, P2(12, 5), foot, d), 0);
  EXPECT_EQ(foot.x, -7);  // beyond the end: foot kept
  EXPECT_EQ(foot.y, -7);

  const AcGeLineSeg2d slanted(P2(0, 0), P2(4, 4));
  EXPECT_EQ(RvUtMathematics::getNormalPoint(slanted, P2(0, 4), foot, d), 1);
  EXPECT_NEAR(foot.x, 2, kUtilEps);
  EXPECT_NEAR(foot.y, 2, kUtilEps);
  EXPECT_NEAR(d, std::sqrt(8.0), kUtilEps);

  EXPECT_LT(RvUtMathematics::getNormalPoint(AcGeLineSeg2d(P2(1, 1), P2(1, 1)), P2(0, 4), foot, d), 0);
}

TEST(RvUtMathematicsNormalTest, ArcFeetInBothSenses) {
  const double h = std::sqrt(0.5);
  // Quarter of the unit circle from (1, 0) to (0, 1), counter-clockwise, and the same arc run clockwise.
  const AcGeCircArc2d ccw(P2(0, 0), 1.0, 0.0, kUtilPi / 2);
  const AcGeCircArc2d cw(P2(0, 1), P2(h, h), P2(1, 0));
  ASSERT_TRUE(cw.isClockWise());
  for (const AcGeCircArc2d* arc : {&ccw, &cw}) {
    P2 foot(-7, -7);
    double d = -1;
    EXPECT_EQ(RvUtMathematics::getNormalPoint(*arc, P2(2, 2), foot, d), 1);
    EXPECT_NEAR(foot.x, h, kUtilEps);
    EXPECT_NEAR(foot.y, h, kUtilEps);
    EXPECT_NEAR(d, 2 * std::sqrt(2.0) - 1, kUtilEps);

    EXPECT_EQ(RvUtMathematics::getNormalPoint(*arc, P2(0.1, 0.5), foot, d), 1);  // inside the circle
    const double r = std::hypot(0.1, 0.5);
    EXPECT_NEAR(foot.x, 0.1 / r, kUtilEps);
    EXPECT_NEAR(foot.y, 0.5 / r, kUtilEps);
    EXPECT_NEAR(d, 1 - r, kUtilEps);

    foot = P2(-7, -7);
    EXPECT_EQ(RvUtMathematics::getNormalPoint(*arc, P2(-2, -2), foot, d), 0);  // off the arc
    EXPECT_EQ(foot.x, -7);
    EXPECT_EQ(foot.y, -7);
  }
}

TEST(RvUtMathematicsSortTest, OrdersFromTheOriginWithRunningDistance) {
  const AcArray<P2> points = list<P2>({{3, 0}, {1, 0}, {2, 0}, {2.0001, 0}, {6, 4}});
  const AcArray<int> codes = AcArray<int>({30, 10, 20, 21, 60});
  AcArray<P2> sorted = list<P2>({{9, 9}});
  AcArray<double> values = AcArray<double>({9.0});
  ASSERT_EQ(RvUtMathematics::sortPolyline(points, codes, P3(0, 0, 0), sorted, values, 0.001), 1);
  ASSERT_EQ(sorted.length(), 4);
  ASSERT_EQ(values.length(), 4);
  const P2 expected[] = {{1, 0}, {2, 0}, {3, 0}, {6, 4}};
  const double run[] = {0, 1, 2, 7};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(sorted[i].isEqualTo(expected[i])) << i;
    EXPECT_NEAR(values[i], run[i], 1e-9) << i;
  }
}

TEST(RvUtMathematicsSortTest, RefusesMissingPointsOrCodes) {
  AcArray<P2> sorted = list<P2>({{9, 9}});
  AcArray<double> values = AcArray<double>({9.0});
  EXPECT_EQ(RvUtMathematics::sortPolyline(AcArray<P2>(), AcArray<int>(), P3(0, 0, 0), sorted, values, 0.1), 0);
  // Fewer codes than points: refused before anything is read past the codes.
  EXPECT_EQ(
      RvUtMathematics::sortPolyline(list<P2>({{1, 0}, {2, 0}}), AcArray<int>({1}), P3(0, 0, 0), sorted, values, 0.1),
      0);
  ASSERT_EQ(sorted.length(), 1);
  EXPECT_EQ(values.length(), 1);
}

}  // namespace
