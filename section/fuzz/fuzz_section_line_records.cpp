// libFuzzer target: any bytes as the filed record of a sample point, a sample line's projection set, a
// sample line or a sections root, by the first byte ('p', 'j', 'l', 'r'; any other byte tries them all on
// the rest). The readers must refuse or take them without crashing; what they take must answer its
// queries and file itself again.
#include <cstddef>
#include <cstdint>

#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "SectionFuzzRecords.h"

namespace {
using rvscfuzz::fileAgain;

// The queries of a line taken from the bytes: its offsets, locations, ends and its plan polyline.
void askLine(const RvDbSampleLine& line, AcDbDatabase* db) {
  line.leftOffset();
  line.rightOffset();
  line.pointLocation(1.0);
  line.pointOffset(AcGePoint2d(1.0, 1.0));
  line.startDirection();
  AcGePoint3d start;
  line.getStartPoint(start);
  for (int i = 0; i < line.countSamplePoint(); ++i) line.samplePointAt(i)->position();
  AcArray<void*> models;
  if (line.model2d(models)) {
    for (void* model : models) delete static_cast<AcDbEntity*>(model);
  }
  fileAgain(line, db);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvscfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = kind != 'p' && kind != 'j' && kind != 'l' && kind != 'r';
  if (kind == 'p' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvRsSamplePoint point;
    if (point.dwgInFields(&filer) == Acad::eOk) fileAgain(point, db);
  }
  if (kind == 'j' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvRsProjectionSectionSet set;
    if (set.dwgInFields(&filer) == Acad::eOk) {
      for (int i = 0; i < set.count(); ++i) set.at(i)->pointAt(set.at(i)->pointCount());
      set.updateProjections();
      fileAgain(set, db);
    }
  }
  if (kind == 'l' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbSampleLine line;
    if (line.dwgInFields(&filer) == Acad::eOk) askLine(line, db);
  }
  if (kind == 'r' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbSections root;
    if (root.dwgInFields(&filer) == Acad::eOk) fileAgain(root, db);
  }
  return 0;
}
