// libFuzzer target: any bytes as one of the readers of rule-drawn lines, chosen by the first byte: 0 a
// topoline record, 1 a legacy rule polyline record, 2 a topoline's DXF text, 3 a legacy polyline's DXF
// text (UTF-8). The readers must refuse or take the rest without crashing; what was taken is filed again,
// drawn by its rule, exploded, split, listed and flattened, and a legacy polyline is put into the drawing
// and converted into a topoline. Each input gets a drawing of its own with the rule the damage tests'
// records name (made by the tests' own code, so that their handles agree).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "RvDb3dPolylineParam.h"
#include "RvDbPolylineParam.h"
#include "RvTcObConvertObjects.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "gecomp3d.h"
#include "geplane.h"
#include "girecord.h"
#include "rvtext.h"
#include "../tests/lines/LineworkSeedDrawing.h"

void rvPresentationInitClasses();

namespace {

void registerLineworkClasses() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvTopoplanInitClasses();
    return true;
  }();
  (void)registered;
}

// Everything a line does once read, and for a legacy polyline its conversion in the drawing.
template <class Line>
void useLinework(std::unique_ptr<Line> line, AcDbDatabase* db) {
  AcDbBinaryDwgFiler dwg(AcDb::kFileFiler, db);
  line->dwgOutFields(&dwg);
  AcDbDxfFiler dxf(db);
  line->dxfOutFields(&dxf);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(line.get());
  AcDbVoidPtrArray pieces;
  line->explode(pieces);
  AcGeDoubleArray params;
  params.append(0.5);
  line->getSplitCurves(params, pieces);
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcRxObject*>(pieces[i]);
  AcGeCompositeCurve3d chain;
  line->GetData(chain);
  line->list();
  if constexpr (std::is_same_v<Line, RvDb3dPolylineParam>) {
    AcGePlane plane;
    line->GetDataOnPlane(chain, plane);
  } else {
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return;
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, line.get()) == Acad::eOk) line.release()->close();
    space->close();
    rvtcConvertPolylineParams();
    RvGiDisplayList converted;
    rvgiDrawModelSpace(db, converted);
  }
}

template <class Line>
void fuzzRecord(const uint8_t* data, size_t size, AcDbDatabase* db) {
  auto line = std::make_unique<Line>();
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (line->dwgInFields(&in) != Acad::eOk) return;
  useLinework(std::move(line), db);
}

template <class Line>
void fuzzDxf(const uint8_t* data, size_t size, AcDbDatabase* db) {
  const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  auto line = std::make_unique<Line>();
  AcDbDxfFiler in(text.c_str(), db);
  if (line->dxfInFields(&in) != Acad::eOk) return;
  useLinework(std::move(line), db);
}

// Listings go nowhere.
struct LineworkNullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  registerLineworkClasses();
  static LineworkNullBuffer nowhere;
  static std::ostream quiet(&nowhere);
  acutSetPrintStream(&quiet);
  {
    AcDbDatabase drawing;
    AcDbDatabase* db = &drawing;
    acdbHostApplicationServices()->setWorkingDatabase(db);
    rvtclineworkseed::makeSeedRule(db);
    RvTcObDataCache* cache = rvtcGetObjectApp() != nullptr ? rvtcGetObjectApp()->dataCache() : nullptr;
    if (cache != nullptr) cache->LoadData(db);
    switch (data[0]) {
      case 0: fuzzRecord<RvDb3dPolylineParam>(data + 1, size - 1, db); break;
      case 1: fuzzRecord<RvDbPolylineParam>(data + 1, size - 1, db); break;
      case 2: fuzzDxf<RvDb3dPolylineParam>(data + 1, size - 1, db); break;
      case 3: fuzzDxf<RvDbPolylineParam>(data + 1, size - 1, db); break;
      default: break;
    }
    if (cache != nullptr) cache->UnLoadData(db);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  acutSetPrintStream(nullptr);
  return 0;
}
