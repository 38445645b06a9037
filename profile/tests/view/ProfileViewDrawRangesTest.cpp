// The profiles a view shows and the ranges that follow them: listing with the profile's own view list,
// band filling, dynamic station and elevation ranges and the extremes over the profiles.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "../ProfileViewTestObjects.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvRsProfileViewBand.h"
#include "dbobjptr.h"

namespace {
class ProfileViewDrawRangesTest : public rvpfviewtest::ViewDrawingTest {
protected:
  AcDbObjectId profileThrough(std::initializer_list<std::pair<double, double>> pvis) {
    auto* profile = new RvDbProfile;
    for (const auto& [station, elevation] : pvis) profile->pviAppend(station, elevation);
    return appendEntityTo(profile);
  }
  // A view in the drawing on the alignment (may be null), showing the profiles.
  AcDbObjectId viewOf(const AcDbObjectId& alignmentId, std::initializer_list<AcDbObjectId> profiles) {
    auto* view = new RvDbProfileView;
    const AcDbObjectId id = appendEntityTo(view);
    AcDbObjectPointer<RvDbProfileView> open(id, AcDb::kForWrite);
    open->setAlignmentId(alignmentId);
    for (const AcDbObjectId& p : profiles) EXPECT_TRUE(open->profileAppend(p));
    return id;
  }
  static int viewCountOf(const AcDbObjectId& profileId) {
    AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForRead);
    return profile.openStatus() == Acad::eOk ? profile->viewCount() : -1;
  }
  AcDbObjectId zeroPlan() { return appendEntityTo(new RvDbAlignment); }
};
}  // namespace

TEST_F(ProfileViewDrawRangesTest, ElevationRangeRoundsOutwardByTens) {
  const AcDbObjectId low = profileThrough({{0, 150.0}, {100, 123.4}});
  const AcDbObjectId high = profileThrough({{0, 187.6}, {100, 160.0}});
  AcDbObjectPointer<RvDbProfileView> view(viewOf(AcDbObjectId::kNull, {low, high}), AcDb::kForWrite);
  // 123.4 / 10 truncates to 12: one step below; 187.6 truncates to 18: two steps above.
  EXPECT_TRUE(view->updateElevationDynamic());
  EXPECT_EQ(view->startElevation(), 110.0);
  EXPECT_EQ(view->endElevation(), 200.0);
  EXPECT_FALSE(view->updateElevationDynamic());
}

TEST_F(ProfileViewDrawRangesTest, ElevationRangeRoundingOfNegativeValues) {
  // Minimum -15: t = -1, two steps down gives -30; maximum -5: t = 0, one step up gives 10.
  const AcDbObjectId profile = profileThrough({{0, -5.0}, {100, -15.0}});
  AcDbObjectPointer<RvDbProfileView> view(viewOf(AcDbObjectId::kNull, {profile}), AcDb::kForWrite);
  view->updateElevationDynamic();
  EXPECT_EQ(view->startElevation(), -30.0);
  EXPECT_EQ(view->endElevation(), 10.0);
}

TEST_F(ProfileViewDrawRangesTest, ElevationRangeWithoutAnythingIsZeroToThirty) {
  AcDbObjectPointer<RvDbProfileView> view(viewOf(AcDbObjectId::kNull, {profileThrough({})}), AcDb::kForWrite);
  EXPECT_TRUE(view->updateElevationDynamic());
  EXPECT_EQ(view->startElevation(), 0.0);
  EXPECT_EQ(view->endElevation(), 30.0);
}

TEST_F(ProfileViewDrawRangesTest, StationRangeFromPlanProfilesOrDefault) {
  // A 3-4-5 plan of length 500 starting at station 0.
  const AcDbObjectId plan = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(300, 400)});
  const AcDbObjectId profile = profileThrough({{100, 10}, {500, 12}, {900, 11}});
  struct Case {
    AcDbObjectId alignment;
    bool withProfile;
    double start;
    double end;
  };
  const Case cases[] = {{plan, true, 0.0, 500.0},
                        {zeroPlan(), true, 100.0, 900.0},
                        {zeroPlan(), false, 0.0, 1000.0},
                        {AcDbObjectId::kNull, true, 0.0, 1000.0}};
  for (const Case& c : cases) {
    const AcDbObjectId id =
        c.withProfile ? viewOf(c.alignment, {profile}) : viewOf(c.alignment, std::initializer_list<AcDbObjectId>{});
    AcDbObjectPointer<RvDbProfileView> view(id, AcDb::kForWrite);
    view->updateStationDynamic();
    EXPECT_NEAR(view->startStation(), c.start, 1e-9);
    EXPECT_NEAR(view->endStation(), c.end, 1e-9);
  }
}

TEST_F(ProfileViewDrawRangesTest, ZeroPlanWithOnlyUnopenableProfilesGivesTheDefault) {
  const AcDbObjectId profile = profileThrough({{100, 10}, {900, 11}});
  const AcDbObjectId id = viewOf(zeroPlan(), {profile});
  eraseObject(profile);
  AcDbObjectPointer<RvDbProfileView> view(id, AcDb::kForWrite);
  view->updateStationDynamic();
  EXPECT_EQ(view->startStation(), 0.0);
  EXPECT_EQ(view->endStation(), 1000.0);
}

TEST_F(ProfileViewDrawRangesTest, ExtremesStartAtZero) {
  const AcDbObjectId a = profileThrough({{200, 100}, {400, 150}});
  const AcDbObjectId b = profileThrough({{300, 120}, {900, 140}});
  AcDbObjectPointer<RvDbProfileView> view(viewOf(AcDbObjectId::kNull, {a, b}), AcDb::kForRead);
  EXPECT_EQ(view->minStation(), 0.0);
  EXPECT_EQ(view->maxStation(), 900.0);
  EXPECT_EQ(view->minElevation(), 0.0);
  EXPECT_EQ(view->maxElevation(), 150.0);
  RvDbProfileView empty;
  EXPECT_EQ(empty.maxStation(), 0.0);
  EXPECT_EQ(empty.maxElevation(), 0.0);
}

TEST_F(ProfileViewDrawRangesTest, ListingTellsTheProfile) {
  const AcDbObjectId profile = profileThrough({{0, 1}, {10, 2}});
  const AcDbObjectId id = viewOf(AcDbObjectId::kNull, {profile});
  EXPECT_EQ(viewCountOf(profile), 1);
  AcDbObjectPointer<RvDbProfileView> view(id, AcDb::kForWrite);
  EXPECT_TRUE(view->profileContains(profile));
  // Listed once: no second override record.
  EXPECT_FALSE(view->profileAppend(profile));
  EXPECT_EQ(viewCountOf(profile), 1);
  // The index form tells the profile too.
  EXPECT_FALSE(view->profileRemoveAt(1));
  EXPECT_TRUE(view->profileRemoveAt(0));
  EXPECT_EQ(view->profileCount(), 0);
  EXPECT_EQ(viewCountOf(profile), 0);
  EXPECT_FALSE(view->profileRemove(profile));
}

TEST_F(ProfileViewDrawRangesTest, AProfileThatDoesNotOpenIsNotListed) {
  const AcDbObjectId erased = profileThrough({{0, 1}});
  eraseObject(erased);
  AcDbObjectPointer<RvDbProfileView> view(viewOf(AcDbObjectId::kNull, {}), AcDb::kForWrite);
  for (const AcDbObjectId& id : {AcDbObjectId::kNull, erased, idA()}) {
    EXPECT_FALSE(view->profileAppend(id));
    EXPECT_EQ(view->profileCount(), 0);
  }
}

TEST_F(ProfileViewDrawRangesTest, AppendingFillsBandsWithoutAProfile) {
  const AcDbObjectId first = profileThrough({{0, 1}});
  const AcDbObjectId second = profileThrough({{0, 2}});
  AcDbObjectPointer<RvDbProfileView> view(viewOf(AcDbObjectId::kNull, {}), AcDb::kForWrite);
  view->bandSet().bandBottomAppend(new RvRsProfileViewBand(RvRsProfileViewBand::kBandProfileData));
  view->bandSet().bandTopAppend(new RvRsProfileViewBand(RvRsProfileViewBand::kBandVerticalGeometry));
  ASSERT_TRUE(view->profileAppend(first));
  ASSERT_TRUE(view->profileAppend(second));
  const RvRsProfileViewBand* data = view->bandSet().bandBottomAt(0);
  const RvRsProfileViewBand* geometry = view->bandSet().bandTopAt(0);
  EXPECT_EQ(data->profile1(), first);
  EXPECT_EQ(data->profile2(), first);
  EXPECT_EQ(geometry->profile1(), first);
  EXPECT_TRUE(geometry->profile2().isNull());
}
