/*
 * Exercises circular arcs in the plane and in space: construction from three points, from a bulge
 * and from a centre, then evaluation, closest points, tangents, intersections and transforms.
 * Expected values come from unit circles and simple triangles, so they can be worked out by hand.
 * Arcs are mostly judged through their end points, middle point and sense together, since centre
 * and radius alone do not tell an arc from its complement. Tests that change an arc in place read
 * it again after each change, and the intersection tests reuse one set of output variables from
 * call to call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gearc2d.h"
#include "gearc3d.h"
#include "geline2d.h"
#include "geline3d.h"
#include "gelnsg2d.h"
#include "geplane.h"

namespace ge_circ_arc_test {
constexpr double kCircArcPi = 3.14159265358979323846;
// Passed where a result went through trigonometry or roots and must still be close; comparisons
// without it use the library's default tolerance.
const AcGeTol kFine(1e-12, 1e-12);
// Cosine and sine of 45 degrees; kR3 below is the sine of 60 degrees, the half chord of a unit
// circle at distance 0.5 from its centre.
const double kR2 = std::sqrt(2.0) / 2.0;
const double kR3 = std::sqrt(3.0) / 2.0;

TEST(AcGeCircArc2d, ThreePointFormFindsCentreRadiusAndSense) {
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 0));
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint2d(1, 0), kFine));
  EXPECT_NEAR(arc.radius(), 1.0, 1e-14);
  EXPECT_TRUE(arc.isClockWise());  // over the top from left to right
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint2d(0, 0), kFine));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(2, 0), kFine));
  // Angles grow along the travel even on a clockwise arc, so the sweep is positive and the mean of
  // both angles lands on the middle point.
  EXPECT_NEAR(arc.endAng() - arc.startAng(), kCircArcPi, 1e-14);
  EXPECT_TRUE(arc.evalPoint((arc.startAng() + arc.endAng()) / 2).isEqualTo(AcGePoint2d(1, 1), kFine));
  EXPECT_NEAR(arc.length(), kCircArcPi, 1e-14);

  const AcGeCircArc2d ccw(AcGePoint2d(2, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 0));
  EXPECT_FALSE(ccw.isClockWise());
  // A three-quarter arc: start (1,0), through (0,-1)... counter-clockwise the long way round.
  const AcGeCircArc2d big(AcGePoint2d(1, 0), AcGePoint2d(-1, 0), AcGePoint2d(0, -1));
  EXPECT_FALSE(big.isClockWise());
  // The given points sit at angles 0, pi and 3pi/2. The second point picks the long way: a
  // clockwise quarter would join the same ends without passing (-1, 0).
  EXPECT_NEAR(big.endAng() - big.startAng(), 1.5 * kCircArcPi, 1e-14);
}

TEST(AcGeCircArc2d, ThreePointFormRefusesCollinearPoints) {
  AcGeCircArc2d arc(AcGePoint2d(5, 5), 2.0);
  AcGe::ErrorCondition err;
  // The arc starts with a centre and radius that these points cannot produce, so the checks below
  // show that a refused call leaves the old circle in place.
  arc.set(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2), err);
  EXPECT_EQ(err, AcGe::kLinearlyDependentArg1Arg2Arg3);
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint2d(5, 5)));
  EXPECT_DOUBLE_EQ(arc.radius(), 2.0);
  // Two equal points are also collinear with the third, yet the coincidence is the error expected
  // here.
  arc.set(AcGePoint2d(0, 0), AcGePoint2d(0, 0), AcGePoint2d(2, 2), err);
  EXPECT_EQ(err, AcGe::kEqualArg1Arg2);
}

// One row of the bulge table: the two ends and the bulge go in, the remaining fields are what the
// arc must report.
struct BulgeCase {
  AcGePoint2d s, e;
  double bulge;
  AcGePoint2d center;
  double radius;
  bool clockWise;
  AcGePoint2d mid;  // the arc's middle point
};

TEST(AcGeCircArc2d, BulgeFormIsTangentOfQuarterAngle) {
  // The bulge is the tangent of a quarter of the sweep, here (pi/2)/4 = pi/8. Its sign carries the
  // sense: positive runs counter-clockwise, negative clockwise.
  const double q = std::tan(kCircArcPi / 8);  // a quarter circle
  const BulgeCase cases[] = {
      {{1, 0}, {0, 1}, q, {0, 0}, 1.0, false, {kR2, kR2}},
      {{1, 0}, {0, 1}, -q, {1, 1}, 1.0, true, {1 - kR2, 1 - kR2}},
      {{0, 0}, {2, 0}, 1.0, {1, 0}, 1.0, false, {1, -1}},  // half circle below the chord
      {{0, 0}, {2, 0}, -1.0, {1, 0}, 1.0, true, {1, 1}},   // half circle above
      // Three quarters of a circle: tan(3pi/8), the centre on the far side of the chord.
      {{1, 0}, {0, -1}, std::tan(3 * kCircArcPi / 8), {0, 0}, 1.0, false, {-kR2, kR2}},
  };
  for (const auto& c : cases) {
    // The false flag makes the number count as that tangent. For the first row it is about 0.414;
    // times half the chord, 0.707, this gives a height of 0.293, which is 1 - kR2.
    const AcGeCircArc2d arc(c.s, c.e, c.bulge, false);
    EXPECT_TRUE(arc.center().isEqualTo(c.center, kFine)) << c.bulge;
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_EQ(arc.isClockWise(), c.clockWise);
    EXPECT_TRUE(arc.startPoint().isEqualTo(c.s, kFine));
    EXPECT_TRUE(arc.endPoint().isEqualTo(c.e, kFine));
    // Centre, radius and both ends would also fit the complementary arc; the middle point shows
    // which part is covered.
    EXPECT_TRUE(arc.evalPoint((arc.startAng() + arc.endAng()) / 2).isEqualTo(c.mid, kFine)) << c.bulge;
    EXPECT_NEAR(arc.bulge(), c.bulge, 1e-12);
  }
}

TEST(AcGeCircArc2d, BulgeFlagTrueReadsTheHeightOverTheChord) {
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(2, 0), 1.0);  // height 1 over a chord of 2
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint2d(1, 0), kFine));
  // Read as a height, 1 is divided by the half chord, also 1. The tangent is then 1 and the arc a
  // half circle, which is why the centre falls on the chord.
  EXPECT_NEAR(arc.bulge(), 1.0, 1e-12);
  AcGeCircArc2d unchanged(AcGePoint2d(7, 7), 3.0);
  unchanged.set(AcGePoint2d(0, 0), AcGePoint2d(2, 0), 0.0, false);  // a straight chord is no arc
  EXPECT_TRUE(unchanged.center().isEqualTo(AcGePoint2d(7, 7)));
  // Equal ends give a chord without direction, so no centre can be found and the arc again stays
  // as it was.
  unchanged.set(AcGePoint2d(1, 1), AcGePoint2d(1, 1), 0.5, false);
  EXPECT_TRUE(unchanged.center().isEqualTo(AcGePoint2d(7, 7)));
}

TEST(AcGeCircArc2d, CentreFormAnglesAndClockwiseSense) {
  const AcGeCircArc2d ccw(AcGePoint2d(0, 0), 2.0, 0.0, kCircArcPi / 2);
  EXPECT_TRUE(ccw.startPoint().isEqualTo(AcGePoint2d(2, 0), kFine));
  EXPECT_TRUE(ccw.endPoint().isEqualTo(AcGePoint2d(0, 2), kFine));
  const AcGeCircArc2d cw(AcGePoint2d(0, 0), 2.0, 0.0, kCircArcPi / 2, AcGeVector2d::kXAxis, true);
  // The angles stay 0 to pi/2; the clockwise flag changes the side towards which they are
  // measured, so pi/2 lies at -Y.
  EXPECT_TRUE(cw.endPoint().isEqualTo(AcGePoint2d(0, -2), kFine));
  EXPECT_TRUE(cw.evalPoint(kCircArcPi / 4).isEqualTo(AcGePoint2d(std::sqrt(2.0), -std::sqrt(2.0)), kFine));
  // Reference vector along Y: angle 0 is at (0, r).
  const AcGeCircArc2d refY(AcGePoint2d(1, 1), 1.0, 0.0, kCircArcPi, AcGeVector2d(0, 3));
  // The reference vector has length 3 but the start is 1 away from the centre: its direction
  // counts, its length does not.
  EXPECT_TRUE(refY.startPoint().isEqualTo(AcGePoint2d(1, 2), kFine));
  EXPECT_TRUE(refY.endPoint().isEqualTo(AcGePoint2d(1, 0), kFine));
  // An end angle below the start is taken one turn later.
  const AcGeCircArc2d wrap(AcGePoint2d(0, 0), 1.0, 1.5 * kCircArcPi, 0.5 * kCircArcPi);
  // The end 0.5pi becomes 2.5pi, a sweep of pi over the right half. The point (1, 0) is at 2pi,
  // inside that range, while (-1, 0) at pi or 3pi is outside.
  EXPECT_NEAR(wrap.endAng() - wrap.startAng(), kCircArcPi, 1e-14);
  EXPECT_TRUE(wrap.isOn(AcGePoint2d(1, 0)));
  EXPECT_FALSE(wrap.isOn(AcGePoint2d(-1, 0)));
}

TEST(AcGeCircArc2d, ParamOfClosestPointAndTangent) {
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0, 0.0, kCircArcPi / 2);
  EXPECT_NEAR(arc.paramOf(AcGePoint2d(kR2, kR2)), kCircArcPi / 4, 1e-14);
  EXPECT_TRUE(arc.closestPointTo(AcGePoint2d(3, 3)).isEqualTo(AcGePoint2d(kR2, kR2), kFine));
  // The nearest point of the full circle is at a small negative angle, outside 0 to pi/2, so the
  // answer falls back to the nearer end. The next line does the same past the other end.
  EXPECT_TRUE(arc.closestPointTo(AcGePoint2d(2, -0.1)).isEqualTo(AcGePoint2d(1, 0), kFine));
  EXPECT_TRUE(arc.closestPointTo(AcGePoint2d(-1, 5)).isEqualTo(AcGePoint2d(0, 1), kFine));
  AcGeLine2d t;
  ASSERT_TRUE(arc.tangent(AcGePoint2d(kR2, kR2), t));
  // The parallel test accepts either sign, so this does not fix which way the tangent line runs.
  EXPECT_TRUE(t.direction().isParallelTo(AcGeVector2d(-1, 1)));
  // This point is on the full circle but not on the arc, and that is enough for a refusal.
  EXPECT_FALSE(arc.tangent(AcGePoint2d(-1, 0), t));
  EXPECT_TRUE(arc.tangentAt(0.0).isEqualTo(AcGeVector2d(0, 1), kFine));
  const AcGeCircArc2d cw(AcGePoint2d(0, 0), 1.0, 0.0, kCircArcPi / 2, AcGeVector2d::kXAxis, true);
  EXPECT_TRUE(cw.tangentAt(0.0).isEqualTo(AcGeVector2d(0, -1), kFine));
  AcGe::EntityId kind;
  EXPECT_FALSE(arc.isDegenerate(kind));
  EXPECT_TRUE(AcGeCircArc2d(AcGePoint2d(1, 1), 0.0).isDegenerate(kind));
  EXPECT_EQ(kind, AcGe::kPointEnt2d);
}

TEST(AcGeCircArc2d, ComplementKeepsEndsAndTakesTheOtherPart) {
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0, 0.0, kCircArcPi / 2);
  // The ends must keep their roles, so going round the other part means turning the sense: 2pi -
  // pi/2 leaves a sweep of 3pi/2. A second call undoes the first.
  arc.setToComplement();
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint2d(1, 0), kFine));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(0, 1), kFine));
  EXPECT_NEAR(arc.endAng() - arc.startAng(), 1.5 * kCircArcPi, 1e-14);
  EXPECT_TRUE(arc.isOn(AcGePoint2d(-1, 0)));
  EXPECT_FALSE(arc.isOn(AcGePoint2d(kR2, kR2)));
  arc.setToComplement();
  EXPECT_FALSE(arc.isClockWise());
  EXPECT_TRUE(arc.isOn(AcGePoint2d(kR2, kR2)));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(0, 1), kFine));
}

TEST(AcGeCircArc2d, ReverseParamRunsThePathBackwards) {
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0, 0.0, kCircArcPi / 2);
  // Unlike the complement, this swaps the ends as well as the sense, so the arc covers the same
  // points as before.
  arc.reverseParam();
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint2d(0, 1), kFine));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(1, 0), kFine));
  EXPECT_TRUE(arc.isOn(AcGePoint2d(kR2, kR2)));
}

TEST(AcGeCircArc2d, IntersectWithLines) {
  const AcGeCircArc2d upper(AcGePoint2d(0, 0), 1.0, 0.0, kCircArcPi);
  int n = 0;
  AcGePoint2d p1, p2;
  ASSERT_TRUE(upper.intersectWith(AcGeLine2d(AcGePoint2d(0, 0.5), AcGeVector2d(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 2);
  // At y = 0.5 the crossings are at x = +-sqrt(1 - 0.25). The left one is expected first, which is
  // the order along the line, not along the counter-clockwise arc.
  EXPECT_TRUE(p1.isEqualTo(AcGePoint2d(-kR3, 0.5), kFine));
  EXPECT_TRUE(p2.isEqualTo(AcGePoint2d(kR3, 0.5), kFine));
  // Only the crossing within the arc counts.
  const AcGeCircArc2d quarter(AcGePoint2d(0, 0), 1.0, 0.0, kCircArcPi / 2);
  ASSERT_TRUE(quarter.intersectWith(AcGeLine2d(AcGePoint2d(0, 0.5), AcGeVector2d(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(p1.isEqualTo(AcGePoint2d(kR3, 0.5), kFine));
  // A tangent line touches once.
  ASSERT_TRUE(upper.intersectWith(AcGeLine2d(AcGePoint2d(5, 1), AcGeVector2d(-1, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(p1.isEqualTo(AcGePoint2d(0, 1), kFine));
  // A segment that stops short of the arc.
  EXPECT_FALSE(upper.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, 0.5), AcGePoint2d(0.5, 0.5)), n, p1, p2));
  // The segment ends at x = 0.5 while its carrier line would meet the arc at about 0.866, so the
  // segment's own ends must be respected.
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(upper.intersectWith(AcGeLine2d(AcGePoint2d(0, 2), AcGeVector2d(1, 0)), n, p1, p2));
}

TEST(AcGeCircArc2d, IntersectWithArcs) {
  const AcGeCircArc2d a(AcGePoint2d(0, 0), 1.0);
  const AcGeCircArc2d b(AcGePoint2d(1, 0), 1.0);
  int n = 0;
  AcGePoint2d p1, p2;
  ASSERT_TRUE(a.intersectWith(b, n, p1, p2));
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(p1.x, 0.5, 1e-14);
  EXPECT_NEAR(p2.x, 0.5, 1e-14);
  // The order of the two crossings is left open here: either may come first as long as they mirror
  // each other in the X axis.
  EXPECT_NEAR(std::fabs(p1.y), kR3, 1e-14);
  EXPECT_NEAR(p1.y, -p2.y, 1e-14);
  // Externally tangent circles.
  ASSERT_TRUE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(3, 0), 2.0), n, p1, p2));
  // The centre distance 3 equals the sum of the radii 1 + 2, so both solutions merge and are
  // reported as one.
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(p1.isEqualTo(AcGePoint2d(1, 0), kFine));
  // Only the upper half of b: one point.
  ASSERT_TRUE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(1, 0), 1.0, 0.0, kCircArcPi), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(p1.isEqualTo(AcGePoint2d(0.5, kR3), kFine));
  EXPECT_FALSE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(0, 0), 2.0), n, p1, p2));  // concentric
  EXPECT_FALSE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(5, 0), 1.0), n, p1, p2));  // apart
}

TEST(AcGeCircArc3d, ThreePointFormAndEvaluation) {
  // The points (1,0,0), (0,1,0), (-1,0,0) of the unit circle in the XY plane, counter-clockwise about +Z.
  const AcGeCircArc3d arc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d::kOrigin, kFine));
  EXPECT_NEAR(arc.radius(), 1.0, 1e-14);
  EXPECT_TRUE(arc.normal().isEqualTo(AcGeVector3d::kZAxis, kFine));
  EXPECT_NEAR(arc.endAng() - arc.startAng(), kCircArcPi, 1e-14);
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(-1, 0, 0), kFine));
  // A tilted circle: centre (1,1,1), through three points at distance 2.
  const AcGeCircArc3d tilted(AcGePoint3d(3, 1, 1), AcGePoint3d(1, 3, 1), AcGePoint3d(1, 1, 3));
  const double r = std::sqrt(8.0) / std::sqrt(3.0);  // circumradius of an equilateral triangle of side sqrt(8)
  EXPECT_NEAR(tilted.radius(), r, 1e-13);
  EXPECT_TRUE(tilted.normal().isParallelTo(AcGeVector3d(1, 1, 1)));
  // The point (1, 1, 1) is 2 away from the three points but off their plane x + y + z = 5.
  // Dropping it onto that plane gives 5/3 on each axis, and a radius of about 1.633.
  EXPECT_TRUE(tilted.center().isEqualTo(AcGePoint3d(5.0 / 3, 5.0 / 3, 5.0 / 3), kFine));
}

TEST(AcGeCircArc3d, CentreFormTangentAndClosestPoint) {
  const AcGeCircArc3d arc(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.0, kCircArcPi / 2);
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint3d(2, 0, 1), kFine));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(0, 2, 1), kFine));
  // The query point drops to the arc's plane z = 1 and then moves along its 45 degree ray to
  // radius 2, giving sqrt(2) for x and y.
  EXPECT_TRUE(
      arc.closestPointTo(AcGePoint3d(5, 5, 9)).isEqualTo(AcGePoint3d(std::sqrt(2.0), std::sqrt(2.0), 1), kFine));
  AcGeLine3d t;
  ASSERT_TRUE(arc.tangent(AcGePoint3d(2, 0, 1), t));
  EXPECT_TRUE(t.direction().isEqualTo(-AcGeVector3d::kYAxis, kFine));  // against the travel
  EXPECT_NEAR(arc.length(), kCircArcPi, 1e-14);
  // Normal -Z turns the sense: angle pi/2 lies at -Y.
  const AcGeCircArc3d down(AcGePoint3d(0, 0, 0), -AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 0.0, kCircArcPi / 2);
  EXPECT_TRUE(down.endPoint().isEqualTo(AcGePoint3d(0, -1, 0), kFine));
}
}  // namespace ge_circ_arc_test

namespace ge_circ_arc_test {
TEST(AcGeCircArc2d, TransformsKeepTheArcOnItsImage) {
  const double k = std::sqrt(2.0) / 2.0;
  // Scaled by 2 about the origin and moved by (1, 0): centre (1, 0), radius 2.
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0, 0.0, 3.14159265358979323846 / 2);
  // The right-hand factor acts first: the start (1, 0) is scaled to (2, 0), then moved to (3, 0).
  // In the other order the centre would end at (2, 0).
  arc.transformBy(AcGeMatrix2d::translation(AcGeVector2d(1, 0)) * AcGeMatrix2d::scaling(2.0));
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint2d(1, 0)));
  EXPECT_NEAR(arc.radius(), 2.0, 1e-14);
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint2d(3, 0), AcGeTol(1e-12, 1e-12)));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(1, 2), AcGeTol(1e-12, 1e-12)));
  // Mirrored in the Y axis: from (-1, 0) to (0, 1), now clockwise, through (-k, k).
  AcGeCircArc2d m(AcGePoint2d(0, 0), 1.0, 0.0, 3.14159265358979323846 / 2);
  m.mirror(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(0, 1)));
  // A reflection reverses orientation, so the sense has to turn with the ends. Left
  // counter-clockwise, the path from (-1, 0) to (0, 1) would take three quarters of the circle and
  // miss (-k, k).
  EXPECT_TRUE(m.isClockWise());
  EXPECT_TRUE(m.startPoint().isEqualTo(AcGePoint2d(-1, 0), AcGeTol(1e-12, 1e-12)));
  EXPECT_TRUE(m.endPoint().isEqualTo(AcGePoint2d(0, 1), AcGeTol(1e-12, 1e-12)));
  EXPECT_TRUE(m.isOn(AcGePoint2d(-k, k)));
}
}  // namespace ge_circ_arc_test
