// Damaged records of the older section object: every cut of a small valid point, surface entry, volume
// entry and whole older section is refused and leaves the record as it was; every single-byte change
// is refused or read as the format allows, never crashing or hanging, and what is taken selects its
// points and files itself again. The valid records are the seeds of the fuzz target section_old_records.
#include <memory>

#include "../../fuzz/SectionFuzzRecords.h"
#include "../SectionTestSupport.h"
#include "RvDbSection.h"
#include "rvdamage.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

constexpr char kOldSeedPoint = 'p';
constexpr char kOldSeedSurface = 'f';
constexpr char kOldSeedVolume = 'v';
constexpr char kOldSeedSection = 'o';
// The whole section is the largest record: every other byte is changed.
constexpr size_t kOldLargeRecordStride = 2;

std::string oldSeeded(char kind, const std::string& bytes) { return std::string(1, kind) + bytes; }

class SectionOldRecordDamage : public rvsctest::SectionDrawingTest {
protected:
  static RvRsSectionSurface* surface() {
    auto* s = new RvRsSectionSurface;
    s->setName(u"Земля");
    s->setCodes(AcArray<CString>{u"З"});
    s->setLinkCodes(AcArray<CString>{u"Верх"});
    s->setOutBorderMode(1, 2.5);
    return s;
  }
};

TEST_F(SectionOldRecordDamage, EveryCutOrChangedPointSurfaceAndVolume) {
  RvRsSectionPoint point(-3.0, 12.5);
  point.setCode(u"З");
  point.setSurfaceName(u"Земля");
  const std::string pointBytes = recordBytes(point, &db);
  rvdamage::writeSeed("section_old_records", "point", oldSeeded(kOldSeedPoint, pointBytes));
  rvdamage::forEachPrefix(pointBytes, [&](const std::string& cut) {
    RvRsSectionPoint read(7.0, 8.0);
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.offset(), 7.0);
    EXPECT_EQ(read.code(), u"");
  });
  rvdamage::forEachByteChange(pointBytes, [&](const std::string& changed) {
    RvRsSectionPoint read;
    if (readRecord(read, changed, &db) == Acad::eOk) recordBytes(read, &db);
  });
  const std::unique_ptr<RvRsSectionSurface> entry(surface());
  const std::string surfaceBytes = recordBytes(*entry, &db);
  rvdamage::writeSeed("section_old_records", "surface", oldSeeded(kOldSeedSurface, surfaceBytes));
  rvdamage::forEachPrefix(surfaceBytes, [&](const std::string& cut) {
    RvRsSectionSurface read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.name(), u"");
    EXPECT_EQ(read.codes().length(), 0);
    EXPECT_EQ(read.outBorderMode(), 0);
  });
  rvdamage::forEachByteChange(surfaceBytes, [&](const std::string& changed) {
    RvRsSectionSurface read;
    if (readRecord(read, changed, &db) == Acad::eOk) recordBytes(read, &db);
  });
  RvRsSectionVolume volume;
  volume.setText(2, u"Объём");
  const std::string volumeBytes = recordBytes(volume, &db);
  rvdamage::writeSeed("section_old_records", "volume", oldSeeded(kOldSeedVolume, volumeBytes));
  rvdamage::forEachPrefix(volumeBytes, [&](const std::string& cut) {
    RvRsSectionVolume read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.text(2), u"");
  });
  rvdamage::forEachByteChange(volumeBytes, [&](const std::string& changed) {
    RvRsSectionVolume read;
    if (readRecord(read, changed, &db) == Acad::eOk) recordBytes(read, &db);
  });
}

TEST_F(SectionOldRecordDamage, EveryCutOrChangedOlderSection) {
  RvDbSection section;
  auto* point = new RvRsSectionPoint(1.0, 2.0);
  point->setCode(u"З");
  section.pointAppend(point);
  section.surfaceAppend(surface());
  section.volumeAppend(new RvRsSectionVolume);
  const std::string valid = recordBytes(section, &db);
  rvdamage::writeSeed("section_old_records", "section", oldSeeded(kOldSeedSection, valid));
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbSection read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.pointCount(), 0);
    EXPECT_EQ(read.surfaceCount(), 0);
    EXPECT_EQ(read.volumeCount(), 0);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbSection read;
        if (readRecord(read, changed, &db) != Acad::eOk) return;
        for (int i = 0; i < read.surfaceCount(); ++i) {
          EXPECT_EQ(read.surfaceAt(i)->ownerDbObject(), &read);
          AcArray<int> indexes;
          read.surfaceAt(i)->getPointIndexArray(indexes);
        }
        recordBytes(read, &db);
      },
      kOldLargeRecordStride);
}

}  // namespace
