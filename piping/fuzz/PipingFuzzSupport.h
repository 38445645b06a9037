#pragma once
// What the piping fuzz targets share: one drawing with the presentation and piping classes registered,
// whose ids the records' pointers read, and filing a taken object again.
#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "dbfiler.h"

namespace rvntfuzz {

inline AcDbDatabase* database() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvPipingInitClasses();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  return db;
}

template <class Object>
void fileAgain(const Object& object) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, database());
  object.dwgOutFields(&again);
}

}  // namespace rvntfuzz
