// libFuzzer target: any bytes as the filed record of an alignment table document. The first byte picks
// the kind (even: objects along, odd: stakeout), the rest is the record. The reader must refuse or take
// the bytes without crashing; every member is read and the record is filed again afterwards.
#include <cstddef>
#include <cstdint>

#include "AlignmentFuzzDrawing.h"
#include "RvDbTableDataAlignmentAlongPoint.h"
#include "RvDbTableDataAlignmentEntity.h"

namespace {
template <class T>
void fileAgain(const T& table, AcDbDatabase* db) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  table.dwgOutFields(&out);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = alignmentFuzzDrawing();
  static bool registered = (RvDbTableDataAlignmentAlongPoint::rxInit(), RvDbTableDataAlignmentEntity::rxInit(),
                            acrxBuildClassHierarchy(), true);
  (void)registered;
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    RvDbTableDataAlignmentAlongPoint table;
    readAlignmentFuzzRecord(table, data + 1, size - 1, db);
    (void)table.leftOffset();
    (void)table.rightOffset();
    (void)table.baseCurveObjectId();
    (void)table.approximateItemCount();
    fileAgain(table, db);
    return 0;
  }
  RvDbTableDataAlignmentEntity table;
  readAlignmentFuzzRecord(table, data + 1, size - 1, db);
  (void)table.useEntityMinLength();
  (void)table.entityMinLength();
  (void)table.usePointOnCurve();
  (void)table.pointOnCurveStep();
  (void)table.approximateItemCount();
  fileAgain(table, db);
  return 0;
}
