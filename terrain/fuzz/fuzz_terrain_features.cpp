// libFuzzer target: any bytes as the filed record of a surface boundary ('b'), of a surface breakline
// ('l'), of the older grading object in either stored version ('g'), or as the DXF record of a breakline
// ('d') or of the older grading object ('x') in UTF-8 text, by the first byte; any other byte tries them
// all on the rest. The readers must refuse or take them without crashing; what they take must answer its
// queries and file itself again.
#include <cstddef>
#include <cstdint>

#include <memory>
#include <sstream>
#include <string>

#include "RvDbBoundary.h"
#include "RvDbBreakline.h"
#include "RvDbGrade.h"
#include "RvPresentationApp.h"
#include "RvSfRegistration.h"
#include "acutads.h"
#include "dbfiler.h"
#include "fuzz_terrain_readers.h"
#include "girecord.h"
#include "rvtext.h"

namespace {
bool registerOnce() {
  rvPresentationInitClasses();
  rvTerrainInitClasses();
  return true;
}

void fileAgain(const AcDbObject& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  record.dwgOutFields(&again);
}

void drawOnce(AcGiDrawable* drawable) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(drawable);
}

// The queries of a line taken from the bytes: its samples, its drawing, its pieces and its record.
void askLine(RvDb3dPolyline& line, AcDbDatabase* db) {
  AcGePoint3dArray samples;
  line.getSamplePoints(samples);
  drawOnce(&line);
  AcDbVoidPtrArray pieces;
  line.explode(pieces);
  for (void* piece : pieces) delete static_cast<AcRxObject*>(piece);
  fileAgain(line, db);
}

void askBreakline(RvDbBreakline& line, AcDbDatabase* db) {
  line.elevationUpAtParam(0.5);
  line.elevationUpAtPoint(AcGePoint3d(1.0, 1.0, 0.0));
  AcGeDoubleArray upper;
  line.getSapmleElevationsUp(upper);
  line.isValidFaultElevation();
  RvDb3dPolyline edge(1.0, 0.0);
  line.getUpPolyline(edge, 1.0);
  askLine(line, db);
}

// The queries of a grading object taken from the bytes: its list, drawing, per-footprint lists, copy.
void askGrade(RvDbGrade& grade, AcDbDatabase* db) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  grade.list();
  acutSetPrintStream(nullptr);
  drawOnce(&grade);
  const std::unique_ptr<AcRxObject> copy(grade.clone());
  grade.resetInternalArrays();
  fileAgain(grade, db);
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
  const bool every = kind != 'b' && kind != 'l' && kind != 'g' && kind != 'd' && kind != 'x';
  if (kind == 'b' || every) rvsffuzz::readDwg<RvDbBoundary>(body, length, db, askLine);
  if (kind == 'l' || every) rvsffuzz::readDwg<RvDbBreakline>(body, length, db, askBreakline);
  if (kind == 'g' || every) rvsffuzz::readDwg<RvDbGrade>(body, length, db, askGrade);
  if (kind == 'd' || every) rvsffuzz::readDxf<RvDbBreakline>(body, length, db, askBreakline);
  if (kind == 'x' || every) rvsffuzz::readDxf<RvDbGrade>(body, length, db, askGrade);
  return 0;
}
