// The general lists' records: every table document field and the list's version through save and reopen,
// a newer version refused, and every cut or changed byte refused or read without loss or crash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbTableDataCommonComplex.h"
#include "RvDbTableDataCommonEntityArea.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "RvDbTableDataCommonEntityPoint.h"
#include "RvDbTableDataCommonEntitySummary.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "dbfiler.h"
#include "rvdamage.h"
#include "rvtesttext.h"

namespace {

using rvtctest::dwgBytes;
using rvtctest::readDwg;

using GeneralListFiling = rvtclabeltest::GeneralLabelTest;

// A list with every table document field away from its default.
template <class List>
void fillListFields(List& list) {
  list.setName(u"Ведомость квартала");
  list.setPosition(AcGePoint3d(5, 6, 7));
  AcArray<CString> layers;
  layers.append(u"0");
  layers.append(u"Здания");
  list.setSourceObjectLayerArray(layers);
  list.setUseRangeAutoStart(false);
  list.setRangeStartValue(12.5);
  list.setUseSplit(true);
  list.setMaxRowsInTable(9);
  list.setMaxTablesInBlock(4);
  list.setSplitShiftDistance(12.0);
  list.setSplitDirection(RvSt::kSplitTopToBottom);
  list.setShowListView(false);
  list.setFilterData(true);
  list.setFilterColumnIndex(2);
  list.setFilterValue(u"Дом");
}

template <class List>
void expectSameFields(const List& read, const List& source) {
  EXPECT_EQ(read.name(), source.name());
  EXPECT_EQ(read.position(), source.position());
  EXPECT_EQ(read.sourceType(), source.sourceType());
  EXPECT_EQ(read.sourceObjectTypeArray(), source.sourceObjectTypeArray());
  EXPECT_EQ(read.sourceObjectLayerArray(), source.sourceObjectLayerArray());
  EXPECT_EQ(read.useRangeAutoStart(), source.useRangeAutoStart());
  EXPECT_EQ(read.rangeStartValue(), source.rangeStartValue());
  EXPECT_EQ(read.useSplit(), source.useSplit());
  EXPECT_EQ(read.maxRowsInTable(), source.maxRowsInTable());
  EXPECT_EQ(read.maxTablesInBlock(), source.maxTablesInBlock());
  EXPECT_EQ(read.splitShiftDistance(), source.splitShiftDistance());
  EXPECT_EQ(read.splitDirection(), source.splitDirection());
  EXPECT_EQ(read.showListView(), source.showListView());
  EXPECT_EQ(read.filterData(), source.filterData());
  EXPECT_EQ(read.filterColumnIndex(), source.filterColumnIndex());
  EXPECT_EQ(read.filterValue(), source.filterValue());
}

// The record with the four bytes at the end less `tail` (the list's version) replaced.
std::string withVersion(std::string bytes, Adesk::UInt32 version, size_t tail = 0) {
  const size_t at = bytes.size() - tail - 4;
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((version >> (8 * i)) & 0xFF);
  return bytes;
}

template <class List>
void expectRecordSurvivesSaveAndDamage(AcDbDatabase* db, const char* seed, char selector) {
  List source;
  fillListFields(source);
  const std::string valid = dwgBytes(source, db);
  List read;
  ASSERT_EQ(readDwg(read, valid, db), Acad::eOk);
  expectSameFields(read, source);
  EXPECT_EQ(dwgBytes(read, db), valid);

  // The version is the last field: 1 is read, 2 refused as a newer record.
  ASSERT_EQ(withVersion(valid, 1), valid);
  List newer;
  EXPECT_EQ(readDwg(newer, withVersion(valid, 2), db), Acad::eMakeMeProxy);

  // The fuzz target reads the list the first byte chooses.
  rvdamage::writeSeed("topoplan_lists", seed, std::string(1, selector) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    List cut;
    EXPECT_NE(readDwg(cut, bytes, db), Acad::eOk) << bytes.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    List changed;
    if (readDwg(changed, bytes, db) != Acad::eOk) return;
    // What is taken is filed again and answers.
    changed.name();
    changed.sourceObjectLayerArray();
    changed.approximateItemCount();
    dwgBytes(changed, db);
  });
}

TEST_F(GeneralListFiling, PointListRecord) {
  expectRecordSurvivesSaveAndDamage<RvDbTableDataCommonEntityPoint>(db(), "point_list", 0);
}

TEST_F(GeneralListFiling, LineListRecord) {
  expectRecordSurvivesSaveAndDamage<RvDbTableDataCommonEntityLine>(db(), "line_list", 1);
}

}  // namespace

namespace {

TEST_F(GeneralListFiling, AreaListRecord) {
  expectRecordSurvivesSaveAndDamage<RvDbTableDataCommonEntityArea>(db(), "area_list", 2);
}

}  // namespace

namespace {

TEST_F(GeneralListFiling, SummaryRecords) {
  expectRecordSurvivesSaveAndDamage<RvDbTableDataCommonEntitySummary>(db(), "object_summary", 3);
  expectRecordSurvivesSaveAndDamage<RvDbTableDataCommonLayerSummary>(db(), "layer_summary", 4);
}

}  // namespace

namespace {

// The totals follow the version: two reals and an integer, each after its type byte (9 + 9 + 5 bytes).
TEST_F(GeneralListFiling, ComplexListRecordKeepsItsTotals) {
  RvDbTableDataCommonComplex source;
  fillListFields(source);
  source.setTotalArea(400.5);
  source.setTotalLength(12.25);
  source.setTotalCount(7);
  const std::string valid = dwgBytes(source, db());
  constexpr size_t kTotals = 23;
  RvDbTableDataCommonComplex read;
  ASSERT_EQ(readDwg(read, valid, db()), Acad::eOk);
  expectSameFields(read, source);
  EXPECT_EQ(read.totalArea(), 400.5);
  EXPECT_EQ(read.totalLength(), 12.25);
  EXPECT_EQ(read.totalCount(), 7);
  EXPECT_EQ(dwgBytes(read, db()), valid);
  RvDbTableDataCommonComplex copy;
  copy = source;
  EXPECT_EQ(copy.totalArea(), 400.5);
  EXPECT_EQ(copy.totalCount(), 7);

  EXPECT_EQ(withVersion(valid, 1, kTotals), valid);
  RvDbTableDataCommonComplex newer;
  EXPECT_EQ(readDwg(newer, withVersion(valid, 2, kTotals), db()), Acad::eMakeMeProxy);
  // Version 0 carries no totals: the record ends at the version and the totals stay.
  RvDbTableDataCommonComplex older;
  older.setTotalCount(5);
  EXPECT_EQ(readDwg(older, withVersion(valid, 0, kTotals).substr(0, valid.size() - kTotals), db()), Acad::eOk);
  EXPECT_EQ(older.totalCount(), 5);
  // A total that is no measure is refused and nothing is taken.
  std::string infinite = valid;
  const double inf = HUGE_VAL;
  std::memcpy(&infinite[valid.size() - kTotals + 1], &inf, sizeof inf);
  RvDbTableDataCommonComplex refused;
  EXPECT_EQ(readDwg(refused, infinite, db()), Acad::eInvalidInput);
  EXPECT_EQ(refused.totalArea(), 0.0);

  rvdamage::writeSeed("topoplan_lists", "complex_list", std::string(1, 5) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvDbTableDataCommonComplex cut;
    const Acad::ErrorStatus es = readDwg(cut, bytes, db());
    // A record cut right after a version 1 lacks its totals and is refused; only the whole record is read.
    EXPECT_NE(es, Acad::eOk) << bytes.size();
    EXPECT_EQ(cut.totalCount(), 0);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    RvDbTableDataCommonComplex changed;
    if (readDwg(changed, bytes, db()) != Acad::eOk) return;
    changed.totalArea();
    changed.approximateItemCount();
    dwgBytes(changed, db());
  });
}

}  // namespace
