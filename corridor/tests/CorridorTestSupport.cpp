#include "CorridorTestSupport.h"

#include "../fuzz/CorridorFuzzRecords.h"
#include "dbapserv.h"

namespace rvcrtest {

void registerClasses() { rvcrfuzz::registerClassesOnce(); }

void CorridorDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void CorridorDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvcrtest
