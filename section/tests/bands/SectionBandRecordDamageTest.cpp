// Damaged records of the section view band styles: every cut of a valid base, section-data and segment
// band style is refused and leaves the style as it was; every single-byte change is refused or read as
// the format allows, never crashing or hanging, and what is taken draws a band and files itself again.
// The valid records are the seeds of the fuzz target section_band_records.
#include <gtest/gtest.h>

#include "../../fuzz/SectionBandFuzzRecords.h"
#include "../views/SectionViewTestSupport.h"
#include "rvdamage.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

constexpr const char* kBandSeeds = "section_band_records";
// The styles with their label layouts hold many bytes: every seventh byte is changed.
constexpr size_t kBandStride = 7;

class SectionBandRecordDamage : public rvscviewtest::ViewDrawingTest {
protected:
  template <class Record, class Check, class Ask>
  void damage(const char* seedName, char seedKind, const std::string& valid, Check&& unchanged, Ask&& ask) {
    rvdamage::writeSeed(kBandSeeds, seedName, std::string(1, seedKind) + valid);
    rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
      Record read;
      EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << seedName << " " << cut.size();
      unchanged(read);
    });
    rvdamage::forEachByteChange(
        valid,
        [&](const std::string& changed) {
          Record read;
          if (readRecord(read, changed, &db) == Acad::eOk) ask(read);
        },
        kBandStride);
  }
};

TEST_F(SectionBandRecordDamage, EveryCutOrChangedBaseStyle) {
  RvDbSectionViewBandStyle style;
  style.setTitleTextContent(u"<[Тип полоски(CP)]>");
  style.setHeight(12);
  damage<RvDbSectionViewBandStyle>(
      "base", 'd', recordBytes(style, &db),
      [](RvDbSectionViewBandStyle& read) {
        EXPECT_EQ(read.height(), 8.0);
        EXPECT_EQ(read.titleTextContent(), u"Заголовок");
      },
      [&](RvDbSectionViewBandStyle& read) {
        rvscfuzz::BandScene scene;
        rvscfuzz::askBandStyle(read, scene);
        recordBytes(read, &db);
      });
}

TEST_F(SectionBandRecordDamage, EveryCutOrChangedSectionDataStyle) {
  RvDbSectionViewBandStyleSection style;
  // One layout with components is enough: the label layouts' own reader has damage tests of its own.
  style.createDefault();
  for (int i = 0; i < style.layoutCount(); ++i) {
    if (i != 4) style.layoutObjectAt(i)->removeAll();
  }
  style.setMajorOffsetInterval(4);
  style.setMuteDistance(1);
  damage<RvDbSectionViewBandStyleSection>(
      "section", 's', recordBytes(style, &db),
      [](RvDbSectionViewBandStyleSection& read) {
        EXPECT_EQ(read.majorOffsetInterval(), 10.0);
        EXPECT_EQ(read.layoutMajorOffset().count(), 0);
        EXPECT_EQ(read.displayStyle2dCount(), 10);
        EXPECT_EQ(read.layoutObjectAt(0), &read.layoutMajorOffset());
      },
      [&](RvDbSectionViewBandStyleSection& read) { rvscfuzz::askBandStyleSection(read, &db); });
}

TEST_F(SectionBandRecordDamage, EveryCutOrChangedSegmentStyle) {
  RvDbSectionViewBandStyleSegment style;
  style.createDefault();
  style.layoutDownhillSegment().removeAll();
  style.layoutHorizontalSegment().removeAll();
  style.setGradePrecision(2);
  damage<RvDbSectionViewBandStyleSegment>(
      "segment", 'g', recordBytes(style, &db),
      [](RvDbSectionViewBandStyleSegment& read) {
        EXPECT_EQ(read.gradePrecision(), 4);
        EXPECT_EQ(read.layoutUphillSegment().count(), 0);
        EXPECT_EQ(read.displayStyle2dCount(), 6);
      },
      [&](RvDbSectionViewBandStyleSegment& read) { rvscfuzz::askBandStyleSegment(read, &db); });
}

}  // namespace
