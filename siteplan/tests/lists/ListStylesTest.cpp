// The three lists' names, document types, default table styles and published values, and their records
// (the table document's fields and their own version, a newer one refused) through save and reopen.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "RvCvStyleManager.h"
#include "RvDbExpressionStorage.h"
#include "RvDbTableDataCivilCommonArchitectural.h"
#include "RvDbTableDataCivilCommonLandscape.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "RvStValue.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvtest;

// One expected column of a default table style. The kind and value are not compared on their own:
// NamesDocumentTypesAndDefaultStyles passes both to rvstDefaultValueFormatString and compares the
// column's content with the result.
struct ColumnCase {
  const char16_t* header;
  int kind;
  const char16_t* value;
  double width;
  int justification;  // the column's default is centred (1)
  int emptyMode;      // the column's default is 0
};

// Everything that differs between the lists, so each looping test runs the same checks on every
// entry. The functions are held as pointers because each list class supplies its own.
struct ListCase {
  std::unique_ptr<RvDbTableData> (*make)();
  void (*fillStyle)(RvDbTableStyle*);
  void (*connect)(RvStFeatureData&);
  // Read only in PublishedValuesAndTheExpressionStorage, to decide how many expressions the
  // storage should hold.
  RvCv::StyleType storageKind;
  int documentType;
  const char16_t* name;
  double headerHeight;
  std::vector<ColumnCase> columns;
  // Kind and name of each value the list publishes itself. Order matters, since entry i is
  // compared with valueAt(i).
  std::vector<std::pair<int, const char16_t*>> values;
};

// Gives every list class a factory of one signature returning the base pointer, so that
// ListCase::make can hold any of them.
template <class List>
std::unique_ptr<RvDbTableData> makeList() {
  return std::make_unique<List>();
}

// The table is built on the first call and shared by reference afterwards. Entries are initialised
// by position, so a change in the member order of ListCase or ColumnCase must be repeated in every
// row here.
const std::vector<ListCase>& listCases() {
  static const std::vector<ListCase> cases = {
      {&makeList<RvDbTableDataCivilCommonPavement>,
       &RvDbTableDataCivilCommonPavement::makeDefaultTableStyle,
       &RvDbTableDataCivilCommonPavement::connectToTableStyleData,
       RvCv::kStyleCommonTablePavement,
       312,
       u"Ведомость тротуаров, дорожек и площадок",
       20.0,
       {{u"Поз.", 0, u"Позиционное обозначание", 10, 1, 0},
        {u"Наименование", 1, u"Наименование", 105, 0, 0},
        {u"Тип", 1, u"Тип покрытия", 10, 1, 0},
        {u"Площадь покрытия, м2.", 8, u"Площадь покрытия", 30, 1, 0},
        {u"Примечание", 1, u"Примечание", 30, 0, 0}},
       {{0, u"Номер строки"},
        {0, u"Позиционное обозначание"},
        {1, u"Наименование"},
        {1, u"Тип покрытия"},
        {8, u"Площадь покрытия"},
        {1, u"Примечание"}}},
      {&makeList<RvDbTableDataCivilCommonArchitectural>,
       &RvDbTableDataCivilCommonArchitectural::makeDefaultTableStyle,
       &RvDbTableDataCivilCommonArchitectural::connectToTableStyleData,
       RvCv::kStyleCommonTableArchitectural,
       313,
       u"Ведомость малых архитектурных форм",
       15.0,
       {{u"Поз.", 0, u"Позиционное обозначание", 10, 1, 0},
        {u"Обозначение", 1, u"Обозначение", 60, 1, 0},
        {u"Наименование", 1, u"Наименование", 60, 0, 0},
        {u"Кол.", 0, u"Количество", 10, 1, 0},
        {u"Примечание", 1, u"Примечание", 45, 0, 0}},
       {{0, u"Номер строки"},
        {0, u"Позиционное обозначание"},
        {1, u"Обозначение"},
        {1, u"Наименование"},
        {0, u"Количество"},
        {1, u"Примечание"}}},
      // The count column of the landscape list is a text: a lawn's area keeps its fraction there.
      {&makeList<RvDbTableDataCivilCommonLandscape>,
       &RvDbTableDataCivilCommonLandscape::makeDefaultTableStyle,
       &RvDbTableDataCivilCommonLandscape::connectToTableStyleData,
       RvCv::kStyleCommonTableLandscape,
       314,
       u"Ведомость элементов озеленения",
       15.0,
       {{u"Поз.", 0, u"Позиционное обозначание", 10, 1, 0},
        {u"Наименование породы или вида насаждения", 1, u"Наименование", 85, 0, 0},
        {u"Возраст, лет", 0, u"Возраст", 15, 1, 1},
        {u"Кол.", 1, u"Количество", 15, 1, 0},
        {u"Примечание", 1, u"Примечание", 60, 0, 0}},
       {{0, u"Номер строки"},
        {0, u"Позиционное обозначание"},
        {1, u"Наименование"},
        {0, u"Возраст"},
        {1, u"Количество"},
        {1, u"Примечание"}}},
  };
  return cases;
}

using ListStyles = SitePlanDrawingTest;

TEST_F(ListStyles, NamesDocumentTypesAndDefaultStyles) {
  for (const ListCase& c : listCases()) {
    // Adds the document type to any failure message inside the loop, so a failure marked 313
    // belongs to the architectural list.
    SCOPED_TRACE(c.documentType);
    const std::unique_ptr<RvDbTableData> list = c.make();
    EXPECT_EQ(static_cast<int>(list->documentType()), c.documentType);
    // Wrapping one side in std::u16string makes this compare the text; two bare char16_t pointers
    // would be compared as addresses.
    EXPECT_EQ(std::u16string(list->name().GetString()), c.name);
    RvDbTableStyle style;
    c.fillStyle(&style);
    EXPECT_TRUE(style.canBeSorted());
    EXPECT_FALSE(style.canBeShifted());
    EXPECT_EQ(style.headerRowHeight(), c.headerHeight);
    // This must stop the test on a mismatch: the loop below runs to style.count() but indexes
    // c.columns, so a sixth column in the style would read past the five expected ones.
    ASSERT_EQ(style.count(), static_cast<int>(c.columns.size()));
    for (int i = 0; i < style.count(); ++i) {
      const ColumnCase& e = c.columns[i];
      RvRsTableStyleColumn* column = style.at(i);
      EXPECT_EQ(std::u16string(column->headerText().GetString()), e.header) << i;
      EXPECT_EQ(column->contentValue(), rvstDefaultValueFormatString(e.kind, e.value, nullptr)) << i;
      EXPECT_EQ(column->width(), e.width) << i;
      EXPECT_EQ(static_cast<int>(column->textJustificationMode()), e.justification) << i;
      EXPECT_EQ(static_cast<int>(column->emptyValueMode()), e.emptyMode) << i;
    }
  }
}

// The values in order with their kinds, and a copy of the list-style node's expression storage (the
// pavement list's holds the volume); in a drawing without the branch the values alone.
TEST_F(ListStyles, PublishedValuesAndTheExpressionStorage) {
  // The first pass opens a drawing where the expression storage is expected, the second one where
  // it must be absent.
  for (bool prepared : {true, false}) {
    openDocument(prepared);
    for (const ListCase& c : listCases()) {
      SCOPED_TRACE(c.documentType);
      RvStFeatureData data;
      c.connect(data);
      // The list's own values first; the storage's expressions follow them.
      ASSERT_GE(data.valueCount(), static_cast<int>(c.values.size()));
      // The loop is bounded by the expected values, not by valueCount(), because expressions from
      // the storage may come after them.
      for (int i = 0; i < static_cast<int>(c.values.size()); ++i) {
        EXPECT_EQ(std::u16string(data.valueAt(i)->name().GetString()), c.values[i].second) << i;
        EXPECT_EQ(static_cast<int>(data.valueAt(i)->valueType()), c.values[i].first) << i;
        EXPECT_EQ(data.valueUseInEditor(i), 1);
        EXPECT_EQ(data.valueIsExpression(i), 0);
      }
      RvDbExpressionStorage* storage = data.expressionStorage();
      if (!prepared) {
        EXPECT_EQ(storage, nullptr);
        EXPECT_EQ(data.valueCount(), static_cast<int>(c.values.size()));
        // Without a storage there is nothing more to check, and the lines below would dereference
        // a null pointer.
        continue;
      }
      ASSERT_NE(storage, nullptr);
      // For the pavement list this gives 1, so its 6 own values make a valueCount() of 7; the
      // other two lists stay at 6.
      const int expressions = c.storageKind == RvCv::kStyleCommonTablePavement ? 1 : 0;
      EXPECT_EQ(storage->count(), expressions);
      EXPECT_EQ(data.valueCount(), static_cast<int>(c.values.size()) + expressions);
    }
  }
}

// The table document's fields and the list's own version; versions 0 and 1 read, 2 is refused (301).
TEST_F(ListStyles, RecordsComeBackAndANewerVersionIsRefused) {
  for (const ListCase& c : listCases()) {
    SCOPED_TRACE(c.documentType);
    const std::unique_ptr<RvDbTableData> source = c.make();
    // This differs from all three default names, so finding it after the read shows that it came
    // from the record and not from the constructor.
    source->setName(u"Ведомость квартала");
    source->setPosition(AcGePoint3d(1, 2, 0));
    source->setUseSplit(true);
    source->setMaxRowsInTable(12);
    const std::string bytes = recordBytes(*source, db());
    for (Adesk::UInt32 version : {0u, 1u}) {
      // A new object for each version, so fields restored from version 0 cannot hide something
      // that version 1 fails to read.
      const std::unique_ptr<RvDbTableData> read = c.make();
      ASSERT_EQ(readRecord(*read, withLastVersion(bytes, version), db()), Acad::eOk);
      EXPECT_EQ(read->name(), CString(u"Ведомость квартала"));
      EXPECT_EQ(read->position(), AcGePoint3d(1, 2, 0));
      EXPECT_TRUE(read->useSplit());
      EXPECT_EQ(read->maxRowsInTable(), 12);
      // Whichever version was read, writing again gives the source's bytes, so the version read is
      // not carried over into the new record.
      EXPECT_EQ(recordBytes(*read, db()), bytes);
    }
    const std::unique_ptr<RvDbTableData> refused = c.make();
    EXPECT_EQ(readRecord(*refused, withLastVersion(bytes, 2), db()), Acad::eMakeMeProxy);
  }
}

// A list in the drawing keeps its name and style through save and reopen.
TEST_F(ListStyles, AListInADrawingComesBackWithItsNameAndStyle) {
  const AcDbObjectId style = RvCvStyleManager::instance().styleStandard(RvCv::kStyleCommonTableArchitectural, db());
  // Created with plain new because the database takes ownership on append; from then on the object
  // is closed, not deleted.
  auto* list = new RvDbTableDataCivilCommonArchitectural;
  list->setStyleId(style);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, list), Acad::eOk);
  list->close();
  space->close();
  AcApDocument* reopened = saveAndReopen(db(), "list");
  ASSERT_NE(reopened, nullptr);
  AcDbObjectId back;
  // Object ids are valid only within one loaded database, while handles are stored in the drawing,
  // so the list is found again by its handle. The false argument means that no new id is created
  // if the handle is unknown.
  ASSERT_EQ(reopened->database()->getAcDbObjectId(back, false, id.handle()), Acad::eOk);
  {
    // The enclosing block ends the life of this pointer, and so closes the object, before
    // closeDocument below disposes of its database.
    AcDbObjectPointer<RvDbTableDataCivilCommonArchitectural> read(back, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->name(), CString(u"Ведомость малых архитектурных форм"));
    // Compared by handle for the same reason: the two style ids belong to different databases.
    EXPECT_EQ(read->styleId().handle(), style.handle());
    EXPECT_EQ(read->documentType(), RvSt::Civil_Common_Table_Architectural);
  }
  acDocManager->closeDocument(reopened);
  // Makes the fixture's own document current again after the reopened one is gone.
  acDocManager->setCurDocument(document);
}

}  // namespace
