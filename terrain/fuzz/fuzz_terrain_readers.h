#pragma once
// The readers the terrain module's fuzz targets share: bytes as a record's drawing fields or as its DXF
// record in UTF-8 text; a record taken is handed to `ask`.
#include <cstddef>
#include <cstdint>

#include <string>

#include "dbfiler.h"
#include "rvtext.h"

namespace rvsffuzz {

template <class Record, class Ask>
void readDwg(const uint8_t* body, size_t length, AcDbDatabase* db, Ask ask) {
  AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
  Record record;
  if (record.dwgInFields(&filer) == Acad::eOk) ask(record, db);
}

template <class Record, class Ask>
void readDxf(const uint8_t* body, size_t length, AcDbDatabase* db, Ask ask) {
  const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(body), length));
  AcDbDxfFiler filer(text.c_str(), db);
  Record record;
  if (record.dxfInFields(&filer) == Acad::eOk) ask(record, db);
}

}  // namespace rvsffuzz
