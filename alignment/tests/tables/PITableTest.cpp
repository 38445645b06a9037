// The PI table: rows of the textbook corner checked against the closed formulas of a circular curve,
// broken multi-curves, the station range, filing, the default style and a host table built, saved,
// reopened and rebuilt.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "PITableTestSupport.h"
#include "RvDbTableDataAlignmentPI.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "gisvg.h"

namespace {
// Wide enough for the expected values written with five decimals, which are off by up to 0.000005.
constexpr double kPITol = 1e-5;
constexpr double kPIPi = 3.14159265358979323846;
// The number a row carries where it has no value, so a real 0, such as the station of the start,
// stays distinct from a missing one.
constexpr double kNoRowValue = -1e20;
// The textbook corner: R 50, a left turn of 60 degrees at the PI (100, 0).
const double kCornerTurn = kPIPi / 3;
// Closed formulas with the half angle of 30 degrees: tangent R tan(30), length R times the turn in
// radians, external distance R (1 / cos(30) - 1).
const double kCornerTangent = 50 * std::tan(kCornerTurn / 2);             // 28.86751
const double kCornerLength = 50 * kCornerTurn;                            // 52.35988
const double kCornerExternal = 50 * (1 / std::cos(kCornerTurn / 2) - 1);  // 7.73503
const double kCornerCurveStart = 100 - kCornerTangent;                    // 71.13249

using Rows = std::vector<RvAgPITableItem>;

// Both members describe the latest call: `alignment` is replaced by each addPITable, while
// `styleOfTables` is made once and then shared. rowsOf reads with that style, so it must be set
// before rowsOf is called.
class PITableRows : public rvagpitest::PITableTest {
protected:
  // Each call adds another alignment and another table to the same drawing, so one test can
  // compare several break types side by side.
  AcDbObjectId addPITable(const RvRsAlignmentPlan& plan,
                          RvAg::BreakMultiCurveType breakType = RvAg::kBreakMultiCurveNone) {
    alignment = addAlignment(plan);
    auto* table = new RvDbTableDataAlignmentPI();
    table->setAlignmentId(alignment);
    table->setBreakMultiCurveType(breakType);
    // Made on first use only. A test can therefore change this one style after adding a table, and
    // rowsOf will build with the change.
    if (styleOfTables.isNull()) styleOfTables = addTableStyle(&RvDbTableDataAlignmentPI::makeDefaultTableStyle);
    return appendTable(table, styleOfTables);
  }
  // The rows a build collects (the build is finished again).
  Rows rowsOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbTableDataAlignmentPI> table(id, AcDb::kForRead);
    AcDbObjectPointer<RvDbTableStyle> style(styleOfTables, AcDb::kForRead);
    // A refused start gives no rows and is not followed by finishCreateTable, which only pairs
    // with a start that succeeded.
    if (!table->startCreateTable(style.object())) return {};
    // Copied while the build is still open, so the result does not depend on what finishing does
    // to the table's own list.
    Rows rows = table->tableItems();
    table->finishCreateTable(style.object());
    return rows;
  }
  AcDbObjectId alignment;
  AcDbObjectId styleOfTables;
};

// Compared exactly, since the mark is a stored constant and not a computed result. Neighbouring
// doubles near 1e20 lie 16384 apart, so a small tolerance would mean nothing here.
void expectMissing(double value, const char* what) { EXPECT_EQ(value, kNoRowValue) << what; }

}  // namespace

TEST_F(PITableRows, TheCornerRowsFollowTheCircularCurveFormulas) {
  const AcDbObjectId id = addPITable(rvagtest::cornerPlanR50());
  const Rows rows = rowsOf(id);
  // Stops the test on a wrong count, because rows[0] to rows[2] are indexed below.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].piType, CString(u"НТ"));
  EXPECT_EQ(rows[1].piType, CString(u"ВУ1"));
  EXPECT_EQ(rows[2].piType, CString(u"КТ"));
  for (int i = 0; i < 3; ++i) {
    // The row number and the PI number agree here because no row is left out by a range and no PI
    // is broken into several rows.
    EXPECT_EQ(rows[i].rowNumber, i + 1);
    EXPECT_EQ(rows[i].piNumber, i + 1);
  }
  // Start: the distance to the PI and the first straight insert, heading east.
  EXPECT_NEAR(rows[0].station, 0, kPITol);
  EXPECT_NEAR(rows[0].distanceToNext, 100, kPITol);
  // The straight insert stops where the curve starts: 100 - 28.86751 = 71.13249, while the
  // distance above runs on to the PI itself.
  EXPECT_NEAR(rows[0].insertLength, kCornerCurveStart, kPITol);
  // Directions are azimuths, clockwise from north in radians, so east is a quarter turn.
  EXPECT_NEAR(rows[0].insertDirection, kPIPi / 2, kPITol);
  expectMissing(rows[0].curveAngle, "no angle on the start row");
  // The PI.
  const RvAgPITableItem& pi = rows[1];
  // The PI lies off the curve. Its station is the curve start plus the entry tangent, 71.13249 +
  // 28.86751 = 100.
  EXPECT_NEAR(pi.station, 100, kPITol);
  EXPECT_NEAR(pi.east, 100, kPITol);
  EXPECT_NEAR(pi.north, 0, kPITol);
  // The turn appears twice: as a positive size in either turnLeft or turnRight, with the other one
  // missing, and as the signed curveAngle, negative to the left.
  EXPECT_NEAR(pi.turnLeft, kCornerTurn, kPITol);
  expectMissing(pi.turnRight, "a left turn");
  EXPECT_NEAR(pi.curveAngle, -kCornerTurn, kPITol);
  EXPECT_NEAR(pi.radius, 50, kPITol);
  EXPECT_NEAR(pi.entryTangent, 28.86751, kPITol);
  EXPECT_NEAR(pi.exitTangent, kCornerTangent, kPITol);
  EXPECT_NEAR(pi.curveLength, 52.35988, kPITol);
  EXPECT_NEAR(pi.externalDistance, kCornerExternal, kPITol);
  EXPECT_NEAR(pi.externalDistance, 7.73503, kPITol);
  // What the curve saves against going through the PI: 2 * 28.86751 - 52.35988 = 5.37515.
  EXPECT_NEAR(pi.tangentCurveDifference, 2 * kCornerTangent - kCornerLength, kPITol);
  EXPECT_NEAR(pi.tangentCurveDifference, 5.37515, kPITol);
  EXPECT_NEAR(pi.curveStartStation, 71.13249, kPITol);
  EXPECT_NEAR(pi.curveEndStation, 123.49236, kPITol);
  // With no spirals the circle takes up the whole curve, so both pairs of stations coincide.
  EXPECT_NEAR(pi.circleStartStation, kCornerCurveStart, kPITol);
  EXPECT_NEAR(pi.circleEndStation, kCornerCurveStart + kCornerLength, kPITol);
  expectMissing(pi.entrySpiralLength, "no spirals");
  expectMissing(pi.entrySpiralStartStation, "no spirals");
  // From the PI (100, 0) to the end (150, 86.60254): the square root of 50 squared plus 86.60254
  // squared is 100.
  EXPECT_NEAR(pi.distanceToNext, 100, kPITol);
  EXPECT_NEAR(pi.insertLength, 100 - kCornerTangent, kPITol);
  // The outgoing tangent heads 60 degrees left of east: azimuth 30 degrees.
  EXPECT_NEAR(pi.insertDirection, kPIPi / 6, kPITol);
  // End: designation, station and coordinates only.
  const RvAgPITableItem& end = rows[2];
  // Two straights and the curve, not the way through the PI: 200 - 5.37515 = 194.62485.
  EXPECT_NEAR(end.station, 2 * kCornerCurveStart + kCornerLength, kPITol);
  EXPECT_NEAR(end.station, 194.62485, kPITol);
  EXPECT_NEAR(end.east, 150, kPITol);
  EXPECT_NEAR(end.north, 86.60254, kPITol);
  expectMissing(end.distanceToNext, "nothing after the end");
  expectMissing(end.insertLength, "nothing after the end");
}

TEST_F(PITableRows, ACornerWithoutCurveHasItsAnglesButNoCurveValues) {
  RvRsAlignmentPlan plan;
  // East, then south: a right turn of 90 degrees, the opposite sign to the corner of R 50.
  rvagtest::setPolylinePlan(plan, {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, -50)});
  const Rows rows = rowsOf(addPITable(plan));
  ASSERT_EQ(rows.size(), 3u);
  const RvAgPITableItem& pi = rows[1];
  EXPECT_NEAR(pi.turnRight, kPIPi / 2, kPITol);
  EXPECT_NEAR(pi.curveAngle, kPIPi / 2, kPITol);
  expectMissing(pi.turnLeft, "a right turn");
  // Without a curve these values are missing rather than 0, so a table cell can tell "no curve"
  // from a measured zero.
  for (double value : {pi.radius, pi.entryTangent, pi.exitTangent, pi.curveLength, pi.externalDistance,
                       pi.tangentCurveDifference, pi.curveStartStation})
    expectMissing(value, "no curve");
  // No tangent length is taken off, so each insert is its whole leg, 100 and then 50.
  EXPECT_NEAR(pi.insertLength, 50, kPITol);
  EXPECT_NEAR(rows[0].insertLength, 100, kPITol);
}

TEST_F(PITableRows, ASingleTangentGivesTheStartAndTheEnd) {
  RvRsAlignmentPlan plan;
  // A line due north, so the azimuth is 0, and there is no PI between the start row and the end
  // row.
  rvagtest::setPolylinePlan(plan, {AcGePoint2d(0, 0), AcGePoint2d(0, 80)});
  const Rows rows = rowsOf(addPITable(plan));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0].distanceToNext, 80, kPITol);
  EXPECT_NEAR(rows[0].insertLength, 80, kPITol);
  EXPECT_NEAR(rows[0].insertDirection, 0, kPITol);  // north
  EXPECT_NEAR(rows[1].station, 80, kPITol);
}

TEST_F(PITableRows, ARangeWithoutTheStartKeepsThePINumbers) {
  const AcDbObjectId id = addPITable(rvagtest::cornerPlanR50());
  {
    // The inner block closes the table before rowsOf opens it again for read.
    AcDbObjectPointer<RvDbTableDataAlignmentPI> table(id, AcDb::kForWrite);
    table->setUseRangeAutoStart(false);
    // From 50 on, the start at station 0 drops out, while the PI at 100 and the end at 194.62485
    // stay.
    table->setRangeStartValue(50);
  }
  const Rows rows = rowsOf(id);
  ASSERT_EQ(rows.size(), 2u);
  // Rows are counted anew from 1, but the PI keeps the number and designation it has in the whole
  // alignment.
  EXPECT_EQ(rows[0].rowNumber, 1);
  EXPECT_EQ(rows[0].piNumber, 2);
  EXPECT_EQ(rows[0].piType, CString(u"ВУ1"));
  AcDbObjectPointer<RvDbTableDataAlignmentPI> table(id, AcDb::kForRead);
  EXPECT_EQ(table->approximateItemCount(), 2);
  // Only the start of the range was set. The end still follows the alignment and gives its full
  // length.
  EXPECT_NEAR(table->rangeEndValue(), 2 * kCornerCurveStart + kCornerLength, kPITol);
}

TEST_F(PITableRows, MultiCurvesBrokenPerArcAndPerElement) {
  struct Case {
    RvAg::BreakMultiCurveType type;
    std::vector<CString> designations;
  };
  // The run is one PI with two arcs and a spiral between them. Unbroken it takes one row, per arc
  // two, per element three. The suffix after the PI number appears only when the PI really splits.
  const Case cases[] = {
      {RvAg::kBreakMultiCurveNone, {u"НТ", u"ВУ1", u"КТ"}},
      {RvAg::kBreakMultiCurvePerArc, {u"НТ", u"ВУ1-1", u"ВУ1-2", u"КТ"}},
      {RvAg::kBreakMultiCurveEach, {u"НТ", u"ВУ1-1", u"ВУ1-2", u"ВУ1-3", u"КТ"}},
  };
  const RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  for (const Case& c : cases) {
    // Names the break type in a failure, since all three cases run through the same checks.
    SCOPED_TRACE(int(c.type));
    const AcDbObjectId id = addPITable(plan, c.type);
    const Rows rows = rowsOf(id);
    ASSERT_EQ(rows.size(), c.designations.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].piType, c.designations[r]);
      EXPECT_EQ(rows[r].rowNumber, int(r) + 1);
    }
    AcDbObjectPointer<RvDbTableDataAlignmentPI> table(id, AcDb::kForRead);
    // The estimate has to count the sub-curve rows too, without a build being started.
    EXPECT_EQ(table->approximateItemCount(), int(rows.size()));
    // The end row is the last one, so the multi-curve ends one before it: index 3 of 5 rows when
    // broken per element. Unbroken, this is 1 and the loop below does not run.
    const size_t last = rows.size() - 2;  // the last row of the multi-curve
    for (size_t r = 1; r < last; ++r) {
      // Within the broken PI: the distance to the next sub-curve's PI point, no straight insert.
      const AcGePoint2d here(rows[r].east, rows[r].north), next(rows[r + 1].east, rows[r + 1].north);
      // The straight distance between the two PI points, not a difference of stations along the
      // curve.
      EXPECT_NEAR(rows[r].distanceToNext, here.distanceTo(next), kPITol);
      expectMissing(rows[r].insertLength, "insert only after the last sub-curve");
    }
    // The tangent after the run is 100 long and belongs to the last sub-curve alone.
    EXPECT_NEAR(rows[last].insertLength, 100, kPITol);
    // The start row reaches the first PI point of the multi-curve.
    EXPECT_NEAR(rows[0].distanceToNext, AcGePoint2d(-100, 0).distanceTo(AcGePoint2d(rows[1].east, rows[1].north)),
                kPITol);
    // The tangent before the run, from (-100, 0) to the first spiral at (0, 0), is not changed by
    // the breaking.
    EXPECT_NEAR(rows[0].insertLength, 100, kPITol);
  }
}

TEST_F(PITableRows, TheUnbrokenMultiCurveSpansItsFirstAndLastArcs) {
  const RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  const Rows rows = rowsOf(addPITable(plan));
  ASSERT_EQ(rows.size(), 3u);
  const RvAgPITableItem& pi = rows[1];
  // Stations with the full-length argument; this plan does not use full length, so they are the
  // elements' own.
  EXPECT_NEAR(pi.curveStartStation, 100, kPITol);
  // Element 5 is the exit spiral and element 4 the second arc. The curve stations include the end
  // spirals, the circle stations below do not.
  EXPECT_NEAR(pi.curveEndStation, plan.at(5)->endStation(0), kPITol);
  // The curve starts at 100 and the entry spiral is 40 long, so the first arc starts at 140.
  EXPECT_NEAR(pi.circleStartStation, 140, kPITol);
  EXPECT_NEAR(pi.circleEndStation, plan.at(4)->endStation(0), kPITol);
  EXPECT_NEAR(pi.radius, 200, kPITol);  // the first arc's
  EXPECT_NEAR(pi.entrySpiralLength, 40, kPITol);
  EXPECT_NEAR(pi.exitSpiralLength, 40, kPITol);
  EXPECT_NEAR(pi.entrySpiralStartStation, 100, kPITol);
  // Spirals and arcs together: 40 + 60 + 30 + 40 + 40 = 210.
  EXPECT_NEAR(pi.curveLength, 40 + 200 * 0.3 + 30 + 100 * 0.4 + 40, kPITol);
  // The total turn: spirals of 40 / (2 R), the middle spiral's mean curvature over 30, the arcs.
  const double turn = 40 / 400.0 + 0.3 + 30 * (1 / 200.0 + 1 / 100.0) / 2 + 0.4 + 40 / 200.0;
  // The parts add up to 0.1 + 0.3 + 0.225 + 0.4 + 0.2 = 1.225 radians. The tolerance is wider than
  // for the other values.
  EXPECT_NEAR(pi.turnLeft, turn, 1e-4);
}

TEST_F(PITableRows, ABrokenRowPerArcTakesTheArcsOwnValues) {
  const RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  const Rows rows = rowsOf(addPITable(plan, RvAg::kBreakMultiCurvePerArc));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NEAR(rows[1].radius, 200, kPITol);
  EXPECT_NEAR(rows[2].radius, 100, kPITol);
  // A broken row counts its arc alone, 200 * 0.3 = 60 and 100 * 0.4 = 40, unlike the unbroken row,
  // whose length takes in the spirals.
  EXPECT_NEAR(rows[1].curveLength, 60, kPITol);
  EXPECT_NEAR(rows[2].curveLength, 40, kPITol);
  // The two rows meet at the middle of the middle spiral.
  const double middle = plan.at(3)->startStation(0) + 15;
  // The middle spiral starts at 100 + 40 + 60 = 200, so one row ends and the next begins at
  // station 215, with neither gap nor overlap.
  EXPECT_NEAR(rows[1].curveEndStation, middle, kPITol);
  EXPECT_NEAR(rows[2].curveStartStation, middle, kPITol);
  EXPECT_NEAR(rows[1].curveStartStation, 100, kPITol);
  EXPECT_NEAR(rows[1].entrySpiralLength, 40, kPITol);
  EXPECT_NEAR(rows[2].exitSpiralLength, 40, kPITol);
  // Breaking only divides the turn: both parts together must give the turn of the unbroken PI,
  // 1.225 radians.
  EXPECT_NEAR(rows[1].turnLeft + rows[2].turnLeft, rowsOf(addPITable(plan))[1].turnLeft, 1e-6);
}

TEST_F(PITableRows, NoAlignmentNoTable) {
  auto* table = new RvDbTableDataAlignmentPI();
  // addPITable is not used here, so the style rowsOf depends on is set by hand.
  styleOfTables = addTableStyle(&RvDbTableDataAlignmentPI::makeDefaultTableStyle);
  const AcDbObjectId id = appendTable(table, styleOfTables);
  // Holds both when the start of the build is refused and when it succeeds with no rows.
  EXPECT_TRUE(rowsOf(id).empty());
  AcDbObjectPointer<RvDbTableDataAlignmentPI> opened(id, AcDb::kForRead);
  EXPECT_EQ(opened->approximateItemCount(), 0);
  EXPECT_TRUE(opened->alignmentId().isNull());
  EXPECT_EQ(opened->rangeEndValue(), kNoRowValue);
}

TEST_F(PITableRows, FilingKeepsTheAlignmentAndTheBreakType) {
  const AcDbObjectId id = addPITable(rvagtest::cornerPlanR50(), RvAg::kBreakMultiCurveEach);
  // Declared before the object pointer below, so the pointer is destroyed, and its object closed,
  // before this database goes.
  AcDbDatabase back(false, true);
  const AcDbObjectId reopened = rvagtest::saveAndReopen(db, back, id);
  ASSERT_FALSE(reopened.isNull());
  AcDbObjectPointer<RvDbTableDataAlignmentPI> table(reopened, AcDb::kForRead);
  ASSERT_EQ(table.openStatus(), Acad::eOk);
  EXPECT_EQ(table->breakMultiCurveType(), RvAg::kBreakMultiCurveEach);
  // An object id is valid in one database only. The handle is what the file keeps, so handles are
  // compared.
  EXPECT_EQ(table->alignmentId().handle(), alignment.handle());
  EXPECT_EQ(table->name(), CString(u"Ведомость углов поворота"));
  EXPECT_EQ(table->documentType(), RvSt::Alignment_Table_PI);
}

TEST_F(PITableRows, ANewerOrCutRecordIsRefused) {
  RvDbTableDataAlignmentPI table;
  table.setBreakMultiCurveType(RvAg::kBreakMultiCurvePerArc);
  rvagtest::Bytes bytes = rvagtest::fileOut(table);
  // The record ends with the tagged version (1 + 4 bytes), the tagged soft pointer (1 + 8) and the
  // tagged break type (1 + 1).
  const size_t versionTag = bytes.size() - 2 - 9 - 5;
  // Makes sure the offset really hits the version before bytes are changed there. The byte after
  // the tag is the low byte of the version, 1.
  ASSERT_EQ(bytes[versionTag], AcDbBinaryDwgFiler::kTagInt32);
  ASSERT_EQ(bytes[versionTag + 1], 1u);
  EXPECT_EQ(bytes.back(), 1u);
  RvDbTableDataAlignmentPI back;
  // The unchanged bytes must read back first. Otherwise the refusals below could come from
  // something other than the change.
  ASSERT_EQ(rvagtest::fileIn(back, bytes), Acad::eOk);
  EXPECT_EQ(back.breakMultiCurveType(), RvAg::kBreakMultiCurvePerArc);
  rvdamage::writeSeed("alignment_pi_segment_records", "pi_table",
                      std::string(1, char(0)) + std::string(bytes.begin(), bytes.end()));
  rvagtest::Bytes newerBytes = bytes;
  // Only the version goes from 1 to 2.
  newerBytes[versionTag + 1] = 2;
  RvDbTableDataAlignmentPI newer;
  // This status tells the drawing to keep the object as a proxy, so data of a newer version is
  // carried along instead of being misread.
  EXPECT_EQ(rvagtest::fileIn(newer, newerBytes), Acad::eMakeMeProxy);
  // The record says per arc, yet the object stays at its default: nothing is taken from a refused
  // record.
  EXPECT_EQ(newer.breakMultiCurveType(), RvAg::kBreakMultiCurveNone);
  // Every cut inside the class's own fields is refused and leaves the defaults.
  for (size_t cut = versionTag; cut < bytes.size(); ++cut) {
    RvDbTableDataAlignmentPI damaged;
    // Runs from a record without any of the class's own bytes to one that lacks just the last, 16
    // cuts in all. The break type may only be set once everything has been read successfully.
    EXPECT_NE(rvagtest::fileIn(damaged, rvagtest::Bytes(bytes.begin(), bytes.begin() + cut)), Acad::eOk) << cut;
    EXPECT_EQ(damaged.breakMultiCurveType(), RvAg::kBreakMultiCurveNone) << cut;
  }
}

TEST_F(PITableRows, TheDefaultStyleHasThirteenColumns) {
  RvDbTableStyle style;
  RvDbTableDataAlignmentPI::makeDefaultTableStyle(&style);
  EXPECT_FALSE(style.canBeSorted());
  EXPECT_TRUE(style.canBeShifted());
  const std::u16string headers[] = {u"№",
                                    u"Обозначение точки",
                                    u"А",
                                    u"Б",
                                    u"Расстояние между точками",
                                    u"Угол",
                                    u"Радиус",
                                    u"Тангенс",
                                    u"Кривая",
                                    u"Длина переходной кривой",
                                    u"НК",
                                    u"KК",
                                    u"Прямая вставка"};
  // Stops here on a wrong count, since the loop reads columns 0 to 12.
  ASSERT_EQ(style.count(), 13);
  for (int c = 0; c < 13; ++c) {
    EXPECT_EQ(std::u16string(style.at(c)->headerText()), headers[c]) << c;
    // The two shifted columns are the distance between points and the straight insert, values that
    // belong between two points and not to one of them.
    EXPECT_EQ(style.at(c)->storedShifted(), c == 4 || c == 12) << c;
  }
  // Column 12: a Latin K, then a Cyrillic К; columns 3 and 4 Cyrillic letters.
  EXPECT_EQ(std::u16string(style.at(11)->headerText()), std::u16string(u"\u004b\u041a"));
  // at() counts from 0, so index 2 is the third column. Cyrillic А looks just like Latin A, so the
  // escape shows which letter is meant.
  EXPECT_EQ(std::u16string(style.at(2)->headerText()), std::u16string(u"\u0410"));
  EXPECT_EQ(std::u16string(style.at(3)->headerText()), std::u16string(u"\u0411"));
  // The upper header spans a group: the coordinates from index 2, the curve's start and end
  // stations from index 10.
  EXPECT_EQ(std::u16string(style.at(2)->upperHeaderText()), std::u16string(u"Координаты точки"));
  EXPECT_EQ(std::u16string(style.at(10)->upperHeaderText()), std::u16string(u"Пикет"));
  EXPECT_NE(std::u16string(style.at(11)->contentValue()).find(u"Пикетаж - Конец кривой"), std::u16string::npos);
}

TEST_F(PITableRows, AHostTableIsBuiltSavedReopenedAndRebuiltUnchanged) {
  const AcDbObjectId id = addPITable(rvagtest::cornerPlanR50());
  ASSERT_TRUE(buildHostTables(id));
  const auto cells = hostCells(id);
  ASSERT_FALSE(cells.empty());
  bool sawPI = false, sawEndHeader = false;
  for (const auto& row : cells) {
    for (const auto& cell : row) {
      sawPI = sawPI || cell == u"ВУ1";
      // Latin K followed by Cyrillic К, as in the default style. Typed with two letters of one
      // alphabet it would look the same and never match.
      sawEndHeader = sawEndHeader || cell == u"\u004b\u041a";
    }
  }
  EXPECT_TRUE(sawPI);
  EXPECT_TRUE(sawEndHeader);
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  // In the SVG the text stands between tags, so the angle brackets make this a match of the whole
  // text.
  EXPECT_NE(rvgiToSvg(list).find(">ВУ1<"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"alignment-pi-table.svg"));

  expectReopenedAndRebuiltUnchanged(id);
}

TEST_F(PITableRows, ASubCurveThatDoesNotTurnLeavesItsPointValuesMissing) {
  // A U-turn: the plan halves the half circle into two multi-curve PIs at (50, -50) and (50, 50);
  // broken per arc, each sub-curve is the whole half circle, whose end tangents never meet.
  RvRsAlignmentPlan plan;
  // East along y = -50, a left half circle of radius 50 about the origin, then back west along y =
  // 50.
  plan.append(new RvRsPlanEntityTangent(-50, -50, 0, -50));
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(0, -50), AcGePoint2d(0, 0), AcGePoint2d(0, 50), 0));
  plan.append(new RvRsPlanEntityTangent(0, 50, -50, 50));
  const Rows whole = rowsOf(addPITable(plan));
  // Start, two PIs and end. Each half is a quarter circle with a tangent of 50 * tan(45) = 50,
  // which puts the PIs at x = 50.
  ASSERT_EQ(whole.size(), 4u);
  EXPECT_NEAR(whole[1].east, 50, kPITol);
  EXPECT_NEAR(whole[1].north, -50, kPITol);
  EXPECT_NEAR(whole[0].distanceToNext, 100, kPITol);

  const Rows broken = rowsOf(addPITable(plan, RvAg::kBreakMultiCurvePerArc));
  ASSERT_EQ(broken.size(), 4u);
  for (int r : {1, 2}) {
    SCOPED_TRACE(r);
    // Each PI gives a single sub-curve, so the designations carry no suffix even though breaking
    // is on.
    EXPECT_EQ(broken[r].piType, r == 1 ? CString(u"ВУ1") : CString(u"ВУ2"));
    for (double value :
         {broken[r].station, broken[r].east, broken[r].north, broken[r].distanceToNext, broken[r].curveAngle,
          broken[r].entryTangent, broken[r].externalDistance, broken[r].insertDirection})
      expectMissing(value, "built on a PI point that does not exist");
    // The radius comes from the arc and needs no PI point, so it stays.
    EXPECT_NEAR(broken[r].radius, 50, kPITol);
  }
  expectMissing(broken[0].distanceToNext, "the next PI point does not exist");
  // The end row takes its coordinates from the end of the alignment and is not touched by the
  // missing PI points.
  EXPECT_NEAR(broken[3].east, -50, kPITol);
}

TEST_F(PITableRows, RowsUseTheirOwnStylesCoordinateReference) {
  // "ОсьВУ": origin (10, 20), its X axis along world +Y, its Y axis along world -X; world (x, y) is
  // (y - 20, 10 - x) there.
  AcDbUCSTable* ucs = nullptr;
  ASSERT_EQ(db.getUCSTable(ucs, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbUCSTableRecord();
  record->setName(u"ОсьВУ");
  record->setOrigin(AcGePoint3d(10, 20, 0));
  record->setXAxis(AcGeVector3d(0, 1, 0));
  record->setYAxis(AcGeVector3d(-1, 0, 0));
  // The table owns the record once it is added. Record and table are then closed, so that the
  // build can open them.
  ASSERT_EQ(ucs->add(record), Acad::eOk);
  record->close();
  ucs->close();
  const AcDbObjectId id = addPITable(rvagtest::cornerPlanR50());
  {
    // Changes the shared style that rowsOf builds with. The block closes it before it is opened
    // for read.
    AcDbObjectPointer<RvDbTableStyle> style(styleOfTables, AcDb::kForWrite);
    style->setCoordinateReference(RvSt::kCoordNamedUCS);
    style->setCoordinateUCSName(u"ОсьВУ");
  }
  // A previous build left the world in force.
  RvStFeatureData::coordinateReferenceInit(RvSt::kCoordWorld, CString());
  const Rows rows = rowsOf(id);
  // The reference is static state shared by all tables. It is cleared before the ASSERT, so a
  // wrong row count cannot leave it to the next test.
  RvStFeatureData::coordinateReferenceClear();
  ASSERT_EQ(rows.size(), 3u);
  // The PI at world (100, 0) becomes (0 - 20, 10 - 100) = (-20, -90). In world coordinates east
  // would be 100, so the style's reference must have replaced the one in force.
  EXPECT_NEAR(rows[1].east, 0 - 20, kPITol);
  EXPECT_NEAR(rows[1].north, 10 - 100, kPITol);
  // The end at world (150, 86.60254) becomes (66.60254, -140).
  EXPECT_NEAR(rows[2].east, 86.60254 - 20, kPITol);
  EXPECT_NEAR(rows[2].north, 10 - 150, kPITol);
  // Lengths and angles are measured in the drawing.
  EXPECT_NEAR(rows[1].station, 100, kPITol);
  EXPECT_NEAR(rows[1].distanceToNext, 100, kPITol);
}
