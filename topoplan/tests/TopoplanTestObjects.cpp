#include "TopoplanTestObjects.h"

#include <gtest/gtest.h>

#include "dbsymtb.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvTcTestViewDependent, rvstClass(u"AcDbLine", u"RVDBSLOPE2D", u"RvTopoplanTests"))

RVST_DEFINE_MEMBERS(RvTcTestDerivedNote, rvstClass(u"RvDbGeneralLabelNote", u"RVTCTESTDERIVEDNOTE", u"RvTopoplanTests"))

RVST_DEFINE_MEMBERS(RvTcTestUndonePolyline, rvstClass(u"AcDbPolyline", u"RVTCTESTUNDONEPOLYLINE", u"RvTopoplanTests"))

int RvTcTestViewDependent::redraws = 0;
AcDbObjectReactor* RvTcTestUndonePolyline::hearer = nullptr;

Acad::ErrorStatus RvTcTestUndonePolyline::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
  if (es == Acad::eOk && isUndoing() && hearer != nullptr) hearer->modified(this);
  return es;
}

Acad::ErrorStatus RvTcTestViewDependent::subClose() {
  if (isWriteEnabled() && isModifiedGraphics()) ++redraws;
  return AcDbLine::subClose();
}

namespace rvtctest {

void registerTestObjects() {
  RvTcTestViewDependent::rxInit();
  RvTcTestDerivedNote::rxInit();
  RvTcTestUndonePolyline::rxInit();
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
