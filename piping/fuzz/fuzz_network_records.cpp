// libFuzzer target: any bytes as the filed record of a network segment, a network vertex or a whole pipe
// network, by the first byte ('s', 'v', 'n'; any other byte tries all three on the rest). The readers
// must refuse or take them without crashing; what they take must answer its queries and file itself
// again.
#include <cstddef>
#include <cstdint>

#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "dbfiler.h"

namespace {
bool registerOnce() {
  rvPresentationInitClasses();
  rvPipingInitClasses();
  return true;
}

void fileAgain(const auto& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  record.dwgOutFields(&again);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = registerOnce();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  RvDbNet owner;
  if (kind != 'v' && kind != 'n') {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbSegmentInfo record(&owner);
    if (record.dwgInFields(&filer) == Acad::eOk) {
      record.pipeDiameterOuter();
      record.elevationByType(1.0, RvNt::kElevationAxis, 1);
      fileAgain(record, db);
    }
  }
  if (kind != 's' && kind != 'n') {
    // The plain vertex's record, and the same bytes as a well's.
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbVertex vertex(&owner);
    if (vertex.dwgInFields(&filer) == Acad::eOk) fileAgain(vertex, db);
    AcDbBinaryDwgFiler again(body, length, AcDb::kFileFiler, db);
    RvDbShaft well(&owner);
    if (well.dwgInFields(&again) == Acad::eOk) {
      well.zTop();
      fileAgain(well, db);
    }
  }
  if (kind != 's' && kind != 'v') {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbNet net;
    if (net.dwgInFields(&filer) == Acad::eOk) {
      for (int i = 0; i < net.numVerts(); ++i) {
        net.vertex(i)->rotationAngle();
        net.vertex(i)->zBottom(0);
      }
      net.length3d();
      fileAgain(net, db);
    }
  }
  return 0;
}
