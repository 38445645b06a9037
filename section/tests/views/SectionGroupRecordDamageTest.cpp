// Damaged records of sample-line groups, section view groups and group plot styles: every cut of a
// valid record is refused and leaves the object's own fields as they were; every single-byte change is
// refused or read as the format allows, never crashing, and what is taken answers its queries and files
// itself again. The valid records are the seeds of the fuzz target section_group_records.
#include "../SectionTestSupport.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbSampleGroup.h"
#include "RvDbSectionViewGroup.h"
#include "rvdamage.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

// The seeds of the fuzz target begin with the kind of record they hold.
constexpr char kSeedSampleGroup = 'g';
constexpr char kSeedViewGroup = 'v';
constexpr char kSeedPlotStyle = 'p';

std::string seededGroup(char kind, const std::string& bytes) { return std::string(1, kind) + bytes; }

class SectionGroupRecordDamage : public rvsctest::SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    alignmentId = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 40.0);
    viewId = rvsctest::addView(db, lineId);
  }
  AcDbObjectId alignmentId, rootId, lineId, viewId;
};

TEST_F(SectionGroupRecordDamage, EveryCutOrChangedSampleGroup) {
  RvDbSampleGroup group;
  group.setName(u"Группа");
  group.setSectionsId(rootId);
  group.setType(RvSc::kGroupStationRange);
  group.setStartStation(10.0);
  group.setEndStation(60.0);
  group.lineAppend(lineId);
  group.viewGroupAppend(viewId);
  const std::string valid = recordBytes(group, &db);
  rvdamage::writeSeed("section_group_records", "sample-group", seededGroup(kSeedSampleGroup, valid));
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbSampleGroup read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.lineCount(), 0);
    EXPECT_EQ(read.viewGroupCount(), 0);
    EXPECT_EQ(read.type(), RvSc::kGroupChosenLines);
    EXPECT_EQ(read.startStation(), -1e20);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbSampleGroup read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    AcDbObjectIdArray ids;
    read.lineGetObjectIdArray(ids, true);
    read.viewGroupGetObjectIdArray(ids, true);
    read.lineNextName(u"Линия");
    recordBytes(read, &db);
  });
}

TEST_F(SectionGroupRecordDamage, EveryCutOrChangedViewGroup) {
  RvDbSectionViewGroup group;
  group.setSampleGroupId(rootId);
  group.setGroupPlotStyle(alignmentId);
  group.viewAppend(viewId);
  const std::string valid = recordBytes(group, &db);
  rvdamage::writeSeed("section_group_records", "view-group", seededGroup(kSeedViewGroup, valid));
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbSectionViewGroup read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.viewCount(), 0);
    EXPECT_TRUE(read.sampleGroupId().isNull());
    EXPECT_TRUE(read.groupPlotStyle().isNull());
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbSectionViewGroup read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    AcDbObjectIdArray ids;
    read.viewGetObjectIdArray(ids, true);
    read.lineGetObjectIdArray(ids, true);
    read.startViewStation();
    recordBytes(read, &db);
  });
}

TEST_F(SectionGroupRecordDamage, EveryCutOrChangedPlotStyle) {
  RvDbGroupPlotStyle style;
  style.setPlotRule(RvDbGroupPlotStyle::kRowPerGroup);
  style.setInRowCount(4);
  style.setRowSpace(2.0);
  style.setUseBandBound(false);
  style.setKilometreRatio(7);
  const std::string valid = recordBytes(style, &db);
  rvdamage::writeSeed("section_group_records", "plot-style", seededGroup(kSeedPlotStyle, valid));
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbGroupPlotStyle read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.plotRule(), 0);
    EXPECT_EQ(read.inRowCount(), 3);
    EXPECT_TRUE(read.useBandBound());
    EXPECT_EQ(read.kilometreRatio(), 10);
  });
  AcDbObjectIdArray views;
  views.append(viewId);
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbGroupPlotStyle read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    // Whatever was read lays a view out without dividing by zero or leaving the sheet's numbers.
    read.plotViews(views, AcGePoint2d(0, 0), nullptr);
    recordBytes(read, &db);
  });
}

}  // namespace
