#include "TopoplanTestObjects.h"

#include <gtest/gtest.h>

#include "dbsymtb.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvTcTestViewDependent, AcDbLine, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBSLOPE2D,
                        RvTopoplanTests)

int RvTcTestViewDependent::redraws = 0;

Acad::ErrorStatus RvTcTestViewDependent::subClose() {
  if (isWriteEnabled() && isModifiedGraphics()) ++redraws;
  return AcDbLine::subClose();
}

namespace rvtctest {

void registerTestObjects() {
  RvTcTestViewDependent::rxInit();
  acrxBuildClassHierarchy();
}

AcDbObjectId addViewDependent(AcDbDatabase* db) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* entity = new RvTcTestViewDependent;
  entity->setDatabaseDefaults(db);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}

}  // namespace rvtctest
