// Text styles for drawing, filled from the drawing's text style records.
#include <gtest/gtest.h>

#include <utility>

#include "dbapserv.h"
#include "dbsymtb.h"
#include "gitextstyle.h"

namespace text_style_record_test {

TEST(FromAcDbTextStyle, TakesEverySettingOfTheRecord) {
  AcDbDatabase db;
  AcDbDatabase* keep = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbTextStyleTableRecord();
  record->setName(u"Надписи");
  record->setFileName(u"simplex.shx");
  record->setBigFontFileName(u"bigfont.shx");
  record->setTextSize(3.5);
  record->setXScale(0.8);
  record->setObliquingAngle(0.26);
  record->setIsVertical(true);
  record->setFlagBits(2 | 4);  // backward and upside down
  AcDbObjectId id;
  ASSERT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  table->close();

  AcGiTextStyle style;
  ASSERT_EQ(fromAcDbTextStyle(style, u"Надписи"), Acad::eOk);
  EXPECT_EQ(std::u16string(style.styleName()), u"Надписи");
  EXPECT_EQ(std::u16string(style.fileName()), u"simplex.shx");
  EXPECT_EQ(std::u16string(style.bigFontFileName()), u"bigfont.shx");
  EXPECT_EQ(style.textSize(), 3.5);
  EXPECT_EQ(style.xScale(), 0.8);
  EXPECT_EQ(style.obliquingAngle(), 0.26);
  EXPECT_TRUE(style.isVertical());
  EXPECT_TRUE(style.isBackward());
  EXPECT_TRUE(style.isUpsideDown());
  EXPECT_EQ(style.loadStyleRec(), 1 | 2);
  // The standard style has no fixed height and no big font; by id as by name.
  AcGiTextStyle standard;
  ASSERT_EQ(fromAcDbTextStyle(standard, db.textstyle()), Acad::eOk);
  EXPECT_EQ(standard.textSize(), 0.0);
  EXPECT_EQ(standard.loadStyleRec(), 1);
  EXPECT_FALSE(standard.isBackward());
  // Failures leave the style as it was.
  EXPECT_EQ(fromAcDbTextStyle(style, u"Нет такого"), Acad::eKeyNotFound);
  EXPECT_EQ(fromAcDbTextStyle(style, static_cast<const ACHAR*>(nullptr)), Acad::eInvalidInput);
  EXPECT_NE(fromAcDbTextStyle(style, db.layerZero()), Acad::eOk);
  EXPECT_EQ(std::u16string(style.styleName()), u"Надписи");
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(fromAcDbTextStyle(style, u"Надписи"), Acad::eNoDatabase);
  acdbHostApplicationServices()->setWorkingDatabase(keep);
}

// Only backward (2) and upside down (4) are generation flags: other bits are not kept, as a drawing file
// read with them keeps none.
TEST(TextStyleRecordFlags, KeepOnlyBackwardAndUpsideDown) {
  AcDbTextStyleTableRecord record;
  for (const auto& [given, kept] : {std::pair<int, int>{0xFF, 6}, {0x01, 0}, {0x0A, 2}, {0x04, 4}}) {
    record.setFlagBits(Adesk::UInt8(given));
    EXPECT_EQ(record.flagBits(), kept) << given;
  }
}

TEST(AcGiTextStyleLoad, NamesNoFontGivesZero) {
  AcGiTextStyle none;
  none.setFileName(u"");
  EXPECT_EQ(none.loadStyleRec(), 0);
  none.setFont(u"Arial", false, false, 0, 0);
  EXPECT_EQ(none.loadStyleRec(), 1);
}

}  // namespace text_style_record_test
