// Angle measures between vectors and degree conversions through the numerics engine.
#include <gtest/gtest.h>

#include <cmath>

#include "RvMtRedirect.h"
#include "gegbl.h"
#include "rvutAngles.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The two functions run in opposite directions. The 2D one measures counter-clockwise from the
// second vector to the first: from +Y to +X is 270 degrees. The 3D one measures from the first to
// the second, seen against the given normal, so flipping the normal turns 90 degrees into 270.
TEST(RvUtAngles, AnglesBetweenVectors) {
  EXPECT_NEAR(rvutAngleOf2d(AcGeVector2d(1, 0), AcGeVector2d(0, 1)), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(rvutAngleOf2d(AcGeVector2d(0, 1), AcGeVector2d(1, 0)), kPi / 2, 1e-12);
  EXPECT_NEAR(rvutAngleOf2d(AcGeVector2d(-1, -1), AcGeVector2d(1, 1)), kPi, 1e-12);
  const AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  EXPECT_NEAR(rvutAngleOf3d(x, y, AcGeVector3d(0, 0, 1)), kPi / 2, 1e-12);
  EXPECT_NEAR(rvutAngleOf3d(x, y, AcGeVector3d(0, 0, -1)), 3 * kPi / 2, 1e-12);
}

TEST(RvUtAngles, RadiansAndDegrees) {
  EXPECT_EQ(rvutRadToDeg(kPi), 180.0);
  EXPECT_EQ(rvutDegToRad(180.0), kPi);
  EXPECT_NEAR(rvutRadToDeg(rvutDegToRad(37.25)), 37.25, 1e-12);
  // These forms give the result twice, as the return value and through out.
  double out = 0.0;
  EXPECT_NEAR(rvutDgrToRdn(90.0, out), kPi / 2, 1e-12);
  EXPECT_EQ(out, rvutDgrToRdn(90.0, out));
  EXPECT_NEAR(rvutRdnToDgr(kPi / 4, out), 45.0, 1e-12);
  EXPECT_NEAR(out, 45.0, 1e-12);
}

TEST(RvUtAngles, DegreesMinutesSecondsThroughTheEngine) {
  double out = 0.0;
  const double value = rvutDgrMntSndToDgr2(12, 30, 15.0, out);
  EXPECT_NEAR(value, 12.0 + 30.0 / 60.0 + 15.0 / 3600.0, 1e-12);
  EXPECT_EQ(out, value);
  int d = 0, m = 0;
  double s = 0.0;
  // The whole degrees come back both as the return value and in d.
  EXPECT_EQ(rvutDgrToDgrMntSnd2(12.0 + 30.0 / 60.0 + 15.0 / 3600.0, d, m, s), 12);
  EXPECT_EQ(d, 12);
  EXPECT_EQ(m, 30);
  // Looser than the other checks: a rounding error in degrees grows 3600 times when expressed in
  // seconds.
  EXPECT_NEAR(s, 15.0, 1e-6);
}

TEST(RvUtAngles, SixtySecondsAreCarriedUpToAFullCircle) {
  // Just below a full circle the split gives seconds a few 1e-10 short of 60: equal to 60 within the
  // tolerance the presentation module sets for the process (1e-8).
  const double saved = AcGeContext::gTol.equalPoint();
  // The tolerance is shared by the whole process, hence the saved value put back at the end.
  AcGeContext::gTol.setEqualPoint(1e-8);
  const double nearlyFull = 360.0 - 1e-13;
  int d = 0, m = 0;
  double s = 0.0;
  // The raw split is checked first to prove that this input really produces 359, 59 and almost 60.
  RvMtRedirect::JM_GRMS(const_cast<double*>(&nearlyFull), &d, &m, &s);
  ASSERT_EQ(d, 359);
  ASSERT_EQ(m, 59);
  ASSERT_NEAR(s, 60.0, 1e-9);
  // The carry runs through every unit: 60 seconds make 60 minutes, these make 360 degrees, and a
  // full circle is written as 0.
  EXPECT_EQ(rvutDgrToDgrMntSnd2(nearlyFull, d, m, s), 0);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(s, 0.0);
  AcGeContext::gTol.setEqualPoint(saved);
}

}  // namespace
