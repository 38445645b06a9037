// The surface description following its corridor data: unique names, intervals kept in station order,
// interval list repaired, sample lines, interpolation flags, and the design-section walk seen through
// the corridor contour: real sections, imaginary ones at implicit stations, the interval ends, sections
// not in calculated mode, and the switch between intervals.
#include <gtest/gtest.h>

#include <memory>

#include "CorridorUtilitiesSupport.h"
#include "RvCrCalculatedState.h"
#include "RvDbCorridorData.h"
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
    const double w = found != state.inputParameters().end() && found->second != nullptr ? found->second->valueDouble()
                                                                                       : kWidth;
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
    RvDbCorridorData::rxInit();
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
    section->appliedAssembly().setDbAssembly(nullptr);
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

TEST_F(SurfaceDescriptionTest, NamesAreMadeUniqueAmongTheDescriptions) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  const int second = data->createSurfaceDescription();
  const int third = data->createSurfaceDescription();
  data->surfaceDescriptionAt(descriptionIndex)->setName(u"Верх");
  EXPECT_EQ(data->surfaceDescriptionAt(descriptionIndex)->name(), CString(u"Верх"));
  data->surfaceDescriptionAt(descriptionIndex)->setName(u"Верх");  // its own name: unchanged
  EXPECT_EQ(data->surfaceDescriptionAt(descriptionIndex)->name(), CString(u"Верх"));
  data->surfaceDescriptionAt(second)->setName(u"Верх");
  EXPECT_EQ(data->surfaceDescriptionAt(second)->name(), CString(u"Верх (1)"));
  data->surfaceDescriptionAt(third)->setName(u"Верх");
  EXPECT_EQ(data->surfaceDescriptionAt(third)->name(), CString(u"Верх (2)"));
  data->surfaceDescriptionAt(third)->setName(u"верх");  // letter case counts
  EXPECT_EQ(data->surfaceDescriptionAt(third)->name(), CString(u"верх"));
  RvRsCorridorSurfaceDescription loose;
  loose.setName(u"Верх");
  EXPECT_EQ(loose.name(), CString(u"Верх"));
}

TEST_F(SurfaceDescriptionTest, IntervalsKeptInStationOrderAndRepaired) {
  const int late = addInterval(40, 60), early = addInterval(0, 20), middle = addInterval(20, 40);
  cover(late, false);
  cover(early, true);
  cover(middle, false);  // starts where the early one ends: before the late one, after the early one
  cover(early, false);   // already listed: nothing changes
  cover(999, true);      // not held by the corridor data
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    const RvRsCorridorSurfaceDescription* d = data->surfaceDescriptionAt(descriptionIndex);
    ASSERT_EQ(d->intervalCount(), 3);
    EXPECT_EQ(d->intervalNumberAt(0), early);
    EXPECT_TRUE(d->useImplicitStationsAt(0));
    EXPECT_EQ(d->intervalNumberAt(1), middle);
    EXPECT_EQ(d->intervalNumberAt(2), late);
    EXPECT_FALSE(d->useImplicitStationsAt(2));
  }
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  data->removeIntervalAt(data->intervalIndexByNumber(middle));
  RvRsCorridorSurfaceDescription* d = data->surfaceDescriptionAt(descriptionIndex);
  d->updateIntervals();
  ASSERT_EQ(d->intervalCount(), 2);
  EXPECT_EQ(d->intervalNumberAt(0), early);
  EXPECT_TRUE(d->useImplicitStationsAt(0));
  EXPECT_EQ(d->intervalNumberAt(1), late);
}

TEST_F(SurfaceDescriptionTest, SampleLinesAndInterpolationOfTheCoveredIntervals) {
  AcDbObjectId l5, l15, l30, l50;
  addRedSection(5, 10, 10, &l5);
  addRedSection(15, 10, 10, &l15);
  addRedSection(30, 10, 10, &l30);
  addRedSection(50, 10, 10, &l50);
  const int a = addInterval(0, 20, {}, true), b = addInterval(40, 60);
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    const RvRsCorridorSurfaceDescription* d = data->surfaceDescriptionAt(descriptionIndex);
    EXPECT_TRUE(d->getSampleLines().isEmpty());
    Contour none;
    none.first.append(AcGePoint3d::kOrigin);
    d->getCorridorContour(none.first, none.second, true);
    EXPECT_TRUE(none.first.isEmpty() && none.second.isEmpty());
  }
  cover(a, false);
  cover(b, false);
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  const RvRsCorridorSurfaceDescription* d = data->surfaceDescriptionAt(descriptionIndex);
  const AcDbObjectIdArray lines = d->getSampleLines();
  ASSERT_EQ(lines.length(), 3);
  EXPECT_EQ(lines[0], l5);
  EXPECT_EQ(lines[1], l15);
  EXPECT_EQ(lines[2], l50);
  struct Case {
    double station;
    int interpolated;
  };
  const Case cases[] = {{0, 1}, {10, 1}, {20, 1}, {20.5, 0}, {50, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(d->isInterpolated(c.station), c.interpolated) << c.station;
}

TEST_F(SurfaceDescriptionTest, ContourOfTheRealSections) {
  for (double station : {0.0, 10.0, 20.0}) addRedSection(station);
  cover(addInterval(0, 20), false);
  // The right edge (greatest offset) lies right of +x, at y -3.5; both edges 100 - 3.5 x 0.02 high.
  expectContour(contour(), {{0, 3.5}, {10, 3.5}, {20, 3.5}});
  EXPECT_NEAR(contour().first[0].z, 99.93, 1e-9);
}

TEST_F(SurfaceDescriptionTest, ImplicitStationsAddImaginarySections) {
  for (double station : {0.0, 10.0, 20.0}) addRedSection(station);
  cover(addInterval(0, 20, {5, 15}), true);
  const int before = crown->calculations;
  expectContour(contour(), {{0, 3.5}, {5, 3.5}, {10, 3.5}, {15, 3.5}, {20, 3.5}});
  EXPECT_EQ(crown->calculations - before, 2);  // the imaginary sections at 5 and 15
}

TEST_F(SurfaceDescriptionTest, WithEndsTheContourReachesTheIntervalEnds) {
  for (double station : {5.0, 10.0, 15.0}) addRedSection(station);
  cover(addInterval(0, 20), false);
  expectContour(contour(false), {{5, 3.5}, {10, 3.5}, {15, 3.5}});
  // Before the first section a copy of it, beyond the last a copy of the last.
  expectContour(contour(true), {{0, 3.5}, {5, 3.5}, {10, 3.5}, {15, 3.5}, {20, 3.5}});
}

TEST_F(SurfaceDescriptionTest, ImaginarySectionsBeforeTheFirstAreCopiesOfIt) {
  addWideSection(10, 5.0);
  addRedSection(20);
  cover(addInterval(0, 20, {4}), true);
  // 0 and 4 lie before the first section: copies of it, with its width.
  expectContour(contour(), {{0, 5}, {4, 5}, {10, 5}, {20, 3.5}});
}

TEST_F(SurfaceDescriptionTest, SectionNotCalculatedSuppressesTheImaginarySectionsAfterIt) {
  const AcDbObjectId first = addRedSection(0);
  addRedSection(10);
  addRedSection(20);
  cover(addInterval(0, 20, {5, 15}), true);
  {
    AcDbObjectPointer<RvDbRedSection> section(first, AcDb::kForWrite);
    section->setModeCalculated(0);
  }
  const int before = crown->calculations;
  const Contour c = contour();
  // Only the imaginary section at 15 is computed; the vertex at 5 comes from the interpolation of the
  // contour along the alignment.
  EXPECT_EQ(crown->calculations - before, 1);
  expectContour(c, {{0, 3.5}, {5, 3.5}, {10, 3.5}, {15, 3.5}, {20, 3.5}});
}

TEST_F(SurfaceDescriptionTest, SectionAtAnIntervalSwitchIsNotPassedOver) {
  addRedSection(0);
  addWideSection(10, 5.0);
  addRedSection(20);
  const int a = addInterval(0, 10), b = addInterval(10, 20, {15});
  cover(a, true);
  cover(b, true);
  // The implicit stations 0, 10, 15, 20: at 10 the walk switches to the second interval and still takes
  // the section there with its own width; the imaginary one at 15 is a copy of it.
  const Contour c = contour();
  expectContour(c, {{0, 3.5}, {10, 5}, {15, 5}, {20, 3.5}});
}

TEST_F(SurfaceDescriptionTest, CodedBoundaryWithTheSideFilter) {
  for (double station : {0.0, 10.0}) addRedSection(station);
  cover(addInterval(0, 10), false);
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    RvRsCorridorSurfaceDescription* d = data->surfaceDescriptionAt(descriptionIndex);
    d->setBoundaryType(RvRsCorridorSurfaceDescription::kBoundaryByCodes);
    d->appendCode(RvCrSelectedCode(u"ось", RvCrSelectedCode::kPointCode));
    d->appendCode(RvCrSelectedCode(u"Верх", RvCrSelectedCode::kLinkCode));
    d->setDirectionType(RvRsCorridorSurfaceDescription::kDirectionLeft);
  }
  // The left side: the axis point at offset 0 takes part as the greatest, the right edge never does.
  Contour c = contour();
  ASSERT_EQ(c.first.length(), 2);
  rvcrtest::expectPoint(c.first[1], 10, 0, kProfileElevation);
  rvcrtest::expectPoint(c.second[1], 10, 3.5, kEdgeElevation);
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    RvRsCorridorSurfaceDescription* d = data->surfaceDescriptionAt(descriptionIndex);
    d->removeAllCodes();
    d->appendCode(RvCrSelectedCode(u"Ось", RvCrSelectedCode::kPointCode));
    d->setDirectionType(RvRsCorridorSurfaceDescription::kDirectionBoth);
  }
  // Only the axis point is coded: it is both boundaries.
  c = contour();
  ASSERT_EQ(c.first.length(), 2);
  rvcrtest::expectPoint(c.first[0], 0, 0, kProfileElevation);
  rvcrtest::expectPoint(c.second[0], 0, 0, kProfileElevation);
}

}  // namespace rvcrdesc
