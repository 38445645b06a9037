#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

namespace engine_circle_fillet_tests {

struct Rec {
  double cx, cy, s, sx, sy, ex, ey;
};

std::vector<Rec> records(const std::vector<double>& buf, int n) {
  std::vector<Rec> out;
  for (int i = 0; i < n; ++i)
    out.push_back(
        {buf[7 * i], buf[7 * i + 1], buf[7 * i + 2], buf[7 * i + 3], buf[7 * i + 4], buf[7 * i + 5], buf[7 * i + 6]});
  return out;
}

// Every record is an arc of radius |s| about its centre, touching circle a at its start and circle b
// at its end: the touching points lie on both circles and on the line of the two centres.
void expectTangent(const Rec& r, double ax, double ay, double ar, double bx, double by, double br) {
  const double R = std::fabs(r.s);
  EXPECT_NEAR(std::hypot(r.sx - r.cx, r.sy - r.cy), R, 1e-7 * (1 + R));
  EXPECT_NEAR(std::hypot(r.ex - r.cx, r.ey - r.cy), R, 1e-7 * (1 + R));
  EXPECT_NEAR(std::hypot(r.sx - ax, r.sy - ay), ar, 1e-7 * (1 + R));
  EXPECT_NEAR(std::hypot(r.ex - bx, r.ey - by), br, 1e-7 * (1 + R));
  EXPECT_NEAR((r.sx - r.cx) * (ay - r.cy) - (r.sy - r.cy) * (ax - r.cx), 0.0, 1e-6 * (1 + R * R));
  EXPECT_NEAR((r.ex - r.cx) * (by - r.cy) - (r.ey - r.cy) * (bx - r.cx), 0.0, 1e-6 * (1 + R * R));
}

TEST(CircleFillets, ByRadiusTouchesBothCircles) {
  // Unit circles 4 apart, fillet radius 2: outside both with centres (2, +-sqrt 5); around the second
  // and outside the first with centre (3, 0); the mirror case with centre (1, 0).
  double R = 2, ax = 0, ay = 0, ar = 1, bx = 4, by = 0, br = 1;
  std::vector<double> buf(7000);
  const int n = RV_J_OKR3R(&R, &ax, &ay, &ar, &bx, &by, &br, buf.data());
  ASSERT_EQ(n, 4);
  int found = 0;
  for (const Rec& r : records(buf, n)) {
    EXPECT_NEAR(std::fabs(r.s), 2.0, 1e-12);
    expectTangent(r, ax, ay, ar, bx, by, br);
    if (std::fabs(r.cx - 2) < 1e-12 && std::fabs(r.cy - std::sqrt(5.0)) < 1e-12) {
      ++found;
      EXPECT_NEAR(r.sx, 2.0 / 3, 1e-12);
      EXPECT_NEAR(r.sy, std::sqrt(5.0) / 3, 1e-12);
      EXPECT_NEAR(r.ex, 10.0 / 3, 1e-12);
      EXPECT_LT(r.s, 0);  // the shorter way passes below the centre: counter-clockwise
    }
    if (std::fabs(r.cx - 3) < 1e-12 && std::fabs(r.cy) < 1e-12) ++found;
    if (std::fabs(r.cx - 1) < 1e-12 && std::fabs(r.cy) < 1e-12) ++found;
  }
  EXPECT_EQ(found, 3);
  R = -1;
  EXPECT_EQ(RV_J_OKR3R(&R, &ax, &ay, &ar, &bx, &by, &br, buf.data()), -1);
}

TEST(CircleFillets, ByLengthHasTheLength) {
  double L = 3.0, ax = 0, ay = 0, ar = 1, bx = 5, by = 0, br = 2;
  std::vector<double> buf(7000);
  const int n = RV_J_OKR3L(&L, &ax, &ay, &ar, &bx, &by, &br, buf.data());
  ASSERT_EQ(n, 2);  // above and below the line of the centres
  for (const Rec& r : records(buf, n)) {
    expectTangent(r, ax, ay, ar, bx, by, br);
    const double R = std::fabs(r.s);
    const double chord = std::hypot(r.ex - r.sx, r.ey - r.sy);
    // The shorter arc over the chord: length R * 2 asin(chord / 2R).
    EXPECT_NEAR(R * 2 * std::asin(std::min(1.0, chord / (2 * R))), L, 1e-6);
  }
}

TEST(CircleFillets, ThroughAPointPassesIt) {
  double px = 2.5, py = 2.0, ax = 0, ay = 0, ar = 1, bx = 5, by = 0, br = 1;
  std::vector<double> buf(7000);
  const int n = RV_J_OKR3U(&px, &py, &ax, &ay, &ar, &bx, &by, &br, buf.data());
  ASSERT_GE(n, 1);
  for (const Rec& r : records(buf, n)) {
    expectTangent(r, ax, ay, ar, bx, by, br);
    EXPECT_NEAR(std::hypot(px - r.cx, py - r.cy), std::fabs(r.s), 1e-7 * (1 + std::fabs(r.s)));
  }
  // The symmetric solution outside both circles: centre on x = 2.5.
  bool symmetric = false;
  for (const Rec& r : records(buf, n)) symmetric = symmetric || std::fabs(r.cx - 2.5) < 1e-9;
  EXPECT_TRUE(symmetric);
}

}  // namespace engine_circle_fillet_tests
