// Damaged records of the corridor code style set (its entries included), the corridor label generator
// and the corridor settings: every cut of a valid record is refused and leaves the object as it was;
// every single-byte change is refused or read as the format allows, and what is taken answers its
// lookups and files itself again. The valid records are the seeds of the fuzz target
// corridor_code_style_records.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorCodeStyleFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "rvdamage.h"

namespace {

using rvcrtest::readRecord;
using rvcrtest::recordBytes;

constexpr const char* kCodeStyleSeeds = "corridor_code_style_records";

class CorridorCodeStyleDamage : public rvcrtest::CorridorDrawingTest {
protected:
  template <class Record, class Ask>
  void damage(const char* seedName, char seedKind, const Record& valid, Ask&& ask, size_t stride = 1) {
    const std::string bytes = recordBytes(valid, &db);
    rvdamage::writeSeed(kCodeStyleSeeds, seedName, std::string(1, seedKind) + bytes);
    const Record fresh;
    const std::string freshBytes = recordBytes(fresh, &db);
    rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
      Record read;
      EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << seedName << " " << cut.size();
      EXPECT_TRUE(recordBytes(read, &db) == freshBytes) << seedName << " " << cut.size();
    });
    rvdamage::forEachByteChange(
        bytes,
        [&](const std::string& changed) {
          Record read;
          if (readRecord(read, changed, &db) == Acad::eOk) ask(read, &db);
        },
        stride);
  }
};

TEST_F(CorridorCodeStyleDamage, EveryCutOrChangedCodeStyleSet) {
  RvDbCorridorCodeStyleSet set;
  set.setName(u"Набор");
  set.pointsAppend(u"ETW")->setDescription(u"Кромка");
  set.pointsAppend(u"Crown")->setVisibility(false);
  set.linksAppend(u"Top");
  set.shapesAppend(u"Pave1");
  damage("code_style_set", 'c', set, rvcrfuzz::askCodeStyleSet, 2);
}

TEST_F(CorridorCodeStyleDamage, EveryCutOrChangedGeneratorAndSettings) {
  RvRsCorridorGenerator generator;
  generator.setName(u"Звенья");
  generator.setGeneratorType(RvRsCorridorGenerator::kGeneratorLink, AcDbObjectId::kNull);
  damage("generator", 'g', generator, rvcrfuzz::askCorridorGenerator);
  RvDbSettingsCorridor settings;
  settings.createDefault(&db);
  damage("settings", 's', settings, rvcrfuzz::askCorridorSettings, 5);
}

}  // namespace
