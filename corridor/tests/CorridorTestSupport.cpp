#include "CorridorTestSupport.h"

#include "../fuzz/CorridorFuzzRecords.h"
#include "RvStDrawingStorage.h"
#include "acdocman.h"
#include "dbapserv.h"

namespace rvcrtest {

void registerClasses() { rvcrfuzz::registerClassesOnce(); }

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
