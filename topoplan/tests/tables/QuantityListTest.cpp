// The material lists: rows of the detailed list per object and material, groups of the summary with
// merged texts and sums, attach types allowed, lengths by plan or in 3D, registry order, and the records
// through save, reopen and damage.
#include <gtest/gtest.h>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvDbTableDataQuantityDetailed.h"
#include "RvDbTableDataQuantitySummary.h"
#include "RvDbTreeNode.h"
#include "RvStQuantityDataManager.h"
#include "RvTcKinds.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "rvdamage.h"
#include "RvStDrawingStorage.h"
#include "rvtesttext.h"

namespace {

using rvtclabeltest::appendEntity;
using QtyDetailed = RvDbTableDataQuantityDetailed;
using QtySummary = RvDbTableDataQuantitySummary;
// Stands in a row or sum for a quantity that was not measured, as for the lengths and area of
// block references. It differs from 0.0, which a line gives as its area.
constexpr double kNoQuantitySum = -1e20;

// Gives every test a drawing with one registry of three materials in one category, and the helpers
// that draw objects, attach materials to them and build a list. The lists find the materials
// through the registry, so the tests refer to them by the numbers it gave out.
class QuantityListTest : public rvtclabeltest::GeneralLabelTest {
protected:
  // The base set-up runs first because everything here goes into db(). A failed ASSERT ends the
  // set-up, and gtest then skips the test body, so no test runs on a half-made registry.
  void SetUp() override {
    GeneralLabelTest::SetUp();
    const AcDbObjectId root = rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneralQuantityData);
    auto* made = new RvDbQuantityDataRegistry();
    // addAcDbObject gives the id but leaves the new object open, so it is closed before the scoped
    // pointer below opens it again for write.
    ASSERT_EQ(db()->addAcDbObject(registryId, made), Acad::eOk);
    made->close();
    {
      // The block ends the write access to the registry before it is entered in the tree node and
      // looked up by the manager.
      AcDbObjectPointer<RvDbQuantityDataRegistry> registry(registryId, AcDb::kForWrite);
      registry->setName(u"Реестр материалов");
      registry->categoryAppend(u"Покрытия");
      // The category has to be appended before its number can be asked for by name; the three
      // definitions then share that number.
      const int category = registry->categoryNumber(u"Покрытия");
      for (const ACHAR* name : {u"Асфальт", u"Бордюр", u"Песок"}) {
        RvRsQuantityDefinition* definition = RvDbQuantityDataRegistry::createQuantity(name, registry.object());
        ASSERT_NE(definition, nullptr);
        definition->setCategoryNumber(category);
        definition->setUnitString(u"м3");
        definition->setDescription(CString(u"Материал ") + name);
        numbers.push_back(definition->number());
      }
      ASSERT_TRUE(registry->createStorage());
      ASSERT_TRUE(registry->updateStorage());
    }
    // Entered after it is named: a named object owned by a node is kept under its name.
    AcDbObjectPointer<RvDbTreeNode> node(root, AcDb::kForWrite);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    node->setAt(u"General_Quantity_Data_Registry", registryId, true);
    // Closed by hand rather than at the end of the function, so that the node is no longer open
    // for write when the manager looks for the registry.
    node.close();
    // Checks that the manager finds this very registry, since attach() works through the manager
    // and not through registryId alone.
    ASSERT_EQ(rvstQuantityDataManager()->quantityDataRegistry(db()), registryId);
  }

  // Attaches the material to the object by the type with the consumption and the note.
  void attach(const AcDbObjectId& id, int number, RvSt::QuantityAttachType type, double consumption,
              const CString& note = CString()) {
    // The material is first appended to the object, then its value is read, changed and written
    // back, so whatever is not set here stays as the append left it. A failed ASSERT leaves only
    // this helper: the calling test goes on and fails later on its row counts or volumes.
    RvStQuantityDataManager* manager = rvstQuantityDataManager();
    ASSERT_TRUE(manager->objectAppendProperty(id, number, db()));
    RvRsQuantityValue value;
    ASSERT_TRUE(manager->getValue(id, number, value, db()));
    value.setAttachType(type);
    value.setConsumption(consumption);
    value.setExpression(CString());
    value.setDescription(note);
    CString name;
    {
      // The append and the read take the material's number but setValue takes its name, so the
      // name is looked up here. The registry is closed again before the value is written.
      AcDbObjectPointer<RvDbQuantityDataRegistry> registry(registryId, AcDb::kForRead);
      name = registry->atNumber(number)->name();
    }
    ASSERT_TRUE(manager->setValue(id, name, value, true, db()));
  }
  AcDbObjectId addLine(const AcGePoint3d& from, const AcGePoint3d& to) {
    return appendEntity(db(), new AcDbLine(from, to));
  }
  // The corners run counter-clockwise from the origin and closing adds the fourth edge, so a side
  // of 10 encloses 100.
  AcDbObjectId addSquare(double side) {
    auto* square = new AcDbPolyline();
    const double corners[][2] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    for (unsigned i = 0; i < 4; ++i) square->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
    square->setClosed(true);
    return appendEntity(db(), square);
  }
  AcDbObjectId addCountedBlock(const AcGePoint3d& at) {
    AcDbObjectId block = AcDbObjectId::kNull;
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db()->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    if (!table->getAt(u"Колодец", block)) {
      auto* record = new AcDbBlockTableRecord();
      record->setName(u"Колодец");
      EXPECT_EQ(table->add(block, record), Acad::eOk);
      record->close();
    }
    table->close();
    return appendEntity(db(), new AcDbBlockReference(at, block));
  }
  // The list over layer "0" listing the numbers given.
  template <class List>
  static void listOn(List& list, std::initializer_list<int> materials) {
    AcArray<CString> layers;
    layers.append(u"0");
    list.setSourceObjectLayerArray(layers);
    AcArray<int> types;
    for (int number : materials) types.append(number);
    list.setMaterialTypes(types);
  }
  // Runs one whole build and returns a copy of its rows. The copy must be taken before
  // finishCreateTable, which empties the list's own rows, as the last check confirms. A build
  // expected to fail has to call startCreateTable itself, because a false result is reported as a
  // failure here.
  template <class List>
  static std::vector<typename List::TableItem> rowsOf(const List& list) {
    EXPECT_TRUE(list.startCreateTable(nullptr));
    const std::vector<typename List::TableItem> rows = list.tableItems();
    list.finishCreateTable(nullptr);
    EXPECT_TRUE(list.tableItems().empty());
    return rows;
  }

  AcDbObjectId registryId;
  // In the order of creation: index 0 is "Асфальт", 1 is "Бордюр" and 2 is "Песок". Tests index
  // this array instead of assuming what numbers the registry assigns.
  std::vector<int> numbers;
};

// A slanted line (plan 30, 3D 50) by length at 2, a 10 x 10 square by area at 0.5.
TEST_F(QuantityListTest, QuantitiesByPlanOr3dLengthAndByArea) {
  const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 40));
  const AcDbObjectId square = addSquare(10);
  attach(line, numbers[0], RvSt::kAttachPerLength, 2.0);
  attach(square, numbers[0], RvSt::kAttachPerArea, 0.5);
  QtyDetailed list;
  listOn(list, {numbers[0]});
  auto rows = rowsOf(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].number, 1);
  EXPECT_EQ(rows[0].category, CString(u"Покрытия"));
  EXPECT_EQ(rows[0].definitionName, CString(u"Асфальт"));
  EXPECT_EQ(rows[0].definitionDescription, CString(u"Материал Асфальт"));
  EXPECT_EQ(rows[0].unit, CString(u"м3"));
  EXPECT_EQ(rows[0].attachTypeText, CString(u"Длина, м"));
  EXPECT_EQ(rows[0].consumption, 2.0);
  // The plan length is the measure until it is switched: 30 * 2 = 60. Both lengths are filled in
  // the row whichever of them the volume uses.
  EXPECT_NEAR(rows[0].volume, 60.0, 1e-9);
  EXPECT_NEAR(rows[0].length, 30.0, 1e-9);
  EXPECT_NEAR(rows[0].length3d, 50.0, 1e-9);
  EXPECT_EQ(rows[0].objectId, line);
  EXPECT_EQ(rows[1].attachTypeText, CString(u"Площадь, м2"));
  // The area of 10 * 10 at 0.5 per unit gives 50.
  EXPECT_NEAR(rows[1].volume, 50.0, 1e-9);
  EXPECT_NEAR(rows[1].area, 100.0, 1e-9);
  // Zero turns to the 3D length, sqrt(30 * 30 + 40 * 40) = 50, so the line's volume becomes 50 * 2
  // = 100. The square is taken by area and keeps its 50.
  list.setCalcLineByLength(0);
  EXPECT_EQ(list.calcLineByLength(), 0);
  rows = rowsOf(list);
  EXPECT_NEAR(rows[0].volume, 100.0, 1e-9);
  EXPECT_NEAR(rows[1].volume, 50.0, 1e-9);
  // The count outlives the build: rowsOf has already finished the table and the rows themselves
  // are gone.
  EXPECT_EQ(list.itemCount(), 2);
  EXPECT_EQ(list.approximateItemCount(), 2);

  // Area attachment not allowed: only the line is listed, in both lists.
  list.setAllowedAttachTypes(1, 1, 0);
  int count = 0, length = 0, area = 0;
  list.allowedAttachTypes(count, length, area);
  // The weights 1, 2 and 4 fold three switches into one number: 1 + 1 * 2 + 0 * 4 = 3. Among
  // switches of 0 or 1, only this combination gives 3.
  EXPECT_EQ(count + length * 2 + area * 4, 3);
  ASSERT_EQ(rowsOf(list).size(), 1u);
  QtySummary summary;
  listOn(summary, {numbers[0]});
  summary.setAllowedAttachTypes(1, 1, 0);
  const auto groups = rowsOf(summary);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].objectCount, 1);
  // The summary is a separate list that was not switched to the 3D length, so it gives 30 * 2 = 60
  // and not 100.
  EXPECT_NEAR(groups[0].volume, 60.0, 1e-9);
  // A line is a curve of no area.
  EXPECT_EQ(groups[0].totalArea, 0.0);
}

// Two lines with notes "A" and "B": two detailed rows; one summary group with the notes differing, or two
// when split by note. An empty note first takes the later "B"; "B" then an empty note differ.
TEST_F(QuantityListTest, NotesMergeOrSplit) {
  struct Case {
    const ACHAR* first;
    const ACHAR* second;
    bool split;
    // The notes expected of the groups, in order; their number is also the number of groups
    // expected.
    std::vector<const ACHAR*> notes;
  };
  const Case cases[] = {{u"A", u"B", false, {u"**РАЗЛИЧНЫЕ**"}},
                        {u"A", u"B", true, {u"A", u"B"}},
                        {u"", u"B", false, {u"B"}},
                        {u"B", u"", false, {u"**РАЗЛИЧНЫЕ**"}},
                        {u"A", u"A", true, {u"A"}}};
  // Sets the height of each case's lines, 10 * pass and 5 above it, and names the failing case in
  // the trace.
  int pass = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(pass);
    const AcDbObjectId a = addLine(AcGePoint3d(0, 10.0 * pass, 0), AcGePoint3d(10, 10.0 * pass, 0));
    const AcDbObjectId b = addLine(AcGePoint3d(0, 10.0 * pass + 5, 0), AcGePoint3d(20, 10.0 * pass + 5, 0));
    const int material = numbers[1];
    attach(a, material, RvSt::kAttachPerLength, 1.0, c.first);
    attach(b, material, RvSt::kAttachPerLength, 1.0, c.second);
    QtyDetailed detailed;
    listOn(detailed, {material});
    QtySummary summary;
    listOn(summary, {material});
    // The first switch splits by note, the second by attach type. Splitting goes by equal text, so
    // "A" and "A" stay one group even with the switch on.
    summary.setSplitSettings(c.split ? 1 : 0, 0);
    const auto groups = rowsOf(summary);
    ASSERT_EQ(groups.size(), c.notes.size());
    for (size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i].note, CString(c.notes[i]));
    // Sums are checked for merged groups: lengths 10 and 20 at a consumption of 1.0 give 30 for
    // both the length and the volume.
    if (!c.split) {
      EXPECT_EQ(groups[0].objectCount, 2);
      EXPECT_NEAR(groups[0].totalLength, 30.0, 1e-9);
      EXPECT_NEAR(groups[0].volume, 30.0, 1e-9);
    }
    EXPECT_EQ(rowsOf(detailed).size(), 2u);
    // The case's lines are erased: the next case sees its own alone.
    for (const AcDbObjectId& id : {a, b}) {
      // The scoped pointer closes each entity at the end of its turn, which completes the erasing
      // before the next case builds its lists.
      AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
      entity->erase();
    }
    ++pass;
  }
}

// Counted and length attachments merge their attach types, or split by them; block references add no
// lengths or area; rows follow the registry's order and their numbers run on across materials.
TEST_F(QuantityListTest, AttachTypesTotalsAndRegistryOrder) {
  const AcDbObjectId first = addCountedBlock(AcGePoint3d(1, 2, 0));
  const AcDbObjectId second = addCountedBlock(AcGePoint3d(5, 2, 0));
  attach(first, numbers[2], RvSt::kAttachPerObject, 3.0);
  attach(second, numbers[2], RvSt::kAttachPerObject, 4.0);
  const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // One line carries two materials, so it must appear once under each of them in the detailed
  // list.
  attach(line, numbers[0], RvSt::kAttachPerObject, 1.0);
  attach(line, numbers[1], RvSt::kAttachPerObject, 2.0);
  const AcDbObjectId longer = addLine(AcGePoint3d(0, 5, 0), AcGePoint3d(20, 5, 0));
  attach(longer, numbers[0], RvSt::kAttachPerLength, 0.5);

  QtySummary summary;
  // Listed last to first: the rows still follow the registry.
  listOn(summary, {numbers[2], numbers[0]});
  // The summary's estimate here equals the number of listed materials, whatever the number of
  // objects; splitting may later give more groups than that.
  EXPECT_EQ(summary.approximateItemCount(), 2);
  auto groups = rowsOf(summary);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].definitionName, CString(u"Асфальт"));
  EXPECT_EQ(groups[0].number, 1);
  EXPECT_EQ(groups[0].attachTypeText, CString(u"**РАЗЛИЧНЫЕ**"));
  EXPECT_EQ(groups[0].objectCount, 2);
  // The counted line adds 1 * 1.0 and the longer one 20 * 0.5, so 1 + 10 = 11. The total length
  // takes in both lines, 10 + 20, although one of them is attached by count.
  EXPECT_NEAR(groups[0].volume, 11.0, 1e-9);
  EXPECT_NEAR(groups[0].totalLength, 30.0, 1e-9);
  EXPECT_EQ(groups[1].definitionName, CString(u"Песок"));
  EXPECT_EQ(groups[1].number, 2);
  EXPECT_EQ(groups[1].attachTypeText, CString(u"Количество, шт"));
  EXPECT_EQ(groups[1].objectCount, 2);
  // Consumptions of the two blocks add up: 3 + 4 = 7.
  EXPECT_NEAR(groups[1].volume, 7.0, 1e-9);
  EXPECT_EQ(groups[1].totalLength, kNoQuantitySum);
  EXPECT_EQ(groups[1].totalLength3d, kNoQuantitySum);
  EXPECT_EQ(groups[1].totalArea, kNoQuantitySum);
  EXPECT_EQ(groups[1].consumptionText.IsEmpty(), false);
  EXPECT_EQ(summary.itemCount(), 2);

  summary.setSplitSettings(0, 1);
  // Started at -1, which neither switch can hold here, so a value left unwritten would show.
  int byNote = -1, byType = -1;
  summary.splitSettings(byNote, byType);
  EXPECT_EQ(byNote, 0);
  EXPECT_EQ(byType, 1);
  groups = rowsOf(summary);
  // "Асфальт" falls into a counted group and a length group, while "Песок" has one type and stays
  // whole: 2 + 1 = 3.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].attachTypeText, CString(u"Количество, шт"));
  EXPECT_EQ(groups[1].attachTypeText, CString(u"Длина, м"));
  EXPECT_NEAR(groups[1].volume, 10.0, 1e-9);
  EXPECT_EQ(groups[2].number, 3);

  QtyDetailed detailed;
  listOn(detailed, {numbers[2], numbers[1], numbers[0]});
  // 4 objects on layer "0" times 3 listed materials.
  EXPECT_EQ(detailed.approximateItemCount(), 12);
  // The estimate of 12 is an upper figure: just 5 of the object and material pairs have an
  // attachment and give a row.
  const auto rows = rowsOf(detailed);
  ASSERT_EQ(rows.size(), 5u);
  // Materials come first in registry order, then objects within each: "Асфальт" on line and
  // longer, "Бордюр" on line, "Песок" on the two blocks. The blocks were drawn before the lines
  // but still come last.
  const std::vector<AcDbObjectId> order = {line, longer, line, first, second};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(rows[i].objectId, order[i]) << i;
  }
  EXPECT_EQ(rows[3].length, kNoQuantitySum);
  EXPECT_EQ(rows[3].volume, 3.0);
}

// No materials, no rows; the values by name, unknown names and missing sums giving empty cells.
TEST_F(QuantityListTest, ValuesByNameAndEmptyLists) {
  const AcDbObjectId block = addCountedBlock(AcGePoint3d(0, 0, 0));
  attach(block, numbers[0], RvSt::kAttachPerObject, 2.0, u"у входа");
  QtySummary empty;
  listOn(empty, {});
  EXPECT_EQ(empty.approximateItemCount(), 0);
  EXPECT_TRUE(rowsOf(empty).empty());
  QtyDetailed none;
  listOn(none, {});
  EXPECT_EQ(none.approximateItemCount(), 0);
  // Asked without any build having been started.
  EXPECT_EQ(none.itemCount(), 0);

  QtySummary summary;
  listOn(summary, {numbers[0]});
  // The build is held open while values are asked for, because finishing it would drop the rows
  // they are read from.
  ASSERT_TRUE(summary.startCreateTable(nullptr));
  // A result of 1 means that a value was given. The block has no length or area sum, so those two
  // names answer 0, just like a name that does not exist.
  const struct {
    const ACHAR* name;
    int result;
  } answers[] = {
      {u"Номер строки", 1}, {u"Название", 1},        {u"Количество объектов", 1}, {u"Объем", 1},
      {u"Примечание", 1},   {u"Суммарная длина", 0}, {u"Суммарная площадь", 0},   {u"Нет такого значения", 0}};
  RvStFeatureData data;
  // Ties the value function in data to this summary; each question is then answered from the row
  // made current on the summary, not from one passed along.
  QtySummary::connectToTableStyleData(data, false, &summary);
  rvtclabeltest::setCurrentRow(summary, 0);
  for (const auto& answer : answers) {
    const rvtclabeltest::Answer got = rvtclabeltest::ask(data.featureGetValueFunc(), answer.name);
    EXPECT_EQ(got.result, answer.result) << rv::toUtf8(answer.name);
  }
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Примечание").text(), u"у входа");
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Объем").number(), 2.0);
  // The list has one row, so index 1 lies past the end and even the row number gets no answer.
  rvtclabeltest::setCurrentRow(summary, 1);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Номер строки").result, 0);
  summary.finishCreateTable(nullptr);
}

// A drawing without a quantity registry: the build fails and gives no rows, the host goes on.
TEST_F(QuantityListTest, ADrawingWithoutARegistryGivesNoRows) {
  // The material number comes from the fixture's drawing and means nothing in this one. The build
  // is started directly, as rowsOf would report the expected false as a failure.
  rvtctest::WorkingDrawing bare;
  rvstCheckDrawingStorage(bare.db());
  QtySummary summary;
  listOn(summary, {numbers[0]});
  EXPECT_FALSE(summary.startCreateTable(nullptr));
  EXPECT_TRUE(summary.tableItems().empty());
  EXPECT_EQ(summary.itemCount(), 0);
  QtyDetailed detailed;
  listOn(detailed, {numbers[0]});
  EXPECT_FALSE(detailed.startCreateTable(nullptr));
  EXPECT_TRUE(detailed.tableItems().empty());
}

// The numbers 7, 3 and 12 are fixed and not taken from the registry, so the record's bytes do not
// depend on it. They are out of order, so a sorting on save or read would show.
template <class List>
void fillQuantityFields(List& list) {
  list.setName(u"Материалы квартала");
  AcArray<CString> layers;
  layers.append(u"0");
  list.setSourceObjectLayerArray(layers);
  AcArray<int> types;
  for (int number : {7, 3, 12}) types.append(number);
  list.setMaterialTypes(types);
  list.setAllowedAttachTypes(1, 0, 1);
  list.setCalcLineByLength(0);
}

// Compares through the getters asked of both kinds of list. The summary's split switches are not
// among them and have a test of their own.
template <class List>
void expectSameQuantityFields(const List& read, const List& source) {
  EXPECT_EQ(read.name(), source.name());
  EXPECT_EQ(read.sourceType(), source.sourceType());
  EXPECT_EQ(read.sourceObjectTypeArray(), source.sourceObjectTypeArray());
  EXPECT_EQ(read.sourceObjectLayerArray(), source.sourceObjectLayerArray());
  EXPECT_EQ(read.materialTypes(), source.materialTypes());
  int a[3], b[3];
  read.allowedAttachTypes(a[0], a[1], a[2]);
  source.allowedAttachTypes(b[0], b[1], b[2]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a[i], b[i]);
  EXPECT_EQ(read.calcLineByLength(), source.calcLineByLength());
}

// The record: save and reopen keep every field; a newer version is refused; the numbers read replace
// those held, each once; every cut is refused and leaves the list as it was, every changed byte is refused
// or read into a list that answers.
template <class List>
void expectQuantityRecord(AcDbDatabase* db, const char* seed, char selector, size_t ownTail) {
  List source;
  fillQuantityFields(source);
  const std::string valid = rvtctest::dwgBytes(source, db);
  List read;
  ASSERT_EQ(rvtctest::readDwg(read, valid, db), Acad::eOk);
  expectSameQuantityFields(read, source);
  // Writing the read list again must give the same bytes, which also covers stored fields that the
  // getters above do not compare.
  EXPECT_EQ(rvtctest::dwgBytes(read, db), valid);
  List copy;
  copy = source;
  expectSameQuantityFields(copy, source);

  // The version sits before the count (5 bytes), three numbers (15) and four switches (8).
  const size_t versionAt = valid.size() - ownTail - 8 - 15 - 5 - 4;
  std::string newer = valid;
  // Changes the low byte of the version, which is stored first.
  newer[versionAt] = 2;
  List refused;
  EXPECT_EQ(rvtctest::readDwg(refused, newer, db), Acad::eMakeMeProxy);

  // The list starts with 99 and 7 and reads a record of 7, 7 and 12. The result 7, 12 shows that
  // 99 was dropped, the repeated 7 was taken once and the order was kept.
  List held;
  AcArray<int> old;
  old.append(99);
  old.append(7);
  held.setMaterialTypes(old);
  std::string twice = valid;
  // The second number becomes the first one again.
  std::copy_n(valid.begin() + static_cast<long>(versionAt + 4 + 5 + 1), 4,
              twice.begin() + static_cast<long>(versionAt + 4 + 5 + 6));
  ASSERT_EQ(rvtctest::readDwg(held, twice, db), Acad::eOk);
  ASSERT_EQ(held.materialTypes().length(), 2);
  EXPECT_EQ(held.materialTypes()[0], 7);
  EXPECT_EQ(held.materialTypes()[1], 12);

  rvdamage::writeSeed("topoplan_lists", seed, std::string(1, selector) + valid);
  // A fresh list is read for every cut, so any material number found in it could come only from
  // the refused record.
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    List cut;
    EXPECT_NE(rvtctest::readDwg(cut, bytes, db), Acad::eOk) << bytes.size();
    EXPECT_EQ(cut.materialTypes().length(), 0) << bytes.size();
  });
  // A changed byte may still give a readable record, so no values are expected. The list has only
  // to get through its calls and be written again; startCreateTable may fail, and its result is
  // left unchecked.
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    List changed;
    if (rvtctest::readDwg(changed, bytes, db) != Acad::eOk) return;
    changed.materialTypes();
    changed.approximateItemCount();
    changed.startCreateTable(nullptr);
    changed.finishCreateTable(nullptr);
    rvtctest::dwgBytes(changed, db);
  });
}

TEST_F(QuantityListTest, DetailedRecord) { expectQuantityRecord<QtyDetailed>(db(), "quantity_detailed", 8, 0); }

TEST_F(QuantityListTest, SummaryRecordKeepsItsSplitSwitches) {
  QtySummary source;
  fillQuantityFields(source);
  source.setSplitSettings(1, 0);
  QtySummary read;
  ASSERT_EQ(rvtctest::readDwg(read, rvtctest::dwgBytes(source, db()), db()), Acad::eOk);
  // Both start at the opposite of what was saved, so a getter that wrote nothing would fail the
  // checks.
  int byNote = 0, byType = 1;
  read.splitSettings(byNote, byType);
  EXPECT_EQ(byNote, 1);
  EXPECT_EQ(byType, 0);
  // The tail of 4 bytes is the two split switches, 2 bytes each.
  expectQuantityRecord<QtySummary>(db(), "quantity_summary", 9, 4);
}

}  // namespace
