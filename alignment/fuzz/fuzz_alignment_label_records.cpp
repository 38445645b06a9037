// libFuzzer target: any bytes as the filed record of an alignment label set, of a label generator and
// of a stored label. The readers must refuse or take them without crashing; what they take keeps every
// minor-station generator of a set linked to its station generator and files itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "RvAgObjectsApp.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvPresentationApp.h"
#include "dbfiler.h"

namespace {
bool registerLabelClassesOnce() {
  rvPresentationInitClasses();
  rvAlignmentInitClasses();
  return true;
}

template <class Record>
bool readLabelRecord(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return record.dwgInFields(&filer) == Acad::eOk;
}

template <class Record>
void writeLabelRecord(const Record& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = registerLabelClassesOnce();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  RvDbAlignmentLabelSet set;
  if (readLabelRecord(set, data, size, db)) {
    for (int i = 0; i < set.count(); ++i) {
      const RvRsAlignmentGenerator* g = set.at(i);
      if (g->generatorType() == RvRsAlignmentGenerator::kStationMinor && g->parentGenerator() == nullptr) std::abort();
      g->profile1Work();
    }
    writeLabelRecord(set, db);
  }
  RvRsAlignmentGenerator generator;
  if (readLabelRecord(generator, data, size, db)) {
    if (generator.styleIdArrayHGP().length() < RvRsAlignmentGenerator::kStyleCaseCount) std::abort();
    generator.styleIdHGPSpiralSpiral();
    generator.styleIdPVIDownhillDownhill();
    writeLabelRecord(generator, db);
  }
  RvRsAlignmentLabel label;
  if (readLabelRecord(label, data, size, db)) {
    label.direction();
    writeLabelRecord(label, db);
  }
  return 0;
}
