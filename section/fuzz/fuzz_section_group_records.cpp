// libFuzzer target: any bytes as the filed record of a sample-line group, a section view group or a
// group plot style, by the first byte ('g', 'v', 'p'; any other byte tries them all on the rest). The
// readers must refuse or take them without crashing; what they take must answer its queries and file
// itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "RvDbGroupPlotStyle.h"
#include "RvDbSampleGroup.h"
#include "RvDbSectionViewGroup.h"
#include "SectionFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvscfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("gvp", kind) == nullptr || kind == '\0';
  auto wanted = [&](char k) { return every || kind == k; };
  if (wanted('g')) {
    rvscfuzz::tryRecord<RvDbSampleGroup>(body, length, db, [&](const RvDbSampleGroup& group) {
      AcDbObjectIdArray ids;
      group.lineGetObjectIdArray(ids, true);
      group.viewGroupGetObjectIdArray(ids, true);
      rvscfuzz::fileAgain(group, db);
    });
  }
  if (wanted('v')) {
    rvscfuzz::tryRecord<RvDbSectionViewGroup>(body, length, db, [&](const RvDbSectionViewGroup& group) {
      AcDbObjectIdArray ids;
      group.lineGetObjectIdArray(ids, true);
      group.endViewStation();
      rvscfuzz::fileAgain(group, db);
    });
  }
  if (wanted('p')) {
    rvscfuzz::tryRecord<RvDbGroupPlotStyle>(body, length, db, [&](const RvDbGroupPlotStyle& style) {
      style.plotViews(AcDbObjectIdArray(), AcGePoint2d(0, 0), nullptr);
      rvscfuzz::fileAgain(style, db);
    });
  }
  return 0;
}
