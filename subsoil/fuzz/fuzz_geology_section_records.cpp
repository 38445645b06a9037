// libFuzzer target: any bytes as the filed record of a geology data object, of a section line's vertex and of a
// geological section's node, border and stratum, of a section line with its style, of a section style
// and of a geological section with its record sets, tables and labels. The reader must refuse or
// take them without crashing, and what it took answers every query afterwards.
#include <cstddef>
#include <cstdint>

#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySectionStyle.h"
#include "RvRsGeologySectionRecords.h"
#include "RvGoRegistration.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* geologySectionFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSubsoilInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class Record>
bool readGeologySectionFuzzRecord(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  const bool taken = record.dwgInFields(&filer) == Acad::eOk;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  record.dwgOutFields(&out);
  return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = geologySectionFuzzDrawing();
  RvDbGeologyExtendedData extended;
  if (readGeologySectionFuzzRecord(extended, data, size, db)) {
    for (int i = -1; i <= extended.boreholeCount(); ++i) extended.boreholePosition(i, 0);
    extended.elevationAt(0.0);
    extended.sampleObjectName();
    AcDbObjectIdArray views;
    extended.sampleObjectViewArray(views);
  }
  {
    RvRsGeologySamplePoint sample;
    if (readGeologySectionFuzzRecord(sample, data, size, db)) sample.position();
    RvRsGeologySectionPoint node;
    if (readGeologySectionFuzzRecord(node, data, size, db)) node.borderAt(node.borderCount() - 1);
    RvRsGeologySectionBorder border;
    if (readGeologySectionFuzzRecord(border, data, size, db)) border.pointAt(border.pointCount() - 1);
    RvRsGeologySectionStratum stratum;
    readGeologySectionFuzzRecord(stratum, data, size, db);
    RvDbGeologySampleLineStyle lineStyle;
    if (readGeologySectionFuzzRecord(lineStyle, data, size, db)) lineStyle.displayArrow(nullptr);
    RvDbGeologySectionStyle sectionStyle;
    if (readGeologySectionFuzzRecord(sectionStyle, data, size, db)) {
      sectionStyle.displayBoreholeRightElementHatch(nullptr);
      sectionStyle.displayHatchConsistency(RvGo::kConsistencyNone, nullptr);
    }
    RvDbGeologySection section;
    if (readGeologySectionFuzzRecord(section, data, size, db)) {
      for (int i = 0; i < section.pointCount(RvGo::kSectionDrawMode0); ++i) {
        section.pointAt(i, RvGo::kSectionDrawMode0)->borderAt(0);
      }
      section.labelSet()->labelCount();
    }
    RvDbGeologySampleLine line;
    if (readGeologySectionFuzzRecord(line, data, size, db)) {
      line.length();
      line.middleDirection();
      line.stationOffset(AcGePoint2d(1, 1));
    }
  }
  return 0;
}
