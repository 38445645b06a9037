#include "SitePlanTestObjects.h"

#include <gtest/gtest.h>

#include "dbsymtb.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvCvTestFence, AcDbLine, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDB3DFENCE,
                        RvSitePlanTests)

ACRX_DXF_DEFINE_MEMBERS(RvCvTestDerivedStreet3D, RvDbStreet3D, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVCVTESTDERIVEDSTREET3D, RvSitePlanTests)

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
