// libFuzzer target: any bytes as the filed record of a PI table or a plan elements table document. The
// first byte picks the kind (even: PI table, odd: plan elements), the rest is the record. The reader
// must refuse or take the bytes without crashing; every member is read and the record is filed again.
#include <cstddef>
#include <cstdint>

#include "AlignmentFuzzDrawing.h"
#include "RvDbTableDataAlignmentPI.h"
#include "RvDbTableDataAlignmentSegment.h"

namespace {
template <class T>
void fileAgainPISegment(const T& table, AcDbDatabase* db) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  table.dwgOutFields(&out);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = alignmentFuzzDrawing();
  static bool registered =
      (RvDbTableDataAlignmentPI::rxInit(), RvDbTableDataAlignmentSegment::rxInit(), acrxBuildClassHierarchy(), true);
  (void)registered;
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    RvDbTableDataAlignmentPI table;
    readAlignmentFuzzRecord(table, data + 1, size - 1, db);
    (void)table.breakMultiCurveType();
    (void)table.alignmentId();
    (void)table.approximateItemCount();
    (void)table.rangeEndValue();
    fileAgainPISegment(table, db);
    return 0;
  }
  RvDbTableDataAlignmentSegment table;
  readAlignmentFuzzRecord(table, data + 1, size - 1, db);
  (void)table.useTangent();
  (void)table.useCurve();
  (void)table.useSpiral();
  (void)table.alignmentId();
  (void)table.approximateItemCount();
  fileAgainPISegment(table, db);
  return 0;
}
