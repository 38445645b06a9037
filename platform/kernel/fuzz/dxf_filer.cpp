// Fuzz target of DXF filing: the bytes are DXF text (UTF-8). Every group is read through the filer, then
// a spiral, a 3D polyline and a drawing settings record are read from the text, and the curves read are
// drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RvDb3dPolyline.h"
#include "RvDbSettingsDrawing.h"
#include "RvDbSpiral.h"
#include "acutads.h"
#include "dbfiler.h"
#include "girecord.h"
#include "rvtext.h"

namespace {
void draw(AcDbEntity& entity) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&entity);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  {
    AcDbDxfFiler groups(text.c_str());
    resbuf rb;
    while (groups.readResBuf(&rb) == Acad::eOk) {}
  }
  AcDbDxfFiler in(text.c_str());
  RvDbSpiral spiral;
  if (spiral.dxfInFields(&in) != Acad::eOk) return 0;
  draw(spiral);
  RvDb3dPolyline poly(1.0, 0.0);
  if (poly.dxfInFields(&in) != Acad::eOk) return 0;
  draw(poly);
  RvDbSettingsDrawing settings;
  settings.dxfInFields(&in);
  return 0;
}
