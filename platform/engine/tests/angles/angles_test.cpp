// Angle conversions: degrees-minutes-seconds to decimal degrees, degrees to radians and back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RvEngineAngles.h"

namespace engine_angles_test {

// Feeds known angles to three conversion routines through pointers and compares the results with
// values worked out by hand. The tests share no state. Besides the values they pin two rules: the
// degree, minute and second inputs stay unchanged, and a null pointer yields -1e20.
TEST(EngineAngles, DegreesMinutesSecondsToDecimalDegrees) {
  struct Case {
    int d, m;
    double s;
    double expected;
  };
  // One negative part makes the whole angle negative: (-10, 30, 0) gives -10.5, not -9.5. With
  // zero degrees the minutes or seconds carry the sign. Seconds of 60 carry over, so 359 59 60
  // gives 360.
  const Case cases[] = {
      {0, 0, 0.0, 0.0},      {30, 0, 0.0, 30.0},     {10, 30, 0.0, 10.5},
      {45, 15, 36.0, 45.26}, {359, 59, 60.0, 360.0}, {-10, 30, 0.0, -10.5},
      {0, -30, 0.0, -0.5},   {0, 0, -36.0, -0.01},   {-1, 1, 1.0, -(1 + 1 / 60.0 + 1 / 3600.0)},
  };
  for (const Case& c : cases) {
    int d = c.d, m = c.m;
    double s = c.s;
    EXPECT_NEAR(RV_FM_GRD(&d, &m, &s), c.expected, 1e-12) << c.d << " " << c.m << " " << c.s;
    EXPECT_EQ(d, c.d);  // inputs untouched
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(s, c.s);
  }
}

TEST(EngineAngles, DegreesRadiansRoundTrip) {
  const double pi = std::numbers::pi;
  struct Case {
    double degrees, radians;
  };
  const Case cases[] = {{0, 0}, {180, pi}, {90, pi / 2}, {-45, -pi / 4}, {360, 2 * pi}, {1, pi / 180}};
  for (const Case& c : cases) {
    double d = c.degrees, r = c.radians;
    EXPECT_NEAR(RV_FM_GRRD(&d), c.radians, 1e-15);
    EXPECT_NEAR(RV_FM_RDGR(&r), c.degrees, 1e-12);
  }
  double x = 123.456;
  double r = RV_FM_GRRD(&x);
  EXPECT_NEAR(RV_FM_RDGR(&r), x, 1e-12);
}

TEST(EngineAngles, NullArgumentsGiveTheNoValueMarker) {
  // Valid values stand beside each null, so only the null can cause the marker.
  int d = 1, m = 2;
  double s = 3;
  EXPECT_EQ(RV_FM_GRD(nullptr, &m, &s), -1e20);
  EXPECT_EQ(RV_FM_GRD(&d, nullptr, &s), -1e20);
  EXPECT_EQ(RV_FM_GRD(&d, &m, nullptr), -1e20);
  EXPECT_EQ(RV_FM_GRRD(nullptr), -1e20);
  EXPECT_EQ(RV_FM_RDGR(nullptr), -1e20);
}

}  // namespace engine_angles_test
