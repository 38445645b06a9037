// Fuzz target of the DXF file reader: the bytes are read as a DXF file; a drawing read is regenerated
// and written to DXF again, and what was written is read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dbmain.h"
#include "girecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase db(false, true);
  if (db.dxfInFromText(reinterpret_cast<const char*>(data), size) != Acad::eOk) return 0;
  RvGiDisplayList list;
  rvgiDrawModelSpace(&db, list);
  std::string again;
  if (db.dxfOutToText(again) != Acad::eOk) return 0;
  AcDbDatabase back(false, true);
  back.dxfInFromText(again.data(), again.size());
  return 0;
}
