#include <gtest/gtest.h>

#include <cmath>

#include "gemat3d.h"
#include "geplane.h"

namespace ge_vector_test {
constexpr double kVectorPi = 3.14159265358979323846;

TEST(AcGeTol, DefaultsAndGlobalSetting) {
  AcGeTol tol;
  EXPECT_DOUBLE_EQ(tol.equalPoint(), 1e-10);
  EXPECT_DOUBLE_EQ(tol.equalVector(), 1e-10);
  const AcGeTol saved = AcGeContext::gTol;
  AcGeContext::gTol.setEqualPoint(1e-3);
  EXPECT_TRUE(AcGePoint2d(0, 0).isEqualTo(AcGePoint2d(0.0005, 0.0005)));
  AcGeContext::gTol = saved;
  EXPECT_FALSE(AcGePoint2d(0, 0).isEqualTo(AcGePoint2d(0.0005, 0.0005)));
}

TEST(AcGePoint, EqualityIsByDistanceWithinTolerance) {
  const AcGeTol tol(0.5, 0.5);
  // (0.3, 0.4) lies at distance 0.5 exactly: on the boundary counts as equal.
  EXPECT_TRUE(AcGePoint2d(0, 0).isEqualTo(AcGePoint2d(0.3, 0.4), tol));
  EXPECT_FALSE(AcGePoint2d(0, 0).isEqualTo(AcGePoint2d(0.3, 0.41), tol));
  EXPECT_TRUE(AcGePoint3d(1, 1, 1).isEqualTo(AcGePoint3d(1, 1.3, 1.4), tol));
  EXPECT_DOUBLE_EQ(AcGePoint3d(1, 2, 3).distanceTo(AcGePoint3d(3, 5, 9)), 7.0);
}

struct AngleCase {
  double x, y, expected;
};

TEST(AcGeVector2d, AngleIsCounterClockwiseFromXInZeroTwoPi) {
  const AngleCase cases[] = {
      {1, 0, 0.0},
      {1, 1, kVectorPi / 4},
      {0, 1, kVectorPi / 2},
      {-1, 0, kVectorPi},
      {0, -1, 1.5 * kVectorPi},
      {1, -1, 1.75 * kVectorPi},
      {-1, -1, 1.25 * kVectorPi},
      {1, -1e-300, 0.0},
  };
  for (const auto& c : cases) {
    const double a = AcGeVector2d(c.x, c.y).angle();
    EXPECT_NEAR(a, c.expected, 1e-12) << c.x << "," << c.y;
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 2 * kVectorPi);
  }
}

TEST(AcGeVector2d, AngleToIsUnsignedUpToPi) {
  EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(0, 1)), kVectorPi / 2, 1e-15);
  EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(0, -1)), kVectorPi / 2, 1e-15);
  EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(-1, 0)), kVectorPi, 1e-15);
  EXPECT_NEAR(AcGeVector2d(2, 0).angleTo(AcGeVector2d(-3, -3)), 0.75 * kVectorPi, 1e-15);
}

TEST(AcGeVector2d, PerpRotateMirrorNormalize) {
  EXPECT_TRUE(AcGeVector2d(3, 4).perpVector().isEqualTo(AcGeVector2d(-4, 3)));
  AcGeVector2d v(1, 0);
  v.rotateBy(kVectorPi / 3);
  EXPECT_TRUE(v.isEqualTo(AcGeVector2d(0.5, std::sqrt(3.0) / 2), AcGeTol(1e-12, 1e-12)));
  AcGeVector2d m(1, 2);
  m.mirror(AcGeVector2d(1, 1));  // reflection in y = x swaps the coordinates
  EXPECT_TRUE(m.isEqualTo(AcGeVector2d(2, 1), AcGeTol(1e-12, 1e-12)));
  AcGeVector2d n(3, 4);
  n.normalize();
  EXPECT_TRUE(n.isEqualTo(AcGeVector2d(0.6, 0.8)));
  AcGeVector2d z(1e-12, 0);
  AcGe::ErrorCondition flag;
  z.normalize(AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::k0This);
  EXPECT_EQ(z.x, 1e-12);  // a zero-length vector stays as it is
}

TEST(AcGeVector2d, DirectionTests) {
  EXPECT_TRUE(AcGeVector2d(1, 1).isParallelTo(AcGeVector2d(-2, -2)));
  EXPECT_FALSE(AcGeVector2d(1, 1).isCodirectionalTo(AcGeVector2d(-2, -2)));
  EXPECT_TRUE(AcGeVector2d(1, 1).isCodirectionalTo(AcGeVector2d(2, 2)));
  EXPECT_TRUE(AcGeVector2d(1, 1).isPerpendicularTo(AcGeVector2d(-3, 3)));
  EXPECT_FALSE(AcGeVector2d(1, 1).isParallelTo(AcGeVector2d(1, 1.001)));
  EXPECT_TRUE(AcGeVector2d(0.6, 0.8).isUnitLength());
  EXPECT_TRUE(AcGeVector2d(0, 0).isZeroLength());
}

TEST(AcGeVector3d, CrossDotAndAxes) {
  EXPECT_TRUE(AcGeVector3d::kXAxis.crossProduct(AcGeVector3d::kYAxis).isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(AcGeVector3d(1, 2, 3).crossProduct(AcGeVector3d(4, 5, 6)).isEqualTo(AcGeVector3d(-3, 6, -3)));
  EXPECT_DOUBLE_EQ(AcGeVector3d(1, 2, 3).dotProduct(AcGeVector3d(4, 5, 6)), 32.0);
  EXPECT_DOUBLE_EQ(AcGeVector3d(2, 3, 6).length(), 7.0);
  EXPECT_EQ(AcGeVector3d(1, -5, 3).largestElement(), 1u);
}

TEST(AcGeVector3d, AngleToWithReference) {
  const AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
  EXPECT_NEAR(x.angleTo(y), kVectorPi / 2, 1e-15);
  EXPECT_NEAR(x.angleTo(y, z), kVectorPi / 2, 1e-15);
  EXPECT_NEAR(x.angleTo(y, -z), 1.5 * kVectorPi, 1e-15);
  EXPECT_NEAR(x.angleTo(AcGeVector3d(-1, -1, 0), z), 1.25 * kVectorPi, 1e-15);
  EXPECT_NEAR(x.angleTo(x, z), 0.0, 1e-15);
}

TEST(AcGeVector3d, AngleOnPlaneMeasuresFromPlaneAxis) {
  const AcGePlane xy(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  EXPECT_NEAR(AcGeVector3d(0, -1, 5).angleOnPlane(xy), 1.5 * kVectorPi, 1e-15);
  EXPECT_NEAR(AcGeVector3d(1, 1, -2).angleOnPlane(xy), 0.25 * kVectorPi, 1e-15);
}

TEST(AcGeVector3d, PerpVectorFollowsArbitraryAxisRule) {
  // In the XY plane: Z x v, the vector turned by +90 degrees with its length.
  EXPECT_TRUE(AcGeVector3d(3, 4, 0).perpVector().isEqualTo(AcGeVector3d(-4, 3, 0)));
  // Near the Z axis: Y x v.
  EXPECT_TRUE(AcGeVector3d(0, 0, 2).perpVector().isEqualTo(AcGeVector3d(2, 0, 0)));
  const AcGeVector3d v(0.3, -1.2, 2.5);
  EXPECT_NEAR(v.perpVector().dotProduct(v), 0.0, 1e-14);
}

TEST(AcGeVector3d, RotateAboutAxisAndMirror) {
  AcGeVector3d v(1, 0, 0);
  v.rotateBy(kVectorPi / 2, AcGeVector3d::kZAxis);
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol(1e-12, 1e-12)));
  AcGeVector3d w(1, 0, 0);
  // A third of a turn about (1,1,1) carries X onto Y.
  w.rotateBy(2 * kVectorPi / 3, AcGeVector3d(1, 1, 1));
  EXPECT_TRUE(w.isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol(1e-12, 1e-12)));
  AcGeVector3d m(1, 2, 3);
  m.mirror(AcGeVector3d(0, 0, 5));
  EXPECT_TRUE(m.isEqualTo(AcGeVector3d(1, 2, -3)));
}

TEST(AcGePoint, RotateScaleAboutPoint) {
  AcGePoint2d p(2, 1);
  p.rotateBy(kVectorPi / 2, AcGePoint2d(1, 1));
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(1, 2), AcGeTol(1e-12, 1e-12)));
  AcGePoint3d q(3, 3, 3);
  q.scaleBy(2, AcGePoint3d(1, 1, 1));
  EXPECT_TRUE(q.isEqualTo(AcGePoint3d(5, 5, 5)));
}
}  // namespace ge_vector_test
