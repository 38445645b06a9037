#include <gtest/gtest.h>

#include "dbdict.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

TEST(AcDbObjectPointer, OpensAndClosesWithItsScope) {
  AcDbDatabase db;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> ms(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(ms.openStatus(), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> again(db.modelSpaceId(), AcDb::kForRead);
    EXPECT_EQ(again.openStatus(), Acad::eWasOpenForWrite);
    EXPECT_EQ(again.object(), nullptr);
    AcDbObjectPointer<AcDbLine> line;
    ASSERT_EQ(line.create(), Acad::eOk);
    line->setStartPoint(AcGePoint3d(1, 0, 0));
    AcDbLine* raw = nullptr;
    line.release(raw);
    ASSERT_EQ(ms->appendAcDbEntity(raw), Acad::eOk);
    raw->close();
  }
  EXPECT_EQ(db.numberOfOpenObjects(), 0);
  AcDbObjectPointer<AcDbDictionary> wrong(db.modelSpaceId());
  EXPECT_EQ(wrong.openStatus(), Acad::eNotThatKindOfClass);
  AcDbEntityPointer none(AcDbObjectId::kNull);
  EXPECT_EQ(none.openStatus(), Acad::eNullObjectId);
}
