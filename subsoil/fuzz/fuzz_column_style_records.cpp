// libFuzzer target: any bytes as the filed record of each column style kind (aquifer, consistency,
// element, sounding graph, samples). The readers must refuse or take them without crashing, and what they
// took answers its queries and files again.
#include <cstddef>
#include <cstdint>

#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvGoRegistration.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* columnStyleFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSubsoilInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class Kind>
void readColumnStyleFuzzRecord(const uint8_t* data, size_t size, AcDbDatabase* db) {
  Kind style;
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  if (style.dwgInFields(&filer) == Acad::eOk) {
    for (int i = 0; i < style.layoutCount(); ++i) style.layoutObjectAt(i)->count();
    for (int i = 0; i < style.displayStyle2dCount(); ++i) style.displayStyle2dAt(i)->name();
  }
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  style.dwgOutFields(&out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = columnStyleFuzzDrawing();
  readColumnStyleFuzzRecord<RvDbGeologyBoreholeViewColumnStyleAquifer>(data, size, db);
  readColumnStyleFuzzRecord<RvDbGeologyBoreholeViewColumnStyleConsistency>(data, size, db);
  readColumnStyleFuzzRecord<RvDbGeologyBoreholeViewColumnStyleElement>(data, size, db);
  readColumnStyleFuzzRecord<RvDbGeologyBoreholeViewColumnStyleGraph>(data, size, db);
  readColumnStyleFuzzRecord<RvDbGeologyBoreholeViewColumnStyleProbe>(data, size, db);
  return 0;
}
