// The stakeout table: point rows with combined captions, inner points on curves, the end row, element
// values on the element's rows, short elements left out, the default style, the members and filing,
// and a host table built, saved, reopened and rebuilt.
#include <cmath>
#include <numbers>

#include "AlongTableTestSupport.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "rvdamage.h"

namespace {
using namespace rvagalongtest;
using Stakeout = RvDbTableDataAlignmentEntity;
// For values compared with the constants below; numbers written out to five decimals are checked
// to 1e-5.
constexpr double kStakeTol = 1e-4;
// The textbook corner R 50 with a turn of 60 degrees: T = 50 tan 30°, K = 50 π/3.
const double kCornerT = 50.0 * std::tan(std::numbers::pi / 6.0);
const double kCornerK = 50.0 * std::numbers::pi / 3.0;
// Each constant uses those above it, so the order matters. In numbers: T = 28.86751, K = 52.35988,
// curve from 71.13249 to 123.49236, plan end 194.62485.
const double kCurveStart = 100.0 - kCornerT;
const double kCurveEnd = kCurveStart + kCornerK;
// The second leg is 100 long from the corner point, and the curve takes up its first T.
const double kPlanEnd = kCurveEnd + 100.0 - kCornerT;

// Each test starts with the corner plan in the drawing: tangent, curve, tangent. The tables stay
// in memory, and their rows are collected without a style.
class StakeoutTable : public AlongTableDrawing {
protected:
  void SetUp() override {
    // The base set-up comes first, since the alignment is added to the drawing it prepares.
    AlongTableDrawing::SetUp();
    alignment = addPlanAlignment(rvagtest::cornerPlanR50());
  }
  Stakeout makeTable() {
    Stakeout table;
    table.setAlignmentId(alignment);
    return table;
  }
  // The stations and captions of the rows of a build.
  static std::vector<double> stations(const Stakeout& table) {
    std::vector<double> out;
    for (int i = 0; i < table.tableItems().length(); ++i) out.push_back(table.tableItems()[i].station);
    return out;
  }
  AcDbObjectId alignment;
};

TEST_F(StakeoutTable, CornerRowsWithCombinedCaptions) {
  Stakeout table = makeTable();
  ASSERT_TRUE(table.startCreateTable(nullptr));
  // A reference into the table's own array, so the rows must be read before finishCreateTable
  // empties it.
  const AcArray<Stakeout::TableItem>& rows = table.tableItems();
  // Three elements give three start rows and one end row.
  ASSERT_EQ(rows.length(), 4);
  const double expectedStations[] = {0.0, kCurveStart, kCurveEnd, kPlanEnd};
  // An inner point ends one element and starts the next, so its caption has two parts; the first
  // and last points have one.
  const char16_t* captions[] = {u"НП", u"КП (НКК)", u"ККК (НП)", u"КП"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].number, i + 1);
    EXPECT_NEAR(rows[i].station, expectedStations[i], kStakeTol);
    EXPECT_EQ(rows[i].pointType, CString(captions[i]));
  }
  // Written-out numbers beside the derived ones, so a mistake in the constants above cannot hide
  // itself.
  EXPECT_NEAR(rows[1].station, 71.13249, 1e-5);
  EXPECT_NEAR(rows[2].station, 123.49236, 1e-5);
  EXPECT_NEAR(rows[3].station, 194.62485, 1e-5);
  // The points: the start, the tangent points of the curve and the end of the second tangent.
  EXPECT_NEAR(rows[0].east, 0.0, kStakeTol);
  // The first tangent runs along the x axis from the origin, so its station is its east value.
  EXPECT_NEAR(rows[1].east, kCurveStart, kStakeTol);
  EXPECT_NEAR(rows[1].north, 0.0, kStakeTol);
  // The second tangent leaves (100, 0) at 60 degrees: east 100 + 28.86751 * 0.5 = 114.43376, north
  // 28.86751 * 0.86603 = 25.
  EXPECT_NEAR(rows[2].east, 100.0 + kCornerT * 0.5, kStakeTol);
  EXPECT_NEAR(rows[2].north, kCornerT * std::sqrt(3.0) / 2.0, kStakeTol);
  EXPECT_NEAR(rows[3].east, 150.0, kStakeTol);
  EXPECT_NEAR(rows[3].north, 86.60254, kStakeTol);
  table.finishCreateTable(nullptr);
  EXPECT_EQ(table.tableItems().length(), 0);
}

TEST_F(StakeoutTable, ElementValuesStandOnTheStartRows) {
  Stakeout table = makeTable();
  ASSERT_TRUE(table.startCreateTable(nullptr));
  const AcArray<Stakeout::TableItem>& rows = table.tableItems();
  ASSERT_EQ(rows.length(), 4);
  // Tangent rows: direction and length, no curve values.
  EXPECT_NEAR(rows[0].length, kCurveStart, kStakeTol);
  // -1e20 marks a value that the row does not have; a missing value is never shown as 0, which
  // could be a real one.
  EXPECT_NE(rows[0].direction, -1e20);
  EXPECT_EQ(rows[0].radius, -1e20);
  EXPECT_NEAR(rows[2].length, 100.0 - kCornerT, kStakeTol);
  // Only the size of the turn is checked, so the test does not depend on the sign or zero of the
  // direction.
  EXPECT_NEAR(std::fabs(rows[2].direction - rows[0].direction), std::numbers::pi / 3.0, 1e-9);
  // The curve row: the textbook values, no element length.
  const Stakeout::TableItem& curve = rows[1];
  EXPECT_EQ(curve.length, -1e20);
  EXPECT_NEAR(std::fabs(curve.angle), std::numbers::pi / 3.0, 1e-9);
  EXPECT_NEAR(std::fabs(curve.radius), 50.0, kStakeTol);
  EXPECT_NEAR(std::fabs(curve.tangent), 28.86751, 1e-5);
  EXPECT_NEAR(curve.curveLength, 52.35988, 1e-5);
  // Distance from the corner to the middle of the arc: 50 / cos 30° - 50 = 7.73503.
  EXPECT_NEAR(std::fabs(curve.bisectrix), 50.0 / std::cos(std::numbers::pi / 6.0) - 50.0, kStakeTol);
  // The way over the corner less the way along the arc: 57.73503 - 52.35988 = 5.37515.
  EXPECT_NEAR(curve.domer, 2.0 * kCornerT - kCornerK, kStakeTol);
  // The end row carries no element.
  EXPECT_TRUE(rows[3].elementType.IsEmpty());
  EXPECT_EQ(rows[3].direction, -1e20);
  EXPECT_EQ(rows[3].length, -1e20);

  RvStFeatureData data;
  Stakeout::connectToTableStyleData(data, &table);
  EXPECT_EQ(data.valueCount(), 14);
  COleVariant value;
  // The value getter reads the current row, so it must be set before the calls below. The index
  // counts from 0: 1 is the curve row, 3 the end row.
  RowProbe::setCurrent(table, 1);
  ASSERT_TRUE(valueOf({&Stakeout::layout_FeatureGetValue, &table}, u"Элемент - Тип", value));
  EXPECT_FALSE(textOf(value).empty());
  EXPECT_EQ(textOf(value), u"Круговая кривая");
  // The getter answers false for a value the row lacks. The curve's length is found under its own
  // name in the next check.
  EXPECT_FALSE(valueOf({&Stakeout::layout_FeatureGetValue, &table}, u"Элемент - Длина", value));
  ASSERT_TRUE(valueOf({&Stakeout::layout_FeatureGetValue, &table}, u"Кривая - Длина", value));
  EXPECT_NEAR(numberOf(value), kCornerK, kStakeTol);
  ASSERT_TRUE(valueOf({&Stakeout::layout_FeatureGetValue, &table}, u"Точка - Пикет", value));
  EXPECT_FALSE(textOf(value).empty());
  ASSERT_TRUE(valueOf({&Stakeout::layout_FeatureGetValue, &table}, u"Точка - Тип", value));
  EXPECT_EQ(textOf(value), u"КП (НКК)");
  // On the end row the element values are refused while the point values are still given.
  RowProbe::setCurrent(table, 3);
  EXPECT_FALSE(valueOf({&Stakeout::layout_FeatureGetValue, &table}, u"Элемент - Тип", value));
  EXPECT_FALSE(valueOf({&Stakeout::layout_FeatureGetValue, &table}, u"Элемент - Направление", value));
  ASSERT_TRUE(valueOf({&Stakeout::layout_FeatureGetValue, &table}, u"Точка - Восток", value));
  EXPECT_NEAR(numberOf(value), 150.0, kStakeTol);
  table.finishCreateTable(nullptr);
}

TEST_F(StakeoutTable, InnerPointsOnTheCurveAtTheStep) {
  struct Case {
    double step;
    std::vector<double> inner;  // distances from the curve start
  };
  std::vector<double> everyMetre;
  // The curve is 52.36 long, so the last whole metre inside it is 52.
  for (int d = 1; d < 53; ++d) everyMetre.push_back(d);
  // Inner points lie at multiples of the step from the curve start, short of its end: step 10
  // stops at 50 because 60 > 52.36. A step of zero, a negative one or NaN gives none; NaN needs
  // its own case because it fails every comparison.
  const Case cases[] = {
      {10.0, {10, 20, 30, 40, 50}},
      {25.0, {25, 50}},
      {60.0, {}},         // a step of at least the curve length
      {0.5, everyMetre},  // below one metre the step is one metre
      {0.0, {}},
      {-5.0, {}},
      {std::nan(""), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Stakeout table = makeTable();
    table.setUsePointOnCurve(true);
    table.setPointOnCurveStep(c.step);
    ASSERT_TRUE(table.startCreateTable(nullptr));
    const AcArray<Stakeout::TableItem>& rows = table.tableItems();
    ASSERT_EQ(rows.length(), 4 + static_cast<int>(c.inner.size()));
    for (size_t i = 0; i < c.inner.size(); ++i) {
      // Inner rows follow the tangent's start and the curve's start, so the first is at index 2
      // and has number 3.
      const Stakeout::TableItem& row = rows[2 + static_cast<int>(i)];
      EXPECT_EQ(row.pointType, CString(u"ТК")) << i;
      EXPECT_NEAR(row.station, kCurveStart + c.inner[i], kStakeTol) << i;
      EXPECT_EQ(row.number, 3 + static_cast<int>(i));
      EXPECT_NEAR(row.curveLength, kCornerK, kStakeTol);  // the element's values repeat on inner rows
    }
    // The curve's end keeps its combined caption and moves down behind the inner points.
    EXPECT_EQ(rows[rows.length() - 2].pointType, CString(u"ККК (НП)"));
    // The estimate must count the inner points as well, not just the elements.
    EXPECT_EQ(table.approximateItemCount(), rows.length());
    table.finishCreateTable(nullptr);
  }
}

TEST_F(StakeoutTable, ShortElementsLeaveNoRows) {
  Stakeout table = makeTable();
  // The curve (52.36 m) is shorter than 60 m: the second tangent's start joins the first one's end.
  table.setEntityMinLength(60.0);
  ASSERT_TRUE(table.startCreateTable(nullptr));
  const AcArray<Stakeout::TableItem>& rows = table.tableItems();
  // Both tangents are 71.13 long and stay. Their two starts and the end row make three rows.
  ASSERT_EQ(rows.length(), 3);
  EXPECT_EQ(rows[0].pointType, CString(u"НП"));
  EXPECT_EQ(rows[1].pointType, CString(u"КП (НП)"));
  // The joined row takes the station where the second tangent starts, 123.49, not the first one's
  // end at 71.13.
  EXPECT_NEAR(rows[1].station, kCurveEnd, kStakeTol);
  EXPECT_EQ(rows[2].pointType, CString(u"КП"));
  table.finishCreateTable(nullptr);
  // The last element short as well: no end row.
  table.setEntityMinLength(80.0);
  // All three elements are now below 80. The build still starts and simply has no rows, unlike a
  // table without an alignment.
  ASSERT_TRUE(table.startCreateTable(nullptr));
  EXPECT_EQ(table.tableItems().length(), 0);
  table.finishCreateTable(nullptr);
  // Without the minimum every element counts.
  table.setUseEntityMinLength(false);
  // The minimum is still 80 here; switching it off is enough to bring all four rows back.
  EXPECT_EQ(table.approximateItemCount(), 4);
}

TEST_F(StakeoutTable, ShortLastElementGivesNoEndRow) {
  RvRsAlignmentPlan plan;
  // The last leg is 0.5 long, below the default minimum of 1.
  rvagtest::setPolylinePlan(plan, {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 0.5)});
  Stakeout table;
  table.setAlignmentId(addPlanAlignment(plan));
  ASSERT_TRUE(table.startCreateTable(nullptr));
  // Only the first tangent's start remains, with a single caption, because nothing ends there and
  // the end row belongs to the dropped leg.
  ASSERT_EQ(table.tableItems().length(), 1);
  EXPECT_EQ(table.tableItems()[0].pointType, CString(u"НП"));
  EXPECT_NEAR(table.tableItems()[0].length, 100.0, kStakeTol);
  table.finishCreateTable(nullptr);
  table.setUseEntityMinLength(false);
  // Two starts and the end row.
  EXPECT_EQ(table.approximateItemCount(), 3);
}

TEST_F(StakeoutTable, NoTableWithoutAnAlignment) {
  Stakeout table;
  EXPECT_FALSE(table.startCreateTable(nullptr));
  EXPECT_EQ(table.approximateItemCount(), 0);
  // An id of some other object, not null but no alignment either: the build is refused and the
  // table ends up with a null id.
  table.setAlignmentId(branch.settings);
  EXPECT_FALSE(table.startCreateTable(nullptr));
  EXPECT_TRUE(table.alignmentId().isNull());
}

TEST_F(StakeoutTable, MembersAndUpdateMarks) {
  Stakeout table;
  EXPECT_EQ(table.name(), CString(u"Разбивочная ведомость"));
  EXPECT_EQ(table.documentType(), RvSt::Alignment_Table_Entity);
  EXPECT_FALSE(table.isDataUsingRange());
  EXPECT_TRUE(table.baseCurveObjectId().isNull());
  EXPECT_TRUE(table.useEntityMinLength());
  EXPECT_DOUBLE_EQ(table.entityMinLength(), 1.0);
  EXPECT_FALSE(table.usePointOnCurve());
  EXPECT_DOUBLE_EQ(table.pointOnCurveStep(), 10.0);
  // Cleared first, so that a mark seen later can only come from the setters in between.
  table.setNeedUpdate(false);
  // Half the point tolerance counts as no change: the old value 1.0 stays and no update is asked
  // for. The three setters below repeat the present values for the same reason.
  table.setEntityMinLength(1.0 + AcGeContext::gTol.equalPoint() / 2.0);
  table.setPointOnCurveStep(10.0);
  table.setUsePointOnCurve(false);
  table.setUseEntityMinLength(true);
  EXPECT_FALSE(table.isNeedUpdate());
  EXPECT_DOUBLE_EQ(table.entityMinLength(), 1.0);
  table.setEntityMinLength(2.0);
  EXPECT_TRUE(table.isNeedUpdate());
  // Cleared again, so the next check proves that the switch marks the table by itself.
  table.setNeedUpdate(false);
  table.setUsePointOnCurve(true);
  EXPECT_TRUE(table.isNeedUpdate());
}

TEST(StakeoutTableStyle, FourteenShiftedAndPlainColumns) {
  // This is a plain test without the fixture, so it must register the classes itself.
  rvagtest::registerClasses();
  RvDbTableStyle style;
  Stakeout::makeDefaultTableStyle(&style);
  EXPECT_FALSE(style.canBeSorted());
  EXPECT_TRUE(style.canBeShifted());
  struct Column {
    const char16_t* upper;
    const char16_t* header;
    const char16_t* name;
    // True for the nine columns that describe an element, false for the five with the row number
    // and the point.
    bool shifted;
  };
  const Column expected[] = {
      {u"", u"№", u"Номер строки", false},
      {u"", u"Тип точки", u"Точка - Тип", false},
      {u"", u"Пикетаж", u"Точка - Пикет", false},
      {u"Координаты точки", u"X", u"Точка - Восток", false},
      {u"Координаты точки", u"Y", u"Точка - Север", false},
      {u"", u"Вид участка", u"Элемент - Тип", true},
      {u"Параметры участка", u"D", u"Элемент - Направление", true},
      {u"Параметры участка", u"L", u"Элемент - Длина", true},
      {u"Параметры участка", u"A", u"Кривая - Угол", true},
      {u"Параметры участка", u"R", u"Кривая - Радиус", true},
      {u"Параметры участка", u"T", u"Кривая - Тангенс", true},
      {u"Параметры участка", u"K", u"Кривая - Длина", true},
      {u"Параметры участка", u"Б", u"Кривая - Биссектриса", true},
      {u"Параметры участка", u"Д", u"Кривая - Домер", true},
  };
  ASSERT_EQ(style.count(), 14);
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    RvRsTableStyleColumn* column = style.at(i);
    EXPECT_EQ(column->upperHeaderText(), CString(expected[i].upper));
    EXPECT_EQ(column->headerText(), CString(expected[i].header));
    // Find gives -1 when the name is absent and 0 when it stands at the very start, hence the
    // bound. The name may be only a part of the content.
    EXPECT_GE(column->contentValue().Find(expected[i].name), 0);
    EXPECT_EQ(column->storedShifted(), expected[i].shifted);
  }
}

TEST_F(StakeoutTable, FilingKeepsEveryMember) {
  Stakeout table;
  table.setAlignmentId(alignment);
  // Each member gets a value other than its default (true, 1, false, 10), so one that was not
  // filed would show up as the default.
  table.setUseEntityMinLength(false);
  table.setEntityMinLength(2.5);
  table.setUsePointOnCurve(true);
  table.setPointOnCurveStep(20.0);
  const std::string bytes = rvagtest::recordBytes(table, &db);
  Stakeout back;
  ASSERT_EQ(rvagtest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_EQ(back.alignmentId(), alignment);
  EXPECT_FALSE(back.useEntityMinLength());
  EXPECT_DOUBLE_EQ(back.entityMinLength(), 2.5);
  EXPECT_TRUE(back.usePointOnCurve());
  EXPECT_DOUBLE_EQ(back.pointOnCurveStep(), 20.0);
  // Writing the read table again must give the same bytes, which also covers fields without a
  // check of their own.
  EXPECT_EQ(rvagtest::recordBytes(back, &db), bytes);
  rvdamage::writeSeed("alignment_table_records", "stakeout", std::string(1, char(1)) + bytes);
  // Tries each shorter length, from no bytes to one byte missing.
  for (size_t n = 0; n < bytes.size(); ++n) {
    Stakeout cut;
    EXPECT_NE(rvagtest::readRecord(cut, bytes.substr(0, n), &db), Acad::eOk) << n;
    // The record holds 20, so the default 10 shows that a failed read does not leave the filed
    // step in the table.
    EXPECT_DOUBLE_EQ(cut.pointOnCurveStep(), 10.0);
  }
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::string changed = bytes;
    // Inverts one byte at a time. The result is ignored, since a changed byte may still give a
    // readable value; the read only has to return.
    changed[n] = static_cast<char>(~changed[n]);
    Stakeout read;
    (void)rvagtest::readRecord(read, changed, &db);
  }
  // A newer version is refused.
  const std::string base = [&] {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    // The qualified call writes the base class fields alone, so a different version number can be
    // put right behind them.
    table.RvDbTableData::dwgOutFields(&filer);
    return rvagtest::filedBytes(filer);
  }();
  AcDbBinaryDwgFiler version(AcDb::kFileFiler, &db);
  // The table's own fields begin with their version. For 2 the read must answer eMakeMeProxy,
  // which makes the host keep the object as a proxy.
  version.writeUInt32(2);
  Stakeout newer;
  EXPECT_EQ(rvagtest::readRecord(newer, base + rvagtest::filedBytes(version), &db), Acad::eMakeMeProxy);
}

TEST_F(StakeoutTable, RegisteredClass) {
  AcRxClass* desc = Stakeout::desc();
  ASSERT_NE(desc, nullptr);
  // The class name and version are stored in drawings, so changing them would affect files already
  // saved.
  EXPECT_EQ(std::u16string(desc->dxfName()), u"RVDBTABLEDATAALIGNMENTENTITY");
  EXPECT_EQ(desc->proxyFlags(), 3071);
  int dwg = 0, release = 0;
  ASSERT_EQ(desc->getClassVersion(dwg, release), Acad::eOk);
  EXPECT_EQ(dwg, 33);
  EXPECT_EQ(release, 174);
  // Looks for a part, as the application name may hold more text around it.
  EXPECT_NE(std::u16string(desc->appName()).find(u"Класс ведомости трассы - Разбивочная"), std::u16string::npos);
}
}  // namespace
