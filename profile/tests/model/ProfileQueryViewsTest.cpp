// The profile's line between stations, its clip boundary, direction and nearest segment in its views,
// its host subentity protocol and the plan coordinates of its PVIs. Default views are drawn at
// (0.5 station, 5 elevation) from their position.
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileEntityTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileView.h"
#include "RvRsProfilePVI.h"
#include "dbobjptr.h"
#include "rvedinput.h"

namespace {

using rvpfentitytest::detachedProfile;

// A length mismatch ends this helper before any index is used, but it does not end the calling
// test: a fatal assertion returns only from the function it stands in, so the caller goes on to
// its next case.
void expectLine(const AcGePoint2dArray& points, const std::vector<AcGePoint2d>& expected) {
  ASSERT_EQ(points.length(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(points[static_cast<int>(i)].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(points[static_cast<int>(i)].y, expected[i].y, 1e-9) << i;
  }
}

// PVIs (0,0), (100,2), (200,0) without curves: the line is the two tangents.
TEST(ProfileQueryLineTest, LineBetweenStationsIsCutAtBothEnds) {
  rvpfentitytest::registerProfileEntityClasses();
  const auto profile = detachedProfile({{0, 0}, {100, 2}, {200, 0}});
  struct Case {
    double from;
    double to;
    std::vector<AcGePoint2d> expected;
  };
  // The tangents have grades of 0.02 and -0.02, which gives the cut elevations: 0.02 * 50 = 1 at
  // station 50, and 2 - 0.02 * 50 = 1 at station 150.
  const std::vector<Case> cases = {
      {20, 30, {}},                              // inside one tangent
      {50, 150, {{50, 1}, {100, 2}, {150, 1}}},  // around one PVI
      {0, 200, {{0, 0}, {100, 2}, {200, 0}}},    // the whole line
      {100, 150, {{100, 2}, {150, 1}}},          // from a PVI
      {0, 50, {{0, 0}, {50, 1}}},                // from the start into the first tangent
      {-50, 50, {{0, 0}, {50, 1}}},              // before the start: the line starts at the profile
  };
  for (const Case& c : cases) {
    AcGePoint2dArray points;
    // The stray point shows that the call replaces the array instead of adding to it. In the first
    // case the array must even come back empty.
    points.append(AcGePoint2d(-7, -7));
    // With a null view the points come back as plain station and elevation, without the scale of a
    // view.
    profile->getPolyline(c.from, c.to, nullptr, points);
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
    expectLine(points, c.expected);
  }
}

class ProfileQueryViewsTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  AcDbObjectId addViewAt(const AcGePoint3d& position) {
    auto* view = new RvDbProfileView;
    view->setPosition(position);
    return appendEntityTo(view);
  }
  // The views are linked while the profile is still detached, in the order of the list. That order
  // matters to the tests: the view parts are numbered from 1 and the redraw events follow it. The
  // released pointer then goes to addProfile, and callers work with the id only.
  AcDbObjectId addProfileIn(std::initializer_list<AcGePoint2d> pvis, std::initializer_list<AcDbObjectId> views) {
    auto profile = detachedProfile(pvis);
    for (const AcDbObjectId& view : views) profile->viewAppend(view);
    return addProfile(profile.release());
  }
};

// (0,10)-(100,10) is drawn from (0,50) to (50,50); the boundary closes down to the view's start
// elevation 0.
TEST_F(ProfileQueryViewsTest, ClipBoundaryClosesDownToTheViewBottom) {
  const AcDbObjectId viewId = addViewAt(AcGePoint3d::kOrigin);
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
  const auto profile = detachedProfile({{0, 10}, {100, 10}});
  AcGePolyline2d boundary;
  ASSERT_TRUE(profile->getBoundaryForClip(boundary, view.object(), nullptr));
  // The order is part of the check: up the left side, along the line, then down the right side.
  // Station 100 is drawn at 100 * 0.5 = 50 and elevation 10 at 10 * 5 = 50.
  const std::vector<AcGePoint2d> expected = {{0, 0}, {0, 50}, {50, 50}, {50, 0}};
  ASSERT_EQ(boundary.numFitPoints(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(boundary.fitPointAt(i).isEqualTo(expected[static_cast<size_t>(i)])) << i;

  // One PVI makes no line. The call must return false and leave the caller's polyline alone, which
  // the single point (3,3) put in beforehand makes visible.
  const auto single = detachedProfile({{0, 10}});
  AcGePoint2dArray one;
  one.append(AcGePoint2d(3, 3));
  AcGePolyline2d untouched(one);
  EXPECT_FALSE(single->getBoundaryForClip(untouched, view.object(), nullptr));
  ASSERT_EQ(untouched.numFitPoints(), 1);
  EXPECT_TRUE(untouched.fitPointAt(0).isEqualTo(AcGePoint2d(3, 3)));
}

// Grade 0.02 drawn at 0.5 and 5: a station step of 0.002 moves (0.001, 0.0002); at either end the step
// is halved.
TEST_F(ProfileQueryViewsTest, DirectionInTheViewIsTheDrawnStep) {
  const AcDbObjectId viewId = addViewAt(AcGePoint3d::kOrigin);
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
  const auto profile = detachedProfile({{0, 0}, {100, 2}});
  struct Case {
    double station;
    AcGeVector2d expected;
  };
  // At station 50 the step is 0.002 * 0.5 = 0.001 across and 0.002 * 0.02 * 5 = 0.0002 up. The
  // result is this small vector itself, not one of unit length. Stations 150 and -1 lie outside
  // the profile and give the X axis.
  for (const Case& c : {Case{50, {0.001, 0.0002}}, Case{0, {0.0005, 0.0001}}, Case{100, {0.0005, 0.0001}},
                        Case{150, {1, 0}}, Case{-1, {1, 0}}}) {
    const AcGeVector2d d = profile->directionAt(c.station, view.object());
    EXPECT_NEAR(d.x, c.expected.x, 1e-9) << c.station;
    EXPECT_NEAR(d.y, c.expected.y, 1e-9) << c.station;
  }
  // This profile is 0.0015 long, shorter than the station step of 0.002. At both ends and in
  // between the answer is exactly the unit X axis, not a drawn step such as (0.0005, 0).
  const auto tiny = detachedProfile({{0, 0}, {0.0015, 0}});
  for (double station : {0.0, 0.001, 0.0015})
    EXPECT_EQ(tiny->directionAt(station, view.object()), AcGeVector2d::kXAxis);
}

// The profile (0,10)-(100,10) shows at y = 50 in the view at the origin and at y = 1050 in the view
// raised by 1000: the copy names the view where the segment was nearest.
TEST_F(ProfileQueryViewsTest, ClosestSegmentNamesTheViewWhereItWasNearest) {
  const AcDbObjectId low = addViewAt(AcGePoint3d::kOrigin);
  const AcDbObjectId high = addViewAt(AcGePoint3d(0, 1000, 0));
  const AcDbObjectId id = addProfileIn({{0, 10}, {100, 10}}, {low, high});
  AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead);
  struct Case {
    AcGePoint3d point;
    AcDbObjectId view;
  };
  // Both points lie 10 below one drawn line and far from the other: (10,40) is 10 from y = 50 and
  // 1010 from y = 1050, while (10,1040) is 990 from the first and 10 from the second.
  for (const Case& c : {Case{AcGePoint3d(10, 40, 0), low}, Case{AcGePoint3d(10, 1040, 0), high}}) {
    // The caller owns the returned entity, so it is held in a unique_ptr and freed on each pass,
    // also when an assertion ends the test early.
    std::unique_ptr<RvDbProfileEntity> copy(profile->getClosestEntityTo(c.point));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ownerView(), c.view);
    EXPECT_EQ(copy->idProfile(), id);
  }
  // A profile that no view shows has no drawn segment to measure to, so the answer is null even
  // for a point that found one above.
  const auto unseen = detachedProfile({{0, 10}, {100, 10}});
  EXPECT_EQ(unseen->getClosestEntityTo(AcGePoint3d(10, 40, 0)), nullptr);
}

TEST_F(ProfileQueryViewsTest, SubentityPathsNameTheViewParts) {
  const AcDbObjectId id =
      addProfileIn({{0, 10}, {100, 10}}, {addViewAt(AcGePoint3d::kOrigin), addViewAt(AcGePoint3d(0, 1000, 0))});
  AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead);
  struct Case {
    Adesk::GsMarker marker;
    bool answered;
  };
  // The two ends of the 32-bit range are tried beside the view numbers. With two views, 1 and 2
  // are answered and 3 is one too many; the largest value is answered as well, the smallest is
  // refused.
  const Adesk::GsMarker areas = std::numeric_limits<Adesk::Int32>::min();
  const Adesk::GsMarker chain = std::numeric_limits<Adesk::Int32>::max();
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{chain, true}, Case{3, false}, Case{areas, false}}) {
    // Starting at -1 shows that a refused call really writes 0 to the count and does not just
    // leave it as it was.
    int count = -1;
    AcDbFullSubentPath* paths = nullptr;
    const Acad::ErrorStatus es = profile->getSubentPathsAtGsMarker(
        AcDb::kClassSubentType, c.marker, AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity, count, paths);
    // The paths come as an array that the caller must free with delete[]. Taking ownership before
    // the assertions frees it on every way out of the loop body.
    std::unique_ptr<AcDbFullSubentPath[]> owned(paths);
    if (!c.answered) {
      EXPECT_EQ(es, Acad::eInvalidInput) << c.marker;
      EXPECT_EQ(count, 0);
      EXPECT_EQ(paths, nullptr);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk) << c.marker;
    ASSERT_EQ(count, 1);
    // The marker becomes the index of a subentity whose type is the profile's class, below the
    // profile's own id. Asking for the markers of that path must lead back to the same single
    // number, so the two calls have to stay inverse to each other.
    EXPECT_EQ(paths[0], AcDbFullSubentPath(id, AcDbSubentId(RvDbProfile::desc(), c.marker)));
    AcArray<Adesk::GsMarker> markers;
    EXPECT_EQ(profile->getGsMarkersAtSubentPath(paths[0], markers), Acad::eOk);
    ASSERT_EQ(markers.length(), 1);
    EXPECT_EQ(markers[0], c.marker);
  }
}

// Highlighting a view part lights that part only, whichever view comes first.
TEST_F(ProfileQueryViewsTest, HighlightLightsThePartThePathNames) {
  const AcDbObjectId id =
      addProfileIn({{0, 10}, {100, 10}}, {addViewAt(AcGePoint3d::kOrigin), addViewAt(AcGePoint3d(0, 1000, 0))});
  const AcDbObjectId plainId = addProfileIn({{0, 10}, {100, 10}}, {});
  AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> plain(plainId, AcDb::kForRead);
  const AcDbFullSubentPath second(id, AcDbSubentId(RvDbProfile::desc(), 2));
  // Adding the entities may have left events behind. The log is emptied here because the checks
  // below rely on its exact length and order.
  rvedClearGraphicsLog();
  ASSERT_EQ(profile->highlight(second), Acad::eOk);
  // Part 3 does not exist with two views. The call must fail and also log nothing, otherwise the
  // count of four events below would not hold.
  EXPECT_EQ(profile->highlight(AcDbFullSubentPath(id, AcDbSubentId(RvDbProfile::desc(), 3))), Acad::eInvalidInput);
  ASSERT_EQ(profile->unhighlight(second), Acad::eOk);
  ASSERT_EQ(profile->highlight(), Acad::eOk);
  // Without views the host highlights the path as given.
  const AcDbFullSubentPath edge(plainId, AcDb::kEdgeSubentType, 4);
  ASSERT_EQ(plain->highlight(edge), Acad::eOk);

  const auto& log = rvedGraphicsLog();
  // Five calls were made on the viewed profile and the plain one, and four events are expected:
  // part 2 on, part 2 off, the whole profile on, and the edge of the plain profile. The refused
  // path is the one that is absent.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].kind, RvEdGraphicsEvent::kHighlight);
  EXPECT_EQ(log[0].path, second);
  EXPECT_EQ(log[1].kind, RvEdGraphicsEvent::kUnhighlight);
  EXPECT_EQ(log[1].path, second);
  EXPECT_EQ(log[2].kind, RvEdGraphicsEvent::kHighlight);
  EXPECT_EQ(log[2].path, kNullSubent);
  // The profile is still lit because highlight() without a path came after the unhighlight of part
  // 2 and nothing has switched it off since.
  EXPECT_TRUE(rvedIsHighlighted(id));
  EXPECT_EQ(log[3].id, plainId);
  EXPECT_EQ(log[3].path, edge);
  rvedClearGraphicsLog();
}

TEST_F(ProfileQueryViewsTest, ExtentsAreTheFramesOfTheViews) {
  const AcDbObjectId low = addViewAt(AcGePoint3d::kOrigin);
  const AcDbObjectId high = addViewAt(AcGePoint3d(0, 1000, 0));
  const AcDbObjectId id = addProfileIn({{0, 10}, {100, 10}}, {low, high});
  const AcDbObjectId singleId = addProfileIn({{0, 10}}, {low});
  AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead);
  // Default frames: stations 0..2000 and elevations 0..50, 1000 by 250 in the drawing.
  AcDbExtents extents;
  ASSERT_EQ(profile->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  // The extents join the frames of both views, not the drawn lines. Each frame is 2000 * 0.5 =
  // 1000 wide and 50 * 5 = 250 high; the upper one starts at y = 1000, so the union ends at 1000 +
  // 250 = 1250.
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(1000, 1250, 0)));

  AcDbObjectPointer<RvDbProfile> single(singleId, AcDb::kForRead);
  // With one PVI there is no line, so the call succeeds but adds nothing, although the view has a
  // frame. The extents passed in are neither reset nor widened.
  AcDbExtents given(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0));
  ASSERT_EQ(single->getGeomExtents(given), Acad::eOk);
  EXPECT_TRUE(given.minPoint().isEqualTo(AcGePoint3d(1, 2, 0)));
  EXPECT_TRUE(given.maxPoint().isEqualTo(AcGePoint3d(3, 4, 0)));
}

TEST_F(ProfileQueryViewsTest, ViewUpdateRegeneratesEveryView) {
  const AcDbObjectId low = addViewAt(AcGePoint3d::kOrigin);
  const AcDbObjectId high = addViewAt(AcGePoint3d(0, 1000, 0));
  const AcDbObjectId id = addProfileIn({{0, 10}, {100, 10}}, {low, high});
  rvedClearGraphicsLog();
  {
    // Open for read is enough, since the update redraws the views and not the profile. The inner
    // scope closes the profile before the log is looked at.
    AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead);
    profile->viewUpdateAll();
  }
  const auto& log = rvedGraphicsLog();
  // Exactly one redraw for each view is expected, in the order in which the views were linked, and
  // no event for the profile itself.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, RvEdGraphicsEvent::kRedraw);
  EXPECT_EQ(log[0].id, low);
  EXPECT_EQ(log[1].id, high);
  EXPECT_NE(rvedEntityGraphics(low), nullptr);
  EXPECT_NE(rvedEntityGraphics(high), nullptr);
  rvedClearGraphicsLog();
}

TEST_F(ProfileQueryViewsTest, GripMovesAtPathsCollectTheirMarkers) {
  const AcDbObjectId id = addProfileIn({{0, 10}, {100, 10}}, {addViewAt(AcGePoint3d::kOrigin)});
  AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForWrite);
  AcDbFullSubentPathArray paths;
  paths.append(AcDbFullSubentPath(id, AcDbSubentId(RvDbProfile::desc(), 1)));
  paths.append(AcDbFullSubentPath(id, AcDbSubentId(RvDbProfile::desc(), 2)));
  EXPECT_EQ(profile->moveGripPointsAtSubentPaths(paths, AcDbVoidPtrArray(), AcGeVector3d(1, 0, 0), 0), Acad::eOk);
  // A positive marker replaces the positive one before it: the last path's index is kept.
  ASSERT_EQ(profile->gsMarkerCount(), 1);
  EXPECT_EQ(profile->gsMarkerAt(0), 2);
  AcDbGripDataPtrArray grips;
  // Asking for grips at a path succeeds and returns none, so a caller must look at the array and
  // not only at the status.
  EXPECT_EQ(profile->getGripPointsAtSubentPath(paths[0], grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_TRUE(grips.isEmpty());
  EXPECT_EQ(profile->deleteSubentPaths(paths), Acad::eOk);
  EXPECT_TRUE(profile->isPlanar());
  const GUID expected = {0x6536B605, 0xC33C, 0x4E4A, {0xBC, 0x3D, 0x07, 0x9D, 0xFC, 0xBE, 0x53, 0x6F}};
  EXPECT_EQ(std::memcmp(&expected, &RvDbProfile::kClassId, sizeof(GUID)), 0);
}

// Alignment 1 runs from (0,0) east to (1000,0); alignment 2 starts 50 further west, so the same plan
// points lie 50 further along it; alignment 3 ends at (50,0), before the second PVI's plan point.
TEST_F(ProfileQueryViewsTest, PlanCoordinatesFollowTheAlignment) {
  const AcDbObjectId first = addAlignment(0, {{0, 0}, {1000, 0}});
  const AcDbObjectId second = addAlignment(0, {{-50, 0}, {1000, 0}});
  const AcDbObjectId shortOne = addAlignment(0, {{0, 0}, {50, 0}});
  auto detached = detachedProfile({{0, 10}, {100, 12}});
  detached->setAlignmentId(first);
  const AcDbObjectId id = addProfile(detached.release());
  AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForWrite);
  // This first call stores the plan points (0,0) and (100,0) in the PVIs. The later steps build on
  // these stored points, so the order of the calls in this test matters.
  ASSERT_TRUE(profile->updateCoordinatePlan());
  EXPECT_TRUE(profile->pviAt(0)->coordinatePlan().isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_TRUE(profile->pviAt(1)->coordinatePlan().isEqualTo(AcGePoint2d(100, 0)));

  // Off the short alignment: nothing changes.
  profile->setAlignmentId(shortOne);
  // The first PVI at station 0 does lie on the short alignment, but station 100 is past its end at
  // 50. One PVI that cannot be placed makes the whole call fail, in this direction and in the
  // reverse one below.
  EXPECT_FALSE(profile->updateCoordinatePlan());
  EXPECT_TRUE(profile->pviAt(1)->coordinatePlan().isEqualTo(AcGePoint2d(100, 0)));
  EXPECT_FALSE(profile->updateStationByCoordinate());
  EXPECT_EQ(profile->pviAt(1)->station(), 100);

  profile->setAlignmentId(second);
  // The stations are measured again from the stored plan points: (0,0) lies 50 from the start at
  // (-50,0), and (100,0) lies 150 from it. Elevations are left as they are, and the profile comes
  // out recalculated.
  ASSERT_TRUE(profile->updateStationByCoordinate());
  EXPECT_NEAR(profile->pviAt(0)->station(), 50, 1e-9);
  EXPECT_NEAR(profile->pviAt(1)->station(), 150, 1e-9);
  EXPECT_EQ(profile->pviAt(1)->elevation(), 12);
  EXPECT_TRUE(profile->isRecalculated());

  // Without an alignment nothing is done.
  profile->setAlignmentId(AcDbObjectId::kNull);
  EXPECT_FALSE(profile->updateCoordinatePlan());
  EXPECT_FALSE(profile->updateStationByCoordinate());
}

// The alignment link and the view list are filed fields: their changes are recorded with the profile,
// so a cancelled open puts them back.
TEST_F(ProfileQueryViewsTest, LinkAndViewChangesAreRecordedForUndo) {
  const AcDbObjectId alignment = addAlignment(0, {{0, 0}, {1000, 0}});
  const AcDbObjectId view = addViewAt(AcGePoint3d::kOrigin);
  const AcDbObjectId id = addProfileIn({{0, 10}, {100, 10}}, {view});
  RvDbProfile* profile = nullptr;
  // The profile is opened through a plain pointer because the test ends the open itself with
  // cancel(). That call closes the object, so the pointer must not be used after it and the
  // profile is opened again for the checks.
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForWrite), Acad::eOk);
  profile->setAlignmentId(alignment);
  profile->viewAppend(addViewAt(AcGePoint3d(0, 1000, 0)));
  profile->viewRemoveAll();
  ASSERT_EQ(profile->cancel(), Acad::eOk);
  AcDbObjectPointer<RvDbProfile> back(id, AcDb::kForRead);
  ASSERT_EQ(back.openStatus(), Acad::eOk);
  EXPECT_TRUE(back->alignmentId().isNull());
  // One view proves that both list changes were undone: with the append kept there would be two,
  // with the removal kept there would be none.
  ASSERT_EQ(back->viewCount(), 1);
  EXPECT_EQ(back->viewIdAt(0), view);
}

}  // namespace
