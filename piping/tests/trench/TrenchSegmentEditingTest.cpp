// Editing trench segments in their trench, against hand-worked plans: a split across the axis, joins of
// segments side by side (equal, shifted by half, opposite), a join that finds no pair, one segment per
// pipe, and the cross-section at a distance along a segment.
#include <gtest/gtest.h>

#include <memory>

#include "TrenchTestSupport.h"

namespace {

using rvnttrenchtest::expectOutline;
using rvnttrenchtest::layPipe;
using rvnttrenchtest::straightSegment;
using rvnttrenchtest::takeOutline;
using rvnttrenchtest::takePolyline;
using rvnttrenchtest::TrenchPipe;

// The plan ends of a segment's axis.
std::vector<AcGePoint2d> axisOf(const RvRsNetTrenchSegment& segment) { return takePolyline(segment.upAx()); }

TEST(TrenchSegmentEditing, SplitInTheMiddle) {
  // A pipe from (0, 0, 8) to (10, 0, 7), parameters 2 to 6, cut at x = 4: the cut lies 0.4 of the way in
  // 3D (a straight pipe), at z 7.6.
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* first = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 7));
  first->params(0)->setStartParam(2.0);
  first->params(0)->setEndParam(6.0);
  RvRsNetTrenchSegment* last = straightSegment(trench, AcGePoint3d(20, 0, 8), AcGePoint3d(30, 0, 8));
  RvRsNetTrenchSegment* part = first->splitByPoint(AcGePoint3d(4, 3, 0));
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(trench.segmentNumber(), 3);
  EXPECT_EQ(trench.segmentAt(0), first);
  EXPECT_EQ(trench.segmentAt(1), part);
  EXPECT_EQ(trench.segmentAt(2), last);
  EXPECT_EQ(part->number(), 2);
  const TrenchPipe& tail = *part->params(0);
  EXPECT_NEAR(tail.startParam(), 2.0 + 4.0 * 0.4, 1e-12);
  EXPECT_EQ(tail.endParam(), 6.0);
  EXPECT_TRUE(tail.startPipeCoordinate().isEqualTo(AcGePoint3d(4, 0, 7.6), AcGeTol(1e-12, 1e-12)));
  EXPECT_TRUE(tail.endPipeCoordinate().isEqualTo(AcGePoint3d(10, 0, 7)));
  const TrenchPipe& head = *first->params(0);
  EXPECT_EQ(head.startParam(), 2.0);
  EXPECT_NEAR(head.endParam(), 3.6, 1e-12);
  EXPECT_TRUE(head.endPipeCoordinate().isEqualTo(AcGePoint3d(4, 0, 7.6), AcGeTol(1e-12, 1e-12)));
  // Both recalculated: lengths 4 and 6, the cut's section (depth 2.4) shared.
  EXPECT_NEAR(first->length(), 4.0, 1e-12);
  EXPECT_NEAR(part->length(), 6.0, 1e-12);
  EXPECT_NEAR(first->endSectionArea(), (0.8 + 3.2) / 2.0 * 2.4, 1e-9);
  EXPECT_NEAR(part->startSectionArea(), first->endSectionArea(), 1e-12);
  expectOutline(axisOf(*part), {{4, 0}, {10, 0}});
}

TEST(TrenchSegmentEditing, NoSplitAtAnAxisEnd) {
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* segment = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 7));
  for (const AcGePoint3d& at : {AcGePoint3d(0, 1, 0), AcGePoint3d(-3, 0, 0), AcGePoint3d(12, -1, 0)})
    EXPECT_EQ(segment->splitByPoint(at), nullptr);
  EXPECT_EQ(trench.segmentNumber(), 1);
  EXPECT_NEAR(segment->length(), 10.0, 1e-12);
}

TEST(TrenchSegmentEditing, EqualSegmentsSideBySideJoinIntoOne) {
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* a = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8));
  RvRsNetTrenchSegment* b = straightSegment(trench, AcGePoint3d(0, 1, 8.2), AcGePoint3d(10, 1, 8.2));
  ASSERT_TRUE(b->isCanJoinTo(a));
  EXPECT_EQ(a->joinTo(b), a);
  ASSERT_EQ(trench.segmentNumber(), 1);
  ASSERT_EQ(a->numberPipes(), 2);
  EXPECT_TRUE(a->params(1)->startPipeCoordinate().isEqualTo(AcGePoint3d(0, 1, 8.2)));
  EXPECT_EQ(a->params(1)->ownerDbObject(), &trench);
  // Recalculated with both pipes: the section reaches from the first pipe's right wall (-1.4) to the
  // second's left one, 1 + 0.4 + 1.8 / 2 = 2.3.
  AcArray<void*> contours;
  a->getStartSectionContours(contours);
  const std::vector<AcGePoint2d> section = takeOutline(contours);
  ASSERT_FALSE(section.empty());
  EXPECT_NEAR(section.front().x, -1.4, 1e-9);
  EXPECT_NEAR(section[section.size() - 2].x, 2.3, 1e-9);
}

TEST(TrenchSegmentEditing, SegmentsShiftedByHalfJoinIntoThree) {
  // A from x 0 to 10, B beside it from 5 to 15: A is split at 5, B at 10, and the two middle pieces join.
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* a = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8));
  RvRsNetTrenchSegment* b = straightSegment(trench, AcGePoint3d(5, 1, 8), AcGePoint3d(15, 1, 8));
  RvRsNetTrenchSegment* middle = a->joinTo(b);
  ASSERT_NE(middle, nullptr);
  ASSERT_EQ(trench.segmentNumber(), 3);
  EXPECT_EQ(trench.segmentAt(0), a);
  EXPECT_EQ(trench.segmentAt(1), middle);
  expectOutline(axisOf(*a), {{0, 0}, {5, 0}});
  ASSERT_EQ(middle->numberPipes(), 2);
  EXPECT_TRUE(middle->params(0)->startPipeCoordinate().isEqualTo(AcGePoint3d(5, 0, 8)));
  EXPECT_TRUE(middle->params(0)->endPipeCoordinate().isEqualTo(AcGePoint3d(10, 0, 8)));
  EXPECT_TRUE(middle->params(1)->startPipeCoordinate().isEqualTo(AcGePoint3d(5, 1, 8)));
  EXPECT_TRUE(middle->params(1)->endPipeCoordinate().isEqualTo(AcGePoint3d(10, 1, 8)));
  const RvRsNetTrenchSegment* end = trench.segmentAt(2);
  ASSERT_EQ(end->numberPipes(), 1);
  EXPECT_TRUE(end->params(0)->startPipeCoordinate().isEqualTo(AcGePoint3d(10, 1, 8)));
  EXPECT_TRUE(end->params(0)->endPipeCoordinate().isEqualTo(AcGePoint3d(15, 1, 8)));
  // Merging the trench leaves the three as they are: neighbours only touch.
  trench.mergeSegments();
  EXPECT_EQ(trench.segmentNumber(), 3);
}

TEST(TrenchSegmentEditing, SegmentsRunningOppositeWaysJoinReversedCopies) {
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* a = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8));
  RvRsNetTrenchSegment* b = straightSegment(trench, AcGePoint3d(10, 1, 7.5), AcGePoint3d(0, 1, 8.5));
  b->params(0)->setStartVertexId(7);
  b->params(0)->setEndVertexId(8);
  EXPECT_EQ(a->joinTo(b), a);
  ASSERT_EQ(trench.segmentNumber(), 1);
  ASSERT_EQ(a->numberPipes(), 2);
  const TrenchPipe& joined = *a->params(1);
  EXPECT_TRUE(joined.startPipeCoordinate().isEqualTo(AcGePoint3d(0, 1, 8.5)));
  EXPECT_TRUE(joined.endPipeCoordinate().isEqualTo(AcGePoint3d(10, 1, 7.5)));
  EXPECT_EQ(joined.startVertexId(), 8);
  EXPECT_EQ(joined.endVertexId(), 7);
}

TEST(TrenchSegmentEditing, AJoinWithoutAPairLeavesItsSplitPieces) {
  // The other segment is in no trench, so it cannot be split: this one is split at 5, but no piece of
  // it lies beside the whole other one.
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* a = straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8));
  const std::unique_ptr<RvRsNetTrenchSegment> free(a->getCopy());
  free->params(0)->setStartPipeCoordinate(AcGePoint3d(5, 1, 8));
  free->params(0)->setEndPipeCoordinate(AcGePoint3d(15, 1, 8));
  free->calculate();
  EXPECT_EQ(a->joinTo(free.get()), nullptr);
  ASSERT_EQ(trench.segmentNumber(), 2);
  expectOutline(axisOf(*a), {{0, 0}, {5, 0}});
  expectOutline(axisOf(*trench.segmentAt(1)), {{5, 0}, {10, 0}});
  EXPECT_EQ(free->numberPipes(), 1);
  EXPECT_EQ(a->joinTo(nullptr), nullptr);
}

TEST(TrenchSegmentEditing, MergingJoinsTheSegmentsSideBySide) {
  RvDbNetTrench trench;
  straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8));
  straightSegment(trench, AcGePoint3d(40, 0, 8), AcGePoint3d(50, 0, 8));
  straightSegment(trench, AcGePoint3d(0, 1, 8), AcGePoint3d(10, 1, 8));
  straightSegment(trench, AcGePoint3d(0, -1, 8), AcGePoint3d(10, -1, 8));
  trench.mergeSegments();
  // The third and the fourth join the first; the second, far away, stays.
  ASSERT_EQ(trench.segmentNumber(), 2);
  EXPECT_EQ(trench.segmentAt(0)->numberPipes(), 3);
  EXPECT_EQ(trench.segmentAt(1)->number(), 1);
}

TEST(TrenchSegmentEditing, SeparateGivesEveryPipeASegment) {
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* segment = trench.createNewSegment();
  for (int i = 0; i < 3; ++i) layPipe(*segment, 0.3, 0.2, AcGePoint3d(0, i, 8), AcGePoint3d(10, i, 8), 10.0);
  segment->calculate();
  straightSegment(trench, AcGePoint3d(20, 0, 8), AcGePoint3d(30, 0, 8));
  AcArray<void*> out;
  segment->separate(out);
  ASSERT_EQ(out.length(), 3);
  EXPECT_EQ(out[0], segment);
  ASSERT_EQ(trench.segmentNumber(), 4);
  EXPECT_EQ(out[1], trench.segmentAt(2));
  EXPECT_EQ(out[2], trench.segmentAt(3));
  for (int i = 0; i < 3; ++i) {
    const auto* piece = static_cast<RvRsNetTrenchSegment*>(out[i]);
    ASSERT_EQ(piece->numberPipes(), 1);
    EXPECT_EQ(piece->params(0)->startPipeCoordinate().y, i);
    EXPECT_NEAR(piece->length(), 10.0, 1e-12);
  }
  // One pipe, or none: nothing.
  AcArray<void*> none;
  segment->separate(none);
  trench.createNewSegment()->separate(none);
  EXPECT_TRUE(none.isEmpty());
  EXPECT_EQ(trench.segmentNumber(), 5);
}

TEST(TrenchSegmentEditing, OffsetSectionsFromEitherEnd) {
  // A pipe from (0, 0, 8) to (10, 0, 7) under ground 10 at the start and 11 at the end.
  RvDbNetTrench trench;
  RvRsNetTrenchSegment* segment = trench.createNewSegment();
  layPipe(*segment, 0.5, 0.15, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 7), 10.0)->setEndElevation(11.0);
  segment->calculate();
  const struct {
    double distance;
    int fromStart;
    std::vector<AcGePoint2d> outline;
  } cases[] = {
      // 2 from the end is 8 from the start: the pipe at 7.2 under the end's ground 11, walls out by 1.9.
      {2.0, 0, {{-2.3, 11}, {-0.4, 7.2}, {0.4, 7.2}, {2.3, 11}, {-2.3, 11}}},
      // 2 from the start: the pipe at 7.8 under the start's ground 10, walls out by 1.1.
      {2.0, 1, {{-1.5, 10}, {-0.4, 7.8}, {0.4, 7.8}, {1.5, 10}, {-1.5, 10}}},
  };
  for (const auto& c : cases) {
    AcArray<void*> out;
    segment->getOffsetSection(out, c.distance, c.fromStart);
    ASSERT_EQ(out.length(), 1);
    expectOutline(takeOutline(out), c.outline);
  }
  // Beyond the segment, or without pipes: nothing.
  AcArray<void*> out;
  segment->getOffsetSection(out, 12.0, 1);
  trench.createNewSegment()->getOffsetSection(out, 2.0, 1);
  EXPECT_TRUE(out.isEmpty());
}

}  // namespace
