#include "EarthworkTestSupport.h"

#include "../fuzz/EarthworkFuzzRecords.h"
#include "RvStDrawingStorage.h"
#include "dbapserv.h"

namespace rvvltest {

void registerClasses() { rvvlfuzz::registerClassesOnce(); }

void EarthworkDocumentTest::SetUp() {
  mPrevious = acDocManager->curDocument();
  mPreviousDb = acdbHostApplicationServices()->workingDatabase();
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  db = document->database();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  rvstCheckDrawingStorage(db);
}

void EarthworkDocumentTest::TearDown() {
  acdbHostApplicationServices()->setWorkingDatabase(mPreviousDb);
  if (document != nullptr) acDocManager->closeDocument(document);
  if (mPrevious != nullptr) acDocManager->setCurDocument(mPrevious);
}

}  // namespace rvvltest
