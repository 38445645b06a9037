// Fuzz target of the drawing file: the bytes are read as a drawing as they are and, so that the loader
// behind the checksum is reached, with the checksum made right for them; a drawing read is regenerated
// and copied into another drawing as a block definition.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dbmain.h"
#include "girecord.h"
#include "rvdamage.h"

namespace {

constexpr size_t kPrefixLength = 8 + 4 + 8;  // magic, format version, body length

void readAndDraw(const std::string& file) {
  AcDbDatabase db(false, true);
  if (db.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size()) != Acad::eOk) return;
  RvGiDisplayList list;
  rvgiDrawModelSpace(&db, list);
  AcDbDatabase target;
  AcDbObjectId block;
  target.insert(block, u"FUZZ", &db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  readAndDraw(file);
  readAndDraw(rvdamage::withBodyChecksum(file, kPrefixLength));
  return 0;
}
