#pragma once
// What the alignment module's fuzz targets share: a drawing with the presentation and alignment classes
// registered once, made the working drawing, and the reading of one record from the fuzzer's bytes.
#include <cstddef>
#include <cstdint>

#include "RvAgObjectsApp.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

inline AcDbDatabase* alignmentFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvAlignmentInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class T>
Acad::ErrorStatus readAlignmentFuzzRecord(T& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}
