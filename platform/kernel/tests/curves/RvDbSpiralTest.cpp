#include <gtest/gtest.h>

#include <cmath>

#include "RvDbSpiral.h"
#include "geplane.h"

namespace db_spiral_test {
constexpr double kSpiralTestPi = 3.14159265358979323846;

// The Fresnel integrals C(z) and S(z) by their power series (the arguments here stay below 2, where
// 40 terms are exact to the last place).
double fresnelC(double z) {
  double sum = 0, term = z;  // term = (-1)^n (pi/2)^(2n) z^(4n+1) / (2n)!
  for (int n = 0; n < 40; ++n) {
    sum += term / (4 * n + 1);
    term *= -(kSpiralTestPi / 2) * (kSpiralTestPi / 2) * std::pow(z, 4) / ((2 * n + 1) * (2 * n + 2));
  }
  return sum;
}
double fresnelS(double z) {
  double sum = 0, term = (kSpiralTestPi / 2) * std::pow(z, 3);  // (-1)^n (pi/2)^(2n+1) z^(4n+3) / (2n+1)!
  for (int n = 0; n < 40; ++n) {
    sum += term / (4 * n + 3);
    term *= -(kSpiralTestPi / 2) * (kSpiralTestPi / 2) * std::pow(z, 4) / ((2 * n + 2) * (2 * n + 3));
  }
  return sum;
}
}  // namespace db_spiral_test
using namespace db_spiral_test;

// The numbers mean what they mean to the numerics module's spiral: a positive start radius turns
// clockwise, the end radius is a magnitude turning the same way, the offset is positive to the right.
TEST(RvDbSpiral, ConstantRadiusIsACircularArcAndZeroCurvatureALine) {
  struct Case {
    double r0, r1, offset;
  } cases[] = {{50, 50, 0}, {-50, 50, 0}, {-50, -50, 0}, {50, 50, 5}, {-50, 50, 5}, {0, 0, 0}, {1e20, 1e20, 0}};
  const double L = 40;
  for (const Case& c : cases) {
    RvDbSpiral s(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), c.r0, c.r1, L, c.offset, 10);
    AcGePoint3d end;
    ASSERT_EQ(s.getEndPoint(end), Acad::eOk);
    // Heading starts along +Y; the right normal is +X, so the centre of a signed radius R (positive
    // clockwise) is at base + R * (1, 0), and the curve turns by -L / R about it. The offset curve is
    // the concentric circle of radius |R - offset|.
    double ex, ey;
    const bool straight = c.r0 == 0 || c.r0 == 1e20;
    if (straight) {
      ex = 1;
      ey = 2 + L;
    } else {
      const double R = c.r0, t = -L / R;
      ex = 1 + R - (R - c.offset) * std::cos(t);
      ey = 2 - (R - c.offset) * std::sin(t);
    }
    EXPECT_NEAR(end.x, ex, 1e-9) << c.r0 << " " << c.offset;
    EXPECT_NEAR(end.y, ey, 1e-9) << c.r0 << " " << c.offset;
    EXPECT_NEAR(end.z, 3, 1e-12);
    const double expectedLength = straight ? L : L * (1 - c.offset / c.r0);
    EXPECT_NEAR(s.length(), expectedLength, 1e-12);
  }
}

TEST(RvDbSpiral, ClothoidEndsWhereTheFresnelIntegralsPutIt) {
  // From straight to |R| over L: A^2 = |R| L, the end at A sqrt(pi) (C(z), -+S(z)) with z = L / (A sqrt(pi)),
  // below the start direction for a clockwise turn (+R) and above it for a counter-clockwise one (-1e20).
  struct Case {
    double r0, r1, L, side;
  } cases[] = {{1e20, 100, 50, -1}, {0, 100, 50, -1},    {-1e20, 100, 50, 1},
               {-0.0, -100, 50, 1}, {1e20, 100, 60, -1}, {1e20, 30, 120, -1}};
  for (const Case& c : cases) {
    RvDbSpiral s(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), c.r0, c.r1, c.L, 0, 10);
    const double a = std::sqrt(std::fabs(c.r1) * c.L) * std::sqrt(kSpiralTestPi), z = c.L / a;
    AcGePoint3d end;
    ASSERT_EQ(s.getEndPoint(end), Acad::eOk);
    EXPECT_NEAR(end.x, a * fresnelC(z), 1e-9) << c.r0 << " " << c.L;
    EXPECT_NEAR(end.y, c.side * a * fresnelS(z), 1e-9) << c.r0 << " " << c.L;
    AcGeVector3d d;
    ASSERT_EQ(s.getFirstDeriv(c.L, d), Acad::eOk);
    EXPECT_NEAR(std::atan2(d.y, d.x), c.side * c.L / (2 * std::fabs(c.r1)), 1e-12);
  }
  // The reference numbers: straight to radius 100 clockwise over 50 ends at (49.6884, -4.1481).
  RvDbSpiral s(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 1e20, 100, 50, 0, 10);
  AcGePoint3d end;
  s.getEndPoint(end);
  EXPECT_NEAR(end.x, 49.6884, 5e-5);
  EXPECT_NEAR(end.y, -4.1481, 5e-5);
  double param = 0, dist = 0;
  ASSERT_EQ(s.getParamAtPoint(end, param), Acad::eOk);
  EXPECT_NEAR(param, 50, 1e-6);
  ASSERT_EQ(s.getDistAtParam(30, dist), Acad::eOk);
  EXPECT_NEAR(dist, 30, 1e-12);
  EXPECT_NE(s.getPointAtParam(51, end), Acad::eOk);
}

TEST(RvDbSpiral, MirrorTurnsTheSpiralTheOtherWay) {
  RvDbSpiral s(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 1e20, 100, 50, 2, 10);
  AcGePoint3d before, after;
  ASSERT_EQ(s.getEndPoint(before), Acad::eOk);
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis));
  ASSERT_EQ(s.transformBy(mirror), Acad::eOk);
  ASSERT_EQ(s.getEndPoint(after), Acad::eOk);
  EXPECT_NEAR(after.x, before.x, 1e-12);
  EXPECT_NEAR(after.y, -before.y, 1e-12);
  EXPECT_EQ(s.startRadius(), -1e20);
  EXPECT_EQ(s.endRadius(), 100);
  EXPECT_EQ(s.offset(), -2);
}

TEST(RvDbSpiral, PiecesAreSpiralsOfTheSameClothoid) {
  // Straight at the start, radius 100 (clockwise) after 60: curvature -s / 6000.
  const double L = 60;
  RvDbSpiral s(AcGePoint3d(5, -3, 2), AcGeVector3d(1, 1, 0), 0, 100, L, 3, 10);
  AcGeDoubleArray params;
  for (double p : {45.0, 20.0, -5.0, 0.0, 60.0, 70.0, 20.0}) params.append(p);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(s.getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 3);
  struct Expect {
    double from, to, r0, r1;
  } expect[] = {{0, 20, 1e20, 300}, {20, 45, 300, 6000.0 / 45}, {45, 60, 6000.0 / 45, 100}};
  double total = 0;
  for (int i = 0; i < 3; ++i) {
    auto* piece = RvDbSpiral::cast(static_cast<AcRxObject*>(pieces[i]));
    ASSERT_NE(piece, nullptr);
    const Expect& e = expect[i];
    EXPECT_NEAR(piece->baseLength(), e.to - e.from, 1e-12) << i;
    EXPECT_NEAR(piece->startRadius(), e.r0, 1e-9) << i;
    EXPECT_NEAR(piece->endRadius(), e.r1, 1e-9) << i;
    EXPECT_EQ(piece->offset(), 3.0);
    // The piece's heading at its start: the clothoid's, 45 degrees minus s^2 / 12000.
    const AcGeVector3d d = piece->startDirection();
    EXPECT_NEAR(std::atan2(d.y, d.x), kSpiralTestPi / 4 - e.from * e.from / 12000, 1e-12) << i;
    // Same points: the ends and the middle of the piece on the whole curve.
    for (double f : {0.0, 0.5, 1.0}) {
      AcGePoint3d mine, whole;
      ASSERT_EQ(piece->getPointAtParam(f * (e.to - e.from), mine), Acad::eOk);
      ASSERT_EQ(s.getPointAtParam(e.from + f * (e.to - e.from), whole), Acad::eOk);
      EXPECT_NEAR(mine.distanceTo(whole), 0, 1e-9) << i << " " << f;
    }
    total += piece->length();
    delete piece;
  }
  // Along the offset curve (to the right: inside the clockwise turn): 60 - 3 * 60 / 200.
  EXPECT_NEAR(total, 60 - 0.9, 1e-9);
  EXPECT_NEAR(s.length(), total, 1e-9);

  RvDbSpiral none(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 0, 100, 0, 0, 10);
  EXPECT_EQ(none.getSplitCurves(params, pieces), Acad::eDegenerateGeometry);
  EXPECT_EQ(pieces.length(), 3);
}

TEST(RvDbSpiral, OffsetCurvesGoToTheRightForPositiveDistances) {
  struct Case {
    double r, dist, radius;  // radius of the offset circle (0: a straight, y of the end point)
  } cases[] = {{50, 5, 45}, {50, -5, 55}, {-50, 5, 55}, {-50, -5, 45}, {0, 2, -2}, {0, -2, 2}};
  const double L = 40;
  for (const Case& c : cases) {
    RvDbSpiral s(AcGePoint3d(0, 0, 1), AcGeVector3d(1, 0, 0), c.r, c.r, L, 0, 10);
    AcDbVoidPtrArray made;
    ASSERT_EQ(s.getOffsetCurves(c.dist, made), Acad::eOk);
    ASSERT_EQ(made.length(), 1);
    auto* o = RvDbSpiral::cast(static_cast<AcRxObject*>(made[0]));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->offset(), c.dist);
    EXPECT_EQ(o->baseLength(), L);
    AcGePoint3d end;
    ASSERT_EQ(o->getEndPoint(end), Acad::eOk);
    if (c.r == 0) {
      EXPECT_NEAR(end.x, L, 1e-9);
      EXPECT_NEAR(end.y, c.radius, 1e-9);
      EXPECT_NEAR(o->length(), L, 1e-12);
    } else {
      // A clockwise radius has its centre on the right, at (0, -r); the end point lies on the
      // concentric circle of the offset's radius.
      EXPECT_NEAR(end.distanceTo(AcGePoint3d(0, -c.r, 1)), c.radius, 1e-9);
      EXPECT_NEAR(o->length(), L * c.radius / std::fabs(c.r), 1e-9);
    }
    delete o;
  }
  // Reaching the centre of curvature (on the right of a clockwise spiral) is refused; nothing is made.
  RvDbSpiral s(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 0, 20, 30, 0, 10);
  AcDbVoidPtrArray made;
  EXPECT_EQ(s.getOffsetCurves(20, made), Acad::eInvalidInput);
  EXPECT_EQ(s.getOffsetCurves(25, made), Acad::eInvalidInput);
  EXPECT_EQ(s.getOffsetCurves(std::nan(""), made), Acad::eInvalidInput);
  EXPECT_EQ(made.length(), 0);
  ASSERT_EQ(s.getOffsetCurves(19, made), Acad::eOk);  // one unit short of the end's centre
  delete static_cast<AcRxObject*>(made[0]);
}

TEST(RvDbSpiral, SplitsAtPointsOnItAndRefusesPointsOffIt) {
  RvDbSpiral s(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 0, 100, 60, 0, 10);
  AcGePoint3d at;
  ASSERT_EQ(s.getPointAtParam(24, at), Acad::eOk);
  AcGePoint3dArray points;
  points.append(at);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(s.getSplitCurves(points, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  auto* first = RvDbSpiral::cast(static_cast<AcRxObject*>(pieces[0]));
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->baseLength(), 24, 1e-6);
  EXPECT_NEAR(first->endRadius(), 6000.0 / 24, 1e-3);
  for (int i = 0; i < 2; ++i) delete static_cast<AcRxObject*>(pieces[i]);

  AcGePoint3dArray off;
  off.append(AcGePoint3d(30, 40, 0));
  AcDbVoidPtrArray none;
  EXPECT_NE(s.getSplitCurves(off, none), Acad::eOk);
  EXPECT_EQ(none.length(), 0);
}
