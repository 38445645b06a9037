// Fuzz target of the DXF readers of the entity list and the kernel polyline: the bytes, taken as text
// (one character a byte), are read into a fresh object of each class; a list read is also drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RvDbEntities.h"
#include "RvDbPolyline.h"
#include "RvGiWorldDraw.h"
#include "dbfiler.h"
#include "rvobServices.h"

namespace {

template <class T>
bool readInto(const std::u16string& text, T& object) {
  AcDbDxfFiler in(text.c_str());
  return object.dxfInFields(&in) == Acad::eOk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool classes = (rvobInitKernelClasses(), true);
  (void)classes;
  const std::u16string text(data, data + size);
  RvDbEntities list;
  if (readInto(text, list)) {
    RvGiWorldDraw capture;
    list.worldDraw(&capture);
    AcArray<void*> entities;
    capture.entityArray(entities);
    for (int i = 0; i < entities.length(); ++i) delete static_cast<AcRxObject*>(entities[i]);
  }
  RvDbPolyline polyline;
  readInto(text, polyline);
  return 0;
}
