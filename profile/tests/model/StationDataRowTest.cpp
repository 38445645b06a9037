// A station data row on its own and inside a record: stations and their ordering, column values,
// display and expression values, and following the PVI chain.
#include <gtest/gtest.h>

#include "StationDataTestSupport.h"

namespace {

using rvpfsdtest::StationDataDrawingTest;
// Works on single RvRsProfileStationDataValue objects, both loose and inside a record. A column
// slot holds an integer, a double and a text side by side, and the parent record's column type and
// format decide which is used; a loose row has no types and mostly falls back on its text. Slots
// must exist before setValue, through setColumnCount on a loose row or newValue on a record that
// has its columns. Tests of ranges and PVI changes store a starting state with setData, which
// takes fields as given, and then apply the edits.
constexpr double kSdRowNoStation = -1e20;
constexpr int kSdRowLast = 2147483647;

class StationDataRowTest : public StationDataDrawingTest {};

TEST_F(StationDataRowTest, ConstructionValues) {
  const RvRsProfileStationDataValue row;
  EXPECT_EQ(row.parentData(), nullptr);
  EXPECT_EQ(row.ownerDbObject(), nullptr);
  EXPECT_EQ(row.station(), kSdRowNoStation);
  EXPECT_EQ(row.stationPVI(), -1);
  EXPECT_EQ(row.elevation(), 0.0);
  EXPECT_EQ(row.startStation(), kSdRowNoStation);
  EXPECT_EQ(row.startStationPVI(), -1);
  EXPECT_EQ(row.endStation(), kSdRowNoStation);
  EXPECT_EQ(row.endStationPVI(), -1);
  EXPECT_EQ(row.startElevation(), 0.0);
  EXPECT_EQ(row.endElevation(), 0.0);
  EXPECT_TRUE(row.visibility());
  EXPECT_FALSE(row.isValueRange());
  // Pinned because the limits at which a station snaps to a PVI depend on this number.
  EXPECT_EQ(RvRsProfileStationDataValue::realStationTolerance, 0.01);
}

TEST_F(StationDataRowTest, SetStationMakesItLiteralAndSetStationPVIKeepsTheStation) {
  RvRsProfileStationDataValue row;
  row.setStationPVI(4);
  EXPECT_EQ(row.stationPVI(), 4);
  // A literal station replaces the reference: 4 becomes -1. The other direction is not symmetric,
  // since setting a reference leaves 30.0 stored beneath it.
  row.setStation(30.0);
  EXPECT_EQ(row.station(), 30.0);
  EXPECT_EQ(row.stationPVI(), -1);
  row.setStationPVI(kSdRowLast);
  EXPECT_EQ(row.station(), 30.0);
  EXPECT_EQ(row.stationPVI(), kSdRowLast);
}

// The range setters: which edits exchange the ends and which do not.
TEST_F(StationDataRowTest, RangeSettersKeepTheRangeOrdered) {
  enum Edit { kStart, kEnd, kStartPVI, kEndPVI };
  struct Case {
    const char* what;
    double start;
    int startPVI;
    double end;
    int endPVI;
    Edit edit;
    double value;
    double wantStart;
    int wantStartPVI;
    double wantEnd;
    int wantEndPVI;
  };
  // Ends are exchanged just when both are literal or both are references. Start 30 against end 20
  // gives 20 to 30; references 4 and 2 give 2 and 4. In a mixed pair the index says nothing about
  // its station without a profile, so the order stays. The markers need care: an unset end of
  // -1e20 lies below a start of 30, and a literal end's -1 below reference 4, yet neither may
  // cause an exchange.
  const Case cases[] = {
      {"start beyond a literal end", 10, -1, 20, -1, kStart, 30, 20, -1, 30, -1},
      {"start inside", 10, -1, 20, -1, kStart, 15, 15, -1, 20, -1},
      {"start beyond an unset end", 10, -1, kSdRowNoStation, -1, kStart, 30, 30, -1, kSdRowNoStation, -1},
      {"start beyond an end given by a PVI", 10, -1, 20, 2, kStart, 30, 30, -1, 20, 2},
      {"start replaces a start reference", 10, 3, 20, -1, kStart, 5, 5, -1, 20, -1},
      {"end before a literal start", 10, -1, 20, -1, kEnd, 5, 5, -1, 10, -1},
      {"end before an unset start", kSdRowNoStation, -1, 20, -1, kEnd, 5, kSdRowNoStation, -1, 5, -1},
      {"end before a start given by a PVI", 10, 1, 20, -1, kEnd, 5, 10, 1, 5, -1},
      {"end replaces an end reference", 10, -1, 20, 4, kEnd, 25, 10, -1, 25, -1},
      {"start reference after the end reference", 0, -1, 0, 2, kStartPVI, 4, 0, 2, 0, 4},
      {"start reference before the end reference", 0, -1, 0, 5, kStartPVI, 4, 0, 4, 0, 5},
      {"start reference with a literal end", 0, -1, 0, -1, kStartPVI, 4, 0, 4, 0, -1},
      {"end reference before the start reference", 0, 3, 0, -1, kEndPVI, 1, 0, 1, 0, 3},
      {"end reference after the start reference", 0, 1, 0, -1, kEndPVI, 3, 0, 1, 0, 3},
      {"end reference with a literal start", 0, -1, 0, -1, kEndPVI, 1, 0, -1, 0, 1},
  };
  for (const Case& c : cases) {
    RvRsProfileStationDataValue row;
    row.setData(0, -1, c.start, c.startPVI, c.end, c.endPVI, 0, 0, 0, {}, {}, {}, true);
    switch (c.edit) {
      case kStart: row.setStartStation(c.value); break;
      case kEnd: row.setEndStation(c.value); break;
      // The table keeps edit values as doubles; small whole numbers convert back to an index
      // exactly.
      case kStartPVI: row.setStartStationPVI(static_cast<int>(c.value)); break;
      case kEndPVI: row.setEndStationPVI(static_cast<int>(c.value)); break;
    }
    // Both ends are compared in full, because editing one may move the other or clear a reference.
    EXPECT_EQ(row.startStation(), c.wantStart) << c.what;
    EXPECT_EQ(row.startStationPVI(), c.wantStartPVI) << c.what;
    EXPECT_EQ(row.endStation(), c.wantEnd) << c.what;
    EXPECT_EQ(row.endStationPVI(), c.wantEndPVI) << c.what;
  }
}

TEST_F(StationDataRowTest, SetDataAppliesNoOrderingAndGetDataGivesItBack) {
  RvRsProfileStationDataValue row;
  // Filled first, so that setData has to replace existing values and not just fill an empty row.
  rvpfsdtest::fillStationDataRow(row, 2);
  // Both pairs are reversed on purpose, 90 before 10 and reference 5 before 1, and must come back
  // that way. Callers who need an ordered range have to use the setters or the real stations.
  row.setData(1, 2, 90, 5, 10, 1, 3, 4, 6, AcDbIntArray{1, 2}, AcGeDoubleArray{0.5, 1.5},
              AcArray<CString>{CString(u"a"), CString(u"б")}, false);
  double station = 0, start = 0, end = 0, elevation = 0, startElevation = 0, endElevation = 0;
  int stationPVI = 0, startPVI = 0, endPVI = 0;
  // Starts as true, so the false checked below can come from getData alone.
  bool visible = true;
  AcDbIntArray integers;
  AcGeDoubleArray doubles;
  AcArray<CString> strings;
  row.getData(station, stationPVI, start, startPVI, end, endPVI, elevation, startElevation, endElevation, integers,
              doubles, strings, visible);
  EXPECT_EQ(station, 1);
  EXPECT_EQ(stationPVI, 2);
  EXPECT_EQ(start, 90);
  EXPECT_EQ(startPVI, 5);
  EXPECT_EQ(end, 10);
  EXPECT_EQ(endPVI, 1);
  EXPECT_EQ(elevation, 3);
  EXPECT_EQ(startElevation, 4);
  EXPECT_EQ(endElevation, 6);
  EXPECT_FALSE(visible);
  ASSERT_EQ(integers.length(), 2);
  EXPECT_EQ(integers[1], 2);
  EXPECT_EQ(doubles[0], 0.5);
  EXPECT_EQ(strings[1], CString(u"б"));
}

TEST_F(StationDataRowTest, SetColumnCountGivesZeroValues) {
  RvRsProfileStationDataValue row;
  rvpfsdtest::fillStationDataRow(row, 2);
  // The row already had two filled columns. Slots 0 and 1 are expected to be zero as well as the
  // new slot 2, so the call wipes the row's values and does not just extend them.
  row.setColumnCount(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row.valueInteger(i), 0);
    EXPECT_EQ(row.valueDouble(i), 0.0);
    EXPECT_EQ(row.valueString(i), CString());
  }
  // Each overload writes its own kind of value and leaves the other two in the slot alone.
  row.setValue(2, 5);
  row.setValue(2, 2.5);
  row.setValue(2, CString(u"x"));
  int i = 0;
  double d = 0;
  CString s;
  row.getValue(2, i);
  row.getValue(2, d);
  row.getValue(2, s);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(s, CString(u"x"));
}

TEST_F(StationDataRowTest, CopyTakesEveryFieldAndTheParentButNotTheOwner) {
  RvRsProfileStationData record;
  rvpfsdtest::fillStationDataRecord(record);
  const RvRsProfileStationDataValue& source = *record.at(0);
  const RvRsProfileStationDataValue copy(source);
  // The copy points at the record without being one of its rows, so a parent does not prove
  // membership. The record has to outlive the copy, which it does here by being declared first.
  EXPECT_EQ(copy.parentData(), &record);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
  rvpfsdtest::expectSameStationDataRow(copy, source);
  RvRsProfileStationDataValue assigned;
  assigned = source;
  EXPECT_EQ(assigned.parentData(), &record);
  rvpfsdtest::expectSameStationDataRow(assigned, source);
}

// Variants follow the parent's column type; without a parent a row gives its text.
TEST_F(StationDataRowTest, VariantValueFollowsTheColumnType) {
  RvRsProfileStationData record;
  rvpfsdtest::fillStationDataRecord(record);
  RvRsProfileStationDataValue& row = *record.at(0);
  // One variant is reused for an integer, a text and a double, so getValue has to replace both the
  // type and the old content.
  COleVariant value;
  row.getValue(0, value);
  // Stops the test before the wrong union member is read if the type is not the expected one.
  ASSERT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 10);
  row.getValue(1, value);
  ASSERT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(CString(value.bstrVal), CString(u"знач Б"));
  row.getValue(2, value);
  ASSERT_EQ(value.vt, VT_R8);
  EXPECT_EQ(value.dblVal, 0.75);
  EXPECT_EQ(row.valueType(2), RvSt::kValueDistance);
  // The flag comes from the parent record; a row without a parent answers false.
  EXPECT_TRUE(row.isValueRange());

  RvRsProfileStationDataValue orphan;
  rvpfsdtest::fillStationDataRow(orphan, 1);
  orphan.getValue(0, value);
  ASSERT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(CString(value.bstrVal), CString(u"знач А"));
  EXPECT_EQ(orphan.valueType(0), RvSt::kValueString);
}

TEST_F(StationDataRowTest, ExpressionValueByColumnType) {
  RvRsProfileStationData record;
  record.columnAppend(u"n", RvSt::kValueInteger, u"");
  record.columnAppend(u"d", RvSt::kValueDouble, u"");
  record.columnAppend(u"len", RvSt::kValueDistance, u"");
  record.columnAppend(u"number text", RvSt::kValueString, u"");
  record.columnAppend(u"word", RvSt::kValueString, u"");
  // Made after the columns, so it has a slot for each of the five.
  RvRsProfileStationDataValue& row = *record.newValue();
  row.setValue(0, 7);
  row.setValue(1, 2.5);
  row.setValue(2, 3.25);
  row.setValue(3, CString(u"12.5"));
  row.setValue(4, CString(u"abc"));
  // Numeric columns give their number as a double, and a text column is parsed: "12.5" becomes
  // 12.5, while "abc" becomes 0.0. A result of 0.0 therefore does not tell a real zero from text
  // that is no number.
  const double expected[] = {7.0, 2.5, 3.25, 12.5, 0.0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(row.valueForExpression(i), expected[i]) << i;

  RvRsProfileStationDataValue orphan;
  orphan.setColumnCount(1);
  orphan.setValue(0, CString(u"12.5"));
  // Without a parent there is no column type, and here the text is not parsed: the same "12.5"
  // gives 0.0, unlike the variant and display calls, which do use the text.
  EXPECT_EQ(orphan.valueForExpression(0), 0.0);
}

// The display text is the column format's text of the value the column's type picks.
TEST_F(StationDataRowTest, DisplayTextUsesTheColumnFormat) {
  RvRsProfileStationData record;
  record.setName(u"Таблица");
  record.columnAppend(u"n", RvSt::kValueInteger, u"<[(Sn)]>");
  record.columnAppend(u"t", RvSt::kValueString, u"<[(Cu)]>");
  record.columnAppend(u"d", RvSt::kValueDouble, u"<[(P2|Rn|Sn|Ap|En|Of)]>");
  RvRsProfileStationDataValue& row = *record.newValue();
  row.setValue(0, 42);
  row.setValue(1, CString(u"abc"));
  row.setValue(2, 12.3456);
  // Stored in the other arrays too, to show that the column's type picks the value.
  row.setValue(0, CString(u"не то"));
  // The text column gets an integer that must not be shown: the result is "ABC" from the stored
  // text, not "99".
  row.setValue(1, 99);
  row.setValue(2, CString(u"не то"));
  EXPECT_EQ(row.valueDisplay(0), CString(u"42"));
  EXPECT_EQ(row.valueDisplay(1), CString(u"ABC"));
  // The format is applied to the stored double, so 12.3456 appears as "12.35"; the value itself
  // keeps its full precision.
  EXPECT_EQ(row.valueDisplay(2), CString(u"12.35"));

  RvRsProfileStationDataValue orphan;
  orphan.setColumnCount(1);
  orphan.setValue(0, CString(u"как есть"));
  // No parent means no format either, so the text comes out unchanged.
  EXPECT_EQ(orphan.valueDisplay(0), CString(u"как есть"));
}

// Inserting and removing PVIs: references keep pointing at the same PVIs; a reference to a removed
// PVI becomes its station; the last-PVI reference and literal stations stay.
TEST_F(StationDataRowTest, ReferencesFollowTheChain) {
  RvRsProfileStationDataValue row;
  row.setData(5.0, 2, 0.0, 1, 70.0, 3, 0, 0, 0, {}, {}, {}, true);
  // A PVI inserted at 2 pushes up references at or above 2: the station goes from 2 to 3 and the
  // end from 3 to 4, while the start at 1 stays.
  row.pviInserted(2);
  EXPECT_EQ(row.stationPVI(), 3);
  EXPECT_EQ(row.startStationPVI(), 1);
  EXPECT_EQ(row.endStationPVI(), 4);
  // No reference is 0, so the station passed in goes unused and the three references drop by one.
  row.pviRemoved(0, 0.0);
  EXPECT_EQ(row.stationPVI(), 2);
  EXPECT_EQ(row.startStationPVI(), 0);
  EXPECT_EQ(row.endStationPVI(), 3);
  // The station refers to exactly this PVI, so it becomes literal and 140.0 replaces the stored
  // 5.0. The caller passes the station because the row has no profile to ask. The end drops from 3
  // to 2 and the start at 0 stays.
  row.pviRemoved(2, 140.0);
  EXPECT_EQ(row.stationPVI(), -1);
  EXPECT_EQ(row.station(), 140.0);
  EXPECT_EQ(row.startStationPVI(), 0);
  EXPECT_EQ(row.endStationPVI(), 2);

  RvRsProfileStationDataValue fixed;
  // Neither marker may be counted as an index. Adding one to 2147483647 would overflow, and
  // subtracting one would turn the last-PVI reference into an ordinary index; -1 must remain -1.
  // The 99.0 passed below therefore appears in no field.
  fixed.setData(5.0, -1, 0.0, kSdRowLast, 70.0, -1, 0, 0, 0, {}, {}, {}, true);
  fixed.pviInserted(0);
  fixed.pviRemoved(0, 99.0);
  EXPECT_EQ(fixed.stationPVI(), -1);
  EXPECT_EQ(fixed.station(), 5.0);
  EXPECT_EQ(fixed.startStationPVI(), kSdRowLast);
  EXPECT_EQ(fixed.startStation(), 0.0);
  EXPECT_EQ(fixed.endStation(), 70.0);
}

}  // namespace
