// The generalised list over data sources: a row per source with its name, totals and shares of the grand
// totals the list keeps, and its record with the totals through save and reopen.
#include <gtest/gtest.h>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbEntityDecorator.h"
#include "RvDbTableDataCommonComplex.h"
#include "RvDbTableDataSource.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "dbents.h"
#include "dbhatch.h"
#include "rvtesttext.h"

namespace {

using rvtclabeltest::appendEntity;
using Complex = RvDbTableDataCommonComplex;

class GeneralComplexListTest : public rvtclabeltest::GeneralLabelTest {
protected:
  // A data source of the name over the area objects on layer "0".
  AcDbObjectId addSource(const CString& name) {
    auto* source = new RvDbTableDataSource();
    source->setName(name);
    source->setDescription(u"Описание " + name);
    AcArray<RvSt::EntityType> kinds;
    RvDbEntityDecorator::entityLocalizationGetTypeArray(RvSt::kLocalizationArea, kinds);
    source->setSourceObjectTypeArray(kinds);
    AcArray<CString> layers;
    layers.append(u"0");
    source->setSourceObjectLayerArray(layers);
    AcDbObjectId id;
    EXPECT_EQ(db()->addAcDbObject(id, source), Acad::eOk);
    source->close();
    return id;
  }
  // The answer of the list's value callback for the row it writes.
  static rvtclabeltest::Answer ask(const Complex& list, const ACHAR* name) {
    return rvtclabeltest::ask({&Complex::layout_FeatureGetValue, &list}, name);
  }
};

TEST_F(GeneralComplexListTest, SharesOfTheGrandTotals) {
  const struct {
    double part, whole;
    const char16_t* text;
  } cases[] = {{50, 400, u"12.50%"}, {1, 3, u"33.33%"}, {2, 3, u"66.67%"}, {0, 5, u"0.00%"},
               {7, 0, u""},          {7, 1e-17, u""},   {7, -4, u""}};
  for (const auto& c : cases) EXPECT_EQ(std::u16string(Complex::shareText(c.part, c.whole).GetString()), c.text);
}

// Rows per source in the listed order; the area share from the stored total, an empty count share for a
// total count of 0; a source that does not open gives its number only; unknown names give no value.
TEST_F(GeneralComplexListTest, RowsPerSource) {
  auto* hatch = new AcDbHatch;
  hatch->setDatabaseDefaults(db());
  hatch->setPattern(AcDbHatch::kPreDefined, u"SOLID");
  AcGePoint2dArray corners;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 5.0}, {0.0, 5.0}})
    corners.append(AcGePoint2d(x, y));
  AcGeDoubleArray bulges(4, 4);
  for (int i = 0; i < 4; ++i) bulges.append(0.0);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, bulges), Acad::eOk);
  appendEntity(db(), hatch);
  const AcDbObjectId first = addSource(u"Площадки");
  const AcDbObjectId second = addSource(u"Газоны");
  Complex list;
  AcDbObjectIdArray sources;
  sources.append(second);
  sources.append(first);
  sources.append(AcDbObjectId::kNull);
  list.setSourceObjectIdArray(sources);
  list.setTotalArea(400.0);
  list.setTotalCount(0);
  EXPECT_EQ(list.approximateItemCount(), 3);
  ASSERT_TRUE(list.startCreateTable(nullptr));
  ASSERT_EQ(list.tableItems().size(), 3u);
  rvtclabeltest::setCurrentRow(list, 0);
  EXPECT_EQ(ask(list, u"Название").text(), u"Газоны");
  EXPECT_EQ(ask(list, u"Описание").text(), u"Описание Газоны");
  EXPECT_NEAR(ask(list, u"Площадь").number(), 50.0, 1e-9);
  EXPECT_EQ(ask(list, u"Количество").value.lVal, 1);
  EXPECT_EQ(ask(list, u"Доля от общей площади").text(), u"12.50%");
  EXPECT_EQ(ask(list, u"Доля от общего количества").result, 1);
  EXPECT_EQ(ask(list, u"Доля от общего количества").text(), u"");
  EXPECT_EQ(ask(list, u"Доля от общей длины").text(), u"");
  EXPECT_EQ(ask(list, u"Неизвестное").result, 0);
  rvtclabeltest::setCurrentRow(list, 2);
  EXPECT_EQ(ask(list, u"Номер строки").value.lVal, 3);
  EXPECT_EQ(ask(list, u"Название").result, 0);
  list.finishCreateTable(nullptr);
  EXPECT_TRUE(list.tableItems().empty());

  // With a positive total count the share is worked out, 1 of 3.
  list.setTotalCount(3);
  ASSERT_TRUE(list.startCreateTable(nullptr));
  rvtclabeltest::setCurrentRow(list, 1);
  EXPECT_EQ(ask(list, u"Доля от общего количества").text(), u"33.33%");
  list.finishCreateTable(nullptr);
  EXPECT_EQ(Complex().approximateItemCount(), 0);
}

TEST_F(GeneralComplexListTest, DefaultStyleAndVocabulary) {
  Complex list;
  EXPECT_EQ(static_cast<int>(list.documentType()), 117);
  EXPECT_EQ(list.name(), CString(u"Обобщенная ведомость"));
  EXPECT_EQ(list.sourceType(), RvSt::kTableSourceDataSources);
  RvDbTableStyle style;
  Complex::makeDefaultTableStyle(&style);
  ASSERT_EQ(style.count(), 5);
  EXPECT_EQ(style.at(4)->headerText(), CString(u"Доля от общей площади"));
  RvStFeatureData data;
  Complex::connectToTableStyleData(data);
  EXPECT_EQ(data.valueCount(), 9);
  EXPECT_EQ(data.featureGetDataObjectInfoFunc(), nullptr);
}

}  // namespace
