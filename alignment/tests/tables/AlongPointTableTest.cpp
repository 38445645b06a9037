// The objects-along table: which objects are listed, their order and numbering, the values of a row,
// the object each row's object data come from, the default style, the members and their filing.
#include <cmath>

#include "AlongTableTestSupport.h"
#include "RvDbDataPropertySet.h"
#include "RvDbEntityDecorator.h"
#include "RvDbTreeNode.h"
#include "RvRsDataPropertyKinds.h"
#include "RvStObjectDataManager.h"
#include "rvstTree.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "afxdisp.h"
#include "dbents.h"
#include "rvdamage.h"

namespace {
using namespace rvagalongtest;
using Along = RvDbTableDataAlignmentAlongPoint;
constexpr double kAlongTol = 1e-6;

// Five points lie around one straight alignment, and each test builds its own table over them.
// Tests name a point by its index in points, so the order in SetUp is part of the expectations:
// sorted rows 0, 1 and 2 are points 0, 3 and 1. Adding or moving a point changes the row counts in
// most of the tests.
class AlongPointTable : public AlongTableDrawing {
protected:
  void SetUp() override {
    // The base setup has to come first, because the calls below add objects to the drawing it
    // prepares.
    AlongTableDrawing::SetUp();
    RvRsAlignmentPlan plan;
    // On a straight plan from the origin along X, a point's station equals its x and its offset
    // equals -y. Expected values can therefore be read straight from the coordinates: (30,-5)
    // gives station 30, offset 5.
    rvagtest::setPolylinePlan(plan, {AcGePoint2d(0, 0), AcGePoint2d(100, 0)});
    alignment = addPlanAlignment(plan);
    // Right of the line is below it (negative y) for an alignment heading east.
    points = {addPoint(30, -5, 1.5), addPoint(60, 8, 2.5), addPoint(120, 0), addPoint(50, -10, 3.5),
              addPoint(70, 10.5)};
  }
  // The table over the five points, not yet in the drawing.
  Along makeTable() {
    // Both offset limits keep their default of 10 and the range stays automatic, so tests that set
    // nothing more expect three rows.
    Along table;
    table.setAlignmentId(alignment);
    AcDbObjectIdArray ids;
    // The ids go in as stations 30, 60, 120, 50, 70, which is not station order, so a table that
    // skipped sorting would fail.
    for (const AcDbObjectId& id : points) ids.append(id);
    table.setSourceObjectIdArray(ids);
    return table;
  }
  AcDbObjectId alignment;
  std::vector<AcDbObjectId> points;
};

TEST_F(AlongPointTable, ListsObjectsWithinTheLimitsSortedByStationAndNumbered) {
  Along table = makeTable();
  // Rows exist only between startCreateTable and finishCreateTable; here the build runs without a
  // style.
  ASSERT_TRUE(table.startCreateTable(nullptr));
  const AcArray<Along::TableItem>& rows = table.tableItems();
  // This stops the test before the loop indexes rows that may not be there.
  ASSERT_EQ(rows.length(), 3);
  struct Expected {
    double station, offset, x, y, z;
    int point;
  };
  // (30,-5) right 5; (50,-10) right 10, exactly at the limit; (60,8) left 8. (70,10.5) is too far
  // left and (120,0) projects beyond the end of the plan.
  const Expected expected[] = {{30, 5, 30, -5, 1.5, 0}, {50, 10, 50, -10, 3.5, 3}, {60, -8, 60, 8, 2.5, 1}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Numbers start at 1 and follow the sorted order, not the order in which the ids were given.
    EXPECT_EQ(rows[i].number, i + 1);
    EXPECT_NEAR(rows[i].station, expected[i].station, kAlongTol);
    EXPECT_NEAR(rows[i].offset, expected[i].offset, kAlongTol);
    EXPECT_NEAR(rows[i].x, expected[i].x, kAlongTol);
    EXPECT_NEAR(rows[i].y, expected[i].y, kAlongTol);
    // The expected z is the point's own elevation; the plan has no part in it.
    EXPECT_DOUBLE_EQ(rows[i].z, expected[i].z);
    // Row i and the id of row i belong to the same object.
    EXPECT_EQ(RowProbe::rowObjects(table)[i], points[expected[i].point]);
  }
  EXPECT_EQ(table.itemCount(), 3);
  // Finishing drops the rows and the count together, so anything needed from a row has to be read
  // before this call.
  table.finishCreateTable(nullptr);
  EXPECT_EQ(table.tableItems().length(), 0);
  EXPECT_EQ(table.itemCount(), 0);
}

TEST_F(AlongPointTable, ApproximateCountKeepsNoRows) {
  Along table = makeTable();
  // The count works without startCreateTable and leaves tableItems empty.
  EXPECT_EQ(table.approximateItemCount(), 3);
  EXPECT_EQ(table.tableItems().length(), 0);
  // The id of a point is not an alignment, so there is nothing to measure along and the count
  // falls to 0.
  table.setAlignmentId(points[0]);
  EXPECT_EQ(table.approximateItemCount(), 0);
}

TEST_F(AlongPointTable, TablesBuiltAtOnceKeepTheirOwnRows) {
  Along all = makeTable();
  // With 1 m to the left only the two points right of the line stay: (30,-5) and (50,-10).
  Along right = makeTable();
  // The right limit stays at 10, which keeps (50,-10) exactly on it, while (60,8) is 8 to the left
  // and drops out.
  right.setLeftOffset(1.0);
  ASSERT_TRUE(all.startCreateTable(nullptr));
  // The second build opens while the first is still open on the same alignment, so rows shared
  // between tables would show up in the lengths below.
  ASSERT_TRUE(right.startCreateTable(nullptr));
  EXPECT_EQ(all.tableItems().length(), 3);
  ASSERT_EQ(right.tableItems().length(), 2);
  EXPECT_NEAR(right.tableItems()[1].station, 50.0, kAlongTol);
  // A count in the middle of a build leaves the build's rows and alignment alone.
  EXPECT_EQ(all.approximateItemCount(), 3);
  right.finishCreateTable(nullptr);
  EXPECT_EQ(right.tableItems().length(), 0);
  ASSERT_EQ(all.tableItems().length(), 3);
  // The current row is zero-based while the row number starts at 1, so index 2 answers 3.
  RowProbe::setCurrent(all, 2);
  COleVariant value;
  ASSERT_TRUE(valueOf({&Along::layout_FeatureGetValue, &all}, u"Номер строки", value));
  EXPECT_EQ(numberOf(value), 3);
  all.finishCreateTable(nullptr);
}

TEST_F(AlongPointTable, ATableGoingWithItsBuildOpenClosesItsAlignment) {
  {
    // The table leaves this scope without finishCreateTable, so its destruction alone has to
    // release the alignment.
    Along table = makeTable();
    ASSERT_TRUE(table.startCreateTable(nullptr));
    RvDbAlignment* reading = nullptr;
    // An open build holds the alignment for read, and an object open for read refuses a write open
    // with eWasOpenForRead.
    EXPECT_EQ(acdbOpenObject(reading, alignment, AcDb::kForWrite), Acad::eWasOpenForRead);
  }
  RvDbAlignment* writing = nullptr;
  // A write open succeeds only when no reader is left, so eOk here proves the alignment was
  // closed.
  ASSERT_EQ(acdbOpenObject(writing, alignment, AcDb::kForWrite), Acad::eOk);
  writing->close();
}

TEST_F(AlongPointTable, RowValuesAndTheObjectOfEachRow) {
  Along table = makeTable();
  ASSERT_TRUE(table.startCreateTable(nullptr));
  RvStFeatureData data;
  // Connecting gives data the table's value names and callbacks; the count below changes whenever
  // the table gains or loses a value.
  Along::connectToTableStyleData(data, &table);
  EXPECT_EQ(data.valueCount(), 17);
  ASSERT_EQ(data.featureGetDataObjectInfoFunc(), &Along::layout_FeatureGetDataObjectInfo);
  // Indices into points for the rows at stations 30, 50 and 60.
  const int objectRow[] = {0, 3, 1};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    RowProbe::setCurrent(table, row);
    AcDbObjectId object;
    EXPECT_EQ(Along::layout_FeatureGetDataObjectInfo(&table, object), 1);
    EXPECT_EQ(object, points[objectRow[row]]);
    COleVariant value;
    ASSERT_TRUE(valueOf({&Along::layout_FeatureGetValue, &table}, u"Номер строки", value));
    EXPECT_EQ(numberOf(value), row + 1);
    EXPECT_TRUE(valueOf({&Along::layout_FeatureGetValue, &table}, u"Пикет", value));
    EXPECT_FALSE(textOf(value).empty());
  }
  // Row 1 is right of the alignment: no left distance; row 3 is left: no right distance.
  COleVariant value;
  // Index 1 is the row at station 50 with offset 10. A distance on the side where the object does
  // not lie has no value at all, rather than 0.
  RowProbe::setCurrent(table, 1);
  EXPECT_FALSE(valueOf({&Along::layout_FeatureGetValue, &table}, u"Расстояние влево", value));
  ASSERT_TRUE(valueOf({&Along::layout_FeatureGetValue, &table}, u"Расстояние вправо", value));
  EXPECT_NEAR(numberOf(value), 10.0, kAlongTol);
  // Index 2 is the row at station 60. The left distance is the positive 8, while the signed offset
  // of the same row is -8.
  RowProbe::setCurrent(table, 2);
  EXPECT_FALSE(valueOf({&Along::layout_FeatureGetValue, &table}, u"Расстояние вправо", value));
  ASSERT_TRUE(valueOf({&Along::layout_FeatureGetValue, &table}, u"Расстояние влево", value));
  EXPECT_NEAR(numberOf(value), 8.0, kAlongTol);
  ASSERT_TRUE(valueOf({&Along::layout_FeatureGetValue, &table}, u"Смещение", value));
  EXPECT_NEAR(numberOf(value), -8.0, kAlongTol);
  ASSERT_TRUE(valueOf({&Along::layout_FeatureGetValue, &table}, u"Координата - Z", value));
  EXPECT_DOUBLE_EQ(numberOf(value), 2.5);
  // A text that is empty is still a value; a name the table does not know is answered unset.
  EXPECT_EQ(Along::layout_FeatureGetValue(&table, u"Имя блока", value, nullptr), 1);
  EXPECT_EQ(Along::layout_FeatureGetValue(&table, u"Нет такого", value, nullptr), 1);
  // Three rows have indices 0 to 2, so 3 is one past the end, and the getter has to answer 0
  // instead of reading beyond the rows.
  RowProbe::setCurrent(table, 3);
  EXPECT_EQ(Along::layout_FeatureGetValue(&table, u"Номер строки", value, nullptr), 0);
  table.finishCreateTable(nullptr);
}

// Each point carries the object data set "Отметки" with its own "Высота"; the "OD:" field of a row
// reads the height of that row's point.
TEST_F(AlongPointTable, ObjectDataOfEachRowComeFromItsOwnObject) {
  AcDbObjectId general;
  {
    // The property set is reached through a chain of nodes: styles root, General,
    // General_Object_Data, then the set's own entry. Each node is closed before the next is opened
    // by id.
    RvDbTreeNode* styles = nullptr;
    ASSERT_EQ(acdbOpenObject(styles, rvstGetStylesRoot(&db), AcDb::kForWrite), Acad::eOk);
    general = styles->create(u"General");
    styles->close();
  }
  AcDbObjectId odRoot;
  {
    RvDbTreeNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, general, AcDb::kForWrite), Acad::eOk);
    odRoot = node->create(u"General_Object_Data");
    node->close();
  }
  auto* set = new RvDbDataPropertySet(false);
  AcDbObjectId setId;
  // Once added, the set belongs to the database, so it is closed below and not deleted.
  ASSERT_EQ(db.addAcDbObject(setId, set), Acad::eOk);
  set->setName(u"Отметки");
  RvDbDataPropertySet::createProperty(RvSt::kDataPropertyDouble, u"Высота", set);
  // The storage is created after the property has been defined, and the set is closed before the
  // manager works with it by id.
  ASSERT_TRUE(set->createStorage());
  set->close();
  {
    RvDbTreeNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, odRoot, AcDb::kForWrite), Acad::eOk);
    // The key is the same text as the set's name and as the middle part of the field
    // "OD:Отметки:Высота" read below.
    node->setAt(u"Отметки", setId, false);
    node->close();
  }
  RvStObjectDataManager* manager = RvStObjectDataManager::instance();
  for (size_t i = 0; i < points.size(); ++i) {
    ASSERT_TRUE(manager->objectAppendPropertySet(points[i], setId));
    // The height is 100 plus the point's index, so a value names its object: 103 can only come
    // from point 3.
    ASSERT_TRUE(manager->setValue(points[i], setId, u"Высота", COleVariant(100.0 + static_cast<double>(i)), false));
  }
  Along table = makeTable();
  ASSERT_TRUE(table.startCreateTable(nullptr));
  RvStFeatureData data;
  Along::connectToTableStyleData(data, &table);
  // Rows: the points 0 (station 30), 3 (station 50) and 1 (station 60).
  const double heights[] = {100.0, 103.0, 101.0};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    RowProbe::setCurrent(table, row);
    COleVariant value;
    // The call passes neither table nor row. The value has to find its object through the
    // connection made above and the table's current row.
    ASSERT_EQ(data.getValue(u"OD:Отметки:Высота", value, nullptr), 1);
    EXPECT_DOUBLE_EQ(numberOf(value), heights[row]);
  }
  table.finishCreateTable(nullptr);
}

TEST_F(AlongPointTable, OffsetLimitsAndTheStationRangeDecide) {
  // A case holds the two limits, the range start, where -1e20 stands for leaving the automatic
  // start on, and the number of rows expected.
  struct Case {
    double left, right, rangeStart;
    int rows;
  };
  // Narrower limits drop the points beyond them; a range starting at 40 drops the point at 30.
  const Case cases[] = {
      {8, 10, -1e20, 3}, {7.99, 10, -1e20, 2}, {8, 9.99, -1e20, 2}, {11, 11, -1e20, 4}, {8, 10, 40, 2}};
  // With limits 7.99 and 10 the point 8 to the left is lost, and with 8 and 9.99 the one 10 to the
  // right. Limits of 11 let in (70,10.5) for four rows, but (120,0) stays out because it fails on
  // station, not offset.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left + c.right + c.rangeStart);
    Along table = makeTable();
    table.setLeftOffset(c.left);
    table.setRightOffset(c.right);
    if (c.rangeStart != -1e20) {
      // The automatic start is switched off so that the start value set next takes effect.
      table.setUseRangeAutoStart(false);
      table.setRangeStartValue(c.rangeStart);
    }
    ASSERT_TRUE(table.startCreateTable(nullptr));
    EXPECT_EQ(table.tableItems().length(), c.rows);
    table.finishCreateTable(nullptr);
  }
}

TEST_F(AlongPointTable, EqualStationsKeepTheExchangeOrder) {
  // Stations 20, 10, 10 (the second and third tie): the exchange sort moves the first 10 to the front
  // and then the second 10 before the 20.
  Along table;
  table.setAlignmentId(alignment);
  // The two tied points lie on opposite sides, so the offset also tells them apart: c at y = -3
  // has offset 3.
  const AcDbObjectId a = addPoint(20, 1), b = addPoint(10, 2), c = addPoint(10, -3);
  AcDbObjectIdArray ids;
  ids.append(a);
  ids.append(b);
  ids.append(c);
  table.setSourceObjectIdArray(ids);
  ASSERT_TRUE(table.startCreateTable(nullptr));
  ASSERT_EQ(table.tableItems().length(), 3);
  // The order a, b, c becomes b, a, c after the first exchange; the tie of b and c moves nothing,
  // and exchanging a with c gives b, c, a. Another sorting method may order ties differently and
  // so change existing tables.
  EXPECT_EQ(RowProbe::rowObjects(table)[0], b);
  EXPECT_EQ(RowProbe::rowObjects(table)[1], c);
  EXPECT_EQ(RowProbe::rowObjects(table)[2], a);
  EXPECT_NEAR(table.tableItems()[1].offset, 3.0, kAlongTol);
  table.finishCreateTable(nullptr);
}

TEST_F(AlongPointTable, NoTableWithoutAnAlignmentWithAValidPlan) {
  Along table = makeTable();
  table.setAlignmentId(points[0]);
  EXPECT_FALSE(table.startCreateTable(nullptr));
  EXPECT_EQ(table.tableItems().length(), 0);
  // An id that does not lead to an alignment reads back as null here, although baseCurveObjectId
  // still returns what was set.
  EXPECT_TRUE(table.alignmentId().isNull());
  // An alignment whose plan has no elements is no valid plan.
  table.setAlignmentId(addPlanAlignment(RvRsAlignmentPlan()));
  // The id is good this time, so the refusal below comes from the empty plan alone.
  EXPECT_FALSE(table.alignmentId().isNull());
  EXPECT_FALSE(table.startCreateTable(nullptr));
  EXPECT_EQ(table.tableItems().length(), 0);
}

TEST_F(AlongPointTable, MembersAndUpdateMarks) {
  Along table;
  EXPECT_EQ(table.name(), CString(u"Ведомость объектов вдоль трассы"));
  EXPECT_EQ(table.sourceType(), RvSt::kTableSourceObjects);
  AcArray<RvSt::EntityType> kinds;
  // The expected kinds are asked from the decorator, so the test follows that list instead of
  // fixing a copy of it.
  RvDbEntityDecorator::entityLocalizationGetTypeArray(RvSt::kLocalizationPoint, kinds);
  EXPECT_EQ(table.sourceObjectTypeArray(), kinds);
  EXPECT_EQ(table.documentType(), RvSt::Alignment_Table_AlongPoint);
  EXPECT_TRUE(table.isDataUsingRange());
  EXPECT_DOUBLE_EQ(table.leftOffset(), 10.0);
  EXPECT_DOUBLE_EQ(table.rightOffset(), 10.0);
  // The mark is cleared before each step so that the next check shows the effect of that step
  // only.
  table.setNeedUpdate(false);
  // Setting a limit to the value it already has must not mark the table; 10 to 12 below does.
  table.setLeftOffset(10.0);
  table.setRightOffset(10.0);
  EXPECT_FALSE(table.isNeedUpdate());
  table.setLeftOffset(12.0);
  EXPECT_TRUE(table.isNeedUpdate());
  table.setNeedUpdate(false);
  table.setAlignmentId(alignment);
  EXPECT_TRUE(table.isNeedUpdate());
  EXPECT_EQ(table.alignmentId(), alignment);
  EXPECT_EQ(table.baseCurveObjectId(), alignment);
  table.setNeedUpdate(false);
  // Unlike setAlignmentId, setting the base curve directly leaves the update mark alone. It
  // accepts the id of a point, which alignmentId then answers as null.
  EXPECT_TRUE(table.setBaseCurveObjectId(points[0]));
  EXPECT_FALSE(table.isNeedUpdate());
  EXPECT_EQ(table.baseCurveObjectId(), points[0]);
  EXPECT_TRUE(table.alignmentId().isNull());
}

TEST_F(AlongPointTable, RangeEndIsThePlanLengthWhenAutomatic) {
  Along table = makeTable();
  // The end is 100, the length of the fixture's plan, and it is available without a build.
  EXPECT_NEAR(table.rangeEndValue(), 100.0, kAlongTol);
  table.setUseRangeAutoEnd(false);
  table.setRangeEndValue(42.0);
  EXPECT_DOUBLE_EQ(table.rangeEndValue(), 42.0);
  // Back on automatic, the stored 42 no longer counts; with no alignment to measure, the end is
  // -1e20.
  table.setUseRangeAutoEnd(true);
  table.setAlignmentId(points[0]);
  EXPECT_DOUBLE_EQ(table.rangeEndValue(), -1e20);
}

TEST(AlongPointTableStyle, DefaultColumns) {
  // A plain TEST has no fixture setup, so the classes are registered here before a style is made.
  rvagtest::registerClasses();
  RvDbTableStyle style;
  Along::makeDefaultTableStyle(&style);
  EXPECT_TRUE(style.canBeSorted());
  EXPECT_FALSE(style.canBeShifted());
  // The name only has to occur somewhere in the column's content, whereas both header texts must
  // match exactly.
  struct Column {
    const char16_t* upper;
    const char16_t* header;
    const char16_t* name;
  };
  const Column expected[] = {{u"", u"№", u"Номер строки"},
                             {u"Общие", u"тип", u"Тип объекта"},
                             {u"Общие", u"слой", u"Имя слоя"},
                             {u"Пикетаж", u"пикет", u"Пикет"},
                             {u"Пикетаж", u"плюс", u"Пикет"},
                             {u"Расстояние", u"вправо", u"Расстояние вправо"},
                             {u"Расстояние", u"влево", u"Расстояние влево"},
                             {u"Координаты", u"X", u"Координата - X"},
                             {u"Координаты", u"Y", u"Координата - Y"},
                             {u"Координаты", u"Z", u"Координата - Z"}};
  ASSERT_EQ(style.count(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    RvRsTableStyleColumn* column = style.at(i);
    EXPECT_EQ(column->upperHeaderText(), CString(expected[i].upper));
    EXPECT_EQ(column->headerText(), CString(expected[i].header));
    // Find returns -1 when the text is absent, so 0 or more means the value name is present.
    EXPECT_GE(column->contentValue().Find(expected[i].name), 0);
  }
  // The two station columns show the whole-station and the plus part.
  EXPECT_GE(style.at(3)->contentValue().Find(u"l_s"), 0);
  EXPECT_GE(style.at(4)->contentValue().Find(u"r_s"), 0);
}

TEST_F(AlongPointTable, FilingKeepsEveryMember) {
  Along table;
  // The values differ from the defaults of 10, so a member lost in filing would read back as 10
  // and be noticed.
  table.setLeftOffset(3.25);
  table.setRightOffset(7.5);
  table.setAlignmentId(alignment);
  table.setName(u"Ведомость столбов");
  const std::string bytes = rvagtest::recordBytes(table, &db);
  Along back;
  ASSERT_EQ(rvagtest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_DOUBLE_EQ(back.leftOffset(), 3.25);
  EXPECT_DOUBLE_EQ(back.rightOffset(), 7.5);
  EXPECT_EQ(back.baseCurveObjectId(), alignment);
  EXPECT_EQ(back.name(), CString(u"Ведомость столбов"));
  // Writing the copy again must give the same bytes, which also covers filed data that the getters
  // above do not compare.
  EXPECT_EQ(rvagtest::recordBytes(back, &db), bytes);
  rvdamage::writeSeed("alignment_table_records", "along_point", std::string(1, char(0)) + bytes);
}

TEST_F(AlongPointTable, FilingVersionsAndDamage) {
  Along table;
  table.setLeftOffset(3.25);
  table.setAlignmentId(alignment);
  const std::string bytes = rvagtest::recordBytes(table, &db);
  // The base's part alone, as the class writes it before its own version.
  const std::string base = [&] {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    // The qualified call bypasses the override, so only the base's fields are written.
    table.RvDbTableData::dwgOutFields(&filer);
    return rvagtest::filedBytes(filer);
  }();
  // The base part must be an exact prefix of the whole record, since the records made below put
  // another version right after it.
  ASSERT_EQ(bytes.compare(0, base.size(), base), 0);
  // The record made here ends with the version; no members follow it.
  auto withVersion = [&](Adesk::UInt32 version) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    filer.writeUInt32(version);
    return base + rvagtest::filedBytes(filer);
  };
  Along newer;
  // A version above the class's own is refused with eMakeMeProxy, which keeps the object as a
  // proxy instead of misreading it.
  EXPECT_EQ(rvagtest::readRecord(newer, withVersion(2), &db), Acad::eMakeMeProxy);
  Along older;
  // The value 1.0 is neither the default 10 nor the 3.25 of the source table, so finding it after
  // the read shows that version 0 leaves the limits untouched.
  older.setLeftOffset(1.0);
  ASSERT_EQ(rvagtest::readRecord(older, withVersion(0), &db), Acad::eOk);
  EXPECT_DOUBLE_EQ(older.leftOffset(), 1.0);
  Along fresh;
  ASSERT_EQ(rvagtest::readRecord(fresh, withVersion(0), &db), Acad::eOk);
  EXPECT_DOUBLE_EQ(fresh.leftOffset(), 10.0);
  EXPECT_DOUBLE_EQ(fresh.rightOffset(), 10.0);
  // The base part came from a table with an alignment set, yet the id is null here: it is filed
  // after the version, not with the base.
  EXPECT_TRUE(fresh.baseCurveObjectId().isNull());
  // Every cut-short record is an error, and a failed read keeps the members.
  for (size_t n = 0; n < bytes.size(); ++n) {
    Along cut;
    // The lengths run from 0 to one byte short of the full record. The full record holds 3.25, so
    // a left offset still at 10 shows that nothing was taken over from a partial read.
    EXPECT_NE(rvagtest::readRecord(cut, bytes.substr(0, n), &db), Acad::eOk) << n;
    EXPECT_DOUBLE_EQ(cut.leftOffset(), 10.0);
  }
  // Changed bytes never crash the reader.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::string changed = bytes;
    // The exclusive or with a non-zero mask changes the byte whatever it held. Some changed
    // records still read as valid, so the result is not checked.
    changed[n] = static_cast<char>(changed[n] ^ 0x5A);
    Along read;
    (void)rvagtest::readRecord(read, changed, &db);
  }
}

TEST_F(AlongPointTable, RegisteredClass) {
  AcRxClass* desc = Along::desc();
  ASSERT_NE(desc, nullptr);
  // Wrapping the name in a string compares the text; comparing the bare pointers would not.
  EXPECT_EQ(std::u16string(desc->dxfName()), u"RVDBTABLEDATAALIGNMENTALONGPOINT");
  EXPECT_EQ(desc->proxyFlags(), 3071);
  EXPECT_EQ(desc->myParent(), RvDbTableData::desc());
  EXPECT_NE(std::u16string(desc->appName()).find(u"Класс ведомости трассы - Объекты вдоль трассы"),
            std::u16string::npos);
  AcRxObject* made = desc->create();
  EXPECT_NE(Along::cast(made), nullptr);
  // The created object was not added to a database, so the test still owns it and has to delete
  // it.
  delete made;
}
}  // namespace
