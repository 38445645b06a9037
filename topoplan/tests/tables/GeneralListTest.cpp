// The point and line lists: the rows gathered from the drawing's objects (coordinates in the table's
// reference, counts of vertices and segments, lengths), their values by name, the declared vocabulary,
// the default and explication styles, and the record through save and reopen.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbDataPropertySet.h"
#include "RvDbTableDataCommonEntityArea.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "dbhatch.h"
#include "dbregion.h"
#include "RvDbTableDataCommonEntityPoint.h"
#include "RvDbTableStyle.h"
#include "RvRsDataProperty.h"
#include "RvRsTableStyleColumn.h"
#include "RvStObjectDataManager.h"
#include "RvStValue.h"
#include "RvStValueTypes.h"
#include "RvDbTreeNode.h"
#include "RvTcKinds.h"
#include "RvDbEntityDecorator.h"
#include "rvtesttext.h"
#include <climits>
#include <cmath>
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rvstValueFactory.h"
#include "rvtestfolder.h"

namespace {

using rvtclabeltest::appendEntity;
using Point = RvDbTableDataCommonEntityPoint;
using Line = RvDbTableDataCommonEntityLine;
using Area = RvDbTableDataCommonEntityArea;

// A solid hatch of a rectangle with its lower left corner at (x, y).
AcDbHatch* rectangleHatch(AcDbDatabase* db, double x, double y, double width, double height) {
  auto* hatch = new AcDbHatch;
  hatch->setDatabaseDefaults(db);
  hatch->setPattern(AcDbHatch::kPreDefined, u"SOLID");
  AcGePoint2dArray corners;
  for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}})
    corners.append(AcGePoint2d(x + dx, y + dy));
  AcGeDoubleArray bulges;
  for (int i = 0; i < corners.length(); ++i) bulges.append(0.0);
  EXPECT_EQ(hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, bulges), Acad::eOk);
  return hatch;
}

class GeneralListTest : public rvtclabeltest::GeneralLabelTest {
protected:
  void TearDown() override { RvStFeatureData::coordinateReferenceClear(); }

  AcDbObjectId addBlock(const CString& name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db()->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  void addUcs(const CString& name, const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y) {
    AcDbUCSTable* table = nullptr;
    ASSERT_EQ(db()->getUCSTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbUCSTableRecord();
    record->setName(name);
    record->setOrigin(origin);
    record->setXAxis(x);
    record->setYAxis(y);
    ASSERT_EQ(table->add(record), Acad::eOk);
    record->close();
    table->close();
  }
  AcDbObjectId addPolyline(const std::vector<AcGePoint2d>& points, bool closed) {
    auto* polyline = new AcDbPolyline();
    for (unsigned int i = 0; i < points.size(); ++i) polyline->addVertexAt(i, points[i]);
    polyline->setClosed(closed);
    return appendEntity(db(), polyline);
  }
  // A list of the objects of its kinds on layer "0".
  template <class List>
  static void onLayerZero(List& list) {
    AcArray<CString> layers;
    layers.append(u"0");
    list.setSourceObjectLayerArray(layers);
  }
  // The rows of a list built with the style (none: the reference stays world).
  template <class List>
  std::vector<typename List::TableItem> rows(RvDbTableStyle* style = nullptr) {
    List list;
    onLayerZero(list);
    EXPECT_TRUE(list.startCreateTable(style));
    std::vector<typename List::TableItem> built = list.tableItems();
    list.finishCreateTable(style);
    EXPECT_TRUE(list.tableItems().empty());
    return built;
  }
};

TEST_F(GeneralListTest, PointsGiveTheirPositionBlockNameAndHandle) {
  const AcDbObjectId point = appendEntity(db(), new AcDbPoint(AcGePoint3d(1, 2, 3)));
  const AcDbObjectId block = addBlock(u"Колодец");
  auto* reference = new AcDbBlockReference(AcGePoint3d(40, 50, 6), block);
  const AcDbObjectId referenceId = appendEntity(db(), reference);
  appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  Point counted;
  EXPECT_EQ(counted.approximateItemCount(), 0);
  onLayerZero(counted);
  EXPECT_EQ(counted.approximateItemCount(), 2);

  const auto built = rows<Point>();
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[0].rowNumber, 1);
  EXPECT_EQ(built[0].x, 1.0);
  EXPECT_EQ(built[0].y, 2.0);
  EXPECT_EQ(built[0].z, 3.0);
  EXPECT_TRUE(built[0].blockName.IsEmpty());
  EXPECT_EQ(built[0].layer, CString(u"0"));
  EXPECT_EQ(built[0].handle, static_cast<Adesk::UInt64>(point.handle()));
  // A host point has no geodetic or design point data.
  EXPECT_EQ(built[0].geoNumber, -1);
  EXPECT_EQ(built[0].redNumber, -1);
  EXPECT_EQ(built[0].geoElevation, -1e20);
  EXPECT_EQ(built[1].rowNumber, 2);
  EXPECT_EQ(AcGePoint3d(built[1].x, built[1].y, built[1].z), AcGePoint3d(40, 50, 6));
  EXPECT_EQ(built[1].blockName, CString(u"Колодец"));
  EXPECT_EQ(built[1].handle, static_cast<Adesk::UInt64>(referenceId.handle()));
}

// A table of a UCS reference: X and Y follow the UCS (origin (10, 20, 5), X along world +Y), Z stays the
// object's.
TEST_F(GeneralListTest, ATableReferenceMovesXAndYNotZ) {
  addUcs(u"Ось", AcGePoint3d(10, 20, 5), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  appendEntity(db(), new AcDbPoint(AcGePoint3d(13, 16, 7)));
  appendEntity(db(), new AcDbLine(AcGePoint3d(10, 21, 1), AcGePoint3d(9, 20, 2)));
  RvDbTableStyle style;
  style.setCoordinateReference(RvSt::kCoordNamedUCS);
  style.setCoordinateUCSName(u"Ось");
  const auto points = rows<Point>(&style);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].x, -4.0, 1e-12);
  EXPECT_NEAR(points[0].y, -3.0, 1e-12);
  EXPECT_EQ(points[0].z, 7.0);
  const auto lines = rows<Line>(&style);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].startX, 1.0, 1e-12);
  EXPECT_NEAR(lines[0].startY, 0.0, 1e-12);
  EXPECT_EQ(lines[0].startZ, 1.0);
  EXPECT_NEAR(lines[0].endX, 0.0, 1e-12);
  EXPECT_NEAR(lines[0].endY, 1.0, 1e-12);
  EXPECT_EQ(lines[0].endZ, 2.0);
}

// Vertices and segments: a line 2 and 1, an open polyline n and n-1, a closed one n and n, a circle 0 and
// 0; a line rising 3 over 20 is 20 long in plan and sqrt(409) in 3D.
TEST_F(GeneralListTest, LinesGiveCountsClosureAndLengths) {
  appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 3)));
  addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
  addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  appendEntity(db(), new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0));
  const auto built = rows<Line>();
  ASSERT_EQ(built.size(), 4u);
  const struct {
    int vertices, segments;
    const char16_t* closed;
  } expected[] = {{2, 1, u"Нет"}, {4, 3, u"Нет"}, {4, 4, u"Да"}, {0, 0, u"Да"}};
  for (size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(built[i].vertexCount, expected[i].vertices) << i;
    EXPECT_EQ(built[i].segmentCount, expected[i].segments) << i;
    if (i < 3) { EXPECT_EQ(built[i].closedText, CString(expected[i].closed)) << i; }
  }
  EXPECT_NEAR(built[0].length, 20.0, 1e-9);
  EXPECT_NEAR(built[0].length3d, 20.223748, 1e-6);
  EXPECT_NEAR(built[0].length3d, std::sqrt(409.0), 1e-12);
  EXPECT_NEAR(built[1].length, 30.0, 1e-9);
  EXPECT_NEAR(built[2].length, 40.0, 1e-9);
  EXPECT_NEAR(built[2].area, 100.0, 1e-9);
  EXPECT_EQ(AcGePoint3d(built[0].endX, built[0].endY, built[0].endZ), AcGePoint3d(20, 0, 3));
}

// Hatches give their pattern name, regions none; both their area and perimeter; lines are not listed.
TEST_F(GeneralListTest, AreasGivePerimeterAreaAndHatchName) {
  appendEntity(db(), rectangleHatch(db(), 0, 0, 2, 3));
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  AcDbVoidPtrArray curves;
  curves.append(&circle);
  AcDbVoidPtrArray regions;
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
  ASSERT_EQ(regions.length(), 1);
  appendEntity(db(), static_cast<AcDbRegion*>(regions[0]));
  appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  const auto built = rows<Area>();
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[0].hatchName, CString(u"SOLID"));
  EXPECT_NEAR(built[0].area, 6.0, 1e-9);
  EXPECT_NEAR(built[0].perimeter, 10.0, 1e-9);
  EXPECT_TRUE(built[1].hatchName.IsEmpty());
  EXPECT_NEAR(built[1].area, M_PI, 1e-9);
  EXPECT_NEAR(built[1].perimeter, 2.0 * M_PI, 1e-9);
  EXPECT_EQ(built[1].rowNumber, 2);
  COleVariant value;
  EXPECT_EQ(Area::layout_FeatureGetValueByItem(built[0], u"Имя штриховки", value, nullptr), 1);
  EXPECT_EQ(Area::layout_FeatureGetValueByItem(Area::TableItem(), u"Периметр", value, nullptr), 0);
  EXPECT_EQ(Area::layout_FeatureGetValueByItem(built[0], u"Длина", value, nullptr), 0);
}

// Values by name for the row being written: measures without value and the no-handle marker give none;
// names the list does not know give none and leave the cell empty.
TEST_F(GeneralListTest, ValuesByNameAndNamesNotKnown) {
  Line::TableItem line;
  line.rowNumber = 3;
  line.length = 12.5;
  line.vertexCount = 2;
  line.segmentCount = 1;
  COleVariant value;
  EXPECT_EQ(Line::layout_FeatureGetValueByItem(line, u"Длина", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, 12.5);
  EXPECT_EQ(Line::layout_FeatureGetValueByItem(line, u"Количество сегментов", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 1);
  for (const char16_t* none : {u"Длина 3D", u"Начало - X", u"Id в чертеже", u"Неизвестное", u"длина"}) {
    COleVariant empty;
    EXPECT_EQ(Line::layout_FeatureGetValueByItem(line, none, empty, nullptr), 0) << rv::toUtf8(none);
    EXPECT_EQ(empty.vt, VT_EMPTY);
  }
  // An object that is not a curve has no counts.
  line.vertexCount = INT_MIN;
  line.segmentCount = 0;
  EXPECT_EQ(Line::layout_FeatureGetValueByItem(line, u"Количество вершин", value, nullptr), 0);
  EXPECT_EQ(Line::layout_FeatureGetValueByItem(line, u"Количество сегментов", value, nullptr), 0);

  Point::TableItem point;
  point.handle = 0x2A;
  point.blockName = u"Опора";
  EXPECT_EQ(Point::layout_FeatureGetValueByItem(point, u"Id в чертеже", value, nullptr), 1);
  EXPECT_EQ(value.vt, VT_UI8);
  EXPECT_EQ(value.ullVal, 0x2Au);
  EXPECT_EQ(Point::layout_FeatureGetValueByItem(point, u"ГТ - Номер", value, nullptr), 1);
  EXPECT_EQ(value.lVal, -1);
  EXPECT_EQ(Point::layout_FeatureGetValueByItem(point, u"ГТ - Отметка", value, nullptr), 0);
  EXPECT_EQ(Point::layout_FeatureGetValueByItem(point, u"Неизвестное", value, nullptr), 0);
  EXPECT_EQ(Point::TableItem().handle, 18446744071562067968u);
  // Without rows being built there is no current row.
  const Point unbuilt;
  EXPECT_EQ(Point::layout_FeatureGetValue(&unbuilt, u"Имя блока", value, nullptr), 0);
  EXPECT_EQ(Point::layout_FeatureGetValue(nullptr, u"Имя блока", value, nullptr), 0);
}

// The drawing name is the file of the drawing the list is in, not of another document.
TEST_F(GeneralListTest, RowsNameTheDrawingOfTheList) {
  appendEntity(db(), new AcDbPoint(AcGePoint3d(1, 2, 3)));
  const rvtest::TestFolder folder("general-list");
  const std::string path = folder.file("general_list_drawing.dwg");
  const CString fileName = CString(rv::fromUtf8(path).c_str());
  ASSERT_EQ(db()->saveAs(fileName), Acad::eOk);
  auto* list = new Point();
  onLayerZero(*list);
  const AcDbObjectId listId = appendEntity(db(), list);
  AcDbObjectPointer<Point> open(listId, AcDb::kForRead);
  ASSERT_EQ(open.openStatus(), Acad::eOk);
  ASSERT_TRUE(open->startCreateTable(nullptr));
  ASSERT_EQ(open->tableItems().size(), 1u);
  EXPECT_EQ(open->tableItems()[0].drawingName, fileName);
  open->finishCreateTable(nullptr);
  // A list in no drawing names none.
  const auto loose = rows<Point>();
  ASSERT_EQ(loose.size(), 1u);
  EXPECT_TRUE(loose[0].drawingName.IsEmpty());
}

struct ColumnCase {
  const char16_t* upper;
  const char16_t* header;
  int kind;
  const char16_t* value;
};

void expectColumns(RvDbTableStyle& style, const std::vector<ColumnCase>& columns) {
  EXPECT_TRUE(style.canBeSorted());
  EXPECT_FALSE(style.canBeShifted());
  ASSERT_EQ(style.count(), static_cast<int>(columns.size()));
  for (int i = 0; i < style.count(); ++i) {
    const ColumnCase& c = columns[static_cast<size_t>(i)];
    EXPECT_EQ(std::u16string(style.at(i)->upperHeaderText().GetString()), c.upper) << i;
    EXPECT_EQ(std::u16string(style.at(i)->headerText().GetString()), c.header) << i;
    EXPECT_EQ(style.at(i)->contentValue(), rvstDefaultValueFormatString(c.kind, c.value, nullptr)) << i;
  }
}

TEST_F(GeneralListTest, DefaultStylesAndNames) {
  Point point;
  Line line;
  EXPECT_EQ(static_cast<int>(point.documentType()), 112);
  EXPECT_EQ(static_cast<int>(line.documentType()), 113);
  EXPECT_EQ(point.name(), CString(u"Ведомость точечных объектов"));
  EXPECT_EQ(line.name(), CString(u"Ведомость линейных объектов"));
  EXPECT_EQ(point.sourceType(), RvSt::kTableSourceObjects);
  AcArray<RvSt::EntityType> kinds;
  RvDbEntityDecorator::entityLocalizationGetTypeArray(RvSt::kLocalizationLine, kinds);
  EXPECT_EQ(line.sourceObjectTypeArray().length(), kinds.length());
  EXPECT_EQ(CString(Point::desc()->dxfName()), CString(u"RVDBTABLEDATACOMMONENTITYPOINT"));
  EXPECT_EQ(Line::desc()->myParent(), RvDbTableData::desc());

  RvDbTableStyle pointStyle;
  Point::makeDefaultTableStyle(&pointStyle);
  expectColumns(pointStyle, {{u"", u"№", 0, u"Номер строки"},
                             {u"Общие", u"Тип", 1, u"Тип объекта"},
                             {u"Общие", u"Слой", 1, u"Имя слоя"},
                             {u"Координаты", u"X", 4, u"Координата - X"},
                             {u"Координаты", u"Y", 4, u"Координата - Y"},
                             {u"Координаты", u"Z", 5, u"Координата - Z"}});
  Area area;
  EXPECT_EQ(static_cast<int>(area.documentType()), 114);
  EXPECT_EQ(area.name(), CString(u"Ведомость площадных объектов"));
  RvDbTableStyle areaStyle;
  Area::makeDefaultTableStyle(&areaStyle);
  expectColumns(areaStyle, {{u"", u"№", 0, u"Номер строки"},
                            {u"Общие", u"Тип", 1, u"Тип объекта"},
                            {u"Общие", u"Слой", 1, u"Имя слоя"},
                            {u"Геометрия", u"Периметр", 3, u"Периметр"},
                            {u"Геометрия", u"Площадь", 8, u"Площадь"},
                            {u"", u"Имя штриховки", 1, u"Имя штриховки"}});
  RvDbTableStyle lineStyle;
  Line::makeDefaultTableStyle(&lineStyle);
  expectColumns(lineStyle, {{u"", u"№", 0, u"Номер строки"},
                            {u"Общие", u"Тип", 1, u"Тип объекта"},
                            {u"Общие", u"Слой", 1, u"Имя слоя"},
                            {u"Геометрия", u"Длина", 3, u"Длина"},
                            {u"Геометрия", u"Длина 3D", 3, u"Длина 3D"},
                            {u"Геометрия", u"Количество вершин", 0, u"Количество вершин"},
                            {u"Геометрия", u"Количество сегментов", 0, u"Количество сегментов"},
                            {u"Геометрия", u"Замкнутость", 1, u"Замкнутость"},
                            {u"Начало", u"X", 4, u"Начало - X"},
                            {u"Начало", u"Y", 4, u"Начало - Y"},
                            {u"Начало", u"Z", 5, u"Начало - Z"},
                            {u"Начало", u"Направление", 7, u"Начало - Направление"},
                            {u"Конец", u"X", 4, u"Конец - X"},
                            {u"Конец", u"Y", 4, u"Конец - Y"},
                            {u"Конец", u"Z", 5, u"Конец - Z"},
                            {u"Конец", u"Направление", 7, u"Конец - Направление"}});
}

// The vocabularies in order: 24, 20 and 9 values; a nested declaration leaves out "Номер строки" and the
// callbacks.
TEST_F(GeneralListTest, VocabulariesAndNestedDeclaration) {
  RvStFeatureData point;
  Point::connectToTableStyleData(point, false);
  ASSERT_EQ(point.valueCount(), 24);
  EXPECT_EQ(point.valueAt(0)->name(), CString(u"Номер строки"));
  EXPECT_EQ(point.valueAt(4)->name(), CString(u"Координата - X"));
  EXPECT_EQ(static_cast<int>(point.valueAt(4)->valueType()), RvSt::kValueCoordinate);
  EXPECT_EQ(point.valueAt(23)->name(), CString(u"ОТ - Описание"));
  EXPECT_NE(point.featureGetDataObjectInfoFunc(), nullptr);
  RvStFeatureData line;
  Line::connectToTableStyleData(line, false);
  ASSERT_EQ(line.valueCount(), 20);
  EXPECT_EQ(line.valueAt(8)->name(), CString(u"Количество сегментов"));
  EXPECT_EQ(static_cast<int>(line.valueAt(13)->valueType()), RvSt::kValueDirection);
  EXPECT_EQ(line.valueAt(19)->name(), CString(u"Имя чертежа"));
  RvStFeatureData area;
  Area::connectToTableStyleData(area, false);
  ASSERT_EQ(area.valueCount(), 9);
  EXPECT_EQ(area.valueAt(6)->name(), CString(u"Имя штриховки"));
  RvStFeatureData nested;
  Line::connectToTableStyleData(nested, true);
  ASSERT_EQ(nested.valueCount(), 19);
  EXPECT_EQ(nested.valueAt(0)->name(), CString(u"Тип объекта"));
  EXPECT_EQ(nested.featureGetDataObjectInfoFunc(), nullptr);
}

// A property set under the key in the drawing's object-data node, named as asked, with properties of
// the kinds and names.
AcDbObjectId addPropertySet(AcDbDatabase* db, const CString& key, const CString& name,
                            const std::vector<std::pair<int, CString>>& properties) {
  const AcDbObjectId root = rvtclabeltest::makeStyleNode(db, RvTc::kStyleGeneralObjectData);
  auto* set = new RvDbDataPropertySet(false);
  set->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(db->addAcDbObject(id, set), Acad::eOk);
  {
    AcDbObjectPointer<RvDbTreeNode> node(root, AcDb::kForWrite);
    node->setAt(key, id, true);
  }
  set->setOwnerId(root);
  set->createStorage();
  for (const auto& [kind, property] : properties) RvDbDataPropertySet::createProperty(kind, property, set);
  set->close();
  return id;
}

// The explication takes its columns from the first set of its name in the manager's order; a set without
// properties gives no columns and no sorting by a column that is not there.
TEST_F(GeneralListTest, ExplicationColumnsAreThePropertiesOfTheFirstSetOfItsName) {
  RvDbTableStyle none;
  Line::makeExplicataionBuildingTableStyle(&none);
  EXPECT_EQ(none.count(), 0);
  EXPECT_FALSE(none.sortData());

  addPropertySet(db(), u"А", u"Прочее", {{0, u"Номер"}});
  addPropertySet(db(), u"Б", Line::kExplicationName, {{1, u"Наименование"}, {0, u"Этажность"}});
  addPropertySet(db(), u"В", Line::kExplicationName, {{1, u"Другое"}});
  RvDbTableStyle style;
  Line::makeExplicataionBuildingTableStyle(&style);
  EXPECT_TRUE(style.canBeSorted());
  ASSERT_EQ(style.count(), 2);
  EXPECT_EQ(style.at(0)->headerText(), CString(u"Наименование"));
  EXPECT_EQ(style.at(1)->headerText(), CString(u"Этажность"));
  EXPECT_NE(style.at(0)->contentValue().Find(u"Наименование"), -1)
      << rv::toUtf8(style.at(0)->contentValue().GetString());
  EXPECT_TRUE(style.sortData());
  EXPECT_EQ(style.sortColumnIndex(), 0);
}

TEST_F(GeneralListTest, AnExplicationSetWithoutPropertiesSortsNothing) {
  addPropertySet(db(), u"А", Line::kExplicationName, {});
  RvDbTableStyle style;
  Line::makeExplicataionBuildingTableStyle(&style);
  EXPECT_EQ(style.count(), 0);
  EXPECT_FALSE(style.sortData());
}

}  // namespace
