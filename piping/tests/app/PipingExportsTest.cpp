// The piping module's exported functions: managers and roots, the trench table styles, the wells row
// function, the reactor switches and the formatters with the module's typed values.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbNetTrenchTableStyle.h"
#include "RvNtDatabaseReactor.h"
#include "RvNtStyleManager.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "RvNtObjectsApp.h"
#include "RvStValueDistance.h"
#include "rvntExports.h"
#include "rvntSettingsValue.h"

namespace {

// The exported functions are called on a drawing and compared with what stands behind them: the
// application object, its two managers and the typed values. The formatters take their formats
// from the values that rvntSettingsValue() hands out by index, and these are shared by the whole
// process. A test that changes a unit, a format or a switch therefore puts it back before it ends,
// or later tests would read other texts.
class PipingExports : public rvnttest::PipingDrawingTest {};

// Fills nothing in; it only supplies an address to install and compare.
void ntNoWells(const CString, int, const AcArray<CString>, AcArray<RvDbTableDataNetworkWell::TableItem>&) {}

TEST_F(PipingExports, ManagersRootsAndTheWellsRowFunction) {
  ASSERT_NE(rvntObjectsApp(), nullptr);
  EXPECT_EQ(rvntObjectManager(), rvntObjectsApp()->objectManager());
  EXPECT_EQ(rvntStyleManager(), rvntObjectsApp()->styleManager());
  EXPECT_TRUE(rvntObjectsRoot().isNull());
  EXPECT_EQ(rvntStylesRoot(RvNt::kStyleNetworkTableEntity, &db),
            rvntStyleManager()->styleRoot(RvNt::kStyleNetworkTableEntity, &db));
  // A drawing without the trench folders, and types outside 0 .. 2.
  for (int type : {-1, 0, 1, 2, 3}) EXPECT_TRUE(rvntGetNetTrenchTableStyle(type).isNull()) << type;
  // With the module's style tree each of 0 .. 2 gives the standard style of its trench table.
  rvstCheckDrawingStorage(&db);
  ASSERT_EQ(rvntStyleManager()->createDatabase(&db), 1);
  const RvDbNetTrenchTableStyle::TableType tables[] = {RvDbNetTrenchTableStyle::kTableTrenchSegment,
                                                       RvDbNetTrenchTableStyle::kTableTrenchDitch,
                                                       RvDbNetTrenchTableStyle::kTableTrenchSummary};
  for (int type = 0; type < 3; ++type) {
    // The function takes no drawing, yet its result must equal the style that the style manager
    // finds in db below.
    const AcDbObjectId id = rvntGetNetTrenchTableStyle(type);
    AcDbObjectPointer<RvDbNetTrenchTableStyle> style(id, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk) << type;
    EXPECT_EQ(style->tableType(), tables[type]);
    // The argument is added to the first style type, so the three trench style types must stay
    // consecutive in the order segment, ditch, summary.
    EXPECT_EQ(id, rvntStyleManager()->styleStandard(static_cast<RvNt::StyleType>(RvNt::kStyleTrenchTableSegment + type),
                                                    &db));
  }
  // The style tree exists by now, so null here comes from the range of the argument and not from
  // missing styles.
  EXPECT_TRUE(rvntGetNetTrenchTableStyle(3).isNull());
  rvntSetTableDataWellGetItemInfoFunc(&ntNoWells);
  EXPECT_EQ(RvDbTableDataNetworkWell::feature_get_ItemInfo, &ntNoWells);
  rvntSetTableDataWellGetItemInfoFunc(nullptr);
  EXPECT_EQ(RvDbTableDataNetworkWell::feature_get_ItemInfo, nullptr);
}

TEST_F(PipingExports, TheReactorSwitchesReadBack) {
  // A value other than 0 counts as on and reads back as 1, so 7 gives 1. The closing 0 shows that
  // a switch can be turned off again.
  for (int value : {0, 1, 7, 0}) {
    rvntSetNetworkRactorActive(value);
    EXPECT_EQ(rvntIsNetworkRactorActive(), value != 0 ? 1 : 0);
    rvntSetNetworkLabelRactorActive(value);
    EXPECT_EQ(rvntIsNetworkLabelRactorActive(), value != 0 ? 1 : 0);
  }
  // The loop leaves both switches off, and tests that rely on the reactors would then see no
  // reaction.
  rvntSetNetworkRactorActive(1);
  rvntSetNetworkLabelRactorActive(1);
}

TEST_F(PipingExports, MillimetresWhateverTheSharedFormatAndBack) {
  auto* shared = dynamic_cast<RvStValueDistance*>(rvntSettingsValue(3));
  ASSERT_NE(shared, nullptr);
  const RvSt::DistanceUnitType unit = shared->unit();
  // With kilometres set, a function that used the shared unit would format 0.2 m as 0.0002 instead
  // of 200.0.
  shared->setUnit(RvSt::kDistKilometer);
  const CString text = rvntDistanceInMillimeterToString(0.2);
  // Point and comma are both accepted as the decimal sign.
  EXPECT_TRUE(text == u"200.0мм" || text == u"200,0мм") << rv::toUtf8(text.GetString());
  // The shared value keeps its own unit.
  EXPECT_EQ(shared->unit(), RvSt::kDistKilometer);
  double x = 0.0;
  // The parser must take the formatter's own text, unit included: 200.0мм gives 0.2 again. It
  // returns 0 for a text without a number.
  EXPECT_NE(rvntStringToDistanceInMillimeter(text, x), 0);
  EXPECT_NEAR(x, 0.2, 1e-12);
  EXPECT_EQ(rvntStringToDistanceInMillimeter(u"не число", x), 0);
  shared->setUnit(unit);
}

TEST_F(PipingExports, TheExFunctionsRestoreThePrecisionAndMarkersGiveTheNoText) {
  auto* distance = dynamic_cast<RvStValueDouble*>(rvntSettingsValue(3));
  auto* number = dynamic_cast<RvStValueDouble*>(rvntSettingsValue(2));
  ASSERT_NE(distance, nullptr);
  ASSERT_NE(number, nullptr);
  const RvSt::PrecisionType before = distance->precision();
  // 1.23456 rounds to 1.235 at three digits. Only "235" is searched for, which keeps the check
  // free of the decimal sign and the unit.
  const CString three = rvntDistanceToStringEx(1.23456, 3);
  EXPECT_EQ(distance->precision(), before);
  EXPECT_NE(three.Find(u"235"), -1) << rv::toUtf8(three.GetString());
  const RvSt::PrecisionType numberBefore = number->precision();
  const CString four = rvntDoubleToStringEx(2.0, 4);
  EXPECT_EQ(number->precision(), numberBefore);
  EXPECT_NE(four.Find(u"0000"), -1) << rv::toUtf8(four.GetString());
  // -1e20 marks a missing value and gives question marks with either second argument, while an
  // ordinary 5.0 does not.
  EXPECT_EQ(rvntOffsetToString(-1e20, 0), u"?????");
  EXPECT_EQ(rvntStationToString(-1e20, 1), u"?????");
  EXPECT_NE(rvntOffsetToString(5.0, 0), u"?????");
  EXPECT_EQ(rvntSettingsValue(13), nullptr);
  EXPECT_EQ(rvntIntegerToString(-42), u"-42");
  EXPECT_EQ(rvntVariantToString(COleVariant(CString(u"текст"))), u"текст");
  // A format set on the station value changes the station text: 1234.5 at a spacing of 100 is 12+34.50,
  // with three digits after the delimiter (B3 for B2) 1+234.50.
  RvStValue* station = rvntSettingsValue(11);
  ASSERT_NE(station, nullptr);
  const CString format = station->formatString();
  CString threeDigits = format;
  // Replace() returns the number of replacements, so 1 shows that the format really changed; with
  // 0 the checks below would compare the same format twice.
  ASSERT_EQ(threeDigits.Replace(u"|B2|", u"|B3|"), 1) << rv::toUtf8(format.GetString());
  EXPECT_EQ(rvntStationToString(1234.5, 0), u"12+34.50");
  ASSERT_TRUE(station->setFormatString(threeDigits));
  EXPECT_EQ(rvntStationToString(1234.5, 0), u"1+234.50");
  // The second argument adds the unit: 1 appends м, 0 leaves the bare number.
  EXPECT_EQ(rvntStationToString(1234.5, 1), u"1+234.50м");
  ASSERT_TRUE(station->setFormatString(format));
  EXPECT_EQ(rvntStationToString(1234.5, 0), u"12+34.50");
  EXPECT_NE(rvntDistanceToString(1.5, 1), rvntDistanceToString(1.5, 0));
}

}  // namespace
