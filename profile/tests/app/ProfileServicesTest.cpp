// The services the profile module lends the alignment module and the labels, their installation and
// removal with the module, and the replacement of legacy curve entities at drawing load.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../segments/SegmentTestSupport.h"
#include "RvAgObjectsApp.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntityCurve.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvPfConvert.h"
#include "RvPfLegacyCurves.h"
#include "RvPfObjectsApp.h"
#include "RvPfServices.h"
#include "RvRsProfilePVI.h"
#include "RvStPlacement.h"
#include "dbsymtb.h"

namespace {

constexpr double kServiceNoValue = -1e20;

std::unique_ptr<RvDbProfile> servicesProfile(std::initializer_list<AcGePoint2d> points) {
  auto profile = std::make_unique<RvDbProfile>();
  for (const AcGePoint2d& p : points) EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
  return profile;
}

struct SegmentAnswer {
  double length = 0, grade = 0, radius = 0;
};

SegmentAnswer segmentAt(RvDbProfile& profile, double station) {
  SegmentAnswer a;
  EXPECT_TRUE(alignmentProfileSegmentAtStation(&profile, station, &a.length, &a.grade, &a.radius));
  return a;
}

TEST(ProfileServices, ATangentGivesItsGradeAndNoRadius) {
  auto profile = servicesProfile({{0, 0}, {100, 2}});
  const SegmentAnswer a = segmentAt(*profile, 50);
  EXPECT_DOUBLE_EQ(a.length, 100);
  EXPECT_DOUBLE_EQ(a.grade, 0.02);
  EXPECT_EQ(a.radius, kServiceNoValue);
  const SegmentAnswer outside = segmentAt(*profile, 150);
  EXPECT_EQ(outside.length, kServiceNoValue);
  EXPECT_EQ(outside.grade, kServiceNoValue);
  EXPECT_EQ(outside.radius, kServiceNoValue);
}

TEST(ProfileServices, CurvesGiveTheirRadiusAndNoGrade) {
  // Grades +0.1 and −0.1 at PVI (200, 20): a circle of radius 200, or a parabola 40 long whose
  // radius is 40 / (0.1 − (−0.1)) = 200.
  struct Case {
    int type;
    double parameter;
  };
  for (const Case& c : {Case{RvRsProfilePVI::kCurveCircular, 200}, Case{RvRsProfilePVI::kCurveParabolic, 40}}) {
    auto profile = servicesProfile({{100, 10}, {200, 20}, {300, 10}});
    const int condition =
        c.type == RvRsProfilePVI::kCurveCircular ? RvRsProfilePVI::kByRadius : RvRsProfilePVI::kByLengthProjection;
    ASSERT_TRUE(profile->pviAt(1)->setCurve(c.type, condition, c.parameter, 0, 0));
    ASSERT_TRUE(profile->calculate());
    const SegmentAnswer a = segmentAt(*profile, 200);
    EXPECT_NEAR(a.radius, 200, 1e-6) << c.type;
    EXPECT_EQ(a.grade, kServiceNoValue) << c.type;
  }
}

TEST(ProfileServices, PVIListsHoldOneEntryPerPVI) {
  AcArray<double> lists[16];
  const auto call = [&](RvDbProfile& profile, AcArray<AcGePoint2d>* starts, AcArray<AcGePoint2d>* ends) {
    return alignmentProfileDataPVI(&profile, lists[0], lists[1], lists[2], lists[3], lists[4], lists[5], lists[6],
                                   lists[7], lists[8], lists[9], lists[10], lists[11], lists[12], lists[13], lists[14],
                                   lists[15], starts, ends);
  };
  auto empty = servicesProfile({});
  EXPECT_TRUE(call(*empty, nullptr, nullptr));
  for (const AcArray<double>& list : lists) EXPECT_TRUE(list.isEmpty());

  auto one = servicesProfile({{100, 10}});
  AcArray<AcGePoint2d> starts, ends;
  starts.append(AcGePoint2d(1, 1));  // appended to, not emptied
  EXPECT_TRUE(call(*one, &starts, &ends));
  for (const AcArray<double>& list : lists) ASSERT_EQ(list.length(), 1);
  EXPECT_EQ(lists[0][0], 100);
  EXPECT_EQ(lists[1][0], 10);
  for (int i = 5; i < 16; ++i) EXPECT_EQ(lists[i][0], kServiceNoValue) << "list " << i + 1;
  ASSERT_EQ(starts.length(), 2);
  EXPECT_EQ(starts[1], AcGePoint2d(kServiceNoValue, kServiceNoValue));
  ASSERT_EQ(ends.length(), 1);

  auto three = servicesProfile({{0, 0}, {30, 40}, {60, 40}});
  EXPECT_TRUE(call(*three, nullptr, nullptr));
  ASSERT_EQ(lists[5].length(), 3);
  EXPECT_EQ(lists[5][0], kServiceNoValue);
  EXPECT_DOUBLE_EQ(lists[5][1], 50);  // the 3-4-5 triangle scaled by 10
  EXPECT_DOUBLE_EQ(lists[6][1], 30);
  EXPECT_EQ(lists[6][2], kServiceNoValue);
}

TEST(ProfileServices, StationListsOfVerticalGeometry) {
  auto profile = servicesProfile({{0, 0}, {100, 2}, {200, 0}});
  AcArray<double> stations;
  stations.append(-5);
  EXPECT_TRUE(alignmentProfileDataVGP(profile.get(), stations));
  AcGePoint2dArray points;
  profile->getVGPoints(points);
  ASSERT_EQ(stations.length(), points.length());
  for (int i = 0; i < points.length(); ++i) EXPECT_EQ(stations[i], points[i].x);
}

class ProfileServicesDrawing : public rvpfsegtest::SegmentDrawingTest {};

TEST_F(ProfileServicesDrawing, WithoutItsAlignmentTheErrorDataIsRefused) {
  auto profile = servicesProfile({{0, 0}, {100, 2}});
  AcArray<int> kinds;
  AcArray<double> stations;
  AcArray<CString> texts, curveTexts, rangeTexts;
  AcArray<AcGePoint2d> curveRanges, rangeErrors;
  curveRanges.append(AcGePoint2d(1, 2));
  EXPECT_FALSE(alignmentProfileErrorData(profile.get(), nullptr, kinds, stations, texts, curveRanges, curveTexts,
                                         rangeErrors, rangeTexts));
  EXPECT_TRUE(curveRanges.isEmpty());
}

TEST_F(ProfileServicesDrawing, AStationElevationPlacementConvertsInsideTheViewOnly) {
  RvDbProfileView* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForRead), Acad::eOk);
  RvStPlacement placement;
  placement.initStationElevation(100, 10);
  AcGePoint2d point(-1, -1);
  EXPECT_TRUE(profileViewConvertLocation(view, placement, point, 1));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(50, 50)));

  RvStPlacement outside;
  outside.initStationElevation(100, 60);
  point.set(-1, -1);
  EXPECT_FALSE(profileViewConvertLocation(view, outside, point, 1));

  // Back: the drawing point (60, 30) is station 120, elevation 6.
  point.set(60, 30);
  EXPECT_TRUE(profileViewConvertLocation(view, placement, point, 0));
  EXPECT_DOUBLE_EQ(placement.station(), 120);
  EXPECT_DOUBLE_EQ(placement.elevation(), 6);
  point.set(-60, 30);
  EXPECT_FALSE(profileViewConvertLocation(view, placement, point, 0));
  EXPECT_DOUBLE_EQ(placement.station(), 120);
  view->close();

  // Not a view: no answer; and a view id that is not a view converts to the origin.
  auto notAView = std::make_unique<RvDbProfileEntityCurve>();
  point.set(60, 30);
  EXPECT_FALSE(profileViewConvertLocation(notAView.get(), placement, point, 0));
  EXPECT_TRUE(rvpfGetAcadPoint(AcGePoint2d(100, 10), db.modelSpaceId()).isEqualTo(AcGePoint3d::kOrigin));
}

TEST_F(ProfileServicesDrawing, TheModuleInstallsItsServicesAndTakesThemBackAtUnload) {
  RvAgObjectsApp* alignment = rvagObjectsApp();
  ASSERT_NE(alignment, nullptr);
  ASSERT_NE(rvpfObjectsApp(), nullptr);
  const RvStPlacementConvertLocationFunc before =
      RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementStationElevation);
  RvStPlacement::removePlacementConvertLocationFunc(&profileViewConvertLocation);
  rvpfObjectsApp()->OnkInitAppMsg();
  EXPECT_EQ(alignment->profileDataAtStationFunc, &alignmentProfileDataAtStation);
  EXPECT_EQ(alignment->profileSegmentAtStationFunc, &alignmentProfileSegmentAtStation);
  EXPECT_EQ(alignment->profileDataVGPFunc, &alignmentProfileDataVGP);
  EXPECT_EQ(alignment->profileDataExtremumFunc, &alignmentProfileDataExtremum);
  EXPECT_EQ(alignment->profileDataPVIFunc, &alignmentProfileDataPVI);
  EXPECT_EQ(alignment->profileErrorDataFunc, &alignmentProfileErrorData);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementStationElevation), &profileViewConvertLocation);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGradeSE), &profileViewConvertLocation);
  rvpfObjectsApp()->OnkUnloadAppMsg();
  EXPECT_EQ(alignment->profileDataAtStationFunc, nullptr);
  EXPECT_EQ(alignment->profileSegmentAtStationFunc, nullptr);
  EXPECT_EQ(alignment->profileDataVGPFunc, nullptr);
  EXPECT_EQ(alignment->profileDataExtremumFunc, nullptr);
  EXPECT_EQ(alignment->profileDataPVIFunc, nullptr);
  EXPECT_EQ(alignment->profileErrorDataFunc, nullptr);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementStationElevation), nullptr);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGradeSE), nullptr);
  if (before == &profileViewConvertLocation) rvpfInstallServices();
}

class ProfileLegacyCurves : public rvpfsegtest::SegmentDrawingTest {
protected:
  int countInModelSpace(AcRxClass* cls) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    if (space == nullptr) return -1;
    int count = 0;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
      if (entity->isA() == cls) ++count;
      entity->close();
    }
    delete it;
    space->close();
    return count;
  }
  bool isErased(const AcDbObjectId& id) { return id.isErased(); }
};

TEST_F(ProfileLegacyCurves, ALegacyCurveIsReplacedOnce) {
  const AcDbObjectId legacy = appendEntityTo(new RvDbProfileEntityCurve);
  EXPECT_EQ(convertLegacyProfileCurves(&db), 1);
  EXPECT_TRUE(isErased(legacy));
  EXPECT_EQ(countInModelSpace(RvDbProfileEntityCurveCircular::desc()), 1);
  EXPECT_EQ(convertLegacyProfileCurves(&db), 0);
  EXPECT_EQ(countInModelSpace(RvDbProfileEntityCurveCircular::desc()), 1);
}

TEST_F(ProfileLegacyCurves, ALegacyCurveStaysWhenItsReplacementCannotBeAppended) {
  const AcDbObjectId legacy = appendEntityTo(new RvDbProfileEntityCurve);
  // Model space held open for write refuses the append.
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(convertLegacyProfileCurves(&db), 0);
  space->close();
  EXPECT_FALSE(isErased(legacy));
  EXPECT_EQ(countInModelSpace(RvDbProfileEntityCurveCircular::desc()), 0);
  // Once the space is free the next load replaces it.
  EXPECT_EQ(convertLegacyProfileCurves(&db), 1);
  EXPECT_TRUE(isErased(legacy));
}

}  // namespace
