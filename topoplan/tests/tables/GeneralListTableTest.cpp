// The general lists written as host tables in their default styles: the header rows and the rows of the
// drawing's objects, and the picture of the table with a cell edge per column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <regex>
#include <set>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvDbTableDataCommonComplex.h"
#include "RvDbTableDataCommonEntityArea.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "RvDbTableDataCommonEntityPoint.h"
#include "RvDbTableDataCommonEntitySummary.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "RvDbTableDataCurveEntityPointOn.h"
#include "RvDbTableDataCurveEntitySegment.h"
#include "RvDbTableDataQuantityDetailed.h"
#include "RvDbTableDataQuantitySummary.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "RvStQuantityDataManager.h"
#include "RvTcKinds.h"
#include "RvTcStyleManager.h"
#include "dbpl.h"
#include "acutads.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbtable.h"
#include "gisvg.h"
#include "rvtesttext.h"

namespace {

using rvtclabeltest::appendEntity;
using Cells = std::vector<std::vector<std::u16string>>;

// Takes a list from a style to readable results. The write helpers put the list in the drawing and
// build its host tables, hostCells reads the text back through the list's id, and cellEdges looks
// at the drawn picture instead. A test reads the cells first, then erases its source objects, then
// counts the edges.
class GeneralListTableTest : public rvtclabeltest::GeneralLabelTest {
protected:
  // The list in the default style its class makes, written as host tables in model space.
  template <class List>
  AcDbObjectId writeTable(void (*makeStyle)(RvDbTableStyle*)) {
    // The database owns the style once it is added, so the raw pointer is closed and not deleted.
    // It has to be closed before the list that refers to it by id is written.
    auto* style = new RvDbTableStyle();
    style->setName(u"Стандартный");
    makeStyle(style);
    AcDbObjectId styleId;
    EXPECT_EQ(db()->addAcDbObject(styleId, style), Acad::eOk);
    style->close();
    // The new list passes to the database inside writeTableInStyle, so nothing here frees it.
    return writeTableInStyle(new List(), styleId);
  }
  // The list over layer "0" in the style, written as host tables at (0, -50).
  template <class List>
  AcDbObjectId writeTableInStyle(List* list, const AcDbObjectId& styleId) {
    AcArray<CString> layers;
    layers.append(u"0");
    list->setSourceObjectLayerArray(layers);
    list->setStyleId(styleId);
    list->setPosition(AcGePoint3d(0, -50, 0));
    // Layers, style and position are set before the list enters the drawing. It is then reached
    // through its id and opened for write, because building the host tables changes the list
    // itself.
    const AcDbObjectId id = appendEntity(db(), list);
    AcDbObjectPointer<List> open(id, AcDb::kForWrite);
    const bool rebuild = true;
    EXPECT_TRUE(open->createAcadTable(rebuild));
    return id;
  }
  // Joins the rows of all host tables into one sequence, in the order the list holds their ids. A
  // list or host that does not open adds no rows, so callers check the row count before they
  // index.
  static Cells hostCells(const AcDbObjectId& listId) {
    AcDbObjectIdArray hosts;
    {
      // The inner block closes the list before its hosts are opened; the copied id array is all
      // that is needed afterwards.
      AcDbObjectPointer<RvDbTableData> document(listId, AcDb::kForRead);
      if (document.openStatus() == Acad::eOk) hosts = document->acadTableIdArray();
    }
    Cells cells;
    for (const AcDbObjectId& hostId : hosts) {
      AcDbObjectPointer<AcDbTable> host(hostId, AcDb::kForRead);
      if (host.openStatus() != Acad::eOk) continue;
      for (int r = 0; r < int(host->numRows()); ++r) {
        cells.emplace_back();
        for (int c = 0; c < int(host->numColumns()); ++c) {
          // The table hands out a newly allocated string for each cell. It is copied into the row
          // and then freed, and a null result is stored as an empty text so that column positions
          // stay aligned.
          ACHAR* text = host->textString(r, c);
          cells.back().push_back(text != nullptr ? text : u"");
          acutDelString(text);
        }
      }
    }
    return cells;
  }
  // The distinct x of the picture's polyline vertices (cell outlines), rounded.
  std::set<long> cellEdges() {
    RvGiDisplayList picture;
    EXPECT_EQ(rvgiDrawModelSpace(db(), picture), Acad::eOk);
    const std::string svg = rvgiToSvg(picture);
    std::set<long> xs;
    // The first pattern captures the whole points attribute of a polyline, the second the x of
    // each "x,y" pair in it. For "0,-50 12.5,-50" the second one yields 0 and 12.5.
    const std::regex polyline(R"re(<polyline points="([^"]*)")re");
    const std::regex vertex(R"re(([-0-9.e]+),[-0-9.e]+)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
      const std::string points = (*it)[1];
      for (auto p = std::sregex_iterator(points.begin(), points.end(), vertex); p != std::sregex_iterator(); ++p)
        xs.insert(std::lround(std::stod((*p)[1])));
    }
    return xs;
  }
  // Erases the listed objects so that the picture shows the table alone.
  void eraseObjects(const std::vector<AcDbObjectId>& ids) {
    for (const AcDbObjectId& id : ids) {
      AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
      entity->erase();
    }
  }
};

// The summary by layers: the header row, then a row for the points and one for the lines of layer "0",
// the lines with their summed length; the point row shows nothing under the summed value.
TEST_F(GeneralListTableTest, LayerSummaryInItsDefaultStyle) {
  std::vector<AcDbObjectId> objects;
  for (int i = 0; i < 3; ++i) objects.push_back(appendEntity(db(), new AcDbPoint(AcGePoint3d(i, 0, 0))));
  objects.push_back(appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));
  objects.push_back(appendEntity(db(), new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(20, 5, 3))));
  const AcDbObjectId list =
      writeTable<RvDbTableDataCommonLayerSummary>(&RvDbTableDataCommonLayerSummary::makeDefaultTableStyle);
  const Cells cells = hostCells(list);
  // Rows are counted from the end, so a title or other row above the header does not matter. The
  // assertion stops the test before an index such as size - 3 could wrap below zero.
  ASSERT_GE(cells.size(), 3u);
  const std::vector<std::u16string> header = {u"№", u"Локализация", u"Слой", u"Количество", u"Суммарное значение"};
  EXPECT_EQ(cells[cells.size() - 3], header);
  const std::vector<std::u16string>& points = cells[cells.size() - 2];
  EXPECT_EQ(points[0], u"1");
  EXPECT_EQ(points[1], u"Точечный");
  EXPECT_EQ(points[2], u"0");
  EXPECT_EQ(points[3], u"3");
  EXPECT_EQ(points[4], u"");
  const std::vector<std::u16string>& lines = cells.back();
  EXPECT_EQ(lines[1], u"Линейный");
  EXPECT_EQ(lines[3], u"2");
  // A find result of 0 means the cell starts with the text. The plan lengths 10 and 20 add up to
  // 30; whatever follows those digits is left unchecked.
  EXPECT_EQ(lines[4].find(u"30"), 0u) << rv::toUtf8(lines[4]);
  eraseObjects(objects);
  // Five columns give six vertical edges. The points and lines are erased first because their own
  // x values would otherwise be able to enter the picture, while the cell texts were already
  // copied above.
  EXPECT_EQ(cellEdges().size(), 6u);
}

// The line list: the group headers over their columns, the column headers, a row per line.
TEST_F(GeneralListTableTest, LineListInItsDefaultStyle) {
  std::vector<AcDbObjectId> objects;
  // The rise of 3 over a run of 20 separates the two lengths: 20 in plan, and the square root of
  // 409, about 20.22, in space.
  objects.push_back(appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 3))));
  const AcDbObjectId list =
      writeTable<RvDbTableDataCommonEntityLine>(&RvDbTableDataCommonEntityLine::makeDefaultTableStyle);
  const Cells cells = hostCells(list);
  ASSERT_GE(cells.size(), 3u);
  // With one object in the drawing the last three rows are the group headers, the column headers
  // and the line's own row.
  const std::vector<std::u16string>& groups = cells[cells.size() - 3];
  const std::vector<std::u16string>& headers = cells[cells.size() - 2];
  ASSERT_EQ(headers.size(), 16u);
  // A column without a group header shows its header in the group row.
  EXPECT_EQ(groups[0], u"№");
  EXPECT_EQ(groups[3], u"Геометрия");
  EXPECT_EQ(groups[8], u"Начало");
  EXPECT_EQ(headers[1], u"Тип");
  EXPECT_EQ(headers[5], u"Количество вершин");
  EXPECT_EQ(headers[15], u"Направление");
  const std::vector<std::u16string>& row = cells.back();
  EXPECT_EQ(row[0], u"1");
  EXPECT_EQ(row[2], u"0");
  EXPECT_EQ(row[3].find(u"20"), 0u) << rv::toUtf8(row[3]);
  EXPECT_EQ(row[4].find(u"20.22"), 0u) << rv::toUtf8(row[4]);
  EXPECT_EQ(row[5], u"2");
  EXPECT_EQ(row[6], u"1");
  EXPECT_EQ(row[7], u"Нет");
  eraseObjects(objects);
  // Sixteen columns, as asserted for the header row, give seventeen edges.
  EXPECT_EQ(cellEdges().size(), 17u);
}

// Every default table style of a new drawing writes its column headers as a row of its host table.
TEST_F(GeneralListTableTest, DefaultStylesOfTheDrawingWriteTheirHeaders) {
  const RvTcStyleManager styles;
  // The default styles have to exist before styleByName can find them, so the drawing is filled
  // first.
  ASSERT_EQ(RvTcStyleManager().createDatabase(db()), 1);
  const AcDbObjectId line = appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 40)));
  appendEntity(db(), new AcDbPoint(AcGePoint3d(5, 5, 1)));
  auto* square = new AcDbPolyline();
  // The two conditions walk the corners in order: (0,0), (10,0), (10,10), (0,10).
  for (unsigned i = 0; i < 4; ++i) square->addVertexAt(i, AcGePoint2d(i == 1 || i == 2 ? 10 : 0, i >= 2 ? 10 : 0));
  square->setClosed(true);
  const AcDbObjectId squareId = appendEntity(db(), square);
  using RvTc::StyleType;
  const struct {
    int kind;
    const ACHAR* name;
    // A factory and not a ready list, because each case needs a fresh object that the drawing then
    // takes over. The two curve lists capture ids by reference, so the line and the square are
    // appended before the table of cases is built.
    std::function<RvDbTableData*()> make;
  } cases[] = {
      {RvTc::kStyleGeneralTableEntityPoint, u"Стандартный", [] { return new RvDbTableDataCommonEntityPoint(); }},
      {RvTc::kStyleGeneralTableEntityPoint, u"Ведомости геоточек", [] { return new RvDbTableDataCommonEntityPoint(); }},
      {RvTc::kStyleGeneralTableEntityPoint, u"Ведомости опорных точек",
       [] { return new RvDbTableDataCommonEntityPoint(); }},
      {RvTc::kStyleGeneralTableEntityLine, u"Стандартный", [] { return new RvDbTableDataCommonEntityLine(); }},
      {RvTc::kStyleGeneralTableEntityLine, u"Экспликация зданий и сооружений",
       [] { return new RvDbTableDataCommonEntityLine(); }},
      {RvTc::kStyleGeneralTableEntityArea, u"Стандартный", [] { return new RvDbTableDataCommonEntityArea(); }},
      {RvTc::kStyleGeneralTableEntitySummary, u"Стандартный", [] { return new RvDbTableDataCommonEntitySummary(); }},
      {RvTc::kStyleGeneralTableLayerSummary, u"Стандартный", [] { return new RvDbTableDataCommonLayerSummary(); }},
      {RvTc::kStyleGeneralTableSegment, u"Стандартный",
       [&] {
         auto* list = new RvDbTableDataCurveEntitySegment();
         list->setCurveEntityId(squareId);
         return list;
       }},
      {RvTc::kStyleGeneralTablePointOn, u"Стандартный",
       [&] {
         auto* list = new RvDbTableDataCurveEntityPointOn();
         list->setCurveEntityId(line);
         return list;
       }},
      {RvTc::kStyleGeneralTableQTOSummary, u"Стандартный", [] { return new RvDbTableDataQuantitySummary(); }},
      {RvTc::kStyleGeneralTableQTODetailed, u"Стандартный", [] { return new RvDbTableDataQuantityDetailed(); }},
      {RvTc::kStyleGeneralTableComplexStyles, u"Стандартный", [] { return new RvDbTableDataCommonComplex(); }},
  };
  for (const auto& c : cases) {
    // Names the style type and style in a failure message, as all cases run through the same
    // checks.
    SCOPED_TRACE(rv::toUtf8(styles.styleTypeString(c.kind).GetString()) + " / " + rv::toUtf8(c.name));
    const AcDbObjectId styleId = styles.styleByName(c.kind, c.name, db());
    ASSERT_FALSE(styleId.isNull());
    // With group headers: the group row shows a group's header once over its columns, or a column's own
    // header where it has no group; the header row below shows the headers under the groups.
    std::vector<std::u16string> headers, groups;
    {
      // The header texts are copied out so that the style is closed again at the end of the block,
      // before a list is written with it.
      AcDbObjectPointer<RvDbTableStyle> style(styleId, AcDb::kForWrite);
      for (int i = 0; i < style->count(); ++i) {
        headers.push_back(style->at(i)->headerText().GetString());
        groups.push_back(style->at(i)->upperHeaderText().GetString());
      }
    }
    ASSERT_FALSE(headers.empty());
    // One column with a group is enough to give the table two header rows, which changes both the
    // search range and the comparison below.
    const bool grouped = std::any_of(groups.begin(), groups.end(), [](const std::u16string& g) { return !g.empty(); });
    // Tables of earlier cases stay in the drawing, but the cells come from the hosts of this list
    // alone.
    const Cells cells = hostCells(writeTableInStyle(c.make(), styleId));
    bool found = false;
    // A grouped header needs a row below it, so the search then stops one row earlier and cells[r
    // + 1] exists. An empty result skips the loop and leaves found false.
    for (size_t r = 0; r + (grouped ? 1 : 0) < cells.size() && !found; ++r) {
      const std::vector<std::u16string>& row = cells[r];
      if (row.size() != headers.size()) continue;
      bool match = true;
      for (size_t i = 0; i < headers.size(); ++i) {
        if (!grouped) {
          match = match && row[i] == headers[i];
        } else {
          // Neighbouring columns with the same group text count as one group, and the text is
          // expected in its first column only. With headers A, B, C and groups "", G, G the upper
          // row is A, G, "" and the lower row is "", B, C.
          const bool continued = i > 0 && !groups[i].empty() && groups[i] == groups[i - 1];
          const std::u16string group = groups[i].empty() ? headers[i] : continued ? u"" : groups[i];
          match = match && row[i] == group && cells[r + 1][i] == (groups[i].empty() ? u"" : headers[i]);
        }
      }
      found = match;
    }
    EXPECT_TRUE(found) << rv::toUtf8(headers[1]) << " in " << cells.size() << " rows";
  }
}

// The material lists in the drawing's default styles: the rows of a slanted line by length at 2 and a
// 10 x 10 square by area at 0.5, and a cell edge per column.
TEST_F(GeneralListTableTest, MaterialListsInTheirDefaultStyles) {
  const RvTcStyleManager styles;
  ASSERT_EQ(RvTcStyleManager().createDatabase(db()), 1);
  // Kept outside the block because the definition belongs to the registry, which is closed at the
  // block's end; the number is what later calls use to name the material.
  int number = 0;
  {
    AcDbObjectPointer<RvDbQuantityDataRegistry> registry(
        styles.styleRoot(RvTc::kStyleGeneralQuantityDataRegistry, db()), AcDb::kForWrite);
    ASSERT_EQ(registry.openStatus(), Acad::eOk);
    RvRsQuantityDefinition* asphalt = RvDbQuantityDataRegistry::createQuantity(u"Асфальт", registry.object());
    ASSERT_NE(asphalt, nullptr);
    asphalt->setUnitString(u"м3");
    number = asphalt->number();
    ASSERT_TRUE(registry->updateStorage());
  }
  const AcDbObjectId line = appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 40)));
  auto* square = new AcDbPolyline();
  for (unsigned i = 0; i < 4; ++i) square->addVertexAt(i, AcGePoint2d(i == 1 || i == 2 ? 10 : 0, i >= 2 ? 10 : 0));
  square->setClosed(true);
  const AcDbObjectId squareId = appendEntity(db(), square);
  RvStQuantityDataManager* manager = rvstQuantityDataManager();
  // Each object gets the same material with its own way of measuring: the line by length at 2, the
  // square by area at 0.5.
  for (const auto& [id, type, consumption] :
       {std::tuple{line, RvSt::kAttachPerLength, 2.0}, std::tuple{squareId, RvSt::kAttachPerArea, 0.5}}) {
    // The property is attached first, since the value is then read back, changed and stored again.
    // Reading goes by the material's number, storing by its name.
    ASSERT_TRUE(manager->objectAppendProperty(id, number, db()));
    RvRsQuantityValue value;
    ASSERT_TRUE(manager->getValue(id, number, value, db()));
    value.setAttachType(type);
    value.setConsumption(consumption);
    value.setExpression(CString());
    ASSERT_TRUE(manager->setValue(id, u"Асфальт", value, true, db()));
  }
  AcArray<int> materials;
  materials.append(number);
  auto* detailed = new RvDbTableDataQuantityDetailed();
  detailed->setMaterialTypes(materials);
  const Cells rows =
      hostCells(writeTableInStyle(detailed, styles.styleStandard(RvTc::kStyleGeneralTableQTODetailed, db())));
  // The last three rows are the header, the line and the square, in the order the two objects were
  // appended.
  ASSERT_GE(rows.size(), 3u);
  const std::vector<std::u16string> header = {
      u"№",      u"Категория", u"Название",   u"Описание", u"Тип присоединения", u"Единица измерения",
      u"Расход", u"Объем",     u"Примечание", u"Длина",    u"Длина 3D",          u"Площадь"};
  EXPECT_EQ(rows[rows.size() - 3], header);
  const std::vector<std::u16string>& byLength = rows[rows.size() - 2];
  EXPECT_EQ(byLength[0], u"1");
  EXPECT_EQ(byLength[2], u"Асфальт");
  EXPECT_EQ(byLength[4], u"Длина, м");
  // The volume uses the plan length: 30 x 2 = 60. The length in space, 50, would give 100 and fail
  // here.
  EXPECT_EQ(byLength[7].find(u"60"), 0u) << rv::toUtf8(byLength[7]);
  // The line runs 30 across and 40 up, so its length in space is the root of 900 + 1600, which is
  // 50.
  EXPECT_EQ(byLength[10].find(u"50"), 0u) << rv::toUtf8(byLength[10]);
  const std::vector<std::u16string>& byArea = rows.back();
  EXPECT_EQ(byArea[4], u"Площадь, м2");
  // The square's area of 100 times 0.5 gives 50; the area itself is checked in the last column.
  EXPECT_EQ(byArea[7].find(u"50"), 0u) << rv::toUtf8(byArea[7]);
  EXPECT_EQ(byArea[11].find(u"100"), 0u) << rv::toUtf8(byArea[11]);
  eraseObjects({line, squareId});
  // Twelve columns give thirteen edges, counted after the line and the square are gone from the
  // picture.
  EXPECT_EQ(cellEdges().size(), 13u);
}

}  // namespace
