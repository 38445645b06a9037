// WCS/UCS transforms on a document with a set UCS, the projection along the view onto the world plane,
// direction angles and degree texts through the host.
#include <gtest/gtest.h>

#include <cmath>

#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "gemat3d.h"
#include "rvutAngles.h"
#include "rvutCoordinates.h"

namespace {

// Half a turn in radians, used to write the expected angles below.
constexpr double kCoordinatesPi = 3.141592653589793;
constexpr double kTol = 1e-9;

// A UCS from its origin and X and Y axes (Z = X x Y), as the matrix from UCS to WCS.
AcGeMatrix3d ucs(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y) {
  // The axes and the origin become the matrix columns, so (1, 0, 0) maps to origin + x. The axes
  // given must be perpendicular unit vectors, or the cross product is no unit Z axis.
  AcGeMatrix3d m;
  m.setCoordSystem(origin, x, y, x.crossProduct(y));
  return m;
}

void expectPoint(const AcGePoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, kTol);
  EXPECT_NEAR(p.y, y, kTol);
  EXPECT_NEAR(p.z, z, kTol);
}

class Coordinates : public ::testing::Test {
protected:
  // Each test gets a new document, so a UCS or view direction set by one test does not reach the
  // next.
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk); }
  void TearDown() override { acDocManager->closeDocument(doc); }
  // The UCS turned 90 degrees about Z with its origin at (10, 0, 0): its X axis is the world's Y axis.
  void turnUcs() {
    // With these axes a UCS point (x, y, z) is the world point (10 - y, x, z). The expected values
    // in the tests that call this follow from that.
    ASSERT_EQ(acedSetCurrentUCS(ucs(AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0))), Acad::eOk);
  }
  AcApDocument* doc = nullptr;
};

TEST_F(Coordinates, WorldUcsLeavesEverythingAsItIs) {
  ads_point p = {1, 2, 3};
  // The point is transformed in place, so the two calls work on the same array, and in the world
  // UCS both must leave it alone.
  EXPECT_EQ(rvutTransToWcs(p), RTNORM);
  EXPECT_EQ(rvutTransToUcs(p), RTNORM);
  expectPoint(AcGePoint3d(p[0], p[1], p[2]), 1, 2, 3);
  expectPoint(rvutUcsPoint2Wcs(AcGePoint3d(4, 5, 6)), 4, 5, 6);
  const AcGeVector3d normal = rvutGetUcsNormal();
  expectPoint(AcGePoint3d(normal.x, normal.y, normal.z), 0, 0, 1);
  // A full turn comes back as 0, not 360, so the result is brought into one turn. This function
  // takes radians and returns degrees; its counterpart on the next line takes degrees and returns
  // radians.
  EXPECT_NEAR(rvutWcsAngle2Ucs(2 * kCoordinatesPi), 0.0, kTol);
  EXPECT_NEAR(rvutUcsAngle2Wcs(30.0), kCoordinatesPi / 6, kTol);
  const AcGePoint2d q = RvUtCoordinateTransformation::transWCStoUCS(AcGePoint2d(7, 8));
  EXPECT_NEAR(q.x, 7, kTol);
  EXPECT_NEAR(q.y, 8, kTol);
}

TEST_F(Coordinates, TurnedUcsPointsBothWays) {
  turnUcs();
  ads_point p = {1, 0, 0};
  EXPECT_EQ(rvutTransToWcs(p), RTNORM);
  // (10 - 0, 1, 0) = (10, 1, 0). The next call starts from this result and must lead back to (1,
  // 0, 0).
  expectPoint(AcGePoint3d(p[0], p[1], p[2]), 10, 1, 0);
  EXPECT_EQ(rvutTransToUcs(p), RTNORM);
  expectPoint(AcGePoint3d(p[0], p[1], p[2]), 1, 0, 0);
  // (10 - 2, 0, 5) = (8, 0, 5); z passes through because the turn is about Z.
  expectPoint(rvutUcsPoint2Wcs(AcGePoint3d(0, 2, 5)), 8, 0, 5);
  expectPoint(rvutWcsPoint2Ucs(AcGePoint3d(8, 0, 5)), 0, 2, 5);
  expectPoint(RvUtCoordinateTransformation::transUCStoWCS(AcGePoint3d(1, 1, 1)), 9, 1, 1);
  expectPoint(RvUtCoordinateTransformation::transWCStoUCS(AcGePoint3d(9, 1, 1)), 1, 1, 1);
  // The 2D point overload applies the origin as well: (1, 0) becomes (10, 1).
  const AcGePoint2d w = RvUtCoordinateTransformation::transUCStoWCS(AcGePoint2d(1, 0));
  EXPECT_NEAR(w.x, 10, kTol);
  EXPECT_NEAR(w.y, 1, kTol);
}

TEST_F(Coordinates, TurnedUcsVectorsAndAngles) {
  turnUcs();
  // For a vector the origin is left out: (1, 0) becomes (0, 1), where the same numbers as a point
  // would give (10, 1).
  const AcGeVector2d toWcs = RvUtCoordinateTransformation::transUCStoWCS(AcGeVector2d(1, 0));
  EXPECT_NEAR(toWcs.x, 0, kTol);
  EXPECT_NEAR(toWcs.y, 1, kTol);
  const AcGeVector2d toUcs = RvUtCoordinateTransformation::transWCStoUCS(AcGeVector2d(0, 1));
  EXPECT_NEAR(toUcs.x, 1, kTol);
  EXPECT_NEAR(toUcs.y, 0, kTol);
  // The class overload for angles takes radians, while the free functions use degrees on the UCS
  // side. The UCS X axis points at 90 degrees in the world, so UCS 0 is pi / 2, UCS 90 is pi, and
  // world pi is 180 - 90 = 90.
  EXPECT_NEAR(RvUtCoordinateTransformation::transUCStoWCS(0.0), kCoordinatesPi / 2, kTol);
  EXPECT_NEAR(rvutUcsAngle2Wcs(90.0), kCoordinatesPi, kTol);
  EXPECT_NEAR(rvutWcsAngle2Ucs(kCoordinatesPi), 90.0, kTol);
  EXPECT_NEAR(rvutWcsAngle2Ucs(kCoordinatesPi / 2), 0.0, kTol);
}

TEST_F(Coordinates, VectorToUcsGoesIntoTheUcs) {
  turnUcs();
  // The world's Y axis is the UCS's X axis; the origin shift plays no part in a vector.
  ads_point v = {0, 1, 0};
  EXPECT_EQ(rvutTransVector2Ucs(v), RTNORM);
  expectPoint(AcGePoint3d(v[0], v[1], v[2]), 1, 0, 0);
}

TEST_F(Coordinates, NormalOfATiltedUcs) {
  ASSERT_EQ(acedSetCurrentUCS(ucs(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1))), Acad::eOk);
  const AcGeVector3d normal = rvutGetUcsNormal();
  // X x Y = (1, 0, 0) x (0, 0, 1) = (0, -1, 0), so the sign depends on the order of the axes.
  expectPoint(AcGePoint3d(normal.x, normal.y, normal.z), 0, -1, 0);
}

TEST_F(Coordinates, ProjectionAlongTheViewOntoTheWorldPlane) {
  // A new drawing is seen straight from above, so the line of sight is vertical and the point
  // keeps its x and y.
  ads_point plan = {3, 4, 5};
  rvutTransToPlane(plan);
  expectPoint(AcGePoint3d(plan[0], plan[1], plan[2]), 3, 4, 5);
  // Looking along (1, 0, 1): the line of sight through (3, 4, 2) meets the plane at (1, 4).
  resbuf view{};
  // The type code tells the host which member of the value union to read, so it has to match the
  // point filled in below.
  view.restype = RT3DPOINT;
  view.resval.rpoint[0] = 1;
  view.resval.rpoint[1] = 0;
  view.resval.rpoint[2] = 1;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &view), RTNORM);
  ads_point tilted = {3, 4, 2};
  rvutTransToPlane(tilted);
  // Going back along the view by z / 1 = 2 steps gives 3 - 2 * 1 = 1 for x, and y stays 4. The
  // function replaces x and y and leaves the z of 2 as it was.
  expectPoint(AcGePoint3d(tilted[0], tilted[1], tilted[2]), 1, 4, 2);
}

TEST_F(Coordinates, DegreeTextsThroughTheHost) {
  double out = 0.0;
  rvutDgrMntSndToDgr(12, 30, 15.0, out);
  EXPECT_NEAR(out, 12.0 + 30.0 / 60.0 + 15.0 / 3600.0, 1e-9);
  // The sign on the degrees holds for the whole angle: -10 and 30 minutes are -(10 + 0.5) = -10.5,
  // not -9.5.
  rvutDgrMntSndToDgr(-10, 30, 0.0, out);
  EXPECT_NEAR(out, -10.5, 1e-9);
  // A known value is put in first, because minutes of -5 next to nonzero degrees are refused and
  // the output must then stay untouched.
  out = 7.0;
  rvutDgrMntSndToDgr(1, -5, 0.0, out);
  EXPECT_EQ(out, 7.0);

  // The sign sits on the first part that is not zero: -0.5 is 0 degrees and -30 minutes, and -1 /
  // 3600 is -1 second. An integer 0 cannot carry a minus, so the sign would be lost otherwise.
  const struct {
    double value;
    int d, m;
    double s;
  } cases[] = {{12.0 + 30.0 / 60.0 + 15.0 / 3600.0, 12, 30, 15.0},
               {-10.5, -10, 30, 0.0},
               {-0.5, 0, -30, 0.0},
               {-1.0 / 3600.0, 0, 0, -1.0},
               {0.0, 0, 0, 0.0},
               {359.5, 359, 30, 0.0}};
  for (const auto& c : cases) {
    // None of the expected parts is 99, so an output left unwritten fails the comparison.
    int d = 99, m = 99;
    double s = 99.0;
    rvutDgrToDgrMntSnd(c.value, d, m, s);
    EXPECT_EQ(d, c.d) << c.value;
    EXPECT_EQ(m, c.m) << c.value;
    // The seconds are the degrees times 3600, which enlarges rounding errors by the same factor,
    // hence the wider tolerance.
    EXPECT_NEAR(s, c.s, 1e-5) << c.value;
  }
}

}  // namespace
