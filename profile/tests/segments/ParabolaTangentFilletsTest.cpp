// Parabolas fitted between tangents, hand-worked from the chord rule: the chord of a parabola rises at
// the mean of its two grades.
#include "RvGeParabola.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// +2 % and −2 % meeting at (100, 10).
const AcGeLineSeg2d kRise(AcGePoint2d(0, 8), AcGePoint2d(100, 10));
const AcGeLineSeg2d kFall(AcGePoint2d(100, 10), AcGePoint2d(200, 8));

void expectSymmetricCrest(const RvGeParabola& p, double tol = 1e-7) {
  EXPECT_NEAR(p.basePoint().x, 80, tol);
  EXPECT_NEAR(p.basePoint().y, 9.6, tol);
  EXPECT_NEAR(p.gradeIn(), 0.02, 1e-12);
  EXPECT_NEAR(p.gradeOut(), -0.02, 1e-12);
  EXPECT_NEAR(p.lengthProj(), 40, tol);
  EXPECT_NEAR(p.endPoint().x, 120, tol);
  EXPECT_NEAR(p.endPoint().y, 9.6, tol);
}
}  // namespace

TEST(ParabolaTangentFillets, SymmetricCrestByEveryCondition) {
  RvGeParabola p;
  ASSERT_EQ(RvGeParabola::fillet_TT_LenProj(kRise, kFall, 40, p), 1);
  expectSymmetricCrest(p);
  p = RvGeParabola();
  ASSERT_EQ(RvGeParabola::fillet_TT_Radius(kRise, kFall, 1000, p), 1);
  expectSymmetricCrest(p);
  p = RvGeParabola();
  ASSERT_EQ(RvGeParabola::fillet_TT_PointOn(kRise, kFall, AcGePoint2d(100, 9.8), p), 1);
  // The search stops within 1e-8 of the point's elevation, which moves by 0.005 per unit of L.
  EXPECT_NEAR(p.pointAtLengthProj(100 - p.basePoint().x).y, 9.8, 1e-8);
  expectSymmetricCrest(p, 1e-8 / 0.005);
  p = RvGeParabola();
  ASSERT_EQ(RvGeParabola::fillet_TT_PointStart(kRise, kFall, AcGePoint2d(80, 9.6), p), 1);
  expectSymmetricCrest(p);
  p = RvGeParabola();
  ASSERT_EQ(RvGeParabola::fillet_TT_PointEnd(kRise, kFall, AcGePoint2d(120, 9.6), p, 0), 1);
  expectSymmetricCrest(p);
  p = RvGeParabola();
  ASSERT_EQ(RvGeParabola::fillet_VT_PointStart(AcGeVector2d(1, 0.02), AcGePoint2d(80, 9.6), kFall, p), 1);
  expectSymmetricCrest(p);
  p = RvGeParabola();
  ASSERT_EQ(RvGeParabola::fillet_TV_PointEnd(kRise, AcGeVector2d(1, -0.02), AcGePoint2d(120, 9.6), p), 1);
  expectSymmetricCrest(p);
}

TEST(ParabolaTangentFillets, ArcLengthCondition) {
  // The arc length of the symmetric crest of L = 40: 40.0026665…
  const double target = RvGeParabola(AcGePoint2d(80, 9.6), 0.02, -0.02, 40).length();
  RvGeParabola p;
  ASSERT_EQ(RvGeParabola::fillet_TT_Length(kRise, kFall, target, p), 1);
  EXPECT_NEAR(p.length(), target, 1e-8);
  EXPECT_NEAR(p.lengthProj(), 40, 1e-6);
}

TEST(ParabolaTangentFillets, CandidateStaysAfterARefusal) {
  RvGeParabola p;
  // L = 250 puts the start at station −25, before t1's start.
  EXPECT_EQ(RvGeParabola::fillet_TT_LenProj(kRise, kFall, 250, p), 0);
  EXPECT_NEAR(p.basePoint().x, -25, 1e-9);
  EXPECT_NEAR(p.lengthProj(), 250, 1e-12);
  // An end at (160, 8.8) needs L = 120 and a start at station 40, before t1 = (50, 9)–(100, 10).
  const AcGeLineSeg2d shortRise(AcGePoint2d(50, 9), AcGePoint2d(100, 10));
  EXPECT_EQ(RvGeParabola::fillet_TT_PointEnd(shortRise, kFall, AcGePoint2d(160, 8.8), p, 0), 0);
  EXPECT_NEAR(p.lengthProj(), 120, 1e-9);
  EXPECT_EQ(RvGeParabola::fillet_TT_PointEnd(shortRise, kFall, AcGePoint2d(160, 8.8), p, 1), 1);
  EXPECT_NEAR(p.basePoint().x, 40, 1e-9);
  EXPECT_NEAR(p.basePoint().y, 8.8, 1e-9);
}

TEST(ParabolaTangentFillets, RefusedTangents) {
  const AcGeLineSeg2d vertical(AcGePoint2d(100, 0), AcGePoint2d(100, 10));
  const AcGeLineSeg2d parallel(AcGePoint2d(100, 12), AcGePoint2d(200, 14));
  RvGeParabola p;
  EXPECT_EQ(RvGeParabola::fillet_TT_LenProj(vertical, kFall, 40, p), 0);
  EXPECT_EQ(RvGeParabola::fillet_TT_Radius(kRise, vertical, 1000, p), 0);
  EXPECT_EQ(RvGeParabola::fillet_TT_PointOn(vertical, kFall, AcGePoint2d(100, 9.8), p), 0);
  EXPECT_EQ(RvGeParabola::fillet_TT_LenProj(kRise, parallel, 40, p), 0);
  EXPECT_EQ(RvGeParabola::fillet_TT_PointEnd(kRise, parallel, AcGePoint2d(150, 13), p, 1), 0);
  // Parallel tangents give no end point: nothing is found and nothing is not-a-number.
  EXPECT_EQ(RvGeParabola::fillet_TT_PointStart(kRise, parallel, AcGePoint2d(50, 9), p), 0);
  EXPECT_TRUE(std::isfinite(p.lengthProj()));
}

TEST(ParabolaTangentFillets, PointOnWithHorizontalSecondTangent) {
  // +2 % from (−100, −2) to the origin, then level. The curve of length L passes the origin's station at
  // elevation −0.0025·L, so (0, −0.4) needs L = 160, more than the run from t1's ends to the origin.
  const AcGeLineSeg2d rise(AcGePoint2d(-100, -2), AcGePoint2d(0, 0));
  const AcGeLineSeg2d level(AcGePoint2d(0, 0), AcGePoint2d(100, 0));
  RvGeParabola p;
  ASSERT_EQ(RvGeParabola::fillet_TT_PointOn(rise, level, AcGePoint2d(0, -0.4), p), 1);
  EXPECT_NEAR(p.pointAtLengthProj(-p.basePoint().x).y, -0.4, 1e-8);
  EXPECT_NEAR(p.lengthProj(), 160, 1e-8 / 0.0025);
  EXPECT_NEAR(p.basePoint().x, -80, 1e-8 / 0.0025);
  EXPECT_NEAR(p.gradeOut(), 0, 1e-15);
}

TEST(ParabolaTangentFillets, AsymmetricPair) {
  // +3 % and −1 % meeting at (100, 50).
  const AcGeLineSeg2d rise(AcGePoint2d(0, 47), AcGePoint2d(100, 50));
  const AcGeLineSeg2d fall(AcGePoint2d(100, 50), AcGePoint2d(200, 49));
  RvGeParabola first, second;
  ASSERT_EQ(RvGeParabola::fillet_Asymmetrical_TT_LenProjMidShift(rise, fall, 40, 80, 0, first, second, 0, 0), 1);
  EXPECT_NEAR(first.basePoint().x, 60, 1e-9);
  EXPECT_NEAR(first.basePoint().y, 48.8, 1e-9);
  EXPECT_NEAR(first.endPoint().x, 100, 1e-9);
  EXPECT_NEAR(first.endPoint().y, 49.466667, 1e-6);
  EXPECT_NEAR(first.gradeOut(), 0.4 / 120, 1e-12);
  EXPECT_NEAR(second.gradeIn(), 0.4 / 120, 1e-12);
  EXPECT_NEAR(second.endPoint().x, 180, 1e-9);
  EXPECT_NEAR(second.endPoint().y, 49.2, 1e-9);
  EXPECT_NEAR(second.gradeOut(), -0.01, 1e-12);

  // Equal halves without a shift split one symmetric parabola at the mean grade.
  ASSERT_EQ(RvGeParabola::fillet_Asymmetrical_TT_LenProjMidShift(kRise, kFall, 20, 20, 0, first, second, 0, 0), 1);
  EXPECT_NEAR(first.gradeOut(), 0, 1e-12);
  EXPECT_NEAR(second.endPoint().x, 120, 1e-9);
  EXPECT_NEAR(second.endPoint().y, 9.6, 1e-9);
  // A start before t1 is refused unless extended.
  const AcGeLineSeg2d shortRise(AcGePoint2d(90, 9.8), AcGePoint2d(100, 10));
  EXPECT_EQ(RvGeParabola::fillet_Asymmetrical_TT_LenProjMidShift(shortRise, kFall, 20, 20, 0, first, second, 0, 0), 0);
  EXPECT_EQ(RvGeParabola::fillet_Asymmetrical_TT_LenProjMidShift(shortRise, kFall, 20, 20, 0, first, second, 1, 0), 1);
}
