#pragma once
// What the fuzz target of calculation targets and its damage test share: a target read from drawing-record
// bytes, and what a target taken must still do: answer its lists and file itself again, reading back the
// same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "RvRsTarget.h"
#include "dbfiler.h"

namespace rvcrtargetfuzz {

// eOk and the target taken, or an error and the target as it was.
inline Acad::ErrorStatus readDrawingTarget(const uint8_t* data, size_t size, RvRsTarget& target,
                                           AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return target.dwgInFields(&filer);
}

// The fields a filing keeps, equal in both targets.
inline bool sameFiledTarget(const RvRsTarget& a, const RvRsTarget& b) {
  AcArray<AcDbObjectId> idsA, idsB;
  a.getObjectIdArray(idsA);
  b.getObjectIdArray(idsB);
  AcArray<CString> codesA, codesB;
  a.getCodesArray(codesA);
  b.getCodesArray(codesB);
  AcArray<RvTargetSurface> surfacesA, surfacesB;
  a.getSurfaceNamesArray(surfacesA);
  b.getSurfaceNamesArray(surfacesB);
  return a.name() == b.name() && a.description() == b.description() && a.key() == b.key() && a.type() == b.type() &&
         a.selectionType() == b.selectionType() && a.subassemblyId() == b.subassemblyId() && idsA == idsB &&
         codesA == codesB && surfacesA == surfacesB;
}

inline void askTarget(const RvRsTarget& target, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  if (target.dwgOutFields(&out) != Acad::eOk) std::abort();
  RvRsTarget back;
  if (readDrawingTarget(out.data(), out.size(), back, db) != Acad::eOk || !sameFiledTarget(back, target)) std::abort();
  RvRsTarget copy(target);
  if (copy.isEqualTo(target) != 1 || copy.isCalculated()) std::abort();
  (void)target.offsetNumber();
  for (int i = -1; i <= target.objectIdCount(); ++i) (void)target.objectIdAt(i);
}

}  // namespace rvcrtargetfuzz
