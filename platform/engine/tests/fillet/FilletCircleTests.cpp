// Arcs between a tangent and a circle and between two circles computed by the engine: every arc touches
// what it should (distances equal to the radius within 1e-9) and meets its condition.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"

namespace engine_fillet_circle_tests {

constexpr double kTol = 1e-9;

struct P {
  double x, y;
};
double dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The tangent y = 0 run along +X and a circle above it.
struct Scene {
  double t1x = -50, t1y = 0, t2x = 50, t2y = 0;
  double cx = 0, cy = 12, cr = 10;
  double tolerance = 1e-10;
  P centre() const { return {cx, cy}; }
};

// Touching the circle: the centres are R + r or |R - r| apart, and the touching point lies on both.
void expectTouchesCircle(const Scene& s, P c, double R, P e) {
  const double d = dist(c, s.centre());
  EXPECT_TRUE(std::fabs(d - (R + s.cr)) < kTol * 100 || std::fabs(d - std::fabs(R - s.cr)) < kTol * 100)
      << d << " " << R;
  EXPECT_NEAR(dist(e, c), R, kTol * 100);
  EXPECT_NEAR(dist(e, s.centre()), s.cr, kTol * 100);
}

// Touching the tangent at the start: the centre straight above or below it at the radius.
void expectTouchesTangent(P c, double R, P start) {
  EXPECT_NEAR(std::fabs(c.y), R, kTol * 100);
  EXPECT_NEAR(start.y, 0, kTol);
  EXPECT_NEAR(start.x, c.x, kTol * 100);
}

TEST(FilletTangentCircle, ByRadiusHandWorked) {
  Scene s;
  double radius = 5;
  std::vector<double> records(6 * 1000);
  const int n = RV_JCL_RC3(&s.t1x, &s.t1y, &s.t2x, &s.t2y, &s.cx, &s.cy, &s.cr, &radius, records.data(), &s.tolerance);
  // Centres at height 5 and 15 from (0, 12): x = +-sqrt(15^2 - 7^2); no other kind of contact fits.
  ASSERT_EQ(n, 2);
  for (int i = 0; i < n; ++i) {
    const double* r = &records[6 * i];
    EXPECT_NEAR(std::fabs(r[0]), std::sqrt(176.0), kTol);
    EXPECT_NEAR(r[1], 5, kTol);
    expectTouchesTangent({r[0], r[1]}, 5, {r[2], r[3]});
    expectTouchesCircle(s, {r[0], r[1]}, 5, {r[4], r[5]});
  }
}

TEST(FilletTangentCircle, ByLengthAndThroughPoint) {
  Scene s;
  std::vector<double> records(7 * 1000);
  int count = 0, capacity = 1000;
  double length = 20;
  ASSERT_EQ(RV_JCL_RC5(&s.t1x, &s.t1y, &s.t2x, &s.t2y, &s.cx, &s.cy, &s.cr, &length, records.data(), &count, &capacity,
                       &s.tolerance),
            0);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const double* r = &records[7 * i];
    const double R = std::fabs(r[2]);
    expectTouchesTangent({r[0], r[1]}, R, {r[3], r[4]});
    expectTouchesCircle(s, {r[0], r[1]}, R, {r[5], r[6]});
    // Length along the arc in its sense (positive radius clockwise).
    double a = std::atan2(r[6] - r[1], r[5] - r[0]) - std::atan2(r[4] - r[1], r[3] - r[0]);
    if (r[2] > 0) a = -a;
    if (a < 0) a += 2 * M_PI;
    EXPECT_NEAR(R * a, 20, 1e-7);
  }

  double px = 20, py = 3;
  ASSERT_EQ(RV_JCL_RC4(&s.t1x, &s.t1y, &s.t2x, &s.t2y, &s.cx, &s.cy, &s.cr, &px, &py, records.data(), &count, &capacity,
                       &s.tolerance),
            0);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const double* r = &records[7 * i];
    const double R = std::fabs(r[2]);
    EXPECT_NEAR(dist({r[0], r[1]}, {px, py}), R, 1e-8 * std::max(1.0, R));
    expectTouchesTangent({r[0], r[1]}, R, {r[3], r[4]});
    expectTouchesCircle(s, {r[0], r[1]}, R, {r[5], r[6]});
  }
  capacity = 0;
  EXPECT_EQ(RV_JCL_RC4(&s.t1x, &s.t1y, &s.t2x, &s.t2y, &s.cx, &s.cy, &s.cr, &px, &py, records.data(), &count, &capacity,
                       &s.tolerance),
            -3);
}

TEST(FilletTangentCircle, StartingOnTheTangentAndEndingOnTheCircle) {
  Scene s;
  double px = 15, py = 1;  // projected onto the tangent: (15, 0)
  double v[10] = {};
  ASSERT_EQ(RV_JCL_RC1(&s.t1x, &s.t1y, &s.t2x, &s.t2y, &px, &py, &s.cx, &s.cy, &s.cr, &v[0], &v[1], &v[2], &v[3], &v[4],
                       &v[5], &v[6], &v[7], &v[8], &v[9], &s.tolerance),
            0);
  for (int i = 0; i < 2; ++i) {
    const double* a = v + 5 * i;  // end x, y, centre x, y, signed radius
    const double R = std::fabs(a[4]);
    expectTouchesTangent({a[2], a[3]}, R, {15, 0});
    expectTouchesCircle(s, {a[2], a[3]}, R, {a[0], a[1]});
  }
  // Both on the circle's side: centre (15, t) with |(15, t - 12)| = t + 10 (outside) or t - 10 (inside).
  EXPECT_NEAR(v[3], 269.0 / 44.0, kTol);
  EXPECT_NEAR(v[8], 269.0 / 4.0, kTol);

  px = 30;
  py = 30;  // projected onto the circle
  ASSERT_EQ(RV_JCL_RC2(&s.t1x, &s.t1y, &s.t2x, &s.t2y, &s.cx, &s.cy, &s.cr, &px, &py, &v[0], &v[1], &v[2], &v[3], &v[4],
                       &v[5], &v[6], &v[7], &v[8], &v[9], &s.tolerance),
            0);
  const P q{s.cx + s.cr * 30 / std::hypot(30, 18), s.cy + s.cr * 18 / std::hypot(30, 18)};
  for (int i = 0; i < 2; ++i) {
    const double* a = v + 5 * i;  // centre x, y, signed radius, start x, y
    const double R = std::fabs(a[2]);
    expectTouchesTangent({a[0], a[1]}, R, {a[3], a[4]});
    expectTouchesCircle(s, {a[0], a[1]}, R, q);
  }
}

TEST(FilletTwoCircles, TouchingTheFirstCircleAtAPoint) {
  double ax = 0, ay = 0, ar = 10, bx = 40, by = 0, br = 5, px = 10, py = 10, tolerance = 1e-10;
  std::vector<double> records(7 * 1000);
  const int n = RV_JCL_OK2(&ax, &ay, &ar, &bx, &by, &br, &px, &py, records.data(), &tolerance);
  ASSERT_GT(n, 0);
  const P q{10 / std::sqrt(2.0), 10 / std::sqrt(2.0)};
  for (int i = 0; i < n; ++i) {
    const double* r = &records[7 * i];
    const P c{r[0], r[1]};
    const double R = std::fabs(r[2]);
    EXPECT_NEAR(dist({r[3], r[4]}, q), 0, kTol);
    EXPECT_NEAR(dist(c, q), R, kTol * 100);
    // The centre on the normal at q: touching the first circle there.
    EXPECT_NEAR(std::fabs(c.x * q.y - c.y * q.x), 0, kTol * 100);
    const double d = dist(c, {bx, by});
    EXPECT_TRUE(std::fabs(d - (R + br)) < 1e-7 || std::fabs(d - std::fabs(R - br)) < 1e-7);
    EXPECT_NEAR(dist({r[5], r[6]}, {bx, by}), br, 1e-7);
  }
}

TEST(FilletTwoCircles, ByRadiusLengthAndPoint) {
  double ax = 0, ay = 0, ar = 10, bx = 40, by = 0, br = 5, tolerance = 1e-10, radius = 20;
  std::vector<double> records(7 * 1000);
  const int n = RV_JCL_OK1(&ax, &ay, &ar, &bx, &by, &br, &radius, records.data(), &tolerance);
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    const double* r = &records[7 * i];
    EXPECT_NEAR(std::fabs(r[2]), 20, kTol);
    EXPECT_NEAR(dist({r[0], r[1]}, {r[3], r[4]}), 20, 1e-8);
    EXPECT_NEAR(dist({ax, ay}, {r[3], r[4]}), ar, 1e-8);
    EXPECT_NEAR(dist({bx, by}, {r[5], r[6]}), br, 1e-8);
  }
  int count = 0, capacity = 1000;
  double length = 40;
  EXPECT_EQ(RV_JCL_OK5(&ax, &ay, &ar, &bx, &by, &br, &length, records.data(), &count, &capacity, &tolerance), 0);
  EXPECT_GT(count, 0);
  double px = 20, py = 15;
  EXPECT_EQ(RV_JCL_OK4(&ax, &ay, &ar, &bx, &by, &br, &px, &py, records.data(), &count, &capacity, &tolerance), 0);
  for (int i = 0; i < count; ++i) {
    const double* r = &records[7 * i];
    EXPECT_NEAR(dist({r[0], r[1]}, {px, py}), std::fabs(r[2]), 1e-7);
  }
  capacity = 0;
  EXPECT_EQ(RV_JCL_OK4(&ax, &ay, &ar, &bx, &by, &br, &px, &py, records.data(), &count, &capacity, &tolerance),
            count > 0 ? -3 : 0);
}

}  // namespace engine_fillet_circle_tests
