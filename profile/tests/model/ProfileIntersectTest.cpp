// Crossings of a profile with other profiles and entities, and the fill and cut areas between two
// profiles. The views are default views: origin (0, 0), start station 0, start elevation 0, horizontal
// factor 0.5 and vertical factor 5, so (station, elevation) is drawn at (0.5 station, 5 elevation).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileEntityTestSupport.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvRsProfilePVI.h"
#include "dbents.h"
#include "geplane.h"
#include "dbobjptr.h"

namespace {

using rvpfentitytest::detachedProfile;

class ProfileIntersectTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  AcDbObjectId addView() { return appendEntityTo(new RvDbProfileView); }

  // A profile of the drawing through the PVIs, shown in the views in the order given.
  AcDbObjectId addProfileIn(std::initializer_list<AcGePoint2d> pvis, std::initializer_list<AcDbObjectId> views) {
    auto profile = detachedProfile(pvis);
    for (const AcDbObjectId& view : views) profile->viewAppend(view);
    return addProfile(profile.release());
  }

  static void expectPoints(const AcGePolyline2d& line, std::initializer_list<AcGePoint2d> expected) {
    ASSERT_EQ(line.numFitPoints(), static_cast<int>(expected.size()));
    int i = 0;
    for (const AcGePoint2d& p : expected) {
      EXPECT_NEAR(line.fitPointAt(i).x, p.x, 1e-9) << i;
      EXPECT_NEAR(line.fitPointAt(i).y, p.y, 1e-9) << i;
      ++i;
    }
  }
};

// A (0,10)-(100,10) and B (0,8)-(100,12) cross at (50,10). Above the reference elevation 8, A holds
// 2·50 = 100 on each half; B holds 50 on the first and 150 on the second: A is above on the first half
// (fill 50) and below on the second (cut 50).
TEST_F(ProfileIntersectTest, CrossingProfilesSplitIntoFillAndCut) {
  const AcDbObjectId view = addView();
  const AcDbObjectId idA = addProfileIn({{0, 10}, {100, 10}}, {view});
  const AcDbObjectId idB = addProfileIn({{0, 8}, {100, 12}}, {view});
  AcDbObjectPointer<RvDbProfile> a(idA, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> b(idB, AcDb::kForRead);
  ASSERT_EQ(a.openStatus(), Acad::eOk);
  ASSERT_EQ(b.openStatus(), Acad::eOk);

  double fill = -1;
  double cut = -1;
  std::vector<AcGePolyline2d> fills;
  std::vector<AcGePolyline2d> cuts;
  ASSERT_TRUE(a->getVolumeArea(nullptr, b.object(), nullptr, fill, cut, &fills, &cuts));
  EXPECT_NEAR(fill, 50, 1e-9);
  EXPECT_NEAR(cut, 50, 1e-9);
  ASSERT_EQ(fills.size(), 1u);
  ASSERT_EQ(cuts.size(), 1u);
  expectPoints(fills[0], {{0, 10}, {50, 10}, {0, 8}});
  expectPoints(cuts[0], {{50, 10}, {100, 10}, {100, 12}});

  // Seen from B the roles swap; without boundary lists only the areas come back.
  ASSERT_TRUE(b->getVolumeArea(nullptr, a.object(), nullptr, fill, cut));
  EXPECT_NEAR(fill, 50, 1e-9);
  EXPECT_NEAR(cut, 50, 1e-9);
}

// A (0,0)-(50,5)-(100,0) under B (0,10)-(50,5)-(100,10) touch at the PVI they share: the crossing found
// by several pairs of pieces makes one station, and no empty interval. Above 0, A holds 125 on each
// half and B 375: cut 250 twice, each half bounded by a triangle.
TEST_F(ProfileIntersectTest, CrossingAtASharedPVIMakesNoEmptyInterval) {
  const AcDbObjectId view = addView();
  const AcDbObjectId idA = addProfileIn({{0, 0}, {50, 5}, {100, 0}}, {view});
  const AcDbObjectId idB = addProfileIn({{0, 10}, {50, 5}, {100, 10}}, {view});
  AcDbObjectPointer<RvDbProfile> a(idA, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> b(idB, AcDb::kForRead);
  double fill = -1;
  double cut = -1;
  std::vector<AcGePolyline2d> fills;
  std::vector<AcGePolyline2d> cuts;
  ASSERT_TRUE(a->getVolumeArea(nullptr, b.object(), nullptr, fill, cut, &fills, &cuts));
  EXPECT_EQ(fill, 0.0);
  EXPECT_NEAR(cut, 500, 1e-9);
  EXPECT_TRUE(fills.empty());
  ASSERT_EQ(cuts.size(), 2u);
  expectPoints(cuts[0], {{0, 0}, {50, 5}, {0, 10}});
  expectPoints(cuts[1], {{50, 5}, {100, 0}, {100, 10}});
}

// A (0,10)-(100,10) over B (20,5)-(80,5): one interval [20, 80], all fill: 60·5 = 300, bounded by
// both ends of B.
TEST_F(ProfileIntersectTest, ProfilesThatNeverCrossMakeOneInterval) {
  const AcDbObjectId view = addView();
  const AcDbObjectId idA = addProfileIn({{0, 10}, {100, 10}}, {view});
  const AcDbObjectId idB = addProfileIn({{20, 5}, {80, 5}}, {view});
  AcDbObjectPointer<RvDbProfile> a(idA, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> b(idB, AcDb::kForRead);
  double fill = -1;
  double cut = -1;
  std::vector<AcGePolyline2d> fills;
  std::vector<AcGePolyline2d> cuts;
  ASSERT_TRUE(a->getVolumeArea(nullptr, b.object(), nullptr, fill, cut, &fills, &cuts));
  EXPECT_NEAR(fill, 300, 1e-9);
  EXPECT_EQ(cut, 0.0);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_TRUE(cuts.empty());
  expectPoints(fills[0], {{20, 10}, {80, 10}, {80, 5}, {20, 5}});
}

TEST_F(ProfileIntersectTest, ProfilesWithoutASharedViewLeaveTheOutputsAlone) {
  const AcDbObjectId idA = addProfileIn({{0, 10}, {100, 10}}, {addView()});
  const AcDbObjectId idB = addProfileIn({{0, 8}, {100, 12}}, {addView()});
  AcDbObjectPointer<RvDbProfile> a(idA, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> b(idB, AcDb::kForRead);
  double fill = 7;
  double cut = 9;
  std::vector<AcGePolyline2d> fills(1);
  std::vector<AcGePolyline2d> cuts(1);
  EXPECT_FALSE(a->getVolumeArea(nullptr, b.object(), nullptr, fill, cut, &fills, &cuts));
  EXPECT_EQ(fill, 7);
  EXPECT_EQ(cut, 9);
  EXPECT_EQ(fills.size(), 1u);
  EXPECT_EQ(cuts.size(), 1u);
}

// The second view of A is B's only view: the areas are worked there (the markers name each profile's own
// index of that view).
TEST_F(ProfileIntersectTest, TheFirstSharedViewIsFoundInBothLists) {
  const AcDbObjectId onlyA = addView();
  const AcDbObjectId shared = addView();
  const AcDbObjectId idA = addProfileIn({{0, 10}, {100, 10}}, {onlyA, shared});
  const AcDbObjectId idB = addProfileIn({{0, 8}, {100, 12}}, {shared});
  AcDbObjectPointer<RvDbProfile> a(idA, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> b(idB, AcDb::kForRead);
  double fill = -1;
  double cut = -1;
  ASSERT_TRUE(a->getVolumeArea(nullptr, b.object(), nullptr, fill, cut));
  EXPECT_NEAR(fill, 50, 1e-9);
  EXPECT_NEAR(cut, 50, 1e-9);
}

struct CrossingCase {
  std::vector<AcGePoint2d> mine;
  std::vector<AcGePoint2d> other;
  std::vector<AcGePoint2d> expected;
};

void fillProfile(RvDbProfile& profile, const std::vector<AcGePoint2d>& pvis) {
  for (const AcGePoint2d& p : pvis) ASSERT_NE(profile.pviAppend(p.x, p.y), nullptr);
}

TEST(ProfileIntersectPointsTest, CrossingsAreFoundOnThePiecesAndReportedOnce) {
  rvpfentitytest::registerProfileEntityClasses();
  const std::vector<CrossingCase> cases = {
      // Two tangents crossing in the middle.
      {{{0, 0}, {100, 10}}, {{0, 10}, {100, 0}}, {{50, 5}}},
      // A crossing exactly at a PVI both profiles share: the ends of two pieces on each side meet there.
      {{{0, 0}, {50, 5}, {100, 0}}, {{0, 10}, {50, 5}, {100, 10}}, {{50, 5}}},
      // Parallel lines never meet.
      {{{0, 0}, {100, 10}}, {{0, 2}, {100, 12}}, {}},
      // The extension of A's tangent would cross B; the pieces themselves do not.
      {{{0, 0}, {40, 4}}, {{60, 10}, {100, 0}}, {}},
  };
  for (const CrossingCase& c : cases) {
    RvDbProfile mine;
    RvDbProfile other;
    fillProfile(mine, c.mine);
    fillProfile(other, c.other);
    AcGePoint2dArray points;
    points.append(AcGePoint2d(-1, -1));
    EXPECT_EQ(mine.intersectWithOtherProfile(&other, points), !c.expected.empty());
    ASSERT_EQ(points.length(), static_cast<int>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(points[static_cast<int>(i)].x, c.expected[i].x, 1e-9);
      EXPECT_NEAR(points[static_cast<int>(i)].y, c.expected[i].y, 1e-9);
    }
  }
}

// A parabolic crest over 40 at (50, 5) between grades +0.1 and -0.1: the curve runs from (30, 3) to
// (70, 3) with its top at (50, 4). The horizontal line at 4.5 cuts the tangents' extensions but not the
// curve; the line at 3.5 meets the curve where -t²/400 + 0.1 t + 3 = 3.5, t = 20 ± 10√2.
TEST(ProfileIntersectPointsTest, ParabolaMeetsOnlyWhereTheCurveIs) {
  rvpfentitytest::registerProfileEntityClasses();
  RvDbProfile crest;
  fillProfile(crest, {{0, 0}, {50, 5}, {100, 0}});
  ASSERT_TRUE(crest.pviAt(1)->setCurveParabolic(0, 40, 0));
  RvDbProfile high;
  fillProfile(high, {{0, 4.5}, {100, 4.5}});
  AcGePoint2dArray points;
  EXPECT_FALSE(crest.intersectWithOtherProfile(&high, points));
  EXPECT_TRUE(points.isEmpty());

  RvDbProfile low;
  fillProfile(low, {{0, 3.5}, {100, 3.5}});
  ASSERT_TRUE(crest.intersectWithOtherProfile(&low, points));
  ASSERT_EQ(points.length(), 2);
  const double t = 10 * std::sqrt(2.0);
  const double left = std::min(points[0].x, points[1].x);
  const double right = std::max(points[0].x, points[1].x);
  EXPECT_NEAR(left, 50 - t, 1e-6);
  EXPECT_NEAR(right, 50 + t, 1e-6);
  EXPECT_NEAR(points[0].y, 3.5, 1e-9);
}

TEST_F(ProfileIntersectTest, HostIntersectionsWorkPerView) {
  const AcDbObjectId view = addView();
  const AcDbObjectId idA = addProfileIn({{0, 10}, {100, 10}}, {view});
  const AcDbObjectId idB = addProfileIn({{0, 8}, {100, 12}}, {view});
  AcDbObjectPointer<RvDbProfile> a(idA, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> b(idB, AcDb::kForRead);
  AcGePoint3dArray points;
  EXPECT_EQ(a->intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
  EXPECT_TRUE(points.isEmpty());

  // The other profile: the crossing (50, 10) drawn at (25, 50).
  ASSERT_EQ(a->intersectWith(b.object(), AcDb::kOnBothOperands, points, 1, 1), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(25, 50, 0))) << points[0].x << " " << points[0].y;

  // A segment entity of the view: the station range is the segment's own, or the whole profile when
  // the argument is extended.
  RvDbProfileEntityTangent tangent(AcGePoint2d(0, 8), AcGePoint2d(100, 12));
  tangent.setOwnerView(view);
  for (const AcDb::Intersect mode : {AcDb::kOnBothOperands, AcDb::kExtendArg}) {
    points.removeAll();
    ASSERT_EQ(a->intersectWith(&tangent, mode, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1) << mode;
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(25, 50, 0)));
  }

  // A plain line across the view at x = 10 (station 20) meets A at elevation 10.
  AcDbLine line(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 100, 0));
  points.removeAll();
  ASSERT_EQ(a->intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(10, 50, 0)));

  // The projection plane changes nothing.
  points.removeAll();
  ASSERT_EQ(a->intersectWith(&line, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points), Acad::eOk);
  EXPECT_EQ(points.length(), 1);

  // A marker beyond the view list names no part: no points, and no failure.
  points.removeAll();
  EXPECT_EQ(a->intersectWith(&line, AcDb::kOnBothOperands, points, 2, 0), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

TEST_F(ProfileIntersectTest, MarkedLinePieceOfTheOwnViewIsIntersected) {
  const AcDbObjectId view = addView();
  const AcDbObjectId otherView = addView();
  {
    AcDbObjectPointer<RvDbProfileView> v(view, AcDb::kForWrite);
    ASSERT_EQ(v.openStatus(), Acad::eOk);
    AcGePoint2dArray starts;
    AcGePoint2dArray ends;
    starts.append(AcGePoint2d(0, 0));
    ends.append(AcGePoint2d(40, 0));
    starts.append(AcGePoint2d(10, 0));
    ends.append(AcGePoint2d(10, 100));
    v->setDrawnSegments(starts, ends);
  }
  const AcDbObjectId idA = addProfileIn({{0, 10}, {100, 10}}, {view});
  AcDbObjectPointer<RvDbProfile> a(idA, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfileView> v(view, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfileView> w(otherView, AcDb::kForRead);
  struct Case {
    Adesk::GsMarker marker;
    int count;
  };
  // Piece 2 crosses A at (10, 50); piece 1 runs below it; there is no piece 3.
  for (const Case c : {Case{2, 1}, Case{1, 0}, Case{3, 0}}) {
    AcGePoint3dArray points;
    ASSERT_EQ(a->intersectWith(v.object(), AcDb::kOnBothOperands, points, 0, c.marker), Acad::eOk);
    ASSERT_EQ(points.length(), c.count) << c.marker;
    if (c.count == 1) { EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(10, 50, 0))); }
  }
  // A view that does not show the profile gives nothing.
  AcGePoint3dArray points;
  EXPECT_EQ(a->intersectWith(w.object(), AcDb::kOnBothOperands, points, 0, 2), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

}  // namespace
