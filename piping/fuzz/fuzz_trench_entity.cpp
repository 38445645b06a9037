// libFuzzer target: any bytes as the filed record of a trench ('t') or of a trench table style ('s'), by
// the first byte (any other byte tries both on the rest). The readers must refuse or take them without
// crashing; a taken trench rebuilds, draws and names its elements, snaps to them and files itself again,
// a taken style answers its columns and files itself again.
#include <cstddef>
#include <cstdint>

#include "PipingFuzzSupport.h"
#include "RvDbNetTrench.h"
#include "RvDbNetTrenchTableStyle.h"
#include "dbfiler.h"
#include "girecord.h"

namespace {

void useTrench(RvDbNetTrench& trench) {
  RvGiDisplayList list;
  RvGiRecordingContext(list).draw(&trench);
  trench.setNeedToUpdate(true);
  trench.updateDrawingEntities();
  RvGiRecordingContext(list).draw(&trench);
  const Adesk::GsMarker elements = trench.ditchNumber() + trench.segmentNumber();
  for (Adesk::GsMarker marker = 0; marker <= elements + 1; ++marker) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    trench.getOsnapPoints(AcDb::kOsModeEnd, marker, AcGePoint3d(1, 1, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  }
  rvntfuzz::fileAgain(trench);
}

void useStyle(RvDbNetTrenchTableStyle& style) {
  for (int i = 0; i < style.count(); ++i) style.at(i)->caption();
  style.cadTableStyleId();
  rvntfuzz::fileAgain(style);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = kind != 't' && kind != 's';
  AcDbDatabase* db = rvntfuzz::database();
  if (kind == 't' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbNetTrench trench;
    if (trench.dwgInFields(&filer) == Acad::eOk) useTrench(trench);
  }
  if (kind == 's' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbNetTrenchTableStyle style;
    if (style.dwgInFields(&filer) == Acad::eOk) useStyle(style);
  }
  return 0;
}
