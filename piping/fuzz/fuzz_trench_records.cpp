// libFuzzer target: any bytes as the filed record of a trench segment's pipe, a trench segment or a
// ditch, by the first byte ('p', 's', 'd'; any other byte tries them all on the rest), each read by a
// record of a trench. The readers must refuse or take them without crashing; what they take must compute
// its sections and volumes, its outline and preview, answer its properties and file itself again.
#include <cstddef>
#include <cstdint>

#include "PipingFuzzSupport.h"
#include "RvDbNetTrench.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"
#include "dbfiler.h"

namespace {

void useSegment(RvRsNetTrenchSegment& segment) {
  CString text;
  for (int index = 0; index <= RvRsNetTrenchSegment::kPropertyDescription; ++index)
    segment.getPropertyAsString(index, text);
  segment.calculate();
  AcArray<void*> contours;
  segment.getEndSectionContours(contours);
  for (void* contour : contours) delete static_cast<AcDbEntity*>(contour);
  rvntfuzz::fileAgain(segment);
}

void useDitch(RvRsNetTrenchDitch& ditch) {
  ditch.calculate();
  delete ditch.upContour();
  AcArray<void*> preview;
  ditch.getPreviewEntities(preview);
  for (void* entity : preview) delete static_cast<AcDbEntity*>(entity);
  rvntfuzz::fileAgain(ditch);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = kind != 'p' && kind != 's' && kind != 'd';
  AcDbDatabase* db = rvntfuzz::database();
  RvDbNetTrench trench;
  if (kind == 'p' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvRsNetTrenchSegment* segment = trench.createNewSegment();
    if (segment->addParams()->dwgInFields(&filer) == Acad::eOk) useSegment(*segment);
  }
  if (kind == 's' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvRsNetTrenchSegment* segment = trench.createNewSegment();
    if (segment->dwgInFields(&filer) == Acad::eOk) useSegment(*segment);
  }
  if (kind == 'd' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvRsNetTrenchDitch* ditch = trench.createNewDitch();
    if (ditch->dwgInFields(&filer) == Acad::eOk) useDitch(*ditch);
  }
  return 0;
}
