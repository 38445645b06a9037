// Where a point lies against a street: distances from the axis and the offset lines, the nearest vertex,
// the offset segment beside an axis point and the object snaps, for the plan and the 3D street.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"
#include "geline2d.h"
#include "gemat3d.h"

namespace {

using namespace rvcvstreettest;

class StreetQuery : public rvcvtest::SitePlanDrawingTest {};

std::unique_ptr<RvDbStreet> planStreet(std::initializer_list<AcGePoint2d> points,
                                       std::initializer_list<double> widths = {0, 3, 2}, double radius = 0.0,
                                       RvRsStreetVertex::RvJoinType join = RvRsStreetVertex::kJoinSharp) {
  auto street = std::make_unique<RvDbStreet>();
  for (const AcGePoint2d& p : points) EXPECT_EQ(street->appendVertex(cornerAt(p.x, p.y, radius, join, widths)), 1);
  return street;
}

// The left turn at (50, 0) of corner radius 5 and bands 3 and 2: the axis arc has radius 5 + 5 about
// (40, 10), from (40, 0) to (50, 10).
TEST_F(StreetQuery, DistancesFromTheAxisAndTheirSegments) {
  const auto street = planStreet({{0, 0}, {50, 0}, {50, 50}}, {0, 3, 2}, 5.0, RvRsStreetVertex::kJoinArc);
  const double c = std::cos(M_PI / 4);
  struct Case {
    AcGePoint2d point;
    double distance;
    int segment;
  } cases[] = {
      {{20, 0}, 0.0, 1},
      {{40 + 10 * c, 10 - 10 * c}, 0.0, 1},  // on the arc
      {{40 + 12 * c, 10 - 12 * c}, 2.0, 1},  // 2 beyond the arc, 2.14 from the vertex
      {{50, 30}, 0.0, 2},
      {{53, 45}, 3.0, 2},
      {{-4, 3}, 5.0, 1},
  };
  for (const Case& e : cases) {
    SCOPED_TRACE(e.point.x);
    int segment = 0;
    EXPECT_NEAR(street->distanceTo(e.point, segment), e.distance, 1e-9);
    EXPECT_EQ(segment, e.segment);
  }
  // A hint passes over the pieces before it: from vertex 1 the walk meets only the piece up to (50, 50).
  int segment = 1;
  EXPECT_NEAR(street->distanceTo({20, 0}, segment), 30.0, 1e-9);
  EXPECT_EQ(segment, 2);
  RvDbStreet empty;
  EXPECT_EQ(empty.distanceTo({0, 0}), -1.0);
}

// A corner whose arc cannot be fitted (a damaged record) puts the street out of reach, not on the line.
TEST_F(StreetQuery, ACornerThatCannotBeRoundedIsOutOfReach) {
  RvDbStreet street;
  readStreet(street, freeStreetFields({{0, 0}, {10, 0}, {10, 10}}, {0, 3}, 1e12, RvRsStreetVertex::kJoinArc), db());
  EXPECT_EQ(street.distanceTo({5, 0}), 1e20);
  AcGeLineSeg2d line;
  EXPECT_EQ(street.getOffsetLineTo({5, 0}, 1, line, 1), 0);
}

TEST_F(StreetQuery, TheClosestVertexIsAnOwnOne) {
  StreetFields f = freeStreetFields({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {0, 3});
  f.startContinued = f.endContinued = true;
  RvDbStreet street;
  readStreet(street, f, db());
  EXPECT_EQ(street.GetClosestVertex({-5, 0}), 1);
  EXPECT_EQ(street.GetClosestVertex({11, 1}), 1);
  EXPECT_EQ(street.GetClosestVertex({15, 0}), 1);  // equally near: the first
  EXPECT_EQ(street.GetClosestVertex({40, 0}), 2);
  const auto free = planStreet({{0, 0}, {10, 0}});
  EXPECT_EQ(free->GetClosestVertex({-5, 0}), 0);
}

TEST_F(StreetQuery, TheOffsetSegmentBesideAnAxisPoint) {
  const auto street = planStreet({{0, 0}, {10, 0}, {20, 10}});
  AcGeLineSeg2d line;
  ASSERT_EQ(street->getOffsetLineTo({5, 0}, 1, line, 1), 1);
  EXPECT_NEAR(line.startPoint().distanceTo({0, 3}), 0.0, 1e-9);
  EXPECT_NEAR(line.endPoint().y, 3.0, 1e-9);
  // Beyond the last offset: the outermost, on the right, beside the second piece.
  ASSERT_EQ(street->getOffsetLineTo({15, 5}, 7, line, -1), 1);
  const AcGeLine2d secondAxis(AcGePoint2d(10, 0), AcGePoint2d(20, 10));
  EXPECT_NEAR(secondAxis.distanceTo(line.startPoint()), 5.0, 1e-9);
  EXPECT_NEAR(secondAxis.distanceTo(line.endPoint()), 5.0, 1e-9);
  EXPECT_NEAR(line.endPoint().distanceTo(AcGePoint2d(20, 10) + AcGeVector2d(1, -1).normal() * 5.0), 0.0, 1e-9);
  EXPECT_EQ(street->getOffsetLineTo({5, 1}, 1, line, 1), 0);
}

TEST_F(StreetQuery, DistancesFromAnOffsetLine) {
  const auto street = planStreet({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, {0, 3});
  int position = 0;
  EXPECT_NEAR(street->distanceToOffset({5, 3}, 1, 1, position), 0.0, 1e-9);
  EXPECT_EQ(position, 1);
  position = 3;
  EXPECT_NEAR(street->distanceToOffset({5, 3}, 1, 1, position), 15.0, 1e-9);
  EXPECT_EQ(position, 3);
  EXPECT_NEAR(street->distanceToOffset({35, 0}, -1, 1), 3.0, 1e-9);
  // The outer side of a sharp left turn has no corner arc: nothing of it lies at the origin.
  const auto turn = planStreet({{0, 0}, {10, 0}, {10, 10}});
  EXPECT_NEAR(turn->distanceToOffset({0, 0}, -1, 1), 3.0, 1e-9);
  EXPECT_EQ(planStreet({{0, 0}})->distanceToOffset({0, 0}, 1, 1), -1.0);
}

std::vector<AcGePoint3d> snaps(const AcDbEntity& entity, AcDb::OsnapMode mode, Adesk::GsMarker marker,
                               const AcGePoint3d& pick) {
  AcGePoint3dArray points;
  AcDbIntArray ids;
  EXPECT_EQ(entity.getOsnapPoints(mode, marker, pick, pick, AcGeMatrix3d::kIdentity, points, ids), Acad::eOk);
  return std::vector<AcGePoint3d>(points.begin(), points.end());
}

bool holds(const std::vector<AcGePoint3d>& points, const AcGePoint3d& p) {
  for (const AcGePoint3d& q : points)
    if (q.distanceTo(p) < 1e-9) return true;
  return false;
}

// Marker 1 the axis, 2 and 3 the left offsets, 4 and 5 the right ones; only the picked segment snaps.
TEST_F(StreetQuery, SnapsComeFromTheLineAndSegmentPicked) {
  const auto street = planStreet({{0, 0}, {10, 0}, {20, 0}});
  const auto right2 = snaps(*street, AcDb::kOsModeEnd, 5, {18, -5, 0});
  EXPECT_EQ(right2.size(), 2u);
  EXPECT_TRUE(holds(right2, {10, -5, 0}));
  EXPECT_TRUE(holds(right2, {20, -5, 0}));
  const auto left1 = snaps(*street, AcDb::kOsModeMid, 2, {2, 3, 0});
  ASSERT_EQ(left1.size(), 1u);
  EXPECT_TRUE(holds(left1, {5, 3, 0}));
  const auto axis = snaps(*street, AcDb::kOsModeEnd, 1, {2, 0, 0});
  EXPECT_TRUE(holds(axis, {0, 0, 0}));
  EXPECT_FALSE(holds(axis, {20, 0, 0}));
  EXPECT_TRUE(snaps(*street, AcDb::kOsModeEnd, 0, {2, 0, 0}).empty());
  EXPECT_TRUE(snaps(*street, AcDb::kOsModeEnd, 6, {2, 0, 0}).empty());
}

// A 3D street of one section with bands reaching 3 from the axis on either side.
std::unique_ptr<RvDbStreet3D> street3D(std::initializer_list<AcGePoint2d> points) {
  const Band b = band(0.0, 3.0, 1, u"", u"", trueColor(1, 2, 3));
  RvRsStreetSection catalogue;
  catalogue.appendSection(section(u"Узкий", {b}, {b}));
  auto street = std::make_unique<RvDbStreet3D>();
  street->setSection(catalogue);
  for (const AcGePoint2d& p : points) {
    auto* vertex = new RvRsStreetVertex(street.get());
    vertex->setVertex(AcGePoint3d(p.x, p.y, 0.0));
    vertex->setSectionIndex(0);
    EXPECT_EQ(street->appendVertex(vertex), 1);
  }
  return street;
}

TEST(StreetQuery3D, DistancesVerticesAndOffsetSegments) {
  rvcvtest::registerSitePlanClasses();
  const auto street = street3D({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  int segment = 0;
  EXPECT_NEAR(street->distanceTo(AcGePoint2d(15, 0), segment), 0.0, 1e-9);
  EXPECT_EQ(segment, 2);
  EXPECT_NEAR(street->distanceTo(AcGePoint3d(15, 3, 4)), 5.0, 1e-9);
  EXPECT_EQ(street->GetClosestVertex({12, 0}), 1);
  AcGeLineSeg3d line;
  ASSERT_EQ(street->getOffsetLineTo({15, 0}, 5, line, 1), 1);
  EXPECT_NEAR(line.startPoint().x, 10.0, 1e-9);
  EXPECT_NEAR(line.endPoint().x, 20.0, 1e-9);
  EXPECT_NEAR(line.endPoint().y, 3.0, 1e-9);
  // The 3D form passes over the pieces up to the position given.
  int position = 1;
  EXPECT_NEAR(street->distanceToOffset(AcGePoint3d(5, 3, 7), 1, 1, position), 5.0, 1e-9);
  EXPECT_EQ(position, 2);
}

TEST(StreetQuery3D, SnapsByMode) {
  rvcvtest::registerSitePlanClasses();
  const auto street = street3D({{0, 0}, {10, 0}, {20, 0}});
  const auto ends = snaps(*street, AcDb::kOsModeEnd, 0, {1, 1, 0});
  EXPECT_EQ(ends.size(), 3u);
  EXPECT_TRUE(holds(ends, {20, 0, 0}));
  const auto middles = snaps(*street, AcDb::kOsModeMid, 0, {1, 1, 0});
  EXPECT_EQ(middles.size(), 2u);
  EXPECT_TRUE(holds(middles, {5, 0, 0}));
  EXPECT_TRUE(holds(middles, {15, 0, 0}));
  const auto nearest = snaps(*street, AcDb::kOsModeNear, 0, {14, 1, 0});
  EXPECT_TRUE(holds(nearest, {14, 0, 0}));
  EXPECT_TRUE(holds(nearest, {14, 3, 0}));
  EXPECT_TRUE(holds(nearest, {14, -3, 0}));
  EXPECT_TRUE(snaps(*street, AcDb::kOsModeCen, 0, {1, 1, 0}).empty());
}

}  // namespace
