// libFuzzer target: any bytes as the filed record of a cross-section label generator, a label set, a
// section point, a per-view override, a cross section, a section source, the section settings, a
// style-set entry or a style set, by the first byte ('g', 'b', 'p', 'o', 'c', 's', 't', 'e', 'y'; any
// other byte tries them all on the rest). The readers must refuse or take them without crashing; what
// they take must answer its queries and file itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "RvDbCrossSectionSource.h"
#include "RvDbSectionStyleSet.h"
#include "RvDbSettingsSection.h"
#include "SectionFuzzRecords.h"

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
  const bool every = std::strchr("gbpocstey", kind) == nullptr || kind == '\0';
  auto wanted = [&](char k) { return every || kind == k; };
  auto file = [](const auto& record) { fileAgain(record, db); };
  if (wanted('g')) tryRecord<RvRsCrossSectionGenerator>(body, length, db, file);
  if (wanted('b')) {
    tryRecord<RvDbCrossSectionLabelSet>(body, length, db, [&](RvDbCrossSectionLabelSet& set) {
      set.sort();
      fileAgain(set, db);
    });
  }
  if (wanted('p')) tryRecord<RvRsCrossSectionPoint>(body, length, db, file);
  if (wanted('o')) tryRecord<RvRsCrossSectionOverride>(body, length, db, file);
  if (wanted('c')) {
    tryRecord<RvDbCrossSection>(body, length, db, [&](const RvDbCrossSection& s) { rvscfuzz::askCrossSection(s, db); });
  }
  if (wanted('s')) tryRecord<RvDbCrossSectionSource>(body, length, db, file);
  if (wanted('t')) {
    tryRecord<RvDbSettingsSection>(body, length, db, [&](RvDbSettingsSection& settings) {
      settings.upgradeDefault(db);
      fileAgain(settings, db);
    });
  }
  if (wanted('e')) tryRecord<RvRsSectionStyleSetCode>(body, length, db, file);
  if (wanted('y')) {
    tryRecord<RvDbSectionStyleSet>(body, length, db, [&](const RvDbSectionStyleSet& set) {
      set.surfaceAt(u"");
      fileAgain(set, db);
    });
  }
  return 0;
}
