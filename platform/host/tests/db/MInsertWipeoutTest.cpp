// Block references in rows and columns and wipeouts: extents and drawing by worked example, filing
// with every field compared, and their readers given every prefix and changed bytes.
#include <gtest/gtest.h>

#include "FilingDamage.h"
#include "dbminsert.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "dbwipeout.h"
#include "girecord.h"

namespace {

// A drawing with a 1 by 1 square block, a 3 by 2 array of it and a wipeout.
struct ArrayAndWipeout : ::testing::Test {
  AcDbDatabase db;
  AcDbObjectId block, arrayId, wipeoutId;

  void SetUp() override {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(u"CELL");
    ASSERT_EQ(table->add(block, record), Acad::eOk);
    table->close();
    auto* square = new AcDbPolyline();
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1)})
      square->addVertexAt(square->numVerts(), p);
    square->setClosed(true);
    ASSERT_EQ(record->appendAcDbEntity(square), Acad::eOk);
    square->close();
    record->close();

    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* array = new AcDbMInsertBlock(AcGePoint3d(10, 20, 0), block, 3, 2, 5.0, 4.0);
    ASSERT_EQ(ms->appendAcDbEntity(arrayId, array), Acad::eOk);
    array->close();
    auto* wipeout = new AcDbWipeout();
    AcGePoint3dArray vs;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 1), AcGePoint3d(4, 0, 1), AcGePoint3d(4, 3, 1)}) vs.append(p);
    ASSERT_EQ(wipeout->setVertices(vs), Acad::eOk);
    wipeout->setFrameVisible(false);
    ASSERT_EQ(ms->appendAcDbEntity(wipeoutId, wipeout), Acad::eOk);
    wipeout->close();
    ms->close();
  }
};

TEST_F(ArrayAndWipeout, ExtentsAndDrawing) {
  AcDbMInsertBlock* array = nullptr;
  ASSERT_EQ(acdbOpenObject(array, arrayId, AcDb::kForRead), Acad::eOk);
  // Columns at 10, 15, 20 and rows at 20, 24, each cell 1 by 1.
  AcDbExtents ext;
  ASSERT_EQ(array->getGeomExtents(ext), Acad::eOk);
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(10, 20, 0)));
  EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(21, 25, 0)));
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  ctx.draw(array);
  EXPECT_EQ(list.size(), 6u);
  array->close();

  AcDbMInsertBlock bad;
  EXPECT_EQ(bad.setRows(0), Acad::eInvalidInput);
  AcDbWipeout w;
  AcGePoint3dArray two;
  two.append(AcGePoint3d(0, 0, 0));
  two.append(AcGePoint3d(1, 0, 0));
  EXPECT_EQ(w.setVertices(two), Acad::eInvalidInput);
}

TEST_F(ArrayAndWipeout, SaveAndReloadKeepsEveryField) {
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(back.getAcDbObjectId(id, false, arrayId.handle()), Acad::eOk);
  AcDbMInsertBlock* array = nullptr;
  ASSERT_EQ(acdbOpenObject(array, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(array->columns(), 3);
  EXPECT_EQ(array->rows(), 2);
  EXPECT_EQ(array->columnSpacing(), 5.0);
  EXPECT_EQ(array->rowSpacing(), 4.0);
  EXPECT_EQ(array->position(), AcGePoint3d(10, 20, 0));
  EXPECT_EQ(array->blockTableRecord().handle(), block.handle());
  array->close();
  ASSERT_EQ(back.getAcDbObjectId(id, false, wipeoutId.handle()), Acad::eOk);
  AcDbWipeout* w = nullptr;
  ASSERT_EQ(acdbOpenObject(w, id, AcDb::kForRead), Acad::eOk);
  AcGePoint3dArray vs;
  w->getVertices(vs);
  ASSERT_EQ(vs.length(), 3);
  EXPECT_EQ(vs[2], AcGePoint3d(4, 3, 1));
  EXPECT_FALSE(w->isFrameVisible());
  EXPECT_EQ(w->normal(), AcGeVector3d::kZAxis);
  w->close();
  std::vector<Adesk::UInt8> again;
  ASSERT_EQ(back.writeToBuffer(again), Acad::eOk);
  EXPECT_EQ(again, bytes);
}

TEST_F(ArrayAndWipeout, DamagedFieldsAreRefusedOrHarmless) {
  rvCheckDamagedFields<AcDbMInsertBlock>(arrayId, [](AcDbMInsertBlock& m) {
    RvGiDisplayList list;
    RvGiRecordingContext ctx(list);
    // Up to 65535 by 65535 copies: draw only arrays of a sensible size.
    if (int(m.rows()) * int(m.columns()) <= 64) ctx.draw(&m);
  });
  rvCheckDamagedFields<AcDbWipeout>(wipeoutId, [](AcDbWipeout& w) {
    RvGiDisplayList list;
    RvGiRecordingContext ctx(list);
    ctx.draw(&w);
  });
}

}  // namespace
