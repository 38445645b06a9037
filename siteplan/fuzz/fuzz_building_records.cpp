// libFuzzer target: the bytes after the first as the filed record of a building ('d') or as its DXF
// record in UTF-8 text ('x'); any other first byte tries both on the rest. The readers must refuse or take
// them without crashing; a building taken answers its queries, checks and moves its openings, is filed
// again, draws and is edited.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "BuildingFuzzSupport.h"
#include "RvCvRegistration.h"
#include "RvDbBuilding.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rvtext.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* buildingFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSitePlanInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

void askFuzzBuilding(RvDbBuilding& b, AcDbDatabase* db) {
  for (int i = -1; i <= b.apertureCount(); ++i) {
    b.apertureInsertPoint(i);
    b.aperturePorchColor(i);
    b.apertureRiskColor(i);
  }
  delete[] b.getLineTypeName();
  const std::unique_ptr<AcDbPolyline> work(b.GetWorkPoly());
  if (b.apertureCount() > 0) {
    int first = 0;
    b.MoveAperture(first, AcGeVector3d(0.5, 0.5, 0));
  }
  b.addAperture(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 2, 0), 0.5, 1, 0.1, 0.1, 0.1, RvCmColor(), RvCmColor(), 0.5, 0.5,
                0.1, 0.1, 1, 1, 0);
  b.RemoveAperture(AcGePoint3d(1, 1, 0));
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  b.dwgOutFields(&out);
  rvcvExerciseBuildingEdits(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = buildingFuzzDrawing();
  const uint8_t kind = size > 0 ? data[0] : 0;
  const uint8_t* body = size > 0 ? data + 1 : data;
  const size_t length = size > 0 ? size - 1 : 0;
  if (kind != 'x') {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbBuilding building;
    if (building.dwgInFields(&filer) == Acad::eOk) askFuzzBuilding(building, db);
  }
  if (kind == 'd') return 0;
  const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(body), length));
  AcDbDxfFiler filer(text.c_str(), db);
  RvDbBuilding building;
  if (building.dxfInFields(&filer) == Acad::eOk) askFuzzBuilding(building, db);
  return 0;
}
