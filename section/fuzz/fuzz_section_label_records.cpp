// libFuzzer target: any bytes as the filed record of a section view label or of a sample-line style,
// by the first byte ('l', 's'; any other byte tries both on the rest). The readers must refuse or take
// them without crashing; what they take answers its queries and files itself again.
#include <cstddef>
#include <cstdint>

#include "SectionLabelFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvscfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = kind != 'l' && kind != 's';
  if (every || kind == 'l') {
    rvscfuzz::tryRecord<RvDbSectionViewLabel>(body, length, db,
                                              [](RvDbSectionViewLabel& l) { rvscfuzz::askSectionViewLabel(l, db); });
  }
  if (every || kind == 's') {
    rvscfuzz::tryRecord<RvDbSampleLineStyle>(body, length, db,
                                             [](RvDbSampleLineStyle& s) { rvscfuzz::askSampleLineStyle(s, db); });
  }
  return 0;
}
