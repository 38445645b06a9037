// Fillets between two tangents computed by the engine: arcs, biclothoids and clothoid-arc-clothoid
// chains checked against closed formulas and against the continuity of position, direction and
// curvature at every joint.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"

namespace fillet_corner {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFilletCornerTol = 1e-9;

struct P {
  double x, y;
};

double dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance of q from the line through a and b.
double lineDistance(P a, P b, P q) {
  return std::fabs((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / dist(a, b);
}

// A corner whose first tangent runs along +X into the vertex (0, 0) and whose second leaves it turned by
// `deflection` (radians, positive to the left), legs of the given lengths.
struct Corner {
  double p1x, p1y, vx = 0, vy = 0, p3x, p3y;
  Corner(double deflection, double leg1 = 100, double leg2 = 100)
      : p1x(-leg1), p1y(0), p3x(leg2 * std::cos(deflection)), p3y(leg2 * std::sin(deflection)) {}
  P p1() const { return {p1x, p1y}; }
  P v() const { return {vx, vy}; }
  P p3() const { return {p3x, p3y}; }
};

struct Arc {
  double r = 0, cx = 0, cy = 0, sx = 0, sy = 0, ex = 0, ey = 0, length = 0;
  P c() const { return {cx, cy}; }
  P s() const { return {sx, sy}; }
  P e() const { return {ex, ey}; }
};

// The arc touches both tangents at its start and end.
void expectTangentArc(const Corner& k, const Arc& a, double R) {
  EXPECT_NEAR(std::fabs(a.r), R, kFilletCornerTol * R);
  EXPECT_NEAR(lineDistance(k.p1(), k.v(), a.c()), R, kFilletCornerTol * 100);
  EXPECT_NEAR(lineDistance(k.v(), k.p3(), a.c()), R, kFilletCornerTol * 100);
  EXPECT_NEAR(dist(a.c(), a.s()), R, kFilletCornerTol * 100);
  EXPECT_NEAR(dist(a.c(), a.e()), R, kFilletCornerTol * 100);
  EXPECT_NEAR(lineDistance(k.p1(), k.v(), a.s()), 0.0, kFilletCornerTol * 100);
  EXPECT_NEAR(lineDistance(k.v(), k.p3(), a.e()), 0.0, kFilletCornerTol * 100);
}

int arcByRadius(Corner k, double radius, Arc& a) {
  a = Arc{};
  a.r = radius;
  return RV_JCL_C1(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &a.r, &a.cx, &a.cy, &a.sx, &a.sy, &a.ex, &a.ey,
                   &a.length);
}

TEST(FilletArc, RightAngleWithLegsOf100AndRadius20) {
  Corner k(kPi / 2);  // a left turn
  Arc a;
  ASSERT_EQ(arcByRadius(k, 20, a), 0);
  expectTangentArc(k, a, 20);
  EXPECT_NEAR(dist(a.s(), k.v()), 20, kFilletCornerTol);
  EXPECT_NEAR(dist(a.e(), k.v()), 20, kFilletCornerTol);
  EXPECT_NEAR(a.cx, -20, kFilletCornerTol);
  EXPECT_NEAR(a.cy, 20, kFilletCornerTol);
  EXPECT_LT(a.r, 0.0);  // counter-clockwise
  EXPECT_NEAR(a.length, 20 * kPi / 2, kFilletCornerTol);
}

// Tangent length R tan(theta / 2) for both senses and several deflections.
TEST(FilletArc, TangentLengthIsRadiusTimesTanHalfDeflection) {
  for (double degrees : {10.0, 45.0, 90.0, 120.0, 160.0}) {
    for (int sense : {1, -1}) {
      const double theta = sense * degrees * kPi / 180;
      Corner k(theta, 500, 500);
      Arc a;
      ASSERT_EQ(arcByRadius(k, -30, a), 0) << degrees;
      const double t = 30 * std::tan(std::fabs(theta) / 2);
      EXPECT_NEAR(dist(a.s(), k.v()), t, 1e-9 * t) << degrees;
      EXPECT_NEAR(dist(a.e(), k.v()), t, 1e-9 * t) << degrees;
      EXPECT_EQ(a.r > 0, sense < 0) << degrees;  // a right turn is clockwise: positive
      expectTangentArc(k, a, 30);
    }
  }
}

TEST(FilletArc, LengthStartAndEndPointGiveTheSameArc) {
  Corner k(1.1, 300, 250);
  Arc ref;
  ASSERT_EQ(arcByRadius(k, 40, ref), 0);
  Arc a;
  a.length = 40 * 1.1;
  ASSERT_EQ(RV_JCL_C2(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &a.r, &a.cx, &a.cy, &a.sx, &a.sy, &a.ex, &a.ey,
                      &a.length),
            0);
  EXPECT_NEAR(a.r, ref.r, 1e-9);
  Arc b;
  b.sx = ref.sx;
  b.sy = ref.sy + 0.5;  // off the tangent: projected onto it
  ASSERT_EQ(RV_JCS_C3(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &b.r, &b.cx, &b.cy, &b.sx, &b.sy, &b.ex, &b.ey,
                      &b.length),
            0);
  EXPECT_NEAR(b.r, ref.r, 1e-9);
  EXPECT_NEAR(b.sy, 0.0, 1e-12);
  Arc c;
  c.ex = ref.ex;
  c.ey = ref.ey;
  ASSERT_EQ(RV_JCL_C4(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &c.r, &c.cx, &c.cy, &c.sx, &c.sy, &c.ex, &c.ey,
                      &c.length),
            0);
  EXPECT_NEAR(c.r, ref.r, 1e-9);
  EXPECT_NEAR(c.cx, ref.cx, 1e-9);
  EXPECT_NEAR(c.cy, ref.cy, 1e-9);
}

TEST(FilletArc, ThroughAPoint) {
  Corner k(-0.9, 200, 200);
  double qx = -5, qy = -8;
  Arc a;
  ASSERT_EQ(RV_JCL_C5(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, &a.r, &a.cx, &a.cy, &a.sx, &a.sy, &a.ex,
                      &a.ey, &a.length),
            0);
  const double R = std::fabs(a.r);
  expectTangentArc(k, a, R);
  EXPECT_NEAR(dist(a.c(), {qx, qy}), R, 1e-9);
  EXPECT_GT(a.r, 0.0);  // right turn
}

TEST(FilletArc, EverySolutionThroughAPointAscending) {
  Corner k(kPi / 2, 1000, 1000);
  double qx = -3, qy = 4, maxRadius = 0;
  std::vector<double> records(7 * 1000);
  int count = 0;
  ASSERT_EQ(RV_JCL_C5S(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, records.data(), &count, &maxRadius), 0);
  ASSERT_EQ(count, 2);
  // Circles tangent to both axes of the corner through (-3, 4): centre (-R, R), (R-3)^2 + (R-4)^2 = R^2.
  const double expected[2] = {7 - std::sqrt(24.0), 7 + std::sqrt(24.0)};
  for (int i = 0; i < 2; ++i) {
    const double* rec = &records[7 * i];
    EXPECT_NEAR(std::fabs(rec[2]), expected[i], 1e-9);
    EXPECT_NEAR(rec[0], -expected[i], 1e-9);
    EXPECT_NEAR(rec[1], expected[i], 1e-9);
    EXPECT_NEAR(dist({rec[0], rec[1]}, {qx, qy}), expected[i], 1e-9);
  }
  maxRadius = 10;
  ASSERT_EQ(RV_JCL_C5S(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, records.data(), &count, &maxRadius), 0);
  EXPECT_EQ(count, 1);
  ASSERT_EQ(RV_JCL_C6(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, records.data(), &count), 0);
  EXPECT_EQ(count, 2);
}

TEST(FilletArc, ImpossibleRequestsFail) {
  Arc a;
  EXPECT_EQ(arcByRadius(Corner(0.0), 20, a), -2);               // straight on
  EXPECT_EQ(arcByRadius(Corner(kPi), 20, a), -2);               // turning back
  EXPECT_EQ(arcByRadius(Corner(kPi / 2, 10, 100), 20, a), -2);  // tangent length 20 beyond a leg of 10
  EXPECT_EQ(arcByRadius(Corner(kPi / 2, 0, 100), 20, a), -1);   // leg of length 0
  EXPECT_EQ(arcByRadius(Corner(kPi / 2), 0, a), -1);
  Corner k(kPi / 2);
  double qx = 5, qy = -5;  // outside the corner
  EXPECT_EQ(RV_JCL_C5(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, &a.r, &a.cx, &a.cy, &a.sx, &a.sy, &a.ex,
                      &a.ey, &a.length),
            -2);
}

// --- Clothoids --------------------------------------------------------------------------------------------

struct Spiral {
  double r1 = 0, r2 = 0, len = 0, bx = 0, by = 0, dx = 0, dy = 0;
};

struct Frame {
  P point;
  double angle;   // tangent direction, radians
  double radius;  // signed, positive clockwise
};

Frame at(Spiral s, double distance) {
  double off = 0, px = 0, py = 0, radius = 0, angle = 0, tx = 0, ty = 0;
  EXPECT_EQ(
      RV_JCL_F6(&s.r1, &s.r2, &s.len, &s.bx, &s.by, &s.dx, &s.dy, &off, &distance, &px, &py, &radius, &angle, &tx, &ty),
      0);
  return {{px, py}, angle, radius};
}

double angleDiff(double a, double b) { return std::remainder(a - b, 2 * kPi); }

// Start on the first tangent along it, end on the second along it, the two clothoids joined with the
// same point, direction and curvature.
void expectBiclothoid(const Corner& k, const Spiral& a, const Spiral& b, double deflection) {
  const Frame s = at(a, 0), m1 = at(a, a.len), m2 = at(b, 0), e = at(b, b.len);
  EXPECT_NEAR(lineDistance(k.p1(), k.v(), s.point), 0, 1e-9);
  EXPECT_NEAR(angleDiff(s.angle, 0), 0, 1e-12);
  EXPECT_NEAR(dist(m1.point, m2.point), 0, 1e-9);
  EXPECT_NEAR(angleDiff(m1.angle, m2.angle), 0, 1e-12);
  EXPECT_NEAR(m1.radius, m2.radius, 1e-9 * std::fabs(m1.radius));
  EXPECT_NEAR(lineDistance(k.v(), k.p3(), e.point), 0, 1e-9);
  EXPECT_NEAR(angleDiff(e.angle, deflection), 0, 1e-12);
  // Straight at both ends (curvature 0 up to rounding).
  EXPECT_GE(std::fabs(s.radius), 1e12);
  EXPECT_GE(std::fabs(e.radius), 1e12);
}

using BiRoutine = int (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                          double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                          double*, double*, double*, double*, double*);

int symmetrical(BiRoutine routine, Corner k, double radius, Spiral& a, Spiral& b) {
  double mx = 0, my = 0, x1 = 0, x2 = 0;
  return routine(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &radius, &mx, &my, &x1, &x2, &a.r1, &a.r2, &a.len, &a.bx,
                 &a.by, &a.dx, &a.dy, &b.r1, &b.r2, &b.len, &b.bx, &b.by, &b.dx, &b.dy);
}

TEST(FilletBiclothoid, SymmetricalEachClothoidTurnsHalfTheDeflection) {
  for (double deflection : {0.3, -1.2, 2.0}) {
    Corner k(deflection, 1000, 1000);
    Spiral a, b;
    ASSERT_EQ(symmetrical(RV_JCL_B1, k, 150, a, b), 0) << deflection;
    // Turn of a clothoid from straight to R over L: L / (2R).
    EXPECT_NEAR(a.len / (2 * 150), std::fabs(deflection) / 2, 1e-12);
    EXPECT_NEAR(b.len, a.len, 1e-12);
    EXPECT_NEAR(std::fabs(at(a, a.len).radius), 150, 1e-6);
    expectBiclothoid(k, a, b, deflection);
    // Symmetry: start and end equally far from the vertex.
    EXPECT_NEAR(dist(at(a, 0).point, k.v()), dist(at(b, b.len).point, k.v()), 1e-9);
  }
}

TEST(FilletBiclothoid, PointsAndLengthsGiveTheSameSymmetricalPair) {
  Corner k(0.8, 1000, 1000);
  Spiral a, b;
  ASSERT_EQ(symmetrical(RV_JCL_B1, k, 200, a, b), 0);
  double mx = 0, my = 0, x0 = 0, x1 = 0, x2 = 0;
  Spiral c, d;
  double qx = a.bx, qy = a.by;
  ASSERT_EQ(RV_JCL_B2(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, &mx, &my, &x1, &x2, &c.r1, &c.r2, &c.len,
                      &c.bx, &c.by, &c.dx, &c.dy, &d.r1, &d.r2, &d.len, &d.bx, &d.by, &d.dx, &d.dy),
            0);
  EXPECT_NEAR(c.r2, 200, 1e-9);
  EXPECT_NEAR(dist({mx, my}, {d.bx, d.by}), 0, 1e-9);
  EXPECT_NEAR(x1, std::sqrt(200 * a.len), 1e-9);  // A
  const P end = at(b, b.len).point;
  qx = end.x;
  qy = end.y;
  ASSERT_EQ(RV_JCS_B3(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, &mx, &my, &x1, &x2, &c.r1, &c.r2, &c.len,
                      &c.bx, &c.by, &c.dx, &c.dy, &d.r1, &d.r2, &d.len, &d.bx, &d.by, &d.dx, &d.dy),
            0);
  EXPECT_NEAR(c.r2, 200, 1e-7);
  double length = a.len;
  ASSERT_EQ(RV_JCL_B4(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &length, &x0, &mx, &my, &x1, &x2, &c.r1, &c.r2,
                      &c.len, &c.bx, &c.by, &c.dx, &c.dy, &d.r1, &d.r2, &d.len, &d.bx, &d.by, &d.dx, &d.dy),
            0);
  EXPECT_NEAR(x0, 200, 1e-9);
  EXPECT_NEAR(c.bx, a.bx, 1e-9);
}

TEST(FilletBiclothoid, UnsymmetricalByLengthsRatioAndPoints) {
  Corner k(-1.0, 1000, 1000);
  double mx = 0, my = 0, x0 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0;
  Spiral a, b;
  a.len = 60;
  b.len = 140;
  ASSERT_EQ(RV_JCL_B8(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &x0, &mx, &my, &x1, &x2, &x3, &x4, &a.r1, &a.r2,
                      &a.len, &a.bx, &a.by, &a.dx, &a.dy, &b.r1, &b.r2, &b.len, &b.bx, &b.by, &b.dx, &b.dy),
            0);
  // The turns add up to the deflection: (L1 + L2) / (2R) = 1.
  EXPECT_NEAR(x0, 100, 1e-12);
  EXPECT_NEAR(a.len, 60, 1e-12);
  EXPECT_NEAR(b.len, 140, 1e-12);
  expectBiclothoid(k, a, b, -1.0);

  double radius = 100, ratio = 140.0 / 60.0;
  Spiral c, d;
  ASSERT_EQ(
      RV_JCL_B7(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &radius, &ratio, &mx, &my, &x1, &x2, &x3, &x4, &c.r1,
                &c.r2, &c.len, &c.bx, &c.by, &c.dx, &c.dy, &d.r1, &d.r2, &d.len, &d.bx, &d.by, &d.dx, &d.dy),
      0);
  EXPECT_NEAR(c.bx, a.bx, 1e-9);
  EXPECT_NEAR(d.len, 140, 1e-9);

  double qx = a.bx, qy = a.by;
  ASSERT_EQ(
      RV_JCL_B5(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, &ratio, &mx, &my, &x1, &x2, &x3, &x4, &c.r1,
                &c.r2, &c.len, &c.bx, &c.by, &c.dx, &c.dy, &d.r1, &d.r2, &d.len, &d.bx, &d.by, &d.dx, &d.dy),
      0);
  EXPECT_NEAR(x3, 100, 1e-9);
  const P end = at(b, b.len).point;
  qx = end.x;
  qy = end.y;
  ASSERT_EQ(
      RV_JCL_B9(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, &ratio, &mx, &my, &x1, &x2, &x3, &x4, &c.r1,
                &c.r2, &c.len, &c.bx, &c.by, &c.dx, &c.dy, &d.r1, &d.r2, &d.len, &d.bx, &d.by, &d.dx, &d.dy),
      0);
  EXPECT_NEAR(x3, 100, 1e-7);
  expectBiclothoid(k, c, d, -1.0);
}

// The design twins refuse a clothoid turning by more than a right angle.
TEST(FilletBiclothoid, DesignTwinRefusesClothoidsBeyondARightAngle) {
  Corner k(2.9, 100000, 100000);
  double radius = 100, ratio = 10, mx = 0, my = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0;
  Spiral c, d;
  auto run = [&](auto routine) {
    return routine(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &radius, &ratio, &mx, &my, &x1, &x2, &x3, &x4, &c.r1,
                   &c.r2, &c.len, &c.bx, &c.by, &c.dx, &c.dy, &d.r1, &d.r2, &d.len, &d.bx, &d.by, &d.dx, &d.dy);
  };
  EXPECT_EQ(run(RV_JCL_B7), 0);
  EXPECT_GT(d.len / (2 * radius), kPi / 2);
  EXPECT_EQ(run(RV_JCS_B7), -2);
}

struct Chain {
  Arc arc;
  Spiral a, b;
  double a1 = 0, a2 = 0;
};

int chainByRadius(decltype(&RV_JCL_D1) routine, Corner k, double l1, double l2, double radius, Chain& c) {
  c = Chain{};
  c.arc.r = radius;
  Arc& r = c.arc;
  return routine(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &l1, &l2, &r.r, &r.cx, &r.cy, &r.sx, &r.sy, &r.ex, &r.ey,
                 &r.length, &c.a.r1, &c.a.r2, &c.a.len, &c.a.bx, &c.a.by, &c.a.dx, &c.a.dy, &c.a1, &c.b.r1, &c.b.r2,
                 &c.b.len, &c.b.bx, &c.b.by, &c.b.dx, &c.b.dy, &c.a2);
}

// Clothoid, arc and clothoid joined in position, direction and curvature, the ends on the tangents.
void expectChain(const Corner& k, const Chain& c, double R, double deflection) {
  const Frame s = at(c.a, 0), m1 = at(c.a, c.a.len), m2 = at(c.b, 0), e = at(c.b, c.b.len);
  EXPECT_NEAR(lineDistance(k.p1(), k.v(), s.point), 0, 1e-9);
  EXPECT_NEAR(dist(m1.point, c.arc.s()), 0, 1e-9);
  EXPECT_NEAR(dist(m2.point, c.arc.e()), 0, 1e-9);
  EXPECT_NEAR(dist(c.arc.c(), c.arc.s()), R, 1e-9);
  EXPECT_NEAR(dist(c.arc.c(), c.arc.e()), R, 1e-9);
  EXPECT_NEAR(std::fabs(m1.radius), R, 1e-7);
  EXPECT_NEAR(std::fabs(m2.radius), R, 1e-7);
  // The arc's tangent at its start is the first clothoid's end direction: the radius to it is normal.
  const double nx = c.arc.sx - c.arc.cx, ny = c.arc.sy - c.arc.cy;
  EXPECT_NEAR(nx * std::cos(m1.angle) + ny * std::sin(m1.angle), 0, 1e-9);
  EXPECT_NEAR(lineDistance(k.v(), k.p3(), e.point), 0, 1e-9);
  EXPECT_NEAR(angleDiff(e.angle, deflection), 0, 1e-12);
  // The arc turns by what the clothoids leave of the deflection.
  EXPECT_NEAR(c.arc.length / R, std::fabs(deflection) - (c.a.len + c.b.len) / (2 * R), 1e-12);
}

TEST(FilletChain, RadiusAndLengths) {
  Corner k(1.3, 1000, 1000);
  Chain c;
  ASSERT_EQ(chainByRadius(RV_JCL_D1, k, 40, 70, 120, c), 0);
  EXPECT_LT(c.arc.r, 0.0);
  EXPECT_NEAR(c.a1, std::sqrt(120 * 40.0), 1e-9);
  expectChain(k, c, 120, 1.3);
  // Clothoids longer than the deflection allows.
  EXPECT_EQ(chainByRadius(RV_JCL_D1, k, 200, 200, 120, c), -2);
}

TEST(FilletChain, ReverseTwinRunsFromTheSecondTangent) {
  Corner k(-0.7, 1000, 1000);
  Chain c;
  ASSERT_EQ(chainByRadius(RV_JCL_D1S, k, 30, 50, 200, c), 0);
  // Started on the second tangent, ended on the first, turning the other way.
  EXPECT_NEAR(lineDistance(k.v(), k.p3(), at(c.a, 0).point), 0, 1e-9);
  EXPECT_NEAR(lineDistance(k.p1(), k.v(), at(c.b, c.b.len).point), 0, 1e-9);
  EXPECT_LT(c.arc.r, 0.0);
}

TEST(FilletChain, CentreStartAndEndPointGiveTheSameChain) {
  Corner k(1.0, 1000, 800);
  Chain ref;
  ASSERT_EQ(chainByRadius(RV_JCL_D1, k, 50, 80, 150, ref), 0);

  Chain c;
  c.arc.r = 150;
  c.arc.cx = ref.arc.cx;
  c.arc.cy = ref.arc.cy;
  Arc& r = c.arc;
  ASSERT_EQ(RV_JCL_D2(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &r.r, &r.cx, &r.cy, &r.sx, &r.sy, &r.ex, &r.ey,
                      &r.length, &c.a.r1, &c.a.r2, &c.a.len, &c.a.bx, &c.a.by, &c.a.dx, &c.a.dy, &c.a1, &c.b.r1,
                      &c.b.r2, &c.b.len, &c.b.bx, &c.b.by, &c.b.dx, &c.b.dy, &c.a2),
            0);
  EXPECT_NEAR(c.a.len, 50, 1e-6);
  EXPECT_NEAR(c.b.len, 80, 1e-6);
  expectChain(k, c, 150, 1.0);

  for (auto routine : {RV_JCL_D3, RV_JCL_D4}) {
    const bool start = routine == RV_JCL_D3;
    const P q = start ? P{ref.a.bx, ref.a.by} : at(ref.b, ref.b.len).point;
    double qx = q.x, qy = q.y, l1 = 50, l2 = 80, maxRadius = 0;
    Chain d;
    Arc& s = d.arc;
    ASSERT_EQ(routine(&k.p1x, &k.p1y, &k.vx, &k.vy, &k.p3x, &k.p3y, &qx, &qy, &l1, &l2, &maxRadius, &s.cx, &s.cy, &s.sx,
                      &s.sy, &s.ex, &s.ey, &s.length, &s.r, &d.a.r1, &d.a.r2, &d.a.len, &d.a.bx, &d.a.by, &d.a.dx,
                      &d.a.dy, &d.a1, &d.b.r1, &d.b.r2, &d.b.len, &d.b.bx, &d.b.by, &d.b.dx, &d.b.dy, &d.a2),
              0);
    EXPECT_NEAR(std::fabs(s.r), 150, 1e-7) << start;
    expectChain(k, d, std::fabs(s.r), 1.0);
  }
}

}  // namespace fillet_corner
