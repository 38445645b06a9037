// libFuzzer target: any bytes as the filed record of a design-elevation point ('p') or of a grade marker
// ('m'), or as the DXF record of either ('q', 'n') in UTF-8 text, by the first byte; any other byte tries
// them all on the rest. The readers must refuse or take them without crashing; what they take must draw,
// offer and move its grips, list, explode and file itself again.
#include <cstddef>
#include <cstdint>

#include <sstream>
#include <string>

#include "RvDbGradeMarker.h"
#include "RvDbRedPoint.h"
#include "RvPresentationApp.h"
#include "RvSfRegistration.h"
#include "acutads.h"
#include "dbfiler.h"
#include "dbgrip.h"
#include "fuzz_terrain_readers.h"
#include "girecord.h"
#include "rvtext.h"

namespace {
bool registerAnnotationsOnce() {
  rvPresentationInitClasses();
  rvTerrainInitClasses();
  return true;
}

template <class Entity>
void drawAndExplode(Entity& entity, AcDbDatabase* db) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&entity);
  AcDbVoidPtrArray pieces;
  entity.explode(pieces);
  for (void* piece : pieces) delete static_cast<AcRxObject*>(piece);
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  entity.dwgOutFields(&again);
}

void askPoint(RvDbRedPoint& point, AcDbDatabase* db) {
  AcDbGripDataPtrArray grips;
  point.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  AcDbVoidPtrArray ids;
  for (AcDbGripData* grip : grips) ids.append(grip->appData());
  for (AcDbGripData* grip : grips) delete grip;
  point.moveGripPointsAt(ids, AcGeVector3d(1.0, 1.0, 0.0), 0);
  std::ostringstream out;
  acutSetPrintStream(&out);
  point.list();
  acutSetPrintStream(nullptr);
  drawAndExplode(point, db);
}

void askMarker(RvDbGradeMarker& marker, AcDbDatabase* db) {
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  marker.getGripPoints(grips, modes, ids);
  for (int i = 0; i < 5; ++i) marker.moveGripPointsAt(AcDbIntArray({i}), AcGeVector3d(0.5, -0.5, 0.0));
  drawAndExplode(marker, db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = registerAnnotationsOnce();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = kind != 'p' && kind != 'm' && kind != 'q' && kind != 'n';
  if (kind == 'p' || every) rvsffuzz::readDwg<RvDbRedPoint>(body, length, db, askPoint);
  if (kind == 'm' || every) rvsffuzz::readDwg<RvDbGradeMarker>(body, length, db, askMarker);
  if (kind == 'q' || every) rvsffuzz::readDxf<RvDbRedPoint>(body, length, db, askPoint);
  if (kind == 'n' || every) rvsffuzz::readDxf<RvDbGradeMarker>(body, length, db, askMarker);
  return 0;
}
