// One PVI's piece of the profile: distances, the piece clipped to a view's frame, intersections and snap
// points through temporary segment entities. The chain (0, 0), (100, 10), (200, 0) has grades +0.1 and
// -0.1 and a circular curve of radius 200 at the middle PVI; its numbers are worked below by hand.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileDrawTestSupport.h"
#include "RvDbProfileView.h"
#include "RvRsProfilePVI.h"
#include "dbents.h"
#include "dbobjptr.h"

namespace {

constexpr double kPVIDrawTolerance = 1e-6;

class ProfileDrawPVIRecord : public RvRsProfilePVI {
public:
  ProfileDrawPVIRecord(double station, double elevation) : RvRsProfilePVI(station, elevation) {}
  using RvRsProfilePVI::closestPointTo;
  using RvRsProfilePVI::distanceTo;
  using RvRsProfilePVI::getOsnapPoints;
  using RvRsProfilePVI::getPointsForClip;
  using RvRsProfilePVI::getPolyline;
  using RvRsProfilePVI::intersectWith;
  using RvRsProfilePVI::setNextPVI;
  using RvRsProfilePVI::setPrevPVI;
};

// The radius-200 arc between grades +0.1 and -0.1: tangent length 200 * 0.1 = 20 along each tangent,
// its top at the PVI station, 200 * (sqrt(1.01) - 1) below the PVI.
struct ProfileDrawArc {
  double radius = 200;
  double slope = std::sqrt(1.01);
  double topElevation() const { return 10 - radius * (slope - 1); }
  AcGePoint2d start() const { return {100 - 20 / slope, 10 - 2 / slope}; }
  AcGePoint2d end() const { return {100 + 20 / slope, 10 - 2 / slope}; }
};

class ProfileDrawPVITest : public rvpfdrawtest::ProfileDrawFixture {
protected:
  void SetUp() override {
    ProfileDrawFixture::SetUp();
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(100, 10), AcGePoint2d(200, 0)}) {
      auto record = std::make_unique<ProfileDrawPVIRecord>(p.x, p.y);
      if (!chain.empty()) {
        record->setPrevPVI(chain.back().get());
        chain.back()->setNextPVI(record.get());
      }
      chain.push_back(std::move(record));
    }
    ASSERT_TRUE(chain[1]->setCurveCircular(1, arc.radius, 0));
    ASSERT_TRUE(chain[1]->curveStartPoint().isEqualTo(arc.start(), AcGeTol()));
  }

  std::vector<std::unique_ptr<ProfileDrawPVIRecord>> chain;
  ProfileDrawArc arc;
};

struct ProfileDrawDistanceCase {
  int pvi;
  AcGePoint2d point;
  double distance;
  AcGePoint2d closest;
};

TEST_F(ProfileDrawPVITest, DistanceIsToTheNearerOfCurveAndTangentAfter) {
  const ProfileDrawArc a;
  const double root = std::sqrt(1.01);
  const std::vector<ProfileDrawDistanceCase> cases = {
      // Above the crest: the top of the arc.
      {1, {100, 50}, 50 - a.topElevation(), {100, a.topElevation()}},
      // Beside the first tangent: the foot on y = 0.1 x.
      {0, {20, 10}, 8 / root, {21 / 1.01, 2.1 / 1.01}},
      // Past the arc's end on the falling tangent: the foot on y = 20 - 0.1 x.
      {1, {160, 10}, 6 / root, {160 - 0.6 / 1.01, 10 - 6 / 1.01}},
  };
  for (const auto& c : cases) {
    AcGePoint2d closest;
    EXPECT_NEAR(chain[c.pvi]->distanceTo(c.point, closest), c.distance, kPVIDrawTolerance) << c.point.x;
    EXPECT_NEAR(closest.x, c.closest.x, kPVIDrawTolerance) << c.point.x;
    EXPECT_NEAR(closest.y, c.closest.y, kPVIDrawTolerance) << c.point.x;
    EXPECT_NEAR(chain[c.pvi]->distanceTo(c.point), c.distance, kPVIDrawTolerance);
    EXPECT_TRUE(chain[c.pvi]->closestPointTo(c.point).isEqualTo(closest));
  }
}

TEST_F(ProfileDrawPVITest, PieceIsClippedToTheFrameAndJoinedWithoutRepeats) {
  const AcDbObjectId narrow = addDrawView(0, 0, 50, 50);
  const AcDbObjectId wide = addDrawView(0, 0, 300, 50);
  const AcDbObjectId away = addDrawView(500, 0, 600, 50);
  const AcDbObjectId styleId = addDrawStyle({}, [](RvDbProfileStyle& s) { s.setCurveSegmentCount(5); });
  AcDbObjectPointer<RvDbProfileStyle> style(styleId, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  {
    AcDbObjectPointer<RvDbProfileView> view(narrow, AcDb::kForRead);
    AcGePoint3dArray points;
    EXPECT_TRUE(chain[0]->getPointsForClip(points, view.object(), style.object()));
    ASSERT_EQ(points.length(), 2);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(50, 5, 0)));
  }
  {
    // The first piece ends where the arc's first sample starts: taken once. Five samples and the last PVI.
    AcDbObjectPointer<RvDbProfileView> view(wide, AcDb::kForRead);
    AcGePoint3dArray points;
    EXPECT_TRUE(chain[0]->getPointsForClip(points, view.object(), style.object()));
    EXPECT_TRUE(chain[1]->getPointsForClip(points, view.object(), style.object()));
    ASSERT_EQ(points.length(), 7);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(arc.start().x, arc.start().y, 0)));
    EXPECT_TRUE(points[3].isEqualTo(AcGePoint3d(100, arc.topElevation(), 0)));
    EXPECT_TRUE(points[5].isEqualTo(AcGePoint3d(arc.end().x, arc.end().y, 0)));
    EXPECT_TRUE(points[6].isEqualTo(AcGePoint3d(200, 0, 0)));
    // The last PVI's piece is its point alone.
    AcGePoint3dArray last;
    EXPECT_FALSE(chain[2]->getPointsForClip(last, view.object(), style.object()));
    EXPECT_TRUE(last.isEmpty());
  }
  {
    AcDbObjectPointer<RvDbProfileView> view(away, AcDb::kForRead);
    AcGePoint3dArray points;
    EXPECT_FALSE(chain[0]->getPointsForClip(points, view.object(), style.object()));
    EXPECT_TRUE(points.isEmpty());
  }
}

TEST_F(ProfileDrawPVITest, IntersectionsComeFromTheCurveAndTheTangentAfter) {
  const AcDbObjectId view = addDrawView(0, 0, 300, 50);
  const AcDbLine atForty(AcGePoint3d(40, -100, 0), AcGePoint3d(40, 100, 0));
  const AcDbLine atHundred(AcGePoint3d(100, -100, 0), AcGePoint3d(100, 100, 0));
  const AcDbLine atHundredSixty(AcGePoint3d(160, -100, 0), AcGePoint3d(160, 100, 0));
  struct Case {
    int pvi;
    const AcDbLine* line;
    std::vector<AcGePoint3d> expected;
    double tolerance;
  };
  // The arc meets an outside entity as its drawn polyline: near the true point, not on it.
  const std::vector<Case> cases = {
      {0, &atForty, {{40, 4, 0}}, 1e-9},
      {1, &atHundred, {{100, arc.topElevation(), 0}}, 1e-3},
      {1, &atHundredSixty, {{160, 4, 0}}, 1e-9},
      {0, &atHundredSixty, {}, 1e-9},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    EXPECT_EQ(chain[c.pvi]->intersectWith(c.line, AcDb::kOnBothOperands, points, 0, 0, view), Acad::eOk);
    ASSERT_EQ(points.length(), static_cast<int>(c.expected.size())) << c.pvi;
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_TRUE(points[static_cast<int>(i)].isEqualTo(c.expected[i], AcGeTol(c.tolerance, c.tolerance)))
          << c.pvi << " " << points[static_cast<int>(i)].x << " " << points[static_cast<int>(i)].y;
  }
  AcGePoint3dArray none;
  EXPECT_EQ(chain[0]->intersectWith(nullptr, AcDb::kOnBothOperands, none, 0, 0, view), Acad::eOk);
  EXPECT_TRUE(none.isEmpty());
}

bool holdsPoint(const AcGePoint3dArray& points, const AcGePoint2d& point) {
  for (int i = 0; i < points.length(); ++i)
    if (points[i].isEqualTo(AcGePoint3d(point.x, point.y, 0), AcGeTol())) return true;
  return false;
}

// A pick nearer the arc snaps to the arc's ends, one nearer the tangent after to that tangent's ends.
TEST_F(ProfileDrawPVITest, SnapPointsComeFromTheNearerPiece) {
  const AcDbObjectId view = addDrawView(0, 0, 300, 50);
  struct Case {
    AcGePoint3d pick;
    AcGePoint2d first;
    AcGePoint2d second;
  };
  const ProfileDrawArc a;
  const std::vector<Case> cases = {
      {{100, 9.5, 0}, a.start(), a.end()},
      {{170, 3.5, 0}, a.end(), {200, 0}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray snaps;
    AcDbIntArray geometry;
    EXPECT_EQ(
        chain[1]->getOsnapPoints(AcDb::kOsModeEnd, 0, c.pick, c.pick, AcGeMatrix3d::kIdentity, view, snaps, geometry),
        Acad::eOk);
    EXPECT_TRUE(holdsPoint(snaps, c.first)) << c.pick.x;
    EXPECT_TRUE(holdsPoint(snaps, c.second)) << c.pick.x;
  }
}

}  // namespace
