// libFuzzer target: any bytes as an assembly or a subassembly, by the first byte: 'a' an assembly's
// drawing record, 'A' its archive, 's' a subassembly's drawing record, 'S' its archive; any other byte
// tries all four on the rest. The readers must refuse or take them without crashing; a record taken
// answers its queries, is copied and files itself again both ways, reading back the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "CorridorAssemblyFuzzRecords.h"
#include "CorridorFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvcrfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const std::string bytes(reinterpret_cast<const char*>(body), length);
  const bool every = kind == '\0' || std::strchr("aAsS", kind) == nullptr;
  const auto wanted = [&](char k) { return every || kind == k; };
  if (wanted('a')) {
    RvDbAssembly assembly;
    if (rvcrasmfuzz::readDrawing(body, length, assembly, db) == Acad::eOk) rvcrasmfuzz::askAssembly(assembly, db);
  }
  if (wanted('A')) {
    RvDbAssembly assembly;
    if (rvcrasmfuzz::loadArchive(bytes, assembly) == 1) rvcrasmfuzz::askAssembly(assembly, db);
  }
  if (wanted('s')) {
    RvDbSubassembly sub;
    if (rvcrasmfuzz::readDrawing(body, length, sub, db) == Acad::eOk) rvcrasmfuzz::askSubassembly(sub, db);
  }
  if (wanted('S')) {
    RvDbSubassembly sub;
    if (rvcrasmfuzz::loadArchive(bytes, sub) == 1) rvcrasmfuzz::askSubassembly(sub, db);
  }
  return 0;
}
