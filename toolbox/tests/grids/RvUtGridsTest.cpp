// Grid points inside contours and UCS-aligned rectangles, against worked examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbelipse.h"
#include "rvutGrids.h"

namespace {

std::unique_ptr<AcDbPolyline> square(double side) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(side, 0), AcGePoint2d(side, side), AcGePoint2d(0, side)})
    pl->addVertexAt(pl->numVerts(), p);
  pl->setClosed(true);
  return pl;
}

std::set<std::pair<double, double>> asSet(const AcGePoint3dArray& pts) {
  std::set<std::pair<double, double>> s;
  for (int i = 0; i < pts.length(); ++i) s.insert({std::round(pts[i].x * 1e9) / 1e9, std::round(pts[i].y * 1e9) / 1e9});
  return s;
}

class Grids : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk); }
  void TearDown() override { acDocManager->closeDocument(doc); }
  AcApDocument* doc = nullptr;
};

TEST_F(Grids, RegularGridInASquare) {
  auto sq = square(10);
  AcGePoint3dArray pts;
  ASSERT_TRUE(rvutGridPoints(sq.get(), 2, 2, 0, false, pts, false, 0, 0, 0, 0, false, 100));
  std::set<std::pair<double, double>> expected;
  for (int x = 0; x <= 8; x += 2)
    for (int y = 0; y <= 8; y += 2) expected.insert({x, y});
  EXPECT_EQ(asSet(pts), expected);
}

TEST_F(Grids, StaggeredRowsAndAlignment) {
  auto sq = square(10);
  AcGePoint3dArray pts;
  ASSERT_TRUE(rvutGridPoints(sq.get(), 2, 2, 0, true, pts, false, 0, 0, 0, 0, false, 100));
  // Even columns at 0, 4, 8; odd columns shifted by 2: 2, 6.
  EXPECT_EQ(pts.length(), 3 + 2 + 3 + 2 + 3);
  EXPECT_TRUE(asSet(pts).count({2, 6}) == 1 && asSet(pts).count({2, 4}) == 0);

  // Mode 2 with steps 3: offsets 10 mod 3 = 1 both ways: 1, 4, 7 in each direction.
  pts.setLogicalLength(0);
  ASSERT_TRUE(rvutGridPoints(sq.get(), 3, 3, 0, false, pts, false, 0, 2, 0, 0, false, 100));
  std::set<std::pair<double, double>> expected;
  for (int x = 1; x < 10; x += 3)
    for (int y = 1; y < 10; y += 3) expected.insert({x, y});
  EXPECT_EQ(asSet(pts), expected);

  // Mode 4 through the base point (-0.5, 13): offsets (-0.5 mod 3) + 3 = 2.5 and 13 mod 3 = 1.
  pts.setLogicalLength(0);
  ASSERT_TRUE(rvutGridPoints(sq.get(), 3, 3, 0, false, pts, false, 0, 4, -0.5, 13, false, 100));
  EXPECT_EQ(asSet(pts).count({2.5, 1}), 1u);
  EXPECT_EQ(asSet(pts).count({8.5, 7}), 1u);
  EXPECT_EQ(pts.length(), 9);
}

TEST_F(Grids, CircleContourKeepsThePointsInside) {
  // Radius 5 about (5, 5), nodes 0, 2, .. 8: inside are those with (x - 5)^2 + (y - 5)^2 < 25, the 16
  // nodes with both coordinates in 2 .. 8.
  AcDbCircle circle(AcGePoint3d(5, 5, 3), AcGeVector3d::kZAxis, 5);
  AcGePoint3dArray pts;
  ASSERT_TRUE(rvutGridPoints(&circle, 2, 2, 0, false, pts, false, 0, 0, 0, 0, false, 100));
  EXPECT_EQ(pts.length(), 16);
  for (int i = 0; i < pts.length(); ++i) EXPECT_LT(pts[i].distanceTo(AcGePoint3d(5, 5, 0)), 5.0);

  // The same with an ellipse of ratio 1.
  AcDbEllipse ellipse(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d(5, 0, 0), 1.0);
  pts.setLogicalLength(0);
  ASSERT_TRUE(rvutGridPoints(&ellipse, 2, 2, 0, false, pts, false, 0, 0, 0, 0, false, 100));
  EXPECT_EQ(pts.length(), 16);
}

TEST_F(Grids, JitterAndThinning) {
  auto sq = square(10);
  AcGePoint3dArray pts;
  // Jitter of at most (2 - 1) / 2 = 0.5 about each node.
  ASSERT_TRUE(rvutGridPoints(sq.get(), 2, 2, 0, false, pts, true, 1, 0, 0, 0, true, 100));
  for (int i = 0; i < pts.length(); ++i) {
    const double nx = 2 * std::round(pts[i].x / 2), ny = 2 * std::round(pts[i].y / 2);
    EXPECT_LT(std::hypot(pts[i].x - nx, pts[i].y - ny), 0.5);
  }
  EXPECT_GT(pts.length(), 0);
}

TEST_F(Grids, RefusedContoursAndSteps) {
  auto sq = square(10);
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(1, 2, 3));
  EXPECT_FALSE(rvutGridPoints(sq.get(), 0, 2, 0, false, pts, false, 0, 0, 0, 0, false, 100));
  EXPECT_FALSE(rvutGridPoints(sq.get(), 2, -1, 0, false, pts, false, 0, 0, 0, 0, false, 100));
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  EXPECT_FALSE(rvutGridPoints(&line, 2, 2, 0, false, pts, false, 0, 0, 0, 0, false, 100));
  AcDbPolyline two;
  two.addVertexAt(0, AcGePoint2d(0, 0));
  two.addVertexAt(1, AcGePoint2d(1, 0));
  EXPECT_FALSE(rvutGridPoints(&two, 2, 2, 0, false, pts, false, 0, 0, 0, 0, false, 100));
  EXPECT_EQ(pts.length(), 1);
}

TEST_F(Grids, RectangleAroundAnEntity) {
  AcDbLine line(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0));
  AcDbPolyline outline;
  outline.addVertexAt(0, AcGePoint2d(99, 99));
  rvutFindExtOfEntityUCS(&line, &outline, 0, 0, 0);
  ASSERT_EQ(outline.numVerts(), 4u);
  EXPECT_TRUE(outline.isClosed());
  const AcGePoint2d plain[4] = {{1, 2}, {1, 6}, {4, 6}, {4, 2}};
  for (unsigned i = 0; i < 4; ++i) {
    AcGePoint2d p;
    outline.getPointAt(i, p);
    EXPECT_TRUE(p.isEqualTo(plain[i])) << i;
  }
  rvutFindExtOfEntityUCS(&line, &outline, 0, 1, 0.5);
  AcGePoint2d p;
  outline.getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(0, 1.5)));
  outline.getPointAt(2, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(5, 6.5)));
  // Turned a quarter: the frame's lower left corner is the world's lower right.
  rvutFindExtOfEntityUCS(&line, &outline, 90, 0, 0);
  const AcGePoint2d turned[4] = {{4, 2}, {1, 2}, {1, 6}, {4, 6}};
  for (unsigned i = 0; i < 4; ++i) {
    outline.getPointAt(i, p);
    EXPECT_TRUE(p.isEqualTo(turned[i], AcGeTol(1e-9, 1e-9))) << i;
  }
  // A UCS turned by 90 degrees gives the same frame at angle 0.
  AcGeMatrix3d ucs;
  ucs.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
  ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  rvutFindExtOfEntityUCS(&line, &outline, 0, 0, 0);
  outline.getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(4, 2), AcGeTol(1e-9, 1e-9)));
  acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
}

}  // namespace
