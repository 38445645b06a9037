// The 3D preview of a trench segment's end against its hand-worked frame: the inner section at
// min(length / 2, 2), the upright section outlines and the lines joining them, the pipe cylinders (the
// chosen one in the highlight colour), the dimensions of each pipe with their texts, and both ends
// mirrored along X.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../PipingTestSupport.h"
#include "TrenchTestSupport.h"
#include "dbents.h"
#include "dbmtext.h"

namespace {

using rvnttest::OwnedEntities;
using rvnttrenchtest::layPipe;

// One pipe D 0.5 along x from 0 to `length` at z 8 under ground 10: work zone 0.25, sand bed 0.1, cover
// 0.2. The section's bottom lies at 7.9 with half width 0.25 + 0.25 - 0.1 / 2 = 0.45 and the walls lean
// out by 2.1 / 2: it runs from -1.5 to 1.5, so its middle is 0.
RvRsNetTrenchSegment* previewSegment(RvDbNetTrench& trench, double length) {
  RvRsNetTrenchSegment* segment = trench.createNewSegment();
  auto* pipe = layPipe(*segment, 0.5, 0.25, AcGePoint3d(0, 0, 8), AcGePoint3d(length, 0, 8), 10.0);
  pipe->setPouringHeight(0.1);
  pipe->setFilingUpHeight(0.2);
  segment->calculate();
  return segment;
}

// Corner lines 0-4, the end and inner outlines, the cylinder, then three dimension groups of eight
// (two extension lines, the dimension line, two arrow strokes at each end, the text).
constexpr int kPreviewCorners = 5;
constexpr int kPreviewEndOutline = 5;
constexpr int kPreviewInnerOutline = 6;
constexpr int kPreviewCylinder = 7;
constexpr int kPreviewZone = 8;
constexpr int kPreviewBed = 16;
constexpr int kPreviewCover = 24;
constexpr int kPreviewEntities = 32;

TEST(TrenchSegmentPreview, TheInnerSectionLiesHalfWayOrTwoIn) {
  const struct {
    double length;
    double depth;
  } cases[] = {{3.0, 1.5}, {10.0, 2.0}, {4.0, 2.0}, {1.0, 0.5}};
  for (const auto& c : cases) {
    RvDbNetTrench trench;
    const RvRsNetTrenchSegment* segment = previewSegment(trench, c.length);
    for (int atStart : {1, 0}) {
      SCOPED_TRACE(testing::Message() << c.length << (atStart ? " start" : " end"));
      const double x = atStart ? c.depth : -c.depth;
      OwnedEntities preview;
      segment->getPreviewEntities(preview.list, atStart, -1);
      ASSERT_EQ(preview.list.length(), kPreviewEntities);
      const auto* inner = AcDbPolyline::cast(preview.at(kPreviewInnerOutline));
      ASSERT_NE(inner, nullptr);
      EXPECT_NEAR(inner->elevation(), x, 1e-12);
      // Each corner line runs along X from the end section to the inner one: the top left corner first.
      for (int k = 0; k < kPreviewCorners; ++k) {
        const auto* line = AcDbLine::cast(preview.at(k));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->startPoint().x, 0.0);
        EXPECT_NEAR(line->endPoint().x, x, 1e-12);
      }
      const auto* first = AcDbLine::cast(preview.at(0));
      EXPECT_TRUE(first->startPoint().isEqualTo(AcGePoint3d(0, -1.5, 10), AcGeTol(1e-9, 1e-9)));
      // The cylinder from the end to the inner section.
      const auto* cylinder = AcDbCircle::cast(preview.at(kPreviewCylinder));
      ASSERT_NE(cylinder, nullptr);
      EXPECT_TRUE(cylinder->center().isEqualTo(AcGePoint3d(0, 0, 8.25), AcGeTol(1e-9, 1e-9)));
      EXPECT_NEAR(cylinder->radius(), 0.25, 1e-12);
      EXPECT_NEAR(cylinder->thickness(), c.depth, 1e-9);
      EXPECT_NEAR(cylinder->normal().x, atStart ? 1.0 : -1.0, 1e-9);
    }
  }
}

TEST(TrenchSegmentPreview, TheEndOutlineStandsUpAcrossTheTrench) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = previewSegment(trench, 10.0);
  OwnedEntities preview;
  segment->getPreviewEntities(preview.list, 1, -1);
  ASSERT_EQ(preview.list.length(), kPreviewEntities);
  const auto* outline = AcDbPolyline::cast(preview.at(kPreviewEndOutline));
  ASSERT_NE(outline, nullptr);
  // The outline's x runs along Y and its y along Z: (-1.5, 10), (-0.45, 7.9), (0.45, 7.9), (1.5, 10).
  const AcGePoint3d expected[] = {{0, -1.5, 10}, {0, -0.45, 7.9}, {0, 0.45, 7.9}, {0, 1.5, 10}, {0, -1.5, 10}};
  ASSERT_EQ(outline->numVerts(), 5u);
  for (unsigned int i = 0; i < 5; ++i) {
    AcGePoint3d point;
    outline->getPointAt(i, point);
    EXPECT_TRUE(point.isEqualTo(expected[i], AcGeTol(1e-9, 1e-9))) << i << ": " << point.y << " " << point.z;
  }
}

TEST(TrenchSegmentPreview, DimensionsOfTheZoneTheBedAndTheCoverMirrorAtTheEnds) {
  RvDbNetTrench trench;
  const RvRsNetTrenchSegment* segment = previewSegment(trench, 10.0);
  for (int atStart : {1, 0}) {
    SCOPED_TRACE(atStart ? "start" : "end");
    const double s = atStart ? -1.0 : 1.0;
    OwnedEntities preview;
    segment->getPreviewEntities(preview.list, atStart, -1);
    ASSERT_EQ(preview.list.length(), kPreviewEntities);
    // The work zone at the pipe's bottom 8, from its side -0.25 out to -0.5, the dimension line at X =
    // 0.5 s, the extension lines 0.6 long.
    const auto* extension = AcDbLine::cast(preview.at(kPreviewZone));
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension->startPoint().isEqualTo(AcGePoint3d(0, -0.25, 8)));
    EXPECT_TRUE(extension->endPoint().isEqualTo(AcGePoint3d(0.6 * s, -0.25, 8), AcGeTol(1e-12, 1e-12)));
    const auto* line = AcDbLine::cast(preview.at(kPreviewZone + 2));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0.5 * s, -0.25, 8), AcGeTol(1e-12, 1e-12)));
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(0.5 * s, -0.5, 8), AcGeTol(1e-12, 1e-12)));
    // The arrow at the first end points back into the dimension (towards -Y), 30 degrees off.
    const auto* stroke = AcDbLine::cast(preview.at(kPreviewZone + 3));
    ASSERT_NE(stroke, nullptr);
    const AcGeVector3d back = stroke->endPoint() - stroke->startPoint();
    EXPECT_NEAR(back.length(), 0.05, 1e-12);
    EXPECT_NEAR(back.y, -0.05 * std::cos(3.141592653589793 / 6), 1e-12);
    EXPECT_NEAR(std::fabs(back.x), 0.025, 1e-12);
    const auto* zone = AcDbMText::cast(preview.at(kPreviewZone + 7));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(CString(zone->contentsConst()), CString(u"0.25м"));
    EXPECT_TRUE(zone->location().isEqualTo(AcGePoint3d(0.5 * s, -0.375, 8), AcGeTol(1e-12, 1e-12)));
    EXPECT_TRUE(zone->normal().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_NEAR(zone->direction().y, atStart ? -1.0 : 1.0, 1e-12);
    EXPECT_EQ(zone->attachment(), AcDbMText::kBottomCenter);
    EXPECT_NEAR(zone->textHeight(), 0.1, 1e-12);
    // The sand bed below the bottom 8 down to 7.9 beside the pipe at Y = 0 - 0.25 - 0.5; the line runs
    // on to 7.3 and the text stands at 7.8.
    const auto* bedLine = AcDbLine::cast(preview.at(kPreviewBed + 2));
    ASSERT_NE(bedLine, nullptr);
    EXPECT_TRUE(bedLine->startPoint().isEqualTo(AcGePoint3d(0, -0.75, 8), AcGeTol(1e-12, 1e-12)));
    EXPECT_TRUE(bedLine->endPoint().isEqualTo(AcGePoint3d(0, -0.75, 7.3), AcGeTol(1e-12, 1e-12)));
    const auto* bed = AcDbMText::cast(preview.at(kPreviewBed + 7));
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(CString(bed->contentsConst()), CString(u"0.10м"));
    EXPECT_TRUE(bed->location().isEqualTo(AcGePoint3d(0, -0.75, 7.8), AcGeTol(1e-12, 1e-12)));
    EXPECT_NEAR(bed->normal().x, s, 1e-12);  // -X at the start, +X at the end
    EXPECT_EQ(bed->attachment(), AcDbMText::kBottomRight);
    // The cover above the top 8.5 up to 8.7; the line runs on to 9.3, the text at 8.8.
    const auto* coverLine = AcDbLine::cast(preview.at(kPreviewCover + 2));
    ASSERT_NE(coverLine, nullptr);
    EXPECT_TRUE(coverLine->endPoint().isEqualTo(AcGePoint3d(0, -0.75, 9.3), AcGeTol(1e-12, 1e-12)));
    const auto* cover = AcDbMText::cast(preview.at(kPreviewCover + 7));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(CString(cover->contentsConst()), CString(u"0.20м"));
    EXPECT_TRUE(cover->location().isEqualTo(AcGePoint3d(0, -0.75, 8.8), AcGeTol(1e-12, 1e-12)));
    EXPECT_EQ(cover->attachment(), AcDbMText::kBottomLeft);
  }
}

TEST(TrenchSegmentPreview, OnlyTheChosenPipeIsHighlightedAndEmptyValuesHaveNoDimension) {
  // Two pipes without zone, bed or cover: no dimensions.
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* segment = trench.createNewSegment();
  layPipe(*segment, 0.5, 0.0, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8), 10.0);
  layPipe(*segment, 0.3, 0.0, AcGePoint3d(0, 1, 8.5), AcGePoint3d(10, 1, 8.5), 10.0);
  segment->calculate();
  OwnedEntities preview;
  segment->getPreviewEntities(preview.list, 0, 1);
  std::vector<const AcDbCircle*> cylinders;
  for (int i = 0; i < preview.list.length(); ++i) {
    if (const auto* circle = AcDbCircle::cast(preview.at(i))) cylinders.push_back(circle);
    EXPECT_EQ(AcDbMText::cast(preview.at(i)), nullptr);
  }
  ASSERT_EQ(cylinders.size(), 2u);
  EXPECT_NE(cylinders[0]->colorIndex(), 5);
  EXPECT_EQ(cylinders[1]->colorIndex(), 5);
  EXPECT_EQ(cylinders[1]->colorIndex(), segment->highlightColor().colorIndex());
  // The second pipe's cylinder stands 1 to the left of the first, at its own height.
  EXPECT_NEAR(cylinders[1]->center().y - cylinders[0]->center().y, 1.0, 1e-9);
  EXPECT_NEAR(cylinders[1]->center().z, 8.65, 1e-9);
  // Without pipes: nothing.
  OwnedEntities none;
  trench.createNewSegment()->getPreviewEntities(none.list, 1, 0);
  EXPECT_TRUE(none.list.isEmpty());
}

}  // namespace
