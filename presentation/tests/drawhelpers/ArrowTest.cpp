// End marks: what the recording context receives for each kind, the point the leader starts from, and
// the elevation of filled marks. Expected geometry worked by hand from the marks' local shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "girecord.h"
#include "rvstDraw.h"

namespace {
constexpr double kArrowPi = 3.141592653589793;
constexpr double kTol = 1e-9;

// The two results of one call: the recorded primitives, and the point where the leader should
// begin.
struct Drawn {
  RvGiDisplayList list;
  AcGePoint3d lineStart;
};

Drawn drawArrow(int kind, const AcGePoint3d& point, double size, double angle, int slant = 1, double scale = 1.0) {
  // The context records into d.list, so d is declared first and outlives it.
  Drawn d;
  RvGiRecordingContext ctx(d.list);
  rvstDrawArrow(ctx.worldDraw(), kind, point, size, angle, d.lineStart, slant, scale);
  return d;
}

// Every point of every recorded primitive (circles and arcs sampled).
std::vector<AcGePoint3d> allPoints(const RvGiDisplayList& list) {
  std::vector<AcGePoint3d> points;
  // Curves are turned into points here, so filled and round marks can be checked the same way as
  // straight ones.
  for (const RvGiPrimitive& p : list.primitives())
    for (const AcGePoint3d& q : p.outline(1e-4)) points.push_back(q);
  return points;
}

// Searches without regard to order, so a test needn't know how a filled shape is split into
// primitives or where its outline begins.
bool hasPoint(const std::vector<AcGePoint3d>& points, const AcGePoint3d& q) {
  for (const AcGePoint3d& p : points)
    if (p.distanceTo(q) < 1e-7) return true;
  return false;
}

void expectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}
}  // namespace

TEST(Arrow, ClosedArrowHeadIsFilledAtThePointsElevation) {
  // For size 2 the head is 2 long and a sixth of that, 1/3, wide to each side. Turned by 90
  // degrees, (x, y) becomes (-y, x), so the corner (2, 1/3) moves to (-1/3, 2). The leader starts
  // at the middle of the base, not at the tip.
  struct Case {
    double angle;
    AcGePoint3d corners[3];
    AcGePoint3d lineStart;
  } cases[] = {
      {0.0, {{0, 0, 5}, {2, 1.0 / 3, 5}, {2, -1.0 / 3, 5}}, {2, 0, 5}},
      {kArrowPi / 2, {{0, 0, 5}, {-1.0 / 3, 2, 5}, {1.0 / 3, 2, 5}}, {0, 2, 5}},
  };
  for (const Case& c : cases) {
    const Drawn d = drawArrow(1, AcGePoint3d(0, 0, 5), 2.0, c.angle);
    ASSERT_FALSE(d.list.primitives().empty());
    const std::vector<AcGePoint3d> points = allPoints(d.list);
    for (const AcGePoint3d& corner : c.corners) EXPECT_TRUE(hasPoint(points, corner)) << c.angle;
    // Checked for all points, not just the corners, so a fill dropped to z = 0 fails.
    for (const AcGePoint3d& p : points) EXPECT_NEAR(p.z, 5.0, kTol);
    expectPoint(d.lineStart, c.lineStart);
  }
}

TEST(Arrow, SlantedTickFollowsTheSlantSign) {
  // A tick of length 1 through the point reaches 0.5 to each side; at 45 degrees that is 0.5 *
  // sqrt(0.5) in x and y.
  const double h = std::sqrt(0.5) / 2;  // 0.3536
  const Drawn up = drawArrow(4, AcGePoint3d(0, 0, 0), 1.0, 0.0, 1);
  ASSERT_EQ(up.list.size(), 1u);
  ASSERT_EQ(up.list[0].points.size(), 2u);
  expectPoint(up.list[0].points[0], AcGePoint3d(-h, -h, 0));
  expectPoint(up.list[0].points[1], AcGePoint3d(h, h, 0));
  // Slant 0 mirrors the tick in y: it now falls from upper left to lower right.
  const Drawn down = drawArrow(4, AcGePoint3d(0, 0, 0), 1.0, 0.0, 0);
  ASSERT_EQ(down.list.size(), 1u);
  expectPoint(down.list[0].points[0], AcGePoint3d(-h, h, 0));
  expectPoint(down.list[0].points[1], AcGePoint3d(h, -h, 0));
  expectPoint(down.lineStart, AcGePoint3d(0, 0, 0));
}

TEST(Arrow, CirclesAndWhereTheLineStarts) {
  // L is size times scale, 4 here. The large circle has radius L / 2 = 2 and the small one L / 4 =
  // 1. A leader from the edge starts at x = 1 + 2 = 3, otherwise it starts at the centre.
  struct Case {
    int kind;
    std::vector<double> radii;
    AcGePoint3d lineStart;
  } cases[] = {
      {6, {2.0}, {1, 2, 3}},       // size 2 scale 2: L = 4
      {11, {2.0}, {3, 2, 3}},      // the same circle, the line from its edge
      {7, {2.0, 1.0}, {3, 2, 3}},  // larger circle first
      {12, {1.0}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    const Drawn d = drawArrow(c.kind, AcGePoint3d(1, 2, 3), 2.0, 0.0, 1, 2.0);
    ASSERT_EQ(d.list.size(), c.radii.size()) << c.kind;
    for (size_t i = 0; i < c.radii.size(); ++i) {
      EXPECT_EQ(d.list[i].kind, RvGiPrimitive::kCircle);
      EXPECT_NEAR(d.list[i].radius, c.radii[i], kTol);
      expectPoint(d.list[i].center, AcGePoint3d(1, 2, 3));
    }
    expectPoint(d.lineStart, c.lineStart);
  }
}

TEST(Arrow, OutlinedShapesAreDrawnAsLines) {
  // Half the base of the triangle of kind 15, about 0.577 for height 1. Its sides are then all 2t
  // long, about 1.155.
  const double t = std::tan(kArrowPi / 6);
  // The lines are listed in drawing order and from start to end, so a reversed stroke fails too.
  // Kinds 5 and 8 are open and let the leader run to the point; kinds 13 and 15 are closed, and it
  // starts at their border.
  struct Case {
    int kind;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
    AcGePoint3d lineStart;
  } cases[] = {
      {5, {{{0, 0, 0}, {1, 1.0 / 6, 0}}, {{0, 0, 0}, {1, -1.0 / 6, 0}}}, {0, 0, 0}},
      {8, {{{0, 0, 0}, {0.5, 0.5, 0}}, {{0, 0, 0}, {0.5, -0.5, 0}}}, {0, 0, 0}},
      {13,
       {{{0.5, 0.5, 0}, {-0.5, 0.5, 0}},
        {{-0.5, 0.5, 0}, {-0.5, -0.5, 0}},
        {{-0.5, -0.5, 0}, {0.5, -0.5, 0}},
        {{0.5, -0.5, 0}, {0.5, 0.5, 0}}},
       {0.5, 0, 0}},
      {15, {{{0, t, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, -t, 0}}, {{0, -t, 0}, {0, t, 0}}}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    const Drawn d = drawArrow(c.kind, AcGePoint3d(0, 0, 0), 1.0, 0.0);
    ASSERT_EQ(d.list.size(), c.lines.size()) << c.kind;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      ASSERT_EQ(d.list[i].points.size(), 2u);
      expectPoint(d.list[i].points[0], c.lines[i].first);
      expectPoint(d.list[i].points[1], c.lines[i].second);
    }
    expectPoint(d.lineStart, c.lineStart);
  }
  // The narrow head: two strokes of length L, 30 degrees apart.
  const Drawn narrow = drawArrow(9, AcGePoint3d(0, 0, 0), 3.0, 0.0);
  ASSERT_EQ(narrow.list.size(), 2u);
  // Both strokes as vectors from their own start, so the test depends on length and opening but
  // not on how the head is placed.
  const AcGeVector3d a = narrow.list[0].points[1] - narrow.list[0].points[0];
  const AcGeVector3d b = narrow.list[1].points[1] - narrow.list[1].points[0];
  EXPECT_NEAR(a.length(), 3.0, kTol);
  EXPECT_NEAR(a.angleTo(b), kArrowPi / 6, kTol);
}

TEST(Arrow, DiscsAndFilledShapes) {
  const Drawn dot = drawArrow(2, AcGePoint3d(0, 0, 1), 2.0, 0.0);
  const std::vector<AcGePoint3d> points = allPoints(dot.list);
  ASSERT_FALSE(points.empty());
  for (const AcGePoint3d& p : points) {
    // All outline points lie on the rim, at radius 2 / 2 = 1, and keep the elevation 1 of the
    // point.
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-6);  // a disc of diameter L
    EXPECT_NEAR(p.z, 1.0, kTol);
  }
  expectPoint(dot.lineStart, AcGePoint3d(1, 0, 1));
  // A quarter turn maps the square onto itself, so the corners can't show the angle; the leader's
  // start can, moving from (1, 0) to (0, 1).
  const Drawn box = drawArrow(14, AcGePoint3d(0, 0, 0), 2.0, kArrowPi / 2);
  const std::vector<AcGePoint3d> corners = allPoints(box.list);
  for (const AcGePoint3d& c :
       {AcGePoint3d(-1, 1, 0), AcGePoint3d(-1, -1, 0), AcGePoint3d(1, -1, 0), AcGePoint3d(1, 1, 0)})
    EXPECT_TRUE(hasPoint(corners, c));
  expectPoint(box.lineStart, AcGePoint3d(0, 1, 0));
}

TEST(Arrow, BreakMarkIsAnSThroughThePoint) {
  const double l = 4.0;
  const Drawn d = drawArrow(17, AcGePoint3d(0, 0, 0), l, 0.0, 1);
  ASSERT_EQ(d.list.size(), 2u);
  // For l = 4 this is about 1.4142, which puts each end l / 2 = 2 from the point. The
  // single-precision root differs by some 2e-8, more than kTol allows, so the test has to repeat
  // it.
  const double half = l / (2 * static_cast<double>(std::sqrt(2.0f)));  // the mark takes the root in single precision
  const AcGePoint3d ends[2] = {AcGePoint3d(half, half, 0), AcGePoint3d(-half, -half, 0)};
  // Chord 2 divided by 2 sin(33°) gives about 1.836, so each arc spans 66 degrees.
  const double radius = l / (4 * std::sin(33 * kArrowPi / 180));
  double side[2] = {};
  for (int i = 0; i < 2; ++i) {
    const RvGiPrimitive& arc = d.list[i];
    ASSERT_EQ(arc.kind, RvGiPrimitive::kArc);
    EXPECT_NEAR(arc.radius, radius, 1e-5);
    const std::vector<AcGePoint3d> pts = arc.outline(1e-5);
    // An arc may be sampled from either end. The end that isn't at the point is the one to
    // compare.
    const bool forward = pts.front().distanceTo(AcGePoint3d::kOrigin) < 1e-6;
    expectPoint(forward ? pts.back() : pts.front(), AcGePoint3d(ends[i].x, ends[i].y, 0));
    // The side of the chord the arc bulges to, seen along the chord from the point.
    const AcGePoint3d mid = pts[pts.size() / 2];
    // The cross product of chord and arc middle: positive when the arc bulges to the left of its
    // chord.
    side[i] = ends[i].x * mid.y - ends[i].y * mid.x;
  }
  EXPECT_GT(side[0], 0.0);  // turned +90 degrees from each chord: opposite sides in the plane
  EXPECT_GT(side[1], 0.0);
  expectPoint(d.lineStart, AcGePoint3d(0, 0, 0));
}

TEST(Arrow, UnknownKindsDrawNothing) {
  // Values below, above and far from the kinds drawn in the other tests.
  for (int kind : {0, 18, -3}) {
    const Drawn d = drawArrow(kind, AcGePoint3d(1, 1, 1), 1.0, 0.0);
    EXPECT_EQ(d.list.size(), 0u);
    // The leader's start is set even when nothing is drawn. The point is away from the origin so
    // that an unset value would show.
    expectPoint(d.lineStart, AcGePoint3d(1, 1, 1));
  }
}
