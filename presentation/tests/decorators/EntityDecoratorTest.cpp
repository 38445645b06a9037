// The entity decorator: type codes and their texts, counts and measures of curves, the selection
// filter, and the opening and closing of entities bound by id.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "../PresentationTestObjects.h"
#include "RvDbCurveDecorator.h"
#include "RvDbEntityDecorator.h"
#include "RvDbLine.h"
#include "RvDbPoint.h"
#include "acutads.h"
#include "adsdef.h"
#include "dbents.h"
#include "dbminsert.h"
#include "dbpl.h"

namespace {
constexpr double kEntityPi = 3.14159265358979323846;
constexpr double kEntityEps = 1e-9;

class EntityDecoratorTest : public PresentationTest {
protected:
  // Registration of the two decorator classes comes between the base set-up and the building of
  // the class hierarchy, which takes in the classes registered so far.
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvDbCurveDecorator::rxInit();
    RvDbEntityDecorator::rxInit();
    acrxBuildClassHierarchy();
  }
};

// The (group code, text) items of a filter chain; the chain is released.
std::vector<std::pair<int, std::u16string>> filterItems(resbuf* chain) {
  std::vector<std::pair<int, std::u16string>> items;
  // Each item is read as a string, so this suits chains whose groups all carry text, as the
  // operators (-4), type names (0) and layer names (8) do. A null chain gives an empty vector.
  for (resbuf* rb = chain; rb; rb = rb->rbnext) items.emplace_back(rb->restype, rb->resval.rstring);
  // The texts were copied into the vector's own strings, so the chain that held them can go now.
  acutRelRb(chain);
  return items;
}

TEST_F(EntityDecoratorTest, HostAndKernelEntitiesGiveTheirCodeNamesAndKind) {
  AcDbPoint point(AcGePoint3d(1, 2, 3));
  AcDbBlockReference reference;
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, 1.0);
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  AcDbPolyline polyline;
  // This class derives from AcDbBlockReference, yet the table expects -1 and not the 101 of a
  // block reference: being derived from a known class isn't enough to get its code.
  AcDbMInsertBlock minsert;
  RvDbLine planLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  RvDbPoint geoPoint(AcGePoint3d(5, 6, 7));
  // One row for each entity: code, DXF name, display text, then the kind as number and text. In
  // these rows kind 0 goes with points and inserts, 1 with curves and -1 with an entity that has
  // no code; the text for a missing code is a placeholder, while its DXF name is empty.
  struct Case {
    AcDbEntity* entity;
    int code;
    const char16_t* dxf;
    const char16_t* display;
    int kind;
    const char16_t* kindText;
  } cases[] = {
      {&point, 100, u"POINT", u"Точка", 0, u"Точечный"},
      {&reference, 101, u"INSERT", u"Вставка блока", 0, u"Точечный"},
      {&line, 200, u"LINE", u"Отрезок", 1, u"Линейный"},
      {&arc, 201, u"ARC", u"Дуга", 1, u"Линейный"},
      {&circle, 202, u"CIRCLE", u"Круг", 1, u"Линейный"},
      {&polyline, 205, u"LWPOLYLINE", u"Полилиния", 1, u"Линейный"},
      {&minsert, -1, u"", u"<НЕТ ЗНАЧЕНИЯ>", -1, u"Неизвестно"},
      {&planLine, 500, u"RVDBLINE", u"Прямая плана", 1, u"Линейный"},
      {&geoPoint, 400, u"RVDBPOINT", u"Геоточка", 0, u"Точечный"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    RvDbEntityDecorator decorator(c.entity);
    EXPECT_EQ(static_cast<int>(decorator.entityType()), c.code);
    // The DXF name is looked up from the code alone, so this checks the code-to-name table as well
    // as the entity's own code.
    EXPECT_EQ(RvDbEntityDecorator::entityTypeDxfName(decorator.entityType()), CString(c.dxf));
    EXPECT_EQ(decorator.entityTypeString(), CString(c.display));
    EXPECT_EQ(static_cast<int>(decorator.entityLocalizationType()), c.kind);
    EXPECT_EQ(decorator.entityLocalizationTypeString(), CString(c.kindText));
  }
}

TEST_F(EntityDecoratorTest, KindTextsAndTheBuildingRow) {
  EXPECT_EQ(RvDbEntityDecorator::entityLocalizationTypeString(RvSt::kLocalizationArea), CString(u"Площадной"));
  EXPECT_EQ(RvDbEntityDecorator::entityLocalizationTypeString(RvSt::kLocalizationAny), CString(u"Любой"));
  // A value that is no known kind is cast in on purpose: the lookup must answer with the text for
  // unknown and not run past its table.
  EXPECT_EQ(RvDbEntityDecorator::entityLocalizationTypeString(static_cast<RvSt::EntityLocalizatonType>(3)),
            CString(u"Неизвестно"));
  // The building and the alignment are asked for by code, through the static functions, so no
  // entity has to be made.
  EXPECT_EQ(RvDbEntityDecorator::entityTypeString(RvSt::kEntityBuilding), CString(u"Здание"));
  EXPECT_EQ(RvDbEntityDecorator::entityTypeDxfName(RvSt::kEntityBuilding), CString(u"RVDBBUILDING"));
  EXPECT_EQ(RvDbEntityDecorator::entityLocalizationType(RvSt::kEntityBuilding), RvSt::kLocalizationArea);
  EXPECT_EQ(RvDbEntityDecorator::entityTypeString(RvSt::kEntityAlignment), CString(u"Трасса"));
  // A code without a row gets the same placeholder as an entity whose type isn't known.
  EXPECT_EQ(RvDbEntityDecorator::entityTypeString(static_cast<RvSt::EntityType>(700)), CString(u"<НЕТ ЗНАЧЕНИЯ>"));
}

// A line from (0,0,0) to (3,4,12): one segment, two vertices, open, plan length 5, along it 13.
TEST_F(EntityDecoratorTest, LineCountsAndLengths) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 12));
  RvDbEntityDecorator decorator(&line);
  EXPECT_EQ(decorator.segmentCount(), 1);
  EXPECT_EQ(decorator.vertexCount(), 2);
  EXPECT_EQ(decorator.isClosedString(), CString(u"Нет"));
  // Here length() is the plan length, sqrt(9 + 16) = 5, and length3d() includes the rise of 12 and
  // gives 13.
  EXPECT_NEAR(decorator.length(), 5.0, kEntityEps);
  EXPECT_NEAR(decorator.length3d(), 13.0, kEntityEps);
  EXPECT_NEAR(decorator.startDirection(), std::atan2(4.0, 3.0), kEntityEps);
  EXPECT_EQ(decorator.endPosition(), AcGePoint3d(3, 4, 12));
  // An open line encloses nothing, so the perimeter is the no-value mark and not 0.
  EXPECT_EQ(decorator.perimeter(), -1e20);
  // position() is meant for entities with a place of their own, such as points. For a line it
  // gives the origin and not the mark -1e20, so the origin alone doesn't tell whether there was a
  // position.
  EXPECT_EQ(decorator.position(), AcGePoint3d::kOrigin);
}

TEST_F(EntityDecoratorTest, PolylineSegmentsAndVerticesOpenAndClosed) {
  // Closing adds a segment but no vertex: 4 and 4 when closed, 3 and 4 when open. This differs
  // from the curve decorator's vertex distances, which list the start again for a closed polyline.
  struct Case {
    bool closed;
    int segments, vertices;
    const char16_t* closedText;
    double length;
  } cases[] = {{true, 4, 4, u"Да", 40.0}, {false, 3, 4, u"Нет", 30.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closed);
    AcDbPolyline polyline;
    const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (unsigned i = 0; i < 4; ++i) polyline.addVertexAt(i, corners[i]);
    polyline.setClosed(c.closed);
    // The decorator is made once the polyline has its vertices and its closed flag, so the counts
    // are taken from the finished shape.
    RvDbEntityDecorator decorator(&polyline);
    EXPECT_EQ(decorator.segmentCount(), c.segments);
    EXPECT_EQ(decorator.vertexCount(), c.vertices);
    EXPECT_EQ(decorator.isClosedString(), CString(c.closedText));
    EXPECT_NEAR(decorator.length(), c.length, kEntityEps);
  }
}

// A circle of radius 3: no segments or vertices, length 6 pi, area 9 pi.
TEST_F(EntityDecoratorTest, CircleHasNoVerticesButALengthAndAnArea) {
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 3.0);
  RvDbEntityDecorator decorator(&circle);
  // These zeros are real counts. A decorator without an entity also gives 0 segments, but INT_MIN
  // for the vertices.
  EXPECT_EQ(decorator.segmentCount(), 0);
  EXPECT_EQ(decorator.vertexCount(), 0);
  // 2 pi * 3 = 6 pi and pi * 3 * 3 = 9 pi.
  EXPECT_NEAR(decorator.length(), 6 * kEntityPi, 1e-9);
  EXPECT_NEAR(decorator.area(), 9 * kEntityPi, 1e-9);
}

TEST_F(EntityDecoratorTest, PointPositionsAndGeopointData) {
  AcDbPoint point(AcGePoint3d(1, 2, 3));
  EXPECT_EQ(RvDbEntityDecorator(&point).position(), AcGePoint3d(1, 2, 3));
  RvDbPoint geoPoint(AcGePoint3d(5, 6, 7));
  // Each field gets a different value, so that a mix-up between two of them shows in the checks
  // below.
  geoPoint.SetName(u"Репер");
  geoPoint.SetDescText(u"у дороги");
  geoPoint.SetCodes(u"a", u"b", u"c");
  geoPoint.SetDescNumber(12);
  geoPoint.SetDescElevation(101.5);
  RvDbEntityDecorator decorator(&geoPoint);
  int number = 0;
  double elevation = 0;
  CString name, description, code1, code2, code3;
  ASSERT_TRUE(decorator.getGeopointData(number, elevation, name, description, code1, code2, code3));
  EXPECT_EQ(number, 12);
  EXPECT_EQ(elevation, 101.5);
  EXPECT_EQ(name, CString(u"Репер"));
  EXPECT_EQ(description, CString(u"у дороги"));
  // Joining the codes checks their order too: two swapped codes would give another text than
  // "abc".
  EXPECT_EQ(code1 + code2 + code3, CString(u"abc"));
  // For a geopoint the position is where its table data field stands, so the test compares with
  // that and not with the coordinates (5, 6, 7).
  EXPECT_EQ(decorator.position(), geoPoint.tableDataFieldPosition());
  // Despite its name this one is bound to the plain AcDbPoint above. It has a position but no
  // geopoint data, so the query returns false.
  RvDbEntityDecorator onLine(&point);
  EXPECT_FALSE(onLine.getGeopointData(number, elevation, name, description, code1, code2, code3));
}

TEST_F(EntityDecoratorTest, SelectionFilterWithAndWithoutLayers) {
  // The order of the codes matters, as the filter lists the type names in the order given here.
  AcArray<RvSt::EntityType> codes;
  codes.append(RvSt::kEntityLine);
  codes.append(RvSt::kEntityPolyline);
  using Items = std::vector<std::pair<int, std::u16string>>;
  // In a selection filter, group -4 holds a logical operator and group 0 a type name. Without
  // layers the types need just one OR group.
  EXPECT_EQ(filterItems(RvDbEntityDecorator::entityTypeResbuf(codes, nullptr, nullptr)),
            (Items{{-4, u"<OR"}, {0, u"LINE"}, {0, u"LWPOLYLINE"}, {-4, u"OR>"}}));
  AcArray<CString> layers;
  layers.append(u"A");
  layers.append(u"B");
  // With layers, a second OR group of layer names (group 8) joins the first inside an AND: the
  // entity must have one of the types and lie on one of the layers. Each opening operator needs
  // its closing partner in the right order.
  EXPECT_EQ(filterItems(RvDbEntityDecorator::entityTypeResbuf(codes, &layers, nullptr)), (Items{{-4, u"<AND"},
                                                                                                {-4, u"<OR"},
                                                                                                {0, u"LINE"},
                                                                                                {0, u"LWPOLYLINE"},
                                                                                                {-4, u"OR>"},
                                                                                                {-4, u"<OR"},
                                                                                                {8, u"A"},
                                                                                                {8, u"B"},
                                                                                                {-4, u"OR>"},
                                                                                                {-4, u"AND>"}}));
  AcArray<CString> noLayers;
  // An empty layer list counts as no list, which leaves the four items of the plain OR group. An
  // empty OR group for the layers would otherwise be left in the filter.
  EXPECT_EQ(filterItems(RvDbEntityDecorator::entityTypeResbuf(codes, &noLayers, nullptr)).size(), 4u);
  // Without types there is no filter at all, even though layers are given; callers have to expect
  // null.
  EXPECT_EQ(RvDbEntityDecorator::entityTypeResbuf(AcArray<RvSt::EntityType>(), &layers, nullptr), nullptr);
}

TEST_F(EntityDecoratorTest, TypeArraysOfEachKind) {
  // Expected codes for each kind, in order. Code 600 stands in the rows of kinds 1, 2 and 7, so
  // the lists overlap.
  struct Case {
    int kind;
    std::vector<int> codes;
  } cases[] = {
      {0, {100, 101, 400, 401}},
      {1, {200, 201, 202, 203, 204, 205, 206, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 600}},
      {2, {300, 301, 600}},
      {7, {600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    AcArray<RvSt::EntityType> codes;
    codes.append(RvSt::kEntityPoint);  // emptied first
    RvDbEntityDecorator::entityLocalizationGetTypeArray(static_cast<RvSt::EntityLocalizatonType>(c.kind), codes);
    // Copied to a standard vector so that the comparison covers length and order at once and a
    // failure prints both lists.
    std::vector<int> got;
    for (int i = 0; i < codes.length(); ++i) got.push_back(codes[i]);
    EXPECT_EQ(got, c.codes);
  }
  AcArray<RvSt::EntityType> all;
  RvDbEntityDecorator::entityLocalizationGetTypeArray(RvSt::kLocalizationAny, all);
  // The rows for kinds 0, 1 and 2 have 4 + 18 + 3 = 25 entries; 600 occurs in two of them, which
  // leaves 24 different codes.
  EXPECT_EQ(all.length(), 24);
}

TEST_F(EntityDecoratorTest, DecoratorWithoutEntityGivesNoValues) {
  // A decorator can be made from an entity pointer or from an object id; the cast says that the
  // pointer form is meant.
  RvDbEntityDecorator decorator(static_cast<AcDbEntity*>(nullptr));
  EXPECT_EQ(decorator.entityType(), RvSt::kEntityUnknown);
  // This is INT_MIN widened with its sign to 64 bits, the same value that vertexCount() gives
  // below. A caller has to test for it, since 0 isn't used.
  EXPECT_EQ(decorator.handleValue(), 0xFFFFFFFF80000000ull);
  EXPECT_EQ(decorator.vertexCount(), INT_MIN);
  // The answers without an entity differ by type: 0 segments, -1e20 for measures, the origin for
  // the position, null or empty for layers and texts.
  EXPECT_EQ(decorator.segmentCount(), 0);
  EXPECT_EQ(decorator.length(), -1e20);
  EXPECT_EQ(decorator.length3d(), -1e20);
  EXPECT_EQ(decorator.area(), -1e20);
  EXPECT_EQ(decorator.startDirection(), -1e20);
  EXPECT_EQ(decorator.startPosition(), AcGePoint3d(-1e20, -1e20, -1e20));
  EXPECT_EQ(decorator.position(), AcGePoint3d::kOrigin);
  EXPECT_EQ(decorator.layer(), nullptr);
  EXPECT_TRUE(decorator.layerName().IsEmpty());
  EXPECT_TRUE(decorator.layerId().isNull());
  EXPECT_TRUE(decorator.isClosedString().IsEmpty());
  EXPECT_TRUE(decorator.blockName().IsEmpty());
  EXPECT_TRUE(decorator.hatchName().IsEmpty());
}

TEST_F(EntityDecoratorTest, BoundByIdKeepsTheEntityOpenUntilRebound) {
  const AcDbObjectId first = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId second = appendEntity(db, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0));
  {
    // Binding by id opens the entity, and the decorator keeps it open for as long as it is bound.
    RvDbEntityDecorator decorator(first);
    EXPECT_EQ(decorator.entityType(), RvSt::kEntityLine);
    EXPECT_EQ(decorator.handleValue(), static_cast<Adesk::UInt64>(decorator.entity()->handle()));
    AcDbEntity* writer = nullptr;
    // The open for writing has to fail here, as the decorator still has the line open. Code that
    // wants to change an entity must first let go of its decorator.
    EXPECT_NE(acdbOpenObject(writer, first, AcDb::kForWrite), Acad::eOk);
    // Rebinding closes the line and opens the circle. That the line can then be opened for writing
    // is the proof that it was released.
    decorator = second;
    EXPECT_EQ(decorator.entityType(), RvSt::kEntityCircle);
    ASSERT_EQ(acdbOpenObject(writer, first, AcDb::kForWrite), Acad::eOk);
    // Closed again at once, because the static query by id at the end of the test has to open the
    // line itself.
    writer->close();
  }
  AcDbEntity* writer = nullptr;
  // This works because the end of the block above destroyed the decorator and with it closed the
  // circle.
  ASSERT_EQ(acdbOpenObject(writer, second, AcDb::kForWrite), Acad::eOk);
  writer->erase();
  writer->close();
  // The id is still there but its entity is erased, so nothing is bound: the pointer is null and
  // the type unknown, with no error to catch.
  RvDbEntityDecorator erased(second);
  EXPECT_EQ(erased.entityType(), RvSt::kEntityUnknown);
  EXPECT_EQ(erased.entity(), nullptr);
  EXPECT_EQ(RvDbEntityDecorator::entityType(second), RvSt::kEntityUnknown);
  EXPECT_EQ(RvDbEntityDecorator::entityTypeString(second), CString(u"<НЕТ ЗНАЧЕНИЯ>"));
  // The static form by id works for the line, which was neither erased nor left open.
  EXPECT_EQ(RvDbEntityDecorator::entityTypeString(first), CString(u"Отрезок"));
}
}  // namespace
