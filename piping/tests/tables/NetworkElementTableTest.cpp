// The statement of network elements: rows of two networks against hand values, the filters, the
// approximate count, the default and named styles, and a host table built from the default style.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "NetworkTablesSupport.h"
#include "RvDbTableDataNetworkEntity.h"
#include "RvRsTableStyleColumn.h"
#include "acdocman.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "rvtext.h"
#include "dbobjptr.h"
#include "gisvg.h"
#include "girecord.h"

namespace {

using Entity = RvDbTableDataNetworkEntity;

class NetworkElementTable : public rvnttest::PipingDrawingTest {
protected:
  // Builds the rows of the fixture's table for the filter; the rows stay until finish().
  int build(const CString& type, bool all, const AcArray<CString>& names = {}) {
    built.setNetType(type);
    built.setSelectAllNet(all ? 1 : 0);
    built.setSelectedNets(names);
    EXPECT_TRUE(built.startCreateTable(nullptr));
    approximate = built.approximateItemCount();
    return built.itemCount();
  }
  void finish() { built.finishCreateTable(nullptr); }
  void TearDown() override {
    finish();
    rvnttest::PipingDrawingTest::TearDown();
  }
  Entity built;
  int approximate = -1;
};

// The value the callback bound to the built table gives for the key of row `row`.
COleVariant cell(const Entity& table, int row, const CString& key, int& result) {
  rvnttabletest::CurrentRow::set(table, row);
  COleVariant value;
  result = Entity::layout_FeatureGetValue(&table, key, value, nullptr);
  return value;
}

TEST_F(NetworkElementTable, RowsOfTwoNetworksCarryHandValuesInReversedSelectionOrder) {
  const rvnttabletest::TwoNetworks ids = rvnttabletest::addTwoNetworks(db);
  ASSERT_EQ(build(u"Все типы сетей", true), 5);
  EXPECT_EQ(approximate, 5);
  const AcArray<Entity::TableItem>& rows = built.tableItems();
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
  COleVariant handle = cell(built, 0, u"Сеть - ID в чертеже", result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(handle.vt, VT_I8);
  EXPECT_EQ(handle.llVal, chamber.netHandle);
  // An unknown key leaves the variant as it was.
  COleVariant untouched = cell(built, 2, u"Участок - Нет такого", result);
  EXPECT_EQ(untouched.vt, VT_EMPTY);
  EXPECT_EQ(result, 1);
}

// One cell the callback answers: the row, the key and the hand value (a marker answers no value).
struct ElementCell {
  int row;
  const char16_t* key;
  VARTYPE type;
  double number = 0.0;
  const char16_t* text = u"";
};
ElementCell realCell(int row, const char16_t* key, double value) { return {row, key, VT_R8, value}; }
ElementCell wholeCell(int row, const char16_t* key, int value) { return {row, key, VT_I4, double(value)}; }
ElementCell textCell(int row, const char16_t* key, const char16_t* text) { return {row, key, VT_BSTR, 0.0, text}; }

TEST_F(NetworkElementTable, TheCallbackAnswersEveryKeyWithItsHandValue) {
  rvnttabletest::addTwoNetworks(db);
  // The rows take the file name of the host's current document.
  AcApDocument* document = acDocManager->addDocument(new AcDbDatabase(true, false), u"/проект/сети.dwg");
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  ASSERT_EQ(build(u"Все типы сетей", true), 5);
  acDocManager->closeDocument(document);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  // Rows 0, 1: the cable network (chamber 21, vertex 22); rows 2, 3, 4: the sewer (vertex 11, shaft 12,
  // vertex 13). The sewer's pipes run 100 -> 99.2 over 50 m of plan into the shaft, 99.4 -> 98.8 over
  // 30 m out of it; the shaft has 0.1 under its pipes.
  const double kIntoShaft = std::sqrt(50.0 * 50.0 + 0.8 * 0.8);
  const double kOutOfShaft = std::sqrt(30.0 * 30.0 + 0.6 * 0.6);
  const double kToShaft = std::sqrt(50.0 * 50.0 + 0.6 * 0.6);
  const ElementCell cells[] = {
      wholeCell(0, u"Номер строки", 1),
      wholeCell(4, u"Номер строки", 5),
      textCell(0, u"Сеть - Имя чертежа", u"/проект/сети.dwg"),
      textCell(2, u"Сеть - Имя чертежа", u"/проект/сети.dwg"),
      textCell(2, u"Сеть - Название", u"К1"),
      textCell(2, u"Сеть - Тип", u"Канализация"),
      realCell(2, u"Сеть - Длина", 80.0),
      textCell(1, u"Сеть - Класс сети", u"Кабельная"),
      textCell(2, u"Вершина - Тип", u"Вершина сети"),
      textCell(3, u"Вершина - Тип", u"Колодец"),
      textCell(3, u"Вершина - Номер", u"КК-2"),
      textCell(4, u"Вершина - Номер", u"3"),
      realCell(2, u"Вершина - расстояние от начала", 0.0),
      // Along the network through the vertex elevations 100, 99.4, 98.8.
      realCell(3, u"Вершина - расстояние от начала", kToShaft),
      realCell(4, u"Вершина - расстояние от начала", kToShaft + std::sqrt(30.0 * 30.0 + 0.6 * 0.6)),
      wholeCell(3, u"Вершина - Id", 12),
      realCell(3, u"Вершина - X", 30.0),
      realCell(3, u"Вершина - Y", 40.0),
      // Z is the elevation the leaving pipe starts at; the pipe bottom is the lower of the two pipes.
      realCell(2, u"Вершина - Z", 100.0),
      realCell(3, u"Вершина - Z", 99.4),
      realCell(4, u"Вершина - Z", 98.8),
      realCell(2, u"Вершина - Отметка низа трубы", 100.0),
      realCell(3, u"Вершина - Отметка низа трубы", 99.2),
      realCell(4, u"Вершина - Отметка низа трубы", 98.8),
      realCell(2, u"Вершина - Отметка дна", 100.0),
      realCell(3, u"Вершина - Отметка дна", 99.1),
      realCell(3, u"Вершина - Отметка красной поверхности", 101.5),
      realCell(3, u"Вершина - Отметка чёрной поверхности", 101.2),
      // A vertex without surface elevations gives its stored 0.
      realCell(2, u"Вершина - Отметка красной поверхности", 0.0),
      realCell(2, u"Вершина - Отметка чёрной поверхности", 0.0),
      realCell(3, u"Колодец - Диаметр", 1.5),
      realCell(0, u"Колодец - Диаметр", -1e20),
      realCell(0, u"Камера -  Длина", 2.0),
      realCell(0, u"Камера -  Ширина", 1.25),
      realCell(3, u"Камера -  Ширина", -1e20),
      wholeCell(2, u"Участок - Id", 11),
      wholeCell(0, u"Участок - Id", 22),
      wholeCell(4, u"Участок - Id", INT32_MIN),
      realCell(2, u"Участок - Длина", kIntoShaft),
      realCell(3, u"Участок - Длина", kOutOfShaft),
      realCell(4, u"Участок - Длина", -1e20),
      realCell(2, u"Участок - Уклон", -std::tan(0.01)),
      realCell(3, u"Участок - Уклон", -std::tan(-0.02)),
      realCell(2, u"Участок - Отметка начала", 100.0),
      realCell(2, u"Участок - Отметка конца", 99.2),
      realCell(3, u"Участок - Отметка начала", 99.4),
      realCell(3, u"Участок - Отметка конца", 98.8),
      realCell(4, u"Участок - Отметка начала", -1e20),
      wholeCell(3, u"Участок - Id вершины начала", 12),
      wholeCell(3, u"Участок - Id вершины конца", 13),
      wholeCell(4, u"Участок - Id вершины конца", INT32_MIN),
      textCell(2, u"Труба - Марка", u"ПВХ"),
      textCell(4, u"Труба - Марка", u"?????"),
      textCell(2, u"Труба - Наименование", u"Труба канализационная"),
      textCell(2, u"Труба - ГОСТ", u"ГОСТ 32413"),
      textCell(3, u"Труба - ГОСТ", u""),  // an empty text is a value
      realCell(2, u"Труба - Диаметр", 0.2),
      realCell(2, u"Труба - Толщина стенки", 0.0059),
      realCell(2, u"Труба - Условный диаметр", 0.19),
      textCell(2, u"Изоляция", u"ППУ"),
      textCell(3, u"Изоляция", u""),
      textCell(2, u"Изоляция - Название", u"Пенополиуретан"),
      textCell(2, u"Изоляция - Тип", u"Тепловая"),
      textCell(2, u"Изоляция - ГОСТ", u"ГОСТ 30732"),
      textCell(2, u"Труба - Тип прокладки", u"Бесканальная"),
      textCell(3, u"Труба - Тип прокладки", u"Канальная"),
      textCell(2, u"Основание - Тип", u"Естественное"),
      textCell(3, u"Основание - Тип", u"Искусственное"),
      textCell(2, u"Основание - Название", u"Песчаная подготовка"),
      textCell(3, u"Основание - Название", u"Бетонная плита"),
      realCell(2, u"Основание - Размер", 0.5),
      realCell(3, u"Основание - Размер", 0.8),
      wholeCell(3, u"Участок - К-во труб или жил", 1),
      wholeCell(0, u"Участок - К-во труб или жил", 4),
      wholeCell(4, u"Участок - К-во труб или жил", INT32_MIN),
      // A cable segment keeps the pipe, insulation, laying and base markers.
      textCell(0, u"Изоляция - Название", u"?????"),
      textCell(0, u"Основание - Тип", u"?????"),
      realCell(0, u"Труба - Толщина стенки", -1e20),
  };
  for (const ElementCell& c : cells) {
    SCOPED_TRACE(testing::Message() << c.row << " " << rv::toUtf8(c.key));
    int result = -1;
    const COleVariant value = cell(built, c.row, c.key, result);
    ASSERT_EQ(value.vt, c.type);
    const bool marker = c.type == VT_R8   ? c.number == -1e20
                        : c.type == VT_I4 ? static_cast<int>(c.number) == INT32_MIN
                                          : CString(c.text) == u"?????";
    EXPECT_EQ(result, marker ? 0 : 1);
    if (c.type == VT_R8) {
      EXPECT_NEAR(value.dblVal, c.number, 1e-9);
    } else if (c.type == VT_I4) {
      EXPECT_EQ(value.lVal, static_cast<int>(c.number));
    } else {
      EXPECT_EQ(CString(value.bstrVal), c.text);
    }
  }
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
  // A new table starts with select-all off: it lists only the networks it is given by name.
  Entity fresh;
  fresh.setNetType(u"Все типы сетей");
  EXPECT_FALSE(fresh.selectAllNets());
  EXPECT_EQ(fresh.approximateItemCount(), 0);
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
