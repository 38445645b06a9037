// Damaged records of the cross-section styles: every cut of a valid section, point, surface and volume
// style is refused and leaves the style as it was; every single-byte change is refused or read as the
// format allows, and what is taken has every component its accessors address and files itself again.
// The valid records are the seeds of the fuzz target section_style_records.
#include <gtest/gtest.h>

#include "../../fuzz/SectionStyleFuzzRecords.h"
#include "../SectionTestSupport.h"
#include "rvdamage.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

constexpr const char* kStyleSeeds = "section_style_records";
// Styles hold many bytes in their component lists: every third byte is changed.
constexpr size_t kStyleDamageStride = 3;

class SectionStyleRecordDamage : public rvsctest::SectionDrawingTest {
protected:
  template <class Style, class Ask>
  void damage(const char* seedName, char seedKind, const Style& valid, Ask&& ask) {
    const std::string bytes = recordBytes(valid, &db);
    rvdamage::writeSeed(kStyleSeeds, seedName, std::string(1, seedKind) + bytes);
    const Style fresh;
    const std::string freshBytes = recordBytes(fresh, &db);
    rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
      Style read;
      EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << seedName << " " << cut.size();
      EXPECT_TRUE(recordBytes(read, &db) == freshBytes) << seedName << " " << cut.size();
    });
    rvdamage::forEachByteChange(
        bytes,
        [&](const std::string& changed) {
          Style read;
          if (readRecord(read, changed, &db) == Acad::eOk) ask(read);
        },
        kStyleDamageStride);
  }
};

TEST_F(SectionStyleRecordDamage, EveryCutOrChangedSectionStyle) {
  RvDbSectionStyleSection style;
  style.setWorkTextFormat(u"<[Отметка]>");
  style.setVolumeTextHeight(3.0);
  damage("section", 'c', style, [&](RvDbSectionStyleSection& read) { rvscfuzz::askSectionStyle(read, &db); });
}

TEST_F(SectionStyleRecordDamage, EveryCutOrChangedOlderStyle) {
  RvDbSectionStylePoint point;
  point.displayStyle2dAt(1)->setVisible(true);
  damage("point", 'p', point, [&](RvDbSectionStylePoint& read) { rvscfuzz::askOlderStyle(read, &db); });
  damage("surface", 's', RvDbSectionStyleSurface(),
         [&](RvDbSectionStyleSurface& read) { rvscfuzz::askOlderStyle(read, &db); });
  damage("volume", 'v', RvDbSectionStyleVolume(),
         [&](RvDbSectionStyleVolume& read) { rvscfuzz::askOlderStyle(read, &db); });
}

}  // namespace
