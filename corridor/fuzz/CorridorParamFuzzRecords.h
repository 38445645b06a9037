#pragma once
// What the fuzz target of subassembly parameter values and its damage test share: a value read from
// drawing-record bytes or from archive bytes, and what a value taken must still do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CorridorArchiveFuzz.h"
#include "RvRsParamValue.h"
#include "afxarchive.h"
#include "afxfile.h"
#include "dbfiler.h"

namespace rvcrparamfuzz {

// The archive form of a value.
inline std::string archiveBytes(RvRsParamValue& value) { return rvcrarchivefuzz::archiveOf(value); }

// The drawing form: eOk and the value taken, or an error and the value as it was.
inline Acad::ErrorStatus readDrawingValue(const uint8_t* data, size_t size, RvRsParamValue& value) {
  AcDbBinaryDwgFiler filer(data, size);
  return value.dwgInFields(&filer);
}

// The archive form: 1 when read whole, -1 when the archive refused the bytes.
inline int readArchiveValue(const uint8_t* data, size_t size, RvRsParamValue& value) {
  std::string copy(reinterpret_cast<const char*>(data), size);
  CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
  CArchive archive(&file, CArchive::load);
  try {
    return value.serialize(archive);
  } catch (CArchiveException* e) {
    e->Delete();
    return -1;
  }
}

// Files the value again both ways and compares what the drawing form reads back.
inline void askValue(const RvRsParamValue& value) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  if (value.dwgOutFields(&out) != Acad::eOk) std::abort();
  AcDbBinaryDwgFiler in(out.data(), out.size());
  RvRsParamValue back;
  if (back.dwgInFields(&in) != Acad::eOk) std::abort();
  // Not-a-number is not equal to itself; everything else must come back as it was.
  if (value.valueDouble() == value.valueDouble() && !(back == value)) std::abort();
  RvRsParamValue copy(value);
  (void)archiveBytes(copy);
  (void)value.key().GetLength();
  (void)value.valueString().GetLength();
}

}  // namespace rvcrparamfuzz
