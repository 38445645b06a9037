// The design-norm check style: components, defaults, the spiral table, the text styles and contour
// layer taken from the style's own drawing, filing of both versions and damaged records.
#include <memory>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentErrorStyle.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "rvdamage.h"

namespace {

using rvagtest::readRecord;
using rvagtest::recordBytes;

class AlignmentErrorStyleTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  void SetUp() override {
    mPrevious = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&working);
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }
  AcDbDatabase working;  // the working drawing
  AcDbDatabase own;      // the drawing the styles belong to

private:
  AcDbDatabase* mPrevious = nullptr;
};

struct ErrorComponentRow {
  const char16_t* caption;
  bool visible;
  int colourIndex;  // -1: BYLAYER
};
const ErrorComponentRow kErrorComponents[] = {
    {u"План - Значок нарушения", true, 2},
    {u"План - Символ нарушения", true, 250},
    {u"Контурные ограничения", false, -1},
    {u"Профиль - Значок нарушения", false, 1},
    {u"Профиль - Символ нарушения", false, 5},
    {u"Профиль - Зона минимального уклона", false, -1},
    {u"Профиль - Зона вертикальной кривой", false, -1},
};

TEST_F(AlignmentErrorStyleTest, NewStyleHoldsItsComponentsAndNorms) {
  RvDbAlignmentErrorStyle style;
  ASSERT_EQ(style.displayStyle2dCount(), 7);
  EXPECT_EQ(style.displayStyle3dCount(), 0);
  for (int i = 0; i < 7; ++i) {
    const ErrorComponentRow& row = kErrorComponents[i];
    RvRsDisplayStyle* component = style.displayStyle2dAt(i);
    EXPECT_EQ(component->name(), CString(row.caption)) << i;
    EXPECT_EQ(component->visible(), row.visible) << i;
    if (row.colourIndex >= 0) {
      EXPECT_EQ(component->color().colorIndex(), row.colourIndex) << i;
    } else {
      EXPECT_TRUE(component->color().isByLayer()) << i;
    }
  }
  EXPECT_EQ(style.displayPlanSymbol(), style.displayStyle2dAt(1));
  EXPECT_EQ(style.displayProfileRegionCurve(), style.displayStyle2dAt(6));
  ASSERT_EQ(style.displayHatchStyle2dCount(), 2);
  EXPECT_EQ(style.displayHatchProfileRegionGrade()->name(), CString(u" Профиль - Зона минимального уклона"));
  EXPECT_EQ(style.displayHatchProfileRegionCurve()->name(), CString(u" Профиль - Зона вертикальной кривой"));
  EXPECT_TRUE(style.tangentCheckAngle());
  EXPECT_EQ(style.tangentMaxAngle(), 0.0);
  EXPECT_EQ(style.curveMaxLength(), 200.0);
  EXPECT_EQ(style.curveSameDegreeCount(), 3);
  EXPECT_EQ(style.profileSignOffset(), -1.0);
  EXPECT_EQ(style.profileGradeMinimum(), 0.005);
  EXPECT_FALSE(style.spiralUseSpiralLengthArray());
  ASSERT_EQ(style.spiralLengthArray().length(), 16);
  EXPECT_EQ(style.spiralLengthArray()[0].radius, 4000);
  EXPECT_EQ(style.spiralLengthArray()[12].minLength, 60);
  EXPECT_EQ(style.spiralLengthArray()[15].maxLength, 160);
}

TEST_F(AlignmentErrorStyleTest, FindRadiusIsExactAndSortingReversesTheDefaultTable) {
  RvDbAlignmentErrorStyle style;
  EXPECT_EQ(style.findRadius(1000), 7);
  EXPECT_EQ(style.findRadius(1000.5), -1);
  style.sortSpiralLengthArray();
  const AcArray<RvDbAlignmentErrorStyle::SpiralLength>& rows = style.spiralLengthArray();
  const AcArray<RvDbAlignmentErrorStyle::SpiralLength> defaults = RvDbAlignmentErrorStyle::defaultSpiralLengths();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(rows[i].radius, defaults[15 - i].radius);
    EXPECT_EQ(rows[i].minLength, defaults[15 - i].minLength);
    EXPECT_EQ(rows[i].maxLength, defaults[15 - i].maxLength);
  }
  EXPECT_EQ(style.findRadius(1000), 8);
  style.spiralLengthArray().removeAll();
  EXPECT_EQ(style.findRadius(1000), -1);
}

TEST_F(AlignmentErrorStyleTest, TextStylesAndLayerComeFromTheStylesOwnDrawing) {
  RvDbAlignmentErrorStyle bare;
  EXPECT_TRUE(bare.planTextStyle().isNull());
  RvDbAlignmentErrorStyle style(&own);
  EXPECT_EQ(style.planTextStyle(), acdbSymUtil()->textStyleStandardId(&own));
  EXPECT_EQ(style.profileTextStyle(), acdbSymUtil()->textStyleStandardId(&own));
  EXPECT_EQ(style.borderLayerId(), acdbSymUtil()->layerZeroId(&own));
  EXPECT_NE(style.borderLayerId(), acdbSymUtil()->layerZeroId(&working));
  // Ids already set are kept.
  const AcDbObjectId layer = acdbSymUtil()->layerZeroId(&working);
  style.setBorderLayerId(layer);
  style.setDrawingDefaults(&own);
  EXPECT_EQ(style.borderLayerId(), layer);
}

void setEveryErrorValue(RvDbAlignmentErrorStyle& s, AcDbDatabase* db) {
  s.setPlanSignOffset(-2.0);
  s.setPlanSignSize(4.5);
  s.setTangentCheckAngle(false);
  s.setTangentMaxAngle(0.25);
  s.setTangentCheckMinLength(false);
  s.setTangentMinLengthSameDegree(110);
  s.setTangentMinLengthDifferentDegree(120);
  s.setTangentCheckMaxLength(true);
  s.setTangentMaxLengthSameDegree(4100);
  s.setTangentMaxLengthDifferentDegree(4200);
  s.setCurveCheckMinRadius(true);
  s.setCurveMinRadius(1300);
  s.setCurveCheckMaxRadius(true);
  s.setCurveMaxRadius(4300);
  s.setCurveCheckMinLength(true);
  s.setCurveMinLength(210);
  s.setCurveCheckMaxLength(true);
  s.setCurveMaxLength(220);
  s.setCurveCheckSameDegreeCount(true);
  s.setCurveSameDegreeCount(-4);
  s.setCurveCheckMaxDeltaSameDegree(true);
  s.setCurveMaxDeltaSameDegree(0.02);
  s.setSpiralCheckMinLength(true);
  s.setSpiralMinLength(51);
  s.setSpiralCheckMaxLength(true);
  s.setSpiralMaxLength(101);
  s.setSpiralCheckSamplingStep(true);
  s.setSpiralSamplingStep(0.0);
  s.setBorderCheck(true);
  s.setProfileSignOffset(2.0);
  s.setProfileSignSize(3.5);
  s.setProfileVerticalCurveLeftOffset(0.5);
  s.setProfileVerticalCurveRightOffset(1.5);
  s.setProfileGradeMinimumLeftOffset(-1.5);
  s.setProfileGradeMinimumRightOffset(-0.5);
  s.setProfileCheckGeometry(false);
  s.setProfileCheckGradeMinimum(false);
  s.setProfileGradeMinimum(0.006);
  s.setProfileCheckGrade(false);
  s.setProfileGradeIn(0.009);
  s.setProfileGradeOut(0.019);
  s.setProfileCheckGradeChange(false);
  s.setProfileGradeChangeCrest(0.013);
  s.setProfileGradeChangeSag(0.014);
  s.setProfileCheckRadius(false);
  s.setProfileRadiusCrest(11000);
  s.setProfileRadiusSag(12000);
  s.setProfileCheckLength(false);
  s.setProfileLength(230);
  s.setSpiralUseSpiralLengthArray(true);
  s.spiralLengthArray().removeAll();
  s.spiralLengthArray().append({700, 35, 45});
  s.spiralLengthArray().append({300, 70, 90});
  s.setPlanTextStyle(acdbSymUtil()->textStyleStandardId(db));
  s.setProfileTextStyle(acdbSymUtil()->textStyleStandardId(db));
  s.setBorderLayerId(acdbSymUtil()->layerZeroId(db));
  s.displayBorderSign()->setVisible(true);
}

void expectEveryErrorValue(const RvDbAlignmentErrorStyle& s, AcDbDatabase* db) {
  EXPECT_EQ(s.planSignOffset(), -2.0);
  EXPECT_EQ(s.planSignSize(), 4.5);
  EXPECT_FALSE(s.tangentCheckAngle());
  EXPECT_EQ(s.tangentMaxAngle(), 0.25);
  EXPECT_FALSE(s.tangentCheckMinLength());
  EXPECT_EQ(s.tangentMinLengthSameDegree(), 110);
  EXPECT_EQ(s.tangentMinLengthDifferentDegree(), 120);
  EXPECT_TRUE(s.tangentCheckMaxLength());
  EXPECT_EQ(s.tangentMaxLengthSameDegree(), 4100);
  EXPECT_EQ(s.tangentMaxLengthDifferentDegree(), 4200);
  EXPECT_TRUE(s.curveCheckMinRadius() && s.curveCheckMaxRadius() && s.curveCheckMinLength() && s.curveCheckMaxLength());
  EXPECT_EQ(s.curveMinRadius(), 1300);
  EXPECT_EQ(s.curveMaxRadius(), 4300);
  EXPECT_EQ(s.curveMinLength(), 210);
  EXPECT_EQ(s.curveMaxLength(), 220);
  EXPECT_TRUE(s.curveCheckSameDegreeCount());
  EXPECT_EQ(s.curveSameDegreeCount(), -4);
  EXPECT_TRUE(s.curveCheckMaxDeltaSameDegree());
  EXPECT_EQ(s.curveMaxDeltaSameDegree(), 0.02);
  EXPECT_TRUE(s.spiralCheckMinLength() && s.spiralCheckMaxLength() && s.spiralCheckSamplingStep());
  EXPECT_EQ(s.spiralMinLength(), 51);
  EXPECT_EQ(s.spiralMaxLength(), 101);
  EXPECT_EQ(s.spiralSamplingStep(), 0.0);
  EXPECT_TRUE(s.borderCheck());
  EXPECT_EQ(s.profileSignOffset(), 2.0);
  EXPECT_EQ(s.profileSignSize(), 3.5);
  EXPECT_EQ(s.profileVerticalCurveLeftOffset(), 0.5);
  EXPECT_EQ(s.profileVerticalCurveRightOffset(), 1.5);
  EXPECT_EQ(s.profileGradeMinimumLeftOffset(), -1.5);
  EXPECT_EQ(s.profileGradeMinimumRightOffset(), -0.5);
  EXPECT_FALSE(s.profileCheckGeometry() || s.profileCheckGradeMinimum() || s.profileCheckGrade());
  EXPECT_FALSE(s.profileCheckGradeChange() || s.profileCheckRadius() || s.profileCheckLength());
  EXPECT_EQ(s.profileGradeMinimum(), 0.006);
  EXPECT_EQ(s.profileGradeIn(), 0.009);
  EXPECT_EQ(s.profileGradeOut(), 0.019);
  EXPECT_EQ(s.profileGradeChangeCrest(), 0.013);
  EXPECT_EQ(s.profileGradeChangeSag(), 0.014);
  EXPECT_EQ(s.profileRadiusCrest(), 11000);
  EXPECT_EQ(s.profileRadiusSag(), 12000);
  EXPECT_EQ(s.profileLength(), 230);
  EXPECT_TRUE(s.spiralUseSpiralLengthArray());
  ASSERT_EQ(s.spiralLengthArray().length(), 2);
  EXPECT_EQ(s.spiralLengthArray()[0].radius, 700);
  EXPECT_EQ(s.spiralLengthArray()[0].minLength, 35);
  EXPECT_EQ(s.spiralLengthArray()[1].maxLength, 90);
  EXPECT_EQ(s.planTextStyle(), acdbSymUtil()->textStyleStandardId(db));
  EXPECT_EQ(s.profileTextStyle(), acdbSymUtil()->textStyleStandardId(db));
  EXPECT_EQ(s.borderLayerId(), acdbSymUtil()->layerZeroId(db));
  EXPECT_TRUE(s.displayBorderSign()->visible());
}

TEST_F(AlignmentErrorStyleTest, SaveAndReloadKeepsEveryField) {
  RvDbAlignmentErrorStyle source;
  setEveryErrorValue(source, &own);
  RvDbAlignmentErrorStyle read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &own), &own), Acad::eOk);
  expectEveryErrorValue(read, &own);
  std::unique_ptr<RvDbAlignmentErrorStyle> clone(static_cast<RvDbAlignmentErrorStyle*>(source.clone()));
  expectEveryErrorValue(*clone, &own);
  RvDbAlignmentErrorStyle copy;
  ASSERT_EQ(copy.copyFrom(&source), Acad::eOk);
  expectEveryErrorValue(copy, &own);
}

// Bytes of a default style's base, the version and the own fields of version 1 (items 2 to 19).
std::string errorStyleV1Bytes(AcDbDatabase* db, Adesk::UInt32 version, const AcDbObjectId& layer) {
  RvDbAlignmentErrorStyle base;
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, db);
  base.RvDbObjectStyle::dwgOutFields(&f);
  f.writeUInt32(version);
  f.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
  f.writeDouble(1.5);  // plan sign offset
  f.writeDouble(3.0);
  f.writeBool(true);
  f.writeDouble(0.1);  // largest turning angle
  f.writeBool(true);
  f.writeDouble(100);
  f.writeDouble(100);
  f.writeBool(false);
  f.writeDouble(5000);
  f.writeDouble(5000);
  for (double limit : {1200.0, 4000.0, 200.0, 200.0}) {
    f.writeBool(false);
    f.writeDouble(limit);
  }
  f.writeBool(false);
  f.writeInt32(3);
  f.writeBool(false);
  f.writeDouble(0.01);
  for (double limit : {50.0, 100.0, 5.0}) {
    f.writeBool(false);
    f.writeDouble(limit);
  }
  f.writeBool(false);
  f.writeHardPointerId(AcDbHardPointerId(layer));
  f.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
  f.writeDouble(-1);
  f.writeDouble(3);
  for (double offset : {0.0, 1.0, -1.0, 0.0}) f.writeDouble(offset);
  f.writeBool(true);
  f.writeBool(true);
  f.writeDouble(0.005);
  for (double pair : {0.008, 0.012, 10000.0}) {
    f.writeBool(true);
    f.writeDouble(pair);
    f.writeDouble(pair * 2);
  }
  f.writeBool(true);
  f.writeDouble(250);  // profile length
  return rvagtest::filedBytes(f);
}

TEST_F(AlignmentErrorStyleTest, VersionOneKeepsTheDefaultTableAndWritesBackAsVersionTwo) {
  RvDbAlignmentErrorStyle read;
  ASSERT_EQ(readRecord(read, errorStyleV1Bytes(&own, 1, acdbSymUtil()->layerZeroId(&own)), &own), Acad::eOk);
  EXPECT_EQ(read.planSignOffset(), 1.5);
  EXPECT_EQ(read.tangentMaxAngle(), 0.1);
  EXPECT_EQ(read.profileGradeOut(), 0.016);
  EXPECT_EQ(read.profileLength(), 250);
  EXPECT_FALSE(read.spiralUseSpiralLengthArray());
  ASSERT_EQ(read.spiralLengthArray().length(), 16);
  // Written back: version 2 with the sixteen rows after every other field.
  RvDbAlignmentErrorStyle again;
  ASSERT_EQ(readRecord(again, recordBytes(read, &own), &own), Acad::eOk);
  EXPECT_EQ(again.spiralLengthArray().length(), 16);
  EXPECT_EQ(again.profileLength(), 250);
}

TEST_F(AlignmentErrorStyleTest, NullContourLayerBecomesLayerZeroOfTheReadingDrawing) {
  RvDbAlignmentErrorStyle read;
  ASSERT_EQ(readRecord(read, errorStyleV1Bytes(&own, 1, AcDbObjectId::kNull), &own), Acad::eOk);
  EXPECT_EQ(read.borderLayerId(), acdbSymUtil()->layerZeroId(&own));
  EXPECT_NE(read.borderLayerId(), acdbSymUtil()->layerZeroId(&working));
}

TEST_F(AlignmentErrorStyleTest, EmptyTableStaysEmptyAndNewerVersionsAreRefused) {
  RvDbAlignmentErrorStyle source;
  source.spiralLengthArray().removeAll();
  RvDbAlignmentErrorStyle read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &own), &own), Acad::eOk);
  EXPECT_EQ(read.spiralLengthArray().length(), 0);

  RvDbAlignmentErrorStyle newer;
  newer.setPlanSignSize(9.0);
  EXPECT_EQ(readRecord(newer, errorStyleV1Bytes(&own, 3, AcDbObjectId::kNull), &own), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.planSignSize(), 9.0);
  EXPECT_EQ(newer.spiralLengthArray().length(), 16);
}

TEST_F(AlignmentErrorStyleTest, DamagedRecordsNeverCrashAndLeaveTheNorms) {
  RvDbAlignmentErrorStyle source;
  setEveryErrorValue(source, &own);
  const std::string valid = recordBytes(source, &own);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvDbAlignmentErrorStyle read;
    EXPECT_NE(readRecord(read, bytes, &own), Acad::eOk);
    EXPECT_EQ(read.curveMinRadius(), 1200.0);
    EXPECT_EQ(read.spiralLengthArray().length(), 16);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& bytes) {
        RvDbAlignmentErrorStyle read;
        readRecord(read, bytes, &own);
      },
      2);
  // A table announcing more rows than the record holds is refused whole.
  RvDbAlignmentErrorStyle huge;
  std::string bytes = recordBytes(RvDbAlignmentErrorStyle(), &own);
  // Each item is a tag byte and its value: the count (5 bytes) comes before 16 rows of three doubles.
  const size_t countAt = bytes.size() - 16 * 3 * 9 - 5;
  bytes[countAt + 4] = 0x7f;
  EXPECT_NE(readRecord(huge, bytes, &own), Acad::eOk);
  EXPECT_EQ(huge.spiralLengthArray().length(), 16);
  rvdamage::writeSeed("alignment_style_records", "check_style", valid);
}

TEST_F(AlignmentErrorStyleTest, RegisteredUnderItsDxfName) {
  AcRxClass* cls = RvDbAlignmentErrorStyle::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RVDBALIGNMENTERRORSTYLE");
  EXPECT_EQ(cls->myParent(), RvDbObjectStyle::desc());
  EXPECT_NE(std::u16string(cls->appName()).find(u"Стиль отображения нарушений трассы"), std::u16string::npos);
}

}  // namespace
