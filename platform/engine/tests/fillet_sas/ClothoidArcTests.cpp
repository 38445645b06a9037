// Arcs of a given radius touching a clothoid and a tangent or a circle, and tangents of a circle touching
// a clothoid, computed by the engine. A straight clothoid gives hand-worked corner fillets; a true clothoid
// (straight at its base, radius 50 after 40) is checked against its own integral: every point of contact
// lies on it and the arc or tangent has its direction there.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"

namespace clothoid_arc_tests {

constexpr double kClothoidArcTol = 1e-9;

struct V {
  double x, y;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
double len(V a) { return std::hypot(a.x, a.y); }
double dotv(V a, V b) { return a.x * b.x + a.y * b.y; }

// Spiral block: start radius, end radius, base length, base point, start direction.
struct Block {
  double v[7];
};

// The clothoid from the origin along +X, straight at its base, of radius R at length L, turning by
// sense (+1 left, -1 right): its point and unit tangent at s by Simpson's rule on the angle s^2 / (2 R L).
struct TrueClothoid {
  double R = 50, L = 40;
  int sense = 1;
  double angle(double s) const { return sense * s * s / (2 * R * L); }
  V tangent(double s) const { return {std::cos(angle(s)), std::sin(angle(s))}; }
  V point(double s) const {
    const int n = 4000;
    const double h = s / n;
    double x = 0, y = 0;
    for (int i = 0; i <= n; ++i) {
      const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
      x += w * std::cos(angle(i * h));
      y += w * std::sin(angle(i * h));
    }
    return {x * h / 3, y * h / 3};
  }
  // Base length of the point of the curve nearest p (Newton from the best of a scan), and its distance.
  double nearest(V p, double& distance) const {
    double best = 0, bestD = 1e300;
    for (int i = 0; i <= 80; ++i) {
      const double s = L * i / 80;
      const double d = len(p - point(s));
      if (d < bestD) bestD = d, best = s;
    }
    for (int k = 0; k < 30; ++k) best += dotv(p - point(best), tangent(best));
    distance = len(p - point(best));
    return best;
  }
};

// Which way the engine turns the block {1e20, 50, 40, 0, 0, 1, 0}: the one whose curve holds a far point.
TrueClothoid engineClothoid() {
  Block b{{1e20, 50, 40, 0, 0, 1, 0}};
  double off = 0, s = 40, x = 0, y = 0;
  EXPECT_EQ(RV_JCL_F3(&b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6], &off, &s, &x, &y), 0);
  TrueClothoid c;
  c.sense = y > 0 ? 1 : -1;
  EXPECT_NEAR(len(V{x, y} - c.point(40)), 0.0, 1e-9);
  return c;
}

struct Arcs {
  int code = 99, count = -7;
  std::vector<double> records = std::vector<double>(7000, 0.0);
  V centre(int i) const { return {records[7 * i], records[7 * i + 1]}; }
  double r(int i) const { return records[7 * i + 2]; }
  V start(int i) const { return {records[7 * i + 3], records[7 * i + 4]}; }
  V end(int i) const { return {records[7 * i + 5], records[7 * i + 6]}; }
};

Arcs lineArcs(V t1, V t2, Block b, double R, bool design = false) {
  Arcs a;
  double tol = 1e-10;
  auto routine = design ? RV_JCS_CA3 : RV_JCL_CA3;
  a.code = routine(&t1.x, &t1.y, &t2.x, &t2.y, &b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6], &R, &tol,
                   a.records.data(), &a.count);
  return a;
}

Arcs circleArcs(V c, double cr, Block b, double R, bool design = false) {
  Arcs a;
  double tol = 1e-10;
  auto routine = design ? RV_JCS_CA4 : RV_JCL_CA4;
  a.code = routine(&c.x, &c.y, &cr, &b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6], &R, &tol,
                   a.records.data(), &a.count);
  return a;
}

// The straight clothoid x = 0, 0 <= y <= 100.
const Block kStraight{{1e20, 1e20, 100, 0, 0, 0, 1}};

bool holds(const Arcs& a, V centre, V start, V end) {
  for (int i = 0; i < a.count; ++i)
    if (len(a.centre(i) - centre) < kClothoidArcTol && len(a.start(i) - start) < kClothoidArcTol &&
        len(a.end(i) - end) < kClothoidArcTol)
      return true;
  return false;
}

TEST(ClothoidArcs, ArcsOfARadiusBetweenALineAndAStraightClothoidAreTheCornerFillets) {
  const Arcs a = lineArcs({-100, 50}, {100, 50}, kStraight, 10);
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(a.count, 4);
  for (double sx : {-10.0, 10.0})
    for (double sy : {-10.0, 10.0}) EXPECT_TRUE(holds(a, {sx, 50 + sy}, {sx, 50}, {0, 50 + sy})) << sx << " " << sy;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(std::fabs(a.r(i)), 10, kClothoidArcTol);
    // The shorter turn from start to end: clockwise (positive) exactly when the turn is negative.
    const V u = a.start(i) - a.centre(i), w = a.end(i) - a.centre(i);
    EXPECT_EQ(a.r(i) > 0, u.x * w.y - u.y * w.x < 0);
  }
}

TEST(ClothoidArcs, ArcsOfARadiusBetweenACircleAndAStraightClothoid) {
  // The circle about (20, 50) of radius 5 and arcs of radius 10 touching the line x = 0: their centres lie
  // on x = +-10, 15 from (20, 50) touching it from outside (y = 50 +- sqrt(125)), 5 from inside (none).
  const Arcs a = circleArcs({20, 50}, 5, kStraight, 10);
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(a.count, 2);
  const double h = std::sqrt(125.0);
  EXPECT_TRUE(holds(a, {10, 50 + h}, {20 - 10 / 3.0, 50 + h / 3}, {0, 50 + h}));
  EXPECT_TRUE(holds(a, {10, 50 - h}, {20 - 10 / 3.0, 50 - h / 3}, {0, 50 - h}));
  for (int i = 0; i < a.count; ++i) {
    EXPECT_NEAR(len(a.start(i) - V{20, 50}), 5, kClothoidArcTol);
    EXPECT_NEAR(len(a.start(i) - a.centre(i)), 10, kClothoidArcTol);
    EXPECT_NEAR(std::fabs(a.end(i).x), 0, kClothoidArcTol);
  }
}

TEST(ClothoidArcs, ArcsTouchingATrueClothoidTouchItWhereTheyEnd) {
  const TrueClothoid c = engineClothoid();
  const Block b{{1e20, 50, 40, 0, 0, 1, 0}};
  const double side = c.sense;  // the line and the circle on the side the clothoid turns to
  const Arcs onLine = lineArcs({-50, 10 * side}, {50, 10 * side}, b, 4);
  const Arcs onCircle = circleArcs({30, 15 * side}, 6, b, 4);
  for (const Arcs* a : {&onLine, &onCircle}) {
    ASSERT_EQ(a->code, 0);
    ASSERT_GT(a->count, 0);
    for (int i = 0; i < a->count; ++i) {
      double d = 0;
      const double s = c.nearest(a->end(i), d);
      EXPECT_NEAR(d, 0.0, kClothoidArcTol) << i;
      // The radius to the point of contact is normal to the clothoid there.
      EXPECT_NEAR(dotv(a->end(i) - a->centre(i), c.tangent(s)), 0.0, kClothoidArcTol) << i;
      EXPECT_NEAR(len(a->end(i) - a->centre(i)), 4, kClothoidArcTol);
      EXPECT_NEAR(len(a->start(i) - a->centre(i)), 4, kClothoidArcTol);
    }
  }
  for (int i = 0; i < onLine.count; ++i) EXPECT_NEAR(onLine.start(i).y, 10 * side, kClothoidArcTol);
  for (int i = 0; i < onCircle.count; ++i) EXPECT_NEAR(len(onCircle.start(i) - V{30, 15 * side}), 6, kClothoidArcTol);
}

TEST(ClothoidArcs, TangentsOfACircleTouchingATrueClothoid) {
  const TrueClothoid c = engineClothoid();
  Block b{{1e20, 50, 40, 0, 0, 1, 0}};
  double cx = 20, cy = -8 * c.sense, cr = 5, tol = 1e-10;
  double records[40] = {};
  int count = -7;
  ASSERT_EQ(
      RV_JCL_RR2(&cx, &cy, &cr, &b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6], &tol, records, &count),
      0);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const V q{records[4 * i], records[4 * i + 1]}, p{records[4 * i + 2], records[4 * i + 3]};
    EXPECT_NEAR(len(q - V{cx, cy}), cr, kClothoidArcTol);
    EXPECT_NEAR(dotv(p - q, q - V{cx, cy}), 0.0, 1e-8);  // perpendicular to the radius at the circle
    double d = 0;
    const double s = c.nearest(p, d);
    EXPECT_NEAR(d, 0.0, kClothoidArcTol);
    const V t = c.tangent(s), u = p - q;
    EXPECT_NEAR((t.x * u.y - t.y * u.x) / len(u), 0.0, kClothoidArcTol);  // along the clothoid's tangent
  }
}

Arcs lineArcsThrough(V p, V t1, V t2, Block b) {
  Arcs a;
  double tol = 1e-10;
  a.code = RV_JCL_CA1(&b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6], &p.x, &p.y, &t1.x, &t1.y, &t2.x,
                      &t2.y, &tol, a.records.data(), &a.count);
  return a;
}

Arcs circleArcsThrough(V p, V c, double cr, Block b, bool design = false) {
  Arcs a;
  double tol = 1e-10;
  auto routine = design ? RV_JCS_CA2 : RV_JCL_CA2;
  a.code = routine(&b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6], &p.x, &p.y, &c.x, &c.y, &cr, &tol,
                   a.records.data(), &a.count);
  return a;
}

TEST(ClothoidArcs, ArcsThroughAPointBetweenALineAndAStraightClothoid) {
  // Circles touching x = 0 and y = 50 through (3, 44): centre (R, 50 - R) with R^2 - 18 R + 45 = 0, so
  // R = 3 (centre (3, 47)) and R = 15 (centre (15, 35)); no other quadrant has one.
  const Arcs a = lineArcsThrough({3, 44}, {-100, 50}, {100, 50}, kStraight);
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(a.count, 2);
  EXPECT_TRUE(holds(a, {3, 47}, {3, 50}, {0, 47}));
  EXPECT_TRUE(holds(a, {15, 35}, {15, 50}, {0, 35}));
}

TEST(ClothoidArcs, ArcsThroughAPointBetweenACircleAndAClothoid) {
  const V p{3, 44}, q{20, 50};
  const Arcs a = circleArcsThrough(p, q, 5, kStraight);
  ASSERT_EQ(a.code, 0);
  ASSERT_GT(a.count, 0);
  for (int i = 0; i < a.count; ++i) {
    const double R = std::fabs(a.r(i)), d = len(a.centre(i) - q);
    EXPECT_NEAR(len(p - a.centre(i)), R, kClothoidArcTol);
    EXPECT_TRUE(std::fabs(d - (5 + R)) < kClothoidArcTol || std::fabs(d - std::fabs(5 - R)) < kClothoidArcTol) << i;
    EXPECT_NEAR(len(a.start(i) - q), 5, kClothoidArcTol);
    EXPECT_NEAR(len(a.start(i) - a.centre(i)), R, kClothoidArcTol);
    EXPECT_NEAR(a.end(i).x, 0, kClothoidArcTol);
    EXPECT_NEAR(std::fabs(a.centre(i).x), R, kClothoidArcTol);
  }
  const TrueClothoid c = engineClothoid();
  const Block b{{1e20, 50, 40, 0, 0, 1, 0}};
  const V pt{20, 6.0 * c.sense};
  const Arcs onLine = lineArcsThrough(pt, {-50, 10.0 * c.sense}, {50, 10.0 * c.sense}, b);
  const Arcs onCircle = circleArcsThrough(pt, {30, 15.0 * c.sense}, 6, b);
  for (const Arcs* t : {&onLine, &onCircle}) {
    ASSERT_EQ(t->code, 0);
    ASSERT_GT(t->count, 0);
    for (int i = 0; i < t->count; ++i) {
      const double R = std::fabs(t->r(i));
      EXPECT_NEAR(len(pt - t->centre(i)), R, 1e-8);
      double d = 0;
      const double s = c.nearest(t->end(i), d);
      EXPECT_NEAR(d, 0.0, kClothoidArcTol) << i;
      EXPECT_NEAR(dotv(t->end(i) - t->centre(i), c.tangent(s)), 0.0, 1e-8) << i;
      EXPECT_NEAR(len(t->end(i) - t->centre(i)), R, 1e-8);
    }
  }
  for (int i = 0; i < onLine.count; ++i) {
    EXPECT_NEAR(onLine.start(i).y, 10 * c.sense, kClothoidArcTol);
    EXPECT_NEAR(std::fabs(onLine.centre(i).y - 10 * c.sense), std::fabs(onLine.r(i)), 1e-8);
  }
  const Block wound{{1e20, 10, 100, 0, 0, 1, 0}};
  EXPECT_EQ(circleArcsThrough(p, q, 5, wound, true).code, -2);
}

TEST(ClothoidArcs, TangentsOfTwoClothoidsTouchBoth) {
  // The second clothoid is the first turned by a half turn about (30, 2 side): a tangent of the first
  // through that point is one of both, its points of contact symmetrical about it.
  const TrueClothoid c = engineClothoid();
  const double side = c.sense;
  Block a{{1e20, 50, 40, 0, 0, 1, 0}}, b{{1e20, 50, 40, 60, 4 * side, -1, 0}};
  double tol = 1e-10, records[40] = {};
  int count = -7;
  ASSERT_EQ(RV_JCL_RR3(&a.v[0], &a.v[1], &a.v[2], &a.v[3], &a.v[4], &a.v[5], &a.v[6], &b.v[0], &b.v[1], &b.v[2],
                       &b.v[3], &b.v[4], &b.v[5], &b.v[6], &tol, records, &count),
            0);
  ASSERT_GT(count, 0);
  int symmetrical = 0;
  for (int i = 0; i < count; ++i) {
    const V p{records[4 * i], records[4 * i + 1]}, q{records[4 * i + 2], records[4 * i + 3]};
    const V qInFirst{60 - q.x, 4 * side - q.y};
    double dp = 0, dq = 0;
    const double sp = c.nearest(p, dp), sq = c.nearest(qInFirst, dq);
    EXPECT_NEAR(dp, 0.0, kClothoidArcTol);
    EXPECT_NEAR(dq, 0.0, kClothoidArcTol);
    const V u = q - p, tp = c.tangent(sp), tq = c.tangent(sq);
    EXPECT_NEAR((tp.x * u.y - tp.y * u.x) / len(u), 0.0, 1e-9);
    EXPECT_NEAR((tq.x * u.y - tq.y * u.x) / len(u), 0.0, 1e-9);  // the half turn keeps directions parallel
    if (len(V{(p.x + q.x) / 2, (p.y + q.y) / 2} - V{30, 2 * side}) < 1e-9) ++symmetrical;
  }
  EXPECT_GT(symmetrical, 0);
}

TEST(ClothoidArcs, BadInputIsRejectedAndTheDesignTwinsKeepToTheDesignBranch) {
  EXPECT_EQ(lineArcs({0, 0}, {0, 0}, kStraight, 10).code, -1);
  EXPECT_EQ(lineArcs({-100, 50}, {100, 50}, kStraight, 0).code, -1);
  EXPECT_EQ(circleArcs({20, 50}, -5, kStraight, 10).code, -1);
  EXPECT_EQ(lineArcs({-100, 50}, {100, 50}, kStraight, 10, true).code, 0);
  // Radius 10 after 100: the clothoid turns by 100 / 20 = 5 radians, beyond a right angle.
  const Block wound{{1e20, 10, 100, 0, 0, 1, 0}};
  const double side = engineClothoid().sense;
  EXPECT_EQ(lineArcs({-100, 10 * side}, {100, 10 * side}, wound, 4, true).code, -2);
  EXPECT_EQ(circleArcs({0, 10}, 3, wound, 2, true).code, -2);
  EXPECT_EQ(lineArcs({-100, 10 * side}, {100, 10 * side}, wound, 4).code, 0);
}

}  // namespace clothoid_arc_tests
