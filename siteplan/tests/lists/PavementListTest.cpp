// The list of pavements, paths and grounds: rows from the marked hatches of the drawing (one row per
// position number, areas summed, texts of the first hatch), hatches whose marker data are short or of
// other types left out, and the list as a host table with its columns as wide as the style says.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "../SitePlanTestSupport.h"
#include "RvCvStyleManager.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "gisvg.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvtest;

using Pavement = RvDbTableDataCivilCommonPavement;

// Marker items: cover type, name, position (a 32-bit integer), note.
resbuf* pavementItems(const ACHAR* cover, const ACHAR* name, int position, const ACHAR* note) {
  return acutBuildList(AcDb::kDxfXdAsciiString, cover, AcDb::kDxfXdAsciiString, name, AcDb::kDxfXdInteger32, position,
                       AcDb::kDxfXdAsciiString, note, 0);
}

class PavementList : public SitePlanDrawingTest {
protected:
  AcDbObjectId addHatch(double x, double width, double height, resbuf* items) {
    const AcDbObjectId id = addMarkedHatch(db(), x, 0.0, width, height, items);
    acutRelRb(items);
    return id;
  }
  std::vector<Pavement::TableItem> rows() {
    const Pavement list;
    EXPECT_TRUE(list.startCreateTable(nullptr));
    const std::vector<Pavement::TableItem> built = list.tableItems();
    list.finishCreateTable(nullptr);
    EXPECT_TRUE(list.tableItems().empty());
    return built;
  }
};

TEST_F(PavementList, HatchesOfOnePositionMakeOneRowOfTheirSummedArea) {
  addHatch(0, 2, 5, pavementItems(u"1", u"Тротуар", 7, u"плитка"));
  addHatch(10, 1, 5.5, pavementItems(u"2", u"Другое имя", 7, u"другое"));
  addHatch(20, 3, 3, pavementItems(u"3", u"Площадка", 4, u""));
  const auto built = rows();
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[0].position, 4);
  EXPECT_EQ(built[0].area, 9.0);
  EXPECT_EQ(built[0].rowNumber, 1);
  EXPECT_EQ(built[1].position, 7);
  EXPECT_EQ(built[1].area, 15.5);
  EXPECT_EQ(built[1].name, CString(u"Тротуар"));
  EXPECT_EQ(built[1].coverType, CString(u"1"));
  EXPECT_EQ(built[1].note, CString(u"плитка"));
  EXPECT_EQ(built[1].rowNumber, 2);
  EXPECT_EQ(Pavement().approximateItemCount(), 2);
}

// Only text, text, integer (16 or 32 bits), text: three items, items of other types or no marker data at
// all leave the hatch out.
TEST_F(PavementList, HatchesWithShortOrMistypedMarkerDataAreLeftOut) {
  addHatch(0, 1, 1,
           acutBuildList(AcDb::kDxfXdAsciiString, u"1", AcDb::kDxfXdAsciiString, u"Три", AcDb::kDxfXdInteger32, 3, 0));
  addHatch(10, 1, 1,
           acutBuildList(AcDb::kDxfXdAsciiString, u"1", AcDb::kDxfXdInteger32, 8, AcDb::kDxfXdInteger32, 3,
                         AcDb::kDxfXdAsciiString, u"", 0));
  addHatch(20, 1, 1,
           acutBuildList(AcDb::kDxfXdAsciiString, u"1", AcDb::kDxfXdAsciiString, u"Вещественный", AcDb::kDxfXdReal, 3.0,
                         AcDb::kDxfXdAsciiString, u"", 0));
  addMarkedHatch(db(), 30, 0, 1, 1, nullptr);
  EXPECT_TRUE(rows().empty());
  addHatch(
      40, 2, 2,
      acutBuildList(AcDb::kDxfXdAsciiString, u"5", AcDb::kDxfXdAsciiString, u"Короткое целое", AcDb::kDxfXdInteger16,
                    12, AcDb::kDxfXdAsciiString, u"", AcDb::kDxfXdAsciiString, u"лишнее", 0));
  const auto built = rows();
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0].position, 12);
  EXPECT_EQ(built[0].area, 4.0);
  EXPECT_EQ(built[0].name, CString(u"Короткое целое"));
}

// The x of every vertex of the picture's polylines (the cells' outlines), in picture units.
std::set<double> cellEdges(const std::string& svg) {
  std::set<double> xs;
  const std::regex polyline(R"re(<polyline points="([^"]*)")re");
  const std::regex vertex(R"re(([-0-9.e]+),[-0-9.e]+)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    const std::string points = (*it)[1];
    for (auto p = std::sregex_iterator(points.begin(), points.end(), vertex); p != std::sregex_iterator(); ++p)
      xs.insert(std::round(std::stod((*p)[1]) * 1000.0) / 1000.0);
  }
  return xs;
}

// The list built as a host table in its standard style: the head row and one row per position, the area
// in the drawing's area format; the picture shows the five columns 10, 105, 10, 30 and 30 wide.
TEST_F(PavementList, AsAHostTableItsRowsStandInColumnsOfTheStylesWidths) {
  const AcDbObjectId first = addHatch(0, 2, 5, pavementItems(u"1", u"Тротуар", 2, u"плитка"));
  const AcDbObjectId second = addHatch(10, 3, 4, pavementItems(u"2", u"Площадка", 1, u""));
  auto* list = new Pavement;
  list->setStyleId(RvCvStyleManager::instance().styleStandard(RvCv::kStyleCommonTablePavement, db()));
  list->setPosition(AcGePoint3d(0, -20, 0));
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId listId;
  ASSERT_EQ(space->appendAcDbEntity(listId, list), Acad::eOk);
  space->close();
  const bool rebuild = true;
  ASSERT_TRUE(list->createAcadTable(rebuild));
  list->close();
  const auto cells = hostCells(listId);
  ASSERT_GE(cells.size(), 3u);
  const std::vector<std::u16string> header = {u"Поз.", u"Наименование", u"Тип", u"Площадь покрытия, м2.",
                                              u"Примечание"};
  EXPECT_EQ(cells[cells.size() - 3], header);
  EXPECT_EQ(cells[cells.size() - 2][0], u"1");
  EXPECT_EQ(cells[cells.size() - 2][1], u"Площадка");
  EXPECT_EQ(cells[cells.size() - 1][1], u"Тротуар");
  EXPECT_EQ(cells[cells.size() - 1][3].find(u"10"), 0u) << rv::toUtf8(cells.back()[3]);

  // The picture of the table alone.
  for (const AcDbObjectId& hatch : {first, second}) {
    AcDbObjectPointer<AcDbEntity> entity(hatch, AcDb::kForWrite);
    entity->erase();
  }
  RvGiDisplayList picture;
  ASSERT_EQ(rvgiDrawModelSpace(db(), picture), Acad::eOk);
  RvGiSvgOptions options;
  options.pixelsPerUnit = 4.0;
  const std::set<double> xs = cellEdges(rvgiToSvg(picture, options));
  ASSERT_EQ(xs.size(), 6u) << rvgiToSvg(picture, options);
  const double widths[] = {10, 105, 10, 30, 30};
  auto x = xs.begin();
  for (double width : widths) {
    const double left = *x++;
    EXPECT_NEAR((*x - left) / options.pixelsPerUnit, width, 1e-3);
  }
}

}  // namespace
