// libFuzzer target: any bytes as the filed record of a section view, a section view style, a view's
// label list, band set, band, marks, intertrack dimensions or projections, by the first byte ('v', 's',
// 'l', 'b', 'r', 'a', 'i', 'p'; any other byte tries them all on the rest). The readers must refuse or
// take them without crashing; what they take must answer its queries and file itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "SectionViewFuzzRecords.h"

namespace {
using rvscfuzz::fileAgain;
using rvscfuzz::tryRecord;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvscfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("vslbraip", kind) == nullptr || kind == '\0';
  auto wanted = [&](char k) { return every || kind == k; };
  auto file = [](const auto& record) { fileAgain(record, db); };
  if (wanted('v')) {
    tryRecord<RvDbSectionView>(body, length, db, [](RvDbSectionView& v) { rvscfuzz::askSectionView(v, db); });
  }
  if (wanted('s')) {
    tryRecord<RvDbSectionViewStyle>(body, length, db,
                                    [](RvDbSectionViewStyle& s) { rvscfuzz::askSectionViewStyle(s, db); });
  }
  if (wanted('l')) tryRecord<RvRsSectionViewLabelSet>(body, length, db, file);
  if (wanted('b')) tryRecord<RvDbSectionViewBandSet>(body, length, db, file);
  if (wanted('r')) tryRecord<RvRsSectionViewBand>(body, length, db, file);
  if (wanted('a')) tryRecord<RvRsSectionViewAlignmentSet>(body, length, db, file);
  if (wanted('i')) tryRecord<RvRsSectionViewIntertrackSet>(body, length, db, file);
  if (wanted('p')) tryRecord<RvRsSectionViewProjectionSet>(body, length, db, file);
  return 0;
}
