/*
 * Builds station data rows, records and sets with known contents and compares two of them field by
 * field. The fill functions nest, the set filling a record and the record filling a row, and the
 * comparisons descend the same way from set to record to row. Filled values differ from one
 * another, so that a swapped or lost field shows up in a comparison. The comparisons use exact
 * equality even for doubles, because they serve copies, where no arithmetic may change a value.
 * Owner objects are not compared, since a copy may rightly have another owner than its source.
 */
#include "StationDataTestSupport.h"

#include "ProfileEntityTestSupport.h"
#include "rxboiler.h"

namespace rvpfsdtest {

namespace {
// The texts are taken in turn by column index, so a fifth column would get the first text again.
constexpr const ACHAR* kStationDataTexts[] = {u"знач А", u"знач Б", u"знач В", u"знач Г"};
}  // namespace

StationDataTestRow::StationDataTestRow() = default;
StationDataTestRecord::StationDataTestRecord() = default;
StationDataTestOwner::StationDataTestOwner() = default;

void registerStationDataClasses() {
  // The profile entity's registration holds the set beside the profile.
  rvpfentitytest::registerProfileEntityClasses();
}

// Each column gets an entry in all three arrays whatever its value type, so the arrays have equal
// lengths. For three columns they are 10, 20, 30, then 0.25, 0.5, 0.75, then the first three
// texts.
void fillStationDataRow(RvRsProfileStationDataValue& row, int columns) {
  AcDbIntArray integers;
  AcGeDoubleArray doubles;
  AcArray<CString> strings;
  for (int i = 0; i < columns; ++i) {
    integers.append(10 * (i + 1));
    doubles.append(0.25 * (i + 1));
    strings.append(CString(kStationDataTexts[i % 4]));
  }
  // The order is that of getData: station and its PVI, start and its PVI, end and its PVI, the
  // three elevations, the arrays, visibility. The end reference is the largest 32-bit integer, so
  // a narrower store would be noticed.
  row.setData(12.5, 3, 20.0, 1, 80.0, 2147483647, 101.25, 99.5, 98.75, integers, doubles, strings, false);
}

void fillStationDataRecord(RvRsProfileStationData& record) {
  record.setName(u"Уклоны");
  record.setDescription(u"Пикетажные уклоны");
  record.setIsValueRange(true);
  record.setUseElevation(false);
  record.setElevationDefault(1.5);
  record.setUseStartElevation(true);
  record.setStartElevationDefault(2.5);
  record.setUseEndElevation(true);
  record.setEndElevationDefault(3.5);
  // The columns come before the defaults and the rows, which address them by index 0 to 2.
  record.columnAppend(u"Номер", RvSt::kValueInteger, u"<[(Sn)]>");
  record.columnAppend(u"Тип", RvSt::kValueString, u"<[(Cu)]>");
  record.columnAppend(u"Длина", RvSt::kValueDistance, u"<[(Uds_m|P3|Rn|Sn|Ap|En|Of)]>");
  record.setDefaultValue(0, 7);
  record.setDefaultValue(1, CString(u"нет"));
  record.setDefaultValue(2, 0.5);
  // The 3 must match the number of columns appended above; a further column needs it changed too.
  fillStationDataRow(*record.newValue(), 3);
  RvRsProfileStationDataValue* second = record.newValue();
  // The start station 150 lies after the end station 120 on purpose of the data: a range is
  // expected to be kept as given, not put in order.
  second->setStartStation(150.0);
  second->setEndStation(120.0);
  second->setValue(2, 42.125);
}

void fillStationDataSet(RvDbProfileStationDataSet& set) {
  set.setName(u"Данные трассы");
  set.setDescription(u"Набор для проверки");
  auto* ranges = new RvRsProfileStationData;
  fillStationDataRecord(*ranges);
  set.append(ranges);
  auto* points = new RvRsProfileStationData;
  // This record keeps its construction flags and defaults, so a set holds one record with changed
  // settings and one without.
  points->setName(u"Отметки");
  points->columnAppend(u"Отметка", RvSt::kValueElevation, u"<[(Uds_m|P2|Rn|Sn|Ap|En|Of)]>");
  RvRsProfileStationDataValue* row = points->newValue();
  row->setStation(35.0);
  row->setElevation(120.5);
  row->setValue(0, 120.5);
  set.append(points);
}

void expectSameStationDataRow(const RvRsProfileStationDataValue& a, const RvRsProfileStationDataValue& b) {
  EXPECT_EQ(a.station(), b.station());
  EXPECT_EQ(a.stationPVI(), b.stationPVI());
  EXPECT_EQ(a.elevation(), b.elevation());
  EXPECT_EQ(a.startStation(), b.startStation());
  EXPECT_EQ(a.startStationPVI(), b.startStationPVI());
  EXPECT_EQ(a.endStation(), b.endStation());
  EXPECT_EQ(a.endStationPVI(), b.endStationPVI());
  EXPECT_EQ(a.startElevation(), b.startElevation());
  EXPECT_EQ(a.endElevation(), b.endElevation());
  EXPECT_EQ(a.visibility(), b.visibility());
  // The scalars only receive what getData hands out. They are overwritten by the second call and
  // not compared, since the getters above have covered them; the arrays are what the calls are
  // for.
  double s = 0, ss = 0, es = 0, e = 0, se = 0, ee = 0;
  int sp = 0, ssp = 0, esp = 0;
  bool visible = false;
  AcDbIntArray ia, ib;
  AcGeDoubleArray da, db;
  AcArray<CString> ta, tb;
  a.getData(s, sp, ss, ssp, es, esp, e, se, ee, ia, da, ta, visible);
  b.getData(s, sp, ss, ssp, es, esp, e, se, ee, ib, db, tb, visible);
  // A failed ASSERT leaves only this helper, not the test that called it. It does keep the loop
  // below from reading past the shorter array.
  ASSERT_EQ(ia.length(), ib.length());
  ASSERT_EQ(da.length(), db.length());
  ASSERT_EQ(ta.length(), tb.length());
  // One index runs over all three arrays, which relies on a row holding an integer, a double and a
  // text for each column.
  for (int i = 0; i < ia.length(); ++i) {
    EXPECT_EQ(ia[i], ib[i]) << i;
    EXPECT_EQ(da[i], db[i]) << i;
    EXPECT_EQ(ta[i], tb[i]) << i;
  }
}

void expectSameStationDataRecord(const RvRsProfileStationData& a, const RvRsProfileStationData& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.isValueRange(), b.isValueRange());
  EXPECT_EQ(a.useElevation(), b.useElevation());
  EXPECT_EQ(a.elevationDefault(), b.elevationDefault());
  EXPECT_EQ(a.useStartElevation(), b.useStartElevation());
  EXPECT_EQ(a.startElevationDefault(), b.startElevationDefault());
  EXPECT_EQ(a.useEndElevation(), b.useEndElevation());
  EXPECT_EQ(a.endElevationDefault(), b.endElevationDefault());
  ASSERT_EQ(a.columnCount(), b.columnCount());
  for (int i = 0; i < a.columnCount(); ++i) {
    EXPECT_EQ(a.valueCaption(i), b.valueCaption(i)) << i;
    EXPECT_EQ(a.valueType(i), b.valueType(i)) << i;
    EXPECT_EQ(a.valueFormat(i), b.valueFormat(i)) << i;
    // The default is asked for in all three forms whatever the column's type, so a stray value in
    // a form the column does not use is found as well.
    EXPECT_EQ(a.defaultValueInteger(i), b.defaultValueInteger(i)) << i;
    EXPECT_EQ(a.defaultValueDouble(i), b.defaultValueDouble(i)) << i;
    EXPECT_EQ(a.defaultValueString(i), b.defaultValueString(i)) << i;
  }
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) {
    // Each row must point to the record that holds it. A copy whose rows still named the source
    // record would pass every value comparison and fail here.
    EXPECT_EQ(a.at(i)->parentData(), &a);
    EXPECT_EQ(b.at(i)->parentData(), &b);
    expectSameStationDataRow(*a.at(i), *b.at(i));
  }
}

void expectSameStationDataSet(const RvDbProfileStationDataSet& a, const RvDbProfileStationDataSet& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.createdName(), b.createdName());
  EXPECT_EQ(a.modifiedName(), b.modifiedName());
  ASSERT_EQ(a.count(), b.count());
  // The records are compared in order, so two sets with the same records in another sequence count
  // as different.
  for (int i = 0; i < a.count(); ++i) expectSameStationDataRecord(*a.at(i), *b.at(i));
}

}  // namespace rvpfsdtest
