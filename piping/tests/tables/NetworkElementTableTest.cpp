// The statement of network elements: rows of two networks against hand values, the filters, the
// approximate count, the default and named styles, and a host table built from the default style.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "NetworkTablesSupport.h"
#include "RvDbTableDataNetworkEntity.h"
#include "RvRsTableStyleColumn.h"
#include "afxdisp.h"
#include "rvtext.h"
#include "dbobjptr.h"
#include "gisvg.h"
#include "girecord.h"

namespace {

using Entity = RvDbTableDataNetworkEntity;

class NetworkElementTable : public rvnttest::PipingDrawingTest {
protected:
  // Builds the rows of a table of the filter; the rows stay until finish().
  int build(const CString& type, bool all, const AcArray<CString>& names = {}) {
    Entity table;
    table.setNetType(type);
    table.setSelectAllNet(all ? 1 : 0);
    table.setSelectedNets(names);
    EXPECT_TRUE(table.startCreateTable(nullptr));
    approximate = table.approximateItemCount();
    return table.itemCount();
  }
  void finish() { Entity().finishCreateTable(nullptr); }
  void TearDown() override {
    finish();
    rvnttest::PipingDrawingTest::TearDown();
  }
  int approximate = -1;
};

// The value the callback gives for the key of row `row`.
COleVariant cell(int row, const CString& key, int& result) {
  rvnttabletest::CurrentRow::set(row);
  COleVariant value;
  result = Entity::layout_FeatureGetValue(key, value, nullptr);
  return value;
}

TEST_F(NetworkElementTable, RowsOfTwoNetworksCarryHandValuesInReversedSelectionOrder) {
  const rvnttabletest::TwoNetworks ids = rvnttabletest::addTwoNetworks(db);
  ASSERT_EQ(build(u"Все типы сетей", true), 5);
  EXPECT_EQ(approximate, 5);
  const AcArray<Entity::TableItem>& rows = Entity::tableItems();
  // The cable network was selected last: its rows come first; one numbering runs on.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i].number, i + 1) << i;
  EXPECT_EQ(rows[0].netName, u"Л1");
  EXPECT_EQ(rows[2].netName, u"К1");

  // The cable network: a chamber, then its end vertex; the cable carries only the count.
  const Entity::TableItem& chamber = rows[0];
  EXPECT_EQ(chamber.netType, u"Связь");
  EXPECT_EQ(chamber.netClass, u"Кабельная");
  // The pipe leaves the chamber at its outline: a flat network's plan and 3D lengths agree.
  EXPECT_GT(chamber.netLength, 18.0);
  EXPECT_DOUBLE_EQ(chamber.netLength, chamber.segmentLength);
  EXPECT_EQ(chamber.netHandle, static_cast<int64_t>(static_cast<Adesk::UInt64>(ids.cable.handle())));
  EXPECT_EQ(chamber.vertexId, 21);
  EXPECT_DOUBLE_EQ(chamber.x, 100.0);
  EXPECT_DOUBLE_EQ(chamber.y, 0.0);
  EXPECT_DOUBLE_EQ(chamber.chamberLength, 2.0);
  EXPECT_DOUBLE_EQ(chamber.chamberWidth, 1.25);
  EXPECT_EQ(chamber.shaftDiameter, -1e20);
  EXPECT_EQ(chamber.pipeCount, 4);
  EXPECT_EQ(chamber.pipeMark, u"?????");
  EXPECT_EQ(chamber.laying, u"?????");
  EXPECT_EQ(chamber.foundationSize, -1e20);
  EXPECT_EQ(chamber.segmentStartId, 21);
  EXPECT_EQ(chamber.segmentEndId, 22);
  // Without the direction flag the segment takes its end vertex's id.
  EXPECT_EQ(chamber.segmentId, 22);

  // The sewer: a plain vertex, the shaft, the last vertex.
  const Entity::TableItem& first = rows[2];
  EXPECT_EQ(first.netClass, u"Самотечная");
  EXPECT_DOUBLE_EQ(first.netLength, 50.0 + 30.0);
  EXPECT_DOUBLE_EQ(first.segmentGrade, -std::tan(0.01));
  EXPECT_EQ(first.pipeMark, u"ПВХ");
  EXPECT_EQ(first.pipeName, u"Труба канализационная");
  EXPECT_DOUBLE_EQ(first.pipeDiameter, 0.2);
  EXPECT_EQ(first.pipeCount, 1);
  EXPECT_EQ(first.laying, u"Бесканальная");
  EXPECT_EQ(first.chamberLength, -1e20);
  // With the direction flag the segment takes its start vertex's id.
  EXPECT_EQ(first.segmentId, 11);
  const Entity::TableItem& shaft = rows[3];
  EXPECT_DOUBLE_EQ(shaft.x, 30.0);
  EXPECT_DOUBLE_EQ(shaft.y, 40.0);
  EXPECT_DOUBLE_EQ(shaft.shaftDiameter, 1.5);
  EXPECT_EQ(shaft.chamberLength, -1e20);
  EXPECT_DOUBLE_EQ(shaft.segmentGrade, -std::tan(-0.02));
  const Entity::TableItem& last = rows[4];
  EXPECT_EQ(last.segmentId, INT32_MIN);
  EXPECT_EQ(last.segmentLength, -1e20);
  EXPECT_EQ(last.pipeMark, u"?????");
  EXPECT_EQ(last.pipeCount, INT32_MIN);

  // The callback: markers answer no value, every other field is a value of its type.
  int result = -1;
  EXPECT_EQ(cell(4, u"Участок - Id", result).vt, VT_I4);
  EXPECT_EQ(result, 0);
  cell(4, u"Участок - Длина", result);
  EXPECT_EQ(result, 0);
  cell(4, u"Труба - Марка", result);
  EXPECT_EQ(result, 0);
  COleVariant grade = cell(2, u"Участок - Уклон", result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(grade.vt, VT_R8);
  EXPECT_DOUBLE_EQ(grade.dblVal, -std::tan(0.01));
  COleVariant handle = cell(0, u"Сеть - ID в чертеже", result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(handle.vt, VT_I8);
  EXPECT_EQ(handle.llVal, chamber.netHandle);
  COleVariant name = cell(2, u"Сеть - Название", result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(CString(name.bstrVal), u"К1");
  // An unknown key leaves the variant as it was.
  COleVariant untouched = cell(2, u"Участок - Нет такого", result);
  EXPECT_EQ(untouched.vt, VT_EMPTY);
  EXPECT_EQ(result, 1);
  // The two keys with two blanks after the dash are the chamber's.
  COleVariant length = cell(0, u"Камера -  Длина", result);
  EXPECT_EQ(result, 1);
  EXPECT_DOUBLE_EQ(length.dblVal, 2.0);
}

TEST_F(NetworkElementTable, TypeAndSelectionFiltersChooseTheNetworks) {
  rvnttabletest::addTwoNetworks(db);
  struct Case {
    const char16_t* type;
    bool all;
    AcArray<CString> names;
    int rows;
  } cases[] = {
      {u"Канализация", true, {}, 3},
      {u"Связь", true, {}, 2},
      {u"канализация", true, {}, 0},  // compared case-sensitively
      {u"Все типы сетей", false, {}, 0},
      {u"Все типы сетей", false, {CString(u"Л1")}, 2},
      {u"Канализация", false, {CString(u"Л1")}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.type));
    EXPECT_EQ(build(c.type, c.all, c.names), c.rows);
    EXPECT_EQ(approximate, c.rows);
    finish();
  }
}

TEST_F(NetworkElementTable, ANewBuildDropsRowsAnUnfinishedBuildLeft) {
  rvnttabletest::addTwoNetworks(db);
  EXPECT_EQ(build(u"Связь", true), 2);
  // No finish: the next build starts from empty rows.
  EXPECT_EQ(build(u"Связь", true), 2);
}

TEST_F(NetworkElementTable, TheDefaultStyleAndTheNamedStyles) {
  RvDbTableStyle style;
  Entity::makeDefaultTableStyle(&style);
  EXPECT_FALSE(style.canBeSorted());
  EXPECT_TRUE(style.canBeShifted());
  ASSERT_EQ(style.count(), 8);
  EXPECT_EQ(style.at(0)->headerText(), u"№");
  EXPECT_EQ(style.at(1)->headerText(), u"Сеть - Название (Сеть - Тип)");
  EXPECT_EQ(style.at(1)->upperHeaderText(), u"Сеть");
  EXPECT_EQ(style.at(7)->headerText(), u"Труба - Марка");
  for (int c = 0; c < 8; ++c) EXPECT_EQ(style.at(c)->storedShifted(), c >= 5) << c;

  RvDbTableStyle vertices;
  Entity::makeTableStyle(&vertices, u"Вершины");
  EXPECT_TRUE(vertices.canBeSorted());
  ASSERT_EQ(vertices.count(), 12);
  EXPECT_EQ(vertices.at(11)->headerText(), u"Вершина - Отметка дна");
  RvDbTableStyle segments;
  Entity::makeTableStyle(&segments, u"Участки");
  ASSERT_EQ(segments.count(), 8);
  EXPECT_EQ(segments.at(3)->headerText(), u"Участок - Id");
  EXPECT_TRUE(segments.filterData());
  EXPECT_EQ(segments.filterColumnIndex(), 3);
  EXPECT_EQ(static_cast<int>(segments.filterType()), 2);
  EXPECT_EQ(segments.filterValue(), u"0");
  RvDbTableStyle other;
  Entity::makeTableStyle(&other, u"Прочее");
  EXPECT_EQ(other.count(), 0);
}

TEST_F(NetworkElementTable, AHostTableFromTheDefaultStyleShowsTheRows) {
  rvnttabletest::addTwoNetworks(db);
  auto* table = new Entity();
  table->setNetType(u"Все типы сетей");
  table->setSelectAllNet(1);
  const AcDbObjectId id =
      rvnttabletest::appendTable(db, table, rvnttabletest::addTableStyle(db, &Entity::makeDefaultTableStyle));
  {
    AcDbObjectPointer<RvDbTableData> document(id, AcDb::kForWrite);
    ASSERT_EQ(document.openStatus(), Acad::eOk);
    ASSERT_TRUE(document->createAcadTable(true));
  }
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find(">Кабельная<"), std::string::npos);
  EXPECT_NE(svg.find(">Самотечная<"), std::string::npos);
  EXPECT_NE(svg.find(">ПВХ<"), std::string::npos);
  EXPECT_NE(svg.find(">Труба - Марка<"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"network-elements-table.svg"));
}

}  // namespace
