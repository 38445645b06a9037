#pragma once
// What the corridor module's record fuzz targets and damage tests share: the classes registered once
// (the modules below and the corridor styles), a record read from bytes and asked, a record filed again,
// and the questions a style or element taken from bytes must answer.
#include <cstddef>
#include <cstdint>

#include "RvAgObjectsApp.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "RvScRegistration.h"
#include "dbfiler.h"
#include "rxclass.h"

namespace rvcrfuzz {

inline void registerCorridorStyles() {
  RvDbCorridorAssemblyStyle::rxInit();
  RvDbCorridorPointStyle::rxInit();
  RvDbCorridorLinkStyle::rxInit();
  RvDbCorridorShapeStyle::rxInit();
  RvDbCorridorSlopeStyle::rxInit();
  RvDbCorridorSurfaceDescStyle::rxInit();
  acrxBuildClassHierarchy();
}

inline bool registerClassesOnce() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvAlignmentInitClasses();
    rvPipingInitClasses();
    rvSectionInitClasses();
    registerCorridorStyles();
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

// Every component the accessors of a style address exists.
inline void askComponents(const RvDbObjectStyle& style, int count2d, int count3d, int hatches2d, int hatches3d) {
  for (int i = 0; i < count2d; ++i)
    if (style.displayStyle2dAt(i) == nullptr) __builtin_trap();
  for (int i = 0; i < count3d; ++i)
    if (style.displayStyle3dAt(i) == nullptr) __builtin_trap();
  for (int i = 0; i < hatches2d; ++i)
    if (style.displayHatchStyle2dAt(i) == nullptr) __builtin_trap();
  for (int i = 0; i < hatches3d; ++i)
    if (style.displayHatchStyle3dAt(i) == nullptr) __builtin_trap();
}

}  // namespace rvcrfuzz
