// libFuzzer target: the bytes after the first as the filed record of a 3D fence ('f'), as its DXF record
// in UTF-8 text ('x') or as the filed record of stairs ('s'); any other first byte tries all three on the
// rest. The readers must refuse or take them without crashing; what was taken answers its queries, edits
// its gates or rebuilds its flights, draws in plan and shaded, and is filed again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RvCvRegistration.h"
#include "RvDb3dFence.h"
#include "RvDbStairs.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "girecord.h"
#include "rvtext.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* fenceFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSitePlanInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

void drawFuzzed(AcDbEntity& entity) {
  for (AcGiRegenType type : {kAcGiStandardDisplay, kAcGiHideOrShadeCommand}) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = type;
    RvGiRecordingContext context(list, options);
    context.draw(&entity);
  }
}

void askFuzzFence(RvDb3dFence& f, AcDbDatabase* db) {
  for (int i = -1; i <= f.countGates(); ++i) f.coordinate(i);
  f.TestFromMoveGRP();
  drawFuzzed(f);
  int flag = 0;
  f.addGate(AcGePoint3d(1, 0, 0), 0.5, flag);
  f.editGate(AcGePoint3d(1, 0, 0), 0.75, flag);
  AcDbIntArray grips;
  grips.append(0);
  f.moveGripPointsAt(grips, AcGeVector3d(0.5, 0.5, 0));
  AcDbVoidPtrArray pieces;
  AcGeDoubleArray at;
  at.append(0.5);
  if (f.getSplitCurves(at, pieces) == Acad::eOk)
    for (void* piece : pieces) delete static_cast<AcRxObject*>(piece);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  f.dwgOutFields(&out);
}

void askFuzzStairs(RvDbStairs& s, AcDbDatabase* db) {
  s.stairsLength();
  s.endElevation();
  drawFuzzed(s);
  s.reCalculateStair(7.0);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  s.dwgOutFields(&out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = fenceFuzzDrawing();
  const uint8_t kind = size > 0 ? data[0] : 0;
  const uint8_t* body = size > 0 ? data + 1 : data;
  const size_t length = size > 0 ? size - 1 : 0;
  const bool any = kind != 'f' && kind != 'x' && kind != 's';
  if (kind == 'f' || any) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDb3dFence fence;
    if (fence.dwgInFields(&filer) == Acad::eOk) askFuzzFence(fence, db);
  }
  if (kind == 's' || any) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbStairs stairs;
    if (stairs.dwgInFields(&filer) == Acad::eOk) askFuzzStairs(stairs, db);
  }
  if (kind == 'x' || any) {
    const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(body), length));
    AcDbDxfFiler filer(text.c_str(), db);
    RvDb3dFence fence;
    if (fence.dxfInFields(&filer) == Acad::eOk) askFuzzFence(fence, db);
  }
  return 0;
}
