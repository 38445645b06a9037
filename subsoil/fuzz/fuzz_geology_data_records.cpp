// libFuzzer target: any bytes as the filed record of a borehole (with its layer, aquifer and probe
// records), of each record alone, of a site, an element, an element style, an aquifer, a soil class, a
// geological index and the geology settings. The readers must refuse or take them without crashing, and
// what they took answers every query afterwards.
#include <cstddef>
#include <cstdint>

#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbGeologySite.h"
#include "RvDbSettingsGeology.h"
#include "RvGoRegistration.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* geologyFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSubsoilInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class Record>
bool readGeologyFuzzRecord(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  const bool taken = record.dwgInFields(&filer) == Acad::eOk;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  record.dwgOutFields(&out);
  return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = geologyFuzzDrawing();
  {
    RvDbGeologyBorehole b;
    if (readGeologyFuzzRecord(b, data, size, db)) {
      b.depth();
      for (int i = 0; i < b.elementCount(); ++i) b.elementAt(i)->elevationBottomAbsolute();
      for (int i = 0; i < b.aquiferCount(); ++i) b.aquiferAt(i)->detectionDateString();
      b.probeNextNumber();
      double min = 0, max = 0;
      b.resistanceRange(min, max);
      b.resistanceSort();
      b.aquiferSort();
      b.probeSort();
      b.aquiferValidate();
      b.startDateString();
    }
  }
  {
    RvRsGeologyBoreholeElement layer;
    readGeologyFuzzRecord(layer, data, size, db);
    RvRsGeologyBoreholeAquifer aquifer;
    if (readGeologyFuzzRecord(aquifer, data, size, db)) aquifer.detectionDateString();
    RvRsGeologyBoreholeProbe probe;
    readGeologyFuzzRecord(probe, data, size, db);
  }
  {
    RvDbGeologySite site;
    if (readGeologyFuzzRecord(site, data, size, db)) {
      AcArray<DescriptiveAdjectives> adjectives;
      AcGePoint3dArray points;
      AcArray<ContentsList> contents;
      site.getDescriptiveAdjectives(adjectives, points, contents);
      site.elementNextName(CString());
      site.infoEndWorkDateString();
    }
  }
  {
    RvDbGeologyElement element;
    readGeologyFuzzRecord(element, data, size, db);
    RvDbGeologyElementStyle style;
    readGeologyFuzzRecord(style, data, size, db);
    RvDbGeologyAquifer aquifer;
    readGeologyFuzzRecord(aquifer, data, size, db);
    RvDbGeologyClassGround ground;
    readGeologyFuzzRecord(ground, data, size, db);
    RvDbGeologyClassGeoindex index;
    if (readGeologyFuzzRecord(index, data, size, db)) index.indexFormat();
  }
  RvDbSettingsGeology settings(db);
  if (readGeologyFuzzRecord(settings, data, size, db)) {
    for (int kind = 0; kind <= 80; ++kind) {
      settings.valueFormat(kind);
      settings.styleId(static_cast<RvGo::StyleType>(kind));
      settings.layerName(static_cast<RvGo::ObjectType>(kind));
    }
    settings.upgradeDefault(db);
  }
  return 0;
}
