// The parallel of a chain of lines and arcs: mitred corners on both sides, arcs offset and collapsing,
// segments that turn over, closed chains, junctions of arcs with lines and arcs, and the mapping of
// pieces and points. Expected points come from the corner geometry (the mitre at d / cos(turn / 2)) and
// from the crossing of the offset lines and circles, worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "RvGeOffsetCurve3d.h"
#include "gearc3d.h"
#include "gelnsg3d.h"

namespace {

constexpr double kOffsetTestTol = 1e-9;

// A chain through points: a line between two points, an arc through three (start, middle, end).
struct OffsetTestChain {
  std::vector<std::unique_ptr<AcGeCurve3d>> curves;
  OffsetTestChain& line(double x0, double y0, double x1, double y1) {
    curves.push_back(std::make_unique<AcGeLineSeg3d>(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    return *this;
  }
  OffsetTestChain& arc(AcGePoint3d s, AcGePoint3d m, AcGePoint3d e) {
    curves.push_back(std::make_unique<AcGeCircArc3d>(s, m, e));
    return *this;
  }
  AcGeCompositeCurve3d composite() const {
    AcGeVoidPointerArray list;
    for (const auto& c : curves) list.append(c.get());
    return AcGeCompositeCurve3d(list);
  }
};

// The image of curve `index` of the chain, whole; null when it is dropped.
std::unique_ptr<AcGeCurve3d> mappedCurve(const RvGeOffsetCurve3d& offset, const OffsetTestChain& chain, size_t index) {
  AcGeCurve3d* moved = nullptr;
  if (offset.shift_translate(*chain.curves[index], moved) == 0) return nullptr;
  return std::unique_ptr<AcGeCurve3d>(moved);
}

AcGePoint3d startOf(const AcGeCurve3d& curve) {
  AcGeInterval range;
  curve.getInterval(range);
  return curve.evalPoint(range.lowerBound());
}

AcGePoint3d endOf(const AcGeCurve3d& curve) {
  AcGeInterval range;
  curve.getInterval(range);
  return curve.evalPoint(range.upperBound());
}

void expectAt(const AcGePoint3d& actual, double x, double y, double tol = kOffsetTestTol) {
  EXPECT_NEAR(actual.x, x, tol);
  EXPECT_NEAR(actual.y, y, tol);
  EXPECT_NEAR(actual.z, 0.0, tol);
}

// The crossing of two circles nearest the point (both circles must cross).
AcGePoint3d circleCrossingNear(AcGePoint3d c1, double r1, AcGePoint3d c2, double r2, AcGePoint3d near) {
  const double d = c1.distanceTo(c2);
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const double h = std::sqrt(r1 * r1 - a * a);
  const AcGeVector3d u = (c2 - c1) / d;
  const AcGeVector3d v(-u.y, u.x, 0);
  const AcGePoint3d base = c1 + u * a;
  const AcGePoint3d p = base + v * h, q = base - v * h;
  return p.distanceTo(near) <= q.distanceTo(near) ? p : q;
}

// (0,0)-(10,0)-(10,10) turns left: to the right (outside) both offset lines reach the mitre point (11,-1),
// sqrt 2 from the corner; to the left (inside) both stop at (9,1).
TEST(OffsetCurve, AnLCornerIsMitredOnBothSides) {
  OffsetTestChain chain;
  chain.line(0, 0, 10, 0).line(10, 0, 10, 10);
  const struct {
    double distance, x, y, startY, endX;
  } cases[] = {{-1.0, 11.0, -1.0, -1.0, 11.0}, {1.0, 9.0, 1.0, 1.0, 9.0}};
  for (const auto& c : cases) {
    RvGeOffsetCurve3d offset(chain.composite(), c.distance);
    EXPECT_EQ(offset.side(), c.distance >= 0 ? 1 : -1);
    EXPECT_EQ(offset.distance(), 1.0);
    auto first = mappedCurve(offset, chain, 0), second = mappedCurve(offset, chain, 1);
    ASSERT_TRUE(first && second) << c.distance;
    expectAt(startOf(*first), 0.0, c.startY);
    expectAt(endOf(*first), c.x, c.y);
    expectAt(startOf(*second), c.x, c.y);
    expectAt(endOf(*second), c.endX, 10.0);
    EXPECT_NEAR(endOf(*first).distanceTo(AcGePoint3d(10, 0, 0)), std::sqrt(2.0), kOffsetTestTol);
  }
  // A piece from the middle of the first line to the corner ends at the mitre point too; its start is
  // the point beside its own start.
  RvGeOffsetCurve3d outside(chain.composite(), -1.0);
  AcGeLineSeg3d half(AcGePoint3d(5, 0, 0), AcGePoint3d(10, 0, 0));
  AcGeCurve3d* moved = nullptr;
  ASSERT_EQ(outside.shift_translate(half, moved), 1);
  std::unique_ptr<AcGeCurve3d> owned(moved);
  expectAt(startOf(*moved), 5.0, -1.0);
  expectAt(endOf(*moved), 11.0, -1.0);
  // A point of the chain goes beside itself.
  AcGePoint3d point;
  ASSERT_EQ(outside.shift_translate(AcGePoint3d(4, 0, 0), point), 1);
  expectAt(point, 4.0, -1.0);
}

// A turn of 60 degrees: the mitre point lies d / cos(30 degrees) = 1.154701 d from the vertex on the
// bisector, on either side and at any distance.
TEST(OffsetCurve, ASixtyDegreeTurnMitresAtTheSecantOfHalfTheTurn) {
  const double c60 = std::cos(std::numbers::pi / 3), s60 = std::sin(std::numbers::pi / 3);
  OffsetTestChain chain;
  chain.line(0, 0, 10, 0).line(10, 0, 10 + 10 * c60, 10 * s60);
  EXPECT_NEAR(1.0 / std::cos(std::numbers::pi / 6), 1.154701, 1e-6);
  for (double d : {-2.0, -1.0, 0.5, 1.0, 3.0}) {
    RvGeOffsetCurve3d offset(chain.composite(), d);
    auto first = mappedCurve(offset, chain, 0), second = mappedCurve(offset, chain, 1);
    ASSERT_TRUE(first && second) << d;
    const AcGePoint3d corner = endOf(*first);
    EXPECT_NEAR(corner.distanceTo(AcGePoint3d(10, 0, 0)), std::fabs(d) / std::cos(std::numbers::pi / 6), 1e-9) << d;
    EXPECT_TRUE(corner.isEqualTo(startOf(*second))) << d;
    // On the bisector: the direction 90 + 30 degrees to the left, its opposite to the right.
    const double angle = std::atan2(corner.y, corner.x - 10.0);
    EXPECT_NEAR(std::cos(angle - (d > 0 ? 2 * std::numbers::pi / 3 : -std::numbers::pi / 3)), 1.0, 1e-12) << d;
  }
}

// An arc of radius 5 turning left: 4 to the left (+1), 6 to the right (-1); turning right the other way
// round; an arc of radius 2 offset 3 towards its centre collapses and its pieces are dropped.
TEST(OffsetCurve, ArcsOffsetByRadiusAndCollapse) {
  const struct {
    AcGePoint3d middle;
    double distance;
    double radius;  // 0: dropped
  } cases[] = {{{0, 5, 0}, 1.0, 4.0},   {{0, 5, 0}, -1.0, 6.0}, {{0, -5, 0}, 1.0, 6.0},
               {{0, -5, 0}, -1.0, 4.0}, {{0, 5, 0}, 5.0, 0.0},  {{0, 5, 0}, -5.0, 10.0}};
  for (const auto& c : cases) {
    OffsetTestChain chain;
    chain.arc(AcGePoint3d(5, 0, 0), c.middle, AcGePoint3d(-5, 0, 0));
    RvGeOffsetCurve3d offset(chain.composite(), c.distance);
    auto mapped = mappedCurve(offset, chain, 0);
    if (c.radius == 0.0) {
      EXPECT_EQ(mapped, nullptr) << c.distance;
      continue;
    }
    ASSERT_TRUE(mapped) << c.distance;
    ASSERT_EQ(mapped->type(), AcGe::kCircArc3d);
    const auto& arc = static_cast<const AcGeCircArc3d&>(*mapped);
    EXPECT_NEAR(arc.radius(), c.radius, kOffsetTestTol) << c.distance;
    expectAt(arc.center(), 0.0, 0.0);
    expectAt(startOf(arc), c.radius, 0.0);
    expectAt(endOf(arc), -c.radius, 0.0);
  }
  OffsetTestChain small;
  small.arc(AcGePoint3d(2, 0, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(-2, 0, 0));
  RvGeOffsetCurve3d inwards(small.composite(), 3.0);
  EXPECT_EQ(mappedCurve(inwards, small, 0), nullptr);
  AcGePoint3d point;
  EXPECT_EQ(inwards.shift_translate(AcGePoint3d(0, 2, 0), point), 0);
}

// The closed square (0,0)-(10,0)-(10,10)-(0,10) offset outwards: every corner, the first one too, is
// mitred, so that the parallel runs from (-1,-1) round to (11,11) and back.
TEST(OffsetCurve, AClosedSquareIsMitredAtEveryCornerTheFirstToo) {
  OffsetTestChain chain;
  chain.line(0, 0, 10, 0).line(10, 0, 10, 10).line(10, 10, 0, 10).line(0, 10, 0, 0);
  RvGeOffsetCurve3d offset(chain.composite(), -1.0);
  const double corners[][2] = {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}};
  for (size_t i = 0; i < 4; ++i) {
    auto side = mappedCurve(offset, chain, i);
    ASSERT_TRUE(side) << i;
    expectAt(startOf(*side), corners[i][0], corners[i][1]);
    expectAt(endOf(*side), corners[i + 1][0], corners[i + 1][1]);
  }
  // Inwards the sides stop at (1,1) ... (1,9).
  RvGeOffsetCurve3d inside(chain.composite(), 1.0);
  auto last = mappedCurve(inside, chain, 3), first = mappedCurve(inside, chain, 0);
  ASSERT_TRUE(last && first);
  expectAt(endOf(*last), 1.0, 1.0);
  expectAt(startOf(*first), 1.0, 1.0);
}

// Collinear lines have no junction point and simply meet; the corner after them is the next segment's,
// so the first line is not stretched over the second one to the corner.
TEST(OffsetCurve, CollinearLinesMeetAndTheNextCornerJoinsTheRightSegment) {
  OffsetTestChain chain;
  chain.line(0, 0, 5, 0).line(5, 0, 10, 0).line(10, 0, 10, 10);
  RvGeOffsetCurve3d offset(chain.composite(), -1.0);
  auto first = mappedCurve(offset, chain, 0), second = mappedCurve(offset, chain, 1),
       third = mappedCurve(offset, chain, 2);
  ASSERT_TRUE(first && second && third);
  expectAt(endOf(*first), 5.0, -1.0);
  expectAt(startOf(*second), 5.0, -1.0);
  expectAt(endOf(*second), 11.0, -1.0);
  expectAt(startOf(*third), 11.0, -1.0);
}

// A short middle segment whose offset turns over is dropped and its neighbours meet where their offset
// lines cross: (0,0)-(10,0)-(10,0.5)-(0,3) offset 1 inwards joins y = 1 with the third line's parallel.
TEST(OffsetCurve, ASegmentThatTurnsOverIsDroppedAndItsNeighboursJoin) {
  OffsetTestChain chain;
  chain.line(0, 0, 10, 0).line(10, 0, 10, 0.5).line(10, 0.5, 0, 3);
  RvGeOffsetCurve3d offset(chain.composite(), 1.0);
  EXPECT_EQ(mappedCurve(offset, chain, 1), nullptr);
  // The third line's parallel: through (10,0.5) moved 1 to the left of its direction u.
  const AcGeVector3d u = AcGeVector3d(-10, 2.5, 0).normal();
  const AcGePoint3d through = AcGePoint3d(10, 0.5, 0) + AcGeVector3d(-u.y, u.x, 0);
  const double s = (1.0 - through.y) / u.y;
  const double x = through.x + s * u.x;
  auto first = mappedCurve(offset, chain, 0), third = mappedCurve(offset, chain, 2);
  ASSERT_TRUE(first && third);
  expectAt(endOf(*first), x, 1.0);
  expectAt(startOf(*third), x, 1.0);
}

// A line running into an arc at a corner: the line's parallel and the arc's offset circle meet; the
// arc (0,0)-(10,0) then (10,0)-(11,4)-(10,8) has its centre at (2.5,4), radius 8.5, so the right
// parallel y = -1 meets the circle of radius 9.5 at x = 2.5 + sqrt(9.5^2 - 25), the left one y = 1 the
// circle of radius 7.5 at x = 2.5 + sqrt(7.5^2 - 9).
TEST(OffsetCurve, ALineAndAnArcMeetOnTheArcsCircle) {
  OffsetTestChain chain;
  chain.line(0, 0, 10, 0).arc(AcGePoint3d(10, 0, 0), AcGePoint3d(11, 4, 0), AcGePoint3d(10, 8, 0));
  const struct {
    double distance, y, x;
  } cases[] = {{-1.0, -1.0, 2.5 + std::sqrt(9.5 * 9.5 - 25)}, {1.0, 1.0, 2.5 + std::sqrt(7.5 * 7.5 - 9)}};
  for (const auto& c : cases) {
    RvGeOffsetCurve3d offset(chain.composite(), c.distance);
    auto line = mappedCurve(offset, chain, 0), arc = mappedCurve(offset, chain, 1);
    ASSERT_TRUE(line && arc) << c.distance;
    expectAt(endOf(*line), c.x, c.y);
    expectAt(startOf(*arc), c.x, c.y);
  }
}

// Two arcs at an outer corner stop short of each other; they meet where their full circles cross next to
// the corner, and the line after them joins the second arc, not the first.
TEST(OffsetCurve, ArcsAtAnOuterCornerMeetOnTheirCircles) {
  // The first arc turns right about (5,-12), radius 13; the second left about (-2,5), radius 13; the
  // corner at (10,0) turns left, so to the right the first shrinks to 12 and the second grows to 14.
  OffsetTestChain chain;
  chain.arc(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 1, 0), AcGePoint3d(10, 0, 0))
      .arc(AcGePoint3d(10, 0, 0), AcGePoint3d(11, 5, 0), AcGePoint3d(10, 10, 0))
      .line(10, 10, 0, 20);
  RvGeOffsetCurve3d offset(chain.composite(), -1.0);
  const AcGePoint3d expected =
      circleCrossingNear(AcGePoint3d(5, -12, 0), 12.0, AcGePoint3d(-2, 5, 0), 14.0, AcGePoint3d(10, 0, 0));
  // Pieces as the pattern makes them: three-point arcs through points of the chain.
  const AcGeCircArc3d& a = static_cast<const AcGeCircArc3d&>(*chain.curves[0]);
  const AcGeCircArc3d piece(a.evalPoint(0.3 * a.endAng()), a.evalPoint(0.6 * a.endAng()), a.endPoint());
  AcGeCurve3d* moved = nullptr;
  ASSERT_EQ(offset.shift_translate(piece, moved), 1);
  std::unique_ptr<AcGeCurve3d> owned(moved);
  expectAt(endOf(*moved), expected.x, expected.y, 1e-8);
  auto second = mappedCurve(offset, chain, 1);
  ASSERT_TRUE(second);
  expectAt(startOf(*second), expected.x, expected.y, 1e-8);
  // The second arc's end meets the line's parallel: both end at one point, off the first arc's circle.
  auto line = mappedCurve(offset, chain, 2);
  ASSERT_TRUE(line);
  EXPECT_TRUE(endOf(*second).isEqualTo(startOf(*line)));
  EXPECT_GT(std::fabs(startOf(*line).distanceTo(AcGePoint3d(5, -12, 0)) - 12.0), 0.1);
}

// A first arc that collapses leaves the rest of the chain mitred.
TEST(OffsetCurve, ACollapsedFirstSegmentLeavesTheRestJoined) {
  OffsetTestChain chain;
  chain.arc(AcGePoint3d(-4, 0, 0), AcGePoint3d(-2, -2, 0), AcGePoint3d(0, 0, 0)).line(0, 0, 10, 0).line(10, 0, 10, 10);
  RvGeOffsetCurve3d offset(chain.composite(), 3.0);
  EXPECT_EQ(mappedCurve(offset, chain, 0), nullptr);
  auto first = mappedCurve(offset, chain, 1), second = mappedCurve(offset, chain, 2);
  ASSERT_TRUE(first && second);
  expectAt(endOf(*first), 7.0, 3.0);
  expectAt(startOf(*second), 7.0, 3.0);
}

// Distance 0 gives the chain itself; copies evaluate their own parallel; a changed distance evaluates again.
TEST(OffsetCurve, DistanceZeroCopiesAndNewDistances) {
  OffsetTestChain chain;
  chain.line(0, 0, 10, 0).line(10, 0, 10, 10);
  RvGeOffsetCurve3d offset(chain.composite(), 0.0);
  EXPECT_EQ(offset.GetOffsetCurve(), nullptr);
  auto same = mappedCurve(offset, chain, 0);
  ASSERT_TRUE(same);
  expectAt(startOf(*same), 0, 0);
  expectAt(endOf(*same), 10, 0);
  RvGeOffsetCurve3d copy(offset);
  offset.SetOffsetDistance(-1.0);
  EXPECT_EQ(offset.side(), -1);
  auto moved = mappedCurve(offset, chain, 0), unchanged = mappedCurve(copy, chain, 0);
  ASSERT_TRUE(moved && unchanged);
  expectAt(endOf(*moved), 11, -1);
  expectAt(endOf(*unchanged), 10, 0);
  copy = offset;
  auto assigned = mappedCurve(copy, chain, 1);
  ASSERT_TRUE(assigned);
  expectAt(startOf(*assigned), 11, -1);
}

}  // namespace
