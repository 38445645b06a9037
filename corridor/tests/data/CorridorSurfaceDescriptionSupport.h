#pragma once
// What the tests of the surface description share: a crowned lane kind, and a drawing with a crowned
// assembly, a corridor data of the alignment with one surface description, and design sections.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "CorridorUtilitiesSupport.h"
#include "RvCrCalculatedState.h"
#include "RvDbCorridorData.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorIntervalSampleData.h"
#include "RvRsCorridorSurfaceDescription.h"

namespace rvcrdesc {

// A crowned lane about its base point: points 1 (-w, -0.02 w) "Кромка", 2 (0, 0) "Ось" and 3 (w, -0.02 w)
// "Кромка", links 1-2 and 2-3 "Верх"; the width w is the real parameter "Width" (3.5). Counts its
// calculations.
class CrownKind : public RvCrSubassembly {
public:
  static constexpr double kWidth = 3.5, kGrade = -0.02;
  CrownKind() { setName(u"Двускатная"); }
  CString baseClassName() override { return u"Crown"; }
  void GetInputParameters(AcArray<RvCrParam>& params, bool) const override {
    RvCrParam width(RvCr::kParamDouble);
    width.setKey(u"Width");
    width.setValueDouble(kWidth);
    params.append(width);
  }
  bool calculate(RvCrCalculatedState& state) override {
    ++calculations;
    const auto found = state.inputParameters().find(u"Width");
    const double w =
        found != state.inputParameters().end() && found->second != nullptr ? found->second->valueDouble() : kWidth;
    const AcGePoint2d b = state.subassemblyBasePoint();
    RvRsCorridorPoint* left = state.addPoint(b.x - w, b.y + w * kGrade, 1, {CString(u"Кромка")});
    RvRsCorridorPoint* axis = state.addPoint(b.x, b.y, 2, {CString(u"Ось")});
    RvRsCorridorPoint* right = state.addPoint(b.x + w, b.y + w * kGrade, 3, {CString(u"Кромка")});
    state.addLink(left, axis, 1, {CString(u"Верх")});
    state.addLink(axis, right, 2, {CString(u"Верх")});
    return true;
  }
  int calculations = 0;
};

// A drawing with a crowned assembly, a corridor data of the alignment and one surface description.
class SurfaceDescriptionTest : public rvcrutil::RedSectionDrawingTest {
protected:
  static constexpr double kEdgeElevation = kProfileElevation + CrownKind::kWidth * CrownKind::kGrade;  // 99.93
  void SetUp() override {
    // The classes the descriptions and their styles are filed as, known to every test alike (a drawing read
    // back tells a style of another class by them).
    RvDbCorridorData::rxInit();
    RvDbCorridorSurfaceDescStyle::rxInit();
    acrxBuildClassHierarchy();
    RedSectionDrawingTest::SetUp();
    crown = new CrownKind;
    rvcrRegisterSubassemblyBaseClass(crown);
    assemblyId = addAssembly(u"Корона");
    laneId = addSubassembly(assemblyId, u"Корона", onOffset(0), u"Crown");
    dataId = rvcrtest::appendEntity(*db, new RvDbCorridorData(alignmentId, 0));
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    descriptionIndex = data->createSurfaceDescription();
  }

  // A new interval from start to end with no stepped or geometry stations and the additional ones; its
  // number.
  int addInterval(double start, double end, std::initializer_list<double> additional = {}, bool interpolate = false) {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    EXPECT_EQ(data.openStatus(), Acad::eOk);
    RvRsCorridorInterval* interval = data->appendInterval();
    EXPECT_NE(interval, nullptr);
    if (interval == nullptr) return -1;
    interval->setStationStart(start);
    interval->setStationEnd(end);
    interval->setAssemblyId(assemblyId);
    RvRsCorridorIntervalSampleData& sampling = interval->intervalSampleData();
    sampling.setTangentStep(0);
    sampling.setCurveStep(0);
    sampling.setSpiralStep(0);
    sampling.setVerticalCurveStep(0);
    sampling.setUsePlanGeomPoints(false);
    sampling.setUseProfileGeomPoints(false);
    sampling.setUsePVIPoints(false);
    sampling.setUseHorisontalTargetGeomPoints(false);
    sampling.setUseVerticalTargetGeomPoints(false);
    sampling.setInterpolate(interpolate);
    for (double station : additional) EXPECT_GE(sampling.addAdditionalStaion(station, u""), 0);
    return static_cast<int>(interval->number());
  }
  // Lists the interval in the description.
  void cover(int number, bool implicit) {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->surfaceDescriptionAt(descriptionIndex)->addInterval(number, implicit);
  }
  // The design section of a station with a changed width of its crown, recalculated.
  AcDbObjectId addWideSection(double station, double width) {
    const AcDbObjectId id = addRedSection(station);
    AcDbObjectPointer<RvDbRedSection> section(id, AcDb::kForWrite);
    EXPECT_EQ(section.openStatus(), Acad::eOk);
    RvRsParamValue value;
    value.setKey(u"Width");
    value.setValueDouble(width);
    value.setRedifined(true);
    laneOf(section.object())->addParamChanged(&value, 1);
    section->calculate();
    return id;
  }
  struct Contour {
    AcArray<AcGePoint3d> first, second;
  };
  Contour contour(bool withEnds = false) {
    Contour c;
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    EXPECT_EQ(data.openStatus(), Acad::eOk);
    data->surfaceDescriptionAt(descriptionIndex)->getCorridorContour(c.first, c.second, withEnds);
    return c;
  }
  // The contour holds a vertex at each station with the crown of the width (the right edge first).
  void expectContour(const Contour& c, std::initializer_list<std::pair<double, double>> stationWidths) {
    ASSERT_EQ(c.first.length(), static_cast<int>(stationWidths.size()));
    ASSERT_EQ(c.second.length(), static_cast<int>(stationWidths.size()));
    int i = 0;
    for (const auto& [station, width] : stationWidths) {
      const double z = kProfileElevation + width * CrownKind::kGrade;
      rvcrtest::expectPoint(c.first[i], station, -width, z);
      rvcrtest::expectPoint(c.second[i], station, width, z);
      ++i;
    }
  }

  CrownKind* crown = nullptr;
  AcDbObjectId dataId;
  int descriptionIndex = -1;
};

}  // namespace rvcrdesc
