// libFuzzer target: any bytes as the filed record of a property definition (a kind byte, then the
// definition, as a property set files it), as the filed record of a property set and of an
// object-data storage, and as UTF-16 definition and domain texts. Readers must refuse or take them
// without crashing, and what they take must write itself out again.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "RvDbDataPropertySet.h"
#include "RvDbDataStorage.h"
#include "RvRsDataPropertyKinds.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
void readDefinitionRecord(const uint8_t* data, size_t size) {
  AcDbBinaryDwgFiler filer(data, size);
  Adesk::UInt8 kind = 0;
  if (filer.readUInt8(&kind) != Acad::eOk) return;
  std::unique_ptr<RvRsDataProperty> property(rvstCreateDataProperty(kind));
  if (!property || property->dwgInFields(&filer) != Acad::eOk) return;
  AcDbBinaryDwgFiler out;
  property->dwgOutFields(&out);
  property->propertyToString();
  property->domenToString();
}

void readTexts(const uint8_t* data, size_t size) {
  CString text;
  for (size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  std::unique_ptr<RvRsDataProperty> property(rvstDataPropertyFromString(text));
  if (!property) return;
  property->stringToDomen(text);
  property->propertyToString();
  property->domenToString();
}

template <class T>
void readObject(const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  T object;
  if (object.dwgInFields(&filer) != Acad::eOk) return;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  object.dwgOutFields(&out);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (rvPresentationInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  readDefinitionRecord(data, size);
  readTexts(data, size);
  readObject<RvDbDataPropertySet>(data, size, db);
  readObject<RvDbDataStorage>(data, size, db);
  return 0;
}
