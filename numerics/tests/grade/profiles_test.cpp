// Profile crossings, the polygons between two profile lines and crossings with construction lines, against
// hand-worked geometry through the engine's own routines.
#include <gtest/gtest.h>

#include <cmath>

#include "RvMt3dGrade.h"

namespace {

// Builds small profiles and polylines whose crossings can be worked out by hand, runs the engine's
// routines on them and compares points, distances and height differences. The polygon test feeds
// the crossings found by one routine into the next, so it stops early when the first result is
// wrong. Output arrays often start with a dummy entry, which shows whether a call appends,
// replaces or leaves them alone.
constexpr double kProfileEps = 1e-9;

AcArray<AcGePoint3d> line(std::initializer_list<AcGePoint3d> points) {
  AcArray<AcGePoint3d> a;
  for (const auto& p : points) a.append(p);
  return a;
}

TEST(RvMt3dGradeProfilesTest, CrossingOfTwoLinesIsAppended) {
  const AcArray<AcGePoint3d> first = line({{0, 0, 0}, {10, 0, 0}});
  const AcArray<AcGePoint3d> second = line({{5, -5, 2}, {5, 5, 4}});
  AcArray<AcGePoint2d> at, along;
  AcArray<double> values;
  ASSERT_EQ(RvMt3dGrade::math_intersectElevation(first, second, at, along, values), 1);
  ASSERT_EQ(values.length(), 1);
  // The value is the second line's height minus the first's: halfway along its length the second
  // is at 2 + (4 - 2) / 2 = 3, and 3 - 0 = 3.
  EXPECT_NEAR(values[0], 3.0, kProfileEps);  // the second line is at 3 where it crosses the first at 0
  EXPECT_NEAR(at[0].x, 5, kProfileEps);
  EXPECT_NEAR(at[0].y, 0, kProfileEps);
  // x is the distance from the start of the first line and y the distance from the start of the
  // second: (0, 0) to (5, 0) is 5, and (5, -5) to (5, 0) is 5.
  EXPECT_NEAR(along[0].x, 5, kProfileEps);
  EXPECT_NEAR(along[0].y, 5, kProfileEps);

  // A second call appends; the arrays stay parallel.
  const AcArray<AcGePoint3d> third = line({{2, -1, -1}, {2, 1, -1}});
  ASSERT_EQ(RvMt3dGrade::math_intersectElevation(first, third, at, along, values), 1);
  ASSERT_EQ(values.length(), 2);
  ASSERT_EQ(at.length(), 2);
  ASSERT_EQ(along.length(), 2);
  // The sign is kept: the third line lies 1 below the first, so the difference is -1.
  EXPECT_NEAR(values[1], -1.0, kProfileEps);
  EXPECT_NEAR(at[1].x, 2, kProfileEps);
  EXPECT_NEAR(along[1].x, 2, kProfileEps);
  EXPECT_NEAR(along[1].y, 1, kProfileEps);
}

// A line of one point has no segment to cross, whichever argument it is. The entries already in
// the arrays must survive, because the routine appends.
TEST(RvMt3dGradeProfilesTest, ShortLinesTouchNothing) {
  AcArray<AcGePoint2d> at = AcArray<AcGePoint2d>({AcGePoint2d(9, 9)}), along;
  AcArray<double> values = AcArray<double>({7.0});
  const AcArray<AcGePoint3d> five = line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  EXPECT_EQ(RvMt3dGrade::math_intersectElevation(line({{0, 0, 0}}), five, at, along, values), 0);
  EXPECT_EQ(RvMt3dGrade::math_intersectElevation(five, line({{0, 0, 0}}), at, along, values), 0);
  EXPECT_EQ(values.length(), 1);
  EXPECT_EQ(at.length(), 1);
  EXPECT_EQ(along.length(), 0);
}

// Shoelace area in plan of a polygon given by point numbers that start at 1. A 0 would index
// before the first point, so the closing 0 of a polygon list has to be dropped before the call.
// The absolute value makes the direction of travel irrelevant.
double area(const AcArray<AcGePoint3d>& points, const std::vector<int>& numbers) {
  double a = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    // The modulo joins the last corner back to the first, so the start need not be repeated.
    const AcGePoint3d p = points[numbers[i] - 1], q = points[numbers[(i + 1) % numbers.size()] - 1];
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a) / 2;
}

TEST(RvMt3dGradeProfilesTest, PolygonBetweenTwoCrossings) {
  const AcArray<AcGePoint3d> first = line({{0, 0, 0}, {10, 0, 0}});
  const AcArray<AcGePoint3d> second = line({{0, -1, 0}, {5, 1, 0}, {10, -1, 0}});
  AcArray<AcGePoint2d> at, along;
  AcArray<double> values;
  ASSERT_EQ(RvMt3dGrade::math_intersectElevation(first, second, at, along, values), 1);
  // The second line climbs from y = -1 to 1 over x = 0 to 5, so it passes 0 halfway at 2.5, and by
  // symmetry again at 7.5.
  ASSERT_EQ(values.length(), 2);  // at x = 2.5 and x = 7.5

  // The section goes in as the first line's points followed by the second's, 2 + 3 = 5. Each of
  // the two crossings is then inserted once in each part, giving 9.
  AcArray<AcGePoint3d> section = first;
  section.append(second);
  // The 99 entries must be gone afterwards: these lists are replaced, not extended.
  AcArray<int> left = AcArray<int>({99}), right = AcArray<int>({99}), pairsFirst = AcArray<int>({99}), pairsSecond;
  ASSERT_EQ(RvMt3dGrade::math_getPolygonWithSection(section, first, second, at, along, values, left, right, pairsFirst,
                                                    pairsSecond),
            1);
  // The first line with its two crossings, then the second line with them.
  ASSERT_EQ(section.length(), 4 + 5);
  const AcGePoint3d expected[] = {{0, 0, 0},   {2.5, 0, 0}, {7.5, 0, 0}, {10, 0, 0}, {0, -1, 0},
                                  {2.5, 0, 0}, {5, 1, 0},   {7.5, 0, 0}, {10, -1, 0}};
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(section[i].isEqualTo(expected[i])) << i;
  // One polygon, left of the first line: the triangle (2.5, 0) (7.5, 0) (5, 1) of area 2.5.
  EXPECT_EQ(right.length(), 0);
  ASSERT_GE(left.length(), 4);
  // A 0 ends the polygon, which is why the loop below stops one entry short.
  EXPECT_EQ(left[left.length() - 1], 0);
  std::vector<int> polygon;
  for (int i = 0; i + 1 < left.length(); ++i) polygon.push_back(left[i]);
  EXPECT_NEAR(area(section, polygon), 2.5, 1e-9);
  // Each crossing's points in the two parts, numbered from 0.
  ASSERT_EQ(pairsFirst.length(), 2);
  ASSERT_EQ(pairsSecond.length(), 2);
  // A crossing is stored twice with equal coordinates. Here (2.5, 0) is at index 1 in the first
  // part and 5 in the second, and (7.5, 0) is at 2 and 7. Index 4 is where the second part begins.
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(section[pairsFirst[k]].isEqualTo(section[pairsSecond[k]])) << k;
    EXPECT_LT(pairsFirst[k], 4);
    EXPECT_GE(pairsSecond[k], 4);
  }
}

TEST(RvMt3dGradeProfilesTest, PolygonInputThatDoesNotMatchIsRefused) {
  const AcArray<AcGePoint3d> first = line({{0, 0, 0}, {10, 0, 0}});
  const AcArray<AcGePoint3d> second = line({{0, -1, 0}, {5, 1, 0}, {10, -1, 0}});
  AcArray<AcGePoint3d> section = first;
  // The 5 shows that a refused call does not clear its output.
  AcArray<int> left = AcArray<int>({5}), right, pf, ps;
  const AcArray<AcGePoint2d> two = AcArray<AcGePoint2d>({AcGePoint2d(2.5, 0), AcGePoint2d(7.5, 0)});
  // One point against two values is the mismatch; the calls below try it in either point array.
  const AcArray<AcGePoint2d> one = AcArray<AcGePoint2d>({AcGePoint2d(2.5, 2.5)});
  const AcArray<double> values = AcArray<double>({0.0, 0.0});
  // No crossings.
  EXPECT_EQ(
      RvMt3dGrade::math_getPolygonWithSection(section, first, second, two, two, AcArray<double>(), left, right, pf, ps),
      0);
  // Point arrays shorter than the values.
  EXPECT_EQ(RvMt3dGrade::math_getPolygonWithSection(section, first, second, one, two, values, left, right, pf, ps), 0);
  EXPECT_EQ(RvMt3dGrade::math_getPolygonWithSection(section, first, second, two, one, values, left, right, pf, ps), 0);
  // A section of one point.
  AcArray<AcGePoint3d> single = line({{1, 1, 1}});
  EXPECT_EQ(RvMt3dGrade::math_getPolygonWithSection(single, first, second, two, two, values, left, right, pf, ps), 0);
  EXPECT_EQ(section.length(), 2);
  EXPECT_EQ(single.length(), 1);
  ASSERT_EQ(left.length(), 1);
  EXPECT_EQ(left[0], 5);
}

// Each vertex is a plan point with the bulge of the segment that starts there. Inserting at
// numVerts() appends, so the order of the list is kept. The caller owns the result.
AcDbPolyline* polyline(std::initializer_list<std::pair<AcGePoint2d, double>> vertices, double elevation) {
  auto* p = new AcDbPolyline();
  for (const auto& v : vertices) p->addVertexAt(p->numVerts(), v.first, v.second);
  p->setElevation(elevation);
  return p;
}

AcDbXline* xline(AcGePoint3d base, AcGeVector3d dir) {
  auto* x = new AcDbXline();
  x->setBasePoint(base);
  x->setUnitDir(dir);
  return x;
}

// Unlike the profile crossings, each successful call here replaces the earlier points, so the (9,
// 9, 9) goes and the count stays 1. The height comes from the polyline's elevation, 2, although
// the construction line lies at 0.
TEST(RvMt3dGradeProfilesTest, ConstructionLineCrossings) {
  AcDbPolyline* straight = polyline({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}}, 2.0);
  AcDbXline* vertical = xline(AcGePoint3d(5, -100, 0), AcGeVector3d(0, 1, 0));
  AcDbXline* horizontal = xline(AcGePoint3d(-3, 5, 0), AcGeVector3d(1, 0, 0));
  AcArray<AcGePoint3d> crossings = line({{9, 9, 9}});
  ASSERT_EQ(RvMt3dGrade::rvutGetIntersPointsPolyXLine(straight, vertical, crossings, 1, 0, 0.0), 1);
  ASSERT_EQ(crossings.length(), 1);
  EXPECT_TRUE(crossings[0].isEqualTo(AcGePoint3d(5, 0, 2)));
  // At y = 5 only the second segment, x = 10 from y = 0 to 10, is met.
  ASSERT_EQ(RvMt3dGrade::rvutGetIntersPointsPolyXLine(straight, horizontal, crossings, 1, 0, 0.0), 1);
  ASSERT_EQ(crossings.length(), 1);
  EXPECT_NEAR(crossings[0].x, 10, kProfileEps);
  EXPECT_NEAR(crossings[0].y, 5, kProfileEps);

  // A half circle below the chord (0,0)-(10,0): the vertical line meets the arc at (5, -5), not the chord.
  AcDbPolyline* arc = polyline({{{0, 0}, 1.0}, {{10, 0}, 0}}, 0.0);
  // A bulge of 1 is a half circle, here of radius 5 about (5, 0). The full circle would also be
  // met at (5, 5), but the arc covers only the lower half.
  ASSERT_EQ(RvMt3dGrade::rvutGetIntersPointsPolyArcXLine(arc, vertical, crossings), 1);
  ASSERT_EQ(crossings.length(), 1);
  EXPECT_NEAR(crossings[0].x, 5, kProfileEps);
  EXPECT_NEAR(crossings[0].y, -5, kProfileEps);
  // The same arc through the other routine, with 0 as the fourth argument, is met on its chord, so
  // y is 0 instead of -5.
  ASSERT_EQ(RvMt3dGrade::rvutGetIntersPointsPolyXLine(arc, vertical, crossings, 0, 0, 0.0), 1);
  ASSERT_EQ(crossings.length(), 1);
  EXPECT_NEAR(crossings[0].y, 0, kProfileEps);

  // Bad input keeps the old crossings.
  AcDbPolyline* one = polyline({{{0, 0}, 0}}, 0.0);
  // One vertex makes no segment.
  EXPECT_EQ(RvMt3dGrade::rvutGetIntersPointsPolyXLine(one, vertical, crossings, 1, 0, 0.0), 0);
  EXPECT_EQ(RvMt3dGrade::rvutGetIntersPointsPolyXLine(straight, nullptr, crossings, 1, 0, 0.0), 0);
  EXPECT_EQ(RvMt3dGrade::rvutGetIntersPointsPolyArcXLine(nullptr, vertical, crossings), 0);
  EXPECT_EQ(crossings.length(), 1);
  // These objects were created with new and not handed to a database, so the test deletes them.
  delete straight;
  delete arc;
  delete one;
  delete vertical;
  delete horizontal;
}

}  // namespace
