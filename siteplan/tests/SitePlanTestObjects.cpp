#include "SitePlanTestObjects.h"

#include <gtest/gtest.h>

#include "dbsymtb.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvCvTestFence, rvstClass(u"AcDbLine", u"RVDB3DFENCE", u"RvSitePlanTests"))

RVST_DEFINE_MEMBERS(RvCvTestDerivedStreet3D, rvstClass(u"RvDbStreet3D", u"RVCVTESTDERIVEDSTREET3D", u"RvSitePlanTests"))

int RvCvTestFence::redraws = 0;

Acad::ErrorStatus RvCvTestFence::subClose() {
  if (isWriteEnabled() && isModifiedGraphics()) ++redraws;
  return AcDbLine::subClose();
}

namespace rvcvtest {

void registerTestFence() {
  RvCvTestFence::rxInit();
  acrxBuildClassHierarchy();
}

void registerTestDerivedStreet3D() {
  RvCvTestDerivedStreet3D::rxInit();
  acrxBuildClassHierarchy();
}

AcDbObjectId addTestFence(AcDbDatabase* db) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* fence = new RvCvTestFence;
  fence->setDatabaseDefaults(db);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, fence), Acad::eOk);
  fence->close();
  space->close();
  return id;
}

}  // namespace rvcvtest
