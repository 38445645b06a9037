// Subentity ids and paths, and the entity protocol that goes from graphics markers to paths and back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "acgi.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "rvedinput.h"

// Separate segments, each drawn with its own graphics marker (index + 1) and named as an edge.
class RvSubentTestEntity : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvSubentTestEntity);
  // A closed triangle of three edges. The vector position is the edge number less one, so (4,
  // 0)-(4, 3) is edge 2.
  RvSubentTestEntity() {
    mSegments = {{AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)},
                 {AcGePoint3d(4, 0, 0), AcGePoint3d(4, 3, 0)},
                 {AcGePoint3d(4, 3, 0), AcGePoint3d(0, 0, 0)}};
  }
  int segmentCount() const {
    assertReadEnabled();
    return static_cast<int>(mSegments.size());
  }

protected:
  // The outputs are reset before the input is looked at, so a refused call leaves 0 and null
  // rather than what the caller had. On success the caller gets an array made with new[] and has
  // to free it with delete[].
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker, const AcGePoint3d&,
                                                const AcGeMatrix3d&, int& numPaths, AcDbFullSubentPath*& paths, int,
                                                AcDbObjectId*) const override {
    numPaths = 0;
    paths = nullptr;
    if (type != AcDb::kEdgeSubentType || !hasSegment(marker)) return Acad::eInvalidInput;
    numPaths = 1;
    paths = new AcDbFullSubentPath[1];
    paths[0] = AcDbFullSubentPath(objectId(), AcDb::kEdgeSubentType, marker);
    return Acad::eOk;
  }
  // The way back is direct, because the edge's index is its marker. The marker is appended, so
  // what the array held before stays.
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override {
    if (!isOurEdge(path)) return Acad::eInvalidInput;
    markers.append(path.subentId().index());
    return Acad::eOk;
  }
  // Gives a new line that is in no database and belongs to the caller, or null for a path that is
  // not one of this entity's edges.
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override {
    if (!isOurEdge(path)) return nullptr;
    const auto& s = mSegments[path.subentId().index() - 1];
    return new AcDbLine(s[0], s[1]);
  }
  // All the paths are checked before the first change, so one bad path leaves every segment in
  // place.
  Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) override {
    for (const AcDbFullSubentPath& path : paths)
      if (!isOurEdge(path)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Built as a new list so that the indexes keep their meaning while the paths are compared; a
    // path named twice does no harm. Afterwards the numbers close up: with edge 2 gone, the old
    // edge 3 is edge 2.
    std::vector<std::vector<AcGePoint3d>> kept;
    for (int i = 0; i < static_cast<int>(mSegments.size()); ++i) {
      bool named = false;
      for (const AcDbFullSubentPath& path : paths) named = named || path.subentId().index() == i + 1;
      if (!named) kept.push_back(mSegments[i]);
    }
    mSegments = kept;
    return Acad::eOk;
  }
  // One grip for each end of the edge, without application data or callbacks; the caller deletes
  // them.
  Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips, double,
                                                 int, const AcGeVector3d&, int) const override {
    if (!isOurEdge(path)) return Acad::eInvalidInput;
    for (const AcGePoint3d& p : mSegments[path.subentId().index() - 1]) grips.append(new AcDbGripData(p, nullptr));
    return Acad::eOk;
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
    for (int i = 0; i < static_cast<int>(mSegments.size()); ++i) {
      // Set before each polyline, as the marker applies to what is drawn after it. It must agree
      // with the edge numbers that hasSegment accepts.
      mode->subEntityTraits().setSelectionMarker(i + 1);
      mode->geometry().polyline(2, mSegments[i].data());
    }
    return Adesk::kTrue;
  }

private:
  // Markers run from 1 to the number of segments, so 0 is never an edge and index less one is a
  // valid position.
  bool hasSegment(Adesk::GsMarker marker) const { return marker >= 1 && marker <= static_cast<int>(mSegments.size()); }
  // Demands exactly one object id, this entity's own, so a path through a block reference is
  // refused. The methods above rely on it before they index mSegments.
  bool isOurEdge(const AcDbFullSubentPath& path) const {
    return path.subentId().type() == AcDb::kEdgeSubentType && path.objectIds().length() == 1 &&
           path.objectIds()[0] == objectId() && hasSegment(path.subentId().index());
  }
  // Each inner vector holds two points, which subSubentPtr and subWorldDraw count on.
  std::vector<std::vector<AcGePoint3d>> mSegments;
};

ACRX_DXF_DEFINE_MEMBERS(RvSubentTestEntity, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVSUBENTTESTENTITY, "RvTest")

namespace {

// Keeps the entity open for write through the whole test, so that both the queries and
// deleteSubentPaths can be called on it directly.
class SubentityFixture : public ::testing::Test {
protected:
  void SetUp() override {
    RvSubentTestEntity::rxInit();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, mDb.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* entity = new RvSubentTestEntity();
    ASSERT_EQ(space->appendAcDbEntity(mId, entity), Acad::eOk);
    entity->close();
    space->close();
    ASSERT_EQ(acdbOpenObject(mEntity, mId, AcDb::kForWrite), Acad::eOk);
  }
  void TearDown() override {
    // The pointer is still null if an ASSERT stopped SetUp early. The close comes before the
    // fixture's database is destroyed.
    if (mEntity != nullptr) mEntity->close();
  }
  AcDbDatabase mDb;
  AcDbObjectId mId;
  RvSubentTestEntity* mEntity = nullptr;
};

TEST_F(SubentityFixture, AMarkerGivesThePathAndThePathGivesTheMarkerBack) {
  for (Adesk::GsMarker marker = 1; marker <= 3; ++marker) {
    int count = 0;
    AcDbFullSubentPath* paths = nullptr;
    ASSERT_EQ(
        mEntity->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, marker, AcGePoint3d(), AcGeMatrix3d(), count, paths),
        Acad::eOk);
    ASSERT_EQ(count, 1);
    // Takes over the array, so it is freed even if a later ASSERT leaves the test.
    std::unique_ptr<AcDbFullSubentPath[]> owned(paths);
    EXPECT_EQ(paths[0], AcDbFullSubentPath(mId, AcDb::kEdgeSubentType, marker));
    AcArray<Adesk::GsMarker> markers;
    ASSERT_EQ(mEntity->getGsMarkersAtSubentPath(paths[0], markers), Acad::eOk);
    EXPECT_EQ(markers, AcArray<Adesk::GsMarker>({marker}));
  }
  // Starts at 5 so that the reset to 0 can be seen; marker 9 is beyond the three edges.
  int count = 5;
  AcDbFullSubentPath* paths = nullptr;
  EXPECT_EQ(mEntity->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 9, AcGePoint3d(), AcGeMatrix3d(), count, paths),
            Acad::eInvalidInput);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(paths, nullptr);
}

TEST_F(SubentityFixture, SubentityPointersGripsAndDeletion) {
  const AcDbFullSubentPath second(mId, AcDb::kEdgeSubentType, 2);
  // The line is in no database, so the test has to delete it.
  std::unique_ptr<AcDbEntity> edge(mEntity->subentPtr(second));
  ASSERT_NE(edge, nullptr);
  AcDbLine* line = AcDbLine::cast(edge.get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(4, 0, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(4, 3, 0));

  AcDbGripDataPtrArray grips;
  ASSERT_EQ(mEntity->getGripPointsAtSubentPath(second, grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 2);
  EXPECT_EQ(grips[1]->gripPoint(), AcGePoint3d(4, 3, 0));
  // The array holds bare pointers and does not delete the grips.
  for (AcDbGripData* grip : grips) delete grip;

  AcDbFullSubentPathArray doomed;
  doomed.append(second);
  ASSERT_EQ(mEntity->deleteSubentPaths(doomed), Acad::eOk);
  EXPECT_EQ(mEntity->segmentCount(), 2);
  // Two segments are left, so index 3 no longer names one.
  EXPECT_EQ(mEntity->subentPtr(AcDbFullSubentPath(mId, AcDb::kEdgeSubentType, 3)), nullptr);
}

TEST_F(SubentityFixture, HighlightingASubentityIsRecordedWithItsPath) {
  // The log is shared by the whole process, so events from earlier tests would upset the count
  // below.
  rvedClearGraphicsLog();
  const AcDbFullSubentPath first(mId, AcDb::kEdgeSubentType, 1);
  ASSERT_EQ(mEntity->highlight(first), Acad::eOk);
  EXPECT_FALSE(rvedIsHighlighted(mId)) << "the entity as a whole is not highlighted";
  ASSERT_EQ(mEntity->highlight(), Acad::eOk);
  EXPECT_TRUE(rvedIsHighlighted(mId));
  ASSERT_EQ(mEntity->unhighlight(first), Acad::eOk);
  const auto& log = rvedGraphicsLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, RvEdGraphicsEvent::kHighlight);
  EXPECT_EQ(log[0].path, first);
  // Highlighting the entity as a whole is logged with the null path, which tells it from the
  // edge's event.
  EXPECT_EQ(log[1].path, kNullSubent);
  EXPECT_EQ(log[2].kind, RvEdGraphicsEvent::kUnhighlight);
  // Taking the highlight off one edge leaves the whole entity's highlight on.
  EXPECT_TRUE(rvedIsHighlighted(mId));
}

TEST(Subentity, TheBaseEntityHasNoSubentities) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  int count = 7;
  // A pointer that is not null, so the reset by the call shows. It is only compared, never
  // followed.
  AcDbFullSubentPath* paths = reinterpret_cast<AcDbFullSubentPath*>(&count);
  EXPECT_EQ(line.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 1, AcGePoint3d(), AcGeMatrix3d(), count, paths),
            Acad::eNotApplicable);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(paths, nullptr);
  EXPECT_EQ(line.subentPtr(AcDbFullSubentPath(AcDb::kEdgeSubentType, 1)), nullptr);
  AcArray<Adesk::GsMarker> markers;
  EXPECT_EQ(line.getGsMarkersAtSubentPath(AcDbFullSubentPath(AcDb::kEdgeSubentType, 1), markers), Acad::eNotApplicable);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(line.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet);
  // The line was never added to a database, so it has no id to highlight by.
  EXPECT_EQ(line.highlight(), Acad::eNullObjectId);
}

TEST(Subentity, AClassSubentityTypeKeepsItsClass) {
  AcDbSubentId byClass(AcDbLine::desc(), 4);
  EXPECT_EQ(byClass.type(), AcDb::kClassSubentType);
  EXPECT_EQ(byClass.typeClass(), AcDbLine::desc());
  EXPECT_EQ(byClass.index(), 4);
  // The same index is not enough to be equal: the class must match, and below, the type too.
  EXPECT_NE(byClass, AcDbSubentId(AcDbArc::desc(), 4));
  EXPECT_NE(byClass, AcDbSubentId(AcDb::kEdgeSubentType, 4));
  AcDbSubentId edge(AcDb::kEdgeSubentType, 4);
  EXPECT_EQ(edge.typeClass(), nullptr);
  AcDbObjectIdArray ids;
  AcDbFullSubentPath path(ids, byClass);
  EXPECT_EQ(path.subentId(), byClass);
  EXPECT_TRUE(path.objectIds().isEmpty());
  EXPECT_EQ(AcDbFullSubentPath(), kNullSubent);
}

}  // namespace
