// The section line of a cross section: the order of its points, the elevation and grade at an offset,
// its thinned offsets and extents, and the cut and fill areas against another section, checked against
// hand-worked geometry.
#include <memory>

#include "../SectionTestSupport.h"
#include "dbobjptr.h"
#include "dbpl.h"

namespace {

using rvsctest::SectionDrawingTest;

constexpr double kAreaTol = 1e-9;

void fillSection(RvDbCrossSection& section, std::initializer_list<AcGePoint2d> points) {
  for (const AcGePoint2d& point : points) section.pointAppend(point);
}

double polygonArea(void* polygon) {
  double area = 0.0;
  static_cast<AcDbPolyline*>(polygon)->getArea(area);
  return area;
}

void deletePolygons(AcArray<void*>& polygons) {
  for (void* polygon : polygons) delete static_cast<AcDbPolyline*>(polygon);
  polygons.removeAll();
}

// Appended at offsets 5, 5 and 3 as a, b and c, the points end as c, b, a: the exchange sort never swaps
// equal offsets directly but is not stable. Moving a point re-sorts its section.
TEST(CrossSectionPoints, TheExchangeSortOrdersByOffsetAndMovesReSort) {
  RvDbCrossSection section;
  for (const auto& [offset, name] : {std::pair{5.0, u"a"}, std::pair{5.0, u"b"}, std::pair{3.0, u"c"}})
    section.pointAppend(offset, 1.0)->setDescription(name);
  ASSERT_EQ(section.pointCount(), 3);
  EXPECT_EQ(section.pointAt(0)->description(), u"c");
  EXPECT_EQ(section.pointAt(1)->description(), u"b");
  EXPECT_EQ(section.pointAt(2)->description(), u"a");
  section.pointAt(0)->setOffset(9.0);
  EXPECT_EQ(section.pointAt(2)->description(), u"c");
  section.pointAt(2)->setElevation(4.0);
  EXPECT_EQ(section.pointAt(2)->description(), u"c");
  EXPECT_EQ(section.pointAt(0)->ownerSection(), &section);
}

// Outside the list: no point and no removal.
TEST(CrossSectionPoints, IndexesOutsideTheListGiveNothingAndRemoveNothing) {
  RvDbCrossSection section;
  fillSection(section, {{0, 1}, {2, 3}});
  EXPECT_EQ(section.pointAt(-1), nullptr);
  EXPECT_EQ(section.pointAt(2), nullptr);
  EXPECT_FALSE(section.pointRemoveAt(2));
  EXPECT_FALSE(section.pointRemoveAt(-1));
  EXPECT_EQ(section.pointCount(), 2);
  EXPECT_TRUE(section.pointRemoveAt(0));
  EXPECT_EQ(section.pointAt(0)->offset(), 2.0);
  EXPECT_FALSE(section.pointAppend(static_cast<RvRsCrossSectionPoint*>(nullptr)));
}

TEST(CrossSectionPoints, CodesAreUniqueWithoutRegardToCase) {
  RvDbCrossSection section;
  fillSection(section, {{0, 1}, {2, 3}});
  RvRsCrossSectionPoint* first = section.pointAt(0);
  RvRsCrossSectionPoint* second = section.pointAt(1);
  EXPECT_FALSE(first->setCode(u""));
  EXPECT_TRUE(first->setCode(u"Бровка"));
  EXPECT_FALSE(first->setCode(u"БРОВКА"));
  EXPECT_FALSE(second->setCode(u"бровка"));
  EXPECT_TRUE(second->setCode(u"Ось"));
  EXPECT_TRUE(section.pointIsContains(u"ОСЬ"));
  EXPECT_FALSE(section.pointIsContains(u"Низ"));
  EXPECT_TRUE(section.pointIsExist(2.0, 3.0 + 1e-12));
  EXPECT_FALSE(section.pointIsExist(2.0, 3.1));
  EXPECT_TRUE(section.pointOffsetExist(2.0));
}

// Extremes: the no-value marker without points; the search starts from ±1e10 and takes the marker in.
TEST(CrossSectionPoints, EndsAndElevationExtremes) {
  RvDbCrossSection section;
  EXPECT_EQ(section.startOffset(), 0.0);
  EXPECT_EQ(section.endOffset(), 0.0);
  EXPECT_EQ(section.minElevation(), -1e20);
  EXPECT_EQ(section.maxElevation(), -1e20);
  EXPECT_EQ(section.polyline(false), nullptr);
  fillSection(section, {{-4, 3e10}, {6, 2e10}});
  EXPECT_EQ(section.startOffset(), -4.0);
  EXPECT_EQ(section.endOffset(), 6.0);
  EXPECT_EQ(section.minElevation(), 1e10);
  EXPECT_EQ(section.maxElevation(), 3e10);
  section.pointAppend(0.0, -1e20);
  EXPECT_EQ(section.minElevation(), -1e20);
  double low = 0.0, high = 0.0;
  ASSERT_TRUE(section.getElevationRange(low, high));
  EXPECT_EQ(low, 2e10);
}

TEST(CrossSectionPoints, PolylinesOfAllOrOfTheVisiblePoints) {
  RvDbCrossSection section;
  fillSection(section, {{0, 1}, {2, 3}, {4, 2}});
  section.pointAt(1)->setVisibility(false);
  const std::unique_ptr<AcDbPolyline> all(section.polyline(false));
  const std::unique_ptr<AcDbPolyline> visible(section.polyline(true));
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->numVerts(), 3u);
  EXPECT_EQ(visible->numVerts(), 2u);
  AcGePoint2d vertex;
  visible->getPointAt(1, vertex);
  EXPECT_EQ(vertex, AcGePoint2d(4, 2));
  AcArray<AcGePoint2d> points;
  EXPECT_TRUE(section.polyline(points, true));
  EXPECT_EQ(points.length(), 2);
  section.pointAt(0)->setVisibility(false);
  section.pointAt(2)->setVisibility(false);
  EXPECT_EQ(section.polyline(true), nullptr);
  EXPECT_FALSE(section.polyline(points, true));
}

// Points (0,100), (10,101), (20,100): elevations on the two slopes and at the ends, grades ±0.1.
TEST(CrossSectionLine, ElevationAndGradeAtAnOffset) {
  RvDbCrossSection section;
  EXPECT_EQ(section.elevationAt(5.0), -1e20);
  EXPECT_EQ(section.gradeAt(5.0), -1e20);
  fillSection(section, {{0, 100}, {10, 101}, {20, 100}});
  const struct {
    double offset, elevation;
  } elevations[] = {{5, 100.5}, {12.5, 100.75}, {0, 100}, {20, 100}, {20.0001, -1e20}, {-0.0001, -1e20}};
  for (const auto& c : elevations) EXPECT_NEAR(section.elevationAt(c.offset), c.elevation, 1e-9) << c.offset;
  EXPECT_NEAR(section.gradeAt(5.0), 0.1, 1e-12);
  EXPECT_NEAR(section.gradeAt(15.0), -0.1, 1e-12);
  EXPECT_EQ(section.gradeAt(25.0), -1e20);
}

// Offsets 0, 0.05, 0.2, 0.21, 1 thinned by 0.1 keep 0, 0.2, 1; unthinned all five, appended after what
// the list held; only the visible ones when asked.
TEST(CrossSectionLine, OffsetsThinnedByTheLeastDistance) {
  RvDbCrossSection section;
  AcArray<double> offsets;
  EXPECT_FALSE(section.getPointOffset(offsets, 0.1, false));
  fillSection(section, {{0, 0}, {0.05, 0}, {0.2, 0}, {0.21, 0}, {1, 0}});
  EXPECT_TRUE(section.getPointOffset(offsets, 0.1, false));
  EXPECT_EQ(offsets, (AcArray<double>{0, 0.2, 1}));
  AcArray<double> all{7.0};
  section.getPointOffset(all, 0.0, false);
  EXPECT_EQ(all, (AcArray<double>{7.0, 0, 0.05, 0.2, 0.21, 1}));
  section.pointAt(2)->setVisibility(false);
  AcArray<double> visible;
  section.getPointOffset(visible, 0.1, true);
  EXPECT_EQ(visible, (AcArray<double>{0, 0.21, 1}));
}

class CrossSectionExtents : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 50.0, 1.5707963267948966, 7.0, 9.0);
  }
  AcDbObjectId rootId, lineId;
};

// The line's offsets and the elevations of the points; the view widens 10..12 to 5..20 and -5..-3 to
// -15..5. Points all at the no-value marker: false with 0 and 20.
TEST_F(CrossSectionExtents, BoundariesAndTheirViewRange) {
  const struct { double low, high, viewLow, viewHigh; } cases[] = {{10, 12, 5, 20}, {-5, -3, -15, 5}, {10, 10, 5, 20}};
  for (const auto& c : cases) {
    RvDbCrossSection section;
    section.setSampleLineId(lineId);
    fillSection(section, {{-1, c.high}, {1, c.low}});
    double left = 0, right = 0, low = 0, high = 0;
    ASSERT_TRUE(section.getBoundaries(left, right, low, high));
    EXPECT_DOUBLE_EQ(left, -7.0);
    EXPECT_DOUBLE_EQ(right, 9.0);
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
    ASSERT_TRUE(section.getBoundariesView(left, right, low, high));
    EXPECT_EQ(low, c.viewLow) << c.low;
    EXPECT_EQ(high, c.viewHigh) << c.high;
  }
  RvDbCrossSection unmeasured;
  unmeasured.setSampleLineId(lineId);
  fillSection(unmeasured, {{-1, -1e20}, {1, -1e20}});
  double left = 0, right = 0, low = 7, high = 7;
  EXPECT_FALSE(unmeasured.getBoundaries(left, right, low, high));
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 20.0);
  EXPECT_EQ(unmeasured.minElevation(), -1e20);
  EXPECT_FALSE(unmeasured.getBoundariesView(left, right, low, high));
  RvDbCrossSection lineless;
  low = 7;
  EXPECT_FALSE(lineless.getBoundaries(left, right, low, high));
  EXPECT_EQ(low, 7.0);
}

// A design line A over a ground line B: the areas of each region and whether B lies below (fill) or
// above (cut), worked by hand.
struct AreaCase {
  const char* name;
  std::vector<AcGePoint2d> design, ground;
  double fill, cut;
  std::vector<double> fills, cuts;
};

class CrossSectionAreas : public testing::TestWithParam<AreaCase> {};

TEST_P(CrossSectionAreas, CutAndFillRegionsBetweenTwoSections) {
  const AreaCase& c = GetParam();
  RvDbCrossSection design, ground;
  for (const AcGePoint2d& p : c.design) design.pointAppend(p);
  for (const AcGePoint2d& p : c.ground) ground.pointAppend(p);
  double fill = -1, cut = -1;
  AcArray<void*> fills, cuts;
  ASSERT_TRUE(design.getVolumeArea(&ground, fill, cut, &fills, &cuts));
  EXPECT_NEAR(fill, c.fill, kAreaTol);
  EXPECT_NEAR(cut, c.cut, kAreaTol);
  ASSERT_EQ(fills.length(), static_cast<int>(c.fills.size()));
  ASSERT_EQ(cuts.length(), static_cast<int>(c.cuts.size()));
  for (size_t i = 0; i < c.fills.size(); ++i) EXPECT_NEAR(polygonArea(fills[int(i)]), c.fills[i], kAreaTol);
  for (size_t i = 0; i < c.cuts.size(); ++i) EXPECT_NEAR(polygonArea(cuts[int(i)]), c.cuts[i], kAreaTol);
  // Each outline ends on its first vertex.
  for (void* polygon : fills) {
    auto* outline = static_cast<AcDbPolyline*>(polygon);
    AcGePoint2d first, last;
    outline->getPointAt(0, first);
    outline->getPointAt(outline->numVerts() - 1, last);
    EXPECT_EQ(first, last);
  }
  deletePolygons(fills);
  deletePolygons(cuts);
  // Without lists the areas are the same.
  ASSERT_TRUE(design.getVolumeArea(&ground, fill, cut));
  EXPECT_NEAR(fill, c.fill, kAreaTol);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, CrossSectionAreas,
    testing::Values(
        // 20 wide, 2 deep: 40 of fill.
        AreaCase{"AboveAFlatGround", {{-10, 10}, {10, 10}}, {{-10, 8}, {10, 8}}, 40, 0, {40}, {}},
        // The ground rises through the design line at 0: two triangles of 10 × 1 / 2.
        AreaCase{"CrossedOnce", {{-10, 10}, {10, 10}}, {{-10, 9}, {10, 11}}, 5, 5, {5}, {5}},
        // A ridge over a flat ground at 1 crosses it at ±5: fill 10 × 1 / 2, two cut triangles of 5 × 1 / 2.
        AreaCase{"ARidgeOverTheGround", {{-10, 0}, {0, 2}, {10, 0}}, {{-10, 1}, {10, 1}}, 5, 5, {5}, {2.5, 2.5}},
        // The design covers 0..20 only, the ground -5..25: the common 20 × 2.
        AreaCase{"TheGroundReachesFurther", {{0, 5}, {20, 5}}, {{-5, 3}, {25, 3}}, 40, 0, {40}, {}},
        // The design reaches further than the ground on the left: the common 0..10 only.
        AreaCase{"TheDesignReachesFurther", {{-10, 4}, {10, 4}}, {{0, 1}, {10, 1}}, 30, 0, {30}, {}}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(CrossSectionAreasRefused, NoOverlapNoPointsOrNoOtherSection) {
  RvDbCrossSection design, ground, empty;
  fillSection(design, {{0, 5}, {10, 5}});
  fillSection(ground, {{20, 3}, {30, 3}});
  double fill = 7, cut = 7;
  EXPECT_FALSE(design.getVolumeArea(&ground, fill, cut));
  EXPECT_EQ(fill, 0.0);
  EXPECT_EQ(cut, 0.0);
  fill = cut = 7;
  EXPECT_FALSE(design.getVolumeArea(&empty, fill, cut));
  EXPECT_EQ(fill, 0.0);
  EXPECT_FALSE(empty.getVolumeArea(&design, fill, cut));
  EXPECT_FALSE(design.getVolumeArea(nullptr, fill, cut));
}

}  // namespace
