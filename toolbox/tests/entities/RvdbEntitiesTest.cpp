// Entities of the working drawing: appending with one ownership rule on every failure, the kept model
// space, erasing, redrawing, attribute values, block scaling with attributes and the plan-view test.
#include <gtest/gtest.h>

#include <cmath>

#include "acdocman.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "aced.h"
#include "dbmtext.h"
#include "rvdbEntities.h"
#include "rvdbInsert.h"
#include "rvedinput.h"

namespace {

class Entities : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    rvedClearGraphicsLog();
  }
  void TearDown() override {
    rvdbCloseDatabase();
    acDocManager->closeDocument(doc);
  }
  AcDbObjectId spaceId(const ACHAR* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    table->getAt(name, id);
    table->close();
    return id;
  }
  AcDbObjectId appendLine() {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(rvdbAppendEntityWithID(line, id, kRvdbModelSpace), Acad::eOk);
    line->close();
    return id;
  }
  // A block reference at (10, 10) with attributes: TAG at (12, 10) 2.5 high, OTHER, TAG again.
  AcDbObjectId appendReference() {
    auto* ref = new AcDbBlockReference(AcGePoint3d(10, 10, 0), AcDbObjectId::kNull);
    AcDbObjectId id;
    EXPECT_EQ(rvdbAppendEntityWithID(ref, id, kRvdbModelSpace), Acad::eOk);
    for (const ACHAR* tag : {u"TAG", u"OTHER", u"TAG"}) {
      auto* attr = new AcDbAttribute(AcGePoint3d(12, 10, 0), u"old", tag);
      attr->setHeight(2.5);
      AcDbObjectId attrId;
      EXPECT_EQ(ref->appendAttribute(attrId, attr), Acad::eOk);
      attr->close();
    }
    ref->close();
    return id;
  }
  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
};

TEST_F(Entities, AppendsToModelOrPaperSpace) {
  struct Case {
    int space;
    const ACHAR* owner;
  };
  for (const Case& c : {Case{1, ACDB_MODEL_SPACE}, Case{0, u"*Paper_Space"}, Case{7, u"*Paper_Space"}}) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_EQ(rvdbAppendEntity(line, c.space), Acad::eOk);
    // Still open for the caller.
    EXPECT_EQ(line->ownerId(), spaceId(c.owner)) << c.space;
    EXPECT_EQ(line->close(), Acad::eOk);
  }
}

TEST_F(Entities, EveryFailureLeavesTheEntityToTheCaller) {
  // The space cannot be opened for write while it is kept open.
  ASSERT_NE(rvdbOpenDatabase(), nullptr);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  AcDbObjectId id;
  EXPECT_NE(rvdbAppendEntityWithID(line, id, kRvdbModelSpace), Acad::eOk);
  EXPECT_TRUE(line->objectId().isNull());
  EXPECT_TRUE(id.isNull());
  rvdbCloseDatabase();
  // The append itself refused: an entity already in the drawing cannot be appended again. It stays
  // usable and open, as it was.
  ASSERT_EQ(rvdbAppendEntity(line, kRvdbModelSpace), Acad::eOk);
  EXPECT_NE(rvdbAppendEntity(line, 0), Acad::eOk);
  EXPECT_EQ(line->ownerId(), spaceId(ACDB_MODEL_SPACE));
  EXPECT_EQ(line->close(), Acad::eOk);
  EXPECT_NE(rvdbAppendEntity(nullptr, 1), Acad::eOk);
}

TEST_F(Entities, SecondOpenClosesTheKeptModelSpaceFirst) {
  AcDbBlockTableRecord* first = rvdbOpenDatabase();
  ASSERT_NE(first, nullptr);
  AcDbBlockTableRecord* second = rvdbOpenDatabase();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->objectId(), spaceId(ACDB_MODEL_SPACE));
  rvdbCloseDatabase();
  rvdbCloseDatabase();  // nothing kept: nothing to do
  // Nothing is left open for write.
  AcDbObjectPointer<AcDbBlockTableRecord> ms(spaceId(ACDB_MODEL_SPACE), AcDb::kForWrite);
  EXPECT_EQ(ms.openStatus(), Acad::eOk);
}

TEST_F(Entities, ErasingRedrawingAndUpdating) {
  const AcDbObjectId a = appendLine(), b = appendLine();
  EXPECT_TRUE(rvdbEraseEntity(a));
  EXPECT_FALSE(rvdbEraseEntity(a));  // erased objects do not open
  EXPECT_TRUE(rvdbEraseObject(b));
  EXPECT_FALSE(rvdbEraseObject(AcDbObjectId::kNull));
  EXPECT_FALSE(rvdbEraseEntity(AcDbObjectId::kNull));

  const AcDbObjectId c = appendLine();
  rvdbRedrawEntity(c, 3);
  rvdbRedrawEntity(AcDbObjectId::kNull, 3);
  EXPECT_TRUE(rvedIsHighlighted(c));
  rvdbRedrawEntity(c, 4);
  EXPECT_FALSE(rvedIsHighlighted(c));
  EXPECT_EQ(rvdbUpdateEntity(c), 5100);
  EXPECT_NE(rvdbUpdateEntity(AcDbObjectId::kNull), 5100);
}

TEST_F(Entities, AttributeValuesByExactTag) {
  const AcDbObjectId ref = appendReference();
  AcDbObjectId last;
  EXPECT_TRUE(rvdbSetAttributeValue(ref, u"TAG", u"new", &last));
  EXPECT_FALSE(rvdbSetAttributeValue(ref, u"tag", u"x", nullptr));  // case counts
  EXPECT_FALSE(rvdbSetAttributeValue(AcDbObjectId::kNull, u"TAG", u"x", nullptr));
  AcDbObjectPointer<AcDbBlockReference> r(ref, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(r->attributeIterator());
  const ACHAR* expected[] = {u"new", u"old", u"new"};
  int k = 0;
  AcDbObjectId lastTagged;
  for (it->start(); !it->done(); it->step(), ++k) {
    AcDbObjectPointer<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
    EXPECT_EQ(std::u16string(a->textStringConst()), expected[k]) << k;
    if (std::u16string(a->tagConst()) == u"TAG") lastTagged = it->objectId();
  }
  EXPECT_EQ(last, lastTagged);
}

TEST_F(Entities, ScalingByTextHeightScalesTheAttributesAboutTheInsertionPoint) {
  const AcDbObjectId ref = appendReference();
  {
    AcDbObjectPointer<AcDbBlockReference> r(ref, AcDb::kForWrite);
    rvutBlockScaleByText(r.object(), 5.0);  // 5 / 2.5: twice the size
    EXPECT_EQ(r->scaleFactors().sx, 2.0);
    EXPECT_EQ(r->scaleFactors().sz, 2.0);
  }
  AcDbObjectPointer<AcDbBlockReference> r(ref, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(r->attributeIterator());
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectPointer<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
    EXPECT_NEAR(a->height(), 5.0, 1e-12);
    EXPECT_TRUE(a->position().isEqualTo(AcGePoint3d(14, 10, 0)));
  }
  // Without attributes nothing changes.
  AcDbBlockReference bare(AcGePoint3d(0, 0, 0), AcDbObjectId::kNull);
  rvutBlockScaleByText(&bare, 5.0);
  EXPECT_EQ(bare.scaleFactors().sx, 1.0);
}

TEST_F(Entities, PlanViewFollowsTheViewDirection) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = 0, rb.resval.rpoint[1] = 0, rb.resval.rpoint[2] = 2;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &rb), RTNORM);
  EXPECT_TRUE(rvutIsPlanView(nullptr));
  RvGiDisplayList list;
  RvGiRecordingOptions shade;
  shade.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext shading(list, shade);
  EXPECT_FALSE(rvutIsPlanView(shading.worldDraw()));
  RvGiRecordingContext plain(list);
  EXPECT_TRUE(rvutIsPlanView(plain.worldDraw()));
  rb.resval.rpoint[2] = -1;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &rb), RTNORM);
  EXPECT_FALSE(rvutIsPlanView(nullptr));
  rb.resval.rpoint[2] = 1;
  acedSetVar(u"VIEWDIR", &rb);
}

}  // namespace

namespace {

TEST_F(Entities, InsertingBlocksAndTexts) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbBlockTableRecord();
  record->setName(u"MARK");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, record), Acad::eOk);
  record->close();
  table->close();

  const AcDbObjectId ref = rvdbInsertBlock(u"MARK", AcGePoint3d(1, 2, 0), 0.5, AcGeScale3d(2), u"1", u"0", u"");
  ASSERT_FALSE(ref.isNull());
  {
    AcDbObjectPointer<AcDbBlockReference> r(ref, AcDb::kForRead);
    EXPECT_EQ(r->blockTableRecord(), blockId);
    EXPECT_EQ(r->rotation(), 0.5);
    EXPECT_EQ(r->scaleFactors().sy, 2.0);
    EXPECT_EQ(r->colorIndex(), 1);
  }
  EXPECT_TRUE(rvdbInsertBlock(u"NONE", AcGePoint3d(), 0, AcGeScale3d(1), u"", u"", u"").isNull());
  EXPECT_TRUE(rvdbInsertBlock(u"MARK", AcGePoint3d(), 0, AcGeScale3d(0), u"", u"", u"").isNull());
  EXPECT_TRUE(rvdbInsertBlock(u"MARK", AcGePoint3d(), 0, AcGeScale3d(1), u"", u"NO LAYER", u"").isNull());

  const AcDbObjectId text = rvdbInsertText(u"Пикет", AcGePoint3d(3, 4, 0), 2.5, 0.25, u"", u"0", u"Standard");
  ASSERT_FALSE(text.isNull());
  {
    AcDbObjectPointer<AcDbText> t(text, AcDb::kForRead);
    EXPECT_EQ(std::u16string(t->textStringConst()), u"Пикет");
    EXPECT_EQ(t->height(), 2.5);
    EXPECT_EQ(t->rotation(), 0.25);
  }
  // Seen from below (the UCS's Z axis down) the rotation is mirrored.
  AcGeMatrix3d below;
  below.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(0, 0, -1));
  ASSERT_EQ(acedSetCurrentUCS(below), Acad::eOk);
  const AcDbObjectId mtext = rvdbInsertMText(u"a\\Pb", AcGePoint3d(0, 0, 0), 1.0, 0.25, u"", u"", u"");
  acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
  ASSERT_FALSE(mtext.isNull());
  AcDbObjectPointer<AcDbMText> m(mtext, AcDb::kForRead);
  EXPECT_NEAR(m->rotation(), 3.141592653589793 - 0.25, 1e-12);
}

}  // namespace
