// The segment base: indices, same-part comparison, erasing out of the owner view, moves, the base block
// of the record and the wblock clone.
#include <gtest/gtest.h>

#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvPfConvert.h"
#include "SegmentTestSupport.h"
#include "dbidmap.h"
#include "gemat3d.h"
#include "geplane.h"

namespace {

// Adds to the shared drawing fixture a way to count the segments the view lists, so the erase
// tests can tell a segment that left the list from one that stayed.
class SegmentBaseTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  // Opens the view for reading and closes it again before returning, so a test can go on opening
  // objects for writing. Returns -1 when the view cannot be opened. The check inside is an EXPECT
  // because a gtest ASSERT needs a function returning void.
  int viewEntityCount() {
    RvDbProfileView* view = nullptr;
    EXPECT_EQ(acdbOpenObject(view, viewId, AcDb::kForRead), Acad::eOk);
    if (view == nullptr) return -1;
    const int count = view->entityCount();
    view->close();
    return count;
  }
};

// Both setters take an int but keep 16 bits of it: -1 reads back as 65535, and 65536 + 7 reads
// back as 7. An index of -1 therefore cannot be recognised later by comparing with -1.
TEST(SegmentIndexTest, IndicesKeepTheirLowSixteenBits) {
  RvDbProfileEntityTangent segment;
  segment.setIndexPVI(-1);
  segment.setIndexSegment(65536 + 7);
  EXPECT_EQ(segment.indexPVI(), 65535);
  EXPECT_EQ(segment.indexSegment(), 7);
}

TEST_F(SegmentBaseTest, SamePartNeedsOneProfileAndEqualIndices) {
  const AcDbObjectId profileA = idA();
  const AcDbObjectId profileB = idB();
  struct Case {
    AcDbObjectId firstProfile;
    int firstPvi, firstSegment;
    AcDbObjectId secondProfile;
    int secondPvi, secondSegment;
    bool same;
  };
  // The first row matches in profile and both indices; the next three each differ in one of them.
  // The last three show that a null profile id matches nothing, not even another null id with
  // equal indices.
  const Case cases[] = {
      {profileA, 3, 1, profileA, 3, 1, true},
      {profileA, 3, 1, profileA, 4, 1, false},
      {profileA, 3, 1, profileA, 3, 2, false},
      {profileA, 3, 1, profileB, 3, 1, false},
      {AcDbObjectId::kNull, 3, 1, AcDbObjectId::kNull, 3, 1, false},
      {AcDbObjectId::kNull, 3, 1, profileA, 3, 1, false},
      {profileA, 3, 1, AcDbObjectId::kNull, 3, 1, false},
  };
  for (const Case& c : cases) {
    RvDbProfileEntityTangent first;
    RvDbProfileEntityTangent second;
    first.setIdProfile(c.firstProfile);
    first.setIndexPVI(c.firstPvi);
    first.setIndexSegment(c.firstSegment);
    second.setIdProfile(c.secondProfile);
    second.setIndexPVI(c.secondPvi);
    second.setIndexSegment(c.secondSegment);
    EXPECT_EQ(first.isSamePartProfileEntity(&second), c.same);
  }
  // No profile is assigned to this segment, yet it is the same part as itself.
  RvDbProfileEntityTangent alone;
  EXPECT_TRUE(alone.isSamePartProfileEntity(&alone));
}

// Runs once with the reactor switch on and once with it off. Erasing must take the segment out of
// the view's list and leave the switch as it was before, whichever state that was.
TEST_F(SegmentBaseTest, ErasedAloneLeavesTheViewListAndGivesTheReactorSwitchBack) {
  for (const bool reactorBefore : {true, false}) {
    const AcDbObjectId id = addSegment(new RvDbProfileEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(10, 1)));
    // The count is taken anew in each round, after adding, so the check does not depend on what
    // the previous round left in the list.
    const int listed = viewEntityCount();
    rvpfSetViewRactorActive(reactorBefore);
    eraseObject(id);
    EXPECT_EQ(viewEntityCount(), listed - 1);
    EXPECT_EQ(rvpfIsViewRactorActive(), reactorBefore);
  }
  // The last round leaves the switch off. It belongs to no object, so it is turned on again for
  // whatever runs next.
  rvpfSetViewRactorActive(true);
}

TEST_F(SegmentBaseTest, ErasedByItsViewStaysInTheList) {
  const AcDbObjectId id = addSegment(new RvDbProfileEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(10, 1)));
  RvDbProfileEntityTangent* segment = nullptr;
  ASSERT_EQ(acdbOpenObject(segment, id, AcDb::kForWrite), Acad::eOk);
  // The mark has to be set before erase(), which reads it to decide whether to touch the view's
  // list. With it set, the one segment of this view is still counted after the erase.
  segment->setErasedByOwnerView(true);
  EXPECT_EQ(segment->erase(), Acad::eOk);
  segment->setErasedByOwnerView(false);
  segment->close();
  EXPECT_EQ(viewEntityCount(), 1);
}

// A translation is converted through the view scales: 10 drawing units to the right are 10 / 0.5 =
// 20 stations, and 5 units up are 5 / 5 = 1 metre.
TEST_F(SegmentBaseTest, OnlyAPlainMoveMovesASegment) {
  const AcDbObjectId id = addSegment(new RvDbProfileEntityTangent(AcGePoint2d(100, 10), AcGePoint2d(200, 12)));
  RvDbProfileEntityTangent* segment = nullptr;
  ASSERT_EQ(acdbOpenObject(segment, id, AcDb::kForWrite), Acad::eOk);
  // The default view draws 0.5 drawing units a station and 5 a metre of elevation.
  EXPECT_EQ(segment->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 5, 0))), Acad::eOk);
  EXPECT_NEAR(segment->startStation(), 120.0, 1e-9);
  EXPECT_NEAR(segment->startElevation(), 11.0, 1e-9);
  EXPECT_NEAR(segment->endStation(), 220.0, 1e-9);
  EXPECT_NEAR(segment->endElevation(), 13.0, 1e-9);
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
  // The half turn keeps the axes parallel and the scaling keeps directions, but both are refused
  // like the others. After each refusal the segment must still be where the first move put it, at
  // (120, 11) to (220, 13).
  const AcGeMatrix3d others[] = {
      AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis, AcGePoint3d(50, 50, 0)),
      AcGeMatrix3d::rotation(3.14159265358979323846, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin),
      AcGeMatrix3d::scaling(2.0, AcGePoint3d(1, 1, 0)),
      mirror,
  };
  for (const AcGeMatrix3d& matrix : others) {
    EXPECT_EQ(segment->transformBy(matrix), Acad::eNotApplicable);
    EXPECT_EQ(segment->startStationElevation(), AcGePoint2d(120, 11));
    EXPECT_EQ(segment->endStationElevation(), AcGePoint2d(220, 13));
  }
  segment->close();
}

TEST_F(SegmentBaseTest, AWblockCloneGivesNoClone) {
  const AcDbObjectId id = addSegment(new RvDbProfileEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(1, 1)));
  RvDbProfileEntityTangent* segment = nullptr;
  ASSERT_EQ(acdbOpenObject(segment, id, AcDb::kForRead), Acad::eOk);
  AcDbIdMapping map;
  // Starts as a non-null dummy that is never dereferenced, so the null check below proves that the
  // call wrote its output. The result is eOk with no clone, so a caller has to test the pointer
  // and not just the status.
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  EXPECT_EQ(segment->wblockClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
  segment->close();
}

TEST_F(SegmentBaseTest, ConversionsWithoutAViewGiveTheOrigin) {
  EXPECT_EQ(rvpfGetAcadPoint(AcGePoint2d(5, 5), AcDbObjectId::kNull), AcGePoint3d::kOrigin);
  EXPECT_EQ(rvpfGetStElPoint(AcGePoint3d(5, 5, 0), AcDbObjectId::kNull), AcGePoint2d::kOrigin);
  EXPECT_TRUE(rvpfGetAcadVector(AcGeVector2d(1, 1), AcDbObjectId::kNull).length() == 0.0);
  EXPECT_TRUE(rvpfGetStElVector(AcGeVector3d(1, 1, 0), AcDbObjectId::kNull).length() == 0.0);
  // Vectors take the view scales without its origin: 20 stations · 0.5 = 10 and 1 metre · 5 = 5.
  const AcGeVector3d drawn = rvpfGetAcadVector(AcGeVector2d(20, 1), viewId);
  EXPECT_NEAR(drawn.x, 10.0, 1e-9);
  EXPECT_NEAR(drawn.y, 5.0, 1e-9);
}

}  // namespace
