// The lists of small architectural forms and of landscaping elements: rows from the drawing's settings
// store, ordered and numbered by position, a lawn's area with its fraction, counts that the section cannot
// hold, and the values each row publishes.
#include <gtest/gtest.h>

#include <climits>

#include "../SitePlanTestSupport.h"
#include "RvDbTableDataCivilCommonArchitectural.h"
#include "RvDbTableDataCivilCommonLandscape.h"
#include "RvCvStyleManager.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvtest;

using Architectural = RvDbTableDataCivilCommonArchitectural;
using Landscape = RvDbTableDataCivilCommonLandscape;

// The rows a table build collects (the build is finished again).
template <class List>
std::vector<typename List::TableItem> rowsOf(const List& list) {
  EXPECT_TRUE(list.startCreateTable(nullptr));
  const std::vector<typename List::TableItem> rows = list.tableItems();
  EXPECT_EQ(list.itemCount(), static_cast<int>(rows.size()));
  list.finishCreateTable(nullptr);
  EXPECT_TRUE(list.tableItems().empty());
  return rows;
}

using SettingsLists = SitePlanDrawingTest;

TEST_F(SettingsLists, ArchitecturalRowsAreOrderedByPositionAndNumbered) {
  writeRowsSection(u"Vedom_MAF", {{u"Count_MAF", u"#3"},
                                  {u"NumberMAF_0", u"5"},
                                  {u"MarkMAF_0", u"Л-1"},
                                  {u"NameMAF_0", u"Лавка"},
                                  {u"CountMAF_0", u"4"},
                                  {u"CntnsMAF_0", u"дерево"},
                                  {u"NumberMAF_1", u"2"},
                                  {u"NameMAF_1", u"Урна"},
                                  {u"CountMAF_1", u"12"},
                                  {u"NumberMAF_2", u"9"},
                                  {u"NameMAF_2", u"Вазон"},
                                  {u"CountMAF_2", u"2,5"}});
  const Architectural list;
  const auto rows = rowsOf(list);
  ASSERT_EQ(rows.size(), 3u);
  const int positions[] = {2, 5, 9};
  const char16_t* names[] = {u"Урна", u"Лавка", u"Вазон"};
  const int counts[] = {12, 4, -1};  // "2,5" is no whole number
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].rowNumber, i + 1);
    EXPECT_EQ(rows[i].position, positions[i]);
    EXPECT_EQ(std::u16string(rows[i].name.GetString()), names[i]);
    EXPECT_EQ(rows[i].count, counts[i]);
  }
  EXPECT_EQ(rows[1].mark, CString(u"Л-1"));
  EXPECT_EQ(rows[1].note, CString(u"дерево"));
  EXPECT_EQ(rows[0].mark, CString());
  EXPECT_EQ(list.approximateItemCount(), 3);
  EXPECT_TRUE(list.tableItems().empty());
  EXPECT_EQ(list.itemCount(), 0);
}

// A number text that is no whole number leaves the position at -1, which lists the row first.
TEST_F(SettingsLists, ARowWithoutAWholeNumberIsListedFirst) {
  writeRowsSection(u"Vedom_MAF", {{u"Count_MAF", u"#3"},
                                  {u"NumberMAF_0", u"3"},
                                  {u"NumberMAF_1", u"A1"},
                                  {u"NumberMAF_2", u"1"},
                                  {u"NameMAF_1", u"Без номера"}});
  const auto rows = rowsOf(Architectural());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].position, -1);
  EXPECT_EQ(rows[0].name, CString(u"Без номера"));
  EXPECT_EQ(rows[0].rowNumber, 1);
  EXPECT_EQ(rows[1].position, 1);
  EXPECT_EQ(rows[2].position, 3);
}

// Without the section, without a count or with a count of nothing there are no rows; a count beyond what
// the section holds gives no more rows than it has keys.
TEST_F(SettingsLists, MissingSectionsAndCountsGiveNoRowsAndHugeCountsAreBounded) {
  EXPECT_TRUE(rowsOf(Architectural()).empty());
  writeRowsSection(u"Vedom_MAF", {{u"NameMAF_0", u"Лавка"}});
  EXPECT_TRUE(rowsOf(Architectural()).empty());
  writeRowsSection(u"Vedom_MAF", {{u"Count_MAF", u"#-4"}});
  EXPECT_TRUE(rowsOf(Architectural()).empty());
  writeRowsSection(u"Vedom_MAF", {{u"Count_MAF", u"#2147483647"}, {u"NumberMAF_0", u"1"}});
  // Three pairs in the record: the count, the name and the number.
  const auto rows = rowsOf(Architectural());
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_LE(Architectural().approximateItemCount(), 3);
  writeRowsSection(u"Vedom_Ozel",
                   {{u"Count_TB", u"#2147483647"}, {u"Count_L", u"#2147483647"}, {u"Count_FB", u"#2147483647"}});
  EXPECT_EQ(rowsOf(Landscape()).size(), 9u);
}

// A tree, a lawn of 12.5 and a flower bed of a whole area: the lawn and the bed have no age and their areas
// in the count column.
TEST_F(SettingsLists, LandscapeGroupsAndTheirAreas) {
  writeRowsSection(u"Vedom_Ozel", {{u"Count_TB", u"#1"},
                                   {u"Count_L", u"#1"},
                                   {u"Count_FB", u"#2"},
                                   {u"NumberTB_0", u"3"},
                                   {u"NameTB_0", u"Липа"},
                                   {u"OldTB_0", u"15"},
                                   {u"CountTB_0", u"6"},
                                   {u"CntnsTB_0", u"в кадках"},
                                   {u"NumberL_0", u"1"},
                                   {u"NameL_0", u"Газон"},
                                   {u"AreaL_0", u"12.5"},
                                   {u"CntnsL_0", u"партерный"},
                                   {u"NumberFB_0", u"2"},
                                   {u"NameFB_0", u"Цветник"},
                                   {u"AreaFB_0", u"40"},
                                   {u"NumberFB_1", u"4"},
                                   {u"NameFB_1", u"Клумба"},
                                   {u"AreaFB_1", u"много"}});
  const auto rows = rowsOf(Landscape());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, CString(u"Газон"));
  EXPECT_EQ(rows[0].age, INT_MIN);
  EXPECT_EQ(rows[0].area, 12.5);
  EXPECT_EQ(rows[0].note, CString(u"партерный"));
  EXPECT_EQ(rows[1].name, CString(u"Цветник"));
  EXPECT_EQ(rows[1].area, 40.0);
  EXPECT_EQ(rows[2].name, CString(u"Липа"));
  EXPECT_EQ(rows[2].age, 15);
  EXPECT_EQ(rows[2].count, 6);
  EXPECT_EQ(rows[2].area, RvCv::kNoValue);
  EXPECT_EQ(rows[2].note, CString(u"в кадках"));
  // An area text that is no number leaves no area.
  EXPECT_EQ(rows[3].area, RvCv::kNoValue);
  EXPECT_EQ(rows[3].count, -1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].rowNumber, i + 1);
}

// Appends a list of the style to model space and builds its host tables; its id.
template <class List>
AcDbObjectId buildListTable(AcDbDatabase* db, const AcDbObjectId& style) {
  auto* list = new List;
  list->setStyleId(style);
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, list), Acad::eOk);
  space->close();
  const bool rebuild = true;
  EXPECT_TRUE(list->createAcadTable(rebuild));
  list->close();
  return id;
}

// In the standard style the lawn's count column shows 12.5 and its age column nothing; a style of an
// earlier drawing, whose count column is an integer field, shows the same.
TEST_F(SettingsLists, ALawnShowsItsAreaWithItsFractionInTheHostTable) {
  writeRowsSection(u"Vedom_Ozel", {{u"Count_TB", u"#1"},
                                   {u"Count_L", u"#1"},
                                   {u"NumberTB_0", u"2"},
                                   {u"NameTB_0", u"Липа"},
                                   {u"OldTB_0", u"15"},
                                   {u"CountTB_0", u"6"},
                                   {u"NumberL_0", u"1"},
                                   {u"NameL_0", u"Газон"},
                                   {u"AreaL_0", u"12.5"}});
  const AcDbObjectId standard = RvCvStyleManager::instance().styleStandard(RvCv::kStyleCommonTableLandscape, db());
  AcDbObjectId earlier;
  {
    AcDbObjectPointer<RvDbTableStyle> style(standard, AcDb::kForRead);
    auto* copy = new RvDbTableStyle(*style.object());
    copy->at(3)->setContentValue(rvstDefaultValueFormatString(RvSt::kValueInteger, u"Количество", nullptr));
    ASSERT_EQ(db()->addAcDbObject(earlier, copy), Acad::eOk);
    copy->close();
  }
  for (const AcDbObjectId& style : {standard, earlier}) {
    const auto cells = hostCells(buildListTable<Landscape>(db(), style));
    ASSERT_GE(cells.size(), 2u);
    const auto& lawn = cells[cells.size() - 2];
    const auto& tree = cells[cells.size() - 1];
    EXPECT_EQ(lawn[1], u"Газон");
    EXPECT_EQ(lawn[2], u"");
    EXPECT_EQ(lawn[3], u"12.5");
    EXPECT_EQ(tree[1], u"Липа");
    EXPECT_EQ(tree[2], u"15");
    EXPECT_EQ(tree[3], u"6");
  }
}

// The values of the row being written, by name; the age of a lawn is no value, other names leave the
// variant alone, and there is no row outside a table being written.
TEST_F(SettingsLists, TheValuesOfTheRowBeingWritten) {
  writeRowsSection(u"Vedom_Ozel", {{u"Count_TB", u"#1"},
                                   {u"Count_L", u"#1"},
                                   {u"NumberTB_0", u"3"},
                                   {u"NameTB_0", u"Липа"},
                                   {u"OldTB_0", u"15"},
                                   {u"CountTB_0", u"6"},
                                   {u"NumberL_0", u"1"},
                                   {u"NameL_0", u"Газон"},
                                   {u"AreaL_0", u"12.5"}});
  const Landscape list;
  COleVariant value;
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Номер строки", value, nullptr), 0);
  ASSERT_TRUE(list.startCreateTable(nullptr));
  struct Probe : RvDbTableData {
    static void select(const RvDbTableData& table, int row) { (table.*&Probe::setCurrentItem)(row); }
  };
  Probe::select(list, 0);
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Номер строки", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 1);
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Позиционное обозначание", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 1);
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Количество", value, nullptr), 1);
  EXPECT_EQ(textOf(value), u"12.5");
  value = COleVariant(static_cast<LONG>(77));
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Возраст", value, nullptr), 0);
  EXPECT_EQ(value.lVal, 77);
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Неизвестное", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 77);
  Probe::select(list, 1);
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Возраст", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 15);
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Количество", value, nullptr), 1);
  EXPECT_EQ(textOf(value), u"6");
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Наименование", value, nullptr), 1);
  EXPECT_EQ(textOf(value), u"Липа");
  // Names compare with letter case.
  value = COleVariant(static_cast<LONG>(77));
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"наименование", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 77);
  Probe::select(list, 2);
  EXPECT_EQ(Landscape::layout_FeatureGetValue(&list, u"Номер строки", value, nullptr), 0);
  EXPECT_EQ(Landscape::layout_FeatureGetValue(nullptr, u"Номер строки", value, nullptr), 0);
  list.finishCreateTable(nullptr);
}

}  // namespace
