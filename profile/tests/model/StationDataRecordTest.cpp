// A station data record: columns and their rules, rows and their ownership, copying.
#include <gtest/gtest.h>

#include "RvStValue.h"
#include "StationDataTestSupport.h"
#include "dbapserv.h"
#include "rvstDrawingSettings.h"

namespace {

using rvpfsdtest::StationDataDrawingTest;

// Drives RvRsProfileStationData through its public calls, with the shared fixture supplying the
// drawing that settings formats are read from. Tests build a record on the stack, column by column
// or through fillStationDataRecord, whose three columns (integer, text, distance) and two rows
// give many of the expected numbers. Columns and rows are tied together: adding or removing a
// column has to change the value slots of existing rows, and a new row is filled from the column
// defaults. A row that enters through newValue, append or insertAt belongs to the record
// afterwards, which is why the tests do not delete such rows.
class StationDataRecordTest : public StationDataDrawingTest {};

TEST_F(StationDataRecordTest, ConstructionValues) {
  const RvRsProfileStationData record;
  EXPECT_EQ(record.name(), CString());
  EXPECT_EQ(record.description(), CString());
  EXPECT_FALSE(record.isValueRange());
  EXPECT_TRUE(record.useElevation());
  EXPECT_EQ(record.elevationDefault(), 0.0);
  EXPECT_FALSE(record.useStartElevation());
  EXPECT_EQ(record.startElevationDefault(), 0.0);
  EXPECT_FALSE(record.useEndElevation());
  EXPECT_EQ(record.endElevationDefault(), 0.0);
  EXPECT_EQ(record.columnCount(), 0);
  EXPECT_EQ(record.count(), 0);
}

TEST_F(StationDataRecordTest, ColumnAppendRefusesEmptyAndTakenCaptions) {
  RvRsProfileStationData record;
  EXPECT_TRUE(record.columnAppend(u"Высота", RvSt::kValueDouble, u"<[(P1)]>"));
  EXPECT_FALSE(record.columnAppend(u"", RvSt::kValueDouble, u"<[(P1)]>"));
  // The caption alone decides: a different type and format do not make a taken caption acceptable.
  EXPECT_FALSE(record.columnAppend(u"Высота", RvSt::kValueInteger, u"<[(Sn)]>"));
  // Letter case makes another caption.
  EXPECT_TRUE(record.columnAppend(u"высота", RvSt::kValueInteger, u"<[(Sn)]>"));
  // Four calls, two accepted: a refused append must not leave a half-added column behind.
  EXPECT_EQ(record.columnCount(), 2);
  EXPECT_EQ(record.columnIndex(u"Высота"), 0);
  EXPECT_EQ(record.columnIndex(u"высота"), 1);
  EXPECT_EQ(record.columnIndex(u"ВЫСОТА"), -1);
  EXPECT_EQ(record.valueType(CString(u"высота")), RvSt::kValueInteger);
  // An unknown caption gives -1 here just as in columnIndex, so callers have to check for it
  // before using the result as a type.
  EXPECT_EQ(record.valueType(CString(u"нет")), -1);
  EXPECT_EQ(record.valueFormat(0), CString(u"<[(P1)]>"));
  // A fresh column starts with a zero integer, a zero double and an empty text together, whatever
  // its type; the type later picks which of them counts.
  EXPECT_EQ(record.defaultValueInteger(1), 0);
  EXPECT_EQ(record.defaultValueDouble(1), 0.0);
  EXPECT_EQ(record.defaultValueString(1), CString());
}

// Without a format a new column takes the format of the drawing's settings value of its kind.
TEST_F(StationDataRecordTest, ColumnWithoutFormatTakesTheSettingsFormat) {
  RvRsProfileStationData record;
  ASSERT_TRUE(record.columnAppend(u"Длина", RvSt::kValueDistance, u""));
  // The expected text comes from the same lookup at run time, so the test holds for whatever the
  // drawing's settings contain. A null result means the column's format is expected to be empty.
  const RvStValue* settings = rvstSettingsValue(RvSt::kValueDistance, &db, nullptr);
  const CString expected = settings != nullptr ? settings->formatString() : CString();
  EXPECT_EQ(record.valueFormat(0), expected);
}

TEST_F(StationDataRecordTest, NewColumnsReachEveryRowWithDefaults) {
  RvRsProfileStationData record;
  record.columnAppend(u"a", RvSt::kValueInteger, u"<[(Sn)]>");
  // Set before the rows exist, so newValue copies 5 into both; the second row is then overwritten
  // with 9. The two different values later show that appending a column leaves the existing slots
  // alone.
  record.setDefaultValue(0, 5);
  record.newValue();
  record.newValue()->setValue(0, 9);
  ASSERT_TRUE(record.columnAppend(u"b", RvSt::kValueString, u"<[(Cp)]>"));
  // Reading slot 1 is valid here because the append lengthened the integer, double and text values
  // of both existing rows, not just the text that suits the column's type.
  for (int i = 0; i < record.count(); ++i) {
    EXPECT_EQ(record.at(i)->valueInteger(1), 0);
    EXPECT_EQ(record.at(i)->valueDouble(1), 0.0);
    EXPECT_EQ(record.at(i)->valueString(1), CString());
  }
  EXPECT_EQ(record.at(0)->valueInteger(0), 5);
  EXPECT_EQ(record.at(1)->valueInteger(0), 9);
}

TEST_F(StationDataRecordTest, NewValueTakesTheColumnDefaultsButNotTheElevationDefaults) {
  RvRsProfileStationData record;
  rvpfsdtest::fillStationDataRecord(record);
  RvRsProfileStationDataValue* row = record.newValue();
  ASSERT_EQ(record.count(), 3);
  EXPECT_EQ(record.at(2), row);
  EXPECT_EQ(row->parentData(), &record);
  // The defaults arrive in the kind of value each column's type uses: 7 as integer, the text for
  // column 1, 0.5 as double for the distance.
  EXPECT_EQ(row->valueInteger(0), 7);
  EXPECT_EQ(row->valueString(1), CString(u"нет"));
  EXPECT_EQ(row->valueDouble(2), 0.5);
  // Elevations are not column values; newValue leaves them at the 0.0 the row's constructor gives.
  EXPECT_EQ(row->elevation(), 0.0);
  EXPECT_EQ(row->startElevation(), 0.0);
  EXPECT_EQ(row->endElevation(), 0.0);
}

TEST_F(StationDataRecordTest, ColumnRemoveAtTakesTheColumnFromEveryRow) {
  RvRsProfileStationData record;
  rvpfsdtest::fillStationDataRecord(record);
  // Removing the middle of three columns moves column 2 to index 1, and its caption, type and
  // default have to move with it. An index kept by a caller from before the removal now means
  // another column.
  record.columnRemoveAt(1);
  ASSERT_EQ(record.columnCount(), 2);
  EXPECT_EQ(record.valueCaption(0), CString(u"Номер"));
  EXPECT_EQ(record.valueCaption(1), CString(u"Длина"));
  EXPECT_EQ(record.valueType(1), RvSt::kValueDistance);
  EXPECT_EQ(record.defaultValueDouble(1), 0.5);
  const RvRsProfileStationDataValue& row = *record.at(0);
  // These are the values row 0 held in slot 2. The three kinds of value must lose the same slot,
  // otherwise integers, doubles and texts would no longer belong to the same column.
  EXPECT_EQ(row.valueInteger(1), 30);
  EXPECT_EQ(row.valueDouble(1), 0.75);
  EXPECT_EQ(row.valueString(1), CString(u"знач В"));
  RvRsProfileStationData empty;
  // Index 0 does not exist in a record without columns; the call is ignored.
  empty.columnRemoveAt(0);
  EXPECT_EQ(empty.columnCount(), 0);
}

TEST_F(StationDataRecordTest, SetValueCaptionRules) {
  RvRsProfileStationData record;
  rvpfsdtest::fillStationDataRecord(record);
  // Column 1 already has the second caption in the table, so renaming a column to its own current
  // caption is refused as well, not treated as a successful no-op. The last entry differs from it
  // just by letter case and is accepted.
  struct Case {
    const char16_t* caption;
    bool accepted;
  } const cases[] = {{u"", false}, {u"Тип", false}, {u"Номер", false}, {u"Вид", true}, {u"тип", true}};
  for (const Case& c : cases) {
    // A new copy for each case keeps an accepted rename from changing what the next case starts
    // with; a refused one must still show the original caption.
    RvRsProfileStationData copy(record);
    EXPECT_EQ(copy.setValueCaption(1, c.caption), c.accepted) << CString(c.caption).ToUtf8();
    EXPECT_EQ(copy.valueCaption(1), c.accepted ? CString(c.caption) : CString(u"Тип"));
  }
}

TEST_F(StationDataRecordTest, SetValueTypeResetsFormatAndDefaultsButNotRows) {
  RvRsProfileStationData record;
  rvpfsdtest::fillStationDataRecord(record);
  // Column 0 is an integer column already. Setting the same type again changes nothing, so the
  // default 7 and the format survive.
  record.setValueType(0, RvSt::kValueInteger);
  EXPECT_EQ(record.defaultValueInteger(0), 7);
  EXPECT_EQ(record.valueFormat(0), CString(u"<[(Sn)]>"));
  // A real change of type takes the format from the settings and clears the three defaults.
  record.setValueType(0, RvSt::kValueGrade);
  EXPECT_EQ(record.valueType(0), RvSt::kValueGrade);
  const RvStValue* settings = rvstSettingsValue(RvSt::kValueGrade, &db, nullptr);
  EXPECT_EQ(record.valueFormat(0), settings != nullptr ? settings->formatString() : CString());
  EXPECT_EQ(record.defaultValueInteger(0), 0);
  EXPECT_EQ(record.defaultValueDouble(0), 0.0);
  EXPECT_EQ(record.defaultValueString(0), CString());
  // The rows keep what was stored under the old type: row 0 still holds the integer 10, although a
  // grade column no longer takes its default from the integer 7.
  EXPECT_EQ(record.at(0)->valueInteger(0), 10);
}

TEST_F(StationDataRecordTest, DefaultValuesSetAndGet) {
  RvRsProfileStationData record;
  record.columnAppend(u"c", RvSt::kValueDouble, u"<[(P1)]>");
  // The three overloads fill separate defaults of one column and do not overwrite each other, so
  // 3, 1.25 and the text can be read back side by side even though the column is of type double.
  EXPECT_TRUE(record.setDefaultValue(0, 3));
  EXPECT_TRUE(record.setDefaultValue(0, 1.25));
  EXPECT_TRUE(record.setDefaultValue(0, CString(u"т")));
  int i = 0;
  double d = 0;
  CString s;
  EXPECT_TRUE(record.getDefaultValue(0, i));
  EXPECT_TRUE(record.getDefaultValue(0, d));
  EXPECT_TRUE(record.getDefaultValue(0, s));
  EXPECT_EQ(i, 3);
  EXPECT_EQ(d, 1.25);
  EXPECT_EQ(s, CString(u"т"));
  record.setValueFormat(0, u"<[(P4)]>");
  EXPECT_EQ(record.valueFormat(0), CString(u"<[(P4)]>"));
}

TEST_F(StationDataRecordTest, RowsAreOwnedAndInsertedByIndex) {
  RvRsProfileStationData record;
  auto* a = new RvRsProfileStationDataValue;
  auto* b = new RvRsProfileStationDataValue;
  EXPECT_TRUE(record.append(a));
  // Inserting at 0 pushes the earlier row to index 1.
  EXPECT_TRUE(record.insertAt(0, b));
  EXPECT_EQ(record.at(0), b);
  EXPECT_EQ(record.at(1), a);
  EXPECT_EQ(b->parentData(), &record);
  // A row the record already owns (newValue appends its row) is not taken a second time.
  EXPECT_FALSE(record.append(a));
  // The argument is evaluated first: newValue has already appended its row at index 2 when
  // insertAt sees it, so the insert is refused and the count is 3, not 4.
  EXPECT_FALSE(record.insertAt(0, record.newValue()));
  EXPECT_EQ(record.count(), 3);
  record.removeAt(2);
  // A row on the stack works here because both inserts must refuse it; the record may not take
  // ownership of an object it did not get from the heap. With two rows, index 3 lies past the end.
  RvRsProfileStationDataValue outside;
  EXPECT_FALSE(record.insertAt(3, &outside));
  EXPECT_FALSE(record.insertAt(-1, &outside));
  // A refused insert must leave the row without a parent, still the caller's.
  EXPECT_EQ(outside.parentData(), nullptr);
  EXPECT_EQ(record.count(), 2);
  // With two rows, 2 and -1 are both out of range, and removal ignores them.
  record.removeAt(2);
  record.removeAt(-1);
  EXPECT_EQ(record.count(), 2);
  // The row b goes with this call, so the pointer is not used again; a moves down to index 0.
  record.removeAt(0);
  ASSERT_EQ(record.count(), 1);
  EXPECT_EQ(record.at(0), a);
  record.removeAll();
  EXPECT_EQ(record.count(), 0);
}

TEST_F(StationDataRecordTest, AssignmentCopiesRowsWithTheNewParent) {
  RvRsProfileStationData source;
  rvpfsdtest::fillStationDataRecord(source);
  RvRsProfileStationData target;
  // The target starts with three rows against the source's two, so assignment has to drop its old
  // rows and not merely overwrite the leading ones.
  target.newValue();
  target.newValue();
  target.newValue();
  target = source;
  rvpfsdtest::expectSameStationDataRecord(target, source);
  // Different pointers at the same index: the rows are duplicated, so both records can own theirs.
  EXPECT_NE(target.at(0), source.at(0));
  const RvRsProfileStationData copy(source);
  rvpfsdtest::expectSameStationDataRecord(copy, source);
}

TEST_F(StationDataRecordTest, SetDataCopiesEverythingButTheRows) {
  RvRsProfileStationData source;
  rvpfsdtest::fillStationDataRecord(source);
  CString name, description;
  int range = 0, columns = 0;
  bool useElevation = false, useStart = false, useEnd = false;
  double elevation = 0, start = 0, end = 0;
  AcArray<CString> captions, formats, strings;
  AcDbIntArray types, integers;
  AcGeDoubleArray doubles;
  source.getData(name, description, range, useElevation, elevation, useStart, start, useEnd, end, columns, captions,
                 types, formats, integers, doubles, strings);
  // The variables start at 0, so 1 and 3 prove that getData filled them. The range flag comes out
  // as an int and setData takes a bool, hence the comparison with 0 below.
  EXPECT_EQ(range, 1);
  EXPECT_EQ(columns, 3);
  RvRsProfileStationData target;
  target.setData(name, description, range != 0, useElevation, elevation, useStart, start, useEnd, end, columns,
                 captions, types, formats, integers, doubles, strings);
  EXPECT_EQ(target.count(), 0);
  while (source.count() > 0) source.removeAt(0);
  // The source was emptied first, since setData carries no rows and the comparison would otherwise
  // fail on the count.
  rvpfsdtest::expectSameStationDataRecord(target, source);
}

// The owner passes from the record to its rows, also to rows added later.
TEST_F(StationDataRecordTest, OwnerReachesEveryRow) {
  RvRsProfileStationData record;
  rvpfsdtest::fillStationDataRecord(record);
  AcDbObject* owner = new rvpfsdtest::StationDataTestOwner;
  record.setOwnerDbObject(owner);
  EXPECT_EQ(record.at(0)->ownerDbObject(), owner);
  EXPECT_EQ(record.at(1)->ownerDbObject(), owner);
  // newValue hands the owner over at once, and append below does the same for a row made outside.
  EXPECT_EQ(record.newValue()->ownerDbObject(), owner);
  auto* appended = new RvRsProfileStationDataValue;
  record.append(appended);
  EXPECT_EQ(appended->ownerDbObject(), owner);
  // Cleared before the owner is deleted, so that neither record nor rows keep a pointer to a
  // destroyed object.
  record.setOwnerDbObject(nullptr);
  EXPECT_EQ(record.at(0)->ownerDbObject(), nullptr);
  delete owner;
}

}  // namespace
