// libFuzzer target: any bytes as the filed record of a table style (with its columns), a table data
// source and a table document. The readers must refuse them or take them without crashing; what they
// take must file out again.
#include <cstddef>
#include <cstdint>

#include "RvDbTableData.h"
#include "RvDbTableDataSource.h"
#include "RvDbTableStyle.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
template <class Record>
void readAndWrite(const uint8_t* data, size_t size) {
  AcDbBinaryDwgFiler in(data, size);
  Record record;
  if (record.dwgInFields(&in) != Acad::eOk) return;
  AcDbBinaryDwgFiler out;
  record.dwgOutFields(&out);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (rvPresentationInitClasses(), true);
  (void)registered;
  if (size == 0) return 0;
  // The first byte chooses the reader.
  switch (data[0] % 3) {
    case 0: readAndWrite<RvDbTableStyle>(data + 1, size - 1); break;
    case 1: readAndWrite<RvDbTableDataSource>(data + 1, size - 1); break;
    default: readAndWrite<RvDbTableData>(data + 1, size - 1); break;
  }
  return 0;
}
