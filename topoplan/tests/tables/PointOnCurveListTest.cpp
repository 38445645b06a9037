// The list of points on a curve: stations by its five rules merged, limited to the range and thinned,
// a row per station answering the point-on-curve label's values, and its record through save and reopen.
#include <gtest/gtest.h>

#include <cmath>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbCurveDecorator.h"
#include "RvDbTableDataCurveEntityPointOn.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "rvdamage.h"
#include "rvtesttext.h"

namespace {

using rvtclabeltest::appendEntity;
using PointOn = RvDbTableDataCurveEntityPointOn;

class PointOnCurveList : public rvtclabeltest::GeneralLabelTest {
protected:
  // The plan stations of the parameters the list gives for the curve.
  std::vector<double> stations(PointOn& list, const AcDbObjectId& curveId) {
    list.setCurveEntityId(curveId);
    AcGeDoubleArray params;
    list.getParamArray(params);
    std::vector<double> result;
    AcDbObjectPointer<AcDbCurve> curve(curveId, AcDb::kForRead);
    // The rows hold the decorator's parameters, as the point-on label takes them.
    RvDbCurveDecorator decorator(curve.object());
    for (int i = 0; i < params.length(); ++i) {
      double distance = 0.0;
      EXPECT_EQ(decorator.getDistAtParam(params[i], distance), Acad::eOk);
      result.push_back(distance);
    }
    return result;
  }
  AcDbObjectId line(double length) {
    return appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0)));
  }
};

void expectStations(const std::vector<double>& got, const std::vector<double>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
}

// With the defaults a 50 m line gives its vertices and a 20 m step: 0, 20, 40, 50, rows 1 to 4.
TEST_F(PointOnCurveList, DefaultsOnALine) {
  const AcDbObjectId id = line(50);
  PointOn list;
  expectStations(stations(list, id), {0, 20, 40, 50});
  EXPECT_EQ(list.approximateItemCount(), 4);
  EXPECT_EQ(list.rangeEndValue(), 50.0);
  ASSERT_TRUE(list.startCreateTable(nullptr));
  ASSERT_EQ(list.tableItems().size(), 4u);
  EXPECT_EQ(list.tableItems()[3].number, 4);
  list.finishCreateTable(nullptr);
  EXPECT_TRUE(list.tableItems().empty());
}

// A step of 0 (or below) gives no stations of its rule and never loops.
TEST_F(PointOnCurveList, AStepOfZeroGivesNoStations) {
  const AcDbObjectId id = line(50);
  PointOn list;
  list.setAdditionalStationStep(0.0);
  expectStations(stations(list, id), {0, 50});
  list.setAdditionalStationStep(-5.0);
  list.setUseTangentStation(true);
  list.setTangentPointStep(0.0);
  expectStations(stations(list, id), {0, 50});
  // An unset range start starts the step at 0.
  list.setAdditionalStationStep(20.0);
  list.setAdditionalStationFromRange(true);
  list.setUseTangentStation(false);
  expectStations(stations(list, id), {0, 20, 40, 50});
}

// Steps along the straight segment from station 10 (after an arc 10 long) to the end at 55: 10, 30, 50,
// 55, with the range starting at 10.
TEST_F(PointOnCurveList, TangentStepsAlongTheStraightSegment) {
  auto* polyline = new AcDbPolyline();
  // A half circle of length 10: chord 20 / pi, bulge 1.
  const double chord = 20.0 / M_PI;
  polyline->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  polyline->addVertexAt(1, AcGePoint2d(chord, 0));
  polyline->addVertexAt(2, AcGePoint2d(chord + 45.0, 0));
  const AcDbObjectId id = appendEntity(db(), polyline);
  PointOn list;
  list.setUseVertexStation(false);
  list.setUseAdditionalStation(false);
  list.setUseTangentStation(true);
  list.setUseRangeAutoStart(false);
  list.setRangeStartValue(10.0);
  expectStations(stations(list, id), {10, 30, 50, 55});
}

// A gap of 0.03 below the least distance 0.05 drops the later station unless only two remain.
TEST_F(PointOnCurveList, CloseStationsAreThinned) {
  PointOn list;
  list.setUseAdditionalStation(false);
  list.setUseManualStation(true);
  AcGeDoubleArray manual;
  manual.append(10.0);
  manual.append(10.03);
  manual.append(49.99);
  list.setArrayManualStation(manual);
  expectStations(stations(list, line(50)), {0, 10, 49.99});
  PointOn two;
  two.setUseAdditionalStation(false);
  expectStations(stations(two, line(0.03)), {0, 0.03});
  two.setMinDistanceBetweenPoint(0.03);
  expectStations(stations(two, line(0.03)), {0, 0.03});
}

// The row's values are the point-on label's at its station; no curve gives no rows.
TEST_F(PointOnCurveList, RowsAnswerTheLabelValues) {
  PointOn list;
  EXPECT_FALSE(list.startCreateTable(nullptr));
  EXPECT_EQ(list.approximateItemCount(), 0);
  EXPECT_EQ(list.rangeEndValue(), -1e20);
  EXPECT_TRUE(list.curveEntityId().isNull());
  list.setCurveEntityId(appendEntity(db(), new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 45, 0))));
  RvStFeatureData data;
  PointOn::connectToTableStyleData(data, &list);
  ASSERT_GT(data.valueCount(), 1);
  EXPECT_EQ(data.valueAt(0)->name(), CString(u"Номер строки"));
  ASSERT_TRUE(list.startCreateTable(nullptr));
  rvtclabeltest::setCurrentRow(list, 1);
  EXPECT_EQ(rvtclabeltest::ask(data.featureGetValueFunc(), u"Номер строки").value.lVal, 2);
  EXPECT_NEAR(rvtclabeltest::ask(data.featureGetValueFunc(), u"Координата - Y").number(), 25.0, 1e-9);
  EXPECT_NEAR(rvtclabeltest::ask(data.featureGetValueFunc(), u"Координата - X").number(), 5.0, 1e-9);
  AcDbObjectId object;
  data.featureGetDataObjectInfoFunc()(object);
  EXPECT_EQ(object, list.curveEntityId());
  list.finishCreateTable(nullptr);
}

TEST_F(PointOnCurveList, DefaultStyle) {
  EXPECT_EQ(static_cast<int>(PointOn().documentType()), 123);
  EXPECT_EQ(PointOn().name(), CString(u"Ведомость точек на объекте"));
  RvDbTableStyle style;
  PointOn::makeDefaultTableStyle(&style);
  ASSERT_EQ(style.count(), 6);
  EXPECT_EQ(style.at(1)->headerText(), CString(u"Расстояние"));
  // The distance column is marked shifted, which shows only in a style that allows shifted columns.
  EXPECT_FALSE(style.at(1)->isShifted());
  style.setCanBeShifted(true);
  EXPECT_TRUE(style.at(1)->isShifted());
  EXPECT_FALSE(style.at(2)->isShifted());
  EXPECT_EQ(style.at(2)->upperHeaderText(), CString(u"Координаты"));
}

// Every field through save and reopen; a newer version refused; cuts refused, changes read or refused.
TEST_F(PointOnCurveList, Record) {
  PointOn source;
  source.setCurveEntityId(line(30));
  source.setUseVertexStation(false);
  source.setAdditionalStationStep(7.5);
  source.setAdditionalStationFromRange(true);
  source.setUseTangentStation(true);
  source.setTangentPointStep(3.0);
  source.setUseCurveStation(true);
  source.setCurveChordHeight(0.25);
  source.setUseManualStation(true);
  AcGeDoubleArray manual;
  manual.append(1.5);
  manual.append(2.5);
  source.setArrayManualStation(manual);
  source.setUseMinDistance(false);
  source.setMinDistanceBetweenPoint(0.1);
  const std::string valid = rvtctest::dwgBytes(source, db());
  PointOn read;
  ASSERT_EQ(rvtctest::readDwg(read, valid, db()), Acad::eOk);
  EXPECT_EQ(read.curveEntityId(), source.curveEntityId());
  EXPECT_EQ(read.useVertexStation(), false);
  EXPECT_EQ(read.additionalStationStep(), 7.5);
  EXPECT_EQ(read.additionalStationFromRange(), true);
  EXPECT_EQ(read.useTangentStation(), true);
  EXPECT_EQ(read.tangentPointStep(), 3.0);
  EXPECT_EQ(read.useCurveStation(), true);
  EXPECT_EQ(read.curveChordHeight(), 0.25);
  EXPECT_EQ(read.useManualStation(), true);
  EXPECT_EQ(read.arrayManualStation(), manual);
  EXPECT_EQ(read.useMinDistance(), false);
  EXPECT_EQ(read.minDistanceBetweenPoint(), 0.1);
  EXPECT_EQ(rvtctest::dwgBytes(read, db()), valid);
  PointOn copy;
  copy = source;
  EXPECT_EQ(copy.arrayManualStation(), manual);
  EXPECT_EQ(copy.tangentPointStep(), 3.0);

  rvdamage::writeSeed("topoplan_lists", "point_on_list", std::string(1, 6) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    PointOn cut;
    EXPECT_NE(rvtctest::readDwg(cut, bytes, db()), Acad::eOk) << bytes.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    PointOn changed;
    if (rvtctest::readDwg(changed, bytes, db()) != Acad::eOk) {
      EXPECT_EQ(changed.additionalStationStep(), 20.0);
      return;
    }
    changed.approximateItemCount();
    rvtctest::dwgBytes(changed, db());
  });
}

}  // namespace
