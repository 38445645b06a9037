// Services on two circles: the clothoids that join two circles directly (egg between nested circles, S
// through a straight point between circles outside each other) and the ring of centre distances they
// allow. The circles of a known clothoid are found by integrating its tangent angle in the test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"

namespace two_circle_services_test {

constexpr double kTwoCircleServicesPi = 3.14159265358979323846;

struct P {
  double x, y;
};

// The clothoid from the origin along +X whose curvature runs linearly from k0 to k1 over the length L
// (counter-clockwise positive): the centres of curvature at its two ends, by Simpson's rule.
struct Ends {
  P a, b;
  double distance() const { return std::hypot(b.x - a.x, b.y - a.y); }
};
Ends endCircles(double k0, double k1, double len) {
  const int n = 20000;
  const double h = len / n;
  auto angle = [&](double s) { return k0 * s + 0.5 * (k1 - k0) * s * s / len; };
  double sx = 0, sy = 0;
  for (int i = 0; i <= n; ++i) {
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    sx += w * std::cos(angle(i * h));
    sy += w * std::sin(angle(i * h));
  }
  const P end{sx * h / 3, sy * h / 3};
  const double t = angle(len);
  return {{0, 1 / k0}, {end.x - std::sin(t) / k1, end.y + std::cos(t) / k1}};
}

struct Join {
  const char* what;
  double r1, r2;  // signed: the same sign gives the egg, opposite signs the S
  double a;       // the clothoid's parameter (on the design branch: A^2 <= pi min(r)^2)
};

// L of the clothoid of parameter A between the curvatures 1/r1 and 1/r2 (signed).
double lengthOf(const Join& j) { return j.a * j.a * std::fabs(1 / j.r2 - 1 / j.r1); }

TEST(RSeriesServices, F18FindsTheClothoidJoiningTheCircles) {
  const Join rows[] = {{"egg", 300, 120, 150},
                       {"egg, the larger circle second", 80, 250, 120},
                       {"S", 200, -90, 140},
                       {"S, equal radii", 150, -150, 200},
                       {"egg near the design limit", 400, 100, 175}};
  for (const Join& j : rows) {
    SCOPED_TRACE(j.what);
    const double len = lengthOf(j);
    const Ends e = endCircles(1 / j.r1, 1 / j.r2, len);
    // Place the circles elsewhere: rotated and moved, which the values do not depend on.
    const double c = std::cos(0.7), s = std::sin(0.7);
    auto place = [&](P p) { return P{100 + c * p.x - s * p.y, -50 + s * p.x + c * p.y}; };
    const P a = place(e.a), b = place(e.b);
    double in[6] = {a.x, a.y, std::fabs(j.r1), b.x, b.y, std::fabs(j.r2)};
    std::vector<double> buffer(20, 0.0);
    ASSERT_EQ(RV_JCL_F18(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], buffer.data()), 1);
    EXPECT_NEAR(buffer[0], len, 1e-7 * len);
    EXPECT_NEAR(buffer[1], j.a, 1e-7 * j.a);
    for (int i = 2; i < 20; ++i) EXPECT_EQ(buffer[i], 0.0);
  }
}

TEST(RSeriesServices, F21GivesTheRingOfCentreDistances) {
  const struct {
    const char* what;
    double a, b;
    bool egg;
  } rows[] = {{"egg", 200, 100, true},
              {"egg, clockwise", -100, -260, true},
              {"S", 200, -100, false},
              {"S, the other way", -80, 80, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    double a = r.a, b = r.b, o1 = -1, o2 = -1;
    ASSERT_EQ(RV_JCL_F21(&a, &b, &o1, &o2), 0);
    const double ra = std::fabs(r.a), rb = std::fabs(r.b);
    // The longest clothoid on the design branch: A^2 = pi min(r)^2.
    const Join longest{"", ra, r.egg ? rb : -rb, std::sqrt(kTwoCircleServicesPi) * std::fmin(ra, rb)};
    const double limit = endCircles(1 / longest.r1, 1 / longest.r2, lengthOf(longest)).distance();
    if (r.egg) {
      EXPECT_NEAR(o1, limit, 1e-7);
      EXPECT_DOUBLE_EQ(o2, std::fabs(ra - rb));
    } else {
      EXPECT_DOUBLE_EQ(o1, ra + rb);
      EXPECT_NEAR(o2, limit, 1e-7);
    }
    EXPECT_LT(o1, o2);
    EXPECT_EQ(a, r.a);
    EXPECT_EQ(b, r.b);

    // Circles whose centres lie inside the ring are joined by one clothoid, outside it by none.
    for (const double f : {-0.05, 0.02, 0.5, 0.98, 1.05}) {
      SCOPED_TRACE(f);
      const double d = o1 + f * (o2 - o1);
      double in[6] = {0, 0, ra, d, 0, rb};
      std::vector<double> buffer(20, 0.0);
      const int n = RV_JCL_F18(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], buffer.data());
      EXPECT_EQ(n, f > 0 && f < 1 ? 1 : 0);
      if (n == 1) {
        // The clothoid found reaches that distance.
        const double k2 = (r.egg ? 1.0 : -1.0) / rb;
        EXPECT_NEAR(endCircles(1 / ra, k2, buffer[0]).distance(), d, 1e-7);
        EXPECT_NEAR(buffer[1] * buffer[1] * std::fabs(k2 - 1 / ra), buffer[0], 1e-9 * buffer[0]);
      }
    }
  }
}

TEST(RSeriesServices, FailuresWriteNothing) {
  // F21: radii 0, not finite or straight are bad arguments; equal radii of one sense have no egg.
  const struct {
    double a, b;
    int code;
  } rows[] = {{0, 100, -1}, {100, NAN, -1}, {1e20, 100, -1}, {150, 150, -2}, {-150, -150, -2}};
  for (const auto& r : rows) {
    double a = r.a, b = r.b, o1 = 7, o2 = 8;
    EXPECT_EQ(RV_JCL_F21(&a, &b, &o1, &o2), r.code) << r.a << " " << r.b;
    EXPECT_EQ(o1, 7);
    EXPECT_EQ(o2, 8);
  }
  double a = 100, b = 50;
  EXPECT_EQ(RV_JCL_F21(&a, &b, nullptr, &b), -1);

  // F18: circles that meet, or concentric circles, have no joining clothoid (count 0, nothing written);
  // bad values are -1.
  const struct {
    double in[6];
    int code;
  } calls[] = {{{0, 0, 100, 120, 0, 50}, 0},    // crossing
               {{0, 0, 100, 150, 0, 50}, 0},    // touching from outside
               {{0, 0, 100, 50, 0, 50}, 0},     // touching from inside
               {{0, 0, 100, 0, 0, 50}, 0},      // concentric
               {{0, 0, 0, 300, 0, 50}, -1},     // radius 0
               {{0, 0, 100, 300, 0, -50}, -1},  // radius negative
               {{0, INFINITY, 100, 300, 0, 50}, -1}};
  for (const auto& c : calls) {
    double in[6];
    for (int i = 0; i < 6; ++i) in[i] = c.in[i];
    std::vector<double> buffer(20, 5.0);
    EXPECT_EQ(RV_JCL_F18(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], buffer.data()), c.code);
    for (double v : buffer) EXPECT_EQ(v, 5.0);
  }
  double in[6] = {0, 0, 100, 300, 0, 50};
  EXPECT_EQ(RV_JCL_F18(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], nullptr), -1);
}

}  // namespace two_circle_services_test
