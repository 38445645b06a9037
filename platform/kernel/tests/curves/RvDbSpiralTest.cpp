#include <gtest/gtest.h>

#include <cmath>

#include "RvDbSpiral.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

TEST(RvDbSpiral, ConstantRadiusIsACircularArcAndZeroCurvatureALine) {
  struct Case {
    double r0, r1, offset;
  } cases[] = {{50, 50, 0}, {-50, -50, 0}, {50, 50, 5}, {0, 0, 0}};
  const double L = 40;
  for (const Case& c : cases) {
    RvDbSpiral s(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), c.r0, c.r1, L, c.offset, 10);
    AcGePoint3d end;
    ASSERT_EQ(s.getEndPoint(end), Acad::eOk);
    // Heading starts along +Y; the left normal is -X.
    double ex, ey;
    if (c.r0 == 0) {
      ex = 1;
      ey = 2 + L;
    } else {
      const double R = c.r0, t = L / R;  // centre at base + R * left normal
      const double cx = 1 - R, cy = 2;
      const double rr = R - c.offset;    // the offset curve is a concentric circle
      ex = cx + rr * std::cos(t);
      ey = cy + rr * std::sin(t);
    }
    EXPECT_NEAR(end.x, ex, 1e-9);
    EXPECT_NEAR(end.y, ey, 1e-9);
    EXPECT_NEAR(end.z, 3, 1e-12);
    const double expectedLength = c.r0 == 0 ? L : L * (1 - c.offset / c.r0);
    EXPECT_NEAR(s.length(), expectedLength, 1e-12);
  }
}

TEST(RvDbSpiral, ClothoidTurnsByHalfTheEndCurvatureTimesLength) {
  const double R = 100, L = 60;
  RvDbSpiral s(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 0, R, L, 0, 10);
  AcGeVector3d d;
  ASSERT_EQ(s.getFirstDeriv(L, d), Acad::eOk);
  EXPECT_NEAR(std::atan2(d.y, d.x), L / (2 * R), 1e-12);
  // The series of the clothoid with A^2 = R L:
  // x = L - L^5/(40 A^4) + L^9/(3456 A^8) - L^13/(599040 A^12), y = L^3/(6 A^2) - L^7/(336 A^6) + L^11/(42240 A^10).
  AcGePoint3d end;
  s.getEndPoint(end);
  const double A2 = R * L;
  EXPECT_NEAR(end.x,
              L - std::pow(L, 5) / (40 * A2 * A2) + std::pow(L, 9) / (3456 * std::pow(A2, 4)) -
                  std::pow(L, 13) / (599040 * std::pow(A2, 6)),
              1e-6);  // the next terms are below 2e-7
  EXPECT_NEAR(end.y,
              std::pow(L, 3) / (6 * A2) - std::pow(L, 7) / (336 * std::pow(A2, 3)) +
                  std::pow(L, 11) / (42240 * std::pow(A2, 5)),
              1e-6);  // the next terms are below 2e-7
  double param = 0, dist = 0;
  ASSERT_EQ(s.getParamAtPoint(end, param), Acad::eOk);
  EXPECT_NEAR(param, L, 1e-6);
  ASSERT_EQ(s.getDistAtParam(30, dist), Acad::eOk);
  EXPECT_NEAR(dist, 30, 1e-12);
  EXPECT_NE(s.getPointAtParam(L + 1, end), Acad::eOk);
  (void)kPi;
}
