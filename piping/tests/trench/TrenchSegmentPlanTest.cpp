// The plan shape of trench segments against hand-worked geometry: the contour through the section
// outlines' edges across the first pipe, the axis through the middles of its ends, the point and edge
// tests, the side test, the pieces of an outline outside another, and the parameters of points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "TrenchTestSupport.h"

namespace {

using rvnttrenchtest::expectOutline;
using rvnttrenchtest::layPipe;
using rvnttrenchtest::planPolyline;
using rvnttrenchtest::SegmentGeometryAccess;
using rvnttrenchtest::straightSegment;
using rvnttrenchtest::takePolyline;

// One pipe from (0, 0, 8) to (10, 0, 7): the start section runs from -1.4 to 1.4 across, the end one from
// -1.9 to 1.9 (depths 2 and 3, bottom 0.8, walls out by depth / 2).
TEST(TrenchSegmentPlan, ContourAndAxisOfOnePipe) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 7));
  expectOutline(takePolyline(segment->upContour()), {{0, 1.4}, {0, -1.4}, {10, -1.9}, {10, 1.9}, {0, 1.4}});
  expectOutline(takePolyline(segment->upAx()), {{0, 0}, {10, 0}});
  // The same pipe laid diagonally: the contour turns with it.
  const RvRsNetTrenchSegment* turned = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(6, 8, 7));
  const double c = 0.6, s = 0.8;  // direction (0.6, 0.8), left normal (-0.8, 0.6)
  expectOutline(takePolyline(turned->upContour()), {{-1.4 * s, 1.4 * c},
                                                    {1.4 * s, -1.4 * c},
                                                    {6 + 1.9 * s, 8 - 1.9 * c},
                                                    {6 - 1.9 * s, 8 + 1.9 * c},
                                                    {-1.4 * s, 1.4 * c}});
  // No pipes: no contour, no axis; nothing drawn.
  RvRsNetTrenchSegment* empty = trench.createNewSegment();
  EXPECT_EQ(empty->upContour(), nullptr);
  EXPECT_EQ(empty->upAx(), nullptr);
  EXPECT_FALSE(SegmentGeometryAccess::pointInside(*empty, AcGePoint3d(0, 0, 0), 1.0));
}

TEST(TrenchSegmentPlan, TheLeftSideOfSeveralPipesIsTowardsTheSecondPipe) {
  // The second pipe lies 0.6 to the right of the first: the section's left edge still lies to the left.
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* segment = trench.createNewSegment();
  layPipe(*segment, 0.5, 0.15, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8), 10.0);
  layPipe(*segment, 0.3, 0.2, AcGePoint3d(0, -0.6, 8.6), AcGePoint3d(10, -0.6, 8.6), 10.0);
  segment->calculate();
  // The section offsets are measured to the left: the second pipe stands at -0.6, so the outline runs
  // from -0.6 - 0.35 - 0.7 = -1.65 to 1.4.
  expectOutline(takePolyline(segment->upContour()), {{0, 1.4}, {0, -1.65}, {10, -1.65}, {10, 1.4}, {0, 1.4}});
}

TEST(TrenchSegmentPlan, PointsOnTheContourAreInsideAndTheToleranceReachesOut) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 7));
  // The left edge runs from (0, 1.4) to (10, 1.9): at x 5 it stands at 1.65; 0.05 beyond it across the
  // trench lies 0.05 / sqrt(1 + 0.05²) from it.
  const struct {
    AcGePoint3d point;
    double tolerance;
    bool inside;
  } cases[] = {
      {{5, 0, 3}, 0.0, true},       {{5, 1.65, 0}, 0.0, true},  {{5, 1.70, 0}, 0.0, false}, {{5, 1.70, 0}, 0.1, true},
      {{5, 1.70, 0}, 0.049, false}, {{-0.05, 0, 0}, 0.1, true}, {{12, 0, 0}, 0.1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SegmentGeometryAccess::pointInside(*segment, c.point, c.tolerance), c.inside)
        << c.point.x << " " << c.point.y << " " << c.tolerance;
  EXPECT_EQ(trench.segmentByPoint(AcGePoint3d(5, 1.7, 0), 0.1), segment);
  EXPECT_EQ(trench.segmentByPoint(AcGePoint3d(5, 1.7, 0), 0.0), nullptr);
}

TEST(TrenchSegmentPlan, SignByVectorsIsMinusTheSignOfTheCrossProduct) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = trench.createNewSegment();
  // signByVectors(a, b) = -sign(b x a), and +1 for a straight behind b, -1 for a along b.
  const struct {
    AcGeVector2d a, b;
    int sign;
  } cases[] = {
      {{1, 0}, {0, 1}, 1},  {{0, 1}, {1, 0}, -1}, {{1, 1}, {1, 0}, -1},  {{1, -1}, {1, 0}, 1},
      {{-1, 0}, {1, 0}, 1}, {{2, 0}, {1, 0}, -1}, {{-3, -1}, {1, 0}, 1},
  };
  for (const auto& c : cases) {
    const double cross = c.b.x * c.a.y - c.b.y * c.a.x;
    if (cross != 0.0) { EXPECT_EQ(c.sign, cross > 0 ? -1 : 1); }
    EXPECT_EQ(segment->signByVectors(c.a, c.b), c.sign) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
  }
}

TEST(TrenchSegmentPlan, EdgesOnLinesThatMeet) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = trench.createNewSegment();
  const std::unique_ptr<AcDbPolyline> base(planPolyline({{0, 0}, {1, 0}}));
  const std::unique_ptr<AcDbPolyline> parallel(planPolyline({{0, 1}, {1, 1}}));
  const std::unique_ptr<AcDbPolyline> inLine(planPolyline({{2, 0}, {3, 0}}));
  const std::unique_ptr<AcDbPolyline> slanted(planPolyline({{5, 5}, {6, 7}}));
  const std::unique_ptr<AcDbPolyline> point(planPolyline({{0, 0}, {0, 0}}));
  EXPECT_FALSE(SegmentGeometryAccess::probablyIntersects(*segment, *base, *parallel));
  EXPECT_TRUE(SegmentGeometryAccess::probablyIntersects(*segment, *base, *inLine));
  // Unbounded lines of edges far apart still meet.
  EXPECT_TRUE(SegmentGeometryAccess::probablyIntersects(*segment, *base, *slanted));
  // An edge shorter than 1e-10 takes no part.
  EXPECT_FALSE(SegmentGeometryAccess::probablyIntersects(*segment, *base, *point));
}

TEST(TrenchSegmentPlan, PiecesOutsideAClosedOutline) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = trench.createNewSegment();
  const std::unique_ptr<AcDbPolyline> square(planPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  struct Case {
    std::unique_ptr<AcDbPolyline> cut;
    std::vector<std::vector<AcGePoint2d>> pieces;  // in any order
  };
  Case cases[3];
  cases[0].cut.reset(planPolyline({{-5, 5}, {15, 5}}));
  cases[0].pieces = {{{-5, 5}, {0, 5}}, {{10, 5}, {15, 5}}};
  cases[1].cut.reset(planPolyline({{2, 2}, {8, 8}}));
  cases[2].cut.reset(planPolyline({{-5, -5}, {-5, 15}, {15, 15}}));
  cases[2].pieces = {{{-5, -5}, {-5, 15}, {15, 15}}};
  for (const Case& c : cases) {
    AcArray<void*> out;
    SegmentGeometryAccess::partsOutside(*segment, *square, *c.cut, out);
    std::vector<std::vector<AcGePoint2d>> pieces;
    for (void* entity : out) pieces.push_back(takePolyline(static_cast<AcDbPolyline*>(entity)));
    ASSERT_EQ(pieces.size(), c.pieces.size());
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a[0].x < b[0].x; });
    for (size_t i = 0; i < pieces.size(); ++i) expectOutline(pieces[i], c.pieces[i]);
  }
}

TEST(TrenchSegmentPlan, ParametersOfPoints) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = trench.createNewSegment();
  const std::unique_ptr<AcDbPolyline> curve(planPolyline({{0, 0}, {10, 0}, {10, 10}}));
  AcArray<AcGePoint3d> points;
  // 1.5 on the second leg, 0.5 twice (1e-7 apart: one point), a vertex (an integer), 0.500005 (within
  // 1e-4 of 0.5: dropped) and a point beside the curve (its closest point, 0.3).
  for (const AcGePoint3d& p : {AcGePoint3d(10, 5, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(5, 1e-7, 0),
                               AcGePoint3d(10, 0, 0), AcGePoint3d(5.00005, 0, 0), AcGePoint3d(3, -2, 0)})
    points.append(p);
  AcArray<double> params;
  SegmentGeometryAccess::pointsToParams(*segment, points, *curve, params, 1);
  EXPECT_EQ(points.length(), 5);
  ASSERT_EQ(params.length(), 4);
  EXPECT_NEAR(params[0], 0.3, 1e-12);
  EXPECT_NEAR(params[1], 0.5, 1e-12);
  EXPECT_EQ(params[2], 1.0);
  EXPECT_NEAR(params[3], 1.5, 1e-12);
  // Unsorted they keep the order of the points.
  AcArray<double> unsorted;
  SegmentGeometryAccess::pointsToParams(*segment, points, *curve, unsorted, 0);
  ASSERT_EQ(unsorted.length(), 4);
  EXPECT_NEAR(unsorted[0], 1.5, 1e-12);
  EXPECT_NEAR(unsorted[3], 0.3, 1e-12);
}

TEST(TrenchSegmentPlan, SortDoubleArraySortsTheRangeInPlace) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = trench.createNewSegment();
  const std::vector<std::vector<double>> cases = {
      {}, {1}, {2, 1}, {3, 1, 2}, {5, 5, 5, 1, 5}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0.5, -1, 1e9, -1e9, 0, 0.5, 3}};
  for (const auto& values : cases) {
    AcArray<double> array;
    for (double v : values) array.append(v);
    SegmentGeometryAccess::sortValues(*segment, array, 0, array.length() - 1);
    std::vector<double> expected = values;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(array.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < array.length(); ++i) EXPECT_EQ(array[i], expected[static_cast<size_t>(i)]);
  }
  // Only the range given: the first and the last stay.
  AcArray<double> part;
  for (double v : {9.0, 3.0, 2.0, 1.0, 0.0}) part.append(v);
  SegmentGeometryAccess::sortValues(*segment, part, 1, 3);
  EXPECT_EQ(part[0], 9.0);
  EXPECT_EQ(part[1], 1.0);
  EXPECT_EQ(part[3], 3.0);
  EXPECT_EQ(part[4], 0.0);
}

}  // namespace
