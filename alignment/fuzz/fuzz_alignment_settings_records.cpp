// libFuzzer target: any bytes as the filed record of the alignment settings object. The reader must
// refuse or take them without crashing, and every accessor answers afterwards.
#include <cstddef>
#include <cstdint>

#include "AlignmentFuzzDrawing.h"
#include "RvDbSettingsAlignment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = alignmentFuzzDrawing();
  RvDbSettingsAlignment settings;
  readAlignmentFuzzRecord(settings, data, size, db);
  for (int kind = -1; kind <= 80; ++kind) {
    settings.layerName(kind);
    settings.styleId(kind);
    settings.showTooltip(kind);
    settings.alignmentTablePointTypeCaption(kind);
  }
  settings.upgradeDefault(db);
  return 0;
}
