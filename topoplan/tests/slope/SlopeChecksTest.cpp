// The checks of a slope's lines: crossings of a line with itself and of the two lines, the thinning of
// vertices and the closest meeting of a ray with a chain of curves.
#include <gtest/gtest.h>

#include <cmath>

#include "SlopeTestSupport.h"
#include "gearc3d.h"
#include "gelnsg3d.h"
#include "geray3d.h"

namespace {

using namespace rvtcslopetest;

// The bulge of a quarter circle.
const double kQuarterBulge = std::tan(3.141592653589793 / 8.0);

TEST(SlopeChecks, AFigureEightCrossesItselfASquareDoesNot) {
  const struct {
    std::vector<SlopeVertex> vertices;
    int crosses;
  } cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 0},  // closed by its repeated first vertex
      {{{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, 1},  // the diagonals cross at (5,5)
      {{{0, 0}, {10, 0}, {10, 10}}, 0},                   // three vertices never cross
      {{{0, 0}, {10, 0}, {10, 10}, {5, -5}}, 1},          // the last segment through the first
      {{{0, 0}, {10, 0}, {10, 10}, {10, 0}}, 0},          // back along itself: no crossing point
  };
  for (const auto& c : cases) EXPECT_EQ(RvDbSlope2d::IsSelfCrossing(*planLine(c.vertices)), c.crosses);
}

// Shared ends and tangent touches are not crossings; a toe through the middle of a crest segment is.
TEST(SlopeChecks, CrestAndToeCrossOnlyThroughEachOther) {
  const auto crest = planLine({{0, 0}, {20, 0}});
  const struct {
    std::vector<SlopeVertex> toe;
    int crosses;
  } cases[] = {
      {{{0, 0}, {10, -10}, {20, 0}}, 0},    // both ends shared
      {{{0, -10}, {10, 5}, {20, -10}}, 1},  // through the middle
      {{{5, -10}, {5, 0}}, 0},              // ends on the crest: an end point
      // An arc from (0,-10) over the top (10,0) to (20,-10): it touches the crest at (10,0).
      {{{0, -10, -1.0}, {20, -10}}, 0},
      // The same arc 1 higher crosses it twice.
      {{{0, -9, -1.0}, {20, -9}}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RvDbSlope2d::IsCrossing(*crest, *planLine(c.toe)), c.crosses);
  // A single vertex crosses nothing.
  EXPECT_EQ(RvDbSlope2d::IsCrossing(*planLine({{10, 0}}), *crest), 0);
}

// Thinning at a weed angle of 0 takes 0.001 radian: a bend of 0.0005 goes, one of 0.002 stays; a vertex
// that starts an arc always stays.
TEST(SlopeChecks, ThinningDropsSmallBendsAndKeepsArcs) {
  const double small = 10.0 * std::tan(0.0005), large = 10.0 * std::tan(0.002);
  const struct {
    std::vector<SlopeVertex> source;
    int kept;
  } cases[] = {
      {{{0, 0}, {10, 0}, {20, small}}, 2},
      {{{0, 0}, {10, 0}, {20, large}}, 3},
      {{{0, 0}, {10, 0, kQuarterBulge}, {20, small}}, 3},
      {{{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 2},  // collinear vertices go
  };
  for (const auto& c : cases) {
    RvDb3dPolyline target;
    RvDbSlope2d::weed(kernelLine(c.source), target, 0.0);
    EXPECT_EQ(target.numVerts(), c.kept) << c.source.size();
    AcGePoint3d last;
    target.getPointAt(target.numVerts() - 1, last);
    EXPECT_DOUBLE_EQ(last.x, c.source.back().x);
  }
  // A larger weed angle takes the larger bend away too.
  RvDb3dPolyline target;
  RvDbSlope2d::weed(kernelLine({{0, 0}, {10, 0}, {20, large}}), target, 0.01);
  EXPECT_EQ(target.numVerts(), 2);
}

// A closed line whose first vertex lies in the middle of an edge starts again at a corner and stays closed
// by its repeated first vertex.
TEST(SlopeChecks, AClosedLineIsThinnedFromACorner) {
  RvDb3dPolyline target;
  RvDbSlope2d::weed(kernelLine({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}}), target, 0.0);
  EXPECT_EQ(verticesOf(*target.polyline()), (std::vector<AcGePoint2d>{{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}));
}

TEST(SlopeChecks, ARayMeetsTheNearestCurve) {
  AcGeLineSeg3d near(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
  AcGeLineSeg3d far(AcGePoint3d(9, -5, 0), AcGePoint3d(9, 5, 0));
  AcGeCircArc3d circle(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, 3.0);
  AcArray<void*> curves;
  curves.append(&far);
  curves.append(&circle);
  curves.append(&near);
  AcGePoint3d met(1, 1, 1);
  ASSERT_EQ(RvDbSlope2d::intersectContourWithLinearClosest(
                curves, AcGeRay3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis), met, 0),
            1);
  EXPECT_TRUE(met.isEqualTo(AcGePoint3d(5, 0, 0)));
  // From beyond the segments the circle's nearer point.
  ASSERT_EQ(RvDbSlope2d::intersectContourWithLinearClosest(
                curves, AcGeRay3d(AcGePoint3d(10, 0, 0), AcGeVector3d::kXAxis), met, 0),
            1);
  EXPECT_TRUE(met.isEqualTo(AcGePoint3d(17, 0, 0)));
  // A ray that misses everything leaves the origin; touching curves are passed over when asked.
  EXPECT_EQ(RvDbSlope2d::intersectContourWithLinearClosest(
                curves, AcGeRay3d(AcGePoint3d::kOrigin, -AcGeVector3d::kXAxis), met, 0),
            0);
  EXPECT_TRUE(met.isEqualTo(AcGePoint3d::kOrigin));
  AcGeLineSeg3d touching(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0));
  AcArray<void*> withTouching;
  withTouching.append(&touching);
  withTouching.append(&far);
  ASSERT_EQ(RvDbSlope2d::intersectContourWithLinearClosest(
                withTouching, AcGeRay3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis), met, 1),
            1);
  EXPECT_TRUE(met.isEqualTo(AcGePoint3d(9, 0, 0)));
}

}  // namespace
