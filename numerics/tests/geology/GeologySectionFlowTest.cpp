// A section built the way the geology module builds one, through the bridge and the library's own
// routines: site columns, section description, fit to the ground, extrapolation, polygons, borders,
// fragment description and element look-up. Areas worked out by hand.
#include <gtest/gtest.h>

#include <map>

#include "GeologyFixture.h"

namespace {

using namespace geologytest;

// Boreholes at plan distances 10 and 15: A (top 100) with elements 1 (2 m) and 2 (3 m); B (top 101) with
// 1 (3 m), 3 (1 m) and 2 (2 m); C (top 99) with 1 (1 m) and 2 (4 m). Element 3 pinches out on both sides
// of B in wedges whose tips lie halfway, at 97.75.
TEST_F(GeologyTest, ThreeBoreholesWithALensGiveTheHandWorkedAreas) {
  AcArray<BoreholeElementInfo> infos{BoreholeElementInfo{1, 0, 1, 2.0}, BoreholeElementInfo{1, 0, 2, 3.0},
                                     BoreholeElementInfo{2, 0, 1, 3.0}, BoreholeElementInfo{2, 0, 3, 1.0},
                                     BoreholeElementInfo{2, 0, 2, 2.0}, BoreholeElementInfo{3, 0, 1, 1.0},
                                     BoreholeElementInfo{3, 0, 2, 4.0}};
  AcArray<AcGePoint3d> positions{AcGePoint3d(0, 0, 100), AcGePoint3d(6, 8, 101), AcGePoint3d(15, 20, 99)};
  AcArray<DescriptiveAdjectives> siteAdj;
  AcArray<AcGePoint3d> sitePts;
  AcArray<ContentsList> siteCols;
  AcArray<int> firsts, seconds;
  ASSERT_EQ(RvGeGeology::math_CreateBoreholeDescriptiveAdjectives(infos, AcArray<int>{1, 2, 3}, positions, siteAdj,
                                                                  sitePts, siteCols, firsts, seconds),
            0);
  ASSERT_EQ(siteCols.length(), 3);

  AcArray<DescriptiveAdjectives> adj;
  AcArray<AcGePoint2d> points, columnPoints;
  AcArray<ContentsList> columns;
  AcArray<int> starts, ends, tags;
  ASSERT_EQ(RvGeGeology::math_CreateSectionDescriptiveAdjectives(siteAdj, sitePts, siteCols, AcArray<int>{1, 2, -3},
                                                                 adj, points, columns, starts, ends, columnPoints, tags,
                                                                 AcArray<int>(), 2),
            0);
  EXPECT_EQ(adj.length(), 10);
  EXPECT_EQ(points.length(), 12);  // ten column points and two wedge tips
  EXPECT_EQ(points[10], AcGePoint2d(5.0, 97.75));
  EXPECT_EQ(points[11], AcGePoint2d(17.5, 97.75));

  AcArray<AcGePoint2d> ground{AcGePoint2d(0, 100), AcGePoint2d(10, 101), AcGePoint2d(25, 99)};
  AcArray<int> recalc;
  ASSERT_EQ(RvGeGeology::math_RecalculateSectionByProfile(points, columns, starts, ends, recalc, ground, ground, 1.0),
            0);
  EXPECT_EQ(recalc.length(), 0);  // the ground runs straight between the boreholes
  ASSERT_EQ(RvGeGeology::math_ExtrapolateSection(points, columns, starts, ends, 0.5, 0.5, 2), 0);
  EXPECT_EQ(points.length(), 12 + 3 + 3);

  AcArray<int> list, third, fourth;
  AcArray<ContentsList> table;
  AcArray<AcGePoint2d> first, second;
  ASSERT_EQ(RvGeGeology::math_CreatePolygon(adj, points, columns, starts, ends, recalc, list, table, third, fourth,
                                            first, second, tags),
            0);
  std::map<int, double> areas = elementAreas(points, list, table);
  ASSERT_EQ(areas.size(), 3u);
  EXPECT_NEAR(areas[1], 26.25 + 31.875 + 1.0 + 0.5, 1e-9);
  EXPECT_NEAR(areas[3], 2.5 + 3.75, 1e-9);
  EXPECT_NEAR(areas[1] + areas[2] + areas[3], 55.0 + 82.5 + 2.5 + 2.5, 1e-9);

  AcArray<int> top, bottom;
  ASSERT_EQ(RvGeGeology::math_GetSectionBorder(points, starts, ends, top, bottom), 0);
  EXPECT_EQ(top.length(), 5);  // extrapolated end, three column tops, extrapolated end
  for (int i = 0; i < top.length(); ++i) EXPECT_NE(top[i], 0);
  EXPECT_EQ(points[top[1] - 1], AcGePoint2d(0, 100));
  EXPECT_EQ(points[top[3] - 1], AcGePoint2d(25, 99));

  AcArray<int> description;
  ASSERT_EQ(RvGeGeology::math_getFragmentDescription(list, table, starts, ends, description), 0);
  EXPECT_EQ(description.length(), starts.length());

  AcArray<int> borders;
  int element = 0;
  AcGePoint2d inLens(9.0, 97.6);
  ASSERT_EQ(RvGeGeology::math_getElementByPoint(points, list, table, inLens, borders, element), 0);
  EXPECT_EQ(element, 3);
  EXPECT_EQ(borders.length(), 2);  // the two wedges
}

}  // namespace
