// The general lists written as host tables in their default styles: the header rows and the rows of the
// drawing's objects, and the picture of the table with a cell edge per column.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "RvDbTableStyle.h"
#include "acutads.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbtable.h"
#include "gisvg.h"
#include "rvtesttext.h"

namespace {

using rvtclabeltest::appendEntity;
using Cells = std::vector<std::vector<std::u16string>>;

class GeneralListTableTest : public rvtclabeltest::GeneralLabelTest {
protected:
  // The list in the default style its class makes, written as host tables in model space.
  template <class List>
  AcDbObjectId writeTable(void (*makeStyle)(RvDbTableStyle*)) {
    auto* style = new RvDbTableStyle();
    style->setName(u"Стандартный");
    makeStyle(style);
    AcDbObjectId styleId;
    EXPECT_EQ(db()->addAcDbObject(styleId, style), Acad::eOk);
    style->close();
    auto* list = new List();
    AcArray<CString> layers;
    layers.append(u"0");
    list->setSourceObjectLayerArray(layers);
    list->setStyleId(styleId);
    list->setPosition(AcGePoint3d(0, -50, 0));
    const AcDbObjectId id = appendEntity(db(), list);
    AcDbObjectPointer<List> open(id, AcDb::kForWrite);
    const bool rebuild = true;
    EXPECT_TRUE(open->createAcadTable(rebuild));
    return id;
  }
  static Cells hostCells(const AcDbObjectId& listId) {
    AcDbObjectIdArray hosts;
    {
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
  const AcDbObjectId list = writeTable<RvDbTableDataCommonLayerSummary>(&RvDbTableDataCommonLayerSummary::makeDefaultTableStyle);
  const Cells cells = hostCells(list);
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
  EXPECT_EQ(lines[4].find(u"30"), 0u) << rv::toUtf8(lines[4]);
  eraseObjects(objects);
  EXPECT_EQ(cellEdges().size(), 6u);
}

// The line list: the group headers over their columns, the column headers, a row per line.
TEST_F(GeneralListTableTest, LineListInItsDefaultStyle) {
  std::vector<AcDbObjectId> objects;
  objects.push_back(appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 3))));
  const AcDbObjectId list = writeTable<RvDbTableDataCommonEntityLine>(&RvDbTableDataCommonEntityLine::makeDefaultTableStyle);
  const Cells cells = hostCells(list);
  ASSERT_GE(cells.size(), 3u);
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
  EXPECT_EQ(cellEdges().size(), 17u);
}

}  // namespace
