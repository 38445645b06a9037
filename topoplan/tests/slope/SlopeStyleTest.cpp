// The slope style: its defaults and setters, its four display components, its record and the correction of
// values a record holds out of range.
#include <gtest/gtest.h>

#include <cstring>

#include "../TopoplanTestSupport.h"
#include "SlopeTestSupport.h"
#include "dbents.h"

namespace {

using namespace rvtctest;
using namespace rvtcslopetest;

class SlopeStyle : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }
  WorkingDrawing drawing;
};

// Where the eight bytes of a double first stand in the record; npos when they do not.
size_t positionOf(const std::string& bytes, double value) {
  char raw[sizeof(double)];
  std::memcpy(raw, &value, sizeof raw);
  return bytes.find(std::string(raw, sizeof raw));
}

TEST_F(SlopeStyle, ANewStyleHoldsItsDefaultsAndFourVisibleComponents) {
  RvDbSlope2dStyle style;
  EXPECT_EQ(style.slopeType(), RvDbSlope2d::kSlopeDashDot);
  EXPECT_EQ(style.buildMethod(), RvDbSlope2d::kBuildCalculated);
  EXPECT_EQ(style.shadeDirection(), RvDbSlope2d::kShadeForward);
  EXPECT_EQ(style.shadeDeadMethod(), RvDbSlope2d::kDeadFull);
  EXPECT_EQ(style.percentMethodLong(), RvDbSlope2d::kPercentOfFullStroke);
  EXPECT_EQ(style.percentMethodShort(), RvDbSlope2d::kPercentOfFullStroke);
  EXPECT_EQ(style.stepShading(), 2.0);
  EXPECT_EQ(style.lengthLong(), 100.0);
  EXPECT_EQ(style.lengthShort(), 4.0);
  for (AcDb::LineWeight w :
       {style.lineWeightUp(), style.lineWeightDown(), style.lineWeightLong(), style.lineWeightShort()})
    EXPECT_EQ(w, AcDb::kLnWtByLayer);
  EXPECT_EQ(style.linetypeUp(), db()->continuousLinetype());
  EXPECT_EQ(style.linetypeDown(), db()->continuousLinetype());
  EXPECT_EQ(style.linetypeUpName(), CString(u"Continuous"));
  EXPECT_EQ(style.backgroundFill(), 1);
  EXPECT_EQ(style.weedAngle(), 0.0);
  const ACHAR* const names[] = {u"Бровка", u"Подошва", u"Короткие штрихи", u"Длинные штрихи"};
  RvRsDisplayStyle* const components[] = {style.display2dUpperBorder(), style.display2dBottomBorder(),
                                          style.display2dShortTouches(), style.display2dLongTouches()};
  ASSERT_EQ(style.displayStyle2dCount(), 4);
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(components[i], nullptr);
    EXPECT_EQ(components[i]->name(), CString(names[i]));
    EXPECT_TRUE(components[i]->visible());
  }
  EXPECT_EQ(style.displayStyle3dCount(), 0);
}

// A step of 0 or -1 and a type of 4 are refused with 3; a weed angle of 0.6 leaves the angle as it was.
TEST_F(SlopeStyle, SettersRefuseWhatNoSlopeCanHave) {
  RvDbSlope2dStyle style;
  EXPECT_EQ(style.setStepShading(0.0), Acad::eInvalidInput);
  EXPECT_EQ(style.setStepShading(-1.0), Acad::eInvalidInput);
  EXPECT_EQ(style.setSlopeType(static_cast<RvDbSlope2d::SlopeType>(4)), Acad::eInvalidInput);
  EXPECT_EQ(style.setBuildMethod(static_cast<RvDbSlope2d::BuildMethod>(2)), Acad::eInvalidInput);
  EXPECT_EQ(style.setShadeDeadMethod(static_cast<RvDbSlope2d::ShadeDeadMethod>(3)), Acad::eInvalidInput);
  EXPECT_EQ(style.setLineWeightLong(static_cast<AcDb::LineWeight>(7)), Acad::eInvalidInput);
  EXPECT_EQ(style.stepShading(), 2.0);
  EXPECT_EQ(style.slopeType(), RvDbSlope2d::kSlopeDashDot);
  style.setWeedAngle(0.3);
  style.setWeedAngle(0.6);
  EXPECT_EQ(style.weedAngle(), 0.3);
  EXPECT_EQ(style.setStepShading(0.5), Acad::eOk);
  EXPECT_EQ(style.setSlopeType(RvDbSlope2d::kSlopeLongTwoShort), Acad::eOk);
  EXPECT_EQ(style.setLineWeightLong(AcDb::kLnWt009), Acad::eOk);
  EXPECT_EQ(style.setLinetypeUp(u"ByBlock"), Acad::eOk);
  EXPECT_EQ(style.linetypeUp(), db()->byBlockLinetype());
}

// Every one of the 17 filed settings comes back; the record holds the long length, the short length and
// the step in that order, one after the other.
TEST_F(SlopeStyle, TheRecordKeepsEverySettingLongShortThenStep) {
  const AcDbObjectId dashed = addLinetype(db(), u"ШТРИХ");
  RvDbSlope2dStyle style;
  ASSERT_EQ(style.setSlopeType(RvDbSlope2d::kSlopeLongOnly), Acad::eOk);
  ASSERT_EQ(style.setBuildMethod(RvDbSlope2d::kBuildNormals), Acad::eOk);
  ASSERT_EQ(style.setShadeDirection(RvDbSlope2d::kShadeBackward), Acad::eOk);
  ASSERT_EQ(style.setShadeDeadMethod(RvDbSlope2d::kDeadPartial), Acad::eOk);
  ASSERT_EQ(style.setPercentMethodLong(RvDbSlope2d::kPercentOfMaxByPolygon), Acad::eOk);
  ASSERT_EQ(style.setPercentMethodShort(RvDbSlope2d::kPercentOfMeanMaxByRegion), Acad::eOk);
  ASSERT_EQ(style.setLengthLong(7.0), Acad::eOk);
  ASSERT_EQ(style.setLengthShort(11.0), Acad::eOk);
  ASSERT_EQ(style.setStepShading(13.0), Acad::eOk);
  ASSERT_EQ(style.setLineWeightUp(AcDb::kLnWt013), Acad::eOk);
  ASSERT_EQ(style.setLineWeightDown(AcDb::kLnWt020), Acad::eOk);
  ASSERT_EQ(style.setLineWeightLong(AcDb::kLnWt100), Acad::eOk);
  ASSERT_EQ(style.setLineWeightShort(AcDb::kLnWtByBlock), Acad::eOk);
  ASSERT_EQ(style.setLinetypeDown(dashed), Acad::eOk);
  style.setBackgroundFill(0);
  style.setWeedAngle(0.125);
  const std::string bytes = dwgBytes(style, db());
  const size_t lengthLong = positionOf(bytes, 7.0), lengthShort = positionOf(bytes, 11.0),
               step = positionOf(bytes, 13.0);
  ASSERT_NE(lengthLong, std::string::npos);
  // Each double with the tag byte before it.
  EXPECT_EQ(lengthShort, lengthLong + 9);
  EXPECT_EQ(step, lengthShort + 9);
  RvDbSlope2dStyle back;
  ASSERT_EQ(readDwg(back, bytes, db()), Acad::eOk);
  EXPECT_EQ(back.slopeType(), RvDbSlope2d::kSlopeLongOnly);
  EXPECT_EQ(back.buildMethod(), RvDbSlope2d::kBuildNormals);
  EXPECT_EQ(back.shadeDirection(), RvDbSlope2d::kShadeBackward);
  EXPECT_EQ(back.shadeDeadMethod(), RvDbSlope2d::kDeadPartial);
  EXPECT_EQ(back.percentMethodLong(), RvDbSlope2d::kPercentOfMaxByPolygon);
  EXPECT_EQ(back.percentMethodShort(), RvDbSlope2d::kPercentOfMeanMaxByRegion);
  EXPECT_EQ(back.lengthLong(), 7.0);
  EXPECT_EQ(back.lengthShort(), 11.0);
  EXPECT_EQ(back.stepShading(), 13.0);
  EXPECT_EQ(back.lineWeightUp(), AcDb::kLnWt013);
  EXPECT_EQ(back.lineWeightDown(), AcDb::kLnWt020);
  EXPECT_EQ(back.lineWeightLong(), AcDb::kLnWt100);
  EXPECT_EQ(back.lineWeightShort(), AcDb::kLnWtByBlock);
  EXPECT_EQ(back.linetypeUp(), db()->continuousLinetype());
  EXPECT_EQ(back.linetypeDown(), dashed);
  EXPECT_EQ(back.backgroundFill(), 0);
  EXPECT_EQ(back.weedAngle(), 0.125);
  EXPECT_EQ(dwgBytes(back, db()), bytes);
  // A copy is the same style; another class is refused.
  RvDbSlope2dStyle copy;
  ASSERT_EQ(copy.copyFrom(&back), Acad::eOk);
  EXPECT_EQ(dwgBytes(copy, db()), bytes);
  EXPECT_EQ(copy.linetypeDownName(), CString(u"ШТРИХ"));
  AcDbLine line;
  EXPECT_EQ(copy.copyFrom(&line), Acad::eNotThatKindOfClass);
  EXPECT_EQ(copy.copyFrom(nullptr), Acad::eNullObjectPointer);
}

// Codes and a step out of range in a record are brought into range as a slope's are: type 9 is 1, the
// build method 5 is 0, a step of 0 is 2. A newer version is refused and leaves the style as it was.
TEST_F(SlopeStyle, TheReaderBringsCodesAndStepIntoRange) {
  RvDbSlope2dStyle style;
  ASSERT_EQ(style.setLengthLong(7.0), Acad::eOk);
  ASSERT_EQ(style.setLengthShort(11.0), Acad::eOk);
  ASSERT_EQ(style.setStepShading(13.0), Acad::eOk);
  std::string bytes = dwgBytes(style, db());
  const size_t step = positionOf(bytes, 13.0);
  ASSERT_NE(step, std::string::npos);
  const double zero = 0.0;
  std::memcpy(&bytes[step], &zero, sizeof zero);
  // The six codes are tagged bytes just before the long length: type at -12, method at -10.
  const size_t lengthLong = positionOf(bytes, 7.0);
  bytes[lengthLong - 1 - 12 + 1] = 9;
  bytes[lengthLong - 1 - 10 + 1] = 5;
  RvDbSlope2dStyle back;
  ASSERT_EQ(readDwg(back, bytes, db()), Acad::eOk);
  EXPECT_EQ(back.stepShading(), 2.0);
  EXPECT_EQ(back.slopeType(), RvDbSlope2d::kSlopeDashDot);
  EXPECT_EQ(back.buildMethod(), RvDbSlope2d::kBuildCalculated);

  // The version follows the base style's part: it is the UInt32 just before the first code.
  std::string newer = dwgBytes(style, db());
  const size_t version = positionOf(newer, 7.0) - 1 - 12 - 4;
  ASSERT_EQ(static_cast<unsigned char>(newer[version]), 1u);
  newer[version] = 2;
  EXPECT_EQ(readDwg(back, newer, db()), Acad::eMakeMeProxy);
  EXPECT_EQ(back.stepShading(), 2.0);
  EXPECT_EQ(back.displayStyle2dCount(), 4);
}

}  // namespace
