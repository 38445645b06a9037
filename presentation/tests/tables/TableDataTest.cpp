// The table document's definition and the data sources: defaults, marking for update, the station
// range, module names, collecting items by kind, exact layer names and chosen objects, totals, and
// filing of every field with old, newer and damaged records.
#include <cmath>

#include "RvDbExpressionStorage.h"
#include "RvDbPropertyFilterVetoCustomizationPE.h"
#include "RvDbTableDataSource.h"
#include "TablesTestObjects.h"
#include "dbobjptr.h"
#include "rvdbaudit.h"
#include "rvdamage.h"
#include "dbents.h"
#include "dbsymtb.h"

namespace {
// Makes real objects in the fixture's drawing and hands back their ids, because tables and data
// sources hold their objects by id and have to open them to learn kind, layer and size.
class TableData : public TablesTest {
protected:
  // The record belongs to the drawing once it is added, so it is closed here and not deleted. The
  // layer table is closed as well: it is opened for write on each call, and a table left open
  // would make the second call in the same test fail.
  AcDbObjectId layer(const CString& name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    record->setName(name.GetString());
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  // The line runs from the origin along X, so its length is exactly the argument. With a null
  // layer id the entity stays on the layer it gets from the drawing.
  AcDbObjectId line(double length, const AcDbObjectId& layerId = AcDbObjectId::kNull) {
    auto* entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0));
    if (!layerId.isNull()) entity->setLayer(layerId);
    return appendEntity(db, entity);
  }
  AcDbObjectId point() { return appendEntity(db, new AcDbPoint(AcGePoint3d(1, 1, 0))); }
  // A circle adds 2πr to a total length and πr² to a total area, so radius 1 gives 2π and π.
  AcDbObjectId circle(double radius) {
    return appendEntity(db, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, radius));
  }
  // The items a table collects before it is written.
  AcDbObjectIdArray collect(RvTestTableData& table) {
    table.items.clear();
    struct Collector : RvTestTableData {
      static AcDbObjectIdArray of(const RvTestTableData& t) {
        // The update has to run before the array is read. Read first, the array would still show
        // the previous collecting, and tests here collect twice from the same table.
        static_cast<const Collector&>(t).updateFeatureEntityIdArrayBeforeStartCreate();
        return static_cast<const Collector&>(t).featureEntityIdArray();
      }
    };
    return Collector::of(table);
  }
};

void fillTable(RvTestTableData& t, const AcDbObjectIdArray& ids) {
  t.setPosition(AcGePoint3d(1, 2, 3));
  t.setSourceType(RvSt::kTableSourceObjects);
  t.setSourceObjectTypeArray({RvSt::kEntityLine, RvSt::kEntityCircle});
  t.setSourceObjectLayerArray({u"Сети", u"A#"});
  t.setSourceObjectIdArray(ids);
  // The automatic start has to be off here: while it is on, rangeStartValue() answers 0 for both
  // tables, and the comparison after a reload would pass even if the stored 10 were lost.
  t.setUseRangeAutoStart(false);
  t.setRangeStartValue(10);
  t.setUseRangeAutoEnd(false);
  t.setRangeEndValue(250.5);
  t.setUseSplit(true);
  t.setMaxRowsInTable(7);
  t.setMaxTablesInBlock(2);
  t.setSplitShiftDistance(12.5);
  t.setSplitDirection(RvSt::kSplitTopToBottom);
  t.setShowListView(false);
  t.setFilterData(true);
  t.setFilterColumnIndex(3);
  t.setFilterType(RvSt::kFilterNotEqual);
  t.setFilterValue(u"x");
  t.setFilterDataExtra(true);
  t.setApplyExtraFilterWithAnd(false);
  t.setFilterColumnIndexExtra(4);
  t.setFilterTypeExtra(RvSt::kFilterGreaterOrEqual);
  t.setFilterValueExtra(u"2.5");
}

// Compares through the getters, with checks that do not stop at the first difference, so one run
// names each field that was lost. The position is compared within the tolerance, the other doubles
// exactly, since filing is expected to return the same value. Ids can be compared directly because
// both tables belong to the same drawing.
void expectSameTable(const RvDbTableData& a, const RvDbTableData& b) {
  EXPECT_TRUE(a.position().isEqualTo(b.position()));
  EXPECT_EQ(a.layoutId(), b.layoutId());
  EXPECT_EQ(a.acadTableIdArray(), b.acadTableIdArray());
  EXPECT_EQ(a.isNeedUpdate(), b.isNeedUpdate());
  EXPECT_EQ(a.sourceType(), b.sourceType());
  EXPECT_EQ(a.sourceObjectTypeArray(), b.sourceObjectTypeArray());
  EXPECT_EQ(a.sourceObjectLayerArray(), b.sourceObjectLayerArray());
  EXPECT_EQ(a.sourceObjectIdArray(), b.sourceObjectIdArray());
  EXPECT_EQ(a.useRangeAutoStart(), b.useRangeAutoStart());
  EXPECT_EQ(a.rangeStartValue(), b.rangeStartValue());
  EXPECT_EQ(a.useRangeAutoEnd(), b.useRangeAutoEnd());
  EXPECT_EQ(a.rangeEndValue(), b.rangeEndValue());
  EXPECT_EQ(a.useSplit(), b.useSplit());
  EXPECT_EQ(a.maxRowsInTable(), b.maxRowsInTable());
  EXPECT_EQ(a.maxTablesInBlock(), b.maxTablesInBlock());
  EXPECT_EQ(a.splitShiftDistance(), b.splitShiftDistance());
  EXPECT_EQ(a.splitDirection(), b.splitDirection());
  EXPECT_EQ(a.showListView(), b.showListView());
  EXPECT_EQ(a.filterData(), b.filterData());
  EXPECT_EQ(a.filterColumnIndex(), b.filterColumnIndex());
  EXPECT_EQ(a.filterType(), b.filterType());
  EXPECT_EQ(a.filterValue(), b.filterValue());
  EXPECT_EQ(a.filterDataExtra(), b.filterDataExtra());
  EXPECT_EQ(a.applyExtraFilterWithAnd(), b.applyExtraFilterWithAnd());
  EXPECT_EQ(a.filterColumnIndexExtra(), b.filterColumnIndexExtra());
  EXPECT_EQ(a.filterTypeExtra(), b.filterTypeExtra());
  EXPECT_EQ(a.filterValueExtra(), b.filterValueExtra());
  EXPECT_EQ(a.filterDataInitialized(), b.filterDataInitialized());
}

// The position of the table document's class version in its bytes: after the styled entity's fields.
size_t tableVersionAt(AcDbDatabase& db, RvTestTableData& table) {
  // A bare styled entity files the same leading fields as the table, so the size of its record is
  // the offset where the table's own part starts. The name has to be copied, as a text of another
  // length would move that offset.
  RvTestEntity base;
  base.setName(table.name());
  return fileOut(&base, &db).size();
}
}  // namespace

// This is RvDbTableData itself and not the test subclass, so what a particular kind of table would
// supply comes out empty: no document type, no module name, no items and no base curve, and the
// attempt to set a curve is answered with false.
TEST_F(TableData, ADefaultTableAnswersNothing) {
  RvDbTableData table;
  EXPECT_EQ(table.documentType(), RvSt::kDocumentNone);
  EXPECT_TRUE(table.moduleName().IsEmpty());
  EXPECT_EQ(table.approximateItemCount(), 0);
  EXPECT_TRUE(table.baseCurveObjectId().isNull());
  EXPECT_FALSE(table.setBaseCurveObjectId(table.objectId()));
  EXPECT_FALSE(table.isDataUsingRange());
  EXPECT_EQ(table.sourceType(), RvSt::kTableSourceUnset);
  // The 5 is relied on further down: a reader that still answers 5 after a refused or cut record
  // has taken nothing from it.
  EXPECT_EQ(table.maxRowsInTable(), 5);
  EXPECT_EQ(table.maxTablesInBlock(), 3);
  EXPECT_EQ(table.splitShiftDistance(), 30.0);
  EXPECT_TRUE(table.showListView());
  EXPECT_FALSE(table.isNeedUpdate());
  const bool rebuild = true;
  EXPECT_FALSE(table.createAcadTable(rebuild)) << "no style";
}

// The name follows from the range the number lies in, not from an exact value: 250 and 412 are
// inside their groups, 99 is just below the first named one, and 599 and 600 stand on the two
// sides of a border.
TEST_F(TableData, ModuleNamesFollowTheDocumentType) {
  struct Case {
    int type;
    const char16_t* name;
  };
  const Case cases[] = {{99, u""},      {100, u"ОБЩЕЕ"},  {250, u"ТОПОПЛАН"}, {300, u"ГЕНПЛАН"},
                        {412, u"СЕТИ"}, {599, u"ТРАССЫ"}, {600, u"КОРИДОРЫ"}};
  for (const Case& c : cases) {
    RvTestTableData table;
    table.type = static_cast<RvSt::DocumentType>(c.type);
    EXPECT_EQ(table.moduleName(), CString(c.name)) << c.type;
  }
}

TEST_F(TableData, TheRangeAndTheMarkForUpdate) {
  RvTestTableData t;
  // Both ends are automatic at first and set no limit, so even -1e9 is inside.
  EXPECT_TRUE(t.isInsideRange(-1e9));
  t.setRangeStartValue(10);
  EXPECT_EQ(t.rangeStartValue(), 0.0) << "automatic start";
  t.setUseRangeAutoStart(false);
  // The 10 given while the start was automatic had been stored and now takes effect without being
  // set again. The start itself belongs to the range: 10 is in, 9.999 is out.
  EXPECT_TRUE(t.isInsideRange(10));
  EXPECT_FALSE(t.isInsideRange(9.999));
  // The start goes back to 0 so that only the end decides the checks below.
  t.setRangeStartValue(0);
  t.setRangeEndValue(20);
  // The two getters differ: an automatic start hides the stored value behind 0, an automatic end
  // still shows it. A caller must ask useRangeAutoEnd() before taking this number as a limit.
  EXPECT_EQ(t.rangeEndValue(), 20.0) << "the stored end while the end is automatic";
  t.setUseRangeAutoEnd(false);
  // The form with two values wants the whole stretch inside. From 5 to 20 it fits, as the end is
  // included; from 5 to 20.5 it does not, although 5 alone would.
  EXPECT_TRUE(t.isInsideRange(5, 20));
  EXPECT_FALSE(t.isInsideRange(5, 20.5));
  // The mark is cleared before a check so that only the calls after it can raise it. Half of the
  // point tolerance counts as the same position and leaves it down.
  t.setNeedUpdate(false);
  t.setPosition(AcGePoint3d(AcGeContext::gTol.equalPoint() / 2, 0, 0));
  EXPECT_FALSE(t.isNeedUpdate()) << "within the tolerance";
  t.setFilterValue(u"x");
  t.setShowListView(false);
  EXPECT_FALSE(t.isNeedUpdate()) << "filters and the list view do not mark";
  t.setMaxRowsInTable(3);
  EXPECT_TRUE(t.isNeedUpdate());
  t.setNeedUpdate(false);
  // The null id is not in the list, so the list stays as it was. A removal marks the table only
  // when it really takes something out.
  t.sourceObjectIdArrayRemove({AcDbObjectId::kNull});
  EXPECT_FALSE(t.isNeedUpdate()) << "nothing removed";
}

TEST_F(TableData, ChosenObjectsOfTheListedKindsAreItemsOnce) {
  const AcDbObjectId a = line(5);
  const AcDbObjectId p = point();
  RvTestTableData t;
  t.setSourceType(RvSt::kTableSourceObjects);
  t.setSourceObjectTypeArray({RvSt::kEntityLine});
  // The point is left out because only lines are listed, and the second mention of the line is
  // dropped, so three chosen ids give one item.
  t.setSourceObjectIdArray({a, p, a});
  EXPECT_EQ(collect(t), AcDbObjectIdArray{a});
  // The kinds and the chosen ids are still set; the source type alone decides that nothing is
  // collected. The line found by the first collecting must be gone too.
  t.setSourceType(RvSt::kTableSourceNone);
  EXPECT_TRUE(collect(t).isEmpty());
}

TEST_F(TableData, StoredLayerNamesAreNamesNotPatterns) {
  // As a pattern "A#" would also take "A1" ("#" stands for any digit).
  const AcDbObjectId star = layer(u"A#");
  const AcDbObjectId plain = layer(u"A1");
  const AcDbObjectId onStar = line(1, star);
  const AcDbObjectId onPlain = line(2, plain);
  RvTestTableData t;
  t.setSourceType(RvSt::kTableSourceObjects);
  t.setSourceObjectTypeArray({RvSt::kEntityLine});
  // No objects are chosen in this table, so the layer list alone has to find the line.
  t.setSourceObjectLayerArray({u"A#"});
  EXPECT_EQ(collect(t), AcDbObjectIdArray{onStar}) << "\"A1\" is not the layer \"A#\"";
  t.setSourceObjectLayerArray({u"a1"});
  EXPECT_EQ(collect(t), AcDbObjectIdArray{onPlain}) << "layer names ignore letter case";
  RvDbTableDataSource source;
  source.setSourceObjectTypeArray({RvSt::kEntityLine});
  source.setSourceObjectLayerArray({u"A#"});
  // The line is reachable in two ways here, through its layer and as a chosen object, and must
  // still appear once.
  source.setSourceObjectIdArray({onStar});
  // The ids are gathered by this call; setting the kinds, layers and objects only stores them.
  source.updateFeatureEntity();
  EXPECT_EQ(source.featureEntityIds(), AcDbObjectIdArray{onStar}) << "found once";
}

TEST_F(TableData, DataSourcesAreItemsAndTotalTheirObjects) {
  const AcDbObjectId a = line(5);
  const AcDbObjectId c = circle(1);
  const AcDbObjectId p = point();
  auto* first = new RvDbTableDataSource();
  first->setSourceObjectTypeArray({RvSt::kEntityLine, RvSt::kEntityPoint, RvSt::kEntityCircle});
  first->setSourceObjectIdArray({a, p, c});
  const AcDbObjectId firstId = addObject(db, first);
  auto* second = new RvDbTableDataSource();
  second->setSourceObjectTypeArray({RvSt::kEntityCircle});
  // A line chosen in a source that lists circles only. The kind outweighs the explicit choice, so
  // this source totals nothing, yet it remains an item of the table.
  second->setSourceObjectIdArray({a});
  const AcDbObjectId secondId = addObject(db, second);
  RvTestTableData t;
  // With this source type the ids name data sources, and the items are the sources themselves, not
  // the lines and circles behind them.
  t.setSourceType(RvSt::kTableSourceDataSources);
  t.setSourceObjectIdArray({firstId, secondId});
  EXPECT_EQ(collect(t), (AcDbObjectIdArray{firstId, secondId}));
  {
    // Totals are filled by an update, not by setting ids, so they are read after the table has
    // collected its items.
    Opened<RvDbTableDataSource> s(firstId);
    EXPECT_EQ(s->totalCount(), 3);
    // The point has neither length nor area: it adds nothing. Line 5 and circle 2π long; area π.
    EXPECT_NEAR(s->totalLength(), 5 + 2 * M_PI, 1e-9);
    EXPECT_NEAR(s->totalArea(), M_PI, 1e-6) << "a line has no area either";
  }
  Opened<RvDbTableDataSource> s(secondId);
  EXPECT_EQ(s->totalCount(), 0) << "the chosen line is not of the listed kind";
  EXPECT_EQ(s->totalLength(), 0.0);
}

TEST_F(TableData, DataSourceIdsAppendAndRemoveOnce) {
  RvDbTableDataSource s;
  const AcDbObjectId a = line(1);
  const AcDbObjectId b = line(2);
  // Appending skips an id that is already listed, whether it came earlier in the same call or in a
  // previous one, and keeps the order of first mention: a, b, a gives a, b.
  s.sourceObjectIdArrayAppend({a, b, a});
  EXPECT_EQ(s.sourceObjectIdArray(), (AcDbObjectIdArray{a, b}));
  s.sourceObjectIdArrayAppend({a});
  // Removing an id that is not listed changes nothing.
  s.sourceObjectIdArrayRemove({AcDbObjectId::kNull});
  EXPECT_EQ(s.sourceObjectIdArray(), (AcDbObjectIdArray{a, b}));
  s.sourceObjectIdArrayRemove({a});
  EXPECT_EQ(s.sourceObjectIdArray(), AcDbObjectIdArray{b});
}

TEST_F(TableData, DataSourcesSaveAndReloadAndRefuseNewerAndDamagedRecords) {
  RvDbTableDataSource s;
  s.setName(u"Набор");
  s.setSourceText(u"текст");
  s.setSourceObjectTypeArray({RvSt::kEntityLine, RvSt::kEntityArc});
  s.setSourceObjectLayerArray({u"0", u"Сети"});
  s.setSourceObjectIdArray({line(1)});
  std::vector<Adesk::UInt8> bytes = fileOut(&s, &db);
  // The tables, the data sources and the styles put their seeds under the same "table_records"
  // name, and the first byte tells the kinds apart: 0 for a style, 1 for a data source, 2 for a
  // table.
  rvdamage::writeSeed("table_records", "source", std::string(1, char(1)) + std::string(bytes.begin(), bytes.end()));
  RvDbTableDataSource read;
  ASSERT_EQ(fileIn(&read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.name(), CString(u"Набор"));
  EXPECT_EQ(read.sourceText(), CString(u"текст"));
  EXPECT_EQ(read.sourceObjectTypeArray(), s.sourceObjectTypeArray());
  EXPECT_EQ(read.sourceObjectLayerArray(), s.sourceObjectLayerArray());
  EXPECT_EQ(read.sourceObjectIdArray(), s.sourceObjectIdArray());
  EXPECT_EQ(read.totalCount(), 0) << "computed only by an update";
  // Tries each length from no bytes up to one byte short of the full record. Reading must fail
  // each time, and the empty layer list shows that fields read before the break were not left
  // behind in the object.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    RvDbTableDataSource damaged;
    EXPECT_NE(fileIn(&damaged, std::vector<Adesk::UInt8>(bytes.begin(), bytes.begin() + cut), &db), Acad::eOk);
    EXPECT_TRUE(damaged.sourceObjectLayerArray().isEmpty()) << cut;
  }
  // The plain style carries the same name as the source, so its record is as long as the source's
  // leading part and gives the offset of the class version.
  RvTestStyle base;
  base.setName(u"Набор");
  const size_t at = fileOut(&base, &db).size();
  // Confirms the offset before the byte is changed. If the layout in front of it moved, the change
  // below would hit some other field and the refusal would prove nothing.
  ASSERT_EQ(bytes[at + 1], 1);
  bytes[at + 1] = 2;
  RvDbTableDataSource newer;
  // A version above the known one is answered with eMakeMeProxy, which has the drawing keep the
  // object as a proxy, and the text stays empty because no field is taken over.
  EXPECT_EQ(fileIn(&newer, bytes, &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(newer.sourceText().IsEmpty());
}

TEST_F(TableData, TablesSaveAndReloadEveryFieldAndReadTheOldVersion) {
  RvTestTableData t;
  fillTable(t, {line(1), line(2)});
  t.InitFilterDataFromStyle(false);
  const std::vector<Adesk::UInt8> bytes = fileOut(&t, &db);
  RvTestTableData read;
  ASSERT_EQ(fileIn(&read, bytes, &db), Acad::eOk);
  expectSameTable(t, read);

  // Version 1: the same record cut before the filter fields; they keep the reader's own values.
  const size_t at = tableVersionAt(db, t);
  // The byte at the offset itself is the tag of the value, and the low byte of the version follows
  // it, hence the + 1.
  ASSERT_EQ(bytes[at + 1], 2);
  std::vector<Adesk::UInt8> v1 = bytes;
  v1[at + 1] = 1;  // the filter bytes that follow are left unread
  RvTestTableData old;
  // A value of the reader's own tells the two outcomes apart: had the version 1 path read the
  // filter fields, this would become "x". The 7 rows checked below show that the fields before
  // them were still taken.
  old.setFilterValue(u"own");
  ASSERT_EQ(fileIn(&old, v1, &db), Acad::eOk);
  EXPECT_EQ(old.filterValue(), CString(u"own"));
  EXPECT_EQ(old.maxRowsInTable(), 7);
  EXPECT_FALSE(old.filterDataInitialized());

  std::vector<Adesk::UInt8> newer = bytes;
  // One above the current version 2. The 5 rows checked after the refusal are the default, not the
  // 7 in the record.
  newer[at + 1] = 3;
  RvTestTableData refused;
  EXPECT_EQ(fileIn(&refused, newer, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(refused.maxRowsInTable(), 5);
}

TEST_F(TableData, DamagedTableRecordsNeverChangeTheTable) {
  RvTestTableData t;
  fillTable(t, {line(1)});
  const std::vector<Adesk::UInt8> bytes = fileOut(&t, &db);
  rvdamage::writeSeed("table_records", "table", std::string(1, char(2)) + std::string(bytes.begin(), bytes.end()));
  // The record holds 7 rows and two layer names, so the default 5 and an empty list prove that a
  // cut record is given up as a whole, however far the reading got.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    RvTestTableData read;
    EXPECT_NE(fileIn(&read, std::vector<Adesk::UInt8>(bytes.begin(), bytes.begin() + cut), &db), Acad::eOk);
    EXPECT_EQ(read.maxRowsInTable(), 5) << cut;
    EXPECT_TRUE(read.sourceObjectLayerArray().isEmpty()) << cut;
  }
  for (size_t at = 0; at < bytes.size(); ++at) {
    std::vector<Adesk::UInt8> changed = bytes;
    // The mask is not zero, so the byte really differs from the filed one.
    changed[at] ^= 0x5A;
    RvTestTableData read;
    // The status is not checked, because a changed byte inside a text or number can still leave a
    // readable record. The pass only requires that reading comes to an end whatever the byte says.
    fileIn(&read, changed, &db);
  }
}

namespace {

// A table document keeps table styles: a drawing whose document names another kind of style in its place
// is opened with the reference set to null and the audit's report of it.
TEST_F(TableData, ADocumentNamingAnotherKindOfStyleIsRepairedOnOpen) {
  EXPECT_EQ(RvTestTableData().styleKind(), RvDbTableStyle::desc());
  // A valid object of the drawing, but not of the kind that styleKind() asks for, so the reference
  // can be resolved and is wrong only in its class.
  auto* other = new RvDbExpressionStorage();
  AcDbObjectId otherId;
  ASSERT_EQ(db.addAcDbObject(otherId, other), Acad::eOk);
  other->close();
  auto* table = new RvTestTableData();
  table->setStyleId(otherId);
  const AcDbObjectId tableId = appendEntity(db, table);
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db.writeToBuffer(file), Acad::eOk);
  // Built without default contents and without a document, as a database has to be when a drawing
  // is going to be read into it.
  AcDbDatabase reopened(false, true);
  // The status reports the damage but the drawing has been loaded, so the test can go on and look
  // at the repaired table.
  ASSERT_EQ(reopened.readFromBuffer(file.data(), file.size()), Acad::eDwgObjectImproperlyRead);
  EXPECT_TRUE(rvdbOpenReport(&reopened).damaged());
  AcDbObjectId back;
  // Object ids hold only within one open database, while the handle is saved with the drawing. The
  // table is therefore looked up again by its handle.
  ASSERT_EQ(reopened.getAcDbObjectId(back, false, tableId.handle()), Acad::eOk);
  AcDbObjectPointer<RvTestTableData> read(back, AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  EXPECT_TRUE(read->styleId().isNull());
}

// Made for no class, the property-filter veto answers its flags for every class.
TEST(PropertyFilterVeto, WithoutAClassItVetoesForEveryClass) {
  const RvDbPropertyFilterVetoCustomizationPE veto(nullptr, false, true);
  for (const AcRxClass* cls : {RvDbTableStyle::desc(), AcDbObject::desc()}) {
    // The flags false and true come back for 0 and 1. For 2, which has no flag, there is no veto.
    EXPECT_FALSE(veto.vetoCustomization(0, cls));
    EXPECT_TRUE(veto.vetoCustomization(1, cls));
    EXPECT_FALSE(veto.vetoCustomization(2, cls));
  }
  EXPECT_FALSE(veto.hideFromFilters(nullptr));
}

}  // namespace
