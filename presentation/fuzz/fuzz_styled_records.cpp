// libFuzzer target: any bytes as the filed record of a styled object, entity and curve, a tree node,
// a style copy helper, a GUID and a variant. Readers must refuse or take them without crashing.
#include <cstddef>
#include <cstdint>

#include "RvDbStyleCopyHelper.h"
#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "RvGeDwgIO.h"
#include "afxdisp.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
class FuzzStyle : public RvDbStyleObject {};
class FuzzEntity : public RvDbStyleEntity {};
class FuzzCurve : public RvDbStyleCurve {};

template <class T>
void readInto(const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  T object;
  object.dwgInFields(&filer);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (rvPresentationInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  readInto<FuzzStyle>(data, size, db);
  readInto<FuzzEntity>(data, size, db);
  readInto<FuzzCurve>(data, size, db);
  readInto<RvDbTreeNode>(data, size, db);
  readInto<RvDbStyleCopyHelper>(data, size, db);
  AcDbBinaryDwgFiler filer(data, size);
  GUID guid{};
  RvGeDwgIO::inFields(&filer, guid);
  COleVariant value;
  RvGeDwgIO::inFields(&filer, value);
  return 0;
}
