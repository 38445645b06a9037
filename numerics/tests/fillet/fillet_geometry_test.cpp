// RvGeFillet members on the library's own routines: the fillets they return meet their tangents and
// circles, and the pieces of a transition join in position, direction and curvature.
#include "fillet_support.h"

namespace {

// Distance of q from the line through a and b.
double lineDistance(AcGePoint2d a, AcGePoint2d b, AcGePoint2d q) {
  // With d of unit length the cross product below is the perpendicular distance itself. For a =
  // (0, 0), b = (100, 0) and q = (80, 20), d is (1, 0) and the result 20. The points a and b must
  // differ, or there is no direction to normalise.
  const AcGeVector2d d = (b - a).normal();
  return std::fabs(d.x * (q.y - a.y) - d.y * (q.x - a.x));
}

TEST(FilletGeometry, RightAngleArcOfRadius20) {
  const AcGePoint2d p1(0, 0), v(100, 0), p3(100, 100);
  AcGeCircArc2d arc;
  // Starts at a value other than the expected 0, so the check below proves that the member wrote
  // it.
  int code = 77;
  ASSERT_EQ(RvGeFillet::math_fillet_TT_arc_radius(p1, v, p3, 20, arc, &code), 1);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(arc.radius(), 20, 1e-12);
  EXPECT_NEAR(lineDistance(p1, v, arc.center()), 20, 1e-9);
  EXPECT_NEAR(lineDistance(v, p3, arc.center()), 20, 1e-9);
  // The tangent length is radius * tan(deflection / 2) = 20 * tan(45 degrees) = 20, which puts the
  // arc from (80, 0) to (100, 20) about (80, 20).
  EXPECT_NEAR(arc.startPoint().distanceTo(v), 20, 1e-9);
  EXPECT_NEAR(arc.endPoint().distanceTo(v), 20, 1e-9);
  EXPECT_FALSE(arc.isClockWise());  // a left turn
  EXPECT_NEAR(arc.includedAngle(), kFilletPi / 2, 1e-12);
}

TEST(FilletGeometry, ArcThroughAPoint) {
  // The path turns from direction (1, 0) to (-0.6, -0.8), a right turn, so the arc has to be
  // clockwise.
  const AcGePoint2d p1(0, 0), v(100, 0), p3(40, -80), q(85, -6);
  AcGeCircArc2d arc;
  ASSERT_EQ(RvGeFillet::math_fillet_TT_arc_point_on(p1, v, p3, q, arc), 1);
  EXPECT_NEAR(arc.center().distanceTo(q), arc.radius(), 1e-9);
  EXPECT_TRUE(arc.isOn(q));
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_NEAR(lineDistance(p1, v, arc.center()), arc.radius(), 1e-9);
  EXPECT_NEAR(lineDistance(v, p3, arc.center()), arc.radius(), 1e-9);

  AcArray<void*> arcs;
  // This overload reports success as 0, unlike the single-arc one above, which returns 1. The
  // number of solutions is left open, so each arc found is checked against the point and the first
  // tangent.
  ASSERT_EQ(RvGeFillet::math_fillet_TT_arc_point_on(p1, v, p3, q, arcs), 0);
  ASSERT_GE(arcs.length(), 1);
  for (int i = 0; i < arcs.length(); ++i) {
    const auto* a = static_cast<AcGeCircArc2d*>(arcs[i]);
    EXPECT_NEAR(a->center().distanceTo(q), a->radius(), 1e-9);
    EXPECT_NEAR(lineDistance(p1, v, a->center()), a->radius(), 1e-9);
  }
  deleteArcs(arcs);
}

// The end of a spiral against the start of the next piece: same point, direction and radius.
void expectJoint(RvGeSpiral& before, RvGeSpiral& after) {
  EXPECT_NEAR(before.endPoint().distanceTo(after.startPoint()), 0, 1e-9);
  EXPECT_NEAR(before.tangent(1.0).angleTo(after.tangent(0.0)), 0, 1e-9);
  // Magnitudes are compared, so a difference in the sign convention of the two pieces does not
  // count as a break in curvature.
  EXPECT_NEAR(std::fabs(before.radiusAtParam(1.0)), std::fabs(after.radiusAtParam(0.0)), 1e-6);
}

TEST(FilletGeometry, SymmetricalBiclothoidTurnsHalfTheDeflectionEach) {
  const double deflection = 1.2;
  // The first tangent runs along the x axis into v at the origin and the second leaves at the
  // deflection angle, so each clothoid has to turn 0.6 of the 1.2 radians.
  const AcGePoint2d p1(-1000, 0), v(0, 0), p3(1000 * std::cos(deflection), 1000 * std::sin(deflection));
  RvGeSpiral first, second;
  ASSERT_EQ(RvGeFillet::math_fillet_TT_symmetrical_biclothoid_radius(p1, v, p3, 300, first, second), 1);
  expectJoint(first, second);
  // Turn of each clothoid: its start and end tangents.
  EXPECT_NEAR(first.tangent(0.0).angleTo(first.tangent(1.0)), deflection / 2, 1e-9);
  EXPECT_NEAR(second.tangent(0.0).angleTo(second.tangent(1.0)), deflection / 2, 1e-9);
  EXPECT_NEAR(lineDistance(p1, v, first.startPoint()), 0, 1e-9);
  EXPECT_NEAR(lineDistance(v, p3, second.endPoint()), 0, 1e-9);
  EXPECT_NEAR(first.startPoint().distanceTo(v), second.endPoint().distanceTo(v), 1e-9);
}

TEST(FilletGeometry, ClothoidArcClothoidJoins) {
  // Negative, so the path bends to the right and the arc between the clothoids must be clockwise.
  const double deflection = -0.9;
  const AcGePoint2d p1(-1000, 0), v(0, 0), p3(1000 * std::cos(deflection), 1000 * std::sin(deflection));
  RvGeSpiral first, second;
  AcGeCircArc2d arc;
  ASSERT_EQ(
      RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_length(p1, v, p3, 40, 250, 60, first, arc, second), 1);
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_NEAR(arc.radius(), 250, 1e-7);
  EXPECT_NEAR(first.endPoint().distanceTo(arc.startPoint()), 0, 1e-9);
  EXPECT_NEAR(second.startPoint().distanceTo(arc.endPoint()), 0, 1e-9);
  EXPECT_NEAR(std::fabs(first.radiusAtParam(1.0)), 250, 1e-6);
  EXPECT_NEAR(std::fabs(second.radiusAtParam(0.0)), 250, 1e-6);
  // The arc's radius at its start is normal to the clothoid's end tangent.
  EXPECT_NEAR(first.tangent(1.0).dotProduct(arc.startPoint() - arc.center()), 0, 1e-7);
  EXPECT_NEAR(lineDistance(v, p3, second.endPoint()), 0, 1e-9);
}

TEST(FilletGeometry, TangentCircleArcsTouchBoth) {
  const AcGePoint2d t1(-50, 0), t2(50, 0);
  // The circle's lowest point is (0, 2), just above the tangent line. An arc of radius 5 touching
  // both from outside has its centre at height 5 and 15 away from (0, 12), so x = +-sqrt(225 -
  // 49), about +-13.27: the two solutions expected below.
  const AcGeCircArc2d circle(AcGePoint2d(0, 12), 10);
  AcArray<void*> arcs;
  ASSERT_EQ(RvGeFillet::math_fillet_TC_arc_radius(t1, t2, circle, 5, arcs), 2);
  for (int i = 0; i < arcs.length(); ++i) {
    const auto* a = static_cast<AcGeCircArc2d*>(arcs[i]);
    EXPECT_NEAR(a->radius(), 5, 1e-9);
    EXPECT_NEAR(lineDistance(t1, t2, a->center()), 5, 1e-9);
    EXPECT_NEAR(a->center().distanceTo(circle.center()), 15, 1e-9);
    // The arcs run from the tangent line to the circle, so it is the end point that lies on the
    // circle.
    EXPECT_NEAR(a->endPoint().distanceTo(circle.center()), 10, 1e-9);
  }
  deleteArcs(arcs);

  AcGeCircArc2d first, second;
  // Returns a code, 0 for success, where the radius member above returns a count. Two circles
  // touch the line at (15, 0) and also touch the given circle: one of radius about 6.11 from
  // outside, and one of radius 67.25 that encloses it.
  ASSERT_EQ(RvGeFillet::math_fillet_TC_arc_point_start(t1, t2, circle, AcGePoint2d(15, 0), first, second), 0);
  for (const AcGeCircArc2d* a : {&first, &second}) {
    EXPECT_NEAR(a->startPoint().distanceTo(AcGePoint2d(15, 0)), 0, 1e-9);
    EXPECT_NEAR(lineDistance(t1, t2, a->center()), a->radius(), 1e-9);
    EXPECT_NEAR(a->endPoint().distanceTo(circle.center()), 10, 1e-9);
  }
}

}  // namespace
