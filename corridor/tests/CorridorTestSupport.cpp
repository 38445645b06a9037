#include "CorridorTestSupport.h"

#include "../fuzz/CorridorFuzzRecords.h"
#include "RvStDrawingStorage.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbents.h"

namespace rvcrtest {

void registerClasses() { rvcrfuzz::registerClassesOnce(); }

AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}

AcDbObjectId appendLine(AcDbDatabase& db) {
  return appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
}

void CorridorDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void CorridorDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

void CorridorDocumentTest::SetUp() {
  mPrevious = acDocManager->curDocument();
  mPreviousDb = acdbHostApplicationServices()->workingDatabase();
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  db = document->database();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  rvstCheckDrawingStorage(db);
}

void CorridorDocumentTest::TearDown() {
  acdbHostApplicationServices()->setWorkingDatabase(mPreviousDb);
  if (document != nullptr) acDocManager->closeDocument(document);
  if (mPrevious != nullptr) acDocManager->setCurDocument(mPrevious);
}

}  // namespace rvcrtest
