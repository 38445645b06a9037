// The drawing-object list and the summary by layers: rows per object with the values of its kind's list,
// rows per layer and kind with counts and sums, the contents and sub-features chosen by a row's kind, and
// their default styles.
#include <gtest/gtest.h>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbTableDataCommonEntitySummary.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "RvStValue.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstValueFactory.h"
#include "rvtesttext.h"

namespace {

using rvtclabeltest::appendEntity;
using Summary = RvDbTableDataCommonEntitySummary;
using Layers = RvDbTableDataCommonLayerSummary;

class GeneralSummaryTest : public rvtclabeltest::GeneralLabelTest {
protected:
  void addLayer(const CString& name) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db()->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    record->setName(name);
    ASSERT_EQ(table->add(record), Acad::eOk);
    record->close();
    table->close();
  }
  void addHatch(double x, double y, double width, double height, const CString& layer) {
    auto* hatch = new AcDbHatch;
    hatch->setDatabaseDefaults(db());
    hatch->setPattern(AcDbHatch::kPreDefined, u"SOLID");
    AcGePoint2dArray corners;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}})
      corners.append(AcGePoint2d(x + dx, y + dy));
    AcGeDoubleArray bulges;
    for (int i = 0; i < corners.length(); ++i) bulges.append(0.0);
    EXPECT_EQ(hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, bulges), Acad::eOk);
    const AcDbObjectId id = appendEntity(db(), hatch);
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
  }
  // 3 points, a line of 10 and one of 20 rising 3 on "0", then a 2 x 3 hatch on "A".
  void addSample() {
    addLayer(u"A");
    for (int i = 0; i < 3; ++i) appendEntity(db(), new AcDbPoint(AcGePoint3d(i, 0, 0)));
    appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    appendEntity(db(), new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(20, 5, 3)));
    addHatch(0, 0, 2, 3, u"A");
  }
  template <class List>
  static void onLayers(List& list) {
    AcArray<CString> layers;
    layers.append(u"0");
    layers.append(u"A");
    list.setSourceObjectLayerArray(layers);
  }
};

TEST_F(GeneralSummaryTest, LayerRowsCountAndSumEachKind) {
  addSample();
  Layers list;
  onLayers(list);
  EXPECT_EQ(list.approximateItemCount(), 3);
  ASSERT_TRUE(list.startCreateTable(nullptr));
  const auto rows = list.tableItems();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].layer, CString(u"0"));
  EXPECT_EQ(rows[0].kindText, CString(u"Точечный"));
  EXPECT_EQ(rows[0].count, 3);
  EXPECT_EQ(rows[0].totalLength, -1e20);
  EXPECT_EQ(rows[1].layer, CString(u"0"));
  EXPECT_EQ(rows[1].kind, 1);
  EXPECT_EQ(rows[1].count, 2);
  EXPECT_NEAR(rows[1].totalLength, 30.0, 1e-9);
  EXPECT_NEAR(rows[1].totalLength3d, 30.223748, 1e-6);
  EXPECT_NEAR(rows[1].totalLength3d, 10.0 + std::sqrt(409.0), 1e-12);
  EXPECT_EQ(rows[2].layer, CString(u"A"));
  EXPECT_EQ(rows[2].kindText, CString(u"Площадной"));
  EXPECT_EQ(rows[2].count, 1);
  EXPECT_NEAR(rows[2].totalArea, 6.0, 1e-9);
  EXPECT_NEAR(rows[2].totalPerimeter, 10.0, 1e-9);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)].rowNumber, i + 1);
  EXPECT_EQ(list.itemCount(), 3);
  list.finishCreateTable(nullptr);
  EXPECT_TRUE(list.tableItems().empty());
}

// The values of the row being written; sums only on rows of their kind; the sub-feature is the row's kind.
TEST_F(GeneralSummaryTest, LayerValuesAndSubFeatures) {
  addSample();
  Layers list;
  onLayers(list);
  RvStFeatureData data;
  Layers::connectToTableStyleData(data, &list);
  ASSERT_EQ(data.multiTypeCount(), 3);
  EXPECT_EQ(data.valueCount(), 8);
  EXPECT_EQ(data.multiTypeAt(0)->valueCount(), 4);
  EXPECT_EQ(data.multiTypeAt(1)->valueCount(), 6);
  EXPECT_EQ(data.multiTypeAt(2)->valueAt(5)->name(), CString(u"Суммарный периметр"));
  ASSERT_TRUE(list.startCreateTable(nullptr));
  const struct {
    int row;
    const char16_t* name;
    int answered;
    double number;
  } cases[] = {{1, u"Суммарная длина", 1, 30.0}, {1, u"Суммарная площадь", 0, 0}, {2, u"Суммарная площадь", 1, 6.0},
               {0, u"Количество", 1, 3},         {0, u"Суммарная длина", 0, 0},   {2, u"Неизвестное", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.name));
    rvtclabeltest::Answer answer;
    rvtclabeltest::setCurrentRow(list, c.row);
    answer = rvtclabeltest::ask(data.featureGetValueFunc(), c.name);
    EXPECT_EQ(data.multiTypeCurrentTypeIndex(), c.row);
    EXPECT_EQ(answer.result, c.answered);
    if (c.answered == 0) continue;
    const double number = answer.value.vt == VT_I4 ? answer.value.lVal : answer.number();
    EXPECT_NEAR(number, c.number, 1e-9);
  }
  list.finishCreateTable(nullptr);
}

// Each object's row answers with its kind's list; an object of no kind gets no sub-feature.
TEST_F(GeneralSummaryTest, ObjectRowsAnswerWithTheirKindsList) {
  addSample();
  Summary list;
  onLayers(list);
  EXPECT_EQ(list.approximateItemCount(), 6);
  RvStFeatureData data;
  Summary::connectToTableStyleData(data, &list);
  ASSERT_EQ(data.multiTypeCount(), 3);
  EXPECT_EQ(data.valueCount(), 0);
  // Row number, kind, handle and drawing name, then the nested vocabulary without its row number.
  EXPECT_EQ(data.multiTypeAt(0)->valueCount(), 4 + 23);
  EXPECT_EQ(data.multiTypeAt(1)->valueCount(), 4 + 19);
  EXPECT_EQ(data.multiTypeAt(2)->valueCount(), 4 + 8);
  ASSERT_TRUE(list.startCreateTable(nullptr));
  ASSERT_EQ(list.tableItems().size(), 6u);
  rvtclabeltest::setCurrentRow(list, 3);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Локализация").text(), u"Линейный");
  EXPECT_NEAR(rvtclabeltest::ask(data.featureGetValueFunc(), u"Длина").number(), 10.0, 1e-9);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Номер строки").value.lVal, 4);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Имя штриховки").result, 0);
  EXPECT_EQ(data.multiTypeCurrentTypeIndex(), 1);
  rvtclabeltest::setCurrentRow(list, 5);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Имя слоя").text(), u"A");
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Имя штриховки").text(), u"SOLID");
  EXPECT_EQ(data.multiTypeCurrentTypeIndex(), 2);
  rvtclabeltest::setCurrentRow(list, 0);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Координата - X").number(), 0.0);
  EXPECT_EQ(data.multiTypeCurrentTypeIndex(), 0);
  list.finishCreateTable(nullptr);
  int index = 7;
  EXPECT_EQ(Summary::layout_FeatureGetMultiTypeFeatureIndex(&list, index), 0);
  EXPECT_EQ(index, -1);
  index = 7;
  EXPECT_EQ(Summary::layout_FeatureGetMultiTypeFeatureIndex(nullptr, index), 0);
  EXPECT_EQ(index, -1);
}

TEST_F(GeneralSummaryTest, DefaultStylesHoldAContentPerKind) {
  EXPECT_EQ(static_cast<int>(Summary().documentType()), 115);
  EXPECT_EQ(static_cast<int>(Layers().documentType()), 116);
  EXPECT_EQ(Summary().name(), CString(u"Ведомость объектов чертежа"));
  EXPECT_EQ(Layers().name(), CString(u"Суммарная ведомость по слоям"));
  RvDbTableStyle layers;
  Layers::makeDefaultTableStyle(&layers);
  EXPECT_TRUE(layers.isMultiContent());
  ASSERT_EQ(layers.arrayMultiContentName().GetSize(), 3);
  EXPECT_EQ(layers.arrayMultiContentName()[1], CString(u"Линейный"));
  ASSERT_EQ(layers.count(), 5);
  EXPECT_EQ(layers.at(4)->headerText(), CString(u"Суммарное значение"));
  CStringArray& total = layers.at(4)->arrayMultiContentValue();
  ASSERT_EQ(total.GetSize(), 3);
  EXPECT_TRUE(total[0].IsEmpty());
  EXPECT_EQ(total[1], rvstDefaultValueFormatString(3, u"Суммарная длина", nullptr));
  EXPECT_EQ(total[2], rvstDefaultValueFormatString(8, u"Суммарная площадь", nullptr));
  EXPECT_EQ(layers.at(3)->arrayMultiContentValue()[2], rvstDefaultValueFormatString(0, u"Количество", nullptr));
  RvDbTableStyle objects;
  Summary::makeDefaultTableStyle(&objects);
  ASSERT_EQ(objects.count(), 4);
  EXPECT_EQ(objects.at(1)->headerText(), CString(u"Локализация"));
  EXPECT_EQ(objects.at(2)->arrayMultiContentValue()[0], rvstDefaultValueFormatString(1, u"Тип объекта", nullptr));
  EXPECT_TRUE(objects.canBeSorted());
  EXPECT_FALSE(objects.canBeShifted());
}

}  // namespace
