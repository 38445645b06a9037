// libFuzzer target: any bytes as the filed record of a quantity value, of the quantity storage with
// its value lists, and of the quantity registry. Readers must refuse or take them without crashing,
// and what they take must write itself out again.
#include <cstddef>
#include <cstdint>

#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
void readQuantityValue(const uint8_t* data, size_t size) {
  AcDbBinaryDwgFiler filer(data, size);
  RvRsQuantityValue value;
  if (value.dwgInFields(&filer) != Acad::eOk) return;
  AcDbBinaryDwgFiler out;
  value.dwgOutFields(&out);
}

template <class T>
void readQuantityObject(const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  T object;
  if (object.dwgInFields(&filer) != Acad::eOk) return;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  object.dwgOutFields(&out);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (rvPresentationInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  readQuantityValue(data, size);
  readQuantityObject<RvDbQuantityStorage>(data, size, db);
  readQuantityObject<RvDbQuantityDataRegistry>(data, size, db);
  return 0;
}
