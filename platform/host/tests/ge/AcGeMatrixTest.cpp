#include <gtest/gtest.h>

#include <cmath>

#include "gemat2d.h"
#include "gemat3d.h"
#include "geline2d.h"
#include "geline3d.h"
#include "geplane.h"
#include "gescl3d.h"

namespace ge_matrix_test {
constexpr double kMatrixPi = 3.14159265358979323846;
const AcGeTol kFine(1e-12, 1e-12);

TEST(AcGeMatrix3d, TranslationRotationScalingOnPoints) {
  EXPECT_TRUE(
      (AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)) * AcGePoint3d(1, 1, 1)).isEqualTo(AcGePoint3d(2, 3, 4)));
  // Vectors ignore the translation.
  EXPECT_TRUE(
      (AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)) * AcGeVector3d(1, 1, 1)).isEqualTo(AcGeVector3d(1, 1, 1)));
  const AcGeMatrix3d rot = AcGeMatrix3d::rotation(kMatrixPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(1, 1, 0));
  EXPECT_TRUE((rot * AcGePoint3d(2, 1, 5)).isEqualTo(AcGePoint3d(1, 2, 5), kFine));
  const AcGeMatrix3d scl = AcGeMatrix3d::scaling(3, AcGePoint3d(1, 0, 0));
  EXPECT_TRUE((scl * AcGePoint3d(2, 1, 1)).isEqualTo(AcGePoint3d(4, 3, 3), kFine));
  EXPECT_NEAR(scl.det(), 27.0, 1e-12);
  EXPECT_NEAR(scl.scale(), 3.0, 1e-12);
}

TEST(AcGeMatrix3d, ProductAppliesRightFactorFirst) {
  const AcGeMatrix3d t = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0));
  const AcGeMatrix3d r = AcGeMatrix3d::rotation(kMatrixPi / 2, AcGeVector3d::kZAxis);
  // Rotate (1,0,0) to (0,1,0), then translate: (10,1,0).
  EXPECT_TRUE(((t * r) * AcGePoint3d(1, 0, 0)).isEqualTo(AcGePoint3d(10, 1, 0), kFine));
  AcGeMatrix3d m = r;
  m.preMultBy(t);
  EXPECT_TRUE(m.isEqualTo(t * r));
  m = t;
  m.postMultBy(r);
  EXPECT_TRUE(m.isEqualTo(t * r));
}

TEST(AcGeMatrix3d, InverseUndoesAndSingularIsRefused) {
  const AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(1, -2, 3)) *
                         AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 2)) * AcGeMatrix3d::scaling(2.5);
  EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, kFine));
  EXPECT_NEAR(m.det(), 2.5 * 2.5 * 2.5, 1e-10);
  AcGeMatrix3d singular = AcGeMatrix3d::scaling(0.0);
  EXPECT_TRUE(singular.isSingular());
  AcGeMatrix3d out;
  EXPECT_FALSE(singular.inverse(out, 1e-12));
  EXPECT_TRUE(out.isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(AcGeMatrix3d, AlignCoordSysMapsFrameOntoFrameAndBack) {
  const AcGePoint3d fo(1, 2, 3), to(-4, 0, 7);
  const AcGeVector3d fx(1, 0, 0), fy(0, 1, 0), fz(0, 0, 1);
  const AcGeVector3d tx(0, 1, 0), ty(-1, 0, 0), tz(0, 0, 1);
  const AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(fo, fx, fy, fz, to, tx, ty, tz);
  EXPECT_TRUE((m * fo).isEqualTo(to, kFine));
  EXPECT_TRUE((m * (fo + fx)).isEqualTo(to + tx, kFine));
  EXPECT_TRUE((m * (fo + fy * 2.0)).isEqualTo(to + ty * 2.0, kFine));
  EXPECT_TRUE((m * fz).isEqualTo(tz, kFine));
  const AcGeMatrix3d back = m.inverse();
  EXPECT_TRUE((back * to).isEqualTo(fo, kFine));
  EXPECT_TRUE((back * (to + ty)).isEqualTo(fo + fy, kFine));
}

TEST(AcGeMatrix3d, SetCoordSystemHasAxesAsColumns) {
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d(5, 6, 7), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  // The world point (1, 2, 3) taken as coordinates in that frame: 5 + 3, 6 + 1, 7 + 2.
  EXPECT_TRUE((m * AcGePoint3d(1, 2, 3)).isEqualTo(AcGePoint3d(8, 7, 9)));
  AcGePoint3d o;
  AcGeVector3d x, y, z;
  m.getCoordSystem(o, x, y, z);
  EXPECT_TRUE(o.isEqualTo(AcGePoint3d(5, 6, 7)));
  EXPECT_TRUE(z.isEqualTo(AcGeVector3d(1, 0, 0)));
}

TEST(AcGeMatrix3d, PlaneToWorldUsesArbitraryAxes) {
  // Normal Z: the world frame itself.
  EXPECT_TRUE(AcGeMatrix3d::planeToWorld(AcGeVector3d::kZAxis).isEqualTo(AcGeMatrix3d::kIdentity));
  // Normal X: Ax = Wz x N = (0,1,0), Ay = N x Ax = (0,0,1).
  const AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(AcGeVector3d::kXAxis);
  EXPECT_TRUE(m.getCsXAxis().isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(m.getCsYAxis().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE((AcGeMatrix3d::worldToPlane(AcGeVector3d::kXAxis) * m).isEqualTo(AcGeMatrix3d::kIdentity, kFine));
}

TEST(AcGeMatrix3d, Mirroring) {
  const AcGePlane plane(AcGePoint3d(0, 0, 2), AcGeVector3d::kZAxis);
  EXPECT_TRUE((AcGeMatrix3d::mirroring(plane) * AcGePoint3d(1, 1, 5)).isEqualTo(AcGePoint3d(1, 1, -1), kFine));
  EXPECT_NEAR(AcGeMatrix3d::mirroring(plane).det(), -1.0, 1e-12);
  EXPECT_TRUE((AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)) * AcGePoint3d(2, 3, 4)).isEqualTo(AcGePoint3d(0, -1, -2)));
  const AcGeLine3d zAxis(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis);
  EXPECT_TRUE((AcGeMatrix3d::mirroring(zAxis) * AcGePoint3d(2, 1, 3)).isEqualTo(AcGePoint3d(0, -1, 3), kFine));
}

TEST(AcGeMatrix2d, RotationMirrorAlignInverse) {
  EXPECT_TRUE(
      (AcGeMatrix2d::rotation(kMatrixPi, AcGePoint2d(1, 1)) * AcGePoint2d(2, 1)).isEqualTo(AcGePoint2d(0, 1), kFine));
  const AcGeLine2d diag(AcGePoint2d(0, 1), AcGeVector2d(1, 1));  // y = x + 1
  EXPECT_TRUE((AcGeMatrix2d::mirroring(diag) * AcGePoint2d(2, 0)).isEqualTo(AcGePoint2d(-1, 3), kFine));
  const AcGeMatrix2d a = AcGeMatrix2d::alignCoordSys(AcGePoint2d(1, 1), AcGeVector2d(1, 0), AcGeVector2d(0, 1),
                                                     AcGePoint2d(0, 0), AcGeVector2d(0, 2), AcGeVector2d(-2, 0));
  EXPECT_TRUE((a * AcGePoint2d(2, 1)).isEqualTo(AcGePoint2d(0, 2), kFine));
  EXPECT_TRUE((a.inverse() * AcGePoint2d(0, 2)).isEqualTo(AcGePoint2d(2, 1), kFine));
  EXPECT_NEAR(a.det(), 4.0, 1e-12);
}

TEST(AcGeScale3d, MatrixAndExtraction) {
  const AcGeScale3d s(2, 3, 4);
  EXPECT_TRUE((s.getMatrix() * AcGePoint3d(1, 1, 1)).isEqualTo(AcGePoint3d(2, 3, 4)));
  AcGeScale3d e;
  e.extractScale(AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis) * s.getMatrix());
  EXPECT_TRUE(e.isEqualTo(s, kFine));
  EXPECT_FALSE(s.isProportional());
  EXPECT_TRUE(AcGeScale3d(2).isProportional());
}

TEST(AcGePlane, DistancesProjectionAndIntersections) {
  const AcGePlane p(1, 1, 1, -3);  // x + y + z = 3
  EXPECT_NEAR(p.signedDistanceTo(AcGePoint3d(0, 0, 0)), -std::sqrt(3.0), 1e-12);
  EXPECT_TRUE(p.isOn(AcGePoint3d(3, 0, 0)));
  EXPECT_TRUE(AcGePoint3d(0, 0, 0).orthoProject(p).isEqualTo(AcGePoint3d(1, 1, 1), kFine));
  EXPECT_TRUE(AcGePoint3d(0, 0, 0).project(p, AcGeVector3d(1, 0, 0)).isEqualTo(AcGePoint3d(3, 0, 0), kFine));
  AcGeLine3d line;
  ASSERT_TRUE(AcGePlane::kXYPlane.intersectWith(AcGePlane::kYZPlane, line));
  EXPECT_TRUE(line.direction().isParallelTo(AcGeVector3d::kYAxis));
  EXPECT_TRUE(line.isOn(AcGePoint3d(0, 5, 0)));
  const AcGePlane q(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1));
  AcGePoint2d uv = AcGePoint3d(4, 6, 3).convert2d(q);
  EXPECT_TRUE(uv.isEqualTo(AcGePoint2d(3, 4)));
  EXPECT_TRUE(AcGePoint3d(q, uv).isEqualTo(AcGePoint3d(4, 6, 3)));
}
}  // namespace ge_matrix_test

#include "geintrvl.h"

namespace ge_matrix_test {
TEST(AcGeMatrix3d, ProjectionAndOrthogonalityTests) {
  // Along (1, 0, -1) onto the XY plane: (x, y, z) goes to (x + z, y, 0).
  const AcGeMatrix3d proj = AcGeMatrix3d::projection(AcGePlane::kXYPlane, AcGeVector3d(1, 0, -1));
  EXPECT_TRUE((proj * AcGePoint3d(1, 2, 3)).isEqualTo(AcGePoint3d(4, 2, 0), kFine));
  EXPECT_TRUE(AcGeMatrix3d::rotation(0.4, AcGeVector3d(1, 1, 0)).isUniScaledOrtho());
  EXPECT_TRUE((AcGeMatrix3d::scaling(3.0) * AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis)).isUniScaledOrtho());
  EXPECT_FALSE(AcGeScale3d(1, 2, 1).getMatrix().isUniScaledOrtho());
  EXPECT_TRUE(AcGeScale3d(1, 2, 1).getMatrix().isScaledOrtho());
  AcGeMatrix3d shear;
  shear.entry[0][1] = 1.0;
  EXPECT_FALSE(shear.isScaledOrtho());
  EXPECT_NEAR(shear.det(), 1.0, 1e-15);
}

TEST(AcGeInterval, BoundsAndContainment) {
  const AcGeInterval closed(3.0, 1.0);  // bounds in any order
  EXPECT_DOUBLE_EQ(closed.lowerBound(), 1.0);
  EXPECT_DOUBLE_EQ(closed.upperBound(), 3.0);
  EXPECT_DOUBLE_EQ(closed.length(), 2.0);
  EXPECT_TRUE(closed.contains(1.0));
  EXPECT_FALSE(closed.contains(3.1));
  const AcGeInterval below(true, 0.0);
  EXPECT_TRUE(below.isBoundedBelow());
  EXPECT_FALSE(below.isBoundedAbove());
  EXPECT_TRUE(below.contains(1e300));
  EXPECT_FALSE(below.contains(-1.0));
  EXPECT_DOUBLE_EQ(below.length(), -1.0);  // unbounded: no length
  EXPECT_TRUE(AcGeInterval().isUnBounded());
}
}  // namespace ge_matrix_test
