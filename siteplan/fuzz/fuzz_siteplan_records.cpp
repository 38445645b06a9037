// libFuzzer target: any bytes as the filed record of the site-plan settings object and of each site-plan
// list. The readers must refuse or take them without crashing, and every accessor answers afterwards.
#include <cstddef>
#include <cstdint>

#include "RvCvRegistration.h"
#include "RvDbSettingsCivil.h"
#include "RvDbTableDataCivilCommonArchitectural.h"
#include "RvDbTableDataCivilCommonLandscape.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* sitePlanFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSitePlanInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class Record>
Acad::ErrorStatus readSitePlanFuzzRecord(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

template <class List>
void readList(const uint8_t* data, size_t size, AcDbDatabase* db) {
  List list;
  readSitePlanFuzzRecord(list, data, size, db);
  list.name();
  list.documentType();
  list.approximateItemCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = sitePlanFuzzDrawing();
  RvDbSettingsCivil settings(db);
  readSitePlanFuzzRecord(settings, data, size, db);
  settings.useStationFormatForDistance();
  settings.savedSettingsVersion();
  for (int kind = 0; kind <= 120; ++kind) {
    settings.layerName(static_cast<RvCv::ObjectType>(kind));
    settings.styleId(static_cast<RvCv::StyleType>(kind));
  }
  settings.upgradeDefault(db);
  readList<RvDbTableDataCivilCommonPavement>(data, size, db);
  readList<RvDbTableDataCivilCommonArchitectural>(data, size, db);
  readList<RvDbTableDataCivilCommonLandscape>(data, size, db);
  return 0;
}
