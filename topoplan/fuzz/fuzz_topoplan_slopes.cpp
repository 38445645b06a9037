// libFuzzer target: any bytes as one of the readers of 2D slopes, chosen by the first byte: 0 a slope
// record, 1 a slope style record. The readers must refuse or take the rest without crashing; what was
// taken is filed again, and a slope is drawn, exploded, listed, gripped, snapped and computed, a style
// gives its settings to a slope that is computed. Each input gets a drawing of its own with the style the
// damage tests' records name (made by the tests' own code, so that their handles agree).
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "../tests/slope/SlopeSeedDrawing.h"
#include "RvTopoplanApp.h"
#include "acutads.h"
#include "dbapserv.h"

void rvPresentationInitClasses();

namespace {

void registerSlopeClasses() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvTopoplanInitClasses();
    return true;
  }();
  (void)registered;
}

template <class Object, class Use>
void fuzzSlopeRecord(const uint8_t* data, size_t size, AcDbDatabase* db, Use&& use) {
  Object object;
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (object.dwgInFields(&in) != Acad::eOk) return;
  use(object, db);
}

// Listings and messages go nowhere.
struct SlopeNullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  registerSlopeClasses();
  static SlopeNullBuffer nowhere;
  static std::ostream quiet(&nowhere);
  acutSetPrintStream(&quiet);
  {
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    rvtcslopeseed::makeSeedStyle(&drawing);
    switch (data[0]) {
      case 0: fuzzSlopeRecord<RvDbSlope2d>(data + 1, size - 1, &drawing, rvtcslopeseed::useSlope); break;
      case 1: fuzzSlopeRecord<RvDbSlope2dStyle>(data + 1, size - 1, &drawing, rvtcslopeseed::useStyle); break;
      default: break;
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  acutSetPrintStream(nullptr);
  return 0;
}
