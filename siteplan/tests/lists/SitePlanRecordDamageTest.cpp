// Damaged records of the site-plan settings and of each list: every cut is refused and leaves the object
// as it was made; every changed byte is refused or read, never a crash, and a refused settings record
// changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "RvCvStyleManager.h"
#include "RvDbSettingsCivil.h"
#include "RvDbTableDataCivilCommonArchitectural.h"
#include "RvDbTableDataCivilCommonLandscape.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "rvdamage.h"

namespace {

using namespace rvcvtest;

using SitePlanRecordDamage = SitePlanDrawingTest;

TEST_F(SitePlanRecordDamage, SettingsRecords) {
  RvDbSettingsCivil source(db());
  source.createDefault(db());
  source.setUseStationFormatForDistance(1);
  source.setLayerName(RvCv::kObjectTableCommonLandscape, u"ЗЕЛЕНЬ");
  const std::string valid = recordBytes(source, db());
  rvdamage::writeSeed("siteplan_records", "settings", valid);
  RvDbSettingsCivil read(db());
  const std::string made = recordBytes(read, db());
  rvdamage::forEachPrefix(
      valid, [&](const std::string& bytes) { EXPECT_NE(readRecord(read, bytes, db()), Acad::eOk) << bytes.size(); });
  EXPECT_EQ(recordBytes(read, db()), made);
  // A refused record leaves the object as it was; one that is taken is replaced by a new object, so that
  // every read starts from an object as it was made.
  auto changed = std::make_unique<RvDbSettingsCivil>(db());
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    const bool taken = readRecord(*changed, bytes, db()) == Acad::eOk;
    for (int kind = 19; kind <= 44; ++kind) {
      changed->layerName(RvCv::ObjectType(kind));
      changed->styleId(RvCv::StyleType(kind));
    }
    if (!taken) {
      EXPECT_EQ(recordBytes(*changed, db()), made);
      return;
    }
    changed = std::make_unique<RvDbSettingsCivil>(db());
  });
}

template <class List>
void expectListRecordsSurviveDamage(AcDbDatabase* db, const char* seed) {
  List source;
  source.setName(u"Ведомость квартала");
  source.setStyleId(RvCvStyleManager::instance().styleStandard(RvCv::kStyleCommonTablePavement, db));
  source.setUseSplit(true);
  const std::string valid = recordBytes(source, db);
  rvdamage::writeSeed("siteplan_records", seed, valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    List read;
    EXPECT_NE(readRecord(read, bytes, db), Acad::eOk) << bytes.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    List read;
    if (readRecord(read, bytes, db) != Acad::eOk) return;
    read.name();
    read.approximateItemCount();
    recordBytes(read, db);
  });
}

TEST_F(SitePlanRecordDamage, ListRecords) {
  expectListRecordsSurviveDamage<RvDbTableDataCivilCommonPavement>(db(), "pavement");
  expectListRecordsSurviveDamage<RvDbTableDataCivilCommonArchitectural>(db(), "architectural");
  expectListRecordsSurviveDamage<RvDbTableDataCivilCommonLandscape>(db(), "landscape");
}

}  // namespace
