// libFuzzer target: any bytes as the extension line's DWG record ('w') or, as UTF-8 text, its DXF record
// ('x'), by the first byte (any other byte tries both on the rest). The readers must refuse or take them
// without crashing; a taken line is drawn, exploded, gripped, snapped to, turned and filed again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ExtensionLineExercise.h"
#include "PipingFuzzSupport.h"
#include "rvtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = kind != 'w' && kind != 'x';
  AcDbDatabase* db = rvntfuzz::database();
  if (kind == 'w' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbExtensionLine line;
    if (line.dwgInFields(&filer) == Acad::eOk) rvntextline::exerciseExtensionLine(line, db);
  }
  if (kind == 'x' || every) {
    const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(body), length));
    AcDbDxfFiler filer(text.c_str(), db);
    RvDbExtensionLine line;
    if (line.dxfInFields(&filer) == Acad::eOk) rvntextline::exerciseExtensionLine(line, db);
  }
  return 0;
}
