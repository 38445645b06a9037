// A drawing prepared by the site-plan module (its branch, standard list styles, expression storages and
// settings) with a list, damaged one byte at a time behind its checksum: each change is refused, opened
// with a report of the damage, or opened as the same drawing.
#include <gtest/gtest.h>

#include "../SitePlanTestSupport.h"
#include "RvCvStyleManager.h"
#include "RvDbTableDataCivilCommonLandscape.h"
#include "rvdamage.h"
#include "rvdwgchanges.h"

namespace {

using namespace rvcvtest;

using SitePlanDrawingDamage = SitePlanDrawingTest;

TEST_F(SitePlanDrawingDamage, EveryByteChangedIsRefusedOrReportedOrChangesAValueOnly) {
  auto* list = new RvDbTableDataCivilCommonLandscape;
  list->setStyleId(RvCvStyleManager::instance().styleStandard(RvCv::kStyleCommonTableLandscape, db()));
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, list), Acad::eOk);
  list->close();
  space->close();
  const std::string file = rvdwg::fileOf(*db());
  rvdamage::writeSeed("siteplan_drawing", "siteplan.dwg", file);
  // The module's objects come after the host's own and the presentation module's storage, which their
  // own tests try.
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbSettingsCivil", 5);
}

}  // namespace
