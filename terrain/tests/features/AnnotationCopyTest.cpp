// Design-elevation points and grade markers in the host's copy and block write of a drawing: both
// operations succeed and carry the other entities, never the annotations.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FeatureTestSupport.h"
#include "RvDbGradeMarker.h"
#include "RvDbRedPoint.h"
#include "dbents.h"
#include "dbsymtb.h"

namespace rvsfannotationcopytest {

// The class names of the entities of the drawing's model space, in its order.
std::vector<CString> modelSpaceClasses(AcDbDatabase& db) {
  std::vector<CString> names;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  EXPECT_EQ(space.openStatus(), Acad::eOk);
  if (space.openStatus() != Acad::eOk) return names;
  AcDbBlockTableRecordIterator* it = nullptr;
  space->newIterator(it);
  for (std::unique_ptr<AcDbBlockTableRecordIterator> owned(it); !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    names.push_back(entity->isA()->name());
    entity->close();
  }
  return names;
}

bool isCloned(const AcDbIdMapping& map, const AcDbObjectId& id) {
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  return map.compute(pair) && pair.isCloned();
}

class AnnotationCopy : public rvsftest::TerrainDrawingTest {
protected:
  void SetUp() override {
    TerrainDrawingTest::SetUp();
    auto* point = new RvDbRedPoint();
    point->setPosition(AcGePoint3d(5, 5, 100));
    point->setRedElevation(101.5);
    redPoint = rvsftest::appendEntity(db, point);
    marker = rvsftest::appendEntity(db, new RvDbGradeMarker(AcGePoint3d(10, 0, 0), 0.0, RvDbGradeMarker::kHeadPositive,
                                                            25.0, 12.0, u"Standard", 2.6, 1, 2, u"Земля", u"Земля", 2));
    line = rvsftest::appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0)));
    ASSERT_FALSE(redPoint.isNull());
    ASSERT_FALSE(marker.isNull());
    ASSERT_FALSE(line.isNull());
    ASSERT_EQ(modelSpaceClasses(db), (std::vector<CString>{u"RvDbRedPoint", u"RvDbGradeMarker", u"AcDbLine"}));
  }
  AcDbObjectIdArray all() const { return AcDbObjectIdArray({redPoint, marker, line}); }

  AcDbObjectId redPoint, marker, line;
};

// Copying the three entities within the drawing adds only the line's copy.
TEST_F(AnnotationCopy, ACopyOfTheDrawingsEntitiesLeavesTheAnnotationsOut) {
  AcDbIdMapping map;
  ASSERT_EQ(db.deepCloneObjects(all(), db.modelSpaceId(), map), Acad::eOk);
  EXPECT_EQ(modelSpaceClasses(db),
            (std::vector<CString>{u"RvDbRedPoint", u"RvDbGradeMarker", u"AcDbLine", u"AcDbLine"}));
  EXPECT_FALSE(isCloned(map, redPoint));
  EXPECT_FALSE(isCloned(map, marker));
  EXPECT_TRUE(isCloned(map, line));
}

// A block write of the three entities makes a drawing that holds the line alone; so does one of the
// annotations alone, with nothing in it.
TEST_F(AnnotationCopy, ABlockWriteOfTheDrawingsEntitiesLeavesTheAnnotationsOut) {
  AcDbDatabase* written = nullptr;
  ASSERT_EQ(db.wblock(written, all(), AcGePoint3d::kOrigin), Acad::eOk);
  std::unique_ptr<AcDbDatabase> owned(written);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(modelSpaceClasses(*written), (std::vector<CString>{u"AcDbLine"}));

  AcDbDatabase* annotationsOnly = nullptr;
  ASSERT_EQ(db.wblock(annotationsOnly, AcDbObjectIdArray({redPoint, marker}), AcGePoint3d::kOrigin), Acad::eOk);
  std::unique_ptr<AcDbDatabase> ownedToo(annotationsOnly);
  ASSERT_NE(annotationsOnly, nullptr);
  EXPECT_TRUE(modelSpaceClasses(*annotationsOnly).empty());
  // The source drawing keeps all three.
  EXPECT_EQ(modelSpaceClasses(db), (std::vector<CString>{u"RvDbRedPoint", u"RvDbGradeMarker", u"AcDbLine"}));
}

// Each kind's own clone calls answer success with no clone, whatever the owner.
TEST_F(AnnotationCopy, TheCloneCallsAnswerSuccessWithoutAClone) {
  for (const AcDbObjectId& id : {redPoint, marker}) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    ASSERT_EQ(entity.openStatus(), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    AcDbIdMapping map;
    AcDbObject* clone = space.object();  // anything but null, to see it cleared
    EXPECT_EQ(entity->deepClone(space.object(), clone, map), Acad::eOk);
    EXPECT_EQ(clone, nullptr);
    clone = space.object();
    EXPECT_EQ(entity->wblockClone(space.object(), clone, map), Acad::eOk);
    EXPECT_EQ(clone, nullptr);
  }
}

}  // namespace rvsfannotationcopytest
