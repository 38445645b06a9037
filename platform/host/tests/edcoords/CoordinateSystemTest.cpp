#include <gtest/gtest.h>

#include <cmath>

#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbxutil.h"
#include "gemat3d.h"

namespace {
constexpr double kUcsPi = 3.14159265358979323846;

resbuf code(short c) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = c;
  return rb;
}

// A drawing whose UCS has its origin at (10, 20, 0) and is turned by 90 degrees about Z: its X axis
// is the world Y axis.
struct TurnedUcs : ::testing::Test {
  AcApDocument* doc = nullptr;
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    AcGeMatrix3d ucs;
    ucs.setCoordSystem(AcGePoint3d(10, 20, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  }
  void TearDown() override {
    acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
    acDocManager->closeDocument(doc);
  }
};

void expectPoint(const ads_point p, double x, double y, double z) {
  EXPECT_NEAR(p[0], x, 1e-12);
  EXPECT_NEAR(p[1], y, 1e-12);
  EXPECT_NEAR(p[2], z, 1e-12);
}
}  // namespace

TEST_F(TurnedUcs, PointsAndDisplacementsBetweenWorldAndUser) {
  resbuf wcs = code(0), ucs = code(1);
  ads_point in = {1, 2, 3}, out;
  // UCS (1, 2, 3) is origin + 1 * Y axis + 2 * (-X axis) + 3 * Z.
  ASSERT_EQ(acedTrans(in, &ucs, &wcs, 0, out), RTNORM);
  expectPoint(out, 8, 21, 3);
  ASSERT_EQ(acedTrans(out, &wcs, &ucs, 0, out), RTNORM);
  expectPoint(out, 1, 2, 3);
  ASSERT_EQ(acedTrans(in, &ucs, &wcs, 1, out), RTNORM);
  expectPoint(out, -2, 1, 3);
  AcGeMatrix3d m;
  ASSERT_TRUE(acdbUcsMatrix(m));
  EXPECT_TRUE(m.getCsOrigin().isEqualTo(AcGePoint3d(10, 20, 0)));
}

TEST_F(TurnedUcs, AngleInUserCoordinatesThroughPolarAndAngle) {
  // The toolbox's rule: a UCS direction of 90 degrees is the world direction of pi.
  resbuf wcs = code(0), ucs = code(1);
  ads_point origin = {0, 0, 0}, r, s;
  acedTrans(origin, &wcs, &ucs, 0, r);
  acutPolar(r, kUcsPi / 2, 1, s);
  acedTrans(r, &ucs, &wcs, 0, r);
  acedTrans(s, &ucs, &wcs, 0, s);
  EXPECT_NEAR(acutAngle(r, s), kUcsPi, 1e-12);
}

TEST(CoordinateSystems, DisplayAndObjectCoordinates) {
  resbuf wcs = code(0), dcs = code(2);
  ads_point in = {3, 4, 5}, out;
  ASSERT_EQ(acedTrans(in, &wcs, &dcs, 0, out), RTNORM);  // plan view: the display is the world
  expectPoint(out, 3, 4, 5);
  // Object coordinates of the extrusion (1, 0, 0): X axis = world Z x N = (0, 1, 0), Y = N x X = (0, 0, 1).
  resbuf ecs{};
  ecs.restype = RT3DPOINT;
  ecs.resval.rpoint[0] = 2;
  ASSERT_EQ(acedTrans(in, &ecs, &wcs, 0, out), RTNORM);
  expectPoint(out, 5, 3, 4);
  resbuf bad = code(7);
  EXPECT_EQ(acedTrans(in, &bad, &wcs, 0, out), RTERROR);
  ecs.resval.rpoint[0] = 0;
  EXPECT_EQ(acedTrans(in, &ecs, &wcs, 0, out), RTERROR);
  EXPECT_EQ(acedTrans(in, nullptr, &wcs, 0, out), RTERROR);
}

TEST(CoordinateSystems, PolarAngleAndDistance) {
  ads_point a = {1, 1, 7}, b;
  acutPolar(a, kUcsPi / 2, 2, b);
  expectPoint(b, 1, 3, 7);
  ads_point c = {0, -1, 0}, o = {0, 0, 0};
  EXPECT_NEAR(acutAngle(o, c), 3 * kUcsPi / 2, 1e-15);
  ads_point d = {3, 4, 12};
  EXPECT_DOUBLE_EQ(acutDistance(o, d), 13);
}

TEST(CoordinateSystems, SettingANonOrthonormalUcsIsRefused) {
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  AcGeMatrix3d skewed;
  skewed.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d(2, 0, 0), AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  EXPECT_EQ(acedSetCurrentUCS(skewed), Acad::eInvalidInput);
  AcGeMatrix3d m;
  ASSERT_EQ(acedGetCurrentUCS(m), Acad::eOk);
  EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::kIdentity));
  acDocManager->closeDocument(doc);
}

TEST_F(TurnedUcs, UcsToWorldAsPointAndAsDisplacement) {
  // A displacement along the UCS X axis is the world Y axis: the origin shift is left out.
  ads_point along = {1, 0, 0}, out;
  ASSERT_TRUE(acdbUcs2Wcs(along, out, true));
  expectPoint(out, 0, 1, 0);
  ASSERT_TRUE(acdbUcs2Wcs(along, out, false));
  expectPoint(out, 10, 21, 0);
  ads_point back;
  ASSERT_TRUE(acdbWcs2Ucs(out, back, false));
  expectPoint(back, 1, 0, 0);
  const ads_point worldY = {0, 1, 0};
  ASSERT_TRUE(acdbWcs2Ucs(worldY, back, true));
  expectPoint(back, 1, 0, 0);
  // The same array in and out.
  ads_point same = {0, 2, 5};
  ASSERT_TRUE(acdbUcs2Wcs(same, same, true));
  expectPoint(same, -2, 0, 5);
}

TEST(UcsConversion, NeedsADrawing) {
  AcDbDatabase* keep = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  ads_point p = {1, 2, 3}, q = {7, 7, 7};
  EXPECT_FALSE(acdbUcs2Wcs(p, q, false));
  EXPECT_EQ(q[0], 7);
  acdbHostApplicationServices()->setWorkingDatabase(keep);
}
