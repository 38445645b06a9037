// The statements of crossings and of wells: the callback and the row function they ask, their values,
// counts and default styles.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "NetworkTablesSupport.h"
#include "RvDbTableDataNetworkIntersectionPoints.h"
#include "RvDbTableDataNetworkWell.h"
#include "RvNtCallback.h"
#include "RvRsTableStyleColumn.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "rvtext.h"

namespace {

using Crossings = RvDbTableDataNetworkIntersectionPoints;
using Wells = RvDbTableDataNetworkWell;

// A callback that answers the keys it holds for every point.
class FakeCrossings : public RvNtCallback {
public:
  // Answered by IsNetModuleStarted. With 0 a table refuses to build, yet it still takes its
  // approximate count from this callback.
  int started = 1;
  int count = 2;
  std::map<std::u16string, COleVariant> answers;
  CString askedName;
  // The count is the same whatever name is asked. The name is kept so that a test can see which
  // network the table passed on.
  int GetIntersectPointsCount(const CString& name, int, int, int) override {
    askedName = name;
    return count;
  }
  // A key that is not held returns 0 and leaves the value untouched. Neither the network nor the
  // point index is looked at, so all rows of one build get equal answers.
  int GetIntersectionPointValue(const CString&, int, int, int, int, const CString& key, COleVariant& value) override {
    const auto found = answers.find(std::u16string(key.GetString()));
    if (found == answers.end()) return 0;
    value = found->second;
    return 1;
  }
  int IsNetModuleStarted() override { return started; }
};

class NetworkCrossingTable : public rvnttest::PipingDrawingTest {
protected:
  // The fake is a local of the test body and is gone by the time this runs. Without the reset the
  // static instance would point at a dead object in the next test.
  void TearDown() override {
    RvNtCallback::setInstance(nullptr);
    rvnttest::PipingDrawingTest::TearDown();
  }
};

TEST_F(NetworkCrossingTable, NoInstanceOrNotStartedBuildsNothing) {
  Crossings table;
  // With no callback registered the build is refused and the count is 0, so neither call may rely
  // on an instance being there.
  EXPECT_FALSE(table.startCreateTable(nullptr));
  EXPECT_EQ(table.approximateItemCount(), 0);
  FakeCrossings fake;
  fake.started = 0;
  RvNtCallback::setInstance(&fake);
  EXPECT_FALSE(table.startCreateTable(nullptr));
  // The count is still asked of a module that is not started.
  EXPECT_EQ(table.approximateItemCount(), 2);
  // A negative answer comes out as 0, so a caller of the approximate count does not get -3.
  fake.count = -3;
  EXPECT_EQ(table.approximateItemCount(), 0);
}

// The fake gives each field a variant type of its own, so one build covers direct, converted,
// skipped and unanswered fields. The answers must be in place before startCreateTable, which reads
// them.
TEST_F(NetworkCrossingTable, RowsTakeWhatTheCallbackAnswersAndConvertOrSkipOtherTypes) {
  const rvnttabletest::TwoNetworks ids = rvnttabletest::addTwoNetworks(db);
  FakeCrossings fake;
  // The fake finds keys by exact match: a key that differs from the table's own by one character
  // counts as not answered, and the field keeps its start value.
  fake.answers[u"Общее - Объект"] = COleVariant(CString(u"Сеть Л1"));
  fake.answers[u"Общее - Координаты, Х"] = COleVariant(12.5);
  // Numbers and texts are converted to the field's type.
  fake.answers[u"Общее - Тип пересечения"] = COleVariant(static_cast<LONG>(7));
  // The double 3.0 becomes the whole number 3 in pipeCount, and on the next line the text "1.5"
  // becomes the double 1.5 in angle.
  fake.answers[u"Дополнительно - К-во труб/жил"] = COleVariant(3.0);
  fake.answers[u"Общее - Угол пересечения"] = COleVariant(CString(u"1.5"));
  // Anything else leaves the field as new.
  fake.answers[u"Дополнительно - Диаметр"] = COleVariant(static_cast<short>(1), VT_BOOL);
  // The upper half without the lower one gives no crossed object.
  fake.answers[u"HandleUpper"] = COleVariant(static_cast<LONG>(0));
  RvNtCallback::setInstance(&fake);
  Crossings table;
  // The name has to be set before the build, which hands it to the callback and copies it into the
  // rows.
  table.setNetName(u"К1");
  ASSERT_TRUE(table.startCreateTable(nullptr));
  EXPECT_EQ(fake.askedName, u"К1");
  ASSERT_EQ(table.itemCount(), 2);
  // Index 1 is the second crossing. Row numbers start at 1, so it carries 2.
  const Crossings::TableItem& row = table.tableItems()[1];
  EXPECT_EQ(row.number, 2);
  EXPECT_EQ(row.netName, u"К1");
  // The fake holds no answer with this text and the table was given only a name, so the type does
  // not come from the callback.
  EXPECT_EQ(row.netType, u"Канализация");
  EXPECT_EQ(row.object, u"Сеть Л1");
  EXPECT_DOUBLE_EQ(row.x, 12.5);
  EXPECT_EQ(row.crossingType, u"7");
  EXPECT_EQ(row.pipeCount, 3);
  EXPECT_DOUBLE_EQ(row.angle, 1.5);
  EXPECT_EQ(row.diameter, 0.0);
  // Fields not answered keep 0 and "".
  EXPECT_EQ(row.y, 0.0);
  EXPECT_EQ(row.description, u"");
  EXPECT_TRUE(row.crossed.isNull());
  // The layout functions receive the table and a key but no row index, so the current row must be
  // chosen before they are called.
  rvnttabletest::CurrentRow::set(table, 1);
  // Starts as a real id, to show that the function overwrites it: a row without a crossed object
  // answers 1 and a null id.
  AcDbObjectId object = ids.sewer;
  EXPECT_EQ(Crossings::layout_FeatureGetDataObjectInfo(&table, object), 1);
  EXPECT_TRUE(object.isNull());
  COleVariant value;
  // The fake has no answer for this key, but the field's 0 is still a value: the result is 1 and
  // the variant is a double.
  EXPECT_EQ(Crossings::layout_FeatureGetValue(&table, u"Общее - Координаты, Y", value, nullptr), 1);
  EXPECT_EQ(value.vt, VT_R8);

  // Both halves find the object of that handle.
  const AcDbHandle handle = ids.cable.handle();
  // A handle has 64 bits and a LONG has 32, so it travels in two answers. A handle of 0x2A, for
  // example, has 0 as its upper half and 42 as its lower one.
  fake.answers[u"HandleUpper"] = COleVariant(static_cast<LONG>(handle.high()));
  fake.answers[u"HandleLower"] = COleVariant(static_cast<LONG>(handle.low()));
  ASSERT_TRUE(table.startCreateTable(nullptr));
  // The rows of the unfinished build before are gone.
  ASSERT_EQ(table.itemCount(), 2);
  // Row 0 is enough here, as the fake gives the same handle for each point.
  EXPECT_EQ(table.tableItems()[0].crossed, ids.cable);
}

TEST_F(NetworkCrossingTable, TheDefaultStyleAndTheFlags) {
  RvDbTableStyle style;
  Crossings::makeDefaultTableStyle(&style);
  EXPECT_FALSE(style.canBeSorted());
  EXPECT_TRUE(style.canBeShifted());
  EXPECT_DOUBLE_EQ(style.headerRowHeight(), 40.0);
  ASSERT_EQ(style.count(), 14);
  EXPECT_EQ(style.at(1)->headerText(), u"Сеть - Название (Сеть - Тип)");
  EXPECT_EQ(style.at(13)->headerText(), u"Дополнительно - К-во труб/жил");
  EXPECT_EQ(style.at(8)->upperHeaderText(), u"Отметки пересекаемого объекта");
  // Only the first column keeps a horizontal header; the 13 others are turned.
  for (int c = 0; c < 14; ++c) EXPECT_EQ(style.at(c)->isVerticalHeaderText(), c > 0) << c;
  RvDbTableStyle named;
  // This name has no columns in the crossing table: the style stays empty and sortable, while the
  // default style above turns sorting off.
  Crossings::makeTableStyle(&named, u"Вершины");
  EXPECT_EQ(named.count(), 0);
  EXPECT_TRUE(named.canBeSorted());

  Crossings table;
  EXPECT_EQ(table.name(), u"Таблица пересечек сети");
  EXPECT_EQ(static_cast<int>(table.documentType()), 415);
  EXPECT_EQ(table.sourceType(), RvSt::kTableSourceObjects);
  // A new table has all three kinds of crossings switched on; a test that wants fewer must switch
  // them off.
  EXPECT_TRUE(table.intersTypeNets() && table.intersTypeTopo() && table.intersTypeUser());
  table.setIntersTypeTopo(0);
  EXPECT_FALSE(table.intersTypeTopo());
  EXPECT_TRUE(table.isNeedUpdate());
}

// The row function of the tests: what it was handed, and two rows (one with empty texts).
struct WellCall {
  // fill is static and has no object to write to, so what it was handed is kept in static members.
  // The -1 below marks a function that was not called yet.
  static inline CString type;
  static inline int all = -1;
  static inline int names = -1;
  // Rows are appended and not cleared here, so dropping the old ones is left to the table.
  static void fill(const CString netType, int selectAll, const AcArray<CString> selected,
                   AcArray<Wells::TableItem>& rows) {
    type = netType;
    all = selectAll;
    names = selected.length();
    Wells::TableItem first;
    first.number = u"КК1";
    first.trayConcrete = 0.35;
    first.hatchType = u"Т(С250)";
    rows.append(first);
    rows.append(Wells::TableItem());
  }
};

class NetworkWellTable : public rvnttest::PipingDrawingTest {
protected:
  // The row function is shared by all well tables. If it stayed set, the next test's build without
  // one would no longer be refused.
  void TearDown() override {
    Wells::feature_get_ItemInfo = nullptr;
    rvnttest::PipingDrawingTest::TearDown();
  }
};

TEST_F(NetworkWellTable, TheRowFunctionFillsTheRowsAndEveryKnownKeyIsAValue) {
  Wells table;
  table.setNetType(u"Все типы сетей");
  table.setSelectAllNet(0);
  table.setSelectedNets({CString(u"К1")});
  // Without a row function there is nothing to fill the rows, and the build is refused although
  // the filters are set.
  EXPECT_FALSE(table.startCreateTable(nullptr));
  Wells::feature_get_ItemInfo = &WellCall::fill;
  ASSERT_TRUE(table.startCreateTable(nullptr));
  EXPECT_EQ(WellCall::type, u"Все типы сетей");
  EXPECT_EQ(WellCall::all, 0);
  EXPECT_EQ(WellCall::names, 1);
  ASSERT_EQ(table.itemCount(), 2);
  // An unfinished build's rows are dropped by the next one.
  ASSERT_TRUE(table.startCreateTable(nullptr));
  // Two rows and not four: fill appended two more, so the table emptied its rows before calling
  // it.
  ASSERT_EQ(table.itemCount(), 2);
  const char16_t* keys[] = {u"Номер колодца по плану",
                            u"Тип вершины",
                            u"Объем бетона на лоток и днище",
                            u"Плита днища",
                            u"К-во плит",
                            u"Наименование элемента рабочей части",
                            u"К-во элементов рабочей части",
                            u"Наименование элемента перекрытия",
                            u"К-во элементов перекрытия",
                            u"Наименование элемента горловины",
                            u"К-во элементов горловины",
                            u"К-во рядов кирпичной кладки",
                            u"Штук",
                            u"Бетон",
                            u"Объем, м.кб.",
                            u"Тип люка",
                            u"К-во люков"};
  // Row 0 has three fields set and row 1 none. Both must answer 1 for each key, so an empty text
  // or a zero is a value here and not a missing one.
  for (int row = 0; row < 2; ++row) {
    rvnttabletest::CurrentRow::set(table, row);
    for (const char16_t* key : keys) {
      COleVariant value;
      EXPECT_EQ(Wells::layout_FeatureGetValue(&table, key, value, nullptr), 1) << row << rv::toUtf8(key);
    }
  }
  // The loop left row 1 current; the values checked below were set in row 0.
  rvnttabletest::CurrentRow::set(table, 0);
  COleVariant value;
  EXPECT_EQ(Wells::layout_FeatureGetValue(&table, u"Объем бетона на лоток и днище", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 0.35);
  EXPECT_EQ(Wells::layout_FeatureGetValue(&table, u"Тип люка", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), u"Т(С250)");
  // A key the well table does not know gives 0, which is what makes the 1 in the loop above a real
  // check.
  EXPECT_EQ(Wells::layout_FeatureGetValue(&table, u"Сеть - Название", value, nullptr), 0);
}

TEST_F(NetworkWellTable, TheCountTakesShaftsThatAreNotVirtual) {
  const rvnttabletest::TwoNetworks ids = rvnttabletest::addTwoNetworks(db);
  Wells table;
  table.setNetType(u"Канализация");
  // A new table starts with select-all off.
  EXPECT_FALSE(table.selectAllNets());
  // With select-all off and no names given, no network is admitted, whatever the type filter says.
  EXPECT_EQ(table.approximateItemCount(), 0);
  table.setSelectAllNet(1);
  // Only the sewer's shaft counts; its two plain vertices do not.
  EXPECT_EQ(table.approximateItemCount(), 1);
  // "Все типы сетей" admits every network: the shaft and the chamber.
  table.setNetType(u"Все типы сетей");
  EXPECT_EQ(table.approximateItemCount(), 2);
  {
    // The block closes the network before the next count: an object still open for write cannot be
    // opened for reading by the table.
    AcDbObjectPointer<RvDbNet> net(ids.cable, AcDb::kForWrite);
    ASSERT_EQ(net.openStatus(), Acad::eOk);
    // Vertex 0 of the cable network is its chamber. Once virtual it is left out, and the count
    // falls from 2 to 1, the sewer's shaft.
    net->vertex(0)->setVirtualMode(true);
  }
  EXPECT_EQ(table.approximateItemCount(), 1);
  table.setSelectAllNet(0);
  EXPECT_EQ(table.approximateItemCount(), 0);
}

TEST_F(NetworkWellTable, TheDefaultStyle) {
  RvDbTableStyle style;
  Wells::makeDefaultTableStyle(&style);
  EXPECT_TRUE(style.canBeSorted());
  // The reverse of the crossing table's default, which can be shifted but not sorted.
  EXPECT_FALSE(style.canBeShifted());
  EXPECT_DOUBLE_EQ(style.headerRowHeight(), 100.0);
  ASSERT_EQ(style.count(), 16);
  EXPECT_EQ(style.at(0)->headerText(), u"Номер колодца по плану");
  EXPECT_EQ(style.at(1)->upperHeaderText(), u"Днище");
  EXPECT_EQ(style.at(15)->headerText(), u"К-во люков");
  EXPECT_EQ(style.at(15)->upperHeaderText(), u"Люк");
  for (int c = 0; c < 16; ++c) EXPECT_EQ(style.at(c)->isVerticalHeaderText(), c > 0) << c;
  Wells table;
  EXPECT_EQ(table.name(), u"Таблица колодцев");
  EXPECT_EQ(static_cast<int>(table.documentType()), 413);
}

}  // namespace
