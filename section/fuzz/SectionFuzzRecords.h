#pragma once
// What the section module's record fuzz targets and damage tests share: the classes registered once, a
// record read from bytes and asked, a record filed again, and the queries a cross section taken from
// bytes must answer (the line at an offset, its offsets, the cut and fill areas against a sloping
// ground), each ending in its filing.
#include <cstddef>
#include <cstdint>

#include "RvAgObjectsApp.h"
#include "RvDbCrossSection.h"
#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "RvScRegistration.h"
#include "dbfiler.h"
#include "dbpl.h"

namespace rvscfuzz {

inline bool registerClassesOnce() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvAlignmentInitClasses();
    rvPipingInitClasses();
    rvSectionInitClasses();
    return true;
  }();
  return registered;
}

template <class Record>
void fileAgain(const Record& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  record.dwgOutFields(&again);
}

// A record of the kind read from the bytes and, when its reader takes them, asked.
template <class Record, class Ask>
void tryRecord(const uint8_t* body, size_t length, AcDbDatabase* db, Ask&& ask) {
  AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
  Record record;
  if (record.dwgInFields(&filer) == Acad::eOk) ask(record);
}

inline void askCrossSection(const RvDbCrossSection& section, AcDbDatabase* db) {
  section.elevationAt(1.0);
  section.gradeAt(1.0);
  section.minElevation();
  AcArray<double> offsets;
  section.getPointOffset(offsets, 0.1, true);
  RvDbCrossSection ground;
  ground.pointAppend(-50.0, 0.0);
  ground.pointAppend(50.0, 1.0);
  double fill = 0.0, cut = 0.0;
  AcArray<void*> fills, cuts;
  section.getVolumeArea(&ground, fill, cut, &fills, &cuts);
  for (void* polygon : fills) delete static_cast<AcDbPolyline*>(polygon);
  for (void* polygon : cuts) delete static_cast<AcDbPolyline*>(polygon);
  fileAgain(section, db);
}

}  // namespace rvscfuzz
