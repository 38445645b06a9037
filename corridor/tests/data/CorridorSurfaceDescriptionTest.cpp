// The surface description following its corridor data: unique names, intervals kept in station order,
// interval list repaired, sample lines, interpolation flags, and the design-section walk seen through
// the corridor contour: real sections, imaginary ones at implicit stations, the interval ends, sections
// not in calculated mode, the switch between intervals, and one station updated alone.
#include <gtest/gtest.h>

#include <memory>

#include "CorridorDataTestSupport.h"
#include "CorridorSurfaceDescriptionSupport.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "rvdbtest.h"

namespace rvcrdesc {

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

// A description's style keeps surface description styles: a layer there is reported and set to null.
TEST_F(SurfaceDescriptionTest, AStyleOfAnotherClassIsReportedAndSetToNull) {
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->surfaceDescriptionAt(descriptionIndex)->setStyleId(db->layerZero());
  }
  const int index = descriptionIndex;
  rvdbtest::expectReopenedWithWrongClassNull<RvDbCorridorData>(
      *db, dataId, db->layerZero(), "RvDbCorridorSurfaceDescStyle", [index](const RvDbCorridorData& data) {
        const RvRsCorridorSurfaceDescription* description = data.surfaceDescriptionAt(index);
        return description != nullptr ? description->styleId() : AcDbObjectId::kNull;
      });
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

TEST_F(SurfaceDescriptionTest, ImaginarySectionsOfAnInterpolatingIntervalTakeInterpolatedParameters) {
  addWideSection(0, 3.0);
  addWideSection(20, 5.0);
  cover(addInterval(0, 20, {5, 10}, true), true);
  // At 5 a quarter of the way from 3 to 5, at 10 half of it.
  expectContour(contour(), {{0, 3.0}, {5, 3.5}, {10, 4.0}, {20, 5.0}});
}

TEST_F(SurfaceDescriptionTest, NoImaginaryCopyOfASectionNotCalculatedAfterASwitch) {
  addRedSection(0);
  const AcDbObjectId last = addRedSection(20);
  const int a = addInterval(0, 10), b = addInterval(10, 20, {15});
  cover(a, true);
  cover(b, true);
  {
    AcDbObjectPointer<RvDbRedSection> section(last, AcDb::kForWrite);
    section->setModeCalculated(0);
  }
  // At 10 a copy of the first section; after the switch the copy at 15 would be of the last one, which
  // is not calculated: none is made, and the contour gets its vertex at 15 along the alignment.
  const int before = crown->calculations;
  const Contour c = contour();
  EXPECT_EQ(crown->calculations - before, 1);
  expectContour(c, {{0, 3.5}, {10, 3.5}, {15, 3.5}, {20, 3.5}});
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


// The sections placed by the corridor data: one station's width edited and only it updated moves the
// imaginary sections on both sides of it, as a full rebuild does.
TEST_F(SurfaceDescriptionTest, ImaginarySectionsFollowOneStationUpdatedAlone) {
  AcDbObjectIdArray lines;
  for (double station : {0.0, 20.0, 40.0}) lines.append(rvcrutil::addSampleLine(*db, alignmentId, station));
  cover(addInterval(0, 40, {10, 30}, true), true);
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->setProfileId(profileId);
  }
  // How many design sections the update calculated.
  const auto update = [&](bool changedOnly) { return rvcrdatatest::countedRedSectionUpdate(dataId, changedOnly); };
  EXPECT_EQ(update(false), 3u);
  expectContour(contour(), {{0, 3.5}, {10, 3.5}, {20, 3.5}, {30, 3.5}, {40, 3.5}});
  {
    AcDbObjectPointer<RvDbSampleLine> line(lines[1], AcDb::kForRead);
    AcDbObjectPointer<RvDbRedSection> section(line->redSectionId(), AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    rvcrasm::setLaneWidth(*laneOf(section.object()), 5.0);
  }
  EXPECT_EQ(update(true), 1u);
  // Half way between 3.5 and 5 on either side.
  const Contour limited = contour();
  expectContour(limited, {{0, 3.5}, {10, 4.25}, {20, 5.0}, {30, 4.25}, {40, 3.5}});
  EXPECT_EQ(update(false), 3u);
  const Contour full = contour();
  ASSERT_EQ(full.first.length(), limited.first.length());
  for (int i = 0; i < full.first.length(); ++i) {
    EXPECT_EQ(full.first[i], limited.first[i]) << i;
    EXPECT_EQ(full.second[i], limited.second[i]) << i;
  }
}

}  // namespace rvcrdesc
