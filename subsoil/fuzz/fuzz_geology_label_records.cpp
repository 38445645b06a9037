// libFuzzer target: any bytes as the filed record of a geological section's label generator, of one of
// its point labels and of its label set. The reader must refuse or take them without crashing, and what
// it took answers every query and files again afterwards.
#include <cstddef>
#include <cstdint>

#include "RvGoRegistration.h"
#include "RvRsGeologySectionGenerator.h"
#include "RvRsGeologySectionLabelSet.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* geologyLabelFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSubsoilInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class Record>
bool readGeologyLabelFuzzRecord(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  const bool taken = record.dwgInFields(&filer) == Acad::eOk;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  record.dwgOutFields(&out);
  return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = geologyLabelFuzzDrawing();
  RvRsGeologySectionGenerator generator;
  if (readGeologyLabelFuzzRecord(generator, data, size, db)) generator.labelStyle();
  RvRsGeologySectionLabel label;
  if (readGeologyLabelFuzzRecord(label, data, size, db)) label.positionSEoffset();
  RvRsGeologySectionLabelSet set;
  if (readGeologyLabelFuzzRecord(set, data, size, db)) {
    for (int i = 0; i < set.labelCount(); ++i) set.labelAt(i)->positionSE();
    RvRsGeologySectionLabelSet copy(set);
    copy.labelCount();
  }
  return 0;
}
