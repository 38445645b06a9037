// The exported functions: the managers and their roots, and value texts with the working drawing's value
// objects (the no-value marker of offsets and stations, stations as distances unless the settings ask
// for the station format, points by coordinate and elevation, precisions used once).
#include <gtest/gtest.h>

#include "../SitePlanTestSupport.h"
#include "RvCvObjectManager.h"
#include "RvCvStyleManager.h"
#include "RvDbSettingsCivil.h"
#include "RvStValueDouble.h"
#include "dbobjptr.h"
#include "rvcvExports.h"
#include "rvstDrawingSettings.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvtest;

class SitePlanExports : public SitePlanDrawingTest {
protected:
  RvStValueDouble* value(int kind) { return rvstSettingsValue(kind, db(), nullptr)->asDouble(); }
  CString text(int kind, double x, int prompt) {
    return prompt != 0 ? value(kind)->valueToPrompt(x) : value(kind)->valueString(x);
  }
  void setStationFormat(int flag) {
    AcDbObjectPointer<RvDbSettingsCivil> settings(RvCvStyleManager::instance().settings(db()), AcDb::kForWrite);
    ASSERT_EQ(settings.openStatus(), Acad::eOk);
    settings->setUseStationFormatForDistance(flag);
  }
};

TEST_F(SitePlanExports, TheManagersAndTheirRoots) {
  EXPECT_EQ(rvcvObjectManager(), &RvCvObjectManager::instance());
  EXPECT_EQ(rvcvStyleManager(), &RvCvStyleManager::instance());
  EXPECT_EQ(rvcvStylesRoot(RvCv::kStyleCommonTableLandscape),
            RvCvStyleManager::instance().styleRoot(RvCv::kStyleCommonTableLandscape, db()));
  EXPECT_FALSE(rvcvStylesRoot(RvCv::kStyleCivilRoot, db()).isNull());
  EXPECT_TRUE(rvcvObjectsRoot().isNull());
  EXPECT_EQ(rvcvSettingsValue(3), rvstSettingsValue(3, db(), nullptr));
}

TEST_F(SitePlanExports, EachTextUsesTheValueOfItsKind) {
  const struct {
    CString (*format)(double, int);
    int kind;
  } cases[] = {{&rvcvDistanceToString, 3}, {&rvcvCoordinateToString, 4}, {&rvcvElevationToString, 5},
               {&rvcvAngleToString, 6},    {&rvcvDirectionToString, 7},  {&rvcvAreaToString, 8},
               {&rvcvVolumeToString, 9},   {&rvcvGradeToString, 10},     {&rvcvPaperToString, 12},
               {&rvcvOffsetToString, 3},   {&rvcvStationToString, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_FALSE(text(c.kind, 0.75, 0).IsEmpty());
    EXPECT_EQ(c.format(0.75, 0), text(c.kind, 0.75, 0));
    EXPECT_EQ(c.format(0.75, 1), text(c.kind, 0.75, 1));
  }
  EXPECT_EQ(rvcvDoubleToString(1.5), text(2, 1.5, 1));
  EXPECT_EQ(rvcvIntegerToString(42), CString(u"42"));
  EXPECT_EQ(rvcvIntegerToString(-7), CString(u"-7"));
  EXPECT_EQ(rvcvVariantToString(COleVariant(static_cast<LONG>(12))), CString(u"12"));
  EXPECT_EQ(rvcvVariantToString(COleVariant(CString(u"текст"))), CString(u"текст"));
}

TEST_F(SitePlanExports, NoValueIsQuestionMarksAndPointsJoinTheirCoordinates) {
  for (int prompt : {0, 1}) {
    EXPECT_EQ(rvcvOffsetToString(RvCv::kNoValue, prompt), CString(u"?????"));
    EXPECT_EQ(rvcvStationToString(RvCv::kNoValue, prompt), CString(u"?????"));
    EXPECT_EQ(rvcvPoint2dToString(AcGePoint2d(1, 2), prompt),
              CString(u"X: ") + text(4, 1, prompt) + u", Y: " + text(4, 2, prompt));
    EXPECT_EQ(rvcvPoint3dToString(AcGePoint3d(1, 2, 3), prompt),
              CString(u"X: ") + text(4, 1, prompt) + u", Y: " + text(4, 2, prompt) + u", Z: " + text(5, 3, prompt));
  }
}

// Flag 0 (a new drawing's): a station reads as a distance; flag 1: by the Station value. A drawing without
// site-plan settings reads as flag 0.
TEST_F(SitePlanExports, StationsFollowTheSettingsFlag) {
  EXPECT_EQ(rvcvUseStationFormatForDistance(), 0);
  for (int prompt : {0, 1}) EXPECT_EQ(rvcvStationToString(1234.5, prompt), rvcvDistanceToString(1234.5, prompt));
  setStationFormat(1);
  EXPECT_EQ(rvcvUseStationFormatForDistance(), 1);
  for (int prompt : {0, 1}) {
    EXPECT_EQ(rvcvStationToString(1234.5, prompt), text(11, 1234.5, prompt));
    EXPECT_NE(rvcvStationToString(1234.5, prompt), rvcvDistanceToString(1234.5, prompt));
  }
  openDocument(false);
  EXPECT_EQ(rvcvUseStationFormatForDistance(), 0);
}

// The texts at a precision use it once: the drawing's precision of the kind stays.
TEST_F(SitePlanExports, PrecisionTextsLeaveTheDrawingsPrecision) {
  const struct {
    CString (*format)(double, int);
    int kind;
  } cases[] = {{&rvcvAngleToStringEx, 6}, {&rvcvDistanceToStringEx, 3}, {&rvcvDoubleToStringEx, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const RvSt::PrecisionType held = value(c.kind)->precision();
    const int other = held == 4 ? 1 : 4;
    value(c.kind)->setPrecision(static_cast<RvSt::PrecisionType>(other));
    const CString expected = value(c.kind)->valueToPrompt(0.123456789);
    value(c.kind)->setPrecision(held);
    EXPECT_EQ(c.format(0.123456789, other), expected);
    EXPECT_EQ(value(c.kind)->precision(), held);
  }
}

}  // namespace
