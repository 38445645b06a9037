// The list of a curve's segments: a row per straight and arc segment of the kinds asked for and within
// the range, the values of the segment labels and of the whole curve, the content by kind, the record.
#include <gtest/gtest.h>

#include <cmath>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbTableDataCurveEntitySegment.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "rvdamage.h"
#include "rvstValueFactory.h"
#include "rvtesttext.h"

namespace {

using rvtclabeltest::appendEntity;
using Segments = RvDbTableDataCurveEntitySegment;

// Supplies one curve with both kinds of segment and a helper that reduces a build to the kinds of
// its rows.
class SegmentList : public rvtclabeltest::GeneralLabelTest {
protected:
  // A line of 10, a half circle of radius 5 and a line of 10.
  AcDbObjectId lineArcLine() {
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 180 degrees. The chord
    // from 10 to 20 then gives a radius of 5 and a length of 5 pi, about 15.7.
    auto* polyline = new AcDbPolyline();
    polyline->addVertexAt(0, AcGePoint2d(0, 0));
    polyline->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    polyline->addVertexAt(2, AcGePoint2d(20, 0));
    polyline->addVertexAt(3, AcGePoint2d(30, 0));
    return appendEntity(db(), polyline);
  }
  // Collects the texts before finishing the build, and can be called again on one list after its
  // settings change.
  std::vector<std::u16string> kinds(Segments& list) {
    std::vector<std::u16string> texts;
    EXPECT_TRUE(list.startCreateTable(nullptr));
    for (const auto& row : list.tableItems()) texts.push_back(row.typeText.GetString());
    list.finishCreateTable(nullptr);
    return texts;
  }
};

TEST_F(SegmentList, RowsOfTheKindsAskedFor) {
  Segments list;
  list.setCurveEntityId(lineArcLine());
  EXPECT_EQ(kinds(list), (std::vector<std::u16string>{u"Прямая", u"Кривая", u"Прямая"}));
  EXPECT_EQ(list.approximateItemCount(), 3);
  list.setUseTangent(false);
  EXPECT_EQ(kinds(list), (std::vector<std::u16string>{u"Кривая"}));
  list.setUseTangent(true);
  list.setUseCurve(false);
  EXPECT_EQ(kinds(list), (std::vector<std::u16string>{u"Прямая", u"Прямая"}));
  // A range ending inside the arc leaves it and all after it out.
  list.setUseCurve(true);
  // The automatic end is turned off so that the value set next counts. The first line ends at 10,
  // inside 12; the arc runs from 10 to about 25.7 and is left out whole, not cut.
  list.setUseRangeAutoEnd(false);
  list.setRangeEndValue(12.0);
  EXPECT_EQ(kinds(list), (std::vector<std::u16string>{u"Прямая"}));
}

// The radius only in the arc row; the whole curve's area: a 10 x 10 square with one edge bulged out by a
// half circle, 100 + 25 pi / 2.
TEST_F(SegmentList, ValuesOfTheRowsAndOfTheWholeCurve) {
  Segments list;
  list.setCurveEntityId(lineArcLine());
  RvStFeatureData data;
  Segments::connectToTableStyleData(data, &list);
  // The values are grouped under the two kinds of segment, which is why the plain value count is
  // zero.
  ASSERT_EQ(data.multiTypeCount(), 2);
  EXPECT_EQ(data.valueCount(), 0);
  ASSERT_TRUE(list.startCreateTable(nullptr));
  rvtclabeltest::setCurrentRow(list, 1);
  EXPECT_NEAR(rvtclabeltest::ask(data.featureGetValueFunc(), u"Радиус").number(), 5.0, 1e-9);
  EXPECT_NEAR(rvtclabeltest::ask(data.featureGetValueFunc(), u"Длина").number(), 5.0 * M_PI, 1e-9);
  // The content index follows the current row: 1 for an arc, 0 for a straight segment.
  EXPECT_EQ(data.multiTypeCurrentTypeIndex(), 1);
  rvtclabeltest::setCurrentRow(list, 0);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Радиус").result, 0);
  EXPECT_NEAR(rvtclabeltest::ask(data.featureGetValueFunc(), u"Длина").number(), 10.0, 1e-9);
  // A value of the whole curve is the same question in any row: 10 + 5 pi + 10.
  EXPECT_NEAR(rvtclabeltest::ask(data.featureGetValueFunc(), u"Объект - общая длина").number(), 20.0 + 5.0 * M_PI,
              1e-9);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Тип элемента").text(), u"Прямая");
  EXPECT_EQ(data.multiTypeCurrentTypeIndex(), 0);
  list.finishCreateTable(nullptr);

  auto* square = new AcDbPolyline();
  square->addVertexAt(0, AcGePoint2d(0, 0));
  // On a counter-clockwise outline a positive bulge swells outwards, so the half circle of radius
  // 5 adds 25 pi / 2 to the square.
  square->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
  square->addVertexAt(2, AcGePoint2d(10, 10));
  square->addVertexAt(3, AcGePoint2d(0, 10));
  square->setClosed(true);
  Segments bulged;
  bulged.setCurveEntityId(appendEntity(db(), square));
  ASSERT_TRUE(bulged.startCreateTable(nullptr));
  EXPECT_EQ(bulged.tableItems().size(), 4u);
  // Row 2 is a straight edge, yet the area of the whole curve is still given.
  rvtclabeltest::setCurrentRow(bulged, 2);
  const double area =
      rvtclabeltest::ask({&Segments::layout_FeatureGetValue, &bulged}, u"Объект - общая площадь").number();
  EXPECT_NEAR(area, 139.269908, 1e-6);
  EXPECT_NEAR(area, 100.0 + 12.5 * M_PI, 1e-9);
  bulged.finishCreateTable(nullptr);
}

// A row of no known kind gets no content variant.
TEST_F(SegmentList, ARowOfAnotherKindGetsNoSubFeature) {
  // Started at 5, so that -1 proves the index was written. The first call has no list at all, the
  // second a list with no rows built.
  int index = 5;
  EXPECT_EQ(Segments::layout_FeatureGetMultiTypeFeatureIndex(nullptr, index), 0);
  EXPECT_EQ(index, -1);
  Segments none;
  index = 5;
  EXPECT_EQ(Segments::layout_FeatureGetMultiTypeFeatureIndex(&none, index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_FALSE(none.startCreateTable(nullptr));
  EXPECT_EQ(none.rangeEndValue(), -1e20);
  Segments point;
  // A circle is a curve but not a polyline of segments: the build is refused and leaves no rows.
  point.setCurveEntityId(appendEntity(db(), new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0)));
  EXPECT_FALSE(point.startCreateTable(nullptr));
  EXPECT_TRUE(point.tableItems().empty());
}

TEST_F(SegmentList, DefaultStyleHasAContentPerKind) {
  EXPECT_EQ(static_cast<int>(Segments().documentType()), 122);
  EXPECT_EQ(Segments().name(), CString(u"Ведомость сегментов объекта"));
  RvDbTableStyle style;
  Segments::makeDefaultTableStyle(&style);
  EXPECT_TRUE(style.isMultiContent());
  ASSERT_EQ(style.arrayMultiContentName().GetSize(), 2);
  // The place in this array is the content index of the kind, 1 being the arc.
  EXPECT_EQ(style.arrayMultiContentName()[1], CString(u"Кривая"));
  ASSERT_EQ(style.count(), 6);
  EXPECT_EQ(style.at(3)->headerText(), CString(u"Радиус кривой, м"));
  EXPECT_EQ(style.at(3)->upperHeaderText(), CString(u"Сегмент"));
  // Holds one cell format per kind in the same order: empty for straight segments, which have no
  // radius, and the value's default format for arcs.
  CStringArray& radius = style.at(3)->arrayMultiContentValue();
  ASSERT_EQ(radius.GetSize(), 2);
  EXPECT_TRUE(radius[0].IsEmpty());
  EXPECT_EQ(radius[1], rvstDefaultValueFormatString(3, u"Радиус", nullptr));
}

TEST_F(SegmentList, Record) {
  Segments source;
  source.setCurveEntityId(lineArcLine());
  // A new list has this switch on, so saving it off shows that it is really read.
  source.setUseCurve(false);
  const std::string valid = rvtctest::dwgBytes(source, db());
  Segments read;
  ASSERT_EQ(rvtctest::readDwg(read, valid, db()), Acad::eOk);
  EXPECT_EQ(read.curveEntityId(), source.curveEntityId());
  EXPECT_TRUE(read.useTangent());
  EXPECT_FALSE(read.useCurve());
  EXPECT_EQ(rvtctest::dwgBytes(read, db()), valid);
  rvdamage::writeSeed("topoplan_lists", "segment_list", std::string(1, 7) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    Segments cut;
    EXPECT_NE(rvtctest::readDwg(cut, bytes, db()), Acad::eOk) << bytes.size();
    // The record says false, so a switch still true shows that a cut record changed nothing in the
    // list.
    EXPECT_TRUE(cut.useCurve());
  });
  // A changed record may be refused or read; when read, the list must still answer and be
  // writable.
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    Segments changed;
    if (rvtctest::readDwg(changed, bytes, db()) != Acad::eOk) return;
    changed.approximateItemCount();
    rvtctest::dwgBytes(changed, db());
  });
}

}  // namespace
