// libFuzzer target: any bytes as the filed record of a plan street, of a 3D street, of a street vertex in
// both layouts and of a cross-section catalogue. The readers must refuse or take them without crashing;
// a street taken answers its queries, draws, builds its axis and offset polylines and is filed again.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "RvCvRegistration.h"
#include "RvDb3dPolyline.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "girecord.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* streetFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSitePlanInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class Record, class Read>
Acad::ErrorStatus readStreetFuzzRecord(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db,
                                       Read&& read) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return read(record, &filer);
}

void askStreetFuzzVertex(const RvRsStreetVertex& vertex, int offsets) {
  for (int k = -1; k <= offsets + 1; ++k) {
    for (int side : {-1, 1}) {
      vertex.getWidth(k, side);
      vertex.getWidthRelative(k, side);
      vertex.getSlope(k, side);
      vertex.getBandColor(k, side);
    }
    vertex.getThickness(k);
    vertex.getLineType(k);
    vertex.getScale(k);
  }
}

// The geometry of a street taken: its drawing and its polylines (each may fail).
template <class Street>
void askStreetFuzzGeometry(Street& street) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&street);
  AcDbPolyline* line = nullptr;
  if (street.CreateAxesPoly(line) == 1) delete line;
  for (int k = 0; k <= street.getWidthNum(); ++k) {
    for (int side : {-1, 1}) {
      line = nullptr;
      if (street.CreateOffsetPoly(line, k, side) == 1) delete line;
      if constexpr (std::is_same_v<Street, RvDbStreet3D>) {
        RvDb3dPolyline* spatial = nullptr;
        if (street.CreateOffset3DPoly(spatial, k, side) == 1) delete spatial;
      }
    }
  }
  if constexpr (std::is_same_v<Street, RvDbStreet3D>) {
    RvDb3dPolyline* axis = nullptr;
    if (street.CreateAxes3DPoly(axis) == 1) delete axis;
  } else {
    street.pointAtStation(street.stationAtPoint(AcGePoint2d(5.0, 1.0)));
  }
}

template <class Street>
void readStreetFuzzStreet(const uint8_t* data, size_t size, AcDbDatabase* db) {
  Street street;
  const Acad::ErrorStatus es =
      readStreetFuzzRecord(street, data, size, db, [](Street& s, AcDbDwgFiler* f) { return s.dwgInFields(f); });
  if (es != Acad::eOk) return;
  const int offsets = street.getWidthNum();
  for (int i = 0; i < street.numVerts() + 1; ++i) {
    if (const RvRsStreetVertex* vertex = street.getVertexAt(i)) askStreetFuzzVertex(*vertex, offsets);
  }
  for (int k = -1; k <= offsets; ++k) {
    street.getOffsetColorAt(k);
    street.getLeftEndVertex(k);
    street.getRightStartVertex(k);
  }
  askStreetFuzzGeometry(street);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  street.dwgOutFields(&out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = streetFuzzDrawing();
  readStreetFuzzStreet<RvDbStreet>(data, size, db);
  readStreetFuzzStreet<RvDbStreet3D>(data, size, db);
  RvRsStreetVertex older, newer;
  if (readStreetFuzzRecord(older, data, size, db,
                           [](RvRsStreetVertex& v, AcDbDwgFiler* f) { return v.dwgInFieldsVer0(f); }) == Acad::eOk)
    askStreetFuzzVertex(older, older.WidthNum());
  if (readStreetFuzzRecord(newer, data, size, db,
                           [](RvRsStreetVertex& v, AcDbDwgFiler* f) { return v.dwgInFieldsVer1(f); }) == Acad::eOk)
    askStreetFuzzVertex(newer, newer.WidthNum());
  RvRsStreetSection catalogue;
  if (readStreetFuzzRecord(catalogue, data, size, db,
                           [](RvRsStreetSection& c, AcDbDwgFiler* f) { return c.dwgInFields(f); }) == Acad::eOk) {
    for (int s = 0; s < catalogue.numSections(); ++s) catalogue.getSectionAt(s);
  }
  return 0;
}
