// Cross-sections and volumes of trench segments against hand-worked geometry: the trapezoid of one pipe
// (area (bottom + top) / 2 x depth), the stepped outline of two pipes at different depths, overlapping
// pipes on one level, the sand bed and cover, the shortage layer, and a segment without pipes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TrenchTestSupport.h"
#include "dbpl.h"

namespace {

using rvnttrenchtest::expectOutline;
using rvnttrenchtest::layPipe;
using rvnttrenchtest::takeOutline;
using Segment = RvRsNetTrenchSegment;

constexpr double kSectionsPi = 3.14159265358979323846;

std::vector<AcGePoint2d> startOutline(const Segment& segment) {
  AcArray<void*> contours;
  segment.getStartSectionContours(contours);
  return takeOutline(contours);
}

std::vector<AcGePoint2d> endOutline(const Segment& segment) {
  AcArray<void*> contours;
  segment.getEndSectionContours(contours);
  return takeOutline(contours);
}

// The area under the ground line of an outline that runs from the top left corner over the bottom to the
// top right corner, summed strip by strip: each edge contributes its width times its mean depth.
double areaBelowGround(const std::vector<AcGePoint2d>& outline, double ground) {
  double area = 0.0;
  for (size_t i = 0; i + 2 < outline.size(); ++i) {
    const AcGePoint2d& a = outline[i];
    const AcGePoint2d& b = outline[i + 1];
    area += (b.x - a.x) * ((ground - a.y) + (ground - b.y)) / 2.0;
  }
  return area;
}

// One pipe D 0.5 with a work zone of 0.15 from (0, 0, 8) to (10, 0, 7) under ground 10, grade 2: a bottom
// 0.8 wide, walls leaning out by depth / 2.
class TrenchOnePipe : public ::testing::Test {
protected:
  void SetUp() override {
    segment = trench.createNewSegment();
    pipe = layPipe(*segment, 0.5, 0.15, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 7), 10.0);
  }
  RvDbNetTrench trench;
  Segment* segment = nullptr;
  RvRsNetTrenchSegment::RvRsNetTrenchSegmentParams* pipe = nullptr;
};

TEST_F(TrenchOnePipe, SectionsVolumesAndDepths) {
  trench.setNeedToUpdate(false);
  segment->calculate();
  EXPECT_TRUE(trench.isNeedToUpdate());
  EXPECT_EQ(segment->startElevation(), 10.0);
  EXPECT_EQ(segment->endElevation(), 10.0);
  // Start: depth 2, top 0.8 + 2 x 1 = 2.8; end: depth 3, top 0.8 + 2 x 1.5 = 3.8.
  expectOutline(startOutline(*segment), {{-1.4, 10}, {-0.4, 8}, {0.4, 8}, {1.4, 10}, {-1.4, 10}});
  expectOutline(endOutline(*segment), {{-1.9, 10}, {-0.4, 7}, {0.4, 7}, {1.9, 10}, {-1.9, 10}});
  EXPECT_NEAR(segment->startSectionArea(), (0.8 + 2.8) / 2.0 * 2.0, 1e-12);
  EXPECT_NEAR(segment->endSectionArea(), (0.8 + 3.8) / 2.0 * 3.0, 1e-12);
  EXPECT_NEAR(segment->startSectionArea(), 3.6, 1e-12);
  EXPECT_NEAR(segment->endSectionArea(), 6.9, 1e-12);
  EXPECT_NEAR(segment->middleSectionArea(), 5.25, 1e-12);
  EXPECT_NEAR(segment->length(), 10.0, 1e-12);
  EXPECT_NEAR(segment->trenchVolume(), 52.5, 1e-9);
  const double pipes = kSectionsPi * 0.25 * std::sqrt(101.0) / 4.0;
  EXPECT_NEAR(segment->pipesVolume(), pipes, 1e-12);
  EXPECT_NEAR(segment->pipesVolume(), 1.973288, 1e-6);
  EXPECT_NEAR(segment->startHeight(), 2.0, 1e-12);
  EXPECT_NEAR(segment->endHeight(), 3.0, 1e-12);
  EXPECT_EQ(segment->sandVolume(), 0.0);
  EXPECT_NEAR(segment->filingUpVolume(), 52.5 - pipes, 1e-9);
  EXPECT_NEAR(segment->excessVolume(), pipes, 1e-12);
  EXPECT_EQ(segment->excessWeight(), 0.0);
  EXPECT_EQ(segment->manualDiggingVolume(), 0.0);
  EXPECT_NEAR(segment->mechanizedDiggingVolume(), 52.5, 1e-9);
}

TEST_F(TrenchOnePipe, ShortageLayerOverTheBottom) {
  pipe->setEndPipeCoordinate(AcGePoint3d(10, 0, 8));
  segment->setShortage(0.1);
  segment->setDensity(1.5);
  segment->calculate();
  // A layer 0.1 thick over a bottom of 0.8 with walls leaning 0.05 out: (0.8 + 0.9) / 2 x 0.1 = 0.085.
  EXPECT_NEAR(segment->manualDiggingVolume(), 0.085 * 10.0, 1e-12);
  EXPECT_NEAR(segment->manualDiggingVolume(), (0.8 * 0.1 + 0.01 / 2.0) * 10.0, 1e-12);
  EXPECT_NEAR(segment->trenchVolume(), 36.0, 1e-9);
  EXPECT_NEAR(segment->mechanizedDiggingVolume(), 36.0 - 0.85, 1e-9);
  EXPECT_NEAR(segment->pipesVolume(), kSectionsPi * 0.25 * 10.0 / 4.0, 1e-12);
  EXPECT_NEAR(segment->excessWeight(), segment->excessVolume() * 1.5, 1e-12);
  segment->setShortage(1e-11);
  segment->calculate();
  EXPECT_EQ(segment->manualDiggingVolume(), 0.0);
  EXPECT_NEAR(segment->mechanizedDiggingVolume(), segment->trenchVolume(), 1e-12);
}

TEST_F(TrenchOnePipe, SandBedAndCover) {
  pipe->setEndPipeCoordinate(AcGePoint3d(10, 0, 8));
  pipe->setPouringHeight(0.1);
  segment->calculate();
  // The bed lies from z - 0.1 up to z; its bottom half-width is 0.25 + 0.15 - 0.1 / 2 = 0.35, so the
  // trench bottom is 0.7 wide at 7.9 and the bed 0.7 to 0.8 wide.
  expectOutline(startOutline(*segment), {{-1.4, 10}, {-0.35, 7.9}, {0.35, 7.9}, {1.4, 10}, {-1.4, 10}});
  const double bed = (0.7 + 0.8) / 2.0 * 0.1;
  EXPECT_NEAR(segment->sandVolume(), bed * 10.0, 1e-12);
  EXPECT_NEAR(segment->startHeight(), 2.1, 1e-12);
  EXPECT_NEAR(segment->startSectionArea(), (0.7 + 2.8) / 2.0 * 2.1, 1e-12);

  // A cover of 0.2: the sand reaches z + D + 0.2 = 8.7, and the pipe's own cross-section is not sand.
  pipe->setFilingUpHeight(0.2);
  segment->calculate();
  const double height = 0.1 + 0.5 + 0.2, top = 0.7 + height;  // walls lean out height / 2 each side
  const double sand = (0.7 + top) / 2.0 * height;
  EXPECT_NEAR(segment->sandVolume(), sand * 10.0 - kSectionsPi * 0.25 / 4.0 * 10.0, 1e-12);
  EXPECT_NEAR(segment->filingUpVolume(), segment->trenchVolume() - segment->sandVolume() - segment->pipesVolume(),
              1e-12);
  EXPECT_NEAR(segment->excessVolume(), segment->pipesVolume() + segment->sandVolume(), 1e-12);
}

TEST_F(TrenchOnePipe, TwoPipesAtDifferentDepths) {
  // A second pipe 0.6 to the left of the first's direction, D 0.3, work zone 0.2, bottom 8.6.
  pipe->setEndPipeCoordinate(AcGePoint3d(10, 0, 8));
  layPipe(*segment, 0.3, 0.2, AcGePoint3d(0, 0.6, 8.6), AcGePoint3d(10, 0.6, 8.6), 10.0);
  segment->calculate();
  const std::vector<AcGePoint2d> outline = startOutline(*segment);
  // The first pipe's right wall meets the second's bottom at x = 0.4 + 0.6 / 2; the second's right corner
  // is 0.6 + 0.35 and its wall reaches the ground 1.4 / 2 further out.
  expectOutline(outline, {{-1.4, 10}, {-0.4, 8}, {0.4, 8}, {0.7, 8.6}, {0.95, 8.6}, {1.65, 10}, {-1.4, 10}});
  EXPECT_NEAR(areaBelowGround(outline, 10.0), 3.95, 1e-12);
  EXPECT_NEAR(segment->startSectionArea(), 3.95, 1e-12);
  expectOutline(endOutline(*segment), outline);
  EXPECT_NEAR(segment->trenchVolume(), 39.5, 1e-9);
  EXPECT_NEAR(segment->length(), 10.0, 1e-12);
  // The deeper pipe gives the depth.
  EXPECT_NEAR(segment->startHeight(), 2.0, 1e-12);
  // Two flat bottoms: 0.8 wide at 8 and 0.25 wide at 8.6, each with its layer.
  segment->setShortage(0.1);
  segment->calculate();
  const double layers = (0.8 * 0.1 + 0.01 / 2.0) + (0.25 * 0.1 + 0.01 / 2.0);
  EXPECT_NEAR(segment->manualDiggingVolume(), layers * 10.0, 1e-12);
}

TEST_F(TrenchOnePipe, SecondPipeToTheRightHasANegativeOffset) {
  pipe->setEndPipeCoordinate(AcGePoint3d(10, 0, 8));
  layPipe(*segment, 0.3, 0.2, AcGePoint3d(0, -0.6, 8.6), AcGePoint3d(10, -0.6, 8.6), 10.0);
  segment->calculate();
  expectOutline(startOutline(*segment),
                {{-1.65, 10}, {-0.95, 8.6}, {-0.7, 8.6}, {-0.4, 8}, {0.4, 8}, {1.4, 10}, {-1.65, 10}});
  EXPECT_NEAR(segment->startSectionArea(), 3.95, 1e-12);
}

TEST_F(TrenchOnePipe, OverlappingPipesOnOneLevelShareAFlatBottom) {
  pipe->setEndPipeCoordinate(AcGePoint3d(10, 0, 8));
  layPipe(*segment, 0.5, 0.15, AcGePoint3d(0, 0.6, 8), AcGePoint3d(10, 0.6, 8), 10.0);
  segment->calculate();
  // One bottom from -0.4 to 1.0: the inner corners fall out as collinear.
  const std::vector<AcGePoint2d> outline = startOutline(*segment);
  expectOutline(outline, {{-1.4, 10}, {-0.4, 8}, {1.0, 8}, {2.0, 10}, {-1.4, 10}});
  EXPECT_NEAR(segment->startSectionArea(), (1.4 + 3.4) / 2.0 * 2.0, 1e-12);
}

TEST_F(TrenchOnePipe, SeveralPipesMeasureTheLengthAlongTheFirst) {
  // The second pipe starts and ends further along: the segment's ends are still the first pipe's.
  pipe->setEndPipeCoordinate(AcGePoint3d(6, 8, 8));
  layPipe(*segment, 0.3, 0.2, AcGePoint3d(3, 4, 8.6), AcGePoint3d(20, 4, 8.6), 10.0);
  segment->calculate();
  EXPECT_NEAR(segment->length(), 10.0, 1e-12);
}

TEST(TrenchSegmentSections, ASegmentWithoutPipesOnlyLosesItsOutputs) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  segment->setTrenchVolume(5.0);
  segment->setStartElevation(3.0);
  segment->setLength(4.0);
  trench.setNeedToUpdate(false);
  segment->calculate();
  EXPECT_EQ(segment->trenchVolume(), 0.0);
  EXPECT_EQ(segment->startElevation(), 3.0);
  EXPECT_EQ(segment->length(), 4.0);
  EXPECT_TRUE(startOutline(*segment).empty());
  EXPECT_TRUE(trench.isNeedToUpdate());
}

TEST(TrenchSegmentSections, OutlineHelpers) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  AcDbPolyline square;
  const AcGePoint2d corners[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}};
  for (unsigned int i = 0; i < 5; ++i) square.addVertexAt(i, corners[i]);
  EXPECT_TRUE(rvnttrenchtest::SegmentGeometryAccess::inside(*segment, square, AcGePoint3d(1, 1, 0)));
  EXPECT_FALSE(rvnttrenchtest::SegmentGeometryAccess::inside(*segment, square, AcGePoint3d(2, 1, 0)));
  EXPECT_FALSE(rvnttrenchtest::SegmentGeometryAccess::inside(*segment, square, AcGePoint3d(3, 1, 0)));

  // z by plan distance: a quarter of the way from a to b.
  AcGePoint3d p(1, 1, 0);
  rvnttrenchtest::SegmentGeometryAccess::zInPoint(*segment, AcGePoint3d(0, 0, 8), AcGePoint3d(4, 4, 4), p);
  EXPECT_NEAR(p.z, 7.0, 1e-12);

  AcArray<AcGePoint2d> points;
  points.append(AcGePoint2d(3, 1));
  points.append(AcGePoint2d(-1, 5));
  points.append(AcGePoint2d(2, -4));
  Segment::sortPointsByX(points);
  EXPECT_EQ(points[0].x, -1);
  EXPECT_EQ(points[2].x, 3);
  Segment::sortPointsByY(points);
  EXPECT_EQ(points[0].y, -4);
  EXPECT_EQ(points[2].y, 5);
  EXPECT_EQ(Segment::compareByX(&points[0], &points[0]), 0);
  EXPECT_EQ(Segment::compareByY(&points[0], &points[1]), -1);
  EXPECT_EQ(Segment::compareByY(&points[2], &points[1]), 1);
}

TEST(TrenchSegmentSections, AnOutlineWithoutBottomKeepsItsTopCorners) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  const std::unique_ptr<AcDbPolyline> outline(segment->calculateSections({}, {}, {}, {}));
  EXPECT_EQ(outline->numVerts(), 3u);
}

}  // namespace
