// The profile tables built as host tables with their default styles: built in a drawing, drawn, saved,
// reopened and rebuilt with the same texts; the module's standard styles carry the default columns.
#include <string>

#include "ProfileTableTestSupport.h"
#include "RvDbProfileStationDataSet.h"
#include "RvPfStyleManager.h"
#include "RvRsProfileStationData.h"
#include "RvRsTableStyleColumn.h"
#include "girecord.h"
#include "gisvg.h"

namespace {
using namespace rvpftabletest;

// The alignment turns a corner and is 200 long, and both profiles span it from 0 to 200. One is
// flat at 104.8, the other is a crest with a curve from 80 to 120 and also carries the
// station-data record.
class ProfileTableHostBuild : public ProfileTableDrawing {
protected:
  void SetUp() override {
    ProfileTableDrawing::SetUp();
    alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 100)});
    black = addProfileOf(alignment, {AcGePoint2d(0, 104.8), AcGePoint2d(200, 104.8)});
    red = addProfileOf(alignment, {AcGePoint2d(0, 100), AcGePoint2d(100, 102), AcGePoint2d(200, 100)},
                       [](RvDbProfile& p) {
                         ASSERT_TRUE(p.pviAt(1)->setCurveParabolic(0, 40.0, 0.0));
                         ASSERT_TRUE(p.calculate());
                         auto* record = new RvRsProfileStationData();
                         record->setName(u"Скважины");
                         // The only column, index 0, which setValue(0, ...) fills below. The row
                         // is visible, so the table lists it without being told to show all data.
                         record->columnAppend(u"Грунт", RvSt::kValueString, u"");
                         RvRsProfileStationDataValue* row = record->newValue();
                         row->setStationPVI(RvRsProfileStationDataValue::kLiteralStation);
                         row->setStation(30.0);
                         row->setElevation(98.25);
                         row->setVisibility(true);
                         row->setValue(0, CString(u"Суглинок"));
                         p.stationDataSet().append(record);
                       });
  }
  AcDbObjectId alignment;
  AcDbObjectId black;
  AcDbObjectId red;
};

TEST_F(ProfileTableHostBuild, ElevationTableBuildsDrawsAndRebuildsUnchanged) {
  auto* table = new RvDbTableDataProfileElevation();
  table->setAlignmentId(alignment);
  table->setProfileBlackId(black);
  table->setProfileRedId(red);
  // With major stations off, the additional step of 50 is what spaces the regular stations over
  // the length of 200.
  table->setUseMajorStation(false);
  table->setAdditionalStationStep(50.0);
  table->setStyleId(addTableStyle(&RvDbTableDataProfileElevation::makeDefaultTableStyle));
  const Cells cells = buildReopenRebuild(addTable(table));
  // The length of the text is streamed on a failure because char16_t strings cannot be written to
  // a narrow stream.
  for (const char16_t* text : {u"Проектный профиль", u"Отметка земли, м", u"уклон, ‰", u"1", u"6"})
    EXPECT_TRUE(profileTableHasCell(cells, text)) << std::u16string(text).size();
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  const std::string svg = rvgiToSvg(list);
  // The angle brackets tie the match to the whole content of an SVG element, so a longer text that
  // merely contains the title does not pass.
  EXPECT_NE(svg.find(">Ведомость отметок профиля<"), std::string::npos);
  EXPECT_NE(svg.find(">Проектный профиль<"), std::string::npos);
}

TEST_F(ProfileTableHostBuild, ElementsTableBuildsAndRebuildsUnchanged) {
  auto* table = new RvDbTableDataProfileEntity();
  table->setAlignmentId(alignment);
  table->setProfileId(red);
  table->setStyleId(addTableStyle(&RvDbTableDataProfileEntity::makeDefaultTableStyle));
  const Cells cells = buildReopenRebuild(addTable(table));
  // The crest gives three elements, so the numbers 1 and 3 must appear, and the check below that
  // there is no 4 bounds the table from above.
  for (const char16_t* text : {u"Элемент", u"Радиус кривой", u"Пикетаж", u"1", u"3"})
    EXPECT_TRUE(profileTableHasCell(cells, text)) << std::u16string(text).size();
  EXPECT_FALSE(profileTableHasCell(cells, u"4"));
}

TEST_F(ProfileTableHostBuild, StationDataTableBuildsAndRebuildsUnchanged) {
  auto* table = new RvDbTableDataProfileStationData();
  table->setAlignmentId(alignment);
  table->setProfileId(red);
  // Must match the name of the record made in SetUp() letter for letter, or the build finds no
  // record.
  table->setStationDataName(u"Скважины");
  table->setStyleId(addTableStyle(&RvDbTableDataProfileStationData::makeDefaultTableStyle));
  const Cells cells = buildReopenRebuild(addTable(table));
  // The headers come from the style and not from the record: the range header and column 5 appear
  // although this is a point record with one column. The last text is the record's own data.
  for (const char16_t* text : {u"Точечные", u"Диапазонные", u"Значение столбца 5", u"Суглинок"})
    EXPECT_TRUE(profileTableHasCell(cells, text)) << std::u16string(text).size();
}

TEST_F(ProfileTableHostBuild, TheStandardStylesCarryTheDefaultColumns) {
  const struct {
    RvPf::StyleType type;
    int columns;
    const char16_t* lastHeader;
  } cases[] = {{RvPf::kStyleTableElevation, 10, u"радиус, м"},
               {RvPf::kStyleTableEntity, 6, u"Пикет конца"},
               {RvPf::kStyleTableStationData, 12, u"Значение столбца 5"}};
  for (const auto& c : cases) {
    RvDbTableStyle* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, RvPfStyleManager().styleStandard(c.type, &db), AcDb::kForRead), Acad::eOk);
    // EXPECT rather than ASSERT, so that a wrong count does not leave the test before
    // style->close(). The test for an empty style keeps at(count - 1) from being asked for index
    // -1.
    EXPECT_EQ(style->count(), c.columns) << c.type;
    if (style->count() > 0) { EXPECT_EQ(style->at(style->count() - 1)->headerText(), CString(c.lastHeader)); }
    style->close();
  }
}
}  // namespace
