// Damaged records of section view labels and sample-line styles: every cut of a valid record is refused
// and leaves the object's own fields as they were; every single-byte change is refused or read as the
// format allows, and what is taken answers its queries and files itself again. The valid records are
// the seeds of the fuzz target section_label_records.
#include <gtest/gtest.h>

#include "../../fuzz/SectionLabelFuzzRecords.h"
#include "../SectionTestSupport.h"
#include "rvdamage.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

constexpr const char* kLabelSeeds = "section_label_records";

class SectionLabelRecordDamage : public rvsctest::SectionDrawingTest {};

TEST_F(SectionLabelRecordDamage, EveryCutOrChangedLabel) {
  RvDbSectionViewLabel point(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(2, 101), AcDbObjectId::kNull);
  point.setSectionName1(u"Земля");
  point.setSectionName2(u"Проект");
  const RvDbSectionViewLabel grade(AcDbObjectId::kNull, AcGePoint2d(-5, 100), AcGePoint2d(5, 99), AcDbObjectId::kNull);
  for (const RvDbSectionViewLabel* valid : std::initializer_list<const RvDbSectionViewLabel*>{&point, &grade}) {
    const std::string bytes = recordBytes(*valid, &db);
    rvdamage::writeSeed(kLabelSeeds, valid == &point ? "offset_elevation" : "grade", "l" + bytes);
    rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
      RvDbSectionViewLabel read;
      read.setSectionName1(u"Прежнее");
      EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
      EXPECT_EQ(read.type(), 0) << cut.size();
      EXPECT_EQ(read.sectionName1(), CString(u"Прежнее")) << cut.size();
    });
    rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
      RvDbSectionViewLabel read;
      if (readRecord(read, changed, &db) == Acad::eOk) rvscfuzz::askSectionViewLabel(read, &db);
    });
  }
}

TEST_F(SectionLabelRecordDamage, EveryCutOrChangedSampleLineStyle) {
  RvDbSampleLineStyle valid;
  valid.setGripExtension(false);
  valid.displayStyle2dAt(RvDbSampleLineStyle::kVertex)->setVisible(true);
  const std::string bytes = recordBytes(valid, &db);
  rvdamage::writeSeed(kLabelSeeds, "sample_line_style", "s" + bytes);
  const std::string freshBytes = recordBytes(RvDbSampleLineStyle(), &db);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvDbSampleLineStyle read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_TRUE(recordBytes(read, &db) == freshBytes) << cut.size();
  });
  // Styles hold many bytes in their component lists: every third byte is changed.
  rvdamage::forEachByteChange(
      bytes,
      [&](const std::string& changed) {
        RvDbSampleLineStyle read;
        if (readRecord(read, changed, &db) == Acad::eOk) rvscfuzz::askSampleLineStyle(read, &db);
      },
      3);
}

}  // namespace
