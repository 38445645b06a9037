// Clothoids from a tangent computed by the engine: each leaves the tangent with zero curvature and meets
// its circle with the circle's curvature, position and tangent direction continuous at the joint.
#include <gtest/gtest.h>

#include <cmath>

#include "RvNumericsEngine.h"
#include "transition_support.h"

namespace engine_transition_tangent_test {

using namespace transition_test;


struct R13Case {
  double t1x, t1y, t2x, t2y, cx, cy, r;
};

class R13Geometry : public ::testing::TestWithParam<R13Case> {};

TEST_P(R13Geometry, TangentToCircleWithMatchingCurvature) {
  R13Case c = GetParam();
  double mx = 0, my = 0, a = 0, turn = 0;
  Block b;
  ASSERT_EQ(RV_JCL_R13(&c.t1x, &c.t1y, &c.t2x, &c.t2y, &c.r, &c.cx, &c.cy, &mx, &my, &a, &turn, &b.r1, &b.r2, &b.len,
                       &b.bx, &b.by, &b.dx, &b.dy),
            0);
  const V t1{c.t1x, c.t1y}, t2{c.t2x, c.t2y}, centre{c.cx, c.cy};
  const V u{(t2.x - t1.x) / norm(t2 - t1), (t2.y - t1.y) / norm(t2 - t1)};
  // Start: on the tangent, along it, straight.
  EXPECT_NEAR(cross(u, V{b.bx, b.by} - t1), 0.0, 1e-10);
  EXPECT_NEAR(b.dx * u.x + b.dy * u.y, norm(V{b.dx, b.dy}), 1e-12);
  EXPECT_GE(std::fabs(b.r1), 1e19);
  // End: the circle's curvature; A^2 = R L; the turn L / (2R).
  EXPECT_NEAR(b.r2, c.r, 1e-9);
  EXPECT_NEAR(a * a, c.r * b.len, 1e-8 * c.r * b.len);
  EXPECT_NEAR(turn, b.len / (2 * c.r), 1e-12);
  // Turning towards the circle.
  EXPECT_EQ(b.sense(), cross(u, centre - t1) > 0 ? 1 : -1);
  // End point on the circle, with the tangent there perpendicular to the radius.
  V e = b.point(b.len);
  EXPECT_NEAR(e.x, mx, 1e-9);
  EXPECT_NEAR(e.y, my, 1e-9);
  EXPECT_NEAR(norm(V{mx, my} - centre), c.r, 1e-9);
  EXPECT_NEAR(dot(b.dir(b.len), V{mx, my} - centre), 0.0, 1e-9);
  // The centre of curvature at the end is the circle's centre.
  V d = b.dir(b.len);
  V cc{mx - b.sense() * c.r * d.y, my + b.sense() * c.r * d.x};
  EXPECT_NEAR(norm(cc - centre), 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, R13Geometry,
                         ::testing::Values(R13Case{0, 0, 100, 0, 30, 105, 100},       // left of the tangent
                                           R13Case{0, 0, 100, 0, 30, -105, 100},      // right of it
                                           R13Case{10, 20, 10, 120, -260, 300, 250},  // a tangent along Y
                                           R13Case{-5, 3, 7, 11, 0, 120, 60},         // oblique
                                           R13Case{0, 0, 1, 0, 0, 80, 40}));  // a clothoid turning past a right angle

// Hand-worked: for R = 100, L = 50 the shift of the circle is p = L^2/(24R) - L^4/(2688R^3)
// + L^6/(506880R^5) and its centre lies x_m = L/2 - L^3/(240R^2) + L^5/(34560R^4) from the start.
TEST(R13, ShiftSeriesGivesTheLength) {
  const double R = 100, L = 50;
  const double p =
      L * L / (24 * R) - std::pow(L, 4) / (2688 * std::pow(R, 3)) + std::pow(L, 6) / (506880 * std::pow(R, 5));
  const double xm = L / 2 - std::pow(L, 3) / (240 * R * R) + std::pow(L, 5) / (34560 * std::pow(R, 4));
  double t1x = -200, t1y = 0, t2x = 200, t2y = 0, cx = 0, cy = R + p, r = R, mx, my, a, turn;
  Block b;
  ASSERT_EQ(RV_JCL_R13(&t1x, &t1y, &t2x, &t2y, &r, &cx, &cy, &mx, &my, &a, &turn, &b.r1, &b.r2, &b.len, &b.bx, &b.by,
                       &b.dx, &b.dy),
            0);
  EXPECT_NEAR(b.len, L, 1e-6);
  EXPECT_NEAR(b.bx, -xm, 1e-6);
  EXPECT_NEAR(b.by, 0.0, 1e-12);
  EXPECT_NEAR(a, std::sqrt(R * L), 1e-6);
}

TEST(R13, ImpossibleRequestsFailAndTouchNothing) {
  struct Case {
    double t2x, cy, r;
    int code;
  } cases[] = {
      {100, 50, 60, -2},   // circle crosses the tangent
      {100, 60, 60, -2},   // circle touches it
      {100, 400, 10, -2},  // too far for any clothoid turning less than a half turn
      {0, 150, 40, -1},    // tangent of two equal points
      {100, 150, 0, -1},   // radius 0
      {100, NAN, 40, -1},  // centre not finite
  };
  for (const Case& c : cases) {
    double t1x = 0, t1y = 0, t2x = c.t2x, t2y = 0, cx = 0, cy = c.cy, r = c.r;
    double out[11];
    for (double& o : out) o = 7.5;
    EXPECT_EQ(RV_JCL_R13(&t1x, &t1y, &t2x, &t2y, &r, &cx, &cy, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5],
                         &out[6], &out[7], &out[8], &out[9], &out[10]),
              c.code)
        << c.cy << " " << c.r;
    for (double o : out) EXPECT_EQ(o, 7.5);
  }
}

// R4 and R1: a clothoid of length L from straight to R; the end circle's centre lies R from the end
// point on the inside, and A^2 = R L.
struct LengthRadiusCase {
  double length, radius;  // signed radius, positive clockwise
};
class LengthRadius : public ::testing::TestWithParam<LengthRadiusCase> {};

TEST_P(LengthRadius, R4AndR1EndOnTheirCircle) {
  const LengthRadiusCase k = GetParam();
  double t1x = 3, t1y = 4, t2x = 3 + 30, t2y = 4 + 40;  // direction (0.6, 0.8)
  double len = k.length, rad = k.radius, cx, cy, mx, my, a, turn, qx, qy, fx, fy;
  Block b;
  ASSERT_EQ(RV_JCL_R4(&t1x, &t1y, &t2x, &t2y, &len, &rad, &cx, &cy, &mx, &my, &a, &turn, &b.r1, &b.r2, &b.len, &b.bx,
                      &b.by, &b.dx, &b.dy, &qx, &qy, &fx, &fy),
            0);
  const double R = std::fabs(k.radius);
  EXPECT_EQ(b.bx, 3.0);
  EXPECT_EQ(b.by, 4.0);
  EXPECT_NEAR(b.len, k.length, 1e-12);
  EXPECT_NEAR(b.r2, R, 1e-9);
  EXPECT_EQ(b.sense(), k.radius > 0 ? -1 : 1);
  EXPECT_NEAR(a * a, R * k.length, 1e-9 * R * k.length);
  EXPECT_NEAR(turn, k.length / (2 * R), 1e-12);
  V e = b.point(k.length);
  EXPECT_NEAR(e.x, mx, 1e-9);
  EXPECT_NEAR(e.y, my, 1e-9);
  EXPECT_EQ(qx, mx);
  EXPECT_EQ(qy, my);
  EXPECT_NEAR(norm(V{cx, cy} - V{mx, my}), R, 1e-9);
  EXPECT_NEAR(dot(b.dir(k.length), V{cx, cy} - V{mx, my}), 0.0, 1e-9);
  // The foot of the centre on the tangent.
  EXPECT_NEAR(cross(V{0.6, 0.8}, V{fx, fy} - V{3, 4}), 0.0, 1e-10);
  EXPECT_NEAR(dot(V{0.6, 0.8}, V{cx, cy} - V{fx, fy}), 0.0, 1e-10);

  // R1 from a start point off the tangent: the same clothoid moved along it to the point's foot.
  double px = 3 + 0.6 * 10 - 0.8 * 5, py = 4 + 0.8 * 10 + 0.6 * 5;  // 10 along, 5 off
  double c1x, c1y, m1x, m1y, a1, turn1;
  Block b1;
  ASSERT_EQ(RV_JCL_R1(&t1x, &t1y, &t2x, &t2y, &px, &py, &len, &rad, &c1x, &c1y, &m1x, &m1y, &a1, &turn1, &b1.r1, &b1.r2,
                      &b1.len, &b1.bx, &b1.by, &b1.dx, &b1.dy),
            0);
  EXPECT_NEAR(b1.bx, 9.0, 1e-12);
  EXPECT_NEAR(b1.by, 12.0, 1e-12);
  EXPECT_NEAR(c1x - cx, 6.0, 1e-9);
  EXPECT_NEAR(c1y - cy, 8.0, 1e-9);
  EXPECT_NEAR(m1x - mx, 6.0, 1e-9);
  EXPECT_NEAR(a1, a, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, LengthRadius,
                         ::testing::Values(LengthRadiusCase{50, 100}, LengthRadiusCase{50, -100},
                                           LengthRadiusCase{120, 80}, LengthRadiusCase{1, 1000}));

TEST(LengthRadius, BadValuesFail) {
  double t1x = 0, t1y = 0, t2x = 1, t2y = 0;
  for (auto [len, rad] : {std::pair{0.0, 100.0}, {-5.0, 100.0}, {50.0, 0.0}, {50.0, 1e20}, {NAN, 100.0}}) {
    double l = len, r = rad, o[17];
    for (double& v : o) v = 7.5;
    EXPECT_EQ(RV_JCL_R4(&t1x, &t1y, &t2x, &t2y, &l, &r, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8],
                        &o[9], &o[10], &o[11], &o[12], &o[13], &o[14], &o[15], &o[16]),
              -1);
    for (double v : o) EXPECT_EQ(v, 7.5);
  }
}


// --- The clothoid between two nested circles (egg clothoid) ---------------------------------------------

V addv(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V scalev(double k, V a) { return {k * a.x, k * a.y}; }

// A block starts on the circle (centre c, radius r), tangent to it, with its curvature and turning sense.
void expectStartsOnCircle(const Block& b, V c, double r, int sense) {
  const V s{b.bx, b.by};
  EXPECT_NEAR(norm(s - c), r, 1e-9 * (1 + r));
  EXPECT_NEAR(dot(V{b.dx, b.dy}, s - c), 0.0, 1e-9 * (1 + r));
  EXPECT_NEAR(b.k(0), sense / r, 1e-12);
  const V centre = b.centre(0);
  EXPECT_NEAR(centre.x, c.x, 1e-8 * (1 + r));
  EXPECT_NEAR(centre.y, c.y, 1e-8 * (1 + r));
}
void expectEndsOnCircle(const Block& b, V c, double r, int sense) {
  const V e = b.point(b.len);
  EXPECT_NEAR(norm(e - c), r, 1e-9 * (1 + r));
  EXPECT_NEAR(dot(b.dir(b.len), e - c), 0.0, 1e-9 * (1 + r));
  EXPECT_NEAR(b.k(b.len), sense / r, 1e-12);
  const V centre = b.centre(b.len);
  EXPECT_NEAR(centre.x, c.x, 1e-8 * (1 + r));
  EXPECT_NEAR(centre.y, c.y, 1e-8 * (1 + r));
}

// The egg clothoid built here: from (x0, y0) along the angle phi, curvature 1/r1 to 1/r2 over L
// counter-clockwise; its start and end circles are handed to the routine.
struct EggCase {
  double x0, y0, phi, r1, r2, length;
};
class Egg : public ::testing::TestWithParam<EggCase> {};

TEST_P(Egg, FindsTheBuiltClothoidAndItsMirror) {
  const EggCase k = GetParam();
  Block built;
  built.r1 = -k.r1;
  built.r2 = k.r2;
  built.len = k.length;
  built.bx = k.x0;
  built.by = k.y0;
  built.dx = std::cos(k.phi);
  built.dy = std::sin(k.phi);
  const V a = built.centre(0), b = built.centre(k.length);
  for (bool fixed : {false, true}) {
    double ax = a.x, ay = a.y, ar = k.r1, bx = b.x, by = b.y, br = k.r2, v1 = -3, v2 = -3;
    Block s1, s2;
    auto routine = fixed ? RV_JCS_A1 : RV_JCL_A1;
    const double param = std::sqrt(k.length / std::fabs(1 / k.r2 - 1 / k.r1));
    const bool branch = param / std::fmin(k.r1, k.r2) <= std::sqrt(3.14159265358979323846);
    const int code = routine(&ax, &ay, &ar, &bx, &by, &br, &v1, &v2, &s1.r1, &s1.r2, &s1.len, &s1.bx, &s1.by, &s1.dx,
                             &s1.dy, &s2.r1, &s2.r2, &s2.len, &s2.bx, &s2.by, &s2.dx, &s2.dy);
    if (fixed && !branch) {
      EXPECT_EQ(code, -2);
      EXPECT_EQ(v1, -3);
      EXPECT_EQ(s1.len, 0);
      continue;
    }
    ASSERT_EQ(code, 0) << fixed;
    // The values: A and the length; both clothoids have them.
    EXPECT_NEAR(v2, k.length, 1e-8 * k.length);
    EXPECT_NEAR(v1, param, 1e-8 * param);
    EXPECT_NEAR(s1.len, k.length, 1e-8 * k.length);
    EXPECT_NEAR(s2.len, k.length, 1e-8 * k.length);
    // The first runs counter-clockwise: it is the built clothoid.
    EXPECT_NEAR(s1.bx, k.x0, 1e-8);
    EXPECT_NEAR(s1.by, k.y0, 1e-8);
    EXPECT_NEAR(s1.dx, built.dx, 1e-10);
    EXPECT_NEAR(s1.dy, built.dy, 1e-10);
    expectStartsOnCircle(s1, a, k.r1, 1);
    expectEndsOnCircle(s1, b, k.r2, 1);
    // The second clockwise, its mirror about the line of centres.
    expectStartsOnCircle(s2, a, k.r1, -1);
    expectEndsOnCircle(s2, b, k.r2, -1);
    const V axis = scalev(1 / norm(b - a), b - a);
    const V s1p{s1.bx, s1.by}, s2p{s2.bx, s2.by};
    EXPECT_NEAR(dot(s2p - a, axis), dot(s1p - a, axis), 1e-8);
    EXPECT_NEAR(cross(axis, s2p - a), -cross(axis, s1p - a), 1e-8);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Egg,
                         ::testing::Values(EggCase{0, 0, 0, 100, 40, 60},        // to the inner circle
                                           EggCase{5, -8, 0.7, 40, 100, 60},     // to the outer circle
                                           EggCase{0, 0, 2.0, 300, 250, 20},     // nearly equal radii
                                           EggCase{-20, 30, -1.2, 100, 10, 20},  // design branch
                                           EggCase{-20, 30, -1.2, 100, 10, 60},  // beyond it: JCS refuses
                                           EggCase{1, 2, 3.0, 500, 60, 400}));   // a long winding clothoid

// Circles that no single clothoid joins, and bad circles.
TEST(Egg, ImpossibleOrBadCirclesFailAndTouchNothing) {
  struct Case {
    double bx, ar, br;
    int code;
  } cases[] = {
      {70, 100, 40, -2},    // circles crossing (d > R1 - R2)
      {60, 100, 40, -2},    // touching inside
      {0, 100, 40, -2},     // concentric
      {10, 100, 100, -2},   // equal radii
      {10, 0, 40, -1},      // radius 0
      {10, 100, 1e20, -1},  // straight
      {NAN, 100, 40, -1},
  };
  for (const Case& c : cases) {
    double ax = 0, ay = 0, ar = c.ar, bx = c.bx, by = 0, br = c.br;
    double o[16];
    for (double& v : o) v = 7.5;
    for (auto routine : {RV_JCL_A1, RV_JCS_A1}) {
      EXPECT_EQ(routine(&ax, &ay, &ar, &bx, &by, &br, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8],
                        &o[9], &o[10], &o[11], &o[12], &o[13], &o[14], &o[15]),
                c.code)
          << c.bx << " " << c.ar << " " << c.br;
      for (double v : o) EXPECT_EQ(v, 7.5);
    }
  }
  double x = 10;
  EXPECT_EQ(RV_JCL_A1(&x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, nullptr), -1);
}

// --- The clothoid from a point of a fixed circle to a moved circle ----------------------------------------

struct MovedCase {
  double rf, rm, length;
  int flag;
};
class Moved : public ::testing::TestWithParam<MovedCase> {};

TEST_P(Moved, ClothoidTouchesTheFixedCircleAtThePointAndEndsOnTheMovedOne) {
  const MovedCase k = GetParam();
  const V a{10, 20};
  const V p{10 + 150 * std::cos(0.5), 20 + 150 * std::sin(0.5)};  // projected onto the fixed circle
  const V touch = addv(a, scalev(k.rf, V{std::cos(0.5), std::sin(0.5)}));
  const int sense = k.flag == 0 ? 1 : -1;
  const double param = std::sqrt(k.length / std::fabs(1 / k.rm - 1 / k.rf));
  const bool branch = param / std::fmin(k.rf, k.rm) <= std::sqrt(3.14159265358979323846);
  for (int routine = 0; routine < 4; ++routine) {  // JCL_A2, JCS_A2, JCL_A3, JCS_A3
    SCOPED_TRACE(routine);
    double ax = a.x, ay = a.y, ar = k.rf, px = p.x, py = p.y, rm = k.rm, w1 = k.length, value = -3, ncx = -3, ncy = -3;
    int flag = k.flag;
    Block s;
    auto fn = routine == 0 ? RV_JCL_A2 : routine == 1 ? RV_JCS_A2 : routine == 2 ? RV_JCL_A3 : RV_JCS_A3;
    const int code = fn(&ax, &ay, &ar, &px, &py, &flag, &rm, &w1, &value, &ncx, &ncy, &s.r1, &s.r2, &s.len, &s.bx,
                        &s.by, &s.dx, &s.dy);
    if (routine % 2 == 1 && !branch) {
      EXPECT_EQ(code, -2);
      EXPECT_EQ(value, -3);
      EXPECT_EQ(ncx, -3);
      continue;
    }
    ASSERT_EQ(code, 0);
    EXPECT_NEAR(s.len, k.length, 1e-12);
    EXPECT_NEAR(value, param, 1e-9 * param);
    const V nc{ncx, ncy};
    if (routine < 2) {
      EXPECT_NEAR(s.bx, touch.x, 1e-9);
      EXPECT_NEAR(s.by, touch.y, 1e-9);
      expectStartsOnCircle(s, a, k.rf, sense);
      expectEndsOnCircle(s, nc, k.rm, sense);
    } else {
      const V e = s.point(s.len);
      EXPECT_NEAR(e.x, touch.x, 1e-9);
      EXPECT_NEAR(e.y, touch.y, 1e-9);
      expectStartsOnCircle(s, nc, k.rm, sense);
      expectEndsOnCircle(s, a, k.rf, sense);
    }
    // Kneser: the osculating circles of a clothoid are nested, so the moved circle holds or lies in the fixed.
    EXPECT_LT(norm(nc - a), std::fabs(k.rf - k.rm));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Moved,
                         ::testing::Values(MovedCase{80, 30, 40, 0}, MovedCase{80, 30, 40, 1},
                                           MovedCase{80, 200, 40, 0}, MovedCase{80, 200, 90, 5},
                                           MovedCase{80, 20, 150, 0}));

TEST(Moved, BadOrImpossibleRequestsTouchNothing) {
  struct Case {
    double px, rm, length;
    int code;
  } cases[] = {
      {50, 80, 40, -2},    // equal radii: an arc, no clothoid
      {10, 30, 40, -1},    // the point at the fixed centre
      {50, 30, 0, -1},     // length 0
      {50, 0, 40, -1},     // moved radius 0
      {50, 1e20, 40, -1},  // straight
      {NAN, 30, 40, -1},
  };
  for (const Case& c : cases) {
    for (auto fn : {RV_JCL_A2, RV_JCS_A2, RV_JCL_A3, RV_JCS_A3}) {
      double ax = 10, ay = 20, ar = 80, px = c.px, py = 20, rm = c.rm, w1 = c.length;
      int flag = 0;
      double o[10];
      for (double& v : o) v = 7.5;
      EXPECT_EQ(fn(&ax, &ay, &ar, &px, &py, &flag, &rm, &w1, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                   &o[8], &o[9]),
                c.code);
      for (double v : o) EXPECT_EQ(v, 7.5);
    }
  }
  double x = 1, y = 2;
  EXPECT_EQ(RV_JCL_A2(&x, &x, &y, &y, &y, nullptr, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x), -1);
}

}  // namespace engine_transition_tangent_test
